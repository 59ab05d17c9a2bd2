#include "platform/gfx/dc.h"

namespace platform::gfx {

const std::shared_ptr<BitmapObject>& stockBitmap() {
    static const auto b = std::make_shared<BitmapObject>(Bitmap(1, 1, Bitmap::Format::Mono, kBlack));
    return b;
}

const std::shared_ptr<PenObject>& stockPen() {
    static const auto p = std::make_shared<PenObject>(PS_SOLID, 1, kBlack);
    return p;
}

const std::shared_ptr<BrushObject>& stockBrush() {
    static const auto b = std::make_shared<BrushObject>(kWhite);
    return b;
}

bool isStock(const HandleObject* obj) {
    return obj && (obj == stockBitmap().get() || obj == stockPen().get() || obj == stockBrush().get());
}

DeviceContext::DeviceContext()
    : HandleObject(ObjectKind::DC), bitmap_(stockBitmap()), pen_(stockPen()), brush_(stockBrush()) {
    ++bitmap_->selectedIn;
}

DeviceContext::DeviceContext(DrawTarget& target)
    : HandleObject(ObjectKind::DC), target_(&target), pen_(stockPen()), brush_(stockBrush()) {}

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
