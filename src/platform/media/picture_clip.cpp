/*
 * Cuts a picture into a grid of equal cells and hands them out by number. Cells are copied out of
 * the strip on first request and kept; setting a new picture or grid size drops them, since the
 * same number would then mean other pixels.
 */
#include "platform/media/picture_clip.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/runtime_error.h"

namespace platform::media {
namespace {
constexpr int kInvalidPropertyValue = 380;
}

PictureClip::PictureClip(ui::Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

void PictureClip::setPicture(const ui::Picture& p) {
    strip_ = p;
    cells_.clear();
}

void PictureClip::setColumns(int c) {
    // At least 1, so the divisions by the column count below are valid.
    cols_ = std::max(1, c);
    cells_.clear();
}

void PictureClip::setRows(int r) {
    rows_ = std::max(1, r);
    cells_.clear();
}

ui::Picture PictureClip::GraphicCell(int k) const {
    const int w = cellWidth(), h = cellHeight();
    if (strip_.empty() || w == 0 || h == 0 || k < 0 || k >= cellCount()) {
        std::string why = strip_.empty() ? "it holds no picture"
                          : (w == 0 || h == 0)
                              ? "its picture is smaller than its " + std::to_string(rows_) + " x " + std::to_string(cols_) + " cells"
                              : "it has cells 0 to " + std::to_string(cellCount() - 1);
        throw RuntimeError(kInvalidPropertyValue, Name() + ": no cell " + std::to_string(k) + " (" + why + ")");
    }
    // The setters leave this empty, so the first request after a change sizes it for the current
    // grid.
    if (cells_.empty()) cells_.resize(static_cast<std::size_t>(cellCount()));
    ui::Picture& cell = cells_[static_cast<std::size_t>(k)];
    if (cell.empty()) {
        const gfx::Bitmap& s = strip_.bitmap();
        gfx::Bitmap b(w, h, s.format());
        // Cells run left to right, then down: with 3 columns of 20 x 10 cells, cell 4 starts at x
        // 20, y 10.
        const int x0 = (k % cols_) * w, y0 = (k / cols_) * h;
        for (int y = 0; y < h; ++y)
            std::memcpy(b.row(y), s.row(y0 + y) + x0, static_cast<std::size_t>(w) * sizeof(gfx::Color));
        cell = ui::Picture(std::move(b));
    }
    return cell;
}

void PictureClip::copyFrom(const Control& e) {
    Control::copyFrom(e);
    // The grid is taken over, the strip picture is not.
    if (auto* c = dynamic_cast<const PictureClip*>(&e)) {
        cols_ = c->cols_;
        rows_ = c->rows_;
    }
}

}  // namespace platform::media
