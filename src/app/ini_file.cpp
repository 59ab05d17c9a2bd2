/*
 * Turns the section, key and path set beforehand into one profile call per method, keeping no file
 * content in between. Reads share one buffer helper and leave the return code alone, while writes
 * and deletions overwrite it. Leaving out the value or the key widens a write into a deletion.
 */
#include "app/ini_file.h"

#include <algorithm>

#include "platform/files/profile.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace pf = platform::files;

namespace {
constexpr std::int32_t kBufferSize = 255;

// Joins what surrounds each NUL: "a", NUL, "b" becomes "ab".
std::string withoutNul(std::string_view s) {
    std::string out(s);
    out.erase(std::remove(out.begin(), out.end(), '\0'), out.end());
    return out;
}

std::string readBuffer(std::optional<std::string_view> section, std::optional<std::string_view> key,
                       std::string_view def, const std::string& path) {
    // Filled with spaces to full size first; the cut to the returned count drops the padding, and
    // a negative count gives an empty string.
    std::string buffer(kBufferSize, ' ');
    auto n = pf::GetPrivateProfileString(section, key, def, buffer, kBufferSize, path);
    // The count is in characters, not bytes.
    return platform::text::Left(buffer, static_cast<std::size_t>(std::max<std::int32_t>(n, 0)));
}
}  // namespace

std::string cIniFile::Value() const { return readBuffer(section_, key_, default_, path_); }

void cIniFile::Value(std::string_view text) {
    lastReturnCode_ = pf::WritePrivateProfileString(section_, key_, withoutNul(text), path_);
}

// No value removes the key, unlike an empty text.
void cIniFile::DeleteValue() {
    lastReturnCode_ = pf::WritePrivateProfileString(section_, key_, std::nullopt, path_);
}

void cIniFile::DeleteSection() {
    lastReturnCode_ = pf::WritePrivateProfileString(section_, std::nullopt, std::nullopt, path_);
}

void cIniFile::DeleteOwnSection() { lastReturnCode_ = pf::deleteOwnProfileSection(section_, path_); }

void cIniFile::DeleteSectionUnlessRead(const std::vector<std::string>& readers) {
    lastReturnCode_ = pf::deleteUnreadProfileSections(section_, readers, path_);
}

// No key asks for the key names.
std::string cIniFile::INISection() const { return readBuffer(section_, std::nullopt, default_, path_); }

void cIniFile::INISection(std::string_view text) {
    lastReturnCode_ = pf::WritePrivateProfileString(section_, std::nullopt, text, path_);
}

bool cIniFile::WriteAll(const std::vector<Write>& writes) {
    std::vector<pf::ProfileEdit> edits;
    edits.reserve(writes.size());
    // Stripped as in Value, so both ways store the same text.
    for (const auto& w : writes) edits.push_back({w.key, withoutNul(w.value)});
    lastReturnCode_ = pf::writeOwnProfileSection(section_, edits, path_);
    return lastReturnCode_ != 0;
}

}  // namespace zoo
