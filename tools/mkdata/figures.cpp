/*
 * Draws the program's figures, from animals and children to beds and pens, as layered shapes on a
 * Canvas in fixed design units with y growing downwards. The order of the calls is the depth
 * order: what comes later covers what came before, so moving a line changes what is visible.
 * Shapes drawn through a Pen get an ink outline suited to the canvas scale. Moving figures turn a
 * phase into small offsets, mainly by a sine, so an animal at phase 1 looks as it did at phase 0.
 */
#include "mkdata/figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace mkdata {

namespace {

constexpr double kPi = std::numbers::pi;

struct XYR {
    double x, y, r;
};
using XYRs = std::initializer_list<XYR>;
using XYs = std::initializer_list<std::pair<double, double>>;

// Outline thickness in units: bold at large sizes, never thinner than a pixel.
double ot(const Canvas& c) { return std::max(1.3, 1.05 / c.scale()); }

// Pairs a canvas with the outline thickness for its scale: 1.3 units at scale 1, and 1.05 / 0.5 =
// 2.1 units at scale 0.5. The value is fixed at construction and the canvas is held by reference,
// so a scaled sub-canvas needs a Pen of its own, and a Pen must not outlive its canvas.
struct Pen {
    Canvas& c;
    double t;
    explicit Pen(Canvas& cv) : c(cv), t(ot(cv)) {}
    void E(double cx, double cy, double rx, double ry, Color col) { c.ellipseO(cx, cy, rx, ry, col, kInk, t); }
    void ER(double cx, double cy, double rx, double ry, double a, Color col) {
        c.ellipseRO(cx, cy, rx, ry, a, col, kInk, t);
    }
    void C(double cx, double cy, double r, Color col) { E(cx, cy, r, r, col); }
    void P(const std::vector<PointF>& p, Color col) { c.polyO(p, col, kInk, t); }
    void R(double x, double y, double w, double h, Color col) { P({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, col); }
    // A limb: a thick line with an outline.
    void L(PointF a, PointF b, double w, Color col) {
        // Ink first and wider, colour on top: with w = 6 and t = 1.3 the ink is 8.6 wide and 1.3
        // shows on each side.
        c.line(a, b, w + 2 * t, kInk);
        c.line(a, b, w, col);
    }
    void LS(const std::vector<PointF>& pts, double w, Color col) {
        // Inks the whole chain before colouring it. Done segment by segment, the ink of one would
        // cut across the colour of the one before at the joint. Fewer than two points draw
        // nothing.
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) c.line(pts[i], pts[i + 1], w + 2 * t, kInk);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) c.line(pts[i], pts[i + 1], w, col);
    }
    void eye(double x, double y, double r) {
        c.circle(x, y, r, kInk);
        c.circle(x - r * 0.35, y - r * 0.35, r * 0.35, rgb(250, 250, 246));
    }
    void smile(double x, double y, double w) {
        // w is half the width. The ends lie above the middle: with w = 5 the line runs from y -
        // 1.5 down to y + 1.25 and back up.
        c.polyline({{x - w, y - w * 0.3}, {x - w * 0.5, y + w * 0.1}, {x, y + w * 0.25}, {x + w * 0.5, y + w * 0.1},
                    {x + w, y - w * 0.3}},
                   std::max(1.0, t * 0.9), kInk);
    }
};

constexpr Color kOffWhite = rgb(250, 250, 244);

void giraffe(Pen& p, double ph) {
    const Color Y = rgb(242, 198, 92), S = rgb(178, 110, 52);
    // Offset of the head: 2.5 down at phase 0.25 and 2.5 up at 0.75. Legs and body leave it out,
    // so the feet stay put while the head nods.
    double b = std::sin(ph * 2 * kPi) * 2.5;
    p.L({18, 56}, {12, 76}, 1.5, Y);
    p.E(12, 78, 2, 3, S);
    p.R(22, 64, 6, 34, Y);
    p.R(30, 64, 6, 34, Y);
    p.R(22, 96, 6, 4, S);
    p.R(30, 96, 6, 4, S);
    p.R(44, 64, 6, 34, Y);
    p.R(52, 64, 6, 34, Y);
    p.R(44, 96, 6, 4, S);
    p.R(52, 96, 6, 4, S);
    p.E(38, 62, 22, 13, Y);
    // Two corners are fixed at the body and two carry b, so the neck stretches with the head
    // instead of coming apart from it.
    p.P({{47, 58}, {58, 53}, {76, 19 + b}, {66, 15 + b}}, Y);
    p.L({69, 9 + b}, {68, 2 + b}, 1.6, S);
    p.L({76, 9 + b}, {77, 2 + b}, 1.6, S);
    p.C(68, 2 + b, 1.8, S);
    p.C(77, 2 + b, 1.8, S);
    p.E(65, 10 + b, 3.5, 2, Y);
    p.E(74, 14 + b, 10, 6.5, Y);
    p.E(82, 16 + b, 5, 4.5, rgb(236, 180, 110));
    p.eye(75, 12 + b, 1.6);
    for (auto [x, y, r] : XYRs{{28.0, 58.0, 3.5}, {38.0, 55.0, 3.0}, {49.0, 60.0, 3.5}, {31.0, 68.0, 3.0},
                           {43.0, 68.0, 3.2}, {21.0, 63.0, 2.5}})
        p.c.ellipse(x, y, r, r * 0.8, S);
    for (auto [x, y] : XYs{{58.0, 46.0}, {63.0, 37.0}, {68.0, 28.0 + b * 0.6}}) p.c.ellipse(x, y, 2.6, 2.2, S);
}

void ostrich(Pen& p, double ph) {
    const Color F = rgb(74, 62, 64), L = rgb(234, 168, 150);
    double b = std::sin(ph * 2 * kPi) * 3;
    p.LS({{38, 58}, {34, 80}, {34, 98}}, 3, L);
    p.LS({{48, 58}, {54, 80}, {56, 98}}, 3, L);
    p.L({30, 99}, {40, 99}, 2, L);
    p.L({52, 99}, {62, 99}, 2, L);
    p.C(18, 44, 7, kOffWhite);
    p.C(22, 37, 6, kOffWhite);
    p.E(42, 48, 24, 15, F);
    p.E(40, 46, 13, 8, rgb(104, 90, 92));
    // The lowest joint is fixed in the body and the upper two move by b; head, beak and eye must
    // use the same b to stay on the neck.
    p.LS({{60, 42}, {66, 26 + b}, {67, 12 + b}}, 5, L);
    p.E(70, 10 + b, 6.5, 5.5, L);
    p.P({{75, 8 + b}, {85, 11 + b}, {75, 13.5 + b}}, pal::orange);
    p.eye(71, 8.5 + b, 1.8);
}

