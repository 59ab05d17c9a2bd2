// Picture files: every depth and compression the data files may use, damaged files,
// and the two formats we write.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/picture_io.h"
#include "platform/runtime/runtime_error.h"
#include "support/temp_dir.h"

namespace {

using namespace platform;
using namespace platform::gfx;
using Bytes = std::vector<std::uint8_t>;

// Picture files are built byte by byte in memory, decoded and compared with the expected pixels,
// so the tests need no sample files on disk. The loading tests go through bmpFile, which writes
// its header fields with this little-endian helper, and then through decode. Damaged input must
// end in a RuntimeError with the invalid picture number, whatever the damage. The saving tests go
// the other way: BMP files are written to a temporary folder and loaded again, and PNG data is
// taken apart by a small reader that checks its checksum.
void le(Bytes& b, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A BMP file with a 40-byte header; palette entries are 0x00RRGGBB.
Bytes bmpFile(int w, int h, int bpp, std::uint32_t compression, const std::vector<std::uint32_t>& palette,
              const Bytes& pixels, std::vector<std::uint32_t> masks = {}) {
    Bytes b;
    // The pixels start after the 14-byte file header, the 40-byte info header, the masks and the
    // palette. Four palette entries and no masks give 54 + 16 = 70.
    const std::uint32_t offset = static_cast<std::uint32_t>(54 + masks.size() * 4 + palette.size() * 4);
    b.push_back('B');
    b.push_back('M');
    le(b, offset + static_cast<std::uint32_t>(pixels.size()), 4);
    le(b, 0, 4);
    le(b, offset, 4);
    le(b, 40, 4);
    le(b, static_cast<std::uint32_t>(w), 4);
    // A negative height marks a top-down picture. The cast keeps its bits, so -2 is stored as FE
    // FF FF FF.
    le(b, static_cast<std::uint32_t>(h), 4);
    le(b, 1, 2);
    le(b, static_cast<std::uint32_t>(bpp), 2);
    le(b, compression, 4);
    le(b, static_cast<std::uint32_t>(pixels.size()), 4);
    le(b, 0, 4);
    le(b, 0, 4);
    le(b, static_cast<std::uint32_t>(palette.size()), 4);
    le(b, 0, 4);
    // The masks go directly after the header and before the palette, in the order that the offset
    // above counts them.
    for (auto m : masks) le(b, m, 4);
    // Written low byte first, 0x00RRGGBB becomes blue, green, red, zero, which is the order of a
    // BMP palette entry.
    for (auto p : palette) le(b, p, 4);
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

Bitmap decode(const Bytes& b) { return decodePicture(b, "TEST.16M"); }

// These must stay equal to the palette entries below: pixel index 0 is A, 1 is B, 2 is C and 3 is
// D.
const Color A = rgb(10, 20, 30), B = rgb(200, 0, 100), C = rgb(255, 0, 255), D = rgb(1, 2, 3);
const std::vector<std::uint32_t> kPalette = {0x0A141E, 0xC80064, 0xFF00FF, 0x010203};  // A B C D

void expectRows(const Bitmap& got, const std::vector<std::vector<Color>>& rows, const char* what) {
    // The sizes are asserted before the loop, because a larger picture would index past the end of
    // rows. A failed assert leaves only this helper, so the remaining cases still run.
    ASSERT_EQ(got.height(), static_cast<int>(rows.size())) << what;
    ASSERT_EQ(got.width(), static_cast<int>(rows[0].size())) << what;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) EXPECT_EQ(got.at(x, y), rows[y][x]) << what << " at " << x << "," << y;
}

TEST(PictureLoad, DepthsAndCompressions) {
    const Color K = kBlack;  // pixels an RLE stream skips
    struct Case {
        const char* name;
        Bytes file;
        std::vector<std::vector<Color>> rows;  // top row first
    };
    // Uncompressed rows are padded to 4 bytes, so three 8-bit pixels carry one spare byte. Packed
    // pixels start at the high bits: 0x12 0x30 holds the indexes 1, 2, 3, which are B, C, D. The
    // 16-bit word 0x7C1F has red 31, green 0 and blue 31, and each is shifted left by 3, giving
    // 248 and not 255. An index beyond the palette comes out black.
    const Case cases[] = {
        {"8-bit bottom-up", bmpFile(3, 2, 8, 0, kPalette, {1, 2, 3, 0, /*top*/ 0, 1, 2, 0}), {{A, B, C}, {B, C, D}}},
        {"8-bit top-down", bmpFile(3, -2, 8, 0, kPalette, {1, 2, 3, 0, 0, 1, 2, 0}), {{B, C, D}, {A, B, C}}},
        {"4-bit", bmpFile(3, 1, 4, 0, kPalette, {0x12, 0x30, 0, 0}), {{B, C, D}}},
        {"1-bit", bmpFile(10, 1, 1, 0, {0x000000, 0xFFFFFF}, {0xA0, 0x40, 0, 0}),
         {{kWhite, K, kWhite, K, K, K, K, K, K, kWhite}}},
        {"24-bit", bmpFile(2, 1, 24, 0, {}, {30, 20, 10, 0xFF, 0, 0xFF, 0, 0}), {{A, C}}},
        {"16-bit 555 shifts", bmpFile(2, 1, 16, 0, {}, {0x1F, 0x7C, 0xFF, 0x7F}),
         {{rgb(248, 0, 248), rgb(248, 248, 248)}}},
        {"32-bit fields", bmpFile(1, 1, 32, 3, {}, {0x11, 0x22, 0x33, 0x44}, {0x000000FF, 0x0000FF00, 0x00FF0000}),
         {{rgb(0x11, 0x22, 0x33)}}},
        {"32-bit plain", bmpFile(1, 1, 32, 0, {}, {0x11, 0x22, 0x33, 0x44}), {{rgb(0x33, 0x22, 0x11)}}},
        // RLE8: a run, an absolute run with padding, a delta, end of line, end of bitmap.
        {"RLE8", bmpFile(4, 3, 8, 1, kPalette,
                         {4, 1, 0, 0,               // bottom row: four B
                          0, 3, 2, 3, 0, 0, 1, 1,   // absolute C D A + pad, then one B
                          0, 0,                     // end of line
                          0, 2, 2, 0, 2, 3,         // delta right 2, two D
                          0, 1}),
         {{K, K, D, D}, {C, D, A, B}, {B, B, B, B}}},
        {"RLE4", bmpFile(6, 1, 4, 2, kPalette, {3, 0x12, 0, 3, 0x30, 0x10, 0, 1}), {{B, C, B, D, A, B}}},
        {"RLE8 without end marker", bmpFile(2, 1, 8, 1, kPalette, {2, 3, 0, 0}), {{D, D}}},
        {"index beyond palette", bmpFile(2, 1, 8, 0, {0x0A141E}, {0, 7, 0, 0}), {{A, K}}},
    };
    for (const Case& c : cases) expectRows(decode(c.file), c.rows, c.name);
}

TEST(PictureLoad, DamagedFilesRaise481NamingTheFile) {
    const Bytes good = bmpFile(3, 2, 8, 0, kPalette, {1, 2, 3, 0, 0, 1, 2, 0});
    // Every shorter length is tried, from the empty file up to one that lacks only the last
    // padding byte, and even that one must be refused.
    for (std::size_t n = 0; n < good.size(); ++n) {
        Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        try {
            decode(cut);
            // Reaching this line means that nothing was thrown. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "a file cut to " << n << " bytes loaded";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::InvalidPicture);
            EXPECT_NE(std::string(e.what()).find("TEST.16M"), std::string::npos);
        }
    }
    // An RLE stream may stop without its end marker once all pixels are set, as the depth test
    // shows. The first entry here stops two pixels into the second row, so it is an error.
    const Bytes bad[] = {
        bmpFile(4, 3, 8, 1, kPalette, {4, 1, 0, 0, 2, 1}),  // RLE ends before the picture is complete
        bmpFile(4, 3, 8, 1, kPalette, {0, 5, 1, 2}),        // absolute run longer than the data
        bmpFile(0, 3, 8, 0, kPalette, {}),
        bmpFile(100000, 100000, 24, 0, {}, {}),             // absurd size: refused before allocating
        bmpFile(2, 1, 7, 0, {}, {0, 0, 0, 0}),
        bmpFile(2, 1, 24, 1, {}, {0, 0, 0, 0}),             // RLE8 on a 24-bit picture
        {'G', 'I', 'F', '8', '9', 'a'},
    };
    for (const Bytes& b : bad) {
        try {
            decode(b);
            ADD_FAILURE() << "a bad file loaded";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::InvalidPicture);
        }
    }
}

TEST(PictureLoad, RandomCorruptionNeverReadsOutOfBounds) {
    // Runs under the address sanitizer in CI: any stray read fails there.
    const Bytes seeds[] = {
        bmpFile(4, 3, 8, 1, kPalette, {4, 1, 0, 0, 0, 3, 2, 3, 0, 0, 1, 1, 0, 0, 0, 2, 2, 0, 2, 3, 0, 1}),
        bmpFile(6, 1, 4, 2, kPalette, {3, 0x12, 0, 3, 0x30, 0x10, 0, 1}),
        bmpFile(3, 2, 16, 3, {}, Bytes(16, 0x5A), {0xF800, 0x07E0, 0x001F}),
    };
    // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::mt19937 rng(7);
    for (const Bytes& seed : seeds)
        for (int round = 0; round < 1500; ++round) {
            Bytes b = seed;
            const int flips = 1 + static_cast<int>(rng() % 4);
            for (int k = 0; k < flips; ++k) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
            // About a quarter of the files are also cut short, possibly to nothing. This comes
            // after the byte changes because they take a remainder by b.size(), which must not be
            // zero.
            if (rng() % 4 == 0) b.resize(rng() % b.size());
            try {
                Bitmap p = decode(b);
                // Both outcomes are accepted, since a changed pixel or palette byte still leaves a
                // valid picture. What loads must have pixels, though.
                EXPECT_FALSE(p.empty());
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), err::InvalidPicture);
            }
        }
}

