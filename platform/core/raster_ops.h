#pragma once
// The raster operations as per-pixel rules and unscaled row kernels, shared
// by the plain and the stretched transfers.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/surface.h"

namespace plat::detail {

// Masked is an image drawn over its mask: the mask's SrcErase followed by
// the image's SrcInvert, in one step.
enum class Kind { Copy, Erase, Invert, Masked };

// Destination pixel d after a transfer of source pixel s (and mask pixel m).
template <Kind K>
constexpr std::uint32_t combine(std::uint32_t s, [[maybe_unused]] std::uint32_t m,
                                [[maybe_unused]] std::uint32_t d) {
  if constexpr (K == Kind::Copy) {
    return s;
  } else if constexpr (K == Kind::Erase) {
    return s & ~d;
  } else if constexpr (K == Kind::Invert) {
    return s ^ d;
  } else {
    return s ^ (m & ~d);
  }
}

// n pixels of an unscaled row; `m` is read only for Masked. The operation is
// a template argument, so the loops carry no branch on it and vectorise.
template <Kind K>
void spanRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s,
             [[maybe_unused]] const std::uint32_t* __restrict m, int n) {
  if constexpr (K == Kind::Copy) {
    std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
  } else {
    for (int i = 0; i < n; ++i) {
      d[i] = combine<K>(s[i], K == Kind::Masked ? m[i] : 0, d[i]);
    }
  }
}

template <Kind K>
using KindTag = std::integral_constant<Kind, K>;

// Calls f with the operation of `rop` as a compile-time tag, once per
// transfer.
template <class F>
void withKind(Rop rop, F&& f) {
  switch (rop) {
    case Rop::SrcCopy:
      f(KindTag<Kind::Copy>{});
      return;
    case Rop::SrcErase:
      f(KindTag<Kind::Erase>{});
      return;
    case Rop::SrcInvert:
      f(KindTag<Kind::Invert>{});
      return;
  }
}

}  // namespace plat::detail
