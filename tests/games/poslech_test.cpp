// The listening games as a child plays them: the fish's three heard letters, the
// monkeys' missing letter of a heard word and their dictation.
#include "games/exercise_fixture.h"

#include "games/typed/frm_hra4.h"
#include "games/typed/frm_hra6.h"
#include "games/typed/frm_hra8.h"
#include "platform/media/media_player.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;


class ListeningGames : public ExerciseTest {
protected:
    // The files the shared player opens from now on, one entry per change.
    void sleduj(int ms) {
        const platform::TimeMs konec = d().now() + ms;
        while (d().now() < konec) {
            const std::string f = playing();
            if (f != posledni_) {
                if (f.size() > 6) prehrane_.push_back(f.substr(f.rfind('\\') + 1));
                posledni_ = f;
            }
            d().advance(5);
        }
    }
    std::vector<std::string> prehrane_;
    std::string posledni_;

    // Letters of row r set to a, b, c (1 a .. 26 z).
    void pismena(zoo::frm_hra4& h, int r, int a, int b, int c) {
        p().inProgram([&] {
            h.odpoved(3 * r).setTag(std::to_string(a));
            h.odpoved(3 * r + 1).setTag(std::to_string(b));
            h.odpoved(3 * r + 2).setTag(std::to_string(c));
        });
    }
};

std::string pismeno(int n) { return std::string(1, static_cast<char>('a' + n - 1)); }

TEST_F(ListeningGames, ThreeLettersAreRightInAnyCaseAndABlankIsWrong) {
    startOnMap(1);
    auto& h = openGame<zoo::frm_hra4>(kRyby, "frm_hra4");
    // Row by row: what the child types for the row's three letters.
    struct Radek {
        std::string (*napis)(int k, const std::string& pismeno);
        bool spravne;
    } radky[10] = {
        {[](int k, const std::string& s) { return k == 1 ? s : std::string(1, char(s[0] - 32)); }, true},  // "A", "b", "C"
        {[](int k, const std::string& s) { return k == 2 ? std::string(" ") : s; }, false},  // a blank
        {[](int, const std::string& s) { return s; }, true},
        {[](int k, const std::string& s) { return k == 0 ? std::string() : s; }, false},  // an empty box
        {[](int, const std::string& s) { return std::string(1, char(s[0] - 32)); }, true},
        {[](int k, const std::string& s) { return k == 1 ? std::string(s[0] == 'z' ? "a" : "z") : s; }, false},
        {[](int, const std::string& s) { return s; }, true},
        {[](int, const std::string& s) { return s; }, true},
        {[](int, const std::string& s) { return s; }, true},
        {[](int, const std::string& s) { return s; }, true},
    };
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 3; ++k) {
            const int b = 3 * r + k;
            const std::string t = radky[r].napis(k, pismeno(std::stoi(h.odpoved(b).Tag())));
            if (t.empty()) continue;
            d().click(h.odpoved(b));
            d().type(t);
        }
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), (std::vector<int>{1, 3, 5}));
    for (int b = 0; b < 30; ++b) EXPECT_TRUE(h.odpoved(b).Locked());
    // The mark of row 1 left of its first box; its pop-up is as wide as the prefix
    // and the row's three letters.
    EXPECT_EQ(h.vykricnik(1).Left(), h.odpoved(3).Left() - 41);
    EXPECT_EQ(h.vykricnik(1).Top(), h.odpoved(3).Top());
    const std::string tri = pismeno(std::stoi(h.odpoved(3).Tag())) + " " + pismeno(std::stoi(h.odpoved(4).Tag())) +
                            " " + pismeno(std::stoi(h.odpoved(5).Tag()));
    d().move(h.vykricnik(1));
    d().press();
    EXPECT_TRUE(h.spravna_odpoved.Visible());
    EXPECT_EQ(h.spravna_odpoved.Width(), h.spravna_odpoved.TextWidth("Correct answer: " + tri) + 3);
    d().release();
    EXPECT_FALSE(h.spravna_odpoved.Visible());
}

