// The content generator and its tree check: a generated tree passes; trees broken in
// the ways the program cannot survive fail, naming the broken file; frames carry
// their numbers; two runs write the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "mkdata/avi.h"
#include "mkdata/check.h"
#include "mkdata/check_internal.h"
#include "mkdata/frame_stamp.h"
#include "mkdata/intro_art.h"
#include "mkdata/scripts.h"
#include "mkdata/tables.h"
#include "platform/gfx/picture_io.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using platform::gfx::Bitmap;
using platform::gfx::rgb;

namespace {

// The families the tests generate: pictures, strips, videos (one keyed), tones,
// speech, exercise data and a scene script.
const char* kFamilies = "ROOT,INTRO,KREDITY,HRY,DEKUJEM";

using zoo_test::readFile;
using zoo_test::TempDir;
using zoo_test::writeFile;

// Runs mkdata; returns its exit status and fills `output` with what it printed.
int runMkdata(const std::string& args, std::string* output = nullptr) {
    // The program's path is quoted here, but args goes to the shell as written, so callers must
    // put single quotes around their own paths. Standard error is folded into standard output,
    // which lets a test search both in one string.
    std::string cmd = std::string("'") + MKDATA_EXE + "' " + args + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::string out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int st = ::pclose(p);
    // The text is handed over only after the pipe has been read to its end and closed. When popen
    // itself fails, output keeps whatever the caller had in it.
    if (output) *output = out;
    // A command ended by a signal gives -1, the same as a pipe that could not be opened. An exit
    // status lies in 0 to 255, so -1 cannot be mistaken for one.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// Splits at CRLF pairs only, so a lone LF stays inside its line. Empty lines in the middle are
// kept and a final CRLF adds no empty entry: "a\r\n\r\nb\r\n" gives "a", "" and "b". Empty text
// gives no lines.
std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> v;
    std::size_t a = 0;
    while (a < s.size()) {
        std::size_t e = s.find("\r\n", a);
        if (e == std::string::npos) e = s.size();
        v.push_back(s.substr(a, e - a));
        // When the last line has no CRLF, e is the size of the text and this puts a two past the
        // end, which ends the loop.
        a = e + 2;
    }
    return v;
}

// The inverse of lines() for text that ends in CRLF. Text without a final CRLF gains one on the
// round trip.
std::string joinCrlf(const std::vector<std::string>& v) {
    std::string s;
    for (auto& l : v) s += l + "\r\n";
    return s;
}

// Generates one tree for the whole suite and keeps it in a static pointer, because the suite hooks
// run without a test object. The tests share that tree and must only read it; a test that needs
// damage copies a family into a temporary folder with copyFamily() and breaks the copy.
class GeneratedTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        base_ = new TempDir("mkdata base");
        std::string out;
        int rc = runMkdata(std::string("--content '") + ZOO_CONTENT_SOURCE + "' --only " + kFamilies + " '" +
                               base_->str() + "'",
                           &out);
        ASSERT_EQ(rc, 0) << out;
    }
    static void TearDownTestSuite() {
        delete base_;
        base_ = nullptr;
    }
    static const fs::path& base() { return base_->path(); }

    // A fresh tree holding a copy of one family of the base tree.
    static void copyFamily(const std::string& family, const fs::path& t) {
        // ROOT is no folder: it stands for the files lying at the top of the tree. The subfolders
        // there are the other families and are left out.
        if (family == "ROOT") {
            for (auto& e : fs::directory_iterator(base()))
                if (e.is_regular_file()) fs::copy_file(e.path(), t / e.path().filename());
        } else {
            fs::copy(base() / family, t / family, fs::copy_options::recursive);
        }
    }

private:
    static TempDir* base_;
};
TempDir* GeneratedTree::base_ = nullptr;

TEST_F(GeneratedTree, PassesItsCheck) {
    std::string out;
    EXPECT_EQ(runMkdata(std::string("--check --only ") + kFamilies + " '" + base().string() + "'", &out), 0) << out;
    EXPECT_NE(out.find("check passed"), std::string::npos) << out;
}

