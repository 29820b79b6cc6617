// Saves that cannot be lost: a save stopped at any one of its steps, by a
// failing operation or by the power going off, leaves the old slot or the
// new one whole, and the next save goes through.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <vector>

#include "save/slot_files.h"
#include "save/slot_writer.h"
#include "support/game_harness.h"
#include "support/slot_fixture.h"

namespace fs = std::filesystem;

namespace morak {
namespace {

using Op = FileOps::Op;

// The file system without waiting for the disk: what is written is on disk
// as far as these tests can see.
class QuietOps : public FileOps {
 protected:
  int intercept(Op op, const std::string&) override {
    return op == Op::Sync || op == Op::SyncFolder ? kSkip : 0;
  }
};

// The same with one operation failing, or the power going off just before
// one; every operation is logged.
class FaultyOps : public QuietOps {
 public:
  struct PowerCut {};
  int calls = 0;
  int failAt = 0;
  int failWith = ENOSPC;
  int cutAt = 0;
  int linkError = 0;  // every hard link fails so (a file system without them)
  std::vector<std::pair<Op, std::string>> log;

 protected:
  int intercept(Op op, const std::string& path) override {
    ++calls;
    if (calls == cutAt) throw PowerCut{};
    log.emplace_back(op, path);
    if (calls == failAt) return failWith;
    if (op == Op::Link) return linkError;
    return QuietOps::intercept(op, path);
  }
};

const Edition& edition() { return mainEdition(); }

SlotBytes bytesOf(const SlotContents& c) {
  return formatSlot(c, edition(), test::slotNames(1, edition()));
}

struct Versions {
  SlotContents old, next, later;
  SlotBytes oldBytes, nextBytes, laterBytes;
};

// Three saves of one game, each differing from the one before in all three
// files, or (sameMain) in the map files only.
Versions versions(bool sameMain) {
  Versions v;
  v.old = v.next = v.later = test::distinctSlot(edition());
  if (!sameMain) v.next.Money = 10;
  v.next.MapCells[0].wallN = 7;
  v.next.CellEvents[0].script = 321;
  v.later.Money = 20;
  v.later.MapCells[0].wallE = 8;
  v.oldBytes = bytesOf(v.old);
  v.nextBytes = bytesOf(v.next);
  v.laterBytes = bytesOf(v.later);
  return v;
}

// What the game would load from the slot, or nothing for an empty slot.
std::optional<SlotContents> loaded(const SlotPaths& paths) {
  if (!slotPresent(paths)) return std::nullopt;
  return readSlot(paths, edition());
}

struct Scenario {
  const char* name;
  bool oldSlot;
  bool sameMain;
  int linkError;
};

const Scenario kScenarios[] = {
    {"over an old slot", true, false, 0},
    {"into an empty slot", false, false, 0},
    {"over an old slot with the same main file", true, true, 0},
    {"over an old slot where hard links are refused", true, false, EPERM},
};

class SlotWriter : public ::testing::Test {
 protected:
  SlotPaths freshSlot(const Scenario& s, const Versions& v) {
    fs::remove_all(dir_.path() + "/dat2");
    fs::create_directories(dir_.path() + "/dat2");
    const SlotPaths paths = slotPathsIn(dir_.path() + "/dat2", 1, edition());
    if (s.oldSlot) {
      QuietOps ops;
      EXPECT_FALSE(writeSlot(ops, paths, v.oldBytes));
    }
    return paths;
  }
  int stepsOf(const Scenario& s, const Versions& v) {
    const SlotPaths paths = freshSlot(s, v);
    FaultyOps ops;
    ops.linkError = s.linkError;
    EXPECT_FALSE(writeSlot(ops, paths, v.nextBytes));
    return ops.calls;
  }
  test::TempDir dir_;
};

TEST_F(SlotWriter, AFailureAtAnyStepLeavesTheOldSlotOrTheNewOneAndSaysWhich) {
  for (const Scenario& s : kScenarios) {
    const Versions v = versions(s.sameMain);
    const int steps = stepsOf(s, v);
    for (int k = 1; k <= steps; ++k) {
      SCOPED_TRACE(std::string(s.name) + ", operation " + std::to_string(k) + " fails");
      const SlotPaths paths = freshSlot(s, v);
      FaultyOps ops;
      ops.linkError = s.linkError;
      ops.failAt = k;
      const auto failed = writeSlot(ops, paths, v.nextBytes);
      const auto now = loaded(paths);
      if (failed) {
        EXPECT_NE(failed->find(" ("), std::string::npos) << "names the file and the reason";
        if (s.oldSlot) {
          EXPECT_EQ(now, v.old);
        } else {
          EXPECT_FALSE(now);
        }
        for (const std::string* p : {&paths.gdata, &paths.gmap, &paths.gilist}) {
          EXPECT_FALSE(fs::exists(pendingOf(*p))) << "a failed save tidies its new files away";
        }
      } else {
        EXPECT_EQ(now, v.next);
      }
      QuietOps quiet;
      EXPECT_FALSE(writeSlot(quiet, paths, v.laterBytes));
      EXPECT_EQ(loaded(paths), v.later);
    }
  }
}

TEST_F(SlotWriter, APowerCutAtAnyStepLeavesTheOldSlotOrTheNewOne) {
  for (const Scenario& s : kScenarios) {
    const Versions v = versions(s.sameMain);
    const int steps = stepsOf(s, v);
    for (int k = 1; k <= steps; ++k) {
      SCOPED_TRACE(std::string(s.name) + ", power cut before operation " + std::to_string(k));
      const SlotPaths paths = freshSlot(s, v);
      FaultyOps ops;
      ops.linkError = s.linkError;
      ops.cutAt = k;
      EXPECT_THROW(writeSlot(ops, paths, v.nextBytes), FaultyOps::PowerCut);
      const auto now = loaded(paths);
      if (s.oldSlot) {
        EXPECT_TRUE(now == v.old || now == v.next);
      } else {
        EXPECT_TRUE(!now || now == v.next);
      }
      // The next save finds whatever the cut left and goes through.
      FaultyOps after;
      after.linkError = s.linkError;
      EXPECT_FALSE(writeSlot(after, paths, v.laterBytes));
      EXPECT_EQ(loaded(paths), v.later);
    }
  }
}

TEST_F(SlotWriter, FilesAreFlushedBeforeTheyGoInAndTheMainFileGoesInLast) {
  const Scenario& s = kScenarios[0];
  const Versions v = versions(false);
  const SlotPaths paths = freshSlot(s, v);
  FaultyOps ops;
  ASSERT_FALSE(writeSlot(ops, paths, v.nextBytes));
  auto at = [&](Op op, const std::string& path) {
    for (std::size_t i = 0; i < ops.log.size(); ++i) {
      if (ops.log[i].first == op && ops.log[i].second == path) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no operation on " << path;
    return -1;
  };
  auto syncFolderBetween = [&](int a, int b) {
    for (int i = a + 1; i < b; ++i) {
      if (ops.log[static_cast<std::size_t>(i)].first == Op::SyncFolder) return true;
    }
    return false;
  };
  const int backupMade = at(Op::Link, backupOf(paths.gdata));
  const int firstIn = at(Op::Rename, paths.gmap);
  const int secondIn = at(Op::Rename, paths.gilist);
  const int mainIn = at(Op::Rename, paths.gdata);
  for (const std::string* p : {&paths.gmap, &paths.gilist, &paths.gdata}) {
    EXPECT_LT(at(Op::Sync, pendingOf(*p)), firstIn) << *p << " is on disk before anything moves";
  }
  EXPECT_LT(at(Op::Link, backupOf(paths.gmap)), backupMade) << "the main backup is made last";
  EXPECT_LT(at(Op::Link, backupOf(paths.gilist)), backupMade);
  EXPECT_TRUE(syncFolderBetween(backupMade, firstIn)) << "the backup is on disk first";
  EXPECT_TRUE(syncFolderBetween(secondIn, mainIn)) << "the map files are in before the main one";
  // The backup becomes the next save's new files, the main file's first.
  const int mainAside = at(Op::Rename, pendingOf(paths.gdata));
  EXPECT_LT(mainIn, mainAside);
  EXPECT_LT(mainAside, at(Op::Rename, pendingOf(paths.gmap)));
  EXPECT_LT(mainAside, at(Op::Rename, pendingOf(paths.gilist)));
  for (const std::string* p : {&paths.gdata, &paths.gmap, &paths.gilist}) {
    EXPECT_FALSE(fs::exists(backupOf(*p)));
  }
}

}  // namespace
}  // namespace morak
