#include "platform/files/seqfile.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "platform/files/atomic_file.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"

namespace platform::files {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
// Compares against ASCII digits directly, so bytes of UTF-8 letters, which may be negative as
// char, are simply not digits and no locale plays a part.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Steps over one line end (CR LF, LF or CR) at t[i].
std::size_t pastLineEnd(std::string_view t, std::size_t i) {
    // CR LF must be taken as a pair; stepping over the CR alone would leave the LF to be read as
    // an extra empty line.
    if (i < t.size() && t[i] == '\r') return (i + 1 < t.size() && t[i + 1] == '\n') ? i + 2 : i + 1;
    if (i < t.size() && t[i] == '\n') return i + 1;
    // At any other character, or at the end of the text, the position stays put, so callers need
    // not test for a line end first.
    return i;
}

// Reads one delimited field of t from i; i ends past the field's delimiter
// (the comma, or the line end). Returns nullopt when nothing is left.
std::optional<std::string> nextField(std::string_view t, std::size_t& i) {
    if (i >= t.size()) return std::nullopt;
    while (i < t.size() && isBlank(t[i])) ++i;
    if (i >= t.size()) return std::nullopt;
    // An empty line, or the nothing after a comma that ends a line, counts as an empty field:
    // "a,", line end, "b" reads as "a", "" and "b".
    if (isLineEnd(t[i])) {
        i = pastLineEnd(t, i);
        return std::string();
    }
    // Takes exactly one delimiter. After a comma the line end is left in place, because it closes
    // the next, empty field.
    auto skipDelimiter = [&]() {
        if (i < t.size() && t[i] == ',') {
            ++i;
        } else {
            i = pastLineEnd(t, i);
        }
    };
    if (t[i] == '"') {
        // A missing closing quote ends the field at the line end.
        const std::size_t start = i + 1;
        std::size_t j = start;
        while (j < t.size() && t[j] != '"' && !isLineEnd(t[j])) ++j;
        std::string field(t.substr(start, j - start));
        // Without a closing quote j already stands on the line end or the end of the text, which
        // must stay for skipDelimiter to consume.
        i = (j < t.size() && t[j] == '"') ? j + 1 : j;
        while (i < t.size() && t[i] != ',' && !isLineEnd(t[i])) ++i;  // text after the quote
        skipDelimiter();
        // A quoted field returns before the number conversion below, so "007" in quotes keeps its
        // zeros.
        return field;
    }
    const std::size_t start = i;
    while (i < t.size() && t[i] != ',' && !isLineEnd(t[i])) ++i;
    std::string_view raw = t.substr(start, i - start);
    while (!raw.empty() && isBlank(raw.back())) raw.remove_suffix(1);
    skipDelimiter();
    if (auto n = numberText(raw)) return *n;
    return std::string(raw);
}

void checkNumber(int fileNumber) {
    if (fileNumber < 1 || fileNumber > SequentialFiles::kMaxFileNumber)
        throw RuntimeError(err::BadFileNameOrNumber, "bad file number " + std::to_string(fileNumber));
}

}  // namespace

std::optional<std::string> numberText(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t intStart = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    std::string_view intPart = s.substr(intStart, i - intStart);
    std::string_view fracPart;
    if (i < s.size() && s[i] == '.') {
        const std::size_t f = ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
        fracPart = s.substr(f, i - f);
    }
    // At least one digit is needed on either side of the point: "5." and ".5" pass, while "", "+"
    // and "." do not.
    if (intPart.empty() && fracPart.empty()) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t digits = j;
        while (j < s.size() && isDigit(s[j])) ++j;
        // The exponent needs digits and must end the text, so "1e" and "1e5x" are not numbers.
        if (j == digits || j != s.size()) return std::nullopt;
        const double v = text::Val(s);
        if (!std::isfinite(v)) return std::nullopt;  // "1e999" stays as written
        return text::Str(v);
    }
    if (i != s.size()) return std::nullopt;
    // Plain decimal text, worked on the digits so nothing is lost to rounding.
    while (intPart.size() > 1 && intPart.front() == '0') intPart.remove_prefix(1);
    while (!fracPart.empty() && fracPart.back() == '0') fracPart.remove_suffix(1);
    // Example: "-00.50" has been cut to "0" and "5" by now, gives "0.5" here and "-0.5" after the
    // sign is put back.
    std::string out = intPart.empty() ? "0" : std::string(intPart);
    if (!fracPart.empty()) out += "." + std::string(fracPart);
    // The sign is dropped from zero, so "-0.00" becomes "0".
    if (negative && out != "0") out.insert(out.begin(), '-');
    return out;
}

std::optional<std::string> readField(std::string_view text, std::size_t& pos) { return nextField(text, pos); }

