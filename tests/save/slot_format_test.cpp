// The slot files' formats on their own: every saved value comes back from
// where it was written, and a state the format cannot carry back is refused
// before anything is written.
#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "save/slot_error.h"
#include "save/slot_format.h"
#include "save/slot_layout.h"
#include "support/slot_fixture.h"

namespace morak {
namespace {

using test::distinctSlot;
using test::slotNames;

TEST(SlotFormat, EveryValueComesBackInBothEditions) {
  for (const Edition* e : {&mainEdition(), &sideEdition()}) {
    SCOPED_TRACE(e->program);
    const SlotContents c = distinctSlot(*e);
    // Formatting and then parsing gives back every field of the distinct slot, in each edition.
    const SlotBytes bytes = formatSlot(c, *e, slotNames(1, *e));
    EXPECT_EQ(parseSlot(bytes, slotNames(1, *e), *e), c);
  }
}

TEST(SlotFormat, LinesAndTheirClosingZeros) {
  const SlotContents c = distinctSlot(mainEdition());
  const SlotBytes main = formatSlot(c, mainEdition(), slotNames(1, mainEdition()));
  const SlotBytes side =
      formatSlot(distinctSlot(sideEdition()), sideEdition(), slotNames(1, sideEdition()));
  // Lines are 1-based and end in CR LF. The line's own CR LF is left out.
  auto lineOf = [](const std::string& text, int n) {
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
  };
  EXPECT_EQ(lineOf(main.gdata, 4), "4,7,2000000000,0");
  EXPECT_EQ(lineOf(main.gdata, 5), "5,11,17,0") << "one ammo counter, then the closing 0";
  EXPECT_EQ(lineOf(side.gdata, 5), "5,11,17,9") << "two ammo counters, no closing 0";
  EXPECT_EQ(lineOf(main.gdata, 1056), "1234,3,0");
  EXPECT_EQ(lineOf(main.gdata, 1057), "#TRUE#,#FALSE#,1");
  EXPECT_EQ(lineOf(main.gmap, 1235), "432171");
  EXPECT_EQ(lineOf(main.gilist, 13), "00110120842");
  // hpMax is stored before mp, though the record keeps hp, mp, hpMax, mpMax.
  const PartyMember& m = c.Party[1];
  // The expected member line is built in file order, from the quoted name through the closing 0.
  // It is converted to CP932 because gdata holds CP932 text.
  std::string member = "\"ゼロ\"";
  for (int v : {m.level.get(), m.exp.get(), m.hp.get(), m.hpMax.get(), m.mp.get(), m.mpMax.get(),
                m.power.get(), m.stamina.get(), m.regist.get(), m.speed.get(), m.joined.get(),
                std::int16_t{0}}) {
    member += "," + std::to_string(v);
  }
  EXPECT_EQ(lineOf(main.gdata, 2), *plat::utf8ToCp932(member));
}

TEST(SlotFormat, NegativeItemCountsComeBackAsZero) {
  SlotContents c = distinctSlot(mainEdition());
  // -32768 is the lowest int16_t. Like -4, it must read back as 0.
  c.ItemCounts[3] = -4;
  c.ItemCounts[50] = -32768;
  const auto& e = mainEdition();
  const SlotContents back = parseSlot(formatSlot(c, e, slotNames(1, e)), slotNames(1, e), e);
  EXPECT_EQ(back.ItemCounts[3], 0);
  EXPECT_EQ(back.ItemCounts[50], 0);
  // A neighbouring count keeps its value.
  EXPECT_EQ(back.ItemCounts[4], c.ItemCounts[4]);
}

TEST(SlotFormat, AStateTheFormatCannotCarryBackIsRefusedWithItsLine) {
  struct Case {
    const char* what;
    void (*change)(SlotContents&);
    const char* file;
    int line;
  };
  const Case cases[] = {
      {"a quote in a name", [](SlotContents& c) { c.Party[1].name = "ゼ\"ロ"; }, "gdata1.dat", 2},
      {"a line break in a name", [](SlotContents& c) { c.Party[0].name = "a\nb"; }, "gdata1.dat",
       1},
      {"a character CP932 lacks", [](SlotContents& c) { c.Party[2].name = "Ω😀"; }, "gdata1.dat", 3},
      {"hp above hpMax", [](SlotContents& c) { c.Party[0].hp = c.Party[0].hpMax + 1; },
       "gdata1.dat", 1},
      {"a wall digit of 10", [](SlotContents& c) { c.MapCells[41].wallS = 10; }, "gmap1.dat", 42},
      {"an object number of 1000", [](SlotContents& c) { c.CellEvents[0].object = 1000; },
       "gilist1.dat", 1},
      {"standing on no map",
       [](SlotContents& c) {
         c.Area = 8;
         c.SpecialArea = 0;
       },
       "gdata1.dat", 4},
      {"a facing of 4", [](SlotContents& c) { c.HeroFacing = 4; }, "gdata1.dat", 1056},
      {"a fighter without speed", [](SlotContents& c) { c.Party[2].speed = 0; }, "gdata1.dat", 3},
  };
  const Edition& e = mainEdition();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SlotContents c = distinctSlot(e);
    k.change(c);
    try {
      formatSlot(c, e, slotNames(1, e));
      // Reaching here means formatSlot accepted a state it must refuse.
      ADD_FAILURE() << "written";
    } catch (const SlotError& err) {
      EXPECT_EQ(err.file(), k.file);
      EXPECT_EQ(err.line(), k.line) << err.what();
    }
  }
}

TEST(SlotFormat, ValuesAreNamedAsTheStateNamesThem) {
  const Edition& m = mainEdition();
  const Edition& s = sideEdition();
  EXPECT_EQ(gdataValueName(2, 4, m), "Party(1).hpMax");
  EXPECT_EQ(gdataValueName(5, 3, m), "the closing 0");
  EXPECT_EQ(gdataValueName(5, 3, s), "Ammo(1)");
  EXPECT_EQ(gdataValueName(inventoryLine(50), 1, m), "ItemCounts(50)");
  EXPECT_EQ(gdataValueName(flagLine(999), 0, m), "Flags(999)");
  EXPECT_EQ(gdataValueName(kMapStateLine, 2, m), "SpecialArea");
}

}  // namespace
}  // namespace morak
