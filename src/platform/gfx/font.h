#pragma once
// Fonts: what a control or a picture asks for (FontSpec) and the engine that
// measures and draws text. Text is UTF-8. Drawing never smooths: every pixel a
// glyph touches gets exactly the text colour, every other pixel stays as it was,
// and the drawn glyphs stay inside the measured width.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace platform::gfx {

struct FontSpec {
    std::string name = "MS Sans Serif";
    double sizePt = 8.25;  // points at 96 dpi: 8.25 -> 11 px, 9.75 -> 13, 12 -> 16, 13.5 -> 18
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // Character height in pixels (the em size) at 96 dpi, rounded to whole pixels.
    int pixelSize() const;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Measures and draws one line of text (no line breaks: callers split lines).
class FontEngine {
public:
    virtual ~FontEngine() = default;
    // Advance width in pixels of the text; equals the drawn width.
    virtual int textWidth(const FontSpec& f, std::string_view utf8) = 0;
    // Distance from one printed line to the next.
    virtual int lineHeight(const FontSpec& f) = 0;
    // Pixels from the top of a line to its baseline.
    virtual int ascent(const FontSpec& f) = 0;
    // Draws the text with its top-left corner at (x, y) in colour c, background left
    // untouched, clipped to clip and the bitmap. Underline when f.underline.
    // Returns the rectangle of the line box (x, y, textWidth, lineHeight), unclipped.
    virtual Rect drawText(Bitmap& dst, int x, int y, const FontSpec& f, std::string_view utf8,
                          Color c, const Rect& clip) = 0;
    Rect drawText(Bitmap& dst, int x, int y, const FontSpec& f, std::string_view utf8, Color c) {
        return drawText(dst, x, y, f, utf8, c, dst.bounds());
    }
};

// The process-wide engine. Until one is set, fontEngine() answers with a simple
// built-in block font (fixed metrics, filled boxes), so layers that only measure
// work in tests without any font library. Setting nullptr restores that default.
void setFontEngine(std::unique_ptr<FontEngine> engine);
FontEngine& fontEngine();
// The built-in engine itself, for tests that want fixed metrics.
std::unique_ptr<FontEngine> makeBlockFontEngine();

// Multi-line helpers over fontEngine(): lines end at "\r\n", "\n" or "\r".
// textWidth is the widest line; textHeight is lineHeight x number of lines
// (an empty text is one line high).
int textWidth(const FontSpec& f, std::string_view utf8);
int textHeight(const FontSpec& f, std::string_view utf8);
// The text's lines, without their line ends (an empty text is one empty line).
std::vector<std::string> splitLines(std::string_view utf8);

}  // namespace platform::gfx
