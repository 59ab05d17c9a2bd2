/*
 * Runs the guide: a rabbit that may walk in, and a speech bubble offering commands on behalf of
 * the screen in aktualni_formular. The caller puts a comma-separated list of command words in this
 * form's Tag; activation plays the entrance if s_prichodem is set, then builds the bubble and its
 * table of rows, polozky_menu. Hovering and clicking look up that table, and a click hands the
 * row's word to vykonej, which decides which screens are shown, hidden or unloaded. The greeting
 * and the offer are spoken one after the other through their completion events.
 */
#include "guide/frm_kralik.h"

#include <algorithm>

#include "app/kresleni.h"
#include "app/spolecne.h"
#include "guide/prikazy.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screens.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace txt = platform::text;

namespace {

// Where the rabbit stands on the guide screen.
constexpr int kKralikX = 519, kKralikY = 327;
constexpr int kKralikW = 128, kKralikH = 196;
constexpr int kSnimku = 14;
// A frame of the entrance stands while the clock has moved on by at most this.
constexpr platform::TimeMs kDelkaSnimku = 50;
// The bubble: corners, left and right edge, the margin its picture has past them.
constexpr int kX0 = 2, kX1 = 400, kPolomer = 20, kOkraj = 54;

// The hidden zdroj serves as the loading buffer for pictures and also carries the hand cursor,
// which the bubble borrows while the pointer is over a row.
const ui::Layout kLayout = {
    ui::form().pointer(ui::gloveCursor()).autoRedraw(),
    ui::control("kralik_bez_magenty").at(kKralikX, kKralikY, kKralikW, kKralikH).border(0).hidden(),
    ui::control("kralik_s_magentou").at(0, 0, kKralikW, kKralikH).border(0).autoRedraw().hidden(),
    ui::control("michacka").border(0).autoRedraw().hidden(),
    ui::control("zdroj").border(0).autoRedraw().autoSize().pointer(ui::pointingHandCursor()).hidden(),
    ui::control("bublina_pic").border(0).hidden(),
};

std::string cislo(long long n) { return txt::Str(n); }

// The screen that called the guide, if it is still a loaded screen. The global is a
// plain pointer: it is never followed once its screen has gone.
ui::Form* platny_volajici() {
    if (!aktualni_formular) return nullptr;
    const auto nactene = ui::screens().loaded();
    return std::find(nactene.begin(), nactene.end(), aktualni_formular) != nactene.end() ? aktualni_formular
                                                                                          : nullptr;
}

bool je_hra(const std::string& jmeno) { return txt::Left(jmeno, 7) == "frm_hra"; }

// The caller must have set the file name and closed the player beforehand. The settings come
// before Open, which uses them.
void otevri_hlas(platform::media::MediaPlayer& p) {
    p.setDeviceType("WaveAudio");
    p.setNotify(false);  // for the open alone; the play reports its end
    p.setWait(true);
    p.setShareable(false);
    p.Open();
    p.Play();
}

void ukazatel(int p) { ui::Screen().setMousePointer(p); }

}  // namespace

// v moves the bubble's top edge down for short lists, so the bottom edge and the last row stay
// put. A game offering 3 words gets v = (6 - 3) * 25 = 75, left = 519 - 454 + 55 = 120 and top =
// 327 - 294 + 105 = 138. The last row is then at 80 + 75 + 50 = 205, the same as with 6 words,
// where v is 0. Room numbers matter just for callers not matched by name.
RozvrzeniBubliny rozvrzeni_bubliny(const std::string& volajici, int pocet_slov, int pokoj) {
    if (volajici == "frm_animace" || je_hra(volajici)) {
        const int y1 = 240;
        // The bubble's bottom-right corner lies over the rabbit's top-left corner.
        return {(6 - pocet_slov) * 25, y1, kKralikX - (kX1 + kOkraj) + 55, kKralikY - (y1 + kOkraj) + 105};
    }
    if (volajici == "frm_planek") return {0, 200, 235, 185};
    if (volajici == "frm_lekarna") return {50, 200, 130, 150};
    if (pokoj == 4) return {(8 - pocet_slov) * 25, 290, 75, 20};
    return {(8 - pocet_slov) * 25, 290, 65, 95};
}

