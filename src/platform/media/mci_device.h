#pragma once
// One open media device ("WaveAudio" or "AVIVideo") and its play, on the runtime
// clock: position, mode and the end of a play are computed from the clock and
// scheduled on the event loop, never taken from the audio thread. The audio
// output only renders samples. Completions are reported through Events, by the
// notification rules of the media player control:
//   - every command takes a tri-state notify setting (explicit True, explicit False,
//     or unset);
//   - a play reports when it ends, when Close cuts it and when another Play
//     replaces it, unless its setting was False;
//   - Open and Close report only when their setting was True;
//   - a command that fails still reports (as a failure) wherever a success would
//     have, so that nobody waits for ever for a file that is missing;
//   - reports are queued (Events::post), except the natural end of a play, which
//     is raised from the loop callback that ends it (Events::raise).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/handles.h"
#include "platform/media/mixer.h"
#include "platform/media/video.h"
#include "platform/media/wav.h"
#include "platform/runtime/event_loop.h"

namespace platform::media {

// Mode values as the control reports them.
inline constexpr int kModeNotOpen = 524;
inline constexpr int kModeStopped = 525;
inline constexpr int kModePlaying = 526;

// Completion codes handed to Done.
inline constexpr int kNotifySuccessful = 1;
inline constexpr int kNotifySuperseded = 2;
inline constexpr int kNotifyAborted = 4;
inline constexpr int kNotifyFailure = 8;

enum class NotifyFlag { Unset, True, False };

enum class DeviceKind { Unknown, WaveAudio, AVIVideo };
// "WaveAudio" / "AVIVideo" without regard to case; anything else is Unknown
// (the file's content decides then).
DeviceKind deviceKindFromText(const std::string& s);

// Where video frames are shown: windows found by their handle. The ui glue
// implements it; tests may give their own.
class VideoWindows {
public:
    virtual ~VideoWindows() = default;
    // The client size of window hWnd, or nullopt when there is no such window.
    virtual std::optional<gfx::Point> clientSize(gfx::Handle hWnd) = 0;
    // Draws frame onto the window's own surface (not its persistent image),
    // scaled into dest (client pixels).
    virtual void show(gfx::Handle hWnd, const gfx::Bitmap& frame, const gfx::Rect& dest) = 0;

    // The frame a device shows now and where (nullptr: none).
    using FrameSource = std::function<const gfx::Bitmap*(gfx::Rect& dest)>;
    // From now on every repaint of window hWnd (shown again, refreshed, uncovered)
    // draws source's frame over what the repaint put back, for owner; a hook by
    // another owner replaces it. unhookPaint removes owner's own hook only. Handles
    // of windows that are gone are ignored. Windows without repaints need neither.
    virtual void hookPaint(gfx::Handle /*hWnd*/, const void* /*owner*/, FrameSource /*source*/) {}
    virtual void unhookPaint(gfx::Handle /*hWnd*/, const void* /*owner*/) {}
};

// Copies src scaled (nearest neighbour) into dest of dst, clipped to dst (and to
// clip); returns the changed rectangle.
gfx::Rect drawScaled(gfx::Bitmap& dst, const gfx::Rect& dest, const gfx::Bitmap& src);
gfx::Rect drawScaled(gfx::Bitmap& dst, const gfx::Rect& dest, const gfx::Bitmap& src, const gfx::Rect& clip);

class MciDevice {
public:
    struct Events {
        std::function<void(int code)> post;   // queue a Done
        std::function<void(int code)> raise;  // raise a Done now (already inside a loop callback)
    };
    // Maps a program path onto the file system; throws RuntimeError when it is
    // missing. Default: the files layer's resolver.
    using Resolve = std::function<std::string(const std::string&)>;

    MciDevice(EventLoop& loop, Events events, VideoWindows* windows = nullptr, Resolve resolve = {});
    ~MciDevice();
    MciDevice(const MciDevice&) = delete;
    MciDevice& operator=(const MciDevice&) = delete;

