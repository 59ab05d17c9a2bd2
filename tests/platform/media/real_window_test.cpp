// The real backend: a short AVI played into a picture box of a shown form and a
// wave sound through the SDL audio device, on the real clock. Skips without a
// display (the test run uses xvfb-run; the dummy audio driver is fine).
#include <gtest/gtest.h>

#include <cstdlib>

#include "fixtures.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/media/media_player.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

using namespace media_test;
namespace media = platform::media;
namespace ui = platform::ui;

namespace {

class frm_real : public ui::Form {
public:
    frm_real() : Form("frm_real") {}
    media::MediaPlayer MMControl1{*this, "MMControl1"};
    media::MediaPlayer hlaska1{*this, "hlaska1"};
    ui::PictureBox video{*this, "video"};
    int dones = 0;
};

TEST(RealWindow, PlaysVideoIntoPictureBoxAndSound) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<platform::Sdl2Backend> backend;
    try {
        backend = std::make_unique<platform::Sdl2Backend>(platform::ScreenInfo{640, 480});
    } catch (const platform::BackendError& e) {
        GTEST_SKIP() << e.what();
    }
    TempDir dir;
    writeFile(dir.path() / "rabbit.avi", numberedAvi(40, 60, 6));
    writeFile(dir.path() / "voice.wav", toneWav(250, 22050, 1));
    {
        ui::Application app(*backend);
        auto& f = app.screens().get<frm_real>();
        f.setRect({0, 0, 640, 480});
        f.video.setRect({100, 100, 40, 60});
        f.Show();
        for (auto* p : {&f.MMControl1, &f.hlaska1}) p->onDone = [&f](int) { ++f.dones; };

        auto& v = f.MMControl1;
        v.setFileName(dir.file("rabbit.avi"));
        v.setDeviceType("AVIVideo");
        v.setCommand("Open");
        ASSERT_EQ(v.Error(), 0) << v.ErrorMessage();
        v.window(f.video);
        v.putDestination();
        v.setFrom(0);
        v.setTo(5);
        v.setCommand("Play");

        auto& s = f.hlaska1;
        s.setFileName(dir.file("voice.wav"));
        s.setDeviceType("WaveAudio");
        s.setCommand("Open");
        s.setCommand("Play");
        const bool audible = backend->audio().audible();
        media::Mixer::VoiceId voice = s.device().voice();

        auto& loop = app.loop();
        bool heard = false;
        EXPECT_TRUE(loop.waitUntil(loop.now() + 5000, [&] {
            heard = heard || (audible && media::Mixer::global().firstRenderNs(voice) != 0);
            return f.dones == 2;
        }));
        EXPECT_EQ(frameNumber(f.video.surface()), 5);
        // The last frame reached the window too: the picture box is a small part of
        // the screen, and only that part changed.
        loop.sleepFor(50);
        const platform::gfx::Bitmap shown = backend->readBack();
        platform::gfx::Bitmap box(40, 60);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 40; ++x) box.setPixel(x, y, shown.at(100 + x, 100 + y));
        EXPECT_EQ(frameNumber(box), 5);
        if (audible) {
            EXPECT_TRUE(heard);
        }
        EXPECT_EQ(v.Mode(), media::kModeStopped);
        EXPECT_EQ(s.Mode(), media::kModeStopped);
        EXPECT_EQ(media::Mixer::global().voices(), 0u);
        f.Unload();
    }
}

}  // namespace
