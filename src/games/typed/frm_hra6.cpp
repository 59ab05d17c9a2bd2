/*
 * Plays the dictation round: nacti_data draws a file number into k_, loads the file's lines into
 * ocekavane_ and opens one box and one loudspeaker per line. The speaker handlers respond only on
 * enabled rows, and a click plays the recording that belongs to k_ and the row. Both the row test
 * and the answer shown go through odpoved_radku, so what a row expects also depends on what stands
 * in box 0 at that moment.
 */
#include "games/typed/frm_hra6.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace tab = zoo::tabulky;

namespace {

// The loudspeakers of the dictation stand a little apart from the other games'.
constexpr misto_repro kRepro[10] = {{536, 24},  {500, 52},  {536, 80},  {500, 108}, {536, 136},
                                    {500, 164}, {536, 192}, {500, 224}, {536, 252}, {500, 284}};

ui::Layout rozvrzeni() {
    ui::Layout l;
    for (int i = 0; i < kRadkuDiktatu; ++i) {
        l.push_back(ui::control("radek", i)
                        .at(tab::kRadekDiktatu.x, tab::kRadekDiktatu.y + tab::kRoztecRadku * i, tab::kRadekDiktatu.w,
                            tab::kRadekDiktatu.h)
                        .align(ui::kAlignLeft)
                        .font(ui::sansSerif(12))
                        .tabIndex(i)
                        .text(""));
        l.push_back(radek_repro(i, kRepro));
    }
    return l;
}

}  // namespace

frm_hra6::frm_hra6() : hra_poslechu(6) {
    ui::applyLayout(*this, rozvrzeni());
    radek.onMouseMove = ui::forward(this, &frm_hra6::radek_MouseMove);
    radek.onKeyPress = ui::forward(this, &frm_hra6::radek_KeyPress);
}

void frm_hra6::nacti_data() {
    nove_kolo();
    // Rows are emptied and disabled first, because a dictation may have fewer lines than the one
    // before it; just the rows that receive a line are enabled again below.
    for (int i = 0; i < kRadkuDiktatu; ++i) {
        radek(i).setText("");
        radek(i).setEnabled(false);
        repro(i).setEnabled(false);
        ocekavane_[static_cast<std::size_t>(i)].clear();
    }
    zamichej();
    k_ = static_cast<std::uint8_t>(nahodne_cislo(1, 10));
    const std::vector<std::string> radky = nacti_diktat(soubor_dat(k_));
    // The index into ocekavane_ is not checked here, so nacti_diktat must return no more than
    // kRadkuDiktatu lines.
    for (std::size_t j = 0; j < radky.size(); ++j) {
        const int i = static_cast<int>(j);
        ocekavane_[j] = radky[j];
        radek(i).setEnabled(true);
        radek(i).setLocked(false);
        repro(i).setEnabled(true);
    }
    // Each row is placed from the one above it, so the loop has to run downwards from row 1; row 0
    // is the anchor for the whole column.
    for (int i = 1; i < kRadkuDiktatu; ++i) radek(i).Move(radek(0).Left(), radek(i - 1).Top() + tab::kRoztecRadku);
}

// Testing also locks the box against further typing; nacti_data unlocks it for the next dictation.
bool frm_hra6::radek_je_spatne(int i) {
    radek(i).setLocked(true);
    return !radek_diktatu_spravne(radek(i).Text(), odpoved_radku(i));
}

std::string frm_hra6::odpoved_radku(int i) {
    return ocekavany_radek(ocekavane_[static_cast<std::size_t>(i)], i, radek(0).Text());
}

void frm_hra6::repro_MouseMove(int Index, int Button, int Shift, float X, float Y) {
    if (repro(Index).Enabled()) hra_poslechu::repro_MouseMove(Index, Button, Shift, X, Y);
}

void frm_hra6::repro_MouseUp(int Index, int, int, float, float) {
    if (repro(Index).Enabled()) pust_zvuk(zvuk_radku(k_, Index + 1));
}

void frm_hra6::radek_MouseMove(int, int, int, float, float) { reproduktory_.zhasni(); }

void frm_hra6::radek_KeyPress(int Index, int& KeyAscii) {
    if (KeyAscii != 13) return;
    // Enter skips the disabled boxes of a short dictation, so the current enabled states are
    // collected for dalsi_povoleny_radek to choose from.
    std::array<bool, kRadkuDiktatu> povoleny{};
    for (int i = 0; i < kRadkuDiktatu; ++i) povoleny[static_cast<std::size_t>(i)] = radek(i).Enabled();
    radek(dalsi_povoleny_radek(Index, povoleny)).SetFocus();
}

}  // namespace zoo
