// Block copies. Each destination row is produced by one tight loop over plain
// colour words (conversion and raster operation fused, no per-pixel calls), so
// the compiler can vectorise it.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/gfx/draw.h"

namespace platform::gfx {

namespace {

std::atomic<int> gStorageBits{24};
std::atomic<Color> gStorageMask{0x00FFFFFFu};

enum class Op { Copy, NotCopy, And, Paint, Invert, Black, White };

bool opFor(std::uint32_t rop, Op& op) {
    switch (rop) {
        case kSrcCopy: op = Op::Copy; return true;
        case kNotSrcCopy: op = Op::NotCopy; return true;
        case kSrcAnd: op = Op::And; return true;
        case kSrcPaint: op = Op::Paint; return true;
        case kSrcInvert: op = Op::Invert; return true;
        case kBlackness: op = Op::Black; return true;
        case kWhiteness: op = Op::White; return true;
        default: return false;
    }
}

constexpr Color kMask = 0x00FFFFFFu;

// Eight words at a time through the compiler's vector extension, so the loops are
// vectorised whatever the optimisation level; the last few words go one by one.
// No function takes or returns a vector by value: a 32-byte vector in a signature
// has a different calling convention with and without AVX (GCC's -Wpsabi), and the
// baseline and AVX2 builds of the kernel below must not depend on it. Vectors go
// by reference and conversions work in place.
using V = std::uint32_t __attribute__((vector_size(32)));
[[gnu::always_inline]] inline void load(V& v, const Color* p) { std::memcpy(&v, p, sizeof v); }
[[gnu::always_inline]] inline void store(Color* p, const V& v) { std::memcpy(p, &v, sizeof v); }

// Conversions of source words into the destination's format, one word or eight.
struct Same {
    [[gnu::always_inline]] Color operator()(Color s) const { return s; }
    [[gnu::always_inline]] void operator()(V&) const {}
};
struct ColorToMono {  // the source DC's background colour (as stored) -> white
    Color mask, key;
    [[gnu::always_inline]] Color operator()(Color s) const { return (s & mask) == key ? kMask : 0u; }
    [[gnu::always_inline]] void operator()(V& s) const { s = reinterpret_cast<V>((s & mask) == key) & kMask; }
};
struct MonoToColor {  // white -> destination background, black -> destination text
    Color bk, text;
    [[gnu::always_inline]] Color operator()(Color s) const { return s ? bk : text; }
    [[gnu::always_inline]] void operator()(V& s) const {
        const V on = reinterpret_cast<V>(s != 0u);
        s = (on & bk) | (~on & text);
    }
};

template <class Conv>
[[gnu::always_inline]] inline void runRow(Op op, Color* __restrict d, const Color* __restrict s, int n, Conv conv) {
    int i = 0;
    const int vn = n - n % 8;
    V a, b;
    switch (op) {
        case Op::Copy:
            for (; i < vn; i += 8) {
                load(b, s + i);
                conv(b);
                store(d + i, b);
            }
            for (; i < n; ++i) d[i] = conv(s[i]);
            break;
        case Op::NotCopy:
            for (; i < vn; i += 8) {
                load(b, s + i);
                conv(b);
                b = ~b & kMask;
                store(d + i, b);
            }
            for (; i < n; ++i) d[i] = ~conv(s[i]) & kMask;
            break;
        case Op::And:
            for (; i < vn; i += 8) {
                load(a, d + i);
                load(b, s + i);
                conv(b);
                a &= b;
                store(d + i, a);
            }
            for (; i < n; ++i) d[i] &= conv(s[i]);
            break;
        case Op::Paint:
            for (; i < vn; i += 8) {
                load(a, d + i);
                load(b, s + i);
                conv(b);
                a |= b;
                store(d + i, a);
            }
            for (; i < n; ++i) d[i] |= conv(s[i]);
            break;
        case Op::Invert:
            for (; i < vn; i += 8) {
                load(a, d + i);
                load(b, s + i);
                conv(b);
                a ^= b;
                store(d + i, a);
            }
            for (; i < n; ++i) d[i] ^= conv(s[i]);
            break;
        case Op::Black:
        case Op::White:
            break;  // handled by the caller
    }
}

enum class Conv { Same, ToMono, ToColor };

// rows x n words from s (stride ss) onto d (stride ds); the blocks do not overlap.
struct Block {
    Color* d;
    std::ptrdiff_t ds;
    const Color* s;
    std::ptrdiff_t ss;
    int n, rows;
    Op op;
    Conv conv;
    Color a, b;  // ToMono: mask, key; ToColor: bk, text
};

// Built for the baseline and, where the processor has it, AVX2 (chosen at load time).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void runBlock(const Block& k) {
    for (int r = 0; r < k.rows; ++r) {
        Color* d = k.d + r * k.ds;
        const Color* s = k.s + r * k.ss;
        switch (k.conv) {
            case Conv::Same:
                if (k.op == Op::Copy) std::memcpy(d, s, static_cast<std::size_t>(k.n) * sizeof(Color));
                else runRow(k.op, d, s, k.n, Same{});
                break;
            case Conv::ToMono: runRow(k.op, d, s, k.n, ColorToMono{k.a, k.b}); break;
            case Conv::ToColor: runRow(k.op, d, s, k.n, MonoToColor{k.a, k.b}); break;
        }
    }
}

// One row of the keyed copy: d[i] = (s[i] is the key ? u[i] : s[i]) without the high
// byte. d and u may be the same row.
struct KeyedBlock {
    Color* d;
    std::ptrdiff_t ds;
    const Color* s;
    std::ptrdiff_t ss;
    const Color* u;
    std::ptrdiff_t us;
    int n, rows;
    Color mask, key;  // storage mask, key as stored
};

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void runKeyedBlock(const KeyedBlock& k) {
    const int vn = k.n - k.n % 8;
    for (int r = 0; r < k.rows; ++r) {
        Color* d = k.d + r * k.ds;
        const Color* __restrict s = k.s + r * k.ss;
        const Color* u = k.u + r * k.us;
        int i = 0;
        V a, b;
        for (; i < vn; i += 8) {
            load(b, s + i);
            load(a, u + i);
            const V isKey = reinterpret_cast<V>((b & k.mask) == k.key);
            b = ((isKey & a) | (~isKey & b)) & kMask;
            store(d + i, b);
        }
        for (; i < k.n; ++i) d[i] = ((s[i] & k.mask) == k.key ? u[i] : s[i]) & kMask;
    }
}

}  // namespace

