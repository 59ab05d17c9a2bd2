// The results store against a real results file in a temporary folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "app/spolecne.h"
#include "app/vysledky.h"
#include "platform/files/atomic_file.h"
#include "platform/files/profile.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace zoo;

namespace {

// Position in this table is the animal's index, which pocet_leku and lek_ziskan take and which
// gives the offsets into the stored strings. "\\sloni" stands at 7, so its six characters of Leky
// start at 42 and its three of Vylecena at 21. Reordering the names would break the tests that
// pair a name with a fixed number.
const char* const kPavilony[] = {"\\zirafy", "\\pstrosi", "\\tucnaci", "\\ryby",    "\\ptaci",
                                 "\\opice",  "\\lvi",     "\\sloni",   "\\lachtani", "\\medvedi",
                                 "\\zebry",  "\\klokani", "\\hadi",    "\\hrosi",   "\\zelvy"};

class ResultsStore : public ::testing::Test {
protected:
    // The store finds its folder and player through globals that outlive a test. The reset runs
    // first, so the folder and player set after it stand whatever it clears.
    void SetUp() override {
        vynuluj_spolecne();
        cesta_hd = dir_.string();
        aktualni_hrac = "Ana";
    }

    // Stores a new player's four values in one WriteAll, in the key order that the first test
    // checks. The path is built from cesta_hd here and from dir_ in the helpers below, and both
    // must name the same file.
    void novy_hrac() {
        auto p = pocatecni_vysledky();
        vysledky_ini().Path(cesta_hd + "\\VYSLEDKY.DAT");
        vysledky_ini().Section(aktualni_hrac);
        ASSERT_TRUE(vysledky_ini().WriteAll(
            {{"Leky", p.Leky}, {"CRC1", p.CRC1}, {"Vylecena", p.Vylecena}, {"CRC2", p.CRC2}}));
    }
    // Reads the file through the profile function rather than the store, so the tests compare the
    // store's answers with what is on disk. A missing key gives an empty string, which the size
    // checks then catch.
    std::string hodnota(const char* key) {
        return platform::files::getProfileString(aktualni_hrac, key, "", (dir_ / "VYSLEDKY.DAT").string());
    }
    // Changes one key and leaves its checksum as it was, which lets a test plant a value the store
    // would not write itself.
    void zapis(const char* key, const std::string& v) {
        ASSERT_NE(platform::files::WritePrivateProfileString(aktualni_hrac, key, v,
                                                            (dir_ / "VYSLEDKY.DAT").string()),
                  0);
    }
    std::string soubor() { return zoo_test::readFile(dir_ / "VYSLEDKY.DAT"); }

