// The device model under the virtual clock: which Done a command sequence
// produces, when, and what Mode reads meanwhile. The sequences are the callers'.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>

#include "fixtures.h"
#include "platform/backend/headless_backend.h"
#include "platform/gfx/dc.h"
#include "platform/media/mci_device.h"
#include "platform/media/media_library.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/runtime_error.h"

using namespace media_test;
namespace media = platform::media;
using media::NotifyFlag;

namespace {

// Windows that are plain bitmaps, found by handle.
class FakeWindows final : public media::VideoWindows {
public:
    std::map<gfx::Handle, gfx::Bitmap> surfaces;
    std::vector<std::pair<gfx::Handle, int>> shown;  // window, frame number read from the pixels

    std::optional<gfx::Point> clientSize(gfx::Handle h) override {
        auto it = surfaces.find(h);
        if (it == surfaces.end()) return std::nullopt;
        return gfx::Point{it->second.width(), it->second.height()};
    }
    void show(gfx::Handle h, const gfx::Bitmap& frame, const gfx::Rect& dest) override {
        media::drawScaled(surfaces.at(h), dest, frame);
        shown.emplace_back(h, frameNumber(frame));
    }
};

// A memory DC with its own bitmap, in the global handle table.
struct MemoryDc {
    std::shared_ptr<gfx::DeviceContext> dc = std::make_shared<gfx::DeviceContext>();
    gfx::Handle h;
    explicit MemoryDc(int w, int h_) {
        dc->selectBitmap(std::make_shared<gfx::BitmapObject>(gfx::Bitmap(w, h_, gfx::Bitmap::Format::Color, gfx::kWhite)));
        h = gfx::HandleTable::global().add(dc);
    }
    ~MemoryDc() { gfx::HandleTable::global().remove(h); }
    const gfx::Bitmap& bitmap() const { return dc->bitmap()->bitmap; }
};

class Devices : public ::testing::Test {
protected:
    // The media every test plays, made once.
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        writeFile(dir_->path() / "stars.wav", toneWav(700));
        writeFile(dir_->path() / "welcome.wav", toneWav(1500, 44100, 2));
        writeFile(dir_->path() / "letter.wav", toneWav(1000, 11025));
        writeFile(dir_->path() / "plot.avi", numberedAvi(12, 24, 16));
        writeFile(dir_->path() / "doctor.avi", numberedAvi(22, 25, 30));
        writeFile(dir_->path() / "rabbit.avi", numberedAvi(10, 46, 9));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { start = loop.now(); }

    std::unique_ptr<media::MciDevice> device(const std::string& name) {
        media::MciDevice::Events ev;
        ev.post = [this, name](int code) {
            loop.post(lifetime, [this, name, code] { record(name, code); });
        };
        ev.raise = [this, name](int code) { record(name, code); };
        auto d = std::make_unique<media::MciDevice>(loop, ev, &windows, [this](const std::string& p) {
            auto f = dir.path() / p;
            if (!std::filesystem::exists(f)) throw platform::RuntimeError(platform::err::FileNotFound, p + ": file not found");
            return f.string();
        });
        modes[name] = [p = d.get()] { return p->mode(); };
        return d;
    }

    void record(const std::string& name, int code) {
        std::ostringstream s;
        s << name << ":" << code << "@" << (loop.now() - start) << "/" << modes[name]();
        log.push_back(s.str());
        if (handlers.count(name)) handlers[name]();
    }

    std::string joined() const {
        std::string s;
        for (const auto& l : log) s += (s.empty() ? "" : " ") + l;
        return s;
    }

    // Runs a sequence on devices named in it. Steps, separated by blanks:
    //   D.open:FILE D.openwav:FILE D.openavi:FILE   open (type from the file, or given)
    //   D.N+ / D.N-                                 notify True / False for D's next command
    //   D.play  D.play:F-T                          play all, or F to T
    //   D.close                                     close
    //   yield                                       one doEvents
    //   at:MS                                       wait until MS after the start
    //   D.mode=V                                    expect the mode now
    void run(const std::string& script) {
        std::istringstream in(script);
        std::string step;
        while (in >> step) {
            SCOPED_TRACE(step);
            if (step == "yield") {
                loop.doEvents();
                continue;
            }
            if (step.rfind("at:", 0) == 0) {
                loop.waitUntil(start + std::stoll(step.substr(3)));
                continue;
            }
            auto dot = step.find('.');
            ASSERT_NE(dot, std::string::npos);
            std::string name = step.substr(0, dot), cmd = step.substr(dot + 1);
            auto& d = devices[name];
            if (!d) d = device(name);
            NotifyFlag& n = pending[name];
            auto arg = [&](const char* prefix) { return cmd.substr(std::strlen(prefix)); };
            if (cmd == "N+") {
                n = NotifyFlag::True;
                continue;
            }
            if (cmd == "N-") {
                n = NotifyFlag::False;
                continue;
            }
            if (cmd.rfind("mode=", 0) == 0) {
                EXPECT_EQ(d->mode(), std::stoi(arg("mode="))) << "at " << loop.now() - start;
                continue;
            }
            if (cmd.rfind("openwav:", 0) == 0)
                d->open(media::DeviceKind::WaveAudio, arg("openwav:"), n);
            else if (cmd.rfind("openavi:", 0) == 0)
                d->open(media::DeviceKind::AVIVideo, arg("openavi:"), n);
            else if (cmd.rfind("open:", 0) == 0)
                d->open(media::DeviceKind::Unknown, arg("open:"), n);
            else if (cmd == "play")
                d->play(std::nullopt, std::nullopt, n);
            else if (cmd.rfind("play:", 0) == 0) {
                std::string r = arg("play:");
                auto dash = r.find('-');
                d->play(std::stoll(r.substr(0, dash)), std::stoll(r.substr(dash + 1)), n);
            } else if (cmd == "close")
                d->close(n);
            else
                FAIL() << "unknown step";
            n = NotifyFlag::Unset;  // the setting is for one command only
        }
    }

