// The season window's logic on the program's season model: the first opening, typed days the
// model clamps, the whole-year buttons, the no-spring layouts, the strips and totals.
#include "dialogs/climate/season_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class Season : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    SeasonModel() = SommarDeffClass();
    for (int m = 1; m <= 12; ++m) {
      form.Add("TPart_S", "TextBox", m);
      form.Add("TPart_W", "TextBox", m);
    }
    for (const char* t : {"Tot_H", "Tot_S", "Tot_V"}) form.Add(t, "Label");
    form.Add("NoSpring", "CheckBox");
    for (int i = 0; i < 2; ++i) {
      form.Add("SelectPeriod", "OptionButton", i);
      form.Add("Graph_Option", "OptionButton", i);
    }
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      if (event == "Change" && name == "TPart_S") dialog.TPart_S_Change(form, index, index == typing);
      if (event == "Change" && name == "TPart_W") dialog.TPart_W_Change(form, index, -index == typing);
      if (event == "Click" && name == "NoSpring") dialog.NoSpring_Click(form);
      if (event == "Click" && name == "SelectPeriod" && form.Value(ControlId("SelectPeriod", index)) != 0)
        dialog.SelectPeriod_Click(form, index);
    });
    for (int s = 0; s < 3; ++s) dialog.ShowSelection[s] = &strips[s];
  }
  // The user types in a summer box (month m) or a winter box (-m).
  void Type(int box, const std::string& text) {
    typing = box;
    form.SetText(box > 0 ? ControlId("TPart_S", box) : ControlId("TPart_W", -box), text);
    typing = 0;
  }

  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  MapFormAccess form{kSommarDeffName};
  RecordingCanvas strips[3] = {RecordingCanvas(7500, 500), RecordingCanvas(7500, 500), RecordingCanvas(7500, 500)};
  SeasonDialog dialog;
  int typing = 0;
};

TEST_F(Season, FirstOpeningShowsTheDefaultDivision) {
  dialog.Form_Load(form);
  const char* winter[13] = {"", "31", "28", "0", "0", "0", "0", "0", "0", "0", "0", "0", "31"};
  const char* summer[13] = {"", "0", "0", "0", "0", "0", "30", "31", "31", "0", "0", "0", "0"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(form.Text(ControlId("TPart_W", m)), winter[m]) << m;
    EXPECT_EQ(form.Text(ControlId("TPart_S", m)), summer[m]) << m;
  }
  // 92 days: 92 / 3.65 = 25.2 %; 90: 24.7 %; 183: 50.1 %.
  EXPECT_EQ(form.Caption("Tot_S"), "Totalt 92,0 dagar eller 25,2 %");
  EXPECT_EQ(form.Caption("Tot_V"), "Totalt 90,0 dagar eller 24,7 %");
  EXPECT_EQ(form.Caption("Tot_H"), "Totalt 183,0 dagar eller 50,1 %");
  // Full-height summer bars for June..August on the strip's bottom, none elsewhere.
  EXPECT_EQ(dialog.Bars[1][6].height, 500);
  EXPECT_EQ(dialog.Bars[1][6].top, 0);
  EXPECT_EQ(dialog.Bars[1][6].left, 5 * 625);
  EXPECT_EQ(dialog.Bars[1][5].height, 0);
  EXPECT_EQ(dialog.Bars[1][1].width, 7500.0 / 12);
}

TEST_F(Season, TypedDaysAreClampedAndBalanced) {
  dialog.Form_Load(form);
  Type(1, "40");  // January: 31 summer days at most, winter and spring none
  EXPECT_EQ(SeasonModel().Day(1, 1), 31.0f);
  EXPECT_EQ(SeasonModel().Day(2, 1), 0.0f);
  EXPECT_EQ(SeasonModel().Day(0, 1), 0.0f);
  EXPECT_EQ(form.Text(ControlId("TPart_S", 1)), "40");  // kept as typed
  EXPECT_EQ(form.Text(ControlId("TPart_W", 1)), "0");
  // April, 30 days with 15 winter: 20 summer leaves winter 10, spring 0; 10 summer keeps 15, 5.
  Type(-4, "15");
  Type(4, "20");
  EXPECT_EQ(SeasonModel().Day(2, 4), 10.0f);
  EXPECT_EQ(SeasonModel().Day(0, 4), 0.0f);
  Type(-4, "15");
  Type(4, "10");
  EXPECT_EQ(SeasonModel().Day(2, 4), 15.0f);
  EXPECT_EQ(SeasonModel().Day(0, 4), 5.0f);
  // 15,5 of 31 summer days: half the strip's height.
  Type(7, "15,5");
  EXPECT_DOUBLE_EQ(dialog.Bars[1][7].height, 250);
}

TEST_F(Season, WholeYearButtonsAndTheNoSpringLayouts) {
  dialog.Form_Load(form);
  dialog.SettAll_Click(form, 0);
  EXPECT_EQ(form.Caption("Tot_S"), "Totalt 365,0 dagar eller 100,0 %");
  EXPECT_EQ(form.Caption("Tot_V"), "Totalt 0,0 dagar eller 0,0 %");
  EXPECT_EQ(form.Caption("Tot_H"), "Totalt 0,0 dagar eller 0,0 %");
  dialog.SettAll_Click(form, 1);
  EXPECT_EQ(form.Caption("Tot_V"), "Totalt 365,0 dagar eller 100,0 %");

  Type(-1, "10");
  form.SetValue("NoSpring", 1);
  EXPECT_FALSE(form.Visible(ControlId("TPart_S", 1)));
  EXPECT_FALSE(form.Visible(ControlId("TPart_W", 1)));
  EXPECT_TRUE(form.Visible(ControlId("SelectPeriod", 1)));
  form.SetValue(ControlId("SelectPeriod", 1), -1);  // winter input: summer the complement
  EXPECT_TRUE(form.Visible(ControlId("TPart_W", 1)));
  EXPECT_FALSE(form.Visible(ControlId("TPart_S", 1)));
  EXPECT_EQ(SeasonModel().Day(1, 1), 21.0f);
  EXPECT_EQ(form.Text(ControlId("TPart_S", 1)), "21");
  // Opened again: the winter row, both options shown and unselected.
  SeasonDialog again;
  again.Form_Load(form);
  EXPECT_TRUE(form.Visible(ControlId("TPart_W", 1)));
  EXPECT_FALSE(form.Visible(ControlId("TPart_S", 1)));
  EXPECT_EQ(form.Value(ControlId("SelectPeriod", 0)), 0);
  EXPECT_EQ(form.Value(ControlId("SelectPeriod", 1)), 0);
}

}  // namespace
}  // namespace qn7
