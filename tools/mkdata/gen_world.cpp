// LEKARNA, NEM1..NEM3, DEKUJEM, KREDITY: the pharmacy shelf and its rabbit, the
// medicines, the hospital wards with their beds, cured patients and treatment
// scenes, the thank-you room and its scenes, and the credits window with its birds.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "mkdata/art.h"
#include "mkdata/gen.h"
#include "mkdata/scripts.h"

namespace mkdata {

namespace {

constexpr double kPi = std::numbers::pi;

// Reads and parses one script, and throws with its path and first fault, so no picture is built
// from a faulty script.
SceneScript sceneOf(const Content& c, const std::string& rel) {
    SceneScript s = parseSceneScript(c.read(rel));
    if (!s.faults.empty()) throw std::runtime_error(c.dir() + "/" + rel + ": " + s.faults.front());
    return s;
}

// ---------------------------------------------------------------- pharmacy

constexpr Rect kPharmacyRabbit = {533, 3, 100, 468};

// Nine frames are used, k = 0 to 8: at rest in 0, waving in 1 to 5, holding the bottle from 5 on,
// mouth open in 2, 4 and 7.
void pharmacyRabbit(Bitmap& b, int k) {
    RabbitLook look;
    look.coat = true;
    look.mouthWide = 0.7;
    // The wave runs 0, 0.25, 0.5, 0.75, 1 over frames 1 to 5; the divisor is a double because
    // integer division would leave 0 until the last of them.
    if (k >= 1 && k <= 5) look.wave = (k - 1) / 4.0;
    look.holdsBottle = k >= 5;
    look.mouth = (k == 2 || k == 4 || k == 7) ? 0.5 : 0;
    double s = 0.72;
    // Places the figure by its middle (x = 50) and its foot (y = 200) in its own units. At scale
    // 0.72 these are 36 and 144 pixels, so the origin is 533 + 50 - 36 = 547 and 471 - 4 - 144 =
    // 323.
    Canvas c(b, kPharmacyRabbit.x + 50 - 50 * s, kPharmacyRabbit.bottom() - 4 - 200 * s, s);
    drawRabbit(c, look);
}

// One animal's tray: its first medicine above, the other two side by side below, and
// its name between them. The places of neighbouring animals interlock, so the tray
// follows its own three places and keeps off every other animal's.
constexpr int kTrayMargin = 3;

void shelfTray(Bitmap& b, std::size_t a, Color fill) {
    const auto& m = kShelf[a];
    const int p = kTrayMargin;
    // The two lower medicines may stand at different heights, so the band runs from the higher
    // one's top to the lower one's bottom.
    const int bandTop = std::min(m[1].y, m[2].y) - p;
    const int bandBottom = std::max(m[1].y, m[2].y) + kMedicineH + p;
    // Upper slot, name strip and lower band. The first part reaches one pixel into the band so
    // that no gap shows between them, and the band's width relies on m[1] standing left of m[2].
    const Rect parts[3] = {
        {m[0].x - p, m[0].y - p, kMedicineW + 2 * p, bandTop - (m[0].y - p) + 1},
        {m[0].x + kMedicineW / 2 - 31, m[0].y + kMedicineH + 2, 62, 16},
        {m[1].x - p, bandTop, m[2].x + kMedicineW + p - (m[1].x - p), bandBottom - bandTop},
    };
    Canvas c(b);
    const Color edge = rgb(120, 80, 44);
    // All the edges come before any fill. The fills then cover the edges inside the shape, and the
    // three parts read as one tray with a single outline.
    for (const Rect& r : parts) c.roundRect(r.x - 1, r.y - 1, r.w + 2, r.h + 2, 6, edge);
    for (const Rect& r : parts) c.roundRect(r.x, r.y, r.w, r.h, 5, fill);
    for (const Point& q : m) {
        // The slot has exactly the medicine's place and size; the board below covers its bottom
        // three rows and sticks out a pixel on both sides.
        c.rect(q.x, q.y, kMedicineW, kMedicineH, lighter(fill, 0.45));
        c.rect(q.x - 1, q.y + kMedicineH - 3, kMedicineW + 2, 3, rgb(140, 96, 54));
    }
    Font f{8.25, true};
    std::string name = kPavilions[a].plural;
    int w = textWidth(f, name);
    drawTextHalo(b, m[0].x + kMedicineW / 2 - w / 2, m[0].y + kMedicineH + 3, f, name, rgb(90, 50, 20),
                 rgb(255, 240, 210), 1);
}

// Draws the complete room for one rabbit frame. Everything but the rabbit is the same for each k,
// so the cropped video frames fit the background made with frame 0.
Bitmap pharmacy(int rabbitFrame) {
    Bitmap b(640, 480);
    gradient(b, {0, 0, 640, 480}, rgb(226, 240, 232), rgb(204, 226, 214), 8);
    Canvas c(b);
    c.rect(0, 440, 640, 40, rgb(190, 160, 120));
    fitText(b, {20, 2, 500, 34}, "Pharmacy", rgb(30, 110, 80), {22, 20});
    c.roundRectO(8, 40, 560, 428, 10, rgb(214, 170, 118), rgb(120, 80, 44), 3);
    // Neighbours in a row of the shelf get trays of different tints.
    const Color tints[3] = {rgb(238, 214, 176), rgb(220, 232, 196), rgb(236, 208, 214)};
    // The tint follows the column of the first medicine, in steps of 100 pixels: x = 50 gives 0,
    // 150 gives 1, 250 gives 2, and 350 gives 0 again.
    for (std::size_t a = 0; a < kShelf.size(); ++a)
        shelfTray(b, a, tints[static_cast<std::size_t>(kShelf[a][0].x / 100) % 3]);
    // The counter is drawn before the rabbit, which therefore stands in front of it.
    c.rect(552, 380, 88, 60, rgb(170, 120, 70));
    pharmacyRabbit(b, rabbitFrame);
    return b;
}

Bitmap medicine(int k) {
    // What the medicine leaves uncovered stays in the key colour.
    Bitmap b(kMedicineW, kMedicineH, Bitmap::Format::Color, kMagenta);
    Canvas c = fitBox(b, {0, 0, kMedicineW, kMedicineH}, 100, 66);
    drawMedicine(c, k);
    return b;
}

// k runs from 1 to 3 and must mean the same medicine in the names as in drawMedicine(); it is
// reduced by one for the array.
Bitmap praise(int k) {
    static const char* names[3] = {"the injection", "the pills", "the ointment"};
    Bitmap b(320, 240, Bitmap::Format::Color, kMagenta);
    Canvas c(b);
    c.roundRectO(6, 6, 308, 228, 28, rgb(255, 248, 220), rgb(220, 150, 40), 5);
    for (int i = 0; i < 5; ++i) drawStar(c, 40 + 60 * i, 30, 12, pal::yellow, kInk);
    fitText(b, {20, 44, 280, 40}, "Well done!", rgb(200, 80, 30), {26, 22});
    Canvas m = fitBox(b, {100, 88, 120, 80}, 100, 66);
    drawMedicine(m, k);
    fitText(b, {20, 172, 280, 52}, std::string("You have earned ") + names[k - 1] + "!", pal::title, {15, 13, 12});
    return b;
}

// ---------------------------------------------------------------- wards

struct Bed {
    Rect r;          // the cured picture's place and size
    Rect drawArea;   // where the bed and the animal are drawn inside it
    // Not owned: it points at the entry that patientAt() returns by reference.
    const PavilionInfo* p;
    // Its rect is where the treatment plays, which may differ from r.
    SceneScript scene;
};

// The five beds of ward 1 to 3. Their order is a contract: the index is the bit in ward()'s
// curedMask and also the drawing order, later beds over earlier ones.
std::vector<Bed> beds(const Content& c, int ward) {
    std::vector<Bed> out;
    for (int j = 1; j <= 5; ++j) {
        Bed bed;
        bed.p = &patientAt(ward, j);
        bed.scene = sceneOf(c, "NEM" + std::to_string(ward) + "/" + bed.p->patientFile + ".SCR");
        // patientAt() counts wards and beds from 1, kBeds from 0.
        Point at = kBeds[static_cast<std::size_t>(ward - 1)][static_cast<std::size_t>(j - 1)];
        // Comparing the corner is enough to tell whether the scene plays at the bed; the size is
        // then taken from the script.
        if (bed.scene.rect.x == at.x && bed.scene.rect.y == at.y) {
            bed.r = bed.scene.rect;
            bed.drawArea = bed.r;
        } else {
            // The scene plays elsewhere: the cured picture gets a size of its own. Its
            // bed is drawn clear of the next patient's picture, which is drawn over it.
            bed.r = {at.x, at.y, 240, 100};
            // The bed uses the right 150 of the 240 pixels. With at.x = 100 the picture spans 100
            // to 340 and the bed 190 to 340.
            bed.drawArea = {at.x + 90, at.y, 150, 100};
        }
        out.push_back(bed);
    }
    return out;
}

// The furniture depends on the ward number and the busy rectangles alone, so equal input gives an
// equal room. The video frames need that, as each one draws the room anew.
void wardRoom(Bitmap& b, int ward, const std::vector<Rect>& busy) {
    static const Color walls[3] = {rgb(226, 238, 250), rgb(250, 236, 222), rgb(232, 246, 228)};
    gradient(b, {0, 0, 640, 480}, walls[ward - 1], darker(walls[ward - 1], 0.08), 8);
    Canvas c(b);
    for (int x = 0; x < 640; x += 40) c.rect(x, 0, 1, 480, darker(walls[ward - 1], 0.05));
    panel(b, {470, 420, 160, 52}, rgb(255, 252, 240), rgb(90, 120, 170), 10, 2);
    fitText(b, {476, 424, 148, 44}, "Ward " + std::to_string(ward), rgb(60, 90, 160), {18, 16});
    // Windows, a first-aid sign and plants wherever no bed, scene or the rabbit is.
    std::vector<Rect> taken = busy;
    // Keeps the rabbit's place free, though the rabbit itself is not drawn here. The next entry is
    // the ward sign with 4 pixels around it.
    taken.push_back({kHospitalRabbit.x, kHospitalRabbit.y, 100, 113});
    taken.push_back({466, 416, 168, 60});
    // Finds the first free place, row by row from the top left in steps of 12, with 8 pixels of
    // clearance. The place is added to taken, so later calls keep off it. Without room it returns
    // nothing and the caller leaves that object out.
    auto place = [&](int w, int h) -> std::optional<Rect> {
        for (int y = 8; y + h <= 410; y += 12)
            for (int x = 8; x + w <= 632; x += 12) {
                Rect r{x, y, w, h}, grown{x - 8, y - 8, w + 16, h + 16};
                bool free = true;
                for (auto& t : taken) free = free && grown.intersect(t).empty();
                if (free) {
                    taken.push_back(r);
                    return r;
                }
            }
        return std::nullopt;
    };
    // The order of the calls is the order of priority: the window picks first, then the sign, then
    // the plants.
    if (auto w = place(130, 80)) {
        panel(b, *w, rgb(170, 220, 250), rgb(120, 100, 80), 4, 4);
        c.rect(w->x + w->w / 2 - 2, w->y + 4, 4, w->h - 8, rgb(120, 100, 80));
        Canvas cl = fitBox(b, {w->x + 10, w->y + 8, 50, 30});
        drawCloud(cl);
    }
    if (auto s = place(56, 56)) {
        c.circleO(s->x + 28, s->y + 28, 26, rgb(250, 250, 244), rgb(200, 60, 60), 2);
        c.rect(s->x + 22, s->y + 10, 12, 36, pal::red);
        c.rect(s->x + 10, s->y + 22, 36, 12, pal::red);
    }
    // The same search finds a second place, because the first plant's is taken by then.
    for (int i = 0; i < 2; ++i)
        if (auto p = place(40, 64)) {
            Canvas pc = fitBox(b, *p);
            pc.polyO({{30, 70}, {70, 70}, {64, 100}, {36, 100}}, rgb(200, 110, 70), kInk, 2);
            Canvas leaves = pc.sub(10, -10, 0.8);
            drawBush(leaves, rgb(90, 170, 80));
        }
}

void drawPatient(Bitmap& b, const Bed& bed, double t, bool doctor) {
    // t: 0 ill, 1 cured; the bed fills the lower part of the draw area.
    const Rect& a = bed.drawArea;
    // With a height of 100 the bed starts 33 pixels down and is 67 high.
    Canvas bc = fitBox(b, {a.x, a.y + a.h / 3, a.w, a.h - a.h / 3}, 100, 60);
    drawBed(bc);
    // Outside a scene an uncured patient is an empty bed with a name. The first scene frame also
    // has t = 0, but there doctor is set and the ill animal is drawn.
    if (t <= 0 && !doctor) {
        Font f{9.75, true};
        std::string name = bed.p->plural;
        drawTextHalo(b, a.x + 4, a.y + a.h / 3 - 6, f, name, rgb(60, 80, 140), rgb(255, 255, 246), 2);
        return;
    }
    // From 0.6 on the animal sits higher and moves with t; before that it keeps the fixed pose
    // 0.25.
    bool happy = t >= 0.6;
    // In a draw area of 150 by 100 the animal gets 100 by 66, 25 pixels in, and rises from 16
    // pixels below the top to the top itself once happy.
    Rect an{a.x + a.w / 6, a.y + (happy ? 0 : a.h / 6), a.w * 2 / 3, a.h * 2 / 3};
    Canvas ac = fitBox(b, an);
    drawAnimal(ac, bed.p->animal, happy ? t : 0.25);
    Canvas c(b);
    if (happy) {
        drawHeart(c, a.right() - 12, a.y + 12, 7, pal::red);
        drawStar(c, a.x + 12, a.y + 10, 6, pal::yellow, kInk);
    } else {
        // Ill: a thermometer and a plaster.
        c.line({an.x + an.w * 0.7, an.y + an.h * 0.3}, {an.x + an.w * 0.95, an.y + an.h * 0.1}, 3, rgb(250, 250, 246));
        c.circle(an.x + an.w * 0.7, an.y + an.h * 0.3, 2.5, pal::red);
    }
    // The hand is gone from 0.8 on, so the frame at t = 1 is the same as a cured patient without a
    // doctor. The background frame check in addWardJobs() relies on this.
    if (doctor && t < 0.8) {
        // The doctor's hand comes in from the side with the syringe.
        double in = std::sin(kPi * std::min(1.0, t / 0.6));
        // The reach is a quarter of the width: 37.5 pixels in an area 150 wide.
        double hx = a.right() - 6 - in * a.w * 0.25, hy = a.y + a.h * 0.35;
        c.circleO(hx + 14, hy, 7, rgb(242, 204, 172), kInk, 1.2);
        c.rect(hx + 18, hy - 5, 30, 10, rgb(240, 244, 246));
        Canvas m(b, hx - 22, hy - 8, 0.24);
        drawMedicine(m, 1);
        // The small heart appears as the hand begins to withdraw.
        if (t > 0.3) drawHeart(c, hx - 10, hy - 14, 5, pal::red);
    }
}

// Draws a whole ward. Bit j of curedMask cures bed j, and scenePatient is the index of the bed
// whose scene is at t, or -1 for none.
Bitmap ward(const std::vector<Bed>& bs, int wardNo, int curedMask, int scenePatient = -1, double t = 0) {
    Bitmap b(640, 480);
    std::vector<Rect> busy;
    for (auto& bed : bs) {
        // Both rectangles are reserved whatever the state of the patients, so the windows and
        // plants do not move between the background, the cured pictures and the scenes.
        busy.push_back(bed.r);
        busy.push_back(bed.scene.rect);
    }
    wardRoom(b, wardNo, busy);
    for (std::size_t j = 0; j < bs.size(); ++j) {
        // The shift binds before the &, so this reads bit j: a mask of 4 cures the third bed
        // alone.
        bool cured = curedMask >> j & 1;
        bool inScene = static_cast<int>(j) == scenePatient;
        // For a scene played elsewhere the bed keeps the state from the mask, and the caller adds
        // awayScene() on top.
        bool here = inScene && bs[j].scene.rect == bs[j].r;
        drawPatient(b, bs[j], here ? t : cured ? 1.0 : 0.0, here);
    }
    return b;
}

// A scene played away from the bed (the hippo's): the doctor and the patient there.
void awayScene(Bitmap& b, const Bed& bed, double t) {
    const Rect& r = bed.scene.rect;
    // The scale fits a figure 210 units tall to the rectangle: a height of 105 gives 0.5.
    Canvas d(b, r.x + 6, r.y + 4, r.h / 210.0);
    drawDoctor(d, t * 2, t > 0.7);
    // The patient gets the right two thirds and the lower three quarters, leaving the left side to
    // the doctor.
    Canvas a = fitBox(b, {r.x + r.w / 3, r.y + r.h / 4, r.w * 2 / 3 - 4, r.h * 3 / 4 - 2});
    drawAnimal(a, bed.p->animal, t);
    if (t > 0.5) {
        Canvas c(b);
        drawHeart(c, r.right() - 16, r.y + 14, 8, pal::red);
    }
}

// ---------------------------------------------------------------- thank-you room

struct Guest {
    const char* file;
    Rect r;  // the scene's rectangle (from its script)
};

// Draws one guest, chosen by the script's file name; an unknown name draws nothing. With k = 0, t
// = 0 and last false it gives the resting pose seen in the background.
void drawGuest(Bitmap& b, const std::string& file, const Rect& r, double t, int k, int n, bool last) {
    // Up and back down once, 0 at both ends of the scene.
    double bounce = std::sin(kPi * t);
    Canvas c(b);
    if (file == "PTAK") {
        // Two birds: one on a perch at the top, one lower; they fly round each other.
        double a = 2 * kPi * t;
        Rect top{r.x + 8, r.y + 4, 60, 56}, low{r.x + 28, r.y + 156, 64, 54};
        if (k > 0) {
            // A full circle: halfway through, the upper bird is 80 pixels lower and the lower one
            // 80 higher, and at t = 1 both are back where they began. The opposite signs send them
            // past each other on different sides.
            top = top.offset(static_cast<int>(std::lround(std::sin(a) * 18)), static_cast<int>(std::lround((1 - std::cos(a)) * 40)));
            low = low.offset(static_cast<int>(std::lround(-std::sin(a) * 18)), static_cast<int>(std::lround(-(1 - std::cos(a)) * 40)));
        }
        Canvas b1 = fitBox(b, top, 100, 90);
        drawFlyingBird(b1, k % 3, pal::red);
        Canvas b2 = fitBox(b, low, 100, 90, true);
        // One wing position ahead of the other bird, so they do not flap in step.
        drawFlyingBird(b2, (k + 1) % 3, pal::blue);
        if (k > 0 && k % 2 == 0) c.polyline({{r.x + 70.0, r.y + 90.0}, {r.x + 76.0, r.y + 84.0}, {r.x + 82.0, r.y + 90.0}}, 2, rgb(90, 60, 150));
        return;
    }
    if (file == "LACHTAN") {
        Canvas a = fitBox(b, {r.x + 2, r.y + 40 - static_cast<int>(bounce * 4), r.w - 4, r.h - 42});
        drawAnimal(a, Animal::SeaLion, t);
        // In a scene of a single frame t stays 0, and last is what brings the sign up.
        if (last || t > 0.55) {
            c.rect(r.x + 33, r.y + 30, 4, 24, pal::woodDark);
            c.roundRectO(r.x + 4, r.y + 4, r.w - 8, 30, 4, rgb(255, 248, 220), kInk, 1.5);
            fitText(b, {r.x + 6, r.y + 6, r.w - 12, 26}, "THANK YOU", pal::red, {9, 8, 7});
        }
        return;
    }
    if (file == "USI") {
        Canvas a = fitBox(b, {r.x + 2, r.y + 10 - static_cast<int>(bounce * 6), r.w - 4, r.h - 12});
        drawAnimal(a, Animal::Elephant, t);
        return;
    }
    if (file == "OPICE") {
        // The absolute value makes two jumps of up to 36 pixels, with a landing at t = 0.5.
        Canvas a = fitBox(b, {r.x + 2, r.y + 40 - static_cast<int>(std::abs(std::sin(2 * kPi * t)) * 36), r.w - 4, r.h - 44});
        drawAnimal(a, Animal::Monkey, t * 2);
        return;
    }
    if (file == "KLOKAN") {
        Canvas a = fitBox(b, {r.x + 2, r.y + 24 - static_cast<int>(bounce * 22), r.w - 4, r.h - 26});
        drawAnimal(a, Animal::Kangaroo, t);
        return;
    }
    if (file == "ZAJOCH") {
        RabbitLook look;
        look.mouthWide = 0.8;
        // The wave value climbs from 0 towards 2 and stops at t = 0.6, before the bow starts.
        if (k > 0 && t < 0.6) look.wave = t / 0.6 * 2;
        look.mouth = k > 0 && k % 2 ? 0.5 : 0;
        // The bow lowers the whole figure by up to 12 pixels, at about t = 0.775, and is over by
        // 0.95, so the last frame stands upright again.
        double bow = t > 0.6 && t < 0.95 ? std::sin(kPi * (t - 0.6) / 0.35) * 12 : 0;
        double s = 0.76;
        Canvas rc(b, r.x + r.w / 2.0 - 50 * s, r.bottom() - 4 - 200 * s + bow, s);
        drawRabbit(rc, look);
        return;
    }
    (void)n;
}

// These names serve three purposes: they are matched in drawGuest(), they form the paths of the
// scripts and videos, and their order is the drawing order.
const char* kGuestFiles[6] = {"PTAK", "LACHTAN", "USI", "OPICE", "KLOKAN", "ZAJOCH"};

// Draws the room with one guest at frame k of n and the rest at rest. An empty name for playing
// matches no guest, which gives the background.
Bitmap thanksRoom(const std::vector<std::pair<std::string, SceneScript>>& guests, const std::string& playing, int k,
                  int n) {
    Bitmap b(640, 480);
    gradient(b, {0, 0, 640, 480}, rgb(255, 232, 200), rgb(250, 206, 170), 8);
    Canvas c(b);
    c.rect(0, 400, 640, 80, rgb(214, 176, 130));
    // Bunting and the banner.
    for (int x = 0; x < 640; x += 32) c.poly({{x + 0.0, 0}, {x + 32.0, 0}, {x + 16.0, 24}}, x / 32 % 3 == 0 ? pal::red : x / 32 % 3 == 1 ? pal::yellow : pal::blue);
    panel(b, {440, 30, 190, 90}, rgb(255, 250, 236), rgb(220, 120, 40), 14, 3);
    fitText(b, {450, 36, 170, 78}, "Thank you for making us well!", rgb(200, 70, 30), {16, 14, 12});
    // The friends who are not in a scene.
    Canvas g = fitBox(b, {470, 150, 160, 240});
    drawAnimal(g, Animal::Giraffe, 0.3);
    Canvas z = fitBox(b, {200, 360, 90, 76});
    drawAnimal(z, Animal::Zebra, 0.1);
    Canvas l = fitBox(b, {480, 380, 110, 90});
    drawAnimal(l, Animal::Lion, 0.2);
    for (auto [x, y, col] : std::initializer_list<std::tuple<double, double, Color>>{
             {210, 110, pal::red}, {150, 60, pal::yellow}, {455, 150, pal::blue}}) {
        c.line({x, y + 22}, {x + 4, y + 70}, 1, kInk);
        c.ellipseO(x, y, 14, 18, col, kInk, 1.5);
    }
    for (auto& [file, sc] : guests) {
        bool now = file == playing;
        int kk = now ? k : 0;
        // Dividing by n - 1 makes the last frame reach exactly 1: with n = 5, frame 2 gives 0.5
        // and frame 4 gives 1. A single frame has t = 0, which also avoids dividing by zero.
        double t = now && n > 1 ? static_cast<double>(kk) / (n - 1) : 0;
        drawGuest(b, file, sc.rect, t, kk, n, now && kk == n - 1);
    }
    return b;
}

// ---------------------------------------------------------------- credits

constexpr Rect kLeftBird = {150, 33, 54, 50}, kRightBird = {460, 33, 49, 50};

Bitmap creditsBackground() {
    Bitmap b(634, 410);
    gradient(b, {0, 0, 634, 410}, rgb(150, 206, 244), rgb(210, 236, 250), 6);
    Canvas c(b);
    c.ellipse(317, 470, 420, 150, pal::grass);
    panel(b, {190, 102, 282, 174}, rgb(255, 248, 225), rgb(150, 96, 44), 16, 4);
    c.rect(201, 113, 260, 152, rgb(255, 248, 225));
    // The title's box spans 214 to 450 and so stays 10 pixels clear of both birds' cells.
    fitText(b, {214, 34, 236, 50}, "The Zoo", pal::title, {26, 22});
    Canvas a = fitBox(b, {30, 250, 150, 140});
    drawAnimal(a, Animal::Elephant, 0.2);
    Canvas g = fitBox(b, {470, 200, 150, 190});
    drawAnimal(g, Animal::Giraffe, 0.4);
    RabbitLook look;
    look.wave = 0.2;
    look.mouthWide = 0.8;
    Canvas r(b, 317 - 50 * 0.55, 290, 0.55);
    drawRabbit(r, look);
    return b;
}

// Three wing positions side by side. For the left bird, 54 wide, the strip is 162 by 50 and the
// cells start at 0, 54 and 108.
Bitmap birdStrip(const Bitmap& bg, const Rect& at, Color body, bool mirror) {
    Bitmap strip(at.w * 3, at.h);
    for (int k = 0; k < 3; ++k) {
        // Each cell starts from a fresh piece of the background, so it is opaque and carries no
        // trace of the previous wing position. For this bg must not contain the birds.
        Bitmap cell = crop(bg, at);
        Canvas c = fitBox(cell, {0, 0, at.w, at.h}, 100, 90, mirror);
        drawFlyingBird(c, k, body);
        paste(strip, cell, k * at.w, 0);
    }
    return strip;
}

}  // namespace

void addPharmacyJobs(const Content&, Jobs& j) {
    j.add("LEKARNA", [](Out& o) {
        o.picture("LEKARNA/POZADI.16M", pharmacy(0));
        o.picture("LEKARNA/INJEKCE.16M", medicine(1));
        o.picture("LEKARNA/PILULKA.16M", medicine(2));
        o.picture("LEKARNA/MASTICKA.16M", medicine(3));
        for (int k = 1; k <= 3; ++k) o.picture("LEKARNA/LEK" + std::to_string(k) + ".16M", praise(k));
        std::vector<Bitmap> frames;
        // Frame 0 repeats the rabbit as it stands in the background picture.
        for (int k = 0; k < 9; ++k) frames.push_back(crop(pharmacy(k), kPharmacyRabbit));
        o.video("LEKARNA/ZAJIC.16M", std::move(frames));
    });
}

// Registers one job for the ward's still pictures, one per patient's video, one per copied script,
// and then the sounds of those scripts.
void addWardJobs(int wardNo, const Content& c, Jobs& j) {
    std::string folder = "NEM" + std::to_string(wardNo);
    // The captures are copies, so the job does not depend on this function's locals; the content
    // is taken from Out when the job runs.
    j.add(folder + " pictures", [wardNo, folder](Out& o) {
        auto bs = beds(o.content(), wardNo);
        o.picture(folder + "/POZADI.16M", ward(bs, wardNo, 0));
        for (std::size_t p = 0; p < bs.size(); ++p) {
            // One patient is cured at a time, so the crop shows any overlapping neighbour still
            // ill.
            Bitmap cured = ward(bs, wardNo, 1 << p);
            o.picture(folder + "/" + bs[p].p->patientFile + "_.16M", crop(cured, bs[p].r));
        }
    });
    for (int p = 0; p < 5; ++p) {
        const PavilionInfo& pi = patientAt(wardNo, p + 1);
        std::string name = folder + "/" + pi.patientFile;
        j.add(name + ".16M", [wardNo, p, name](Out& o) {
            auto bs = beds(o.content(), wardNo);
            const Bed& bed = bs[static_cast<std::size_t>(p)];
            // At least one frame is made, even for a script that asks for none.
            int n = std::max(1, bed.scene.maxFrame());
            std::vector<Bitmap> frames;
            for (int k = 0; k < n; ++k) {
                // A single frame shows the cured end state, unlike the thank-you scenes, where it
                // shows the start.
                double t = n > 1 ? static_cast<double>(k) / (n - 1) : 1;
                // The mask stays 0, so when the scene plays elsewhere the patient's own bed is
                // empty during it.
                Bitmap room = ward(bs, wardNo, 0, p, t);
                if (!(bed.scene.rect == bed.r)) awayScene(room, bed, t);
                frames.push_back(crop(room, bed.scene.rect));
            }
            // The frame painted into the room before the scene is the cured picture.
            int b = bed.scene.backgroundFrame;
            // Frame numbers in the script count from 1, and a number outside 1 to n skips the
            // check. The bitmaps must match in full: with b = n the last frame, t = 1, is compared
            // with the bed drawn as cured.
            if (b > 0 && b <= n && !(frames[static_cast<std::size_t>(b - 1)] == crop(ward(bs, wardNo, 1 << p), bed.r)))
                throw std::runtime_error(name + ".16M: background frame " + std::to_string(b) + " differs from the cured picture");
            o.video(name + ".16M", std::move(frames));
        });
    }
    std::vector<std::string> sounds;
    for (auto& [tree, rel] : c.copies(folder)) {
        // Named copies for the lambda to capture by value, as the loop's bindings change with each
        // script.
        std::string t = tree, r = rel;
        j.add(t, [t, r](Out& o) { o.copyText(t, r); });
        // The sound takes its name from the name inside the script, not from the script's file
        // name.
        sounds.push_back(scenePath(parseSceneScript(c.read(rel)).name) + ".WAV");
    }
    addScriptSoundJobs(c, j, sounds);
}

void addThanksJobs(const Content& c, Jobs& j) {
    // Loads all six scripts, because every frame draws the whole room. It captures nothing, so the
    // jobs can hold copies of it.
    auto guests = [](const Content& ct) {
        std::vector<std::pair<std::string, SceneScript>> g;
        for (const char* f : kGuestFiles) g.push_back({f, sceneOf(ct, std::string("DEKUJEM/") + f + ".SCR")});
        return g;
    };
    j.add("DEKUJEM/POZADI.16M", [guests](Out& o) { o.picture("DEKUJEM/POZADI.16M", thanksRoom(guests(o.content()), "", 0, 1)); });
    for (const char* f : kGuestFiles) {
        std::string file = f;
        j.add("DEKUJEM/" + file + ".16M", [guests, file](Out& o) {
            auto g = guests(o.content());
            SceneScript sc;
            // The name is found, since file and the list both come from kGuestFiles.
            for (auto& [name, s] : g)
                if (name == file) sc = s;
            int n = std::max(1, sc.maxFrame());
            std::vector<Bitmap> frames;
            // The crop includes whatever other guests and furniture reach into the rectangle, at
            // rest as in the background.
            for (int k = 0; k < n; ++k) frames.push_back(crop(thanksRoom(g, file, k, n), sc.rect));
            o.video("DEKUJEM/" + file + ".16M", std::move(frames));
        });
    }
    std::vector<std::string> sounds;
    for (auto& [tree, rel] : c.copies("DEKUJEM")) {
        std::string t = tree, r = rel;
        j.add(t, [t, r](Out& o) { o.copyText(t, r); });
        sounds.push_back(scenePath(parseSceneScript(c.read(rel)).name) + ".WAV");
    }
    addScriptSoundJobs(c, j, sounds);
}

void addCreditsJobs(const Content&, Jobs& j) {
    j.add("KREDITY", [](Out& o) {
        // Both strips are cut from the same picture that is saved as the background, so the cells
        // match it around the birds.
        Bitmap bg = creditsBackground();
        o.picture("KREDITY/POZADI.16M", bg);
        o.picture("KREDITY/LEVY.16M", birdStrip(bg, kLeftBird, pal::red, false));
        o.picture("KREDITY/PRAVY.16M", birdStrip(bg, kRightBird, pal::blue, true));
    });
}

}  // namespace mkdata
