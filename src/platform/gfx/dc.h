#pragma once
// Device contexts and the drawing objects they select: bitmaps, pens, brushes.
// A memory DC draws into the bitmap selected into it. A window DC is bound to a
// DrawTarget that the ui layer implements: drawing goes to drawBitmap(), reads
// (BitBlt source, GetPixel) come from readBitmap(), and drawn() tells the window
// what changed.
#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/gfx/handles.h"

namespace platform::gfx {

class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual Bitmap& drawBitmap() = 0;        // where drawing goes (persistent image or window surface)
    virtual const Bitmap& readBitmap() = 0;  // what reads see: for a window, its composite
    virtual void drawn(const Rect& r) = 0;   // called after drawing changed r
};

class BitmapObject final : public HandleObject {
public:
    BitmapObject() : HandleObject(ObjectKind::Bitmap) {}
    explicit BitmapObject(Bitmap b) : HandleObject(ObjectKind::Bitmap), bitmap(std::move(b)) {}
    // A new bitmap filled with one colour, on recycled memory where possible: the
    // classic drawing code creates and deletes work bitmaps on every call.
    static std::shared_ptr<BitmapObject> make(int w, int h, Bitmap::Format f, Color fill = kBlack);
    ~BitmapObject() override;  // hands the memory back for reuse
    Bitmap bitmap;
    int selectedIn = 0;  // number of DCs it is selected into (at most one, classically)
};

// Pen styles as the classic API numbers them.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

class PenObject final : public HandleObject {
public:
    PenObject(int style_, int width_, Color color_)
        : HandleObject(ObjectKind::Pen), style(style_), width(width_ < 1 ? 1 : width_),
          color(color_ & 0x00FFFFFFu) {}
    int style;
    int width;
    Color color;  // the palette-relative flag (0x02000000) is dropped: true colour only
};

class BrushObject final : public HandleObject {
public:
    explicit BrushObject(Color color_, bool hollow_ = false)
        : HandleObject(ObjectKind::Brush), color(color_ & 0x00FFFFFFu), hollow(hollow_) {}
    Color color;
    bool hollow;
};

// The objects a new DC starts with, shared by every DC like the classic stock
// objects: a 1 x 1 monochrome bitmap, a black 1-pixel pen, a white brush.
// Deleting them does nothing.
const std::shared_ptr<BitmapObject>& stockBitmap();
const std::shared_ptr<PenObject>& stockPen();
const std::shared_ptr<BrushObject>& stockBrush();
bool isStock(const HandleObject* obj);

class DeviceContext final : public HandleObject {
public:
    // A memory DC, with a 1 x 1 monochrome bitmap selected as the classic API does.
    DeviceContext();
    // A window DC; the target must outlive the DC (or the DC must be unbound first).
    explicit DeviceContext(DrawTarget& target);
    ~DeviceContext() override;

    bool isMemory() const { return target_ == nullptr; }
    DrawTarget* target() const { return target_; }
    void unbind() { target_ = nullptr; }

    // Where drawing goes and what reads see (the same bitmap for a memory DC).
    Bitmap& drawBitmap();
    const Bitmap& readBitmap();
    // Reports a change so a window can repaint; no effect on a memory DC.
    void drawn(const Rect& r);

    // Memory DCs: the selected bitmap (never null; the default 1 x 1 mono one at first).
    const std::shared_ptr<BitmapObject>& bitmap() const { return bitmap_; }
    // Selects b and returns the previously selected bitmap. Ignored (returns nullptr)
    // on a window DC or for a null bitmap.
    std::shared_ptr<BitmapObject> selectBitmap(std::shared_ptr<BitmapObject> b);

    const std::shared_ptr<PenObject>& pen() const { return pen_; }
    std::shared_ptr<PenObject> selectPen(std::shared_ptr<PenObject> p);
    const std::shared_ptr<BrushObject>& brush() const { return brush_; }
    std::shared_ptr<BrushObject> selectBrush(std::shared_ptr<BrushObject> b);

    // New DCs: text black, background white, position (0, 0), black 1-pixel pen,
    // white brush, the default font.
    Color textColor = kBlack;
    Color bkColor = kWhite;
    Point position;
    FontSpec font;

private:
    DrawTarget* target_ = nullptr;
    std::shared_ptr<BitmapObject> bitmap_;
    std::shared_ptr<PenObject> pen_;
    std::shared_ptr<BrushObject> brush_;
};

}  // namespace platform::gfx
