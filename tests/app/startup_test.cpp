// The start-up screen's checks and layout, on a small installation the test makes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include "app/frm_backgrnd.h"
#include "app/spolecne.h"
#include "platform/gfx/picture_io.h"
#include "support/fonts.h"
#include "support/scenario.h"
#include "support/settings.h"
#include "support/temp_dir.h"

using namespace zoo_test;
namespace gfx = platform::gfx;
namespace ui = platform::ui;

namespace {

// Only pixel (0, 0) of the intro picture gets this colour and the rest is kIntro, so a form
// background of this colour must come from the picture's corner.
constexpr gfx::Color kCorner = gfx::rgb(10, 120, 30);
constexpr gfx::Color kIntro = gfx::rgb(200, 180, 40);

// Writes a one-colour bitmap of w by h pixels and makes its parent folders first. The data is BMP
// whatever the name's extension, so the .16M files here are bitmaps.
void picture(const fs::path& p, int w, int h, gfx::Color c) {
    gfx::Bitmap b(w, h, gfx::Bitmap::Format::Color, c);
    fs::create_directories(p.parent_path());
    gfx::saveBmp(b, p.string());
}

// An installation with the intro picture, the mouth strip and both border sets.
struct Install {
    // Must stay declared before data: members are initialised in declaration order, and data is
    // built from dir.
    TempDir dir{"install"};
    fs::path data = dir / "zoo";
    // With mouth false, HUBA.16M is left out and all else is written, which gives the refusal test
    // an installation with one picture missing.
    explicit Install(bool mouth = true) {
        gfx::Bitmap intro(640, 480, gfx::Bitmap::Format::Color, kIntro);
        intro.setPixel(0, 0, kCorner);
        fs::create_directories(data / "INTRO");
        gfx::saveBmp(intro, (data / "INTRO" / "INTRO.16M").string());
        if (mouth) picture(data / "INTRO" / "HUBA.16M", 92, 21, gfx::rgb(255, 0, 0));
        // The borders of this set fill 800 by 600 around the 640 by 480 intro: 80 + 640 + 80 = 800
        // and 60 + 480 + 60 = 600.
        picture(data / "INTRO" / "LEVY8.16M", 80, 600, gfx::rgb(1, 1, 1));
        picture(data / "INTRO" / "PRAVY8.16M", 80, 600, gfx::rgb(2, 2, 2));
        picture(data / "INTRO" / "HORNI8.16M", 640, 60, gfx::rgb(3, 3, 3));
        picture(data / "INTRO" / "DOLNI8.16M", 640, 60, gfx::rgb(4, 4, 4));
        // The larger set fills 1024 by 768 in the same way: 192 + 640 + 192 = 1024 and 144 + 480 +
        // 144 = 768.
        picture(data / "INTRO" / "LEVY10.16M", 192, 768, gfx::rgb(5, 5, 5));
        picture(data / "INTRO" / "PRAVY10.16M", 192, 768, gfx::rgb(6, 6, 6));
        picture(data / "INTRO" / "HORNI10.16M", 640, 144, gfx::rgb(7, 7, 7));
        picture(data / "INTRO" / "DOLNI10.16M", 640, 144, gfx::rgb(8, 8, 8));
    }
    // The program on this installation; every run shares one settings folder.
    Scenario::Options options(int w = 640, int h = 480, int bits = 24, int twips = 15) const {
        Scenario::Options o;
        o.screen = {w, h, bits, 1, twips};
        o.tree = data;
        o.linkTree = false;
        o.folder = dir / "run";
        o.throwOnFatal = false;
        return o;
    }
};

class Startup : public ::testing::Test {
protected:
    void SetUp() override { useRealFonts(); }
};

// Each row breaks one condition and keeps the others good, so the message that appears can be tied
// to that condition alone.
TEST_F(Startup, RefusalsShowTheirMessageAndEnd) {
    struct Case {
        const char* what;
        int bits, twips;
        bool settings, mouth;
        const char* text;
        int icon;
        const char* title;
    };
    // The rows keep only the pointer from c_str(), so this string has to outlive the table.
    const std::string cd =
        "There is no CD-ROM with application in the CD-ROM drive or it is not able to read it correctly.";
    const Case cases[] = {
        {"256 colours", 8, 15, true, true,
         "Для нормальной работы игры вам следует установить режим экрана как минимум 16-бит High Color...",
         ui::vbExclamation, "Ошибка!"},
        {"large fonts", 24, 12, true, true, "Сначала укажите режим Мелкого Фонта для экрана. ",
         ui::vbExclamation, "Ошибка!"},
        {"no settings file", 24, 15, false, true, cd.c_str(), ui::vbCritical, "Error"},
        {"no mouth strip", 24, 15, true, false, cd.c_str(), ui::vbCritical, "Error"},
    };
    for (const auto& c : cases) {
        Install inst(c.mouth);
        Scenario s(inst.options(640, 480, c.bits, c.twips));
        auto& d = s.driver();
        // The removal sits between building the scenario, which supplies the folder, and start(),
        // so the program meets the missing file as it starts.
        if (!c.settings) fs::remove(s.windowsDir() / kSettingsFile);
        s.start();
        auto box = d.messageBox();
        // Has to be an ASSERT, since box is dereferenced next. A failure leaves the whole test, so
        // later rows do not run.
        ASSERT_TRUE(box) << c.what;
        EXPECT_EQ(box->text, c.text) << c.what;
        EXPECT_EQ(box->icon, c.icon) << c.what;
        EXPECT_EQ(box->title, c.title) << c.what;
        // The program waits while the message is open; it ends only after the answer below.
        EXPECT_FALSE(d.ended()) << c.what;
        d.answer(ui::vbOK);
        EXPECT_TRUE(d.ended()) << c.what;
        EXPECT_TRUE(d.cursorVisible()) << c.what;
    }
}

// The message box stays as it is; standard error says what was missing and how to start.
TEST_F(Startup, MissingInstallationFolderIsExplainedOnStandardError) {
    const char* cases[] = {"no settings file", "no HD key"};
    // The copy into std::string makes the == below compare text; two const char* would compare
    // addresses.
    for (const std::string c : cases) {
        Install inst;
        Scenario s(inst.options());
        if (c == "no settings file")
            fs::remove(s.windowsDir() / kSettingsFile);
        else
            writeFile(s.windowsDir() / kSettingsFile, "[Pelinka tovikar]\r\nCD=x\r\n");
        ::testing::internal::CaptureStderr();
        // The capture surrounds start() alone and is closed before the checks, so their own output
        // is not swallowed.
        s.start();
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(s.driver().messageBox()) << c;
        EXPECT_EQ(s.driver().messageBox()->title, "Error") << c;
        EXPECT_NE(err.find((s.windowsDir() / kSettingsFile).string()), std::string::npos) << c << ": " << err;
        EXPECT_NE(err.find("\"HD\""), std::string::npos) << c << ": " << err;
        EXPECT_NE(err.find("./play.sh"), std::string::npos) << c << ": " << err;
        EXPECT_NE(err.find("--windir"), std::string::npos) << c << ": " << err;
        // The checks above want the text present (not npos); this one wants it absent.
        EXPECT_EQ(err.find("no folder"), std::string::npos) << c << ": " << err;
        s.driver().answer(ui::vbOK);
    }
}

TEST_F(Startup, ColourCountChoosesTheKeyColour) {
    struct Case {
        int bits;
        gfx::Color key;
    };
    // Up to 16 bits the key has full 255 components; from 24 bits it has 248, which is 255 with
    // the low three bits cleared.
    const Case cases[] = {{15, gfx::rgb(255, 0, 255)},
                          {16, gfx::rgb(255, 0, 255)},
                          {24, gfx::rgb(248, 0, 248)},
                          {32, gfx::rgb(248, 0, 248)}};
    for (const auto& c : cases) {
        Install inst;
        Scenario s(inst.options(640, 480, c.bits));
        auto& d = s.driver();
        s.start();
        EXPECT_FALSE(d.messageBox()) << c.bits;
        EXPECT_EQ(zoo::barva_klice, c.key) << c.bits;
        EXPECT_EQ(zoo::barevny_rezim, "16M");
    }
    // 2 to the power 32 does not fit in 32 bits, so the count needs a wider type.
    EXPECT_EQ(zoo::frm_backgrnd::pocet_barev(1, 32), 4294967296LL);
    EXPECT_EQ(zoo::frm_backgrnd::pocet_barev(1, 16), 65536);
}

TEST_F(Startup, SettingsValueLosesOneTrailingBackslash) {
    struct Case {
        std::string suffix, expectedSuffix;
    };
    // Each "\\" is one backslash in the string: two at the end of the value must leave one, so
    // only a single one is cut.
    const Case cases[] = {{"", ""}, {"\\", ""}, {"\\\\", "\\"}};
    for (const auto& c : cases) {
        Install inst;
        Scenario s(inst.options());
        auto& d = s.driver();
        // The value is also written with a leading blank, which must not appear in the path
        // compared below.
        writeSettings(s.windowsDir(), " " + inst.data.string() + c.suffix);
        s.start();
        EXPECT_FALSE(d.messageBox()) << c.suffix;
        EXPECT_EQ(zoo::cesta_dat, inst.data.string() + c.expectedSuffix);
        EXPECT_EQ(zoo::cesta_hd, zoo::cesta_dat);
    }
}

TEST_F(Startup, BorderSetsAndPlacesFollowTheScreenWidth) {
    struct Case {
        int w, h;
        bool borders;
        int levyW, x0, y0;
    };
    // x0 and y0 are the corner of the bordered area. At 1280 by 1024 the 1024 by 768 set is
    // centred: (1280 - 1024) / 2 = 128 and (1024 - 768) / 2 = 128.
    const Case cases[] = {{640, 480, false, 0, 0, 0},
                          {800, 600, true, 80, 0, 0},
                          {1024, 768, true, 192, 0, 0},
                          {1280, 1024, true, 192, 128, 128}};
    for (const auto& c : cases) {
        Install inst;
        Scenario s(inst.options(c.w, c.h));
        auto& d = s.driver();
        s.start();
        auto& f = d.screen<zoo::frm_backgrnd>();
        EXPECT_EQ(f.levy.getPicture().empty(), !c.borders) << c.w;
        // At width 1280 this gives 320, which is x0 128 plus the left border's 192, so picture and
        // border meet without a gap.
        EXPECT_EQ(f.intro_pic.Left(), (c.w - 640) / 2) << c.w;
        EXPECT_EQ(f.intro_pic.Top(), (c.h - 480) / 2) << c.w;
        EXPECT_EQ(f.BackColor(), kCorner) << c.w;
        if (!c.borders) continue;
        EXPECT_EQ(f.levy.Width(), c.levyW) << c.w;
        EXPECT_EQ(f.levy.Left(), c.x0) << c.w;
        EXPECT_EQ(f.levy.Top(), c.y0) << c.w;
        // Size of the bordered area: the right and bottom borders must end exactly at its far
        // edges.
        const int aw = c.w <= 800 ? 800 : 1024, ah = c.w <= 800 ? 600 : 768;
        EXPECT_EQ(f.pravy.Left() + f.pravy.Width(), c.x0 + aw) << c.w;
        EXPECT_EQ(f.pravy.Top() + f.pravy.Height(), c.y0 + ah) << c.w;
        EXPECT_EQ(f.horni.Left(), c.x0 + c.levyW) << c.w;
        EXPECT_EQ(f.dolni.Top() + f.dolni.Height(), c.y0 + ah) << c.w;
        // Start-up loads and places the borders but leaves them hidden.
        EXPECT_FALSE(f.levy.Visible());
    }
}

TEST_F(Startup, ScreenShowsTheIntroPictureCentredOnItsCornerColour) {
    Install inst;
    Scenario s(inst.options(1024, 768));
    auto& d = s.driver();
    s.start();
    EXPECT_EQ(d.pixel(5, 5), kCorner);
    EXPECT_EQ(d.pixel(512, 384), kIntro);
    // The picture starts at (192, 144), and that pixel has the corner colour, so the probe goes
    // one pixel further in.
    EXPECT_EQ(d.pixel(192 + 1, 144 + 1), kIntro);
    d.screenshot(inst.dir / "startup.png");
    EXPECT_TRUE(fs::exists(inst.dir / "startup.png"));
}

// A second start with the same settings ends at once, without a message.
TEST_F(Startup, SecondInstanceEndsAtOnce) {
    // Made before the fork, so both processes use the same folders and settings.
    Install inst;
    int ready[2];
    // The child writes a byte once its program has started; without that wait the second start
    // could come first.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::close(ready[0]);
        Scenario s(inst.options());
        s.start();
        char ok = 1;
        [[maybe_unused]] auto n = ::write(ready[1], &ok, 1);
        // The child must not return from here, or it would run the rest of the tests as a second
        // copy. Pausing also keeps the first program alive.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char ok = 0;
    // The parent has closed its writing end, so if the child dies early the read returns 0 and
    // fails instead of blocking.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    {
        Scenario s(inst.options());
        s.start();
        EXPECT_TRUE(s.driver().ended());
        EXPECT_FALSE(s.messageBox());
    }
    // With WNOHANG, 0 means the child has not exited; its pid would mean that it has.
    EXPECT_EQ(::waitpid(first, nullptr, WNOHANG), 0);  // the first one goes on
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
}

}  // namespace
