/*
 * Cuts script text into fields or whole lines, brings numbers to one plain form and reports bad
 * line ends and bytes. FieldReader keeps a single position that field() and line() both move, so
 * calls to the two can be mixed. Both finish a line through endOfLine(), the one place where the
 * line count grows. The reader only views its text, which must outlive it; the strings it returns
 * are copies.
 */
#include "mkdata/records.h"

#include <cctype>

namespace mkdata {

// CR LF, a lone CR and a lone LF each count as one line end. Anywhere else, and at the end of the
// text, this does nothing.
void FieldReader::endOfLine() {
    if (p_ < t_.size() && t_[p_] == '\r') {
        ++p_;
        if (p_ < t_.size() && t_[p_] == '\n') ++p_;
        ++line_;
    } else if (p_ < t_.size() && t_[p_] == '\n') {
        ++p_;
        ++line_;
    }
}

// For the line `"a, b" x, 07` the first call gives text "a, b" and drops the x; the second gives
// raw "07" and text "7". At the end of the text it returns an empty field.
Field FieldReader::field() {
    Field f;
    while (p_ < t_.size() && t_[p_] == ' ') ++p_;
    f.line = line_;
    auto atEnd = [&] { return p_ >= t_.size() || t_[p_] == '\r' || t_[p_] == '\n'; };
    if (p_ < t_.size() && t_[p_] == '"') {
        f.quoted = true;
        ++p_;
        // The quoted text stops at whichever comes first: the closing quote, a line break or the
        // end of the text. A comma inside the quotes does not end it.
        std::size_t q = t_.find('"', p_);
        std::size_t stop = q == std::string_view::npos ? t_.size() : q;
        // A quote left open ends at the line end.
        std::size_t nl = t_.find_first_of("\r\n", p_);
        if (nl != std::string_view::npos && nl < stop) stop = nl;
        f.raw = std::string(t_.substr(p_, stop - p_));
        p_ = stop;
        if (p_ < t_.size() && t_[p_] == '"') ++p_;
        while (!atEnd() && t_[p_] != ',') ++p_;
        f.text = f.raw;
    } else {
        std::size_t start = p_;
        while (!atEnd() && t_[p_] != ',') ++p_;
        std::string_view v = t_.substr(start, p_ - start);
        while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
        f.raw = std::string(v);
        auto n = numberText(v);
        // Only unquoted values are normalised: +7.50 becomes 7.5, while "+7.50" in quotes stays as
        // written.
        f.text = n ? *n : f.raw;
    }
    if (p_ < t_.size() && t_[p_] == ',') {
        ++p_;
        // A comma that ends the line: the next field starts on the next line, as
        // the comma already ended this one.
    } else {
        endOfLine();
    }
    return f;
}

std::string FieldReader::line() {
    std::size_t start = p_;
    while (p_ < t_.size() && t_[p_] != '\r' && t_[p_] != '\n') ++p_;
    std::string l(t_.substr(start, p_ - start));
    endOfLine();
    return l;
}

// Works on the digits as text, so long numbers neither overflow nor lose precision. ".5" gives
// "0.5", "5." gives "5", "-0.0" gives "0"; "1e3", "-" and blank text give nullopt.
std::optional<std::string> numberText(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    s = s.substr(a, b - a);
    if (s.empty()) return std::nullopt;
    std::size_t i = 0;
    bool neg = false;
    // The sign is stepped over only when there is one; s[i] exists because empty text has already
    // returned.
    if (s[i] == '+' || s[i] == '-') neg = s[i++] == '-';
    std::string ip, fp;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ip += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) fp += s[i++];
    }
    if (ip.empty() && fp.empty()) return std::nullopt;
    if (i != s.size()) return std::nullopt;  // exponents and trailing text: not a plain number
    while (ip.size() > 1 && ip[0] == '0') ip.erase(0, 1);
    if (ip.empty()) ip = "0";
    while (!fp.empty() && fp.back() == '0') fp.pop_back();
    std::string out = ip;
    if (!fp.empty()) out += "." + fp;
    // Zero never carries a sign, so "-0" and "0" compare equal as text.
    if (neg && out != "0") out = "-" + out;
    return out;
}

// Empty lines in the middle are kept: "a", CR LF, CR LF, "b" gives three entries. Each call to
// line() moves past at least one character, so the loop ends.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    FieldReader r(text);
    while (!r.eof()) lines.push_back(r.line());
    return lines;
}

// Each of the three kinds of fault is reported once, at the first line that shows it, so a file
// with LF ends throughout gives one message and not one per line.
std::vector<std::string> textFileFaults(std::string_view t) {
    std::vector<std::string> out;
    int line = 1;
    bool lfOnly = false, crOnly = false, nonAscii = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == '\r') {
            if (i + 1 < t.size() && t[i + 1] == '\n') {
                // Steps over the LF of a good pair, which would otherwise be taken for a lone LF
                // and counted as a second line.
                ++i;
            } else if (!crOnly) {
                crOnly = true;
                out.push_back("line " + std::to_string(line) + " ends in CR without LF");
            }
            ++line;
        } else if (c == '\n') {
            if (!lfOnly) {
                lfOnly = true;
                out.push_back("line " + std::to_string(line) + " ends in LF without CR");
            }
            ++line;
        } else if ((c < 0x20 && c != '\t') || c >= 0x7F) {
            if (!nonAscii) {
                nonAscii = true;
                out.push_back("line " + std::to_string(line) + " holds a byte that is not printable ASCII");
            }
        }
    }
    return out;
}

// Strips spaces only; tabs and line ends stay.
std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ') ++a;
    while (b > a && s[b - 1] == ' ') --b;
    return std::string(s.substr(a, b - a));
}

std::string toUpper(std::string_view s) {
    std::string r(s);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

std::string toLower(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace mkdata
