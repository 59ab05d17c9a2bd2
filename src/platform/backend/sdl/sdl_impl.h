#pragma once
// What the files of the SDL backend share: its state (Sdl2Backend::Impl), whose
// parts each live in the file of their job. Private to this folder.
#include <SDL.h>
#include <csignal>

#include <atomic>
#include <climits>
#include <deque>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/sdl/sdl_audio.h"
#include "platform/backend/sdl/sdl_backend.h"

namespace platform {

namespace sdl {

inline std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown SDL error";
}

struct CachedCursor {
    gfx::Bitmap pixels, mask;
    int hotX = 0, hotY = 0, scale = 1;
    SDL_Cursor* cursor = nullptr;
};

}  // namespace sdl

struct Sdl2Backend::Impl {
    ScreenInfo screen;
    RealClock clock;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The surface path: no renderer; changed rectangles are drawn into the window's
    // own surface and only they are sent to the display.
    bool surfacePath = false;
    SDL_Surface* surface = nullptr;  // as last taken from the window; SDL owns it
    std::vector<int> srcX, srcY;     // for each output column and row inside dst, its screen pixel
    enum class Convert { Same, SwapRB, Other } convert = Convert::Other;
    Uint32 alpha = 0;
    std::vector<Uint32> rowBuf;
    std::vector<gfx::Rect> pending;  // changed since the last show (screen pixels)
    bool pendingAll = true;          // everything, bars included
    bool exposeAll = false;          // the surface is right but the window lost its picture
    std::vector<SDL_Rect> outRects;
    Uint32 wakeEvent = static_cast<Uint32>(-1);
    std::atomic<bool> wakePending{false};

    std::deque<InputEvent> queue;
    gfx::Point pointer;

    int winW = 1, winH = 1, outW = 1, outH = 1;
    gfx::Rect dst;
    int wholeFactor = 1;

    gfx::Bitmap frame;  // the last frame, to show again after a lost renderer
    bool dirty = false;
    TimeMs lastShown = INT64_MIN / 2;
    TimeMs frameMs = 17;
    TimeMs lastPump = -1;

    std::vector<sdl::CachedCursor> cursors;
    // The system arrow, for the default pointer: SDL's own default leaves the
    // window without a cursor of its own, which a bare X server shows as a cross.
    SDL_Cursor* arrow = nullptr;
    bool cursorShown = true;

    sdl::SdlAudio audioOut;

    int signalPipe[2] = {-1, -1};
    std::thread signalThread;
    struct sigaction oldInt{}, oldTerm{};
    bool signalsInstalled = false;

    // sdl_backend.cpp: the window's life and geometry.
    Impl(const ScreenInfo& s, bool fullscreen, const std::string& title);
    ~Impl();
    void open(bool fullscreen, const std::string& title);
    void close();
    void updateGeometry();
    gfx::Point mapPointer(int wx, int wy) const;

    // sdl_present.cpp: the presentation choice, the renderer path, showing frames.
    void choosePresentation();
    std::string rendererName() const;
    bool useSurface();
    void makeRenderer();
    void makeTexture();
    void show();
    void flushIfDue();
    void upload(const gfx::Rect& r);
    void present(const gfx::Bitmap& b, std::span<const gfx::Rect> changed);
    void recreateRenderer();
    gfx::Bitmap readBack();

    // sdl_surface.cpp: the surface path.
    void takeSurfaceFormat();
    Uint32 toSurface(gfx::Color c) const;
    void drawRow(const gfx::Color* src, int o, int n, Uint8* out);
    SDL_Rect drawToSurface(const gfx::Rect& r);
    void showSurface();
    void addPending(const gfx::Rect& r);
    gfx::Bitmap readBackSurface();

    // sdl_events.cpp: input and wake-ups.
    static int classicButton(Uint8 b);
    bool handle(const SDL_Event& e);
    bool takeQueued();
    bool pollInput(InputEvent& out);
    void waitUntil(TimeMs deadline);
    void wake();
    void warpPointer(gfx::Point p);

    // sdl_signals.cpp: SIGINT and SIGTERM as Quit.
    void installSignals();
    void uninstallSignals();
    void checkSignal();

    // sdl_cursors.cpp: the cursor cache.
    SDL_Cursor* cursorFor(const CursorImage& img);
    void setCursor(const CursorImage* img, bool visible);
    void freeCursors();
};

}  // namespace platform
