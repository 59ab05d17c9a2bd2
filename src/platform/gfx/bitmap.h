#pragma once
// Pixels. A colour is a classic 0x00BBGGRR value (red in the low byte), the form
// in which screens write colours, and also the in-memory layout of every bitmap.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::gfx {

using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int red(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int green(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr Color kBlack = rgb(0, 0, 0);
inline constexpr Color kWhite = rgb(255, 255, 255);

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }   // exclusive
    int bottom() const { return y + h; }  // exclusive
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    Rect intersect(const Rect& o) const {
        int l = x > o.x ? x : o.x, t = y > o.y ? y : o.y;
        int r = right() < o.right() ? right() : o.right();
        int b = bottom() < o.bottom() ? bottom() : o.bottom();
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{l, t, 0, 0};
    }
    Rect offset(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A bitmap of 32-bit colours, or a monochrome one whose pixels are exactly kBlack (0)
// or kWhite (1). Both store one Color per pixel; rows are contiguous.
class Bitmap {
public:
    enum class Format { Color, Mono };

    Bitmap() = default;
    Bitmap(int w, int h, Format f = Format::Color, Color fill = kBlack)
        : w_(w > 0 ? w : 0), h_(h > 0 ? h : 0), format_(f),
          px_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), normal(f, fill)) {}
    // The same, reusing the memory of storage (no fresh allocation when its capacity
    // suffices). The fill is deferred: it happens on the first access to the pixels,
    // unless a writer that defines every pixel without reading any (a whole-bitmap
    // copy) comes first and says so through overwriteAll().
    Bitmap(int w, int h, Format f, Color fill, std::vector<Color>&& storage)
        : w_(w > 0 ? w : 0), h_(h > 0 ? h : 0), format_(f), px_(std::move(storage)) {
        px_.resize(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
        pendingFill_ = normal(f, fill);
        pending_ = !px_.empty();
    }
    // Hands over the pixel memory for reuse; the bitmap becomes empty.
    std::vector<Color> releaseStorage() {
        w_ = h_ = 0;
        pending_ = false;
        std::vector<Color> out;
        out.swap(px_);
        return out;
    }
    // The caller is about to write every pixel without reading one: a deferred fill
    // is dropped. Anything less than a full write must not call this.
    void overwriteAll() { pending_ = false; }

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ == 0 || h_ == 0; }
    Format format() const { return format_; }
    bool isMono() const { return format_ == Format::Mono; }
    Rect bounds() const { return {0, 0, w_, h_}; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // Unchecked access; callers clip first.
    Color at(int x, int y) const { return pixels()[index(x, y)]; }
    Color* row(int y) { return pixels() + static_cast<std::size_t>(y) * w_; }
    const Color* row(int y) const { return pixels() + static_cast<std::size_t>(y) * w_; }
    Color* data() { return pixels(); }
    const Color* data() const { return pixels(); }

    // Checked access: outside pixels read as black and are not written.
    Color pixel(int x, int y) const { return inside(x, y) ? at(x, y) : kBlack; }
    void setPixel(int x, int y, Color c) {
        if (inside(x, y)) pixels()[index(x, y)] = normal(format_, c);
    }
    void fill(Color c) {
        pending_ = false;
        px_.assign(px_.size(), normal(format_, c));
    }
    void fillRect(const Rect& r, Color c) {
        Rect k = r.intersect(bounds());
        if (k == bounds()) pending_ = false;
        Color v = normal(format_, c);
        Color* p = pixels();
        for (int y = k.y; y < k.bottom(); ++y)
            for (int x = k.x; x < k.right(); ++x) p[index(x, y)] = v;
    }

    friend bool operator==(const Bitmap& a, const Bitmap& b) {
        if (a.w_ != b.w_ || a.h_ != b.h_ || a.format_ != b.format_) return false;
        a.pixels();
        b.pixels();
        return a.px_ == b.px_;
    }

    // In a monochrome bitmap every colour but black counts as white.
    static Color normal(Format f, Color c) {
        c &= 0x00FFFFFFu;
        return f == Format::Mono ? (c == kBlack ? kBlack : kWhite) : c;
    }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
    }
    // The pixel memory, after any deferred fill. Const because reads see the fill
    // too: until then the memory holds another bitmap's old pixels.
    Color* pixels() const {
        if (pending_) [[unlikely]] {
            pending_ = false;
            std::fill(px_.begin(), px_.end(), pendingFill_);
        }
        return px_.data();
    }
    int w_ = 0, h_ = 0;
    Format format_ = Format::Color;
    mutable std::vector<Color> px_;
    mutable bool pending_ = false;
    Color pendingFill_ = kBlack;
};

}  // namespace platform::gfx
