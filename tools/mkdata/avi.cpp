/*
 * Turns a list of equal-sized frames into a video file and reads such a file back into frames.
 * Both directions hold the whole file in memory, and codec failures come out as std::runtime_error
 * with text fit for the user.
 */
#include "mkdata/avi.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "mkdata/output.h"
#include "platform/media/video.h"
#include "platform/media/video_writer.h"

namespace mkdata {

using platform::gfx::Bitmap;

void writeAvi(const std::string& path, std::vector<Bitmap> frames, int fps) {
    if (frames.empty()) throw std::runtime_error(path + ": a video needs at least one frame");
    for (auto& f : frames)
        if (f.width() != frames[0].width() || f.height() != frames[0].height())
            throw std::runtime_error(path + ": frames of different sizes");
    platform::media::AviOptions options;
    options.fps = fps;
    options.encoder = "rawvideo";
    try {
        // Encoding finishes before the output is touched, so a codec failure leaves an existing
        // file at path as it was.
        const auto bytes = platform::media::encodeAvi(frames, options);
        writeOutputFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

VideoInfo readVideo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        auto clip = platform::media::decodeAvi(bytes, path);
        VideoInfo info;
        info.width = clip.width;
        info.height = clip.height;
        info.fps = clip.fps;
        // Asked for before the next line moves the frames out, so the count cannot describe an
        // emptied clip.
        info.frameCount = clip.frameCount();
        info.frames = std::move(clip.frames);
        return info;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("not a readable video: ") + e.what());
    }
}

}  // namespace mkdata
