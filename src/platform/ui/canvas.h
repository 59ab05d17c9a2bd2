#pragma once
// The drawing model of forms and picture boxes: two layers.
//  - The persistent image: the back colour, then the Picture at (0, 0), then every
//    drawing made while AutoRedraw was on. The window repaints from it.
//  - The surface (Window): what the window shows.
// With AutoRedraw on, the drawing methods and hDC work on the image (drawing
// methods show after the next repaint; gdi drawing through hDC only once the
// window is repainted, e.g. by Refresh). With AutoRedraw off they work on the
// surface, and that drawing vanishes when the area is repainted from the image.
// Setting Picture or BackColor discards the drawings; Image is a snapshot.
#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/dc.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/picture.h"
#include "platform/ui/window.h"

namespace platform::ui {

inline constexpr int kFillSolid = 0;
inline constexpr int kFillTransparent = 1;

class Canvas : public Window, public gfx::DrawTarget {
public:
    Canvas(Form& form, std::string name, int index);
    Canvas(FormSelf, std::string name);
    ~Canvas() override;

    // --- the layers ---
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on);
    const Picture& getPicture() const { return picture_; }
    void setPicture(const Picture& p);
    void setPicture(const gfx::Bitmap& b) { setPicture(Picture(b)); }
    // A snapshot of the persistent image.
    Picture Image() const;
    // The persistent image itself (read-only; drawing goes through the methods or hDC).
    const gfx::Bitmap& image() const { return image_; }
    void setBackColor(gfx::Color c) override;
    void setForeColor(gfx::Color c) override;
    void setFont(const gfx::FontSpec& f) override;

    // The device context: the image while AutoRedraw is on, the window otherwise.
    gdi::HDC hDC();
    gfx::DeviceContext& dc();

    // --- drawing methods (pixels, the only scale mode used) ---
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int m) { scaleMode_ = m; }  // kept; coordinates stay pixels
    void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    void setFillColor(gfx::Color c) { fillColor_ = c; }
    void setFillStyle(int s) { fillStyle_ = s; }
    void setFontTransparent(bool t) { fontTransparent_ = t; }
    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void setCurrentX(float x) { currentX_ = x; }
    void setCurrentY(float y) { currentY_ = y; }

    // Cls: the layer in use returns to the back colour and Picture; print position (0, 0).
    void Cls();
    // Line (x1, y1)-(x2, y2), colour (ForeColor if none); box / filled box.
    void Line(float x1, float y1, float x2, float y2, std::optional<gfx::Color> color = std::nullopt,
              bool box = false, bool filled = false);
    // Line -(x2, y2): from the current position.
    void LineTo(float x2, float y2, std::optional<gfx::Color> color = std::nullopt);
    // Circle (x, y), radius, colour, start, end, aspect (angles in radians).
    void Circle(float x, float y, float radius, std::optional<gfx::Color> color = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                double aspect = 1.0);
    void PSet(float x, float y, std::optional<gfx::Color> color = std::nullopt);
    // The colour of a pixel of the layer in use (the image with AutoRedraw on, the
    // window as shown otherwise); 0xFFFFFFFF outside.
    gfx::Color Point(float x, float y);
    // Print text at (CurrentX, CurrentY) in the font and ForeColor. newline false is
    // "Print s;": CurrentX moves on by the width. Otherwise CurrentX := 0 and
    // CurrentY moves down by the text's height.
    void Print(const std::string& text = "", bool newline = true);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // --- DrawTarget (the window DC) ---
    gfx::Bitmap& drawBitmap() override;
    const gfx::Bitmap& readBitmap() override;
    void drawn(const gfx::Rect& r) override;

    void Refresh() override;

protected:
    void paintBackground(const gfx::Rect& r) override;
    void clientResized() override;
    // Rebuilds the image from the back colour and Picture (drawings discarded).
    void resetImage();
    // Drawing by the methods changed r of the layer in use.
    void methodDrew(const gfx::Rect& r);
    gfx::Bitmap& layer();
    void syncDc();

    gfx::Bitmap image_;
    Picture picture_;
    bool autoRedraw_ = false;
    int scaleMode_ = 3;
    int drawWidth_ = 1;
    gfx::Color fillColor_ = gfx::kBlack;
    int fillStyle_ = kFillTransparent;
    bool fontTransparent_ = true;
    float currentX_ = 0, currentY_ = 0;
    std::shared_ptr<gfx::DeviceContext> dc_;
    gdi::HDC hdc_ = 0;
};

}  // namespace platform::ui
