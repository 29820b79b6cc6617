#pragma once
// One voice of SDL_mixer: a new sound cuts the playing one short, as the
// game's sounds always did. Without an audio device the game plays silent.
#include <SDL_mixer.h>

#include <iostream>
#include <set>
#include <string>
#include <unordered_map>

namespace plat {

class SdlSound {
 public:
  // Sound files that exist but cannot be played are reported on `report`.
  explicit SdlSound(std::ostream& report = std::cerr);
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Whether an audio device could be opened.
  bool open() const { return open_; }
  // A missing file plays nothing, silently: the game's data may leave a
  // sound out. A file that is there but cannot be played is reported once.
  void play(const std::string& path);

 private:
  std::ostream& report_;
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> reported_;
};

}  // namespace plat
