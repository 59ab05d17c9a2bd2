/*
 * Supplies the shared drawing objects and selection logic behind device contexts, and recycles
 * pixel memory between bitmaps. make() asks a process-wide pool for a buffer, and the BitmapObject
 * destructor returns its storage there. A context built on a target holds no bitmap and forwards
 * drawing, reading and change reports to it. A memory context works on its selected bitmap and
 * counts itself in selectedIn, so a selection must adjust the counts of both bitmaps.
 */
#include "platform/gfx/dc.h"

#include <mutex>
#include <vector>

namespace platform::gfx {

namespace {

// Pixel memory of deleted bitmaps, kept for the next bitmap of similar size, so that
// allocating a work bitmap does not map (and fault in) fresh pages every time.
class StoragePool {
public:
    static StoragePool& get() {
        static StoragePool* pool = new StoragePool;  // never destroyed: bitmaps may die at exit
        return *pool;
    }
    // Best fit: picks the smallest free buffer holding n to 2n + 4096 words, so a request for
    // 10000 takes nothing above 24096 and small bitmaps do not tie up huge buffers. An empty
    // result means nothing fitted.
    std::vector<Color> take(std::size_t n) {
        std::lock_guard lock(mutex_);
        std::size_t best = free_.size();
        for (std::size_t i = 0; i < free_.size(); ++i)
            if (free_[i].capacity() >= n && free_[i].capacity() <= 2 * n + 4096 &&
                (best == free_.size() || free_[i].capacity() < free_[best].capacity()))
                best = i;
        if (best == free_.size()) return {};
        std::vector<Color> v = std::move(free_[best]);
        free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(best));
        bytes_ -= v.capacity() * sizeof(Color);
        return v;
    }
    void give(std::vector<Color>&& v) {
        const std::size_t bytes = v.capacity() * sizeof(Color);
        // Color is four bytes, so a 128 x 128 bitmap just reaches the 64 KiB minimum; smaller
        // buffers are simply freed.
        if (bytes < kMinBytes) return;
        std::lock_guard lock(mutex_);
        // Evicts from the front, where the longest-held buffers sit, until both the count and the
        // byte total leave room.
        while (!free_.empty() && (free_.size() >= kMaxBuffers || bytes_ + bytes > kMaxBytes)) {
            bytes_ -= free_.front().capacity() * sizeof(Color);
            free_.erase(free_.begin());
        }
        if (bytes > kMaxBytes) return;
        bytes_ += bytes;
        free_.push_back(std::move(v));
    }

private:
    static constexpr std::size_t kMinBytes = 64 * 1024;
    static constexpr std::size_t kMaxBytes = 48u << 20;
    static constexpr std::size_t kMaxBuffers = 12;
    std::mutex mutex_;
    std::vector<std::vector<Color>> free_;
    std::size_t bytes_ = 0;
};

}  // namespace

std::shared_ptr<BitmapObject> BitmapObject::make(int w, int h, Bitmap::Format f, Color fill) {
    // Negative sizes count as zero, and widening before the multiplication keeps large products
    // out of int.
    const std::size_t n = static_cast<std::size_t>(w > 0 ? w : 0) * static_cast<std::size_t>(h > 0 ? h : 0);
    return std::make_shared<BitmapObject>(Bitmap(w, h, f, fill, StoragePool::get().take(n)));
}

BitmapObject::~BitmapObject() { StoragePool::get().give(bitmap.releaseStorage()); }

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
    // Both counts change before the swap, while bitmap_ still names the old bitmap; afterwards b
    // holds that old one for the caller.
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
