#pragma once
// Program paths as the screens write them ("D:\zoo\INTRO\STARS.WAV",
// root + "\hry\game1.dat") mapped onto the Linux file system: a drive letter
// is ignored, "\" and "/" both separate, and every component is matched
// without regard to letter case, so "\HRY\" and "\hry\" name one folder.
//
// Errors are RuntimeErrors with the classic numbers: 53 missing file, 76
// missing folder, 75 a ".." component (data never leaves its root) or an
// entry of the wrong kind, 57 I/O error, 71 device not ready, 70/75 access.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

namespace fs = std::filesystem;

class PathResolver {
public:
    // Relative program paths are taken from `base` (default: the working
    // directory at the time of the call).
    PathResolver() = default;
    explicit PathResolver(fs::path base) : base_(std::move(base)) {}

    // An existing file or folder, for reading. Throws 53 / 76 / 75 / ...
    fs::path resolveExisting(std::string_view programPath) const;
    // An existing folder. Throws 76 when it or a folder above it is missing.
    fs::path resolveDirectory(std::string_view programPath) const;
    // A file to create or replace: the folders must exist (76); the final name
    // is an existing entry matching without regard to case (writing "deti.dat"
    // replaces "DETI.DAT"), else the name as written.
    fs::path resolveForWrite(std::string_view programPath) const;
    // resolveExisting without throwing.
    std::optional<fs::path> tryResolveExisting(std::string_view programPath) const noexcept;

    // Where a file name without a folder lives (the profile functions'
    // "Windows directory"). Empty until set.
    void setWindowsDirectory(fs::path dir) { windir_ = std::move(dir); }
    const fs::path& windowsDirectory() const { return windir_; }
    // A name with no folder part ("TOVIKAR.INI") becomes windowsDirectory()\name.
    std::string profilePath(std::string_view fileName) const;

    const fs::path& base() const { return base_; }

private:
    fs::path base_;
    fs::path windir_;
};

// The process-wide resolver used by the profile functions, sequential files
// and file operations unless a caller passes its own.
PathResolver& defaultResolver();

// The Windows directory: the --windir value when given, else $ZOO_WINDIR, else
// $XDG_CONFIG_HOME/zoo, else $HOME/.config/zoo. Nothing is created.
fs::path windowsDirectoryFor(std::optional<std::string_view> windirOption);

// The runtime error for a failed system call on `what` (errno `e`). `writing`
// picks 70 for EACCES/EPERM (75 when reading); `inFolderPart` picks 76 over 53
// for ENOENT/ENOTDIR.
[[noreturn]] void throwErrno(int e, const std::string& what, bool writing = false,
                             bool inFolderPart = false);
int errorNumberForErrno(int e, bool writing, bool inFolderPart) noexcept;

}  // namespace platform::files
