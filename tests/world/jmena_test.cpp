// The player list as a child uses it, on the sample content: creating, refusing,
// paging, deleting and choosing players, with what lands in "deti.dat" and in the
// results file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "app/vysledky.h"
#include "platform/files/atomic_file.h"
#include "platform/files/profile.h"
#include "support/files.h"
#include "support/scenario.h"

namespace zoo_test {
namespace {

// Opens the player-list screen on a prepared "deti.dat", works it with simulated clicks and keys,
// and compares rows, message boxes and both saved files with exact texts. A fixture owns the
// scenario and wraps the driver in small helpers; a second fixture derives from it and runs one
// deletion scenario over a table of older lists. Tests write the list before the screen opens, but
// give players their results afterwards, directly in the results file. Message texts are compared
// whole, trailing blanks included. Failing disks are played by swapping the write function for the
// length of a block.
constexpr const char* kNoSelectionToDelete = "Перед тем, как удалить игрока, выберите в списке его имя. ";

namespace gfx = platform::gfx;
namespace ui = platform::ui;

// A disk that is full for every write beginning with `first` (a quote starts the
// player list's lines, "[" the results file's sections); other writes go through.
platform::files::WriteFunction diskFullFor(char first) {
    // Captures the character by value, because the returned function outlives this call. It judges
    // each write by its first byte alone: a buffer starting "Ana" with its quote is refused for
    // '"', one starting [Ana] passes.
    return [first](int fd, const void* data, std::size_t n) -> ssize_t {
        // An empty write has no first byte to look at, so the length is checked before the data is
        // read.
        if (n > 0 && *static_cast<const char*>(data) == first) {
            // The caller learns the reason from errno, as with the real write, so it is set before
            // returning -1.
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, n);
    };
}

class PlayerList : public ::testing::Test {
protected:
    Scenario s;
    // Bound from s, so it has to stay declared after it: members are initialised in declaration
    // order.
    platform::testing::Driver& d = s.driver();

    // The file is written first, so that the screen finds it when it loads. A test that wants no
    // file at all calls s.toPlayerList() itself.
    void open(const std::string& deti) {
        writeFile(s.hd() / "deti.dat", deti);
        s.toPlayerList();
    }
    // Looked up on every call instead of being kept, so the helpers also work after a test has
    // unloaded the form and shown it again.
    zoo::frm_jmena& f() { return s.screen<zoo::frm_jmena>(); }
    // i is a place on the screen, 0 to 4, not a place in the list: with ten players scrolled to
    // the end, row(0) is P6.
    std::string row(int i) { return f().radek_se_jmeny(i).Caption(); }
    std::vector<std::string> rows() {
        std::vector<std::string> v;
        for (int i = 0; i < 5; ++i) v.push_back(row(i));
        return v;
    }
    // The click gives the box the focus. Typing adds to what is already there, so a test that
    // wants a different name calls clear_name() first. The parameter hides the fixture's s in
    // here.
    void type_name(const std::string& s) {
        d.click(f().jmeno_hrace);
        d.type(s);
    }
    // Sends backspaces (key 8) until the box reports empty, so it needs no knowledge of the
    // length; the click before them directs the keys to the box.
    void clear_name() {
        d.click(f().jmeno_hrace);
        while (!f().jmeno_hrace.Text().empty()) d.key(8);
    }
    // Buttons by index, as the tests use them: 0 deletes, 1 creates, 2 continues to the map, 3
    // scrolls towards the start of the list and 4 towards its end.
    void press(int button) { d.click(f().aktivni(button)); }
    // cls counts from 1 as in the file, while the class buttons count from 0, so class 2 clicks
    // tridy_aktiv(1). The saved line has the class before the figure: create("Ana, B", 5, 2) gives
    // "Ana, B",2,5. A box that opens is left for the caller to answer.
    void create(const std::string& name, int figure, int cls) {
        type_name(name);
        d.click(f().postavicky(figure));
        d.click(f().tridy_aktiv(cls - 1));
        press(1);
    }
    void select(int r) { d.click(f().radek_se_jmeny(r)); }
    // Deletes the player of row r, answering the question.
    void remove(int r, int answer = ui::vbYes) {
        // Without a selected row the delete button shows a refusal instead of the question.
        select(r);
        press(0);
        auto box = d.messageBox();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text, "Вы на самом деле хотите удалить игрока?!");
        EXPECT_EQ(box->title, "Вопрос  ");
        EXPECT_EQ(box->icon, ui::vbQuestion);
        EXPECT_TRUE(box->yesNo);
        d.answer(answer);
    }
    // Answers the box as well as checking it, so the next step starts with none open. It is for
    // boxes with a single OK; the deletion question is handled in remove().
    void expect_box(const std::string& text, int icon, const std::string& title) {
        auto box = d.messageBox();
        ASSERT_TRUE(box) << "no message box, expected: " << text;
        EXPECT_EQ(box->text, text);
        EXPECT_EQ(box->icon, icon);
        EXPECT_EQ(box->title, title);
        EXPECT_FALSE(box->yesNo);
        d.answer(ui::vbOK);
    }