void penguin(Pen& p, double ph) {
    const Color D = rgb(46, 54, 80), O = pal::orange;
    double f = std::sin(ph * 2 * kPi) * 6;
    p.E(42, 98, 7, 3, O);
    p.E(58, 98, 7, 3, O);
    // The flippers mirror each other around x = 50. At phase 0.25 f is 6 and the tips stand at
    // (20.2, 86) and (79.8, 86), lower and further out. The body drawn next hides their roots.
    p.P({{32, 52}, {22 - f * 0.3, 80 + f}, {32, 76}}, D);
    p.P({{68, 52}, {78 + f * 0.3, 80 + f}, {68, 76}}, D);
    p.E(50, 64, 20, 33, D);
    p.c.ellipse(50, 72, 13, 24, kOffWhite);
    p.c.ellipse(45, 30, 5, 6, kOffWhite);
    p.c.ellipse(55, 30, 5, 6, kOffWhite);
    p.eye(45.5, 30, 1.9);
    p.eye(54.5, 30, 1.9);
    p.P({{46.5, 35}, {53.5, 35}, {50, 41}}, O);
    p.c.ellipse(42, 39, 2.5, 1.5, pal::pink);
    p.c.ellipse(58, 39, 2.5, 1.5, pal::pink);
}

void fish(Pen& p, double ph) {
    const Color O = pal::orange, W = kOffWhite;
    double w = std::sin(ph * 2 * kPi) * 5;
    // Both outer corners of the tail move by w while its root and notch stay, which makes the
    // flick.
    p.P({{24, 60}, {6, 47 + w}, {9, 60}, {6, 73 + w}}, rgb(230, 120, 40));
    p.P({{38, 46}, {50, 34}, {58, 46}}, rgb(230, 120, 40));
    p.P({{44, 74}, {50, 84}, {56, 74}}, rgb(230, 120, 40));
    p.E(46, 60, 28, 17, O);
    p.c.ellipse(36, 60, 3, 14.5, W);
    p.c.ellipse(52, 60, 3, 15.5, W);
    p.C(62, 55, 4.2, W);
    p.c.circle(63, 55.5, 2.2, kInk);
    p.c.polyline({{70, 64}, {73, 63}}, 1.2, kInk);
    // The bubbles take different shares of w, so they drift apart: at w = 5 they stand at y 39.5
    // and 28.
    p.c.ring(80, 42 - w * 0.5, 3, 3, 1.2, rgb(210, 236, 250));
    p.c.ring(86, 32 - w * 0.8, 2.2, 2.2, 1.0, rgb(210, 236, 250));
}

void bird(Pen& p, double ph) {
    const Color R = pal::red, B = pal::blue, Yw = pal::yellow;
    // The negative half of the sine is cut to 0, so the wing lifts in the first half of the cycle
    // and rests in the second. At phase 0.25 it is 5 units higher and its angle has gone from -0.2
    // to -0.6.
    double up = std::max(0.0, std::sin(ph * 2 * kPi)) * 10;
    p.L({8, 90}, {94, 86}, 4, pal::trunk);
    p.E(16, 86, 6, 3, pal::leaf);
    p.E(88, 82, 6, 3, pal::leaf);
    p.P({{44, 70}, {34, 99}, {46, 97}}, B);
    p.P({{48, 72}, {46, 99}, {56, 97}}, Yw);
    p.E(52, 58, 16, 22, R);
    p.ER(44, 58 - up * 0.5, 9, 17, -0.2 - up * 0.04, B);
    p.c.ellipse(44, 66 - up * 0.5, 5, 6, Yw);
    p.C(57, 34, 13, R);
    p.c.ellipse(61, 34, 6, 7, pal::cream);
    p.eye(61.5, 32, 2.1);
    p.P({{67, 32}, {76, 37}, {70, 45}, {67, 41}}, rgb(232, 204, 130));
    p.L({48, 80}, {46, 88}, 1.5, rgb(120, 110, 100));
    p.L({56, 80}, {58, 88}, 1.5, rgb(120, 110, 100));
}

void monkey(Pen& p, double ph) {
    const Color Br = rgb(150, 100, 60), T = rgb(228, 188, 142);
    // A bare sine from -1 to 1. The arm's end and the hand both use a * 6 and must be changed
    // together; the hand runs between y 38 and 50.
    double a = std::sin(ph * 2 * kPi);
    p.LS({{34, 84}, {16, 80}, {9, 64}, {15, 52}, {24, 55}}, 3, Br);
    p.E(40, 94, 9, 5, Br);
    p.E(60, 94, 9, 5, Br);
    p.L({36, 62}, {25, 78}, 6, Br);
    p.C(24, 80, 4, T);
    p.L({64, 62}, {78, 46 - a * 6}, 6, Br);
    p.C(79, 44 - a * 6, 4, T);
    p.E(50, 72, 16, 20, Br);
    p.c.ellipse(50, 76, 10, 13, T);
    p.C(33, 40, 6, T);
    p.C(67, 40, 6, T);
    p.C(50, 40, 16, Br);
    p.c.ellipse(50, 44, 11.5, 10, T);
    p.c.ellipse(45, 38, 4, 4.5, T);
    p.c.ellipse(55, 38, 4, 4.5, T);
    p.eye(45, 39, 2);
    p.eye(55, 39, 2);
    p.c.ellipse(48, 45, 1, 0.8, kInk);
    p.c.ellipse(52, 45, 1, 0.8, kInk);
    p.smile(50, 49, 4.5);
}

