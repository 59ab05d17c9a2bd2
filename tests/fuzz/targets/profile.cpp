// The profile reader on any file: every section and key listed and read, then one
// write and deletion that must read back as written.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/files/profile.h"

using namespace platform::files;

namespace {

std::vector<std::string> splitList(const std::string& buf, std::int32_t n) {
    std::vector<std::string> out;
    std::string cur;
    for (std::int32_t i = 0; i < n; ++i) {
        if (buf[static_cast<std::size_t>(i)] == '\0') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += buf[static_cast<std::size_t>(i)];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PathResolver resolver = [] {
        PathResolver r(fuzz::scratchDir());
        r.setWindowsDirectory(fuzz::scratchDir());
        return r;
    }();
    const char* kFile = "FUZZ.INI";
    fuzz::writeFile(fuzz::scratchDir() / kFile, data, size);

    // Section list (the list form of the call, with a buffer too small now and then).
    std::string buf;
    const std::int32_t n = GetPrivateProfileString(std::nullopt, std::nullopt, "", buf, 4096, kFile, resolver);
    if (n < 0 || n > 4096) fuzz::fail("section list count out of range");
    std::string small;
    GetPrivateProfileString(std::nullopt, std::nullopt, "", small, 7, kFile, resolver);
    const std::vector<std::string> sections = splitList(buf, n);

    std::size_t reads = 0;
    for (const auto& s : sections) {
        if (++reads > 32) break;
        std::string keyBuf;
        GetPrivateProfileString(s, std::nullopt, "", keyBuf, 4096, kFile, resolver);
        for (const auto& k : getProfileKeys(s, kFile, resolver)) {
            if (++reads > 64) break;
            const std::string v = getProfileString(s, k, "?", kFile, 255, resolver);
            if (v.size() > 254 * 4) fuzz::fail("value longer than its buffer");
        }
    }

    // One write into the first section that can be written, then its deletion.
    std::string target = "fuzz";
    for (const auto& s : sections)
        if (s.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos) {
            target = s;
            break;
        }
    if (WritePrivateProfileString(target, "fuzzkey", "written value", kFile, resolver)) {
        const std::string back = getProfileString(target, "fuzzkey", "", kFile, 255, resolver);
        if (back != "written value") fuzz::fail("a written value reads back as \"" + back + "\"");
        if (WritePrivateProfileString(target, "fuzzkey", std::nullopt, kFile, resolver) &&
            getProfileString(target, "fuzzkey", "gone", kFile, 255, resolver) != "gone")
            fuzz::fail("a deleted key still reads");
    }
    return 0;
}
