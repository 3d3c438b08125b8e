/*
 * Pins down how return air mixes with outdoor air and what efficiency results. UnbalFlow corrects
 * a nominal efficiency for unequal flows, TempAfterRecuric mixes two temperatures by flow, and
 * CalcEff mends the flows, repeats the calculation in rounds and leaves temperatures in the object
 * besides the efficiency it returns. With the dialog open the rounds also pass through the form:
 * the mixed temperature is shown with one decimal, and the change handler writes that rounded
 * number back into SupTemp.
 */
#include "model/hvac/ret_air_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "platform/form_access.h"
#include "settings/number_input.h"

namespace qn7 {
namespace {

// CSng would also accept the Integer that CalcEff returns in its 100 % case, so the type is
// checked separately.
Single Efficiency(const Variant& v) {
  EXPECT_EQ(v.Type(), VbVarType::Single);
  return CSng(v);
}

TEST(ReturnAirMixing, UnbalancedFlowEfficiency) {
  const RetAir_Class r;
  struct Case {
    Single minFlow, maxFlow, nominal, expected;
  };
  // With B = minFlow / maxFlow, a B of 1 or more keeps the nominal value and a B of 0.01 or less
  // gives 0. For 1 to 2 at 80 %, NTU is 0.8 / 0.2 = 4 and (1 - e^4) / (1 - 2 e^4) = 49.54 %. From
  // 99.9 % up the result is 100 × B, here 50.
  for (const Case& c : {Case{2, 2, 80, 80.0f}, Case{2, 1, 80, 80.0f}, Case{1, 2, 80, 49.54f},
                        Case{0.02f, 2, 80, 0.0f}, Case{0.021f, 2, 80, 1.05f}, Case{0.00001f, 0.5f, 80, 0.0f},
                        Case{1, 2, 99.9f, 50.0f}, Case{1, 2, 120, 50.0f}, Case{0.1f, 2, 90, 5.0f}}) {
    EXPECT_NEAR(r.UnbalFlow(c.minFlow, c.maxFlow, c.nominal), c.expected, 0.005)
        << c.minFlow << " " << c.maxFlow << " " << c.nominal;
  }
  // Far beyond the range of a single-precision exponential the value still tends to 100 × B.
  EXPECT_NEAR(r.UnbalFlow(0.05f, 2, 99.9f), 2.5f, 1e-5);
}

TEST(ReturnAirMixing, MixingRules) {
  RetAir_Class r;
  // The default flows mix one part of warm return air with two parts of outdoor air.
  EXPECT_NEAR(r.TempAfterRecuric(0, 23), 23.0f / 3.0f, 1e-5);
  r.InletFlow = -1;
  // When the two flows cancel there is nothing to divide by, and -999 is returned as a marker
  // instead of a temperature.
  EXPECT_FLOAT_EQ(r.TempAfterRecuric(0, 23), -999.0f);  // 1 + (−1) = 0
  r.InletFlow = -0.5f;
  EXPECT_FLOAT_EQ(r.TempAfterRecuric(0, 23), 23.0f);  // air leaves through the inlet
  r.InletFlow = 2;
  r.ReFlow = -1;
  EXPECT_FLOAT_EQ(r.TempAfterRecuric(0, 23), 0.0f);
  r.SupFlow = -1;
  // ReFlow is still -1, which alone gave the cold temperature, so a negative supply flow takes
  // precedence.
  EXPECT_FLOAT_EQ(r.TempAfterRecuric(0, 23), 23.0f);
  // Always between the two temperatures.
  r = RetAir_Class();
  r.ReFlow = 3;
  r.InletFlow = -1;
  r.SupFlow = 2;
  // The weighted mean would be (3 × 20 - 1 × 10) / 2 = 25, above the warm air, so it is held at
  // 20.
  EXPECT_FLOAT_EQ(r.TempAfterRecuric(10, 20), 20.0f);
}

TEST(ReturnAirMixing, ResultingEfficiencyOfTheFourLayouts) {
  RetAir_Class none;
  EXPECT_FLOAT_EQ(Efficiency(none.CalcEff()), 33.3f);
  EXPECT_NEAR(none.SupTemp, 7.6667f, 1e-4);
  EXPECT_FLOAT_EQ(none.ExtFlowLeft, 1.0f);

  RetAir_Class room;
  room.Efficency2 = 80;
  // The mix settles where 3 s = 23 - 0.8 (23 - s), so s = 4.6 / 2.2 = 2.09. The exchanger then
  // lifts it to 2.09 + 0.8 × 20.91 = 18.82, which is 81.8 % of 23.
  EXPECT_FLOAT_EQ(Efficiency(room.CalcEff()), 81.8f);
  EXPECT_NEAR(room.SupTemp, 2.09f, 0.005);
  EXPECT_NEAR(room.SupTemp2, 18.82f, 0.005);

  RetAir_Class outdoor;
  outdoor.Efficency3 = 80;
  outdoor.InletFlow = 1;
  // Outdoor air is warmed to 0.8 × 23 = 18.4 and mixed one to one with return air at 23, giving
  // 20.7, or 90 % of 23.
  EXPECT_FLOAT_EQ(Efficiency(outdoor.CalcEff()), 90.0f);
  EXPECT_NEAR(outdoor.InletTemp3, 18.4f, 1e-5);
  EXPECT_NEAR(outdoor.ExtTemp3, 4.6f, 1e-5);
  EXPECT_NEAR(outdoor.SupTemp, 20.7f, 1e-5);

  RetAir_Class both;
  both.Efficency2 = 80;
  both.Efficency3 = 80;
  EXPECT_FLOAT_EQ(Efficiency(both.CalcEff()), 85.6f);
}

TEST(ReturnAirMixing, FlowsAreMendedBeforeTheCalculation) {
  RetAir_Class r;
  r.ReFlow = 3;
  r.CalcEff();
  // The return flow cannot exceed the extract flow of 2. The remainder is kept at a tiny positive
  // number, not zero.
  EXPECT_FLOAT_EQ(r.ReFlow, 2.0f);
  EXPECT_FLOAT_EQ(r.ExtFlowLeft, 0.00001f);

  RetAir_Class more;
  more.ReFlow = 2;
  more.SupFlow = 1;
  // Return air alone more than covers the supply flow, so the answer is a plain 100, as an
  // Integer.
  const Variant hundred = more.CalcEff();
  EXPECT_EQ(hundred.Type(), VbVarType::Integer);
  EXPECT_EQ(CInt(hundred), 100);

  RetAir_Class zero;
  zero.InletFlow = 0;
  zero.SupFlow = -1;
  zero.CalcEff();
  EXPECT_FLOAT_EQ(zero.InletFlow, 0.00001f);
  EXPECT_FLOAT_EQ(zero.SupFlow, -1.0f);   // negative stays
  EXPECT_FLOAT_EQ(zero.SupTemp, 23.0f);  // and makes the mix the warm air
}

// The return-air dialog: pictures and temperatures shown, and the shown mixed temperature (one
// decimal) taken back by the dialog, as its text box's change handler does.
class ReturnAirMixingDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    MapFormAccess& f = forms_.Open("Calc_ReturnAir");
    form_ = &f;
    f.Add("Picture1", "PictureBox").visible = false;
    f.Add("VVX_3", "Shape");
    for (const char* label : {"TempBeforeVXX_2", "TempAfterVXX_2", "TempBeforeVXX_3", "TempAfterVXX_3"}) {
      f.Add(label, "Label");
    }
    f.Add("SupTemp_Text", "TextBox");
    // CalcEff sets the text while it runs, so this handler changes SupTemp between its rounds.
    f.SetEventHandler([this](const std::string& name, int, const std::string& event) {
      if (name == "SupTemp_Text" && event == "Change") {
        calc_.SupTemp = CSng(NumValue(form_->Text("SupTemp_Text")));
        taken_.push_back(calc_.SupTemp);
      }
    });
  }

