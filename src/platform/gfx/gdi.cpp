/*
 * Resolves integer handles through the process-wide handle table into device contexts, bitmaps,
 * pens and brushes, then passes the pixel work to the gfx drawing functions. Creation calls put a
 * shared object in the table and return its handle, selection moves shared ownership into a DC,
 * and deletion drops only the table's share. Drawing calls fetch the DC's draw bitmap, let gfx
 * clip and paint, then report the changed rectangle through drawn() so that a window can repaint.
 * Besides the table, the only state kept here is the display description, which also decides how
 * gfx compares colours.
 */
#include "platform/gfx/gdi.h"

#include <cstring>

namespace platform::gdi {

using gfx::BitmapObject;
using gfx::BrushObject;
using gfx::DeviceContext;
using gfx::HandleTable;
using gfx::ObjectKind;
using gfx::PenObject;

namespace {

DeviceCaps gCaps;

HandleTable& table() { return HandleTable::global(); }

Color rgbOnly(Color c) { return c & 0x00FFFFFFu; }

// The handle of an object a DC had selected, registering it if it never had one
// (a DC's default bitmap, pen and brush), so SelectObject can hand it back.
Handle handleOf(const std::shared_ptr<gfx::HandleObject>& obj) {
    // An object deleted while selected lost its handle on removal, so it too is registered again
    // here and comes back under a new handle.
    if (!obj) return gfx::kNoHandle;
    if (obj->handle() != gfx::kNoHandle) return obj->handle();
    return table().add(obj);
}

}  // namespace

// Only a single-plane depth reaches the colour comparison: 16 bits in 1 plane compares as 5/6/5,
// while 1 bit in 4 planes compares all 24 bits.
void setDeviceCaps(const DeviceCaps& caps) {
    gCaps = caps;
    // Colours compare as a display of this depth stores them.
    gfx::setStorageBits(caps.planes == 1 ? caps.bitsPixel : 24);
}
const DeviceCaps& deviceCaps() { return gCaps; }

// Null for a stale handle or one of another kind, which is the test the calls below rely on. The
// pointer carries no ownership.
gfx::DeviceContext* dcFromHandle(HDC hdc) { return table().lookupAs<DeviceContext>(hdc); }

HDC CreateCompatibleDC(HDC hdc) {
    if (hdc != gfx::kNoHandle && !dcFromHandle(hdc)) return gfx::kNoHandle;
    return table().add(std::make_shared<DeviceContext>());
}

bool DeleteDC(HDC hdc) {
    // The kind check keeps a bitmap, pen or brush handle from being removed through this call.
    if (!dcFromHandle(hdc)) return false;
    return table().remove(hdc);
}

HDC makeWindowDC(gfx::DrawTarget& target, std::shared_ptr<gfx::DeviceContext>* out) {
    auto dc = std::make_shared<DeviceContext>(target);
    // Shared with the caller before the move below empties dc; both then own the same object.
    if (out) *out = dc;
    return table().add(std::move(dc));
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int w, int h) {
    if (w <= 0 || h <= 0) return gfx::kNoHandle;
    auto format = gfx::Bitmap::Format::Color;
    if (hdc != gfx::kNoHandle) {
        DeviceContext* dc = dcFromHandle(hdc);
        if (!dc) return gfx::kNoHandle;
        // isMemory() is tested first because a window DC draws into its target, not into a
        // selected bitmap.
        if (dc->isMemory() && dc->bitmap()->bitmap.isMono()) format = gfx::Bitmap::Format::Mono;
    }
    return table().add(BitmapObject::make(w, h, format, gfx::kBlack));
}

HBITMAP CreateBitmap(int w, int h, int planes, int bitsPerPixel, const void* bits) {
    if (w <= 0 || h <= 0 || planes <= 0 || bitsPerPixel <= 0) return gfx::kNoHandle;
    const bool mono = planes * bitsPerPixel == 1;
    auto obj = BitmapObject::make(w, h, mono ? gfx::Bitmap::Format::Mono : gfx::Bitmap::Format::Color, gfx::kBlack);
    gfx::Bitmap& b = obj->bitmap;
    if (bits) {
        const auto* p = static_cast<const std::uint8_t*>(bits);
        if (mono) {
            // Bytes per row, rounded up to whole 16-bit words: a width of 16 gives 2, a width of
            // 17 gives 4.
            const std::size_t stride = static_cast<std::size_t>((w + 15) / 16) * 2;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // The leftmost pixel is the highest bit of its byte: x = 10 reads bit 5 of
                    // byte 1.
                    bool on = (p[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
                    b.row(y)[x] = on ? gfx::kWhite : gfx::kBlack;
                }
        } else {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    std::uint32_t v;
                    // Copied bytewise because the caller's buffer need not be aligned for 32-bit
                    // reads. Colour rows follow each other without padding.
                    std::memcpy(&v, p + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4, 4);
                    b.row(y)[x] = gfx::rgb(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
                }
        }
    }
    return table().add(std::move(obj));
}

HBITMAP adoptBitmap(gfx::Bitmap bmp) { return table().add(std::make_shared<BitmapObject>(std::move(bmp))); }

// An object that already has a live handle gets that same handle back, not a second one.
HBITMAP adoptBitmap(std::shared_ptr<gfx::BitmapObject> obj) { return table().add(std::move(obj)); }

// Points into the registered object, so it is good only as long as something still owns that
// object.
gfx::Bitmap* bitmapFromHandle(HBITMAP h) {
    auto* b = table().lookupAs<BitmapObject>(h);
    return b ? &b->bitmap : nullptr;
}

int GetObject(HGDIOBJ h, int size, BITMAP* out) {
    auto* b = table().lookupAs<BitmapObject>(h);
    // The size is checked before any write, so a buffer that is too small is left untouched.
    if (!b || !out || size < static_cast<int>(sizeof(BITMAP))) return 0;
    const gfx::Bitmap& bm = b->bitmap;
    out->bmType = 0;
    out->bmWidth = bm.width();
    out->bmHeight = bm.height();
    out->bmPlanes = 1;
    out->bmBitsPixel = bm.isMono() ? 1 : 24;
    // Rows are rounded up to an even number of bytes: 5 colour pixels take 15 bytes, reported as
    // 16.
    out->bmWidthBytes = bm.isMono() ? (bm.width() + 15) / 16 * 2 : (bm.width() * 3 + 1) / 2 * 2;
    return static_cast<int>(sizeof(BITMAP));
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
    DeviceContext* dc = dcFromHandle(hdc);
    gfx::HandleObject* o = table().lookup(obj);
    if (!dc || !o) return gfx::kNoHandle;
    // The DC needs ownership, not just a pointer, so that the object outlives the removal of its
    // handle. An entry registered without ownership yields null here and fails the casts below.
    auto shared = table().share(obj);
    switch (o->kind()) {
        case ObjectKind::Bitmap: {
            auto b = std::dynamic_pointer_cast<BitmapObject>(shared);
            if (!b || !dc->isMemory()) return gfx::kNoHandle;
            return handleOf(dc->selectBitmap(std::move(b)));
        }
        case ObjectKind::Pen: {
            auto p = std::dynamic_pointer_cast<PenObject>(shared);
            if (!p) return gfx::kNoHandle;
            return handleOf(dc->selectPen(std::move(p)));
        }
        case ObjectKind::Brush: {
            auto b = std::dynamic_pointer_cast<BrushObject>(shared);
            if (!b) return gfx::kNoHandle;
            return handleOf(dc->selectBrush(std::move(b)));
        }
        default:
            return gfx::kNoHandle;
    }
}

bool DeleteObject(HGDIOBJ obj) {
    gfx::HandleObject* o = table().lookup(obj);
    if (!o) return false;
    switch (o->kind()) {
        case ObjectKind::Bitmap:
        case ObjectKind::Pen:
        case ObjectKind::Brush:
            // A stock object reports success but stays registered, so its handle remains valid.
            return gfx::isStock(o) || table().remove(obj);
        default:
            return false;  // DCs go through DeleteDC; windows belong to the ui layer
    }
}

HPEN CreatePen(int style, int width, Color color) {
    if (style < 0 || style > PS_INSIDEFRAME) return gfx::kNoHandle;
    return table().add(std::make_shared<PenObject>(style, width, rgbOnly(color)));
}

HBRUSH CreateSolidBrush(Color color) { return table().add(std::make_shared<BrushObject>(rgbOnly(color))); }

namespace {
// Sets one of a DC's colours; the colour before, or CLR_INVALID for a bad handle.
Color setDcColor(HDC hdc, Color DeviceContext::*which, Color c) {
    DeviceContext* dc = dcFromHandle(hdc);
    if (!dc) return kClrInvalid;
    Color old = dc->*which;
    dc->*which = rgbOnly(c);
    return old;
}
}  // namespace

Color SetBkColor(HDC hdc, Color c) { return setDcColor(hdc, &DeviceContext::bkColor, c); }
Color SetTextColor(HDC hdc, Color c) { return setDcColor(hdc, &DeviceContext::textColor, c); }

Color GetBkColor(HDC hdc) {
    DeviceContext* dc = dcFromHandle(hdc);
    return dc ? dc->bkColor : kClrInvalid;
}

Color GetTextColor(HDC hdc) {
    DeviceContext* dc = dcFromHandle(hdc);
    return dc ? dc->textColor : kClrInvalid;
}

Color GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = dcFromHandle(hdc);
    if (!dc) return kClrInvalid;
    // On a window this is the composite, so the result can differ from the surface that SetPixel
    // writes.
    const gfx::Bitmap& b = dc->readBitmap();
    if (!b.inside(x, y)) return kClrInvalid;
    return b.at(x, y);
}

Color SetPixel(HDC hdc, int x, int y, Color c) {
    DeviceContext* dc = dcFromHandle(hdc);
    if (!dc) return kClrInvalid;
    gfx::Bitmap& b = dc->drawBitmap();
    if (!b.inside(x, y)) return kClrInvalid;
    b.setPixel(x, y, rgbOnly(c));
    dc->drawn({x, y, 1, 1});
    // Read back from the bitmap, so the result is what was stored, not the argument.
    return b.at(x, y);
}

int GetDeviceCaps(HDC, int index) {
    switch (index) {
        case HORZRES: return gCaps.width;
        case VERTRES: return gCaps.height;
        case BITSPIXEL: return gCaps.bitsPixel;
        case PLANES: return gCaps.planes;
        // Two to the power of the total bits up to 8 (8 bits in 1 plane gives 256), and -1 for
        // anything deeper.
        case NUMCOLORS: return gCaps.bitsPixel * gCaps.planes <= 8 ? 1 << (gCaps.bitsPixel * gCaps.planes) : -1;
        case LOGPIXELSX:
        case LOGPIXELSY: return gCaps.logPixels;
        default: return 0;
    }
}

bool BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop) {
    DeviceContext* d = dcFromHandle(dst);
    if (!d) return false;
    const bool needsSource = rop != BLACKNESS && rop != WHITENESS;
    // Without a source the src handle is ignored, even a stale one; d stands in so that the code
    // below has a valid DC.
    DeviceContext* s = needsSource ? dcFromHandle(src) : d;
    if (!s) return false;
    gfx::Bitmap& to = d->drawBitmap();
    // A window's reads come from its composite, which its own drawing may be about
    // to change: read first, then draw.
    const gfx::Bitmap& from = s->readBitmap();
    // Mono conversion mixes both DCs: the source's background decides which pixels become white,
    // the destination's text and background colour a mono source.
    gfx::BlitColors colors{s->bkColor, d->textColor, d->bkColor};
    gfx::Rect changed;
    if (&from == &to || !needsSource) {
        changed = gfx::bitBlt(to, x, y, w, h, from, sx, sy, rop, colors);
    } else if (s->target() && s->target() == d->target()) {
        // Composite and surface of one window: copy the source block first, since
        // writing the surface may invalidate the composite. Only its part inside
        // the source, which is all the copy may paint.
        const gfx::Rect part = gfx::Rect{sx, sy, w, h}.intersect(from.bounds());
        gfx::Bitmap block(part.w, part.h, from.format());
        // The block has the source's format, so this step converts nothing; rop and colours apply
        // once, in the next copy.
        gfx::bitBlt(block, 0, 0, part.w, part.h, from, part.x, part.y, SRCCOPY);
        changed = gfx::bitBlt(to, x + part.x - sx, y + part.y - sy, part.w, part.h, block, 0, 0, rop, colors);
    } else {
        changed = gfx::bitBlt(to, x, y, w, h, from, sx, sy, rop, colors);
    }
    d->drawn(changed);
    // True means that the handles were good, even if clipping left nothing to paint.
    return true;
}

