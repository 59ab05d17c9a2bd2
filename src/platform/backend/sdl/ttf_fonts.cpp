// Text through SDL2_ttf: one Liberation Sans face per weight and slant, found with
// fontconfig, opened once per pixel size. Glyphs are rendered unsmoothed (solid
// mode, mono hinting, no kerning) and cached as coverage masks; a line is laid out
// by whole-pixel advances, so its width is the sum of its glyphs' advances both
// when measured and when drawn.
#include "platform/backend/sdl/ttf_fonts.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/gfx/utf8.h"
#include "platform/runtime/runtime_error.h"

namespace platform::sdl {

namespace {

using gfx::Bitmap;
using gfx::Color;
using gfx::FontSpec;
using gfx::Rect;

// A default Glyph is valid as it stands: it moves the pen by nothing and draws nothing. The mask
// is stored row by row without padding, so pixel (x, y) is at y * w + x.
struct Glyph {
    int advance = 0;
    int xoff = 0;  // left edge of the mask relative to the pen position
    int w = 0, h = 0;
    std::vector<std::uint8_t> mask;  // w x h, 1 = ink
};

// The font pointer is raw and a Face does not close it; the engine's destructor does. The glyph
// table starts empty and fills as characters are first asked for.
struct Face {
    TTF_Font* font = nullptr;
    int height = 0, ascent = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

// Called with fontconfig initialised.
std::string findFaceFile(bool bold, bool italic) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("Liberation Sans"));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // Both substitutions must come before the match: the first applies the configured rules, the
    // second fills in the properties still unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    // The match is the closest font fontconfig knows, which may be of another family. The result
    // is empty when there is no match or it carries no file name.
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    std::string file;
    if (match) {
        FcChar8* f = nullptr;
        // The string belongs to the match, so it is copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f) file = reinterpret_cast<const char*>(f);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

// The four styles' files, looked up once; fontconfig is shut down again afterwards
// (nothing else here uses it, and it would otherwise keep its caches to the end).
std::map<std::pair<bool, bool>, std::string> findFaceFiles() {
    if (!FcInit()) throw RuntimeError(err::DeviceIO, "fontconfig cannot start");
    std::map<std::pair<bool, bool>, std::string> files;
    for (bool bold : {false, true})
        for (bool italic : {false, true}) files[{bold, italic}] = findFaceFile(bold, italic);
    // The paths are copies by now and outlive the shutdown, which also happens before the throw
    // below.
    FcFini();
    if (files[{false, false}].empty())
        throw RuntimeError(err::DeviceIO, "No font found for \"Liberation Sans\" (install fonts-liberation2)");
    // A style without a file borrows the regular one, already known to be there, so no entry stays
    // empty.
    for (auto& [style, file] : files)
        if (file.empty()) file = files[{false, false}];
    return files;
}

// Two caches carry the work: faces by style and size, and within each face glyphs by code point.
// Measuring and drawing both go through them, which keeps their advances equal. Even textWidth may
// add entries and nothing locks, so calls must not overlap between threads.
class TtfFontEngine final : public gfx::FontEngine {
public:
    // The file lookup runs before SDL2_ttf starts, so a missing font is reported first.
    TtfFontEngine() : files_(findFaceFiles()) {
        if (!TTF_WasInit() && TTF_Init() != 0)
            throw RuntimeError(err::DeviceIO, std::string("Font library cannot start: ") + TTF_GetError());
    }
    // Fonts have to be closed while SDL2_ttf is still initialised, so the engine must go before
    // the library is shut down.
    ~TtfFontEngine() override {
        for (auto& [key, face] : faces_)
            if (face.font) TTF_CloseFont(face.font);
    }

    int textWidth(const FontSpec& f, std::string_view s) override {
        Face& face = faceFor(f);
        int w = 0;
        // nextCodePoint moves i past the bytes it reads, which is why the loop has no step of its
        // own. An empty string measures 0.
        for (std::size_t i = 0; i < s.size();) w += glyph(face, gfx::nextCodePoint(s, i)).advance;
        return w;
    }
    int lineHeight(const FontSpec& f) override { return faceFor(f).height; }
    int ascent(const FontSpec& f) override { return faceFor(f).ascent; }

    Rect drawText(Bitmap& dst, int x, int y, const FontSpec& f, std::string_view s, Color c,
                  const Rect& clip) override {
        Face& face = faceFor(f);
        // Measuring first also puts the line's glyphs in the cache, so the loop below renders none
        // of them again.
        const int total = textWidth(f, s);
        // Glyphs never spill out of the measured box.
        const Rect k = clip.intersect(dst.bounds()).intersect({x, y, total, face.height});
        const Color v = Bitmap::normal(dst.format(), c);
        int pen = x;
        for (std::size_t i = 0; i < s.size();) {
            const Glyph& g = glyph(face, gfx::nextCodePoint(s, i));
            const int gx = pen + g.xoff;
            for (int row = 0; row < g.h; ++row) {
                const int yy = y + row;
                if (yy < k.y || yy >= k.bottom()) continue;
                const std::uint8_t* m = g.mask.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(g.w);
                Color* out = dst.row(yy);
                // Only columns inside the clip are visited. With gx = 7, g.w = 8 and a clip from
                // 10 to 13, from is 3 and to is 6, so pixels 10, 11 and 12 can be written. A glyph
                // wholly outside gives an empty range.
                const int from = std::max(0, k.x - gx), to = std::min(g.w, k.right() - gx);
                for (int col = from; col < to; ++col)
                    if (m[col]) out[gx + col] = v;
            }
            pen += g.advance;
        }
        if (f.underline) {
            // The line sits one row below the ascent, held inside the box: ascent 12 and height 15
            // give row 13, ascent 14 gives row 14 instead of 15.
            const int uy = y + std::min(face.ascent + 1, face.height - 1);
            if (uy >= k.y && uy < k.bottom())
                for (int xx = std::max(x, k.x); xx < std::min(x + total, k.right()); ++xx) dst.row(uy)[xx] = v;
        }
        // This is the full measured box, even where clipping kept part or all of it from being
        // drawn.
        return {x, y, total, face.height};
    }

private:
    using Key = std::tuple<bool, bool, int>;  // bold, italic, pixel size

    Face& faceFor(const FontSpec& f) {
        // Underline is not part of the key because drawText draws it by hand, so underlined and
        // plain text share a face.
        const Key key{f.bold, f.italic, f.pixelSize()};
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second;
        const std::string& file = files_.at({f.bold, f.italic});
        TTF_Font* font = TTF_OpenFont(file.c_str(), f.pixelSize());
        if (!font) throw RuntimeError(err::DeviceIO, "Cannot open font \"" + file + "\": " + TTF_GetError());
        // Set before the face is stored, so all its glyphs are measured and rendered under the
        // same hinting.
        TTF_SetFontHinting(font, TTF_HINTING_MONO);
        TTF_SetFontKerning(font, 0);
        Face face;
        face.font = font;
        face.height = TTF_FontHeight(font);
        face.ascent = TTF_FontAscent(font);
        // Map entries do not move when others are added, so the returned reference stays good
        // while the engine lives.
        return faces_.emplace(key, std::move(face)).first->second;
    }

    const Glyph& glyph(Face& face, char32_t cp) {
        auto it = face.glyphs.find(cp);
        if (it != face.glyphs.end()) return it->second;
        Glyph g;
        const Uint32 ch = static_cast<Uint32>(cp);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        // If the metrics fail, the empty glyph is cached below all the same, and the character
        // takes no width from then on.
        if (TTF_GlyphMetrics32(face.font, ch, &minx, &maxx, &miny, &maxy, &adv) == 0) {
            g.advance = std::max(adv, 0);
            // Only a negative bearing shifts the mask: minx -2 gives -2, minx 3 gives 0.
            g.xoff = std::min(minx, 0);
            // Space and tab need only their advance.
            if (cp != U' ' && cp != U'\t') {
                // A solid surface holds one palette index per pixel, 0 for background, so the
                // colour passed has no effect on the mask.
                if (SDL_Surface* s = TTF_RenderGlyph32_Solid(face.font, ch, SDL_Color{255, 255, 255, 255})) {
                    if (SDL_LockSurface(s) == 0) {
                        g.w = s->w;
                        g.h = s->h;
                        g.mask.resize(static_cast<std::size_t>(g.w) * static_cast<std::size_t>(g.h));
                        for (int y = 0; y < g.h; ++y) {
                            // Surface rows may be padded, so the source steps by pitch while the
                            // mask is packed at g.w.
                            const auto* p = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
                            for (int x = 0; x < g.w; ++x)
                                g.mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.w) + static_cast<std::size_t>(x)] = p[x] ? 1 : 0;
                        }
                        SDL_UnlockSurface(s);
                    }
                    SDL_FreeSurface(s);
                }
            }
        }
        return face.glyphs.emplace(cp, std::move(g)).first->second;
    }

    std::map<Key, Face> faces_;
    // Has all four styles after construction, so the at() in faceFor cannot miss.
    std::map<std::pair<bool, bool>, std::string> files_;
};

}  // namespace

std::unique_ptr<gfx::FontEngine> makeTtfFontEngine() { return std::make_unique<TtfFontEngine>(); }

}  // namespace platform::sdl
