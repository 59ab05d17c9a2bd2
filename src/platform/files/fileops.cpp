/*
 * Copies, deletes and write-protects files named by program paths, and tells a program whether
 * another instance of it already runs. The file operations turn a path into a real one through the
 * PathResolver, make the system calls and raise a failing errno as a RuntimeError. The lock
 * functions report by return value instead and share four globals describing the one lock held;
 * gLockFd is -1 when there is none.
 */
#include "platform/files/fileops.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/atomic_file.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"

namespace platform::files {

namespace {

bool hasWildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// Matches without recursion by remembering only the latest "*": on a mismatch that star takes one
// more character and matching resumes right behind it. For "abcb" against "*b" the first "b"
// matches, "c" then finds the pattern used up, and the star grows to "abc" so that the last "b"
// fits.
bool globMatch(const std::u32string& n, const std::u32string& p) {
    std::size_t i = 0, j = 0, star = std::u32string::npos, mark = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == U'?' || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == U'*') {
            star = j++;
            mark = i;
        } else if (star != std::u32string::npos) {
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == U'*') ++j;
    return j == p.size();
}

// Works on whole characters, so "?" stands for one character even where UTF-8 needs several bytes.
std::u32string folded(std::string_view s) {
    std::u32string u = text::toUtf32(s);
    for (auto& c : u) c = text::lowerChar(c);
    return u;
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
    return globMatch(folded(name), folded(pattern));
}

void FileCopy(std::string_view from, std::string_view to, const PathResolver& resolver) {
    const fs::path src = resolver.resolveExisting(from);
    const std::string content = readWholeFile(src);
    struct stat st;
    if (::stat(src.c_str(), &st) != 0) throwErrno(errno, std::string(from));
    const fs::path dst = resolver.resolveForWrite(to);
    const WriteResult w = writeFileAtomic(dst, content);
    if (!w)
        throw RuntimeError(errorNumberForErrno(w.errnum, true, false),
                           "cannot copy " + std::string(from) + " to " + std::string(to) + ": " + w.message);
    // writeFileAtomic keeps the mode of an existing target, so the source's mode must be set
    // afterwards. If this fails, the error is raised with the new content already in place.
    if (::chmod(dst.c_str(), st.st_mode & 07777) != 0) throwErrno(errno, std::string(to), true);
}

void SetAttr(std::string_view path, int attributes, const PathResolver& resolver) {
    const fs::path p = resolver.resolveExisting(path);
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) throwErrno(errno, std::string(path));
    mode_t mode = st.st_mode & 07777;
    if (attributes & kAttrReadOnly) {
        mode &= static_cast<mode_t>(~0222);
    } else {
        // Only the owner's write bit comes back: 0664 made read-only is 0444, and clearing
        // read-only then gives 0644.
        mode |= S_IWUSR;
    }
    if (::chmod(p.c_str(), mode) != 0) throwErrno(errno, std::string(path), true);
}

void Kill(std::string_view pattern, const PathResolver& resolver) {
    const auto sep = pattern.find_last_of("\\/");
    const std::string_view last = sep == std::string_view::npos ? pattern : pattern.substr(sep + 1);
    if (!hasWildcard(last)) {
        const fs::path p = resolver.resolveExisting(pattern);
        struct stat st;
        if (::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            throw RuntimeError(err::PathFileAccess, std::string(pattern) + ": is a folder");
        if (::unlink(p.c_str()) != 0) throwErrno(errno, std::string(pattern), true);
        return;
    }
    // The folder part keeps its separator, so "\*.WAV" stays at the top.
    const std::string_view folder = sep == std::string_view::npos ? std::string_view() : pattern.substr(0, sep + 1);
    const fs::path dir = resolver.resolveDirectory(folder);
    DIR* d = ::opendir(dir.c_str());
    if (!d) throwErrno(errno, dir.string(), false, true);
    const std::u32string pat = folded(last);
    // Names are gathered first and deleted after the listing is closed, so deletions cannot
    // disturb readdir.
    std::vector<std::string> matches;
    while (dirent* e = ::readdir(d)) {
        const std::string_view n = e->d_name;
        if (n == "." || n == ".." || !globMatch(folded(n), pat)) continue;
        struct stat st;
        // Files only: a folder that matches is never entered nor removed.
        if (::lstat((dir / std::string(n)).c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            matches.emplace_back(n);
    }
    ::closedir(d);
    if (matches.empty())
        throw RuntimeError(err::FileNotFound, "no file matches " + std::string(pattern));
    std::optional<RuntimeError> firstFailure;
    for (const auto& m : matches) {
        if (::unlink((dir / m).c_str()) != 0 && errno != ENOENT && !firstFailure)
            firstFailure = RuntimeError(errorNumberForErrno(errno, true, false),
                                        (dir / m).string() + ": cannot delete");
    }
    if (firstFailure) throw *firstFailure;
}

namespace {
int gLockFd = -1;
std::string gLockName;
// Kept because release must unlink the path that was opened, even if XDG_RUNTIME_DIR has changed
// since.
fs::path gLockPath;
pid_t gLockOwner = 0;

// Device and inode together identify a file, so this is false once the path is gone or names a
// newly created file.
bool sameFile(int fd, const fs::path& path) {
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
}  // namespace

bool acquireInstanceLock(std::string_view name) {
    if (gLockFd >= 0 && gLockName == name) return true;
    std::string safe(name);
    for (char& c : safe)
        if (c == '/' || c == '\0') c = '_';
    fs::path file;
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    if (xdg && xdg[0] == '/' && ::stat(xdg, &st) == 0 && S_ISDIR(st.st_mode)) {
        file = fs::path(xdg) / (safe + ".lock");
    } else {
        file = fs::path("/tmp") / (safe + "-" + std::to_string(::getuid()) + ".lock");
    }
    // The holder removes the file when it lets go, so a lock got on a file that
    // was removed meanwhile is no lock: try again on the new file.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // O_CLOEXEC keeps programs started by exec from inheriting the descriptor and with it the
        // lock. With O_NOFOLLOW a symbolic link in the file's place makes open fail.
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return true;  // no lock can be made: do not stop the program for it
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // close may overwrite errno, so it is saved first. Only EWOULDBLOCK means another
            // holder.
            const int e = errno;
            ::close(fd);
            return e != EWOULDBLOCK;
        }
        if (!sameFile(fd, file)) {
            ::close(fd);
            continue;
        }
        // The old lock is given up only once the new one is secured, so a refused attempt leaves
        // it held.
        releaseInstanceLock();
        gLockFd = fd;
        gLockName = std::string(name);
        gLockPath = file;
        gLockOwner = ::getpid();
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t n = ::write(fd, pid.data(), pid.size());
        }
        return true;
    }
    return true;
}

// The file is unlinked while the lock is still held, so a process that locks the old file after
// the close sees through sameFile that its path is gone and retries. Closing in a forked child
// leaves the parent's lock alone, since flock belongs to the open file description they share.
void releaseInstanceLock() noexcept {
    if (gLockFd >= 0) {
        // Only the process that took the lock removes its file (a child after
        // fork merely forgets the inherited descriptor).
        if (gLockOwner == ::getpid() && sameFile(gLockFd, gLockPath)) ::unlink(gLockPath.c_str());
        ::close(gLockFd);
    }
    gLockFd = -1;
    gLockName.clear();
    gLockPath.clear();
    gLockOwner = 0;
}

}  // namespace platform::files