bool drawKeyed(HDC dst, int x, int y, HBITMAP src, Color key) {
    DeviceContext* d = dcFromHandle(dst);
    gfx::Bitmap* s = bitmapFromHandle(src);
    if (!d || !s || s->isMono() || s->width() <= 0 || s->height() <= 0) return false;
    if (d->isMemory() && d->bitmap()->bitmap.isMono()) return false;
    // The recipe reads the destination before it draws on it: the same order here.
    const gfx::Bitmap& under = d->readBitmap();
    gfx::Bitmap& to = d->drawBitmap();
    // keyedCopy takes pixels of under at destination coordinates, hence the equal sizes. For a
    // memory DC, under and to are the same bitmap, which is allowed; only the source must be
    // separate.
    if (under.isMono() || to.isMono() || under.width() != to.width() || under.height() != to.height() ||
        s == &under || s == &to)
        return false;
    d->drawn(gfx::keyedCopy(to, x, y, *s, key, under));
    return true;
}

bool MoveToEx(HDC hdc, int x, int y, gfx::Point* previous) {
    DeviceContext* dc = dcFromHandle(hdc);
    if (!dc) return false;
    if (previous) *previous = dc->position;
    dc->position = {x, y};
    return true;
}

bool MoveTo(HDC hdc, int x, int y) { return MoveToEx(hdc, x, y, nullptr); }

