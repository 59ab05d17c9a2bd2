#include "platform/gfx/dc.h"

namespace platform::gfx {

namespace {
std::shared_ptr<BitmapObject> defaultBitmap() {
    return std::make_shared<BitmapObject>(Bitmap(1, 1, Bitmap::Format::Mono, kBlack));
}
}  // namespace

DeviceContext::DeviceContext()
    : HandleObject(ObjectKind::DC),
      bitmap_(defaultBitmap()),
      pen_(std::make_shared<PenObject>(PS_SOLID, 1, kBlack)),
      brush_(std::make_shared<BrushObject>(kWhite)) {
    bitmap_->selectedIn = 1;
}

DeviceContext::DeviceContext(DrawTarget& target)
    : HandleObject(ObjectKind::DC),
      target_(&target),
      pen_(std::make_shared<PenObject>(PS_SOLID, 1, kBlack)),
      brush_(std::make_shared<BrushObject>(kWhite)) {}

DeviceContext::~DeviceContext() {
    if (bitmap_) --bitmap_->selectedIn;
}

Bitmap& DeviceContext::drawBitmap() {
    if (target_) return target_->drawBitmap();
    return bitmap_->bitmap;
}

const Bitmap& DeviceContext::readBitmap() {
    if (target_) return target_->readBitmap();
    return bitmap_->bitmap;
}

void DeviceContext::drawn(const Rect& r) {
    if (target_ && !r.empty()) target_->drawn(r);
}

std::shared_ptr<BitmapObject> DeviceContext::selectBitmap(std::shared_ptr<BitmapObject> b) {
    if (target_ || !b) return nullptr;
    if (b == bitmap_) return b;
    --bitmap_->selectedIn;
    ++b->selectedIn;
    std::swap(bitmap_, b);
    return b;
}

std::shared_ptr<PenObject> DeviceContext::selectPen(std::shared_ptr<PenObject> p) {
    if (!p) return nullptr;
    std::swap(pen_, p);
    return p;
}

std::shared_ptr<BrushObject> DeviceContext::selectBrush(std::shared_ptr<BrushObject> b) {
    if (!b) return nullptr;
    std::swap(brush_, b);
    return b;
}

}  // namespace platform::gfx
