/*
 * Reads, cuts and converts UTF-8 text by code points. Decode, Length, ByteOffset, Trim and Split
 * all walk the text with Next, so they agree on what one character is, malformed bytes included.
 * Reading takes time in proportion to the text, as an index has to be counted from the start.
 */
#include "engine/text/utf8.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/text/icu.hpp"

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xfffd;

// Negative for a malformed sequence.
UChar32 NextOrError(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    // Needs an offset inside the text. It moves forward even over a malformed sequence, which is
    // what lets the loops below end.
    U8_NEXT(text.data(), offset, text.size(), character);
    return character;
}

bool IsAmong(char32_t character, std::u32string_view characters) {
    return characters.empty() ? IsWhiteSpace(character) : characters.find(character) != characters.npos;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const UChar32 character = NextOrError(text, offset);
    return character < 0 ? Replacement : static_cast<char32_t>(character);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += Encode(character);
    return text;
}

std::string Encode(char32_t character) {
    // U8_APPEND_UNSAFE checks nothing, so surrogates and values above U+10FFFF must be replaced
    // first.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = Replacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, character);
    return {bytes, size};
}

std::u16string ToUtf16(std::string_view text) {
    // A character above U+FFFF takes two units, so the result can be longer than Length says.
    const icu::UnicodeString units = Icu::FromUtf8(text);
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string FromUtf16(std::u16string_view units) { return Icu::ToUtf8({units.data(), static_cast<int>(units.size())}); }

bool IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        // Next would not do here: it returns U+FFFD for an error, but that character can also
        // stand in valid text.
        if (NextOrError(text, offset) < 0) return false;
    }
    return true;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
    return length;
}

std::size_t ByteOffset(std::string_view text, int index) {
    std::size_t offset = 0;
    // An index of zero or less gives offset 0.
    for (; index > 0 && offset < text.size(); --index) Next(text, offset);
    return offset;
}

std::string Substring(std::string_view text, int start) { return std::string(text.substr(ByteOffset(text, start))); }

std::string Substring(std::string_view text, int start, int length) {
    text.remove_prefix(ByteOffset(text, start));
    // Counts from the new beginning: for "añb" with start 1 and length 1, one byte is removed and
    // the next two, "ñ", are returned.
    return std::string(text.substr(0, ByteOffset(text, length)));
}

bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(character); }
bool IsLetterOrDigit(char32_t character) { return u_isalnum(character); }
bool IsPunctuation(char32_t character) { return u_ispunct(character); }

std::string Trim(std::string_view text, std::string_view characters) {
    const std::u32string unwanted = Decode(characters);
    std::size_t begin = 0, end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsAmong(Next(text, offset), unwanted)) {
            // `end` lies just past the last character to keep, and `begin` moves only until the
            // first one. " a b " ends with 1 and 4, which gives "a b"; an `end` of 0 means nothing
            // was kept.
            end = offset;
        } else if (end == 0) {
            begin = offset;
        }
    }
    return end == 0 ? std::string() : std::string(text.substr(begin, end - begin));
}

std::vector<std::string> Split(std::string_view text, std::string_view characters) {
    const std::u32string separators = Decode(characters);
    // Starts with one piece, so empty text gives one empty piece, and "a,,b" split at commas gives
    // "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t begin = offset;
        if (IsAmong(Next(text, offset), separators)) {
            pieces.emplace_back();
        } else {
            // Copies the original bytes, so a malformed sequence is passed on unchanged.
            pieces.back() += text.substr(begin, offset - begin);
        }
    }
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever. The search goes on behind each match and does
    // not look at inserted text: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

}  // namespace Engine::Utf8
