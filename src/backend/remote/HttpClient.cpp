// JSON posts over libcurl.
#include "backend/remote/HttpClient.h"

#include <sys/socket.h>
#include <unistd.h>

#include <curl/curl.h>

namespace backend::remote {

namespace {
// Answers larger than this are not the server's: the transfer stops.
constexpr size_t kMaxAnswerBytes = 64u << 20;

size_t Collect(char* data, size_t size, size_t count, void* out) {
  auto* body = static_cast<std::string*>(out);
  if (body->size() + size * count > kMaxAnswerBytes) return 0;
  body->append(data, size * count);
  return size * count;
}

int Progress(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* flag = static_cast<const std::atomic<bool>*>(cancel);
  return flag && flag->load() ? 1 : 0;
}

int KeepSocket(void* client, curl_socket_t fd, curlsocktype) {
  static_cast<std::atomic<int>*>(client)->store(fd);
  return CURL_SOCKOPT_OK;
}

// The kept number is forgotten before the socket closes, so that an interrupt never shuts a socket
// that later took the same number.
int CloseSocket(void* client, curl_socket_t fd) {
  int kept = fd;
  static_cast<std::atomic<int>*>(client)->compare_exchange_strong(kept, -1);
  return ::close(fd);
}

// Set once for the process, before any thread uses curl.
struct GlobalInit {
  GlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};
}  // namespace

HttpClient::HttpClient() {
  static GlobalInit once;
  curl_ = curl_easy_init();
}

HttpClient::~HttpClient() {
  if (curl_) curl_easy_cleanup(curl_);
}

void HttpClient::Interrupt() {
  int fd = socket_.load();
  if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
}

HttpAnswer HttpClient::Post(const std::string& url, const std::string& body, const std::vector<std::string>& headers,
                            int timeoutMs, int connectTimeoutMs, const std::atomic<bool>* cancel, bool fresh) {
  HttpAnswer answer;
  if (!curl_) {
    answer.curlCode = CURLE_FAILED_INIT;
    answer.neverSent = true;
    answer.error = "no HTTP client";
    return answer;
  }
  curl_slist* list = nullptr;
  list = curl_slist_append(list, "Content-Type: application/json");
  list = curl_slist_append(list, "Expect:");  // no wait for "100 Continue" before a larger body
  for (const auto& h : headers) list = curl_slist_append(list, h.c_str());
  curl_easy_reset(curl_);
  curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl_, CURLOPT_POST, 1L);
  curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, list);
  curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeoutMs));
  curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_, CURLOPT_FRESH_CONNECT, fresh ? 1L : 0L);
  // One kept connection: a fresh one closes the one before, which would otherwise hold one of the
  // server's request threads while it idles.
  curl_easy_setopt(curl_, CURLOPT_MAXCONNECTS, 1L);
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &answer.body);
  curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(cancel));
  curl_easy_setopt(curl_, CURLOPT_SOCKOPTFUNCTION, KeepSocket);
  curl_easy_setopt(curl_, CURLOPT_SOCKOPTDATA, &socket_);
  curl_easy_setopt(curl_, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
  curl_easy_setopt(curl_, CURLOPT_CLOSESOCKETDATA, &socket_);
  CURLcode code = curl_easy_perform(curl_);
  curl_slist_free_all(list);
  answer.curlCode = code;
  if (code != CURLE_OK) {
    answer.error = curl_easy_strerror(code);
    answer.neverSent = code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
                       code == CURLE_COULDNT_RESOLVE_PROXY;
    return answer;
  }
  curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &answer.status);
  curl_off_t retry = 0;
  if (curl_easy_getinfo(curl_, CURLINFO_RETRY_AFTER, &retry) == CURLE_OK) answer.retryAfterSeconds = static_cast<long>(retry);
  return answer;
}

}  // namespace backend::remote
