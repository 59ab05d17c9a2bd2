// The fifteen pavilions: each animal's home with its name, and the animations its
// script shows. The script says where each video lands; the picture shows there what
// the video's first frame shows, so a click starts without a jump, and a video whose
// last frame is burnt in ends on the new state.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "mkdata/art.h"
#include "mkdata/gen.h"
#include "mkdata/records.h"
#include "mkdata/scripts.h"

namespace mkdata {

namespace {

constexpr double kPi = std::numbers::pi;

// One video of a pavilion. The name picks the branch in drawItem, r is both its place in the
// picture and the area cut out for the video, and frames and burnt are gathered from the script's
// blocks.
struct Item {
    std::string name;   // source name without "\" and ".": "GIRAFFE"
    std::string path;   // tree path of its video
    Rect r;
    int frames = 1;
    bool burnt = false; // its last frame is burnt into the background
    std::string what;   // what media.tsv says
};

// Builds the list from the pavilion's script, so places and lengths have one source. It throws
// with the first fault if the script does not parse cleanly. The jobs call it again and pick their
// item by index, so the order must depend on nothing but the script.
std::vector<Item> itemsOf(const Content& c, const PavilionInfo& p) {
    std::string rel = std::string(p.folder) + "/" + p.folder + ".scr";
    PavilionScript s = parsePavilionScript(c.read(rel));
    if (!s.faults.empty()) throw std::runtime_error(c.dir() + "/" + rel + ": " + s.faults.front());
    std::vector<Item> items;
    for (auto& [k, src] : s.sources) {
        Item it;
        it.name = src;
        while (!it.name.empty() && (it.name[0] == '\\' || it.name[0] == '/')) it.name.erase(0, 1);
        while (!it.name.empty() && it.name.back() == '.') it.name.pop_back();
        // Uses the name after leading slashes and trailing dots are gone: a source "\GIRAFFE."
        // gives a path that ends in "/GIRAFFE.16M", and drawItem gets the plain GIRAFFE it
        // compares with.
        it.path = std::string(p.folder) + "/" + it.name + ".16M";
        bool placed = false;
        for (auto& sh : s.shows) {
            if (sh.source != k) continue;
            // The first block that shows the source fixes the rectangle. Later blocks can only
            // raise the frame count or set burnt.
            if (!placed) it.r = sh.dest;
            placed = true;
            // The video has to be long enough for the block that goes furthest: blocks with frames
            // 5 and 9 give 9. It starts from 1, so it never falls below one frame.
            it.frames = std::max(it.frames, sh.frame);
            it.burnt = it.burnt || sh.newBackground;
        }
        if (!placed) continue;  // a source no block shows needs no video
        // An item without a media entry is kept, with an empty what.
        if (const MediaItem* m = c.media(it.path)) it.what = toLower(m->what);
        items.push_back(it);
    }
    return items;
}

// ---------------------------------------------------------------- homes

void habitat(Bitmap& b, Animal a) {
    // The canvas and the helpers that take b paint on the same bitmap, so later lines cover
    // earlier ones. The switch has no default: an animal added to the enum gets no background
    // until it has a case here.
    Canvas c(b);
    auto savanna = [&](Color ground) {
        landscape(b, 200, rgb(130, 196, 244), ground);
        c.ellipse(120, 214, 200, 40, lighter(ground, 0.15));
        c.ellipse(520, 210, 220, 36, lighter(ground, 0.1));
        Canvas s = fitBox(b, {540, 14, 80, 80});
        drawSun(s);
    };
    switch (a) {
        case Animal::Giraffe:
        case Animal::Zebra:
        case Animal::Lion:
        case Animal::Ostrich:
        case Animal::Elephant:
            savanna(rgb(200, 196, 104));
            // x is the middle of the tree: 40 gives a box from 0 to 80, and 590 one from 550 to
            // 630.
            for (int x : {40, 590}) {
                Canvas t = fitBox(b, {x - 40, 120, 80, 110});
                drawTree(t);
            }
            break;
        case Animal::Kangaroo:
            savanna(rgb(214, 150, 96));
            break;
        case Animal::Fish:
            gradient(b, {0, 0, 640, 480}, rgb(80, 160, 220), rgb(30, 90, 170), 8);
            c.ellipse(320, 440, 420, 90, rgb(226, 204, 150));
            // Nine plants, at x = 20, 90 and so on up to 580. Adding 0.0 turns the int into a
            // double, because a braced list does not accept that narrowing by itself.
            for (int x = 20; x < 640; x += 70) c.polyline({{x + 0.0, 400}, {x + 8.0, 360}, {x - 4.0, 320}, {x + 6.0, 290}}, 6, rgb(60, 160, 90));
            break;
        case Animal::Penguin:
            landscape(b, 220, rgb(170, 210, 240), rgb(226, 240, 250));
            c.ellipse(560, 240, 120, 40, rgb(80, 150, 210));
            c.poly({{0, 220}, {80, 120}, {160, 220}}, rgb(240, 248, 252));
            c.poly({{380, 220}, {470, 100}, {560, 220}}, rgb(232, 244, 252));
            break;
        case Animal::Hippo:
        case Animal::SeaLion:
            landscape(b, 190, rgb(140, 200, 240), rgb(130, 190, 100));
            c.ellipseO(320, 340, 330, 110, pal::water, rgb(120, 110, 100), 4);
            break;
        case Animal::Monkey:
        case Animal::Bird:
            gradient(b, {0, 0, 640, 480}, rgb(120, 190, 110), rgb(60, 130, 70), 8);
            // The outer boxes reach past the picture, from x = -30 on the left and up to 670 on
            // the right, so the jungle seems to go on beyond the edges.
            for (int x : {30, 200, 380, 600}) {
                Canvas t = fitBox(b, {x - 60, 40, 130, 300});
                drawTree(t);
            }
            c.polyline({{0, 30}, {160, 60}, {320, 30}, {480, 70}, {640, 40}}, 4, rgb(60, 120, 50));
            break;
        case Animal::Bear:
            landscape(b, 180, rgb(150, 200, 240), rgb(100, 170, 80));
            for (int x : {40, 120, 520, 600}) {
                Canvas t = fitBox(b, {x - 50, 40, 100, 180});
                drawTree(t);
            }
            break;
        case Animal::Snake:
        case Animal::Turtle:
            landscape(b, 210, rgb(250, 210, 140), rgb(232, 200, 130));
            for (int x : {60, 330, 580}) c.ellipseO(x, 226, 50, 22, rgb(180, 150, 120), kInk, 2);
            break;
    }
}

void nameSign(Bitmap& b, const PavilionInfo& p) {
    panel(b, {12, 12, 210, 46}, rgb(255, 246, 222), rgb(150, 96, 44), 12, 3);
    // The text box leaves 8 pixels on each side of the panel: 20 to 214 within 12 to 222.
    fitText(b, {20, 14, 194, 42}, p.plural, pal::title, {22, 20, 18});
}

// ---------------------------------------------------------------- animations

struct Ctx {
    // The picture being built, not a copy. A Ctx is made for one drawItem call and must not
    // outlive the bitmap.
    Bitmap& b;
    Rect r;
    double t;      // 0..1 over the frames
    int k, n;
    bool burnt;
    // Needed only by the last branch of drawItem, which shows this animal for a name it does not
    // know.
    Animal home;
    // Works in picture coordinates, so shapes drawn through it have to add r.x and r.y. The
    // canvases from fitBox have their own coordinates inside their rectangle.
    Canvas c() const { return Canvas(b); }
    // The frame's pose: a round trip for videos that end as they began.
    double trip() const { return std::sin(kPi * t); }
    Rect inner(int l, int tp, int w, int h) const { return {r.x + l, r.y + tp, w, h}; }
};

// The animal is drawn on a field of 100 by 100 that is fitted into r, so one drawing serves all
// sizes. With mirror set it faces the other way.
void animalIn(Ctx& x, Animal a, const Rect& r, double phase, bool mirror = false) {
    Canvas c = fitBox(x.b, r, 100, 100, mirror);
    drawAnimal(c, a, phase);
}

// Draws one item in the pose given by x, the same way for the still picture and for the video, so
// frame 0 and the background agree. Branches moved by u return to where they started. Those moved
// by x.t alone, such as the falling apple or the growing flower, end in a new state and fit only
// items whose last frame is burnt in. Within a branch, what is drawn later stands in front.
void drawItem(const std::string& name, Ctx& x) {
    Canvas c = x.c();
    const Rect& r = x.r;
    double u = x.trip();
    if (name == "GIRAFFE") {
        c.rect(r.x + 8, r.y + 60, 12, r.h - 70, pal::trunk);
        Canvas crown = fitBox(x.b, {r.x, r.y, r.w, 90});
        crown.circleO(50, 50, 40, pal::leaf, kInk, 1.5);
        crown.circle(36, 40, 10, lighter(pal::leaf, 0.25));
        // At rest the giraffe starts 90 pixels below the top. Half way through, u is 1 and it has
        // risen to 40, in front of the crown painted before it.
        animalIn(x, Animal::Giraffe, {r.x, r.y + 90 - static_cast<int>(u * 50), r.w, r.h - 90}, x.t * 2);
        // The leaf shows only near the top of the stretch and falls 6 pixels per frame, so it is
        // gone again before the video ends.
        if (u > 0.6) c.ellipse(r.x + 90, r.y + 130 + x.k * 6, 5, 3, pal::leaf);
    } else if (name == "APPLE") {
        Canvas t = fitBox(x.b, {r.x, r.y, r.w, r.h - 30});
        drawTree(t);
        // Ends 16 pixels above the bottom, since 44 + (h - 60) = h - 16. With a height of 160 the
        // apple falls from 44 to 144.
        double y = r.y + 44 + x.t * (r.h - 60);
        c.circleO(r.x + 80, y, 7, pal::red, kInk, 1.5);
        c.line({r.x + 80.0, y - 7}, {r.x + 82.0, y - 12}, 2, pal::trunk);
    } else if (name == "OSTRICH") {
        // Three swings of up to 6 pixels. At the end the sine is only nearly 0, and the cast to
        // int drops that remainder, so the last frame has the same place as the first.
        animalIn(x, Animal::Ostrich, {r.x + static_cast<int>(std::sin(x.t * 6 * kPi) * 6), r.y, r.w, r.h}, x.t * 3);
    } else if (name == "EGG") {
        Canvas n = fitBox(x.b, r, 120, 80);
        n.ellipseO(60, 66, 50, 12, rgb(170, 130, 80), kInk, 1.5);
        for (int i = 0; i < 6; ++i) n.line({14.0 + i * 16, 60}, {24.0 + i * 16, 74}, 2, rgb(130, 96, 60));
        // The egg is whole up to 0.2, cracked up to 0.5, and from then on an open shell with the
        // chick.
        if (x.t < 0.5) {
            n.ellipseO(60, 40, 18, 24, rgb(250, 244, 226), kInk, 1.5);
            if (x.t > 0.2) n.polyline({{46, 36}, {52, 42}, {58, 34}, {64, 42}, {70, 36}}, 1.5, kInk);
        } else {
            n.poly({{40, 50}, {80, 50}, {76, 62}, {44, 62}}, rgb(250, 244, 226));
            // The chick rises as t grows: its offset is 4 + 0.5 * 20 = 14 when the shell opens and
            // 4 in the last frame.
            Canvas chick = fitBox(x.b, {r.x + 38, r.y + 4 + static_cast<int>((1 - x.t) * 20), 44, 50});
            chick.circleO(50, 60, 30, pal::yellow, kInk, 3);
            chick.circle(40, 52, 4, kInk);
            chick.circle(60, 52, 4, kInk);
            chick.poly({{44, 64}, {56, 64}, {50, 74}}, pal::orange);
        }
    } else if (name == "PENGUIN") {
        int dive = static_cast<int>(u * 90);
        animalIn(x, Animal::Penguin, {r.x + 10, r.y + dive, r.w - 20, r.h - 50}, x.t * 2);
        Rect pool{r.x, r.y + r.h - 46, r.w, 46};
        // The water has to come after the penguin, because it is what hides the part that has
        // dived.
        c.rect(pool.x, pool.y, pool.w, pool.h, pal::water);
        for (int i = 0; i < 3; ++i) c.line({pool.x + 10.0 + i * 30, pool.y + 12.0 + i * 8}, {pool.x + 30.0 + i * 30, pool.y + 12.0 + i * 8}, 2, lighter(pal::water, 0.3));
        // Bound to u above 0.3, so there is no ripple in the first or last frame.
        if (u > 0.3) c.ellipse(r.x + r.w / 2.0, pool.y, 30 * u, 5, rgb(230, 244, 252));
    } else if (name == "ICE") {
        c.ellipseO(r.x + 40, r.y + 70, 32, 14, pal::waterDark, rgb(180, 210, 230), 3);
        // The factor 1.2 ends the leap early: the arc is over at t = 5/6, and after that the fish
        // only slides on at the height it started from.
        double fx = r.x + 40 + x.t * 60, fy = r.y + 60 - std::sin(kPi * std::min(1.0, x.t * 1.2)) * 50;
        // No fish in frame 0, so the background shows just the hole in the ice.
        if (x.t > 0) animalIn(x, Animal::Fish, {static_cast<int>(fx) - 18, static_cast<int>(fy) - 10, 36, 24}, x.t);
    } else if (name == "BABY") {
        animalIn(x, Animal::Penguin, {r.x + 6, r.y + 30, r.w - 12, r.h - 30}, x.t * 2);
    } else if (name == "FISH") {
        int dx = static_cast<int>(std::sin(2 * kPi * x.t) * 50);
        // The cosine tells the direction of the swim. It is negative between t = 0.25 and 0.75,
        // while dx falls, and there the fish is turned round.
        animalIn(x, Animal::Fish, {r.x + 50 + dx, r.y + 20, 100, 80}, x.t * 3, std::cos(2 * kPi * x.t) < 0);
        // The bubbles are left out at exactly 0 and 1, because their place depends on k and would
        // make the last frame differ from the first.
        for (int i = 0; i < 3 && x.t > 0 && x.t < 1; ++i)
            c.ring(r.x + 150 + dx + i * 6, r.y + 40 - i * 12 - x.k % 3 * 4, 3 + i, 3 + i, 1.2, rgb(220, 240, 250));
    } else if (name == "CHEST") {
        Canvas ch = fitBox(x.b, r, 140, 100);
        ch.roundRectO(20, 50, 100, 44, 4, rgb(170, 110, 60), kInk, 2);
        ch.rect(20, 62, 100, 6, rgb(220, 180, 60));
        double open = x.t;
        if (open > 0.3) {
            for (int i = 0; i < 6; ++i) ch.circleO(36 + i * 14, 48 - (i % 2) * 6, 6, pal::yellow, rgb(200, 140, 30), 1);
            // The lid moves from about 31 just after t = 0.3 up to 10 at the end. The closed lid
            // sits at 32, so it does not jump when the drawing changes.
            ch.roundRectO(20, 10 + (1 - open) * 30, 100, 20, 6, rgb(180, 120, 66), kInk, 2);
        } else {
            ch.roundRectO(20, 32, 100, 22, 8, rgb(180, 120, 66), kInk, 2);
        }
        ch.circleO(70, 56, 5, pal::yellow, kInk, 1);
    } else if (name == "PARROT") {
        animalIn(x, Animal::Bird, {r.x, r.y + 30, r.w, r.h - 30}, x.t * 2);
    } else if (name == "NESTBOX") {
        Canvas nb = fitBox(x.b, r, 120, 140);
        nb.rect(56, 70, 8, 70, pal::trunk);
        nb.polyO({{30, 40}, {60, 20}, {90, 40}, {86, 42}, {60, 26}, {34, 42}}, pal::red, kInk, 1.5);
        nb.roundRectO(36, 40, 48, 46, 3, rgb(200, 150, 90), kInk, 1.5);
        nb.circle(60, 58, 8, rgb(60, 40, 30));
        double f = x.t;
        if (f > 0) {
            // The bird swings out to the right and back while it climbs from 58 to 8. These
            // numbers are used as pixels from the corner of r, so the start meets the hole at (60,
            // 58) when r is 120 by 140, the size of the canvas above.
            double bx = 60 + std::sin(kPi * f) * 40, by = 58 - f * 50;
            Rect br{r.x + static_cast<int>(bx) - 15, r.y + static_cast<int>(by) - 14, 30, 26};
            Canvas bc = fitBox(x.b, br, 100, 90);
            drawFlyingBird(bc, x.k % 3, pal::blue);
        }
    } else if (name == "MONKEY") {
        // One full swing to either side, at most 0.45 radians, with the rope hanging straight at
        // the start, the middle and the end.
        double a = std::sin(2 * kPi * x.t) * 0.45;
        double px = r.x + r.w / 2.0, py = r.y + 4.0;
        // Leaves room for the monkey below the rope. With a height of 200 the rope is 110 long and
        // ends at 114, and the monkey's box runs from 100 to 180.
        double L = r.h - 90.0;
        double ex = px + std::sin(a) * L, ey = py + std::cos(a) * L;
        c.line({px, py}, {ex, ey}, 3, rgb(170, 130, 70));
        c.rect(r.x, r.y, r.w, 6, pal::trunk);
        animalIn(x, Animal::Monkey, {static_cast<int>(ex) - 40, static_cast<int>(ey) - 14, 80, 80}, x.t * 2);
    } else if (name == "BANANA") {
        // Counts down from 5 to 0: t = 0.5 gives 2.5, rounded to 3. Bananas with an index of left
        // or more are drawn as peel, so they are eaten from the highest index down.
        int left = static_cast<int>(std::lround((1 - x.t) * 5));
        Canvas bn = fitBox(x.b, r, 100, 100);
        bn.rect(48, 10, 6, 20, pal::trunk);
        for (int i = 0; i < 5; ++i) {
            double a = -0.9 + i * 0.45;
            if (i < left)
                bn.ellipseRO(50 + std::sin(a) * 26, 52 + std::cos(a) * 10, 8, 26, a, pal::yellow, kInk, 1.5);
            else
                bn.ellipseRO(50 + std::sin(a) * 26, 70 + std::cos(a) * 10, 5, 12, a, rgb(200, 170, 60), kInk, 1);
        }
    } else if (name == "LION") {
        // The shake changes side with each frame. It is used only strictly between 0 and 1, so the
        // first and last frames keep the lion in place.
        int shake = x.k % 2 ? 2 : -2;
        animalIn(x, Animal::Lion, {r.x + (x.t > 0 && x.t < 1 ? shake : 0), r.y, r.w, r.h}, x.t * 2);
        if (u > 0.3)
            for (int i = 0; i < 3; ++i)
                c.line({r.right() - 30.0 + i * 6, r.y + 40.0 + i * 16}, {r.right() - 8.0 + i * 2, r.y + 30.0 + i * 20}, 2, kInk);
    } else if (name == "BALL") {
        Rect cub{r.x, r.y + 24, 44, 50};
        animalIn(x, Animal::Lion, cub, x.t);
        // The ball rolls from 50 to 12 pixels short of the right edge, since 50 + (w - 62) = w -
        // 12. With its radius of 9 that leaves 3 pixels free.
        double bx = r.x + 50 + x.t * (r.w - 62);
        drawBall(c, bx, r.y + r.h - 12, 9);
    } else if (name == "ELEPHANT") {
        animalIn(x, Animal::Elephant, {r.x, r.y + 60, r.w, r.h - 60}, x.t * 2);
        if (u > 0.2)
            for (int i = 0; i < 10; ++i) {
                // Ten drops on an arc from 0.1 to 0.82 of a half turn. The arc's radius is 60 * u,
                // so the spray opens and falls back together.
                double a = kPi * (0.1 + i * 0.08);
                c.circle(r.x + r.w * 0.8 - std::cos(a) * 60 * u, r.y + 70 - std::sin(a) * 60 * u, 4, rgb(170, 220, 250));
            }
    } else if (name == "FLOWER") {
        double g = x.t;
        // The stem grows from 10 pixels above the bottom to 30 below the top, because bottom - 10
        // - (h - 40) is r.y + 30. The open flower reaches 16 + 9 = 25 pixels from its centre and
        // so still fits.
        double top = r.bottom() - 10 - g * (r.h - 40);
        c.line({r.x + r.w / 2.0, r.bottom() - 4.0}, {r.x + r.w / 2.0, top}, 4, pal::leaf);
        c.ellipseR(r.x + r.w / 2.0 + 10, r.bottom() - 20.0, 10, 4, -0.5, pal::leaf);
        // A bud up to 0.4. After that the petals and their distance from the centre scale with g,
        // so the flower opens as the stem grows.
        if (g > 0.4) {
            Canvas f = fitBox(x.b, {r.x + 4, static_cast<int>(top) - 36, r.w - 8, 70});
            f.sub(0, 0, 1);
            for (int i = 0; i < 8; ++i) {
                double a = 2 * kPi * i / 8;
                c.circleO(r.x + r.w / 2.0 + std::cos(a) * 16 * g, top + std::sin(a) * 16 * g, 9 * g, pal::yellow, kInk, 1);
            }
            c.circleO(r.x + r.w / 2.0, top, 8 * g, pal::orange, kInk, 1);
        } else {
            c.circleO(r.x + r.w / 2.0, top, 5, pal::leaf, kInk, 1);
        }
    } else if (name == "SEALION") {
        animalIn(x, Animal::SeaLion, r, x.t * 2);
    } else if (name == "BUCKET") {
        Canvas bk = fitBox(x.b, r, 90, 90);
        // Fish left in the bucket, from 3 down to 0.
        int left = static_cast<int>(std::lround((1 - x.t) * 3));
        for (int i = 0; i < left; ++i) bk.ellipseO(34 + i * 12, 38, 6, 10, rgb(140, 170, 200), kInk, 1);
        if (x.t > 0 && x.t < 1) {
            // fmod splits the video into three throws. At t = 0.5 the product is 1.5 and the
            // remainder 0.5, which is the top of the second throw, at 30 - 24 = 6.
            double fy = 30 - std::sin(kPi * std::fmod(x.t * 3, 1.0)) * 24;
            bk.ellipseO(60, fy, 5, 9, rgb(140, 170, 200), kInk, 1);
        }
        // Painted over the fish, so only what rises above the rim can be seen.
        bk.polyO({{20, 40}, {70, 40}, {64, 86}, {26, 86}}, rgb(120, 140, 170), kInk, 1.5);
        bk.ring(45, 40, 25, 10, 2, kInk);
    } else if (name == "BEAR") {
        animalIn(x, Animal::Bear, {r.x, r.y + 40, r.w - 30, r.h - 40}, x.t * 2);
        // The pot follows the bear and so stands in front where the two overlap.
        Canvas pot = fitBox(x.b, {r.right() - 60, r.bottom() - 60, 60, 60});
        pot.polyO({{20, 40}, {80, 40}, {88, 96}, {12, 96}}, rgb(200, 120, 50), kInk, 2);
        pot.ellipse(50, 40, 30, 8, rgb(250, 190, 40));
        fitText(x.b, {r.right() - 54, r.bottom() - 30, 48, 20}, "HONEY", rgb(255, 240, 200), {7.5});
    } else if (name == "HIVE") {
        c.line({r.x + 0.0, r.y + 14.0}, {r.right() + 0.0, r.y + 10.0}, 6, pal::trunk);
        Canvas hv = fitBox(x.b, {r.x + 20, r.y + 14, 60, 70});
        // The distance from the middle of the stack sets the width: the four rings get radii of
        // 18, 26, 26 and 18.
        for (int i = 0; i < 4; ++i) hv.ellipseO(50, 24 + i * 16, 30 - std::abs(1.5 - i) * 8, 10, rgb(240, 190, 70), kInk, 1.5);
        hv.circle(50, 64, 6, rgb(90, 60, 30));
        // The bees are there in each frame but the last, where t is exactly 1, so the final state
        // is a hive without bees.
        int bees = x.t < 1 ? 4 : 0;
        for (int i = 0; i < bees; ++i) {
            // The swarm spreads as it turns, from 10 to 60 pixels sideways and from 6 to 46 up and
            // down. The multiples of i keep the bees apart.
            double bx = r.x + 50 + std::cos(i * 1.7 + x.t * 5) * (10 + x.t * 50), by = r.y + 70 + std::sin(i * 2.1 + x.t * 5) * (6 + x.t * 40);
            c.ellipseO(bx, by, 4, 3, pal::yellow, kInk, 1);
            c.ellipse(bx, by - 3, 3, 2, rgb(230, 240, 250));
        }
    } else if (name == "ZEBRA") {
        animalIn(x, Animal::Zebra, {r.x, r.y + 10 - static_cast<int>(u * 12), r.w, r.h - 10}, x.t * 3);
    } else if (name == "FOAL") {
        animalIn(x, Animal::Zebra, {r.x + 20, r.y + 50 - static_cast<int>(u * 40), r.w - 40, r.h - 60}, x.t);
    } else if (name == "GATE") {
        Canvas g = fitBox(x.b, r, 120, 150);
        g.rect(4, 30, 10, 120, pal::woodDark);
        g.rect(106, 30, 10, 120, pal::woodDark);
        // The gate opens by getting narrower, as if it swung towards the viewer: 88 wide at the
        // start and about 23.5 at the end, where the cosine of 1.3 is about 0.27.
        double w = 88 * std::cos(x.t * 1.3);
        for (int i = 0; i < 5; ++i) g.rect(14 + i * w / 5, 50, std::max(2.0, w / 7), 90, pal::wood);
        g.rect(14, 60, std::max(2.0, w), 8, pal::wood);
        g.rect(14, 118, std::max(2.0, w), 8, pal::wood);
    } else if (name == "KANGAROO") {
        // The jump lifts the kangaroo from 110 to 10 below the top at u = 1, so it uses the room
        // kept free above it.
        animalIn(x, Animal::Kangaroo, {r.x, r.y + 110 - static_cast<int>(u * 100), r.w, r.h - 110}, x.t);
    } else if (name == "BUSH") {
        double out = x.t;
        // Drawn before the bush, which hides it at the start. It then moves 70 pixels to the
        // right, in a hop that peaks half way, and comes out beside the leaves.
        animalIn(x, Animal::Kangaroo, {r.x + 10 + static_cast<int>(out * 70), r.y + 70 - static_cast<int>(std::sin(kPi * out) * 30), 56, 70}, out);
        Canvas bu = fitBox(x.b, {r.x, r.y + 40, 90, 110});
        drawBush(bu);
    } else if (name == "SNAKE") {
        animalIn(x, Animal::Snake, {r.x, r.y - static_cast<int>(u * 16), r.w, r.h}, x.t * 2);
        // u is above 0.5 between t = 1/6 and 5/6, so the word is missing in the first and last
        // frames.
        if (u > 0.5) fitText(x.b, {r.right() - 60, r.y, 60, 20}, "Sss!", rgb(60, 120, 40), {10});
    } else if (name == "BASKET") {
        Canvas bs = fitBox(x.b, r, 120, 120);
        double lift = x.t;
        // The snake shows once the lid is well up. It is drawn before the basket, whose front then
        // covers its lower part.
        if (lift > 0.3) {
            Canvas sn = fitBox(x.b, {r.x + 30, r.y + 40 - static_cast<int>(lift * 20), 60, 50});
            sn.ellipseO(50, 60, 20, 16, rgb(96, 178, 74), kInk, 3);
            sn.circle(42, 56, 3, kInk);
            sn.circle(58, 56, 3, kInk);
        }
        bs.polyO({{20, 60}, {100, 60}, {92, 116}, {28, 116}}, rgb(210, 170, 100), kInk, 2);
        for (int i = 0; i < 4; ++i) bs.line({24.0 + i * 2, 72.0 + i * 12}, {96.0 - i * 2, 72.0 + i * 12}, 1.5, rgb(170, 130, 70));
        // The lid rises with lift from 58 to 22.
        bs.ellipseO(60, 58 - lift * 36, 42, 8, rgb(190, 150, 90), kInk, 2);
    } else if (name == "HIPPO") {
        animalIn(x, Animal::Hippo, {r.x, r.y, r.w, r.h}, x.t / 2);
        // The water is painted over the lowest 40 pixels after the hippo, so the animal appears to
        // stand in it.
        c.rect(r.x, r.bottom() - 40, r.w, 40, pal::water);
        c.line({r.x + 10.0, r.bottom() - 30.0}, {r.x + 60.0, r.bottom() - 30.0}, 2, lighter(pal::water, 0.3));
    } else if (name == "LILY") {
        c.ellipseO(r.x + r.w / 2.0, r.bottom() - 12.0, 36, 8, rgb(90, 170, 80), kInk, 1.5);
        // The frog jumps from 10 pixels inside the left edge to the middle of the leaf, rising 26
        // pixels on the way and landing at the height it left.
        double jx = r.x + 10 + x.t * (r.w / 2.0 - 10), jy = r.bottom() - 20 - std::sin(kPi * x.t) * 26;
        // When the item is burnt in, the frog is there from frame 0 and so also in the still
        // picture. Otherwise it is missing as long as t is 0.
        if (x.t > 0 || x.burnt) {
            Canvas fr = fitBox(x.b, {static_cast<int>(jx) - 14, static_cast<int>(jy) - 18, 28, 22});
            fr.ellipseO(50, 70, 40, 28, rgb(110, 200, 80), kInk, 4);
            fr.circleO(34, 40, 10, rgb(110, 200, 80), kInk, 3);
            fr.circleO(66, 40, 10, rgb(110, 200, 80), kInk, 3);
            fr.circle(34, 40, 4, kInk);
            fr.circle(66, 40, 4, kInk);
        }
    } else if (name == "TORTOISE") {
        animalIn(x, Animal::Turtle, r, x.t);
    } else if (name == "LETTUCE") {
        int left = static_cast<int>(std::lround((1 - x.t) * 6));
        Canvas l = fitBox(x.b, r, 100, 70);
        l.rect(46, 40, 8, 26, rgb(200, 220, 150));
        // Two rows of three, where i % 3 is the column and i / 3 the row. With fewer leaves the
        // upper row goes first, since it has the higher indexes.
        for (int i = 0; i < left; ++i) l.circleO(30 + (i % 3) * 20, 40 - (i / 3) * 14, 14, rgb(120, 200, 80), kInk, 1);
    } else {
        // Anything else: the pavilion's own animal hops.
        animalIn(x, x.home, {r.x, r.y + 10 - static_cast<int>(u * 10), r.w, r.h - 10}, x.t);
    }
}

// The pavilion with every item at rest, except `playing` in frame k.
Bitmap pavilion(const PavilionInfo& p, const std::vector<Item>& items, int playing, int k) {
    // Each call paints the whole scene anew, and items later in the list cover earlier ones. With
    // playing at -1 no index matches and everything is at rest, which is the background picture.
    Bitmap b(640, 480);
    habitat(b, p.animal);
    nameSign(b, p);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        int kk = static_cast<int>(i) == playing ? k : 0;
        // Divides by frames - 1, so the last frame reaches exactly 1 and the tests for the end
        // state in drawItem hold. With 9 frames, k = 4 gives 0.5 and k = 8 gives 1. A single frame
        // stays at 0 and avoids a division by zero.
        double t = it.frames > 1 ? static_cast<double>(kk) / (it.frames - 1) : 0;
        Ctx x{b, it.r, t, kk, it.frames, it.burnt, p.animal};
        drawItem(it.name, x);
    }
    return b;
}

}  // namespace

