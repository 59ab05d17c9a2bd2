// The program: options, the backend, the runtime, then the start-up screen.
#include <cstdio>
#include <exception>

#include "program.h"
#include "platform/backend/options.h"
#include "platform/backend/sdl/make_backend.h"
#include "platform/backend/sdl/ttf_fonts.h"
#include "platform/files/paths.h"
#include "platform/gfx/font.h"
#include "platform/runtime/random.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    platform::Options options;
    try {
        options = platform::parseOptions(argc, argv);
    } catch (const platform::OptionsError& e) {
        // A bad command line ends with status 2 and the usage text on stderr; a failure later on
        // ends with 1, so a calling script can tell them apart.
        std::fprintf(stderr, "zoo: %s\n%s", e.what(), platform::optionsUsage(argv[0]).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(platform::optionsUsage(argv[0]).c_str(), stdout);
        return 0;
    }
    try {
        platform::files::defaultResolver().setWindowsDirectory(
            platform::files::windowsDirectoryFor(options.windir));
        // Tests whether a seed was given, not its value, so "--seed 0" also fixes the generator.
        if (options.seed) platform::setRandomSeed(*options.seed);
        platform::gfx::setFontEngine(platform::sdl::makeTtfFontEngine());
        // Built after the directory, seed and font engine are set, and local to the try block, so
        // it is destroyed before the handler below prints.
        platform::ui::Application app(platform::makeBackend(options));
        return zoo::spust_program(app);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zoo: %s\n", e.what());
        return 1;
    }
}
