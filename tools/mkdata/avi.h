#pragma once
// Videos of the data tree: AVI files of uncompressed BGR24 frames (FFmpeg's rawvideo),
// 15 frames a second, written bit-exact so two runs give the same bytes, and read
// back for the tree check and the tests.
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace mkdata {

inline constexpr int kVideoFps = 15;

// Writes the frames (all of one size) to path through a temporary file in the same
// folder that replaces path only when complete. Throws std::runtime_error naming
// the file.
void writeAvi(const std::string& path, std::vector<platform::gfx::Bitmap> frames, int fps = kVideoFps);

struct VideoInfo {
    int width = 0, height = 0;
    double fps = 0;
    std::vector<platform::gfx::Bitmap> frames;
    int frameCount = 0;
};

// Reads a video: its size, frame rate and every frame. Throws std::runtime_error
// with the reason when the file is not a readable video.
VideoInfo readVideo(const std::string& path);

}  // namespace mkdata
