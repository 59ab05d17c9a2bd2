/*
 * Plays sound and video clips against the event loop's clock. Opening picks the kind and takes a
 * shared clip from the media library; a play then records its range, start and exact end in play_,
 * from which position, mode and the frame due are computed on demand. Two loop tasks drive a play:
 * one ends it, the other steps video frames and re-arms itself. Every way a play ends goes through
 * stopPlay, which freezes position_ and clears play_, so callers copy the notify flag first.
 * Frames reach a window by direct drawing plus a repaint hook, which must be removed before the
 * device or its window handle goes.
 */
#include "platform/media/mci_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/files/paths.h"
#include "platform/gfx/dc.h"
#include "platform/media/media_library.h"
#include "platform/runtime/runtime_error.h"

namespace platform::media {
namespace {

bool equalsNoCase(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) return false;
    // The casts matter: tolower is undefined for negative values, which a plain char above 127 can
    // be.
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// What a file holds, from its RIFF header, when the caller named no device type.
DeviceKind sniff(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char h[12] = {};
    // A file that can't be opened or has fewer than 12 bytes stays Unknown, and open turns that
    // into an error.
    if (!in.read(h, sizeof h)) return DeviceKind::Unknown;
    if (std::memcmp(h, "RIFF", 4) != 0) return DeviceKind::Unknown;
    // Bytes 4 to 7 hold the RIFF size and are skipped; the form type follows at offset 8.
    if (std::memcmp(h + 8, "WAVE", 4) == 0) return DeviceKind::WaveAudio;
    if (std::memcmp(h + 8, "AVI ", 4) == 0) return DeviceKind::AVIVideo;
    return DeviceKind::Unknown;
}

// Rounds up so that a task never runs before the moment it waits for; the small allowance keeps
// floating-point noise such as 40.0000001 from becoming 41.
TimeMs ceilMs(double t) { return static_cast<TimeMs>(std::ceil(t - 1e-6)); }

constexpr int kErrNotOpen = 5;  // the classic "illegal function call"

}  // namespace

DeviceKind deviceKindFromText(const std::string& s) {
    if (equalsNoCase(s, "WaveAudio")) return DeviceKind::WaveAudio;
    if (equalsNoCase(s, "AVIVideo")) return DeviceKind::AVIVideo;
    return DeviceKind::Unknown;
}

gfx::Rect drawScaled(gfx::Bitmap& dst, const gfx::Rect& dest, const gfx::Bitmap& src) {
    return drawScaled(dst, dest, src, dst.bounds());
}

gfx::Rect drawScaled(gfx::Bitmap& dst, const gfx::Rect& dest, const gfx::Bitmap& src, const gfx::Rect& clip) {
    gfx::Rect k = dest.intersect(dst.bounds()).intersect(clip);
    if (k.empty() || src.empty()) return {};
    // At equal size no scaling is needed, so whole row pieces are copied. Mono targets are left
    // out because their pixels must go through setPixel.
    if (dest.w == src.width() && dest.h == src.height() && !dst.isMono()) {
        for (int y = k.y; y < k.bottom(); ++y)
            std::memcpy(dst.row(y) + k.x, src.row(y - dest.y) + (k.x - dest.x),
                        static_cast<std::size_t>(k.w) * sizeof(gfx::Color));
        return k;
    }
    // Source columns are the same for every row, so they are worked out once. Offsets count from
    // dest.x, not from the clipped edge, so clipping doesn't shift the picture. With a source 4
    // wide and dest 8 wide at x = 0, columns 0 to 7 read 0,0,1,1,2,2,3,3. The product is 64-bit to
    // avoid overflow.
    std::vector<int> xs(static_cast<std::size_t>(k.w));
    for (int x = 0; x < k.w; ++x)
        xs[static_cast<std::size_t>(x)] =
            static_cast<int>(static_cast<std::int64_t>(k.x + x - dest.x) * src.width() / dest.w);
    for (int y = k.y; y < k.bottom(); ++y) {
        int sy = static_cast<int>(static_cast<std::int64_t>(y - dest.y) * src.height() / dest.h);
        const gfx::Color* s = src.row(sy);
        if (dst.isMono()) {
            for (int x = 0; x < k.w; ++x) dst.setPixel(k.x + x, y, s[xs[static_cast<std::size_t>(x)]]);
        } else {
            gfx::Color* d = dst.row(y) + k.x;
            for (int x = 0; x < k.w; ++x) d[x] = s[xs[static_cast<std::size_t>(x)]];
        }
    }
    return k;
}

std::string MciDevice::defaultResolve(const std::string& programPath) {
    return files::defaultResolver().resolveExisting(programPath).string();
}

MciDevice::MciDevice(EventLoop& loop, Events events, VideoWindows* windows, Resolve resolve)
    : loop_(loop), events_(std::move(events)), windows_(windows),
      resolve_(resolve ? std::move(resolve) : Resolve(&MciDevice::defaultResolve)) {}

MciDevice::~MciDevice() { closeQuietly(); }

void MciDevice::fail(int number, const std::string& message) {
    error_ = number;
    errorMessage_ = message;
}

// With onlyIfTrue, used for a command's own result, just an explicit True posts. Without it, used
// for plays, Unset posts too. False silences both.
void MciDevice::report(NotifyFlag n, int code, bool onlyIfTrue) {
    bool wanted = onlyIfTrue ? n == NotifyFlag::True : n != NotifyFlag::False;
    if (wanted && events_.post) events_.post(code);
}

// Video example: from 10 at 25 fps, 100 ms after the start gives 10 + floor(2.5) = 12. The tiny
// addend keeps a product that should be whole from being floored to the frame before. A late
// callback can't push the result beyond play_.to.
std::int64_t MciDevice::playPosition(TimeMs now) const {
    double elapsed = double(now - play_.start);
    if (elapsed < 0) elapsed = 0;
    std::int64_t p;
    if (type_ == DeviceKind::AVIVideo)
        p = play_.from + static_cast<std::int64_t>(std::floor(elapsed * video_->fps / 1000.0 + 1e-9));
    else
        p = play_.from + static_cast<std::int64_t>(elapsed);
    return std::min(p, play_.to);
}

// A play whose time is up counts as stopped even while play_.active is still set, because its end
// task may not have run yet.
int MciDevice::mode() const {
    if (!isOpen()) return kModeNotOpen;
    if (play_.active && double(loop_.now()) < play_.endAt) return kModePlaying;
    return kModeStopped;
}

std::int64_t MciDevice::position() const {
    return play_.active ? playPosition(loop_.now()) : position_;
}

std::int64_t MciDevice::length() const {
    if (video_) return video_->frameCount();
    if (sound_) return sound_->lengthMs();
    return 0;
}

// The pointer refers into video_, so it must not be kept across a close or another open. The clamp
// keeps the index within the clip's frames.
const gfx::Bitmap* MciDevice::currentFrame() const {
    if (!video_ || video_->frames.empty()) return nullptr;
    std::int64_t p = std::clamp<std::int64_t>(position(), 0, video_->frameCount() - 1);
    return &video_->frames[static_cast<std::size_t>(p)];
}

// keepPosition has to be worked out before the call, since clearing play_ loses the start and
// range that position() uses. Task ids of 0 mean nothing is scheduled.
bool MciDevice::stopPlay(std::int64_t keepPosition) {
    if (!play_.active) return false;
    if (play_.endTask) loop_.cancel(play_.endTask);
    if (play_.frameTask) loop_.cancel(play_.frameTask);
    Mixer::global().stop(play_.voice);
    position_ = keepPosition;
    play_ = Play{};
    return true;
}

// The order counts: unhookWindow needs the old hWnd_, so it runs before the handle is reset.
// fileName_ and the error state are kept, which lets a later Play on the closed device name the
// file in its message.
void MciDevice::closeQuietly() {
    stopPlay(0);
    unhookWindow();
    type_ = DeviceKind::Unknown;
    sound_.reset();
    video_.reset();
    position_ = 0;
    hWnd_ = gfx::kNoHandle;
    dest_.reset();
    destSet_ = false;
}

void MciDevice::open(DeviceKind type, const std::string& fileName, NotifyFlag notify) {
    closeQuietly();
    fileName_ = fileName;
    try {
        std::string path = resolve_(fileName);
        // Content is examined just when no type was given; a named type is taken as it is.
        if (type == DeviceKind::Unknown) type = sniff(path);
        if (type == DeviceKind::WaveAudio)
            sound_ = MediaLibrary::global().sound(path, fileName);
        else if (type == DeviceKind::AVIVideo)
            video_ = MediaLibrary::global().video(path, fileName);
        else
            throw RuntimeError(err::DeviceIO, fileName + ": no device type given and the file is neither wave audio nor AVI video");
    } catch (const RuntimeError& e) {
        sound_.reset();
        video_.reset();
        fail(e.number(), e.what());
        report(notify, kNotifyFailure, true);
        return;
    }
    // Set only after loading succeeded, so a failed open leaves isOpen() false.
    type_ = type;
    succeed();
    report(notify, kNotifySuccessful, true);
}

void MciDevice::play(std::optional<std::int64_t> from, std::optional<std::int64_t> to, NotifyFlag notify) {
    const TimeMs now = loop_.now();
    if (!isOpen()) {
        fail(kErrNotOpen, fileName_.empty() ? "Play: no device is open" : fileName_ + ": Play on a device that is not open");
        report(notify, kNotifyFailure, false);
        return;
    }
    const bool video = type_ == DeviceKind::AVIVideo;
    const std::int64_t last = video ? video_->frameCount() - 1 : sound_->lengthMs();
    // The play it replaces ends here and reports (superseded, or ended if its time was up).
    std::int64_t here = position();
    // This comes before the range check, so a play refused for its range has still ended the one
    // that was running.
    if (play_.active) {
        NotifyFlag old = play_.notify;
        int code = double(now) >= play_.endAt ? kNotifySuccessful : kNotifySuperseded;
        stopPlay(here);
        report(old, code, false);
    }
    // With 10 frames last is 9: a device resting at 9 restarts at 0, one resting at 4 goes on from
    // 4.
    std::int64_t f = from ? *from : (position_ >= last ? 0 : position_);
    std::int64_t t = to ? *to : last;
    // A clip without frames has last = -1, so every range is refused here and no frame is indexed.
    if (f < 0 || t < 0 || f > last || t > last || f > t) {
        fail(err::SubscriptOutOfRange, fileName_ + ": play range " + std::to_string(f) + " to " + std::to_string(t) +
                                           " is outside 0 to " + std::to_string(last));
        report(notify, kNotifyFailure, false);
        return;
    }
    play_.active = true;
    play_.notify = notify;
    play_.start = now;
    play_.from = f;
    play_.to = t;
    // Video gets one frame more than t - f because the last frame is also held for its full time:
    // 0 to 9 at 25 fps lasts 400 ms. Sound positions are points in time, so 0 to 1000 lasts 1000
    // ms.
    play_.endAt = video ? double(now) + double(t - f + 1) * 1000.0 / video_->fps : double(now + (t - f));
    succeed();
    if (video) {
        // Must precede scheduleFrameTick, which counts on from play_.shown.
        showFrame(f);
        scheduleFrameTick();
    } else {
        AudioOutput& out = loop_.backend().audio();
        // Without audible output the play has no voice but still runs and ends on time, as the
        // clock alone decides that.
        if (out.audible()) {
            Mixer& m = Mixer::global();
            m.attach(out);
            play_.voice = m.start(sound_, f * kMixRate / 1000, t * kMixRate / 1000);
        }
    }
    play_.endTask = loop_.schedule(lifetime_, ceilMs(play_.endAt), [this] { finishPlay(); });
}

void MciDevice::finishPlay() {
    if (!play_.active) return;
    // This task is the one running now, so stopPlay must not cancel it.
    play_.endTask = 0;
    // Covers a final frame whose tick hasn't run by the time the play ends.
    if (type_ == DeviceKind::AVIVideo && play_.shown != play_.to) showFrame(play_.to);
    NotifyFlag n = play_.notify;
    stopPlay(play_.to);
    // Last: the handler may issue new commands on this device.
    if (n != NotifyFlag::False && events_.raise) events_.raise(kNotifySuccessful);
}

void MciDevice::scheduleFrameTick() {
    std::int64_t next = play_.shown + 1;
    if (next > play_.to) return;
    // Measured from the start of the play rather than from the last tick, so rounding and delays
    // don't add up. At 30 fps frame 1 is due at 33.3 ms and its tick runs at 34, when playPosition
    // already gives 1.
    double at = double(play_.start) + double(next - play_.from) * 1000.0 / video_->fps;
    if (at >= play_.endAt) return;
    play_.frameTask = loop_.schedule(lifetime_, ceilMs(at), [this] { frameTick(); });
}

void MciDevice::frameTick() {
    if (!play_.active || type_ != DeviceKind::AVIVideo) return;
    play_.frameTask = 0;
    // Taken from the clock, so a late tick skips the frames it missed instead of falling behind.
    std::int64_t p = playPosition(loop_.now());
    if (p != play_.shown) showFrame(p);
    scheduleFrameTick();
}

void MciDevice::window(gfx::Handle hWnd) {
    // Naming the same window again keeps its hook. A new window stays without a frame until the
    // next showFrame.
    if (hWnd != hWnd_) {
        unhookWindow();
        hWnd_ = hWnd;
        placed_ = false;
    }
    succeed();
}

void MciDevice::unhookWindow() {
    if (windows_ && hWnd_ != gfx::kNoHandle) windows_->unhookPaint(hWnd_, this);
    placed_ = false;
}

void MciDevice::putDestination(std::optional<gfx::Rect> dest) {
    dest_ = dest;
    destSet_ = true;
    succeed();
}

// Three cases: before any put, the video's own size; after a put with a rectangle, that rectangle;
// after a put without one, the window's present client area, or the video's size if there is no
// window.
gfx::Rect MciDevice::destination() const {
    gfx::Rect natural{0, 0, video_ ? video_->width : 0, video_ ? video_->height : 0};
    if (!destSet_) return natural;
    if (dest_) return *dest_;
    if (windows_ && hWnd_ != gfx::kNoHandle)
        if (auto size = windows_->clientSize(hWnd_)) return {0, 0, size->x, size->y};
    return natural;
}

void MciDevice::showFrame(std::int64_t frame) {
    // Recorded even when nothing can be drawn, so that frame ticks keep advancing without a
    // window.
    play_.shown = frame;
    if (!windows_ || hWnd_ == gfx::kNoHandle || !video_) return;
    if (!windows_->clientSize(hWnd_)) return;  // the window is gone
    windows_->show(hWnd_, video_->frames[static_cast<std::size_t>(frame)], destination());
    if (!placed_) {
        // From now on the window's repaints bring the current frame back, as a
        // video window repaints itself; a box hidden meanwhile shows it when shown.
        placed_ = true;
        // Hooked once per window. The callback asks for frame and destination at each repaint, so
        // it follows later puts. It captures this, which is why the destructor has to unhook
        // through closeQuietly.
        windows_->hookPaint(hWnd_, this, [this](gfx::Rect& dest) -> const gfx::Bitmap* {
            const gfx::Bitmap* f = placed_ ? currentFrame() : nullptr;
            if (f) dest = destination();
            return f;
        });
    }
}

void MciDevice::update(gfx::Handle hDC) {
    const gfx::Bitmap* frame = currentFrame();
    if (!frame) {
        fail(kErrNotOpen, fileName_ + ": update without an open video");
        return;
    }
    auto* dc = gfx::HandleTable::global().lookupAs<gfx::DeviceContext>(hDC);
    if (!dc) {
        fail(kErrNotOpen, fileName_ + ": update into an unknown device context " + std::to_string(hDC));
        return;
    }
    gfx::Rect d = destination();
    // Only the destination's size is used here; its x and y apply to the window.
    gfx::Rect changed = drawScaled(dc->drawBitmap(), {0, 0, d.w, d.h}, *frame);
    if (!changed.empty()) dc->drawn(changed);
    succeed();
}

void MciDevice::stop(NotifyFlag notify) {
    if (play_.active) {
        NotifyFlag n = play_.notify;
        // A play past its end whose end task hasn't run yet is reported as completed, not as cut.
        int code = double(loop_.now()) >= play_.endAt ? kNotifySuccessful : kNotifyAborted;
        stopPlay(position());
        report(n, code, false);
    }
    succeed();
    report(notify, isOpen() ? kNotifySuccessful : kNotifyFailure, true);
}

void MciDevice::close(NotifyFlag notify) {
    // Running stop first gets the play's own report out; closeQuietly alone would drop it. Unset
    // keeps stop from adding a report for itself.
    stop(NotifyFlag::Unset);
    closeQuietly();
    succeed();
    report(notify, kNotifySuccessful, true);
}

}  // namespace platform::media