TEST(BuiltTree, PassesTheFullCheck) {
    fs::path tree = ZOO_DATA_TREE;
    // One known file stands for the whole tree. Without it the test is skipped rather than failed,
    // so the suite can run before the data has been generated.
    if (!fs::exists(tree / "INTRO" / "INTRO.16M")) GTEST_SKIP() << "no generated tree at " << tree;
    // No family list is passed here, unlike in the tests below, which name the one family they
    // have copied.
    auto faults = mkdata::checkTree(tree.string());
    for (auto& f : faults) EXPECT_TRUE(f.warning) << f.file << ": " << f.message;
}

Bitmap solid(int w, int h) { return Bitmap(w, h, Bitmap::Format::Color, rgb(90, 160, 90)); }

// One row of the table below: a family to copy, a way to damage the copy, and the fault the check
// must then report. The message is matched as a substring, so it needs only the telling part of
// the text.
struct Breakage {
    const char* name;
    const char* family;
    const char* file;      // the file the check must name
    const char* message;   // part of its fault
    std::function<void(const fs::path& tree)> breakIt;
};

TEST_F(GeneratedTree, BrokenTreesFailNamingTheFile) {
    const std::vector<Breakage> cases = {
        {"picture of the wrong size", "KREDITY", "KREDITY/POZADI.16M", "must be 634 x 410",
         [](const fs::path& t) { writeFile(t / "KREDITY/POZADI.16M", platform::gfx::encodeBmp(solid(100, 80))); }},
        {"strip width no multiple of its cells", "KREDITY", "KREDITY/LEVY.16M", "not a whole multiple of its 3 cells",
         [](const fs::path& t) { writeFile(t / "KREDITY/LEVY.16M", platform::gfx::encodeBmp(solid(161, 50))); }},
        {"video one frame short", "INTRO", "INTRO/ZAJIC.16M", "has 13 frames, needs at least 14",
         [](const fs::path& t) {
             auto v = mkdata::readVideo((t / "INTRO/ZAJIC.16M").string());
             // The generated video has exactly the 14 frames needed, so dropping one gives the 13
             // in the expected message. A longer video in the content would need more frames
             // dropped here.
             v.frames.pop_back();
             mkdata::writeAvi((t / "INTRO/ZAJIC.16M").string(), v.frames);
         }},
        {"entrance keyed on the wrong magenta", "INTRO", "INTRO/ZAJIC.16M", "RGB(255,0,255)",
         [](const fs::path& t) {
             auto v = mkdata::readVideo((t / "INTRO/ZAJIC.16M").string());
             // A single corner pixel in one frame is enough to be reported, so the check has to
             // look beyond the first frame.
             v.frames[3].setPixel(0, 0, rgb(255, 0, 255));
             mkdata::writeAvi((t / "INTRO/ZAJIC.16M").string(), v.frames);
         }},
        {"game5 block of two words", "HRY", "HRY/game5.dat", "block 4",
         [](const fs::path& t) {
             auto l = lines(readFile(t / "HRY/game5.dat"));
             // Indexes 93 to 101 are nine lines. Odd ones become "television" (five) and even ones
             // "helicopter" (four), so block 4 keeps its length and its number but has only two
             // distinct words.
             for (std::size_t i = 93; i < 102 && i < l.size(); ++i) l[i] = i % 2 ? "\"television\",4" : "\"helicopter\",4";
             writeFile(t / "HRY/game5.dat", joinCrlf(l));
         }},
        {"game9 group of three", "HRY", "HRY/game9.dat", "group 10 has 3 distinct words",
         [](const fs::path& t) {
             auto l = lines(readFile(t / "HRY/game9.dat"));
             // Counts the lines replaced so far, so the three words go round in turn over every
             // line ending in ",10". The group keeps its size while its distinct words fall to
             // three.
             int n = 0;
             const char* words[3] = {"\"red\",10", "\"green\",10", "\"blue\",10"};
             for (auto& x : l)
                 if (x.size() > 3 && x.substr(x.size() - 3) == ",10") x = words[n++ % 3];
             writeFile(t / "HRY/game9.dat", joinCrlf(l));
         }},
        {"dictation line with a blank after a period", "HRY", "HRY/d1.dat", "can never be matched",
         [](const fs::path& t) {
             auto l = lines(readFile(t / "HRY/d1.dat"));
             // The blank after "zoo." is the damage. Normalising typed text drops a blank after a
             // period, as "8. 30" becoming "8.30" shows further down, so no typing could reproduce
             // this line.
             l[2] = "We went to the zoo. It was fun.";
             writeFile(t / "HRY/d1.dat", joinCrlf(l));
         }},
        {"a sound at the top of the tree", "ROOT", "LEAVES.WAV", "deleted by the program",
         [](const fs::path& t) { fs::copy_file(t / "piskot.zvk", t / "LEAVES.WAV"); }},
        {"the last thank-you scene misnamed", "DEKUJEM", "DEKUJEM/ZAJOCH.SCR", "exactly",
         [](const fs::path& t) {
             std::string s = readFile(t / "DEKUJEM/ZAJOCH.SCR");
             // Only the case changes, and the length stays at six. If the script did not hold the
             // name, find would give npos and replace would throw, so the case cannot pass on an
             // unbroken file.
             s.replace(s.find("ZAJOCH"), 6, "Zajoch");
             writeFile(t / "DEKUJEM/ZAJOCH.SCR", s);
         }},
    };
    for (const Breakage& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so the damage of one never shows up in the next. The
        // family must be copied before breakIt runs, since most cases edit files already in place.
        const TempDir temp("mkdata case");
        const fs::path t = temp.path();
        copyFamily(c.family, t);
        c.breakIt(t);
        // The check is limited to the copied family because the temporary tree holds nothing else.
        auto faults = mkdata::checkTree(t.string(), {c.family});
        bool named = false;
        for (auto& f : faults) {
            if (f.warning) continue;
            // One fault with the right file and text is enough, and further faults on that same
            // file are tolerated. A fault on a different file fails the case, which shows that the
            // damage stays where it was done.
            if (f.file == c.file && f.message.find(c.message) != std::string::npos) named = true;
            else if (f.file != c.file) ADD_FAILURE() << "unexpected fault: " << f.file << ": " << f.message;
        }
        EXPECT_TRUE(named) << "no fault naming " << c.file << " with \"" << c.message << "\"";
    }
}

