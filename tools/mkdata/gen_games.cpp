// HRY: the exercise backgrounds (light magenta where the pavilion shows through,
// a sheet of paper under the rows), marks, handle, loudspeakers, syllable symbols,
// suggestion bubbles, pens and erasers; the exercise data copied from content/;
// the spoken letters, words and dictation lines.
#include <cmath>

#include "app/tabulky/hry.h"
#include "mkdata/art.h"
#include "mkdata/gen.h"

namespace mkdata {

namespace {

constexpr Color kPaper = rgb(254, 248, 226);
constexpr Color kPaperEdge = rgb(150, 110, 70);
constexpr Color kLine = rgb(226, 214, 184);
constexpr Color kSlot = rgb(255, 236, 170);

Bitmap keyed(int h) { return Bitmap(640, h, Bitmap::Format::Color, kMagenta); }

void paper(Bitmap& b, const Rect& r) {
    Canvas c(b);
    c.roundRect(r.x + 4, r.y + 5, r.w, r.h, 14, rgb(120, 90, 60));  // a soft shadow
    c.roundRectO(r.x, r.y, r.w, r.h, 14, kPaper, kPaperEdge, 2);
}

void rowLines(Bitmap& b, int x0, int x1, int y0, int pitch, int rows) {
    Canvas c(b);
    for (int i = 0; i < rows; ++i) c.rect(x0, y0 + pitch * i, x1 - x0, 1, kLine);
}

void slot(Bitmap& b, const Rect& r, Color fill = kSlot) {
    Canvas c(b);
    c.roundRectO(r.x, r.y, r.w, r.h, 5, fill, rgb(200, 160, 90), 1);
}

void heading(Bitmap& b, const Rect& r, const std::string& text) {
    fitText(b, r, text, rgb(120, 70, 30), {10, 9, 8.25}, true);
}

// The loudspeakers, each where the screens light it from the sheet.
void speakers(Bitmap& b, bool lit) {
    namespace tab = zoo::tabulky;
    for (const tab::Bod& p : tab::kPosunyReproduktoru) {
        Canvas c(b, tab::kListReproduktoru.x + p.x, tab::kListReproduktoru.y + p.y, 1.0);
        drawSpeaker(c, lit);
    }
}

// Games with loudspeakers share the paper under them, so one sheet of lit speakers fits all.
void speakerPaper(Bitmap& b, int left, int bottom) { paper(b, {left, 14, 590 - left, bottom - 14}); }

Bitmap hra1() {  // frm_hra1 and frm_hra2, number words and clock times: a slot under each row's word
    namespace tab = zoo::tabulky;
    Bitmap b = keyed(390);
    paper(b, {50, 18, 510, 312});
    rowLines(b, 60, 550, 60, tab::kRoztecRadku, 10);
    const tab::Obdelnik& w = tab::kSlovoDvojic;
    for (int i = 0; i < 10; ++i) slot(b, {w.x - 3, w.y - 2 + tab::kRoztecRadku * i, w.w + 6, w.h + 4});
    return b;
}

Bitmap hra3() {  // frm_hra3, alphabetical order: a slot under each row's word, numbered
    namespace tab = zoo::tabulky;
    const tab::Obdelnik& w = tab::kSlovoAbecedy;
    Bitmap b = keyed(390);
    paper(b, {190, 16, 260, 316});
    for (int i = 0; i < 10; ++i) {
        const int y = w.y - 2 + tab::kRoztecRadku * i;
        slot(b, {w.x - 5, y, w.w + 35, w.h + 4});
        fitText(b, {228, y, 24, 25}, std::to_string(i + 1), rgb(150, 110, 70), {11, 10}, true, Align::Right);
    }
    fitText(b, {420, 30, 24, 290}, "A\n|\nZ", rgb(200, 150, 90), {14, 12});
    return b;
}

Bitmap hra4() {  // frm_hra4, three heard letters: a slot under each box
    namespace tab = zoo::tabulky;
    const tab::Obdelnik& p = tab::kPismenoSlyseni;
    Bitmap b = keyed(390);
    speakerPaper(b, 190, 330);
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 3; ++k)
            slot(b, {p.x - 2 + tab::kRozestupPismen * k, p.y - 2 + tab::kRoztecRadku * r, p.w + 4, p.h + 4},
                 rgb(250, 240, 210));
    speakers(b, false);
    return b;
}

// The syllable symbols: k beats on a card of the block's colour.
Color syllableColor(int k) {
    static const Color c[4] = {rgb(240, 110, 90), rgb(90, 170, 240), rgb(120, 200, 100), rgb(250, 190, 60)};
    return c[(k - 1) & 3];
}

void syllableCard(Bitmap& b, const Rect& r, int k, bool big) {
    Canvas c(b);
    Color col = syllableColor(k);
    c.roundRectO(r.x + 1, r.y + 1, r.w - 2, r.h - 2, big ? 10 : 5, col, kInk, big ? 2 : 1);
    double cy = big ? r.y + r.h * 0.62 : r.y + r.h / 2.0;
    double dotR = big ? 6 : 3;
    double gap = big ? 15 : 7;
    double x0 = r.x + r.w / 2.0 - gap * (k - 1) / 2.0;
    for (int i = 0; i < k; ++i) c.circleO(x0 + gap * i, cy, dotR, rgb(255, 250, 236), kInk, big ? 1.5 : 0.8);
    if (big) fitText(b, {r.x, r.y + 4, r.w, 34}, std::to_string(k), rgb(255, 250, 236), {22, 18});
}

Bitmap hra5() {  // frm_hra5, syllable counts: the holes, the words' slots, the four symbols
    namespace tab = zoo::tabulky;
    Bitmap b = keyed(390);
    paper(b, {44, 14, 560, 336});
    const auto& hx = tab::kSloupceDolku;
    const auto& hy = tab::kRadkyDolku;
    const auto& wx = tab::kSloupceSlabik;
    const auto& wy = tab::kRadkySlabik;
    Canvas c(b);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 4; ++row) {
            c.roundRectO(hx[col] + 1, hy[row] + 1, tab::kDolekSirka - 2, tab::kDolekVyska - 2, 8, rgb(150, 110, 80),
                         kInk, 1.5);
            c.roundRect(hx[col] + 4, hy[row] + 4, tab::kDolekSirka - 8, tab::kDolekVyska - 8, 6, rgb(110, 78, 54));
            slot(b, {wx[col] - 2, wy[row] - 2, tab::kSlovoSlabikSirka + 4, tab::kSlovoSlabikVyska + 4},
                 rgb(250, 240, 210));
        }
    Rect sym[4];
    for (int k = 0; k < 4; ++k) {
        const tab::Obdelnik& s = tab::kSymbolySlabik[static_cast<std::size_t>(k)];
        sym[k] = {s.x, s.y, s.w, s.h};
    }
    const char* names[4] = {"one", "two", "three", "four"};
    for (int k = 1; k <= 4; ++k) {
        syllableCard(b, sym[k - 1], k, true);
        heading(b, {sym[k - 1].x - 10, 320, sym[k - 1].w + 20, 22}, names[k - 1]);
    }
    return b;
}

