// Text boxes and the keyboard, the screen registry, cursors and input blocking,
// label sizing and the sorted list.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/headless_backend.h"
#include "platform/gfx/font.h"
#include "platform/ui/application.h"
#include "platform/ui/control_array.h"
#include "platform/ui/cursors.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/screens.h"
#include "platform/ui/sorted_list.h"
#include "platform/ui/text_box.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Form_Load and Form_Unload of frm_typing append here, so the registry test can check how often
// and in what order a screen was made and dropped. It is a global because the form objects
// themselves go away; SetUp empties it so entries from an earlier test never count.
std::vector<std::string> gLog;

// Counts characters by skipping UTF-8 continuation bytes, those of the form 10xxxxxx. The word
// "жирафы" is 12 bytes, 6 of them continuation bytes, so the result is 6. Malformed input is not
// detected.
std::size_t toUtf32Size(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Four boxes whose tab order differs from their index order: by TabIndex they run 0, 2, 1, 3, and
// box 2 is disabled. The tests of Tab and Enter rely on exactly this arrangement.
class frm_typing : public Form {
public:
    ControlArray<TextBox> odpoved{*this, "odpoved"};
    std::vector<int> pressed;
    frm_typing() {
        applyLayout(*this, {
                               control("odpoved", 0).at(10, 10, 100, 20).tabIndex(0),
                               control("odpoved", 1).at(10, 40, 100, 20).tabIndex(2),
                               control("odpoved", 2).at(10, 70, 100, 20).tabIndex(1).disabled(),
                               control("odpoved", 3).at(10, 100, 100, 20).tabIndex(3),
                           });
        odpoved.onKeyPress = [this](int Index, int& KeyAscii) {
            // Recorded before the handler changes KeyAscii, so refused characters are counted too.
            // KeyAscii is a reference: setting it to 0 is what keeps the character out of the box.
            pressed.push_back(KeyAscii);
            if (KeyAscii >= '0' && KeyAscii <= '9') KeyAscii = 0;  // refuse digits
            // Enter moves on to the next index, wrapping from 3 to 0 and stepping over the
            // disabled box 2. From box 0 the next is 1; from box 1 the sum gives 2, which is
            // replaced by 3; from box 3 it is 4 % 4 = 0.
            if (KeyAscii == 13) odpoved((Index + 1) % 4 == 2 ? 3 : (Index + 1) % 4).SetFocus();
        };
    }
    void Form_Load() override { gLog.push_back("typing.Load"); }
    void Form_Unload() override { gLog.push_back("typing.Unload"); }
};

class Controls : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    // Must stay declared before app: the application is built on this backend, and members are
    // destroyed in reverse order, so the backend outlives it.
    HeadlessBackend backend{ScreenInfo{640, 480, 24, 1, 15}};
    Application app{backend};

    // Injects one event and pumps the loop at once, so a test can check the outcome on its next
    // line. Characters go in as a single Text event through type(), while Backspace, Tab and Enter
    // go through key() as a press and a release.
    void send(InputEvent::Kind k, int key = 0, std::string text = {}) {
        InputEvent e;
        e.kind = k;
        e.key = key;
        e.text = std::move(text);
        backend.inject(e);
        app.loop().doEvents();
    }
    void type(const std::string& s) { send(InputEvent::Kind::Text, 0, s); }
    void key(int vk) {
        send(InputEvent::Kind::KeyDown, vk);
        send(InputEvent::Kind::KeyUp, vk);
    }
};

TEST_F(Controls, KeyPressComesBeforeInsertionAndMayRefuseTheCharacter) {
    auto& f = app.screens().get<frm_typing>();
    f.Show();
    app.loop().doEvents();
    TextBox& a = f.odpoved(0);
    ASSERT_TRUE(a.hasFocus()) << "the first box in tab order takes the focus";
    struct Case {
        std::string typed;
        int maxLength;
        bool locked;
        std::string text;
    } cases[] = {
        {"ab1c", 0, false, "abc"},     // a digit refused by its handler
        {"жирафы", 4, false, "жира"},  // MaxLength counts characters
        {"xyz", 0, true, ""},          // read-only
    };
    for (const Case& c : cases) {
        a.setText("");
        a.setMaxLength(c.maxLength);
        a.setLocked(c.locked);
        f.pressed.clear();
        type(c.typed);
        EXPECT_EQ(a.Text(), c.text) << c.typed;
        // The count covers characters that never get into the box. All 6 of "жирафы" are reported
        // though MaxLength 4 keeps only "жира", and the read-only box reports 3 while its text
        // stays empty.
        EXPECT_EQ(f.pressed.size(), toUtf32Size(c.typed)) << "every character reaches KeyPress";
    }
}

