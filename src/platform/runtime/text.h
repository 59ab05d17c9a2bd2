#pragma once
// String helpers with the classic runtime's semantics, on UTF-8 text.
// Positions and lengths count characters (code points), never bytes; a byte
// that is not valid UTF-8 counts as one character.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// --- trimming: the blank (U+0020) only; NUL and tabs stay ---------------------
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// --- letter case: ASCII, Latin-1, Latin Extended-A (Czech) and Cyrillic ---------
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
char32_t upperChar(char32_t c);
char32_t lowerChar(char32_t c);

// Equal / ordered without regard to letter case: letter by letter on the
// lower-case forms, the first differing character decides (by code point), a
// text that is the beginning of a longer one comes first. compareNoCase
// returns <0, 0 or >0.
bool equalNoCase(std::string_view a, std::string_view b);
int compareNoCase(std::string_view a, std::string_view b);
// compareNoCase, with texts equal but for case ordered by their exact bytes,
// so a sort is deterministic.
int compareNoCaseStable(std::string_view a, std::string_view b);

// --- numbers ------------------------------------------------------------------
// Val: blanks, tabs and line ends are skipped; reads an optional sign, digits,
// a full stop with digits (regardless of locale) and an exponent (E or D), up
// to the first character that cannot continue the number. "" -> 0.
double Val(std::string_view s);
// Str without the leading blank: "3", "-7", "1.5", "0.25". Whole values below
// 1e15 print as plain digits; others with up to 15 significant digits.
std::string Str(double v);
std::string Str(long long v);
// Round to the nearest whole number, halves to even (269.5 -> 270, 190.5 -> 190).
double roundHalfEven(double v);
long long roundToInteger(double v);  // roundHalfEven, clamped to the long long range

// --- characters ---------------------------------------------------------------
// Len/Mid/Left/Right/InStr as the classic runtime: positions from 1.
std::size_t Len(std::string_view s);
std::string Mid(std::string_view s, std::size_t start, std::size_t length = std::string_view::npos);
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
// Position (from 1) of `what` in `s` at or after character `start`; 0 if absent.
std::size_t InStr(std::size_t start, std::string_view s, std::string_view what);
// Code point of the first character (0 for empty text) / UTF-8 of a code point.
char32_t Asc(std::string_view s);
std::string Chr(char32_t c);

// --- UTF-8 and code page 1251 ---------------------------------------------------
bool isValidUtf8(std::string_view s);
std::u32string toUtf32(std::string_view s);  // an invalid byte b becomes U+DC00+b
std::string toUtf8(std::u32string_view s);
void appendUtf8(std::string& out, char32_t c);
// Code page 1251 bytes to UTF-8. Every byte maps to a character (0x98, unused
// by the code page, maps to U+0098), so the conversion can be undone.
std::string cp1251ToUtf8(std::string_view bytes);
// UTF-8 to code page 1251; nullopt when a character has no 1251 form.
std::optional<std::string> utf8ToCp1251(std::string_view s);
// Text read from a file (a leading byte-order mark dropped), decided line by
// line: a line that is valid UTF-8 is UTF-8, any other line code page 1251.
std::string decodeFileText(std::string_view bytes);

}  // namespace platform::text
