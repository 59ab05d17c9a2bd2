// Hostile names: a table built from patterns (brackets, quotes, "=", ";", line
// breaks, NUL, bytes that are not UTF-8, code page 1251, case twins, Cyrillic, long
// names), each given through the name box and through a prepared "deti.dat". No
// name may change another player's results, and every stored name reads back as
// it was stored.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/tabulky/pavilony.h"
#include "app/vysledky.h"
#include "platform/runtime/text.h"
#include "support/scenario.h"
#include "world/frm_jmena.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;
namespace text = platform::text;
using Progress = std::array<int, zoo::kPocetZvirat>;

struct Name {
    std::string what, bytes;
};

// Every fragment alone, before, inside and after a plain name, and repeated past
// the box's fifteen characters; names of many lengths; case twins.
std::vector<Name> hostileNames() {
    const std::vector<Name> fragments = {
        {"opening bracket", "["},
        {"closing bracket", "]"},
        {"brackets", "[x]"},
        {"brackets reversed", "]["},
        {"double quote", "\""},
        {"single quote", "'"},
        {"quoted", "\"Bo\""},
        {"back quote", "`"},
        {"equals", "="},
        {"a key line", "Leky=KKK"},
        {"semicolon", ";"},
        {"comment", "; x"},
        {"hash", "#"},
        {"CR", "\r"},
        {"LF", "\n"},
        {"CR LF", "\r\n"},
        {"NUL", std::string("\0", 1)},
        {"tab", "\t"},
        {"byte FF", "\xFF"},
        {"cut sequence", "\xC3"},
        {"overlong slash", "\xC0\xAF"},
        {"surrogate", "\xED\xA0\x80"},
        {"code page 1251", "\xCC\xE0\xF8\xE0"},
        {"code page 1251 yo", "\xB8"},
        {"Cyrillic", "Ёжик"},
        {"Czech", "Žluťoučký"},
        {"emoji", "\xF0\x9F\x90\xB0"},
        {"combining accent", "e\xCC\x81"},
        {"zero width space", "\xE2\x80\x8B"},
        {"byte order mark", "\xEF\xBB\xBF"},
        {"comma", ","},
        {"backslash", "\\"},
        {"format", "%s%n"},
        {"blank", " "},
        {"DEL", "\x7F"},
        {"C1 control", "\xC2\x85"},
    };
    std::vector<Name> names;
    for (const Name& f : fragments) {
        names.push_back({f.what + " alone", f.bytes});
        names.push_back({f.what + " before", f.bytes + "Eva"});
        names.push_back({f.what + " inside", "Ev" + f.bytes + "a"});
        names.push_back({f.what + " after", "Eva" + f.bytes});
        std::string repeated;
        while (text::toUtf32(repeated).size() < 17) repeated += f.bytes;
        names.push_back({f.what + " repeated", repeated});
    }
    const std::vector<Name> alphabets = {{"Latin", "abcdefghij"}, {"Cyrillic", "жирафазебр"}, {"mixed", "aж1 ,bЁ=;["}};
    for (const Name& a : alphabets)
        for (int n : {1, 14, 15, 16, 17, 20, 40, 100, 300}) {
            const std::u32string u = text::toUtf32(a.bytes);
            std::u32string s;
            for (int i = 0; i < n; ++i) s += u[static_cast<std::size_t>(i) % u.size()];
            names.push_back({a.what + " of " + std::to_string(n), text::toUtf8(s)});
        }
    for (const char* base : {"Ana", "Маша", "Ёлка", "Zoë", "Žofie", "Юрий Ли"}) {
        names.push_back({std::string("twin upper ") + base, text::UCase(base)});
        names.push_back({std::string("twin lower ") + base, text::LCase(base)});
        names.push_back({std::string("twin as written ") + base, base});
    }
    return names;
}

// What the name box holds after the name was typed or pasted: the characters it
// takes, at most fifteen.
std::string boxText(const std::string& typed) {
    std::u32string u;
    for (char32_t c : text::toUtf32(typed))
        if (zoo::povoleny_znak(c) && u.size() < 15) u.push_back(c);
    return text::toUtf8(u);
}

Progress progressOf(Scenario& s, const std::string& player) {
    Progress p{};
    s.inProgram([&] {
        const std::string kept = zoo::aktualni_hrac;
        zoo::aktualni_hrac = player;
        for (int a = 0; a < zoo::kPocetZvirat; ++a) p[static_cast<std::size_t>(a)] = zoo::pocet_leku(a);
        zoo::aktualni_hrac = kept;
    });
    return p;
}

void award(Scenario& s, const std::string& player, int animal, int times = 1) {
    s.inProgram([&] {
        const std::string kept = zoo::aktualni_hrac;
        zoo::aktualni_hrac = player;
        for (int i = 0; i < times; ++i) {
            std::string p(zoo::tabulky::kPavilony[static_cast<std::size_t>(animal)]);
            zoo::udel_lek(p);
        }
        zoo::aktualni_hrac = kept;
    });
}