TEST_F(Controls, BackspaceDeletesEnterInsertsNothingAndMovesTheFocusInTheHandler) {
    auto& f = app.screens().get<frm_typing>();
    f.Show();
    app.loop().doEvents();
    type("cat");
    key(8);
    EXPECT_EQ(f.odpoved(0).Text(), "ca");
    key(13);
    EXPECT_EQ(f.odpoved(0).Text(), "ca");
    EXPECT_EQ(f.pressed.back(), 13);
    EXPECT_TRUE(f.odpoved(1).hasFocus());
    // Tab follows TabIndex and skips the disabled box.
    f.odpoved(0).SetFocus();
    // From box 0 the next TabIndex is 1, but that is the disabled box 2, so the focus lands on box
    // 1 with TabIndex 2. The second Tab goes on to box 3.
    key(9);
    EXPECT_TRUE(f.odpoved(1).hasFocus());
    key(9);
    EXPECT_TRUE(f.odpoved(3).hasFocus());
    // A disabled box takes neither the focus nor typing.
    f.odpoved(2).SetFocus();
    // SetFocus on a disabled box leaves the focus where it was instead of clearing it, which is
    // why the "q" typed next ends up in box 3.
    EXPECT_TRUE(f.odpoved(3).hasFocus());
    type("q");
    EXPECT_EQ(f.odpoved(2).Text(), "");
    EXPECT_EQ(f.odpoved(3).Text(), "q");
}

// A pop-up shown while a mark is held and brought to the front over the answer box,
// as the exercises' correct-answer pop-up is.
class frm_popup : public Form {
public:
    PictureBox okenko{*this, "okenko"};  // made before the box: behind it until brought forward
    TextBox odpoved{*this, "odpoved"};
    Label znacka{*this, "znacka"};
    frm_popup() {
        applyLayout(*this, {
                               control("okenko").at(0, 0, 200, 40).border(0).backColor(gfx::rgb(255, 255, 0)).hidden(),
                               control("odpoved").at(10, 10, 100, 20).text("cat"),
                               control("znacka").at(300, 10, 16, 16).caption("!"),
                           });
        // Pressing shows the pop-up and raises it; releasing only hides it and does not put the
        // stacking back. Without ZOrder(0) the text box, created later, would stay in front and
        // the caret would rightly show.
        znacka.onMouseDown = [this](int, int, float, float) {
            okenko.setVisible(true);
            okenko.ZOrder(0);
        };
        znacka.onMouseUp = [this](int, int, float, float) { okenko.setVisible(false); };
    }
};

