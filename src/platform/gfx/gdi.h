#pragma once
// The classic GDI subset the screens call, by handle, with the classic names and
// results. Handles come from gfx::HandleTable::global(); a stale or wrong-kind
// handle makes a call fail (false / 0 / kClrInvalid) without touching anything.
// Window DCs are made by the ui layer (makeWindowDC) and registered like any other.
#include <cstdint>
#include <memory>

#include "platform/gfx/dc.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/handles.h"

namespace platform::gdi {

using gfx::Color;
using gfx::Handle;
using HDC = Handle;
using HBITMAP = Handle;
using HPEN = Handle;
using HBRUSH = Handle;
using HGDIOBJ = Handle;

inline constexpr std::uint32_t SRCCOPY = gfx::kSrcCopy;
inline constexpr std::uint32_t NOTSRCCOPY = gfx::kNotSrcCopy;
inline constexpr std::uint32_t SRCAND = gfx::kSrcAnd;
inline constexpr std::uint32_t SRCPAINT = gfx::kSrcPaint;
inline constexpr std::uint32_t SRCINVERT = gfx::kSrcInvert;
inline constexpr std::uint32_t BLACKNESS = gfx::kBlackness;
inline constexpr std::uint32_t WHITENESS = gfx::kWhiteness;

inline constexpr int PS_SOLID = gfx::PS_SOLID;
inline constexpr int PS_NULL = gfx::PS_NULL;
inline constexpr int PS_INSIDEFRAME = gfx::PS_INSIDEFRAME;

inline constexpr unsigned FLOODFILLBORDER = 0;
inline constexpr unsigned FLOODFILLSURFACE = 1;

inline constexpr Color kClrInvalid = 0xFFFFFFFFu;  // CLR_INVALID

// GetDeviceCaps indexes.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    int bmPlanes = 1;
    int bmBitsPixel = 0;  // 1 for mono, 24 for colour
};

// What GetDeviceCaps reports, set once from the screen setting (--colors); the
// default is a 1024 x 768 display of 24 bits in one plane at 96 dpi.
struct DeviceCaps {
    int width = 1024;
    int height = 768;
    int bitsPixel = 24;
    int planes = 1;
    int logPixels = 96;
};
// Also sets how colours compare (gfx::setStorageBits): as the display's depth stores them.
void setDeviceCaps(const DeviceCaps& caps);
const DeviceCaps& deviceCaps();

// --- device contexts ---
// A memory DC (hdc may be 0: compatible with the screen). 0 if hdc is stale.
HDC CreateCompatibleDC(HDC hdc);
bool DeleteDC(HDC hdc);
// A window DC bound to target, registered in the handle table. The ui layer keeps
// the returned object and removes the handle (DeleteDC) before the target goes.
HDC makeWindowDC(gfx::DrawTarget& target, std::shared_ptr<gfx::DeviceContext>* out = nullptr);
gfx::DeviceContext* dcFromHandle(HDC hdc);

// --- bitmaps ---
// Colour unless hdc is a memory DC whose selected bitmap is monochrome (the classic
// rule: a new memory DC holds a 1 x 1 mono bitmap). Contents start black.
HBITMAP CreateCompatibleBitmap(HDC hdc, int w, int h);
// planes x bitsPerPixel == 1: monochrome; bits (rows padded to 16 bits, 1 = white)
// may be null (all black). Otherwise colour; bits, when given, are 32-bit 0x00RRGGBB
// words per pixel. 0 for a size that is not positive.
HBITMAP CreateBitmap(int w, int h, int planes, int bitsPerPixel, const void* bits);
// Registers a bitmap made elsewhere (a loaded picture); the table shares ownership.
HBITMAP adoptBitmap(gfx::Bitmap bmp);
HBITMAP adoptBitmap(std::shared_ptr<gfx::BitmapObject> obj);
gfx::Bitmap* bitmapFromHandle(HBITMAP h);
// Fills *out with the bitmap's size; returns sizeof(BITMAP), or 0 for a handle that
// is not a bitmap.
int GetObject(HGDIOBJ h, int size, BITMAP* out);

// --- objects ---
// Selects a bitmap (memory DCs only), pen or brush; returns the handle of the
// previously selected object of that kind (registering it if it had none, as for the
// DC's default objects), or 0 on failure.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
// Removes the object's handle. An object still selected into a DC stays alive (and
// in use) until it is deselected; its handle is stale at once.
bool DeleteObject(HGDIOBJ obj);

// The colour of the palette-relative flag 0x02000000 and any other high byte is
// ignored: the surfaces are true colour.
HPEN CreatePen(int style, int width, Color color);
HBRUSH CreateSolidBrush(Color color);

// --- colours and pixels ---
Color SetBkColor(HDC hdc, Color c);    // returns the previous colour
Color SetTextColor(HDC hdc, Color c);
Color GetBkColor(HDC hdc);
Color GetTextColor(HDC hdc);
Color GetPixel(HDC hdc, int x, int y);           // kClrInvalid outside or for a bad DC
Color SetPixel(HDC hdc, int x, int y, Color c);  // the colour set, or kClrInvalid
int GetDeviceCaps(HDC hdc, int index);           // 0 for an unknown index

// --- drawing ---
bool BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop);
// Draws all of the bitmap src at (x, y) of dst, leaving out the pixels whose colour
// equals key as the display stores colours, in one pass (gfx::keyedCopy) and with
// one change reported to a window. False, touching nothing, where that pass would
// not give what the classic mask recipe gives (a monochrome bitmap on either side,
// a source that is the destination's own, a stale handle): draw by the recipe then.
bool drawKeyed(HDC dst, int x, int y, HBITMAP src, Color key);
bool MoveToEx(HDC hdc, int x, int y, gfx::Point* previous);
bool MoveTo(HDC hdc, int x, int y);
// Draws with the selected pen from the current position to (x, y), which becomes
// the current position. A 1-pixel pen leaves (x, y) out; wider pens draw round caps.
bool LineTo(HDC hdc, int x, int y);
// Fills with the selected brush; FLOODFILLBORDER stops at `color`, FLOODFILLSURFACE
// fills the area of `color`. False when nothing could be filled.
bool ExtFloodFill(HDC hdc, int x, int y, Color color, unsigned type);

}  // namespace platform::gdi
