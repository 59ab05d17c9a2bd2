#pragma once
// One run of the whole program, headless under the test driver, with a child's
// verbs: click, press and release, drag, type, wait, answer a message box, call
// the guide and choose a word. Each scenario gets folders of its own: a settings
// folder whose TOVIKAR.INI points at the data tree, and an installation folder for
// what the program writes (player list, results, copied sounds).
//
//     Scenario s;                        // the sample content tree
//     s.addPlayer("Eva", 2, 3);
//     s.toMap();                         // intro, player list, Eva, the map
//     s.toPavilion(spotOf("\\zirafy"));  // the giraffes, the doctor scene over
//     s.callGuide();
//     s.choose("MAPA");
//     s.waitForScreen("frm_planek");
//
// Used by the tests and the benchmarks; no test framework here: a wait that never
// comes true throws Stuck, which a test reports as its failure.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "app/frm_backgrnd.h"
#include "obrazovky.h"
#include "app/spolecne.h"
#include "app/tabulky/planek.h"
#include "app/vysledky.h"
#include "guide/pavilon/frm_animace.h"
#include "guide/frm_kralik.h"
#include "platform/files/profile.h"
#include "platform/gfx/picture_io.h"
#include "platform/runtime/text.h"
#include "platform/testing/driver.h"
#include "platform/ui/desktop.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screens.h"
#include "platform/ui/text_box.h"
#include "support/files.h"
#include "support/settings.h"
#include "support/temp_dir.h"
#include "world/frm_jmena.h"
#include "world/frm_planek.h"

// Tests know the build directory; a benchmark is told by $ZOO_BINARY_DIR or runs in it.
#ifndef ZOO_BINARY_DIR
#define ZOO_BINARY_DIR "."
#endif

namespace zoo_test {

namespace fs = std::filesystem;

// The sample content tree the build generates.
inline fs::path sampleTree() {
    const char* env = std::getenv("ZOO_BINARY_DIR");
    return fs::absolute(fs::path(env && *env ? env : ZOO_BINARY_DIR) / "data");
}

// The map spot whose click opens a pavilion's folder ("\zirafy", in any case),
// from the map's own table; -1 for none.
constexpr int spotOf(std::string_view folder) {
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < zoo::tabulky::kMistaPlanku.size(); ++i) {
        const std::string_view p = zoo::tabulky::kMistaPlanku[i].pavilon ? zoo::tabulky::kMistaPlanku[i].pavilon : "";
        if (p.empty() || p.size() != folder.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < p.size(); ++k) same = same && up(p[k]) == up(folder[k]);
        if (same) return static_cast<int>(i);
    }
    return -1;
}

// Makes `rel` under `root` a file of its own, so that only this copy changes: each
// folder on the way that links into a shared tree becomes a real folder of links,
// and a linked file a copy. Returns its path.
inline fs::path ownCopy(const fs::path& root, const fs::path& rel) {
    fs::path at = root;
    for (const fs::path& part : rel) {
        at /= part;
        if (!fs::is_symlink(at)) continue;
        const fs::path target = fs::read_symlink(at);
        fs::remove(at);
        if (fs::is_directory(target)) {
            fs::create_directories(at);
            for (const auto& e : fs::directory_iterator(target)) fs::create_symlink(e.path(), at / e.path().filename());
        } else {
            fs::copy_file(target, at);
        }
    }
    return at;
}

