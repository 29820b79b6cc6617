#pragma once
// Reading and writing picture files without any windowing library: BMP in
// and out (the game's own data), PNG in and out (screenshots, reference
// pictures of the tests).
#include <optional>
#include <string>
#include <vector>

#include "platform/picture_header.h"
#include "platform/surface.h"

namespace plat {

// Decodes an uncompressed BMP (1, 4, 8, 24 or 32 bits per pixel, bottom-up or
// top-down) from memory. Returns nothing for anything else or for damaged data.
std::optional<Surface> decodeBmp(const std::vector<unsigned char>& bytes);
// Encodes a 24-bit bottom-up BMP.
std::vector<unsigned char> encodeBmp(const Surface& s);

std::optional<Surface> decodePng(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> encodePng(const Surface& s);

// The first frame of a GIF whose layout checkPictureHeader accepted, at the
// frame's own size in its colours (no transparency). Returns nothing when the
// compressed pixels are damaged or too few.
std::optional<Surface> decodeGif(const std::vector<unsigned char>& bytes);

// A picture file's bytes, for a header check and a decoder. Throws
// PictureError for a missing file, a folder, or a file too large to be a
// picture.
std::vector<unsigned char> readPictureBytes(const std::string& path);
// A BMP or PNG file, recognised by content and size-checked before decoding.
// Throws PictureError naming the file and the reason.
Surface loadPictureFile(const std::string& path);
// The same for a file's bytes already read; `file` names it in errors.
Surface decodePicture(const std::string& file, const std::vector<unsigned char>& bytes);

// Convenience wrappers over whole files; `false`/nothing on any failure.
std::optional<Surface> readPictureFile(const std::string& path);  // BMP or PNG by content
bool writeBmpFile(const std::string& path, const Surface& s);
bool writePngFile(const std::string& path, const Surface& s);

}  // namespace plat