frm_kralik::frm_kralik() {
    ui::applyLayout(*this, kLayout);
    // The bubble overlaps the rabbit, so it has to lie in front of it.
    bublina_pic.ZOrder(0);
    bublina_pic.onMouseMove = ui::forward(this, &frm_kralik::bublina_pic_MouseMove);
    bublina_pic.onMouseUp = ui::forward(this, &frm_kralik::bublina_pic_MouseUp);
    hlaska1.onDone = [this](int) { hlaska1_Done(); };
    hlaska2.onDone = [this](int) { hlaska2_Done(); };
}

void frm_kralik::Form_Load() {
    const int tx = ui::Screen().TwipsPerPixelX(), ty = ui::Screen().TwipsPerPixelY();
    setWidth(640 * tx);
    setHeight(480 * ty);
    // Centring uses the 640 x 480 size, before the window is enlarged below, so the play area
    // stays centred and the extra strips extend to the right and downwards.
    setLeft((ui::Screen().Width() - Width()) / 2);
    setTop((ui::Screen().Height() - Height()) / 2);
    // Room for the border strips that the guide call copies beside the play area.
    if (ui::Screen().Width() / tx > 640) {
        setWidth(645 * tx);
        setHeight(523 * ty);
    }
    setAutoRedraw(true);
    rozsvicena_polozka = 0;
}

void frm_kralik::Form_Activate() {
    platform::DoEvents();
    // The events just processed may have unloaded this form, in which case nothing more may be
    // drawn or played.
    if (!isLoaded()) return;
    rozsvicena_polozka = 0;
    if (!s_prichodem) {
        zobraz_bublinu();
        return;
    }
    // Input stays blocked until the bubble is complete, so the dispatcher never
    // sees a half-built row table; restored on every way out.
    ui::InputBlock blok;
    vypust_kralika();
}

// Plays the entrance one frame at a time: each frame is drawn into kralik_s_magentou, combined
// with the background in michacka and copied to kralik_bez_magenty, the visible sprite. It gives
// up as soon as the form is found unloaded; otherwise it ends by showing the bubble.
void frm_kralik::vypust_kralika() {
    kralik_bez_magenty.Move(kKralikX, kKralikY);
    MMControl1.setFileName(cesta_dat + "\\INTRO\\ZAJIC." + barevny_rezim);
    MMControl1.setDeviceType("AVIVideo");
    MMControl1.setTimeFormat(platform::media::kTimeFormatFrames);
    MMControl1.Open();
    platform::DoEvents();
    if (!isLoaded()) return;
    MMControl1.window(kralik_s_magentou);
    MMControl1.putDestination();

    for (snimek = 0; snimek < kSnimku; ++snimek) {
        const platform::TimeMs t0 = platform::timeGetTime();
        // Equal start and end positions make each Play cover one frame, so the loop below and not
        // the clip sets the pace.
        MMControl1.setFrom(snimek);
        MMControl1.setTo(snimek);
        MMControl1.Play();
        MMControl1.update(kralik_s_magentou.hDC());

        // The frame goes over a copy of the background in the mixing buffer, and
        // from there onto the sprite in one block, so the rabbit never flickers.
        michacka.setWidth(kralik_s_magentou.Width());
        michacka.setHeight(kralik_s_magentou.Height());
        const int w = kralik_s_magentou.ScaleWidth(), h = kralik_s_magentou.ScaleHeight();
        gdi::BitBlt(michacka.hDC(), 0, 0, w, h, hDC(), kKralikX, kKralikY, gdi::SRCCOPY);
        // The frame was drawn into the box's persistent image; making that image its Picture
        // provides the handle the keyed drawing needs.
        kralik_s_magentou.setPicture(kralik_s_magentou.Image());
        pruhledne_vykresli(michacka, kralik_s_magentou.getPicture().Handle(), 0, 0, barva_klice);
        if (snimek == 0) {
            // Hidden still: into its persistent image, which showing it paints.
            kralik_bez_magenty.setAutoRedraw(true);
            gdi::BitBlt(kralik_bez_magenty.hDC(), 0, 0, w, h, michacka.hDC(), 0, 0, gdi::SRCCOPY);
            kralik_bez_magenty.setAutoRedraw(false);
        } else {
            gdi::BitBlt(kralik_bez_magenty.hDC(), 0, 0, w, h, michacka.hDC(), 0, 0, gdi::SRCCOPY);
        }
        kralik_bez_magenty.setVisible(true);

        // Drawing time counts towards the frame's duration, as t0 was taken before it. With t0 at
        // 1000 the wait aims for 1051, where the difference is 51 and the loop ends; an earlier
        // return from the wait just goes round again.
        while (platform::timeGetTime() - t0 <= kDelkaSnimku) {
            platform::loop().waitUntil(t0 + kDelkaSnimku + 1);
            if (!isLoaded()) return;
        }
        if (snimek == 3) pust_zvuk(cesta_hd + "\\kralik.zvk");
    }
    // The loop leaves snimek at 14, one past the end, so it is set back to the last frame, 13.
    snimek = kSnimku - 1;
    zobraz_bublinu();
}