    std::string deti() { return readFile(s.hd() / "deti.dat"); }
    std::string results() { return readFile(s.hd() / "VYSLEDKY.DAT"); }
    // Gives the keys in file order. The tests take an empty result to mean that the section is
    // gone.
    std::vector<std::string> keys(const std::string& section) {
        return platform::files::getProfileKeys(section, (s.hd() / "VYSLEDKY.DAT").string());
    }
    // Stores the starting results under the name without going through the form, so a list written
    // by open() gets matching results. The write reports failure as 0.
    void give_section(const std::string& name) {
        const auto p = zoo::pocatecni_vysledky();
        ASSERT_NE(platform::files::writeProfileBatch(
                      name, {{"Leky", p.Leky}, {"CRC1", p.CRC1}, {"Vylecena", p.Vylecena}, {"CRC2", p.CRC2}},
                      (s.hd() / "VYSLEDKY.DAT").string()),
                  0);
    }
    // Both ends are included: players(2, 24) gives 23 lines, P2 to P24, each of class 1 with
    // figure 0.
    static std::string players(int from, int to) {
        std::string s;
        for (int i = from; i <= to; ++i) s += "\"P" + std::to_string(i) + "\",1,0\r\n";
        return s;
    }
    // The caption a row is expected to show: row_of("Tom", 2) is three blanks followed by "Tom,
    // класс 2".
    static std::string row_of(const std::string& name, int cls) {
        return "   " + name + ", класс " + std::to_string(cls);
    }
    bool arrow_enabled(int button) { return f().aktivni(button).Enabled(); }
};

TEST_F(PlayerList, WithoutAFileNoRowsThenANewPlayerIsWrittenAndReadBack) {
    s.toPlayerList();
    EXPECT_EQ(rows(), std::vector<std::string>(5, ""));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(f().radek_se_jmeny(i).Enabled());
    EXPECT_FALSE(arrow_enabled(3));
    EXPECT_FALSE(arrow_enabled(4));

    // The comma is part of the name: the quotes around it in the file must keep it from being read
    // as a separator.
    create("Ana, B", 5, 2);
    EXPECT_FALSE(d.messageBox());
    EXPECT_EQ(deti(), "\"Ana, B\",2,5\r\n");
    const auto p = zoo::pocatecni_vysledky();
    EXPECT_EQ(keys("Ana, B"), (std::vector<std::string>{"Leky", "CRC1", "Vylecena", "CRC2"}));
    EXPECT_EQ(platform::files::getProfileString("Ana, B", "Leky", "", (s.hd() / "VYSLEDKY.DAT").string()), p.Leky);
    EXPECT_EQ(platform::files::getProfileString("Ana, B", "CRC2", "", (s.hd() / "VYSLEDKY.DAT").string()), p.CRC2);
    EXPECT_EQ(row(0), row_of("Ana, B", 2));
    EXPECT_EQ(f().jmeno_hrace.Text(), "");
    EXPECT_EQ(f().zvolena_postavicka, zoo::kNevybrano);
    EXPECT_EQ(f().zvolena_trida, zoo::kNevybrano);
    EXPECT_FALSE(f().trida_pic.Visible());
    // The empty photo replaced the chosen figure's.
    EXPECT_TRUE(s.shows(f(), 234, 15, 40, 40, s.picture("JMENA", "EMPTY")));

    // Showing the form again after unloading it makes it load the list anew, so the checks below
    // test what was read from disk and not what the form remembered.
    d.call([&] {
        f().Unload();
        d.screens().get("frm_jmena").Show();
    });
    EXPECT_EQ(f().pocet_hracu, 1);
    EXPECT_EQ(row(0), row_of("Ana, B", 2));
    // The form's player arrays count from 1, the rows on the screen from 0.
    EXPECT_EQ(f().postavicky_hracu[1], 5);
}

// The steps build on each other: each adds one thing to what the previous ones left in the form,
// so the next check in line is the one that refuses. Reordering them would change the messages.
TEST_F(PlayerList, RefusalsComeInTheirOrderAndChangeNothing) {
    open("\"Tom\",1,0\r\n");
    give_section("Tom");
    const std::string list = deti(), res = results();
    const struct {
        const char* step;
        std::function<void()> act;
        const char* text;
        int icon;
        const char* title;
    } refusals[] = {
        {"empty name", [] {}, "Вы должны написать имя нового игрока", ui::vbExclamation, "Читай!"},
        {"blanks only", [&] { type_name("   "); }, "Вы должны написать имя нового игрока", ui::vbExclamation,
         "Читай!"},
        {"no figure, no class",
         [&] {
             // Removes the three blanks of the previous step. With them left in, the name would
             // differ from "Tom" and the last step would not be refused.
             clear_name();
             type_name("tom");
         },
         "Требуется указать внешность нового игрока", ui::vbExclamation, "Читай!"},
        {"no class", [&] { d.click(f().postavicky(3)); }, "Уточните степень сложности вашей игры. ",
         ui::vbExclamation, "Notice"},
        {"same name in another case", [&] { d.click(f().tridy_aktiv(1)); },
         "В списке игроков уже есть такое имя. Выберите какое-нибудь другое. ", ui::vbExclamation, "Notice"},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.step);
        r.act();
        // Counted after the step's own clicks and typing, so the difference is the refusal's beep.
        const int beeps = d.beeps();
        press(1);
        expect_box(r.text, r.icon, r.title);
        EXPECT_EQ(d.beeps(), beeps + 1);
        EXPECT_EQ(deti(), list);
        EXPECT_EQ(results(), res);
        EXPECT_EQ(f().pocet_hracu, 1);
    }
    // The choices survive a refusal; with a leading blank the name is another one.
    clear_name();
    // Figure 3 and class 2 come from the clicks made in the loop, hence the ending 2,3 in the
    // saved line.
    type_name(" Tom");
    press(1);
    EXPECT_FALSE(d.messageBox());
    EXPECT_EQ(deti(), "\"Tom\",1,0\r\n\" Tom\",2,3\r\n");
    EXPECT_EQ(row(1), row_of(" Tom", 2));
}

