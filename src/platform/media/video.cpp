/*
 * Decodes an AVI image in memory into a clip of equally sized bitmaps, using FFmpeg through a
 * custom reader. Packets of the chosen video stream go to the decoder, and every frame it returns
 * is converted and kept with its time stamp. Only after the decoder has been drained are the
 * frames laid out in numbered slots, because that needs the stamps of the whole stream. All
 * failures leave by exception, and one owner object releases the FFmpeg state on each way out.
 */
#include "platform/media/video.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswscale/swscale.h>
}

#include "platform/media/memory_io.h"
#include "platform/runtime/runtime_error.h"

namespace platform::media {
namespace {

[[noreturn]] void fail(const std::string& name, const std::string& why) {
    throw RuntimeError(err::DeviceIO, name + ": not a playable AVI video (" + why + ")");
}

std::string avText(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// The file image is read through our own I/O, so FFmpeg never opens a path or a
// protocol named in it.
struct MemoryInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;

    // Hands out at most what is left, so pos cannot run past size here. The end must be reported
    // as AVERROR_EOF, since FFmpeg's I/O layer does not accept 0 as end of file.
    static int read(void* opaque, std::uint8_t* buf, int n) {
        auto* m = static_cast<MemoryInput*>(opaque);
        std::size_t left = m->size - m->pos;
        if (left == 0) return AVERROR_EOF;
        std::size_t k = std::min<std::size_t>(left, static_cast<std::size_t>(n));
        std::memcpy(buf, m->data + m->pos, k);
        m->pos += k;
        return static_cast<int>(k);
    }
    static std::int64_t seek(void* opaque, std::int64_t off, int whence) {
        auto* m = static_cast<MemoryInput*>(opaque);
        return seekMemory(m->pos, m->size, off, whence, false);
    }
};

// Owns every FFmpeg object of one decode; members still null are harmless to free. The format
// context is closed before io because closing may still use it, and with custom I/O it leaves io
// for us to free.
struct Demux {
    AVIOContext* io = nullptr;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* dec = nullptr;
    SwsContext* sws = nullptr;
    AVPacket* pkt = nullptr;
    AVFrame* frame = nullptr;
    ~Demux() {
        av_frame_free(&frame);
        av_packet_free(&pkt);
        sws_freeContext(sws);
        avcodec_free_context(&dec);
        avformat_close_input(&fmt);
        freeMemoryIo(io);
    }
};

// A converted frame waiting for its slot; ts is in the stream's time base and may be
// AV_NOPTS_VALUE.
struct Decoded {
    std::int64_t ts;
    gfx::Bitmap px;
};

}  // namespace

VideoClip decodeAvi(std::span<const std::uint8_t> bytes, const std::string& name, std::size_t maxBytes) {
    // The log level belongs to the whole process, so it is set once, even when several threads
    // decode.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

    // Declared before d, so it outlives the I/O context that holds its address.
    MemoryInput in{bytes.data(), bytes.size()};
    Demux d;
    constexpr int kIoBuffer = 1 << 16;
    auto* buf = static_cast<unsigned char*>(av_malloc(kIoBuffer));
    if (!buf) fail(name, "out of memory");
    d.io = avio_alloc_context(buf, kIoBuffer, 0, &in, &MemoryInput::read, nullptr, &MemoryInput::seek);
    // Without a context nothing owns buf yet, so it is freed by hand.
    if (!d.io) {
        av_free(buf);
        fail(name, "out of memory");
    }
    d.fmt = avformat_alloc_context();
    if (!d.fmt) fail(name, "out of memory");
    d.fmt->pb = d.io;
    d.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    const AVInputFormat* avi = av_find_input_format("avi");
    if (!avi) fail(name, "no AVI reader in this FFmpeg");
    if (int e = avformat_open_input(&d.fmt, nullptr, avi, nullptr); e < 0) {
        d.fmt = nullptr;  // freed by avformat_open_input on failure
        fail(name, avText(e));
    }
    if (int e = avformat_find_stream_info(d.fmt, nullptr); e < 0) fail(name, avText(e));
    const AVCodec* codec = nullptr;
    int vs = av_find_best_stream(d.fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (vs < 0 || !codec) fail(name, vs == AVERROR_DECODER_NOT_FOUND ? "no decoder for its codec" : "no video stream");
    AVStream* st = d.fmt->streams[vs];
    // Packets of the other streams are dropped by the demuxer instead of being passed up.
    for (unsigned i = 0; i < d.fmt->nb_streams; ++i)
        if (static_cast<int>(i) != vs) d.fmt->streams[i]->discard = AVDISCARD_ALL;

    d.dec = avcodec_alloc_context3(codec);
    if (!d.dec) fail(name, "out of memory");
    if (int e = avcodec_parameters_to_context(d.dec, st->codecpar); e < 0) fail(name, avText(e));
    d.dec->thread_count = 1;
    if (int e = avcodec_open2(d.dec, codec, nullptr); e < 0) fail(name, avText(e));

    VideoClip clip;
    clip.codec = codec->name;
    AVRational rate = av_guess_frame_rate(d.fmt, st, nullptr);
    if (rate.num > 0 && rate.den > 0) clip.fps = av_q2d(rate);
    // Written as a negated range so that a NaN rate also falls back to 15.
    if (!(clip.fps > 0.01 && clip.fps < 1000)) clip.fps = 15.0;
    const AVRational tb = st->time_base;

    d.pkt = av_packet_alloc();
    d.frame = av_frame_alloc();
    if (!d.pkt || !d.frame) fail(name, "out of memory");

    std::vector<Decoded> out;
    // Range of stamps over all video packets, including empty chunks that yield no frame; it later
    // shows repeats at either end.
    std::int64_t firstPacketTs = AV_NOPTS_VALUE, lastPacketTs = AV_NOPTS_VALUE;
    std::size_t total = 0;

    // Empties the decoder of finished frames. One packet may give none or several, so it loops
    // until the decoder wants more input or has ended.
    auto take = [&]() {
        for (;;) {
            int e = avcodec_receive_frame(d.dec, d.frame);
            if (e == AVERROR(EAGAIN) || e == AVERROR_EOF) return;
            if (e < 0) fail(name, "frame " + std::to_string(out.size()) + ": " + avText(e));
            // The first frame fixes the clip's size; later frames of another size are scaled to
            // it.
            if (clip.width == 0) {
                clip.width = d.frame->width;
                clip.height = d.frame->height;
                if (clip.width <= 0 || clip.height <= 0 || clip.width > 8192 || clip.height > 8192)
                    fail(name, "bad frame size");
            }
            // Counted before the bitmap is allocated. At 640 x 480 a frame takes 1,228,800 bytes,
            // so the default limit admits 136 frames and the 137th fails.
            total += static_cast<std::size_t>(clip.width) * static_cast<std::size_t>(clip.height) * 4;
            if (total > maxBytes) fail(name, "too large to hold in memory");
            d.sws = sws_getCachedContext(d.sws, d.frame->width, d.frame->height,
                                         static_cast<AVPixelFormat>(d.frame->format), clip.width,
                                         clip.height, AV_PIX_FMT_RGB0,
                                         SWS_POINT | SWS_BITEXACT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
                                         nullptr, nullptr, nullptr);
            if (!d.sws) fail(name, "unsupported pixel format");
            gfx::Bitmap bm(clip.width, clip.height);
            std::uint8_t* dst[4] = {reinterpret_cast<std::uint8_t*>(bm.data()), nullptr, nullptr, nullptr};
            int dstStride[4] = {clip.width * 4, 0, 0, 0};
            sws_scale(d.sws, d.frame->data, d.frame->linesize, 0, d.frame->height, dst, dstStride);
            gfx::Color* p = bm.data();
            // The fourth byte of RGB0 is padding with no promised value; clearing it keeps colours
            // in the 0x00BBGGRR form.
            for (std::size_t i = 0, n = std::size_t(clip.width) * std::size_t(clip.height); i < n; ++i)
                p[i] &= 0x00FFFFFFu;
            out.push_back({d.frame->best_effort_timestamp, std::move(bm)});
            av_frame_unref(d.frame);
        }
    };

    for (;;) {
        int e = av_read_frame(d.fmt, d.pkt);
        if (e == AVERROR_EOF) break;
        if (e < 0) {
            if (out.empty()) fail(name, avText(e));
            break;  // a damaged tail: keep the frames before it
        }
        if (d.pkt->stream_index == vs) {
            std::int64_t ts = d.pkt->pts != AV_NOPTS_VALUE ? d.pkt->pts : d.pkt->dts;
            if (ts != AV_NOPTS_VALUE) {
                if (firstPacketTs == AV_NOPTS_VALUE || ts < firstPacketTs) firstPacketTs = ts;
                if (lastPacketTs == AV_NOPTS_VALUE || ts > lastPacketTs) lastPacketTs = ts;
            }
            // An empty chunk repeats the previous frame; it must not reach the
            // decoder, which would take it for the end of the stream.
            if (d.pkt->size > 0) {
                int s = avcodec_send_packet(d.dec, d.pkt);
                // A chunk rejected as invalid data is not fatal; reading goes on with the next
                // packet.
                if (s < 0 && s != AVERROR(EAGAIN) && s != AVERROR_INVALIDDATA) {
                    av_packet_unref(d.pkt);
                    fail(name, avText(s));
                }
                take();
            }
        }
        av_packet_unref(d.pkt);
    }
    // A null packet starts draining: frames held back for reordering come out now and would
    // otherwise be lost.
    avcodec_send_packet(d.dec, nullptr);
    take();
    if (out.empty()) fail(name, "no frames");

    // Frames go to the slot their time stamp names (frames are 1/fps apart), so a
    // repeated or dropped chunk keeps the numbering of the file; without usable
    // stamps they are numbered in the order they came.
    bool stamped = tb.num > 0 && tb.den > 0;
    // A single missing, equal or backward stamp discards the stamps of the whole clip.
    for (std::size_t i = 0; stamped && i < out.size(); ++i)
        if (out[i].ts == AV_NOPTS_VALUE || (i > 0 && out[i].ts <= out[i - 1].ts)) stamped = false;
    std::int64_t start = 0, slots = 0;
    // Turns a stamp into a frame number. With a time base of 1/1000, 15 fps and start 0, stamp 133
    // gives 1.995, which rounds to slot 2.
    auto slot = [&](std::int64_t ts) {
        return static_cast<std::int64_t>(std::llround(double(ts - start) * av_q2d(tb) * clip.fps));
    };
    if (stamped) {
        start = std::min(out.front().ts, firstPacketTs == AV_NOPTS_VALUE ? out.front().ts : firstPacketTs);
        slots = slot(out.back().ts) + 1;
        // Trailing empty chunks count too: frames at slots 0 and 1 with a last packet at slot 3
        // make 4 slots, and the last two repeat frame 1.
        if (lastPacketTs != AV_NOPTS_VALUE) slots = std::max(slots, slot(lastPacketTs) + 1);
        // Stamps that would spread the frames far apart are not believed.
        if (slots > static_cast<std::int64_t>(out.size()) * 4 + 16 ||
            static_cast<std::size_t>(slots) * std::size_t(clip.width) * std::size_t(clip.height) * 4 > maxBytes)
            stamped = false;
    }
    // Also taken when the layout is too sparse or too big: 10 frames allow at most 56 slots (10 *
    // 4 + 16), and the filled slots must fit maxBytes because repeats are full bitmaps.
    if (!stamped) {
        for (auto& f : out) clip.frames.push_back(std::move(f.px));
        return clip;
    }
    clip.frames.reserve(static_cast<std::size_t>(slots));
    for (auto& f : out) {
        std::int64_t k = slot(f.ts);
        // Two stamps can round to the same slot; the first frame keeps it and the later one is
        // dropped.
        if (k < static_cast<std::int64_t>(clip.frames.size())) continue;
        // Fills a gap with the previous frame: after slot 0, a frame for slot 3 first puts copies
        // in 1 and 2. Before the first frame there is nothing to repeat, so a new bitmap stands
        // there.
        while (static_cast<std::int64_t>(clip.frames.size()) < k)
            clip.frames.push_back(clip.frames.empty() ? gfx::Bitmap(clip.width, clip.height) : clip.frames.back());
        clip.frames.push_back(std::move(f.px));
    }
    while (static_cast<std::int64_t>(clip.frames.size()) < slots) clip.frames.push_back(clip.frames.back());
    return clip;
}

}  // namespace platform::media
