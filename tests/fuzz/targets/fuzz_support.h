#pragma once
// Shared by the fuzz targets: a scratch folder for the readers that take a file
// name, and a check that stops the run with a message libFuzzer reports.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

// One folder per process in $TMPDIR (else in memory where the system offers it);
// removed at exit. A crash skips that, so scripts/fuzz.sh points TMPDIR at a folder
// of its own and removes it afterwards.
inline const std::filesystem::path& scratchDir() {
    static const std::filesystem::path dir = [] {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        if (const char* t = std::getenv("TMPDIR"); t && *t) base = t;
        std::string templ = base + "/zoo-fuzz-XXXXXX";
        if (!::mkdtemp(templ.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::filesystem::path p(templ);
        static struct Remover {
            std::filesystem::path p;
            ~Remover() {
                std::error_code ec;
                std::filesystem::remove_all(p, ec);
            }
        } remover{p};
        return p;
    }();
    return dir;
}

inline void writeFile(const std::filesystem::path& p, const std::uint8_t* data, std::size_t size) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", p.c_str());
        std::abort();
    }
}

// A broken promise of the code under test: report it and stop (libFuzzer keeps the input).
[[noreturn]] inline void fail(std::string_view what) {
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
