#pragma once
// Writes AVI video with FFmpeg's muxer: the test fixtures and the content generator
// make their videos with it. Output is byte-identical for the same input.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace platform::media {

struct AviOptions {
    int fps = 15;
    // An FFmpeg encoder name: "rawvideo" (BGR24), "ffv1", "png", "huffyuv",
    // "utvideo", "zmbv", "magicyuv", "libx264rgb" (lossless with qp=0), or a lossy
    // one such as "mpeg4", "mjpeg", "msvideo1", "cinepak".
    std::string encoder = "rawvideo";
    // Encoder options, e.g. {"qp", "0"}.
    std::vector<std::pair<std::string, std::string>> codecOptions;
    int maxBFrames = -1;  // -1: the encoder's default
};

// All frames must have the first frame's size. Throws RuntimeError (DeviceIO) when
// the encoder is missing or fails.
std::vector<std::uint8_t> encodeAvi(const std::vector<gfx::Bitmap>& frames, const AviOptions& options = {});

}  // namespace platform::media