TEST_F(Controls, TheCaretShowsOnlyWhereNoWindowInFrontCoversItsBox) {
    auto& f = app.screens().get<frm_popup>();
    f.Show();
    app.loop().doEvents();
    TextBox& box = f.odpoved;
    ASSERT_TRUE(box.hasFocus());
    const gfx::Point o = box.screenOrigin();
    const int bw = box.borderWidth();
    // caretRect() is measured inside the box's border, so the box's screen origin and the border
    // width are both added to get screen pixels. expectCaret subtracts the same two amounts when
    // it reads the box's surface.
    const gfx::Rect caret = box.caretRect().offset(o.x + bw, o.y + bw);
    ASSERT_FALSE(caret.empty());
    const gfx::Point mark = f.znacka.screenOrigin();
    // Presses or releases the left button 4 pixels inside the 16 by 16 mark. The pop-up rectangles
    // used below end at x = 250 or earlier, so none of them covers the mark at 300 and the release
    // still reaches it.
    auto mouse = [&](InputEvent::Kind k) {
        InputEvent e;
        e.kind = k;
        e.x = mark.x + 4;
        e.y = mark.y + 4;
        e.button = kLeftButton;
        backend.inject(e);
        app.loop().doEvents();
    };
    // Each caret pixel: the pop-up's where the pop-up lies over it, else the inverse
    // of the box.
    auto expectCaret = [&](const gfx::Rect& popup, const char* where) {
        const gfx::Bitmap& s = backend.lastFrame();
        for (int y = caret.y; y < caret.bottom(); ++y)
            for (int x = caret.x; x < caret.right(); ++x) {
                // The box's own surface holds no caret; the caret exists only in the composed
                // frame. The XOR flips the three colour bytes and leaves the top byte alone, so
                // white 0xFFFFFF is expected as black 0x000000.
                const gfx::Color want = popup.contains(x, y) ? gfx::rgb(255, 255, 0)
                                                             : box.surface().at(x - o.x - bw, y - o.y - bw) ^ 0x00FFFFFFu;
                // A fatal assertion inside a lambda leaves only the lambda. One wrong pixel ends
                // this comparison, but the test goes on to the next case.
                ASSERT_EQ(s.at(x, y), want) << where << " at " << x << "," << y;
            }
    };
    expectCaret({}, "no pop-up");
    // The screen row through the middle of the caret. The second case subtracts the client area's
    // top to get a height in form pixels, and the offset before expectCaret adds it back, so the
    // pop-up's lower edge falls exactly on this row.
    const int half = caret.y + caret.h / 2;
    const struct {
        const char* where;
        gfx::Rect popup;  // form pixels (the form is at the screen's origin)
    } cases[] = {
        {"over the whole box", {0, 0, 200, 40}},
        {"over the caret's upper half", {0, 0, 200, half - f.clientRect().y}},
        {"beside the box", {150, 0, 100, 40}},
    };
    for (const auto& c : cases) {
        f.okenko.setRect(c.popup);
        mouse(InputEvent::Kind::MouseDown);
        ASSERT_TRUE(f.okenko.Visible()) << c.where;
        app.loop().sleepFor(2000);  // the mark held while the caret would blink
        const gfx::Rect cr = f.clientRect();
        expectCaret(c.popup.offset(cr.x, cr.y), c.where);
        mouse(InputEvent::Kind::MouseUp);
        expectCaret({}, "the pop-up gone");
    }
}

// Creation alone runs Form_Load, without any Show, and Unload discards the object together with
// its contents. The text put into the first form is therefore gone from the second, and the log
// reads Load, Unload, Load.
TEST_F(Controls, TheRegistryCreatesOnFirstUseAndAfreshAfterUnload) {
    ScreenRegistry& s = app.screens();
    // Registers the class under a name and the number 7 without creating it. Lookup by type, by
    // number and by name must then all give the same object.
    s.add<frm_typing>("frm_typing", 7);
    EXPECT_FALSE(s.isLoaded("frm_typing"));
    EXPECT_FALSE(s.isLoaded<frm_typing>());
    EXPECT_TRUE(gLog.empty()) << "asking never creates";
    frm_typing& first = s.get<frm_typing>();
    EXPECT_EQ(&s.get(7), &first);
    EXPECT_EQ(&s.get("frm_typing"), &first);
    EXPECT_FALSE(first.Visible()) << "created hidden";
    first.odpoved(0).setText("kept while loaded");
    first.Unload();
    EXPECT_FALSE(s.isLoaded("frm_typing"));
    frm_typing& second = s.get<frm_typing>();
    EXPECT_EQ(second.odpoved(0).Text(), "");
    EXPECT_EQ(gLog, (std::vector<std::string>{"typing.Load", "typing.Unload", "typing.Load"}));
    EXPECT_THROW(s.get("frm_missing"), RuntimeError);
}

