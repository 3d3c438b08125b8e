// The typical-values helper's paging of the window-type table and the choices it remembers.
#include "dialogs/common/set_indata_logic.h"

#include <gtest/gtest.h>

#include <string>

#include "model/input/pv_input.h"
#include "model/reference_libraries.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SetIndataLogic : public test::StateTest {
 protected:
  // Rows "type i" with U-value 1.i, then the end-of-list text (none after 500 rows).
  static void Windows(int rows) {
    for (int i = 0; i <= ReferenceLibraries::kLastWindow; ++i) WindowLibrary()[i] = {};
    for (int i = 0; i < rows; ++i) WindowLibrary()[i] = {"type " + std::to_string(i), "1." + std::to_string(i), "0.5"};
    if (rows <= ReferenceLibraries::kLastWindow) WindowLibrary()[rows].TypeName = popt().Language().Strings(1427);
  }
};

TEST_F(SetIndataLogic, TheWindowTablePagesEightRowsAndScrollsBeyondSeven) {
  struct Case {
    int rows;
    bool scroll;
    int max;
    int shownAtMax;  // rows listed from the last scroll position (from 0 when hidden)
    int firstAtMax;
  };
  for (const Case c : {Case{20, true, 13, 7, 13}, Case{8, true, 1, 7, 1}, Case{5, false, 0, 5, 0},
                       Case{0, false, 0, 0, 0}, Case{500, true, 493, 7, 493}}) {
    Windows(c.rows);
    ASSERT_EQ(SetIndataWindowRowCount(), c.rows) << c.rows;
    const PerListScroll s = SetIndataScrollOf(c.rows);
    EXPECT_EQ(s.visible, c.scroll) << c.rows;
    EXPECT_EQ(s.max, c.max) << c.rows;
    const std::vector<SetIndataWindowRow> page = SetIndataWindowRows(s.max);
    ASSERT_EQ(static_cast<int>(page.size()), c.shownAtMax) << c.rows;
    if (!page.empty()) {
      EXPECT_EQ(page.front().TypeName, "type " + std::to_string(c.firstAtMax)) << c.rows;
      EXPECT_EQ(page.back().TypeName, "type " + std::to_string(c.rows - 1)) << c.rows;
    }
  }
  // A library that could not be read lists nothing.
  for (int i = 0; i <= ReferenceLibraries::kLastWindow; ++i) WindowLibrary()[i] = {};
  EXPECT_EQ(SetIndataWindowRowCount(), 0);
  Windows(20);
  // The first page is eight rows with their own U-values.
  const std::vector<SetIndataWindowRow> first = SetIndataWindowRows(0);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[7].UValueText, "1.7");
}

TEST_F(SetIndataLogic, ANewProjectStartsWithFebyNoFlatsAndThirtyPercentDay) {
  const SetIndataRemembered r = SetIndataLoadRemembered();
  EXPECT_EQ(r.norm, 0);
  EXPECT_EQ(r.source, 3);
  for (float f : r.flats) EXPECT_EQ(f, 0.0f);
  EXPECT_EQ(r.dayShare, 30.0f);
}

TEST_F(SetIndataLogic, StoredChoicesComeBackAndDamagedOnesKeepTheProjectValue) {
  SetIndataRemembered r;
  r.source = 1;
  r.flats = {1, 2, 3, 4, 5, 6, 7};
  r.dayShare = 45.5f;
  SetIndataStoreRemembered(r);
  const SetIndataRemembered back = SetIndataLoadRemembered();
  EXPECT_EQ(back.source, 1);
  EXPECT_EQ(back.flats[6], 7.0f);
  EXPECT_EQ(back.dayShare, 45.5f);

  SetIndataRemembered bad = back;
  bad.source = 5;
  bad.flats[0] = -2.0f;
  bad.dayShare = 130.0f;
  SetIndataStoreRemembered(bad);
  const SetIndataRemembered kept = SetIndataLoadRemembered();
  EXPECT_EQ(kept.source, 1);
  EXPECT_EQ(kept.flats[0], 1.0f);
  EXPECT_EQ(kept.dayShare, 45.5f);
}

}  // namespace
}  // namespace qn7
