#pragma once
// The profile (INI) functions with the classic rules: "[section]" lines and
// "key=value" lines; section and key names matched without regard to letter
// case (Cyrillic and Czech too; a section spelled exactly as asked first); values read without surrounding blanks and
// without a surrounding matching pair of quotes; a missing file, section or
// key reads as the default. A file name without a folder lives in the
// resolver's Windows directory; other names go through the resolver.
//
// Every write reads the whole file, edits it in memory and replaces it
// atomically (atomic_file.h); on failure it returns 0 and the old file stays
// whole. Lines the reader does not understand (garbage, no "=", NUL bytes)
// are kept as they were. Files are written in UTF-8 with CR LF; a file that
// is not valid UTF-8 is read as code page 1251.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/paths.h"

namespace platform::files {

// GetPrivateProfileString. `section` / `key` nullopt = the null pointer:
// no key lists the section's key names (each followed by NUL, then a final
// NUL); no section lists the section names the same way. `buffer` models the
// caller's buffer of `size` characters: the result (cut to size - 1
// characters) and a NUL are written over its start and the rest keeps what
// it held, so "255 blanks, size 255" behaves as the classic call. A buffer
// shorter than `size` characters is padded with blanks first. Returns the
// count of characters copied, not counting the terminating NUL (size - 2
// when a list was cut).
std::int32_t GetPrivateProfileString(std::optional<std::string_view> section,
                                     std::optional<std::string_view> key,
                                     std::string_view defaultValue, std::string& buffer,
                                     std::int32_t size, std::string_view fileName,
                                     const PathResolver& resolver = defaultResolver());

// WritePrivateProfileString. value nullopt deletes the key; key nullopt
// deletes the section (whatever the value). Creates the file, section and key
// as needed. Returns non-zero on success, 0 on failure (no section, a name
// that cannot be stored: CR, LF, NUL, "]" in a section, "=" in a key, CR or
// LF in a value; a file that cannot be replaced). NULs in a value are dropped.
std::int32_t WritePrivateProfileString(std::optional<std::string_view> section,
                                       std::optional<std::string_view> key,
                                       std::optional<std::string_view> value,
                                       std::string_view fileName,
                                       const PathResolver& resolver = defaultResolver());

// Convenience: the value as GetPrivateProfileString with a buffer of `size`
// characters hands it over (at most size - 1 characters, 254 by default).
std::string getProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, std::string_view fileName,
                             std::int32_t size = 255,
                             const PathResolver& resolver = defaultResolver());
// All key names of a section in file order (empty when missing).
std::vector<std::string> getProfileKeys(std::string_view section, std::string_view fileName,
                                        const PathResolver& resolver = defaultResolver());

// Several writes to one section applied in one atomic replacement; the file
// ends exactly as the same WritePrivateProfileString calls in this order
// would leave it. Returns non-zero on success, 0 (nothing changed) on failure.
struct ProfileEdit {
    std::string key;
    std::optional<std::string> value;  // nullopt deletes the key
};
std::int32_t writeProfileBatch(std::string_view section, const std::vector<ProfileEdit>& edits,
                               std::string_view fileName,
                               const PathResolver& resolver = defaultResolver());

// A section spelled exactly as asked is always the one found; one whose name
// differs only in letter case is found only where no such section exists.
// These two keep to the section spelled exactly as `section`, so that names that
// differ only in case (two children "Ana" and "ANA") keep sections of their own:
// the batch goes into it (made if missing), the deletion removes only it.
std::int32_t writeOwnProfileSection(std::string_view section, const std::vector<ProfileEdit>& edits,
                                    std::string_view fileName,
                                    const PathResolver& resolver = defaultResolver());
std::int32_t deleteOwnProfileSection(std::string_view section, std::string_view fileName,
                                     const PathResolver& resolver = defaultResolver());
// Deletes every section whose name matches `section` without regard to case,
// but the ones that a read of one of `readers` finds: in an older file, names
// that differ only in case (or are equal) may read one shared section.
std::int32_t deleteUnreadProfileSections(std::string_view section, const std::vector<std::string>& readers,
                                         std::string_view fileName,
                                         const PathResolver& resolver = defaultResolver());

}  // namespace platform::files