TEST_F(Controls, ARecreationAfterUnloadInTheSameHandlerIsCounted) {
    ScreenRegistry& s = app.screens();
    auto& f = s.get<frm_typing>();
    // runHandler makes the body count as a running event handler. Only a screen fetched again
    // after its Unload within that same handler raises recreations(); the same two steps outside a
    // handler leave it at 1.
    f.runHandler([&] {
        f.Unload();
        s.get<frm_typing>();  // a member touched after Unload
    });
    EXPECT_EQ(s.recreations(), 1);
    s.get<frm_typing>().Unload();
    s.get<frm_typing>();  // outside any handler: an ordinary reload
    EXPECT_EQ(s.recreations(), 1);
}

TEST_F(Controls, ShowCursorCountsAndTheScreenPointerOverridesEveryOther) {
    class frm_hand : public Form {
    public:
        Label spot{*this, "spot"};
        frm_hand() {
            applyLayout(*this, {control("spot").at(0, 0, 640, 480).transparent().pointer(pointingHandCursor())});
        }
    };
    app.screens().get<frm_hand>().Show();
    InputEvent m;
    m.kind = InputEvent::Kind::MouseMove;
    m.x = 50;
    m.y = 50;
    backend.inject(m);
    app.loop().doEvents();
    EXPECT_EQ(backend.cursor(), pointingHandCursor().get());
    // No mouse event follows, so the change must reach the backend at once and not at the next
    // movement. Going back to the default uncovers the pointer of the label under the mouse.
    Screen().setMousePointer(kPointerHourglass);
    EXPECT_EQ(backend.cursor(), hourglassCursor().get());
    Screen().setMousePointer(kPointerDefault);
    EXPECT_EQ(backend.cursor(), pointingHandCursor().get());
    // ShowCursor moves a counter by one and returns the new value; the cursor is visible while it
    // is 0 or more. Here it goes 0, 1, 0, -1, and only the last step hides it.
    EXPECT_EQ(ShowCursor(true), 1);
    EXPECT_EQ(ShowCursor(false), 0);
    EXPECT_EQ(ShowCursor(false), -1);
    EXPECT_FALSE(backend.cursorVisible());
    EXPECT_EQ(ShowCursor(true), 0);
    EXPECT_TRUE(backend.cursorVisible());
}

