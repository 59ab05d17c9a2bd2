/*
 * Turns an SDL key event into one classic virtual-key number by a fixed chain of tests, where the
 * first match returns. The layout's keycode is tried first, for letters, digits and named keys,
 * and the scancode, which is the key's physical place, only for what is left. A key that no test
 * knows gives 0. No state is kept, so the result depends on the event alone.
 */
#include "platform/backend/sdl/sdl_keys.h"

namespace platform::sdl {

int virtualKey(const SDL_Keysym& key) {
    const SDL_Keycode k = key.sym;
    const SDL_Scancode s = key.scancode;
    // Letters and digits follow the layout where it types them; on layouts that
    // type other letters there (Cyrillic, the Czech top row) the key's place decides.
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    // The codes are the ASCII values, so SDLK_5 gives '0' + 5 = 53.
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    switch (k) {
        case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_RETURN2: return 13;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_PRINTSCREEN: return 44;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        // Left and right share one code here, so callers cannot tell the sides apart; the two GUI
        // keys keep separate codes.
        case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL: case SDLK_RCTRL: return 17;
        case SDLK_LALT: case SDLK_RALT: return 18;
        case SDLK_PAUSE: return 19;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_LGUI: return 91;
        case SDLK_RGUI: return 92;
        case SDLK_APPLICATION: return 93;
        // Keypad digits have keycodes of their own, so keypad 5 gives 101 and not 53. The modifier
        // state, Num Lock included, is not looked at.
        case SDLK_KP_0: return 96;
        case SDLK_KP_1: return 97;
        case SDLK_KP_2: return 98;
        case SDLK_KP_3: return 99;
        case SDLK_KP_4: return 100;
        case SDLK_KP_5: return 101;
        case SDLK_KP_6: return 102;
        case SDLK_KP_7: return 103;
        case SDLK_KP_8: return 104;
        case SDLK_KP_9: return 105;
        case SDLK_KP_MULTIPLY: return 106;
        case SDLK_KP_PLUS: return 107;
        case SDLK_KP_MINUS: return 109;
        case SDLK_KP_PERIOD: return 110;
        case SDLK_KP_DIVIDE: return 111;
        case SDLK_NUMLOCKCLEAR: return 144;
        case SDLK_SCROLLLOCK: return 145;
        default: break;
    }
    // F5 gives 112 + 4 = 116; F13 and above pass the remaining tests too and end as 0.
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    // Reached only when the keycode matched nothing above: a Cyrillic key in the place of A gives
    // 65.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return 'A' + (s - SDL_SCANCODE_A);
    // SDL numbers these places 1 to 9 and then 0, so zero cannot share the subtraction and has its
    // own case below.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return '1' + (s - SDL_SCANCODE_1);
    // Punctuation keys are named by their place on the keyboard, as the classic codes are.
    switch (s) {
        case SDL_SCANCODE_0: return '0';
        case SDL_SCANCODE_SEMICOLON: return 186;
        case SDL_SCANCODE_EQUALS: return 187;
        case SDL_SCANCODE_COMMA: return 188;
        case SDL_SCANCODE_MINUS: return 189;
        case SDL_SCANCODE_PERIOD: return 190;
        case SDL_SCANCODE_SLASH: return 191;
        case SDL_SCANCODE_GRAVE: return 192;
        case SDL_SCANCODE_LEFTBRACKET: return 219;
        case SDL_SCANCODE_BACKSLASH: return 220;
        case SDL_SCANCODE_RIGHTBRACKET: return 221;
        case SDL_SCANCODE_APOSTROPHE: return 222;
        case SDL_SCANCODE_NONUSBACKSLASH: return 226;
        default: return 0;
    }
}

}  // namespace platform::sdl
