#pragma once
// A hidden sorted list box: AddItem puts a text at its place in ascending order,
// letter case ignored (Latin and Cyrillic alike); a text that begins a longer one
// comes first. Texts equal but for case keep the order they were added in.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

class SortedList : public Control {
public:
    SortedList(Form& form, std::string name, int index = -1);

    void AddItem(const std::string& item);
    void Clear() { items_.clear(); }
    // The item at index; the empty text outside 0 .. ListCount - 1.
    const std::string& List(int index) const;
    int ListCount() const { return static_cast<int>(items_.size()); }

private:
    std::vector<std::string> items_;
};

}  // namespace platform::ui
