// How frames reach the window: the choice between the renderer and the window
// surface, the renderer path, showing at most once per refresh, reading back.
#include <SDL.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_impl.h"

namespace platform {

namespace {

std::string lowerCase(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The OpenGL renderer string of the current context, or "" when there is none.
std::string glRendererName() {
    // Without a current context glGetString has nothing to answer for. That is the normal case
    // when SDL's renderer does not use OpenGL.
    if (!SDL_GL_GetCurrentContext()) return "";
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so nothing here has to link against an OpenGL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return "";
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Names Mesa and others give their CPU rasterizers.
bool isSoftwareRasterizer(const std::string& glRenderer) {
    std::string n = lowerCase(glRenderer);
    // A substring is enough, because drivers add details after the name, as in "llvmpipe (LLVM
    // ...)".
    for (const char* s : {"llvmpipe", "softpipe", "swrast", "software", "lavapipe"})
        if (n.find(s) != std::string::npos) return true;
    return false;
}

}  // namespace

// Picks the renderer or the window surface and says which on standard error.
void Sdl2Backend::Impl::choosePresentation() {
    // Unset and empty count the same: both leave the choice to the probing below.
    const char* env = std::getenv("ZOO_PRESENT");
    const std::string forced = env ? env : "";
    std::string why;
    if (forced == "renderer") {
        makeRenderer();
        why = "forced by ZOO_PRESENT=renderer (" + rendererName() + ")";
    } else if (forced == "surface") {
        why = "forced by ZOO_PRESENT=surface";
        if (!useSurface()) {
            why += ", but the window has no surface (" + sdl::sdlError() + "); " + rendererName();
            makeRenderer();
        }
    } else {
        if (!forced.empty()) why = "ZOO_PRESENT=" + forced + " is neither surface nor renderer; ";
        // A trial renderer: only by creating one can the driver behind it be asked for its name.
        // It is kept if a graphics driver draws and destroyed otherwise.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        std::optional<std::string> software;
        if (!renderer) {
            // Having no accelerated renderer at all is handled like a software one: the surface is
            // tried first.
            software = "no accelerated renderer (" + sdl::sdlError() + ")";
        } else {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer, &info);
            std::string gl = glRendererName();
            if (!(info.flags & SDL_RENDERER_ACCELERATED) || std::strcmp(info.name, "software") == 0)
                software = std::string("SDL's renderer \"") + info.name + "\" draws in software";
            else if (isSoftwareRasterizer(gl))
                software = "the OpenGL renderer \"" + gl + "\" is a software rasterizer";
            if (software) {
                // SDL does not allow a window surface and a renderer on the same window, so the
                // trial one must go before useSurface. No texture exists yet, so nothing else
                // hangs on it.
                SDL_DestroyRenderer(renderer);
                renderer = nullptr;
            }
        }
        if (software) {
            why += *software;
            if (!useSurface()) {
                why += ", but the window has no surface (" + sdl::sdlError() + ")";
                makeRenderer();
            }
        } else {
            // The trial renderer stays, so only its texture is still to be made; makeRenderer
            // would create a second renderer.
            makeTexture();
            why += "a graphics driver draws (" + rendererName() + ")";
        }
    }
    std::string line = std::string("zoo: presenting ") +
                       (surfacePath ? "changed rectangles through the window surface"
                                    : "whole frames through the renderer") +
                       ": " + why + "\n";
    // One line for the program; tests that open many windows repeat it only when it changes.
    static std::string lastLine;
    if (line != lastLine) std::cerr << line;
    lastLine = line;
}

std::string Sdl2Backend::Impl::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "no renderer";
    std::string n = std::string("SDL renderer \"") + info.name + "\"";
    if (std::string gl = glRendererName(); !gl.empty()) n += ", OpenGL \"" + gl + "\"";
    return n;
}

// Switches to the surface path only if SDL yields a surface; on false surfacePath is unchanged and
// the caller falls back to makeRenderer. The surface pointer is not kept here, as showSurface asks
// for it again at each show.
bool Sdl2Backend::Impl::useSurface() {
    // SDL would otherwise back the surface with a renderer texture and present the
    // whole window from it, which is what this path avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window)) return false;
    surfacePath = true;
    return true;
}

// Takes an accelerated renderer if there is one, else SDL's software one. On return both renderer
// and texture are set; if either cannot be made, BackendError is thrown.
void Sdl2Backend::Impl::makeRenderer() {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw BackendError("cannot draw into the window (" + sdl::sdlError() + ")");
    makeTexture();
}

void Sdl2Backend::Impl::makeTexture() {
    // Same memory layout as our bitmaps: 0x00BBGGRR in each 32-bit word.
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING,
                                screen.width, screen.height);
    if (!texture) throw BackendError("cannot make the screen texture (" + sdl::sdlError() + ")");
    // Nearest sampling keeps the emulated pixels hard-edged; a linear filter would blur them when
    // scaled.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
}