TEST_F(PlayerList, TwentyFourPlayersRefuseANewOneFirstAndADeletionDropsTheRest) {
    open(players(1, 30));
    EXPECT_EQ(f().pocet_hracu, 24);
    EXPECT_EQ(row(0), row_of("P1", 1));
    // With the form empty, the full-list message shows that the limit is checked before the name.
    press(1);  // nothing typed, nothing chosen
    expect_box("В списке слишком много игроков. Нет возможности добавить еще одного. Сначала необходимо "
               "кого-нибудь удалить",
               ui::vbInformation, "Информация ");
    remove(0);
    EXPECT_EQ(deti(), players(2, 24));
}

TEST_F(PlayerList, DeletingAsksAndNoKeepsEverything) {
    open("\"Ana\",1,0\r\n");
    give_section("Ana");
    press(0);
    expect_box(kNoSelectionToDelete, ui::vbExclamation, "Notice");

    const std::string list = deti(), res = results();
    // Answering No must leave both files as they were, to the byte, and the row in place.
    remove(0, ui::vbNo);
    EXPECT_EQ(deti(), list);
    EXPECT_EQ(results(), res);
    EXPECT_EQ(row(0), row_of("Ana", 1));

    remove(0);
    EXPECT_EQ(deti(), "");
    EXPECT_TRUE(keys("Ana").empty());
    EXPECT_EQ(rows(), std::vector<std::string>(5, ""));
}

