#pragma once
// A picture as forms and picture boxes hold it: an immutable bitmap shared by
// every holder, with a bitmap handle for the gdi functions (Picture.Handle).
// Assigning a picture never copies pixels; an Image snapshot does.
#include <memory>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/handles.h"

namespace platform::ui {

class Picture {
public:
    Picture() = default;  // no picture
    explicit Picture(gfx::Bitmap b);

    bool empty() const { return !data_ || data_->obj->bitmap.empty(); }
    explicit operator bool() const { return !empty(); }
    int Width() const { return empty() ? 0 : bitmap().width(); }    // pixels
    int Height() const { return empty() ? 0 : bitmap().height(); }  // pixels
    const gfx::Bitmap& bitmap() const;

    // The bitmap handle, registered on first use and released with the last copy.
    gfx::Handle Handle() const;

    // Same picture object (not merely equal pixels).
    bool sameAs(const Picture& o) const { return data_ == o.data_; }

private:
    struct Data {
        std::shared_ptr<gfx::BitmapObject> obj;
        mutable gfx::Handle handle = gfx::kNoHandle;
        ~Data();
    };
    std::shared_ptr<Data> data_;
};

// Reads a picture file (a host path already resolved by the caller); the format is
// recognised by content. Raises RuntimeError 53 / 481 naming the file.
Picture LoadPicture(const std::string& hostPath);

}  // namespace platform::ui
