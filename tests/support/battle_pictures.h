#pragma once
// Fixture pictures for fights, of distinct colours and served from memory, so
// tests and benchmarks play whatever art the data folders hold.
#include <functional>
#include <string>

#include "battle/battle_files.h"
#include "core/engine.h"
#include "platform/headless_backend.h"

namespace morak::test {

// A sheet of `frames` cells w x h in one colour, each with its mask below:
// an opaque block inset by `inset` pixels on every side.
inline plat::Surface blockSheet(int frames, int w, int h, std::uint32_t colour, int inset = 4) {
  plat::Surface s(frames * w, 2 * h, 0xFFFFFF);
  for (int f = 0; f < frames; ++f) {
    s.fillRect({f * w + inset, inset, w - 2 * inset, h - 2 * inset}, colour);
    s.fillRect({f * w + inset, h + inset, w - 2 * inset, h - 2 * inset}, 0);
  }
  return s;
}

// Colours the fixtures paint: each enemy number and effect its own.
inline std::uint32_t enemyColour(int id) {
  return 0x100000u * static_cast<std::uint32_t>(id) | 0x40;
}
inline std::uint32_t effectColour(int effect) {
  return 0x00A000u | static_cast<std::uint32_t>(effect);
}
constexpr std::uint32_t kBackground = 0x203040;
constexpr std::uint32_t kMemberColour = 0x00C0C0;

// Serves the picture unless a test already served that one itself.
inline void serveDefault(Engine& game, plat::HeadlessBackend& backend, const std::string& name,
                         const std::function<plat::Surface()>& make) {
  auto& pictures = backend.pictures();
  const std::string path = game.file("dat1", name);
  if (!pictures.count(path)) pictures[path] = make();
}

// Every picture a fight of this party against the table's enemies asks for.
inline void serveBattlePictures(Engine& game, plat::HeadlessBackend& backend) {
  const bool side = game.edition.side();
  auto serve = [&](const std::string& name, const std::function<plat::Surface()>& make) {
    serveDefault(game, backend, name, make);
  };
  for (const char* bg : {"bb01.dat", "bb03.dat", "bb04.dat", "bb05.dat", "bb06.dat"}) {
    serve(bg, [] {
      return plat::Surface(battle_files::kField.w, battle_files::kField.h, kBackground);
    });
  }
  auto member = [&](int n, int sheet, int pic) {
    const int w = side && n == 2 ? (sheet == 1 ? 200 : 190) : 200;
    const int h = side && n == 2 ? (sheet == 1 ? 240 : 210) : 250;
    serve(battle_files::memberSheet(n, sheet, pic),
          [&] { return blockSheet(8, w, h, kMemberColour + static_cast<std::uint32_t>(n), 60); });
  };
  member(1, 1, game.state.Equipped[0]);
  member(1, 2, game.state.Equipped[1] - kLastBlade);
  for (int n = 2; n <= 3; ++n) {
    for (int grade = 0; grade <= 3; ++grade) {
      member(n, 1, grade);
      member(n, 2, grade);
    }
  }
  for (int id = 1; id <= game.edition.enemyRows; ++id) {
    const EnemyRecord& e = game.tables.EnemyTable[id];
    if (e.cellWidth < 1 || e.cellHeight < 1 || e.frames < 1) continue;
    serve(battle_files::enemySheet(id),
          [&] { return blockSheet(e.frames, e.cellWidth, e.cellHeight, enemyColour(id)); });
  }
  for (int fx = 1; fx <= kEnemyEffects; ++fx) {
    serve(battle_files::effectSheet(fx),
          [&] { return blockSheet(6, 100, 100, effectColour(fx), 30); });
  }
  for (int item = 1; item <= 12; ++item) {
    serve(battle_files::itemPicture(item), [] { return plat::Surface(100, 100, 0x808080); });
  }
}

}  // namespace morak::test
