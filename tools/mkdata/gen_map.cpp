// ZOO: the map with its seventeen places, their hover videos (the place's animal
// moving inside the video's box; frame 0 is the map itself) and the announcements.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "mkdata/art.h"
#include "mkdata/gen.h"

namespace mkdata {

namespace {

constexpr double kPi = std::numbers::pi;

// Besides choosing the fill in groundColor(), the ground decides the extras mapBase() adds:
// streaks on Water and Ice, a small tree on Forest.
enum class Ground { Grass, Water, Sand, Forest, Ice, Rock };

struct SpotArt {
    Rect animal;     // where the animal stands (inside the video's box)
    Ground ground;
    Point text;      // centre of the name's top edge: clear of every spot's box and label
};

// Per spot, in the order of kMapSpots.
constexpr SpotArt kArt[17] = {
    {{100, 362, 46, 40}, Ground::Water, {121, 410}},   // 0 sea lions
    {{336, 350, 72, 80}, Ground::Forest, {370, 449}},  // 1 monkeys
    {{498, 334, 78, 72}, Ground::Sand, {536, 428}},    // 2 zebras
    {{546, 292, 60, 34}, Ground::Sand, {507, 297}},    // 3 turtles
    {{306, 190, 40, 22}, Ground::Water, {318, 260}},   // 4 fish
    {{392, 216, 46, 62}, Ground::Ice, {414, 291}},     // 5 penguins
    {{436, 168, 48, 34}, Ground::Rock, {483, 216}},    // 6 snakes
    {{552, 170, 46, 62}, Ground::Sand, {578, 238}},    // 7 kangaroos
    {{528, 64, 40, 54}, Ground::Forest, {548, 128}},   // 8 birds
    {{394, 34, 60, 100}, Ground::Sand, {424, 12}},     // 9 ostriches
    {{264, 64, 56, 54}, Ground::Forest, {292, 127}},   // 10 bears
    {{126, 52, 62, 36}, Ground::Water, {160, 96}},     // 11 hippos
    {{58, 122, 74, 72}, Ground::Grass, {92, 200}},     // 12 elephants
    {{188, 98, 42, 134}, Ground::Sand, {212, 356}},    // 13 giraffes
    {{88, 270, 66, 52}, Ground::Sand, {61, 297}},     // 14 lions
    {{16, 8, 85, 105}, Ground::Grass, {58, 85}},      // 15 hospital
    {{228, 389, 60, 44}, Ground::Grass, {190, 444}},   // 16 guide
};

Color groundColor(Ground g) {
    switch (g) {
        case Ground::Water: return pal::water;
        case Ground::Sand: return rgb(236, 210, 140);
        case Ground::Forest: return rgb(94, 164, 78);
        case Ground::Ice: return rgb(214, 236, 248);
        case Ground::Rock: return rgb(190, 176, 160);
        case Ground::Grass: return rgb(150, 206, 110);
    }
    // Reached just for a value outside the enum, since each enumerator returns inside the switch.
    return pal::grass;
}

// The smallest rectangle that holds both: {10, 10, 20, 20} and {25, 5, 10, 10} give {10, 5, 25,
// 25}. An empty rectangle gets no special treatment, so its corner would still stretch the result.
Rect unite(const Rect& a, const Rect& b) {
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    int r = std::max(a.right(), b.right()), d = std::max(a.bottom(), b.bottom());
    return {l, t, r - l, d - t};
}

// Null when no pavilion has this spot. The callers here dereference the result unchecked, so they
// must deal with the hospital and the guide before asking.
const PavilionInfo* pavilionAt(int spot) {
    for (const auto& p : kPavilions)
        if (p.mapSpot == spot) return &p;
    return nullptr;
}

std::string spotName(int spot) {
    if (spot == kHospitalSpot) return "Hospital";
    if (spot == kGuideSpot) return "Help";
    return pavilionAt(spot)->plural;
}

Bitmap mapBase() {
    Bitmap b(640, 480);
    gradient(b, {0, 0, 640, 480}, rgb(142, 204, 104), rgb(120, 186, 88), 10);
    Canvas c(b);
    // The last point repeats the first, which closes the loop.
    const std::vector<PointF> loop = {{232, 372}, {300, 318}, {450, 318}, {520, 268}, {540, 246}, {500, 150},
                                      {440, 146}, {360, 142}, {250, 140}, {200, 100}, {110, 104}, {40, 150},
                                      {60, 240}, {70, 340}, {160, 370}, {232, 372}};
    const std::vector<std::vector<PointF>> branches = {
        {{232, 372}, {232, 480}}, {{360, 142}, {330, 170}}, {{500, 150}, {520, 130}}, {{250, 140}, {260, 125}},
        {{110, 104}, {80, 115}}, {{450, 318}, {470, 330}}, {{160, 370}, {150, 405}}};
    // The wide, darker pass finishes for the loop and all branches before the narrow one starts.
    // The second pass then covers the edges where paths meet, leaving a border of (22 - 16) / 2 =
    // 3 pixels along the outside.
    for (double w : {22.0, 16.0}) {
        Color col = w > 20 ? rgb(214, 186, 126) : pal::path;
        c.polyline(loop, w, col);
        for (auto& br : branches) c.polyline(br, w, col);
    }
    Rng rng(31);
    auto freeAt = [&](const Rect& r) {
        for (int s = 0; s < 17; ++s) {
            // Trees keep 6 pixels away from the label and the video box taken together, and also
            // off an 80 by 18 strip around the name, which may lie outside both.
            Rect u = unite(kMapSpots[static_cast<std::size_t>(s)].label, kMapSpots[static_cast<std::size_t>(s)].box);
            u = {u.x - 6, u.y - 6, u.w + 12, u.h + 12};
            if (!u.intersect(r).empty()) return false;
            Point t = kArt[s].text;
            if (!Rect{t.x - 40, t.y - 2, 80, 18}.intersect(r).empty()) return false;
        }
        return true;
    };
    for (int i = 0; i < 400; ++i) {
        int size = 22 + rng.below(20);
        // Taking the size off the map's width and height keeps the whole square on the map. The
        // braces also fix the order of the draws, x before y, so the seed gives the same places on
        // each run.
        Rect r{rng.below(640 - size), rng.below(480 - size), size, size};
        if (!freeAt(r)) continue;
        Canvas t = fitBox(b, r);
        // The test is on the attempt number, not on the trees placed, so two bushes or several
        // trees may follow one another when attempts are rejected.
        if (i % 3)
            drawTree(t, 0);
        else
            drawBush(t, mix(pal::leaf, rgb(110, 180, 80), rng.unit()));
    }
    // The enclosures.
    for (int s = 0; s < 15; ++s) {
        const MapSpot& m = kMapSpots[static_cast<std::size_t>(s)];
        // The enclosure surrounds the label as well as the animal at rest; the video box, which
        // allows for the movement, is not part of it.
        Rect u = unite(m.label, kArt[s].animal);
        Color g = groundColor(kArt[s].ground);
        c.roundRectO(u.x - 2, u.y - 2, u.w + 4, u.h + 4, 10, g, rgb(110, 80, 50), 2);
        if (kArt[s].ground == Ground::Water || kArt[s].ground == Ground::Ice) {
            // A generator of its own, seeded by the spot, keeps a change in one enclosure from
            // altering the streaks of another.
            Rng wr(static_cast<std::uint32_t>(s));
            // One streak per 300 square pixels, rounded down: an enclosure of 100 by 80 gets 8000
            // / 300 = 26.
            for (int k = 0; k < u.w * u.h / 300; ++k)
                c.line({u.x + wr.range(4, u.w - 10), u.y + wr.range(4, u.h - 4)},
                       {u.x + wr.range(4, u.w - 4), u.y + wr.range(4, u.h - 4)}, 1,
                       kArt[s].ground == Ground::Water ? lighter(g, 0.3) : rgb(240, 248, 252));
        }
        if (kArt[s].ground == Ground::Forest) {
            // The tree takes the top left corner, at most half the enclosure each way. Spot 1 is
            // at least 72 by 80, so its tree gets the full 30 by 34.
            Canvas t = fitBox(b, {u.x + 2, u.y + 2, std::min(30, u.w / 2), std::min(34, u.h / 2)});
            drawTree(t);
        }
    }
    // Spot 13's giraffe house and spot 12's pool of water.
    c.roundRectO(196, 300, 34, 40, 4, rgb(200, 140, 90), kInk, 1.5);
    c.poly({{192, 302}, {213, 286}, {234, 302}}, pal::red);
    c.ellipseO(102, 184, 14, 7, pal::water, kInk, 1);
    // The hospital and the guide's booth.
    {
        // Low enough to leave room for its name inside its clickable area.
        Canvas h = fitBox(b, {20, 8, 80, 76});
        drawHospitalBuilding(h, false);
        c.roundRectO(214, 420, 38, 46, 4, rgb(250, 210, 90), kInk, 1.5);
        c.poly({{208, 424}, {233, 404}, {258, 424}}, pal::blue);
    }
    return b;
}

// The label layer: names on the map, keyed so it can go over every frame.
Bitmap mapLabels() {
    Bitmap b(640, 480, Bitmap::Format::Color, kMagenta);
    Font f{9.75, true};
    for (int s = 0; s < 17; ++s) {
        std::string name = spotName(s);
        int w = textWidth(f, name);
        // The point is the middle of the name, hence the half width below: a name 60 pixels wide
        // at x = 121 starts at 91.
        Point t = kArt[s].text;
        drawTextHalo(b, t.x - w / 2, t.y, f, name, rgb(40, 40, 90), kMapNameHalo, 2);
    }
    return b;
}

// The moving part of a spot in frame k of n (k = 0: at rest, as on the map).
void drawSpotAnimal(Bitmap& b, int spot, int k, int n, Point shift) {
    Rect r = kArt[spot].animal.offset(shift.x, shift.y);
    Rect box = kMapSpots[static_cast<std::size_t>(spot)].box.offset(shift.x, shift.y);
    // Dividing by n and not n - 1 keeps t below 1, so the last frame is still on its way back and
    // frame 0 follows it without a repeated pose. With n = 8, frame 4 gives t = 0.5, the top of
    // the hop.
    double t = n > 1 ? static_cast<double>(k) / n : 0;
    double hop = std::sin(kPi * t);  // 0 at rest
    if (spot == kHospitalSpot) {
        Canvas c(b);
        // Lit on odd frames, so frame 0 has the lamp off, like the map.
        bool on = k % 2 == 1;
        c.circleO(box.x + 14, box.y + 12, 7, on ? rgb(255, 80, 60) : rgb(170, 60, 60), kInk, 1.5);
        if (on) c.ring(box.x + 14, box.y + 12, 10, 10, 2, rgb(255, 200, 60));
        c.roundRectO(box.x + 26, box.y + 4, 22, 20, 4, on ? rgb(255, 250, 220) : rgb(240, 240, 236), kInk, 1.5);
        c.rect(box.x + 35, box.y + 7, 4, 14, pal::red);
        c.rect(box.x + 30, box.y + 12, 14, 4, pal::red);
        return;
    }
    if (spot == kGuideSpot) {
        RabbitLook look;
        look.wave = k == 0 ? -1 : t;
        look.mouthWide = 0.6;
        look.mouth = k % 2 ? 0.5 : 0;
        double s = 0.2;
        // The figure's middle is at x = 50 in its own units, so taking off 50 * s puts it 14
        // pixels from the box's left edge.
        Canvas c(b, box.x + 14 - 50 * s, box.y + 3 - 3 * hop, s);
        drawRabbit(c, look);
        return;
    }
    const PavilionInfo* p = pavilionAt(spot);
    // Every case below moves the animal upwards or not at all, so dy needs a limit at the top of
    // the box alone; dx can go both ways and is limited on both sides.
    double dy = 0, dx = 0, phase = t;
    switch (p->animal) {
        // One hop combined with a full swing, left first and then right: at t = 0.25 the fish is 6
        // pixels left and about 10 up.
        case Animal::Fish: dy = -hop * 14; dx = -6 * std::sin(2 * kPi * t); break;
        case Animal::Kangaroo: dy = -hop * 16; dx = -18 * hop; break;
        case Animal::Penguin: dy = -hop * 50; break;
        case Animal::Bird: dy = -hop * 12; break;
        case Animal::Hippo: dy = -hop * 8; break;
        case Animal::SeaLion: dy = -hop * 4; break;
        default: dy = -hop * 5; break;
    }
    // The animal never leaves the video's box, or the map would keep a copy of it.
    dy = std::max(dy, static_cast<double>(box.y + 1 - r.y));
    // std::clamp needs its lower limit not to exceed the upper one, so the box must be at least 2
    // pixels wider than the animal.
    dx = std::clamp(dx, static_cast<double>(box.x + 1 - r.x), static_cast<double>(box.right() - 1 - r.right()));
    // The limits are whole numbers, so rounding cannot push the animal past them.
    Rect a = r.offset(static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)));
    Canvas c = fitBox(b, a, 100, 100, spot == 0 || spot == 3 || spot == 7);
    drawAnimal(c, p->animal, phase);
}

