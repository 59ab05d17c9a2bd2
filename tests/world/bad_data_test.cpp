// The bad-data run: one file of each kind the sample pack holds, removed, cut to
// half or garbled in a copy of the tree, then reached in play. Whatever the damage,
// the child either gets a message naming the file or the screen goes on without
// it; nothing hangs, input and the cursor come back, the player list never changes
// and the results file changes only by a save that was due (a medicine earned, an
// animal treated), never touching another child's results. The credit lines are
// the program's own, so the credits read only their pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "games/drag/frm_hra1.h"
#include "guide/pavilon/frm_animace.h"
#include "platform/runtime/text.h"
#include "platform/ui/message_box.h"
#include "app/spolecne.h"
#include "app/vysledky.h"
#include "support/solver.h"
#include "platform/files/profile.h"
#include "app/frm_backgrnd.h"
#include "guide/frm_kralik.h"
#include "obrazovky.h"
#include "platform/testing/driver.h"
#include "support/files.h"
#include "support/scenario.h"
#include "world/frm_jmena.h"
#include "world/frm_planek.h"
#include "world/frm_spital.h"

namespace zoo_test {
namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;

// The scenario harness on an installation of its own (the entries of the sample tree
// linked into it, "Eva" of class 2 in its player list and results); the program's
// end is no error here, and the child's verbs return quietly once it has ended.
class GuardedScenario {
public:
    static constexpr const char* kEva = "Eva";

    GuardedScenario() : s_(options()) { s_.addPlayer(kEva, 2, 3); }

    platform::testing::Driver& driver() { return s_.driver(); }
    fs::path hd() const { return s_.hd(); }
    fs::path windowsDir() const { return s_.windowsDir(); }

    // A new player's section of the results file, as the player list writes it.
    void newResults(const std::string& player) { s_.writeNewResults(player); }
    // Through the results store, before the program starts: three medicines.
    void award(const std::string& pavilion, bool cure = false, const std::string& player = kEva) {
        if (player != kEva) newResults(player);
        if (cure)
            s_.cure(pavilion, player);
        else
            s_.award(pavilion, 3, player);
    }

    void start() { s_.start(); }
    bool welcomeStarted() { return s_.welcomeStarted(); }
    bool showing(const std::string& name) { return s_.showing(name); }
    template <class T>
    T& screen() { return driver().screen<T>(); }
    bool inputOn() { return s_.inputOn(); }
    std::optional<ui::MessageBoxInfo> messageBox() { return s_.messageBox(); }

