// The real window, under Xvfb in the test run.
#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "platform/backend/sdl/make_backend.h"

namespace platform {
namespace {

bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

class SdlBackend : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveDisplay()) GTEST_SKIP() << "no display";
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

// The ways the emulated screen lands in a 1280 x 1024 display: a whole factor in a
// window, letterboxed full screen, one to one, and shrunk to fit.
struct Geometry {
    int w, h;
    bool fullscreen;
    const char* name;
};
constexpr Geometry kGeometries[] = {
    {640, 480, false, "640x480 window"},
    {640, 480, true, "640x480 full screen"},
    {1024, 768, false, "1024x768 window"},
    {1600, 1200, false, "1600x1200 window, shrunk"},
};

// Quadrants in colours that tell red from blue, and two lone pixels.
gfx::Bitmap quadrants(int w, int h) {
    gfx::Bitmap f(w, h);
    f.fillRect({0, 0, w / 2, h / 2}, gfx::rgb(255, 0, 0));
    f.fillRect({w / 2, 0, w - w / 2, h / 2}, gfx::rgb(0, 255, 0));
    f.fillRect({0, h / 2, w / 2, h - h / 2}, gfx::rgb(0, 0, 255));
    f.fillRect({w / 2, h / 2, w - w / 2, h - h / 2}, gfx::rgb(12, 34, 56));
    f.setPixel(100, 100, gfx::kWhite);
    f.setPixel(101, 100, gfx::rgb(1, 2, 3));
    return f;
}

// Whole factors show every pixel exactly; a shrunk fit drops some rows and columns,
// so there only pixels amid their own colour are compared.
void expectShows(const gfx::Bitmap& shown, const gfx::Bitmap& want, bool exact) {
    ASSERT_EQ(shown.width(), want.width());
    ASSERT_EQ(shown.height(), want.height());
    int wrong = 0;
    for (int y = 0; y < want.height() && wrong < 5; ++y)
        for (int x = 0; x < want.width() && wrong < 5; ++x) {
            if (!exact) {
                bool uniform = true;
                for (int dy = -2; dy <= 2 && uniform; ++dy)
                    for (int dx = -2; dx <= 2 && uniform; ++dx)
                        uniform = want.pixel(x + dx, y + dy) == want.at(x, y) && want.inside(x + dx, y + dy);
                if (!uniform) continue;
            }
            if (shown.at(x, y) != want.at(x, y)) {
                ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << shown.at(x, y) << " instead of "
                              << want.at(x, y);
                ++wrong;
            }
        }
}

TEST_F(SdlBackend, PresentedFrameIsWhatTheWindowShows) {
    for (const Geometry& g : kGeometries) {
        SCOPED_TRACE(g.name);
        Sdl2Backend b(ScreenInfo{g.w, g.h, 24, 1, 15}, g.fullscreen);
        EXPECT_FALSE(b.isHeadless());
        EXPECT_FALSE(b.clock().isVirtual());
        if (const char* forced = std::getenv("ZOO_PRESENT")) {
            EXPECT_EQ(b.presentation(), std::string(forced) == "surface" ? Sdl2Backend::Presentation::Surface
                                                                        : Sdl2Backend::Presentation::Renderer);
        }

        gfx::Bitmap frame = quadrants(g.w, g.h);
        frame.setPixel(101, 100, gfx::kBlack);
        b.present(frame);
        // A second frame right after the first may wait for the next refresh; it must still win.
        frame.setPixel(101, 100, gfx::rgb(1, 2, 3));
        b.present(frame);
        b.waitUntil(b.clock().now() + 40);
        expectShows(b.readBack(), frame, b.scale() >= 1);

        // Cursors made, hidden and shown again; a beep on the sound device.
        CursorImage glove{gfx::Bitmap(32, 32, gfx::Bitmap::Format::Color, gfx::rgb(200, 150, 100)),
                          gfx::Bitmap(32, 32, gfx::Bitmap::Format::Mono, gfx::kBlack), 15, 10};
        glove.mask.fillRect({0, 0, 32, 8}, gfx::kWhite);
        b.setCursor(&glove, true);
        b.setCursor(&glove, false);
        b.setCursor(nullptr, true);
        b.beep();
    }
}

// Only the rectangles a present names are taken from its frame, on every path and
// geometry: inside them the window shows the new frame, elsewhere the old one, even
// where the new frame differs (a caller's promise the backend relies on).
TEST_F(SdlBackend, ChangedRectanglesReplaceOnlyTheirPixels) {
    for (const Geometry& g : kGeometries) {
        SCOPED_TRACE(g.name);
        Sdl2Backend b(ScreenInfo{g.w, g.h, 24, 1, 15}, g.fullscreen);
        const gfx::Bitmap before = quadrants(g.w, g.h);
        b.present(before);
        gfx::Bitmap after(g.w, g.h, gfx::Bitmap::Format::Color, gfx::rgb(250, 200, 7));
        for (int y = 0; y < g.h; y += 3)
            for (int x = y % 5; x < g.w; x += 5) after.setPixel(x, y, gfx::rgb(3, 90, 160));
        // Odd places and sizes, one across a quadrant edge, one overlapping it, one at the corner.
        const gfx::Rect changed[] = {{101, 37, 52, 48}, {g.w / 2 - 7, g.h / 2 - 3, 15, 9},
                                     {120, 60, 40, 40}, {g.w - 13, g.h - 1, 13, 1}};
        // Twice within one refresh: the rectangles of both presents reach the window.
        b.presentChanged(after, std::span<const gfx::Rect>(changed, 2));
        b.presentChanged(after, std::span<const gfx::Rect>(changed + 2, 2));
        b.waitUntil(b.clock().now() + 40);
        gfx::Bitmap want = before;
        for (const gfx::Rect& r : changed)
            for (int y = r.y; y < r.bottom(); ++y)
                for (int x = r.x; x < r.right(); ++x) want.setPixel(x, y, after.at(x, y));
        expectShows(b.readBack(), want, b.scale() >= 1);
    }
}

// Waits until deadline, taking any input the window system sends meanwhile. False if a
// wait ended early with no input: woken.
bool waitPastInput(Backend& b, TimeMs deadline) {
    for (;;) {
        b.waitUntil(deadline);
        bool input = false;
        InputEvent ev;
        while (b.pollInput(ev)) input = true;
        if (b.clock().now() >= deadline) return true;
        if (!input) return false;
    }
}

TEST_F(SdlBackend, WakeFromAnotherThreadEndsAWait) {
    Sdl2Backend b(ScreenInfo{640, 480, 24, 1, 15});
    TimeMs deadline = b.clock().now() + 20000;
    // Window events may arrive with a wake and end the same wait; keep waking until one
    // wait ends by the wake alone.
    std::atomic<bool> done{false};
    std::thread t([&] {
        while (!done) {
            b.wake();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    EXPECT_FALSE(waitPastInput(b, deadline));
    done = true;
    t.join();
    EXPECT_LT(b.clock().now(), deadline);
}

TEST_F(SdlBackend, AWakeEndsOneWaitOnly) {
    Sdl2Backend b(ScreenInfo{640, 480, 24, 1, 15});
    b.wake();
    b.waitUntil(b.clock().now() + 20000);
    EXPECT_TRUE(waitPastInput(b, b.clock().now() + 20));
}

TEST_F(SdlBackend, TerminatingSignalBecomesQuit) {
    Sdl2Backend b(ScreenInfo{640, 480, 24, 1, 15});
    InputEvent ev;
    while (b.pollInput(ev)) {
    }
    std::raise(SIGTERM);
    b.waitUntil(b.clock().now() + 20000);
    bool quit = false;
    while (b.pollInput(ev)) quit = quit || ev.kind == InputEvent::Kind::Quit;
    EXPECT_TRUE(quit);
}

TEST_F(SdlBackend, AudioDeviceCallsTheRenderer) {
    Sdl2Backend b(ScreenInfo{640, 480, 24, 1, 15});
    EXPECT_EQ(b.audio().sampleRate(), 44100);
    EXPECT_LE(b.audio().bufferFrames(), 1024);
    if (!b.audio().audible()) GTEST_SKIP() << "no audio device";
    struct Renderer : AudioRenderer {
        std::mutex m;
        std::condition_variable cv;
        int frames = 0;
        void render(float* out, int n) override {
            std::fill(out, out + 2 * n, 0.0f);
            std::lock_guard lock(m);
            frames += n;
            cv.notify_all();
        }
    } r;
    b.audio().setRenderer(&r);
    {
        std::unique_lock lock(r.m);
        EXPECT_TRUE(r.cv.wait_for(lock, std::chrono::seconds(10), [&] { return r.frames > 0; }));
    }
    b.audio().setRenderer(nullptr);  // after this the renderer is never called again
    int seen;
    {
        std::lock_guard lock(r.m);
        seen = r.frames;
    }
    b.waitUntil(b.clock().now() + 100);
    std::lock_guard lock(r.m);
    EXPECT_EQ(r.frames, seen);
}

TEST_F(SdlBackend, SdlEventsBecomeInputEvents) {
    Sdl2Backend b(ScreenInfo{640, 480, 24, 1, 15});
    const int k = b.scale();
    if (k < 1) GTEST_SKIP() << "the display is too small for a whole factor";
    waitPastInput(b, b.clock().now() + 50);  // the window's own first events
    InputEvent ev;

    using K = InputEvent::Kind;
    auto motion = [k](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x * k + k / 2;  // inside the emulated pixel (x, y)
        e.motion.y = y * k + k / 2;
        return e;
    };
    auto button = [k](Uint32 type, Uint8 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x * k;
        e.button.y = y * k;
        return e;
    };
    auto key = [](Uint32 type, SDL_Keycode sym, SDL_Scancode scan) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scan;
        return e;
    };
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "\xc5\xa1");
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event quit{};
    quit.type = SDL_QUIT;

    struct Case {
        SDL_Event in;
        InputEvent::Kind kind;
        int x = 0, y = 0, button = 0, key = 0;
        std::string text;
    };
    const Case cases[] = {
        {motion(10, 20), K::MouseMove, 10, 20},
        {motion(639, 479), K::MouseMove, 639, 479},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 6), K::MouseDown, 5, 6, 1},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 6), K::MouseUp, 5, 6, 1},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 7, 8), K::MouseDown, 7, 8, 2},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 7, 8), K::MouseUp, 7, 8, 4},
        {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 7, 8), K::None},  // no classic button: dropped
        {key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN), K::KeyDown, 0, 0, 0, 13},
        {key(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), K::KeyUp, 0, 0, 0, 27},
        {text, K::Text, 0, 0, 0, 0, "\xc5\xa1"},
        {focus, K::FocusLost},
        {quit, K::Quit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.in.type));
        SDL_Event e = c.in;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        bool got = b.pollInput(ev);
        // Whatever the window system adds meanwhile (enter, expose) is skipped.
        while (got && c.kind != K::None && ev.kind != c.kind) got = b.pollInput(ev);
        if (c.kind == K::None) {
            EXPECT_TRUE(!got || ev.kind != K::MouseDown);
            continue;
        }
        ASSERT_TRUE(got);
        EXPECT_EQ(ev.x, c.x);
        EXPECT_EQ(ev.y, c.y);
        EXPECT_EQ(ev.button, c.button);
        EXPECT_EQ(ev.key, c.key);
        EXPECT_EQ(ev.text, c.text);
    }
    EXPECT_EQ(b.pointer(), (gfx::Point{7, 8}));
}

TEST(MakeBackend, HeadlessOptionGivesTheHeadlessBackend) {
    Options o;
    o.headless = true;
    o.screen.width = 800;
    o.screen.height = 600;
    auto b = makeBackend(o);
    EXPECT_TRUE(b->isHeadless());
    EXPECT_EQ(b->screen().width, 800);
}

}  // namespace
}  // namespace platform
