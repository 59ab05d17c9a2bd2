/*
 * A picture is either a null data_ or one shared Data, and bitmap and Handle branch on that to
 * give real contents or an empty bitmap and no handle.
 */
#include "platform/ui/picture.h"

#include "platform/gfx/picture_io.h"

namespace platform::ui {

namespace {
const gfx::Bitmap& emptyBitmap() {
    // Static, so the reference returned by bitmap stays valid.
    static const gfx::Bitmap b;
    return b;
}
}  // namespace

Picture::Picture(gfx::Bitmap b) {
    if (b.empty()) return;
    data_ = std::make_shared<Data>();
    data_->obj = std::make_shared<gfx::BitmapObject>(std::move(b));
}

Picture::Data::~Data() {
    if (handle != gfx::kNoHandle) gfx::HandleTable::global().remove(handle);
}

const gfx::Bitmap& Picture::bitmap() const { return data_ ? data_->obj->bitmap : emptyBitmap(); }

gfx::Handle Picture::Handle() const {
    if (!data_) return gfx::kNoHandle;
    // Stored in the shared Data, so all copies report the same handle.
    if (data_->handle == gfx::kNoHandle) data_->handle = gfx::HandleTable::global().add(data_->obj);
    return data_->handle;
}

Picture LoadPicture(const std::string& hostPath) {
    if (hostPath.empty()) return Picture();
    return Picture(gfx::loadPicture(hostPath));
}

}  // namespace platform::ui
