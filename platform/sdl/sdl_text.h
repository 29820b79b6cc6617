#pragma once
// Text drawn with SDL_ttf in a Japanese font. The font is the one named by
// the settings file, else IPAGothic, else whatever fontconfig knows that
// covers Japanese; labels are never left blank for want of a font.
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>

#include "platform/backend.h"

namespace plat {

struct FontFace {
  std::string path;
  long index = 0;  // face within a font collection
};

// `configured` is the settings' font file, if any; `settingsFile` is named in
// the error when that file cannot be used. Throws std::runtime_error naming
// the package to install when there is no Japanese font at all.
FontFace findJapaneseFont(const std::optional<std::string>& configured,
                          const std::string& settingsFile);

class SdlTextRenderer : public TextRenderer {
 public:
  explicit SdlTextRenderer(FontFace face);
  ~SdlTextRenderer() override;
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  AlphaMask render(const std::string& utf8, int pixelSize) override;
  int textWidth(const std::string& utf8, int pixelSize) override;
  int lineHeight(int pixelSize) override;

 private:
  TTF_Font* font(int pixelSize);

  FontFace face_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace plat