    static inline TempDir* dir_ = nullptr;
    const TempDir& dir = *dir_;
    platform::HeadlessBackend backend;
    platform::EventLoop loop{backend};
    platform::Lifetime lifetime;
    FakeWindows windows;
    platform::TimeMs start = 0;
    std::map<std::string, std::unique_ptr<media::MciDevice>> devices;
    std::map<std::string, NotifyFlag> pending;
    std::map<std::string, std::function<int()>> modes;
    std::map<std::string, std::function<void()>> handlers;
    std::vector<std::string> log;
};

struct Sequence {
    const char* caller;
    const char* script;
    const char* dones;  // name:code@ms/mode-at-delivery, in order
};

// The callers' sequences. Codes: 1 ended/succeeded, 2 replaced, 4 cut, 8 failed.
const Sequence kSequences[] = {
    // Stars: Open's Done, then the cut by the video's Close at 300 ms (consumed by its yield).
    {"intro stars", "m.close m.N+ m.openwav:stars.wav m.play m.mode=526 at:300 m.close yield",
     "m:1@0/526 m:4@300/524"},
    {"intro stars heard out", "m.N+ m.openwav:stars.wav m.play at:1000", "m:1@0/526 m:1@700/525"},
    // Video: the single frame 15 stays silent; 0..15 at 15 fps ends 1067 ms after the
    // play (which began at 1 ms: the idle yield let the clock move on).
    {"intro video", "m.close m.openavi:plot.avi m.N- yield m.play:15-15 m.play:0-15 m.mode=526 at:1067 m.mode=526 at:3000",
     "m:1@1068/525"},
    // Welcome: Open's Done arrives while the welcome plays; then its end.
    {"intro welcome", "m.close m.N+ m.openwav:welcome.wav m.play at:2000", "m:1@0/526 m:1@1500/525"},
    {"intro click cuts the welcome", "m.N+ m.openwav:welcome.wav m.play at:400 m.close yield", "m:1@0/526 m:4@400/524"},
    // Guide voice: Notify False before Open is for the Open alone; the play reports its end.
    {"guide voice", "h.close h.N- h.openwav:stars.wav h.play at:2000", "h:1@700/525"},
    // Doctor: Open unset, frame 0 silent, 0..29 reports at 2000 ms.
    {"doctor", "d.openavi:doctor.avi d.N- d.play:0-0 d.N+ d.play:0-29 at:1999 d.mode=526 at:3000", "d:1@2000/525"},
    // Pharmacy: 8 alone silent, 0..8 reports.
    {"pharmacy", "p.openavi:rabbit.avi p.N- yield p.play:8-8 p.play:0-8 at:2000", "p:1@601/525"},
    // Map spot frames: unset single-frame plays, each ends or is replaced; no handler relies on them.
    {"map spot frames", "v.openavi:doctor.avi v.play:3-3 at:75 v.play:4-4 at:100 v.play:5-5 at:200",
     "v:1@67/525 v:2@100/526 v:1@167/525"},
    // Announcements: the key path opens a new one without Close: only the new one reports.
    {"announcement key path", "a.close a.N- a.openwav:stars.wav a.play at:300 a.N- a.openwav:letter.wav a.play at:3000",
     "a:1@1300/525"},
    {"announcement cut by a click", "a.N- a.openwav:stars.wav a.play at:200 a.close yield", "a:4@200/524"},
    // Shared player: Close, Open with True, Play with True.
    {"pust_zvuk twice", "s.close s.N+ s.openwav:stars.wav s.N+ s.play at:100 s.close s.N+ s.openwav:letter.wav s.N+ s.play at:2000",
     "s:1@0/526 s:4@100/526 s:1@100/526 s:1@1100/525"},
    // Missing files: nothing plays, no exception, the requested Done still comes.
    {"missing, asked", "s.close s.N+ s.openwav:nope.wav s.N+ s.play s.mode=524 yield", "s:8@0/524 s:8@0/524"},
    {"missing, unset play", "a.N- a.openwav:nope.wav a.play yield", "a:8@0/524"},
    {"missing, silent frame", "v.openavi:nope.avi v.N- v.play:0-0 yield", ""},
    {"play on a device never opened", "x.play yield", "x:8@0/524"},
    {"close of a closed device", "x.close x.N+ x.close yield", "x:1@0/524"},
    {"frame out of range", "v.openavi:plot.avi v.play:16-16 yield", "v:8@0/525"},
    // A letter of the three-letter game: 526 until its end, then the Done.
    {"letter length", "s.N+ s.openwav:letter.wav s.N+ s.play at:999 s.mode=526 at:1000 s.mode=525 yield",
     "s:1@0/526 s:1@1000/525"},
};

TEST_F(Devices, CallerSequences) {
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.caller);
        SetUp();
        devices.clear();
        pending.clear();
        log.clear();
        run(s.script);
        EXPECT_EQ(joined(), s.dones);
    }
}

