/*
 * Turns a FontSpec and UTF-8 text into pixel sizes, and supplies a block engine that draws one box
 * per visible code point. A single process-wide slot holds the current engine; the free measuring
 * functions split text into lines and ask that engine, so a change of engine changes their results
 * at once. Do not keep a reference from fontEngine() across setFontEngine(), because replacing the
 * engine destroys the old one.
 */
#include "platform/gfx/font.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/utf8.h"

namespace platform::gfx {

int FontSpec::pixelSize() const {
    // Rounds half up, and the minimum of 1 keeps zero or negative sizes usable: 10 pt is 13.33, so
    // 13 px.
    int px = static_cast<int>(std::floor(sizePt * 96.0 / 72.0 + 0.5));
    return std::max(px, 1);
}

namespace {

// Fixed metrics and a filled box per visible character: enough for layers that only
// measure and for tests that need the same numbers everywhere.
class BlockFontEngine final : public FontEngine {
public:
    // About half the em: 11 px gives 6, or 7 in bold. The minimum of 2 leaves a box at least 1 px
    // wide after the gap column.
    static int advance(const FontSpec& f) { return std::max(2, (f.pixelSize() + 1) / 2 + (f.bold ? 1 : 0)); }
    int textWidth(const FontSpec& f, std::string_view s) override {
        int n = 0;
        for (std::size_t i = 0; i < s.size();) {
            nextCodePoint(s, i);
            ++n;
        }
        return n * advance(f);
    }
    int lineHeight(const FontSpec& f) override { return f.pixelSize() + (f.pixelSize() + 4) / 5; }
    int ascent(const FontSpec& f) override { return f.pixelSize(); }
    Rect drawText(Bitmap& dst, int x, int y, const FontSpec& f, std::string_view s, Color c,
                  const Rect& clip) override {
        const Rect k = clip.intersect(dst.bounds());
        const int adv = advance(f), asc = ascent(f), px = f.pixelSize();
        const int top = y + asc - (px * 3 + 3) / 4;  // boxes about the height of capitals
        int pen = x;
        for (std::size_t i = 0; i < s.size();) {
            char32_t cp = nextCodePoint(s, i);
            if (cp != U' ' && cp != U'\t') dst.fillRect(Rect{pen, top, adv - 1, y + asc - top}.intersect(k), c);
            pen += adv;
        }
        // pen has passed spaces too, so the line runs under them.
        if (f.underline) dst.fillRect(Rect{x, y + asc + 1, pen - x, 1}.intersect(k), c);
        return {x, y, pen - x, lineHeight(f)};
    }
};

std::unique_ptr<FontEngine>& slot() {
    static std::unique_ptr<FontEngine> engine = std::make_unique<BlockFontEngine>();
    return engine;
}

// Calls f on each line of the text; lines end at CR LF, LF or CR.
template <class F>
void eachLine(std::string_view s, F&& f) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\r' && s[i] != '\n') continue;
        f(s.substr(start, i - start));
        // Skips the LF so CR LF ends one line, not two.
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Also runs for an empty rest: "a\n" gives "a" and "", and empty text gives one empty line.
    f(s.substr(start));
}

}  // namespace

void setFontEngine(std::unique_ptr<FontEngine> engine) {
    slot() = engine ? std::move(engine) : std::make_unique<BlockFontEngine>();
}

FontEngine& fontEngine() { return *slot(); }

std::unique_ptr<FontEngine> makeBlockFontEngine() { return std::make_unique<BlockFontEngine>(); }

std::vector<std::string> splitLines(std::string_view utf8) {
    std::vector<std::string> out;
    eachLine(utf8, [&](std::string_view line) { out.emplace_back(line); });
    return out;
}

int textWidth(const FontSpec& f, std::string_view utf8) {
    int w = 0;
    eachLine(utf8, [&](std::string_view line) { w = std::max(w, fontEngine().textWidth(f, line)); });
    return w;
}

int textHeight(const FontSpec& f, std::string_view utf8) {
    int lines = 0;
    eachLine(utf8, [&](std::string_view) { ++lines; });
    return lines * fontEngine().lineHeight(f);
}

}  // namespace platform::gfx