// Puts the current picture in the window without asking whether a refresh is due; flushIfDue does
// that. Setting lastShown starts the next interval, and clearing dirty lets waitUntil sleep to its
// full deadline.
void Sdl2Backend::Impl::show() {
    if (surfacePath) {
        showSurface();
        lastShown = clock.now();
        dirty = false;
        return;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // After a present SDL leaves the back buffer undefined, so the whole window is redrawn each
    // time. The clear also paints the bars around dst black.
    SDL_RenderClear(renderer);
    SDL_Rect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopy(renderer, texture, nullptr, &d);
    SDL_RenderPresent(renderer);
    lastShown = clock.now();
    dirty = false;
}

// Limits shows to one per frameMs. With lastShown 1000 and frameMs 17, a frame presented at 1005
// stays dirty until 1017, and later frames in between merge into it. lastShown starts far in the
// past, so the first frame goes out at once.
void Sdl2Backend::Impl::flushIfDue() {
    if (dirty && clock.now() >= lastShown + frameMs) show();
}

// Copies part of frame into the texture; r must lie inside frame. The surface path has no texture
// and returns here.
void Sdl2Backend::Impl::upload(const gfx::Rect& r) {
    if (!texture || r.empty()) return;
    SDL_Rect t{r.x, r.y, r.w, r.h};
    // The source starts at the rectangle's first pixel, but the pitch is that of a whole frame
    // row, so SDL steps over the pixels outside r.
    SDL_UpdateTexture(texture, &t, frame.row(r.y) + r.x, frame.width() * static_cast<int>(sizeof(gfx::Color)));
}

void Sdl2Backend::Impl::present(const gfx::Bitmap& b, std::span<const gfx::Rect> changed) {
    // Clipping to both the screen and the bitmap keeps the copy below from reading past b or
    // writing past the screen area of frame.
    const gfx::Rect area = gfx::Rect{0, 0, screen.width, screen.height}.intersect(b.bounds());
    for (const gfx::Rect& c : changed) {
        const gfx::Rect r = c.intersect(area);
        if (r.empty()) continue;
        // frame must be updated before upload, which reads from it and not from b. The copy also
        // lets later redraws work without the caller's bitmap.
        for (int y = r.y; y < r.bottom(); ++y) std::copy_n(b.row(y) + r.x, r.w, frame.row(y) + r.x);
        upload(r);
        addPending(r);
    }
    dirty = true;
    flushIfDue();
}

void Sdl2Backend::Impl::recreateRenderer() {
    // The texture goes first: destroying a renderer frees its textures too, and texture would then
    // dangle.
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
    makeRenderer();
    updateGeometry();
    // The new texture holds no picture yet, so all of frame is sent again.
    upload(frame.bounds());
    dirty = true;
}

gfx::Bitmap Sdl2Backend::Impl::readBack() {
    if (surfacePath) return readBackSurface();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopy(renderer, texture, nullptr, &d);
    std::vector<Uint32> px(static_cast<std::size_t>(d.w) * static_cast<std::size_t>(d.h));
    // The pixels must be read before SDL_RenderPresent, after which the back buffer is no longer
    // defined.
    int rc = SDL_RenderReadPixels(renderer, &d, SDL_PIXELFORMAT_XBGR8888, px.data(), d.w * 4);
    SDL_RenderPresent(renderer);
    lastShown = clock.now();
    dirty = false;
    // Thrown only after the present and its bookkeeping, so a failed read still leaves the show
    // state consistent.
    if (rc != 0) throw BackendError("cannot read the window back (" + sdl::sdlError() + ")");
    gfx::Bitmap out(screen.width, screen.height);
    for (int y = 0; y < screen.height; ++y) {
        // Samples the output row at the centre of each screen row. With 200 rows shown at 400, y =
        // 0 gives 1 * 400 / 400 = 1 and y = 1 gives 3 * 400 / 400 = 3.
        int oy = static_cast<int>((2 * std::int64_t{y} + 1) * d.h / (2 * std::int64_t{screen.height}));
        for (int x = 0; x < screen.width; ++x) {
            int ox = static_cast<int>((2 * std::int64_t{x} + 1) * d.w / (2 * std::int64_t{screen.width}));
            // The top byte of an XBGR8888 pixel carries no meaning, so it is masked off to match
            // the 0x00BBGGRR form of our bitmaps.
            out.row(y)[x] = px[static_cast<std::size_t>(oy) * d.w + ox] & 0x00FFFFFFu;
        }
    }
    return out;
}

}  // namespace platform
