/*
 * Animates the map spot under the pointer, turns a click into a change of screen and plays
 * announcements at intervals. Moving onto a label opens that spot's video, and the animace timer
 * steps through its frame list; moving onto the bare form closes it. MMControl1's tag names the
 * active spot for these handlers. Announcements form a loop of their own: the timer starts one,
 * and its completion in MMControl2_Done starts the timer again. While klik works, klik_bezi_ makes
 * the mouse and key handlers return at once.
 */
#include "world/frm_planek.h"

#include "app/frm_backgrnd.h"
#include "app/spolecne.h"
#include "app/tabulky/planek.h"
#include "app/zavolej_kralika.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "platform/ui/screens.h"

namespace zoo {

namespace ui = platform::ui;
namespace gfx = platform::gfx;
using platform::gfx::Rect;

namespace {

gfx::Rect obdelnik(const tabulky::Obdelnik& o) { return {o.x, o.y, o.w, o.h}; }

// The seventeen spots of the shared table, in the form the screen keeps them.
std::array<AktivniMisto, kPocetMist> mista() {
    std::array<AktivniMisto, kPocetMist> m;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const tabulky::MistoPlanku& t = tabulky::kMistaPlanku[i];
        m[i] = {obdelnik(t.stitek), obdelnik(t.animace), {t.snimky.begin(), t.snimky.end()}, t.pavilon};
    }
    return m;
}
// Position i here is also the index of label i and the name of video file i, so reordering the
// rows would mix up the spots.
const std::array<AktivniMisto, kPocetMist> kMista = mista();

ui::Layout rozvrzeni() {
    ui::Layout l = {
        ui::form().pointer(ui::gloveCursor()),
        ui::control("video").at(0, 0, 1, 1).border(0).autoRedraw().hidden().pointer(ui::pointingHandCursor()),
        ui::control("hidden_video").at(4, 484, 1, 1).border(0).hidden(),
        ui::control("animace").interval(10).disabled(),
        ui::control("timer_hlaseni").interval(12000).disabled(),
    };
    for (int i = 0; i < kPocetMist; ++i) {
        const Rect& r = kMista[static_cast<std::size_t>(i)].stitek;
        l.push_back(ui::control("aktivni", i).at(r.x, r.y, r.w, r.h).transparent().caption("").pointer(
            ui::pointingHandCursor()));
    }
    return l;
}

// Drives the cursor's display count down until it is hidden; stops as soon as the
// count is -1 or lower, whatever it started at.
void skryj_kurzor() {
    // Starting from a count of 1 the calls return 0 and -1, and the loop ends; from -1 it still
    // makes one call and leaves -2.
    while (ui::ShowCursor(false) > -1) {
    }
}

// One ShowCursor(True) when the scope ends, however it ends.
struct UkazKurzor {
    UkazKurzor() = default;
    UkazKurzor(const UkazKurzor&) = delete;
    UkazKurzor& operator=(const UkazKurzor&) = delete;
    ~UkazKurzor() { ui::ShowCursor(true); }
};

// The start-up screen's four border pictures.
void ukaz_okraje() {
    frm_backgrnd& pozadi = ui::screens().get<frm_backgrnd>();
    for (ui::PictureBox* p : {&pozadi.levy, &pozadi.pravy, &pozadi.horni, &pozadi.dolni}) p->setVisible(true);
}

bool siroka_obrazovka() {
    return ui::Screen().Width() / ui::Screen().TwipsPerPixelX() > 640;
}

}  // namespace

const std::array<AktivniMisto, kPocetMist>& aktivni_mista() { return kMista; }

frm_planek::frm_planek() {
    ui::applyLayout(*this, rozvrzeni());
    aktivni.onMouseMove = ui::forward(this, &frm_planek::aktivni_MouseMove);
    aktivni.onMouseUp = ui::forward(this, &frm_planek::aktivni_MouseUp);
    video.onClick = ui::forward(this, &frm_planek::video_Click);
    animace.onTimer = ui::forward(this, &frm_planek::animace_Timer);
    timer_hlaseni.onTimer = ui::forward(this, &frm_planek::timer_hlaseni_Timer);
    MMControl2.onDone = [this](int) { MMControl2_Done(); };
}

