/*
 * Rolls the closing credits and then ends the program. Form_Load sets up the form and its
 * pictures, and Form_Activate copies the background into a small window, prints the lines once
 * onto a tall strip inside it and starts two timers. One timer moves the finished strip upwards
 * while the other changes the pictures on both sides. The strip leaving the window and a click on
 * the form or its picture boxes all end in konec().
 */
#include "world/frm_kredity.h"

#include "app/spolecne.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/text.h"
#include "platform/ui/application.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

namespace {

// Headings, names, spacers and the closing notice, in the order they roll.
constexpr std::array<RadekTitulku, kPocetTitulku> kTitulky = {{
    {"Idea and game design:", true},
    {"The Zoo project team", false},
    {" ", true},
    {"Programming:", true},
    {"Lead programmer", false},
    {"Game programmer", false},
    {"Sound and video programmer", false},
    {"Tools programmer", false},
    {" ", true},
    {"Drawing and text on screen:", true},
    {"Screen designer", false},
    {" ", true},
    {"Pictures and videos:", true},
    {"The Zoo artists", false},
    {" ", true},
    {"Words and sentences:", true},
    {"The Zoo English teachers", false},
    {" ", true},
    {"Voices:", true},
    {"A friendly computer voice", false},
    {" ", true},
    {"Sounds and tones:", true},
    {"The Zoo sound team", false},
    {" ", true},
    {"Our rabbit guide:", true},
    {"Played by himself", false},
    {"with his long ears", false},
    {" ", true},
    {"The patients:", true},
    {"Fifteen brave animals", false},
    {"and their keepers", false},
    {" ", true},
    {"Testing:", true},
    {"The Zoo test team", false},
    {"and our young players", false},
    {" ", true},
    {"Made with free software:", true},
    {"Thanks to all who share it", false},
    {" ", true},
    {"Letters and fonts:", true},
    {"Free fonts of the system", false},
    {" ", true},
    {"Special thanks to:", true},
    {"Every child who plays", false},
    {"and every teacher who helps", false},
    {" ", true},
    {"Made with care by:", true},
    {"The Zoo project", false},
    {" ", true},
    {" ", true},
    {"A Zoo project game. Thank you!", true},}};

// Used both to place the window and to copy the background from under it; the two must agree for
// the window to blend in.
constexpr int kOknoX = 201, kOknoY = 113, kOknoW = 260, kOknoH = 152;

// The strip is a child of Picture1, so it is clipped to that window and its Top counts from the
// window's edge. Three columns give each clip the cells 0..2 that Timer1_Timer() steps through.
const ui::Layout kRozvrzeni = {
    ui::form().pointer(ui::gloveCursor()).autoRedraw(),
    ui::control("Picture1").at(kOknoX, kOknoY, kOknoW, kOknoH).border(0).autoRedraw().hidden(),
    ui::control("titulky").in("Picture1").at(0, kStartTitulku, 261, kVyskaTitulku).border(0).autoRedraw()
        .font(ui::sansSerif(9.75)).foreColor(ui::kWindowText).hidden(),
    ui::control("levy").at(0, 0, 54, 50).border(0).hidden(),
    ui::control("pravy").at(0, 0, 49, 50).border(0).hidden(),
    ui::control("levy_ptak").with([](ui::Control& c) { static_cast<platform::media::PictureClip&>(c).setColumns(3); }),
    ui::control("pravy_ptak").with([](ui::Control& c) { static_cast<platform::media::PictureClip&>(c).setColumns(3); }),
    ui::control("Timer1").interval(100).disabled(),
    ui::control("Timer2").interval(100).disabled(),
};

}  // namespace

const std::array<RadekTitulku, kPocetTitulku>& titulky_kreditu() { return kTitulky; }

