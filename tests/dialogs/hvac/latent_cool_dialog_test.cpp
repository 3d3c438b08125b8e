// The latent cooling factor's window logic on a map-backed form: the option a stored factor
// opens with, and what OK stores.
#include "dialogs/hvac/latent_cool_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/hvac/typed_number.h"
#include "model/climate/climate_class.h"
#include "model/input/pv_input.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Fixture for the dialog's load and OK handlers. SetUp puts three option buttons and a value box
// holding "0" on a map-backed form. The tests pick an option, call a handler, and read the result
// from the form or from the factor in MyClimate().
class LatentCool : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // The refusal text is fixed here so that the last fixture test can compare the recorded prompt
    // word for word.
    popt().Language().SetStrings(kTypedNoNumberText, "Inget tal");
    for (int i = 0; i <= 2; ++i) form.Add("OptionD", "OptionButton", i);
    form.Add("OptionDvalue", "TextBox").text = "0";
  }
  void Choose(int option) {
    // Sets the chosen button to -1, the Visual Basic True, and clears the others, so one option at
    // most is on.
    for (int i = 0; i <= 2; ++i) form.SetValue(ControlId("OptionD", i), i == option ? -1 : 0);
  }
  int Selected() const {
    int selected = -1;
    for (int i = 0; i <= 2; ++i)
      if (form.Value(ControlId("OptionD", i)) != 0) selected = selected == -1 ? i : 99;
    return selected;
  }

  // With Swedish signs in force a stored 0.5 is expected in the box as "0,5".
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormAccess form{kLatentCoolFormName};
};

TEST_F(LatentCool, LoadSelectsTheOptionOfTheStoredFactor) {
  struct Case {
    Single factor;
    int option;
    const char* box;
  };
  // 0.3 and 0.7 have their own options and leave the box at "0"; 0.5 matches neither, so it opens
  // as option 2 with its value shown.
  for (const Case& c : {Case{0.3f, 0, "0"}, Case{0.7f, 1, "0"}, Case{0.5f, 2, "0,5"}}) {
    // A new form for each factor keeps the previous case's selection from hiding a missing one.
    MapFormAccess fresh{kLatentCoolFormName};
    for (int i = 0; i <= 2; ++i) fresh.Add("OptionD", "OptionButton", i);
    fresh.Add("OptionDvalue", "TextBox").text = "0";
    MyClimate().Fuktkompensering = c.factor;
    LatentCool_Form_Load(fresh);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(fresh.Value(ControlId("OptionD", i)) != 0, i == c.option) << c.factor;
    EXPECT_EQ(fresh.Text("OptionDvalue"), c.box);
  }
}

TEST_F(LatentCool, OkStoresTheChosenFactorWithoutARunOrChangeMark) {
  struct Case {
    int option;
    const char* box;
    Single stored;
  };
  // The own value is read with either decimal sign; an empty box is 0.
  for (const Case& c : {Case{0, "2", 0.3f}, Case{1, "2", 0.7f}, Case{2, "0.45", 0.45f}, Case{2, "0,45", 0.45f},
                        Case{2, "", 0.0f}}) {
    // 0.9 is no case's expected result, so an OK that stored nothing would fail. The "2" typed for
    // options 0 and 1 must be ignored.
    MyClimate().Fuktkompensering = 0.9f;
    Pv().Pv_ChangeTime = 0;
    Choose(c.option);
    form.SetText("OptionDvalue", c.box);
    EXPECT_TRUE(LatentCool_ok_Click(form)) << c.box;
    EXPECT_FLOAT_EQ(MyClimate().Fuktkompensering, c.stored) << c.box;
    EXPECT_EQ(Pv().Pv_ChangeTime, 0) << c.box;
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(LatentCool, AnOwnValueOf07OpensAsHumidNextTime) {
  Choose(2);
  // Only the factor is kept, not the option that was chosen, so 0.7 typed as an own value loads as
  // option 1 and the box stays "0".
  form.SetText("OptionDvalue", "0,7");
  ASSERT_TRUE(LatentCool_ok_Click(form));
  MapFormAccess next{kLatentCoolFormName};
  for (int i = 0; i <= 2; ++i) next.Add("OptionD", "OptionButton", i);
  next.Add("OptionDvalue", "TextBox").text = "0";
  LatentCool_Form_Load(next);
  EXPECT_NE(next.Value(ControlId("OptionD", 1)), 0);
  EXPECT_EQ(next.Text("OptionDvalue"), "0");
}

TEST_F(LatentCool, AnOwnValueThatIsNoNumberIsRefusedAndStoresNothing) {
  MyClimate().Fuktkompensering = 0.3f;
  Choose(2);
  form.SetText("OptionDvalue", "fuktigt");
  EXPECT_FALSE(LatentCool_ok_Click(form));
  EXPECT_FLOAT_EQ(MyClimate().Fuktkompensering, 0.3f);
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{"Inget tal"});
}

TEST(TypedNumber, HoldsANumberAtItsStartWithEitherDecimalSign) {
  // Text after the number, blanks before it and a blank between sign and digits are accepted.
  for (const char* yes : {"12", " 12 kW", "-3", "+ 4", ",5", ".5", "0,45"}) EXPECT_TRUE(HoldsTypedNumber(yes)) << yes;
  // A sign, decimal sign or exponent with no digit before it does not count as a number.
  for (const char* no : {"", "  ", "kW", "-", ".", ",x", "e5"}) EXPECT_FALSE(HoldsTypedNumber(no)) << no;
}

}  // namespace
}  // namespace qn7