Bitmap slab(int k) {
    Bitmap b(31, 27, Bitmap::Format::Color, kMagenta);
    syllableCard(b, {0, 0, 31, 27}, k, false);
    return b;
}

Bitmap hra6() {  // frm_hra6, dictation (640 x 398: rows 390.. show the toolbar): a slot under each line
    namespace tab = zoo::tabulky;
    const tab::Obdelnik& r = tab::kRadekDiktatu;
    Bitmap b = keyed(398);
    speakerPaper(b, 36, 332);
    for (int i = 0; i < 10; ++i)
        slot(b, {r.x - 2, r.y - 2 + tab::kRoztecRadku * i, r.w + 4, r.h + 4}, rgb(250, 240, 210));
    speakers(b, false);
    return b;
}

Bitmap hra8() {  // frm_hra8, missing letter of a heard word: a line under each word, on to the right
    namespace tab = zoo::tabulky;
    const tab::Obdelnik& w = tab::kSlovoSPismenem;
    Bitmap b = keyed(390);
    speakerPaper(b, 200, 330);
    rowLines(b, tab::kChybejiciPismeno.x - 3, 480, w.y + w.h - 1, tab::kRoztecRadku, 10);
    speakers(b, false);
    return b;
}

// A small speech-bubble icon (the suggestion bubble's button).
void bubbleIcon(Bitmap& b, int x, int y) {
    Canvas c(b);
    c.roundRectO(x + 1, y + 1, 27, 13, 5, rgb(255, 250, 200), kInk, 1.2);
    c.poly({{x + 6.0, y + 13.0}, {x + 4.0, y + 17.0}, {x + 11.0, y + 13.0}}, kInk);
    for (int i = 0; i < 3; ++i) c.circle(x + 8 + 6.5 * i, y + 7.5, 1.6, rgb(90, 110, 170));
}