Rect keyedCopy(Bitmap& dst, int x, int y, const Bitmap& src, Color key, const Bitmap& under) {
    const Rect d = Rect{x, y, src.width(), src.height()}.intersect(dst.bounds());
    if (d.empty()) return d;
    const Color mask = gStorageMask;
    const Color* u = under.row(d.y) + d.x;
    runKeyedBlock({dst.row(d.y) + d.x, dst.width(), src.row(d.y - y) + (d.x - x), src.width(), u, under.width(),
                   d.w, d.h, mask, key & mask});
    return d;
}

void setStorageBits(int bits) {
    Color mask = 0x00FFFFFFu;
    if (bits == 16) mask = 0x00F8FCF8u;       // 5 red, 6 green, 5 blue bits
    else if (bits == 15) mask = 0x00F8F8F8u;  // 5 bits each
    else bits = 24;
    gStorageBits = bits;
    gStorageMask = mask;
}

int storageBits() { return gStorageBits; }

Color stored(Color c) { return c & gStorageMask; }

Rect bitBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy,
            std::uint32_t rop, const BlitColors& colors) {
    Op op;
    if (!opFor(rop, op) || w <= 0 || h <= 0) return {x, y, 0, 0};
    Rect d = Rect{x, y, w, h}.intersect(dst.bounds());
    if (d.empty()) return d;

    if (op == Op::Black || op == Op::White) {
        dst.fillRect(d, op == Op::Black ? kBlack : kWhite);
        return d;
    }

    // Only the source's own pixels are copied: where the block reaches past its
    // edge, the destination stays as it was.
    const int ox = sx - x, oy = sy - y;
    d = d.intersect(src.bounds().offset(-ox, -oy));
    if (d.empty()) return d;
    const bool alias = &src == &dst;

    // A copy onto the whole of another bitmap reads none of it: any deferred fill
    // of the destination would only be overwritten.
    if (!alias && d == dst.bounds() && (op == Op::Copy || op == Op::NotCopy)) dst.overwriteAll();

    Conv conv = Conv::Same;
    Color ka = 0, kb = 0;
    if (!src.isMono() && dst.isMono()) {
        conv = Conv::ToMono;
        ka = gStorageMask;
        kb = colors.srcBk & ka;
    } else if (src.isMono() && !dst.isMono()) {
        conv = Conv::ToColor;
        ka = colors.dstBk & kMask;
        kb = colors.dstText & kMask;
    }

    if (!alias) {
        runBlock({dst.row(d.y) + d.x, dst.width(), src.row(d.y + oy) + d.x + ox, src.width(), d.w, d.h, op, conv, ka, kb});
        return d;
    }

    // Overlapping blocks of one bitmap: row by row through a buffer, rows running
    // away from the overlap.
    std::vector<Color> tmp(static_cast<std::size_t>(d.w));
    const bool upward = oy < 0;
    for (int k = 0; k < d.h; ++k) {
        const int row = upward ? d.bottom() - 1 - k : d.y + k;
        std::memcpy(tmp.data(), src.row(row + oy) + d.x + ox, static_cast<std::size_t>(d.w) * sizeof(Color));
        runBlock({dst.row(row) + d.x, 0, tmp.data(), 0, d.w, 1, op, conv, ka, kb});
    }
    return d;
}

}  // namespace platform::gfx
