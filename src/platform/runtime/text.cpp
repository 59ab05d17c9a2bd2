/*
 * Provides string, number and encoding helpers for UTF-8 text, with positions counted in
 * characters. Code that needs characters walks the bytes through decodeAt(), which gives each
 * undecodable byte a code of its own in U+DC80..U+DCFF, so damaged text can still be counted,
 * sliced and compared. appendChar() turns such a code back into its byte, while appendUtf8()
 * replaces it with U+FFFD, so the choice between them decides whether bad bytes survive. Positions
 * are found by scanning from the start, so their cost grows with the length of the text. Trimming
 * and Val() look at single bytes, which works because ASCII values never occur inside a multi-byte
 * sequence.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform::text {

namespace {

// Decodes one UTF-8 sequence at s[i]; an invalid byte b decodes as U+DC00+b
// (and advances by one) so every byte sequence has a reading.
char32_t decodeAt(std::string_view s, std::size_t& i) {
    // The caller must ensure i < s.size(). On a bad sequence only this first byte is consumed, and
    // the bytes after it are decoded afresh.
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto bad = [&]() {
        ++i;
        return static_cast<char32_t>(0xDC00 + b0);
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len;
    char32_t cp;
    // 0xC0 and 0xC1 could only begin overlong two-byte forms, which is why the overlong check
    // below deals with lengths 3 and 4 alone.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return bad();
    }
    if (i + static_cast<std::size_t>(len) > s.size()) return bad();
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) return bad();
        // Each continuation byte adds six bits: 0xD0 0x96 starts as 0x10 and becomes 0x10 << 6 |
        // 0x16 = U+0416.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return bad();
    i += static_cast<std::size_t>(len);
    return cp;
}

// The range starts at 0xDC80 because bytes below 0x80 decode as themselves. Real input cannot
// produce these codes, since decodeAt() rejects encoded surrogates.
bool isRawByte(char32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

void appendChar(std::string& out, char32_t c) {
    if (isRawByte(c)) {
        out.push_back(static_cast<char>(c - 0xDC00));  // give the raw byte back
    } else {
        appendUtf8(out, c);
    }
}

// Byte offset of character `n` (0-based), or s.size() when beyond the end.
std::size_t offsetOfChar(std::string_view s, std::size_t n) {
    // A count beyond the end stops at s.size(), so callers can pass the result to substr() without
    // it throwing.
    std::size_t i = 0;
    while (n > 0 && i < s.size()) {
        decodeAt(s, i);
        --n;
    }
    return i;
}

// Passes each valid character through f and copies undecodable bytes untouched. The result may
// differ in byte length: the two-byte U+0131 becomes a one-byte 'I' in upper case.
template <class F>
std::string mapChars(std::string_view s, F f) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const char32_t c = decodeAt(s, i);
        if (isRawByte(c)) {
            out.append(s.substr(start, i - start));
        } else {
            appendUtf8(out, f(c));
        }
    }
    return out;
}

bool isBlankForVal(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Code page 1251, bytes 0x80..0xBF (0xC0..0xFF are U+0410..U+044F).
constexpr std::array<char16_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

}  // namespace

// --- trimming -------------------------------------------------------------------

std::string LTrim(std::string_view s) {
    // Only spaces are trimmed; tabs and line ends stay. A string of nothing but spaces gives npos
    // and becomes empty.
    const auto p = s.find_first_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(p));
}

std::string RTrim(std::string_view s) {
    const auto p = s.find_last_not_of(' ');
    return p == std::string_view::npos ? std::string() : std::string(s.substr(0, p + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

// --- letter case ----------------------------------------------------------------

char32_t upperChar(char32_t c) {
    // Maps one character to one character, by block; whatever has no rule here comes back
    // unchanged, so f never lengthens the text in characters.
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 0x20 : c;
    // 0xF7 is the division sign, which sits among the small letters without being one; 0xD7, the
    // multiplication sign, is left out of lowerChar() for the same reason.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return 'I';
        // In these runs the capital is even and its small letter follows it: U+0101 gives U+0100.
        if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
        // Here the parity is reversed and the capital is odd: U+013A gives U+0139. U+0138, U+0149
        // and U+017F fit neither run and stay as they are.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
        return c;
    }
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    // This row lies 0x50 above its capitals, not 0x20: U+0451 gives U+0401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return (c & 1) ? c - 1 : c;
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
    // The small partner of U+04C0 stands at the far end of its block, outside the pairs handled
    // above.
    if (c == 0x4CF) return 0x4C0;
    return c;
}

char32_t lowerChar(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        // Not reversible: U+0130 goes to 'i', and upperChar() then makes that a plain 'I'.
        if (c == 0x130) return 'i';
        if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c : c + 1;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
        return c;
    }
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return (c & 1) ? c : c + 1;
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c + 1 : c;
    if (c == 0x4C0) return 0x4CF;
    return c;
}

std::string UCase(std::string_view s) { return mapChars(s, upperChar); }
std::string LCase(std::string_view s) { return mapChars(s, lowerChar); }

int compareNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // Letters are ordered by the code point of their lower case, not by any alphabet: U+0451
        // sorts after U+044F.
        const char32_t ca = lowerChar(decodeAt(a, i));
        const char32_t cb = lowerChar(decodeAt(b, j));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // All shared characters matched, so the string with some left over is the greater.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool equalNoCase(std::string_view a, std::string_view b) { return compareNoCase(a, b) == 0; }

int compareNoCaseStable(std::string_view a, std::string_view b) {
    const int c = compareNoCase(a, b);
    if (c != 0) return c;
    // Breaks ties by bytes, so 0 means identical strings: "Zoo" against "zoo" gives -1, as 'Z' is
    // 0x5A and 'z' is 0x7A.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// --- numbers --------------------------------------------------------------------

double Val(std::string_view s) {
    // Collect the characters of the number, blanks left out, then convert
    // with from_chars, which ignores the locale.
    std::string num;
    std::size_t i = 0;
    auto skip = [&]() {
        while (i < s.size() && isBlankForVal(s[i])) ++i;
    };
    // Skips blanks before and between digits, so "1 2.5abc" collects "12.5". The return value
    // tells whether a digit was found.
    auto digits = [&]() {
        bool any = false;
        for (skip(); i < s.size() && s[i] >= '0' && s[i] <= '9'; skip()) {
            num.push_back(s[i++]);
            any = true;
        }
        return any;
    };
    skip();
    // The sign is kept out of num because from_chars does not accept a leading plus.
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool any = digits();
    skip();
    if (i < s.size() && s[i] == '.') {
        ++i;
        num.push_back('.');
        // digits() comes first so that the fraction is read even when whole digits were already
        // found.
        any = digits() || any;
    }
    // No digit on either side of the point, as in "-" or ".", counts as zero.
    if (!any) return 0.0;
    skip();
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t save = i;
        std::string saveNum = num;
        ++i;
        skip();
        std::string exp = "e";
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) exp.push_back(s[i++]);
        num += exp;
        if (!digits()) {
            // The letter was not an exponent after all: for "2 days" the 'd' is followed by no
            // digit, so num goes back to "2".
            i = save;
            num = saveNum;
        }
    }
    double v = 0.0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves v alone on overflow; an exponent decides which way.
        const auto e = num.find('e');
        // "1e-400" has a minus after the 'e' and becomes 0, while "1e400" becomes infinity.
        const bool tiny = e != std::string::npos && e + 1 < num.size() && num[e + 1] == '-';
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -v : v;
}

std::string Str(long long v) { return std::to_string(v); }

std::string Str(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    // Also catches -0.0, which compares equal to zero, so "-0" is never printed.
    if (v == 0.0) return "0";
    // Below 1e15 a whole value fits a long long and prints as plain digits; 1e15 itself goes on to
    // the general format and prints as "1e+15".
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    // Large enough for a sign, 15 digits, a point, leading zeros and an exponent. Rounding to 15
    // digits makes 0.1 + 0.2 print as "0.3".
    char buf[64];
    // 15 significant digits, as the classic runtime prints a double.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    std::string out(buf, r.ptr);
    return out;
}

double roundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    // floor() rounds towards minus infinity, so diff lies in [0, 1) for negative values too.
    const double fl = std::floor(v);
    const double diff = v - fl;
    if (diff < 0.5) return fl;
    if (diff > 0.5) return fl + 1.0;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3,
    // which is odd, so it gives -2.
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

long long roundToInteger(double v) {
    const double r = roundHalfEven(v);
    if (std::isnan(r)) return 0;
    // The literal is 2^63 as a double, one past the largest long long. Casting it would be
    // undefined, so values out of range stop at the limits.
    if (r >= 9.2233720368547758e18) return std::numeric_limits<long long>::max();
    if (r <= -9.2233720368547758e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(r);
}

// --- characters -----------------------------------------------------------------

std::size_t Len(std::string_view s) {
    std::size_t n = 0;
    // decodeAt() moves i forward while n counts the steps; an undecodable byte counts as one
    // character.
    for (std::size_t i = 0; i < s.size(); ++n) decodeAt(s, i);
    return n;
}

std::string Mid(std::string_view s, std::size_t start, std::size_t length) {
    // Positions are 1-based and 0 is taken as 1. For "zebra", start 2 and length 3, b is 1, rest
    // is "ebra" and the result is "ebr".
    if (start == 0) start = 1;
    const std::size_t b = offsetOfChar(s, start - 1);
    const std::string_view rest = s.substr(b);
    if (length == std::string_view::npos) return std::string(rest);
    return std::string(rest.substr(0, offsetOfChar(rest, length)));
}

std::string Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, offsetOfChar(s, n))); }

std::string Right(std::string_view s, std::size_t n) {
    const std::size_t len = Len(s);
    // Returning here also keeps len - n from wrapping around, as both are unsigned.
    if (n >= len) return std::string(s);
    return std::string(s.substr(offsetOfChar(s, len - n)));
}

std::size_t InStr(std::size_t start, std::string_view s, std::string_view what) {
    if (start == 0) start = 1;
    const std::size_t b = offsetOfChar(s, start - 1);
    // offsetOfChar() gives s.size() both just after the last character and far beyond it, so Len()
    // tells them apart. In "abc", start 4 is allowed and finds an empty string at 4; start 5 gives
    // 0.
    if (b > s.size() || (b == s.size() && start - 1 > Len(s))) return 0;
    const auto p = s.find(what, b);
    if (p == std::string_view::npos) return 0;
    // Turns the byte offset back into a 1-based character position: a match at byte 4, after two
    // two-byte letters, is position 3.
    return Len(s.substr(0, p)) + 1;
}

char32_t Asc(std::string_view s) {
    if (s.empty()) return 0;
    std::size_t i = 0;
    const char32_t c = decodeAt(s, i);
    // An undecodable byte yields its own value, so byte 0xE6 alone gives the same 0xE6 as a
    // properly encoded U+00E6. Chr() of that number writes the two-byte character, not the raw
    // byte.
    return isRawByte(c) ? c - 0xDC00 : c;
}

std::string Chr(char32_t c) {
    std::string out;
    appendUtf8(out, c);
    return out;
}

// --- UTF-8 and code page 1251 -----------------------------------------------------

bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (isRawByte(decodeAt(s, i))) return false;
    }
    return true;
}

std::u32string toUtf32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) out.push_back(decodeAt(s, i));
    return out;
}

std::string toUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    // Restores the exact bytes of anything toUtf32() produced, bad ones included.
    for (char32_t c : s) appendChar(out, c);
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so the output stays valid whatever
    // is passed in.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC splits into 0x2, 0x02 and 0x2C and is written as E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else if (b < 0xC0) {
            appendUtf8(out, kCp1251High[b - 0x80]);
        } else {
            // The upper quarter is in code point order: 0xC6 gives 0x410 + 6 = U+0416.
            appendUtf8(out, 0x410 + (b - 0xC0));
        }
    }
    return out;
}

std::optional<std::string> utf8ToCp1251(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = decodeAt(s, i);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c >= 0x410 && c <= 0x44F) {
            out.push_back(static_cast<char>(0xC0 + (c - 0x410)));
        } else {
            const auto it = std::find(kCp1251High.begin(), kCp1251High.end(), static_cast<char16_t>(c));
            // The cast above drops high bits, so U+10402 would match the entry for U+0402 without
            // the range check. One character without a place in the code page, or one undecodable
            // byte, fails the whole conversion.
            if (c > 0xFFFF || it == kCp1251High.end()) return std::nullopt;
            out.push_back(static_cast<char>(0x80 + (it - kCp1251High.begin())));
        }
    }
    return out;
}

std::string decodeFileText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (isValidUtf8(bytes)) return std::string(bytes);
    // Line by line: one stray byte must not turn every other line's UTF-8
    // (a Cyrillic name, say) into code page 1251 mojibake.
    std::string out;
    out.reserve(bytes.size() * 2);
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        // The line keeps its newline, so the pieces join up again unchanged; a last line without
        // one runs to the end. Cutting there cannot split a character, since every byte of a
        // multi-byte sequence is 0x80 or above.
        const std::size_t n = nl == std::string_view::npos ? bytes.size() : nl + 1;
        const std::string_view line = bytes.substr(0, n);
        if (isValidUtf8(line))
            out += line;
        else
            out += cp1251ToUtf8(line);
        bytes.remove_prefix(n);
    }
    return out;
}

}  // namespace platform::text