    void click(const ui::Widget& w) { guard([&] { driver().click(w); }); }
    void click(int x, int y) { guard([&] { s_.click(x, y); }); }
    void move(int x, int y) { guard([&] { s_.move(x, y); }); }
    void wait(platform::TimeMs ms) { guard([&] { s_.wait(ms); }); }
    void answer(int vb) { guard([&] { driver().answer(vb); }); }
    // Time passes in steps until pred holds; false after timeout ms or at the end.
    bool waitFor(const std::function<bool()>& pred, platform::TimeMs timeout, platform::TimeMs step) {
        return !driver().ended() && s_.waitFor(pred, timeout, step);
    }
    void clickSpot(int i) { guard([&] { s_.clickSpot(i); }); }
    void waitForBubble() {
        if (driver().ended()) return;
        try {
            s_.waitForBubble();
        } catch (const Stuck&) {
            if (!driver().ended()) throw;
        }
    }
    void callGuide(const ui::Widget& icon) {
        click(icon);
        waitForBubble();
    }
    void callGuide() { callGuide(screen<zoo::frm_animace>().kralik_cmd); }
    bool offers(const std::string& word) {
        for (const zoo::PolozkaMenu& p : screen<zoo::frm_kralik>().polozky_menu)
            if (p.word == word) return true;
        return false;
    }
    void choose(const std::string& word) { guard([&] { s_.choose(word); }); }
    void solve(zoo::hra_dvojice& game) { guard([&] { vyres_dvojice(driver(), game); }); }
    // Runs fn on the program's thread.
    void inProgram(std::function<void()> fn) { guard([&] { s_.inProgram(std::move(fn)); }); }

private:
    static zoo_test::Scenario::Options options() {
        zoo_test::Scenario::Options o;
        o.throwOnFatal = false;
        return o;
    }
    void guard(const std::function<void()>& fn) {
        if (!driver().ended()) fn();
    }
    zoo_test::Scenario s_;
};

enum class Damage { Removed, Halved, Garbled };
const char* name(Damage d) { return d == Damage::Removed ? "Removed" : d == Damage::Halved ? "Halved" : "Garbled"; }

// How far the walk goes: each place includes the ones before it.
enum class Place { Intro, PlayerList, Map, Pavilion, CuredPavilion, Guide, Exercise, Award, Hospital, Pharmacy, Credits };

// Where the damaged file lives.
enum class Root { Tree, Windows, Installation };

struct Case {
    const char* kind;
    const char* file;  // relative to its root, "/" between folders
    Place place;
    Root root = Root::Tree;
    // Sounds and videos: the media layer plays nothing and the screen goes on.
    bool goesOn = false;
};

// One representative file per kind and per screen that reads it.
const Case kCases[] = {
    {"settings", "TOVIKAR.INI", Place::Intro, Root::Windows},
    {"picture", "INTRO/INTRO.16M", Place::Intro},
    {"strip", "INTRO/HUBA.16M", Place::Intro},
    {"video", "INTRO/PLOT.16M", Place::Intro, Root::Tree, true},
    {"sound", "INTRO/INTRO.WAV", Place::Intro, Root::Tree, true},
    {"picture", "JMENA/POZADI.16M", Place::PlayerList},
    {"strip", "JMENA/posuvnik.16M", Place::PlayerList},
    {"player list", "deti.dat", Place::PlayerList, Root::Installation},
    {"picture", "ZOO/POZADI.16M", Place::Map},
    {"video", "ZOO/13.16M", Place::Map, Root::Tree, true},
    {"sound", "ZOO/HLASENI/1.WAV", Place::Map, Root::Tree, true},
    {"results", "VYSLEDKY.DAT", Place::Pavilion, Root::Installation},
    {"picture", "INTRO/DR.16M", Place::Pavilion},
    {"video", "INTRO/DR_ANI.16M", Place::Pavilion, Root::Tree, true},
    {"script", "ZIRAFY/ZIRAFY.scr", Place::CuredPavilion},
    {"picture", "ZIRAFY/POZADI.16M", Place::CuredPavilion},
    {"video", "ZIRAFY/GIRAFFE.16M", Place::CuredPavilion, Root::Tree, true},
    {"sound", "ZIRAFY/LEAVES.WAV", Place::CuredPavilion, Root::Tree, true},
    {"sound", "TEXTY/ZIRAFY.WAV", Place::CuredPavilion, Root::Tree, true},
    {"video", "INTRO/ZAJIC.16M", Place::Guide, Root::Tree, true},
    {"picture", "OTAZKY/MAPA.16M", Place::Guide},
    {"sound", "kralik.zvk", Place::Guide, Root::Installation, true},
    {"exercise data", "HRY/game1.dat", Place::Exercise},
    {"picture", "HRY/HRA11.16M", Place::Exercise},
    {"sound", "TEXTY/H1.WAV", Place::Exercise, Root::Tree, true},
    {"results", "VYSLEDKY.DAT", Place::Award, Root::Installation},
    {"picture", "LEKARNA/LEK1.16M", Place::Award},
    {"sound", "OTAZKY/BRAVO.WAV", Place::Award, Root::Tree, true},
    {"picture", "NEM1/POZADI.16M", Place::Hospital},
    {"script", "NEM1/ZIRAFA.SCR", Place::Hospital},
    {"video", "NEM1/ZIRAFA.16M", Place::Hospital, Root::Tree, true},
    {"sound", "NEM1/ZIRAFA.WAV", Place::Hospital, Root::Tree, true},
    {"results", "VYSLEDKY.DAT", Place::Hospital, Root::Installation},
    {"picture", "LEKARNA/POZADI.16M", Place::Pharmacy},
    {"video", "LEKARNA/ZAJIC.16M", Place::Pharmacy, Root::Tree, true},
    {"results", "VYSLEDKY.DAT", Place::Pharmacy, Root::Installation},
    {"picture", "KREDITY/POZADI.16M", Place::Credits},
    {"strip", "KREDITY/LEVY.16M", Place::Credits},
};

struct Param {
    Case c;
    Damage damage;
};

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* name(Place p) {
    static const char* const names[] = {"Intro",         "PlayerList", "Map",      "Pavilion", "CuredPavilion",
                                        "Guide",         "Exercise",   "Award",      "Hospital", "Pharmacy", "Credits"};
    return names[static_cast<int>(p)];
}

std::string testName(const ::testing::TestParamInfo<Param>& info) {
    std::string s = std::string(name(info.param.c.place)) + "_";
    for (char ch : std::string(info.param.c.file))
        s += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return s + "_" + name(info.param.damage);
}

void PrintTo(const Param& p, std::ostream* os) { *os << p.c.file << " " << name(p.damage) << " in " << name(p.c.place); }

std::vector<Param> allCases() {
    std::vector<Param> v;
    for (const Case& c : kCases)
        for (Damage d : {Damage::Removed, Damage::Halved, Damage::Garbled}) v.push_back({c, d});
    return v;
}

// The same bytes every run: a third of them (after the first four, which keep a
// file's signature) replaced by pseudo-random ones.
std::string garble(std::string bytes, const std::string& seed) {
    std::uint32_t x = 2166136261u;
    for (unsigned char ch : seed) x = (x ^ ch) * 16777619u;
    for (std::size_t i = 4; i < bytes.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        if (x % 3 == 0) bytes[i] = static_cast<char>(x >> 24);
    }
    return bytes;
}

class BadData : public ::testing::TestWithParam<Param> {
protected:
    // A box on screen: read, remembered, answered.
    bool answerBox() {
        auto box = s_->messageBox();
        if (!box) return false;
        said_.push_back(*box);
        s_->answer(box->yesNo ? ui::vbNo : ui::vbOK);
        return true;
    }

