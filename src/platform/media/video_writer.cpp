#include "platform/media/video_writer.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "platform/media/memory_io.h"
#include "platform/runtime/runtime_error.h"

namespace platform::media {
namespace {

[[noreturn]] void fail(const std::string& why) {
    throw RuntimeError(err::DeviceIO, "writing AVI video: " + why);
}

struct MemoryOutput {
    std::vector<std::uint8_t> bytes;
    std::size_t pos = 0;

#if LIBAVFORMAT_VERSION_MAJOR >= 61
    static int write(void* opaque, const std::uint8_t* buf, int n) {
#else
    static int write(void* opaque, std::uint8_t* buf, int n) {
#endif
        auto* m = static_cast<MemoryOutput*>(opaque);
        auto k = static_cast<std::size_t>(n);
        if (m->pos + k > m->bytes.size()) m->bytes.resize(m->pos + k);
        std::memcpy(m->bytes.data() + m->pos, buf, k);
        m->pos += k;
        return n;
    }
    static std::int64_t seek(void* opaque, std::int64_t off, int whence) {
        auto* m = static_cast<MemoryOutput*>(opaque);
        return seekMemory(m->pos, m->bytes.size(), off, whence, true);
    }
};

struct Mux {
    AVIOContext* io = nullptr;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* enc = nullptr;
    SwsContext* sws = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* pkt = nullptr;
    ~Mux() {
        av_packet_free(&pkt);
        av_frame_free(&frame);
        sws_freeContext(sws);
        avcodec_free_context(&enc);
        if (fmt) avformat_free_context(fmt);
        freeMemoryIo(io);
    }
};

AVPixelFormat choosePixelFormat(const AVCodec* c) {
    // RGB layouts first so that lossless encoders keep every colour exactly.
    static const AVPixelFormat kPreferred[] = {AV_PIX_FMT_BGR24, AV_PIX_FMT_RGB24, AV_PIX_FMT_BGR0,
                                               AV_PIX_FMT_BGRA,  AV_PIX_FMT_RGB0,  AV_PIX_FMT_RGBA,
                                               AV_PIX_FMT_GBRP,  AV_PIX_FMT_RGB555LE};
    if (!c->pix_fmts) return AV_PIX_FMT_BGR24;
    for (AVPixelFormat want : kPreferred)
        for (const AVPixelFormat* p = c->pix_fmts; *p != AV_PIX_FMT_NONE; ++p)
            if (*p == want) return want;
    return c->pix_fmts[0];
}

}  // namespace

std::vector<std::uint8_t> encodeAvi(const std::vector<gfx::Bitmap>& frames, const AviOptions& o) {
    if (frames.empty()) fail("no frames");
    const int w = frames[0].width(), h = frames[0].height();
    if (w <= 0 || h <= 0) fail("empty frame");
    for (const auto& f : frames)
        if (f.width() != w || f.height() != h) fail("frames differ in size");
    const AVCodec* codec = avcodec_find_encoder_by_name(o.encoder.c_str());
    if (!codec || codec->type != AVMEDIA_TYPE_VIDEO) fail("no video encoder \"" + o.encoder + "\"");

    MemoryOutput out;
    Mux m;
    constexpr int kIoBuffer = 1 << 16;
    auto* buf = static_cast<unsigned char*>(av_malloc(kIoBuffer));
    if (!buf) fail("out of memory");
    m.io = avio_alloc_context(buf, kIoBuffer, 1, &out, nullptr, &MemoryOutput::write, &MemoryOutput::seek);
    if (!m.io) {
        av_free(buf);
        fail("out of memory");
    }
    if (avformat_alloc_output_context2(&m.fmt, nullptr, "avi", nullptr) < 0 || !m.fmt) fail("no AVI muxer");
    m.fmt->pb = m.io;
    m.fmt->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_BITEXACT;

    m.enc = avcodec_alloc_context3(codec);
    if (!m.enc) fail("out of memory");
    m.enc->width = w;
    m.enc->height = h;
    m.enc->time_base = AVRational{1, o.fps};
    m.enc->framerate = AVRational{o.fps, 1};
    m.enc->pix_fmt = choosePixelFormat(codec);
    m.enc->flags |= AV_CODEC_FLAG_BITEXACT;
    m.enc->thread_count = 1;
    m.enc->gop_size = 12;
    if (o.maxBFrames >= 0) m.enc->max_b_frames = o.maxBFrames;
    if (m.fmt->oformat->flags & AVFMT_GLOBALHEADER) m.enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* opts = nullptr;
    for (const auto& [k, v] : o.codecOptions) av_dict_set(&opts, k.c_str(), v.c_str(), 0);
    int e = avcodec_open2(m.enc, codec, &opts);
    av_dict_free(&opts);
    if (e < 0) fail("cannot open encoder \"" + o.encoder + "\"");

    AVStream* st = avformat_new_stream(m.fmt, nullptr);
    if (!st) fail("out of memory");
    st->time_base = m.enc->time_base;
    st->avg_frame_rate = m.enc->framerate;
    if (avcodec_parameters_from_context(st->codecpar, m.enc) < 0) fail("codec parameters");
    if (avformat_write_header(m.fmt, nullptr) < 0) fail("header");

    m.frame = av_frame_alloc();
    m.pkt = av_packet_alloc();
    if (!m.frame || !m.pkt) fail("out of memory");
    m.frame->format = m.enc->pix_fmt;
    m.frame->width = w;
    m.frame->height = h;
    if (av_frame_get_buffer(m.frame, 0) < 0) fail("out of memory");
    m.sws = sws_getContext(w, h, AV_PIX_FMT_RGB0, w, h, m.enc->pix_fmt,
                           SWS_POINT | SWS_BITEXACT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP,
                           nullptr, nullptr, nullptr);
    if (!m.sws) fail("pixel conversion");

    auto drain = [&]() {
        for (;;) {
            int r = avcodec_receive_packet(m.enc, m.pkt);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
            if (r < 0) fail("encoding");
            av_packet_rescale_ts(m.pkt, m.enc->time_base, st->time_base);
            m.pkt->stream_index = st->index;
            if (av_interleaved_write_frame(m.fmt, m.pkt) < 0) fail("writing a frame");
        }
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (av_frame_make_writable(m.frame) < 0) fail("out of memory");
        const std::uint8_t* src[4] = {reinterpret_cast<const std::uint8_t*>(frames[i].data()), nullptr, nullptr, nullptr};
        const int srcStride[4] = {w * 4, 0, 0, 0};
        sws_scale(m.sws, src, srcStride, 0, h, m.frame->data, m.frame->linesize);
        m.frame->pts = static_cast<std::int64_t>(i);
        if (avcodec_send_frame(m.enc, m.frame) < 0) fail("encoding frame " + std::to_string(i));
        drain();
    }
    avcodec_send_frame(m.enc, nullptr);
    drain();
    if (av_write_trailer(m.fmt) < 0) fail("trailer");
    avio_flush(m.io);
    return std::move(out.bytes);
}

}  // namespace platform::media
