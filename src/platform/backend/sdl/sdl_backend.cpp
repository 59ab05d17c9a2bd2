#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend/sdl/screen_fit.h"
#include "platform/backend/sdl/sdl_keys.h"

namespace platform {

namespace {

// Signals only raise a flag and poke a pipe; a small thread turns the poke into
// an SDL wake-up, since nothing of SDL may be called from a signal handler.
std::atomic<bool> gSignalled{false};
std::atomic<int> gSignalPipeWrite{-1};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void onTerminateSignal(int) {
    int saved = errno;
    gSignalled.store(true);
    int fd = gSignalPipeWrite.load();
    char c = 's';
    if (fd >= 0 && write(fd, &c, 1) < 0) {
        // Full pipe: a wake-up is already on its way.
    }
    errno = saved;
}

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown SDL error";
}

// A short tone, so that a beep is heard from the game's own sound device.
constexpr int kBeepFrames = 44100 * 150 / 1000;
constexpr int kBeepFadeFrames = 44100 * 5 / 1000;
constexpr double kBeepHz = 750.0;
constexpr float kBeepLevel = 0.3f;

class SdlAudio final : public AudioOutput {
public:
    void open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {  // stays up, as video does
            warn();
            return;
        }
        SDL_AudioSpec want{};
        SDL_AudioSpec have{};
        want.freq = 44100;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudio::callback;
        want.userdata = this;
        // No changes allowed: SDL converts to whatever the device wants.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            warn();
            return;
        }
        frames_ = std::min<int>(have.samples, 1024);
        SDL_PauseAudioDevice(device_, 0);
    }

    void close() {
        if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
    }

    int sampleRate() const override { return 44100; }
    int bufferFrames() const override { return frames_; }
    void setRenderer(AudioRenderer* r) override {
        std::lock_guard lock(mutex_);
        renderer_ = r;
    }
    bool audible() const override { return device_ != 0; }

    void beep() {
        std::lock_guard lock(mutex_);
        beepPos_ = 0;
        beepActive_ = true;
    }

private:
    static void warn() {
        std::cerr << "zoo: no sound device could be opened (" << sdlError() << "); continuing without sound\n";
    }

    static void callback(void* self, Uint8* stream, int len) {
        static_cast<SdlAudio*>(self)->fill(reinterpret_cast<float*>(stream),
                                           len / static_cast<int>(2 * sizeof(float)));
    }

    void fill(float* out, int frames) {
        std::lock_guard lock(mutex_);
        if (renderer_)
            renderer_->render(out, frames);
        else
            std::fill(out, out + 2 * frames, 0.0f);
        if (!beepActive_) return;
        for (int i = 0; i < frames && beepPos_ < kBeepFrames; ++i, ++beepPos_) {
            int edge = std::min(beepPos_, kBeepFrames - 1 - beepPos_);
            float env = edge < kBeepFadeFrames ? static_cast<float>(edge) / kBeepFadeFrames : 1.0f;
            float v = kBeepLevel * env *
                      static_cast<float>(std::sin(2.0 * M_PI * kBeepHz * beepPos_ / 44100.0));
            for (int c = 0; c < 2; ++c) out[2 * i + c] = std::clamp(out[2 * i + c] + v, -1.0f, 1.0f);
        }
        if (beepPos_ >= kBeepFrames) beepActive_ = false;
    }

    SDL_AudioDeviceID device_ = 0;
    int frames_ = 1024;
    std::mutex mutex_;  // the renderer and the beep, shared with the audio thread
    AudioRenderer* renderer_ = nullptr;
    bool beepActive_ = false;
    int beepPos_ = 0;
};

struct CachedCursor {
    gfx::Bitmap pixels, mask;
    int hotX = 0, hotY = 0, scale = 1;
    SDL_Cursor* cursor = nullptr;
};

// Cursors are few (glove, hand, hourglass, a form's own); this only bounds a caller
// that keeps making new ones.
constexpr std::size_t kMaxCursors = 64;

// Past this many separate rectangles waiting for one refresh, the whole screen goes.
constexpr std::size_t kMaxPendingRects = 32;