TEST_F(PlayerList, TheSixthPlayerShowsPlayersTwoToSix) {
    open(players(1, 5));
    // Five players just fill the five rows, so there is nothing to scroll to.
    EXPECT_FALSE(arrow_enabled(4));
    create("P6", 0, 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{row_of("P2", 1), row_of("P3", 1), row_of("P4", 1),
                                                 row_of("P5", 1), row_of("P6", 1)}));
    EXPECT_TRUE(arrow_enabled(3));
    EXPECT_FALSE(arrow_enabled(4));
    // One press moves the view by one player, here back to the start, so the two arrows swap their
    // states.
    press(3);
    EXPECT_EQ(row(0), row_of("P1", 1));
    EXPECT_FALSE(arrow_enabled(3));
    EXPECT_TRUE(arrow_enabled(4));
}

TEST_F(PlayerList, TenPlayersScrolledToTheEndAndDeletedFromBelow) {
    open(players(1, 10));
    // Five presses take the first visible player from P1 to P6, the last position that still fills
    // all rows.
    for (int i = 0; i < 5; ++i) press(4);
    EXPECT_EQ(row(0), row_of("P6", 1));
    EXPECT_EQ(row(4), row_of("P10", 1));
    EXPECT_FALSE(arrow_enabled(4));

    // Deletes P10. The view stays at P6, so its last row becomes empty instead of P5 coming in at
    // the top.
    remove(4);
    EXPECT_EQ(row(3), row_of("P9", 1));
    EXPECT_EQ(row(4), "");
    EXPECT_TRUE(arrow_enabled(4));
    // Scrolling goes on past a full screen: three presses move the top from P6 to P9, now the last
    // player.
    for (int i = 0; i < 3; ++i) press(4);
    EXPECT_EQ(rows(), (std::vector<std::string>{row_of("P9", 1), "", "", "", ""}));

    // Deletes P9 while it is the top row. The view now starts behind the last of the eight
    // players, so all rows are empty until one press back brings P8 to the top.
    remove(0);
    EXPECT_EQ(rows(), std::vector<std::string>(5, ""));
    EXPECT_TRUE(arrow_enabled(3));
    EXPECT_TRUE(arrow_enabled(4));
    EXPECT_EQ(deti(), players(1, 8));
    press(3);
    EXPECT_EQ(row(0), row_of("P8", 1));
}

TEST_F(PlayerList, ABadLineLeavesTheOtherPlayersListedAndSaved) {
    // Eva's line is the one left out. Cyril moves up into her row, and the next save writes the
    // file without her.
    open("\"Ana\",1,0\r\n\"Bob\",2,1\r\n\"Eva\",9,1\r\n\"Cyril\",3,2\r\n");
    EXPECT_EQ(rows(), (std::vector<std::string>{row_of("Ana", 1), row_of("Bob", 2), row_of("Cyril", 3), "", ""}));
    create("Dan", 4, 4);
    EXPECT_EQ(deti(), "\"Ana\",1,0\r\n\"Bob\",2,1\r\n\"Cyril\",3,2\r\n\"Dan\",4,4\r\n");
}

TEST_F(PlayerList, AnOlderCp1251ListKeepsItsNamesAndIsSavedAsUtf8) {
    // "Маша" in code page 1251.
    open("\"\xCC\xE0\xF8\xE0\",2,3\r\n");
    EXPECT_EQ(row(0), row_of("Маша", 2));
    create("Петя", 1, 1);
    EXPECT_EQ(deti(), "\"Маша\",2,3\r\n\"Петя\",1,1\r\n");
}

// An older list may hold names that differ only in case; they read one section
// until the second of them is given results, which then go to a section of its own.
TEST_F(PlayerList, NamesDifferingInCaseKeepResultsOfTheirOwn) {
    open("\"Tom\",1,0\r\n\"TOM\",2,1\r\n\"Eva\",1,1\r\n");
    give_section("Tom");
    // The results functions work on the current player, a global, so it is set before each call.
    auto medicines = [&](const std::string& player) {
        int n = 0;
        s.inProgram([&] {
            zoo::aktualni_hrac = player;
            n = zoo::pocet_leku(0);
        });
        return n;
    };
    auto award = [&](const std::string& player) {
        s.inProgram([&] {
            zoo::aktualni_hrac = player;
            std::string pav = "\\ZIRAFY";
            zoo::udel_lek(pav);
        });
    };
    award("Tom");
    EXPECT_EQ(medicines("TOM"), 1);  // the one section both read
    // TOM's first award copies what he read so far into a section of his own: 1 shared medicine
    // and two awards make 3, while Tom stays at 1.
    award("TOM");
    award("TOM");
    EXPECT_EQ(medicines("TOM"), 3);
    EXPECT_EQ(medicines("Tom"), 1);
    award("Tom");
    EXPECT_EQ(medicines("Tom"), 2);
    EXPECT_EQ(medicines("TOM"), 3);

    // The search in the text is case-sensitive, so it finds [Tom] gone even though [TOM] is still
    // there. TOM then moves up to row 0 for the second deletion.
    remove(0);  // Tom: TOM keeps his
    EXPECT_EQ(results().find("[Tom]"), std::string::npos) << results();
    EXPECT_EQ(medicines("TOM"), 3);
    remove(0);  // TOM, the last of that name: every spelling goes
    EXPECT_TRUE(keys("Tom").empty());
    EXPECT_TRUE(keys("TOM").empty());
    EXPECT_EQ(results().find("[T"), std::string::npos) << results();
}

