#pragma once
// The picture-clip control: a strip picture cut into equal cells, rows x columns,
// numbered from 0 left to right, then top to bottom. Nothing is drawn by the
// control itself; screens take cells and assign or draw them:
//
//     zdroj_drzky.setColumns(4);                      // the layout, fixed per control
//     zdroj_drzky.setPicture(LoadPicture(path));      // property 1
//     pomocny_pic.setPicture(zdroj_drzky.GraphicCell(2));  // member 15
//     zdroj_drzky.setPicture(ui::Picture());          // an empty picture releases the strip
//
// A cell is cellWidth() x cellHeight(): the whole part of the strip's size divided
// by the columns and rows (columns left over at the right are never shown).
// Getting a cell never changes the strip; the same cell comes back as the same
// picture every time.
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace platform::media {

class PictureClip : public ui::Control {
public:
    PictureClip(ui::Form& form, std::string name, int index = -1);

    const ui::Picture& getPicture() const { return strip_; }
    void setPicture(const ui::Picture& p);

    int Rows() const { return rows_; }
    // At least 1; changing the layout drops the cells taken so far.
    void setColumns(int c);
    void setRows(int r);

    int cellWidth() const { return strip_.empty() ? 0 : strip_.Width() / cols_; }
    int cellHeight() const { return strip_.empty() ? 0 : strip_.Height() / rows_; }
    int cellCount() const { return rows_ * cols_; }

    // Cell k (0 .. rows x columns - 1). Raises RuntimeError 380 for a cell that
    // does not exist (no strip, a strip narrower than its columns, k outside).
    ui::Picture GraphicCell(int k) const;

    void copyFrom(const Control& e) override;

private:
    ui::Picture strip_;
    int cols_ = 1;
    int rows_ = 1;
    mutable std::vector<ui::Picture> cells_;
};

}  // namespace platform::media
