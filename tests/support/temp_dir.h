#pragma once
// A folder of its own for one test, removed with everything in it afterwards.
// Its name has blanks in it, as an installation path may.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace zoo_test {

class TempDir {
public:
    explicit TempDir(std::string_view tag = "test") {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / ("zoo " + std::string(tag) + " XXXXXX")).string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        // Give back write permission a test may have taken away, then remove.
        for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(std::string_view rel) const { return path_ / std::string(rel); }
    // The path of an entry, as the program's calls take it.
    std::string file(std::string_view rel) const { return (path_ / std::string(rel)).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace zoo_test