TEST_F(ListeningGames, EnterRunsThroughTheThirtyBoxes) {
    startOnMap(1);
    auto& h = openGame<zoo::frm_hra4>(kRyby, "frm_hra4");
    for (auto [z, na] : {std::pair{8, 9}, {9, 10}, {29, 0}}) {
        d().click(h.odpoved(z));
        d().key(13);
        EXPECT_TRUE(h.odpoved(na).hasFocus()) << z;
    }
    // Box b of the round at (243 + 35 (b mod 3), 30 + 29 (b div 3)).
    EXPECT_EQ(h.odpoved(17).Left(), 243 + 35 * 2);
    EXPECT_EQ(h.odpoved(17).Top(), 30 + 29 * 5);
}

TEST_F(ListeningGames, ALoudspeakerSpeaksItsRowsLettersAndAnotherCutsIn) {
    startOnMap(1);
    auto& h = openGame<zoo::frm_hra4>(kRyby, "frm_hra4");
    d().advance(8000);  // the instruction
    pismena(h, 0, 1, 2, 3);
    pismena(h, 1, 4, 5, 6);
    d().click(h.repro(0));
    sleduj(300);
    d().click(h.repro(1));  // during the first letter's wait
    sleduj(8000);
    EXPECT_EQ(prehrane_, (std::vector<std::string>{"1.WAV", "4.WAV", "5.WAV", "6.WAV", "2.WAV", "3.WAV"}));
}

TEST_F(ListeningGames, TheGuideCalledDuringTheLettersStopsThem) {
    for (const char* slovo : {"NIC", "MAPA"}) {
        SCOPED_TRACE(slovo);
        startOnMap(1);
        auto& h = openGame<zoo::frm_hra4>(kRyby, "frm_hra4");
        d().advance(8000);
        pismena(h, 0, 1, 2, 3);
        d().click(h.repro(0));
        sleduj(200);
        p().callGuide(h.kralik_cmd);
        p().choose(slovo);
        sleduj(6000);
        for (const std::string& f : prehrane_) EXPECT_TRUE(f != "2.WAV" && f != "3.WAV") << f;
        if (std::string(slovo) == "NIC") {
            EXPECT_TRUE(h.Visible());
        } else {
            EXPECT_FALSE(d().isLoaded("frm_hra4"));
        }
        prehrane_.clear();
        posledni_.clear();
    }
}

TEST_F(ListeningGames, TheLoudspeakerUnderThePointerIsLitAndPutBackWhenItLeaves) {
    startOnMap(1);
    auto& h = openGame<zoo::frm_hra4>(kRyby, "frm_hra4");
    const gfx::Bitmap list = ui::LoadPicture((p().hd() / "HRY/REPRO.16M").string()).bitmap();
    // Speaker i's lit area: the sheet's (dx, dy) at the screen's (493 + dx, 24 + dy).
    const int dx[10] = {50, 13, 50, 14, 50, 13, 48, 14, 50, 13};
    const int dy[10] = {0, 26, 53, 82, 109, 141, 167, 200, 226, 258};
    auto sviti = [&](int i) {
        for (int y = 0; y < 35; y += 5)
            for (int x = 0; x < 30; x += 5)
                if (d().pixel(h, 493 + dx[i] + x, 24 + dy[i] + y) != list.pixel(dx[i] + x, dy[i] + y)) return false;
        return true;
    };
    auto plocha = [&](int i) {
        std::vector<gfx::Color> v;
        for (int y = 0; y < 35; ++y)
            for (int x = 0; x < 31; ++x) v.push_back(d().pixel(h, 493 + dx[i] + x, 24 + dy[i] + y));
        return v;
    };
    const auto tri = plocha(3), ctyri = plocha(4);
    ASSERT_FALSE(sviti(3));
    EXPECT_EQ(h.Tag(), "99");
    d().move(h.repro(3));
    EXPECT_TRUE(sviti(3));
    EXPECT_EQ(h.Tag(), "3");
    d().move(h.repro(4));  // straight onto the next: the first is put back first
    EXPECT_EQ(plocha(3), tri);
    EXPECT_TRUE(sviti(4));
    d().move(20, 200);  // the bare screen
    EXPECT_EQ(plocha(4), ctyri);
    EXPECT_EQ(h.Tag(), "99");
    // A move with a button held records the speaker without lighting it.
    p().inProgram([&] { h.repro_MouseMove(3, ui::kLeftButton, 0, 0, 0); });
    EXPECT_EQ(h.Tag(), "3");
    EXPECT_FALSE(sviti(3));
}

