/*
 * Makes the parent folders of a path, then hands the bytes to the atomic writer; a failure of
 * either step leaves as an exception.
 */
#include "mkdata/output.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/files/atomic_file.h"

namespace mkdata {

void writeOutputFile(const std::string& path, std::string_view bytes) {
    std::filesystem::path p(path);
    std::error_code ec;
    // A bare file name has no parent to make; ec then stays clear.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    if (ec) throw std::runtime_error(p.parent_path().string() + ": cannot make the folder: " + ec.message());
    auto r = platform::files::writeFileAtomic(p, bytes);
    if (!r) throw std::runtime_error(r.message.empty() ? path + ": cannot be written" : r.message);
}

}  // namespace mkdata