    // Must stay above dir_: members are initialised in order of declaration, and dir_ takes its
    // path from this one.
    zoo_test::TempDir temp_{"results"};
    fs::path dir_ = temp_.path();
};

TEST_F(ResultsStore, NewPlayerHasNothingAndValuesArePrintable) {
    novy_hrac();
    auto p = pocatecni_vysledky();
    // Fifteen animals with six characters each in Leky and three each in Vylecena make 90 and 45.
    EXPECT_EQ(p.Leky.size(), 90u);
    EXPECT_EQ(p.Vylecena.size(), 45u);
    for (char c : p.Leky) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    for (int a = 0; a < 15; ++a) {
        std::string pav = kPavilony[a];
        EXPECT_FALSE(ma_lek(pav));
        EXPECT_FALSE(je_vylecene(pav));
        EXPECT_EQ(pocet_leku(a), 0);
    }
    EXPECT_FALSE(vse_vyleceno());
    // The keys stand in the order they are written.
    std::string f = soubor();
    EXPECT_LT(f.find("Leky="), f.find("CRC1="));
    EXPECT_LT(f.find("CRC1="), f.find("Vylecena="));
    EXPECT_LT(f.find("Vylecena="), f.find("CRC2="));
}

TEST_F(ResultsStore, ThreeAwardsInOrderThenNothingAndOtherAnimalsUntouched) {
    novy_hrac();
    std::string pav = "\\sloni";
    const int a = 7;
    for (int k = 1; k <= 3; ++k) {
        // Taken before the award, so that the groups of the other fourteen animals can be compared
        // with it afterwards.
        std::string pred_leky = hodnota("Leky"), pred_vyl = hodnota("Vylecena");
        ASSERT_EQ(udel_lek(pav), Zapis::Ulozeno);
        EXPECT_EQ(ziskany_lek, k);
        // udel_lek takes the name by reference and leaves it in upper case, so the second and
        // third passes also show that the changed spelling still finds the same animal.
        EXPECT_EQ(pav, "\\SLONI");
        EXPECT_EQ(pocet_leku(a), k);
        EXPECT_EQ(ma_lek(pav), k == 3);
        for (int m = 1; m <= 3; ++m) EXPECT_EQ(lek_ziskan(a, m), m <= k);
        std::string leky = hodnota("Leky"), vyl = hodnota("Vylecena");
        EXPECT_EQ(hodnota("CRC1"), kontrolni_soucet(leky));
        EXPECT_EQ(hodnota("CRC2"), kontrolni_soucet(vyl));
        // With a = 7 only characters 42 to 47 of Leky and 21 to 23 of Vylecena may change. The
        // neighbours 6 and 8 would show a group written one place off.
        for (int b = 0; b < 15; ++b) {
            if (b == a) continue;
            EXPECT_EQ(leky.substr(6 * b, 6), pred_leky.substr(6 * b, 6)) << b;
            EXPECT_EQ(vyl.substr(3 * b, 3), pred_vyl.substr(3 * b, 3)) << b;
        }
        // The group's first digit marks the animal as cured, its third that all the medicines are
        // earned. Awards move only the third: character 23 turns to '1' on the last pass while
        // character 21 stays '0'.
        EXPECT_EQ(vyl[3 * a], '0');
        EXPECT_EQ(vyl[3 * a + 2], k == 3 ? '1' : '0');
    }
    std::string pred = soubor();
    ziskany_lek = 3;
    // A fourth award finds nothing left to give and must leave the file the same byte for byte.
    EXPECT_EQ(udel_lek(pav), Zapis::Beze_zmeny);
    EXPECT_EQ(ziskany_lek, 3);
    EXPECT_EQ(soubor(), pred);
}

TEST_F(ResultsStore, MissingOrShortSectionReadsAsNewAndIsStoredWhole) {
    std::string pav = "\\ZIRAFY";
    EXPECT_FALSE(ma_lek(pav));
    EXPECT_EQ(pocet_leku(0), 0);
    ASSERT_EQ(udel_lek(pav), Zapis::Ulozeno);  // no file at all before
    EXPECT_EQ(hodnota("Leky").size(), 90u);
    EXPECT_EQ(hodnota("Vylecena").size(), 45u);
    EXPECT_EQ(hodnota("CRC2"), kontrolni_soucet(hodnota("Vylecena")));

    // Values cut short: the missing groups read as a new player's.
    zapis("Leky", hodnota("Leky").substr(0, 10));
    // Only the first digit of the giraffes' group is left, enough to read them as cured. The
    // zebras' group would start at character 30, past the end, so they read as not cured. The ten
    // characters kept of Leky still hold the giraffes' whole group and the one medicine awarded
    // above.
    zapis("Vylecena", "1");
    std::string zebry = "\\ZEBRY";
    EXPECT_TRUE(je_vylecene(pav));
    EXPECT_FALSE(je_vylecene(zebry));
    EXPECT_EQ(pocet_leku(0), 1);
    EXPECT_EQ(pocet_leku(14), 0);
    // Curing changes a mark in Vylecena only, yet the shortened Leky must be filled up to full
    // length too, with a matching sum.
    ASSERT_EQ(vylec_zvire(zebry), Zapis::Ulozeno);
    EXPECT_EQ(hodnota("Leky").size(), 90u);
    EXPECT_EQ(hodnota("Vylecena").size(), 45u);
    EXPECT_EQ(hodnota("CRC1"), kontrolni_soucet(hodnota("Leky")));
}

TEST_F(ResultsStore, UnrecognisedStatesWriteNothing) {
    struct Case {
        const char* what;
        // Must be exactly six characters, as it replaces the first six of Leky. The second is the
        // shift position and the next three are the flags.
        std::string group;       // the giraffes' Leky group
        char complete;           // position 3 of their Vylecena group
    };
    const Case cases[] = {
        {"all three earned but not marked complete", "X0KKKX", '0'},
        {"first flag neither letter", "X0ZKAX", '0'},
        {"shift position not a digit", "X?AAAX", '0'},
    };
    for (const auto& c : cases) {
        novy_hrac();
        auto p = pocatecni_vysledky();
        zapis("Leky", c.group + p.Leky.substr(6));
        std::string v = p.Vylecena;
        v[2] = c.complete;
        zapis("Vylecena", v);
        std::string pred = soubor();
        std::string pav = "\\zirafy";
        // Cleared so that a refused award which still announced a medicine would show.
        ziskany_lek = 0;
        EXPECT_EQ(udel_lek(pav), Zapis::Neznamy_stav) << c.what;
        EXPECT_EQ(ziskany_lek, 0) << c.what;
        EXPECT_EQ(soubor(), pred) << c.what;
    }
}

TEST_F(ResultsStore, FifteenCuresMakeEverythingCured) {
    novy_hrac();
    for (int a = 0; a < 15; ++a) {
        // Checked before each cure, so the answer must be no with 0 to 14 animals cured and turn
        // to yes only after the fifteenth.
        EXPECT_FALSE(vse_vyleceno());
        std::string pav = kPavilony[a];
        ASSERT_EQ(vylec_zvire(pav), Zapis::Ulozeno);
        EXPECT_TRUE(je_vylecene(pav));
    }
    EXPECT_TRUE(vse_vyleceno());
    std::string neznamy = "\\nikde";
    EXPECT_EQ(index_zvirete(neznamy), -1);
    // A name outside the table counts as no change, not as an unrecognised state.
    EXPECT_EQ(udel_lek(neznamy), Zapis::Beze_zmeny);
}

TEST_F(ResultsStore, FailedWriteIsReportedAndLeavesTheFileAndMedicineAsTheyWere) {
    novy_hrac();
    std::string pred = soubor();
    std::string pav = "\\lvi";
    ziskany_lek = 0;
    {
        // Every write fails as on a full disk while this object lives. The inner braces end its
        // life before the file is read back.
        platform::files::ScopedWriteFunction full([](int, const void*, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        });
        EXPECT_EQ(udel_lek(pav), Zapis::Chyba_zapisu);
        EXPECT_EQ(vylec_zvire(pav), Zapis::Chyba_zapisu);
    }
    // The medicine may be announced only once it is stored, so a failed write leaves the number
    // alone.
    EXPECT_EQ(ziskany_lek, 0);
    EXPECT_EQ(soubor(), pred);
}

// A child process awards medicines in a loop and is killed at a random moment;
// the file must always decode to a whole state: full values, right sums, and
// every animal's earned flags a prefix that agrees with its "complete" mark.
TEST_F(ResultsStore, KillDuringAwardsNeverLeavesATornFile) {
    // The fixed seed repeats the same delays on every run, though where in a write the kill lands
    // still depends on the system's scheduling.
    std::mt19937 gen(7);
    for (int round = 0; round < 12; ++round) {
        novy_hrac();
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The loop has no exit, so the child can never return into the test framework and
            // report results of its own; only the kill ends it.
            for (int i = 0;; ++i) {
                std::string pav = kPavilony[i % 15];
                // Awards go round the pavilions, so i = 0 to 14 gives the first medicines, 15 to
                // 29 the second and 30 to 44 the third. At i = 45 the giraffes have all three, and
                // the file is set back to a new player's.
                if (udel_lek(pav) == Zapis::Beze_zmeny) {
                    // Start again so the loop never runs out of awards.
                    auto p = pocatecni_vysledky();
                    vysledky_ini().WriteAll({{"Leky", p.Leky}, {"CRC1", p.CRC1},
                                             {"Vylecena", p.Vylecena}, {"CRC2", p.CRC2}});
                }
            }
        }
        ::usleep(std::uniform_int_distribution<int>(2000, 30000)(gen));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        std::string leky = hodnota("Leky"), vyl = hodnota("Vylecena");
        ASSERT_EQ(leky.size(), 90u) << round;
        ASSERT_EQ(vyl.size(), 45u) << round;
        EXPECT_EQ(hodnota("CRC1"), kontrolni_soucet(leky));
        EXPECT_EQ(hodnota("CRC2"), kontrolni_soucet(vyl));
        for (int a = 0; a < 15; ++a) {
            // With n = 2, medicines 1 and 2 must be earned, 3 must not, and the third digit must
            // not be '1'.
            int n = pocet_leku(a);
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(lek_ziskan(a, k), k <= n);
            EXPECT_EQ(vyl[3 * a + 2] == '1', n == 3);
        }
    }
}

}  // namespace