// Counts commas plus one: "A,B,C" gives 3 and an empty text gives 1. This matches the parsing loop
// in zobraz_bublinu, which also makes one row of an empty Tag, so the layout and the row table
// agree.
std::string frm_kralik::pocet_nabidek(const std::string& textik) {
    return cislo(static_cast<long long>(std::count(textik.begin(), textik.end(), ',')) + 1);
}

// Composes the bubble off screen, fills polozky_menu from the Tag, then shows the bubble and
// starts the greeting. Persistent drawing stays on until everything is painted, so the finished
// bubble appears at once and survives repainting.
void frm_kralik::zobraz_bublinu() {
    zamichej();
    bublina_pic.setAutoRedraw(true);

    // Without a caller the name is empty and the room 0, which selects the last layout in
    // rozvrzeni_bubliny.
    const std::string volajici = aktualni_formular ? aktualni_formular->Name() : std::string();
    const int pokoj = aktualni_formular ? static_cast<int>(txt::Val(aktualni_formular->Tag())) : 0;
    const int n = static_cast<int>(txt::Val(pocet_nabidek(Tag())));
    const RozvrzeniBubliny r = rozvrzeni_bubliny(volajici, n, pokoj);
    const int v = r.v;
    nakresli_bublinu(bublina_pic, kX0, 2 + v, kX1, r.y1, kPolomer);
    bublina_pic.Move(r.left, r.top);

    // Background: the screen under the bubble, and where it overlaps the rabbit,
    // the rabbit as shown.
    const int w = bublina_pic.ScaleWidth(), h = bublina_pic.ScaleHeight();
    michacka.setWidth(bublina_pic.Width());
    michacka.setHeight(bublina_pic.Height());
    gdi::BitBlt(michacka.hDC(), 0, 0, w, h, hDC(), r.left, r.top, gdi::SRCCOPY);
    // The 55 x 105 corner must match the overlap built into rozvrzeni_bubliny: a bubble at 120
    // that is 454 wide ends at 574, which is 55 pixels past the rabbit's left edge at 519. The
    // rabbit is a separate control, so its pixels are taken from there.
    if (s_prichodem)
        gdi::BitBlt(michacka.hDC(), w - 55, h - 105, 55, 105, kralik_bez_magenty.hDC(), 0, 0, gdi::SRCCOPY);
    pruhledne_vykresli(michacka, bublina_pic.getPicture().Handle(), 0, 0, kSvetlaMagenta);
    gdi::BitBlt(bublina_pic.hDC(), 0, 0, w, h, michacka.hDC(), 0, 0, gdi::SRCCOPY);

    const std::string otazky = cesta_dat + "\\OTAZKY\\";
    // zdroj sizes itself to the loaded picture, so its dimensions drive the copy and stay
    // available to the caller until the next load.
    auto vloz = [&](const std::string& soubor, int x, int y) {
        zdroj.setPicture(nacti_obrazek(soubor));
        gdi::BitBlt(bublina_pic.hDC(), x, y, zdroj.ScaleWidth(), zdroj.ScaleHeight(), zdroj.hDC(), 0, 0, gdi::SRCCOPY);
    };

    pozdrav = nahodne_cislo(1, 9);
    // The picture and the recording share the drawn number, so the bubble shows the greeting that
    // is spoken; the offer below works the same way.
    vloz(otazky + "P" + cislo(pozdrav) + "." + barevny_rezim, 20, 15 + v);
    hlaska1.setFileName(otazky + "P" + cislo(pozdrav) + ".WAV");

    nabidka = nahodne_cislo(1, 10);
    vloz(otazky + "O" + cislo(nabidka) + "." + barevny_rezim, 20, 40 + v);
    hlaska2.setFileName(otazky + "O" + cislo(nabidka) + ".WAV");

    polozky_menu.clear();
    const std::string slova = Tag();
    std::size_t zacatek = 0;
    // The exit test comes after the row is added, so the word behind the last comma is included.
    // With three words and v = 75 the rows land at y = 155, 180 and 205.
    for (int i = 1;; ++i) {
        const std::size_t carka = slova.find(',', zacatek);
        const std::string slovo = slova.substr(zacatek, carka == std::string::npos ? std::string::npos : carka - zacatek);
        const int y = 80 + v + 25 * (i - 1);
        vloz(otazky + "TECKA." + barevny_rezim, 20, y);
        // The word must be loaded after the bullet, because the row's width and height below are
        // read from whatever zdroj holds last.
        vloz(otazky + slovo + "." + barevny_rezim, 45, y);
        PolozkaMenu p;
        p.left = 20;
        // The hit area starts 3 pixels above the bullet; kresli_tecku adds the 3 back to find the
        // bullet's y. Its width adds 25 for the distance from the bullet at 20 to the word at 45.
        p.top = static_cast<std::int16_t>(y - 3);
        p.width = static_cast<std::int16_t>(25 + zdroj.ScaleWidth());
        p.height = static_cast<std::int16_t>(zdroj.ScaleHeight() + 3);
        p.word = slovo;
        polozky_menu.push_back(std::move(p));
        if (carka == std::string::npos) break;
        zacatek = carka + 1;
    }
    pocet_polozek = static_cast<std::int16_t>(polozky_menu.size());

    bublina_pic.setVisible(true);
    // The hover bullets are drawn straight onto the window from here on.
    bublina_pic.setAutoRedraw(false);

    // Any sound in the shared player is stopped so it cannot overlap the greeting. hlaska1 is
    // closed too, since it may still be open from an earlier activation.
    sdileny_prehravac().Close();
    hlaska1.Close();
    otevri_hlas(hlaska1);
}

