// The picture decoder on any bytes: a bitmap of sane size, or RuntimeError 481.
#include "fuzz_support.h"
#include "platform/gfx/picture_io.h"
#include "platform/runtime/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const platform::gfx::Bitmap b = platform::gfx::decodePicture({data, size}, "fuzz.16M");
        if (b.width() <= 0 || b.height() <= 0) fuzz::fail("a decoded picture has no pixels");
        std::uint32_t sum = 0;  // every pixel is there to be read
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) sum += b.at(x, y);
        if (sum == 1) return 0;  // keeps the sum from being optimised away
    } catch (const platform::RuntimeError& e) {
        if (e.number() != platform::err::InvalidPicture) fuzz::fail(e.what());
    }
    return 0;
}