// A wait that never came true: the scenario cannot go on.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Scenario {
public:
    using TimeMs = platform::TimeMs;
    static constexpr int kLeft = platform::ui::kLeftButton;

    struct Options {
        platform::ScreenInfo screen{640, 480, 24, 1, 15};
        std::uint64_t seed = 1;
        // The data tree: the sample content, or one the test built.
        fs::path tree = sampleTree();
        // true: the installation folder holds every entry of the tree, linked (but a
        // player list and results file of its own), and the settings point at it, as
        // an installed game. false: the settings point at the tree itself, and the
        // installation folder starts empty (startOn makes it the program's).
        bool linkTree = true;
        // The program's screens; a test may register stand-ins first. Empty: the
        // program's own registry.
        std::function<void(platform::ui::ScreenRegistry&)> screens;
        // A folder to work in, left in place (two scenarios in one folder share the
        // settings, as two copies of one installation); empty: a temporary one.
        fs::path folder;
        // An error that ends the program throws from the next call.
        bool throwOnFatal = true;
    };

    Scenario() : Scenario(Options{}) {}
    explicit Scenario(Options o) : options_(std::move(o)) {
        const fs::path& tree = options_.tree;
        if (options_.linkTree && !fs::is_directory(tree / "INTRO"))
            throw Stuck("the sample content tree is missing at " + tree.string() +
                        ": build the 'content' target (or configure with -DZOO_BUILD_CONTENT=ON)");
        if (options_.folder.empty()) {
            temp_ = std::make_unique<TempDir>("scenario");
            root_ = temp_->path();
        } else {
            root_ = options_.folder;
        }
        hd_ = root_ / "hd";
        windows_ = root_ / "windows";
        fs::create_directories(hd_);
        fs::create_directories(windows_);
        if (options_.linkTree) {
            for (const auto& e : fs::directory_iterator(tree)) {
                const std::string name = platform::text::UCase(e.path().filename().string());
                if (name == "DETI.DAT" || name == "VYSLEDKY.DAT") continue;
                if (!fs::exists(hd_ / e.path().filename())) fs::create_symlink(e.path(), hd_ / e.path().filename());
            }
            writeSettings(windows_, hd_.string());
        } else {
            writeSettings(windows_, tree.string());
        }

        platform::testing::Driver::Options d;
        d.screen = options_.screen;
        d.seed = options_.seed;
        d.windowsDir = windows_;
        d.throwOnFatal = options_.throwOnFatal;
        d_ = std::make_unique<platform::testing::Driver>(d);
        zoo::vynuluj_spolecne();
        if (options_.screens)
            options_.screens(d_->screens());
        else
            zoo::registruj_obrazovky(d_->screens());
    }
    ~Scenario() {
        d_.reset();
        zoo::vynuluj_spolecne();
    }
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    platform::testing::Driver& driver() { return *d_; }
    const fs::path& root() const { return root_; }
    const fs::path& hd() const { return hd_; }  // the installation folder
    const fs::path& windowsDir() const { return windows_; }
    const fs::path& tree() const { return options_.tree; }

    // --- before the start: the child's files ----------------------------------------
    // A player in the list ("deti.dat") with a new player's results section, as the
    // player list writes them.
    void addPlayer(const std::string& name, int cls, int figure) {
        player_ = name;
        const std::string line = "\"" + name + "\"," + std::to_string(cls) + "," + std::to_string(figure) + "\r\n";
        writeFile(hd_ / "deti.dat", readFile(hd_ / "deti.dat") + line);
        writeNewResults(name);
    }
    // A new player's section of the results file, through the results store's values.
    void writeNewResults(const std::string& player) {
        const auto v = zoo::pocatecni_vysledky();
        if (!platform::files::writeProfileBatch(
                player, {{"Leky", v.Leky}, {"CRC1", v.CRC1}, {"Vylecena", v.Vylecena}, {"CRC2", v.CRC2}},
                resultsPath()))
            throw Stuck("the results file could not be written: " + resultsPath());
    }

    // Writes `content` as `rel` ("HRY/game1.dat") of the installation folder, or
    // removes it there; the shared tree it links to stays as it is.
    void replaceFile(const fs::path& rel, const std::string& content) {
        const fs::path f = ownCopy(hd_, rel);
        fs::remove(f);
        writeFile(f, content);
    }
    void removeFile(const fs::path& rel) { fs::remove(ownCopy(hd_, rel)); }

    // --- starting ---------------------------------------------------------------------
    // The whole program from its start-up screen, as main starts it.
    void start() {
        started_ = true;
        d_->start("frm_backgrnd");
    }
    // The start-up screen loaded but hidden (it reads the settings: roots, colours),
    // the installation folder and a player set as the player list leaves them, then
    // `screen` shown (none when empty). The intro and the player list are skipped.
    void startOn(const std::string& screen, const std::string& player = "Test", int cls = 1, int figure = 0) {
        const std::string hd = hd_.string();
        started_ = true;
        d_->start([screen, player, cls, figure, hd] {
            platform::ui::screens().get("frm_backgrnd");
            zoo::cesta_hd = hd;
            zoo::aktualni_hrac = player;
            zoo::trida_hrace = static_cast<std::uint8_t>(cls);
            zoo::postavicka_hrace = static_cast<std::uint8_t>(figure);
            if (!screen.empty()) platform::ui::screens().get(screen).Show();
        });
        d_->runUntilIdle();
    }

    // --- the main road ------------------------------------------------------------------
    // Whether the intro's welcome has begun (the moment a click hands over).
    bool welcomeStarted() {
        if (!d_->isLoaded("frm_backgrnd")) return false;
        const std::string& f = screen<zoo::frm_backgrnd>().MMControl1.FileName();
        return f.size() >= 9 && platform::text::UCase(f.substr(f.size() - 9)) == "INTRO.WAV";
    }
    // The program started, the intro up to its welcome, a click: the player list.
    void toPlayerList() {
        start();
        reach([&] { return welcomeStarted(); }, 60000, "the welcome never started", 10);
        d_->click(320, 100);
        waitForScreen("frm_jmena");
    }
    // The player list, the player of `row` chosen, continue: the map.
    void toMap(int row = 0) {
        toPlayerList();
        auto& jmena = screen<zoo::frm_jmena>();
        click(jmena.radek_se_jmeny(row));
        click(jmena.aktivni(2));
        waitForScreen("frm_planek");
    }
    // Clicks the map's spot i (0..16).
    void clickSpot(int i) {
        const auto& r = zoo::aktivni_mista()[static_cast<std::size_t>(i)].stitek;
        const auto o = d_->screenRect(screen<zoo::frm_planek>());
        d_->click(o.x + r.x + r.w / 2, o.y + r.y + r.h / 2);
    }
    // Spot i of the map, and the pavilion ready for the child (the doctor gone).
    void toPavilion(int i) {
        clickSpot(i);
        waitForScreen("frm_animace");
        reach([&] { return !screen<zoo::frm_animace>().doktor_hraje() && inputOn(); }, 10000,
              "the doctor scene never ended");
    }

    // --- the guide ------------------------------------------------------------------------
    // Clicks a guide icon and waits for the bubble; without one, the active screen's
    // "kralik_cmd".
    void callGuide(const platform::ui::Widget& icon) {
        click(icon);
        waitForBubble();
    }
    void callGuide() {
        platform::ui::Form* f = d_->activeForm();
        if (!f) throw Stuck("no active screen to call the guide from");
        callGuide(d_->control<platform::ui::Widget>(f->Name(), "kralik_cmd"));
    }
    bool bubbleOut() {
        if (!d_->isLoaded("frm_kralik")) return false;
        auto& k = screen<zoo::frm_kralik>();
        return k.Visible() && k.bublina_pic.Visible();
    }
    // The guide on screen, its bubble out with its words and input on.
    void waitForBubble(TimeMs timeout = 10000) {
        reach([&] { return bubbleOut() && screen<zoo::frm_kralik>().pocet_polozek > 0 && inputOn(); }, timeout,
              "no bubble");
    }
    // Where a point of the bubble is on the screen.
    platform::gfx::Point onBubble(int x, int y) {
        const platform::gfx::Rect r = d_->screenRect(screen<zoo::frm_kralik>().bublina_pic);
        return {r.x + x, r.y + y};
    }
    // The middle of the bubble's row i (from 1, as the words stand).
    platform::gfx::Point row(int i) {
        const auto& items = screen<zoo::frm_kralik>().polozky_menu;
        if (i < 1 || static_cast<std::size_t>(i) > items.size())
            throw Stuck("the bubble has no row " + std::to_string(i));
        const zoo::PolozkaMenu& p = items[static_cast<std::size_t>(i - 1)];
        return onBubble(p.left + p.width / 2, p.top + p.height / 2);
    }
    // Chooses row i: a click on it.
    void chooseRow(int i, int button = kLeft) {
        click(row(i), button);
        d_->runUntilIdle();
    }
    // Chooses the row of a word ("MAPA", "HRA", ...).
    void choose(const std::string& word) {
        const auto& items = screen<zoo::frm_kralik>().polozky_menu;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].word == word) return chooseRow(static_cast<int>(i) + 1);
        throw Stuck("the bubble offers no " + word);
    }
    // The guide called from a screen's icon (a game's "kralik_cmd"), then a word chosen.
    void choose(const platform::ui::Widget& icon, const std::string& word) {
        callGuide(icon);
        choose(word);
    }
    // The words the bubble offers, as the guide keeps them ("HRA,MAPA,NIC").
    std::string offered() { return screen<zoo::frm_kralik>().Tag(); }

    // --- mouse ------------------------------------------------------------------------------
    void move(int x, int y) { d_->move(x, y); }
    void move(const platform::ui::Widget& w) { d_->move(w); }
    void click(int x, int y, int button = kLeft) { d_->click(x, y, button); }
    void click(platform::gfx::Point p, int button = kLeft) { d_->click(p.x, p.y, button); }
    void click(const platform::ui::Widget& w, int button = kLeft) { click(d_->centre(w), button); }
    // At (dx, dy) pixels inside the control.
    void click(const platform::ui::Widget& w, int dx, int dy, int button = kLeft) {
        const auto r = d_->screenRect(w);
        d_->click(r.x + dx, r.y + dy, button);
    }
    // A press and a release apart, at a point or on a control's centre.
    void press(int x, int y, int button = kLeft) {
        d_->move(x, y);
        d_->press(button);
    }
    void press(const platform::ui::Widget& w, int button = kLeft) {
        d_->move(w);
        d_->press(button);
    }
    void release(int x, int y, int button = kLeft) {
        d_->move(x, y);
        d_->release(button);
    }
    void release(const platform::ui::Widget& w, int button = kLeft) {
        d_->move(w);
        d_->release(button);
    }
    // Presses on `from`, moves in steps and lets go on `onto` (a label onto a label).
    void drag(const platform::ui::Widget& from, const platform::ui::Widget& onto, int steps = 4) {
        d_->drag(d_->centre(from), d_->centre(onto), steps);
    }
    void drag(const platform::ui::Widget& from, platform::gfx::Point to, int steps = 4) {
        d_->drag(d_->centre(from), to, steps);
    }

    // --- keyboard ---------------------------------------------------------------------------
    // Clicks into a text box and types.
    void type(const platform::ui::TextBox& box, const std::string& text) {
        click(box);
        d_->type(text);
    }
    void type(const std::string& text) { d_->type(text); }
    void key(int vk) { d_->key(vk); }

    // --- time -----------------------------------------------------------------------------------
    void wait(TimeMs ms) { d_->advance(ms); }
    // Time passes in steps of `step` ms until pred holds (checked after every step);
    // false after timeout ms. Stepping sees a state between two waits that the
    // driver's own runUntil would step over.
    bool waitFor(const std::function<bool()>& pred, TimeMs timeout, TimeMs step = 1) {
        const TimeMs end = d_->now() + timeout;
        d_->runUntilIdle();
        while (!pred()) {
            if (d_->now() >= end || d_->ended()) return false;
            d_->advance(step);
        }
        return true;
    }
    // The same, and a scenario that cannot go on says what it waited for.
    void reach(const std::function<bool()>& pred, TimeMs timeout, const std::string& what, TimeMs step = 10) {
        if (!waitFor(pred, timeout, step)) throw Stuck("the scenario got stuck: " + what);
    }
    // Until the screen is loaded and shown.
    void waitForScreen(const std::string& name, TimeMs timeout = 5000) {
        reach([&] { return showing(name); }, timeout, "no " + name);
    }

    // --- message boxes --------------------------------------------------------------------------
    std::optional<platform::ui::MessageBoxInfo> messageBox() const { return d_->messageBox(); }
    // Answers the box on screen (vbOK, vbYes, vbNo) and returns what it said.
    platform::ui::MessageBoxInfo answer(int vbAnswer) {
        auto box = d_->messageBox();
        if (!box) throw Stuck("no message box to answer");
        d_->answer(vbAnswer);
        return *box;
    }

    // --- the program's state ---------------------------------------------------------------------
    // Runs fn on the program's thread, as a handler would.
    void inProgram(std::function<void()> fn) { d_->call(std::move(fn)); }
    bool showing(const std::string& name) const { return d_->isLoaded(name) && d_->screen(name).Visible(); }
    bool inputOn() { return d_->app().loop().hardwareInputEnabled(); }
    // A screen of the program; loaded on the program's thread when it is not yet.
    template <class T>
    T& screen() {
        if (T* f = d_->screens().find<T>()) return *f;
        if (std::this_thread::get_id() != testThread_) return platform::ui::screens().get<T>();
        inProgram([] { platform::ui::screens().get<T>(); });
        return d_->screen<T>();
    }

    // --- the results file -------------------------------------------------------------------------
    std::string resultsPath() const { return (hd_ / "VYSLEDKY.DAT").string(); }
    std::string resultsFile() const { return readFile(hd_ / "VYSLEDKY.DAT"); }
    // A value of a player's section ("" when missing).
    std::string result(const std::string& player, const std::string& key) const {
        return platform::files::getProfileString(player, key, "", resultsPath());
    }
    // Through the results store: the next medicines of a pavilion ("\ZIRAFY"), and
    // its animal cured with all three. Once the program runs, for the current player
    // on the program's thread; before, for `player` (by default the one added last).
    void award(const std::string& pavilion, int medicines = 3, const std::string& player = "") {
        inStore(player, [pavilion, medicines] {
            std::string p = pavilion;
            for (int i = 0; i < medicines; ++i) zoo::udel_lek(p);
        });
    }
    void cure(const std::string& pavilion, const std::string& player = "") {
        inStore(player, [pavilion] {
            std::string p = pavilion;
            for (int i = 0; i < 3; ++i) zoo::udel_lek(p);
            zoo::vylec_zvire(p);
        });
    }

    // --- pixels -------------------------------------------------------------------------------------
    // A picture of the tree ("JMENA", "A3" -> JMENA/A3.16M).
    platform::gfx::Bitmap picture(const std::string& folder, const std::string& name) const {
        return platform::gfx::loadPicture((options_.tree / folder / (name + ".16M")).string());
    }
    // Whether the w x h pixels at (x, y) of a window's composite are those of `b`
    // from (bx, by).
    bool shows(platform::ui::Window& win, int x, int y, int w, int h, const platform::gfx::Bitmap& b, int bx = 0,
               int by = 0) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (d_->pixel(win, x + i, y + j) != b.pixel(bx + i, by + j)) return false;
        return true;
    }
    // The pixels of a window's composite, as a bitmap.
    platform::gfx::Bitmap grab(platform::ui::Window& win, int x, int y, int w, int h) {
        platform::gfx::Bitmap b(w, h, platform::gfx::Bitmap::Format::Color, 0);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) b.setPixel(i, j, d_->pixel(win, x + i, y + j));
        return b;
    }

private:
    void inStore(const std::string& player, std::function<void()> fn) {
        if (started_) return inProgram(std::move(fn));
        const std::string& who = player.empty() ? player_ : player;
        if (who.empty()) throw Stuck("no player to store results for: add one first");
        zoo::cesta_hd = hd_.string();
        zoo::aktualni_hrac = who;
        fn();
        zoo::vynuluj_spolecne();
    }

    Options options_;
    std::thread::id testThread_ = std::this_thread::get_id();
    bool started_ = false;
    std::string player_;
    std::unique_ptr<TempDir> temp_;
    fs::path root_, hd_, windows_;
    std::unique_ptr<platform::testing::Driver> d_;
};

}  // namespace zoo_test
