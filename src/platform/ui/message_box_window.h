#pragma once
// A message box as the desktop draws it over the screen (message_box.cpp). Internal
// to this layer: the desktop keeps the open ones, topmost last.
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/ui/message_box.h"

namespace platform::ui {

class MessageBoxWindow {
public:
    struct Button {
        std::string label;
        int answer;
        gfx::Rect r;
    };
    MessageBoxInfo info;
    int result = 0;
    int pressed = -1;
    gfx::Rect rect;
    std::vector<std::string> lines;
    std::vector<Button> buttons;

    static constexpr int kTitleH = 18, kEdge = 3, kMargin = 12, kBtnW = 75, kBtnH = 23, kGap = 6;

    gfx::FontSpec font() const;
    gfx::FontSpec titleFont() const;
    // Wraps the text and places the box and its buttons in the middle of a W x H screen.
    void layout(int W, int H);
    // The button under p (screen pixels), -1 if none.
    int buttonAt(gfx::Point p) const;
    void draw(gfx::Bitmap& b) const;

private:
    void drawIcon(gfx::Bitmap& b, int x, int y) const;
};

}  // namespace platform::ui
