// The inputs kept under tests/fixtures/fuzz/: every file of a folder goes through the reader the folder
// is named after, and each reader checks what must hold of any input whatever its bytes (the sanitizers
// watch the rest). A reader is added with a folder and a row of kReaders.
#include <gtest/gtest.h>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "engine/Utf8.h"
#include "platform/GamesSignIn.h"
#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// --- utf8: the engine's UTF-8 reader and the backend's nickname check -------------------------------

// The shortest UTF-8 form of a code point, written here apart from the reader it checks.
std::string Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

// What a reader of names must never let through, asked of ICU directly.
bool Unseen(char32_t c) {
  auto type = u_charType(static_cast<UChar32>(c));
  return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_UNASSIGNED ||
         u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
         u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_BIDI_CONTROL);
}

std::string NfkcCasefold(const std::string& utf8) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* n = icu::Normalizer2::getNFKCCasefoldInstance(status);
  std::string out;
  n->normalize(icu::UnicodeString::fromUTF8(utf8), status).toUTF8String(out);
  return out;
}

// A fresh backend where "Admin" is taken and a second player asks for a name.
class NicknameDesk {
 public:
  NicknameDesk() {
    backend::LocalBackendOptions o;
    o.dataFolder = folder_.Path();
    owner_ = std::make_unique<backend::LocalBackend>(o);
    asker_ = std::make_unique<backend::LocalBackend>(o);
    for (auto* client : {owner_.get(), asker_.get()}) {
      EXPECT_TRUE(client->Initialize().isSuccess);
      std::string user = client == owner_.get() ? "owner" : "asker";
      const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch()).count();
      EXPECT_TRUE(client->AuthorizeFederation(platform::GamesSignIn::MakeIdToken({user, user, now}, "fuzz-sign-in-key"),
                                              "local-games", "").isSuccess);
    }
    EXPECT_TRUE(owner_->SetNickname("Admin").isSuccess);
  }
  backend::LocalBackend& Asker() { return *asker_; }

 private:
  hgtest::TempFolder folder_;
  std::unique_ptr<backend::LocalBackend> owner_, asker_;
};

void ReadUtf8(const std::string& input) {
  // Every code point the reader gives is a scalar value that the bytes it moved past write in the
  // shortest form; whatever it refuses it steps over by one byte.
  bool wellFormed = true;
  std::u32string decoded;
  for (size_t i = 0; i < input.size();) {
    size_t start = i;
    char32_t c = 0;
    if (engine::Utf8Next(input, i, c)) {
      EXPECT_TRUE(IsScalarValue(c)) << "U+" << std::hex << static_cast<uint32_t>(c) << " at byte " << std::dec << start;
      EXPECT_EQ(input.substr(start, i - start), Encode(c)) << "an overlong form read at byte " << start;
      decoded += c;
    } else {
      EXPECT_EQ(i, start + 1);
      wellFormed = false;
    }
  }
  EXPECT_EQ(engine::IsWellFormedUtf8(input), wellFormed);

  // A nickname the backend takes is well-formed, holds nothing unseen, and is not free when it reads
  // as "Admin", which is taken.
  NicknameDesk desk;
  bool valid = backend::LocalBackend::IsValidNickname(input);
  backend::BackendResult free = desk.Asker().CheckNicknameFree(input);
  EXPECT_EQ(free.statusCode == "400", !valid) << free.ToString();
  if (!valid) return;
  EXPECT_TRUE(wellFormed);
  for (char32_t c : decoded) EXPECT_FALSE(Unseen(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
  if (NfkcCasefold(input) == "admin") {
    EXPECT_EQ(free.statusCode, "409") << "reads as the taken name";
  }
}

// --- the table -------------------------------------------------------------------------------------

struct Reader {
  std::string folder;                             // under tests/fixtures/fuzz/
  std::function<void(const std::string&)> read;  // checks one input, given as its bytes
};

// Tests are named after the folder.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.folder; }

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"utf8", ReadUtf8},
  };
  return readers;
}

fs::path FuzzFolder() { return fs::path(HG_FIXTURES_DIR) / "fuzz"; }


class FuzzInputsTest : public ::testing::TestWithParam<Reader> {};

TEST_P(FuzzInputsTest, EveryKeptInputReadsSafely) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(FuzzFolder() / GetParam().folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty()) << "no inputs in " << GetParam().folder;
  for (const fs::path& file : files) {
    SCOPED_TRACE(GetParam().folder + "/" + file.filename().string());
    GetParam().read(hgtest::ReadFile(file.string()));
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzInputsTest, ::testing::ValuesIn(Readers()));

// Folders whose readers need a fixture of their own suite, which runs every file of the folder.
const char* const kReadInTheirOwnSuites[] = {
    "chart",       // ChartManagerTest: the chart cache
    "chart_list",  // BackendManagerTest: the chart download
    "id_token",    // GamesSignInTest: the sign-in's token check
    "save",        // LocalBackendTest: stored row values
    "template",    // ObjectTemplateTest and AssetBundleManagerTest: templates and the package
    "asset_package",  // SqliteDatabaseTest and AssetBundleManagerTest: the package's checks and loaders
    "prefs_db",       // PrefsTest: the store's check at open
    "save_section",   // SaveCorruptionTest: the save sections' readers through a load
    "stat_cell",      // StatsManagerFuzzInputsTest: the stat calculator's cells
    "store_item",     // StoreGrantTest: the store's product grant
};

// A folder without a reader would keep its inputs unread.
TEST(FuzzInputsFoldersTest, EveryFolderHasAReader) {
  std::set<std::string> known(std::begin(kReadInTheirOwnSuites), std::end(kReadInTheirOwnSuites));
  for (const Reader& r : Readers()) known.insert(r.folder);
  for (const auto& entry : fs::directory_iterator(FuzzFolder()))
    if (entry.is_directory()) {
      EXPECT_TRUE(known.count(entry.path().filename().string())) << entry.path();
    }
}

}  // namespace
