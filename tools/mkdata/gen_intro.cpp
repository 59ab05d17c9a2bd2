// INTRO: the intro picture, title and rabbit video (behind the fence), the mouth
// cells, the toolbar, the guide's entrance, the doctor's room and scene, the
// hospital rabbit and the two border sets of the wide screens.
#include <cmath>

#include "mkdata/art.h"
#include "mkdata/gen.h"
#include "mkdata/intro_art.h"

namespace mkdata {

namespace {

// A square-cornered place without a height; each loop derives the height from w in its own way.
struct Box3 {
    int x, y, w;
};
using Boxes = std::initializer_list<Box3>;

constexpr Rect kRabbitBox = {11, 144, 120, 244};   // the intro video's place
// Both the rabbit's position and the crop of the mouth cells come from this rectangle, so moving
// it moves them together. It must stay inside kRabbitBox for the cells to match the video.
constexpr Rect kMouth = {64, 312, 23, 21};         // the mouth cell's place on the intro picture
// The fence starts below the mouth cell, which ends at 312 + 21 = 333, so it leaves the changing
// mouth uncovered.
constexpr int kFenceTop = 336, kFenceBottom = 392;
constexpr Rect kTitle = {28, 48, 360, 103};

// The rabbit of the intro: its mouth's centre lies at the middle of the mouth cell.
void introRabbit(Bitmap& b, double drop, const RabbitLook& look) {
    double s = 1.0;
    // Solves for the canvas origin that puts the rabbit's mouth on the cell's centre: 64 + 11.5 -
    // 50 = 25.5 across and 312 + 10.5 - 100 = 222.5 down. A positive drop lowers the whole figure.
    double ox = kMouth.x + kMouth.w / 2.0 - kRabbitMouthX * s;
    double oy = kMouth.y + kMouth.h / 2.0 - kRabbitMouthY * s + drop;
    Canvas c(b, ox, oy, s);
    drawRabbit(c, look);
}

// rise < 0: no rabbit (the intro picture itself).
Bitmap introScene(double drop, const RabbitLook& look, bool withRabbit) {
    Bitmap b(640, 480);
    landscape(b, 300, rgb(120, 186, 240));
    Canvas sun = fitBox(b, {520, 20, 100, 100});
    drawSun(sun);
    for (auto [x, y, w] : Boxes{{420, 40, 90}, {250, 160, 110}, {560, 150, 70}}) {
        Canvas cl = fitBox(b, {x, y, w, w * 6 / 10});
        drawCloud(cl);
    }
    Canvas hills(b);
    hills.ellipse(140, 330, 260, 70, rgb(112, 184, 88));
    hills.ellipse(520, 320, 240, 60, rgb(104, 176, 84));
    // The zoo behind the fence: a giraffe, an elephant and trees.
    for (auto [x, y, w] : Boxes{{160, 190, 90}, {600, 210, 80}, {300, 230, 60}}) {
        Canvas t = fitBox(b, {x, y, w, w + 20});
        drawTree(t);
    }
    {
        Canvas g = fitBox(b, {340, 150, 190, 190});
        drawAnimal(g, Animal::Giraffe, 0.1);
        Canvas e = fitBox(b, {470, 240, 130, 110});
        drawAnimal(e, Animal::Elephant, 0.0);
        Canvas z = fitBox(b, {230, 270, 90, 76});
        drawAnimal(z, Animal::Zebra, 0.2);
    }
    // The rabbit must come after the zoo and before the fence and the grass: what is drawn later
    // covers its lower body, which makes it seem to rise from behind the fence.
    if (withRabbit) introRabbit(b, drop, look);
    Canvas f(b);
    drawFence(f, -4, 644, kFenceTop, kFenceBottom);
    gradient(b, {0, kFenceBottom, 640, 480 - kFenceBottom}, rgb(120, 190, 90), rgb(96, 164, 72), 8);
    // A fixed seed in a local generator gives the same flowers on each call. Pictures cropped from
    // separate calls therefore match, whichever thread draws them.
    Rng rng(7);
    for (int i = 0; i < 26; ++i) {
        int x = rng.below(620), y = kFenceBottom + 8 + rng.below(70);
        static const Color petals[] = {pal::red, pal::yellow, pal::pink, rgb(250, 250, 240)};
        Canvas fl = fitBox(b, {x, y, 26, 26});
        drawFlower(fl, petals[i % 4]);
    }
    return b;
}

// How far the rabbit stands below its final place in frame k of the intro video.
double rabbitDrop(int k) {
    // The rabbit overshoots its place by 5 pixels in frame 13 and settles at 0 in frame 15. k must
    // be 0..15.
    static const double drops[16] = {132, 124, 112, 98, 84, 70, 56, 44, 32, 22, 13, 6, 1, -5, -2, 0};
    return drops[k];
}

Bitmap title(const Bitmap& scene) {
    // Starting from the scene itself leaves scenery around the panel's rounded corners, so the
    // sign blends in when it is laid at kTitle.
    Bitmap b = crop(scene, kTitle);
    panel(b, {2, 2, b.width() - 4, b.height() - 4}, rgb(255, 244, 204), rgb(150, 96, 44), 18, 4);
    Canvas c(b);
    drawStar(c, 26, 26, 12, pal::yellow, kInk);
    drawStar(c, b.width() - 26, 26, 12, pal::yellow, kInk);
    fitText(b, {40, 8, b.width() - 80, 56}, "The Zoo", pal::title, {40, 36, 32, 28});
    fitText(b, {14, 62, b.width() - 28, 34}, "Learn English and help the animals!", rgb(180, 70, 40), {16, 14, 12});
    return b;
}

}  // namespace

Bitmap toolbarPicture() {
    Bitmap b(640, 90);
    gradient(b, {0, 0, 640, 12}, rgb(120, 190, 90), rgb(96, 164, 72), 3);
    gradient(b, {0, 12, 640, 78}, rgb(196, 142, 84), rgb(166, 112, 62), 6);
    Canvas c(b);
    for (int y = 24; y < 90; y += 22) c.line({0, static_cast<double>(y)}, {640, static_cast<double>(y)}, 1, rgb(150, 98, 54));
    // The description or instruction picture covers (1, 12) 536 x 78; without one a hint shows.
    panel(b, {4, 16, 528, 70}, rgb(255, 246, 222), rgb(120, 80, 40), 10, 2);
    fitText(b, {14, 20, 508, 62}, "Click the rabbit when you want to play!", rgb(120, 70, 30), {16, 14});
    // The guide icon: 86 x 76 at (537, 12), the guide's face on a yellow button.
    Rect icon{537, 12, 86, 76};
    c.roundRectO(icon.x + 3, icon.y + 3, icon.w - 6, icon.h - 6, 14, rgb(255, 228, 120), kInk, 2);
    // The face is drawn in a bitmap of its own, 74 x 64, so that the rabbit, 164 pixels tall at
    // this scale, is cut off at the button's inside instead of running over the toolbar.
    Bitmap face = crop(b, {icon.x + 6, icon.y + 6, icon.w - 12, icon.h - 12});
    {
        double s = 0.82;
        // Puts the rabbit's point (50, 86) at (37, 40) of the face bitmap, which leaves the head
        // in view.
        Canvas r(face, face.width() / 2.0 - 50 * s, face.height() / 2.0 + 8 - 86 * s, s);
        RabbitLook look;
        look.mouthWide = 0.6;
        drawRabbit(r, look);
    }
    paste(b, face, icon.x + 6, icon.y + 6);
    return b;
}

Bitmap entranceFrame(int k) {
    Bitmap b(128, 196, Bitmap::Format::Color, kEntranceKey);
    // Distance below the final place for each of the 14 frames; k must be 0..13. At 170 the
    // figure's top is at row 168 of 196, and frame 9 overshoots by 6.
    static const double rise[14] = {170, 140, 110, 82, 58, 38, 22, 10, 2, -6, -2, 0, 0, 0};
    RabbitLook look;
    look.earTilt = k < 10 ? std::sin(k * 0.9) * 0.8 : 0;
    look.mouthWide = 0.7;
    // Waving starts once the rise is nearly over and runs 0, 0.25, 0.5, 0.75; earlier frames keep
    // the default -1, arms down.
    if (k >= 10) look.wave = (k - 10) / 4.0;
    if (k == 12) look.mouth = 0.5;
    Canvas c(b, 60 - 50 * 1.0, -2 + rise[k], 1.0);
    drawRabbit(c, look);
    return b;
}

Bitmap doctorRoom(int frame, bool withDoctorArea) {
    Bitmap b(640, 480);
    gradient(b, {0, 0, 640, 330}, rgb(214, 238, 222), rgb(196, 226, 208), 6);
    gradient(b, {0, 330, 640, 150}, pal::floor, darker(pal::floor, 0.15), 6);
    Canvas c(b);
    c.rect(0, 326, 640, 6, rgb(150, 120, 90));
    const Rect& ban = kDoctorBanner;
    panel(b, ban, kDoctorBannerFill, rgb(60, 120, 90), 14, 3);
    fitText(b, {ban.x + 10, ban.y + 6, ban.w - 20, 34}, "The doctor is here.", rgb(40, 110, 80), {22, 20, 18});
    fitText(b, {ban.x + 10, ban.y + 42, ban.w - 20, ban.h - 50},
            "This animal is ill. Play the game and earn three medicines!", rgb(70, 70, 90), {14, 13, 12});
    // A window and a cupboard on the wall.
    panel(b, {40, 150, 140, 120}, rgb(170, 220, 250), rgb(120, 90, 60), 4, 4);
    c.rect(108, 152, 4, 116, rgb(120, 90, 60));
    c.rect(42, 208, 136, 4, rgb(120, 90, 60));
    panel(b, {470, 140, 130, 150}, rgb(246, 246, 240), rgb(110, 120, 140), 6, 3);
    c.rect(532, 160, 6, 30, pal::red);
    c.rect(520, 172, 30, 6, pal::red);
    // The upper shelf shows the medicines in the order 1, 2, 3 and the lower one in the order 3,
    // 2, 1.
    for (int i = 0; i < 3; ++i) {
        Canvas m = fitBox(b, {482 + i * 38, 210, 32, 24}, 100, 66);
        drawMedicine(m, i + 1);
        Canvas m2 = fitBox(b, {482 + i * 38, 260, 32, 24}, 100, 66);
        drawMedicine(m2, 3 - i);
    }
    // The patient's bed beside the doctor, clear of the toolbar strip (from row 390).
    Canvas bed = fitBox(b, {450, 296, 150, 90}, 100, 60);
    drawBed(bed);
    if (withDoctorArea) drawDoctorArea(b, frame);
    return b;
}

void drawDoctorArea(Bitmap& b, int frame) {
    // The scene's place: (206, 138) 224 x 252.
    Rect area{206, 138, 224, 252};
    bool thumbs = frame >= 22;
    Canvas d(b, area.x + 20, area.y + 40, 1.05);
    drawDoctor(d, thumbs ? 0 : frame / 11.0, thumbs);
    Canvas c(b);
    if (frame >= 8 && frame < 22) {
        // The hearts start at frames 8, 12 and 16 and climb 4 pixels a frame. In frame 14 the
        // first has age 6 and y = 248 - 24 = 224, the second age 2 and y = 240, and the third is
        // still skipped.
        for (int i = 0; i < 3; ++i) {
            int age = frame - 8 - i * 4;
            if (age < 0) continue;
            drawHeart(c, area.x + 160 + i * 18, area.y + 110 - age * 4.0, 8, pal::red);
        }
    }
    if (thumbs) {
        // The bubble grows about its centre from 0.6 of its size in frame 22 to full size in frame
        // 26, then holds.
        int grow = std::min(frame - 22, 4);
        Rect bub{area.x + 112, area.y + 12, 104, 56};
        Canvas bc(b);
        double s = 0.6 + 0.1 * grow;
        bc.roundRectO(bub.x + bub.w * (1 - s) / 2, bub.y + bub.h * (1 - s) / 2, bub.w * s, bub.h * s, 12,
                      rgb(255, 252, 236), kInk, 2);
        bc.poly({{bub.x + 20.0, bub.bottom() - 6.0}, {bub.x + 6.0, bub.bottom() + 14.0}, {bub.x + 36.0, bub.bottom() - 6.0}},
                rgb(255, 252, 236));
        // The words wait until the bubble has 0.9 of its size (frame 25), because their box is
        // laid out for the full one.
        if (grow >= 3) fitText(b, {bub.x + 6, bub.y + 6, bub.w - 12, bub.h - 12}, "Get well soon!", rgb(40, 110, 80), {12, 10});
    }
}

Bitmap hospitalRabbit() {
    Bitmap b(96, 112, Bitmap::Format::Color, kMagenta);
    RabbitLook look;
    look.nurse = true;
    look.wave = 0.25;
    look.mouthWide = 0.8;
    // At 0.56 the 200 units of height become 112 pixels, the bitmap's height, and the figure's
    // middle falls on x = 48, half its width.
    Canvas c(b, 48 - 50 * 0.56, 1, 0.56);
    drawRabbit(c, look);
    return b;
}

void addIntroJobs(const Content& content, Jobs& j) {
    (void)content;
    j.add("INTRO pictures", [](Out& o) {
        RabbitLook closed;
        Bitmap scene = introScene(0, closed, false);
        o.picture("INTRO/INTRO.16M", scene);
        o.picture("INTRO/NADPIS.16M", title(scene));
        // The mouth cells: cell 0 is the closed mouth of the video's last frame.
        Bitmap strip(kMouth.w * 4, kMouth.h);
        // Pairs of mouth and mouthWide. The first equals the default look, as cell 0 requires.
        const double mouths[4][2] = {{0, 0}, {0.45, 0.2}, {0.9, 0.5}, {0.6, 1.0}};
        for (int k = 0; k < 4; ++k) {
            RabbitLook l;
            l.mouth = mouths[k][0];
            l.mouthWide = mouths[k][1];
            // Each cell is cut from a full scene with the rabbit at drop 0, so the fur and scenery
            // around the mouth are those of the video's final position.
            Bitmap s = introScene(0, l, true);
            paste(strip, crop(s, kMouth), k * kMouth.w, 0);
        }
        o.picture("INTRO/HUBA.16M", strip);
        o.picture("INTRO/TOOLBAR.16M", toolbarPicture());
        o.picture("INTRO/SPITAL.16M", hospitalRabbit());
    });
    j.add("INTRO/PLOT.16M", [](Out& o) {
        const Bitmap sign = title(introScene(0, RabbitLook{}, false));
        std::vector<Bitmap> frames;
        for (int k = 0; k < 16; ++k) {
            RabbitLook l;
            // The ears come to rest for the last two frames; with drop 0 and no blink, frame 15
            // then shows the default look that cell 0 of the mouth strip repeats.
            l.earTilt = k < 14 ? std::sin(k * 1.1) * 0.6 : 0;
            l.blink = k == 9;
            // The title's sign is on the picture when the rabbit rises: its lower
            // border reaches into the video's box.
            Bitmap s = introScene(rabbitDrop(k), l, k > 0);
            // The sign covers rows 48..150 and the video's box begins at row 144, so 7 rows of it
            // appear in each frame.
            paste(s, sign, kTitle.x, kTitle.y);
            frames.push_back(crop(s, kRabbitBox));
        }
        o.video("INTRO/PLOT.16M", std::move(frames));
    });
    j.add("INTRO/ZAJIC.16M", [](Out& o) {
        std::vector<Bitmap> frames;
        for (int k = 0; k < 14; ++k) frames.push_back(entranceFrame(k));
        o.video("INTRO/ZAJIC.16M", std::move(frames));
    });
    j.add("INTRO doctor", [](Out& o) {
        o.picture("INTRO/DR.16M", doctorRoom(0, true));
        std::vector<Bitmap> frames;
        Rect area{206, 138, 224, 252};
        for (int k = 0; k < 30; ++k) frames.push_back(crop(doctorRoom(k, true), area));
        // The last frame is saved as the still picture before the vector is moved into the video;
        // after the move frames.back() could not be relied on.
        o.picture("INTRO/DR_BG.16M", frames.back());
        o.video("INTRO/DR_ANI.16M", std::move(frames));
    });
    j.add("INTRO borders", [](Out& o) {
        for (bool wide : {false, true}) {
            int aw = wide ? 1024 : 800, ah = wide ? 768 : 600;
            // For 800 x 600 the side strips are 80 wide and the bands 60 high; for 1024 x 768 they
            // are 192 and 144.
            int side = (aw - 640) / 2, band = (ah - 480) / 2;
            Bitmap area(aw, ah);
            leafyArea(area, {0, 0, aw, ah}, wide ? 11 : 8);
            std::string s = wide ? "10" : "8";
            // All four strips are cut from one area, so the foliage runs on across their seams.
            // The side strips take the full height with the corners, and the bands only the middle
            // 640 columns.
            o.picture("INTRO/LEVY" + s + ".16M", crop(area, {0, 0, side, ah}));
            o.picture("INTRO/PRAVY" + s + ".16M", crop(area, {aw - side, 0, side, ah}));
            o.picture("INTRO/HORNI" + s + ".16M", crop(area, {side, 0, 640, band}));
            o.picture("INTRO/DOLNI" + s + ".16M", crop(area, {side, ah - band, 640, band}));
        }
    });
    j.add("INTRO/STARS.WAV", [](Out& o) { o.sound("INTRO/STARS.WAV", namedTone("stars")); });
    j.add("INTRO/INTRO.WAV", [](Out& o) { o.speech("INTRO/INTRO.WAV", o.content().speech("INTRO/INTRO.WAV")); });
}

}  // namespace mkdata
