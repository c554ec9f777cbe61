// The inputs kept under fixtures/fuzz/<reader>/ that once broke a reader: each test runs them through
// the reader again.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace hgtest {

struct FuzzInput {
  std::string name, text;
};

/// Every file of fixtures/fuzz/<reader>/, in name order.
inline std::vector<FuzzInput> FuzzInputs(const std::string& reader) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(HG_FIXTURES_DIR) / "fuzz" / reader, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<FuzzInput> inputs;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    inputs.push_back({file.filename().string(), text.str()});
  }
  return inputs;
}

}  // namespace hgtest