void lion(Pen& p, double ph) {
    const Color Y = rgb(236, 186, 88), M = rgb(198, 112, 42);
    double a = std::sin(ph * 2 * kPi) * 4;
    p.LS({{22, 68}, {10, 62 - a}, {7, 50 - a}}, 2.5, Y);
    p.C(7, 48 - a, 4, M);
    p.R(24, 70, 8, 28, Y);
    p.R(33, 72, 8, 26, Y);
    p.R(52, 72, 8, 26, Y);
    p.R(61, 70, 8, 28, Y);
    p.E(44, 70, 24, 14, Y);
    // The pairs repeat the left edge and width of the four legs above, so a paw is centred under
    // its leg; moving a leg means changing its pair too.
    for (auto [x, w] : XYs{{24.0, 8.0}, {33.0, 8.0}, {52.0, 8.0}, {61.0, 8.0}}) p.E(x + w / 2, 98, 5, 2.5, Y);
    std::vector<PointF> mane;
    // Eighteen points, 20 degrees apart, switch between radius 22 and 17 and so form nine spikes.
    // The face is drawn afterwards and covers the middle.
    for (int i = 0; i < 18; ++i) {
        double an = 2 * kPi * i / 18;
        double r = i % 2 ? 17 : 22;
        mane.push_back({66 + r * std::cos(an), 46 + r * std::sin(an)});
    }
    p.P(mane, M);
    p.C(57, 35, 4, Y);
    p.C(75, 35, 4, Y);
    p.C(66, 48, 12, Y);
    p.eye(61.5, 45, 1.8);
    p.eye(70.5, 45, 1.8);
    p.c.ellipse(66, 52, 6, 4.5, rgb(248, 220, 160));
    p.P({{63.5, 49.5}, {68.5, 49.5}, {66, 52.5}}, rgb(120, 70, 50));
    p.smile(66, 55, 3.5);
}

void elephant(Pen& p, double ph) {
    const Color G = rgb(170, 174, 186), D = rgb(140, 144, 160);
    double s = std::sin(ph * 2 * kPi) * 5;
    p.L({13, 54}, {8, 70}, 2, G);
    p.R(20, 66, 12, 32, D);
    p.R(33, 66, 12, 32, D);
    p.R(50, 68, 12, 30, G);
    p.R(63, 66, 12, 32, G);
    p.E(40, 58, 28, 22, G);
    for (double x : {26.0, 39.0, 56.0, 69.0}) p.c.ellipse(x, 97, 4.5, 1.5, rgb(220, 222, 228));
    // The swing grows towards the tip: at s = 5 the third joint shifts by 1.5 and the last by 5,
    // while the first two hold the trunk to the head.
    p.LS({{80, 50}, {87, 64}, {88 + s * 0.3, 78}, {84 + s, 86}}, 7, G);
    p.C(70, 44, 16, G);
    p.E(59, 45, 12, 16, D);
    p.c.ellipse(59, 45, 7, 11, pal::pink);
    p.P({{77, 56}, {84, 61}, {80, 64}}, pal::cream);
    p.eye(75, 38, 1.9);
}

void sealion(Pen& p, double ph) {
    const Color B = rgb(122, 100, 90), L = rgb(160, 136, 122);
    double b = std::sin(ph * 2 * kPi) * 4;
    p.P({{16, 86}, {3, 97}, {20, 98}}, B);
    p.E(40, 82, 28, 14, B);
    p.ER(62, 60, 12, 22, 0.25, B);
    p.E(58, 93, 11, 4, L);
    p.E(70, 34, 11, 9, B);
    p.E(79, 37, 6.5, 4.5, L);
    p.c.circle(84, 35.5, 1.8, kInk);
    p.eye(70, 31, 1.8);
    // The offset doubles at the far end, so the whiskers fan out: y 36.5 to 40.5 at the muzzle, 34
    // to 42 at the tips.
    for (double dy : {-1.5, 0.5, 2.5}) p.c.line({80, 38 + dy}, {90, 37 + dy * 2}, 0.6, kInk);
    // abs() makes the ball rise twice per cycle, from y 16 to 12, and keeps it from sinking into
    // the head. The three ellipses share by to move as one.
    double by = 16 - std::abs(b);
    p.C(82, by, 8, pal::red);
    p.c.ellipse(82, by, 3.5, 7.8, pal::yellow);
    p.c.ellipse(82, by, 8, 2, pal::blue);
}

void bear(Pen& p, double ph) {
    const Color B = rgb(146, 96, 56), L = rgb(198, 152, 106);
    // Used as an angle, not a shift: the right arm keeps its centre and turns between -0.7 and
    // 0.1.
    double a = std::sin(ph * 2 * kPi) * 0.4;
    p.E(34, 92, 10, 8, B);
    p.E(66, 92, 10, 8, B);
    p.ER(28, 66, 7, 13, 0.3, B);
    p.ER(72, 62, 7, 13, -0.3 - a, B);
    p.E(50, 68, 24, 24, B);
    p.c.ellipse(50, 72, 15, 16, L);
    p.C(36, 20, 6, B);
    p.C(64, 20, 6, B);
    p.c.circle(36, 20, 3, L);
    p.c.circle(64, 20, 3, L);
    p.C(50, 34, 17, B);
    p.c.ellipse(50, 41, 8.5, 6.5, L);
    p.c.ellipse(50, 38, 3.2, 2.2, kInk);
    p.eye(43, 30, 1.9);
    p.eye(57, 30, 1.9);
    p.smile(50, 43, 3.2);
}

// Vertical stripes across an ellipse, each from its top edge to its bottom edge.
void stripesIn(Canvas& c, double cx, double cy, double rx, double ry, double x0, double x1, double step, double w,
               Color col) {
    for (double x = x0; x <= x1; x += step) {
        // u is the distance from the centre as a share of the radius. Beyond 1 the square root
        // would get a negative argument; the limit of 0.95 also drops stubs at the rim. The
        // zebra's stripe at x 22 has u = -0.75 and a half height of 13 * 0.66 * 0.92, about 7.9.
        double u = (x - cx) / rx;
        if (std::abs(u) >= 0.95) continue;
        double h = ry * std::sqrt(1 - u * u) * 0.92;
        c.poly({{x - w / 2, cy - h}, {x + w / 2 + 1, cy - h}, {x + w / 2, cy + h}, {x - w / 2 - 1, cy + h}}, col);
    }
}

