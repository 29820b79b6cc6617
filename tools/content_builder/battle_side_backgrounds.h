#pragma once
// The backgrounds the side story's battles are fought on, one per setting:
// the back streets and sewers, and the research laboratory.
#include <vector>

#include "canvas.h"

namespace art::foe {

constexpr int kFieldWidth = 610, kFieldHeight = 412;

struct Background {
  const char* name;  // without the edition prefix
  void (*paint)(Canvas& c);
};

std::vector<Background> backgrounds();

}  // namespace art::foe
