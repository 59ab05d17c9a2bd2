// Message boxes: laid out and drawn by the program in the middle of the screen,
// modal through the one wait primitive, answered by mouse, keys or the test driver.
#include <algorithm>

#include "platform/gfx/draw.h"
#include "platform/runtime/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box_window.h"

namespace platform::ui {

using namespace platform::text;

namespace {

// One grey for the box face and the button faces, so that labels and bevels sit on the same
// ground.
const gfx::Color kFace = gfx::rgb(192, 192, 192);
const gfx::Color kShadow = gfx::rgb(128, 128, 128);
const gfx::Color kTitle = gfx::rgb(0, 0, 128);

// The light comes from the upper left: white on the top and left, black on the bottom and right,
// grey just inside the black. Black goes on after white and so wins the two corners they share.
void raised(gfx::Bitmap& b, const gfx::Rect& r) {
    b.fillRect({r.x, r.y, r.w, 1}, gfx::kWhite);
    b.fillRect({r.x, r.y, 1, r.h}, gfx::kWhite);
    b.fillRect({r.x, r.bottom() - 1, r.w, 1}, gfx::kBlack);
    b.fillRect({r.right() - 1, r.y, 1, r.h}, gfx::kBlack);
    b.fillRect({r.x + 1, r.bottom() - 2, r.w - 2, 1}, kShadow);
    b.fillRect({r.right() - 2, r.y + 1, 1, r.h - 2}, kShadow);
}

// The text's lines (split as labels and printing split theirs), each broken at
// blanks to fit width; a word wider than width keeps a line of its own. Trailing
// blanks neither count nor stay.
std::vector<std::string> wrapText(const gfx::FontSpec& f, const std::string& text, int width) {
    // Takes one word at a time with the blank that follows it, so "ab  cd" comes apart as "ab ", "
    // " and "cd", and double blanks inside a line survive.
    std::vector<std::string> out;
    for (const std::string& p : gfx::splitLines(text)) {
        std::string line;
        std::size_t i = 0;
        while (i < p.size()) {
            std::size_t j = p.find(' ', i);
            std::string word = p.substr(i, j == std::string::npos ? std::string::npos : j - i + 1);
            std::string cand = line + word;
            // Measured without trailing blanks, so a blank alone never forces a break. The test
            // for an empty line lets an overlong first word through instead of pushing an empty
            // line before it.
            if (!line.empty() && gfx::textWidth(f, RTrim(cand)) > width) {
                out.push_back(RTrim(line));
                line = word;
            } else {
                line = cand;
            }
            if (j == std::string::npos) break;
            // A paragraph ending in a blank leaves i at its end, which stops the loop.
            i = j + 1;
        }
        // Also reached for an empty paragraph, which therefore keeps its height as an empty line.
        out.push_back(RTrim(line));
    }
    return out;
}

}  // namespace

// layout measures with these two fonts and draw paints with them; a different font in either place
// would put texts off their computed places.
gfx::FontSpec MessageBoxWindow::font() const { return sansSerif(8.25); }
gfx::FontSpec MessageBoxWindow::titleFont() const { return sansSerif(8.25, true); }

// Works from the inside out: wrapped text, then client area, then frame, then buttons in screen
// pixels. draw and buttonAt use what is stored here, so this must run before them and again if
// info changes.
void MessageBoxWindow::layout(int W, int H) {
    gfx::FontSpec f = font();
    // The limit is five eighths of the screen less 80 pixels, 320 on a screen 640 wide, but not
    // below 200.
    lines = wrapText(f, info.text, std::max(200, W * 5 / 8 - 80));
    int lh = gfx::fontEngine().lineHeight(f);
    int textW = 0;
    for (const std::string& l : lines) textW = std::max(textW, gfx::textWidth(f, l));
    int textH = static_cast<int>(lines.size()) * lh;
    int iconW = info.icon ? 32 + kMargin : 0;
    // Without this a second layout would add its buttons to the old ones.
    buttons.clear();
    if (info.yesNo) {
        buttons.push_back({"Yes", vbYes, {}});
        buttons.push_back({"No", vbNo, {}});
    } else {
        buttons.push_back({"OK", vbOK, {}});
    }
    // One gap fewer than buttons: 75 for OK alone, 2 * 75 + 6 = 156 for Yes and No.
    int btnsW = static_cast<int>(buttons.size()) * kBtnW + (static_cast<int>(buttons.size()) - 1) * kGap;
    // The widest of text with icon, button row and title decides, so a long title widens the box
    // although it is never wrapped.
    int clientW = std::max({kMargin * 2 + iconW + textW, kMargin * 2 + btnsW,
                            gfx::textWidth(titleFont(), info.title) + 40});
    // A text lower than the icon still gets the icon's 32 pixels. With an icon and one such line
    // clientH is 12 + 32 + 12 + 23 + 12 = 91 and h is 91 + 18 + 6 = 115.
    int bodyH = std::max(textH, info.icon ? 32 : 0);
    int clientH = kMargin + bodyH + kMargin + kBtnH + kMargin;
    int w = clientW + 2 * kEdge, h = clientH + kTitleH + 2 * kEdge;
    rect = {(W - w) / 2, (H - h) / 2, w, h};
    // The row is centred across the box and counted up from its bottom edge, which leaves one
    // margin between the body and the buttons.
    int bx = rect.x + (w - btnsW) / 2, by = rect.bottom() - kEdge - kMargin - kBtnH;
    for (Button& b : buttons) {
        b.r = {bx, by, kBtnW, kBtnH};
        bx += kBtnW + kGap;
    }
}

// The index returned is the one kept in pressed, where -1 likewise stands for no button.
int MessageBoxWindow::buttonAt(gfx::Point p) const {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].r.contains(p.x, p.y)) return static_cast<int>(i);
    return -1;
}