void zebra(Pen& p, double ph) {
    const Color W = rgb(244, 244, 238), S = rgb(48, 48, 56);
    double b = std::sin(ph * 2 * kPi) * 2;
    p.L({16, 56}, {12, 74}, 1.6, W);
    p.E(12, 76, 2, 3, S);
    for (double x : {22.0, 30.0, 48.0, 56.0}) {
        // Back legs start at y 62 and front legs at 64; heights of 36 and 34 bring both pairs down
        // to 98.
        p.R(x, x < 40 ? 62 : 64, 6, x < 40 ? 36 : 34, W);
        for (double y = 70; y < 94; y += 6) p.c.rect(x + 0.5, y, 5, 2, S);
        p.R(x, 96, 6, 4, S);
    }
    p.E(40, 58, 24, 13, W);
    stripesIn(p.c, 40, 58, 24, 13, 22, 58, 6, 2.5, S);
    p.P({{50, 56}, {60, 52}, {72, 26 + b}, {63, 22 + b}}, W);
    // The share of b grows from 0 for the lowest stripe to 0.75 for the highest, to follow a neck
    // that is fixed at the body and moves at the head.
    for (double k = 0; k < 4; ++k)
        p.c.line({56 + k * 3.5, 50 - k * 7 + b * k / 4}, {63 + k * 3, 53 - k * 8 + b * k / 4}, 1.8, S);
    p.L({58, 50}, {64, 22 + b}, 2.5, S);
    p.P({{61, 20 + b}, {73, 18 + b}, {83, 36 + b}, {76, 40 + b}}, W);
    p.E(80, 38 + b, 4.5, 3.8, S);
    p.P({{63, 20 + b}, {62, 12 + b}, {67, 18 + b}}, W);
    p.eye(71, 25 + b, 1.6);
}

void kangaroo(Pen& p, double ph) {
    const Color T = rgb(206, 152, 100), L = rgb(236, 202, 160);
    // Half a sine per cycle, hence one leap: 0 at phase 0, 8 units up at 0.5 and back to 0 at 1.
    // Between 1 and 2 the body would sink instead, so the phase has to stay within 0..1.
    double hop = -std::sin(ph * kPi) * 8;
    p.P({{32, 80 + hop}, {4, 98}, {10, 100}, {40, 90 + hop}}, T);
    p.E(50, 97 + hop * 0.3, 16, 3.5, T);
    p.E(40, 80 + hop, 14, 14, T);
    p.ER(52, 60 + hop, 14, 24, 0.2, T);
    p.c.ellipse(56, 68 + hop, 9, 10, L);
    p.C(58, 60 + hop, 4.5, T);
    p.eye(59.5, 59 + hop, 1.0);
    p.L({60, 48 + hop}, {68, 56 + hop}, 3, T);
    p.ER(51, 14 + hop, 3, 9, -0.25, T);
    p.ER(58, 12 + hop, 3, 9, 0.15, T);
    p.E(58, 28 + hop, 9, 8, T);
    p.E(66, 31 + hop, 7, 5, T);
    p.c.circle(72, 30 + hop, 1.5, kInk);
    p.eye(58, 26 + hop, 1.8);
}

void snake(Pen& p, double ph) {
    const Color G = rgb(96, 178, 74), Yw = rgb(232, 220, 96);
    std::vector<PointF> body;
    // The phase sends a wave along the body. The point added after the loop does not move, and
    // neither does the head, so the two stay joined.
    for (double x = 8; x <= 76; x += 4) body.push_back({x, 86 + 7 * std::sin(x / 9 + ph * 2 * kPi)});
    body.push_back({82, 76});
    p.LS(body, 10, G);
    for (std::size_t i = 1; i + 1 < body.size(); i += 2) p.c.circle(body[i].x, body[i].y, 2, Yw);
    p.E(86, 70, 9.5, 7, G);
    p.eye(88, 67, 1.8);
    p.c.polyline({{95, 72}, {100, 71}}, 1.0, pal::red);
    p.c.polyline({{100, 71}, {103, 69}}, 0.9, pal::red);
    p.c.polyline({{100, 71}, {103, 73}}, 0.9, pal::red);
}

void hippo(Pen& p, double ph) {
    const Color H = rgb(160, 138, 170), L = rgb(208, 186, 206);
    double m = std::max(0.0, std::sin(ph * 2 * kPi)) * 9;
    // A height of 100 - y brings legs with different tops to the same ground line.
    for (auto [x, y] : XYs{{20.0, 74.0}, {33.0, 76.0}, {55.0, 76.0}, {68.0, 74.0}}) p.R(x, y, 12, 100 - y, H);
    p.E(46, 64, 32, 20, H);
    p.C(68, 38, 4, H);
    p.C(82, 38, 4, H);
    p.E(76, 50, 15, 13, H);
    // Centre and half height both grow by m / 2, so the upper edge stays at y 52 while the lower
    // drops from 72 to 72 + m: the jaw opens downwards.
    p.E(82, 62 + m * 0.5, 14, 10 + m * 0.5, L);
    p.c.ellipse(78, 58, 1.5, 1.2, kInk);
    p.c.ellipse(86, 58, 1.5, 1.2, kInk);
    p.c.polyline({{72, 66 + m}, {82, 68 + m}, {92, 66 + m}}, 1.2, kInk);
    p.eye(71, 44, 1.9);
    p.eye(81, 44, 1.9);
}

void turtle(Pen& p, double ph) {
    const Color S = rgb(92, 150, 66), L = rgb(172, 202, 92), D = rgb(70, 120, 50);
    double h = std::sin(ph * 2 * kPi) * 3;
    p.E(28, 90, 7, 6, L);
    p.E(68, 90, 7, 6, L);
    p.E(84 + h, 76, 9, 8, L);
    p.eye(87 + h, 74, 1.7);
    p.smile(88 + h, 79, 2.5);
    std::vector<PointF> dome;
    for (int i = 0; i <= 24; ++i) {
        // Angles from pi to 2 pi have negative sines, which gives the upper half: from (17, 84)
        // over (48, 58) to (79, 84). The rim line drawn last covers the flat bottom.
        double a = kPi + kPi * i / 24;
        dome.push_back({48 + 31 * std::cos(a), 84 + 26 * std::sin(a)});
    }
    p.P(dome, S);
    for (auto [x, y, r] : XYRs{{36.0, 72.0, 6.0}, {50.0, 66.0, 6.5}, {63.0, 73.0, 5.5}, {44.0, 80.0, 4.0},
                           {57.0, 80.0, 4.0}})
        p.c.ellipseO(x, y, r, r * 0.8, lighter(S, 0.25), D, 0.8);
    p.L({18, 84}, {78, 84}, 3, D);
}

}  // namespace

