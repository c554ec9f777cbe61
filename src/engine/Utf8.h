// UTF-8 text helpers shared by the widgets, the presenter and the backend: texts are UTF-8 everywhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Bytes of the sequence that starts with this lead byte (1 to 4), or 0 when it cannot start one.
size_t Utf8SequenceLength(unsigned char lead);
/// Decodes the code point at `i` and moves past it; on an ill-formed sequence (a stray byte, one cut
/// short, an overlong form, a surrogate, a code point past U+10FFFF) gives false and moves one byte.
bool Utf8Next(std::string_view text, size_t& i, char32_t& codePoint);
/// Whether every byte of the text belongs to a well-formed sequence.
bool IsWellFormedUtf8(std::string_view text);
/// Every code point, a broken sequence read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Characters in the text (bytes that are not continuation bytes).
size_t Utf8Length(std::string_view text);
/// The first n characters, never cutting a character in two.
std::string_view Utf8Prefix(std::string_view text, size_t n);

}  // namespace engine