// Chains the voices: the end of the greeting starts the offer, whose file name zobraz_bublinu has
// already set.
void frm_kralik::hlaska1_Done() {
    hlaska1.Close();
    hlaska2.Close();
    otevri_hlas(hlaska2);
}

void frm_kralik::hlaska2_Done() { hlaska2.Close(); }

// radek counts from 1, so 0, meaning no row, is ignored like any other number outside the table.
// Loading the bullet changes zdroj's picture but leaves its cursor alone.
void frm_kralik::kresli_tecku(int radek, bool rozsvicena) {
    if (radek < 1 || radek > static_cast<int>(polozky_menu.size())) return;
    zdroj.setPicture(nacti_obrazek(cesta_dat + "\\OTAZKY\\" + (rozsvicena ? "TECKA_I." : "TECKA.") + barevny_rezim));
    const int y = polozky_menu[static_cast<std::size_t>(radek - 1)].top + 3;
    gdi::BitBlt(bublina_pic.hDC(), 20, y, zdroj.ScaleWidth(), zdroj.ScaleHeight(), zdroj.hDC(), 0, 0, gdi::SRCCOPY);
}

void frm_kralik::bublina_pic_MouseMove(int Button, int /*Shift*/, float X, float Y) {
    // While a button is held the highlight stays as it is, so dragging does not light other rows.
    if (Button != 0) return;
    int radek = 0;
    for (int i = 1; i <= pocet_polozek && i <= static_cast<int>(polozky_menu.size()); ++i)
        if (polozky_menu[static_cast<std::size_t>(i - 1)].obsahuje(X, Y)) {
            radek = i;
            break;
        }
    bublina_pic.setMousePointer(ui::kPointerCustom);
    if (radek == 0) {
        if (rozsvicena_polozka != 0) kresli_tecku(rozsvicena_polozka, false);
        rozsvicena_polozka = 0;
        bublina_pic.setMouseIcon(MouseIcon());
        return;
    }
    bublina_pic.setMouseIcon(zdroj.MouseIcon());
    // Staying on the same row stops here, which spares reloading and redrawing the bullet for each
    // small pointer move.
    if (radek == rozsvicena_polozka) return;
    if (rozsvicena_polozka != 0) kresli_tecku(rozsvicena_polozka, false);
    kresli_tecku(radek, true);
    rozsvicena_polozka = static_cast<std::int16_t>(radek);
}