frm_kredity::frm_kredity() {
    ui::applyLayout(*this, kRozvrzeni);
    Timer1.onTimer = ui::forward(this, &frm_kredity::Timer1_Timer);
    Timer2.onTimer = ui::forward(this, &frm_kredity::Timer2_Timer);
    // The boxes cover parts of the form and receive clicks themselves, so each needs its own
    // handler besides Form_Click().
    for (ui::PictureBox* p : {&Picture1, &titulky, &levy, &pravy}) p->onClick = [] { konec(); };
}

void frm_kredity::Form_Load() {
    setWidth(634 * ui::Screen().TwipsPerPixelX());
    setHeight(410 * ui::Screen().TwipsPerPixelY());
    // Centring reads Width() and Height(), so the size has to be set first.
    setLeft((ui::Screen().Width() - Width()) / 2);
    setTop((ui::Screen().Height() - Height()) / 2);
    setPicture(nacti_obrazek(cesta_dat + "\\KREDITY\\POZADI." + barevny_rezim));
    levy_ptak.setPicture(nacti_obrazek(cesta_dat + "\\KREDITY\\LEVY." + barevny_rezim));
    pravy_ptak.setPicture(nacti_obrazek(cesta_dat + "\\KREDITY\\PRAVY." + barevny_rezim));
    // Only placed here; both stay hidden until the first tick of Timer1 gives them a picture.
    levy.Move(150, 33);
    pravy.Move(460, 33);
}

void frm_kredity::Form_Activate() {
    // The window looks like the background it lies on.
    gdi::BitBlt(Picture1.hDC(), 0, 0, kOknoW, kOknoH, hDC(), kOknoX, kOknoY, gdi::SRCCOPY);
    Picture1.setVisible(true);

    // Taken from the copied background, so it must follow the copy. The strip is filled with this
    // one colour.
    titulky.setBackColor(Picture1.Point(0, 0));
    titulky.setHeight(kVyskaTitulku);
    titulky.setCurrentY(0);
    // Each line is printed below the one before, so the table order is the order on screen.
    for (const RadekTitulku& r : kTitulky) napal_titulek(r.text, r.tlusty);

    titulky.setVisible(true);
    // Started last, when the strip is fully printed; from then on it only moves.
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
}

void frm_kredity::napal_titulek(std::string_view texticek, bool tlusty_font) {
    const std::string t(texticek);
    // Bold text is wider, so the font is set before the line is measured. On a strip 261 wide, a
    // text 101 wide starts at 80.
    titulky.setFontBold(tlusty_font);
    titulky.setCurrentX(static_cast<float>(titulky.ScaleWidth() - titulky.TextWidth(t)) / 2.0f);
    titulky.Print(t);
}

// One pixel per tick of 100 ms, about ten pixels a second. A strip 1000 high would end the program
// at Top = -1001.
void frm_kredity::Timer2_Timer() {
    titulky.setTop(titulky.Top() - 1);
    // The strip's bottom edge has passed above the window's top edge.
    if (titulky.Top() + titulky.Height() < 0) konec();
}

void frm_kredity::Timer1_Timer() {
    // Stopped while the pictures change and the Tag is updated, then started again for a fresh
    // interval.
    Timer1.setEnabled(false);
    const std::string& tag = Timer1.Tag();
    // The Tag holds the next cell; it is empty before the first tick, which therefore shows cell
    // 0.
    const int n = tag.empty() ? 0 : static_cast<int>(platform::text::Val(tag));
    levy.setPicture(levy_ptak.GraphicCell(n));
    levy.setVisible(true);
    pravy.setPicture(pravy_ptak.GraphicCell(n));
    pravy.setVisible(true);
    // Counts 0, 1, 2 and back to 0.
    Timer1.setTag(n + 1 > 2 ? "0" : std::to_string(n + 1));
    Timer1.setEnabled(true);
}

void frm_kredity::Form_Click() { konec(); }

// Static, as the click handlers call it without an object. The cursor is switched on first because
// nothing after End() is meant to run.
void frm_kredity::konec() {
    ui::ShowCursor(true);
    ui::End();
}

}  // namespace zoo
