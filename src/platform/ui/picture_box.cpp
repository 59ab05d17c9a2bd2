/*
 * Keeps a box's size in step with its picture: setPicture and setAutoSize go through fitToPicture,
 * and copyFrom ends in setPicture.
 */
#include "platform/ui/picture_box.h"

namespace platform::ui {

PictureBox::PictureBox(Form& form, std::string name, int index) : Canvas(form, std::move(name), index) {
    borderStyle_ = 1;
    appearance_ = 1;
    resizeSurface();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) fitToPicture();
}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    if (autoSize_) fitToPicture();
    resetImage();
    invalidateAll();
}

void PictureBox::fitToPicture() {
    if (picture_.empty()) return;
    int b = borderWidth();
    // The border counts on both sides: a picture 100 wide with a border of 2 needs 104.
    setRect({rect_.x, rect_.y, picture_.Width() + 2 * b, picture_.Height() + 2 * b});
}

void PictureBox::copyFrom(const Control& e) {
    Widget::copyFrom(e);
    auto* p = dynamic_cast<const PictureBox*>(&e);
    // Another kind of control gives only its Widget part.
    if (!p) return;
    borderStyle_ = p->borderStyle_;
    appearance_ = p->appearance_;
    autoRedraw_ = p->autoRedraw_;
    autoSize_ = p->autoSize_;
    drawWidth_ = p->drawWidth_;
    fillColor_ = p->fillColor_;
    fillStyle_ = p->fillStyle_;
    resizeSurface();
    // Comes last because it relies on the autoSize_ and border just copied.
    setPicture(p->picture_);
}

}  // namespace platform::ui
