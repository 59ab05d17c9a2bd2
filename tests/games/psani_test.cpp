// The writing games as a child plays them: the zebras' verb table and the monkeys'
// standard forms with their hint bubble.
#include "games/exercise_fixture.h"

#include "games/typed/frm_hra11.h"
#include "games/typed/frm_hra14.h"
#include "platform/ui/message_box.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;



// Ten verbs, one of them without a present form.
constexpr const char* kSlovesa =
    "\"to go\",\"goes\",\"will go\",\"Paul went\",\"go\"\r\n"
    "\"must\",\"0\",\"will have to\",\"Paul had to\",\"-\"\r\n"
    "\"to see\",\"sees\",\"will see\",\"Paul saw\",\"see\"\r\n"
    "\"to eat\",\"eats\",\"will eat\",\"Paul ate\",\"eat\"\r\n"
    "\"to run\",\"runs\",\"will run\",\"Paul ran\",\"run\"\r\n"
    "\"to sit\",\"sits\",\"will sit\",\"Paul sat\",\"sit\"\r\n"
    "\"to sing\",\"sings\",\"will sing\",\"Paul sang\",\"sing\"\r\n"
    "\"to swim\",\"swims\",\"will swim\",\"Paul swam\",\"swim\"\r\n"
    "\"to fly\",\"flies\",\"will fly\",\"Paul flew\",\"fly\"\r\n"
    "\"to read\",\"reads\",\"will read\",\"Paul read\",\"read\"\r\n";

// The ten verbs just fill the table's ten rows, so a test can count on finding a given verb, but
// has to look up its row by the infinitive.
class VerbTable : public ExerciseTest {
protected:
    zoo::frm_hra11& tabulka() {
        startOnMap(4);
        // The file is replaced before the game opens, so that the first round is already dealt
        // from these verbs.
        p().replaceFile("HRY/game11.dat", kSlovesa);
        return openGame<zoo::frm_hra11>(kZebry, "frm_hra11");
    }
    int radek(zoo::frm_hra11& h, const std::string& infinitiv) {
        for (int i = 0; i < 10; ++i)
            if (h.infinitiv(i).Caption() == infinitiv) return i;
        // The failure is recorded without ending the test; 0 keeps the caller's index within the
        // table.
        ADD_FAILURE() << "no row of " << infinitiv;
        return 0;
    }
    // Types the row's expected forms, `rozkaz` for the imperative when given.
    void vypln(zoo::frm_hra11& h, int i, const std::string& rozkaz = "") {
        // Each box's Tag holds its expected form, so an untouched row comes out right whatever
        // verb it has.
        for (zoo::sloupec s : {zoo::sloupec::pritomny, zoo::sloupec::minuly, zoo::sloupec::budouci,
                               zoo::sloupec::rozkazovaci}) {
            ui::TextBox& b = h.box(s, i);
            // The present of "must" is disabled and takes no typing; the row is complete without
            // it.
            if (!b.Enabled()) continue;
            d().click(b);
            d().type(s == zoo::sloupec::rozkazovaci && !rozkaz.empty() ? rozkaz : b.Tag());
        }
    }
};

TEST_F(VerbTable, RowsAreCreatedAtLoadAndAVerbWithoutPresentShowsDashes) {
    zoo::frm_hra11& h = tabulka();
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(h.infinitiv(k).Visible());
        EXPECT_EQ(h.infinitiv(k).Top(), 40 + 28 * k);
        EXPECT_EQ(h.rozkazovaci(k).Top(), 35 + 28 * k);
        EXPECT_EQ(h.rozkazovaci(k).Left(), 479);
    }
    const int m = radek(h, "must");
    EXPECT_FALSE(h.pritomny(m).Enabled());
    // The "0" in the data stands for the missing present and must not reach the child as text.
    EXPECT_EQ(h.pritomny(m).Text(), "---------------");
    // Enter from the row above's imperative skips the disabled box.
    d().click(h.rozkazovaci((m + 9) % 10));
    // Adding 9 modulo 10 gives the row above and wraps: for m = 0 it is row 9, for m = 4 row 3.
    d().key(13);
    EXPECT_TRUE(h.minuly(m).hasFocus());
    d().click(h.rozkazovaci(9));
    d().key(13);
    // Enter in the last row goes on to row 0, whose first enabled box is the past if "must" was
    // dealt there.
    EXPECT_TRUE((m == 0 ? h.minuly(0) : h.pritomny(0)).hasFocus());
    // That row can be right, and so can the whole table, forms typed in other case
    // and with blanks around and between.
    for (int i = 0; i < 10; ++i) vypln(h, i);
    const int g = radek(h, "to go");
    d().click(h.minuly(g));
    // Twelve backspaces are more than the nine characters of "Paul went", so the box is empty
    // before the new text.
    for (int k = 0; k < 12; ++k) d().key(8);
    d().type("  paul   WENT ");
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), std::vector<int>{});
    EXPECT_TRUE(d().isLoaded("frm_bravo"));
}

