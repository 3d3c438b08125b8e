// The form-sheet header set-up: the preview widths of the layout rule, the fields whose kind,
// visibility or multi-line box the window keeps fixed, a copy handed back unchanged leaving every
// stored value (out-of-range ones too), and the variable chooser's number box on every number.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "dialogs/sheet/optional_blankett_logic.h"
#include "results/data_container.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class SheetHeaderLogic : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    std::string dir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Language().Detached.LanguageDir = dir;
    popt().Adress().Language().Dir = dir;
    std::string file = "svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    popt().ResetBlanket();
  }
};

TEST_F(SheetHeaderLogic, PreviewWidthsFollowTheNeighboursShown) {
  struct Case {
    int field;
    std::set<int> shown;
    int width;
  };
  // Row 3: left 3, middle 13, right 23.
  const Case cases[] = {{3, {3}, 9570},          {3, {3, 23}, 6300},      {3, {3, 13}, 3150},
                        {3, {3, 13, 23}, 3150},  {13, {13}, 6300},        {13, {13, 23}, 3150},
                        {23, {23}, 3150},        {23, {3, 13, 23}, 3150}};
  for (const Case& c : cases) {
    const auto shown = [&c](int f) { return c.shown.count(f) > 0; };
    EXPECT_EQ(SheetPreviewWidth(c.field, shown), c.width) << c.field << " with " << c.shown.size();
  }
}

TEST_F(SheetHeaderLogic, TheWindowKeepsTheFixedFieldsAsTheyAre) {
  for (int i = 0; i < kSheetFields; ++i) {
    const bool kindFixed = i == 0 || i == 1 || i == 2 || i == 12 || i == 22;
    EXPECT_EQ(SheetKindLocked(i), kindFixed) << i;
    EXPECT_EQ(SheetVisibilityLocked(i), i % 10 < 3) << i;
    EXPECT_EQ(SheetHasMultiline(i), i != 9 && i != 19 && i != 29) << i;
  }
}

TEST_F(SheetHeaderLogic, ACopyHandedBackUnchangedLeavesEveryStoredValue) {
  ProgramSettings& s = popt();
  s.BlanketHeaderIndex(7, 0) = 15;
  s.BlanketHeaderIndex(7, 1) = 42;
  s.BlanketHeaderIndex(7, 2) = 3;
  // Values the window never writes: shown as 0, kept as stored.
  s.BlanketHeaderIndex(8, 0) = 99;
  s.BlanketHeaderIndex(8, 1) = 500;
  s.BlanketHeaderVisible(9) = 7;
  const SheetHeaderCopy copy = SheetHeaderCopy::Of(s);
  EXPECT_EQ(copy.kind[8], 0);
  EXPECT_EQ(copy.variable[8], 0);
  EXPECT_EQ(copy.visible[9], 0);
  EXPECT_EQ(copy.variable[7], 42);
  copy.StoreTo(s);
  EXPECT_EQ(s.BlanketHeaderIndex(7, 0), 15);
  EXPECT_EQ(s.BlanketHeaderIndex(7, 1), 42);
  EXPECT_EQ(s.BlanketHeaderIndex(7, 2), 3);
  EXPECT_EQ(s.BlanketHeaderIndex(8, 0), 99);
  EXPECT_EQ(s.BlanketHeaderIndex(8, 1), 500);
  EXPECT_EQ(s.BlanketHeaderVisible(9), 7);
  EXPECT_EQ(s.BlanketHeaderMLine(5), 1);
  EXPECT_EQ(s.BlanketHeader(7), "Head 7");
}

TEST_F(SheetHeaderLogic, TheNumberBoxShowsEveryCatalogueNumberAndIgnoresOthers) {
  DataContainer catalogue;
  // Every catalogue number gives a value without an error (none of them has a relation type).
  int perFacade = 0;
  for (Integer n = 0; n <= DataContainer::kLastVariable; n += 1) {
    const auto shown = SheetVariableValue(catalogue, std::to_string(n), 2);
    ASSERT_TRUE(shown.has_value()) << n;
    EXPECT_EQ(shown->perFacade, catalogue.ActValue(n) == 4) << n;
    perFacade += shown->perFacade ? 1 : 0;
  }
  EXPECT_GT(perFacade, 0);
  for (const char* typed : {"2001", "-1", "1e400", "99999"}) EXPECT_FALSE(SheetVariableValue(catalogue, typed, 0)) << typed;
  // A text that does not begin with a number reads as variable 0.
  EXPECT_TRUE(SheetVariableValue(catalogue, "abc", 0).has_value());
}

}  // namespace
}  // namespace qn7
