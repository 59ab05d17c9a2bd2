/*
 * Gives each test a private folder under the system's temporary directory, with helpers to fill,
 * read and list it and to turn a thrown RuntimeError into its number. The folder lives exactly as
 * long as its TempDir object, so paths taken from it are useful only while that object exists. The
 * helpers take plain paths and share no state. Files are written and read in binary mode, so line
 * ends come back as they were put in.
 */
#pragma once
// A scratch folder per test, removed with everything in it afterwards.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "platform/runtime/runtime_error.h"

namespace files_test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "zoo-files-XXXXXX").string();
        // mkdtemp replaces the six X in the buffer itself, so the final name can be copied only
        // after the call.
        if (!::mkdtemp(tmpl.data())) std::abort();
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        // Give back write permission a test may have taken away, then remove.
        for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        // With ec a failed removal is not thrown out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // rel must be relative: an absolute path would replace the folder instead of extending it.
    std::filesystem::path operator/(std::string_view rel) const { return path_ / std::string(rel); }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& p, std::string_view bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Names of the entries of a folder, sorted.
inline std::string listing(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string out;
    // Entries b and a give "a b"; an empty folder gives an empty string.
    for (auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

// The runtime error number that f raises, or 0.
inline int errorOf(const std::function<void()>& f) {
    try {
        // Exceptions of other types pass through to the test.
        f();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace files_test