// Queues the background, one video per item, the script copies and their sounds. The script is
// read here to learn which videos there are, and again inside the jobs for the drawing.
void addPavilionJobs(int a, const Content& c, Jobs& j) {
    const PavilionInfo& p = kPavilions[static_cast<std::size_t>(a)];
    std::string folder = p.folder;
    // p refers to an entry of the kPavilions table, not to a local, so the job may keep the
    // reference. The content comes from o, and c is not captured.
    j.add(folder + "/POZADI.16M", [&p](Out& o) {
        auto items = itemsOf(o.content(), p);
        o.picture(std::string(p.folder) + "/POZADI.16M", pavilion(p, items, -1, 0));
    });
    std::vector<Item> items;
    try {
        items = itemsOf(c, p);
    } catch (const std::exception& e) {
        std::string msg = e.what();
        // A script that cannot be used becomes a job that throws the message, so the error comes
        // out when the jobs run and not while they are being added. The message is captured by
        // value because e is gone by then. The pavilion's videos, copies and sounds are not
        // queued.
        j.add(folder, [msg](Out&) { throw std::runtime_error(msg); });
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // i is captured by value, and the job finds its item by that index in a list it builds
        // itself. That works because itemsOf gives the same order for the same script.
        j.add(items[i].path, [&p, i](Out& o) {
            auto its = itemsOf(o.content(), p);
            std::vector<Bitmap> frames;
            // Cutting each frame from the full scene brings the background and any overlapping
            // neighbours into the video, so frame 0 matches the still picture. The cost is a whole
            // pavilion painted per frame.
            for (int k = 0; k < its[i].frames; ++k) frames.push_back(crop(pavilion(p, its, static_cast<int>(i), k), its[i].r));
            // A block that burns nothing in must end on its first frame, or the screen jumps.
            if (!its[i].burnt && !(frames.front() == frames.back()))
                throw std::runtime_error(its[i].path + ": the last frame differs from the first");
            o.video(its[i].path, std::move(frames));
        });
    }
    for (auto& [tree, rel] : c.copies(folder)) {
        // The job gets its own copies, as the loop's names no longer exist when it runs.
        std::string t = tree, r = rel;
        j.add(t, [t, r](Out& o) { o.copyText(t, r); });
        PavilionScript s = parsePavilionScript(c.read(rel));
        std::vector<std::string> sounds;
        for (auto& snd : s.sounds) {
            std::string n = snd;
            while (!n.empty() && n[0] == '\\') n.erase(0, 1);
            // The names lose their leading backslashes first, so that joining them to the folder
            // gives a single separator.
            sounds.push_back(folder + "/" + n);
        }
        std::sort(sounds.begin(), sounds.end());
        // std::unique removes only equal neighbours, so the sort has to come first. A sound used
        // several times in the script is then passed on once.
        sounds.erase(std::unique(sounds.begin(), sounds.end()), sounds.end());
        addScriptSoundJobs(c, j, sounds);
    }
}

}  // namespace mkdata
