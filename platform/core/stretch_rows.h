#pragma once
// The row loop of a stretched transfer, once its axes are mapped and
// clipped.
#include "axis_map.h"
#include "platform/surface.h"
#include "raster_ops.h"

namespace plat::detail {

// One source of a transfer: its picture, and the source column and row the
// maps' offsets start from (an image and its mask share one map).
struct Layer {
  const Surface* pic = nullptr;
  int x = 0, y = 0;
};

// Writes every pixel the maps list. `mask` is read only for Masked; neither
// source may be `dst`.
void stretchRows(Kind kind, Surface& dst, const AxisMap& cols, const AxisMap& rows, Layer image,
                 Layer mask);

}  // namespace plat::detail
