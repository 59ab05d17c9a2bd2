#pragma once
// What the video reader and writer share of the in-memory streams they hand FFmpeg
// (its custom I/O), so it never opens a path itself. Used only inside platform/media.
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/mem.h>
}

namespace platform::media {

// The seek callback over a stream of `size` bytes whose place is `pos`: AVSEEK_SIZE
// answers the size; otherwise pos moves and the new place is returned. -1 for an
// unknown whence, a place before the start or, unless the stream grows as it is
// written (`growing`), one past its end.
inline std::int64_t seekMemory(std::size_t& pos, std::size_t size, std::int64_t off, int whence, bool growing) {
    std::int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE: return static_cast<std::int64_t>(size);
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<std::int64_t>(pos); break;
    case SEEK_END: base = static_cast<std::int64_t>(size); break;
    default: return -1;
    }
    std::int64_t p = base + off;
    if (p < 0 || (!growing && p > static_cast<std::int64_t>(size))) return -1;
    pos = static_cast<std::size_t>(p);
    return p;
}

// Frees a custom I/O context with its buffer (FFmpeg may have replaced the buffer).
inline void freeMemoryIo(AVIOContext*& io) {
    if (!io) return;
    av_freep(&io->buffer);
    avio_context_free(&io);
}

}  // namespace platform::media