void drawAnimal(Canvas& c, Animal a, double phase) {
    Pen p(c);
    // A value without a case draws nothing, so a new animal needs both a function and a line here.
    switch (a) {
        case Animal::Giraffe: giraffe(p, phase); break;
        case Animal::Ostrich: ostrich(p, phase); break;
        case Animal::Penguin: penguin(p, phase); break;
        case Animal::Fish: fish(p, phase); break;
        case Animal::Bird: bird(p, phase); break;
        case Animal::Monkey: monkey(p, phase); break;
        case Animal::Lion: lion(p, phase); break;
        case Animal::Elephant: elephant(p, phase); break;
        case Animal::SeaLion: sealion(p, phase); break;
        case Animal::Bear: bear(p, phase); break;
        case Animal::Zebra: zebra(p, phase); break;
        case Animal::Kangaroo: kangaroo(p, phase); break;
        case Animal::Snake: snake(p, phase); break;
        case Animal::Hippo: hippo(p, phase); break;
        case Animal::Turtle: turtle(p, phase); break;
    }
}

void drawAnimalResting(Canvas& c, Animal a, bool happy) {
    // The animal sits on the bed's mattress, a little smaller, with a plaster when ill.
    Canvas sub = c.sub(18, -34, 0.72);
    // A fixed phase gives a still pose. The animal goes through the scaled sub-canvas, while the
    // heart and star below are drawn on c and keep its coordinates and scale.
    drawAnimal(sub, a, 0.12);
    if (happy) {
        drawHeart(c, 86, 10, 6, pal::red);
        drawStar(c, 12, 8, 5, pal::yellow, kInk);
    }
}

void drawRabbit(Canvas& c, const RabbitLook& k) {
    Pen p(c);
    const Color F = rgb(214, 204, 194), Lt = rgb(246, 242, 236), In = pal::pink;
    const Color Vest = k.coat ? rgb(244, 246, 246) : rgb(64, 110, 200);
    // Added to both ears, so they lean the same way rather than spread: at earTilt 1 the angles go
    // from -0.16 and 0.16 to 0.04 and 0.36.
    double tilt = k.earTilt * 0.2;
    p.ER(38, 36, 9, 31, -0.16 + tilt, F);
    c.ellipseR(38, 38, 4.5, 24, -0.16 + tilt, In);
    p.ER(62, 36, 9, 31, 0.16 + tilt, F);
    c.ellipseR(62, 38, 4.5, 24, 0.16 + tilt, In);
    // Arms behind the body when down.
    bool waving = k.wave >= 0;
    if (!waving) p.ER(78, 146, 8, 22, -0.2, F);
    p.ER(22, 146, 8, 22, 0.2, F);
    p.E(36, 194, 14, 6, F);
    p.E(64, 194, 14, 6, F);
    p.E(50, 150, 30, 40, F);
    c.ellipse(50, 156, 19, 30, Lt);
    if (k.coat) {
        p.P({{22, 124}, {44, 122}, {50, 150}, {46, 186}, {24, 182}, {20, 150}}, Vest);
        p.P({{78, 124}, {56, 122}, {50, 150}, {54, 186}, {76, 182}, {80, 150}}, Vest);
        c.ellipse(34, 160, 6, 4, rgb(200, 210, 216));
        c.rect(30, 158, 8, 1.5, pal::red);
        c.rect(33.2, 155, 1.5, 8, pal::red);
    } else {
        p.P({{24, 126}, {44, 124}, {46, 176}, {26, 172}, {21, 150}}, Vest);
        p.P({{76, 126}, {56, 124}, {54, 176}, {74, 172}, {79, 150}}, Vest);
        for (double y : {140.0, 152.0, 164.0}) p.C(44.5, y, 1.8, pal::yellow);
    }
    p.P({{50, 118}, {38, 111}, {38, 125}}, pal::red);
    p.P({{50, 118}, {62, 111}, {62, 125}}, pal::red);
    p.C(50, 118, 3, pal::red);
    if (waving) {
        // An angle in radians from the shoulder; negative points upwards. At wave 0 the hand lies
        // at about (101, 105), and it swings 0.3 radians either way.
        double a = -0.85 + std::sin(k.wave * 2 * kPi) * 0.3;
        double ex = 76 + std::cos(a) * 38, ey = 134 + std::sin(a) * 38;
        p.L({74, 134}, {ex, ey}, 13, F);
        p.C(ex, ey, 8, F);
    }
    if (k.holdsBottle) {
        p.R(14, 150, 12, 18, rgb(120, 190, 230));
        p.R(16, 144, 8, 6, pal::red);
        p.C(22, 162, 6, F);
    }
    p.C(50, 84, 27, F);
    c.ellipse(50, 96, 18, 12, Lt);
    if (k.blink) {
        c.line({37, 80}, {45, 80}, 1.8, kInk);
        c.line({55, 80}, {63, 80}, 1.8, kInk);
    } else {
        c.ellipse(41, 80, 4.2, 5.8, kInk);
        c.ellipse(59, 80, 4.2, 5.8, kInk);
        c.circle(39.8, 77.8, 1.6, kOffWhite);
        c.circle(57.8, 77.8, 1.6, kOffWhite);
    }
    c.ellipse(34, 92, 4, 2.5, rgb(246, 186, 190));
    c.ellipse(66, 92, 4, 2.5, rgb(246, 186, 190));
    c.ellipse(50, 90, 3.6, 2.6, rgb(226, 110, 130));
    for (double s : {-1.0, 1.0}) {
        c.line({50 + s * 6, 92}, {50 + s * 22, 88}, 0.8, kInk);
        c.line({50 + s * 6, 94}, {50 + s * 22, 95}, 0.8, kInk);
    }
    // Up to 0.05 the mouth is a line, above that an ellipse: mouth 1 and mouthWide 1 give rx 6.5
    // and ry 6. Tongue and teeth are placed by shares of ry, so they move as it opens; the teeth
    // stop growing at 3 units.
    if (k.mouth <= 0.05) {
        p.smile(kRabbitMouthX, kRabbitMouthY - 1.5, 5 + 2 * k.mouthWide);
    } else {
        double rx = 3.5 + 3 * k.mouthWide, ry = 1.5 + 4.5 * k.mouth;
        c.ellipseO(kRabbitMouthX, kRabbitMouthY + ry * 0.3, rx, ry, rgb(150, 40, 56), kInk, 1.0);
        c.ellipse(kRabbitMouthX, kRabbitMouthY + ry * 0.9, rx * 0.6, ry * 0.45, rgb(240, 130, 150));
        c.rect(kRabbitMouthX - 2, kRabbitMouthY - ry * 0.7 + ry * 0.3, 4, std::min(3.0, ry), kOffWhite);
    }
    if (k.nurse) {
        p.P({{30, 62}, {70, 62}, {64, 48}, {36, 48}}, kOffWhite);
        c.rect(47.5, 50, 5, 10, pal::red);
        c.rect(45, 52.5, 10, 5, pal::red);
    }
}