TEST_F(Controls, BlockingInputRestoresInputAndCursorAlsoOnAnError) {
    try {
        InputBlock block;
        EXPECT_FALSE(app.loop().hardwareInputEnabled());
        EXPECT_FALSE(backend.cursorVisible());
        // The block has already taken the count from 0 to -1, so this extra call gives -2. It is
        // left unbalanced on purpose: after the block the count must be back at 0, which the
        // closing ShowCursor(false) proves by returning -1.
        EXPECT_EQ(ShowCursor(false), -2);
        throw std::runtime_error("a failing step");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(app.loop().hardwareInputEnabled());
    EXPECT_TRUE(backend.cursorVisible());
    EXPECT_EQ(ShowCursor(false), -1);
}

TEST_F(Controls, BlocksInsideBlocksKeepInputOffUntilTheLastEndsAndTheCursorComesBackAsBefore) {
    // Input off and the cursor hidden, as the outer blocks need them.
    auto blocked = [&](const char* where) {
        EXPECT_FALSE(app.loop().hardwareInputEnabled()) << where;
        EXPECT_FALSE(backend.cursorVisible()) << where;
    };
    struct Case {
        const char* name;
        int countBefore;
        bool inputBefore;
        std::function<void()> body;
        int countAfter;
    } cases[] = {
        {"nested", 0, true,
         [&] {
             InputBlock outer;
             {
                 InputBlock inner;
                 // Each block takes the count one lower: -1 for the outer, -2 for the inner, and
                 // this call makes it -3. The ShowCursor(true) after it evens out the test's own
                 // step.
                 EXPECT_EQ(ShowCursor(false), -3);
                 ShowCursor(true);
             }
             blocked("after the inner block");
         },
         0},
        {"an error out of the inner block", 0, true,
         [&] {
             try {
                 InputBlock outer;
                 InputBlock inner;
                 throw std::runtime_error("a failing step");
             } catch (const std::runtime_error&) {
             }
         },
         0},
        {"a count raised before (the map raises it)", 2, true,
         [&] {
             // Starting from 2, a single step down would leave the cursor visible at 1. The block
             // must bring the count to -1, hence -2 from the next call, and afterwards it ends at
             // 0, not at the earlier 2.
             InputBlock b;
             blocked("inside");
             EXPECT_EQ(ShowCursor(false), -2);
             ShowCursor(true);
         },
         0},
        {"a cursor hidden before (the map hides only the cursor)", -1, true, [&] { InputBlock b; }, -1},
        {"input switched off before", 0, false, [&] { InputBlock b; }, 0},
        {"a block held until a scene ends, ending inside another", 0, true,
         [&] {
             // The optional lets the older block end while the newer one is still alive, which
             // plain scoping cannot do. Input has to stay off until step ends as well.
             std::optional<InputBlock> scene;
             scene.emplace();
             {
                 InputBlock step;
                 scene.reset();
                 blocked("the scene's block ended");
             }
         },
         0},
    };
    // The cases share one application, so each first brings the counter to its starting value, one
    // ShowCursor step at a time, and sets the input switch.
    for (const Case& c : cases) {
        while (app.desktop().cursorCount() < c.countBefore) ShowCursor(true);
        while (app.desktop().cursorCount() > c.countBefore) ShowCursor(false);
        EnableHardwareInput(c.inputBefore);
        c.body();
        // Holds also for the case that began with input switched off: the end of the last block
        // turns input on and does not bring back the earlier state.
        EXPECT_TRUE(app.loop().hardwareInputEnabled()) << c.name;
        EXPECT_EQ(app.desktop().cursorCount(), c.countAfter) << c.name;
        EXPECT_EQ(backend.cursorVisible(), c.countAfter >= 0) << c.name;
    }
}

TEST_F(Controls, AutoSizedLabelsFollowTheirTextAndWordWrapGrowsDownwards) {
    class frm_labels : public Form {
    public:
        Label a{*this, "a"}, b{*this, "b"};
    };
    auto& f = app.screens().get<frm_labels>();
    gfx::FontSpec font = sansSerif(12);
    int lh = gfx::fontEngine().lineHeight(font);
    f.a.setFont(font);
    f.a.setCaption("one two three");
    f.a.setAutoSize(true);
    EXPECT_EQ(f.a.Width(), gfx::textWidth(font, "one two three"));
    EXPECT_EQ(f.a.Height(), lh);
    f.b.setFont(font);
    // The width is measured from the longer expected line, so the break after "two" does not
    // depend on the font's metrics. With word wrap, auto-sizing keeps this width and replaces the
    // height of 10 with two line heights.
    f.b.Move(0, 0, gfx::textWidth(font, "three four"), 10);
    f.b.setWordWrap(true);
    f.b.setAutoSize(true);
    f.b.setCaption("one two three four");
    EXPECT_EQ(f.b.Width(), gfx::textWidth(font, "three four"));
    EXPECT_EQ(f.b.Height(), 2 * lh);
    EXPECT_EQ(f.b.lines(), (std::vector<std::string>{"one two", "three four"}));
}

TEST_F(Controls, TheSortedListIgnoresLetterCase) {
    class frm_list : public Form {
    public:
        SortedList seradiste{*this, "seradiste"};
    };
    auto& l = app.screens().get<frm_list>().seradiste;
    for (const char* w : {"zebra", "Apple", "apple", "Ant", "ant", "Я", "б", "An"}) l.AddItem(w);
    std::vector<std::string> got;
    for (int i = 0; i < l.ListCount(); ++i) got.push_back(l.List(i));
    // Letter case is ignored beyond ASCII too: by raw bytes "Я" would come before "б". Words equal
    // but for case, such as "Ant" and "ant", both stay in the list, here in the order they were
    // added.
    EXPECT_EQ(got, (std::vector<std::string>{"An", "Ant", "ant", "Apple", "apple", "zebra", "б", "Я"}));
    // An index past the end gives an empty string and does not throw.
    EXPECT_EQ(l.List(99), "");
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
}

}  // namespace