// Progress that tells player j of a list from every other: j + 1 in base 4 over
// the first three animals.
Progress codeOf(int j) {
    Progress p{};
    for (int a = 0, v = j + 1; a < 3; ++a, v /= 4) p[static_cast<std::size_t>(a)] = v % 4;
    return p;
}

// A player's stored values, as the results file holds them.
std::string stored(Scenario& s, const std::string& player) {
    return s.result(player, "Leky") + "/" + s.result(player, "Vylecena");
}

std::vector<zoo::Hrac> listOnDisk(Scenario& s) {
    return zoo::precti_seznam(text::decodeFileText(readFile(s.hd() / "deti.dat")));
}

class HostileNames : public ::testing::Test {
protected:
    Scenario s;
    zoo::frm_jmena& f() { return s.screen<zoo::frm_jmena>(); }
    void create(int figure, int cls) {
        s.click(f().postavicky(figure));
        s.click(f().tridy_aktiv(cls - 1));
        s.click(f().aktivni(1));
    }
    void remove(int row) {
        s.click(f().radek_se_jmeny(row));
        s.click(f().aktivni(0));
        ASSERT_TRUE(s.messageBox());
        s.answer(ui::vbYes);
        ASSERT_FALSE(s.messageBox()) << s.messageBox()->text;
    }
};

TEST_F(HostileNames, ThroughTheNameBoxNoNameTouchesAnotherPlayer) {
    // An older list: one name with brackets, which the box no longer takes.
    const std::vector<zoo::Hrac> others = {{"Ana", 1, 0}, {"Маша", 2, 3}, {"Tom [2]", 3, 7}};
    writeFile(s.hd() / "deti.dat", zoo::zapis_seznam(others));
    s.toPlayerList();
    for (std::size_t j = 0; j < others.size(); ++j)
        for (int a = 0; a < 3; ++a)
            award(s, others[j].jmeno, a, codeOf(static_cast<int>(j))[static_cast<std::size_t>(a)]);
    const std::string list = readFile(s.hd() / "deti.dat");
    std::vector<std::string> values;
    for (std::size_t j = 0; j < others.size(); ++j) {
        EXPECT_EQ(progressOf(s, others[j].jmeno), codeOf(static_cast<int>(j))) << others[j].jmeno;
        values.push_back(stored(s, others[j].jmeno));
    }
    auto othersAsBefore = [&](const std::string& when) {
        for (std::size_t j = 0; j < others.size(); ++j)
            EXPECT_EQ(stored(s, others[j].jmeno), values[j]) << when << ": " << others[j].jmeno;
    };

    const auto names = hostileNames();
    ASSERT_GE(names.size(), 200u);
    int stored = 0, refused = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Name& n = names[i];
        SCOPED_TRACE(n.what);
        s.inProgram([&] { f().jmeno_hrace.setText(""); });
        s.click(f().jmeno_hrace);
        if (i % 2 == 0) {
            s.type(n.bytes);
        } else {
            // In one piece, as a paste.
            platform::InputEvent paste;
            paste.kind = platform::InputEvent::Kind::Text;
            paste.text = n.bytes;
            s.driver().backend().inject(paste);
            s.driver().runUntilIdle();
        }
        const std::string held = f().jmeno_hrace.Text();
        EXPECT_EQ(held, boxText(n.bytes));
        const std::string results = s.resultsFile();
        create(static_cast<int>(i % 12), static_cast<int>(i % 4) + 1);
        if (auto box = s.messageBox()) {
            // Refused: empty once cleaned, or another case of a listed name.
            bool twin = false;
            for (const auto& o : others) twin = twin || text::equalNoCase(o.jmeno, held);
            EXPECT_TRUE(text::Trim(held).empty() || twin) << box->text;
            s.answer(ui::vbOK);
            EXPECT_EQ(readFile(s.hd() / "deti.dat"), list);
            EXPECT_EQ(s.resultsFile(), results);
            ++refused;
            continue;
        }
        ++stored;
        const auto onDisk = listOnDisk(s);
        ASSERT_EQ(onDisk.size(), others.size() + 1);
        EXPECT_EQ(onDisk.back(), (zoo::Hrac{held, static_cast<std::uint8_t>(i % 4 + 1), static_cast<std::uint8_t>(i % 12)}));
        EXPECT_EQ(progressOf(s, held), Progress{});
        award(s, held, 4, 2);
        Progress two{};
        two[4] = 2;
        EXPECT_EQ(progressOf(s, held), two);
        othersAsBefore("after an award");
        remove(static_cast<int>(others.size()));
        EXPECT_EQ(readFile(s.hd() / "deti.dat"), list);
        EXPECT_EQ(progressOf(s, held), Progress{});
        othersAsBefore("after the deletion");
    }
    EXPECT_GT(stored, 150);
    std::cout << names.size() << " names through the box: " << stored << " stored, " << refused << " refused\n";
}

