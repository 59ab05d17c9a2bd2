// The two drawing layers, reading windows as they show, and the screen.
#include <gtest/gtest.h>

#include "platform/backend/headless_backend.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/screens.h"

using namespace platform;
using namespace platform::ui;
namespace gdi = platform::gdi;

namespace {

const gfx::Color kRed = gfx::rgb(255, 0, 0);
const gfx::Color kBlue = gfx::rgb(0, 0, 255);
const gfx::Color kGreen = gfx::rgb(0, 192, 0);
const gfx::Color kGrey = gfx::rgb(100, 100, 100);

class frm_board : public Form {
public:
    Label napis{*this, "napis"};
    PictureBox okno{*this, "okno"};
    PictureBox buffer{*this, "buffer"};
    frm_board() {
        applyLayout(*this, {
                               thisForm().size(320 * 15, 200 * 15).backColor(kGrey),
                               control("napis").at(10, 10, 60, 16).transparent().caption("Hi").foreColor(kGreen),
                               control("okno").at(100, 50, 40, 30).border(0).backColor(kBlue),
                               control("buffer").at(0, 0, 20, 20).border(0).hidden(),
                           });
    }
};

class Drawing : public ::testing::Test {
protected:
    HeadlessBackend backend{ScreenInfo{640, 480, 24, 1, 15}};
    Application app{backend};
    frm_board& f = app.screens().get<frm_board>();