TEST_F(VerbTable, ThePastFollowsTheFigureAndTheImperativeMayHaveItsMark) {
    zoo::frm_hra11& h = tabulka();
    struct Pripad {
        int postavicka;
        const char* minuly;
        const char* rozkaz;
        // Figure 5 keeps the name Paul of the data and figure 6 turns it into Paula. One "!" is
        // accepted, even after a blank; a second one makes the row wrong.
        bool spravne;
    } pripady[] = {{5, "Paul went", "go !", true}, {6, "Paula went", "go", true}, {6, "Paula went", "go!!", false}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.rozkaz);
        p().inProgram([&] { zoo::postavicka_hrace = static_cast<std::uint8_t>(c.postavicka); });
        // The figure is set first, so that the new round's past forms are made for it; the boxes
        // are then filled from those tags.
        p().choose(h.kralik_cmd, "DALSI_U");
        const int g = radek(h, "to go");
        EXPECT_EQ(h.minuly(g).Tag(), c.minuly);
        for (int i = 0; i < 10; ++i) vypln(h, i, i == g ? c.rozkaz : "");
        p().choose(h.kralik_cmd, "KONTROLA");
        EXPECT_EQ(marked(h), c.spravne ? std::vector<int>{} : std::vector<int>{g});
        if (c.spravne) {
            // The praise screen lasts about six seconds; it has to be gone before the next pass
            // can call the guide over the game.
            d().advance(6100);  // the praise screen
        } else {
            // The expected imperative keeps the typed "!": the pop-up shows "go!".
            d().move(h.vykricnik(g));
            d().press();
            // The answer runs present, past, future, imperative, while a record of the data file
            // has the future before the past.
            EXPECT_EQ(h.spr_odp_lbl.Caption(), "goes, Paula went, will go, go!");
            d().release();
        }
    }
}

class StandardForms : public ExerciseTest {
protected:
    zoo::frm_hra14& hra() {
        startOnMap(3);
        return openGame<zoo::frm_hra14>(kOpice, "frm_hra14");
    }
    // The bubble fully open over row r with `odpoved` as the row's answer.
    void otevri_napovedu(zoo::frm_hra14& h, int r, const std::string& odpoved) {
        // The tag is set before the click because the hint is made from the row's answer; a known
        // word makes the outline predictable.
        p().inProgram([&] { h.spisovne_txt(r).setTag(odpoved); });
        d().click(h.otaznik(r));
        // The bubble takes time to open; checks made right after the click could meet it half
        // open.
        d().advance(300);
    }
};

TEST_F(StandardForms, TheHintShowsTheAnswersOutline) {
    zoo::frm_hra14& h = hra();
    struct Pripad {
        int radek;
        const char* odpoved;
        // The first letter stays and the middle turns to dots, a blank included: "going to" has
        // eight characters and gives g, six dots, o. At the end "church" keeps both letters of
        // "ch", but at its start only the c.
        const char* napoveda;
    } pripady[] = {{0, "church", "c...ch"}, {4, "cat", "c.t"}, {9, "going to", "g......o"}};
    for (const Pripad& c : pripady) {
        // Nothing closes the bubble between passes, so rows 4 and 9 are asked for while the hint
        // of the row before is still up.
        otevri_napovedu(h, c.radek, c.odpoved);
        EXPECT_TRUE(h.otaznik_pic.Visible());
        EXPECT_TRUE(h.text_do_bubliny.Visible());
        EXPECT_EQ(h.text_do_bubliny.Caption(), c.napoveda);
        EXPECT_EQ(h.otaznik_pic.Left(), 229);
        // Only the height follows the row; the left edge is the same for all three.
        EXPECT_EQ(h.otaznik_pic.Top(), h.otaznik(c.radek).Top() - 25);
    }
}