TEST_F(HostileNames, ThroughAPreparedListNoNameTouchesAnotherPlayer) {
    const auto names = hostileNames();
    // The lines as an older program or a hand may have written them, twenty a list.
    std::vector<std::string> lists;
    for (std::size_t i = 0; i < names.size(); i += 20) {
        std::string file;
        for (std::size_t k = i; k < std::min(names.size(), i + 20); ++k)
            file += "\"" + names[k].bytes + "\"," + std::to_string(k % 4 + 1) + "," + std::to_string(k % 12) + "\r\n";
        lists.push_back(file);
    }
    int players = 0;
    for (std::size_t l = 0; l < lists.size(); ++l) {
        SCOPED_TRACE("list " + std::to_string(l));
        Scenario::Options o;
        Scenario run(o);
        writeFile(run.hd() / "deti.dat", lists[l]);
        // Names that read the same are one player; the first of them is kept.
        std::vector<zoo::Hrac> listed;
        std::set<std::string> seen;
        for (const auto& h : zoo::precti_seznam(text::decodeFileText(lists[l])))
            if (seen.insert(h.jmeno).second) listed.push_back(h);
        writeFile(run.hd() / "deti.dat", zoo::zapis_seznam(listed));
        players += static_cast<int>(listed.size());
        run.toPlayerList();
        auto& jm = run.screen<zoo::frm_jmena>();
        ASSERT_EQ(jm.pocet_hracu, listed.size());
        // Each player was created (a section of its own, as the list writes it), then played.
        const auto fresh = zoo::pocatecni_vysledky();
        for (std::size_t j = 0; j < listed.size(); ++j) {
            EXPECT_EQ(jm.jmena_hracu[j + 1], listed[j].jmeno);
            ASSERT_NE(platform::files::writeOwnProfileSection(listed[j].jmeno,
                                                              {{"Leky", fresh.Leky},
                                                               {"CRC1", fresh.CRC1},
                                                               {"Vylecena", fresh.Vylecena},
                                                               {"CRC2", fresh.CRC2}},
                                                              run.resultsPath()),
                      0);
        }
        for (std::size_t j = 0; j < listed.size(); ++j) {
            for (int a = 0; a < 3; ++a)
                award(run, listed[j].jmeno, a, codeOf(static_cast<int>(j))[static_cast<std::size_t>(a)]);
        }
        std::vector<std::string> values;
        for (std::size_t j = 0; j < listed.size(); ++j) {
            EXPECT_EQ(progressOf(run, listed[j].jmeno), codeOf(static_cast<int>(j)))
                << "after the awards: \"" << listed[j].jmeno << "\"";
            values.push_back(stored(run, listed[j].jmeno));
        }
        auto allAsCoded = [&](const std::string& when, std::size_t from = 0) {
            for (std::size_t j = from; j < listed.size(); ++j)
                EXPECT_EQ(stored(run, listed[j].jmeno), values[j]) << when << ": \"" << listed[j].jmeno << "\"";
        };

        // The list saved by the program (a player added and taken away again) reads
        // back as it was.
        run.inProgram([&] { jm.jmeno_hrace.setText(""); });
        run.type(jm.jmeno_hrace, "Nobody");
        run.click(jm.postavicky(1));
        run.click(jm.tridy_aktiv(0));
        run.click(jm.aktivni(1));
        ASSERT_FALSE(run.messageBox());
        EXPECT_EQ(listOnDisk(run).size(), listed.size() + 1);
        run.click(jm.radek_se_jmeny(jm.pocet_hracu > 5 ? 4 : jm.pocet_hracu - 1));
        run.click(jm.aktivni(0));
        run.answer(ui::vbYes);
        EXPECT_EQ(listOnDisk(run), listed);
        allAsCoded("after the list was saved");

        // Deleting players one by one from the top leaves everyone below as they were.
        for (std::size_t j = 0; j < listed.size(); ++j) {
            while (jm.aktivni(3).Enabled()) run.click(jm.aktivni(3));  // to the top of a paged list
            run.click(jm.radek_se_jmeny(0));
            run.click(jm.aktivni(0));
            run.answer(ui::vbYes);
            ASSERT_FALSE(run.messageBox());
            allAsCoded("after deleting \"" + listed[j].jmeno + "\"", j + 1);
        }
        EXPECT_EQ(readFile(run.hd() / "deti.dat"), "");
    }
    std::cout << names.size() << " names in prepared lists, " << players << " players read\n";
}

}  // namespace
}  // namespace zoo_test
