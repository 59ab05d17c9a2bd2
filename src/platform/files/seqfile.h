#pragma once
// Sequential text files by number, as the classic Open / Input # / Line Input #
// / Write # / EOF / Close statements use them.
//
// Input # reads delimited fields: blanks before a field are skipped; an
// unquoted field ends at a comma or the line end and loses its trailing
// blanks; a field in double quotes is taken without them (commas and blanks
// kept) and anything after the closing quote up to the comma or line end is
// skipped; an unquoted field that reads as a number is kept as that number's
// plain decimal text ("007" -> "7", "+3" -> "3", "1.50" -> "1.5", ".5" ->
// "0.5"). A field that ends its line consumes the line end, so a following
// Line Input # reads the next line; a record's fields may stand on several
// lines. CR LF, LF and CR line ends are accepted. EOF is true once nothing
// is left, so a final line end makes no extra record; reading past the end
// raises 62 (also when the file ends inside a record).
//
// Text is UTF-8 inside the program; a file that is not valid UTF-8 is read as
// code page 1251. Open for Output writes nothing to disk until Close, which
// replaces the file atomically; a failed replacement raises a RuntimeError and
// the old file stays whole.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/files/paths.h"

namespace platform::files {

enum class OpenMode { Input, Output };

// One value of a Write # statement: texts are written in double quotes,
// numbers as plain decimal text.
class WriteValue {
public:
    WriteValue(const char* s) : v_(std::string(s)) {}
    WriteValue(std::string_view s) : v_(std::string(s)) {}
    WriteValue(const std::string& s) : v_(s) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                            !std::is_same_v<T, char>, int> = 0>
    WriteValue(T n) : v_(static_cast<long long>(n)) {}
    WriteValue(double d) : v_(d) {}
    const std::variant<std::string, long long, double>& value() const { return v_; }

private:
    std::variant<std::string, long long, double> v_;
};

class SequentialFiles {
public:
    static constexpr int kMaxFileNumber = 255;

    explicit SequentialFiles(const PathResolver* resolver = nullptr);  // nullptr: defaultResolver()
    ~SequentialFiles();  // open Output files are discarded, never half-written
    SequentialFiles(const SequentialFiles&) = delete;
    SequentialFiles& operator=(const SequentialFiles&) = delete;

    // Input: 53 missing file, 76 missing folder, 75 "..". Output: "created,
    // or emptied if it exists" at Close; 76 missing folder, 70/75 folder not
    // writable. 52 bad number, 55 number already open.
    void open(int fileNumber, std::string_view programPath, OpenMode mode);
    // Output: replaces the file atomically; throws (57, 61, 70, 75) when it
    // cannot, leaving the old file whole. The number is free afterwards either way.
    void close(int fileNumber);
    // Program end: closes everything, committing Output files; returns false
    // if any commit failed.
    bool closeAll() noexcept;
    bool isOpen(int fileNumber) const;
    int freeFile() const;  // the lowest unused number

    bool eof(int fileNumber) const;
    // Input # into a text variable.
    std::string input(int fileNumber);
    // Input # into a number: 13 when the field is empty or not a number; a
    // fraction is rounded half to even; 6 when out of [min, max].
    long long inputInteger(int fileNumber, long long min, long long max);
    std::uint8_t inputByte(int fileNumber);   // 0..255
    std::int16_t inputInt16(int fileNumber);  // -32768..32767
    double inputDouble(int fileNumber);       // 13 when not a number
    // Line Input #: the whole line, nothing trimmed; 62 at the end.
    std::string lineInput(int fileNumber);
    // Write #: values separated by commas, texts in double quotes, CR LF.
    // A text holding a double quote, CR or LF cannot be read back and raises 5.
    void write(int fileNumber, std::initializer_list<WriteValue> values);
    void write(int fileNumber, const std::vector<WriteValue>& values);
    // The program path an open file was opened with.
    std::string programPath(int fileNumber) const;

private:
    struct OpenFile;
    OpenFile& get(int fileNumber, const char* statement) const;
    // The same for a statement that needs the file open in `mode` (error 54 otherwise).
    OpenFile& get(int fileNumber, const char* statement, OpenMode mode) const;
    const PathResolver* resolver_;
    std::map<int, std::unique_ptr<OpenFile>> files_;
};

// The process-wide table the screens use ("file 1").
SequentialFiles& fileTable();

// Input # and Line Input # over text in memory, from `pos`, which moves past what
// was read (a field's delimiter, a line's end); nullopt when nothing is left.
std::optional<std::string> readField(std::string_view text, std::size_t& pos);
std::optional<std::string> readLine(std::string_view text, std::size_t& pos);

// The delimited fields of one line of text, by the Input # rules above
// (an empty line gives one empty field).
std::vector<std::string> splitFields(std::string_view line);
// The plain decimal text of `s` when all of it (blanks aside) reads as a
// number, else nullopt.
std::optional<std::string> numberText(std::string_view s);

}  // namespace platform::files
