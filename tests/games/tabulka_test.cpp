// The exercise table against the screens it describes: every control a row names
// is on the loaded screen, of the kind the framework uses it as. A name the screen
// does not have would otherwise show only when a child presses the check.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/tabulky/cviceni.h"
#include "games/hra.h"
#include "platform/runtime/text.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "support/scenario.h"

namespace zoo::tabulky {
void PrintTo(const Cviceni& c, std::ostream* os) { *os << c.obrazovka; }
}  // namespace zoo::tabulky

namespace {

namespace ui = platform::ui;
using zoo::tabulky::Cviceni;

// What the framework uses an element as.
enum class Druh {
    Prvek,    // a control with a place and a font (marks, cursors, the pop-up's font)
    Popisek,  // a label: caption and tag (the pop-up's answer)
    Pole,     // a text box: the focus goes only to one
};

// Element i of the screen's array `pole` as `druh`: "" when it is one.
std::string chyba(zoo::Hra& h, const std::string& pole, int i, Druh druh) {
    ui::ControlArrayBase* a = h.findArray(pole);
    if (!a) return "no control array \"" + pole + "\"";
    if (!a->exists(i)) return "no element " + pole + "(" + std::to_string(i) + ")";
    ui::Control& c = a->element(i);
    switch (druh) {
        case Druh::Prvek:
            if (!dynamic_cast<ui::Widget*>(&c)) return pole + " is no visible control";
            break;
        case Druh::Popisek:
            if (!dynamic_cast<ui::Label*>(&c)) return pole + " is no label";
            break;
        case Druh::Pole:
            if (!dynamic_cast<ui::TextBox*>(&c)) return pole + " is no text box";
            break;
    }
    return {};
}

class ExerciseTable : public ::testing::TestWithParam<Cviceni> {};

TEST_P(ExerciseTable, EveryControlItsRowNamesIsOnTheScreen) {
    const Cviceni& c = GetParam();
    const std::string jmeno(c.obrazovka);
    const zoo::PopisHry& p = zoo::popis_hry(c.cislo);
    ASSERT_EQ(p.cislo, c.cislo);

    zoo_test::Scenario s;
    s.startOn(jmeno);
    ASSERT_TRUE(s.showing(jmeno));
    auto& h = dynamic_cast<zoo::Hra&>(s.driver().screen(jmeno));

    std::set<std::string> chyby;  // each fault once, not once per row
    auto chci = [&](const char* sloupec, const std::string& pole, int i, Druh druh) {
        if (std::string e = chyba(h, pole, i, druh); !e.empty()) chyby.insert(std::string(sloupec) + ": " + e);
    };
    for (const std::string& pole : p.kurzory) chci("kurzory", pole, 0, Druh::Prvek);
    if (!p.fokus_pred.empty()) chci("fokus_pred", p.fokus_pred, 0, Druh::Pole);
    for (int i = 0; i < p.radku; ++i) {
        const int k = h.prvek_znacky(i);
        chci("znacka.x", p.znacka.x, k, Druh::Prvek);
        if (!p.znacka.y.empty()) chci("znacka.y", p.znacka.y, k, Druh::Prvek);
        chci("okenko.pismo", p.okenko.pismo, i, Druh::Prvek);
        switch (p.okenko.druh) {
            case zoo::DruhOdpovedi::Popisek_a_tag: chci("okenko.pole", p.okenko.pole, i, Druh::Popisek); break;
            case zoo::DruhOdpovedi::Tag: chci("okenko.pole", p.okenko.pole, i, Druh::Prvek); break;
            case zoo::DruhOdpovedi::Vlastni:
                if (i == 0 && !p.okenko.pole.empty())
                    chyby.insert("okenko.pole: \"" + p.okenko.pole + "\" is never read, the game gives the answer");
                break;
        }
    }
    EXPECT_TRUE(chyby.empty()) << ::testing::PrintToString(chyby);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExerciseTable, ::testing::ValuesIn(zoo::tabulky::kCviceni),
                         [](const auto& info) { return std::string(info.param.obrazovka); });

// The exercise list names the files the screen reads: without them the screen
// names one of them to the child.
class ExerciseDataFiles : public ::testing::TestWithParam<Cviceni> {};

TEST_P(ExerciseDataFiles, WithoutTheFilesOfTheListTheScreenNamesOne) {
    const Cviceni& c = GetParam();
    const std::vector<std::string> soubory = zoo::tabulky::datove_soubory(c);

    namespace fs = std::filesystem;
    zoo_test::Scenario s;
    // The walk's own HRY folder: the sample tree's files but the list's.
    std::set<std::string> bez;
    for (const std::string& f : soubory) bez.insert(platform::text::UCase(f.substr(f.rfind('\\') + 1)));
    for (const auto& e : fs::directory_iterator(s.tree() / "HRY"))
        if (bez.count(platform::text::UCase(e.path().filename().string())))
            s.removeFile(fs::path("HRY") / e.path().filename());

    s.startOn(std::string(c.obrazovka));
    const auto box = s.messageBox();
    ASSERT_TRUE(box) << c.obrazovka << " loaded without " << soubory.front();
    bool jmenuje = false;
    for (const std::string& f : soubory) jmenuje = jmenuje || box->text.find(f) != std::string::npos;
    EXPECT_TRUE(jmenuje) << box->text;
}

std::vector<Cviceni> s_daty() {
    std::vector<Cviceni> v;
    for (const Cviceni& c : zoo::tabulky::kCviceni)
        if (!c.data.empty()) v.push_back(c);
    return v;
}
INSTANTIATE_TEST_SUITE_P(Rows, ExerciseDataFiles, ::testing::ValuesIn(s_daty()),
                         [](const auto& info) { return std::string(info.param.obrazovka); });

TEST(ExerciseTableRows, ANumberWithNoExerciseHasNoRow) {
    EXPECT_THROW(zoo::popis_hry(0), std::out_of_range);
    EXPECT_THROW(zoo::popis_hry(zoo::tabulky::kPocetCviceni + 1), std::out_of_range);
}

}  // namespace
