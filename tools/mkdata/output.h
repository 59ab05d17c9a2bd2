#pragma once
// Writing the tree's files: each one replaced whole (temporary file, fsync, rename),
// its folders made as needed.
#include <string>
#include <string_view>

namespace mkdata {

// Throws std::runtime_error naming the file when it cannot be written.
void writeOutputFile(const std::string& path, std::string_view bytes);

}  // namespace mkdata
