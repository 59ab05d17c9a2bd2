// The real backend's window: opening and closing it, its geometry, and the public
// face of Sdl2Backend; each job lives in a file of its own (sdl_impl.h lists them).
#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend/sdl/screen_fit.h"
#include "platform/backend/sdl/sdl_impl.h"

namespace platform {

Sdl2Backend::Impl::Impl(const ScreenInfo& s, bool fullscreen, const std::string& title) : screen(s) {
    try {
        open(fullscreen, title);
    } catch (...) {
        close();
        throw;
    }
}

Sdl2Backend::Impl::~Impl() { close(); }

void Sdl2Backend::Impl::open(bool fullscreen, const std::string& title) {
    if (screen.width <= 0 || screen.height <= 0) throw BackendError("the emulated screen has no size");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the first click counts, as it did
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // SDL's subsystems stay up for the rest of the process, once started: shutting
    // them down unloads the X and GL libraries, and a later window would load them
    // again (and leak-checking runs could no longer name the libraries' own leaks).
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw BackendError("cannot open a window (" + sdl::sdlError() + "); run with --headless to play without one");
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // nothing left over from an earlier window

    SDL_Rect usable{0, 0, screen.width, screen.height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_DisplayMode m;
        if (SDL_GetDesktopDisplayMode(0, &m) == 0) usable = {0, 0, m.w, m.h};
    }
    Uint32 flags = SDL_WINDOW_HIDDEN;
    int w = screen.width, h = screen.height;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_DisplayMode m;
        if (SDL_GetDesktopDisplayMode(0, &m) == 0) {
            w = m.w;
            h = m.h;
        }
    } else {
        // Leave room for a title bar, whose height is unknown before the window exists.
        int availH = usable.h - 32;
        if (int k = sdl::wholeScale(usable.w, availH, w, h); k >= 1) {
            w *= k;
            h *= k;
        } else {
            gfx::Rect fit = sdl::fitRect(usable.w, availH, w, h);
            if (!fit.empty()) {
                w = fit.w;
                h = fit.h;
            }
        }
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) throw BackendError("cannot open a window (" + sdl::sdlError() + ")");
    choosePresentation();

    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        frameMs = (1000 + mode.refresh_rate - 1) / mode.refresh_rate;

    wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent == static_cast<Uint32>(-1)) throw BackendError("cannot register an SDL event (" + sdl::sdlError() + ")");

    SDL_ShowWindow(window);
    updateGeometry();
    frame = gfx::Bitmap(screen.width, screen.height);
    dirty = true;  // black until the first frame
    SDL_StartTextInput();
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    pointer = mapPointer(mx, my);

    installSignals();
    audioOut.open();
}

void Sdl2Backend::Impl::close() {
    audioOut.close();
    uninstallSignals();
    freeCursors();
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window);
    }
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void Sdl2Backend::Impl::updateGeometry() {
    SDL_GetWindowSize(window, &winW, &winH);
    if (surfacePath) {
        surface = SDL_GetWindowSurface(window);
        outW = surface ? surface->w : winW;
        outH = surface ? surface->h : winH;
        takeSurfaceFormat();
        pendingAll = true;
    } else {
        if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) {
            outW = winW;
            outH = winH;
        }
        // The GL renderer can miss a resize that happens while the window is mapped
        // (going full screen); the viewport is then the old size.
        SDL_RenderSetViewport(renderer, nullptr);
    }
    dst = sdl::fitRect(outW, outH, screen.width, screen.height);
    int k = screen.width > 0 ? dst.w / screen.width : 0;
    wholeFactor = k >= 1 && dst.w == screen.width * k && dst.h == screen.height * k ? k : 0;
    srcX.resize(static_cast<std::size_t>(std::max(dst.w, 0)));
    srcY.resize(static_cast<std::size_t>(std::max(dst.h, 0)));
    for (int i = 0; i < dst.w; ++i)
        srcX[static_cast<std::size_t>(i)] = static_cast<int>(std::int64_t{i} * screen.width / dst.w);
    for (int i = 0; i < dst.h; ++i)
        srcY[static_cast<std::size_t>(i)] = static_cast<int>(std::int64_t{i} * screen.height / dst.h);
}

gfx::Point Sdl2Backend::Impl::mapPointer(int wx, int wy) const {
    // Window coordinates to output pixels (they differ on scaled high-density displays).
    std::int64_t ox = winW > 0 ? std::int64_t{wx} * outW / winW : wx;
    std::int64_t oy = winH > 0 ? std::int64_t{wy} * outH / winH : wy;
    return sdl::toScreen(dst, screen.width, screen.height, static_cast<int>(ox), static_cast<int>(oy));
}

Sdl2Backend::Sdl2Backend(const ScreenInfo& screen, bool fullscreen, const std::string& title)
    : impl_(std::make_unique<Impl>(screen, fullscreen, title)) {}

// Defined here, where Impl is a complete type and can be destroyed.
Sdl2Backend::~Sdl2Backend() = default;

RealClock& Sdl2Backend::clock() { return impl_->clock; }
const ScreenInfo& Sdl2Backend::screen() const { return impl_->screen; }
bool Sdl2Backend::pollInput(InputEvent& ev) { return impl_->pollInput(ev); }
void Sdl2Backend::waitUntil(TimeMs deadline) { impl_->waitUntil(deadline); }
void Sdl2Backend::wake() { impl_->wake(); }
void Sdl2Backend::present(const gfx::Bitmap& screen) {
    const gfx::Rect all = screen.bounds();
    impl_->present(screen, std::span<const gfx::Rect>(&all, 1));
}
void Sdl2Backend::presentChanged(const gfx::Bitmap& screen, std::span<const gfx::Rect> changed) {
    impl_->present(screen, changed);
}
void Sdl2Backend::setCursor(const CursorImage* cursor, bool visible) { impl_->setCursor(cursor, visible); }
gfx::Point Sdl2Backend::pointer() const { return impl_->pointer; }
AudioOutput& Sdl2Backend::audio() { return impl_->audioOut; }
void Sdl2Backend::beep() { impl_->audioOut.beep(); }
gfx::Bitmap Sdl2Backend::readBack() { return impl_->readBack(); }
void Sdl2Backend::warpPointer(gfx::Point p) { impl_->warpPointer(p); }
int Sdl2Backend::scale() const { return impl_->wholeFactor; }
Sdl2Backend::Presentation Sdl2Backend::presentation() const {
    return impl_->surfacePath ? Presentation::Surface : Presentation::Renderer;
}

}  // namespace platform
