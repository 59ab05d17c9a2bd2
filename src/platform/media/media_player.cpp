/*
 * Turns commands set as text on a form's control into calls on one MciDevice, and brings that
 * device's completion codes back to onDone as form events. The device is created on first need;
 * until then, state queries answer as for a closed device. Video frames reach windows through one
 * adapter shared by all players, which looks the window up by handle on every call and remembers
 * which device hooked its repaint.
 */
#include "platform/media/media_player.h"

#include <cctype>
#include <unordered_map>

#include "platform/runtime/runtime_error.h"
#include "platform/ui/window.h"

namespace platform::media {
namespace {

// Frames go onto a window's own surface: what it shows, not its persistent image,
// so a repaint of an auto-redraw box brings its image back.
class UiVideoWindows final : public VideoWindows {
public:
    std::optional<gfx::Point> clientSize(gfx::Handle h) override {
        ui::Window* w = ui::Window::fromHandle(h);
        if (!w) return std::nullopt;
        gfx::Rect c = w->clientRect();
        return gfx::Point{c.w, c.h};
    }
    void show(gfx::Handle h, const gfx::Bitmap& frame, const gfx::Rect& dest) override {
        ui::Window* w = ui::Window::fromHandle(h);
        if (!w) return;
        gfx::Rect r = drawScaled(w->surface(), dest, frame);
        // An empty rectangle means clipping left nothing drawn, so there is no change to announce.
        if (!r.empty()) w->surfaceChanged(r);
    }
    // The window calls the hook from its own repaint, so it never outlives it; the
    // device unhooks before it goes away or shows its frames elsewhere.
    void hookPaint(gfx::Handle h, const void* owner, FrameSource source) override {
        ui::Window* w = ui::Window::fromHandle(h);
        if (!w) return;
        // The last device to hook a window owns it. If A hooks window 7 and then B does, A's later
        // unhookPaint finds B here and leaves B's hook alone.
        owners_[h] = owner;
        w->onPaint = [w, source = std::move(source)](const gfx::Rect& r) {
            gfx::Rect dest;
            // Clipped to r, so only the area being repainted is drawn over.
            if (const gfx::Bitmap* f = source(dest)) drawScaled(w->surface(), dest, *f, r);
        };
    }
    void unhookPaint(gfx::Handle h, const void* owner) override {
        auto it = owners_.find(h);
        if (it == owners_.end() || it->second != owner) return;
        owners_.erase(it);
        if (ui::Window* w = ui::Window::fromHandle(h)) w->onPaint = nullptr;
    }

private:
    std::unordered_map<gfx::Handle, const void*> owners_;  // who hooked each window
};

// All devices must share this instance, since owners_ can settle hooks between two players only if
// it sees both.
UiVideoWindows& uiWindows() {
    static UiVideoWindows w;
    return w;
}

std::string lower(const std::string& s) {
    std::string r = s;
    // tolower is undefined for negative values, which a plain char above 127 can be; hence the
    // cast to unsigned char.
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

MediaPlayer::MediaPlayer(ui::Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

MediaPlayer::~MediaPlayer() = default;

MciDevice& MediaPlayer::device() {
    if (!device_) {
        MciDevice::Events ev;
        ev.post = [this](int code) { done(code, false); };
        ev.raise = [this](int code) { done(code, true); };
        device_ = std::make_unique<MciDevice>(loop(), std::move(ev), &uiWindows());
    }
    return *device_;
}

void MediaPlayer::done(int code, bool now) {
    // onDone is read when the handler runs, not when the report is made, so a callback assigned
    // after setCommand still gets a queued report.
    auto handler = [this, code] {
        if (onDone) onDone(code);
    };
    if (now)
        raise(handler);
    else
        postEvent(handler);
}

void MediaPlayer::setCommand(const std::string& command) {
    // Notify, From and To are for this command alone.
    NotifyFlag n = notify_;
    // Cleared before the dispatch, so even an unknown command uses them up. After From = 15 and a
    // Play, the next Play gets no start, while From() still reads 15 through lastFrom_.
    notify_ = NotifyFlag::Unset;
    std::optional<std::int64_t> from = from_, to = to_;
    from_.reset();
    to_.reset();
    if (from) lastFrom_ = *from;
    if (to) lastTo_ = *to;
    commandError_ = 0;
    commandErrorMessage_.clear();

    const std::string c = lower(command);
    if (c == "open")
        device().open(deviceKindFromText(deviceType_), fileName_, n);
    else if (c == "play")
        device().play(from, to, n);
    else if (c == "close")
        device().close(n);
    else if (c == "stop")
        device().stop(n);
    else {
        commandError_ = err::IllegalCall;
        commandErrorMessage_ = Name() + ": unknown command \"" + command + "\"";
    }
}

int MediaPlayer::Mode() const { return device_ ? device_->mode() : kModeNotOpen; }
std::int64_t MediaPlayer::Position() const { return device_ ? device_->position() : 0; }

int MediaPlayer::Error() const {
    // A command rejected here never reached the device, so its error hides the device's older one
    // until the next setCommand.
    if (commandError_) return commandError_;
    return device_ ? device_->error() : 0;
}

std::string MediaPlayer::ErrorMessage() const {
    if (commandError_) return commandErrorMessage_;
    return device_ ? device_->errorMessage() : std::string();
}

void MediaPlayer::window(gfx::Handle hWnd) { device().window(hWnd); }
void MediaPlayer::window(const ui::Window& w) { device().window(w.hWnd()); }
void MediaPlayer::putDestination() { device().putDestination(); }
void MediaPlayer::update(gfx::Handle hDC) { device().update(hDC); }

void MediaPlayer::formUnloading() {
    // Tests device_ directly, because device() would create one during the unload.
    if (device_) device_->closeQuietly();
}

void MediaPlayer::copyFrom(const Control& e) {
    Control::copyFrom(e);
    // Another kind of control gives nullptr, and only the base part is copied. File name, pending
    // range and device stay behind.
    if (auto* m = dynamic_cast<const MediaPlayer*>(&e)) {
        deviceType_ = m->deviceType_;
        wait_ = m->wait_;
        shareable_ = m->shareable_;
        timeFormat_ = m->timeFormat_;
    }
}

}  // namespace platform::media