// Deleting a player of an older list removes only the results no remaining player
// reads: equal names and case twins without a section of their own share one.
struct Deletion {
    struct Section {
        const char* name;
        int medicines;  // the giraffes', at most 2: the award after the deletion adds one
    };
    const char* what;
    std::vector<std::string> players;
    std::vector<Section> sections;  // in file order
    int deleted;                    // row
    std::vector<std::string> left;  // sections afterwards, in file order
    std::vector<int> reads;         // medicines of each remaining player, in list order
};

// Lets the test framework print a case by its name. It is found through the argument's type, so it
// must stay in the same namespace as Deletion.
void PrintTo(const Deletion& d, std::ostream* os) { *os << d.what; }

class PlayerListDeletion : public PlayerList, public ::testing::WithParamInterface<Deletion> {
protected:
    int medicines(const std::string& player) {
        int n = 0;
        s.inProgram([&] {
            zoo::aktualni_hrac = player;
            n = zoo::pocet_leku(0);
        });
        return n;
    }
    void award(const std::string& player) {
        s.inProgram([&] {
            zoo::aktualni_hrac = player;
            std::string pav = "\\ZIRAFY";
            zoo::udel_lek(pav);
        });
    }
    static std::string list(const std::vector<std::string>& names) {
        std::string t;
        for (const auto& n : names) t += "\"" + n + "\",1,0\r\n";
        return t;
    }
    // Reads the section names from the raw text, so spellings that differ in case show up
    // separately and in file order.
    std::vector<std::string> sections() {
        std::vector<std::string> v;
        std::istringstream in(results());
        // The name runs from after the bracket to the last "]": in "[Tom]" that one is at 4,
        // giving 3 characters. A "\r" left at the end of the line by getline falls away with it.
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.front() == '[') v.push_back(line.substr(1, line.rfind(']') - 1));
        return v;
    }
};

// Sets up the list and its sections, deletes one player, then checks the files, what each
// remaining player reads, and that a new award reaches the section its player reads.
TEST_P(PlayerListDeletion, KeepsWhatTheOthersReadAndTheirAwardsLandThere) {
    const Deletion& c = GetParam();
    open(list(c.players));
    const auto p = zoo::pocatecni_vysledky();
    for (const auto& sec : c.sections) {
        // Writes a section under exactly this spelling, because some cases need "Tom", "TOM" or
        // "tom" side by side.
        ASSERT_NE(platform::files::writeOwnProfileSection(
                      sec.name, {{"Leky", p.Leky}, {"CRC1", p.CRC1}, {"Vylecena", p.Vylecena}, {"CRC2", p.CRC2}},
                      (s.hd() / "VYSLEDKY.DAT").string()),
                  0);
        for (int i = 0; i < sec.medicines; ++i) award(sec.name);
    }
    remove(c.deleted);

    std::vector<std::string> remaining = c.players;
    // The row serves as the list index because no case has more than five players, so the view is
    // never scrolled.
    remaining.erase(remaining.begin() + c.deleted);
    EXPECT_EQ(deti(), list(remaining));
    EXPECT_EQ(sections(), c.left) << results();
    for (std::size_t i = 0; i < remaining.size(); ++i) EXPECT_EQ(medicines(remaining[i]), c.reads[i]) << remaining[i];
    award(remaining[0]);
    EXPECT_EQ(medicines(remaining[0]), c.reads[0] + 1) << results();
    for (std::size_t i = 1; i < remaining.size(); ++i) {
        // An equal name reads the same section, so its count would have risen together with the
        // first player's.
        if (remaining[i] == remaining[0]) continue;
        EXPECT_EQ(medicines(remaining[i]), c.reads[i]) << remaining[i];
    }
}

