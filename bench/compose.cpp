// Composing a 1024 x 768 screen of four overlapping forms with labels and child
// windows, against one memcpy of the frame. Prints the ratio; the goal is at most 2x.
//  - BM_ComposeScreen: something changed (a sprite box moved on the top form); the
//    screen is composed again from the windows' own composites.
//  - BM_ComposeAllChanged: every form changed (a child moved on each).
//  - BM_ComposeWholeScreen: the whole screen composed again from every window
//    (as after a form is shown or hidden).
#include <benchmark/benchmark.h>

#include "ratio.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless_backend.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/screens.h"
#include "platform/ui/text_box.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Builds a screen of four like forms and times how long the desktop takes to compose it after
// different amounts of change. Each benchmark makes its own Scene, whose constructor places, shows
// and composes the forms once before the timed loop starts. The passes then move sprites or call
// screenChanged() before composeScreen(), so the time measured follows from what was changed. The
// plain copy of a frame is the baseline that main() names for the ratios.
class frm_bench : public Form {
public:
    std::vector<std::unique_ptr<Label>> labels;
    PictureBox sprite{*this, "sprite"};
    PictureBox panel{*this, "panel"};
    Label inner{*this, "inner"};
    TextBox box{*this, "box"};
    frm_bench() {
        for (int i = 0; i < 12; ++i) {
            // Held by pointer, so a label keeps its address when the vector grows.
            labels.push_back(std::make_unique<Label>(*this, "row" + std::to_string(i)));
            Label& l = *labels.back();
            // Rows are 30 apart and 20 high: row 11 starts at 350 and ends at 370, clear of the
            // text box at 400.
            l.Move(20, 20 + 30 * i, 200, 20);
            l.setBackStyle(kTransparent);
            l.setCaption("Row number " + std::to_string(i));
        }
        applyLayout(*this, {
                               ui::form().size(640 * 15, 480 * 15).backColor(gfx::rgb(120, 190, 255)),
                               control("sprite").at(300, 100, 128, 96).border(0).backColor(gfx::rgb(255, 255, 0)),
                               control("panel").at(300, 250, 200, 150).backColor(gfx::rgb(0, 160, 0)),
                               control("inner").in("panel").at(5, 5, 150, 20).caption("Inside").transparent(),
                               control("box").at(20, 400, 200, 24).text("typed"),
                           });
    }
};
// Four distinct types, because get<>() picks a form by its type and the scene needs four separate
// ones.
class frm_a : public frm_bench {};
class frm_b : public frm_bench {};
class frm_c : public frm_bench {};
class frm_d : public frm_bench {};

struct Scene {
    HeadlessBackend backend{ScreenInfo{1024, 768, 24, 1, 15}};
    // Takes backend by reference, so it must stay declared after it: built later, destroyed
    // earlier.
    Application app{backend};
    std::vector<frm_bench*> forms;
    Scene() {
        forms = {&app.screens().get<frm_a>(), &app.screens().get<frm_b>(), &app.screens().get<frm_c>(),
                 &app.screens().get<frm_d>()};
        // In pixels. With forms of 640 x 480, the second ends at 384 + 640 = 1024 and the third at
        // 288 + 480 = 768, the screen's edges; the fourth overlaps all the others.
        int offsets[4][2] = {{0, 0}, {384, 0}, {0, 288}, {192, 144}};
        for (int i = 0; i < 4; ++i) {
            // Form positions use 15 units to a pixel, like the form size in the layout: 384
            // becomes 5760.
            forms[static_cast<std::size_t>(i)]->Move(offsets[i][0] * 15, offsets[i][1] * 15);
            forms[static_cast<std::size_t>(i)]->Show();
        }
        app.desktop().composeScreen();
    }
};

void BM_ComposeScreen(benchmark::State& state) {
    Scene s;
    int step = 0;
    for (auto _ : state) {
        frm_bench& top = *s.forms.back();
        // x runs from 300 to 307 and wraps to 300, so two passes in a row never ask for the same
        // place.
        top.sprite.Move(300 + (step++ & 7), 100);
        benchmark::DoNotOptimize(s.app.desktop().composeScreen().data());
    }
}
BENCHMARK(BM_ComposeScreen);

void BM_ComposeAllChanged(benchmark::State& state) {
    Scene s;
    int step = 0;
    for (auto _ : state) {
        // Counted before use, so the first move goes to 301, away from the 300 set by the layout.
        ++step;
        for (frm_bench* f : s.forms) f->sprite.Move(300 + (step & 7), 100);
        benchmark::DoNotOptimize(s.app.desktop().composeScreen().data());
    }
}
BENCHMARK(BM_ComposeAllChanged);

void BM_ComposeWholeScreen(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.app.desktop().screenChanged();
        benchmark::DoNotOptimize(s.app.desktop().composeScreen().data());
    }
}
BENCHMARK(BM_ComposeWholeScreen);

void BM_Memcpy(benchmark::State& state) {
    // Both vectors are filled here, so their memory is already touched when timing starts.
    std::vector<gfx::Color> a(1024 * 768, 1), b(1024 * 768);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(gfx::Color));
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(argc, argv, "BM_Memcpy",
                                {{"BM_ComposeScreen", 2}, {"BM_ComposeAllChanged", 2}, {"BM_ComposeWholeScreen", 2}});
}
