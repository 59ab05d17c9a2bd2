// The missing-word games: typing into the box over the gap, the check's rules on
// blanks and letter case, the suggestion bubble, and Enter moving between boxes.
#include "games/exercise_fixture.h"

#include "games/typed/frm_hra10.h"
#include "games/typed/frm_hra12.h"
#include "games/typed/frm_hra7.h"
#include "guide/frm_bravo.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

class MissingWord : public ExerciseTest {
protected:
    zoo::hra_doplnovani& lvi() {
        startOnMap(3);
        return dynamic_cast<zoo::hra_doplnovani&>(openGame(kLvi, "frm_hra7"));
    }
};

TEST_F(MissingWord, BlanksAroundTheAnswerAreAcceptedOnEveryScreen) {
    startOnMap(3);
    const std::pair<int, const char*> hry[] = {{kLvi, "frm_hra7"}, {kMedvedi, "frm_hra10"}, {kKlokani, "frm_hra12"}};
    for (const auto& [misto, jmeno] : hry) {
        SCOPED_TRACE(jmeno);
        auto& h = dynamic_cast<zoo::hra_doplnovani&>(openGame(misto, jmeno));
        for (int i = 0; i < 10; ++i) {
            const std::string veta = h.text_radek(i).Caption();
            EXPECT_EQ(h.text_radek(i).Top(), 28 + 29 * i);
            EXPECT_EQ(h.text_radek(i).Left(), 85);
            EXPECT_NE(veta.find("????????"), std::string::npos) << veta;
            // The box over the widened gap.
            EXPECT_EQ(h.odpoved(i).Top(), 26 + 29 * i);
            EXPECT_EQ(h.odpoved(i).Left(), 85 + h.TextWidth(veta.substr(0, veta.find("???"))));
        }
        vyres_doplnovani(d(), h, "  ");
        p().choose(h.kralik_cmd, "KONTROLA");
        ASSERT_TRUE(d().isLoaded("frm_bravo"));
        d().advance(6100);
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(h.odpoved(i).Locked());
        p().choose(h.kralik_cmd, "MAPA");
    }
}

TEST_F(MissingWord, OtherLetterCaseIsWrongAndTheMarkShowsTheAnswer) {
    auto& h = lvi();
    // Row 4 in capitals, row 6 with a blank inside, the others right.
    std::string velka = h.odpoved(4).Tag();
    for (char& c : velka) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (velka == h.odpoved(4).Tag()) velka += "x";
    const std::string t6 = h.odpoved(6).Tag();
    for (int i = 0; i < 10; ++i) {
        d().click(h.odpoved(i));
        d().type(i == 4 ? velka : i == 6 ? t6.substr(0, 1) + " " + t6.substr(1) : h.odpoved(i).Tag());
    }
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_FALSE(d().isLoaded("frm_bravo"));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(h.vykricnik(i).Visible(), i == 4 || i == 6) << i;
    EXPECT_EQ(h.vykricnik(4).Left(), 60);
    EXPECT_EQ(h.vykricnik(4).Top(), 28 + 29 * 4 + 2);
    // The pop-up: the answer as read from the file, its height left at 21.
    d().move(h.vykricnik(4));
    d().press();
    EXPECT_TRUE(h.spravna_odpoved.Visible());
    EXPECT_EQ(h.spravna_odpoved.Height(), 21);
    EXPECT_EQ(h.spravna_odpoved.Width(), h.spravna_odpoved.TextWidth(zoo::kSpravnaOdpoved + h.odpoved(4).Tag()) + 3);
    EXPECT_EQ(h.spravna_odpoved.FontSize(), h.odpoved(4).FontSize());
    d().release();
    EXPECT_FALSE(h.spravna_odpoved.Visible());
    // After the check the boxes take no typing.
    d().click(h.odpoved(0));
    const std::string pred = h.odpoved(0).Text();
    d().type("zz");
    EXPECT_EQ(h.odpoved(0).Text(), pred);
}

TEST_F(MissingWord, TheBubbleGrowsInFourCellsThenOffersTheSuggestions) {
    auto& h = lvi();
    d().click(h.bublina(3));
    EXPECT_FALSE(h.bublina_pic.Visible());
    EXPECT_EQ(h.bublina_pic.Left(), 536 - 75);
    EXPECT_EQ(h.bublina_pic.Top(), 128 - 25);
    std::vector<platform::TimeMs> kdy;
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(d().runUntil([&] { return h.casovac.Tag() == std::to_string(n); }, 200)) << n;
        kdy.push_back(d().now());
        EXPECT_TRUE(h.bublina_pic.Visible());
        EXPECT_EQ(h.mozna_odpoved(0).Visible(), n == 4);
    }
    for (std::size_t k = 1; k < kdy.size(); ++k) {
        EXPECT_GE(kdy[k] - kdy[k - 1], 50);
        EXPECT_LE(kdy[k] - kdy[k - 1], 55);
    }
    const int cislo = std::stoi(h.text_radek(3).Tag());
    EXPECT_EQ(h.bublina_pic.Width(), 155);
    // The suggestions of the row's item, in file order; nothing follows.
    std::vector<std::string> navrhy;
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(h.mozna_odpoved(k).Visible());
        navrhy.push_back(h.mozna_odpoved(k).Caption());
    }
    d().advance(500);
    EXPECT_EQ(h.casovac.Tag(), "4");
    EXPECT_GT(cislo, 0);
    // One suggestion of them is the answer in the sample data.
    EXPECT_NE(std::find(navrhy.begin(), navrhy.end(), h.odpoved(3).Tag()), navrhy.end());

    // A second icon moves the bubble and starts again at cell 0.
    d().click(h.bublina(7));
    EXPECT_FALSE(h.bublina_pic.Visible());
    EXPECT_FALSE(h.mozna_odpoved(0).Visible());
    ASSERT_TRUE(d().runUntil([&] { return h.mozna_odpoved(0).Visible(); }, 300));
    EXPECT_EQ(h.bublina_pic.Top(), 244 - 25);
}

