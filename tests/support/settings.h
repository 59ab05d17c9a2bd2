#pragma once
// The program's settings file, as the installer writes it.
#include <filesystem>
#include <string>

#include "support/files.h"

namespace zoo_test {

inline constexpr const char* kSettingsFile = "TOVIKAR.INI";

// TOVIKAR.INI in the settings folder `windir`, its HD value as given.
inline void writeSettings(const std::filesystem::path& windir, const std::string& hdValue) {
    writeFile(windir / kSettingsFile, "[Pelinka tovikar]\r\nHD=" + hdValue + "\r\n");
}

}  // namespace zoo_test