// A folder of the test's own for the files it saves and loads.
class PictureFile : public ::testing::Test {
protected:
    // This has to be declared before dir, which is initialised from it.
    zoo_test::TempDir temp_{"gfx"};
    std::string dir = temp_.str();
};

Bitmap sample(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rgb(x * 37, y * 53, (x ^ y) * 11));
    return b;
}

TEST_F(PictureFile, BmpRoundTripAndFileErrors) {
    // Rows of 3, 6, 9, 15 and 24 bytes need 1, 2, 3, 1 and 0 bytes of padding. Each save
    // overwrites the same file, so the 8-pixel picture is the one left for the check further down.
    for (int w : {1, 2, 3, 5, 8}) {  // every row padding
        const Bitmap b = sample(w, 3);
        saveBmp(b, dir + "/PIC.16M");
        EXPECT_EQ(loadPicture(dir + "/PIC.16M"), b) << w;
    }
    // Turns a call into its error number, with 0 for a call that did not throw.
    auto number = [](auto&& f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number([&] { loadPicture(dir + "/MISSING.16M"); }), err::FileNotFound);
    EXPECT_EQ(number([&] { loadPicture(dir + "/NODIR/PIC.16M"); }), err::PathNotFound);
    // The temporary stream closes at the end of this statement, so the two bytes are on disk
    // before the load.
    std::ofstream(dir + "/SHORT.16M") << "BM";
    EXPECT_EQ(number([&] { loadPicture(dir + "/SHORT.16M"); }), err::InvalidPicture);
    EXPECT_NE(number([&] { saveBmp(sample(2, 2), dir + "/NODIR/OUT.BMP"); }), 0);
    // A failed save leaves no temporary file behind and the old picture whole.
    EXPECT_EQ(loadPicture(dir + "/PIC.16M"), sample(8, 3));
    // Only PIC.16M and SHORT.16M may be in the folder. The -A option lists hidden files too, so a
    // leftover with a leading dot would be counted.
    EXPECT_EQ(std::system(("test $(ls -A '" + dir + "' | wc -l) -eq 2").c_str()), 0);
}

