// BMP decoding and BMP/PNG encoding. The decoder checks every read against the
// bytes it was given, so a damaged file raises 481 instead of reading past the end.
#include "platform/gfx/picture_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/runtime/runtime_error.h"

namespace platform::gfx {

namespace {

constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;  // 4096 x 4096
// Both limits apply, so 1 x 32768 passes while 8192 x 4096 exceeds the pixel count.
constexpr std::int64_t kMaxDimension = 32768;

[[noreturn]] void bad(const std::string& name, const std::string& why) {
    throw RuntimeError(err::InvalidPicture, "Invalid picture \"" + name + "\": " + why);
}

// Little-endian view of the file's bytes. need() throws when a range is missing; u8() to at() do
// no checking, so a matching has() or need() must come first. The name is held by reference and
// must outlive the reader.
class Reader {
public:
    Reader(std::span<const std::uint8_t> b, const std::string& name) : b_(b), name_(name) {}
    std::size_t size() const { return b_.size(); }
    // Subtracts instead of adding off + n, which could wrap: with 14 bytes and off 10, at most 4
    // more are accepted.
    bool has(std::size_t off, std::size_t n) const { return off <= b_.size() && n <= b_.size() - off; }
    void need(std::size_t off, std::size_t n, const char* what) const {
        if (!has(off, n)) bad(name_, std::string("file ends inside the ") + what);
    }
    std::uint8_t u8(std::size_t off) const { return b_[off]; }
    std::uint16_t u16(std::size_t off) const {
        return static_cast<std::uint16_t>(b_[off] | (b_[off + 1] << 8));
    }
    std::uint32_t u32(std::size_t off) const {
        return static_cast<std::uint32_t>(b_[off]) | (static_cast<std::uint32_t>(b_[off + 1]) << 8) |
               (static_cast<std::uint32_t>(b_[off + 2]) << 16) | (static_cast<std::uint32_t>(b_[off + 3]) << 24);
    }
    std::int32_t i32(std::size_t off) const { return static_cast<std::int32_t>(u32(off)); }
    const std::uint8_t* at(std::size_t off) const { return b_.data() + off; }

private:
    std::span<const std::uint8_t> b_;
    const std::string& name_;
};

// One channel described by a bit mask, scaled to 8 bits by shifting (a 5-bit 31
// becomes 248, as the classic display conversion does).
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0, bits = 0;
    explicit Channel(std::uint32_t m = 0) : mask(m) {
        // Without this return an empty mask would keep the first loop searching past bit 31.
        if (!m) return;
        while (!((m >> shift) & 1)) ++shift;
        while (shift + bits < 32 && ((m >> (shift + bits)) & 1)) ++bits;
    }
    int value(std::uint32_t px) const {
        if (!mask) return 0;
        std::uint32_t v = (px & mask) >> shift;
        // Narrow channels shift up, wide ones drop low bits: in 5 bits 16 becomes 128, in 10 bits
        // 1023 becomes 255.
        return static_cast<int>(bits >= 8 ? v >> (bits - 8) : v << (8 - bits)) & 0xFF;
    }
};

// Reads two-byte commands from off until the end marker. A nonzero first byte is a repeat count
// for the second; a zero first byte makes the second an escape: end of line, end of bitmap, delta
// or literal run. Pixels that no command reaches keep the black that decodePicture() filled in.
void decodeRle(const Reader& r, std::size_t off, std::size_t end, bool four, bool bottomUp,
               const std::vector<Color>& pal, Bitmap& out, const std::string& name) {
    const int w = out.width(), h = out.height();
    int x = 0, line = 0;  // line counts rows in file order
    // Pixels outside the picture are dropped but x still advances, so overlong runs cannot write
    // out of bounds. An index beyond the palette gives black.
    auto put = [&](int index) {
        if (x < w && line < h) {
            int y = bottomUp ? h - 1 - line : line;
            out.row(y)[x] = static_cast<std::size_t>(index) < pal.size() ? pal[static_cast<std::size_t>(index)] : kBlack;
        }
        ++x;
    };
    // Each turn consumes at least two bytes, so the loop ends even on data without an end marker.
    for (;;) {
        if (off + 2 > end) {
            if (line >= h) return;  // every row arrived; the end marker is missing
            bad(name, "compressed data ends early");
        }
        const int count = r.u8(off), value = r.u8(off + 1);
        off += 2;
        if (count > 0) {
            // With 4-bit data the two halves of value alternate, high half first: count 3 and
            // value 0x12 put 1, 2, 1.
            for (int i = 0; i < count; ++i) put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++line;
        } else if (value == 1) {  // end of bitmap
            return;
        } else if (value == 2) {  // delta
            if (off + 2 > end) bad(name, "compressed data ends early");
            x += r.u8(off);
            line += r.u8(off + 1);
            off += 2;
        } else {  // absolute run of `value` pixels, padded to 16 bits
            // value is 3 to 255 here. Five 4-bit pixels take 3 bytes, and the skip below rounds
            // that to 4. Only the pixel bytes are required here, so a missing pad byte at the end
            // is left to the check at the top of the loop.
            const std::size_t bytes = four ? (static_cast<std::size_t>(value) + 1) / 2 : static_cast<std::size_t>(value);
            if (off + bytes > end) bad(name, "compressed data ends early");
            for (int i = 0; i < value; ++i) {
                int b = r.u8(off + static_cast<std::size_t>(four ? i / 2 : i));
                put(four ? ((i & 1) ? b & 0x0F : b >> 4) : b);
            }
            off += (bytes + 1) & ~std::size_t{1};
        }
        if (line > h + 255) return;  // deltas ran far below the picture: nothing more to draw
    }
}

// ENOENT does not tell whether the file or its directory is missing, so the parent is examined:
// for "pics/a.bmp" the result is FileNotFound if "pics" is a directory, else PathNotFound. The
// error number comes in by value because stat() may change errno.
[[noreturn]] void throwFileError(int e, const std::string& path, const char* doing) {
    int number = err::DeviceIO;
    if (e == ENOENT) {
        // Empty for a bare name and for a file directly under the root; both count as an existing
        // directory.
        std::string dir = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
        struct stat st {};
        number = dir.empty() || (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? err::FileNotFound
                                                                                           : err::PathNotFound;
    } else if (e == ENOTDIR) {
        number = err::PathNotFound;
    } else if (e == EACCES || e == EPERM) {
        number = err::PermissionDenied;
    }
    throw RuntimeError(number, std::string("Cannot ") + doing + " \"" + path + "\": " + std::strerror(e));
}

}  // namespace

// Checks headers first, then finds masks and palette, then decodes the rows; after moves forward
// past each part so the next one knows where to start. The result is a Color bitmap at every
// depth, and malformed input throws through bad().
Bitmap decodePicture(std::span<const std::uint8_t> bytes, const std::string& name) {
    Reader r(bytes, name);
    if (!r.has(0, 2) || r.u8(0) != 'B' || r.u8(1) != 'M') bad(name, "not a bitmap file");
    r.need(0, 18, "file header");
    const std::uint32_t pixelOffset = r.u32(10);
    const std::uint32_t hsize = r.u32(14);
    const bool core = hsize == 12;
    if (!core && hsize != 40 && hsize != 52 && hsize != 56 && hsize != 64 && hsize != 108 && hsize != 124)
        bad(name, "unknown header size " + std::to_string(hsize));
    // Makes the fixed offsets below readable: a 12-byte header reaches to 26, a 40-byte one to 54.
    r.need(14, hsize, "bitmap header");

    std::int64_t width, height;
    int planes, bpp;
    std::uint32_t compression = 0, colorsUsed = 0;
    if (core) {
        width = r.u16(18);
        // The cast keeps the sign: 0xFFFF means -1, a single row stored top-down.
        height = static_cast<std::int16_t>(r.u16(20));
        planes = r.u16(22);
        bpp = r.u16(24);
    } else {
        width = r.i32(18);
        height = r.i32(22);
        planes = r.u16(26);
        bpp = r.u16(28);
        compression = r.u32(30);
        colorsUsed = r.u32(46);
    }
    const bool bottomUp = height > 0;
    // 64-bit values let even the lowest 32-bit height be negated without overflow; the limits
    // below then reject it.
    if (height < 0) height = -height;
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension || width * height > kMaxPixels)
        bad(name, "bad size " + std::to_string(width) + " x " + std::to_string(height));
    if (planes != 1) bad(name, "bad plane count");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        bad(name, "unsupported depth " + std::to_string(bpp));
    const bool rle8 = compression == 1, rle4 = compression == 2;
    const bool fields = compression == 3 || compression == 6;
    if (compression > 3 && compression != 6) bad(name, "unsupported compression");
    if ((rle8 && bpp != 8) || (rle4 && bpp != 4) || (fields && bpp != 16 && bpp != 32))
        bad(name, "compression does not fit the depth");

