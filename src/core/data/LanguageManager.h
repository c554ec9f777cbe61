// The built-in text table in the current language (Korean 0, English 1) and the language choice:
// picked once from the system language on the first run, stored as "NationCode".
#pragma once

#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class LanguageManager : public engine::Behaviour, public engine::Service<LanguageManager> {
 public:
  /// Reads the stored language index and loads that language's texts from "LanguagePack".
  void Load_LanguagePack();
  /// On the first run ("ISL" not set) picks Korean for a Korean system language, else English.
  void Check_SystemLanguage();

  /// Makes the clamped index (0..1) current, stores it and loads its texts once.
  static void Set_LanguageCode(int index);
  /// The player's own choice (from the command line): Set_LanguageCode, and the first-run choice counts
  /// as made, so the system language no longer decides.
  static void Choose_Language(int index);
  /// The text of a code in the current language; a code the pack lacks gives "#<code>" (logged once).
  static std::string Get_Text(int code);
  static int Get_LanguageCode();
  /// The current language's column name: "Kor" or "Eng" (the suffix of localised chart columns).
  static std::string Get_Nation_Name();
  /// True when this language column has been loaded in this run.
  static bool IsLoaded(const std::string& nationName);

  static inline int m_nNationCode = 0;
  static inline const std::string m_sArrNation[2] = {"Kor", "Eng"};
  static inline std::map<std::string, std::map<int, std::string>> m_dicLanguage;

 private:
  static void LoadColumn(const std::string& nationName);
};
