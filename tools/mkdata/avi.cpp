#include "mkdata/avi.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include "mkdata/frame_stamp.h"
#include "mkdata/output.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace mkdata {

using platform::gfx::Bitmap;
using platform::gfx::Color;

namespace {

std::string averr(int e) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(e, buf, sizeof buf);
    return buf;
}

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// A seekable in-memory file for the muxer, which patches its headers at the end.
struct MemFile {
    std::string data;
    std::int64_t pos = 0;

    static int write(void* opaque, std::uint8_t* buf, int size) {
        auto* m = static_cast<MemFile*>(opaque);
        auto end = static_cast<std::size_t>(m->pos) + static_cast<std::size_t>(size);
        if (end > m->data.size()) m->data.resize(end);
        std::memcpy(m->data.data() + m->pos, buf, static_cast<std::size_t>(size));
        m->pos = static_cast<std::int64_t>(end);
        return size;
    }
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* m = static_cast<MemFile*>(opaque);
        if (whence & AVSEEK_SIZE) return static_cast<std::int64_t>(m->data.size());
        whence &= ~AVSEEK_FORCE;
        std::int64_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? static_cast<std::int64_t>(m->data.size()) : 0;
        if (base + offset < 0) return -1;
        m->pos = base + offset;
        return m->pos;
    }
};

struct Muxer {
    AVFormatContext* oc = nullptr;
    AVCodecContext* cc = nullptr;
    AVIOContext* io = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* pkt = nullptr;
    ~Muxer() {
        av_packet_free(&pkt);
        av_frame_free(&frame);
        avcodec_free_context(&cc);
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (oc) {
            oc->pb = nullptr;
            avformat_free_context(oc);
        }
    }
};

void drain(Muxer& m, AVStream* st, const std::string& path) {
    for (;;) {
        int r = avcodec_receive_packet(m.cc, m.pkt);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
        if (r < 0) fail(path, "encoding failed: " + averr(r));
        av_packet_rescale_ts(m.pkt, m.cc->time_base, st->time_base);
        m.pkt->stream_index = st->index;
        r = av_interleaved_write_frame(m.oc, m.pkt);
        if (r < 0) fail(path, "writing a frame failed: " + averr(r));
    }
}

}  // namespace

void writeAvi(const std::string& path, std::vector<Bitmap> frames, int fps) {
    if (frames.empty()) fail(path, "a video needs at least one frame");
    const int w = frames[0].width(), h = frames[0].height();
    for (auto& f : frames)
        if (f.width() != w || f.height() != h) fail(path, "frames of different sizes");
    for (std::size_t i = 0; i < frames.size(); ++i) stampFrame(frames[i], static_cast<int>(i));

    Muxer m;
    MemFile mem;
    if (avformat_alloc_output_context2(&m.oc, nullptr, "avi", nullptr) < 0 || !m.oc) fail(path, "no AVI muxer");
    m.oc->flags |= AVFMT_FLAG_BITEXACT;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_RAWVIDEO);
    if (!codec) fail(path, "no rawvideo encoder");
    AVStream* st = avformat_new_stream(m.oc, nullptr);
    m.cc = avcodec_alloc_context3(codec);
    if (!st || !m.cc) fail(path, "out of memory");
    m.cc->width = w;
    m.cc->height = h;
    m.cc->pix_fmt = AV_PIX_FMT_BGR24;
    m.cc->time_base = AVRational{1, fps};
    m.cc->framerate = AVRational{fps, 1};
    m.cc->flags |= AV_CODEC_FLAG_BITEXACT;
    int r = avcodec_open2(m.cc, codec, nullptr);
    if (r < 0) fail(path, "cannot open the encoder: " + averr(r));
    avcodec_parameters_from_context(st->codecpar, m.cc);
    st->time_base = AVRational{1, fps};
    st->avg_frame_rate = AVRational{fps, 1};

    constexpr int kBuf = 1 << 16;
    auto* buf = static_cast<unsigned char*>(av_malloc(kBuf));
    m.io = avio_alloc_context(buf, kBuf, 1, &mem, nullptr, &MemFile::write, &MemFile::seek);
    if (!m.io) fail(path, "out of memory");
    m.io->seekable = AVIO_SEEKABLE_NORMAL;
    m.oc->pb = m.io;

    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "fflags", "bitexact", 0);
    r = avformat_write_header(m.oc, &opts);
    av_dict_free(&opts);
    if (r < 0) fail(path, "cannot write the header: " + averr(r));

    m.frame = av_frame_alloc();
    m.pkt = av_packet_alloc();
    if (!m.frame || !m.pkt) fail(path, "out of memory");
    m.frame->format = AV_PIX_FMT_BGR24;
    m.frame->width = w;
    m.frame->height = h;
    if (av_frame_get_buffer(m.frame, 0) < 0) fail(path, "out of memory");

    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (av_frame_make_writable(m.frame) < 0) fail(path, "out of memory");
        for (int y = 0; y < h; ++y) {
            const Color* src = frames[i].row(y);
            std::uint8_t* dst = m.frame->data[0] + static_cast<std::ptrdiff_t>(y) * m.frame->linesize[0];
            for (int x = 0; x < w; ++x) {
                dst[3 * x + 0] = static_cast<std::uint8_t>(platform::gfx::blue(src[x]));
                dst[3 * x + 1] = static_cast<std::uint8_t>(platform::gfx::green(src[x]));
                dst[3 * x + 2] = static_cast<std::uint8_t>(platform::gfx::red(src[x]));
            }
        }
        m.frame->pts = static_cast<std::int64_t>(i);
        r = avcodec_send_frame(m.cc, m.frame);
        if (r < 0) fail(path, "encoding failed: " + averr(r));
        drain(m, st, path);
    }
    avcodec_send_frame(m.cc, nullptr);
    drain(m, st, path);
    r = av_write_trailer(m.oc);
    if (r < 0) fail(path, "cannot finish the file: " + averr(r));
    avio_flush(m.io);
    writeOutputFile(path, mem.data);
}

