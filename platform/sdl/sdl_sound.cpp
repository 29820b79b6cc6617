#include "sdl_sound.h"

#include <SDL.h>

#include "platform/paths.h"

namespace plat {

SdlSound::SdlSound(std::ostream& report) : report_(report) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // Small buffers keep the click of a menu close to the click of the mouse.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(1);
  open_ = true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::play(const std::string& path) {
  if (!open_) return;
  Mix_Chunk* chunk = nullptr;
  if (auto it = chunks_.find(path); it != chunks_.end()) {
    chunk = it->second;
  } else {
    chunk = Mix_LoadWAV(path.c_str());
    // Failures are not remembered: a sound file put in place later plays.
    if (!chunk) {
      if (fileExists(path) && reported_.insert(path).second) {
        report_ << path << ": the sound cannot be played: " << Mix_GetError() << "\n";
      }
      return;
    }
    chunks_.emplace(path, chunk);
  }
  Mix_HaltChannel(0);
  Mix_PlayChannel(0, chunk, 0);
}

}  // namespace plat