void drawDoctor(Canvas& c, double step, bool thumbsUp) {
    Pen p(c);
    const Color Skin = rgb(242, 204, 172), Coat = rgb(240, 244, 246), Tr = rgb(60, 70, 110), Hair = rgb(110, 70, 40);
    p.R(36, 172, 11, 24, Tr);
    p.R(53, 172, 11, 24, Tr);
    p.E(40, 197, 9, 4, kInk);
    p.E(60, 197, 9, 4, kInk);
    p.P({{28, 66}, {72, 66}, {80, 178}, {20, 178}}, Coat);
    c.line({50, 70}, {50, 178}, 1.0, rgb(190, 196, 200));
    p.P({{42, 66}, {58, 66}, {50, 84}}, rgb(120, 180, 220));
    // Left arm holds a clipboard.
    p.L({30, 72}, {22, 118}, 10, Coat);
    p.R(12, 104, 22, 28, rgb(190, 140, 90));
    c.rect(15, 108, 16, 20, kOffWhite);
    for (double y : {112.0, 117.0, 122.0}) c.line({17, y}, {29, y}, 0.8, rgb(120, 130, 150));
    p.C(22, 118, 5, Skin);
    // Right arm with the stethoscope, moving with the step.
    double a = -0.6 + std::sin(step * 2 * kPi) * 0.5;
    double hx = 70 + std::cos(a) * 34, hy = 76 - std::sin(a) * 34;
    if (thumbsUp) hx = 88, hy = 60;
    p.L({70, 72}, {hx, hy}, 10, Coat);
    p.C(hx, hy, 5, Skin);
    if (thumbsUp) p.R(hx - 1.5, hy - 12, 3.5, 8, Skin);
    c.polyline({{42, 70}, {40, 90}, {50, 100}, {60, 90}, {58, 70}}, 1.6, rgb(90, 96, 110));
    // The tube ends in the moving hand, so it is left out for the thumbs-up; the loop around the
    // neck stays.
    if (!thumbsUp) {
        c.line({50, 100}, {hx, hy}, 1.4, rgb(90, 96, 110));
        p.C(hx + 3, hy + 3, 3.5, rgb(180, 186, 196));
    }
    p.C(50, 40, 19, Skin);
    p.P({{31, 36}, {34, 20}, {50, 14}, {66, 20}, {69, 36}, {62, 26}, {40, 26}}, Hair);
    p.C(50, 22, 6, rgb(214, 220, 226));
    c.circle(50, 22, 2.5, rgb(250, 250, 240));
    p.eye(43, 40, 2);
    p.eye(57, 40, 2);
    c.ellipse(50, 46, 2, 1.5, rgb(220, 150, 130));
    p.smile(50, 51, 5);
    c.ellipse(38, 48, 3, 2, rgb(246, 180, 170));
    c.ellipse(62, 48, 3, 2, rgb(246, 180, 170));
}

// The frame is 64 wide and 100 high. The shift of -18 brings figures drawn around x = 50 to 32,
// its middle.
Canvas childCanvas(Bitmap& b, const Rect& r) { return Canvas::fit(b, r, 64, 100).sub(-18, 0, 1); }

// figure must not be negative, as remainders of it index the colour tables. Numbers below 6 are
// boys, the rest girls, and shirts repeat from 12 on. Figure 7 gets skin 1, hair (7 * 5 + 1) % 4 =
// 0 and shirt 7.
void drawChild(Canvas& c, int figure, bool lit) {
    Pen p(c);
    static const Color skins[] = {rgb(246, 212, 182), rgb(224, 176, 130), rgb(170, 118, 82)};
    static const Color hairs[] = {rgb(110, 70, 40), rgb(50, 40, 36), rgb(232, 196, 100), rgb(196, 90, 40)};
    static const Color shirts[] = {rgb(230, 70, 60), rgb(60, 120, 220), rgb(80, 180, 90), rgb(250, 190, 40),
                                   rgb(150, 90, 200), rgb(240, 130, 40), rgb(236, 96, 150), rgb(70, 190, 200),
                                   rgb(160, 200, 60), rgb(120, 100, 230), rgb(250, 150, 170), rgb(60, 160, 120)};
    bool girl = figure >= 6;
    Color skin = skins[figure % 3], hair = hairs[(figure * 5 + 1) % 4], shirt = shirts[figure % 12];
    if (lit) {
        c.ellipse(50, 52, 36, 50, rgb(255, 236, 130));
        c.ellipse(50, 52, 31, 45, rgb(255, 246, 190));
    }
    Color trousers = girl ? shirt : rgb(60, 80, 140);
    bool longHair = girl && figure % 2 == 1;
    // Long hair has to be painted before head and shoulders to lie behind them. Girls with an even
    // number get a bunch on each side further down instead.
    if (longHair) {
        p.E(50, 26, 20, 17, hair);
        p.R(31, 26, 38, 16, hair);
    }
    p.R(38, 70, 9, 24, girl ? skin : trousers);
    p.R(53, 70, 9, 24, girl ? skin : trousers);
    p.E(41, 96, 8, 4, rgb(90, 60, 50));
    p.E(59, 96, 8, 4, rgb(90, 60, 50));
    double wave = figure % 2 ? -0.6 : 0.3;
    p.L({34, 42}, {22, 60}, 7, shirt);
    p.C(21, 62, 4.5, skin);
    p.L({66, 42}, {78 + wave * 4, 56 + wave * 10}, 7, shirt);
    p.C(79 + wave * 4, 58 + wave * 10, 4.5, skin);
    if (girl)
        p.P({{36, 38}, {64, 38}, {74, 76}, {26, 76}}, shirt);
    else
        p.P({{34, 38}, {66, 38}, {68, 74}, {32, 74}}, shirt);
    c.rect(46, 38, 8, 4, lighter(shirt, 0.4));
    if (girl && figure % 2 == 0) {
        p.E(30, 26, 6, 10, hair);
        p.E(70, 26, 6, 10, hair);
    }
    p.C(50, 22, 16, skin);
    // Hair on top.
    std::vector<PointF> top;
    // Traces the upper half of an ellipse from left to right; the two points added after it cut
    // straight across the forehead and leave the face free.
    for (int i = 0; i <= 16; ++i) {
        double a = kPi + kPi * i / 16;
        top.push_back({50 + 17 * std::cos(a), 20 + 15 * std::sin(a)});
    }
    top.push_back({64, 18});
    top.push_back({36, 18});
    p.P(top, hair);
    if (!girl && figure % 3 == 2) p.P({{32, 12}, {68, 12}, {76, 16}, {34, 18}}, shirt);  // a cap
    if (girl) p.C(64, 10, 3.5, pal::red);
    p.eye(44, 23, 1.8);
    p.eye(56, 23, 1.8);
    c.ellipse(40, 28, 2.5, 1.5, rgb(246, 170, 170));
    c.ellipse(60, 28, 2.5, 1.5, rgb(246, 170, 170));
    p.smile(50, 29, 4);
}

