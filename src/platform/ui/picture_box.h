#pragma once
// A picture box: a child window with the drawing model of Canvas, a container of
// labels and other picture boxes (positioned in its client pixels, clipped to it,
// negative offsets allowed). AutoSize makes it take the size of its Picture.
#include <string>

#include "platform/ui/canvas.h"

namespace platform::ui {

class PictureBox : public Canvas {
public:
    PictureBox(Form& form, std::string name, int index = -1);

    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    void setPicture(const Picture& p);
    void setPicture(const gfx::Bitmap& b) { setPicture(Picture(b)); }

    void copyFrom(const Control& e) override;

private:
    void fitToPicture();
    bool autoSize_ = false;
};

}  // namespace platform::ui
