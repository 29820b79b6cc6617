// The enemy sheets of the built game tree against the enemy table the battle
// reads them by: sheet NN belongs to row NN, holds as many frames as the row
// says, each frame the row's cell, with clean masks. A sheet that drifted
// from its row would cut figures in half or draw the wrong frame on screen.
#include <gtest/gtest.h>

#include <string>

#include "data/data_folder.h"
#include "data/picture_check.h"
#include "data/problems.h"
#include "platform/picture_io.h"
#include "state/numbers.h"
#include "state/tables.h"

namespace morak {
namespace {

class BattleSheets : public ::testing::TestWithParam<bool> {};

TEST_P(BattleSheets, EveryEnemyRowHasASheetOfItsCell) {
  const bool side = GetParam();
  const DataFolder data(side ? std::string(MORAK_GAME_DIR) + "/tovarine" : MORAK_GAME_DIR,
                        side ? sideEdition() : mainEdition());
  TableFiles files;
  files.weapons = data.path(data.name("dat2", "wdata.dat"));
  files.items = data.path(data.name("dat2", "idata.dat"));
  files.enemies = data.path(data.name("dat2", "edata.dat"));
  files.weaponRows = data.edition().weaponRows;
  files.itemRows = data.edition().itemRows;
  files.enemyRows = data.edition().enemyRows;
  const Tables tables = readTables(files);
  for (int row = 1; row <= files.enemyRows; ++row) {
    const EnemyRecord& e = tables.EnemyTable[row];
    const std::string name = data.name("dat1", "enemy" + zeroPadded(2, row) + ".dat");
    const auto sheet = plat::readPictureFile(data.path(name));
    ASSERT_TRUE(sheet) << name << " (" << e.name << ") is missing";
    EXPECT_EQ(sheet->width(), e.cellWidth * e.frames) << name << " (" << e.name << ")";
    EXPECT_EQ(sheet->height(), e.cellHeight * 2) << name << " (" << e.name << ")";
    Problems problems;
    EXPECT_TRUE(checkMaskedPicture(data, name, {e.cellWidth, e.cellHeight, e.frames}, problems))
        << name << (problems.empty() ? "" : ": " + formatProblem(problems.list().front()));
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, BattleSheets, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "side" : "main"; });

}  // namespace
}  // namespace morak
