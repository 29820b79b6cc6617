/*
 * Finds a font file for Japanese text and renders text with it through SDL_ttf. findJapaneseFont
 * takes the configured file if one is named. Otherwise it tries a family match for IPAGothic, then
 * the first sorted fontconfig font whose language set has "ja", and it shuts fontconfig down
 * before returning. SdlTextRenderer opens one TTF_Font per pixel size on first use, keeps it until
 * destruction, and turns rendered text into an 8-bit alpha mask.
 */
#include "sdl_text.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>

#include "platform/paths.h"

namespace plat {

namespace {

std::optional<FontFace> faceOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  int index = 0;
  // FC_INDEX may be absent; the face index then stays 0.
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFace{reinterpret_cast<const char*>(file), index};
}

// fontconfig always answers a match with its nearest font, so the answer
// counts only if it really is the family asked for.
std::optional<FontFace> matchFamily(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFace> face;
  FcChar8* name = nullptr;
  // A matched pattern can list several family names, so each one is compared, ignoring case.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) {
      face = faceOf(match);
      break;
    }
  }
  FcPatternDestroy(match);
  return face;
}

std::optional<FontFace> anyFontFor(const char* lang) {
  FcPattern* pattern = FcPatternCreate();
  FcLangSet* wanted = FcLangSetCreate();
  FcLangSetAdd(wanted, reinterpret_cast<const FcChar8*>(lang));
  FcPatternAddLangSet(pattern, FC_LANG, wanted);
  FcLangSetDestroy(wanted);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // Trimming with FcTrue drops fonts that add no coverage beyond earlier ones. The list comes in
  // closeness order, so the first font that fully has "ja" wins.
  FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
  FcPatternDestroy(pattern);
  if (!fonts) return std::nullopt;
  std::optional<FontFace> face;
  for (int i = 0; i < fonts->nfont && !face; ++i) {
    FcLangSet* langs = nullptr;
    // Only FcLangEqual counts; a set that has the language only for another territory is passed
    // over.
    if (FcPatternGetLangSet(fonts->fonts[i], FC_LANG, 0, &langs) == FcResultMatch &&
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) == FcLangEqual) {
      face = faceOf(fonts->fonts[i]);
    }
  }
  FcFontSetDestroy(fonts);
  return face;
}

}  // namespace

FontFace findJapaneseFont(const std::optional<std::string>& configured,
                          const std::string& settingsFile) {
  if (configured && !configured->empty()) {
    if (!fileExists(*configured)) {
      throw std::runtime_error("the font file " + *configured + " named by font= in " +
                               settingsFile + " does not exist");
    }
    // A configured file is checked here only for existence. Whether it is a usable font shows when
    // the renderer opens it. Its face index is always 0.
    return {*configured, 0};
  }
  // fontconfig is needed once, at start-up; its caches are let go at once.
  struct Release {
    // Runs on every way out below, including the throw, after faceOf has already copied the file
    // name into a std::string.
    ~Release() { FcFini(); }
  } release;
  if (auto face = matchFamily("IPAGothic")) return *face;
  if (auto face = anyFontFor("ja")) return *face;
  throw std::runtime_error(
      "no Japanese font was found; install the package fonts-ipafont-gothic (or name a font "
      "file with font= under [display] in " +
      settingsFile + ")");
}

SdlTextRenderer::SdlTextRenderer(FontFace face) : face_(std::move(face)) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  try {
    // Opening one size now turns an unusable font file into an error at
    // start-up rather than in the middle of a game.
    font(12);
  } catch (...) {
    TTF_Quit();
    throw;
  }
}

SdlTextRenderer::~SdlTextRenderer() {
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  TTF_Quit();
}

TTF_Font* SdlTextRenderer::font(int pixelSize) {
  // Sizes below 1 are raised to 1, so 0 and negative sizes share the size-1 font.
  pixelSize = std::max(pixelSize, 1);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(face_.path.c_str(), pixelSize, face_.index);
  if (!f) {
    throw std::runtime_error("cannot open the font " + face_.path + ": " + TTF_GetError());
  }
  fonts_.emplace(pixelSize, f);
  return f;
}

AlphaMask SdlTextRenderer::render(const std::string& utf8, int pixelSize) {
  AlphaMask mask;
  TTF_Font* f = font(pixelSize);
  // The height is set even for empty text or a failed render, so callers still get a zero-width
  // mask one line tall.
  mask.h = TTF_FontHeight(f);
  if (utf8.empty()) return mask;
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!drawn) return mask;
  // No conversion is made when SDL_ttf already gives ARGB8888. A converted copy is freed below,
  // and a failed conversion leaves the mask zero-wide but still one line tall.
  SDL_Surface* argb = drawn->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? drawn
                          : SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb) {
    SDL_LockSurface(argb);
    mask.w = argb->w;
    mask.h = argb->h;
    mask.a.resize(static_cast<std::size_t>(mask.w) * mask.h);
    for (int y = 0; y < mask.h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(
          static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
      for (int x = 0; x < mask.w; ++x) {
        // The top byte of each ARGB pixel is its alpha; the text was drawn in white, so the alpha
        // alone carries the glyph shape.
        mask.a[static_cast<std::size_t>(y) * mask.w + x] = static_cast<std::uint8_t>(row[x] >> 24);
      }
    }
    SDL_UnlockSurface(argb);
    if (argb != drawn) SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(drawn);
  return mask;
}

int SdlTextRenderer::textWidth(const std::string& utf8, int pixelSize) {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  // A failure to measure gives width 0 instead of an error, but font() can still throw when the
  // size cannot be opened.
  if (TTF_SizeUTF8(font(pixelSize), utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

int SdlTextRenderer::lineHeight(int pixelSize) { return TTF_FontHeight(font(pixelSize)); }

}  // namespace plat