// Reads back what encodePng wrote: stored deflate blocks only.
Bitmap readStoredPng(const std::string& s) {
    EXPECT_EQ(s.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // PNG numbers are stored high byte first. Each char goes through unsigned char, because a
    // negative one would spread its sign over the upper bits.
    auto be = [&](std::size_t o) {
        return (static_cast<std::uint32_t>(static_cast<unsigned char>(s[o])) << 24) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(s[o + 1])) << 16) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(s[o + 2])) << 8) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(s[o + 3]));
    };
    std::size_t p = 8;
    int w = 0, h = 0;
    std::string z;
    while (p + 8 <= s.size()) {
        const std::uint32_t len = be(p);
        const std::string type = s.substr(p + 4, 4);
        if (type == "IHDR") {
            w = static_cast<int>(be(p + 8));
            h = static_cast<int>(be(p + 12));
        }
        // The compressed stream may be spread over several IDAT chunks, so the pieces are joined
        // before they are read.
        if (type == "IDAT") z += s.substr(p + 8, len);
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so 12 bytes come
        // on top of the data.
        p += 12 + len;
    }
    std::string raw;
    // Skips the two-byte zlib header.
    std::size_t q = 2;
    for (;;) {
        const bool last = z[q] & 1;
        // A stored block has one byte with the final flag in its lowest bit, a two-byte length
        // with the low byte first, and the complement of that length. The data therefore starts at
        // q + 5.
        const std::size_t n = static_cast<unsigned char>(z[q + 1]) | (static_cast<unsigned char>(z[q + 2]) << 8);
        raw += z.substr(q + 5, n);
        q += 5 + n;
        if (last) break;
    }
    // Adler-32 over the unpacked bytes. A single byte 5 would give a = 6 and b = 6, so 0x00060006.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // After the last block q points at the checksum, which is stored high byte first, unlike the
    // block lengths.
    const std::uint32_t stored = (static_cast<std::uint32_t>(static_cast<unsigned char>(z[q])) << 24) |
                                 (static_cast<std::uint32_t>(static_cast<unsigned char>(z[q + 1])) << 16) |
                                 (static_cast<std::uint32_t>(static_cast<unsigned char>(z[q + 2])) << 8) |
                                 static_cast<std::uint32_t>(static_cast<unsigned char>(z[q + 3]));
    EXPECT_EQ(stored, (b << 16) | a) << "adler32";
    Bitmap out(w, h);
    for (int y = 0; y < h; ++y) {
        // Each row has a filter byte in front of its pixels. For a width of 3 a row takes 10
        // bytes, so row 1 starts at 10.
        const std::size_t row = static_cast<std::size_t>(y) * (static_cast<std::size_t>(w) * 3 + 1);
        // Filter 0 leaves the bytes as they are. With another filter the values read below would
        // be differences, not colours.
        EXPECT_EQ(raw[row], 0);
        for (int x = 0; x < w; ++x) {
            const std::size_t o = row + 1 + static_cast<std::size_t>(x) * 3;
            out.setPixel(x, y, rgb(static_cast<unsigned char>(raw[o]), static_cast<unsigned char>(raw[o + 1]),
                                   static_cast<unsigned char>(raw[o + 2])));
        }
    }
    return out;
}

TEST(PictureSave, PngHoldsThePixels) {
    // 160 x 140 needs more than one stored block.
    for (auto [w, h] : {std::pair{3, 2}, std::pair{160, 140}}) {
        const Bitmap b = sample(w, h);
        EXPECT_EQ(readStoredPng(encodePng(b)), b);
    }
}

}  // namespace