// Compare the two cases with a third spelling. In the first, neither Tom nor TOM has a section of
// his own, so both read [tom] and it stays for the one left. In the second Tom has his own, so
// once TOM is deleted nobody reads [tom] and it goes. The names double as test names, so they must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    OlderLists, PlayerListDeletion,
    ::testing::Values(
        Deletion{"EqualNames", {"Tom", "Tom", "Eva"}, {{"Tom", 1}, {"Eva", 0}}, 0, {"Tom", "Eva"}, {1, 0}},
        Deletion{"TwinsSharingOwnerDeleted", {"Tom", "TOM"}, {{"Tom", 1}}, 0, {"Tom"}, {1}},
        Deletion{"TwinsSharingOtherDeleted", {"Tom", "TOM"}, {{"Tom", 1}}, 1, {"Tom"}, {1}},
        Deletion{"TwinsOfTheirOwn", {"Tom", "TOM"}, {{"Tom", 1}, {"TOM", 2}}, 0, {"TOM"}, {2}},
        Deletion{"AThirdSpellingBothRead", {"Tom", "TOM"}, {{"tom", 2}}, 0, {"tom"}, {2}},
        Deletion{"AThirdSpellingNobodyReads", {"Tom", "TOM"}, {{"Tom", 1}, {"tom", 2}}, 1, {"Tom"}, {1}},
        Deletion{"TheLastOfTheName", {"Tom", "Eva"}, {{"Tom", 1}, {"tom", 2}, {"Eva", 0}}, 0, {"Eva"}, {0}},
        Deletion{"CyrillicTwins", {"Маша", "МАША"}, {{"Маша", 2}}, 0, {"Маша"}, {2}}),
    [](const ::testing::TestParamInfo<Deletion>& i) { return std::string(i.param.what); });

TEST_F(PlayerList, TheNameBoxTakesNoQuotesBracketsOrControlsAndFifteenCharacters) {
    s.toPlayerList();
    type_name("A\"b[c]d\te");
    EXPECT_EQ(f().jmeno_hrace.Text(), "Abcde");
    // Text that arrives in one piece, as a paste does.
    platform::InputEvent paste;
    paste.kind = platform::InputEvent::Kind::Text;
    paste.text = " [J\"o]";
    // The event is only queued here; it reaches the box, which still has the focus, when the
    // driver runs. The filtered " Jo" is added to the text already there.
    d.backend().inject(paste);
    d.runUntilIdle();
    EXPECT_EQ(f().jmeno_hrace.Text(), "Abcde Jo");
    clear_name();
    // Nineteen characters typed; the box keeps the first fifteen, blanks included.
    type_name("Anna Maria Kovaleva");
    EXPECT_EQ(f().jmeno_hrace.Text(), "Anna Maria Kova");
}

TEST_F(PlayerList, AListThatCannotBeSavedUndoesTheChange) {
    open("\"Ana\",1,0\r\n\"Cyril\",2,2\r\n");
    give_section("Ana");
    give_section("Cyril");
    const std::string list = deti(), res = results();
    {
        // Writing the player list fails (its lines start with a quote); the results
        // file could still be written.
        platform::files::ScopedWriteFunction full(diskFullFor('"'));
        // The name, figure and class stay in the form after the failed save, which is what lets
        // the single press after this block save Bob.
        create("Bob", 1, 2);
        auto box = d.messageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->title, "Error");
        EXPECT_EQ(box->icon, ui::vbCritical);
        EXPECT_NE(box->text.find("The player list could not be saved"), std::string::npos) << box->text;
        d.answer(ui::vbOK);
        EXPECT_EQ(f().pocet_hracu, 2);
        EXPECT_EQ(row(2), "");

        // remove() answers the question with Yes; the error box that follows is a second one and
        // is answered here.
        remove(0);
        ASSERT_TRUE(d.messageBox());
        EXPECT_EQ(d.messageBox()->title, "Error");
        d.answer(ui::vbOK);
        EXPECT_EQ(row(0), row_of("Ana", 1));
        EXPECT_EQ(deti(), list);
        EXPECT_EQ(results(), res);
    }
    // With the disk back, the same choices save.
    press(1);
    EXPECT_EQ(deti(), list + "\"Bob\",2,1\r\n");
    EXPECT_EQ(keys("Bob").size(), 4u);
}

