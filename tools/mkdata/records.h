#pragma once
// Reading the tree's text files the way the program reads them: delimited fields
// (blanks before a field skipped, a quoted field taken without its quotes, an
// unquoted field ending at a comma or the line end, a field that ends its line
// consuming the line end) and whole lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

struct Field {
    std::string text;   // as the program stores it (numbers in plain decimal text)
    std::string raw;    // as written, without quotes
    bool quoted = false;
    int line = 0;       // 1-based line it starts on
};

class FieldReader {
public:
    explicit FieldReader(std::string_view text) : t_(text) {}
    bool eof() const { return p_ >= t_.size(); }
    Field field();
    // The rest of the current line, nothing trimmed; consumes its line end.
    std::string line();
    int lineNo() const { return line_; }

private:
    void endOfLine();
    std::string_view t_;
    std::size_t p_ = 0;
    int line_ = 1;
};

// The plain decimal text of s when all of it (blanks aside) reads as a number.
std::optional<std::string> numberText(std::string_view s);

// The text split into lines at CR LF, LF or CR (a final line end adds no line).
std::vector<std::string> splitLines(std::string_view text);
// Line-end and character faults of a text file the program reads: every line must
// end in CR LF (the last may have none), bytes must be printable ASCII.
std::vector<std::string> textFileFaults(std::string_view text);

std::string trim(std::string_view s);
std::string toUpper(std::string_view s);
std::string toLower(std::string_view s);

}  // namespace mkdata