TEST_F(GeneratedTree, CheckCommandFailsAndNamesTheFile) {
    const TempDir temp("mkdata case");
    const fs::path t = temp.path();
    copyFamily("ROOT", t);
    fs::copy_file(t / "piskot.zvk", t / "ZVUK.WAV");
    std::string out;
    EXPECT_NE(runMkdata("--check --only ROOT '" + t.string() + "'", &out), 0);
    // A command that never ran would also give a nonzero status. The file's name in the output
    // ties the failure to the added sound.
    EXPECT_NE(out.find("ZVUK.WAV"), std::string::npos) << out;
}

// A child never sees frame-number marks; fixtures that need them stamp their own.
TEST_F(GeneratedTree, FramesCarryNoNumberMarks) {
    for (const char* video : {"INTRO/PLOT.16M", "INTRO/ZAJIC.16M", "DEKUJEM/ZAJOCH.16M"}) {
        SCOPED_TRACE(video);
        auto v = mkdata::readVideo((base() / video).string());
        // Without this, a video that read as empty would pass, as the loop below would have
        // nothing to look at.
        ASSERT_FALSE(v.frames.empty());
        for (const auto& f : v.frames) EXPECT_EQ(mkdata::readFrameStamp(f), std::nullopt);
    }
    // The counter-proof: the reader does find a mark when there is one, so the empty results above
    // mean something. The number 300 does not fit in one byte, and 8 x 8 pixels are room enough
    // for it.
    Bitmap marked = solid(8, 8);
    mkdata::stampFrame(marked, 300);
    EXPECT_EQ(mkdata::readFrameStamp(marked), 300);
    EXPECT_EQ(mkdata::readFrameStamp(solid(8, 8)), std::nullopt);
}

TEST_F(GeneratedTree, TwoRunsWriteTheSameBytes) {
    const TempDir temp("mkdata again");
    const fs::path again = temp.path();
    std::string out;
    ASSERT_EQ(runMkdata(std::string("--no-check --content '") + ZOO_CONTENT_SOURCE + "' --only INTRO,KREDITY '" +
                            again.string() + "'",
                        &out),
              0)
        << out;
    int compared = 0;
    // The walk follows the second tree, which holds two families. Walking the base tree instead
    // would meet files of ROOT, HRY and DEKUJEM that this run was not asked to write.
    for (auto& e : fs::recursive_directory_iterator(again)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), again);
        EXPECT_EQ(readFile(e.path()), readFile(base() / rel)) << rel;
        ++compared;
    }
    // Keeps the test from passing on an empty or nearly empty second tree: at least 21 files must
    // have been compared.
    EXPECT_GT(compared, 20);
}