    // Lets time pass until pred holds, answering boxes on the way. False when the
    // program ended first; a wait that never comes true is a hang.
    bool reach(const std::function<bool()>& pred, const std::string& what, platform::TimeMs timeout = 60000) {
        auto& d = s_->driver();
        for (int boxes = 0; boxes < 5; ++boxes) {
            const bool ok = s_->waitFor([&] { return d.messageBox().has_value() || pred(); }, timeout, 10);
            if (d.ended()) return false;
            if (!ok) throw Stuck("hung waiting for " + what);
            if (!answerBox()) return true;
        }
        throw Stuck("message after message waiting for " + what);
    }

    // The child's walk up to `place`; false when the program ended on the way.
    bool walk(Place place) {
        auto& d = s_->driver();
        s_->start();
        if (!reach([&] { return s_->welcomeStarted(); }, "the welcome")) return false;
        if (place == Place::Intro) {
            // The welcome and the rabbit's mouth to their end.
            s_->wait(8000);
            return !d.ended();
        }
        s_->click(320, 100);
        if (!reach([&] { return s_->showing("frm_jmena"); }, "the player list")) return false;
        if (place == Place::PlayerList) return true;

        auto& jmena = s_->screen<zoo::frm_jmena>();
        if (jmena.radek_se_jmeny.Count() < 1) return true;
        s_->click(jmena.radek_se_jmeny(0));
        s_->click(jmena.aktivni(2));
        if (!reach([&] { return s_->showing("frm_planek"); }, "the map")) return false;
        if (place == Place::Map) {
            // A hover video and the first announcement.
            const auto& r = zoo::aktivni_mista()[13].stitek;
            const auto o = d.screenRect(s_->screen<zoo::frm_planek>());
            s_->move(o.x + 1, o.y + 1);
            s_->move(o.x + r.x + r.w / 2, o.y + r.y + r.h / 2);
            s_->wait(14000);
            return !d.ended();
        }

        if (place == Place::Hospital) {
            s_->clickSpot(zoo::kMistoSpital);
            auto settled = [&] {
                return s_->showing("frm_spital") && !s_->screen<zoo::frm_spital>().scena_hraje() && s_->inputOn();
            };
            if (!reach(settled, "the hospital")) return false;
            s_->callGuide(s_->screen<zoo::frm_spital>().maskovany_kralik);
            if (d.ended()) return false;
            // Without its medicines (a results file that lost them) the giraffe is
            // not offered: the child leaves it be.
            cureChosen_ = s_->offers("NEM1_4");
            s_->choose(cureChosen_ ? "NEM1_4" : "NIC");
            if (!reach(settled, "the scene's end")) return false;
            s_->wait(2000);
            return !d.ended();
        }
        if (place == Place::Pharmacy || place == Place::Credits) {
            s_->clickSpot(zoo::kMistoKralik);
            s_->waitForBubble();
            if (place == Place::Pharmacy) {
                s_->choose("LEKY");
                if (!reach([&] { return s_->showing("frm_lekarna") && s_->inputOn(); }, "the pharmacy")) return false;
                s_->wait(8000);
                return !d.ended();
            }
            s_->choose("KONEC");
            if (!s_->messageBox()) throw Stuck("no question before leaving");
            s_->answer(ui::vbYes);
            // The credits to their end, and the program with them.
            reach([&] { return false; }, "the credits' end", 120000);
            return false;
        }

        s_->clickSpot(spotOf("\\zirafy"));
        if (!reach([&] {
                return s_->showing("frm_animace") && !s_->screen<zoo::frm_animace>().doktor_hraje() && s_->inputOn();
            }, "the pavilion"))
            return false;
        if (place == Place::Pavilion) return true;
        if (place == Place::CuredPavilion) {
            auto& pav = s_->screen<zoo::frm_animace>();
            // The speaking description, then the first hot spot's animation.
            s_->wait(6000);
            if (pav.hot_spot.Count() > 1) {
                s_->click(pav.hot_spot(1));
                if (!reach([&] { return s_->inputOn(); }, "the animation's end")) return false;
                s_->wait(2000);
            }
            return !d.ended();
        }

        s_->callGuide();
        if (place == Place::Guide) return !d.ended();
        s_->choose("HRA");
        if (!reach([&] { return s_->showing("frm_hra1") || (s_->showing("frm_animace") && !said_.empty()); },
                   "the exercise"))
            return false;
        s_->wait(6000);  // the spoken instruction
        if (place == Place::Exercise || !s_->showing("frm_hra1") || d.ended()) return !d.ended();

        // A right round, checked: a medicine is due.
        auto& game = s_->screen<zoo::frm_hra1>();
        s_->solve(game);
        s_->callGuide(game.kralik_cmd);
        if (d.ended()) return false;
        s_->choose("KONTROLA");
        awardChosen_ = true;
        return reach([&] { return !d.isLoaded("frm_bravo") && s_->showing("frm_hra1") && s_->inputOn(); },
                     "the game after the praise");
    }

