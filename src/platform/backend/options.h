#pragma once
// The program's command line. Unknown options and bad values are refused with a
// message that names the option and says what it takes.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace platform {

struct Options {
    ScreenInfo screen;                   // --screen WxH, --colors N, --twips N
    bool fullscreen = false;             // --fullscreen
    bool headless = false;               // --headless
    bool help = false;                   // --help / -h
    std::optional<std::string> windir;   // --windir DIR
    std::optional<std::uint64_t> seed;   // --seed N
};

class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// argv[0] is the program name. Both "--opt value" and "--opt=value" are accepted;
// a repeated option takes its last value. Throws OptionsError.
Options parseOptions(int argc, const char* const* argv);
Options parseOptions(const std::vector<std::string>& args);  // without the program name

std::string optionsUsage(const std::string& program);

// The display depth that reports this many colours (2^bits), or nullopt when no
// whole depth from 1 to 32 bits gives exactly that count.
std::optional<int> bitsForColors(std::uint64_t colors);

}  // namespace platform
