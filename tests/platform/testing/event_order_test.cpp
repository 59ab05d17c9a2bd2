// Event order: late activation, modal show, capture, hover routing, pass-through,
// timers and unloading from inside a handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/driver.h"
#include "platform/ui/control_array.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/screens.h"
#include "platform/ui/timer.h"

using namespace platform;
using namespace platform::ui;
using platform::testing::Driver;

namespace {

// Shared by the handlers of all the forms here, so the order of entries is the order of events
// across forms. The fixture empties it before each test, and tests clear it again to drop the
// events of their own setup.
std::vector<std::string> gLog;

void note(const std::string& s) { gLog.push_back(s); }

// A screen that logs its events; the tag it sees on activation is logged too.
class frm_guide : public Form {
public:
    void Form_Load() override { note("guide.Load"); }
    void Form_Activate() override { note("guide.Activate tag=" + Tag()); }
};

// The form most tests act on: one control for each way a mouse event can be taken or let through,
// plus a timer that starts disabled so that it adds nothing to the log until a test enables it.
class frm_caller : public Form {
public:
    Label hot{*this, "hot"};
    PictureBox box{*this, "box"};
    Label hidden_lbl{*this, "hidden_lbl"};
    Label off_lbl{*this, "off_lbl"};
    Timer tick{*this, "tick"};
    frm_caller() {
        // The form's size is given in twips, 15 to a pixel, while the controls are placed in
        // pixels.
        applyLayout(*this, {
                               thisForm().size(640 * 15, 480 * 15),
                               control("hot").at(10, 10, 100, 20).transparent(),
                               control("box").at(200, 10, 50, 50).border(0),
                               control("hidden_lbl").at(10, 100, 50, 20).hidden(),
                               control("off_lbl").at(10, 150, 50, 20).disabled(),
                               control("tick").interval(100).disabled(),
                           });
        // A label reports positions in twips relative to its own corner; the picture box and the
        // form below report pixels. The expected logs depend on this difference.
        hot.onMouseDown = [](int b, int, float x, float y) {
            note("hot.Down " + std::to_string(b) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        hot.onMouseMove = [](int b, int, float x, float y) {
            note("hot.Move " + std::to_string(b) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        hot.onMouseUp = [](int b, int, float x, float y) {
            note("hot.Up " + std::to_string(b) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        hot.onClick = [] { note("hot.Click"); };
        hot.onDblClick = [] { note("hot.DblClick"); };
        box.onMouseMove = [](int, int, float x, float y) {
            note("box.Move " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
        // The lines after Unload are the point: the handler and the timer it belongs to must
        // outlive the unloading of their form until the handler returns.
        tick.onTimer = [this] {
            note("tick");
            if (unloadOnTick) {
                Unload();
                note(std::string("after unload loaded=") + (isLoaded() ? "1" : "0"));
                tick.setTag("still reachable");
            }
        };
    }
    bool unloadOnTick = false;
    void Form_Load() override { note("caller.Load"); }
    void Form_Activate() override { note("caller.Activate"); }
    void Form_Click() override { note("caller.Click"); }
    void Form_MouseMove(int, int, float x, float y) override {
        note("caller.Move " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
};

// A form that closes itself. Its timer is enabled on activation and not on load, so the 6000 ms
// count from the moment the form becomes active.
class frm_praise : public Form {
public:
    Timer Timer1{*this, "Timer1"};
    frm_praise() {
        applyLayout(*this, {thisForm().size(200 * 15, 100 * 15), control("Timer1").interval(6000).disabled()});
        Timer1.onTimer = [this] {
            note("praise.Timer");
            Unload();
        };
    }
    void Form_Activate() override {
        note("praise.Activate");
        Timer1.setEnabled(true);
    }
};

class EventOrder : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    Driver d;
};

// Loading happens inside get, before "loaded" is logged, but Show only queues the activation. The
// tag is set after Show and is still seen, because Form_Activate runs once the handler has
// returned.
TEST_F(EventOrder, ActivateComesAfterTheShowingHandlerAndSeesTheTagSetAfterShow) {
    d.start([] {
        auto& g = screens().get<frm_guide>();
        note("loaded");
        g.Show();
        g.setTag("LEKY,MAPA");
        note("handler done");
    });
    EXPECT_EQ(gLog, (std::vector<std::string>{"guide.Load", "loaded", "handler done", "guide.Activate tag=LEKY,MAPA"}));
}

// Three requests for activation pile up in one handler, and by the time they are looked at only
// frm_praise is still active. The log therefore has the caller's Load but no caller.Activate.
TEST_F(EventOrder, OnlyTheFormStillActiveWhenTheActivationRunsIsActivated) {
    d.start([] { screens().get<frm_guide>().Show(); });
    gLog.clear();
    // As the dispatcher's "HRA": the pavilion shown and focused, the game shown, the pavilion unloaded.
    d.call([] {
        auto& pavilion = screens().get<frm_caller>();
        pavilion.Show();
        pavilion.SetFocus();
        screens().get<frm_praise>().Show();
        pavilion.Unload();
    });
    EXPECT_EQ(gLog, (std::vector<std::string>{"caller.Load", "praise.Activate"}));
    EXPECT_FALSE(d.isLoaded("frm_caller"));
}

// The call returns to the test while its handler is still waiting inside Show, which is why "after
// modal" is missing from the first check.
TEST_F(EventOrder, ModalShowReturnsAfterTheFormUnloadsItselfAndTheCallerIsActivatedAgain) {
    d.start<frm_caller>();
    ASSERT_EQ(gLog.back(), "caller.Activate");
    gLog.clear();
    d.call([] {
        note("before modal");
        screens().get<frm_praise>().Show(vbModal);
        note("after modal");
    });
    EXPECT_EQ(gLog, (std::vector<std::string>{"before modal", "praise.Activate"}));
    // Nothing but the modal form takes input meanwhile.
    d.click(d.control<Label>("frm_caller", "hot"));
    // One millisecond short of the interval nothing has happened, and the click on the caller's
    // label has left no entry either. The last millisecond fires the timer, whose Unload lets Show
    // return; the handler then finishes before the caller is activated again.
    d.advance(5999);
    EXPECT_EQ(gLog.size(), 2u);
    d.advance(1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"before modal", "praise.Activate", "praise.Timer", "after modal",
                                              "caller.Activate"}));
}

// The label's corner is at 10,10, so a point 5,5 inside it is reported as 75,75, and the screen
// point 400,300 as (400 - 10) * 15 = 5850 and (300 - 10) * 15 = 4350. The release outside the
// label gives MouseUp but no Click.
TEST_F(EventOrder, PressCapturesUntilReleaseWithTwipsForLabels) {
    d.start<frm_caller>();
    gLog.clear();
    auto& hot = d.control<Label>("frm_caller", "hot");
    d.move(hot, 5, 5);
    d.press();
    d.move(400, 300);  // far outside the label, still captured
    d.release();
    EXPECT_EQ(gLog, (std::vector<std::string>{"hot.Move 0 75,75", "hot.Down 1 75,75", "hot.Move 1 5850,4350",
                                              "hot.Up 1 5850,4350"}));
    gLog.clear();
    d.click(hot);  // released inside: Click follows MouseUp
    EXPECT_EQ(gLog.back(), "hot.Click");
    // Searching from position 0 for a match at 0 is a prefix test, so the coordinates don't matter
    // here.
    EXPECT_EQ(gLog[gLog.size() - 2].rfind("hot.Up", 0), 0u);
}

// Each point is chosen to lie within one control or on none. For the label, 20,15 is 10,5 inside
// it, hence 150,75 in twips; for the box, 210,20 is 10,10 in pixels. Exactly one entry per move
// also shows that the form does not hear of a move a control has taken.
TEST_F(EventOrder, FormMouseMoveOnlyOverTheBareSurfaceAndThroughHiddenOrDisabledControls) {
    d.start<frm_caller>();
    struct Case {
        int x, y;
        std::string expect;
    } cases[] = {
        {300, 300, "caller.Move 300,300"},  // bare surface
        {20, 15, "hot.Move 0 150,75"},      // transparent label takes it
        {210, 20, "box.Move 10,10"},        // picture box takes it
        {20, 105, "caller.Move 20,105"},    // hidden label lets it through
        {20, 155, "caller.Move 20,155"},    // disabled label lets it through
    };
    for (const Case& c : cases) {
        gLog.clear();
        d.move(c.x, c.y);
        ASSERT_EQ(gLog.size(), 1u) << c.expect;
        EXPECT_EQ(gLog[0], c.expect);
    }
}

// The second press gives DblClick in place of MouseDown, and its release gives MouseUp without
// another Click.
TEST_F(EventOrder, SecondPressOfADoubleClickRaisesDblClickInsteadOfDownAndClick) {
    d.start<frm_caller>();
    gLog.clear();
    d.doubleClick(20, 15);
    EXPECT_EQ(gLog, (std::vector<std::string>{"hot.Move 0 150,75", "hot.Down 1 150,75", "hot.Up 1 150,75",
                                              "hot.Click", "hot.DblClick", "hot.Up 1 150,75"}));
}

// Losing focus ends the capture with a MouseUp at the last known position: 30,200 is (30 - 10) *
// 15 = 300 and (200 - 10) * 15 = 2850 from the label's corner. Without it a handler that tracks a
// held button would never see it let go.
TEST_F(EventOrder, LostCaptureStillDeliversTheRelease) {
    d.start<frm_caller>();
    d.move(20, 15);
    d.press();
    d.move(30, 200);
    gLog.clear();
    d.loseFocus();
    EXPECT_EQ(gLog, (std::vector<std::string>{"hot.Up 1 300,2850"}));
    gLog.clear();
    d.release();  // the real release comes later: nothing more
    EXPECT_TRUE(gLog.empty());
}

TEST_F(EventOrder, TimersTickWhileHiddenAndStopForGoodOnUnload) {
    d.start<frm_caller>();
    auto& f = d.screen<frm_caller>();
    d.call([&] {
        f.tick.setEnabled(true);
        f.Hide();
    });
    gLog.clear();
    // An interval of 100 ms fits twice into 250, at 100 and 200.
    d.advance(250);
    EXPECT_EQ(gLog, (std::vector<std::string>{"tick", "tick"}));
    d.call([&] { f.Unload(); });
    gLog.clear();
    d.advance(1000);
    EXPECT_TRUE(gLog.empty());
    EXPECT_FALSE(d.isLoaded("frm_caller"));
}

TEST_F(EventOrder, AHandlerThatUnloadsItsOwnFormKeepsRunningSafely) {
    d.start<frm_caller>();
    d.call([] {
        auto& f = screens().get<frm_caller>();
        f.unloadOnTick = true;
        f.tick.setEnabled(true);
    });
    gLog.clear();
    d.advance(100);
    EXPECT_EQ(gLog, (std::vector<std::string>{"tick", "after unload loaded=0"}));
    EXPECT_FALSE(d.isLoaded("frm_caller"));
    // The timer is still marked enabled, so a further tick here would mean that it survived its
    // form.
    d.advance(1000);
    EXPECT_EQ(gLog.size(), 2u);
    // Touching the timer after Unload must reach the old form and not load a new one in its place.
    EXPECT_EQ(screens().recreations(), 0);
}

// MsgBox holds its handler until the box is answered, so the call returns with the box open and
// "answer" is logged only after d.answer.
TEST_F(EventOrder, ClosingAMessageBoxRaisesNoActivate) {
    d.start<frm_caller>();
    gLog.clear();
    d.call([] { note("answer " + std::to_string(MsgBox("Sure?", vbYesNo + vbQuestion, "Q"))); });
    ASSERT_TRUE(d.messageBox());
    // The form under the box takes no input.
    d.click(300, 20);
    EXPECT_TRUE(gLog.empty());
    d.answer(vbNo);
    // 7 is the value of vbNo.
    EXPECT_EQ(gLog, (std::vector<std::string>{"answer 7"}));
    d.advance(100);
    EXPECT_EQ(gLog.size(), 1u);
}

// A new element takes element zero's tag and size but starts hidden, so it has to be moved and
// shown before it can be clicked. The array's single onClick gets the index of the element that
// was hit.
TEST_F(EventOrder, RunTimeElementsCopyElementZeroAndMissingOrDoubleIndicesRaise) {
    class frm_spots : public Form {
    public:
        ControlArray<Label> hot_spot{*this, "hot_spot"};
        frm_spots() {
            applyLayout(*this, {control("hot_spot", 0).at(5, 5, 30, 40).tag("zero").transparent()});
        }
    };
    d.start<frm_spots>();
    auto& f = d.screen<frm_spots>();
    int clicked = -1;
    f.hot_spot.onClick = [&](int i) { clicked = i; };
    d.call([&] {
        Label& e = f.hot_spot.load(3);
        EXPECT_FALSE(e.Visible());
        EXPECT_EQ(e.Tag(), "zero");
        EXPECT_EQ(e.Width(), 30);
        e.Move(100, 100, 30, 40);
        e.setVisible(true);
    });
    d.click(110, 110);
    EXPECT_EQ(clicked, 3);
    // Index 3 was loaded above, so loading it again is an error; index 7 was never loaded, so
    // merely using it is one.
    struct Case {
        std::function<void()> act;
        int number;
    } cases[] = {
        {[&] { f.hot_spot.load(3); }, err::ControlArrayElementExists},
        {[&] { f.hot_spot(7).setVisible(true); }, err::ControlArrayElementMissing},
    };
    for (auto& c : cases) {
        try {
            c.act();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
        }
    }
}

TEST(ProgramEnd, EndingPutsBackCursorAndInputWhetherByEndOrByClosingTheWindow) {
    struct Case {
        const char* how;
        std::function<void(Driver&)> end;
        int code;
    } cases[] = {
        {"End in a handler", [](Driver& d) { d.call([] { End(4); }); }, 4},
        {"window closed", [](Driver& d) { d.closeWindow(); }, 0},
    };
    for (auto& c : cases) {
        // Each case needs its own driver, since the program it runs has ended by the time of the
        // checks.
        Driver d;
        d.start<frm_caller>();
        d.call([] {
            EnableHardwareInput(false);
            // ShowCursor returns a display count that each false lowers by one, and the cursor is
            // hidden once the count is below zero. The loop goes on until it gets there, whatever
            // the count was at the start.
            while (ShowCursor(false) > -1) {
            }
        });
        EXPECT_FALSE(d.cursorVisible());
        c.end(d);
        EXPECT_TRUE(d.ended()) << c.how;
        EXPECT_EQ(d.exitCode(), c.code) << c.how;
        EXPECT_TRUE(d.cursorVisible()) << c.how;
        EXPECT_TRUE(d.app().loop().hardwareInputEnabled()) << c.how;
    }
}

TEST(ProgramEnd, AnUncaughtErrorInAHandlerEndsTheProgramWithItsMessage) {
    Driver::Options o;
    // Keeps the fatal error in the driver, where the test can read it, instead of throwing it into
    // the test.
    o.throwOnFatal = false;
    Driver d(o);
    d.start<frm_caller>();
    d.call([] { throw RuntimeError(err::FileNotFound, "file not found: \\INTRO\\X.16M"); });
    EXPECT_TRUE(d.ended());
    ASSERT_TRUE(d.fatalError());
    // The thrown text contains no 53, so the number has to come from the error code,
    // err::FileNotFound.
    EXPECT_NE(d.fatalError()->find("53"), std::string::npos);
    EXPECT_NE(d.fatalError()->find("X.16M"), std::string::npos);
}

}  // namespace
