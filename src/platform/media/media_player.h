#pragma once
// The media player control: a hidden control of a form that plays one wave sound
// ("WaveAudio") or one AVI video ("AVIVideo") at a time. Screens drive it by its
// properties, as the classic control was driven by their numbers:
//
//     MMControl1.setCommand("Close");
//     MMControl1.setDeviceType("WaveAudio");
//     MMControl1.setFileName(cesta_dat + "\\INTRO\\STARS.WAV");
//     MMControl1.setNotify(true);        // for the next command only
//     MMControl1.setCommand("Open");
//     MMControl1.setCommand("Play");     // returns at once; Mode() is 526 while it plays
//     MMControl1.onDone = [this](int) { MMControl1_Done(); };
//
// Video goes into windows by typed calls on the open device, never by parsing
// text, so file names with blanks are fine:
//
//     MMControl1.window(video_zajice.hWnd());   // frames are shown there from now on
//     MMControl1.putDestination();              // the whole client area
//     MMControl1.setFrom(15); MMControl1.setTo(15); MMControl1.setCommand("Play");
//     MMControl1.update(pomocny_pic.hDC());     // paints frame 15 into that DC
//
// Done (onDone) comes through the message loop, never inside a command; it is
// dropped when the form has been unloaded. When it comes is the device model's
// rule (mci_device.h): a play reports its end, its cut by Close and its
// replacement by another Play unless Notify was set False for it; Open and Close
// report only when Notify was set True for them; a failed command reports as a
// failure wherever a success would have. A failing command never throws: nothing
// plays, Error()/ErrorMessage() say why.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/handles.h"
#include "platform/media/mci_device.h"
#include "platform/ui/control.h"

namespace platform::ui {
class Window;
}

namespace platform::media {

// The control's properties by their dispatch numbers, as the screens' design
// refers to them.
namespace mci_property {
inline constexpr int Tag = 11;
inline constexpr int DeviceType = 21;
inline constexpr int FileName = 22;
inline constexpr int Command = 23;
inline constexpr int Notify = 24;
inline constexpr int Wait = 25;
inline constexpr int Shareable = 26;
inline constexpr int From = 29;
inline constexpr int To = 30;
inline constexpr int Mode = 35;
inline constexpr int TimeFormat = 39;
}  // namespace mci_property

inline constexpr int kTimeFormatMilliseconds = 0;
inline constexpr int kTimeFormatFrames = 3;

class MediaPlayer : public ui::Control {
public:
    MediaPlayer(ui::Form& form, std::string name, int index = -1);
    ~MediaPlayer() override;

    // 21: "WaveAudio" or "AVIVideo" (given explicitly, so ".zvk" files open as
    // wave audio); empty: the file's content decides.
    const std::string& DeviceType() const { return deviceType_; }
    void setDeviceType(std::string t) { deviceType_ = std::move(t); }
    // 22: the program path, read back exactly as set.
    const std::string& FileName() const { return fileName_; }
    void setFileName(std::string f) { fileName_ = std::move(f); }
    // 23: "Open", "Play", "Close" (any case; "Stop" stops a play like a cut).
    // Other commands set Error() and do nothing.
    void setCommand(const std::string& command);
    // 24: True or False for the next command only; unset again after it.
    void setNotify(bool on) { notify_ = on ? NotifyFlag::True : NotifyFlag::False; }
    bool Notify() const { return notify_ == NotifyFlag::True; }
    // 25, 26: stored only (Play always returns at once).
    void setWait(bool on) { wait_ = on; }
    bool Wait() const { return wait_; }
    void setShareable(bool on) { shareable_ = on; }
    bool Shareable() const { return shareable_; }
    // 29, 30: the range of the next Play: frames for video, milliseconds for sound.
    // Each applies to the next command only; read back as last set.
    void setFrom(std::int64_t v) { from_ = v; }
    void setTo(std::int64_t v) { to_ = v; }
    std::int64_t From() const { return from_.value_or(lastFrom_); }
    std::int64_t To() const { return to_.value_or(lastTo_); }
    // 35: 526 while a play runs, 525 open and stopped, 524 nothing open.
    int Mode() const;
    // 39: stored; video ranges count frames and sound ranges milliseconds whatever it
    // says (3 = frames is what every video caller sets, and the default for video).
    void setTimeFormat(int f) { timeFormat_ = f; }
    int TimeFormat() const { return timeFormat_; }
    // Where the play is (frames or milliseconds).
    std::int64_t Position() const;
    // 0 after a command that worked; else a classic error number and a message
    // naming the file.
    int Error() const;
    std::string ErrorMessage() const;

    // The commands as calls.
    void Open() { setCommand("Open"); }
    void Play() { setCommand("Play"); }
    void Close() { setCommand("Close"); }

    // Video into windows (the open device; a closed one ignores them):
    // frames are shown in window hWnd from now on, and once one is there its
    // repaints (Show, Refresh, an uncovered area) show the current frame again;
    void window(gfx::Handle hWnd);
    void window(const ui::Window& w);
    // the destination is the whole client area of that window (frames scaled to it);
    void putDestination();
    // paints the current frame into the device context at (0, 0), destination size.
    void update(gfx::Handle hDC);

    // Done(NotifyCode): 1 successful, 2 superseded, 4 aborted, 8 failure.
    std::function<void(int NotifyCode)> onDone;

    void formUnloading() override;
    void copyFrom(const Control& e) override;

    // The device behind the control (created on first use, on the running loop).
    MciDevice& device();

private:
    void done(int code, bool now);

    std::string deviceType_;
    std::string fileName_;
    NotifyFlag notify_ = NotifyFlag::Unset;
    bool wait_ = false;
    bool shareable_ = false;
    std::optional<std::int64_t> from_, to_;
    std::int64_t lastFrom_ = 0, lastTo_ = 0;
    int timeFormat_ = kTimeFormatMilliseconds;
    int commandError_ = 0;
    std::string commandErrorMessage_;
    std::unique_ptr<MciDevice> device_;
};

}  // namespace platform::media
