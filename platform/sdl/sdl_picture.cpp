#include "sdl_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/picture_header.h"
#include "platform/picture_io.h"

namespace plat {

namespace {

// Each format SDL_image reads goes to its own loader, so it never guesses a
// format other than the one whose header was checked.
SDL_Surface* loadAs(PictureFormat format, SDL_RWops* rw) {
  switch (format) {
    case PictureFormat::Bmp:
      return IMG_LoadBMP_RW(rw);
    case PictureFormat::Jpeg:
      return IMG_LoadJPG_RW(rw);
    case PictureFormat::Gif:
    case PictureFormat::Png:
      break;
  }
  return nullptr;
}

}  // namespace

Surface decodeWindowPicture(const std::string& file, const std::vector<unsigned char>& bytes) {
  const PictureHeader header = checkPictureHeader(file, bytes);
  // PNG and GIF are read by our own decoders: SDL_image's loop or corrupt
  // memory on damaged files.
  if (header.format == PictureFormat::Png) return decodePicture(file, bytes);
  if (header.format == PictureFormat::Gif) {
    if (auto gif = decodeGif(bytes)) return std::move(*gif);
    throw PictureError(file, "the GIF's pixels are damaged");
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) throw PictureError(file, SDL_GetError());
  SDL_Surface* loaded = loadAs(header.format, rw);
  SDL_RWclose(rw);
  if (!loaded) throw PictureError(file, std::string("damaged or unreadable: ") + IMG_GetError());
  // Colour keys and alpha are not ours to apply: the game draws with masks.
  SDL_SetColorKey(loaded, SDL_FALSE, 0);
  SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) throw PictureError(file, std::string("cannot convert the pixels: ") + SDL_GetError());
  Surface out(rgb->w, rgb->h);
  SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * rgb->pitch);
    std::uint32_t* dst = out.row(y);
    for (int x = 0; x < rgb->w; ++x) dst[x] = src[x] & 0xFFFFFF;
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return out;
}

}  // namespace plat
