// The field reader of sequential files on any file. The first byte picks the mix of
// statements (Input #, Line Input #, numbers); every statement must move on or
// raise a runtime error, so a record never reads forever. The text fields read
// are written with Write # and must read back the same. The readers over text in
// memory (which the script readers use) must move on the same way.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/files/seqfile.h"
#include "platform/runtime/runtime_error.h"

using namespace platform;
using namespace platform::files;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PathResolver resolver(fuzz::scratchDir());
    if (size == 0) return 0;
    const std::uint8_t mix = data[0];
    fuzz::writeFile(fuzz::scratchDir() / "in.dat", data + 1, size - 1);

    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (std::size_t pos = 0, steps = 0;;) {
        const std::size_t before = pos;
        const auto got = (mix >> (steps++ % 8)) & 1u ? readLine(text, pos) : readField(text, pos);
        if (!got) break;
        if (pos <= before || pos > text.size()) fuzz::fail("an in-memory read did not move on");
    }

    SequentialFiles files(&resolver);
    files.open(1, "in.dat", OpenMode::Input);
    std::vector<std::string> fields;
    std::size_t steps = 0;
    while (!files.eof(1)) {
        if (++steps > size + 1) fuzz::fail("a statement did not move on");
        const unsigned op = (mix >> ((steps % 4) * 2)) & 3u;
        try {
            switch (op) {
            case 0: fields.push_back(files.input(1)); break;
            case 1:
                for (const auto& f : splitFields(files.lineInput(1))) numberText(f);
                break;
            case 2: files.inputInt16(1); break;
            default: files.inputDouble(1); break;
            }
        } catch (const RuntimeError& e) {
            if (e.number() == err::InputPastEnd) break;
        }
    }
    files.close(1);

    // Write # and Input # agree on every text that can be written.
    std::vector<WriteValue> values;
    for (const auto& f : fields)
        if (f.find_first_of("\"\r\n") == std::string::npos) values.emplace_back(f);
    if (values.empty()) return 0;
    files.open(2, "out.dat", OpenMode::Output);
    files.write(2, values);
    files.close(2);
    files.open(2, "out.dat", OpenMode::Input);
    for (const auto& v : values) {
        const std::string back = files.input(2);
        if (back != std::get<std::string>(v.value()))
            fuzz::fail("\"" + std::get<std::string>(v.value()) + "\" reads back as \"" + back + "\"");
    }
    if (!files.eof(2)) fuzz::fail("Write # left more than it wrote");
    files.close(2);
    return 0;
}
