#pragma once
// FileCopy, SetAttr, Kill and the single-instance lock. Paths are program
// paths, resolved as paths.h describes; failures raise RuntimeErrors with the
// classic numbers (callers that ignore them catch them).
#include <string_view>

#include "platform/files/paths.h"

namespace platform::files {

// Attribute bits of SetAttr; only read-only has a meaning on Linux.
inline constexpr int kAttrNormal = 0;
inline constexpr int kAttrReadOnly = 1;

// Copies `from` to `to`, replacing an existing copy (also one that is
// read-only, or named in another letter case). The copy gets the source's
// permission bits, as a copy from a read-only medium stays read-only until
// SetAttr. The copy is written to a temporary file and renamed, so `to` is
// never left torn.
void FileCopy(std::string_view from, std::string_view to,
              const PathResolver& resolver = defaultResolver());

// kAttrNormal clears read-only (gives the owner write permission);
// kAttrReadOnly takes every write permission away. Other bits are ignored.
void SetAttr(std::string_view path, int attributes,
             const PathResolver& resolver = defaultResolver());

// Deletes one file, or with "*" / "?" in the last component every regular
// file of that one folder whose name matches without regard to letter case
// ("dir\*.WAV" takes "a.wav" and "B.WAV", never "c.zvk" nor anything in a
// subfolder). 53 when nothing matches, 76 for a missing folder; a file that
// cannot be deleted raises its error after every other match is deleted.
void Kill(std::string_view pattern, const PathResolver& resolver = defaultResolver());

// True when `name` matches the wildcard `pattern` ("*" any run, "?" one
// character) without regard to letter case.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The single-instance lock: a lock file "<name>.lock" in $XDG_RUNTIME_DIR
// (else "/tmp/<name>-<uid>.lock"), held with flock for the rest of the
// process. False when another process holds it; true when this process got
// it (or already holds it), and also when no lock file can be made at all,
// so a broken runtime folder never stops the program. Releasing removes the
// lock file; taking another lock releases the one held.
bool acquireInstanceLock(std::string_view name);
void releaseInstanceLock() noexcept;

}  // namespace platform::files
