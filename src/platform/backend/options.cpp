/*
 * Turns the command line into an Options value, or throws OptionsError with a message fit for the
 * user. One loop walks the arguments, and a small parser shares its index so that an option can
 * consume the argument after it. Numbers pass through one strict reader before each option applies
 * its own range. Options not given keep their defaults, and a repeated one takes the last value.
 */
#include "platform/backend/options.h"

#include <charconv>
#include <string_view>

namespace platform {

namespace {

// Emulated screens beyond this would need frame buffers of hundreds of megabytes.
constexpr int kMaxSide = 8192;

std::optional<std::uint64_t> parseUnsigned(std::string_view s) {
    // The largest 64-bit value, 18446744073709551615, has 20 digits. Leading zeros count towards
    // the limit too.
    if (s.empty() || s.size() > 20) return std::nullopt;
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing characters, so "12a" fails instead of giving 12. A sign or a
    // leading space fails as well, and a 20-digit number that is too large is reported through ec.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Takes the current screen by value and changes only its size, so colours and twips set by earlier
// options survive.
ScreenInfo parseScreen(std::string_view value, ScreenInfo screen) {
    const std::string bad = "--screen takes WIDTHxHEIGHT such as 640x480, 800x600 or 1024x768, not \"" +
                            std::string(value) + "\"";
    std::size_t x = value.find_first_of("xX");
    if (x == std::string_view::npos) throw OptionsError(bad);
    auto w = parseUnsigned(value.substr(0, x));
    // Everything after the first x must be one number: "800x600x2" leaves "600x2" and is refused.
    auto h = parseUnsigned(value.substr(x + 1));
    if (!w || !h) throw OptionsError(bad);
    if (*w < 640 || *h < 480)
        throw OptionsError("--screen " + std::string(value) + " is smaller than 640x480, the play area");
    // Both bounds are checked on the 64-bit values, so the casts to int below cannot overflow.
    if (*w > kMaxSide || *h > kMaxSide)
        throw OptionsError("--screen " + std::string(value) + " is larger than " +
                           std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide));
    screen.width = static_cast<int>(*w);
    screen.height = static_cast<int>(*h);
    return screen;
}

struct Parser {
    const std::vector<std::string>& args;
    std::size_t i = 0;

    // The value of option `name`, from "--name=value" or the next argument.
    std::string value(const std::string& arg, const std::string& name, const char* what) {
        // Anything longer than the name has "=" right after it. "--seed=" therefore returns an
        // empty text, which the caller has to judge.
        if (arg.size() > name.size()) return arg.substr(name.size() + 1);
        // Only a double dash marks the next argument as an option; "-5" is taken as the value and
        // left to the caller's check.
        if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
            throw OptionsError(name + " needs a value: " + what);
        // Moves the index shared with the main loop, so the value is not read again as an option.
        return args[++i];
    }
};

}  // namespace

std::optional<int> bitsForColors(std::uint64_t colors) {
    // 16777216 gives 24. The shift is done in 64 bits because 32 bits means 4294967296, one more
    // than a 32-bit integer holds. A count of 1 matches nothing, as the search starts at 2.
    for (int bits = 1; bits <= 32; ++bits)
        if (colors == (std::uint64_t{1} << bits)) return bits;
    return std::nullopt;
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    Parser p{args};
    for (; p.i < args.size(); ++p.i) {
        const std::string& arg = args[p.i];
        // Without "=", find returns npos and substr keeps the whole argument, so name and arg have
        // equal length and hasInline is false.
        std::string name = arg.substr(0, arg.find('='));
        bool hasInline = name.size() < arg.size();
        auto flag = [&](bool& field) {
            if (hasInline) throw OptionsError(name + " takes no value");
            field = true;
        };
        if (name == "--help" || name == "-h") {
            flag(o.help);
        } else if (name == "--fullscreen") {
            flag(o.fullscreen);
        } else if (name == "--headless") {
            flag(o.headless);
        } else if (name == "--screen") {
            o.screen = parseScreen(p.value(arg, name, "WIDTHxHEIGHT such as 800x600"), o.screen);
        } else if (name == "--colors") {
            std::string v = p.value(arg, name, "a colour count such as 256 or 16777216");
            auto n = parseUnsigned(v);
            auto bits = n ? bitsForColors(*n) : std::nullopt;
            if (!bits)
                throw OptionsError("--colors takes a colour count that is a power of two up to 4294967296 "
                                   "(256, 32768, 65536, 16777216, ...), not \"" + v + "\"");
            o.screen.bitsPerPixel = *bits;
            o.screen.planes = 1;
        } else if (name == "--twips") {
            std::string v = p.value(arg, name, "twips per pixel, such as 15");
            auto n = parseUnsigned(v);
            if (!n || *n < 1 || *n > 1440)
                throw OptionsError("--twips takes a whole number of twips per pixel from 1 to 1440, not \"" +
                                   v + "\"");
            o.screen.twipsPerPixel = static_cast<int>(*n);
        } else if (name == "--windir") {
            std::string v = p.value(arg, name, "a directory");
            // Reached by "--windir=" or by an empty next argument, since both pass as a value.
            if (v.empty()) throw OptionsError("--windir needs a directory, not an empty text");
            o.windir = v;
        } else if (name == "--seed") {
            std::string v = p.value(arg, name, "a whole number");
            auto n = parseUnsigned(v);
            if (!n) throw OptionsError("--seed takes a whole number from 0 to 18446744073709551615, not \"" +
                                       v + "\"");
            o.seed = *n;
        } else if (arg.starts_with("-")) {
            throw OptionsError("unknown option \"" + arg + "\" (see --help)");
        } else {
            throw OptionsError("unexpected argument \"" + arg + "\" (see --help)");
        }
    }
    return o;
}

Options parseOptions(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 to leave out the program name. A null entry becomes an empty text, which the
    // parser then refuses as unexpected unless an option takes it as its value.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return parseOptions(args);
}

std::string optionsUsage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "  --screen WxH     emulated screen: 640x480, 800x600 or 1024x768 (default), or larger\n"
           "  --fullscreen     fill the whole display\n"
           "  --windir DIR     the Windows directory (settings files); default $ZOO_WINDIR,\n"
           "                   else $XDG_CONFIG_HOME/zoo, else ~/.config/zoo\n"
           "  --colors N       colour count the display reports (default 16777216)\n"
           "  --twips N        twips per pixel the display reports (default 15)\n"
           "  --headless       no window: virtual clock, silent audio\n"
           "  --seed N         fix the random generator's seed\n"
           "  --help           show this text\n";
}

}  // namespace platform
