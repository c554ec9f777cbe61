/*
 * Classifies single code points, checks whole names for look-alike spelling and folds names into
 * comparison keys, all through ICU. The three public methods do not call one another, so a caller
 * that wants every rule must apply each. An ICU failure counts against the name: it is reported as
 * a look-alike or gets no key.
 */
#include "platform/NameNormaliser.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>

#include "engine/Utf8.h"

namespace platform {

namespace {

// One checker for the process, configured once: ICU's checks on a configured checker may run on
// several threads at once.
const USpoofChecker* LookAlikeChecker() {
  struct Close {
    void operator()(USpoofChecker* c) const { uspoof_close(c); }
  };
  // The lambda runs once, on first use. A failed setup leaves null here for the life of the
  // process.
  static const std::unique_ptr<USpoofChecker, Close> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, Close> c(uspoof_open(&status));
    uspoof_setChecks(c.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS, &status);
    uspoof_setRestrictionLevel(c.get(), USPOOF_HIGHLY_RESTRICTIVE);
    if (U_FAILURE(status)) c.reset();
    return c;
  }();
  return checker.get();
}

}  // namespace

bool NameNormaliser::IsHidden(char32_t c) {
  UChar32 cp = static_cast<UChar32>(c);
  // Must come before the first ICU call, as cp means nothing to ICU outside the Unicode range.
  if (c > 0x10FFFF) return true;
  switch (u_charType(cp)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      break;
  }
  // Categories alone miss some: U+3164, the Hangul filler, counts as a letter yet is
  // default-ignorable.
  return u_hasBinaryProperty(cp, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_hasBinaryProperty(cp, UCHAR_BIDI_CONTROL) ||
         (c >= 0xE0000 && c <= 0xE007F) ||  // tags
         c == 0x2800;                       // the blank braille pattern draws nothing
}

bool NameNormaliser::IsLookAlike(std::string_view utf8) {
  const USpoofChecker* checker = LookAlikeChecker();
  if (!checker) return true;  // without the checker no name can be shown to be safe
  UErrorCode status = U_ZERO_ERROR;
  int32_t found = uspoof_checkUTF8(checker, utf8.data(), static_cast<int32_t>(utf8.size()), nullptr, &status);
  // The result is a set of bits, one for each failed check, so zero means that all passed.
  return U_FAILURE(status) || found != 0;
}

std::optional<std::string> NameNormaliser::Key(std::string_view utf8) {
  // Checked first because fromUTF8 turns bad bytes into U+FFFD, which would give different broken
  // texts one key.
  if (!engine::IsWellFormedUtf8(utf8)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkcCasefold = icu::Normalizer2::getNFKCCasefoldInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  // This form also drops default-ignorable characters, so a name made only of those yields an
  // empty key, not nullopt.
  icu::UnicodeString folded = nfkcCasefold->normalize(text, status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string key;
  folded.toUTF8String(key);
  return key;
}

}  // namespace platform
