// The mean-flow window's logic: which of the run's mean flows each of the nine labels shows, for
// each kind of mean, and the load and kind choice on a map-backed form.
#include "dialogs/hvac/average_flow_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/run/run_tables.h"
#include "platform/form_access.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class AverageFlowLogic : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    form.Add("TypeOfFlowS", "ComboBox").items = {"old entry"};
    for (int i = 0; i < 9; ++i) form.Add("Value", "Label", i).caption = "0.0";
  }
  // Flow (u, p, kind) = 10 u + p + kind / 4: every cell tells where it came from.
  static void FillTellingFlows() {
    auto& flows = runTables().Bv_MeanFlow;
    for (int u = 0; u <= 2; ++u)
      for (int p = 0; p <= 2; ++p)
        for (int kind = 0; kind <= 5; ++kind) flows(u, p, kind) = 10.0f * u + p + 0.25f * kind;
  }
  std::array<std::string, 9> Shown() const {
    std::array<std::string, 9> shown;
    for (int i = 0; i < 9; ++i) shown[i] = form.Caption(ControlId("Value", i));
    return shown;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  MapFormAccess form{kAverageFlowFormName};
};

using Nine = std::array<std::string, 9>;

TEST_F(AverageFlowLogic, EachLabelShowsItsUserDayAndDayPartOfTheChosenKind) {
  FillTellingFlows();
  // Rows weekdays (u 1), holidays (u 2), mean (u 0); columns day (p 1), night (p 2), whole
  // day (p 0): 10 u + p, plus kind / 4 (kind 1: 0.25, kind 3: 0.75).
  const Nine kind0 = {"11,00", "12,00", "10,00", "21,00", "22,00", "20,00", "1,00", "2,00", "0,00"};
  const Nine kind1 = {"11,25", "12,25", "10,25", "21,25", "22,25", "20,25", "1,25", "2,25", "0,25"};
  const Nine kind3 = {"11,75", "12,75", "10,75", "21,75", "22,75", "20,75", "1,75", "2,75", "0,75"};
  EXPECT_EQ(AverageFlowValueTexts(0), kind0);
  EXPECT_EQ(AverageFlowValueTexts(1), kind1);
  EXPECT_EQ(AverageFlowValueTexts(3), kind3);
}

TEST_F(AverageFlowLogic, ValuesShowTwoDecimalsWithTheLocaleSign) {
  auto& flows = runTables().Bv_MeanFlow;
  flows(1, 1, 0) = 0.126f;  // rounds up to 0.13
  flows(1, 2, 0) = 0.004f;  // rounds down to 0.00
  flows(0, 0, 0) = 1.5f;    // 1.50: the second decimal is kept
  const Nine swedish = AverageFlowValueTexts(0);
  EXPECT_EQ(swedish[0], "0,13");
  EXPECT_EQ(swedish[1], "0,00");
  EXPECT_EQ(swedish[8], "1,50");
  ScopedLocaleSigns point{defaultLocaleSigns()};
  EXPECT_EQ(AverageFlowValueTexts(0)[0], "0.13");
}

TEST_F(AverageFlowLogic, LoadListsTheFourKindsAndShowsTheYearsMeans) {
  constexpr const char* kKinds[4] = {"year", "heating period", "heat supplied", "heating need"};
  for (int i = 0; i < 4; ++i) popt().Language().SetStrings(kAverageFlowFirstKindText + i, kKinds[i]);

  // Before any run every value is zero, with two decimals.
  AverageFlow_Form_Load(form);
  ASSERT_EQ(form.ListCount("TypeOfFlowS"), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form.List("TypeOfFlowS", i), kKinds[i]);
  EXPECT_EQ(form.ListIndex("TypeOfFlowS"), 0);
  for (const std::string& value : Shown()) EXPECT_EQ(value, "0,00");

  // After a run the load shows the year's means; choosing a kind shows that kind's, and nothing
  // is worked out again: the run's table stays as it was.
  FillTellingFlows();
  AverageFlow_Form_Load(form);
  EXPECT_EQ(form.ListCount("TypeOfFlowS"), 4);
  EXPECT_EQ(Shown()[0], "11,00");
  form.At("TypeOfFlowS").listIndex = 2;
  AverageFlow_TypeOfFlowS_Click(form);
  // kind 2 adds 0.5: weekdays' day 11.5, holidays' night 22.5, the week's whole day 0.5.
  EXPECT_EQ(Shown()[0], "11,50");
  EXPECT_EQ(Shown()[4], "22,50");
  EXPECT_EQ(Shown()[8], "0,50");
  EXPECT_FLOAT_EQ(runTables().Bv_MeanFlow(1, 1, 2), 11.5f);
}

}  // namespace
}  // namespace qn7