    // --- commands: they never throw; a failure sets error() and reports as above.
    // Opens fileName as type (closing whatever was open, silently).
    void open(DeviceKind type, const std::string& fileName, NotifyFlag notify);
    // Plays from..to inclusive: frames for video, milliseconds for sound. Without
    // from, from the current position (from the start when that is the end);
    // without to, to the end. A video play shows frame `from` before it returns.
    void play(std::optional<std::int64_t> from, std::optional<std::int64_t> to, NotifyFlag notify);
    void close(NotifyFlag notify);
    // Ends a running play (reporting it as cut); the device stays open.
    void stop(NotifyFlag notify);
    // Stops and closes without any report (the owner is going away).
    void closeQuietly();

    // --- video output
    // Frames are shown in window hWnd from now on (0: nowhere). Once a frame has
    // been put there, a repaint of that window shows the current frame again (a
    // box shown after a frame went into it while hidden shows that frame), until
    // the device closes or shows its frames elsewhere.
    void window(gfx::Handle hWnd);
    // The destination rectangle in that window; nullopt = its whole client area.
    void putDestination(std::optional<gfx::Rect> dest = std::nullopt);
    // Paints the current frame at (0, 0) of the DC, at the destination's size.
    void update(gfx::Handle hDC);

    // --- state
    bool isOpen() const { return type_ != DeviceKind::Unknown; }
    DeviceKind type() const { return type_; }
    int mode() const;
    bool playing() const { return mode() == kModePlaying; }
    // Frames for video, milliseconds for sound.
    std::int64_t position() const;
    std::int64_t length() const;
    const VideoClip* video() const { return video_.get(); }
    const Sound* sound() const { return sound_.get(); }
    // The frame that shows now (nullptr when no video is open).
    const gfx::Bitmap* currentFrame() const;
    // The mixer voice of the running sound play (0 when silent or none).
    Mixer::VoiceId voice() const { return play_.voice; }

    // 0 after a command that worked; else a classic error number with a message.
    int error() const { return error_; }
    const std::string& errorMessage() const { return errorMessage_; }

    static std::string defaultResolve(const std::string& programPath);

private:
    struct Play {
        bool active = false;
        NotifyFlag notify = NotifyFlag::Unset;
        TimeMs start = 0;
        double endAt = 0;  // exact end, ms on the runtime clock
        std::int64_t from = 0, to = 0;
        TaskId endTask = 0, frameTask = 0;
        Mixer::VoiceId voice = 0;
        std::int64_t shown = -1;  // last frame drawn into the display window
    };

    void fail(int number, const std::string& message);
    void succeed() {
        error_ = 0;
        errorMessage_.clear();
    }
    void report(NotifyFlag n, int code, bool onlyIfTrue);
    // Ends the running play: stops its voice and tasks; returns whether one ran.
    bool stopPlay(std::int64_t keepPosition);
    void finishPlay();         // the end callback
    void frameTick();          // a frame boundary during a video play
    void scheduleFrameTick();
    std::int64_t playPosition(TimeMs now) const;
    gfx::Rect destination() const;
    void showFrame(std::int64_t frame);
    void unhookWindow();

    EventLoop& loop_;
    Events events_;
    VideoWindows* windows_;
    Resolve resolve_;
    Lifetime lifetime_;

    DeviceKind type_ = DeviceKind::Unknown;
    std::string fileName_;
    std::shared_ptr<const Sound> sound_;
    std::shared_ptr<const VideoClip> video_;
    std::int64_t position_ = 0;
    Play play_;

    gfx::Handle hWnd_ = gfx::kNoHandle;
    std::optional<gfx::Rect> dest_;  // nullopt = the whole client area
    bool destSet_ = false;           // no put yet: the frame's own size at (0, 0)
    bool placed_ = false;            // a frame went into the window since it was set

    int error_ = 0;
    std::string errorMessage_;
};

}  // namespace platform::media