std::optional<std::string> readLine(std::string_view t, std::size_t& pos) {
    // Only the end of the text gives nullopt; an empty line comes back as an empty string, so
    // callers must test the optional and not the text.
    if (pos >= t.size()) return std::nullopt;
    std::size_t j = pos;
    while (j < t.size() && !isLineEnd(t[j])) ++j;
    std::string line(t.substr(pos, j - pos));
    pos = pastLineEnd(t, j);
    return line;
}

std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    // A trailing comma still leaves one (empty) field behind it.
    while (auto f = nextField(line, i)) {
        out.push_back(std::move(*f));
        // After a final comma nextField would report nothing left, so the last field is added
        // here: "a," gives "a" and "", and "," gives two empty fields.
        if (i >= line.size()) {
            if (!line.empty() && line.back() == ',') out.emplace_back();
            break;
        }
    }
    // Callers can rely on at least one element, even for a line that is empty or holds only
    // blanks.
    if (out.empty()) out.emplace_back();
    return out;
}

struct SequentialFiles::OpenFile {
    OpenMode mode;
    std::string programPath;
    fs::path fsPath;
    std::string text;  // Input: the whole content as UTF-8
    // Byte offset of the next unread character in text. Input # and Line Input # both advance it,
    // so they can be mixed on one file.
    std::size_t pos = 0;
    std::string out;   // Output: what Close will write
};

// The resolver is kept as a bare pointer and not owned, so it must outlive this table.
SequentialFiles::SequentialFiles(const PathResolver* resolver) : resolver_(resolver) {}

// Defined here because destroying the map's unique_ptrs needs the complete OpenFile type. It does
// not call close, so gathered output is dropped unless close or closeAll ran before.
SequentialFiles::~SequentialFiles() = default;

// Const, yet it hands out a changeable OpenFile, since a const unique_ptr does not make its target
// const. The reference is valid only until that number is closed; statement serves just the error
// text.
SequentialFiles::OpenFile& SequentialFiles::get(int fileNumber, const char* statement) const {
    checkNumber(fileNumber);
    const auto it = files_.find(fileNumber);
    if (it == files_.end())
        throw RuntimeError(err::BadFileNameOrNumber,
                           std::string(statement) + ": file #" + std::to_string(fileNumber) + " is not open");
    return *it->second;
}

SequentialFiles::OpenFile& SequentialFiles::get(int fileNumber, const char* statement, OpenMode mode) const {
    OpenFile& f = get(fileNumber, statement);
    if (f.mode != mode)
        throw RuntimeError(err::BadFileMode, f.programPath + ": " + statement + " on a file open for " +
                                                 (mode == OpenMode::Input ? "output" : "input"));
    return f;
}

void SequentialFiles::open(int fileNumber, std::string_view programPath, OpenMode mode) {
    checkNumber(fileNumber);
    if (files_.count(fileNumber))
        throw RuntimeError(err::FileAlreadyOpen, "file #" + std::to_string(fileNumber) + " is already open (" +
                                                     files_.at(fileNumber)->programPath + ")");
    const PathResolver& r = resolver_ ? *resolver_ : defaultResolver();
    // The entry is built aside and enters files_ only as the last step, so an open that throws
    // leaves the number free.
    auto f = std::make_unique<OpenFile>();
    f->mode = mode;
    f->programPath = std::string(programPath);
    if (mode == OpenMode::Input) {
        f->fsPath = r.resolveExisting(programPath);
        // The file is read once, here; later changes on disk are not seen by the reads.
        f->text = text::decodeFileText(readWholeFile(f->fsPath));
    } else {
        f->fsPath = r.resolveForWrite(programPath);
        std::error_code ec;
        if (fs::is_directory(f->fsPath, ec))
            throw RuntimeError(err::PathFileAccess, std::string(programPath) + ": is a folder");
        fs::path dir = f->fsPath.parent_path();
        // A bare file name has an empty parent path, which access() would reject, so the current
        // folder is tested instead.
        if (dir.empty()) dir = ".";
        // Tested at open so that an unwritable or missing folder is reported before any output is
        // gathered, not first at close.
        if (::access(dir.c_str(), W_OK | X_OK) != 0)
            throwErrno(errno, std::string(programPath) + ": folder not writable", true);
    }
    files_[fileNumber] = std::move(f);
}

void SequentialFiles::close(int fileNumber) {
    get(fileNumber, "Close");
    // The entry leaves the map before the write is tried. closeAll depends on this: if a failed
    // write kept its entry, its loop would never end.
    std::unique_ptr<OpenFile> f = std::move(files_[fileNumber]);
    files_.erase(fileNumber);
    if (f->mode == OpenMode::Output) {
        const WriteResult w = writeFileAtomic(f->fsPath, f->out);
        if (!w)
            throw RuntimeError(errorNumberForErrno(w.errnum, true, false),
                               f->programPath + " could not be written: " + w.message);
    }
}

