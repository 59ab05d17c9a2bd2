// JMENA: the player list screen. Every highlight, pressed or disabled picture is cut
// from the same screen drawn in that state, so it fits its place exactly.
#include "mkdata/art.h"
#include "mkdata/gen.h"

namespace mkdata {

namespace {

// The table gives the corner alone and the size is fixed here. photo() cuts this same rectangle,
// so its pictures come out at 200 by 160.
constexpr Rect kPhoto = {zoo::tabulky::kFotka.x, zoo::tabulky::kFotka.y, 200, 160};
constexpr Rect kNameBox = {236, 180, 155, 27};
constexpr Rect kList = {196, 288, 233, 108};
// One height serves all four class circles; playersScreen takes just their x from the table.
constexpr int kClassY = zoo::tabulky::kTridy[0].y;

// The game's buttons (delete, new player, continue, up, down) give the places.
constexpr Point at(int button) { return point(zoo::tabulky::kTlacitkaJmen[static_cast<std::size_t>(button)].misto); }

struct Button {
    const char* file;
    const char* text;
    Point at;
};
// The index in this array is the value of ScreenState::button, and drawButton picks the colour by
// file name, so a new order needs care while a new name needs a colour there.
constexpr Button kButtons[3] = {
    {"SMAZAT", "Delete", at(zoo::tabulky::kSmazat)},
    {"NOVY", "New player", at(zoo::tabulky::kNovy)},
    {"POKR", "Continue", at(zoo::tabulky::kPokracovat)},
};
constexpr int kButtonW = 106, kButtonH = 66;
struct Arrow {
    const char* file;
    bool up;
    Point at;
};
constexpr Arrow kArrows[2] = {{"UP", true, at(zoo::tabulky::kNahoru)}, {"DOWN", false, at(zoo::tabulky::kDolu)}};
constexpr int kArrowW = 36, kArrowH = 36;

enum class State { Normal, Hover, Pressed, Disabled };

// -1 means that no figure is lit or no button is singled out. The state applies to the one chosen
// button or arrow; the rest are drawn as Normal.
struct ScreenState {
    int litFigure = -1;
    int button = -1;  // 0..2 buttons, 3..4 arrows
    State state = State::Normal;
};

void drawButton(Bitmap& b, const Button& bt, State st) {
    // Drawn one column narrower than the picture that is cut, so the last of its 106 columns shows
    // the bare screen.
    Rect r{bt.at.x, bt.at.y, kButtonW - 1, kButtonH};
    // Wrapping the literal in std::string compares the letters; two plain char pointers would
    // compare addresses.
    Color base = bt.file == std::string("SMAZAT") ? rgb(230, 110, 90)
                 : bt.file == std::string("NOVY") ? rgb(110, 190, 100)
                                                  : rgb(90, 150, 230);
    // A pressed face moves 2 pixels right and down and loses its shadow. It then spans 7 to 102
    // across and 8 to 62 down, still inside the 106 by 66 cut.
    int shift = st == State::Pressed ? 2 : 0;
    if (st == State::Hover) {
        panel(b, r, rgb(255, 236, 130), rgb(230, 160, 40), 16, 3);
        base = lighter(base, 0.25);
    }
    Rect face{r.x + 5 + shift, r.y + 6 + shift, r.w - 10, r.h - 12};
    // The shadow goes first because the face must cover all of it but the strip at the right and
    // bottom.
    if (st != State::Pressed) panel(b, face.offset(2, 3), darker(base, 0.45), darker(base, 0.45), 12, 2);
    panel(b, face, st == State::Pressed ? darker(base, 0.15) : base, kInk, 12, 2);
    fitText(b, {face.x + 4, face.y + 4, face.w - 8, face.h - 8}, bt.text, rgb(255, 252, 240), {13, 12, 10});
}

void drawArrow(Bitmap& b, const Arrow& a, State st) {
    Rect r{a.at.x, a.at.y, kArrowW - 1, kArrowH};
    Color base = st == State::Disabled ? rgb(170, 170, 176) : rgb(250, 180, 50);
    if (st == State::Hover) base = rgb(255, 214, 90);
    if (st == State::Pressed) base = rgb(220, 140, 30);
    // The disc and the triangle both take this shift, so the arrow moves as one piece when
    // pressed.
    int shift = st == State::Pressed ? 1 : 0;
    Canvas c(b);
    c.circleO(r.x + r.w / 2.0 + shift, r.y + r.h / 2.0 + shift, 14, base, kInk, 2);
    double cx = r.x + r.w / 2.0 + shift, cy = r.y + r.h / 2.0 + shift;
    Color tri = st == State::Disabled ? rgb(210, 210, 214) : rgb(255, 252, 240);
    if (a.up)
        c.polyO({{cx, cy - 8}, {cx + 8, cy + 5}, {cx - 8, cy + 5}}, tri, kInk, 1);
    else
        c.polyO({{cx, cy + 8}, {cx + 8, cy - 5}, {cx - 8, cy - 5}}, tri, kInk, 1);
}

void photoFrame(Bitmap& b, const Rect& r) {
    panel(b, r, rgb(250, 236, 200), rgb(150, 96, 44), 12, 4);
    gradient(b, {r.x + 10, r.y + 10, r.w - 20, r.h - 20}, rgb(170, 220, 250), rgb(220, 242, 252), 5);
}

// Paints the whole screen from back to front and depends on nothing but s. Two calls therefore
// differ just where the lit figure or the chosen button is, which lets a cut picture be laid over
// the normal screen without a seam.
Bitmap playersScreen(const ScreenState& s) {
    Bitmap b(640, 480);
    gradient(b, {0, 0, 640, 480}, rgb(255, 226, 170), rgb(250, 196, 130), 8);
    Canvas c(b);
    // Two soft columns where the figures stand.
    c.roundRect(4, 66, 156, 384, 24, rgb(255, 240, 204));
    c.roundRect(470, 50, 164, 400, 24, rgb(255, 240, 204));
    fitText(b, {6, 8, 224, 56}, "Who is playing?", pal::title, {20, 18, 16});
    fitText(b, {440, 4, 196, 46}, "Choose your figure", pal::title, {14, 12, 11});
    photoFrame(b, kPhoto);
    fitText(b, {kPhoto.x + 16, kPhoto.y + 40, kPhoto.w - 32, 80}, "Pick a figure, type your name and choose your class",
            rgb(90, 110, 140), {12, 11, 10});
    fitText(b, {130, kNameBox.y, 100, kNameBox.h}, "Name:", pal::title, {14, 12}, true, Align::Right);
    panel(b, {kNameBox.x - 4, kNameBox.y - 4, kNameBox.w + 8, kNameBox.h + 8}, rgb(0, 150, 0), kInk, 6, 2);
    c.rect(kNameBox.x, kNameBox.y, kNameBox.w, kNameBox.h, rgb(0, 192, 0));
    fitText(b, {130, kClassY, 100, 27}, "Class:", pal::title, {14, 12}, true, Align::Right);
    for (int k = 0; k < 4; ++k) {
        const int x = zoo::tabulky::kTridy[static_cast<std::size_t>(k)].x;
        // Each class has a 27 pixel box, so 13.5 is its middle, and the number below is centred in
        // the same box.
        c.circleO(x + 13.5, kClassY + 13.5, 12.5, rgb(255, 222, 90), kInk, 1.5);
        fitText(b, {x, kClassY + 1, 27, 26}, std::to_string(k + 1), rgb(150, 60, 30), {14, 12});
    }
    panel(b, {kList.x - 8, kList.y - 8, kList.w + 16, kList.h + 16}, rgb(120, 168, 214), kInk, 10, 2);
    // Four lines make five rows with a step of 22: y is 309, 331, 353 and 375. The last row gets
    // the 20 pixels that remain of 108.
    for (int i = 1; i < 5; ++i) c.rect(kList.x, kList.y + 22 * i - 1, kList.w, 1, rgb(104, 150, 196));
    for (int f = 0; f < 12; ++f) {
        const FigurePlace& p = kFigures[static_cast<std::size_t>(f)];
        Canvas fc = childCanvas(b, p.label);
        drawChild(fc, f, s.litFigure == f);
    }
    for (int i = 0; i < 3; ++i) drawButton(b, kButtons[i], s.button == i ? s.state : State::Normal);
    // Arrows follow the three buttons in the numbering, so button 3 is up and 4 is down.
    for (int i = 0; i < 2; ++i) drawArrow(b, kArrows[i], s.button == 3 + i ? s.state : State::Normal);
    return b;
}

// The highlight picture's rectangle: from its place, covering the figure's label with
// the same margin on every side (plus the column the program leaves out).
Rect highlightRect(const FigurePlace& p) {
    // The margin is measured at the left and top and repeated at the right and bottom. A label 60
    // wide that starts 4 pixels right of the highlight gives 60 + 8 + 1 = 69 columns.
    int mx = p.label.x - p.highlight.x, my = p.label.y - p.highlight.y;
    return {p.highlight.x, p.highlight.y, p.label.w + 2 * mx + 1, p.label.h + 2 * my};
}

// A negative figure gives the empty photo with a grey silhouette and a question mark; 0 to 11 give
// that child, unlit.
Bitmap photo(int figure) {
    Bitmap b(kPhoto.w, kPhoto.h);
    Bitmap full = playersScreen({});
    // The cut brings the screen's own pixels for whatever the frame leaves uncovered. It also
    // brings the prompt text, which the second photoFrame paints over.
    paste(b, crop(full, kPhoto), 0, 0);
    photoFrame(b, {0, 0, kPhoto.w, kPhoto.h});
    if (figure < 0) {
        Canvas c(b);
        c.circle(100, 62, 26, rgb(200, 214, 230));
        c.ellipse(100, 140, 46, 40, rgb(200, 214, 230));
        fitText(b, {70, 36, 60, 56}, "?", rgb(130, 150, 180), {36, 30});
        return b;
    }
    Canvas c = childCanvas(b, {40, 14, 120, 136});
    drawChild(c, figure, false);
    return b;
}

Bitmap marker() {
    Bitmap b(37, 37, Bitmap::Format::Color, kMagenta);
    Canvas c(b);
    c.roundRect(0, 0, 37, 37, 9, rgb(230, 60, 40));
    // Filling the middle with magenta again leaves a red ring 4 pixels thick, as 37 - 2 * 4 = 29.
    c.roundRect(4, 4, 29, 29, 6, kMagenta);
    return b;
}

}  // namespace

void addPlayersJobs(const Content&, Jobs& j) {
    j.add("JMENA screen", [](Out& o) {
        Bitmap normal = playersScreen({});
        o.picture("JMENA/POZADI.16M", normal);
        for (int f = 0; f < 12; ++f) {
            const FigurePlace& p = kFigures[static_cast<std::size_t>(f)];
            // The screen is drawn anew for each figure with that one lit, since a reused bitmap
            // would keep the earlier highlight.
            o.picture("JMENA/A" + std::to_string(f) + ".16M", crop(playersScreen({f, -1, State::Normal}), highlightRect(p)));
        }
        for (int i = 0; i < 3; ++i) {
            Rect r{kButtons[i].at.x, kButtons[i].at.y, kButtonW, kButtonH};
            o.picture(std::string("JMENA/") + kButtons[i].file + "_E.16M", crop(playersScreen({-1, i, State::Hover}), r));
            o.picture(std::string("JMENA/") + kButtons[i].file + "_D.16M", crop(playersScreen({-1, i, State::Pressed}), r));
        }
        // Pairs each file suffix with its state. Arrows also get a Normal and a Disabled picture,
        // which the three buttons do not.
        const std::pair<const char*, State> arrowStates[4] = {
            {"_N", State::Normal}, {"_D", State::Disabled}, {"_ME", State::Hover}, {"_DN", State::Pressed}};
        for (int i = 0; i < 2; ++i) {
            Rect r{kArrows[i].at.x, kArrows[i].at.y, kArrowW, kArrowH};
            for (auto& [suffix, st] : arrowStates)
                o.picture(std::string("JMENA/") + kArrows[i].file + suffix + ".16M",
                          crop(playersScreen({-1, 3 + i, st}), r));
        }
        o.picture("JMENA/posuvnik.16M", marker());
    });
    j.add("JMENA photos", [](Out& o) {
        o.picture("JMENA/EMPTY.16M", photo(-1));
        for (int f = 0; f < 12; ++f) o.picture("JMENA/F" + std::to_string(f) + ".16M", photo(f));
    });
}

}  // namespace mkdata
