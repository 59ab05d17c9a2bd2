/*
 * Turns program paths into real Linux paths and errno values into runtime error numbers. A path is
 * split into components, then walked folder by folder from "/" or the base, with findEntry
 * replacing each component by its spelling on disk; the public resolve methods differ in how they
 * treat the last component. The result describes the moment of the lookup, so a later system call
 * on it can still fail. Choosing the Windows directory for bare file names is a separate step that
 * looks at no folder.
 */
#include "platform/files/paths.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"

namespace platform::files {

namespace {

constexpr int kDiskFull = 61;
constexpr int kTooManyFiles = 67;

struct SplitPath {
    bool absolute = false;
    std::vector<std::string> components;
};

// "D:\zoo\\INTRO\.\A.WAV" becomes absolute with the components zoo, INTRO and A.WAV. "D:zoo" is
// relative, since the leading separator is looked for only after the drive is cut off.
SplitPath split(std::string_view p) {
    SplitPath out;
    // System calls end a path at the first NUL, so a name holding one would reach a different file
    // than the one written.
    if (p.find('\0') != std::string_view::npos)
        throw RuntimeError(err::BadFileNameOrNumber, "bad file name (it holds a NUL character)");
    // A drive letter ("D:") has no meaning here: the rest is the path.
    if (p.size() >= 2 && p[1] == ':' &&
        ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')))
        p.remove_prefix(2);
    out.absolute = !p.empty() && (p[0] == '\\' || p[0] == '/');
    std::size_t i = 0;
    // The bound includes p.size() so that the last component is taken too. After a trailing
    // separator this yields one empty piece, which is dropped below.
    while (i <= p.size()) {
        std::size_t j = p.find_first_of("\\/", i);
        if (j == std::string_view::npos) j = p.size();
        std::string_view c = p.substr(i, j - i);
        if (c == "..")
            throw RuntimeError(err::PathFileAccess,
                               std::string("path leaves its folder through \"..\": ") + std::string(p));
        if (!c.empty() && c != ".") out.components.emplace_back(c);
        i = j + 1;
    }
    return out;
}

// The name in `dir` that matches `name`: the exact one when it exists, else
// the first (in byte order) that matches without regard to letter case. One
// directory listing per lookup.
std::optional<std::string> findEntry(const fs::path& dir, const std::string& name) {
    struct stat st;
    // lstat does not follow links, so a dangling symbolic link still counts as an existing entry.
    if (::lstat((dir / name).c_str(), &st) == 0) return name;
    // A failing medium or a folder we may not enter is not a missing file.
    if (errno != ENOENT && errno != ENOTDIR) throwErrno(errno, (dir / name).string());
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        // A folder that may be entered but not listed gives EACCES here. The exact name is already
        // known to be absent, so the answer is "not found" rather than an error.
        if (errno == ENOENT || errno == ENOTDIR || errno == EACCES) return std::nullopt;
        throwErrno(errno, dir.string(), false, true);
    }
    std::optional<std::string> best;
    // readdir returns null both at the end and on an error, and only errno tells them apart. It is
    // cleared again after each entry because the loop body may set it.
    errno = 0;
    while (dirent* e = ::readdir(d)) {
        std::string_view n = e->d_name;
        // Listing order is arbitrary, so the smallest name is kept to make the choice repeatable:
        // for "deti.dat" with "Deti.dat" and "DETI.DAT" present, "DETI.DAT" wins because "E" sorts
        // before "e".
        if (n != "." && n != ".." && text::equalNoCase(n, name) && (!best || n < *best)) best = std::string(n);
        errno = 0;
    }
    // Saved before closedir, which may change errno.
    const int readErr = errno;
    ::closedir(d);
    if (readErr != 0) throwErrno(readErr, dir.string(), false, true);
    return best;
}

// stat follows links, so a symbolic link to a folder can be walked through like a folder.
bool isDirectory(const fs::path& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An absolute path starts at "/" and ignores the base.
fs::path startOf(const SplitPath& sp, const fs::path& base) {
    if (sp.absolute) return fs::path("/");
    if (!base.empty()) return base;
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? fs::path(".") : cwd;
}

// Walks the folders of `sp` (all components, or all but the last), each
// matched without regard to case. Throws 76 for a missing one.
fs::path walkFolders(const SplitPath& sp, std::size_t count, const fs::path& base,
                     std::string_view programPath) {
    fs::path cur = startOf(sp, base);
    for (std::size_t i = 0; i < count; ++i) {
        const auto found = findEntry(cur, sp.components[i]);
        if (!found || !isDirectory(cur / *found))
            throw RuntimeError(err::PathNotFound, "path not found: " + std::string(programPath) +
                                                      " (no folder \"" + sp.components[i] +
                                                      "\" in " + cur.string() + ")");
        cur /= *found;
    }
    return cur;
}

}  // namespace

fs::path PathResolver::resolveExisting(std::string_view programPath) const {
    const SplitPath sp = split(programPath);
    // An empty path or a bare "\" names the starting folder itself, which is returned without
    // checking that it exists.
    if (sp.components.empty()) return startOf(sp, base_);
    fs::path dir = walkFolders(sp, sp.components.size() - 1, base_, programPath);
    const auto found = findEntry(dir, sp.components.back());
    if (!found)
        throw RuntimeError(err::FileNotFound, "file not found: " + std::string(programPath) + " (" +
                                                  (dir / sp.components.back()).string() + ")");
    return dir / *found;
}

fs::path PathResolver::resolveDirectory(std::string_view programPath) const {
    const SplitPath sp = split(programPath);
    return walkFolders(sp, sp.components.size(), base_, programPath);
}

fs::path PathResolver::resolveForWrite(std::string_view programPath) const {
    const SplitPath sp = split(programPath);
    if (sp.components.empty())
        throw RuntimeError(err::BadFileNameOrNumber, "no file name in \"" + std::string(programPath) + "\"");
    fs::path dir = walkFolders(sp, sp.components.size() - 1, base_, programPath);
    const auto found = findEntry(dir, sp.components.back());
    return dir / (found ? *found : sp.components.back());
}

// nullopt covers every failure, including I/O and access errors, so it does not prove that the
// file is missing.
std::optional<fs::path> PathResolver::tryResolveExisting(std::string_view programPath) const noexcept {
    try {
        return resolveExisting(programPath);
    } catch (...) {
        return std::nullopt;
    }
}

std::string PathResolver::profilePath(std::string_view fileName) const {
    if (fileName.find_first_of("\\/") != std::string_view::npos) return std::string(fileName);
    // "C:NAME" names no folder either.
    if (fileName.size() >= 2 && fileName[1] == ':') fileName.remove_prefix(2);
    // While no directory is set the environment is read on each call, so a changed variable takes
    // effect at once.
    const fs::path dir = windir_.empty() ? windowsDirectoryFor(std::nullopt) : windir_;
    return (dir / std::string(fileName)).string();
}

// Built on first use and shared by reference, so setting its Windows directory affects every later
// call that relies on the default.
PathResolver& defaultResolver() {
    static PathResolver r;
    return r;
}

fs::path windowsDirectoryFor(std::optional<std::string_view> windirOption) {
    // An empty option counts as not given.
    if (windirOption && !windirOption->empty()) return fs::path(std::string(*windirOption));
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? std::string(v) : std::string();
    };
    // Unlike XDG_CONFIG_HOME below, a relative value is accepted here.
    if (std::string v = env("ZOO_WINDIR"); !v.empty()) return v;
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    if (std::string v = env("XDG_CONFIG_HOME"); !v.empty() && v[0] == '/') return fs::path(v) / "zoo";
    std::string home = env("HOME");
    // Without HOME the password database is asked, and /tmp is the last resort, so the result is
    // never empty.
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home.empty()) home = "/tmp";
    return fs::path(home) / ".config" / "zoo";
}

// `writing` matters only for EACCES and EPERM, `inFolderPart` only for ENOENT and ENOTDIR. An
// errno not listed is reported as a device I/O error.
int errorNumberForErrno(int e, bool writing, bool inFolderPart) noexcept {
    switch (e) {
        case ENOENT:
        case ENOTDIR:
            return inFolderPart ? err::PathNotFound : err::FileNotFound;
        case EIO:
            return err::DeviceIO;
        case ENOMEDIUM:
        case ENXIO:
        case ENODEV:
            return err::DiskNotReady;
        case EACCES:
        case EPERM:
            return writing ? err::PermissionDenied : err::PathFileAccess;
        case EROFS:
        case EISDIR:
        case ELOOP:
        case ENAMETOOLONG:
        case EBUSY:
        case ETXTBSY:
            return err::PathFileAccess;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kDiskFull;
        case EMFILE:
        case ENFILE:
            return kTooManyFiles;
        default:
            return err::DeviceIO;
    }
}

void throwErrno(int e, const std::string& what, bool writing, bool inFolderPart) {
    throw RuntimeError(errorNumberForErrno(e, writing, inFolderPart), what + ": " + std::strerror(e));
}

}  // namespace platform::files
