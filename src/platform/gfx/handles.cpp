#include "platform/gfx/handles.h"

#include <charconv>

namespace platform::gfx {

namespace {
// A handle is (generation << kIndexBits) | (slot index + 1); the generation wraps
// within 15 bits so every handle stays below 2^31 (65535 live objects at most).
constexpr unsigned kIndexBits = 16;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr std::uint32_t kGenerationMask = (1u << 15) - 1;
constexpr std::size_t kReuseDelay = 1024;

Handle makeHandle(std::size_t index, std::uint32_t generation) {
    return (generation << kIndexBits) | static_cast<std::uint32_t>(index + 1);
}
}  // namespace

HandleTable& HandleTable::global() {
    static HandleTable table;
    return table;
}

Handle HandleTable::put(HandleObject* raw, std::shared_ptr<HandleObject> owned) {
    if (!raw) return kNoHandle;
    if (raw->handle_ != kNoHandle && lookup(raw->handle_) == raw) return raw->handle_;
    std::size_t index;
    // Freed slots wait in line behind a thousand others before reuse, so an old
    // handle stays stale for a long time even when objects come and go every call.
    if (free_.size() > kReuseDelay || (!free_.empty() && slots_.size() >= kIndexMask)) {
        index = free_.front();
        free_.pop_front();
    } else {
        if (slots_.size() >= kIndexMask) return kNoHandle;  // that many live objects is a leak
        index = slots_.size();
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.obj = raw;
    s.owned = std::move(owned);
    raw->handle_ = makeHandle(index, s.generation);
    ++live_;
    return raw->handle_;
}

Handle HandleTable::add(std::shared_ptr<HandleObject> obj) {
    HandleObject* raw = obj.get();
    return put(raw, std::move(obj));
}

Handle HandleTable::addUnowned(HandleObject& obj) { return put(&obj, nullptr); }

bool HandleTable::remove(Handle h) {
    if (!lookup(h)) return false;
    std::size_t index = (h & kIndexMask) - 1;
    Slot& s = slots_[index];
    s.obj->handle_ = kNoHandle;
    s.obj = nullptr;
    s.generation = (s.generation + 1) & kGenerationMask;
    if (s.generation == 0) s.generation = 1;  // keep handles non-zero
    free_.push_back(static_cast<std::uint32_t>(index));
    --live_;
    // Release last: the object's destructor may call back into the table.
    std::shared_ptr<HandleObject> dying = std::move(s.owned);
    dying.reset();
    return true;
}

HandleObject* HandleTable::lookup(Handle h) const {
    std::uint32_t idx = h & kIndexMask;
    if (idx == 0 || idx > slots_.size()) return nullptr;
    const Slot& s = slots_[idx - 1];
    if (!s.obj || s.generation != (h >> kIndexBits)) return nullptr;
    return s.obj;
}

std::shared_ptr<HandleObject> HandleTable::share(Handle h) const {
    if (!lookup(h)) return nullptr;
    return slots_[(h & kIndexMask) - 1].owned;
}

Handle HandleTable::fromText(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    std::uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v >= 0x80000000u) return kNoHandle;
    return v;
}

}  // namespace platform::gfx
