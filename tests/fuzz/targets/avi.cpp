// The AVI decoder on any bytes: frames of one size within the memory budget, or a
// RuntimeError naming the file.
#include "fuzz_support.h"
#include "platform/media/video.h"
#include "platform/runtime/runtime_error.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const media::VideoClip c = media::decodeAvi({data, size}, "fuzz.avi");
        if (c.frames.empty() || c.width <= 0 || c.height <= 0) fuzz::fail("a video without frames");
        if (!(c.fps > 0)) fuzz::fail("a video without a frame rate");
        if (c.bytes() > media::kMaxMediaBytes) fuzz::fail("a video over the memory budget");
        for (const auto& f : c.frames)
            if (f.width() != c.width || f.height() != c.height) fuzz::fail("frames of different sizes");
    } catch (const RuntimeError& e) {
        if (std::string_view(e.what()).find("fuzz.avi") == std::string_view::npos)
            fuzz::fail(std::string("error without the file name: ") + e.what());
    }
    return 0;
}
