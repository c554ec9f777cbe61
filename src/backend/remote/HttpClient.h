// One libcurl handle for JSON posts: the connection is kept between calls, each call has a time-out,
// and a flag another thread sets ends a transfer in progress (a chat poll that is waiting).
#pragma once

#include <atomic>
#include <string>
#include <vector>

typedef void CURL;

namespace backend::remote {

struct HttpAnswer {
  int curlCode = 0;           // 0 when an answer came
  bool neverSent = false;     // the connection could not be made: the server saw nothing
  long status = 0;            // the HTTP status
  long retryAfterSeconds = 0;
  std::string body;
  std::string error;
};

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// `fresh` sends the request on a new connection. libcurl sends a request again by itself when a kept
  /// connection turns out closed before any answer, and that may be a request the server did (and died
  /// before answering): a call that must not run twice goes fresh, so a failed connect means unsent.
  HttpAnswer Post(const std::string& url, const std::string& body, const std::vector<std::string>& headers,
                  int timeoutMs, int connectTimeoutMs, const std::atomic<bool>* cancel = nullptr, bool fresh = false);
  /// From another thread: ends the transfer in progress at once, by shutting its connection (the
  /// cancel flag alone is looked at only every so often while a transfer waits).
  void Interrupt();

 private:
  CURL* curl_ = nullptr;
  std::atomic<int> socket_{-1};  // the connection of the transfer in progress
};

}  // namespace backend::remote
