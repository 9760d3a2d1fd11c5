#pragma once

#include <string>
#include <string_view>
#include <vector>

// Indexes and lengths count characters (code points), not bytes. A malformed sequence reads as one U+FFFD.
namespace Engine::Utf8 {

// Reads the character at a byte offset inside the text, and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
bool IsValid(std::string_view text);

int Length(std::string_view text);
// Where a character begins; the size of the text for an index at or past its end.
std::size_t ByteOffset(std::string_view text, int index);
// A range that reaches outside the text is cut to fit.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);

bool IsWhiteSpace(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsPunctuation(char32_t character);

// For both, no `characters` means white space. Split keeps empty pieces.
std::string Trim(std::string_view text, std::string_view characters = {});
std::vector<std::string> Split(std::string_view text, std::string_view characters = {});
// Every occurrence, from the left and without overlaps. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Engine::Utf8