TEST_F(MissingWord, ClicksThatCloseTheBubbleAndClicksThatDoNot) {
    auto& h = lvi();
    auto otevri_bublinu = [&] {
        d().click(h.bublina(2));
        ASSERT_TRUE(d().runUntil([&] { return h.mozna_odpoved(2).Visible(); }, 300));
        d().advance(600);
    };
    otevri_bublinu();
    auto obr = [&](int x, int y) { return h.bublina_pic.getPicture().bitmap().pixel(x, y); };
    ASSERT_EQ(obr(78, 15), gfx::rgb(255, 255, 255));
    ASSERT_EQ(obr(4, 42), gfx::rgb(0, 0, 0));
    ASSERT_NE(obr(1, 40), gfx::rgb(255, 255, 255));
    // Open: the white body, the black outline, a suggestion, a right click on the margin.
    d().click(h.bublina_pic, 78, 15);
    d().advance(600);
    d().click(h.bublina_pic, 4, 42);
    d().advance(600);
    d().click(h.mozna_odpoved(1));
    d().advance(600);
    {
        const auto r = d().screenRect(h.bublina_pic);
        d().click(r.x + 1, r.y + 40, ui::kRightButton);
    }
    d().advance(600);
    EXPECT_TRUE(h.bublina_pic.Visible());
    EXPECT_TRUE(h.mozna_odpoved(1).Visible());
    // Closed: a left click on the margin, on the bare screen, in a box.
    d().click(h.bublina_pic, 1, 40);
    EXPECT_FALSE(h.bublina_pic.Visible());
    EXPECT_FALSE(h.mozna_odpoved(0).Visible());
    otevri_bublinu();
    d().click(20, 370);
    EXPECT_FALSE(h.bublina_pic.Visible());
    otevri_bublinu();
    d().click(h.odpoved(5));
    EXPECT_FALSE(h.bublina_pic.Visible());
    // The guide icon closes it, even while it still opens; after NIC it stays closed.
    d().click(h.bublina(2));
    d().advance(60);
    EXPECT_TRUE(h.bublina_pic.Visible());
    p().callGuide(h.kralik_cmd);
    EXPECT_FALSE(h.bublina_pic.Visible());
    p().choose("NIC");
    d().advance(1000);
    EXPECT_TRUE(h.Visible());
    EXPECT_FALSE(h.bublina_pic.Visible());
    EXPECT_FALSE(h.mozna_odpoved(0).Visible());
    // After a check the bubbles still open.
    p().choose(h.kralik_cmd, "KONTROLA");
    otevri_bublinu();
    EXPECT_TRUE(h.bublina_pic.Visible());
}

TEST_F(MissingWord, EnterMovesToTheNextBoxAndFromTheLastToTheFirst) {
    auto& h = lvi();
    d().click(h.odpoved(3));
    ASSERT_TRUE(h.odpoved(3).hasFocus());
    d().key(13);
    EXPECT_TRUE(h.odpoved(4).hasFocus());
    d().click(h.odpoved(9));
    d().key(13);
    EXPECT_TRUE(h.odpoved(0).hasFocus());
    EXPECT_EQ(h.odpoved(9).Text(), "");
    // DALSI_U puts the focus in box 0.
    d().click(h.odpoved(6));
    p().choose(h.kralik_cmd, "DALSI_U");
    EXPECT_TRUE(h.odpoved(0).hasFocus());
}

TEST_F(MissingWord, AGapAtTheStartPutsTheBoxAtTheRowsLeftEdge) {
    startOnMap(3);
    std::string data;
    for (int k = 1; k <= 10; ++k)
        data += (k == 1 ? std::string("??? is the first word.") : "Sentence " + std::to_string(k) + " has a ??? here.") +
                "\r\n\"a\",\"b\",\"c\",\"w" + std::to_string(k) + "\"\r\n";
    p().replaceFile("HRY/game7.dat", data);
    auto& h = dynamic_cast<zoo::hra_doplnovani&>(openGame(kLvi, "frm_hra7"));
    int prvni = -1;
    for (int i = 0; i < 10; ++i)
        if (h.text_radek(i).Caption().rfind("????????", 0) == 0) prvni = i;
    ASSERT_GE(prvni, 0);
    EXPECT_EQ(h.odpoved(prvni).Left(), 85);
    EXPECT_EQ(h.odpoved(prvni).Tag(), "w1");
}

}  // namespace
}  // namespace zoo_test
