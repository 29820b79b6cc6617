/*
 * Checks a rendered surface against a reference PNG under the test data's golden folder. When
 * MORAK_UPDATE_GOLDEN is set, it rewrites a reference that is missing or different. Otherwise it
 * reports one of three failures: no reference, a size mismatch, or differing pixels. On each
 * failure it writes this run's picture as name.actual.png for inspection.
 */
#pragma once
// Whole pictures compared pixel for pixel with reference PNGs kept under
// tests/data/golden. After an intended change, run the tests with
// MORAK_UPDATE_GOLDEN=1 to rewrite the references, then look at them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/picture_io.h"
#include "platform/surface.h"

namespace morak::test {

inline std::string goldenPath(const std::string& name) {
  return std::string(MORAK_TEST_DATA) + "/golden/" + name + ".png";
}

inline bool updatingGoldens() {
  const char* v = std::getenv("MORAK_UPDATE_GOLDEN");
  // Only the exact value "1" turns updating on, so "0", "true" or an empty value leave the
  // references alone.
  return v && std::string(v) == "1";
}

inline std::string hexColour(std::uint32_t rgb) {
  char b[16];
  // Only the low 24 bits are shown, so 0xFF102030 prints as "#102030".
  std::snprintf(b, sizeof b, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return b;
}

inline void expectMatchesGolden(const plat::Surface& actual, const std::string& name) {
  const std::string path = goldenPath(name);
  const auto expected = plat::readPictureFile(path);

  if (updatingGoldens()) {
    // A reference that already matches is left untouched.
    if (expected && *expected == actual) return;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(plat::writePngFile(path, actual)) << "cannot write " << path;
    std::printf("[ golden   ] rewrote %s\n", path.c_str());
    return;
  }

  // The path is relative to the current working directory, not the golden folder.
  const std::string actualPath = name + ".actual.png";
  if (!expected) {
    plat::writePngFile(actualPath, actual);
    ADD_FAILURE() << "no reference picture " << path
                  << " (run with MORAK_UPDATE_GOLDEN=1 to make it); this run's picture is in "
                  << actualPath;
    return;
  }
  // Sizes must match before the row loop, which reads the reference's rows up to this run's width.
  if (expected->width() != actual.width() || expected->height() != actual.height()) {
    plat::writePngFile(actualPath, actual);
    ADD_FAILURE() << name << ": picture is " << actual.width() << " x " << actual.height()
                  << ", reference " << expected->width() << " x " << expected->height()
                  << "; this run's picture is in " << actualPath;
    return;
  }
  long differing = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < actual.height(); ++y) {
    const std::uint32_t* a = actual.row(y);
    const std::uint32_t* e = expected->row(y);
    for (int x = 0; x < actual.width(); ++x) {
      if (a[x] == e[x]) continue;
      // The post-increment records the position only for the first mismatch, when the count was
      // still 0.
      if (differing++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (differing == 0) return;
  plat::writePngFile(actualPath, actual);
  ADD_FAILURE() << name << ": " << differing << " pixels differ from " << path << ", the first at ("
                << firstX << ", " << firstY << "): " << hexColour(actual.pixel(firstX, firstY))
                << " where the reference has " << hexColour(expected->pixel(firstX, firstY))
                << "; this run's picture is in " << actualPath;
}

}  // namespace morak::test