bool LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = dcFromHandle(hdc);
    if (!dc) return false;
    const PenObject& pen = *dc->pen();
    gfx::Point from = dc->position, to{x, y};
    // Moved before the pen is examined, so a null pen still advances the position.
    dc->position = to;
    if (pen.style == PS_NULL) return true;
    // A thin line from (0, 0) to (5, 0) paints x = 0 to 4. The next LineTo starts at (5, 0), so
    // joined segments do not paint the joint twice.
    gfx::Rect r = gfx::drawLine(dc->drawBitmap(), from, to, pen.color, pen.width, pen.width > 1);
    dc->drawn(r);
    return true;
}

bool ExtFloodFill(HDC hdc, int x, int y, Color color, unsigned type) {
    DeviceContext* dc = dcFromHandle(hdc);
    if (!dc || (type != FLOODFILLBORDER && type != FLOODFILLSURFACE)) return false;
    const BrushObject& br = *dc->brush();
    // A hollow brush has nothing to paint with, so the call fails before the draw bitmap is
    // requested.
    if (br.hollow) return false;
    gfx::Rect r = gfx::floodFill(dc->drawBitmap(), x, y, rgbOnly(color), br.color,
                                 type == FLOODFILLBORDER ? gfx::FloodMode::Border : gfx::FloodMode::Surface);
    dc->drawn(r);
    return !r.empty();
}

}  // namespace platform::gdi

