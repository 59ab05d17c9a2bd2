/*
 * Converts between RIFF wave images and sample arrays. decodeWav walks the chunks, checks the
 * format, and produces 16-bit samples in one or two channels at kMixRate. A source already at that
 * rate is converted sample by sample; any other is first gathered as floats and passed through
 * resample. encodeWav goes the other way, from doubles to a wave image, without changing the rate.
 * No state is kept between calls.
 */
#include "platform/media/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include "platform/runtime/runtime_error.h"

namespace platform::media {
namespace {

[[noreturn]] void fail(const std::string& name, const std::string& why) {
    throw RuntimeError(err::DeviceIO, name + ": not a playable wave file (" + why + ")");
}

// Built byte by byte, so neither the alignment of p nor the byte order of the machine matters. The
// bytes are widened first because shifting a promoted int by 24 could reach its sign bit.
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// The fields of the format chunk that decoding needs. For an extensible chunk, tag holds the
// sub-format's tag, not kExtensible.
struct Format {
    int tag = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int blockAlign = 0;
    int bits = 0;
};

constexpr int kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// One sample of the source as a float in [-1, 1].
double readSample(const std::uint8_t* p, int bytesPerSample, bool floating) {
    // Infinities and NaN become silence, since they could not be rounded to an integer later.
    // Finite values beyond 1 pass through here and are limited by the caller.
    if (floating) {
        if (bytesPerSample == 4) {
            std::uint32_t u = le32(p);
            float f;
            std::memcpy(&f, &u, 4);
            return std::isfinite(f) ? f : 0.0;
        }
        std::uint64_t u = std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
        double d;
        std::memcpy(&d, &u, 8);
        return std::isfinite(d) ? d : 0.0;
    }
    switch (bytesPerSample) {
    // 8-bit samples are unsigned around 128: 0 gives -1.0, 128 gives 0 and 255 gives about 0.992.
    // The wider integers are signed.
    case 1: return (int(p[0]) - 128) / 128.0;
    case 2: return std::int16_t(le16(p)) / 32768.0;
    case 3: {
        // The three bytes go to the top of the word so that their sign lands in bit 31, and the
        // shift back copies it down: FF FF FF becomes 0xFFFFFF00, then -1.
        std::int32_t v = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 |
                                      std::uint32_t(p[2]) << 24) >> 8;
        return v / 8388608.0;
    }
    default: return std::int32_t(le32(p)) / 2147483648.0;
    }
}


// Uses the same factor, 32768, that readSample divides by, so 16-bit sources at the mixer's rate
// come through unchanged. 1.0 would give 32768 and is clamped to 32767.
std::int16_t toSample16(float x) {
    return static_cast<std::int16_t>(std::clamp(std::lrint(x * 32768.0f), -32768L, 32767L));
}

// Band-limited resampling of interleaved floats (channels 1 or 2) to 16-bit
// samples at the mixer's rate, exactly outFrames long (the tail the filter holds
// back is flushed).
std::vector<std::int16_t> resample(const std::string& name, const std::vector<float>& src, int channels,
                                   int rate, std::int64_t outFrames) {
    // Room for the result and what the filter may hand out beyond it, so the
    // buffer is allocated once.
    constexpr std::int64_t kSlack = 1024;
    std::vector<std::int16_t> out;
    out.reserve(static_cast<std::size_t>(outFrames + kSlack) * static_cast<std::size_t>(channels));
    const auto inFrames = static_cast<std::int64_t>(src.size()) / channels;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    SwrContext* raw = nullptr;
    // Input and output share one channel layout, so only the rate and the sample type change.
    if (swr_alloc_set_opts2(&raw, &layout, AV_SAMPLE_FMT_S16, kMixRate, &layout, AV_SAMPLE_FMT_FLT, rate, 0,
                            nullptr) < 0 || !raw)
        fail(name, "cannot create the resampler");
    // Frees the resampler also when fail throws; the lambda is needed because swr_free takes the
    // address of the pointer.
    std::unique_ptr<SwrContext, void (*)(SwrContext*)> ctx(raw, [](SwrContext* c) { swr_free(&c); });
    // A longer filter than the default keeps images and ripple far below hearing.
    av_opt_set_int(ctx.get(), "filter_size", 64, 0);
    // Both options take effect in swr_init, so they must be set before it.
    av_opt_set_int(ctx.get(), "phase_shift", 12, 0);
    if (swr_init(ctx.get()) < 0) fail(name, "cannot start the resampler");

    std::int64_t got = 0, done = 0;
    // Appends the output for n input frames after the got frames already there; a null input
    // drains what the filter still holds. The vector may be longer than got frames until the final
    // resize.
    auto convert = [&](const float* in, int n) {
        // An upper bound that includes frames buffered inside the resampler, so the output has
        // room for all that this call can deliver.
        const int room = swr_get_out_samples(ctx.get(), n);
        if (room < 0) fail(name, "resampling failed");
        out.resize(static_cast<std::size_t>(got + room) * static_cast<std::size_t>(channels));
        // Taken after the resize, which may move the storage.
        std::uint8_t* dst[1] = {reinterpret_cast<std::uint8_t*>(out.data() + got * channels)};
        const std::uint8_t* from[1] = {reinterpret_cast<const std::uint8_t*>(in)};
        const int r = swr_convert(ctx.get(), dst, room, in ? from : nullptr, n);
        if (r < 0) fail(name, "resampling failed");
        got += r;
        return r;
    };
    while (done < inFrames) {
        // Pieces of at most 32768 frames keep the count within int and the extra room asked for by
        // one call small.
        const int n = static_cast<int>(std::min<std::int64_t>(inFrames - done, 1 << 15));
        convert(src.data() + done * channels, n);
        done += n;
    }
    // Drains the tail until there are enough frames or nothing more comes.
    while (got < outFrames && convert(nullptr, 0) > 0) {
    }
    // Cuts a surplus, or fills a shortfall with silence, to reach the exact length.
    out.resize(static_cast<std::size_t>(outFrames) * static_cast<std::size_t>(channels), 0);
    // Copies into a smaller block only when the buffer grew well past the reserved size.
    if (out.capacity() > out.size() + static_cast<std::size_t>(kSlack * channels)) out.shrink_to_fit();
    return out;
}

}  // namespace