    // Channel masks: given by the header or following it, else the defaults.
    std::size_t after = 14 + hsize;
    std::uint32_t masks[3] = {0, 0, 0};
    if (fields) {
        // Headers of 52 bytes or more hold the masks at offsets 54 to 65; a 40-byte header has
        // them right after it.
        if (hsize >= 52) {
            masks[0] = r.u32(54); masks[1] = r.u32(58); masks[2] = r.u32(62);
        } else {
            r.need(after, 12, "colour masks");
            masks[0] = r.u32(after); masks[1] = r.u32(after + 4); masks[2] = r.u32(after + 8);
            // Compression 6 has a fourth mask, which is stepped over and not used.
            after += compression == 6 ? 16 : 12;
        }
    } else if (bpp == 16) {
        masks[0] = 0x7C00; masks[1] = 0x03E0; masks[2] = 0x001F;
    } else {
        masks[0] = 0x00FF0000; masks[1] = 0x0000FF00; masks[2] = 0x000000FF;
    }
    const Channel cr(masks[0]), cg(masks[1]), cb(masks[2]);

    std::vector<Color> pal;
    if (bpp <= 8) {
        // Zero means a full palette, 16 entries at 4 bits. The cap of 256 is tested before the
        // size is multiplied.
        std::size_t n = colorsUsed ? colorsUsed : (std::size_t{1} << bpp);
        if (n > 256) bad(name, "too many palette entries");
        const std::size_t entry = core ? 3 : 4;
        r.need(after, n * entry, "palette");
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t o = after + i * entry;
            pal.push_back(rgb(r.u8(o + 2), r.u8(o + 1), r.u8(o)));
        }
        after += n * entry;
    }

    // The stated offset is used only if it lies after the headers and within the file; otherwise
    // pixels are taken to follow the last part read.
    const std::size_t start = pixelOffset >= after && pixelOffset <= r.size() ? pixelOffset : after;
    if (start > r.size()) bad(name, "no pixel data");
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    Bitmap out(w, h, Bitmap::Format::Color, kBlack);

    if (rle8 || rle4) {
        decodeRle(r, start, r.size(), rle4, bottomUp, pal, out, name);
        return out;
    }

    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, which gives 16 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(w) * static_cast<std::size_t>(bpp) + 31) / 32) * 4;
    // This one check covers the raw pointer reads in all rows below.
    r.need(start, stride * static_cast<std::size_t>(h), "pixel data");
    for (int line = 0; line < h; ++line) {
        const std::uint8_t* p = r.at(start + stride * static_cast<std::size_t>(line));
        Color* row = out.row(bottomUp ? h - 1 - line : line);
        auto palette = [&](unsigned index) { return index < pal.size() ? pal[index] : kBlack; };
        switch (bpp) {
            case 1:
                for (int x = 0; x < w; ++x) row[x] = palette((p[x >> 3] >> (7 - (x & 7))) & 1);
                break;
            case 4:
                for (int x = 0; x < w; ++x) row[x] = palette((x & 1) ? p[x >> 1] & 0x0F : p[x >> 1] >> 4);
                break;
            case 8:
                for (int x = 0; x < w; ++x) row[x] = palette(p[x]);
                break;
            case 16:
                for (int x = 0; x < w; ++x) {
                    std::uint32_t v = static_cast<std::uint32_t>(p[2 * x] | (p[2 * x + 1] << 8));
                    row[x] = rgb(cr.value(v), cg.value(v), cb.value(v));
                }
                break;
            case 24:
                for (int x = 0; x < w; ++x) row[x] = rgb(p[3 * x + 2], p[3 * x + 1], p[3 * x]);
                break;
            case 32:
                for (int x = 0; x < w; ++x) {
                    std::uint32_t v = static_cast<std::uint32_t>(p[4 * x]) | (static_cast<std::uint32_t>(p[4 * x + 1]) << 8) |
                                      (static_cast<std::uint32_t>(p[4 * x + 2]) << 16) |
                                      (static_cast<std::uint32_t>(p[4 * x + 3]) << 24);
                    row[x] = rgb(cr.value(v), cg.value(v), cb.value(v));
                }
                break;
        }
    }
    return out;
}

