// The keyed draw that every transparent picture goes through (a 640 x 398 bitmap
// onto a picture box through five memory DCs and four bitmaps), against one memcpy
// of the same pixels. Prints the ratio; the goal is at most 4x.
#include <benchmark/benchmark.h>

#include "ratio.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/gdi.h"

namespace {

using namespace platform::gdi;
using platform::gfx::Bitmap;
using platform::gfx::rgb;

constexpr int kW = 640, kH = 398;
constexpr Color kKey = rgb(255, 0, 255);

void keyedDraw(HDC dest, HBITMAP source, int x, int y, Color key) {
    BITMAP bm;
    GetObject(source, sizeof bm, &bm);
    const int w = bm.bmWidth, h = bm.bmHeight;
    HDC dcSrc = CreateCompatibleDC(dest), dcSave = CreateCompatibleDC(dest), dcMask = CreateCompatibleDC(dest),
        dcInv = CreateCompatibleDC(dest), dcWork = CreateCompatibleDC(dest);
    HBITMAP bSave = CreateCompatibleBitmap(dest, w, h), bMask = CreateBitmap(w, h, 1, 1, nullptr),
            bInv = CreateBitmap(w, h, 1, 1, nullptr), bWork = CreateCompatibleBitmap(dest, w, h);
    HGDIOBJ o1 = SelectObject(dcSrc, source), o2 = SelectObject(dcSave, bSave), o3 = SelectObject(dcMask, bMask),
            o4 = SelectObject(dcInv, bInv), o5 = SelectObject(dcWork, bWork);
    BitBlt(dcSave, 0, 0, w, h, dcSrc, 0, 0, SRCCOPY);
    Color prev = SetBkColor(dcSrc, key);
    BitBlt(dcMask, 0, 0, w, h, dcSrc, 0, 0, SRCCOPY);
    SetBkColor(dcSrc, prev);
    BitBlt(dcInv, 0, 0, w, h, dcMask, 0, 0, NOTSRCCOPY);
    BitBlt(dcWork, 0, 0, w, h, dest, x, y, SRCCOPY);
    BitBlt(dcWork, 0, 0, w, h, dcMask, 0, 0, SRCAND);
    BitBlt(dcSrc, 0, 0, w, h, dcInv, 0, 0, SRCAND);
    BitBlt(dcWork, 0, 0, w, h, dcSrc, 0, 0, SRCPAINT);
    BitBlt(dest, x, y, w, h, dcWork, 0, 0, SRCCOPY);
    BitBlt(dcSrc, 0, 0, w, h, dcSave, 0, 0, SRCCOPY);
    SelectObject(dcSrc, o1);
    SelectObject(dcSave, o2);
    SelectObject(dcMask, o3);
    SelectObject(dcInv, o4);
    SelectObject(dcWork, o5);
    DeleteObject(bSave);
    DeleteObject(bMask);
    DeleteObject(bInv);
    DeleteObject(bWork);
    DeleteDC(dcSrc);
    DeleteDC(dcSave);
    DeleteDC(dcMask);
    DeleteDC(dcInv);
    DeleteDC(dcWork);
}

Bitmap sprite() {
    Bitmap b(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) b.setPixel(x, y, ((x / 7 + y / 5) % 3 == 0) ? kKey : rgb(x, y, x ^ y));
    return b;
}

void BM_KeyedDraw(benchmark::State& state) {
    HBITMAP src = adoptBitmap(sprite());
    HDC dest = CreateCompatibleDC(0);
    HBITMAP canvas = CreateCompatibleBitmap(0, 640, 480);
    SelectObject(dest, canvas);
    for (auto _ : state) {
        keyedDraw(dest, src, 0, 0, kKey);
        benchmark::ClobberMemory();
    }
    DeleteDC(dest);
    DeleteObject(canvas);
    DeleteObject(src);
}
BENCHMARK(BM_KeyedDraw)->Unit(benchmark::kMicrosecond);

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
    return bench::runWithRatios(argc, argv, "BM_Memcpy", {{"BM_KeyedDraw", 4}});
}
