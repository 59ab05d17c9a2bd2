#pragma once
// A windowless label: painted on its container's surface over the background,
// hit-tested as its whole rectangle (even without a caption). Mouse events report
// X and Y in twips relative to the label.
#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace platform::ui {

inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignCenter = 2;
inline constexpr int kTransparent = 0;
inline constexpr int kOpaque = 1;

class Label : public Widget {
public:
    Label(Form& form, std::string name, int index = -1);

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int s);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    void setWordWrap(bool on);

    void setFont(const gfx::FontSpec& f) override;

    // The caption broken into the lines it is drawn in.
    std::vector<std::string> lines() const;
    // Paints the label onto its container's surface (clip in container pixels).
    void paint(gfx::Bitmap& surface, const gfx::Rect& clip) const;

    void raiseMouseDown(int button, int shift, float x, float y) override;
    void raiseMouseMove(int button, int shift, float x, float y) override;
    void raiseMouseUp(int button, int shift, float x, float y) override;

    void copyFrom(const Control& e) override;

private:
    void fitSize();
    float toTwips(float px) const;

    std::string caption_;
    int alignment_ = kAlignLeft;
    int backStyle_ = kOpaque;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
};

}  // namespace platform::ui