// The whole map with one spot at frame k and the others at rest. Drawing all of them matters
// because a video box may take in part of a neighbour. A spot of -1 matches none and gives the
// still map.
Bitmap mapFrame(const Bitmap& base, const Bitmap& labels, int spot, int k) {
    Bitmap b = base;
    for (int s = 0; s < 17; ++s) {
        const MapSpot& m = kMapSpots[static_cast<std::size_t>(s)];
        drawSpotAnimal(b, s, s == spot ? k : 0, m.frames, {0, 0});
    }
    // The names go on last, so a moving animal passes behind them.
    pasteKeyed(b, labels, 0, 0, kMagenta);
    return b;
}

}  // namespace

void addMapJobs(const Content& c, Jobs& j) {
    j.add("ZOO map", [](Out& o) {
        // Drawn once and shared by the background and all the videos, so outside the moving spot
        // their pixels agree.
        Bitmap base = mapBase(), labels = mapLabels();
        o.picture("ZOO/POZADI.16M", mapFrame(base, labels, -1, 0));
        for (int s = 0; s < 17; ++s) {
            const MapSpot& m = kMapSpots[static_cast<std::size_t>(s)];
            std::vector<Bitmap> frames;
            for (int k = 0; k < m.frames; ++k) frames.push_back(crop(mapFrame(base, labels, s, k), m.box));
            o.video("ZOO/" + std::to_string(s) + ".16M", std::move(frames));
        }
    });
    addSpeechJobs(c, j, "hlaseni.tsv");
}

}  // namespace mkdata