bool SequentialFiles::closeAll() noexcept {
    bool ok = true;
    while (!files_.empty()) {
        try {
            // Starts again from the first entry each time, because close erases it. A failure is
            // only noted, and the remaining files are still closed.
            close(files_.begin()->first);
        } catch (...) {
            ok = false;
        }
    }
    return ok;
}

bool SequentialFiles::isOpen(int fileNumber) const { return files_.count(fileNumber) != 0; }

int SequentialFiles::freeFile() const {
    for (int n = 1; n <= kMaxFileNumber; ++n)
        if (!files_.count(n)) return n;
    throw RuntimeError(67, "too many files open");
}

bool SequentialFiles::eof(int fileNumber) const {
    const OpenFile& f = get(fileNumber, "EOF");
    if (f.mode != OpenMode::Input) return true;
    return f.pos >= f.text.size();
}

std::string SequentialFiles::input(int fileNumber) {
    OpenFile& f = get(fileNumber, "Input #", OpenMode::Input);
    auto field = nextField(f.text, f.pos);
    if (!field) throw RuntimeError(err::InputPastEnd, f.programPath + ": input past end of file");
    return std::move(*field);
}

double SequentialFiles::inputDouble(int fileNumber) {
    // The field is consumed before it is checked, so after a type mismatch the next read goes on
    // behind it.
    const std::string field = input(fileNumber);
    // Needed although unquoted fields are already converted: a quoted number such as "12" arrives
    // as raw text and is accepted here.
    const auto n = numberText(field);
    if (!n)
        throw RuntimeError(err::TypeMismatch,
                           get(fileNumber, "Input #").programPath + ": \"" + field + "\" is not a number");
    return text::Val(*n);
}

long long SequentialFiles::inputInteger(int fileNumber, long long min, long long max) {
    const double d = inputDouble(fileNumber);
    // Rounding comes before the range test: for 0..255, 255.4 becomes 255 and passes, while 255.5
    // becomes 256 and overflows. The test is made on the double because casting one that does not
    // fit an integer is undefined.
    const double r = text::roundHalfEven(d);
    if (!(r >= static_cast<double>(min) && r <= static_cast<double>(max)))
        throw RuntimeError(err::Overflow, get(fileNumber, "Input #").programPath + ": " + text::Str(d) +
                                              " is out of range " + std::to_string(min) + ".." +
                                              std::to_string(max));
    return static_cast<long long>(r);
}

std::uint8_t SequentialFiles::inputByte(int fileNumber) {
    return static_cast<std::uint8_t>(inputInteger(fileNumber, 0, 255));
}

std::int16_t SequentialFiles::inputInt16(int fileNumber) {
    return static_cast<std::int16_t>(inputInteger(fileNumber, -32768, 32767));
}

std::string SequentialFiles::lineInput(int fileNumber) {
    OpenFile& f = get(fileNumber, "Line Input #", OpenMode::Input);
    auto line = readLine(f.text, f.pos);
    if (!line) throw RuntimeError(err::InputPastEnd, f.programPath + ": input past end of file");
    return std::move(*line);
}

void SequentialFiles::write(int fileNumber, std::initializer_list<WriteValue> values) {
    write(fileNumber, std::vector<WriteValue>(values));
}

void SequentialFiles::write(int fileNumber, const std::vector<WriteValue>& values) {
    OpenFile& f = get(fileNumber, "Write #", OpenMode::Output);
    std::string line;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k) line += ',';
        const auto& v = values[k].value();
        if (const auto* s = std::get_if<std::string>(&v)) {
            // Such a text would not read back as it was written.
            if (s->find_first_of("\"\r\n") != std::string::npos)
                throw RuntimeError(err::IllegalCall,
                                   f.programPath + ": cannot write a text holding a quote or a line end");
            line += '"' + *s + '"';
        } else if (const auto* n = std::get_if<long long>(&v)) {
            line += std::to_string(*n);
        } else {
            line += text::Str(std::get<double>(v));
        }
    }
    f.out += line + "\r\n";
}

std::string SequentialFiles::programPath(int fileNumber) const { return get(fileNumber, "file").programPath; }

SequentialFiles& fileTable() {
    // Created on the first call and destroyed at normal program exit, which discards open output;
    // closeAll has to run before that to keep it. Without a resolver of its own, it asks for the
    // default one at each open.
    static SequentialFiles table;
    return table;
}

}  // namespace platform::files