    void turn() { app.loop().doEvents(); }
    // Copies the form's DC (what BitBlt from hDC sees) into a bitmap.
    gfx::Bitmap readDc(Canvas& c) {
        gdi::HDC mem = gdi::CreateCompatibleDC(c.hDC());
        gdi::HBITMAP bmp = gdi::CreateCompatibleBitmap(c.hDC(), c.ScaleWidth(), c.ScaleHeight());
        gdi::HGDIOBJ old = gdi::SelectObject(mem, bmp);
        gdi::BitBlt(mem, 0, 0, c.ScaleWidth(), c.ScaleHeight(), c.hDC(), 0, 0, gdi::SRCCOPY);
        // Copied out as a value, because the bitmap behind the handle goes with DeleteObject
        // below.
        gfx::Bitmap out = *gdi::bitmapFromHandle(bmp);
        // GDI does not delete a bitmap while it is selected into a DC, so the old object goes back
        // first.
        gdi::SelectObject(mem, old);
        gdi::DeleteObject(bmp);
        gdi::DeleteDC(mem);
        return out;
    }
};

TEST_F(Drawing, TransientDrawingVanishesOnRefreshPersistentDrawingSurvives) {
    f.Show();
    turn();
    struct Case {
        bool autoRedraw;
        gfx::Color afterRefresh;
    } cases[] = {{false, kGrey}, {true, kRed}};
    for (const Case& c : cases) {
        f.setBackColor(kGrey);  // discards earlier drawings
        f.setAutoRedraw(c.autoRedraw);
        // Clear of the label and both picture boxes, so (210, 150) shows the form's own surface.
        f.Line(200, 150, 260, 150, kRed);
        turn();
        EXPECT_EQ(f.compositePixel(210, 150), kRed) << "shown after the turn, autoRedraw " << c.autoRedraw;
        f.Refresh();
        EXPECT_EQ(f.compositePixel(210, 150), c.afterRefresh) << "autoRedraw " << c.autoRedraw;
        EXPECT_EQ(f.Point(210, 150), c.afterRefresh);
    }
}

TEST_F(Drawing, GdiDrawingIntoThePersistentImageShowsOnlyAfterARepaint) {
    f.Show();
    turn();
    f.setAutoRedraw(true);
    // Unlike Line, which shows after a turn with AutoRedraw on, a GDI call changes the image
    // without marking the window for repainting; Refresh brings it to the window.
    gdi::SetPixel(f.hDC(), 5, 150, kRed);
    turn();
    EXPECT_EQ(f.compositePixel(5, 150), kGrey);
    f.Refresh();
    EXPECT_EQ(f.compositePixel(5, 150), kRed);
}

TEST_F(Drawing, ReadingTheWindowGivesItsCompositeEvenWhenHiddenOrCovered) {
    f.Show();
    turn();
    gfx::Bitmap shown = readDc(f);
    EXPECT_EQ(shown.at(11, 15), kGreen) << "the label's text";
    EXPECT_EQ(shown.at(110, 60), kBlue) << "the child window";
    EXPECT_EQ(shown.at(300, 190), kGrey);
    // Another form in front does not change what this window reads ...
    class frm_cover : public Form {};
    auto& cover = app.screens().get<frm_cover>();
    cover.setBackColor(kRed);
    cover.Show();
    turn();
    EXPECT_EQ(readDc(f), shown);
    // ... nor does hiding it.
    f.Hide();
    turn();
    EXPECT_EQ(readDc(f), shown);
    // With persistent drawing on, the DC is the image: no labels, no children.
    f.setAutoRedraw(true);
    gfx::Bitmap image = readDc(f);
    EXPECT_EQ(image.at(11, 15), kGrey);
    EXPECT_EQ(image.at(110, 60), kGrey);
}

TEST_F(Drawing, AHiddenPictureBoxKeepsWhatWasDrawnIntoItsWindow) {
    // The handle is taken while neither the box nor its form has been shown, and is still used
    // after Show, so it must stay valid and keep its pixels through that.
    gdi::HDC dc = f.buffer.hDC();
    gdi::SetPixel(dc, 3, 4, kRed);
    turn();
    f.Show();
    turn();
    EXPECT_EQ(gdi::GetPixel(dc, 3, 4), kRed);
    EXPECT_EQ(f.buffer.Point(3, 4), kRed);
}

// A window squeezed to no width (its height kept) and widened again repaints
// instead of copying rows of a surface that has none.
TEST_F(Drawing, AWindowSqueezedToNoWidthGrowsBackClean) {
    f.Show();
    gdi::SetPixel(f.okno.hDC(), 1, 1, kGreen);
    turn();
    const int w = f.okno.Width();
    f.okno.setWidth(0);
    turn();
    f.okno.setWidth(w);
    turn();
    // The mark at (1, 1) is not kept: widening brings a fresh surface in the back colour.
    EXPECT_EQ(f.okno.Point(1, 1), f.okno.BackColor());
}

TEST_F(Drawing, PictureIsASnapshotAndBackColorOrPictureDiscardDrawings) {
    f.setAutoRedraw(true);
    f.Line(0, 0, 10, 0, kRed);
    // Taken between the two lines, so it holds the first at y = 0 and not the second at y = 5;
    // later checks tell them apart by these points.
    Picture snap = f.Image();
    f.Line(0, 5, 10, 5, kRed);
    EXPECT_EQ(snap.bitmap().at(2, 5), kGrey) << "later drawing does not reach the snapshot";
    f.setPicture(snap);
    EXPECT_EQ(f.Point(2, 0), kRed);
    EXPECT_EQ(f.Point(2, 5), kGrey) << "setting the picture discarded the second line";
    f.setBackColor(kBlue);
    EXPECT_EQ(f.Point(2, 0), kRed) << "the picture stays under a new back colour";
    f.setPicture(Picture());
    EXPECT_EQ(f.Point(2, 0), kBlue);
}

TEST_F(Drawing, HidingOrMovingAChildRepaintsTheUncoveredPartFromTheParentsImage) {
    f.Show();
    turn();
    // The parent's image holds red where the child lies.
    f.setAutoRedraw(true);
    // The filled box spans 90 to 150 by 40 to 90 and so reaches ten pixels beyond okno on every
    // side. With AutoRedraw on, it goes into the lasting image that later repaints draw from.
    f.Line(90, 40, 150, 90, kRed, true, true);
    // Switching it off keeps the image as background while later marks go to the window alone.
    f.setAutoRedraw(false);
    f.Refresh();
    EXPECT_EQ(f.compositePixel(110, 60), kBlue);
    // The child's window content travels with it.
    gdi::SetPixel(f.okno.hDC(), 0, 0, kGreen);
    // Moves okno 100 pixels right: its own green corner mark must turn up at (200, 50), and the
    // place it left shows the red image.
    f.okno.Move(200, 50);
    turn();
    EXPECT_EQ(f.compositePixel(200, 50), kGreen);
    EXPECT_EQ(f.compositePixel(110, 60), kRed);
    f.okno.Move(100, 50);
    turn();
    // A transient mark on the parent under the child vanishes when the child hides.
    gdi::SetPixel(f.hDC(), 110, 60, kGreen);
    // This second mark lies outside okno, which is back at 100 to 140, so hiding okno must not
    // wipe it.
    gdi::SetPixel(f.hDC(), 220, 60, kGreen);
    EXPECT_EQ(f.compositePixel(110, 60), kBlue);
    f.okno.setVisible(false);
    turn();
    EXPECT_EQ(f.compositePixel(110, 60), kRed);
    EXPECT_EQ(f.compositePixel(220, 60), kGreen) << "outside the uncovered area the mark stays";
}

TEST_F(Drawing, TheScreenShowsVisibleFormsInZOrderAndIsPresentedOnlyOnChange) {
    f.Move(0, 0);
    f.Show();
    class frm_top : public Form {};
    auto& top = app.screens().get<frm_top>();
    // Move takes 15 units to the pixel for a form: this covers 200 to 300 by 100 to 150. So (250,
    // 120) is on top, (150, 120) on f alone and (500, 400) on neither, hence black.
    top.Move(200 * 15, 100 * 15, 100 * 15, 50 * 15);
    top.setBackColor(kRed);
    top.Show();
    turn();
    const gfx::Bitmap& s = backend.lastFrame();
    EXPECT_EQ(s.at(250, 120), kRed);
    EXPECT_EQ(s.at(150, 120), kGrey);
    EXPECT_EQ(s.at(500, 400), gfx::kBlack);
    // Read once everything is drawn: two idle turns must add nothing, and hiding top exactly one.
    int presents = backend.presentCount();
    turn();
    turn();
    EXPECT_EQ(backend.presentCount(), presents);
    top.Hide();
    turn();
    EXPECT_EQ(backend.presentCount(), presents + 1);
    EXPECT_EQ(backend.lastFrame().at(250, 120), kGrey);
}

TEST_F(Drawing, ClsReturnsTheLayerToPictureAndBackColorAndPrintRestartsAtTopLeft) {
    f.setAutoRedraw(true);
    // false keeps the position on the line, so CurrentX moves on by the text's width; the plain
    // Print after it ends the line, giving X 0 and Y one line down.
    f.Print("ab", false);
    float afterTwo = f.CurrentX();
    EXPECT_EQ(afterTwo, static_cast<float>(f.TextWidth("ab")));
    f.Print("c");
    EXPECT_EQ(f.CurrentX(), 0.f);
    EXPECT_EQ(f.CurrentY(), static_cast<float>(f.TextHeight("c")));
    f.Cls();
    EXPECT_EQ(f.CurrentY(), 0.f);
    // Scans the row where "abc" stood, as a single pixel might miss the thin strokes.
    for (int x = 0; x < 30; ++x) EXPECT_EQ(f.Point(static_cast<float>(x), 5), kGrey);
}

}  // namespace
