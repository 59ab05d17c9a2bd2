// Lockstep stepping: runUntil sees every state that lasts from one wait to the
// next, and input calls return with the handlers they started done or waiting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/event_loop.h"
#include "platform/testing/driver.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"

using namespace platform;
using namespace platform::ui;
using platform::testing::Driver;

namespace {

using Script = std::function<void(int& stage)>;

// Runs its script when activated, or when its label is clicked.
class frm_w : public Form {
public:
    Label btn{*this, "btn"};
    int stage = 0;
    Script onActivate, onClick;
    frm_w() {
        applyLayout(*this, {thisForm().size(640 * 15, 480 * 15), control("btn").at(10, 10, 100, 20).transparent()});
        btn.onClick = [this] {
            if (onClick) onClick(stage);
        };
    }
    void Form_Activate() override {
        if (onActivate) onActivate(stage);
    }
};

// The driver builds a form from its type alone, with no constructor arguments, so the script
// reaches frm_script through this global and must be set before start.
Script gActivate;

class frm_script : public frm_w {
public:
    frm_script() { onActivate = gActivate; }
};

void wait(TimeMs ms) { loop().waitUntil(loop().now() + ms); }

TEST(Lockstep, RunUntilStopsAtEveryWaitDeadline) {
    struct Case {
        const char* name;
        Script script;
        // Counted in virtual milliseconds; {1000, 2000} means stage 1 first holds at 1000 and
        // stage 2 at 2000, so a script must number its listed stages from 1 without gaps.
        std::vector<TimeMs> at;  // when stage k + 1 first holds, from the start
    } cases[] = {
        {"two waits of a second",
         [](int& s) {
             wait(1000);
             s = 1;
             wait(1000);
             s = 2;
         },
         {1000, 2000}},
        {"frame waits just over 50 ms",
         [](int& s) {
             // Stage i begins after i - 1 waits, at 51 * (i - 1): stage 2 at 51, stage 14 at 663.
             // Each lasts only 51 ms, so stepping past a single deadline would lose a stage.
             for (int i = 1; i <= 14; ++i) {
                 s = i;
                 wait(51);
             }
             s = 99;
         },
         {0, 51, 102, 153, 204, 255, 306, 357, 408, 459, 510, 561, 612, 663}},
        {"a wait polling the clock with yields between",
         [](int& s) {
             const TimeMs t0 = GetTickCount();
             s = 1;
             // An elapsed 300 still loops and 301 leaves, so t0 + 301 is the earliest deadline
             // that ends the polling. It is absolute, so time spent in the yields is not added:
             // stage 2 falls at 301, stage 3 at 801.
             while (GetTickCount() - t0 <= 300) {
                 DoEvents();
                 loop().waitUntil(t0 + 301);
             }
             s = 2;
             wait(500);
             s = 3;
         },
         {0, 301, 801}},
    };
    for (const Case& c : cases) {
        gActivate = c.script;
        Driver d;
        const TimeMs t0 = d.now();
        d.start<frm_script>();
        auto& f = d.screen<frm_script>();
        for (std::size_t k = 0; k < c.at.size(); ++k) {
            const int want = static_cast<int>(k) + 1;
            ASSERT_TRUE(d.runUntil([&] { return f.stage == want; }, 5000)) << c.name << ": stage " << want;
            // Exact, not at least: a run that stopped later than the change would still find the
            // stage but fail here.
            EXPECT_EQ(d.now() - t0, c.at[k]) << c.name << ": stage " << want;
        }
    }
    gActivate = nullptr;
}

TEST(Lockstep, InputCallsReturnWithTheHandlersDoneOrInARealWait) {
    struct Case {
        const char* name;
        Script click;
        int stageAfter;     // what the test sees once the click returns
        TimeMs mostTaken;   // virtual time the click may take at most
    } cases[] = {
        {"yields, then done",
         [](int& s) {
             for (int i = 0; i < 3; ++i) DoEvents();
             s = 1;
         },
         1, 10},
        {"a yield, then a long wait",
         [](int& s) {
             DoEvents();
             s = 1;
             wait(1000);
             s = 2;
         },
         1, 10},
        {"a message box, then yields",
         [](int& s) {
             s = 1;
             MsgBox("Ahoj", vbInformation, "Zoo");
             DoEvents();
             DoEvents();
             s = 2;
         },
         1, 10},
        {"yields for as long as the test lets it",
         [](int& s) {
             s = 1;
             // This handler never ends by itself, so the click has to come back while it is still
             // yielding, and the driver is then destroyed with the handler unfinished.
             for (;;) DoEvents();
         },
         1, 50},
    };
    for (const Case& c : cases) {
        Driver d;
        d.start<frm_w>();
        auto& f = d.screen<frm_w>();
        f.onClick = c.click;
        const TimeMs t0 = d.now();
        d.click(d.control<Label>("frm_w", "btn"));
        EXPECT_EQ(f.stage, c.stageAfter) << c.name;
        EXPECT_LE(d.now() - t0, c.mostTaken) << c.name;
    }

    // What follows a message box runs as part of answering it.
    Driver d;
    d.start<frm_w>();
    auto& f = d.screen<frm_w>();
    // The table is used by position here and below: index 2 is the message box, index 1 the long
    // wait, so new cases belong at the end.
    f.onClick = cases[2].click;
    d.click(d.control<Label>("frm_w", "btn"));
    ASSERT_TRUE(d.messageBox());
    d.answer(vbOK);
    EXPECT_EQ(f.stage, 2);

    // The long wait is the test's to pass.
    Driver w;
    w.start<frm_w>();
    auto& g = w.screen<frm_w>();
    g.onClick = cases[1].click;
    w.click(w.control<Label>("frm_w", "btn"));
    // The click itself may use up none of the wait: after 999 ms the stage is still 1, and the
    // thousandth completes it.
    w.advance(999);
    EXPECT_EQ(g.stage, 1);
    w.advance(1);
    EXPECT_EQ(g.stage, 2);
}

}  // namespace
