/*
 * Prints the material library as a table and checks its lines, column heads and page break by
 * their place in centimetres. The library is shared state: each test fills it with gaps, prints
 * once and reads the recorded pages. Entry i stands at y = 5 + 0.35·i on the first page, starting
 * with -1 at 4.65.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/envelope/material_library.h"
#include "printing/printout_fixture.h"
#include "printing/u_value_material_print.h"

namespace qn7 {
namespace {

std::string UvText(Integer n) { return popt().Language().Strings(n); }

class UValueMaterialPrintTest : public test::PrintoutTest {
 protected:
  // Empties the shared library so that the next test does not inherit these materials.
  void TearDown() override {
    resetMaterial();
    PrintoutTest::TearDown();
  }
  // Pass an even number: the loop then reaches the highest entry itself. The odd entries are
  // within the count but do not exist, which tests how gaps are printed. Entry 2 becomes kind 2,
  // lambda 0.25·3 = 0.75 and thickness 20.
  static void Materials(int highest) {
    resetMaterial();
    for (int i = 0; i <= highest; i += 2) {  // odd entries never made
      MaterialSpec m;
      m.Name = "M" + std::to_string(i);
      m.Types = static_cast<Integer>(i % 3);
      m.Lambda = 0.25f * static_cast<Single>(i + 1);
      m.Thickness = static_cast<Single>(10 * i);
      Material().SetLists(i, m);
    }
    Material().NrOfMaterial = static_cast<Integer>(highest);
  }
};

TEST_F(UValueMaterialPrintTest, EveryMaterialHasItsLineUnderTheHeadsAndTheJobEnds) {
  Materials(4);
  PrintUValue();
  ASSERT_EQ(printer_->Documents().size(), 1u);  // the printout ends its job
  const std::vector<CanvasPage> pages = Pages();
  ASSERT_EQ(pages.size(), 1u);
  const CanvasPage& page = pages[0];
  EXPECT_TRUE(HasText(page, UvText(681)));
  EXPECT_EQ(CountIn(page, UvText(683), 2, 4, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, UvText(686), 13, 4, 0.5, 0.3), 1);
  // Material 2 at y = 5 + 0.35·2 = 5.7: kind 2, 0.75 W/(m K), 20 mm.
  EXPECT_EQ(CountIn(page, "M2", 2, 5.7, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, "2", 7, 5.7, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, "0.75", 10, 5.7, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, "20", 13, 5.7, 0.5, 0.3), 1);
  // Material 3 was never made: zeros at 6.05; the placeholder -1 at 4.65 likewise.
  EXPECT_EQ(CountIn(page, "0", 7, 6.05, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(page, "0", 13, 4.65, 0.5, 0.3), 1);
  // Reading a gap while printing must not create the entry.
  EXPECT_EQ(Material().Entry(3), nullptr);  // printing made nothing
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(UValueMaterialPrintTest, ALongLibraryContinuesOnANewPageWithFrameAndHeads) {
  // Entries -1 to 70 make 72 lines, 8 more than the first page holds.
  Materials(70);
  PrintUValue();
  const std::vector<CanvasPage> pages = Pages();
  ASSERT_EQ(pages.size(), 2u);
  // 64 lines fit from 4.65 to 26.7 cm: entries -1..62 on the first page, 63.. on the second.
  EXPECT_EQ(CountIn(pages[0], "M62", 2, 26.7, 0.5, 0.3), 1);
  EXPECT_FALSE(HasText(pages[0], "M64"));
  EXPECT_EQ(CountIn(pages[1], "M64", 2, 4.65 + 0.35, 0.5, 0.3), 1);
  EXPECT_EQ(CountIn(pages[1], UvText(683), 2, 4, 0.5, 0.3), 1);
  EXPECT_TRUE(HasText(pages[1], UvText(681)));
  // Entry 63 opens the second page at 4.65, so 70 stands seven lines below it, at 7.1.
  EXPECT_EQ(CountIn(pages[1], "M70", 2, 4.65 + 0.35 * 7, 0.5, 0.3), 1);
}

}  // namespace
}  // namespace qn7
