// A child plays with a small screen: clicks the giraffes, types a name, reads the
// greeting, waits for the clock and drags the picture; ends with a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/sdl/ttf_fonts.h"
#include "platform/gfx/font.h"
#include "platform/testing/driver.h"
#include "platform/ui/cursors.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

using namespace platform;
using namespace platform::ui;
using platform::testing::Driver;

namespace {

const gfx::Color kYellow = gfx::rgb(255, 255, 0);
const gfx::Color kSky = gfx::rgb(120, 190, 255);

class frm_zoo : public Form {
public:
    Label zirafy{*this, "zirafy"};
    Label pocet{*this, "pocet"};
    Label cas{*this, "cas"};
    PictureBox obrazek{*this, "obrazek"};
    Label popis{*this, "popis"};
    TextBox jmeno{*this, "jmeno"};
    Timer hodiny{*this, "hodiny"};
    int clicks = 0, seconds = 0;
    // Where inside popis the button went down, in pixels; mouse events give x and y at 15 units to
    // the pixel.
    float grabX = 0, grabY = 0;

    frm_zoo() {
        // The form's size is in fifteenths of a pixel, the controls' places in pixels. popis lies
        // inside obrazek, so its (4, 4) counts from the picture's corner and it travels along when
        // the picture moves.
        applyLayout(*this, {
            ui::form().size(640 * 15, 480 * 15).backColor(kSky).pointer(gloveCursor()),
            control("zirafy").at(20, 20, 120, 40).transparent().caption("Жирафы").font(sansSerif(12))
                .pointer(pointingHandCursor()),
            control("pocet").at(20, 70, 120, 20).transparent().caption("0"),
            control("cas").at(500, 10, 100, 20).transparent().align(kAlignRight).caption("0 s"),
            control("obrazek").at(300, 200, 80, 60).border(0).backColor(kYellow),
            control("popis").in("obrazek").at(4, 4, 70, 16).transparent().caption("Zebra"),
            control("jmeno").at(20, 120, 150, 24).font(sansSerif(12)).maxLength(5).tabIndex(0),
            control("hodiny").interval(1000),
        });
        zirafy.onClick = [this] { pocet.setCaption(std::to_string(++clicks)); };
        hodiny.onTimer = [this] { cas.setCaption(std::to_string(++seconds) + " s"); };
        jmeno.onKeyPress = [this](int& KeyAscii) {
            if (KeyAscii == 13) MsgBox("Ahoj, " + jmeno.Text() + "!", vbInformation, "Zoo");
        };
        // The picture follows the pointer while pressed (the label inside grabs it).
        popis.onMouseDown = [this](int, int, float x, float y) {
            grabX = x / 15;
            grabY = y / 15;
        };
        popis.onMouseMove = [this](int Button, int, float x, float y) {
            if (Button != kLeftButton) return;
            // x and y are relative to popis, which moves with the picture, so the difference is
            // just the step still to go. Grabbed at 35 with the pointer now at 55, Left goes from
            // 300 to 320, and the pointer is over 35 again.
            obrazek.Move(obrazek.Left() + static_cast<int>(x / 15 - grabX),
                         obrazek.Top() + static_cast<int>(y / 15 - grabY));
        };
    }
};

class Scenario : public ::testing::Test {
protected:
    // The engine is global: SetUp installs it before the test makes its Driver and form, and
    // TearDown runs after they are gone.
    void SetUp() override { gfx::setFontEngine(sdl::makeTtfFontEngine()); }
    void TearDown() override { gfx::setFontEngine(nullptr); }
};

TEST_F(Scenario, AChildClicksTypesWaitsDragsAndTakesAPicture) {
    Driver d;
    d.start<frm_zoo>();
    auto& f = d.screen<frm_zoo>();
    const TimeMs t0 = d.now();

    d.click(f.zirafy);
    d.click(f.zirafy);
    EXPECT_EQ(d.caption("frm_zoo", "pocet"), "2");

    d.click(f.jmeno);
    // The limit counts characters, not bytes: the five kept take seven bytes in UTF-8, as í and č
    // need two each.
    d.type("Kubíček");  // seven letters, five fit
    EXPECT_EQ(f.jmeno.Text(), "Kubíč");
    d.key(13);
    ASSERT_TRUE(d.messageBox());
    EXPECT_EQ(d.messageBox()->text, "Ahoj, Kubíč!");
    EXPECT_EQ(d.messageBox()->title, "Zoo");
    EXPECT_EQ(d.messageBox()->icon, vbInformation);
    d.advance(2500);  // the clock goes on behind the box
    // Worked out from the time elapsed, since the clicks and typing before may have used some too:
    // 2600 ms gives 2 s by integer division.
    EXPECT_EQ(d.caption("frm_zoo", "cas"), std::to_string((d.now() - t0) / 1000) + " s");
    EXPECT_GE(d.now() - t0, 2500);
    d.answer(vbOK);
    EXPECT_FALSE(d.messageBox());
    EXPECT_EQ(f.jmeno.Text(), "Kubíč") << "Enter inserts nothing";

    d.drag(f.popis, {d.centre(f.popis).x + 100, d.centre(f.popis).y - 50}, 5);
    EXPECT_EQ(f.obrazek.Left(), 400);
    EXPECT_EQ(f.obrazek.Top(), 150);
    // Two pixels inside the picture's new corner at (400, 150), short of the label that starts
    // four pixels in.
    EXPECT_EQ(d.pixel(402, 152), kYellow);
    EXPECT_EQ(d.pixel(310, 210), kSky) << "the old place shows the form again";

    auto png = std::filesystem::path(ZOO_BINARY_DIR) / "scenario_zoo.png";
    d.screenshot(png);
    std::ifstream in(png, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with one non-letter byte followed by these three letters; sig starts
    // zeroed, so an unreadable file fails the check too.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

}  // namespace
