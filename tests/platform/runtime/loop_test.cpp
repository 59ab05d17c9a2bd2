// The message loop: waits that never spin, timers, owners, the classic clocks,
// the random generator and the program's end.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/backend/headless_backend.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/random.h"

using namespace platform;

namespace {

// The loop holds on to the backend, so the backend is declared first and destroyed last. SetUp
// makes this loop the current one because DoEvents and GetTickCount take no loop argument.
class Loop : public ::testing::Test {
protected:
    HeadlessBackend backend;
    EventLoop loop{backend};
    Lifetime owner;
    void SetUp() override { setCurrentLoop(&loop); }
    void TearDown() override { setCurrentLoop(nullptr); }
};

// Twelve seconds of virtual time may cost at most five turns, so a wait has to jump to its
// deadline instead of stepping through the milliseconds.
TEST_F(Loop, ATwelveSecondWaitTakesAHandfulOfTurns) {
    TimeMs start = loop.now();
    std::uint64_t turns = loop.turns();
    loop.sleepFor(12000);
    EXPECT_EQ(loop.now(), start + 12000);
    EXPECT_LE(loop.turns() - turns, 5u);
}

// Scheduled work is logged as a negative number to tell it from timer ticks. The tick due at 3000,
// the very moment the wait ends, must still be delivered.
TEST_F(Loop, AWaitWakesForTimersAndScheduledWorkOnTheWay) {
    std::vector<TimeMs> seen;
    TimeMs t0 = loop.now();
    loop.startTimer(owner, 1000, [&] { seen.push_back(loop.now() - t0); });
    loop.schedule(owner, t0 + 2500, [&] { seen.push_back(-(loop.now() - t0)); });
    std::uint64_t turns = loop.turns();
    loop.sleepFor(3000);
    EXPECT_EQ(seen, (std::vector<TimeMs>{1000, 2000, -2500, 3000}));
    EXPECT_LE(loop.turns() - turns, 12u);
}

// The first tick of a comes at 10 ms and waits until 110, which is past the outer deadline of 15.
// Its own later ticks are held back meanwhile, so a stays 1, while b collects its ten or more
// ticks inside that nested wait.
TEST_F(Loop, ATickNeverReentersItselfWhileOtherTimersGoOn) {
    int a = 0, b = 0, nested = 0;
    bool inside = false;
    loop.startTimer(owner, 10, [&] {
        if (inside) ++nested;
        inside = true;
        if (++a == 1) loop.sleepFor(100);  // a handler that waits, yielding
        inside = false;
    });
    loop.startTimer(owner, 10, [&] { ++b; });
    loop.sleepFor(15);
    EXPECT_EQ(nested, 0);
    EXPECT_EQ(a, 1);
    EXPECT_GE(b, 10);
}

TEST_F(Loop, LateTicksAreCoalesced) {
    int c = 0;
    loop.startTimer(owner, 10, [&] { ++c; });
    backend.clock().advanceBy(100);  // ten intervals pass without a turn
    loop.doEvents();
    EXPECT_EQ(c, 1);
    loop.sleepFor(10);
    EXPECT_EQ(c, 2);
}

// Work belongs to its owner's current life: destroying or resetting the owner cancels it. A single
// leaked callback would make the sum 101 or more instead of 100. The final check shows that a
// cancelled timer leaves no deadline behind to wake the loop.
TEST_F(Loop, WorkOfAGoneOwnerIsDropped) {
    int ran = 0;
    {
        Lifetime shortLived;
        loop.post(shortLived, [&] { ++ran; });
        loop.schedule(shortLived, loop.now() + 5, [&] { ++ran; });
        loop.startTimer(shortLived, 5, [&] { ++ran; });
    }
    Lifetime resetOne;
    loop.post(resetOne, [&] { ++ran; });
    resetOne.reset();
    loop.post(resetOne, [&] { ran += 100; });  // posted after the reset: kept
    loop.sleepFor(50);
    EXPECT_EQ(ran, 100);
    EXPECT_EQ(loop.nextDeadline(), kForever);
}

// Without this step a program that polls GetTickCount around DoEvents would never see virtual time
// pass and would hang.
TEST_F(Loop, AYieldWithNothingToDoLetsTheClockMoveOnByAMillisecond) {
    TimeMs t = GetTickCount();
    DoEvents();
    EXPECT_EQ(GetTickCount(), t + 1);
    EXPECT_EQ(timeGetTime(), GetTickCount());
}

// The clock starts 16 ms below 2^32, so a 40 ms wait crosses the boundary. The count must go on
// past 0xFFFFFFFF, or the difference would turn negative and the wait would not end in time; the
// limit on rounds turns such a hang into a failure.
TEST_F(Loop, APollingWaitAcrossThe32BitWrapEnds) {
    HeadlessBackend late(ScreenInfo{}, 0xFFFFFFF0LL);
    EventLoop l(late);
    setCurrentLoop(&l);
    TimeMs start = GetTickCount();
    int rounds = 0;
    while (GetTickCount() - start <= 40 && rounds < 1000) {
        DoEvents();
        ++rounds;
    }
    EXPECT_GT(GetTickCount(), TimeMs{0xFFFFFFFF});
    EXPECT_LT(rounds, 1000);
    // The local loop is about to be destroyed, so the fixture's loop becomes current again first.
    setCurrentLoop(&loop);
}

TEST_F(Loop, EndingThrowsNowAndFromEveryLaterTurn) {
    loop.post(owner, [&] { loop.endProgram(3); });
    try {
        loop.doEvents();
        FAIL() << "no end";
    } catch (const ProgramEnd& e) {
        EXPECT_EQ(e.code, 3);
    }
    EXPECT_THROW(loop.sleepFor(10), ProgramEnd);
}

TEST_F(Loop, AWindowCloseRequestRunsTheQuitHandler) {
    bool quit = false;
    loop.setQuitHandler([&] { quit = true; });
    InputEvent e;
    e.kind = InputEvent::Kind::Quit;
    backend.inject(e);
    loop.doEvents();
    EXPECT_TRUE(quit);
}

TEST_F(Loop, InputIsDiscardedNotQueuedWhileHardwareInputIsOff) {
    std::vector<InputEvent::Kind> seen;
    loop.setInputHandler([&](const InputEvent& e) { seen.push_back(e.kind); });
    loop.setHardwareInputEnabled(false);
    InputEvent e;
    e.kind = InputEvent::Kind::MouseDown;
    backend.inject(e);
    e.kind = InputEvent::Kind::Text;
    backend.inject(e);
    e.kind = InputEvent::Kind::FocusLost;
    backend.inject(e);
    loop.doEvents();
    // Turning input back on and running another turn shows that the mouse press and the text were
    // thrown away, not held for later. The loss of focus passes even while input is off.
    loop.setHardwareInputEnabled(true);
    loop.doEvents();
    EXPECT_EQ(seen, (std::vector<InputEvent::Kind>{InputEvent::Kind::FocusLost}));
}

TEST(Random, AFixedSeedRepeatsAndReseedingFromTheClockNeverRepeats) {
    setRandomSeed(42);
    std::vector<float> a;
    for (int i = 0; i < 5; ++i) a.push_back(Rnd());
    setRandomSeed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Rnd(), a[static_cast<std::size_t>(i)]);
    // Two reseeds within the same millisecond still differ.
    Randomize();
    float first = Rnd();
    Randomize();
    EXPECT_NE(Rnd(), first);
    for (float v : a) {
        EXPECT_GE(v, 0.f);
        EXPECT_LT(v, 1.f);
    }
}

// With 600 draws over nine values a missing one is practically impossible, and the fixed seed
// makes each run draw the same numbers.
TEST(Random, ADrawFromOneToNGivesEveryValue) {
    setRandomSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        int v = RandomBetween(1, 9);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 9);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(RandomBetween(5, 5), 5);
}

}  // namespace
