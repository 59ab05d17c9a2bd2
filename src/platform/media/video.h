#pragma once
// AVI video decoded once, whole, into frames held in memory: the callers show
// single frames in any order (the map plays one every 75 ms from each of its
// seventeen videos), so every frame is ready before the first is asked for.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/media/wav.h"
#include "platform/runtime/clock.h"

namespace platform::media {

struct VideoClip {
    int width = 0;
    int height = 0;
    // Frames per second, from the file.
    double fps = 15.0;
    std::string codec;            // the decoder's name, for messages
    std::vector<gfx::Bitmap> frames;  // numbered from 0; colours 0x00BBGGRR

    int frameCount() const { return static_cast<int>(frames.size()); }
    // Time from the start of frame `from` to the end of frame `to` (inclusive).
    double spanMs(int from, int to) const { return (to - from + 1) * 1000.0 / fps; }
    std::size_t bytes() const {
        return frames.size() * static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

// Decodes an AVI file image held in memory. Throws RuntimeError (DeviceIO) naming
// `name` for anything that is not a decodable AVI video. Only the AVI container is
// accepted; the codec is whatever FFmpeg decodes. Audio streams are ignored.
// A video whose decoded frames would take more than maxBytes is refused the same
// way, before it takes that memory.
VideoClip decodeAvi(std::span<const std::uint8_t> bytes, const std::string& name,
                    std::size_t maxBytes = kMaxMediaBytes);

}  // namespace platform::media
