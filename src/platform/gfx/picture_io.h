#pragma once
// Pictures on disk. Loading recognises the format by content (picture files end in
// ".16M", not ".bmp"): device-independent bitmaps of 1, 4, 8, 16, 24 and 32 bits,
// uncompressed or RLE8/RLE4, bottom-up or top-down. A truncated or malformed file
// raises RuntimeError 481 naming the file; loading never reads outside the bytes.
// Saving writes 24-bit BMP or PNG, replacing the file atomically.
#include <cstdint>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"

namespace platform::gfx {

// name is what error messages call the data (normally the file's path).
Bitmap decodePicture(std::span<const std::uint8_t> bytes, const std::string& name);
// Reads a file whose path the caller has already resolved. A missing file raises 53,
// a missing directory 76, a forbidden one 70, any other read failure 57; bad content 481.
Bitmap loadPicture(const std::string& path);

std::string encodeBmp(const Bitmap& b);   // 24-bit, bottom-up
std::string encodePng(const Bitmap& b);   // 8-bit RGB, stored deflate blocks
// Temp file in the same directory, every write checked, fsync, rename, directory
// fsync. Failure raises RuntimeError 75 naming the path; the old file stays whole.
void saveBmp(const Bitmap& b, const std::string& path);
void savePng(const Bitmap& b, const std::string& path);

}  // namespace platform::gfx
