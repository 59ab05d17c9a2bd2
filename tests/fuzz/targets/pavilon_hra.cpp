// The pavilion script interpreter on any script: the whole pavilion screen runs it
// headless on a virtual clock in a small zoo of its own, every hot spot the script
// makes is clicked and its block played. Whatever the script holds, the screen
// loads, plays and closes, and input is given back.
#include <memory>
#include <string>
#include <vector>

#include "app/frm_backgrnd.h"
#include "app/spolecne.h"
#include "app/vysledky.h"
#include "fuzz_support.h"
#include "guide/pavilon/frm_animace.h"
#include "platform/backend/headless_backend.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/gfx/picture_io.h"
#include "platform/media/media_player.h"
#include "platform/media/video_writer.h"
#include "platform/media/wav.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/random.h"
#include "platform/ui/application.h"
#include "platform/ui/screens.h"

namespace fs = std::filesystem;
namespace gfx = platform::gfx;
namespace ui = platform::ui;

namespace {

// The folders are made first because opening a file for writing does not create them.
void put(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    fuzz::writeFile(p, bytes.data(), bytes.size());
}
// Writes BMP data whatever the extension, so the .16M files below are ordinary bitmaps.
void picture(const fs::path& p, int w, int h, gfx::Color c) {
    fs::create_directories(p.parent_path());
    gfx::saveBmp(gfx::Bitmap(w, h, gfx::Bitmap::Format::Color, c), p.string());
}
void video(const fs::path& p, int w, int h, int frames) {
    std::vector<gfx::Bitmap> v;
    // The green value follows the frame number, so no two frames are alike.
    for (int i = 0; i < frames; ++i) v.emplace_back(w, h, gfx::Bitmap::Format::Color, gfx::rgb(200, i, 50));
    put(p, platform::media::encodeAvi(v));
}

// The map stands in only for the shared sound player it holds.
class Mapa : public ui::Form {
public:
    platform::media::MediaPlayer MMControl1{*this, "MMControl1"};
};

// The program with its start-up screen loaded and the giraffes cured, once per process.
struct Zoo {
    fs::path data, hd;
    // Declared before app, which is built on a reference to it: members are destroyed in reverse
    // order, so the application goes first.
    std::unique_ptr<platform::HeadlessBackend> backend;
    std::unique_ptr<ui::Application> app;

    // The order matters: files and the INI come first, then the resolver is pointed at them, then
    // the backend, the application and its screens, and only then is the first screen loaded. The
    // player's results come last, because the store needs the folder and name set just before.
    Zoo() {
        const fs::path root = fuzz::scratchDir();
        data = root / "data";
        hd = root / "hd";
        const fs::path windows = root / "windows";
        const std::string ini = "[Pelinka tovikar]\r\nHD=" + data.string() + "\r\n";
        put(windows / "TOVIKAR.INI", std::vector<std::uint8_t>(ini.begin(), ini.end()));
        picture(data / "INTRO" / "INTRO.16M", 640, 90, gfx::rgb(1, 2, 3));
        picture(data / "INTRO" / "HUBA.16M", 92, 21, gfx::rgb(200, 0, 0));
        picture(data / "INTRO" / "DR.16M", 64, 64, gfx::rgb(90, 90, 90));
        picture(data / "ZIRAFY" / "POZADI.16M", 64, 64, gfx::rgb(0, 0, 128));
        picture(data / "TEXTY" / "ZIRAFY.16M", 200, 60, gfx::rgb(128, 0, 128));
        // Sources as the seeds name them: "\ANIM1." .. "\ANIM3.", of different sizes.
        video(data / "ZIRAFY" / "ANIM1.16M", 80, 60, 4);
        video(data / "ZIRAFY" / "ANIM2.16M", 16, 16, 2);
        video(data / "ZIRAFY" / "ANIM3.16M", 640, 480, 1);
        const auto sound = platform::media::encodeWav(std::vector<double>(400, 0.25), 1, 8000, 8);
        put(data / "ZIRAFY" / "ANIM1.WAV", sound);
        put(data / "TEXTY" / "ZIRAFY.WAV", sound);
        put(hd / "DOKTOR.ZVK", sound);
        put(hd / "pruvodce.zvk", sound);
        const std::string deti = "\"Test\",1,0\r\n";
        put(hd / "deti.dat", std::vector<std::uint8_t>(deti.begin(), deti.end()));

        platform::files::defaultResolver().setWindowsDirectory(windows);
        platform::setRandomSeed(7);
        zoo::vynuluj_spolecne();
        backend = std::make_unique<platform::HeadlessBackend>(platform::ScreenInfo{640, 480, 24, 1, 15});
        app = std::make_unique<ui::Application>(*backend);
        app->screens().add<zoo::frm_backgrnd>("frm_backgrnd", 1);
        app->screens().add<zoo::frm_animace>("frm_animace", 2);
        app->screens().add<Mapa>("frm_planek", 22);
        handler([] { ui::screens().get("frm_backgrnd"); });
        // Set after the start-up screen has loaded, so these values stand whatever its loading put
        // there.
        zoo::cesta_hd = hd.string();
        zoo::aktualni_hrac = "Test";
        zoo::trida_hrace = 1;
        const auto v = zoo::pocatecni_vysledky();
        platform::files::writeProfileBatch(
            "Test", {{"Leky", v.Leky}, {"CRC1", v.CRC1}, {"Vylecena", v.Vylecena}, {"CRC2", v.CRC2}},
            zoo::cesta_hd + "\\VYSLEDKY.DAT");
        std::string pav = "\\ZIRAFY";
        // Three awards use up the giraffes' medicines, then the cure sets their mark. The store
        // takes the name by reference, hence the variable.
        for (int i = 0; i < 3; ++i) zoo::udel_lek(pav);
        zoo::vylec_zvire(pav);
    }