Bitmap loadPicture(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwFileError(errno, path, "open picture");
    std::vector<std::uint8_t> data;
    struct stat st {};
    // Opening a directory for reading succeeds, so it is caught here before read() is tried.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throwFileError(EISDIR, path, "read picture");
    }
    std::array<std::uint8_t, 65536> buf;
    for (;;) {
        ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            throwFileError(e, path, "read picture");
        }
        if (n == 0) break;
        data.insert(data.end(), buf.data(), buf.data() + n);
        // Bounds memory for endless inputs such as devices. The test follows the append, so data
        // can pass 2^28 bytes by at most one buffer.
        if (data.size() > (std::size_t{1} << 28)) {
            ::close(fd);
            bad(path, "file too large");
        }
    }
    ::close(fd);
    return decodePicture(data, path);
}

namespace {

void put16(std::string& s, unsigned v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}
// PNG and zlib store numbers high byte first, unlike the BMP writers above.
void put32be(std::string& s, std::uint32_t v) {
    for (int k = 3; k >= 0; --k) s.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// Checksums s from offset from to its end. The table is built once, on the first call, and holds
// the result of eight bit steps for each byte value.
std::uint32_t crc32(const std::string& s, std::size_t from) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < s.size(); ++i) c = table[(c ^ static_cast<unsigned char>(s[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void chunk(std::string& out, const char* type, const std::string& data) {
    put32be(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length, because the checksum covers type and data but not the length itself.
    std::size_t from = out.size();
    out.append(type, 4);
    out += data;
    put32be(out, crc32(out, from));
}

// Writes a temporary file beside the target and renames it over path, so a reader sees the old
// file or the whole new one. Same directory means same file system, which rename() needs. Each
// failure after creation removes the temporary file before throwing.
void writeAtomically(const std::string& data, const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    std::string tmpl = (slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1)) + ".zoo-save-XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    auto fail = [&](const char* what, int e) {
        throw RuntimeError(err::PathFileAccess, std::string("Cannot save \"") + path + "\": " + what + ": " + std::strerror(e));
    };
    int fd = ::mkstemp(name.data());
    if (fd < 0) fail("create", errno);
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno; EIO stands in so the loop cannot spin.
            int e = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(name.data());
            fail("write", e);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // mkstemp() creates the file private to its owner, so the mode is widened. Syncing before the
    // rename keeps path from naming data that has not reached the disk.
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(name.data());
        fail("sync", e);
    }
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(name.data());
        fail("close", e);
    }
    if (::rename(name.data(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(name.data());
        fail("rename", e);
    }
    // Syncs the directory so the rename itself survives a crash. Errors are ignored, since the new
    // file is already in place.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

std::string encodeBmp(const Bitmap& b) {
    const int w = b.width(), h = b.height();
    // Rounds up to 4 bytes: 5 pixels need 15 and get 16.
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
    const std::size_t image = stride * static_cast<std::size_t>(h);
    std::string s;
    s.reserve(54 + image);
    s += "BM";
    put32(s, static_cast<std::uint32_t>(54 + image));
    put32(s, 0);
    put32(s, 54);
    put32(s, 40);
    put32(s, static_cast<std::uint32_t>(w));
    put32(s, static_cast<std::uint32_t>(h));
    put16(s, 1);
    put16(s, 24);
    put32(s, 0);
    put32(s, static_cast<std::uint32_t>(image));
    put32(s, 3780);  // 96 dpi
    put32(s, 3780);
    put32(s, 0);
    put32(s, 0);
    for (int y = h - 1; y >= 0; --y) {
        const Color* row = b.row(y);
        for (int x = 0; x < w; ++x) {
            s.push_back(static_cast<char>(blue(row[x])));
            s.push_back(static_cast<char>(green(row[x])));
            s.push_back(static_cast<char>(red(row[x])));
        }
        s.append(stride - static_cast<std::size_t>(w) * 3, '\0');
    }
    return s;
}

std::string encodePng(const Bitmap& b) {
    const int w = b.width(), h = b.height();
    std::string raw;
    raw.reserve((static_cast<std::size_t>(w) * 3 + 1) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        raw.push_back('\0');  // filter: none
        const Color* row = b.row(y);
        for (int x = 0; x < w; ++x) {
            raw.push_back(static_cast<char>(red(row[x])));
            raw.push_back(static_cast<char>(green(row[x])));
            raw.push_back(static_cast<char>(blue(row[x])));
        }
    }
    // zlib stream of stored deflate blocks.
    std::string z;
    z.push_back(0x78);
    z.push_back(0x01);
    std::size_t pos = 0;
    // A stored block holds at most 65535 bytes: 100000 bytes become 65535 and 34465, the second
    // marked last. The body runs once even for empty input, so a final block exists.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        put16(z, static_cast<unsigned>(n));
        put16(z, static_cast<unsigned>(~n & 0xFFFF));
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    // Adler-32 over the uncompressed bytes, not over the blocks: a starts at 1 and bsum adds up
    // each value of a.
    std::uint32_t a = 1, bsum = 0;
    for (std::size_t i = 0; i < raw.size();) {
        // 5552 bytes is the longest run whose sums cannot overflow 32 bits.
        const std::size_t end = std::min(raw.size(), i + 5552);
        for (; i < end; ++i) {
            a += static_cast<unsigned char>(raw[i]);
            bsum += a;
        }
        a %= 65521;
        bsum %= 65521;
    }
    put32be(z, (bsum << 16) | a);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put32be(ihdr, static_cast<std::uint32_t>(w));
    put32be(ihdr, static_cast<std::uint32_t>(h));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter set, no interlace
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", "");
    return out;
}

// Encoding finishes before any file is created, so a failure there leaves the disk untouched.
void saveBmp(const Bitmap& b, const std::string& path) { writeAtomically(encodeBmp(b), path); }
void savePng(const Bitmap& b, const std::string& path) { writeAtomically(encodePng(b), path); }

}  // namespace platform::gfx