TEST_F(PlayerList, ANewPlayerWhoseResultsCannotBeSavedIsNotListed) {
    open("\"Ana\",1,0\r\n");
    give_section("Ana");
    const std::string list = deti(), res = results();
    {
        // Writing the results file fails (it starts with a section line).
        platform::files::ScopedWriteFunction full(diskFullFor('['));
        // The list itself could be written on this disk, so the checks below make sure Bob does
        // not end up there without results.
        create("Bob", 1, 2);
        auto box = d.messageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->title, "Error");
        EXPECT_EQ(box->icon, ui::vbCritical);
        EXPECT_NE(box->text.find("VYSLEDKY.DAT"), std::string::npos) << box->text;
        d.answer(ui::vbOK);
        EXPECT_EQ(f().pocet_hracu, 1);
        EXPECT_EQ(deti(), list);
        EXPECT_EQ(results(), res);
    }
}

// A deletion cut short after the list was saved leaves the player's section behind;
// a new player of the same name starts afresh, whatever happens after its section
// is written.
TEST_F(PlayerList, ANewPlayerNeverInheritsTheSectionOfADeletedOne) {
    open("");
    give_section("Zoë");
    std::string pav = "\\ZIRAFY";
    // udel_lek is called directly here, not through s.inProgram, so the test sets the data folder
    // and the current player itself.
    zoo::cesta_hd = s.hd().string();
    zoo::aktualni_hrac = "Zoë";
    // The award makes the old section differ from the starting values; otherwise the last check
    // could not tell a fresh section from an inherited one.
    ASSERT_EQ(zoo::udel_lek(pav), zoo::Zapis::Ulozeno);
    zoo::aktualni_hrac.clear();
    {
        // The list cannot be saved: the program stops between the two files here.
        platform::files::ScopedWriteFunction full(diskFullFor('"'));
        create("Zoë", 1, 2);
        ASSERT_TRUE(d.messageBox());
        d.answer(ui::vbOK);
    }
    // The results file could be written, but undoing the failed creation takes the section away,
    // old contents included.
    EXPECT_TRUE(keys("Zoë").empty());
    press(1);
    EXPECT_EQ(deti(), "\"Zoë\",2,1\r\n");
    EXPECT_EQ(platform::files::getProfileString("Zoë", "Leky", "", (s.hd() / "VYSLEDKY.DAT").string()),
              zoo::pocatecni_vysledky().Leky);
}

TEST_F(PlayerList, ContinuingNeedsASelectionAndOpensTheMapWithThatPlayer) {
    open("\"Ana\",1,0\r\n\"Bob\",3,7\r\n");
    press(2);
    expect_box("Чтобы начать игру, укажите вашего участника в списке.", ui::vbExclamation, "Читай!");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);

    select(1);
    // White text marks the selected row.
    EXPECT_EQ(f().radek_se_jmeny(1).ForeColor(), gfx::rgb(255, 255, 255));
    press(2);
    EXPECT_EQ(zoo::aktualni_hrac, "Bob");
    EXPECT_EQ(zoo::trida_hrace, 3);
    EXPECT_EQ(zoo::postavicka_hrace, 7);
    EXPECT_FALSE(d.isLoaded("frm_jmena"));
    ASSERT_TRUE(d.isLoaded("frm_planek"));
    EXPECT_TRUE(d.screen("frm_planek").Visible());
    EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);
}