void drawFlyingBird(Canvas& c, int wing, Color body) {
    Pen p(c);
    // wing 0 is up, 1 level and any other value down. The offset serves both wings: one is drawn
    // before the body and so behind it, the other after it.
    double wy = wing == 0 ? -30 : wing == 1 ? 0 : 26;
    p.P({{46, 50}, {20, 40 + wy}, {8, 42 + wy}, {38, 58}}, darker(body, 0.2));
    p.E(50, 56, 24, 14, body);
    p.P({{26, 56}, {10, 50}, {12, 66}}, darker(body, 0.25));
    p.C(74, 46, 11, body);
    p.P({{83, 43}, {96, 47}, {83, 51}}, pal::orange);
    p.eye(77, 43, 2.2);
    p.P({{54, 50}, {70, 40 + wy}, {84, 36 + wy}, {62, 58}}, lighter(body, 0.2));
    c.ellipse(52, 62, 10, 5, lighter(body, 0.5));
}

void drawTree(Canvas& c, double sway) {
    Pen p(c);
    p.R(44, 58, 12, 42, pal::trunk);
    // sway shifts the crown by 3 units per 1 and leaves the trunk alone; the highlights below need
    // the same shift.
    for (auto [x, y, r] : XYRs{{38.0, 48.0, 20.0}, {62.0, 48.0, 20.0}, {50.0, 30.0, 24.0}})
        p.C(x + sway * 3, y, r, pal::leaf);
    c.circle(44 + sway * 3, 26, 6, lighter(pal::leaf, 0.25));
    c.circle(62 + sway * 3, 42, 5, lighter(pal::leaf, 0.25));
}

void drawBush(Canvas& c, Color col) {
    Pen p(c);
    p.C(32, 80, 18, col);
    p.C(68, 80, 18, col);
    p.C(50, 70, 22, col);
    // The box has no outline and spans x 14 to 86, where the outer circles end, so it paints over
    // the ink inside the bush. The line after it gives the flat bottom its edge.
    c.rect(14, 80, 72, 20, col);
    c.line({14 + p.t, 100}, {86 - p.t, 100}, p.t * 2, kInk);
    c.circle(42, 66, 5, lighter(col, 0.25));
}

void drawCloud(Canvas& c) {
    const Color W = rgb(250, 252, 252);
    c.circle(30, 60, 18, W);
    c.circle(52, 48, 24, W);
    c.circle(74, 60, 17, W);
    c.rect(30, 60, 44, 18, W);
    c.ellipse(52, 72, 40, 8, W);
}

void drawSun(Canvas& c) {
    for (int i = 0; i < 12; ++i) {
        double a = 2 * kPi * i / 12;
        c.line({50 + 30 * std::cos(a), 50 + 30 * std::sin(a)}, {50 + 46 * std::cos(a), 50 + 46 * std::sin(a)}, 5,
               rgb(252, 200, 40));
    }
    c.circleO(50, 50, 24, pal::yellow, rgb(240, 170, 30), 2);
}

void drawFlower(Canvas& c, Color petals) {
    c.line({50, 60}, {50, 100}, 3, pal::leaf);
    c.ellipseR(58, 82, 8, 3.5, -0.5, pal::leaf);
    for (int i = 0; i < 5; ++i) {
        double a = 2 * kPi * i / 5;
        c.circleO(50 + 9 * std::cos(a), 50 + 9 * std::sin(a), 7, petals, kInk, 1.0);
    }
    c.circleO(50, 50, 5, pal::yellow, kInk, 1.0);
}

void drawStar(Canvas& c, double cx, double cy, double r, Color fill, Color outline) {
    std::vector<PointF> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and goes round in steps of 36 degrees, outer and inner points in turn,
        // which makes five tips with the first pointing up.
        double a = -kPi / 2 + kPi * i / 5;
        double rr = i % 2 ? r * 0.45 : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    c.polyO(pts, fill, outline, std::max(0.8, ot(c) * 0.7));
}

void drawHeart(Canvas& c, double cx, double cy, double r, Color fill) {
    // The circles reach 1.05 r to each side and the triangle's upper corners 1.03 r, so the three
    // shapes join almost smoothly. Without an outline no seam shows.
    c.circle(cx - r * 0.5, cy - r * 0.2, r * 0.55, fill);
    c.circle(cx + r * 0.5, cy - r * 0.2, r * 0.55, fill);
    c.poly({{cx - r * 1.03, cy}, {cx + r * 1.03, cy}, {cx, cy + r * 1.0}}, fill);
}

void drawBall(Canvas& c, double cx, double cy, double r) {
    c.circleO(cx, cy, r, pal::red, kInk, std::max(0.8, ot(c) * 0.7));
    c.ellipse(cx, cy, r * 0.45, r * 0.97, pal::yellow);
    c.ellipse(cx, cy, r * 0.97, r * 0.25, pal::blue);
}