int frm_planek::aktualni_snimek() const {
    // Positions count from 1, so position 3 reads snimky_[2]; before the first spot is entered the
    // list is empty and the answer is 0.
    if (pozice_snimku_ < 1 || pozice_snimku_ > pocet_snimku_) return 0;
    return snimky_[static_cast<std::size_t>(pozice_snimku_ - 1)];
}

// The play position is left alone; whoever starts an animation sets it to 1, as aktivni_MouseMove
// does, or a shorter list could be entered beyond its end.
void frm_planek::prirad_data_animacim(std::int16_t cislo_aktivky) {
    if (cislo_aktivky < 0 || cislo_aktivky >= kPocetMist) return;
    const AktivniMisto& m = kMista[static_cast<std::size_t>(cislo_aktivky)];
    video.Move(m.animace.x, m.animace.y, m.animace.w, m.animace.h);
    snimky_ = m.snimky;
    pocet_snimku_ = static_cast<int>(snimky_.size());
}

void frm_planek::Form_Load() {
    const int tpp = ui::Screen().TwipsPerPixelX();
    setWidth(640 * tpp);
    setHeight(480 * ui::Screen().TwipsPerPixelY());
    setLeft((ui::Screen().Width() - Width()) / 2);
    setTop((ui::Screen().Height() - Height()) / 2);
    setPicture(nacti_obrazek(cesta_dat + "\\ZOO\\POZADI." + barevny_rezim));
    MMControl1.setTag("");
}

void frm_planek::Form_Activate() { timer_hlaseni.setEnabled(true); }

void frm_planek::aktivni_MouseMove(int Index, int, int, float, float) {
    if (klik_bezi_) return;
    if (MMControl1.Tag() == std::to_string(Index)) return;  // the running animation goes on

    // The old spot is shut down completely before the new one is set up, for the pointer can pass
    // from one label straight to the next without touching the form.
    MMControl1.setCommand("Close");
    MMControl1.setTag("");
    video.setVisible(false);
    animace.setEnabled(false);

    prirad_data_animacim(static_cast<std::int16_t>(Index));
    // The hidden box lies at y = 484, below the form's 480 rows, and takes the video's size so
    // that the first frame is played at the right scale.
    hidden_video.Move(hidden_video.Left(), hidden_video.Top(), video.Width(), video.Height());
    MMControl1.setTag(std::to_string(Index));

    MMControl1.setFileName(cesta_dat + "\\ZOO\\" + std::to_string(Index) + "." + barevny_rezim);
    MMControl1.setDeviceType("AVIVideo");
    MMControl1.setCommand("Open");
    // The first frame is played into the hidden window...
    MMControl1.window(hidden_video);
    MMControl1.putDestination();
    pozice_snimku_ = 1;
    // List entries count from 1, the player from 0: entry 5 plays frame 4. Each spot needs at
    // least one entry, because front() has no meaning on an empty vector.
    MMControl1.setFrom(snimky_.front() - 1);
    MMControl1.setTo(snimky_.front() - 1);
    MMControl1.setCommand("Play");
    {
        // ...and painted into `video` with the cursor hidden, before it shows.
        skryj_kurzor();
        UkazKurzor ukaz;
        MMControl1.update(video.hDC());
        video.Refresh();
    }
    cas_posledniho_snimku_ = platform::timeGetTime();
    video.setVisible(true);
    animace.setEnabled(true);
}

void frm_planek::animace_Timer() {
    // A frame stays at least 75 ms although the timer ticks more often: shown at 1000, it is kept
    // until a tick at 1075 or later.
    if (cas_posledniho_snimku_ + 75 > platform::timeGetTime()) return;
    ++pozice_snimku_;
    if (pozice_snimku_ > pocet_snimku_) pozice_snimku_ = 1;
    const int f = aktualni_snimek() - 1;
    MMControl1.setFrom(f);
    MMControl1.setTo(f);
    cas_posledniho_snimku_ = platform::timeGetTime();
    MMControl1.window(video);
    MMControl1.putDestination();
    MMControl1.setCommand("Play");
}

void frm_planek::Form_MouseMove(int, int, float, float) {
    if (klik_bezi_) return;
    // Without an active spot there is nothing to end, and returning here keeps ShowCursor(true)
    // from raising the display count at each move.
    if (MMControl1.Tag().empty()) return;
    MMControl1.setCommand("Close");
    MMControl1.setTag("");
    video.setVisible(false);
    animace.setEnabled(false);
    ui::ShowCursor(true);
}