// frm_hra7, frm_hra10 and frm_hra12, missing word with suggestions (640 x 398): a line
// under each sentence.
Bitmap hra7() {
    namespace tab = zoo::tabulky;
    Bitmap b = keyed(398);
    paper(b, {50, 16, 528, 318});
    const tab::Obdelnik& v = tab::kVetaDoplnovani;
    rowLines(b, v.x - 1, 530, v.y + 22, tab::kRoztecRadku, 10);
    for (int y : tab::kIkonaBublinyY) bubbleIcon(b, tab::kIkonaBublinyX, y);
    return b;
}

Bitmap hra9() {  // frm_hra9, word groups (640 x 398): a slot under each answer line and pool word
    namespace tab = zoo::tabulky;
    const tab::Obdelnik& r = tab::kRadekSkupin;
    const tab::Obdelnik& z = tab::kBazenSkupin;
    Bitmap b = keyed(398);
    paper(b, {40, 8, 536, 326});
    heading(b, {60, 14, 80, 20}, "example");
    heading(b, {167, 14, 269, 20}, "put the words here");
    heading(b, {468, 14, 100, 20}, "words");
    for (int i = 0; i < 10; ++i) {
        const int d = tab::kRoztecSkupin * i;
        slot(b, {r.x - 2, r.y - 1 + d, r.w + 4, r.h + 2}, rgb(250, 240, 210));
        slot(b, {z.x - 2, z.y - 1 + d, z.w + 4, z.h - 1});
    }
    return b;
}

Bitmap hra11() {  // frm_hra11, verb table (640 x 394): the columns' headings, a line under each row
    namespace tab = zoo::tabulky;
    const tab::Obdelnik& inf = tab::kInfinitiv;
    const auto& tvary = tab::kTvarySloves;
    Bitmap b = keyed(394);
    paper(b, {26, 4, 562, 330});
    heading(b, {inf.x - 4, 12, 104, 20}, "verb");
    const char* cols[4] = {"present", "past", "future", "imperative"};
    for (std::size_t k = 0; k < 4; ++k) heading(b, {tvary[k].x, 12, 101, 20}, cols[k]);
    rowLines(b, inf.x - 4, tvary[3].x + tvary[3].w + 2, tvary[0].y + tvary[0].h + 1, tab::kRoztecSloves, 10);
    return b;
}

void hra13Tools(Bitmap& b, bool penLit, bool eraserLit) {
    const auto& t = zoo::tabulky::kNastrojeLiche;
    Canvas pen(b, t.pero.x, t.pero.y, 37 / 35.0);
    drawPen(pen, rgb(230, 40, 40), penLit);
    Canvas er(b, t.guma.x, t.guma.y, 1.0);
    drawEraser(er, eraserLit);
}

