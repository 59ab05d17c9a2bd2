#include "platform/media/media_library.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/runtime/runtime_error.h"

namespace platform::media {
namespace {

std::vector<std::uint8_t> readAll(const std::filesystem::path& file, const std::string& name,
                                  std::uintmax_t size) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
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
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) throw RuntimeError(err::FileNotFound, name + ": file not found");
    if (size > (std::uintmax_t(1) << 30)) throw RuntimeError(err::DeviceIO, name + ": file too large");
    auto bytes = readAll(file, name, size);
    // Two independent hashes of the content (and its size) name the entry.
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::uint64_t fnv = 1469598103934665603ull;
    for (unsigned char c : view) fnv = (fnv ^ c) * 1099511628211ull;
    const Key key{kind, bytes.size(), std::hash<std::string_view>{}(view), fnv};
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (!(it->key == key)) continue;
            entries_.splice(entries_.begin(), entries_, it);
            return std::get<std::shared_ptr<const T>>(it->media);
        }
    }
    // Decoded outside the lock; two threads racing on one file both decode it.
    auto media = std::make_shared<const T>(decode(bytes, name));
    std::lock_guard lock(mutex_);
    Entry e{key, media, media->bytes()};
    bytes_ += e.bytes;
    entries_.push_front(std::move(e));
    trim();
    return media;
}

std::shared_ptr<const Sound> MediaLibrary::sound(const std::filesystem::path& file, const std::string& name) {
    return get<Sound>(file, name, 'S', [](const std::vector<std::uint8_t>& b, const std::string& n) {
        return decodeWav(b, n);
    });
}

std::shared_ptr<const VideoClip> MediaLibrary::video(const std::filesystem::path& file, const std::string& name) {
    return get<VideoClip>(file, name, 'V', [](const std::vector<std::uint8_t>& b, const std::string& n) {
        return decodeAvi(b, n);
    });
}

void MediaLibrary::trim() {
    // The newest entry always stays, even when it alone exceeds the budget.
    while (bytes_ > budget_ && entries_.size() > 1) {
        bytes_ -= entries_.back().bytes;
        entries_.pop_back();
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

void MediaLibrary::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    bytes_ = 0;
}

MediaLibrary& MediaLibrary::global() {
    static MediaLibrary lib;
    return lib;
}

}  // namespace platform::media
