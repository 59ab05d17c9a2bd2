// Lockstep stepping: runUntil sees every state that lasts from one wait to the
// next.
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
    // Either may be left empty, in which case the event does nothing.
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

// The driver creates the form from its type alone, so the script reaches it through this global.
// It must be set before start, because the constructor copies it.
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
             // The stage is set before each wait, so stage 1 holds at 0 and stage 14 at 13 * 51 =
             // 663. The final 99 is not looked for.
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
             // The wait aims at t0 + 301, the first millisecond at which this condition fails.
             // Stage 2 therefore comes at 301 whatever the yields do, and stage 3 at 301 + 500 =
             // 801.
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
        // Times are compared as distances from here, so the clock need not start at zero.
        const TimeMs t0 = d.now();
        d.start<frm_script>();
        auto& f = d.screen<frm_script>();
        for (std::size_t k = 0; k < c.at.size(); ++k) {
            const int want = static_cast<int>(k) + 1;
            // A stage may last only until the next deadline. If runUntil skipped one, it would
            // look for a stage already gone until the 5000 ms ran out, and the later stages would
            // mean nothing, hence the assert.
            ASSERT_TRUE(d.runUntil([&] { return f.stage == want; }, 5000)) << c.name << ": stage " << want;
            EXPECT_EQ(d.now() - t0, c.at[k]) << c.name << ": stage " << want;
        }
    }
    // Keeps a form created later from picking up the last case's script.
    gActivate = nullptr;
}

}  // namespace