VideoInfo readVideo(const std::string& path, bool decode) {
    struct Reader {
        AVFormatContext* fc = nullptr;
        AVCodecContext* cc = nullptr;
        AVFrame* frame = nullptr;
        AVPacket* pkt = nullptr;
        SwsContext* sws = nullptr;
        ~Reader() {
            sws_freeContext(sws);
            av_packet_free(&pkt);
            av_frame_free(&frame);
            avcodec_free_context(&cc);
            avformat_close_input(&fc);
        }
    } rd;
    VideoInfo info;
    int r = avformat_open_input(&rd.fc, path.c_str(), nullptr, nullptr);
    if (r < 0) fail(path, "not a readable video (" + averr(r) + ")");
    r = avformat_find_stream_info(rd.fc, nullptr);
    if (r < 0) fail(path, "no stream information (" + averr(r) + ")");
    int si = av_find_best_stream(rd.fc, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (si < 0) fail(path, "no video stream");
    AVStream* st = rd.fc->streams[si];
    info.width = st->codecpar->width;
    info.height = st->codecpar->height;
    AVRational fr = st->avg_frame_rate.num ? st->avg_frame_rate : st->r_frame_rate;
    info.fps = fr.den ? av_q2d(fr) : 0;
    if (decode) {
        const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec) fail(path, "no decoder for its codec");
        rd.cc = avcodec_alloc_context3(codec);
        if (!rd.cc || avcodec_parameters_to_context(rd.cc, st->codecpar) < 0) fail(path, "out of memory");
        if ((r = avcodec_open2(rd.cc, codec, nullptr)) < 0) fail(path, "cannot open the decoder: " + averr(r));
        rd.frame = av_frame_alloc();
    }
    rd.pkt = av_packet_alloc();
    auto take = [&]() {
        for (;;) {
            r = avcodec_receive_frame(rd.cc, rd.frame);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
            if (r < 0) fail(path, "decoding failed: " + averr(r));
            int fw = rd.frame->width, fh = rd.frame->height;
            rd.sws = sws_getCachedContext(rd.sws, fw, fh, static_cast<AVPixelFormat>(rd.frame->format), fw, fh,
                                          AV_PIX_FMT_BGR24, SWS_POINT, nullptr, nullptr, nullptr);
            if (!rd.sws) fail(path, "cannot convert its pixel format");
            std::vector<std::uint8_t> bgr(static_cast<std::size_t>(fw) * fh * 3);
            std::uint8_t* dst[4] = {bgr.data(), nullptr, nullptr, nullptr};
            int dstStride[4] = {fw * 3, 0, 0, 0};
            sws_scale(rd.sws, rd.frame->data, rd.frame->linesize, 0, fh, dst, dstStride);
            Bitmap b(fw, fh);
            for (int y = 0; y < fh; ++y)
                for (int x = 0; x < fw; ++x) {
                    const std::uint8_t* p = bgr.data() + (static_cast<std::size_t>(y) * fw + x) * 3;
                    b.row(y)[x] = platform::gfx::rgb(p[2], p[1], p[0]);
                }
            info.frames.push_back(std::move(b));
        }
    };
    while ((r = av_read_frame(rd.fc, rd.pkt)) >= 0) {
        if (rd.pkt->stream_index == si) {
            ++info.frameCount;
            if (decode) {
                if ((r = avcodec_send_packet(rd.cc, rd.pkt)) < 0) fail(path, "decoding failed: " + averr(r));
                take();
            }
        }
        av_packet_unref(rd.pkt);
    }
    if (decode) {
        avcodec_send_packet(rd.cc, nullptr);
        take();
        info.frameCount = static_cast<int>(info.frames.size());
    }
    return info;
}

}  // namespace mkdata