Bitmap hra13(bool penLit = false, bool eraserLit = false) {  // frm_hra13, odd word out and group word
    Bitmap b = keyed(390);
    paper(b, {30, 16, 570, 318});
    heading(b, {74, 18, 320, 12}, "");
    const zoo::tabulky::Obdelnik& s = zoo::tabulky::kSkupinaLiche;
    for (int i = 0; i < 10; ++i)
        slot(b, {s.x - 3, s.y - 2 + zoo::tabulky::kRoztecRadku * i, s.w + 6, s.h + 3}, rgb(250, 240, 210));
    const zoo::tabulky::Bod& q = zoo::tabulky::kSlovaLiche;
    rowLines(b, q.x, s.x - 9, q.y + 24, zoo::tabulky::kRoztecRadku, 10);
    hra13Tools(b, penLit, eraserLit);
    return b;
}

Bitmap hra14() {  // frm_hra14, standard forms with hints: a line under each word, the hint marks
    namespace tab = zoo::tabulky;
    const tab::Obdelnik& n = tab::kNespisovne;
    const int x = tab::kNapovedaX, w = tab::kNapovedaSirka, h = tab::kNapovedaVyska;
    Bitmap b = keyed(390);
    paper(b, {60, 14, 500, 318});
    rowLines(b, n.x - 3, x - 4, n.y + n.h + 1, tab::kRoztecRadku, 10);
    Canvas c(b);
    for (int y : tab::kNapovedaY) {
        c.roundRectO(x + 1, y + 1, w - 2, h - 2, 8, rgb(250, 200, 80), kInk, 1.2);
        fitText(b, {x, y, w, h}, "?", rgb(120, 50, 20), {13, 12});
    }
    return b;
}

void hra15Tools(Bitmap& b, bool penLit, bool eraserLit) {
    const auto& t = zoo::tabulky::kNastrojeSpatne;
    // The pen one pixel left of its clickable area, so its highlight's crop holds it.
    Canvas pen(b, t.pero.x - 1, t.pero.y, 1.0);
    drawPen(pen, rgb(40, 90, 240), penLit);
    Canvas er(b, t.guma.x, t.guma.y, 1.0);
    drawEraser(er, eraserLit);
}

Bitmap hra15(bool penLit = false, bool eraserLit = false) {  // frm_hra15, wrong word and correction
    Bitmap b = keyed(390);
    paper(b, {30, 16, 570, 318});
    const zoo::tabulky::Bod& v = zoo::tabulky::kVetaSpatne;
    rowLines(b, v.x, zoo::tabulky::kOpravaSpatne.x - 4, v.y + 24, zoo::tabulky::kRoztecRadku, 10);
    hra15Tools(b, penLit, eraserLit);
    return b;
}

Bitmap mark() {
    Bitmap b(18, 25, Bitmap::Format::Color, kMagenta);
    Canvas c(b);
    c.roundRectO(6, 1, 6, 15, 3, rgb(236, 40, 40), kInk, 1.2);
    c.circleO(9, 21, 2.6, rgb(236, 40, 40), kInk, 1.2);
    return b;
}

Bitmap handle() {
    Bitmap b(150, 33);
    gradient(b, {0, 0, 150, 33}, rgb(255, 236, 150), rgb(250, 214, 110), 3);
    Canvas c(b);
    c.roundRectO(1, 1, 148, 31, 6, rgb(255, 232, 140), rgb(200, 130, 40), 1);
    return b;
}