std::string lowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The OpenGL renderer string of the current context, or "" when there is none.
std::string glRendererName() {
    if (!SDL_GL_GetCurrentContext()) return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return "";
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Names Mesa and others give their CPU rasterizers.
bool isSoftwareRasterizer(const std::string& glRenderer) {
    std::string n = lowerCase(glRenderer);
    for (const char* s : {"llvmpipe", "softpipe", "swrast", "software", "lavapipe"})
        if (n.find(s) != std::string::npos) return true;
    return false;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

// Reads one pixel of a surface as 0x00BBGGRR.
gfx::Color surfacePixel(const SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch +
                     static_cast<std::ptrdiff_t>(x) * s->format->BytesPerPixel;
    Uint32 v = 0;
    switch (s->format->BytesPerPixel) {
        case 1: v = *p; break;
        case 2: v = *reinterpret_cast<const Uint16*>(p); break;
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

#if defined(__SANITIZE_ADDRESS__)
#define ZOO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOO_LEAK_CHECKED 1
#endif
#endif
#if defined(ZOO_LEAK_CHECKED)
// D-Bus, which SDL starts for the screen saver and input methods, keeps one buffer it
// never frees; leak-checked runs should report our leaks, not that one.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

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

    std::vector<CachedCursor> cursors;
    bool cursorShown = true;

    SdlAudio audioOut;

    int signalPipe[2] = {-1, -1};
    std::thread signalThread;
    struct sigaction oldInt{}, oldTerm{};
    bool signalsInstalled = false;

    Impl(const ScreenInfo& s, bool fullscreen, const std::string& title) : screen(s) {
        try {
            open(fullscreen, title);
        } catch (...) {
            close();
            throw;
        }
    }
    ~Impl() { close(); }

    void open(bool fullscreen, const std::string& title) {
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
            throw BackendError("cannot open a window (" + sdlError() + "); run with --headless to play without one");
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
        if (!window) throw BackendError("cannot open a window (" + sdlError() + ")");
        choosePresentation();

        SDL_DisplayMode mode;
        int display = SDL_GetWindowDisplayIndex(window);
        if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
            frameMs = (1000 + mode.refresh_rate - 1) / mode.refresh_rate;

        wakeEvent = SDL_RegisterEvents(1);
        if (wakeEvent == static_cast<Uint32>(-1)) throw BackendError("cannot register an SDL event (" + sdlError() + ")");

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

    // Picks the renderer or the window surface and says which on standard error.
    void choosePresentation() {
        const char* env = std::getenv("ZOO_PRESENT");
        const std::string forced = env ? env : "";
        std::string why;
        if (forced == "renderer") {
            makeRenderer();
            why = "forced by ZOO_PRESENT=renderer (" + rendererName() + ")";
        } else if (forced == "surface") {
            why = "forced by ZOO_PRESENT=surface";
            if (!useSurface()) {
                why += ", but the window has no surface (" + sdlError() + "); " + rendererName();
                makeRenderer();
            }
        } else {
            if (!forced.empty()) why = "ZOO_PRESENT=" + forced + " is neither surface nor renderer; ";
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            std::optional<std::string> software;
            if (!renderer) {
                software = "no accelerated renderer (" + sdlError() + ")";
            } else {
                SDL_RendererInfo info{};
                SDL_GetRendererInfo(renderer, &info);
                std::string gl = glRendererName();
                if (!(info.flags & SDL_RENDERER_ACCELERATED) || std::strcmp(info.name, "software") == 0)
                    software = std::string("SDL's renderer \"") + info.name + "\" draws in software";
                else if (isSoftwareRasterizer(gl))
                    software = "the OpenGL renderer \"" + gl + "\" is a software rasterizer";
                if (software) {
                    SDL_DestroyRenderer(renderer);
                    renderer = nullptr;
                }
            }
            if (software) {
                why += *software;
                if (!useSurface()) {
                    why += ", but the window has no surface (" + sdlError() + ")";
                    makeRenderer();
                }
            } else {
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

    std::string rendererName() const {
        SDL_RendererInfo info{};
        if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "no renderer";
        std::string n = std::string("SDL renderer \"") + info.name + "\"";
        if (std::string gl = glRendererName(); !gl.empty()) n += ", OpenGL \"" + gl + "\"";
        return n;
    }

    bool useSurface() {
        // SDL would otherwise back the surface with a renderer texture and present the
        // whole window from it, which is what this path avoids.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(window)) return false;
        surfacePath = true;
        return true;
    }

    void makeRenderer() {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) throw BackendError("cannot draw into the window (" + sdlError() + ")");
        makeTexture();
    }

    void makeTexture() {
        // Same memory layout as our bitmaps: 0x00BBGGRR in each 32-bit word.
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING,
                                    screen.width, screen.height);
        if (!texture) throw BackendError("cannot make the screen texture (" + sdlError() + ")");
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }

    void close() {
        audioOut.close();
        uninstallSignals();
        for (auto& c : cursors) SDL_FreeCursor(c.cursor);
        cursors.clear();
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

    void installSignals() {
        if (pipe2(signalPipe, O_CLOEXEC) != 0)
            throw BackendError(std::string("cannot make the signal pipe: ") + std::strerror(errno));
        fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
        gSignalled.store(false);
        gSignalPipeWrite.store(signalPipe[1]);
        signalThread = std::thread([this] {
            char c = 0;
            for (;;) {
                ssize_t n = read(signalPipe[0], &c, 1);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0 || c == 'q') return;
                wake();
            }
        });
        struct sigaction sa{};
        sa.sa_handler = &onTerminateSignal;
        sigemptyset(&sa.sa_mask);
        // A second signal of the kind ends a program that no longer answers.
        sa.sa_flags = SA_RESETHAND;
        sigaction(SIGINT, &sa, &oldInt);
        sigaction(SIGTERM, &sa, &oldTerm);
        signalsInstalled = true;
    }

    void uninstallSignals() {
        if (signalsInstalled) {
            sigaction(SIGINT, &oldInt, nullptr);
            sigaction(SIGTERM, &oldTerm, nullptr);
            signalsInstalled = false;
        }
        gSignalPipeWrite.store(-1);
        if (signalThread.joinable()) {
            char c = 'q';
            while (write(signalPipe[1], &c, 1) < 0 && errno == EINTR) {
            }
            signalThread.join();
        }
        for (int& fd : signalPipe) {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
    }

    void wake() {
        if (wakePending.exchange(true)) return;  // one wake-up in flight is enough
        SDL_Event ev{};
        ev.type = wakeEvent;
        if (SDL_PushEvent(&ev) != 1) wakePending.store(false);
    }

    void checkSignal() {
        if (gSignalled.exchange(false)) {
            InputEvent ev;
            ev.kind = InputEvent::Kind::Quit;
            queue.push_back(ev);
        }
    }

    void updateGeometry() {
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

    void takeSurfaceFormat() {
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
        alpha = surface->format->Amask;
    }

    gfx::Point mapPointer(int wx, int wy) const {
        // Window coordinates to output pixels (they differ on scaled high-density displays).
        std::int64_t ox = winW > 0 ? std::int64_t{wx} * outW / winW : wx;
        std::int64_t oy = winH > 0 ? std::int64_t{wy} * outH / winH : wy;
        return sdl::toScreen(dst, screen.width, screen.height, static_cast<int>(ox), static_cast<int>(oy));
    }

    Uint32 toSurface(gfx::Color c) const {
        if (convert == Convert::SwapRB) return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu) | alpha;
        return convert == Convert::Same ? c | alpha : c;
    }

    // Output pixels [o, o + n) of one row (columns counted inside dst), from the
    // screen row src, written to out.
    void drawRow(const gfx::Color* src, int o, int n, Uint8* out) {
        Uint32* row = convert == Convert::Other ? (rowBuf.resize(static_cast<std::size_t>(n)), rowBuf.data())
                                                : reinterpret_cast<Uint32*>(out);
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
    SDL_Rect drawToSurface(const gfx::Rect& r) {
        if (dst.empty() || r.empty()) return {0, 0, 0, 0};
        const std::int64_t W = screen.width, H = screen.height;
        const int x0 = static_cast<int>(ceilDiv(std::int64_t{r.x} * dst.w, W));
        const int x1 = static_cast<int>(ceilDiv(std::int64_t{r.right()} * dst.w, W));
        const int y0 = static_cast<int>(ceilDiv(std::int64_t{r.y} * dst.h, H));
        const int y1 = static_cast<int>(ceilDiv(std::int64_t{r.bottom()} * dst.h, H));
        if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
        const int bpp = surface->format->BytesPerPixel;
        const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * static_cast<std::size_t>(bpp);
        auto* base = static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(dst.x + x0) * bpp;
        for (int y = y0; y < y1; ++y) {
            Uint8* out = base + static_cast<std::ptrdiff_t>(dst.y + y) * surface->pitch;
            const int sy = srcY[static_cast<std::size_t>(y)];
            if (y > y0 && srcY[static_cast<std::size_t>(y - 1)] == sy)
                std::memcpy(out, out - surface->pitch, bytes);  // the same screen row again
            else
                drawRow(frame.row(sy), x0, x1 - x0, out);
        }
        return {dst.x + x0, dst.y + y0, x1 - x0, y1 - y0};
    }

    void showSurface() {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        if (!s) return;  // the window is going away; the next size change brings a new one
        if (s != surface || s->w != outW || s->h != outH) updateGeometry();
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        if (pendingAll) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
            drawToSurface({0, 0, screen.width, screen.height});
        } else {
            outRects.clear();
            for (const gfx::Rect& r : pending)
                if (SDL_Rect o = drawToSurface(r); o.w > 0) outRects.push_back(o);
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (pendingAll || exposeAll)
            SDL_UpdateWindowSurface(window);
        else if (!outRects.empty())
            SDL_UpdateWindowSurfaceRects(window, outRects.data(), static_cast<int>(outRects.size()));
        pending.clear();
        pendingAll = false;
        exposeAll = false;
    }

    void addPending(const gfx::Rect& r) {
        if (pendingAll) return;
        for (const gfx::Rect& p : pending)
            if (p.intersect(r) == r) return;
        pending.push_back(r);
        if (pending.size() > kMaxPendingRects) {
            pending.clear();
            pendingAll = true;
        }
    }

    void show() {
        if (surfacePath) {
            showSurface();
            lastShown = clock.now();
            dirty = false;
            return;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Rect d{dst.x, dst.y, dst.w, dst.h};
        SDL_RenderCopy(renderer, texture, nullptr, &d);
        SDL_RenderPresent(renderer);
        lastShown = clock.now();
        dirty = false;
    }

    void flushIfDue() {
        if (dirty && clock.now() >= lastShown + frameMs) show();
    }

    void upload(const gfx::Rect& r) {
        if (!texture || r.empty()) return;
        SDL_Rect t{r.x, r.y, r.w, r.h};
        SDL_UpdateTexture(texture, &t, frame.row(r.y) + r.x, frame.width() * static_cast<int>(sizeof(gfx::Color)));
    }

    void present(const gfx::Bitmap& b, std::span<const gfx::Rect> changed) {
        const gfx::Rect area = gfx::Rect{0, 0, screen.width, screen.height}.intersect(b.bounds());
        for (const gfx::Rect& c : changed) {
            const gfx::Rect r = c.intersect(area);
            if (r.empty()) continue;
            for (int y = r.y; y < r.bottom(); ++y) std::copy_n(b.row(y) + r.x, r.w, frame.row(y) + r.x);
            upload(r);
            addPending(r);
        }
        dirty = true;
        flushIfDue();
    }

    void recreateRenderer() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        texture = nullptr;
        renderer = nullptr;
        makeRenderer();
        updateGeometry();
        upload(frame.bounds());
        dirty = true;
    }

    static int classicButton(Uint8 b) {
        switch (b) {
            case SDL_BUTTON_LEFT: return 1;
            case SDL_BUTTON_RIGHT: return 2;
            case SDL_BUTTON_MIDDLE: return 4;
            default: return 0;
        }
    }

    // Turns one SDL event into input (queued) or window housekeeping. True for a wake().
    bool handle(const SDL_Event& e) {
        using K = InputEvent::Kind;
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                ev.kind = K::Quit;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        ev.kind = K::FocusLost;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        updateGeometry();
                        pendingAll = true;
                        dirty = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        exposeAll = true;
                        dirty = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION:
                pointer = mapPointer(e.motion.x, e.motion.y);
                ev.kind = K::MouseMove;
                ev.x = pointer.x;
                ev.y = pointer.y;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                ev.button = classicButton(e.button.button);
                if (ev.button == 0) break;
                pointer = mapPointer(e.button.x, e.button.y);
                ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp;
                ev.x = pointer.x;
                ev.y = pointer.y;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                ev.key = sdl::virtualKey(e.key.keysym);
                if (ev.key != 0) ev.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
                break;
            case SDL_TEXTINPUT:
                ev.kind = K::Text;
                ev.text = e.text.text;
                break;
            case SDL_RENDER_TARGETS_RESET:
                upload(frame.bounds());
                dirty = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                if (!surfacePath) recreateRenderer();
                break;
            default:
                if (e.type == wakeEvent) {
                    wakePending.store(false);
                    return true;
                }
                break;
        }
        if (ev.kind != K::None) queue.push_back(std::move(ev));
        return false;
    }

    // Taking events from SDL's queue is cheap; asking the X server for new ones is
    // not, and a loop of yields would do it thousands of times a second.
    bool takeQueued() {
        SDL_Event e;
        bool woke = false;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) woke = handle(e) || woke;
        return woke;
    }

    bool pollInput(InputEvent& out) {
        flushIfDue();
        checkSignal();
        if (queue.empty()) {
            TimeMs now = clock.now();
            if (now != lastPump) {
                SDL_PumpEvents();
                lastPump = now;
            }
            SDL_Event e;
            while (queue.empty() && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
                handle(e);
        }
        if (queue.empty()) return false;
        out = std::move(queue.front());
        queue.pop_front();
        return true;
    }

    void waitUntil(TimeMs deadline) {
        for (;;) {
            flushIfDue();
            checkSignal();
            if (!queue.empty()) return;
            TimeMs now = clock.now();
            if (now >= deadline) return;
            TimeMs until = dirty ? std::min(deadline, lastShown + frameMs) : deadline;
            // SDL counts its timeout from its own millisecond tick, which can end up to a
            // millisecond before ours reaches the deadline; one more keeps a timer's wait
            // to a single sleep. Never 0: that would only poll, and the loop would spin.
            TimeMs left = until - now;
            int timeout = left >= INT_MAX ? INT_MAX : static_cast<int>(std::max<TimeMs>(left + 1, 1));
            SDL_Event e;
            int got = SDL_WaitEventTimeout(&e, timeout);
            lastPump = clock.now();  // the wait asked the X server already
            if (!got) continue;
            bool woke = handle(e);
            woke = takeQueued() || woke;
            checkSignal();
            if (woke || !queue.empty()) {
                flushIfDue();
                return;
            }
        }
    }

    SDL_Cursor* cursorFor(const CursorImage& img) {
        int s = wholeFactor >= 2 ? wholeFactor : 1;  // the cursor grows with the screen
        for (auto& c : cursors)
            if (c.scale == s && c.hotX == img.hotX && c.hotY == img.hotY && c.pixels == img.pixels &&
                c.mask == img.mask)
                return c.cursor;
        int w = img.pixels.width(), h = img.pixels.height();
        if (w <= 0 || h <= 0) return nullptr;
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w * s, h * s, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surf) return nullptr;
        bool masked = img.mask.width() == w && img.mask.height() == h;
        for (int y = 0; y < h * s; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surf->pixels) + y * surf->pitch);
            for (int x = 0; x < w * s; ++x) {
                int sx = x / s, sy = y / s;
                gfx::Color c = img.pixels.at(sx, sy);
                bool transparent = masked && img.mask.at(sx, sy) != gfx::kBlack;
                row[x] = transparent ? 0u
                                     : 0xFF000000u | (static_cast<Uint32>(gfx::red(c)) << 16) |
                                           (static_cast<Uint32>(gfx::green(c)) << 8) |
                                           static_cast<Uint32>(gfx::blue(c));
            }
        }
        int hx = std::clamp(img.hotX, 0, w - 1) * s, hy = std::clamp(img.hotY, 0, h - 1) * s;
        SDL_Cursor* cursor = SDL_CreateColorCursor(surf, hx, hy);
        SDL_FreeSurface(surf);
        if (!cursor) return nullptr;
        if (cursors.size() >= kMaxCursors) {
            auto old = std::find_if(cursors.begin(), cursors.end(),
                                    [](const CachedCursor& c) { return c.cursor != SDL_GetCursor(); });
            if (old != cursors.end()) {
                SDL_FreeCursor(old->cursor);
                cursors.erase(old);
            }
        }
        cursors.push_back({img.pixels, img.mask, img.hotX, img.hotY, s, cursor});
        return cursor;
    }

    void setCursor(const CursorImage* img, bool visible) {
        SDL_Cursor* c = img ? cursorFor(*img) : nullptr;
        if (!c) c = SDL_GetDefaultCursor();
        if (c && c != SDL_GetCursor()) SDL_SetCursor(c);
        if (visible != cursorShown) {
            SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
            cursorShown = visible;
        }
    }

    void warpPointer(gfx::Point p) {
        // The centre of the emulated pixel, in window coordinates.
        const std::int64_t ox = dst.x + (2 * std::int64_t{p.x} + 1) * dst.w / (2 * std::int64_t{screen.width});
        const std::int64_t oy = dst.y + (2 * std::int64_t{p.y} + 1) * dst.h / (2 * std::int64_t{screen.height});
        SDL_WarpMouseInWindow(window, static_cast<int>(outW > 0 ? ox * winW / outW : ox),
                              static_cast<int>(outH > 0 ? oy * winH / outH : oy));
    }

    gfx::Bitmap readBack() {
        if (surfacePath) {
            if (dirty) show();
            if (!surface) throw BackendError("cannot read the window back (it has no surface)");
            if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
                throw BackendError("cannot read the window back (" + sdlError() + ")");
            gfx::Bitmap out(screen.width, screen.height);
            for (int y = 0; y < screen.height; ++y) {
                int oy = dst.y + static_cast<int>((2 * std::int64_t{y} + 1) * dst.h / (2 * std::int64_t{screen.height}));
                for (int x = 0; x < screen.width; ++x) {
                    int ox = dst.x + static_cast<int>((2 * std::int64_t{x} + 1) * dst.w / (2 * std::int64_t{screen.width}));
                    out.row(y)[x] = surfacePixel(surface, ox, oy);
                }
            }
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
            return out;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_Rect d{dst.x, dst.y, dst.w, dst.h};
        SDL_RenderCopy(renderer, texture, nullptr, &d);
        std::vector<Uint32> px(static_cast<std::size_t>(d.w) * static_cast<std::size_t>(d.h));
        int rc = SDL_RenderReadPixels(renderer, &d, SDL_PIXELFORMAT_XBGR8888, px.data(), d.w * 4);
        SDL_RenderPresent(renderer);
        lastShown = clock.now();
        dirty = false;
        if (rc != 0) throw BackendError("cannot read the window back (" + sdlError() + ")");
        gfx::Bitmap out(screen.width, screen.height);
        for (int y = 0; y < screen.height; ++y) {
            int oy = static_cast<int>((2 * std::int64_t{y} + 1) * d.h / (2 * std::int64_t{screen.height}));
            for (int x = 0; x < screen.width; ++x) {
                int ox = static_cast<int>((2 * std::int64_t{x} + 1) * d.w / (2 * std::int64_t{screen.width}));
                out.row(y)[x] = px[static_cast<std::size_t>(oy) * d.w + ox] & 0x00FFFFFFu;
            }
        }
        return out;
    }
};

Sdl2Backend::Sdl2Backend(const ScreenInfo& screen, bool fullscreen, const std::string& title)
    : impl_(std::make_unique<Impl>(screen, fullscreen, title)) {}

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
