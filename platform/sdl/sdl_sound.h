#pragma once
// One voice of SDL_mixer: a new sound cuts the playing one short, as the
// game's sounds always did. Without an audio device the game plays silent.
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

namespace plat {

class SdlSound {
 public:
  SdlSound();
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // A missing or unreadable file plays nothing.
  void play(const std::string& path);

 private:
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace plat
