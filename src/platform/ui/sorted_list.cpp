/*
 * Keeps the texts permanently in order by inserting each at its sorted place, so reading by index
 * needs no sort.
 */
#include "platform/ui/sorted_list.h"

#include <algorithm>

#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"

namespace platform::ui {

using namespace platform::text;

SortedList::SortedList(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

// Adding "b" to "a", "B", "c" puts it at index 2, after "B".
void SortedList::AddItem(const std::string& item) {
    // After every item that does not come later: equal-but-for-case items keep their order.
    auto it = std::upper_bound(items_.begin(), items_.end(), item, [](const std::string& a, const std::string& b) {
        return compareNoCase(a, b) < 0;
    });
    items_.insert(it, item);
}

const std::string& SortedList::List(int index) const {
    // Gives the out-of-range case something lasting to refer to.
    static const std::string none;
    if (index < 0 || index >= ListCount()) return none;
    return items_[static_cast<std::size_t>(index)];
}

}  // namespace platform::ui
