#pragma once
// What a picture file says about itself before a single pixel is decoded:
// its format, recognised by content, and the size it declares. Every picture
// the game opens passes this check first, so a damaged or hostile header
// cannot make a decoder ask for gigabytes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

// The game's own pictures are a few hundred pixels across; these limits
// leave ample room for anything a player may put in their place.
constexpr std::uint32_t kMaxPictureSide = 8192;
constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 24;
// A picture within those limits, stored as plainly as any format allows, is
// far smaller than this; a larger file is not read at all.
constexpr std::uint64_t kMaxPictureFileBytes = std::uint64_t{1} << 28;

// Why a picture cannot be used. what() is "<file>: <reason>".
class PictureError : public std::runtime_error {
 public:
  PictureError(std::string file, std::string reason);
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

enum class PictureFormat { Bmp, Png, Jpeg, Gif };

struct PictureHeader {
  PictureFormat format = PictureFormat::Bmp;
  std::uint32_t width = 0, height = 0;
};

// True when a picture of this size may be decoded.
bool pictureSizeAllowed(std::uint64_t width, std::uint64_t height);

// Recognises BMP, PNG, JPEG and GIF by their first bytes and reads the size
// the header declares; every frame size a decoder could allocate for is
// checked (each frame of a JPEG or GIF, not only the first). Throws
// PictureError naming `file` for any other content, a header cut short, a
// size of nothing, or a size beyond the limits above.
PictureHeader checkPictureHeader(const std::string& file, const std::vector<unsigned char>& bytes);

}  // namespace plat