Sound decodeWav(std::span<const std::uint8_t> bytes, const std::string& name, std::size_t maxBytes) {
    const std::size_t n = bytes.size();
    const std::uint8_t* b = bytes.data();
    if (n < 12) fail(name, "file too short");
    if (std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        fail(name, "no RIFF WAVE header");

    Format fmt;
    bool haveFmt = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    // Each round needs a whole 8-byte chunk header, which also keeps avail from wrapping below
    // zero.
    while (pos + 8 <= n) {
        const std::uint8_t* ck = b + pos;
        std::size_t size = le32(ck + 4);
        std::size_t avail = n - pos - 8;
        if (std::memcmp(ck, "fmt ", 4) == 0) {
            if (size < 16 || size > avail) fail(name, "short format chunk");
            const std::uint8_t* f = ck + 8;
            fmt.tag = le16(f);
            fmt.channels = le16(f + 2);
            fmt.rate = le32(f + 4);
            fmt.blockAlign = le16(f + 12);
            fmt.bits = le16(f + 14);
            if (fmt.tag == kExtensible) {
                // The sub-format GUID occupies bytes 24 to 39 of the chunk, hence the minimum of
                // 40.
                if (size < 40) fail(name, "short extensible format chunk");
                fmt.tag = le16(f + 24);  // the sub-format GUID begins with the plain tag
            }
            haveFmt = true;
        } else if (std::memcmp(ck, "data", 4) == 0) {
            // Writers that stream leave the size open or too large: take what is there.
            data = ck + 8;
            dataSize = std::min(size, avail);
            if (size >= avail) break;
        }
        // A chunk that claims more than the file holds ends the walk, as no later header can be
        // located.
        if (size > avail) break;
        // Chunks are padded to an even length that their size does not count: size 5 advances by 8
        // + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    if (!haveFmt) fail(name, "no format chunk");
    if (!data) fail(name, "no data chunk");
    if (fmt.tag != kPcm && fmt.tag != kFloat)
        fail(name, "compressed format " + std::to_string(fmt.tag) + " is not supported");
    if (fmt.channels < 1 || fmt.channels > 32) fail(name, "bad channel count");
    if (fmt.rate < 1000 || fmt.rate > 768000) fail(name, "bad sample rate " + std::to_string(fmt.rate));
    const bool floating = fmt.tag == kFloat;
    // Widths that are not whole bytes are stored in the next larger container: 12 bits take 2
    // bytes, 20 bits take 3.
    const int bps = (fmt.bits + 7) / 8;
    if (floating ? (fmt.bits != 32 && fmt.bits != 64) : (fmt.bits < 1 || fmt.bits > 32))
        fail(name, "bad sample width " + std::to_string(fmt.bits));
    const int frameBytes = bps * fmt.channels;
    // Some writers leave the block size 0 or wrong; the sample layout decides.
    if (fmt.blockAlign != frameBytes && fmt.blockAlign != 0 && fmt.blockAlign < frameBytes)
        fail(name, "bad block size");
    // A larger block size is believed and its extra bytes skipped. For 16-bit stereo a frame is 4
    // bytes: block size 0 gives stride 4, block size 6 gives stride 6.
    const int stride = fmt.blockAlign >= frameBytes ? fmt.blockAlign : frameBytes;

    Sound s;
    s.sourceRate = static_cast<int>(fmt.rate);
    s.sourceChannels = fmt.channels;
    s.sourceBits = fmt.bits;
    s.sourceFloat = floating;
    // An incomplete last frame is dropped: 10 bytes at stride 4 make 2 frames.
    s.sourceFrames = static_cast<std::int64_t>(dataSize / static_cast<std::size_t>(stride));

    // Of more than two channels the first two are kept; the others are not mixed in.
    s.channels = fmt.channels > 1 ? 2 : 1;
    const std::int64_t in = s.sourceFrames;
    // Rounded up, so a fraction of a frame at the end still gets its place. At half the mixer's
    // rate, 100 frames become 200.
    const std::int64_t out =
        s.sourceRate == kMixRate ? in : (in * kMixRate + s.sourceRate - 1) / s.sourceRate;
    if (static_cast<std::uint64_t>(out) * static_cast<std::uint64_t>(s.channels) * sizeof(std::int16_t) > maxBytes)
        fail(name, "too large to hold in memory");
    // Channel c of source frame i, limited to -1..1 because float files may go beyond it.
    const auto sample = [&](std::int64_t i, int c) {
        return static_cast<float>(std::clamp(readSample(data + i * stride + c * bps, bps, floating), -1.0, 1.0));
    };
    if (s.sourceRate == kMixRate) {
        s.samples.resize(static_cast<std::size_t>(in * s.channels));
        for (std::int64_t i = 0; i < in; ++i)
            for (int c = 0; c < s.channels; ++c)
                s.samples[static_cast<std::size_t>(i * s.channels + c)] = toSample16(sample(i, c));
        return s;
    }
    // Source frames as floats, then resampled to the mixer's rate.
    std::vector<float> src(static_cast<std::size_t>(in * s.channels));
    for (std::int64_t i = 0; i < in; ++i)
        for (int c = 0; c < s.channels; ++c) src[static_cast<std::size_t>(i * s.channels + c)] = sample(i, c);
    s.samples = resample(name, src, s.channels, s.sourceRate, out);
    return s;
}

// Needs at least one channel and a width of 8, 16, 24 or 32 bits. Float samples are written as 4
// bytes each, so floating goes with bits = 32, or the header would not match the data.
std::vector<std::uint8_t> encodeWav(const std::vector<double>& samples, int channels, int rate,
                                    int bits, bool floating) {
    const int bps = bits / 8;
    // Samples that do not fill a last frame are left out.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const std::size_t dataBytes = frames * static_cast<std::size_t>(channels * bps);
    std::vector<std::uint8_t> v;
    auto put32 = [&](std::uint32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back(std::uint8_t(x >> (8 * i)));
    };
    auto put16 = [&](int x) {
        v.push_back(std::uint8_t(x));
        v.push_back(std::uint8_t(x >> 8));
    };
    v.insert(v.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the data and its padding.
    put32(static_cast<std::uint32_t>(36 + dataBytes + (dataBytes & 1)));
    v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(floating ? kFloat : kPcm);
    put16(channels);
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate * channels * bps));
    put16(channels * bps);
    put16(bits);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    // The padding byte is counted in the RIFF size above but not here.
    put32(static_cast<std::uint32_t>(dataBytes));
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i) {
        double x = std::clamp(samples[i], -1.0, 1.0);
        if (floating) {
            float f = static_cast<float>(x);
            std::uint32_t u;
            std::memcpy(&u, &f, 4);
            put32(u);
            continue;
        }
        switch (bits) {
        // Shifted to unsigned: -1 gives 1, 0 gives 128 and 1 gives 255.
        case 8: v.push_back(std::uint8_t(std::lround(x * 127.0) + 128)); break;
        // The factor 32767 keeps +1 within range, so a full-scale sample reads back as
        // 32767/32768, slightly below 1.
        case 16: put16(static_cast<int>(std::lround(x * 32767.0))); break;
        case 24: {
            auto q = static_cast<std::int32_t>(std::lround(x * 8388607.0));
            // Low byte first; the conversion to unsigned keeps the two's complement pattern, so -1
            // is written as FF FF FF.
            for (int k = 0; k < 3; ++k) v.push_back(std::uint8_t(std::uint32_t(q) >> (8 * k)));
            break;
        }
        // llround because long may have only 32 bits; the factor keeps the result within int32.
        default: put32(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::llround(x * 2147483647.0))));
        }
    }
    // Keeps the chunk at an even length, as the chunk walk in decodeWav expects.
    if (dataBytes & 1) v.push_back(0);
    return v;
}

}  // namespace platform::media
