// The save sections' readers and writers on their own, without a backend: stored values in the typed
// form the backend keeps, what a record writes for the current player state, and a fixture with the
// save charts in the chart cache.
#pragma once

#include <memory>
#include <string>

#include "backend/TypedValue.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"
#include "server/BackendManager.h"
#include "server/save/SaveFormat.h"
#include "server/save/SaveSections.h"
#include "support/EngineTest.h"
#include "support/SaveSession.h"
#include "support/TempFolder.h"

namespace hgtest {

using json = nlohmann::json;

/// A plain value in the typed form the backend stores, read back as JSON.
inline json Typed(const json& plain) {
  std::string text;
  backend::AppendTypedText(plain, text);
  return SaveFormat::ParseText(text);
}

/// The section's reader on a stored value; the failure, "" when it read.
inline std::string ReadStored(const std::string& name, const json& stored) {
  const SaveSection* section = SaveSections::Find(name);
  EXPECT_NE(section, nullptr) << name;
  std::string failure;
  SectionReader in = SectionReader::OfSection(&stored, section->innerKey, &failure);
  section->reader(in);
  return failure;
}

/// The same on a record given in plain form, stored as the backend stores it.
inline std::string Read(const std::string& name, const json& record) {
  return ReadStored(name, Typed({{SaveSections::Find(name)->innerKey, record}}));
}

/// What the section's writer stores for the current player state (plain form).
inline json Written(const std::string& name) {
  std::unique_ptr<Cloud_Record> record = SaveSections::Find(name)->make();
  record->Refresh();
  return record->ToParam();
}

inline json FirstTime(const std::string& name) {
  std::unique_ptr<Cloud_Record> record = SaveSections::Find(name)->make();
  record->FirstTimeUser();
  return record->ToParam();
}

class SectionTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Prefs::UseMemory();
    platform::DataFolder::SetOverride(temp_.File("device"));
    hgtest::LoadChartFolder(hgtest::SaveChartFolder());
    BackendManager::Instance().m_sCurrOSId = "os-now";
  }
  void TearDown() override {
    EngineTest::TearDown();
    platform::DataFolder::SetOverride("");
  }
  hgtest::TempFolder temp_;
};

}  // namespace hgtest
