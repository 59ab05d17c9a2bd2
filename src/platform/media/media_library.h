#pragma once
// Decoded media kept between opens: the map closes and reopens a spot's video on
// every hover, so a file is decoded once. The cache is keyed by what a file holds,
// not by its name or time: the hospital copies each scene's sound to the same
// "ZVUK.WAV", possibly with the same size and time. A file is read and hashed again
// only when its identity (device, inode, size, modification and change times) is
// new; any write or replacement changes the change time or the inode.
// The budget bounds the decoded media in all: least recently used entries that no
// device holds go first once it is exceeded, and a file that would not fit beside
// the media in use is refused (error 57) before it is decoded.
#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <tuple>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "platform/media/video.h"
#include "platform/media/wav.h"

namespace platform::media {

class MediaLibrary {
public:
    // Files already resolved onto the file system; `name` is the program's name
    // for them, used in messages. Throw RuntimeError (53 missing, 57 unreadable).
    std::shared_ptr<const Sound> sound(const std::filesystem::path& file, const std::string& name);
    std::shared_ptr<const VideoClip> video(const std::filesystem::path& file, const std::string& name);

    void setBudget(std::size_t bytes);
    std::size_t budget() const;
    std::size_t cachedBytes() const;
    void clear();

    static MediaLibrary& global();

private:
    struct Key {
        char kind;
        std::size_t size;
        std::uint64_t h1, h2;
        bool operator==(const Key&) const = default;
    };
    // dev, ino, size, mtime ns, ctime ns
    using Identity = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::int64_t, std::int64_t>;
    struct Entry {
        Key key;
        std::variant<std::shared_ptr<const Sound>, std::shared_ptr<const VideoClip>> media;
        std::size_t bytes = 0;
    };
    template <class T, class Decode>
    std::shared_ptr<const T> get(const std::filesystem::path& file, const std::string& name, char kind,
                                 Decode decode);
    void trim();
    static bool inUse(const Entry& e);
    std::size_t inUseBytes() const;

    mutable std::mutex mutex_;
    std::list<Entry> entries_;  // most recently used first
    std::map<Identity, Key> identities_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kMaxMediaBytes;
};

}  // namespace platform::media