void frm_kralik::bublina_pic_MouseUp(int Button, int /*Shift*/, float X, float Y) {
    // A second release while a command runs, or one that reaches the bubble after
    // it was hidden or its caller let go, would act on a caller the first command
    // has already shown or unloaded.
    if (prikaz_bezi_ || !bublina_pic.Visible() || !platny_volajici()) return;
    if (Button != ui::kLeftButton) return;
    const PolozkaMenu* zasah = nullptr;
    for (int i = 1; i <= pocet_polozek && i <= static_cast<int>(polozky_menu.size()); ++i)
        if (polozky_menu[static_cast<std::size_t>(i - 1)].obsahuje(X, Y)) {
            zasah = &polozky_menu[static_cast<std::size_t>(i - 1)];
            break;
        }
    if (!zasah) return;

    // Sets the busy flag for the rest of the handler and clears it on leaving by any path, early
    // returns and exceptions included.
    struct Bezi {
        bool& b;
        explicit Bezi(bool& x) : b(x) { b = true; }
        ~Bezi() { b = false; }
    } bezi(prikaz_bezi_);
    // The command can unload this form while its own handler is still running, so the object is
    // kept alive until the handler returns.
    auto drz = ui::ScreenRegistry::keepAlive(*this);

    vybrany_prikaz = zasah->word;
    // The word is copied before events are processed: zasah points into polozky_menu, which
    // another activation would clear and refill, and vybrany_prikaz could be replaced as well.
    const std::string slovo = vybrany_prikaz;
    hlaska1.Close();
    // A completion of the greeting still pending runs now and starts the offer,
    // which is then closed too: no voice survives the click.
    platform::DoEvents();
    hlaska2.Close();
    // Processing events may have unloaded the guide or released its caller since the first test,
    // so both are checked again.
    if (!isLoaded() || !platny_volajici()) return;
    vykonej(slovo);
}