TEST_F(ListeningGames, AMissingLetterInCapitalsIsRight) {
    startOnMap(2);
    auto& h = openGame<zoo::frm_hra8>(kOpice, "frm_hra8");
    p().inProgram([&] { h.odpoved(0).setTag("e"); });
    for (int i = 0; i < 10; ++i) {
        d().click(h.odpoved(i));
        d().type(i == 0 ? "E" : i == 1 ? " " : h.odpoved(i).Tag());
    }
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), std::vector<int>{1});
    // The box covers the word's "?"; the mark stands left of the word.
    for (int i = 0; i < 10; ++i) {
        const std::string& w = h.otazka(i).Caption();
        EXPECT_EQ(h.odpoved(i).Left(), h.otazka(i).Left() + h.TextWidth(w.substr(0, w.find('?')))) << w;
        EXPECT_EQ(h.odpoved(i).Top(), 30 + 29 * i);
    }
    EXPECT_EQ(h.vykricnik(1).Left(), h.otazka(1).Left() - 32);
    EXPECT_EQ(h.vykricnik(1).Top(), h.odpoved(1).Top());
    // Its loudspeaker speaks the row's word.
    d().click(h.repro(4));
    EXPECT_EQ(playing(), zoo::zvuk_slova(std::stoi(h.otazka(4).Tag())));
    d().click(h.odpoved(9));
    d().key(13);
    EXPECT_TRUE(h.odpoved(0).hasFocus());
}

}  // namespace
}  // namespace zoo_test

