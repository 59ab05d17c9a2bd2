/*
 * Replaces a file by writing the whole content to a temporary beside it, syncing that and renaming
 * it over the target, so the target's name leads to the old content or the new, never to a part.
 * System call failures while writing come back in a WriteResult, whereas reading throws. The data
 * goes out through one process-wide hook, which ScopedWriteFunction swaps for its own lifetime.
 */
#include "platform/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

#include "platform/files/paths.h"
#include "platform/runtime/runtime_error.h"

namespace platform::files {

namespace {

// Built on first use, so it is ready even during static initialisation. An empty hook means plain
// ::write.
WriteFunction& writeHook() {
    static WriteFunction hook;
    return hook;
}

WriteResult failure(const std::filesystem::path& target, const char* step, int e) {
    WriteResult r;
    r.ok = false;
    r.errnum = e;
    r.message = target.string() + ": " + step + ": " + std::strerror(e);
    return r;
}

// Naming and cleanup share this prefix, so leftovers are recognised: "save.dat" gives
// ".save.dat.tmp".
std::string tempPrefixFor(const std::filesystem::path& target) { return "." + target.filename().string() + ".tmp"; }

// A fresh name beside the target; dot-prefixed so pattern deletions such as
// "*.WAV" never see it.
std::filesystem::path tempNameFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    // The counter makes names differ within the process and the seed between runs that get the
    // same process id. Seed 6 gives 6, 7, 4 for counts 0, 1, 2.
    const unsigned n = counter.fetch_add(1) ^ seed;
    return target.parent_path() / (tempPrefixFor(target) + std::to_string(::getpid()) + "_" + std::to_string(n));
}

}  // namespace

// Goes by the prefix alone, whichever process made the file, so a target must have only one writer
// at a time. Errors are ignored: a missing folder just ends the loop.
void removeStaleTemporaries(const std::filesystem::path& target) {
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = tempPrefixFor(target);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Something must follow the prefix: ".a.tmp12_7" is removed, ".a.tmp" stays.
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

// Scopes may nest, but must end in reverse order, since each puts back the hook it found.
ScopedWriteFunction::ScopedWriteFunction(WriteFunction f) : previous_(std::move(writeHook())) {
    writeHook() = std::move(f);
}

ScopedWriteFunction::~ScopedWriteFunction() { writeHook() = std::move(previous_); }

// A hook must answer as ::write does: a byte count, or a negative value with errno set.
ssize_t writeThroughHook(int fd, const void* data, std::size_t size) {
    if (writeHook()) return writeHook()(fd, data, size);
    return ::write(fd, data, size);
}

WriteResult writeFileAtomic(const std::filesystem::path& target, std::string_view content) {
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";

    mode_t mode = 0;
    bool keepMode = false;
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return failure(target, "is a folder", EISDIR);
        // The mask drops the file type and keeps the permission bits, to be put on the replacement
        // later.
        mode = st.st_mode & 07777;
        keepMode = true;
    }

    removeStaleTemporaries(target);
    std::filesystem::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = tempNameFor(target);
        // A new file gets 0666 less the umask, as open() gives it.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, keepMode ? 0600 : 0666);
        // EEXIST only means the name is taken, so another is tried; other errors would not go away
        // with a new name.
        if (fd < 0 && errno != EEXIST) return failure(target, "cannot create a temporary file", errno);
    }
    if (fd < 0) return failure(target, "cannot create a temporary file", EEXIST);

    // The error number arrives by value, before close and unlink can change errno.
    auto abandon = [&](const char* step, int e) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return failure(target, step, e);
    };

    const char* p = content.data();
    std::size_t left = content.size();
    // A write may take only part: if 4 of 10 bytes go out, p moves on 4 and 6 are left. Empty
    // content skips the loop and gives an empty file.
    while (left > 0) {
        const ssize_t n = writeThroughHook(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("write failed", errno);
        }
        // Zero sets no errno and would repeat forever, so it is reported as EIO.
        if (n == 0) return abandon("write failed", EIO);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Until here the temporary was open to its owner only; fchmod sets the old bits unaffected by
    // the umask.
    if (keepMode && ::fchmod(fd, mode) != 0) return abandon("cannot set permissions", errno);
    // The data must be on disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd) != 0) return abandon("fsync failed", errno);
    // Not sent through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        return failure(target, "close failed", e);
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        return failure(target, "cannot replace the file", e);
    }
    // The rename is durable only once the folder itself is synced.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        // The target already holds the new content here, so a failure below means only that the
        // rename may not survive a crash.
        const int rc = ::fsync(dfd);
        const int e = errno;
        ::close(dfd);
        // Some file systems cannot sync a folder; the file itself is safe.
        if (rc != 0 && e != EINVAL && e != EROFS) return failure(target, "fsync of the folder failed", e);
    }
    WriteResult ok;
    ok.ok = true;
    return ok;
}

std::string readWholeFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwErrno(errno, file.string());
    struct stat st;
    // Opening a folder read-only succeeds, so it has to be turned away here.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throwErrno(EISDIR, file.string());
    }
    std::string out;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            throwErrno(e, file.string());
        }
        // Zero marks the end of the file; the size is never asked for beforehand.
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace platform::files
