#pragma once
// Reading and writing picture files without any windowing library: BMP in
// and out (the game's own data), PNG in and out (screenshots, reference
// pictures of the tests).
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace plat {

// Decodes an uncompressed BMP (1, 4, 8, 24 or 32 bits per pixel, bottom-up or
// top-down) from memory. Returns nothing for anything else or for damaged data.
std::optional<Surface> decodeBmp(const std::vector<unsigned char>& bytes);
// Encodes a 24-bit bottom-up BMP.
std::vector<unsigned char> encodeBmp(const Surface& s);

std::optional<Surface> decodePng(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> encodePng(const Surface& s);

// Convenience wrappers over whole files; `false`/nothing on any I/O error.
std::optional<Surface> readPictureFile(const std::string& path);  // BMP or PNG by content
bool writeBmpFile(const std::string& path, const Surface& s);
bool writePngFile(const std::string& path, const Surface& s);

}  // namespace plat