void drawFence(Canvas& c, double x0, double x1, double top, double bottom, Color col) {
    Pen p(c);
    double h = bottom - top;
    p.R(x0, top + h * 0.25, x1 - x0, h * 0.14, col);
    p.R(x0, top + h * 0.62, x1 - x0, h * 0.14, col);
    // Pickets follow the height, with lower limits for a low fence: a height of 50 gives w = 8 and
    // step 21, a height of 20 gives 4 and 10.
    double w = std::max(4.0, h * 0.16), step = std::max(10.0, h * 0.42);
    // The test on x + w leaves out a picket that would stick out past x1, so the rails may run on
    // a little at the right.
    for (double x = x0 + 2; x + w <= x1; x += step)
        p.P({{x, top + w * 0.5}, {x + w / 2, top}, {x + w, top + w * 0.5}, {x + w, bottom}, {x, bottom}}, col);
}

void drawMedicine(Canvas& c, int k) {
    Pen p(c);
    // Values 1 and 2 are picked out; any other k draws the tube.
    if (k == 1) {  // injection
        p.R(14, 24, 56, 18, rgb(214, 236, 250));
        c.rect(16, 27, 36, 12, rgb(120, 200, 120));
        for (double x = 22; x < 66; x += 8) c.line({x, 24}, {x, 30}, 0.9, kInk);
        p.R(70, 28, 14, 10, rgb(180, 186, 196));
        p.L({84, 33}, {98, 33}, 1.6, rgb(150, 156, 166));
        p.R(2, 20, 12, 26, rgb(180, 186, 196));
        p.R(0, 28, 4, 10, rgb(150, 156, 166));
    } else if (k == 2) {  // a jar of pills
        p.R(30, 6, 40, 10, pal::red);
        p.R(26, 16, 48, 46, rgb(250, 246, 230));
        c.rect(30, 28, 40, 20, rgb(120, 180, 230));
        c.rect(47, 30, 6, 16, pal::red);
        c.rect(42, 35, 16, 6, pal::red);
        p.E(12, 56, 9, 5, pal::yellow);
        p.E(88, 58, 8, 5, rgb(246, 140, 180));
    } else {  // a tube of ointment
        p.P({{10, 20}, {70, 14}, {74, 52}, {10, 46}}, rgb(250, 230, 120));
        c.poly({{22, 24}, {60, 20}, {62, 42}, {22, 42}}, rgb(80, 170, 110));
        p.R(74, 24, 10, 20, rgb(230, 70, 60));
        p.R(84, 28, 10, 12, rgb(200, 60, 50));
        p.L({6, 20}, {6, 46}, 3, rgb(200, 190, 110));
    }
}

void drawSpeaker(Canvas& c, bool lit) {
    Pen p(c);
    Color body = lit ? rgb(250, 190, 50) : rgb(150, 160, 176);
    p.R(3, 11, 8, 13, body);
    p.P({{11, 11}, {19, 4}, {19, 31}, {11, 24}}, body);
    Color wave = lit ? pal::red : rgb(110, 120, 140);
    if (lit) {
        // The rings go right around the cone, so the body is painted again over their left halves
        // and the line restores its ink edge. What remains are arcs on the right.
        c.ring(18, 17.5, 5, 7, 1.6, wave);
        c.ring(18, 17.5, 9, 12, 1.6, wave);
        c.rect(10, 10, 8, 16, body);
        c.poly({{11, 11}, {19, 4}, {19, 31}, {11, 24}}, body);
        c.line({19, 4}, {19, 31}, 1.2, kInk);
    } else {
        c.line({23, 13}, {23, 22}, 1.6, wave);
    }
}

void drawBed(Canvas& c) {
    Pen p(c);
    const Color Frame = rgb(120, 150, 190), Sheet = rgb(240, 244, 250), Blanket = rgb(120, 180, 230);
    p.R(2, 14, 6, 46, Frame);
    p.R(92, 26, 6, 34, Frame);
    p.R(4, 40, 92, 10, Sheet);
    p.E(20, 36, 12, 6, Sheet);
    p.R(30, 34, 64, 12, Blanket);
    for (double x = 40; x < 94; x += 12) c.line({x, 35}, {x, 45}, 0.8, darker(Blanket, 0.2));
    p.R(6, 50, 4, 10, Frame);
    p.R(90, 50, 4, 10, Frame);
}

void drawPen(Canvas& c, Color tip, bool lit) {
    Pen p(c);
    if (lit) c.roundRect(0, 0, 35, 65, 8, rgb(255, 240, 150));
    // When lit the barrel is lightened, but the point at the bottom keeps the plain colour and is
    // drawn after the cream part to stay visible.
    p.P({{12, 4}, {24, 4}, {24, 46}, {18, 58}, {12, 46}}, lit ? lighter(tip, 0.2) : tip);
    c.rect(12.5, 38, 11, 5, pal::cream);
    p.P({{14.5, 48}, {21.5, 48}, {18, 58}}, pal::cream);
    c.poly({{16.5, 54}, {19.5, 54}, {18, 58.5}}, tip);
    p.R(12, 4, 12, 6, darker(tip, 0.3));
}

void drawEraser(Canvas& c, bool lit) {
    Pen p(c);
    if (lit) c.roundRect(0, 0, 45, 55, 8, rgb(255, 240, 150));
    p.P({{6, 30}, {26, 10}, {40, 24}, {20, 44}}, rgb(246, 150, 170));
    // Two corners are shared with the block above and the other two lie on its long edges, so this
    // recolours the lower left 8 of its 20 units.
    p.P({{6, 30}, {14, 22}, {28, 36}, {20, 44}}, rgb(90, 130, 210));
}

void drawHospitalBuilding(Canvas& c, bool lightOn) {
    Pen p(c);
    p.R(8, 36, 84, 64, rgb(246, 242, 232));
    p.P({{2, 38}, {50, 12}, {98, 38}}, pal::red);
    p.C(50, 26, 7, rgb(250, 250, 246));
    c.rect(47.5, 21, 5, 10, pal::red);
    c.rect(45, 23.5, 10, 5, pal::red);
    for (double x : {16.0, 66.0}) {
        p.R(x, 48, 18, 16, rgb(150, 206, 240));
        p.R(x, 72, 18, 16, rgb(150, 206, 240));
    }
    p.R(40, 66, 20, 34, rgb(160, 110, 70));
    // The lamp is drawn in both states and changes colour, so alternating lightOn between frames
    // makes it flash; the ring appears just in the lit one.
    p.C(50, 6, 5, lightOn ? rgb(250, 60, 60) : rgb(150, 60, 60));
    if (lightOn) c.ring(50, 6, 8, 8, 1.5, rgb(250, 180, 60));
}

}  // namespace mkdata
