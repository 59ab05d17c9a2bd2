// The surface path: changed rectangles drawn, scaled, into the window's own surface
// and only they sent to the display.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/backend/sdl/sdl_impl.h"

namespace platform {

namespace {

// Past this many separate rectangles waiting for one refresh, the whole screen goes.
constexpr std::size_t kMaxPendingRects = 32;

// Division rounded up, for a >= 0 and b > 0: ceilDiv(7, 3) is 9 / 3 = 3.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

// Reads one pixel of a surface as 0x00BBGGRR.
gfx::Color surfacePixel(const SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch +
                     static_cast<std::ptrdiff_t>(x) * s->format->BytesPerPixel;
    Uint32 v = 0;
    switch (s->format->BytesPerPixel) {
        case 1: v = *p; break;
        case 2: v = *reinterpret_cast<const Uint16*>(p); break;
        // Three-byte pixels have no integer type to load, so the value is put together in the
        // machine's byte order, as SDL_GetRGB expects it.
        case 3: v = SDL_BYTEORDER == SDL_BIG_ENDIAN ? (Uint32{p[0]} << 16 | Uint32{p[1]} << 8 | p[2])
                                                    : (Uint32{p[2]} << 16 | Uint32{p[1]} << 8 | p[0]);
                break;
        default: v = *reinterpret_cast<const Uint32*>(p); break;
    }
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return gfx::rgb(r, g, b);
}

}  // namespace

// Chooses how drawRow converts pixels. Our 0x00BBGGRR words fit the BGR formats as they are, need
// red and blue swapped for the RGB ones, and go through SDL for anything else.
void Sdl2Backend::Impl::takeSurfaceFormat() {
    convert = Convert::Other;
    alpha = 0;
    if (!surface) return;
    switch (surface->format->format) {
        case SDL_PIXELFORMAT_XBGR8888:
        case SDL_PIXELFORMAT_ABGR8888: convert = Convert::Same; break;
        case SDL_PIXELFORMAT_XRGB8888:
        case SDL_PIXELFORMAT_ARGB8888: convert = Convert::SwapRB; break;
        default: break;
    }
    // Amask is 0 for the X formats, so OR-ing it in changes nothing there; for the A formats it
    // makes each pixel opaque.
    alpha = surface->format->Amask;
}

Uint32 Sdl2Backend::Impl::toSurface(gfx::Color c) const {
    // Green stays while red and blue change places: 0x00112233 becomes 0x00332211, then alpha is
    // added.
    if (convert == Convert::SwapRB) return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu) | alpha;
    return convert == Convert::Same ? c | alpha : c;
}

// Output pixels [o, o + n) of one row (columns counted inside dst), from the
// screen row src, written to out.
void Sdl2Backend::Impl::drawRow(const gfx::Color* src, int o, int n, Uint8* out) {
    // For Other the row is first built in rowBuf as 32-bit words and then converted; the other two
    // cases write straight into the surface.
    Uint32* row = convert == Convert::Other ? (rowBuf.resize(static_cast<std::size_t>(n)), rowBuf.data())
                                            : reinterpret_cast<Uint32*>(out);
    // Needs o and n to be multiples of k, which holds when dst is exactly k times the screen. With
    // k = 3, o = 6 and n = 9, it starts at screen pixel 2 and draws three pixels. A fractional fit
    // has factor 0 and uses the table below.
    if (const int k = wholeFactor; k >= 1) {
        // Each screen pixel k times; the common case, so without the column table.
        src += o / k;
        const int m = n / k;
        if (k == 1)
            for (int i = 0; i < m; ++i) row[i] = toSurface(src[i]);
        else if (k == 2)
            for (int i = 0; i < m; ++i) row[2 * i] = row[2 * i + 1] = toSurface(src[i]);
        else
            for (int i = 0; i < m; ++i) std::fill_n(row + i * k, k, toSurface(src[i]));
        if (convert == Convert::Other)
            SDL_ConvertPixels(n, 1, SDL_PIXELFORMAT_XBGR8888, row, n * 4, surface->format->format, out,
                              surface->pitch);
        return;
    }
    // src is not advanced on this path: the table already holds screen columns, so xs[i] is the
    // one for output column o + i.
    const int* xs = srcX.data() + o;
    switch (convert) {
        case Convert::Same:
            for (int i = 0; i < n; ++i) row[i] = src[xs[i]] | alpha;
            break;
        case Convert::SwapRB:
            for (int i = 0; i < n; ++i) {
                Uint32 c = src[xs[i]];
                row[i] = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu) | alpha;
            }
            break;
        case Convert::Other:
            for (int i = 0; i < n; ++i) row[i] = src[xs[i]];
            SDL_ConvertPixels(n, 1, SDL_PIXELFORMAT_XBGR8888, row, n * 4, surface->format->format, out,
                              surface->pitch);
            break;
    }
}

