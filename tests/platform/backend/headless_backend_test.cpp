/*
 * Drives the backend that needs no display through its public calls and checks the state it leaves
 * behind. Time is virtual here: it starts at 1000, and a wait moves it straight to the deadline.
 * Queued input or a wake holds a wait back, so a test must drain or use them up before time can
 * jump. Frames, cursor calls and beeps are recorded for reading back.
 */
#include "platform/backend/headless_backend.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using K = InputEvent::Kind;

InputEvent mouse(K kind, int x, int y, int button = 0) {
    InputEvent ev;
    ev.kind = kind;
    ev.x = x;
    ev.y = y;
    ev.button = button;
    return ev;
}

TEST(HeadlessBackend, WaitJumpsTheClockOnlyWhenNothingIsPending) {
    struct Case {
        const char* name;
        bool queueInput;
        bool wake;
        TimeMs deadline;
        TimeMs expected;
    };
    const Case cases[] = {
        {"idle wait jumps to the deadline", false, false, 13000, 13000},
        {"a deadline in the past never turns time back", false, false, 500, 1000},
        {"queued input returns at once", true, false, 13000, 1000},
        {"a pending wake returns at once", false, true, 13000, 1000},
    };
    for (const Case& c : cases) {
        // A fresh backend for each case, since a leftover event, wake or moved clock would decide
        // the next result. An expected value of 1000 means that the wait left time alone.
        HeadlessBackend b;
        ASSERT_EQ(b.clock().now(), 1000);
        if (c.queueInput) b.inject(mouse(K::MouseMove, 1, 1));
        if (c.wake) b.wake();
        b.waitUntil(c.deadline);
        EXPECT_EQ(b.clock().now(), c.expected) << c.name;
    }
}

TEST(HeadlessBackend, WakeIsConsumedByOneWait) {
    HeadlessBackend b;
    b.wake();
    // The wake is used up here without moving the clock, so the same deadline still lies ahead for
    // the second wait.
    b.waitUntil(2000);
    EXPECT_EQ(b.clock().now(), 1000);
    b.waitUntil(2000);
    EXPECT_EQ(b.clock().now(), 2000);
}

TEST(HeadlessBackend, InputComesOutInOrderAndMovesThePointer) {
    HeadlessBackend b;
    b.inject(mouse(K::MouseMove, 10, 20));
    b.inject(mouse(K::MouseDown, 30, 40, 1));
    InputEvent text;
    text.kind = K::Text;
    text.text = "\xc5\xbe";  // a Czech letter, two bytes of UTF-8
    b.inject(text);
    // The pointer follows inject, not pollInput: it is already at the second event's place while
    // all three events are queued, and the text event leaves it there.
    EXPECT_EQ(b.pointer(), (gfx::Point{30, 40}));
    EXPECT_EQ(b.pendingInput(), 3u);

    InputEvent ev;
    ASSERT_TRUE(b.pollInput(ev));
    EXPECT_EQ(ev.kind, K::MouseMove);
    EXPECT_EQ(ev.x, 10);
    ASSERT_TRUE(b.pollInput(ev));
    EXPECT_EQ(ev.kind, K::MouseDown);
    EXPECT_EQ(ev.button, 1);
    ASSERT_TRUE(b.pollInput(ev));
    EXPECT_EQ(ev.kind, K::Text);
    EXPECT_EQ(ev.text, "\xc5\xbe");
    EXPECT_FALSE(b.pollInput(ev));
    // With the queue drained the next wait jumps again.
    b.waitUntil(1500);
    EXPECT_EQ(b.clock().now(), 1500);
}

TEST(HeadlessBackend, KeepsTheLastFrameAndRecordsCursorAndBeeps) {
    HeadlessBackend b(ScreenInfo{640, 480, 8, 1, 15});
    EXPECT_EQ(b.screen().width, 640);
    EXPECT_EQ(b.screen().bitsPerPixel, 8);

    gfx::Bitmap frame(640, 480, gfx::Bitmap::Format::Color, gfx::rgb(1, 2, 3));
    b.present(frame);
    frame.setPixel(5, 5, gfx::kWhite);  // later drawing must not reach the kept frame
    b.present(gfx::Bitmap(640, 480, gfx::Bitmap::Format::Color, gfx::rgb(9, 9, 9)));
    EXPECT_EQ(b.presentCount(), 2);
    EXPECT_EQ(b.lastFrame().pixel(0, 0), gfx::rgb(9, 9, 9));

    CursorImage glove;
    b.setCursor(&glove, false);
    // The cursor is kept by address and its visibility apart from it, so a null image can still
    // count as visible.
    EXPECT_EQ(b.cursor(), &glove);
    EXPECT_FALSE(b.cursorVisible());
    b.setCursor(nullptr, true);
    EXPECT_EQ(b.cursor(), nullptr);
    EXPECT_TRUE(b.cursorVisible());
    EXPECT_EQ(b.cursorCalls(), 2);

    b.beep();
    b.beep();
    EXPECT_EQ(b.beepCount(), 2);
    EXPECT_TRUE(b.isHeadless());
    EXPECT_TRUE(b.clock().isVirtual());
}

TEST(HeadlessBackend, AudioIsSilentAndNeverCallsTheRenderer) {
    // Declared before the backend so that it is destroyed after it: the backend still holds its
    // address when the test ends.
    struct Counting : AudioRenderer {
        int calls = 0;
        void render(float*, int) override { ++calls; }
    } renderer;
    HeadlessBackend b;
    b.audio().setRenderer(&renderer);
    b.waitUntil(60000);
    EXPECT_EQ(renderer.calls, 0);
    EXPECT_FALSE(b.audio().audible());
    EXPECT_EQ(b.audio().sampleRate(), 44100);
    EXPECT_LE(b.audio().bufferFrames(), 1024);
    EXPECT_EQ(b.audio().renderer(), &renderer);
}

}  // namespace
}  // namespace platform