// The suggestion bubble growing in four cells: only pure white, pure black and the key,
// because a press on any other pixel closes it.
Bitmap bubbleStrip() {
    const int w = 155, h = 77;
    Bitmap b(w * 4, h, Bitmap::Format::Color, kMagenta);
    for (int k = 0; k < 4; ++k) {
        double s = 0.25 + 0.25 * k;
        double cx = w * k + 78, cy = 42;
        double bw = 146 * s, bh = 62 * s;
        Canvas c(b);
        c.poly({{cx + bw * 0.28, cy - bh / 2 + 2}, {cx + bw * 0.46, cy - bh / 2 - 10 * s}, {cx + bw * 0.42, cy - bh / 2 + 2}},
               kPureBlack);
        c.roundRect(cx - bw / 2 - 2, cy - bh / 2 - 2, bw + 4, bh + 4, 16 * s + 2, kPureBlack);
        c.roundRect(cx - bw / 2, cy - bh / 2, bw, bh, 16 * s, kPureWhite);
        c.poly({{cx + bw * 0.3, cy - bh / 2 + 1}, {cx + bw * 0.45, cy - bh / 2 - 7 * s}, {cx + bw * 0.4, cy - bh / 2 + 1}},
               kPureWhite);
    }
    return b;
}

}  // namespace

void addGamesJobs(const Content& c, Jobs& j) {
    j.add("HRY backgrounds", [](Out& o) {
        o.picture("HRY/HRA11.16M", hra1());
        o.picture("HRY/HRA15.16M", hra3());
        o.picture("HRY/HRA4A.16M", hra4());
        o.picture("HRY/HRA12.16M", hra5());
        o.picture("HRY/HRA7.16M", hra6());
        o.picture("HRY/HRA2.16M", hra7());
        o.picture("HRY/HRA4.16M", hra8());
        o.picture("HRY/HRA5.16M", hra9());
        o.picture("HRY/HRA6.16M", hra11());
        o.picture("HRY/HRA8.16M", hra13());
        o.picture("HRY/HRA9.16M", hra14());
        o.picture("HRY/HRA14.16M", hra15());
    });
    j.add("HRY pieces", [](Out& o) {
        o.picture("HRY/CHYBA.16M", mark());
        o.picture("HRY/PRIJMENI.16M", handle());
        // The lit loudspeakers, on the same paper as the backgrounds under them.
        Bitmap lit = keyed(390);
        speakerPaper(lit, 36, 332);
        speakers(lit, true);
        const zoo::tabulky::Bod& list = zoo::tabulky::kListReproduktoru;
        o.picture("HRY/REPRO.16M", crop(lit, {list.x, list.y, 80, 293}));
        for (int k = 1; k <= 4; ++k) o.picture("HRY/SLAB" + std::to_string(k) + ".16M", slab(k));
        o.picture("HRY/BUB_HRA2.16M", bubbleStrip());
        // The highlights, cut from the backgrounds at the places the screens draw them.
        const auto& l = zoo::tabulky::kNastrojeLiche;
        const auto& s = zoo::tabulky::kNastrojeSpatne;
        o.picture("HRY/RED8.16M", crop(hra13(true, false), {l.zvyrazneni_pera.x, l.zvyrazneni_pera.y, 37, 64}));
        o.picture("HRY/ERASE8.16M", crop(hra13(false, true), {l.zvyrazneni_gumy.x, l.zvyrazneni_gumy.y, 45, 55}));
        o.picture("HRY/BLUE14.16M", crop(hra15(true, false), {s.zvyrazneni_pera.x, s.zvyrazneni_pera.y, 35, 67}));
        o.picture("HRY/ERASE14.16M", crop(hra15(false, true), {s.zvyrazneni_gumy.x, s.zvyrazneni_gumy.y, 49, 51}));
    });
    for (auto& [tree, rel] : c.copies("HRY")) {
        std::string t = tree, r = rel;
        j.add(t, [t, r](Out& o) { o.copyText(t, r); });
    }
    addSpeechJobs(c, j, "abc.tsv");
    addSpeechJobs(c, j, "game8.tsv");
    addSpeechJobs(c, j, "dict.tsv");
}

}  // namespace mkdata