// Draws the screen rectangle r into the surface, scaled to dst; returns the
// output pixels it covers (empty when none).
SDL_Rect Sdl2Backend::Impl::drawToSurface(const gfx::Rect& r) {
    if (dst.empty() || r.empty()) return {0, 0, 0, 0};
    const std::int64_t W = screen.width, H = screen.height;
    // Both edges round up by the same formula, so neighbouring rectangles meet without gap or
    // overlap. With a 320 pixel wide screen shown at 480, column 0 covers outputs 0 and 1, and
    // column 1 covers output 2 only.
    const int x0 = static_cast<int>(ceilDiv(std::int64_t{r.x} * dst.w, W));
    const int x1 = static_cast<int>(ceilDiv(std::int64_t{r.right()} * dst.w, W));
    const int y0 = static_cast<int>(ceilDiv(std::int64_t{r.y} * dst.h, H));
    const int y1 = static_cast<int>(ceilDiv(std::int64_t{r.bottom()} * dst.h, H));
    // When the screen is shown smaller than it is, a thin rectangle may own no output pixel: at
    // 640 shown as 320, column 1 gives x0 = x1 = 1.
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    const int bpp = surface->format->BytesPerPixel;
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(bpp);
    auto* base = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(dst.x + x0) * bpp;
    for (int y = y0; y < y1; ++y) {
        Uint8* out = base + static_cast<std::ptrdiff_t>(dst.y + y) * surface->pitch;
        const int sy = srcY[static_cast<std::size_t>(y)];
        // Only a row drawn in this same call may be copied. Above y0 the surface can still hold an
        // older picture, hence the y > y0 test.
        if (y > y0 && srcY[static_cast<std::size_t>(y - 1)] == sy)
            std::memcpy(out, out - surface->pitch, bytes);  // the same screen row again
        else
            drawRow(frame.row(sy), x0, x1 - x0, out);
    }
    return {dst.x + x0, dst.y + y0, x1 - x0, y1 - y0};
}

void Sdl2Backend::Impl::showSurface() {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) return;  // the window is going away; the next size change brings a new one
    // SDL makes a new surface when the window changes size, so another pointer or size means the
    // stored geometry is stale. It must be brought up to date before any drawing.
    if (s != surface || s->w != outW || s->h != outH) updateGeometry();
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    if (pendingAll) {
        // The bars lie outside dst, where drawToSurface never writes, so only a full redraw paints
        // them.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        drawToSurface({0, 0, screen.width, screen.height});
    } else {
        outRects.clear();
        for (const gfx::Rect& r : pending)
            if (SDL_Rect o = drawToSurface(r); o.w > 0) outRects.push_back(o);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // After an expose the surface is still right but the window is not, so all of it is sent even
    // if only a few rectangles were drawn.
    if (pendingAll || exposeAll)
        SDL_UpdateWindowSurface(window);
    else if (!outRects.empty())
        SDL_UpdateWindowSurfaceRects(window, outRects.data(), static_cast<int>(outRects.size()));
    pending.clear();
    pendingAll = false;
    exposeAll = false;
}

// Collects what the next showSurface has to draw. Once pendingAll is set, single rectangles add
// nothing and are dropped.
void Sdl2Backend::Impl::addPending(const gfx::Rect& r) {
    if (pendingAll) return;
    for (const gfx::Rect& p : pending)
        if (p.intersect(r) == r) return;
    pending.push_back(r);
    // The 33rd rectangle replaces the list with one full redraw, which bounds both the list and
    // the containment search.
    if (pending.size() > kMaxPendingRects) {
        pending.clear();
        pendingAll = true;
    }
}

gfx::Bitmap Sdl2Backend::Impl::readBackSurface() {
    // Shows a waiting frame without regard to the refresh interval, so the result matches the last
    // present.
    if (dirty) show();
    if (!surface) throw BackendError("cannot read the window back (it has no surface)");
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        throw BackendError("cannot read the window back (" + sdl::sdlError() + ")");
    gfx::Bitmap out(screen.width, screen.height);
    for (int y = 0; y < screen.height; ++y) {
        // Samples the middle of each screen pixel, as readBack does, but shifted by dst because
        // the surface includes the bars: with dst.y = 40 and 200 rows shown at 400, y = 0 reads
        // row 41.
        int oy = dst.y + static_cast<int>((2 * std::int64_t{y} + 1) * dst.h / (2 * std::int64_t{screen.height}));
        for (int x = 0; x < screen.width; ++x) {
            int ox = dst.x + static_cast<int>((2 * std::int64_t{x} + 1) * dst.w / (2 * std::int64_t{screen.width}));
            out.row(y)[x] = surfacePixel(surface, ox, oy);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return out;
}

}  // namespace platform