// The guide's greeting-then-offer chain, and the dispatcher's close-yield-close.
TEST_F(Devices, GuideChainAndDispatcher) {
    run("h1.N- h1.openwav:stars.wav h2.mode=524");
    handlers["h1"] = [this] {
        devices["h1"]->close(NotifyFlag::Unset);
        devices["h2"]->close(NotifyFlag::Unset);
        devices["h2"]->open(media::DeviceKind::WaveAudio, "welcome.wav", NotifyFlag::False);
        devices["h2"]->play(std::nullopt, std::nullopt, NotifyFlag::Unset);
    };
    handlers["h2"] = [this] { devices["h2"]->close(NotifyFlag::Unset); };
    run("h1.play at:3000");
    EXPECT_EQ(joined(), "h1:1@700/525 h2:1@2200/525");

    // A click during the greeting: its cut starts the offer during the yield, and
    // the second Close stops that at once.
    log.clear();
    start = loop.now();
    run("h1.N- h1.openwav:stars.wav h1.play at:200 h1.close yield h2.close at:5000");
    EXPECT_EQ(joined(), "h1:4@200/524 h2:4@200/524");
    EXPECT_EQ(devices["h1"]->mode(), media::kModeNotOpen);
    EXPECT_EQ(devices["h2"]->mode(), media::kModeNotOpen);
}

// "From 15 To 15 Play" positions the frame before Play returns; update paints it
// at the destination's size. A play draws each new frame into its window.
TEST_F(Devices, SingleFramePlayThenUpdatePaintsThatFrame) {
    windows.surfaces[77] = gfx::Bitmap(24, 48);  // twice the video's size: scaled
    MemoryDc capture(24, 48);
    auto d = device("m");
    d->open(media::DeviceKind::AVIVideo, "plot.avi", NotifyFlag::Unset);
    d->window(77);
    d->putDestination();
    d->play(15, 15, NotifyFlag::False);
    EXPECT_EQ(d->position(), 15);
    d->update(capture.h);
    EXPECT_EQ(frameNumber(capture.bitmap()), 15);
    EXPECT_EQ(capture.bitmap().pixel(23, 47), numberedFrame(12, 24, 15).pixel(11, 23));
    EXPECT_EQ(capture.bitmap().pixel(0, 0), kKey1);  // key colours exact through scaling
    EXPECT_EQ(frameNumber(windows.surfaces[77]), 15);

    windows.shown.clear();
    d->play(0, 15, NotifyFlag::Unset);
    loop.waitUntil(loop.now() + 2000);
    ASSERT_EQ(windows.shown.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(windows.shown[i].second, i);
    EXPECT_EQ(d->position(), 15);
    d->update(capture.h);
    EXPECT_EQ(frameNumber(capture.bitmap()), 15);

    // A window that is gone shows nothing, and update falls back to the frame's own size.
    windows.surfaces.erase(77);
    d->window(77);
    d->play(3, 3, NotifyFlag::False);
    MemoryDc small(24, 48);
    d->update(small.h);
    EXPECT_EQ(small.bitmap().pixel(6, 12), numberedFrame(12, 24, 3).pixel(6, 12));
    EXPECT_EQ(small.bitmap().pixel(12, 30), gfx::kWhite);  // outside 12 x 24: untouched
}

// Closing the device, or destroying it, ends its play: nothing fires afterwards.
TEST_F(Devices, DestroyedDeviceLeavesNothingBehind) {
    run("s.openwav:welcome.wav s.N+ s.play v.openavi:plot.avi v.play:0-15");
    devices.clear();
    loop.waitUntil(loop.now() + 3000);
    EXPECT_EQ(joined(), "");
}

}  // namespace
