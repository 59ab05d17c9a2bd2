// The cursor cache: one SDL cursor for each image (and scale) shown.
#include <SDL.h>

#include <algorithm>

#include "platform/backend/sdl/sdl_impl.h"

namespace platform {

namespace {

// Cursors are few (glove, hand, hourglass, a form's own); this only bounds a caller
// that keeps making new ones.
constexpr std::size_t kMaxCursors = 64;

}  // namespace

// Looks an image up by content and scale and builds a cursor only on a miss. The cache owns what
// is returned, so a caller must not free it. An empty image or an SDL failure gives nullptr, which
// setCursor turns into the arrow.
SDL_Cursor* Sdl2Backend::Impl::cursorFor(const CursorImage& img) {
    int s = wholeFactor >= 2 ? wholeFactor : 1;  // the cursor grows with the screen
    for (auto& c : cursors)
        if (c.scale == s && c.hotX == img.hotX && c.hotY == img.hotY && c.pixels == img.pixels &&
            c.mask == img.mask)
            return c.cursor;
    int w = img.pixels.width(), h = img.pixels.height();
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w * s, h * s, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return nullptr;
    // A mask of any other size is ignored, and the cursor is then fully opaque.
    bool masked = img.mask.width() == w && img.mask.height() == h;
    for (int y = 0; y < h * s; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surf->pixels) + y * surf->pitch);
        for (int x = 0; x < w * s; ++x) {
            // Each image pixel fills an s by s block: at s = 3, columns 0 to 2 read image column 0
            // and columns 3 to 5 read column 1.
            int sx = x / s, sy = y / s;
            gfx::Color c = img.pixels.at(sx, sy);
            bool transparent = masked && img.mask.at(sx, sy) != gfx::kBlack;
            row[x] = transparent ? 0u
                                 : 0xFF000000u | (static_cast<Uint32>(gfx::red(c)) << 16) |
                                       (static_cast<Uint32>(gfx::green(c)) << 8) |
                                       static_cast<Uint32>(gfx::blue(c));
        }
    }
    // SDL refuses a hot spot outside the image, so it is clamped before scaling: hotX 40 in a 32
    // pixel wide image at s = 2 becomes 31 * 2 = 62.
    int hx = std::clamp(img.hotX, 0, w - 1) * s, hy = std::clamp(img.hotY, 0, h - 1) * s;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surf, hx, hy);
    SDL_FreeSurface(surf);
    if (!cursor) return nullptr;
    // When full, the oldest entry that is not on display goes. Freeing the cursor in use would
    // make SDL fall back to its default one.
    if (cursors.size() >= kMaxCursors) {
        auto old = std::find_if(cursors.begin(), cursors.end(),
                                [](const sdl::CachedCursor& c) { return c.cursor != SDL_GetCursor(); });
        if (old != cursors.end()) {
            SDL_FreeCursor(old->cursor);
            cursors.erase(old);
        }
    }
    cursors.push_back({img.pixels, img.mask, img.hotX, img.hotY, s, cursor});
    return cursor;
}

void Sdl2Backend::Impl::freeCursors() {
    for (auto& c : cursors) SDL_FreeCursor(c.cursor);
    cursors.clear();
    if (arrow) SDL_FreeCursor(arrow);
    arrow = nullptr;
}

void Sdl2Backend::Impl::setCursor(const CursorImage* img, bool visible) {
    SDL_Cursor* c = img ? cursorFor(*img) : nullptr;
    if (!c) {
        if (!arrow) arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        c = arrow ? arrow : SDL_GetDefaultCursor();
    }
    if (c && c != SDL_GetCursor()) SDL_SetCursor(c);
    if (visible != cursorShown) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        cursorShown = visible;
    }
}

}  // namespace platform
