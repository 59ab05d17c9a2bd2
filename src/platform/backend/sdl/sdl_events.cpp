// SDL events become input: the queue, polling and waiting without spinning, wake-ups.
#include <SDL.h>

#include <algorithm>
#include <climits>

#include "platform/backend/sdl/sdl_impl.h"
#include "platform/backend/sdl/sdl_keys.h"

namespace platform {

void Sdl2Backend::Impl::wake() {
    if (wakePending.exchange(true)) return;  // one wake-up in flight is enough
    SDL_Event ev{};
    ev.type = wakeEvent;
    if (SDL_PushEvent(&ev) != 1) wakePending.store(false);
}

int Sdl2Backend::Impl::classicButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

// Turns one SDL event into input (queued) or window housekeeping. True for a wake().
bool Sdl2Backend::Impl::handle(const SDL_Event& e) {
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
bool Sdl2Backend::Impl::takeQueued() {
    SDL_Event e;
    bool woke = false;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) woke = handle(e) || woke;
    return woke;
}

bool Sdl2Backend::Impl::pollInput(InputEvent& out) {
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

void Sdl2Backend::Impl::waitUntil(TimeMs deadline) {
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

void Sdl2Backend::Impl::warpPointer(gfx::Point p) {
    // The centre of the emulated pixel, in window coordinates.
    const std::int64_t ox = dst.x + (2 * std::int64_t{p.x} + 1) * dst.w / (2 * std::int64_t{screen.width});
    const std::int64_t oy = dst.y + (2 * std::int64_t{p.y} + 1) * dst.h / (2 * std::int64_t{screen.height});
    SDL_WarpMouseInWindow(window, static_cast<int>(outW > 0 ? ox * winW / outW : ox),
                          static_cast<int>(outH > 0 ? oy * winH / outH : oy));
}

}  // namespace platform