    // Runs fn as the program runs an event handler. A script may fail in many ways, but none may
    // end the program, so ProgramEnd counts as a finding and is reported with the stored error
    // message.
    void handler(const std::function<void()>& fn) {
        try {
            ui::runEventHandler(fn);
        } catch (const platform::ProgramEnd&) {
            fuzz::fail("the program ended: " + app->fatalError().value_or("(no message)"));
        }
    }
    void step() {
        handler([this] { app->loop().doEvents(); });
    }
    // The press and the release are handled in separate steps, so whatever the press sets off has
    // had its turn before the release arrives.
    void click(int x, int y) {
        backend->inject({platform::InputEvent::Kind::MouseMove, x, y});
        backend->inject({platform::InputEvent::Kind::MouseDown, x, y, 1});
        step();
        backend->inject({platform::InputEvent::Kind::MouseUp, x, y, 1});
        step();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept for all later ones, so each run must close the pavilion
    // again before it returns.
    static Zoo z;
    // Must be in place before Show, as the screen is to load this input's script and not the last
    // one's.
    put(z.data / "ZIRAFY" / "ZIRAFY.scr", std::vector<std::uint8_t>(data, data + size));
    // Set again for every input, because the global outlives the run.
    zoo::aktualni_pavilon = "\\zirafy";
    z.handler([] { ui::screens().get("frm_animace").Show(); });
    z.step();
    auto& pav = z.app->screens().get<zoo::frm_animace>();
    int clicked = 0;
    for (int k : pav.hot_spot.indices()) {
        // A played block may close the screen or remove spots, so both are checked again on each
        // turn, the screen first. Only spots that still exist are counted: the first eight get
        // past this line and the ninth is skipped. A hidden or disabled spot uses up one of the
        // eight as well.
        if (!pav.isLoaded() || !pav.hot_spot.exists(k) || ++clicked > 8) continue;
        const auto& spot = pav.hot_spot(k);
        if (!spot.Visible() || !spot.Enabled()) continue;
        const gfx::Rect r = spot.rect();
        // The middle of the spot: x = 10 with a width of 21 gives 10 + 10 = 20.
        const int x = r.x + r.w / 2, y = r.y + r.h / 2;
        // The guide's icon lies above the spots and leaves the pavilion: not clicked.
        if (pav.kralik_cmd.rect().contains(x, y)) continue;
        z.click(x, y);
        if (!z.app->loop().hardwareInputEnabled()) fuzz::fail("input stays off after a block played");
    }
    z.handler([&pav] {
        // One of the clicks may already have closed the pavilion, and then there is nothing to
        // unload.
        if (pav.isLoaded()) pav.Unload();
    });
    // Lets the loop handle what closing left behind before input is checked for the last time.
    z.step();
    if (!z.app->loop().hardwareInputEnabled()) fuzz::fail("input stays off after the pavilion closed");
    return 0;
}