void MessageBoxWindow::drawIcon(gfx::Bitmap& b, int x, int y) const {
    // The middle of a 32 pixel square whose pixels run from 0 to 31.
    double cx = x + 15.5, cy = y + 15.5;
    gfx::FontSpec glyph = sansSerif(18, true);
    auto centred = [&](const char* s, gfx::Color c) {
        int tw = gfx::textWidth(glyph, s), th = gfx::fontEngine().lineHeight(glyph);
        gfx::drawText(b, x + (32 - tw) / 2, y + (32 - th) / 2, glyph, s, c);
    };
    switch (info.icon) {
        case vbCritical:
            gfx::drawCircle(b, cx, cy, 15, gfx::kBlack, 1, gfx::rgb(255, 0, 0));
            gfx::drawLine(b, {x + 10, y + 10}, {x + 21, y + 21}, gfx::kWhite, 3);
            gfx::drawLine(b, {x + 21, y + 10}, {x + 10, y + 21}, gfx::kWhite, 3);
            break;
        case vbExclamation:
            for (int row = 0; row < 28; ++row) {
                // Widens by a pixel on both sides every second row: row 0 is 2 pixels wide, row 27
                // is 28 wide and spans x + 2 to x + 29, just the span of the base line drawn over
                // it below.
                int half = row / 2 + 1;
                b.fillRect({x + 16 - half, y + 2 + row, 2 * half, 1}, gfx::rgb(255, 255, 0));
                b.setPixel(x + 16 - half, y + 2 + row, gfx::kBlack);
                b.setPixel(x + 15 + half, y + 2 + row, gfx::kBlack);
            }
            b.fillRect({x + 2, y + 29, 28, 1}, gfx::kBlack);
            centred("!", gfx::kBlack);
            break;
        case vbQuestion:
            gfx::drawCircle(b, cx, cy, 15, gfx::kBlack, 1, gfx::kWhite);
            centred("?", gfx::rgb(0, 0, 255));
            break;
        case vbInformation:
            gfx::drawCircle(b, cx, cy, 15, gfx::kBlack, 1, gfx::kWhite);
            centred("i", gfx::rgb(0, 0, 255));
            break;
        default: break;
    }
}

void MessageBoxWindow::draw(gfx::Bitmap& b) const {
    b.fillRect(rect, kFace);
    raised(b, rect);
    gfx::Rect title{rect.x + kEdge, rect.y + kEdge, rect.w - 2 * kEdge, kTitleH};
    b.fillRect(title, kTitle);
    gfx::drawText(b, title.x + 4, title.y + 2, titleFont(), info.title, gfx::kWhite);
    int top = title.bottom() + kMargin;
    int x = rect.x + kEdge + kMargin;
    if (info.icon) {
        drawIcon(b, x, top);
        // The same step as iconW in layout; if the two differ, the text no longer fits the width
        // reserved for it.
        x += 32 + kMargin;
    }
    int lh = gfx::fontEngine().lineHeight(font());
    int y = top;
    if (info.icon && static_cast<int>(lines.size()) * lh < 32) y += (32 - static_cast<int>(lines.size()) * lh) / 2;
    for (const std::string& l : lines) {
        gfx::drawText(b, x, y, font(), l, gfx::kBlack);
        y += lh;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Button& bt = buttons[i];
        b.fillRect(bt.r, kFace);
        gfx::Rect face = bt.r;
        if (i == 0) {  // the default button has a black frame
            // The bevel shrinks by a pixel on each side to make room for the frame, so both kinds
            // of button keep the same outer size.
            raised(b, {face.x + 1, face.y + 1, face.w - 2, face.h - 2});
            gfx::Rect r = face;
            b.fillRect({r.x, r.y, r.w, 1}, gfx::kBlack);
            b.fillRect({r.x, r.bottom() - 1, r.w, 1}, gfx::kBlack);
            b.fillRect({r.x, r.y, 1, r.h}, gfx::kBlack);
            b.fillRect({r.right() - 1, r.y, 1, r.h}, gfx::kBlack);
        } else {
            raised(b, face);
        }
        int tw = gfx::textWidth(font(), bt.label);
        // The label of a held button moves one pixel right and down until the release resets
        // pressed.
        int off = pressed == static_cast<int>(i) ? 1 : 0;
        gfx::drawText(b, face.x + (face.w - tw) / 2 + off, face.y + (face.h - lh) / 2 + off, font(),
                      bt.label, gfx::kBlack);
    }
}

