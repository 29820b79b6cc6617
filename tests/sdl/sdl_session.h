#pragma once
// SDL started on its stand-in drivers: windows without a display, sound
// without a sound card. The desktop is a single 1024 × 768 screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace plat::test {

class SdlSession : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }
};

}  // namespace plat::test