TEST_F(PlayerList, HighlightsPutBackWhatTheyCover) {
    open("\"Ana\",1,3\r\n\"Bob\",2,4\r\n");
    ui::Form& form = f();
    const gfx::Bitmap a3 = s.picture("JMENA", "A3"), a4 = s.picture("JMENA", "A4");
    // Taken before the pointer touches a figure, as the reference for the background being put
    // back. The highlight is compared over one column less than the picture's width.
    const gfx::Bitmap under3 = s.grab(form, 64, 244, a3.width() - 1, a3.height());
    const gfx::Bitmap under4 = s.grab(form, 20, 295, a4.width() - 1, a4.height());
    auto lit3 = [&] { return s.shows(form, 64, 244, a3.width() - 1, a3.height(), a3); };
    auto lit4 = [&] { return s.shows(form, 20, 295, a4.width() - 1, a4.height(), a4); };
    auto bare3 = [&] { return s.shows(form, 64, 244, under3.width(), under3.height(), under3); };
    auto bare4 = [&] { return s.shows(form, 20, 295, under4.width(), under4.height(), under4); };

    d.move(f().postavicky(3));
    EXPECT_TRUE(lit3());
    d.move(f().postavicky(4));
    EXPECT_TRUE(bare3());
    EXPECT_TRUE(lit4());
    d.move(5, 470);  // the screen's own background
    EXPECT_TRUE(bare4());
    EXPECT_EQ(form.Tag(), "99");

    // A selected row lights its player's figure; another row puts it back, the
    // selection stays.
    select(0);
    EXPECT_TRUE(lit3());
    d.move(f().radek_se_jmeny(1));
    EXPECT_TRUE(bare3());
    EXPECT_EQ(f().radek_se_jmeny(0).ForeColor(), gfx::rgb(255, 255, 255));

    // Pressed and released with the left button: the pressed picture, then the
    // hover one and the action; the right button does nothing.
    const gfx::Bitmap pressed = s.picture("JMENA", "NOVY_D");
    // Coming from the neighbouring button makes the pointer enter this one anew, so the press
    // starts from its hover state.
    d.move(f().aktivni(0));
    d.move(f().aktivni(1));
    d.press();
    // Checked between press and release, because the release brings back the hover picture and
    // runs the action.
    EXPECT_TRUE(s.shows(form, 272, 403, pressed.width() - 1, pressed.height(), pressed));
    d.release();
    expect_box("Вы должны написать имя нового игрока", ui::vbExclamation, "Читай!");
    d.move(f().aktivni(0));
    const int beeps = d.beeps();
    d.press(ui::kRightButton);
    d.release(ui::kRightButton);
    EXPECT_FALSE(d.messageBox());
    EXPECT_EQ(d.beeps(), beeps);
}

TEST_F(PlayerList, ClassTooltipsAndTheMarkerOverTheScreen) {
    s.toPlayerList();
    d.move(f().tridy_aktiv(0));
    EXPECT_TRUE(f().help.Visible());
    EXPECT_EQ(f().help.Caption(), " Новичок  ");
    d.move(f().tridy_aktiv(1));
    EXPECT_EQ(f().help.Caption(), " Базовое обучение   ");
    EXPECT_EQ(f().help.Top(), 232 + 33);
    // The tooltip is centred on x = 276 + 27 = 303: one 60 wide would start at 276 - 30 + 27 =
    // 273.
    EXPECT_EQ(f().help.Left(), 276 - f().help.Width() / 2 + 27);

    const gfx::Bitmap marker = s.picture("JMENA", "posuvnik");
    // Grabbed before a class is chosen, while the place is still free of the marker that the
    // second click puts there.
    const gfx::Bitmap under = s.grab(f(), 319 - 5, 232 - 5, marker.width(), marker.height());
    d.click(f().tridy_aktiv(1));
    d.click(f().tridy_aktiv(2));  // a second class moves the marker
    EXPECT_FALSE(f().help.Visible());
    EXPECT_EQ(f().zvolena_trida, 3);
    ASSERT_TRUE(f().trida_pic.Visible());
    EXPECT_EQ(f().trida_pic.Left(), 319 - 5);
    EXPECT_EQ(f().trida_pic.Top(), 232 - 5);
    // Its magenta shows the screen beneath, everything else the marker.
    int keyed = 0;
    for (int y = 0; y < marker.height(); ++y)
        for (int x = 0; x < marker.width(); ++x) {
            const bool key = marker.pixel(x, y) == gfx::rgb(255, 0, 255);
            keyed += key;
            ASSERT_EQ(d.pixel(f().trida_pic, x, y), key ? under.pixel(x, y) : marker.pixel(x, y)) << x << "," << y;
        }
    // Makes sure the marker has magenta pixels at all; without one, the loop would not have tested
    // the see-through part.
    EXPECT_GT(keyed, 0);
}

}  // namespace
}  // namespace zoo_test