// --- the desktop's message boxes ---------------------------------------------------

int Desktop::messageBox(const std::string& text, int flags, const std::string& title) {
    // Does not return until the box is answered. The loop keeps running meanwhile, and boxInput or
    // answerMessageBox ends the wait by setting result.
    auto box = std::make_unique<MessageBoxWindow>();
    box->info.text = text;
    box->info.title = title;
    // The flags are a sum: 52 gives icon 52 & 0x70 = 48, an exclamation mark, and 52 & 0x0F = 4,
    // Yes and No. Other low values get a single OK.
    box->info.icon = flags & 0x70;
    box->info.yesNo = (flags & 0x0F) == vbYesNo;
    box->layout(width(), height());
    loseCapture();
    // Taken before the move empties box. It stays good while boxes_ grows, since the vector moves
    // only the owning pointers.
    MessageBoxWindow* b = box.get();
    boxes_.push_back(std::move(box));
    screenChanged();
    updateCursor();
    auto close = [&] {
        // Copied because the erase frees the box. It is looked up by address, not popped, as
        // another box may have been opened above it during the wait.
        gfx::Rect area = b->rect;
        boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(), [&](auto& p) { return p.get() == b; }),
                     boxes_.end());
        // The covered area is repainted from the persistent images.
        uncoverScreenRect(area, nullptr);
        screenChanged();
        updateCursor();
    };
    try {
        // Zero means not answered yet, so no button may have the answer 0.
        loop_.waitUntil(kForever, [b] { return b->result != 0; });
    } catch (...) {
        // Otherwise the box would stay in boxes_ with nobody waiting for it, and go on taking the
        // input.
        close();
        throw;
    }
    // Read before close frees the box.
    int r = b->result;
    close();
    return r;
}

std::optional<MessageBoxInfo> Desktop::openMessageBox() const {
    if (boxes_.empty()) return std::nullopt;
    // Gives a copy of the topmost box's data, which stays usable after the box is closed.
    return boxes_.back()->info;
}

// Accepts only an answer the topmost box has a button for: vbYes to a plain OK box returns false
// and changes nothing. The waiting messageBox does the closing.
bool Desktop::answerMessageBox(int answer) {
    if (boxes_.empty()) return false;
    MessageBoxWindow& b = *boxes_.back();
    for (const auto& bt : b.buttons)
        if (bt.answer == answer) {
            b.result = answer;
            return true;
        }
    return false;
}

void Desktop::boxInput(const InputEvent& ev) {
    // Needs at least one open box. Only the topmost gets the input.
    MessageBoxWindow& b = *boxes_.back();
    gfx::Point p{ev.x, ev.y};
    switch (ev.kind) {
        case InputEvent::Kind::MouseDown:
            if (ev.button == kLeftButton) b.pressed = b.buttonAt(p);
            screenChanged();
            break;
        case InputEvent::Kind::MouseUp:
            // Counts as a click only if pressed and released over the same button. The check for
            // pressed >= 0 keeps two misses, -1 and -1, from matching.
            if (ev.button == kLeftButton && b.pressed >= 0 && b.buttonAt(p) == b.pressed)
                b.result = b.buttons[static_cast<std::size_t>(b.pressed)].answer;
            b.pressed = -1;
            screenChanged();
            break;
        case InputEvent::Kind::KeyDown:
            // Enter and Space give the first button's answer, which is Yes in a yes/no box. Esc
            // answers only an OK box, so a yes/no question needs a real choice.
            if (ev.key == 13 || ev.key == 32)
                b.result = b.buttons.front().answer;
            else if (ev.key == 27 && !b.info.yesNo)
                b.result = vbOK;
            else if (b.info.yesNo && ev.key == 'Y')
                b.result = vbYes;
            else if (b.info.yesNo && ev.key == 'N')
                b.result = vbNo;
            break;
        default: break;
    }
}

// --- free functions -------------------------------------------------------------

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    return Desktop::current().messageBox(prompt, buttons, title);
}

}  // namespace platform::ui
