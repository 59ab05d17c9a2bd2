#pragma once
// One table of integer handles for everything the classic API passes by number:
// device contexts, bitmaps, pens, brushes, and other layers' objects (windows).
// Handles travel as decimal text in media command strings, so they are small
// positive numbers (below 2^31). A handle carries a generation: once its object
// is removed, lookups of the old number return nullptr, even after the slot is
// reused. Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gfx {

using Handle = std::uint32_t;  // 0 = no object
inline constexpr Handle kNoHandle = 0;

enum class ObjectKind { DC, Bitmap, Pen, Brush, Window, Other };

class HandleObject {
public:
    explicit HandleObject(ObjectKind k) : kind_(k) {}
    virtual ~HandleObject() = default;
    HandleObject(const HandleObject&) = delete;
    HandleObject& operator=(const HandleObject&) = delete;

    ObjectKind kind() const { return kind_; }
    // The object's handle while it is in the table, else kNoHandle.
    Handle handle() const { return handle_; }

private:
    friend class HandleTable;
    ObjectKind kind_;
    Handle handle_ = kNoHandle;
};

class HandleTable {
public:
    // The process-wide table used by the gdi functions.
    static HandleTable& global();

    // Puts an object in the table (shared: a DC may keep a deleted pen alive while
    // it is still selected). Returns its new handle. An object is in the table at
    // most once; adding it again returns its current handle.
    Handle add(std::shared_ptr<HandleObject> obj);
    // Registers an object the caller owns (a window); the caller must remove it
    // before destroying it.
    Handle addUnowned(HandleObject& obj);
    // Takes the object out of the table; its handle goes stale. Returns false for
    // a stale or unknown handle.
    bool remove(Handle h);

    // nullptr for kNoHandle, a stale or unknown handle.
    HandleObject* lookup(Handle h) const;
    // The shared owner, when the object was added with add(); else empty.
    std::shared_ptr<HandleObject> share(Handle h) const;
    // nullptr also when the object is of another kind.
    HandleObject* lookup(Handle h, ObjectKind k) const {
        HandleObject* o = lookup(h);
        return o && o->kind() == k ? o : nullptr;
    }
    template <class T>
    T* lookupAs(Handle h) const {
        return dynamic_cast<T*>(lookup(h));
    }

    std::size_t liveCount() const { return live_; }

    // Decimal text of a handle and back (0 for anything that is not a number).
    static std::string toText(Handle h) { return std::to_string(h); }
    static Handle fromText(std::string_view s);

private:
    struct Slot {
        std::shared_ptr<HandleObject> owned;
        HandleObject* obj = nullptr;
        std::uint32_t generation = 1;
    };
    Handle put(HandleObject* raw, std::shared_ptr<HandleObject> owned);
    std::vector<Slot> slots_;
    std::deque<std::uint32_t> free_;
    std::size_t live_ = 0;
};

}  // namespace platform::gfx
