#include "platform/backend/sdl/screen_fit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_keys.h"

namespace platform::sdl {
namespace {

TEST(ScreenFit, WholeFactorsWhereTheyFitElseShrinkKeepingAspect) {
    struct Case {
        int outW, outH, w, h;
        gfx::Rect expected;
    };
    const Case cases[] = {
        {640, 480, 640, 480, {0, 0, 640, 480}},
        {1024, 768, 640, 480, {192, 144, 640, 480}},      // centred at 1x
        {1920, 1080, 640, 480, {320, 60, 1280, 960}},     // 2x, bars on every side
        {1920, 1200, 800, 600, {160, 0, 1600, 1200}},     // 2x exactly in height
        {1279, 960, 640, 480, {319, 240, 640, 480}},      // 2x misses by one pixel: stays 1x
        {1280, 720, 1024, 768, {160, 0, 960, 720}},       // too small: height decides
        {800, 1000, 1024, 768, {0, 200, 800, 600}},       // too small: width decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outW) + "x" + std::to_string(c.outH));
        EXPECT_EQ(fitRect(c.outW, c.outH, c.w, c.h), c.expected);
    }
    EXPECT_EQ(wholeScale(1280, 1024 - 32, 640, 480), 2);
    EXPECT_EQ(wholeScale(1366, 740, 1024, 768), 0);
}

TEST(ScreenFit, PointerMapsBackToEmulatedPixelsAndClampsOnTheBars) {
    const gfx::Rect twice{320, 60, 1280, 960};  // 640 x 480 at 2x
    const gfx::Rect shrunk{160, 0, 960, 720};   // 1024 x 768 at 0.9375
    struct Case {
        gfx::Rect dst;
        int w, h, ox, oy;
        gfx::Point expected;
    };
    const Case cases[] = {
        {twice, 640, 480, 320, 60, {0, 0}},
        {twice, 640, 480, 321, 61, {0, 0}},
        {twice, 640, 480, 322, 62, {1, 1}},
        {twice, 640, 480, 1599, 1019, {639, 479}},
        {twice, 640, 480, 0, 0, {0, 0}},            // left and top bars
        {twice, 640, 480, 1919, 1079, {639, 479}},  // right and bottom bars
        {twice, 640, 480, -50, 500, {0, 220}},      // outside the window while captured
        {shrunk, 1024, 768, 160 + 959, 719, {1022, 766}},
        {shrunk, 1024, 768, 160 + 480, 360, {512, 384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ox) + "," + std::to_string(c.oy));
        EXPECT_EQ(toScreen(c.dst, c.w, c.h, c.ox, c.oy), c.expected);
    }
}

TEST(Keys, SdlKeysBecomeClassicVirtualKeyCodes) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scan;
        int vk;
    };
    const Case cases[] = {
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_a, SDL_SCANCODE_A, 'A'},
        {SDLK_z, SDL_SCANCODE_Y, 'Z'},           // German/Czech layout: the layout's letter
        {SDLK_0, SDL_SCANCODE_0, '0'},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, 101},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {0x444, SDL_SCANCODE_L, 'L'},            // Cyrillic letter on the L key
        {0x11B, SDL_SCANCODE_2, '2'},            // Czech top row types a letter on the 2 key
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
    };
    for (const Case& c : cases) {
        SDL_Keysym k{};
        k.sym = c.sym;
        k.scancode = c.scan;
        EXPECT_EQ(virtualKey(k), c.vk) << "key " << c.sym;
    }
}

}  // namespace
}  // namespace platform::sdl
