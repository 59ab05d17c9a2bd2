// The guide's screen of the whole program in a real window, on the sample content:
// the pointer the X server shows (XFixes) over the rabbit once its entrance is over.
// Skips without an X display or XFixes (the test run uses xvfb-run).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/spolecne.h"
#include "app/vysledky.h"
#include "guide/frm_kralik.h"
#include "guide/pavilon/frm_animace.h"
#include "obrazovky.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/random.h"
#include "platform/ui/application.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/screens.h"
#include "support/scenario.h"
#include "support/settings.h"
#include "support/temp_dir.h"
#include "world/frm_planek.h"

#include "support/shown_pointer.h"  // last: Xlib's macros

namespace zoo_test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

gfx::Rect onScreen(const ui::Widget& w) {
    const gfx::Point o = w.screenOrigin();
    return {o.x, o.y, w.rect().w, w.rect().h};
}

// A child on the map clicks the giraffes, waits out the doctor and clicks the guide
// icon; the rabbit walks in over the pointer. Once the bubble is out and input is
// back, the pointer over the rabbit is the screen's glove, where the click left it
// and after a move.
TEST(RealWindow, TheGuidesPointerOverTheRabbitIsTheGloveAfterItsEntrance) {
    const fs::path tree = sampleTree();
    ASSERT_TRUE(fs::exists(tree / "INTRO" / "ZAJIC.16M"))
        << "the sample content tree is missing in " << tree << ": build the target 'content'";
    std::string why;
    std::unique_ptr<platform::Sdl2Backend> backend = zoo_test::pointerWindow(why);
    if (!backend) GTEST_SKIP() << why;
    const int k = pointerScale(*backend);

    // An installation of the sample tree (its entries linked, a results file of its
    // own) and the settings that point at it.
    TempDir dir("real window");
    const fs::path hd = dir / "hd", windows = dir / "windows";
    fs::create_directories(hd);
    fs::create_directories(windows);
    for (const auto& e : fs::directory_iterator(tree)) {
        const std::string name = platform::text::UCase(e.path().filename().string());
        if (name != "DETI.DAT" && name != "VYSLEDKY.DAT") fs::create_symlink(e.path(), hd / e.path().filename());
    }
    writeSettings(windows, hd.string());
    const auto v = zoo::pocatecni_vysledky();  // a new player: every animal ill
    ASSERT_TRUE(platform::files::writeProfileBatch(
        "Eva", {{"Leky", v.Leky}, {"CRC1", v.CRC1}, {"Vylecena", v.Vylecena}, {"CRC2", v.CRC2}},
        (hd / "VYSLEDKY.DAT").string()));
    auto& resolver = platform::files::defaultResolver();
    const fs::path windir = resolver.windowsDirectory();
    resolver.setWindowsDirectory(windows);
    platform::setRandomSeed(1);

    ui::Application app(*backend);
    app.setFatalMessageBox(false);
    auto& loop = app.loop();
    platform::Lifetime life;

    // Every wait is bounded; one that runs out fails the test and ends the program.
    auto reach = [&](const char* what, platform::TimeMs ms, const std::function<bool()>& pred) {
        if (loop.waitUntil(loop.now() + ms, pred)) return true;
        ADD_FAILURE() << "never came: " << what;
        return false;
    };
    auto pointTo = [&](gfx::Point p) {
        backend->warpPointer(p);
        return reach("the pointer's move", 2000, [&] { return backend->pointer() == p; });
    };
    // A left click where the pointer is, as the loop hands on the button's input.
    auto click = [&](gfx::Point p) {
        if (!pointTo(p)) return false;
        for (auto kind : {platform::InputEvent::Kind::MouseDown, platform::InputEvent::Kind::MouseUp}) {
            platform::InputEvent ev;
            ev.kind = kind;
            ev.x = p.x;
            ev.y = p.y;
            ev.button = ui::kLeftButton;
            app.desktop().handleInput(ev);
        }
        return true;
    };
    auto inputOn = [&] { return loop.hardwareInputEnabled(); };
    auto expectGlove = [&](const char* where) {
        loop.sleepFor(50);  // the X server takes the new cursor
        const std::optional<ShownPointer> s = shownPointer();
        ASSERT_TRUE(s) << where;
        EXPECT_EQ(differs(*s, *ui::gloveCursor(), k), "") << where;
    };

    auto child = [&] {
        auto& mapa = ui::screens().get<zoo::frm_planek>();
        if (!reach("the map", 10000, [&] { return mapa.Visible() && inputOn(); })) return;
        const gfx::Rect spot = zoo::aktivni_mista()[static_cast<std::size_t>(spotOf("\\zirafy"))].stitek;
        const gfx::Point o = mapa.screenOrigin();
        if (!click({o.x + spot.x + spot.w / 2, o.y + spot.y + spot.h / 2})) return;
        auto* pavilon = ui::screens().find<zoo::frm_animace>();
        if (!reach("the pavilion, the doctor gone", 20000,
                   [&] { return (pavilon = ui::screens().find<zoo::frm_animace>()) && pavilon->Visible() &&
                                !pavilon->doktor_hraje() && inputOn(); }))
            return;

        // The icon lies under the rabbit's feet, below the bubble.
        const gfx::Rect ikona = onScreen(pavilon->kralik_cmd);
        const gfx::Point naIkone{ikona.x + ikona.w * 3 / 4, ikona.y + ikona.h * 3 / 4};
        if (!click(naIkone)) return;
        auto* kralik = ui::screens().find<zoo::frm_kralik>();
        if (!reach("the rabbit's entrance and the bubble", 10000, [&] {
                return (kralik = ui::screens().find<zoo::frm_kralik>()) && kralik->Visible() &&
                       kralik->bublina_pic.Visible() && kralik->pocet_polozek > 0 && inputOn();
            }))
            return;
        const gfx::Rect zajic = onScreen(kralik->kralik_bez_magenty), bublina = onScreen(kralik->bublina_pic);
        const gfx::Point jinde{zajic.x + 8, std::min(zajic.y + zajic.h, 480) - 8};
        for (gfx::Point p : {naIkone, jinde})
            ASSERT_TRUE(zajic.contains(p.x, p.y) && !bublina.contains(p.x, p.y)) << p.x << "," << p.y << " is not the rabbit alone";

        expectGlove("over the rabbit where the click left the pointer");
        if (!pointTo(jinde)) return;
        expectGlove("over the rabbit after a move");
    };

    zoo::vynuluj_spolecne();
    zoo::registruj_obrazovky(app.screens());
    const int code = app.run([&] {
        // The start-up screen reads the settings; the player list has left Eva chosen.
        ui::screens().get("frm_backgrnd");
        zoo::aktualni_hrac = "Eva";
        zoo::trida_hrace = 2;
        zoo::postavicka_hrace = 3;
        ui::screens().get("frm_planek").Show();
        loop.post(life, [&] {
            child();
            ui::End();
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(app.fatalError().value_or(""), "");
    resolver.setWindowsDirectory(windir);
    zoo::vynuluj_spolecne();
}

}  // namespace
}  // namespace zoo_test
