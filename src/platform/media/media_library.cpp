/*
 * Turns a sound or video file into a shared decoded object, decoding only when no cached entry
 * matches. A request looks up the file's identity first, then reads and hashes the content and
 * looks that up, and only then decodes and puts the result at the front of the list. The mutex
 * guards the map, the list and the byte count, but is released while a file is read, hashed or
 * decoded. Reference counts tell trimming which entries callers still hold.
 */
#include "platform/media/media_library.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/runtime/runtime_error.h"

namespace platform::media {
namespace {

// If the file shrank after its size was taken, the buffer is cut to what was really read, so the
// key counts the true size.
std::vector<std::uint8_t> readAll(const std::filesystem::path& file, const std::string& name,
                                  std::uintmax_t size) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Saved first, since building the message may change errno.
        int e = errno;
        throw RuntimeError(e == ENOENT ? err::FileNotFound : err::DeviceIO,
                           name + ": cannot be read (" + std::strerror(e) + ")");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

template <class T, class Decode>
std::shared_ptr<const T> MediaLibrary::get(const std::filesystem::path& file, const std::string& name,
                                           char kind, Decode decode) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) throw RuntimeError(err::FileNotFound, name + ": file not found");
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    // Checked before the buffer is allocated; exactly 1073741824 bytes still passes.
    if (size > (std::uintmax_t(1) << 30)) throw RuntimeError(err::DeviceIO, name + ": file too large");
    const Identity id{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      static_cast<std::uint64_t>(st.st_size),
                      std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                      std::int64_t(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
    {
        // A file seen before and unchanged since: no need to read it again.
        std::lock_guard lock(mutex_);
        if (auto known = identities_.find(id); known != identities_.end()) {
            // Identities outlast trimmed entries, so a known file may find nothing here and goes
            // on to be read again.
            for (auto it = entries_.begin(); it != entries_.end(); ++it) {
                if (!(it->key == known->second) || it->key.kind != kind) continue;
                entries_.splice(entries_.begin(), entries_, it);
                return std::get<std::shared_ptr<const T>>(it->media);
            }
        }
    }
    auto bytes = readAll(file, name, size);
    // Two independent hashes of the content (and its size) name the entry.
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::uint64_t fnv = 1469598103934665603ull;
    // Bytes are taken unsigned, so 0x80 and above are not sign-extended; the product wraps modulo
    // 2^64.
    for (unsigned char c : view) fnv = (fnv ^ c) * 1099511628211ull;
    const Key key{kind, bytes.size(), std::hash<std::string_view>{}(view), fnv};
    {
        std::lock_guard lock(mutex_);
        // Recorded even when the content is already cached under another file, so the next request
        // for this one skips the read.
        identities_[id] = key;
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (!(it->key == key)) continue;
            entries_.splice(entries_.begin(), entries_, it);
            return std::get<std::shared_ptr<const T>>(it->media);
        }
    }
    // What is left of the budget beside the media in use bounds this decode, so a
    // small hostile file cannot take more memory while it is being decoded.
    std::size_t room = 0;
    {
        std::lock_guard lock(mutex_);
        // Idle entries do not count, as trim can drop them: with a budget of 100, 30 in use and 60
        // idle, room is 70.
        const std::size_t used = inUseBytes();
        room = used < budget_ ? budget_ - used : 0;
    }
    // Decoded outside the lock; two threads racing on one file both decode it.
    auto media = std::make_shared<const T>(decode(bytes, name, room));
    std::lock_guard lock(mutex_);
    // Stored again because clear() may have emptied the map during the unlocked decode.
    identities_[id] = key;
    Entry e{key, media, media->bytes()};
    bytes_ += e.bytes;
    entries_.push_front(std::move(e));
    // The local pointer is a second reference, so the new entry survives this trim even when it
    // alone exceeds the budget.
    trim();
    return media;
}

std::shared_ptr<const Sound> MediaLibrary::sound(const std::filesystem::path& file, const std::string& name) {
    return get<Sound>(file, name, 'S', [](const std::vector<std::uint8_t>& b, const std::string& n, std::size_t room) {
        return decodeWav(b, n, room);
    });
}

std::shared_ptr<const VideoClip> MediaLibrary::video(const std::filesystem::path& file, const std::string& name) {
    return get<VideoClip>(file, name, 'V', [](const std::vector<std::uint8_t>& b, const std::string& n, std::size_t room) {
        return decodeAvi(b, n, room);
    });
}

bool MediaLibrary::inUse(const Entry& e) {
    // The cache's own pointer counts as one. At a count of 1 only code holding the mutex can make
    // another copy.
    return std::visit([](const auto& p) { return p.use_count() > 1; }, e.media);
}

std::size_t MediaLibrary::inUseBytes() const {
    std::size_t n = 0;
    for (const Entry& e : entries_)
        if (inUse(e)) n += e.bytes;
    return n;
}

// The caller must hold the mutex. With a budget of 100 and entries, newest first, of 40, 30 (in
// use) and 50, the 50 goes and the walk stops at 70. If everything left is in use, the total stays
// above the budget.
void MediaLibrary::trim() {
    // Oldest unused first; media in use stay counted, since they stay in memory.
    for (auto it = entries_.end(); bytes_ > budget_ && it != entries_.begin();) {
        --it;
        if (inUse(*it)) continue;
        bytes_ -= it->bytes;
        it = entries_.erase(it);
    }
}

void MediaLibrary::setBudget(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    budget_ = bytes;
    trim();
}

std::size_t MediaLibrary::budget() const {
    std::lock_guard lock(mutex_);
    return budget_;
}

std::size_t MediaLibrary::cachedBytes() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

// Media that callers still hold stay alive through their own pointers but are no longer counted.
void MediaLibrary::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    identities_.clear();
    bytes_ = 0;
}

MediaLibrary& MediaLibrary::global() {
    static MediaLibrary lib;
    return lib;
}

}  // namespace platform::media
