// The wave decoder on any bytes: a sound whose length agrees with what it says of
// the source, or a RuntimeError naming the file.
#include "fuzz_support.h"
#include "platform/media/wav.h"
#include "platform/runtime/runtime_error.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const media::Sound s = media::decodeWav({data, size}, "fuzz.wav");
        if (s.channels != 1 && s.channels != 2) fuzz::fail("neither mono nor stereo");
        if (s.samples.size() % static_cast<std::size_t>(s.channels) != 0) fuzz::fail("a frame cut short");
        if ((s.channels == 2) != (s.sourceChannels > 1)) fuzz::fail("channels other than the file's");
        if (s.sourceRate <= 0 || s.sourceChannels <= 0 || s.sourceFrames < 0) fuzz::fail("bad source format");
        if (s.bytes() > media::kMaxMediaBytes) fuzz::fail("a sound over the memory budget");
    } catch (const RuntimeError& e) {
        if (std::string_view(e.what()).find("fuzz.wav") == std::string_view::npos)
            fuzz::fail(std::string("error without the file name: ") + e.what());
    }
    return 0;
}