// Needs a valid caller, because the pointer is dereferenced straight away; the click handler tests
// this just before the call. Apart from the unknown word, the medicine screen and a declined or
// confirmed exit, the branches follow one pattern: bring up the next screen, release the caller
// and hide the guide, in an order that suits the transition. The caller is kept alive because
// several branches unload it and still use the reference.
void frm_kralik::vykonej(const std::string& slovo) {
    ui::Form* const vol = platny_volajici();
    auto drzVolajiciho = ui::ScreenRegistry::keepAlive(*vol);
    auto& obrazovky = ui::screens();
    auto ukaz = [](ui::Form& f) {
        f.Show();
        f.SetFocus();
    };

    switch (rozpoznej_prikaz(slovo)) {
        case Prikaz::Konec: {
            const int odpoved = ui::MsgBox("Вы вправду хотите уйти из зоопарка?!", ui::vbYesNo + ui::vbQuestion,
                                           "Вопрос!!");
            if (odpoved == ui::vbYes) {
                if (auto* p = obrazek_pozadi("intro_pic")) p->setVisible(false);
                ukazatel(ui::kPointerHourglass);
                obrazovky.get("frm_kredity").Show();
                // The credits are shown first, so the program has another screen up before the
                // caller and the guide are unloaded.
                if (vol->isLoaded()) vol->Unload();
                aktualni_formular = nullptr;
                Unload();
                ukazatel(ui::kPointerDefault);
                return;
            }
            // Declining returns to the caller and hides the guide without recording a command.
            if (vol->isLoaded()) ukaz(*vol);
            aktualni_formular = nullptr;
            Hide();
            break;
        }
        case Prikaz::Leky:
            ukaz(obrazovky.get("frm_lekarna"));
            Hide();
            // The caller is hidden, not unloaded, and aktualni_formular keeps pointing to it,
            // unlike in the branches that clear it.
            vol->Hide();
            break;
        case Prikaz::Mapa: {
            auto& mapa = obrazovky.get("frm_planek");
            mapa.Show();
            // The strips beside the play area are hidden for the plan; a strip that obrazek_pozadi
            // does not find is passed over.
            for (const char* okraj : {"levy", "pravy", "dolni", "horni"})
                if (auto* p = obrazek_pozadi(okraj)) p->setVisible(false);
            mapa.SetFocus();
            Hide();
            // A game has the pavilion screen behind it, so leaving for the plan has to unload that
            // one as well, if it exists.
            if (je_hra(vol->Name()))
                if (ui::Form* pavilon = obrazovky.find("frm_animace")) pavilon->Unload();
            vol->Unload();
            aktualni_formular = nullptr;
            break;
        }
        case Prikaz::N_jiny:
            vol->Unload();
            aktualni_formular = nullptr;
            ukaz(obrazovky.get("frm_jmena"));
            Hide();
            break;
        case Prikaz::Nic:
        case Prikaz::Kontrola:
        case Prikaz::Dalsi_u:
            // The command is stored before the caller is shown, so code that runs on its
            // activation already finds it.
            posledni_prikaz = slovo;
            vol->Show();
            vol->Refresh();
            vol->SetFocus();
            aktualni_formular = nullptr;
            Hide();
            break;
        case Prikaz::Dalpokoj:
            // The stored text is fixed here and is not the clicked word, so readers of
            // posledni_prikaz must compare with this spelling.
            posledni_prikaz = "DALSI_POKOJ";
            ukaz(*vol);
            aktualni_formular = nullptr;
            Hide();
            break;
        case Prikaz::Pavilon:
            vol->Unload();
            aktualni_formular = nullptr;
            ukaz(obrazovky.get("frm_animace"));
            Hide();
            break;
        case Prikaz::Nem:
            posledni_prikaz = slovo;
            ukaz(*vol);
            aktualni_formular = nullptr;
            Hide();
            break;
        case Prikaz::Hra: {
            // The caller returns to the screen before the exercise is looked up, so there is
            // something to fall back on when none is found. It is unloaded only after the exercise
            // has been shown.
            ukaz(*vol);
            ukazatel(ui::kPointerHourglass);
            Hide();
            const std::string_view hra = hra_pro(aktualni_pavilon, trida_hrace);
            if (hra.empty()) {
                // No exercise for this pavilion and class: the child stays in the
                // pavilion, which is on screen again.
                aktualni_formular = nullptr;
                ukazatel(ui::kPointerDefault);
                break;
            }
            ukaz(obrazovky.get(hra));
            ukazatel(ui::kPointerDefault);
            if (vol->isLoaded()) vol->Unload();
            aktualni_formular = nullptr;
            break;
        }
        case Prikaz::Neznamy:
            // Callers pass only the words above: the voices stop, the guide stays.
            break;
    }
    // Lets the changes of screen take effect before the click handler clears its busy flag, so a
    // release handled here is still ignored.
    platform::DoEvents();
}

}  // namespace zoo