    std::unique_ptr<GuardedScenario> s_;
    std::vector<ui::MessageBoxInfo> said_;
    bool cureChosen_ = false;
    bool awardChosen_ = false;
};

TEST_P(BadData, IsToldByNameOrGoneWithoutAndNothingIsLost) {
    const Case& c = GetParam().c;
    const Damage damage = GetParam().damage;
    // Eva's class 2 plays the number words in the giraffes' pavilion.
    s_ = std::make_unique<GuardedScenario>();
    if (c.place == Place::CuredPavilion) s_->award("\\ZIRAFY", true);
    // The hospital cures the giraffes before their scene: that save is due.
    if (c.place == Place::Hospital) s_->award("\\ZIRAFY");
    // Another child's results, which no save of Eva's may touch.
    s_->award("\\LVI", false, "Ondra");

    const fs::path root = c.root == Root::Windows ? s_->windowsDir() : s_->hd();
    const fs::path file = ownCopy(root, c.file);
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    switch (damage) {
        case Damage::Removed: fs::remove(file); break;
        case Damage::Halved: fs::resize_file(file, fs::file_size(file) / 2); break;
        case Damage::Garbled: writeFile(file, garble(readFile(file), c.file)); break;
    }
    const std::string players = readFile(s_->hd() / "deti.dat");
    auto ondra = [&] {
        std::string v;
        for (const char* key : {"Leky", "CRC1", "Vylecena", "CRC2"})
            v += platform::files::getProfileString("Ondra", key, "", (s_->hd() / "VYSLEDKY.DAT").string()) + ";";
        return v;
    };
    const std::string ondraBefore = ondra();
    const std::string results = readFile(s_->hd() / "VYSLEDKY.DAT");
    const bool resultsThere = fs::exists(s_->hd() / "VYSLEDKY.DAT");

    bool wentOn = false;
    try {
        wentOn = walk(c.place);
    } catch (const Stuck& e) {
        ADD_FAILURE() << e.what();
    }
    auto& d = s_->driver();
    int medicines = 0;
    if (awardChosen_ && !d.ended()) s_->inProgram([&] { medicines = zoo::pocet_leku(0); });
    // A round right with a results file that cannot take the medicine (a group in
    // no known state) beeps and writes nothing.
    const bool saveDue = cureChosen_ || medicines > 0;
    if (awardChosen_) {
        EXPECT_TRUE(medicines == 1 || d.beeps() > 0) << "no medicine and no beep";
    }
    if (cureChosen_ && !d.ended()) {
        bool cured = false;
        s_->inProgram([&] {
            std::string pav = "\\ZIRAFY";
            cured = zoo::je_vylecene(pav);
        });
        EXPECT_TRUE(cured) << "the cure was not saved";
    }

    // What the child was told names the file (the start-up step's own messages
    // name no file: they say the disk cannot be read and the program ends).
    const std::string base = platform::text::UCase(baseName(c.file));
    auto names = [&](const std::string& text) {
        return platform::text::UCase(text).find(base) != std::string::npos;
    };
    std::string outcome = d.ended() ? (d.fatalError() ? "ended: " + *d.fatalError() : "ended")
                                    : (wentOn ? "went on" : "stopped");
    if (cureChosen_) outcome += ", the giraffes treated";
    if (awardChosen_) outcome += ", checked: " + std::to_string(medicines) + " medicine(s), " + std::to_string(d.beeps()) + " beep(s)";
    for (const auto& m : said_) outcome += " | told: " + m.text;
    RecordProperty("outcome", outcome);
    for (const auto& m : said_) {
        const bool startUp = m.title == "Error" && m.icon == ui::vbCritical &&
                             (m.text.find("CD-ROM") != std::string::npos ||
                              m.text.rfind("There was an error no. ", 0) == 0);
        EXPECT_TRUE(names(m.text) || (startUp && c.place == Place::Intro)) << "told: " << m.text;
    }
    if (c.place == Place::Credits && d.ended() && !d.fatalError()) {
        EXPECT_EQ(d.exitCode(), 0);
    } else if (d.ended()) {
        EXPECT_FALSE(c.goesOn) << "the program ended: " << d.fatalError().value_or("(no error)");
        if (d.fatalError()) {
            EXPECT_TRUE(names(*d.fatalError())) << *d.fatalError();
        }
        EXPECT_TRUE(d.fatalError() || !said_.empty()) << "the program ended without a word";
    } else {
        EXPECT_TRUE(wentOn);
        EXPECT_TRUE(!c.goesOn || said_.empty()) << "told: " << said_.front().text;
    }
    EXPECT_TRUE(s_->inputOn());
    EXPECT_TRUE(d.cursorVisible());
    EXPECT_EQ(readFile(s_->hd() / "deti.dat"), players);
    EXPECT_EQ(fs::exists(s_->hd() / "VYSLEDKY.DAT"), resultsThere || saveDue);
    if (!saveDue) {
        EXPECT_EQ(readFile(s_->hd() / "VYSLEDKY.DAT"), results);
    }
    EXPECT_EQ(ondra(), ondraBefore) << "another child's results changed";
}

INSTANTIATE_TEST_SUITE_P(Pack, BadData, ::testing::ValuesIn(allCases()), testName);

}  // namespace
}  // namespace zoo_test