void frm_planek::aktivni_MouseUp(int Index, int Button, int, float, float) {
    if (klik_bezi_ || Button != ui::kLeftButton) return;
    MMControl1.setTag(std::to_string(Index));
    klik(Index);
}

void frm_planek::video_Click() {
    if (klik_bezi_ || MMControl1.Tag().empty()) return;
    klik(static_cast<int>(platform::text::Val(MMControl1.Tag())));
}

void frm_planek::klik(int misto) {
    // The map takes no mouse or key input until the click is handled: a move seen at
    // the yield below would end the active spot, a second click would open it twice.
    klik_bezi_ = true;
    // Its destructor clears the flag on each way out, the early return and exceptions included.
    struct Konec {
        frm_planek& f;
        ~Konec() { f.klik_bezi_ = false; }
    } konec{*this};

    ui::Screen().setMousePointer(ui::kPointerHourglass);
    MMControl1.setCommand("Close");
    animace.setEnabled(false);
    ui::ShowCursor(true);

    // A playing announcement stops; its completion runs at the yield, and only then
    // is the clock switched off, so it stays off while the map is hidden. Off before
    // the yield too, so that no new announcement starts inside it.
    timer_hlaseni.setEnabled(false);
    MMControl2.setCommand("Close");
    platform::DoEvents();
    timer_hlaseni.setEnabled(false);
    // The form may have been unloaded during the yield; then the hourglass is taken back and no
    // other screen is opened.
    if (!isLoaded()) {
        ui::Screen().setMousePointer(ui::kPointerDefault);
        return;
    }

    if (misto >= 0 && misto < kMistoSpital) {
        // The folder is stored before frm_animace is shown, and the map hides last, so the new
        // form is already up when the map goes.
        aktualni_pavilon = kMista[static_cast<std::size_t>(misto)].pavilon;
        video.setVisible(false);
        MMControl1.setTag("");
        ui::screens().get("frm_animace").Show();
        if (siroka_obrazovka()) ukaz_okraje();
        ui::Screen().setMousePointer(ui::kPointerDefault);
        Hide();
    } else if (misto == kMistoSpital) {
        video.setVisible(false);
        ui::Form& spital = ui::screens().get("frm_spital");
        spital.Show();
        spital.SetFocus();
        Hide();
        ui::Screen().setMousePointer(ui::kPointerDefault);
    } else if (misto == kMistoKralik) {
        video.setVisible(false);
        zavolej_kralika(*this, false, "LEKY,N_JINY,KONEC,NIC", "ZPRAVA");
        ui::Screen().setMousePointer(ui::kPointerDefault);
    } else {
        ui::Screen().setMousePointer(ui::kPointerDefault);
    }
}

void frm_planek::pust_hlaseni(int nejvyssi, bool zavrit_nejdriv) {
    zamichej();
    const int n = nahodne_cislo(1, nejvyssi);
    if (zavrit_nejdriv) MMControl2.setCommand("Close");
    MMControl2.setDeviceType("WaveAudio");
    MMControl2.setFileName(cesta_dat + "\\ZOO\\HLASENI\\" + std::to_string(n) + ".WAV");
    // These settings hold for the next command: Open waits and reports nothing, while Play reports
    // its end to MMControl2_Done.
    MMControl2.setNotify(false);
    MMControl2.setWait(true);
    MMControl2.setShareable(false);
    MMControl2.setCommand("Open");
    MMControl2.setCommand("Play");
}

void frm_planek::timer_hlaseni_Timer() {
    // The timer fires once per announcement; the completion restarts it, so its 12000 count from
    // the end of a recording and not from its start.
    timer_hlaseni.setEnabled(false);
    pust_hlaseni(56, true);
}

// A key starts an announcement at once, drawn from 1 to 57 where the timer draws from 1 to 56.
void frm_planek::Form_KeyUp(int&, int) {
    if (klik_bezi_) return;
    timer_hlaseni.setEnabled(false);
    pust_hlaseni(57, false);
}

void frm_planek::MMControl2_Done() {
    MMControl2.setCommand("Close");
    timer_hlaseni.setEnabled(true);
}

}  // namespace zoo