TEST_F(StandardForms, TheBubbleClosesOnAReleaseOutsideItsWhiteAndBlack) {
    zoo::frm_hra14& h = hra();
    otevri_napovedu(h, 3, "church");
    // A white and a keyed pixel of the bubble's picture.
    const gfx::Bitmap& b = h.otaznik_pic.image();
    // -1 means not found yet, so the scan keeps the first match of each kind, going row by row
    // from the top.
    gfx::Point bila{-1, -1}, okraj{-1, -1};
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const gfx::Color c = b.pixel(x, y);
            if (c == gfx::rgb(255, 255, 255) && bila.x < 0 && x > 40) bila = {x, y};
            if (c != gfx::rgb(255, 255, 255) && c != gfx::rgb(0, 0, 0) && okraj.x < 0) okraj = {x, y};
        }
    // Without these stops a pixel that was not found would send the clicks to a point just outside
    // the picture.
    ASSERT_GE(bila.x, 0);
    ASSERT_GE(okraj.x, 0);
    const gfx::Rect r = d().screenRect(h.otaznik_pic);
    // Three clicks that must leave the bubble open: the right button on white and on the edge
    // colour, then the left button on white.
    d().click(r.x + bila.x, r.y + bila.y, ui::kRightButton);
    d().click(r.x + okraj.x, r.y + okraj.y, ui::kRightButton);
    d().click(r.x + bila.x, r.y + bila.y);
    EXPECT_TRUE(h.otaznik_pic.Visible());
    // The hint's text lies over the bubble and is a control of its own, so a click on it is tried
    // separately.
    d().click(h.text_do_bubliny);
    EXPECT_TRUE(h.otaznik_pic.Visible());
    // The same point as in the second right click: here only the button makes the difference.
    d().click(r.x + okraj.x, r.y + okraj.y);
    EXPECT_FALSE(h.otaznik_pic.Visible());
    EXPECT_FALSE(h.text_do_bubliny.Visible());
    // Clicks on a word, a box or the guide icon close it too.
    for (int k = 0; k < 3; ++k) {
        // Each pass needs a newly opened bubble, since the click before has closed it; the
        // assertion after it keeps a bubble that never opened from passing as closed.
        otevri_napovedu(h, 3, "church");
        ASSERT_TRUE(h.otaznik_pic.Visible());
        if (k == 0) d().click(h.nespisovne_lbl(5));
        if (k == 1) d().click(h.spisovne_txt(5));
        if (k == 2) {
            p().callGuide(h.kralik_cmd);
            // NIC returns to the same round, so the bubble is gone because the guide was called,
            // not because the game was left.
            p().choose("NIC");
            d().advance(300);
        }
        EXPECT_FALSE(h.otaznik_pic.Visible()) << k;
    }
}

TEST_F(StandardForms, AnswersCountInAnyCaseWithBlanksAroundAndEnterWraps) {
    zoo::frm_hra14& h = hra();
    for (int i = 0; i < 10; ++i) {
        d().click(h.spisovne_txt(i));
        // The click before this still moves the focus through the empty box, as a child skipping a
        // word would.
        if (i == 2) continue;  // empty: wrong
        std::string t = h.spisovne_txt(i).Tag();
        if (i == 0) t = "  " + platform::text::UCase(t) + " ";
        // One letter too many is enough to make row 5 wrong, while the capitals and outer blanks
        // of row 0 are forgiven.
        if (i == 5) t += "x";
        d().type(t);
    }
    // The loop ends with the focus in the last box, so Enter has no next row and goes back to the
    // first.
    d().key(13);  // from box 9
    EXPECT_TRUE(h.spisovne_txt(0).hasFocus());
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), (std::vector<int>{2, 5}));
    // Even a right answer can no longer be changed once the round is checked.
    EXPECT_TRUE(h.spisovne_txt(0).Locked());
    EXPECT_EQ(h.vykricnik(2).Left(), h.nespisovne_lbl(2).Left() - 35);
    EXPECT_EQ(h.vykricnik(2).Top(), h.nespisovne_lbl(2).Top() - 2);
    // The hint still opens after the check.
    otevri_napovedu(h, 1, "cat");
    EXPECT_TRUE(h.text_do_bubliny.Visible());
}

TEST_F(StandardForms, TooFewWordsOrAMissingFileAreTold) {
    startOnMap(3);
    // Two pairs cannot fill the ten rows, so the game has to report the file instead of showing a
    // short round.
    p().replaceFile("HRY/game14.dat", "\"gonna\",\"going to\"\r\n\"wanna\",\"want to\"\r\n");
    expectUnusableData(p(), kOpice, "frm_hra14", "\\hry\\game14.dat");
    // A new walk starts from the map again, so the missing file is met by a fresh opening of the
    // game.
    startOnMap(3);
    p().removeFile("HRY/game14.dat");
    expectUnusableData(p(), kOpice, "frm_hra14", "\\hry\\game14.dat");
}

TEST_F(VerbTable, ARecordCutShortIsDroppedAndTooFewVerbsAreTold) {
    startOnMap(4);
    // Nine whole verbs and a tenth cut short by the end of the file.
    std::string s(kSlovesa);
    // The tenth record keeps two of its five fields. Dropping it leaves nine verbs for ten rows,
    // so the message about the file also shows that the partial record was not counted.
    s = s.substr(0, s.rfind("\"to read\"")) + "\"to read\",\"reads\"";
    p().replaceFile("HRY/game11.dat", s);
    expectUnusableData(p(), kZebry, "frm_hra11", "\\hry\\game11.dat");
}

}  // namespace
}  // namespace zoo_test