namespace zoo_test {
namespace {

constexpr const char* kDiktat =
    "Dear Tom,\r\nthank you for the book.\r\nHello, how are you?\r\nWe are fine.\r\nSee you soon.\r\nBye";

class Dictation : public ListeningGames {
protected:
    // Every dictation file holds `text`, so whichever is drawn is this one.
    void vsechny(const std::string& text) {
        for (int k = 1; k <= 10; ++k) p().replaceFile(fs::path("HRY") / ("d" + std::to_string(k) + ".dat"), text);
    }
    zoo::frm_hra6& diktat() {
        startOnMap(4);
        vsechny(kDiktat);
        return openGame<zoo::frm_hra6>(kOpice, "frm_hra6");
    }
};

TEST_F(Dictation, PunctuationSpacingIsForgivenAndTheFirstLinesMarkDecidesTheSecondsCapital) {
    zoo::frm_hra6& h = diktat();
    const std::vector<std::string> spravne = {"Dear Tom,", "thank you for the book.", "Hello , how are you ?",
                                              "We  are fine.", " See you soon. ", "Bye"};
    struct Pripad {
        std::vector<std::pair<int, std::string>> jinak;  // lines typed otherwise
        std::vector<int> znacky;
    } pripady[] = {
        {{{0, "Dear Tom!"}}, {1}},                                  // "!" wants a capital
        {{{0, "Dear Tom!"}, {1, "Thank you for the book."}}, {}},  // and gets it
        {{{1, "Thank you for the book."}}, {1}},                    // "," wants a small letter
        {{{0, "dear Tom,"}, {2, "hello, how are you?"}}, {0, 2}},   // other case
        {{}, {}},
    };
    for (const Pripad& c : pripady) {
        std::vector<std::string> r = spravne;
        for (const auto& [i, t] : c.jinak) r[static_cast<std::size_t>(i)] = t;
        SCOPED_TRACE(r[0] + " / " + r[1]);
        for (int i = 0; i < 6; ++i) {
            d().click(h.radek(i));
            d().type(r[static_cast<std::size_t>(i)]);
        }
        p().choose(h.kralik_cmd, "KONTROLA");
        EXPECT_EQ(marked(h), c.znacky);
        if (c.znacky.empty()) {
            ASSERT_TRUE(d().isLoaded("frm_bravo"));
            d().advance(6100);
        } else if (c.znacky[0] == 1) {
            // The pop-up shows the second line as it was expected.
            d().move(h.vykricnik(1));
            d().press();
            EXPECT_EQ(h.spr_odp_lbl.Caption(), r[0] == "Dear Tom!" ? "Thank you for the book." : "thank you for the book.");
            d().release();
        }
        p().choose(h.kralik_cmd, "DALSI_U");
        EXPECT_FALSE(h.zkontrolovano());
    }
}

TEST_F(Dictation, SixLinesLeaveFourBoxesAndSpeakersOff) {
    zoo::frm_hra6& h = diktat();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.radek(i).Enabled(), i < 6) << i;
        EXPECT_EQ(h.repro(i).Enabled(), i < 6) << i;
        EXPECT_EQ(h.radek(i).Top(), 28 + 29 * i);
    }
    for (auto [z, na] : {std::pair{0, 1}, {5, 0}}) {
        d().click(h.radek(z));
        d().key(13);
        EXPECT_TRUE(h.radek(na).hasFocus()) << z;
    }
    d().click(h.repro(2));
    EXPECT_EQ(playing(), zoo::zvuk_radku(h.cislo_diktatu(), 3));
    EXPECT_EQ(h.Tag(), "2");
    d().move(h.radek(4));  // a line box puts the lit speaker back
    EXPECT_EQ(h.Tag(), "99");
    d().click(h.repro(7));  // dark and silent
    EXPECT_EQ(playing(), zoo::zvuk_radku(h.cislo_diktatu(), 3));
}

TEST_F(Dictation, ALongFileGivesTenLinesAndAnEmptyFirstLineIsPlayable) {
    startOnMap(4);
    std::string dlouhy;
    for (int i = 1; i <= 12; ++i) dlouhy += "Line " + std::to_string(i) + ".\r\n";
    vsechny(dlouhy);
    auto& h = openGame<zoo::frm_hra6>(kOpice, "frm_hra6");
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(h.radek(i).Enabled());
    EXPECT_EQ(h.ocekavane()[9], "Line 10.");

    vsechny("\r\nsecond line\r\n");
    p().choose(h.kralik_cmd, "DALSI_U");
    EXPECT_TRUE(h.radek(1).Enabled());
    EXPECT_FALSE(h.radek(2).Enabled());
    d().click(h.radek(0));
    d().type("!");
    d().click(h.radek(1));
    d().type("Second line");
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), (std::vector<int>{0}));  // "!" for an empty line is wrong, but nothing breaks
}

TEST_F(Dictation, AFileWithoutLinesIsToldAndLeadsBackToThePavilion) {
    startOnMap(4);
    vsechny("");
    expectUnusableData(p(), kOpice, "frm_hra6", "\\hry\\d");
}

TEST_F(ListeningGames, TooFewWordsOrAMissingFileAreTold) {
    startOnMap(3);
    p().replaceFile("HRY/game8.dat", "\"ze?ra\",\"b\"\r\n\"bi?e\",\"k\"\r\n\"no mark\",\"x\"\r\n");
    expectUnusableData(p(), kSloni, "frm_hra8", "\\hry\\game8.dat");
    startOnMap(3);
    p().removeFile("HRY/game8.dat");
    expectUnusableData(p(), kSloni, "frm_hra8", "\\hry\\game8.dat");
}

}  // namespace
}  // namespace zoo_test
