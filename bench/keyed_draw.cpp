// The keyed draw that every transparent picture goes through (a 640 x 398 bitmap
// onto a memory DC, with the mask recipe's result in one pass), against one memcpy
// of the same pixels, on a 24-bit display and on a 16-bit one (where the guide's
// frames drawn on 248,0,248 are keyed with 255,0,255). Prints the ratios; the goal
// is at most 3x.
#include <benchmark/benchmark.h>

#include <cstring>

#include "app/kresleni.h"
#include "platform/gfx/gdi.h"
#include "ratio.h"

namespace {

using namespace platform::gdi;
using platform::gfx::Bitmap;
using platform::gfx::rgb;

constexpr int kW = 640, kH = 398;
constexpr Color kKey = rgb(255, 0, 255);

Bitmap sprite(Color key = kKey) {
    Bitmap b(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) b.setPixel(x, y, ((x / 7 + y / 5) % 3 == 0) ? key : rgb(x, y, x ^ y));
    return b;
}

void keyedDraw(benchmark::State& state, int bits, Color drawnOn) {
    setDeviceCaps({640, 480, bits, 1, 96});
    HBITMAP src = adoptBitmap(sprite(drawnOn));
    HDC dest = CreateCompatibleDC(0);
    HBITMAP canvas = CreateCompatibleBitmap(0, 640, 480);
    SelectObject(dest, canvas);
    for (auto _ : state) {
        zoo::pruhledne_vykresli_dc(dest, src, 0, 0, kKey);
        benchmark::ClobberMemory();
    }
    DeleteDC(dest);
    DeleteObject(canvas);
    DeleteObject(src);
    setDeviceCaps({});
}

void BM_KeyedDraw(benchmark::State& state) { keyedDraw(state, 24, kKey); }
BENCHMARK(BM_KeyedDraw)->Unit(benchmark::kMicrosecond);

void BM_KeyedDraw16(benchmark::State& state) { keyedDraw(state, 16, rgb(248, 0, 248)); }
BENCHMARK(BM_KeyedDraw16)->Unit(benchmark::kMicrosecond);

void BM_Memcpy(benchmark::State& state) {
    const Bitmap src = sprite();
    Bitmap dst(kW, kH);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), static_cast<std::size_t>(kW) * kH * sizeof(Color));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(argc, argv, "BM_Memcpy", {{"BM_KeyedDraw", 3}, {"BM_KeyedDraw16", 3}});
}