  // Declared before scope_, which refers to it, and so destroyed after it. It also owns the form
  // that form_ points to.
  MapForms forms_;
  ScopedForms scope_{forms_};
  MapFormAccess* form_ = nullptr;
  RetAir_Class calc_;
  std::vector<Single> taken_;
};

TEST_F(ReturnAirMixingDialog, ShowsTheTemperaturesOfTheExchangersInUse) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  calc_.Efficency2 = 80;
  const Single result = Efficiency(calc_.CalcEff());
  EXPECT_TRUE(form_->Visible("Picture1"));
  EXPECT_EQ(form_->Caption("TempBeforeVXX_2"), "18,8°C");
  // The extract air leaves exchanger 2 at 23 - 0.8 × (23 - 2.09) = 6.27.
  EXPECT_EQ(form_->Caption("TempAfterVXX_2"), "6,3°C");
  EXPECT_EQ(form_->Text("SupTemp_Text"), "2,1");
  EXPECT_EQ(form_->Caption("TempBeforeVXX_3"), "");  // exchanger 3 is not in use
  // Rounds 1 to 4 went on from the shown 3.6, 2.5, 2.2 and 2.1 degC (from 7.67 degC: 23 − 15.33 ×
  // 0.8 = 10.73 over 3 = 3.58, ...).
  EXPECT_EQ(taken_, (std::vector<Single>{3.6f, 2.5f, 2.2f, 2.1f}));
  // The box takes its value back only when its text changes, so the last rounds keep the
  // unrounded mixed temperature.
  EXPECT_NEAR(calc_.SupTemp, 2.0909f, 1e-4);
  EXPECT_FLOAT_EQ(result, 81.8f);
}

TEST_F(ReturnAirMixingDialog, HidesExchangerThreeWithoutOutdoorFlow) {
  calc_.Efficency3 = 80;
  calc_.InletFlow = 0.005f;
  calc_.CalcEff();
  EXPECT_FALSE(form_->Visible("VVX_3"));
  EXPECT_FALSE(form_->Visible("TempAfterVXX_3"));
  EXPECT_FALSE(form_->Visible("Picture1"));
  EXPECT_FLOAT_EQ(calc_.InletTemp3, 0.0f);

  // The same object and form are used again, so what was hidden for the tiny flow has to be shown
  // once more.
  calc_.InletFlow = 1;
  calc_.CalcEff();
  EXPECT_TRUE(form_->Visible("VVX_3"));
  EXPECT_TRUE(form_->Visible("Picture1"));
  EXPECT_EQ(form_->Caption("TempAfterVXX_3"), "18.4°C");
  // Here the Before label carries the extract side, 23 - 18.4 = 4.6, while for exchanger 2 it
  // carries the supply side.
  EXPECT_EQ(form_->Caption("TempBeforeVXX_3"), "4.6°C");
}

}  // namespace
}  // namespace qn7