// The faults of one file in a tree checked for one family, whose message holds `part`.
std::vector<std::string> faultsOf(const fs::path& tree, const char* family, const std::string& file, const char* part) {
    // Holds one entry for each matching fault, so callers can demand exactly one and not merely
    // some. Faults about the many files their small trees lack are filtered out by file and text.
    std::vector<std::string> v;
    for (auto& f : mkdata::checkTree(tree.string(), {family}))
        if (!f.warning && f.file == file && f.message.find(part) != std::string::npos) v.push_back(f.message);
    return v;
}

TEST(SeenChecks, AMapNameLiesClearOfEverySpotOrInsideItsOwn) {
    using mkdata::kMapSpots;
    const platform::gfx::Rect seaLions = kMapSpots[0].label, hospital = kMapSpots[mkdata::kHospitalSpot].label;
    struct Case {
        const char* name;
        platform::gfx::Rect at;  // where the name's halo lies
        bool fault;
    };
    // The rectangles sit close to the limits. The third starts 40 pixels left of the video box and
    // is 47 wide, so 7 columns reach into it. The last two differ only by 10 pixels in height:
    // rows 78 to 94 below the hospital label's top are clear, rows 88 to 104 touch a neighbour's
    // box.
    const Case cases[] = {
        {"on the grass between spots", {304, 260, 28, 14}, false},
        {"over a neighbour's clickable area", {seaLions.x - 2, seaLions.y - 5, 37, 14}, true},
        {"half inside its own video box", {kMapSpots[3].box.x - 40, 298, 47, 14}, true},
        {"inside its own clickable area, clear of the rest", {hospital.x + 16, hospital.y + 78, 53, 17}, false},
        {"inside its own clickable area but over a neighbour's box", {hospital.x + 16, hospital.y + 88, 53, 17}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir temp("mkdata map");
        // The name is painted as a filled halo with its middle column left green: for the first
        // case, x = 304 + 14 = 318. That gap must not split it into two names.
        Bitmap map = solid(640, 480);
        // A name is letters with gaps: two words a blank apart are still one name.
        for (int y = c.at.y; y < c.at.bottom(); ++y)
            for (int x = c.at.x; x < c.at.right(); ++x)
                if (x != c.at.x + c.at.w / 2) map.setPixel(x, y, mkdata::kMapNameHalo);
        writeFile(temp.path() / "ZOO/POZADI.16M", platform::gfx::encodeBmp(map));
        auto f = faultsOf(temp.path(), "ZOO", "ZOO/POZADI.16M", "lies over spot");
        // However many pixels lie over a spot, the name must be reported once, hence a count of 1
        // and not just a nonempty list.
        EXPECT_EQ(f.size(), c.fault ? 1u : 0u) << (f.empty() ? "" : f[0]);
    }
}

TEST(SeenChecks, AnExercisePanelCoversTheDoctorsBannerWholeOrNotAtAll) {
    // The banner is found on the doctor's room, wherever the room shows it.
    const platform::gfx::Rect ban{100, 20, 200, 80};
    struct Case {
        const char* name;
        platform::gfx::Rect panel;
        bool fault;
    };
    // The banner covers x 100 to 299 and y 20 to 99. The panels cover it with 4 pixels to spare,
    // start 2 pixels past its right edge at 302, cut it at x = 200, or take only its last row, y =
    // 99. The last shows that one row is already too much.
    const Case cases[] = {
        {"over all of it", {ban.x - 4, ban.y - 4, ban.w + 8, ban.h + 8}, false},
        {"beside it", {ban.right() + 2, 10, 100, 300}, false},
        {"over its right half", {ban.x + ban.w / 2, 10, 400, 300}, true},
        {"over its bottom row", {0, ban.bottom() - 1, 640, 200}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir temp("mkdata banner");
        Bitmap room = solid(640, 480);
        for (int y = ban.y; y < ban.bottom(); ++y)
            for (int x = ban.x; x < ban.right(); ++x) room.setPixel(x, y, mkdata::kDoctorBannerFill);
        writeFile(temp.path() / "INTRO/DR.16M", platform::gfx::encodeBmp(room));
        // Everything outside the panel stays magenta, so only the rectangle painted next can cover
        // the banner. The picture is 390 rows high against the room's 480, which is why the loops
        // clip at 390.
        Bitmap b(640, 390, Bitmap::Format::Color, rgb(255, 0, 255));
        for (int y = c.panel.y; y < c.panel.bottom() && y < 390; ++y)
            for (int x = c.panel.x; x < c.panel.right() && x < 640; ++x) b.setPixel(x, y, rgb(254, 248, 226));
        writeFile(temp.path() / "HRY/HRA4.16M", platform::gfx::encodeBmp(b));
        auto f = faultsOf(temp.path(), "HRY", "HRY/HRA4.16M", "banner");
        EXPECT_EQ(f.size(), c.fault ? 1u : 0u) << (f.empty() ? "" : f[0]);
    }
}

// Passes text straight to checkDataFile() with no tree on disk; the file name chooses which rules
// apply.
TEST(DataRules, FaultsOfSingleFiles) {
    struct Case {
        const char* file;
        std::string text;
        const char* fault;  // nullptr: no fault expected
    };
    // Each row breaks one rule in otherwise plausible text. "7.30" loses its last zero when read
    // as a number, "pea" stands inside "pear", and in game7.dat the empty third line opens a
    // second record that has no words. The last row is the counterpart: a period inside 8.30 has
    // no blank after it and is accepted.
    const std::vector<Case> cases = {
        {"HRY/game2.dat", "\"half past seven\",7.30\r\n", "reads as the number 7.3"},
        {"HRY/game11.dat", "\"to go\",\"goes\",\"will go\",\"went\",\"go\"\r\n", "has no blank"},
        {"HRY/game11.dat", "\"to go\",\"goes\",\"will go\",\"Paul went\",\"Go!\"\r\n", "ends in \"!\""},
        {"HRY/game13.dat", "\"fruit\",\"car\",\"pear\",\"pea\",\"plum\",\"lemon\"\r\n", "occurs inside"},
        {"HRY/game15.dat", "\"hause\",\"We live in a big house\",\"house\"\r\n", "does not stand in"},
        {"HRY/game7.dat", "I have a ??? at home.\r\n\"cat\",\"dog\",\"hen\",\"cat\"\r\n\r\n", "ends inside record 2"},
        {"HRY/game8.dat", "c?t,a\r\nd?g,\r\n", "missing letter is empty"},
        {"HRY/d2.dat", "Dear Ann,\r\nI am here , at home.\r\n", "can never be matched"},
        {"HRY/d2.dat", "Dear Ann,\r\nIt was 8.30, and we ran.\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto faults = mkdata::checkDataFile(c.file, c.text);
        bool found = false;
        for (auto& f : faults)
            if (!f.warning && c.fault && f.message.find(c.fault) != std::string::npos) found = true;
        if (c.fault) {
            EXPECT_TRUE(found);
        } else {
            // A row without an expected fault asks only that the dictation rule stays silent.
            // Other faults on so short a text do not count.
            for (auto& f : faults)
                if (!f.warning && f.message.find("can never be matched") != std::string::npos) ADD_FAILURE() << f.message;
        }
    }
}

TEST(DataRules, DictationSpacingAsTheCheckTypesIt) {
    // Blanks before punctuation go, a comma gets exactly one blank after it, and blanks at the end
    // are cut. "Dear Tom ,Hello" needs both steps: the blank moves from before the comma to after
    // it.
    const std::pair<const char*, const char*> cases[] = {
        {"Yes , I am here . ", "Yes, I am here."},
        {"Dear Tom ,Hello", "Dear Tom, Hello"},
        {"It was 8. 30", "It was 8.30"},
        {"Hello , how are you ?", "Hello, how are you?"},
        {"one,two,  three", "one, two, three"},
    };
    for (auto [typed, want] : cases) EXPECT_EQ(mkdata::normaliseDictation(typed), want) << typed;
}

TEST(Scripts, SceneFieldsReadAlikeOnOneLineOrSeveral) {
    // The same scene written three ways: fields on one line, the name in quotes with no final
    // CRLF, and one field per line. All three must give identical results.
    const char* forms[] = {
        "\\NEM2\\LEV,40,20,200,150,4\r\n1x100\r\n2x100\r\n3x250\r\n",
        "\"\\NEM2\\LEV\",40,20,200,150,4\r\n1x100\r\n2x100\r\n3x250",
        "\\NEM2\\LEV\r\n40\r\n20\r\n200\r\n150\r\n4\r\n1x100\r\n2x100\r\n3x250\r\n",
    };
    for (const char* f : forms) {
        SCOPED_TRACE(f);
        auto s = mkdata::parseSceneScript(f);
        EXPECT_TRUE(s.faults.empty()) << (s.faults.empty() ? "" : s.faults[0]);
        EXPECT_EQ(s.name, "\\NEM2\\LEV");
        EXPECT_EQ(s.rect, (platform::gfx::Rect{40, 20, 200, 150}));
        EXPECT_EQ(s.backgroundFrame, 4);
        // Stops here on a wrong count, because the lines below index the third step.
        ASSERT_EQ(s.steps.size(), 3u);
        EXPECT_EQ(s.steps[2].frame, 3);
        EXPECT_EQ(s.steps[2].duration, 250);
        // The highest frame counts the background too: the steps reach 3, but the background is
        // frame 4.
        EXPECT_EQ(s.maxFrame(), 4);
    }
    // This text differs from the first form in its background frame of 0 and in the empty line
    // after the steps. The test asks only that something is reported.
    EXPECT_FALSE(mkdata::parseSceneScript("\\NEM2\\LEV,40,20,200,150,0\r\n1x100\r\n\r\n").faults.empty());
}

TEST(Scripts, PavilionBlockShowsItsFramesOnItsSurface) {
    const char* script =
        "; giraffe corner\r\nNUM_OF_SOURCES=1\r\nSOURCE_1=\\anim1.\r\nHOT_SPOT_1=300,120,80,60\r\n"
        "MOUSE_CLICK_1=PLAY_ANIM_1\r\nMPLY=1.5\r\nANIM_SCRIPT_1\r\nPLAY_SND=\\ANIM1.WAV\r\nANIM_DEST=300,120\r\n"
        "ANIM_SIZE=80,60\r\nOPEN:1\r\nSHOW:1,1,100\r\nSHOW:1,2,100\r\nNEW_BG:2\r\nCLOSE:1\r\nDIS_SPOT_1\r\n"
        "END_SCRIPT_1\r\n";
    auto s = mkdata::parsePavilionScript(script);
    EXPECT_TRUE(s.faults.empty()) << (s.faults.empty() ? "" : s.faults[0]);
    EXPECT_EQ(s.sources.at(1), "\\ANIM1.");
    EXPECT_EQ(s.spots.at(1), (platform::gfx::Rect{300, 120, 80, 60}));
    EXPECT_EQ(s.clicks.at(1), 1);
    // Nine lines stand between ANIM_SCRIPT_1 and END_SCRIPT_1, from PLAY_SND to DIS_SPOT_1.
    EXPECT_EQ(s.blockLines.at(1), 9);
    // Two SHOW lines and one NEW_BG line make three entries. NEW_BG:2 is the last, with frame 2
    // and its newBackground flag set.
    ASSERT_EQ(s.shows.size(), 3u);
    EXPECT_EQ(s.shows[2].frame, 2);
    EXPECT_TRUE(s.shows[2].newBackground);
    // The rectangle is put together from two lines: the position from ANIM_DEST and the size from
    // ANIM_SIZE.
    EXPECT_EQ(s.shows[0].dest, (platform::gfx::Rect{300, 120, 80, 60}));
    EXPECT_EQ(s.sounds, std::vector<std::string>{"\\ANIM1.WAV"});

    // An END line with a trailing blank never ends its block.
    std::string broken = script;
    // The 12 characters of the END line are replaced by the same 12 and a blank, so nothing else
    // in the script changes.
    broken.replace(broken.find("END_SCRIPT_1"), 12, "END_SCRIPT_1 ");
    EXPECT_FALSE(mkdata::parsePavilionScript(broken).faults.empty());
}

}  // namespace
