// The return-air calculator's window logic on a map-backed form whose events run the dialog's
// handlers as the window's do: the load from the program's calculator, the linked flow boxes,
// the derived inlet flow, the leakage marker, the arrows and line widths, the exchanger boxes,
// the flow unit, and where OK hands the efficiency.
#include "dialogs/hvac/return_air_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/hvac/v_cav_fields.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/ret_air_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/form_access.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ReturnAirWindow : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    for (const char* box : {"ExtFlow_Text", "ExtTemp_Text", "ReFlow_Text", "InletFlow_Text", "InletTemp_Text",
                            "SupFlow_Text", "SupTemp_Text"})
      form.Add(box, "TextBox");
    form.Add("Effency2", "TextBox").text = "80";
    form.Add("Effency3", "TextBox").text = "80";
    form.Add("BeforeVXX_use", "CheckBox");
    form.Add("AfterVXX_use", "CheckBox");
    form.Add("FlowSort_Combo", "ComboBox");
    form.Add("Picture1", "PictureBox");
    form.Add("Picture2", "PictureBox");
    for (const char* label : {"ResLabel", "OverAirLineText", "OverAirLineLabel", "ExtFlow_LabelS", "ReFlow_LabelS",
                              "InletFlow_LabelS", "SupFlow_LabelS", "TempBeforeVXX_2", "TempAfterVXX_2",
                              "TempBeforeVXX_3", "TempAfterVXX_3"})
      form.Add(label, "Label");
    form.Add("VVX_2", "Shape");
    form.Add("VVX_3", "Shape");
    form.Add("OverAirLine", "Line");
    for (const char* line : kRetAirLineNames) form.Add(line, "Line");
    for (const char* arrow : {"ExtArrowPos", "ExtArrowNeg", "ExtRestArrowPos", "ExtRestArrowNeg", "ReArrowPos",
                              "ReArrowNeg", "InletArrowPos", "InletArrowNeg", "SupArrowPos", "SupArrowNeg",
                              "OverAirLinePos", "OverAirLineNeg"})
      form.Add(arrow, "Image");
    form.SetEventHandler([this](const std::string& name, int, const std::string& event) { dialog.OnEvent(name, event); });
  }
  bool Shown(const char* control) const { return form.Visible(control); }
  Integer Width(ReturnAirStream s) const { return dialog.LineWidths()[s]; }
  // Flows typed in the order extract, supply, return.
  void TypeFlows(const char* extract, const char* supply, const char* ret) {
    form.SetText("ExtFlow_Text", extract);
    form.SetText("SupFlow_Text", supply);
    form.SetText("ReFlow_Text", ret);
  }

  MapFormAccess form{kReturnAirFormName};
  ReturnAirDialog dialog{form};
};

// The calculator's first values: extract 2 at 23 degC, return 1, supply 2, inlet air at 0 degC.
TEST_F(ReturnAirWindow, TheLoadShowsTheCalculatorAndDerivesTheInletFlow) {
  dialog.Form_Load();
  EXPECT_EQ(form.ListCount("FlowSort_Combo"), 4);
  EXPECT_EQ(form.List("FlowSort_Combo", 1), "l/s.m²");
  EXPECT_EQ(form.List("FlowSort_Combo", 2), "m³/h");
  EXPECT_EQ(form.ListIndex("FlowSort_Combo"), 0);
  EXPECT_EQ(form.Caption("SupFlow_LabelS"), "%");
  EXPECT_EQ(form.Text("ExtFlow_Text"), "2");
  EXPECT_EQ(form.Text("ExtTemp_Text"), "23");
  EXPECT_EQ(form.Text("ReFlow_Text"), "1");
  // Inlet = supply − return = 2 − 1; the mix (1 × 23 + 1 × 0) / 2 = 11.5 degC, one tenth shown.
  EXPECT_EQ(form.Text("InletFlow_Text"), "1");
  EXPECT_FLOAT_EQ(ReturnAirCalc().InletFlow, 1.0f);
  EXPECT_EQ(form.Text("SupTemp_Text"), "11.5");
  EXPECT_FLOAT_EQ(ReturnAirCalc().SupTemp, 11.5f);
  // Rise 11.5 over the span 23: 50 %.
  EXPECT_EQ(form.Caption("ResLabel"), "Detta motsvarar en total effektivitet på 50% på en värmeväxlare.");
  // Balanced supply and extract air: no leakage. Lowest flow 1 (inlet and exhaust) draws 20.
  EXPECT_FALSE(Shown("OverAirLine"));
  EXPECT_FALSE(Shown("OverAirLineText"));
  EXPECT_FALSE(Shown("OverAirLinePos"));
  EXPECT_EQ(Width(kRetAirExtract), 40);
  EXPECT_EQ(Width(kRetAirExhaust), 20);
  EXPECT_EQ(Width(kRetAirReturn), 20);
  EXPECT_EQ(Width(kRetAirInlet), 20);
  EXPECT_EQ(Width(kRetAirSupply), 40);
  for (const char* arrow : {"ExtArrowPos", "ExtRestArrowPos", "ReArrowPos", "InletArrowPos", "SupArrowPos"})
    EXPECT_TRUE(Shown(arrow)) << arrow;
  for (const char* arrow : {"ExtArrowNeg", "ExtRestArrowNeg", "ReArrowNeg", "InletArrowNeg", "SupArrowNeg"})
    EXPECT_FALSE(Shown(arrow)) << arrow;
  // The exchanger boxes start clear: both efficiencies count as 0.
  EXPECT_FLOAT_EQ(ReturnAirCalc().Efficency2, 0.0f);
  EXPECT_FLOAT_EQ(ReturnAirCalc().Efficency3, 0.0f);
}

TEST_F(ReturnAirWindow, TheLoadStartsFromWhatTheCalculatorKeeps) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  RetAir_Class& calc = ReturnAirCalc();
  calc.ExtFlow = 4.5f;
  calc.ReFlow = 1.5f;
  calc.SupFlow = 4.5f;
  calc.ExtTemp = 21.0f;
  calc.InletTemp = -6.0f;
  calc.Flowsort = 3;
  calc.Efficency2 = 70.0f;
  dialog.Form_Load();
  EXPECT_EQ(form.Text("ExtFlow_Text"), "4,5");
  EXPECT_EQ(form.Text("InletTemp_Text"), "-6");
  EXPECT_EQ(form.Caption("ExtFlow_LabelS"), "l/s");
  EXPECT_EQ(form.Caption("InletFlow_LabelS"), "l/s");
  // Inlet 4.5 − 1.5 = 3; mix (1.5 × 21 + 3 × −6) / 4.5 = 3 degC; rise 9 of the span 27: 33.3 %.
  EXPECT_EQ(form.Text("InletFlow_Text"), "3");
  EXPECT_EQ(form.Text("SupTemp_Text"), "3,0");
  EXPECT_EQ(form.Caption("ResLabel"), "Detta motsvarar en total effektivitet på 33,3% på en värmeväxlare.");
  // A kept exchanger efficiency does not survive the clear box of a new load.
  EXPECT_FLOAT_EQ(calc.Efficency2, 0.0f);
}

TEST_F(ReturnAirWindow, TheExtractAndReturnBoxesFollowEachOther) {
  dialog.Form_Load();
  form.SetText("ReFlow_Text", "3");  // above the extract flow 2
  EXPECT_EQ(form.Text("ExtFlow_Text"), "3");
  EXPECT_FLOAT_EQ(ReturnAirCalc().ExtFlow, 3.0f);
  EXPECT_FLOAT_EQ(ReturnAirCalc().ReFlow, 3.0f);
  form.SetText("ExtFlow_Text", "1,5");  // below the return flow 3; a comma reads as a point
  EXPECT_EQ(form.Text("ReFlow_Text"), "1,5");
  EXPECT_FLOAT_EQ(ReturnAirCalc().ReFlow, 1.5f);
  EXPECT_FLOAT_EQ(ReturnAirCalc().ExtFlow, 1.5f);
  // Supply 2 − return 1.5.
  EXPECT_EQ(form.Text("InletFlow_Text"), "0.5");
  form.SetText("ReFlow_Text", "1");  // below the extract flow: the extract box stays
  EXPECT_EQ(form.Text("ExtFlow_Text"), "1,5");
}

TEST_F(ReturnAirWindow, AnImbalanceOfSupplyAndExtractAirShowsAsLeakage) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  dialog.Form_Load();
  struct Case {
    const char* supply;
    bool shown;
    const char* text;
    bool outwards;
  };
  // Extract 10: the imbalance supply − extract must exceed 0.1 either way.
  for (const Case& c : {Case{"10,15", true, "0,15", true}, Case{"10,05", false, "", false},
                        Case{"9,95", false, "", false}, Case{"9,8", true, "0,20", false}}) {
    SCOPED_TRACE(c.supply);
    form.SetText("ExtFlow_Text", "10");
    form.SetText("SupFlow_Text", c.supply);
    EXPECT_EQ(Shown("OverAirLine"), c.shown);
    EXPECT_EQ(Shown("OverAirLineText"), c.shown);
    EXPECT_EQ(Shown("OverAirLineLabel"), c.shown);
    EXPECT_EQ(Shown("OverAirLinePos"), c.shown && c.outwards);
    EXPECT_EQ(Shown("OverAirLineNeg"), c.shown && !c.outwards);
    if (c.shown) {
      EXPECT_EQ(form.Caption("OverAirLineText"), c.text);
    }
  }
}

TEST_F(ReturnAirWindow, MoreReturnThanSupplyAirLeavesThroughTheInlet) {
  dialog.Form_Load();
  TypeFlows("10", "5", "7");
  // Inlet 5 − 7 = −2, exhaust 10 − 7 = 3; leakage 5 − 10 = −5.
  EXPECT_EQ(form.Text("InletFlow_Text"), "-2");
  EXPECT_TRUE(Shown("InletArrowNeg"));
  EXPECT_FALSE(Shown("InletArrowPos"));
  EXPECT_TRUE(Shown("OverAirLineNeg"));
  EXPECT_FALSE(Shown("OverAirLinePos"));
  EXPECT_EQ(form.Caption("OverAirLineText"), "5.00");
  // Lowest of 10, 5, |−2| and 3 is 2: the inlet line draws 20, exhaust 3 × 10 = 30, the others
  // 50 and more, limited to 40.
  EXPECT_EQ(Width(kRetAirInlet), 20);
  EXPECT_EQ(Width(kRetAirExhaust), 30);
  EXPECT_EQ(Width(kRetAirExtract), 40);
  EXPECT_EQ(Width(kRetAirReturn), 40);
  EXPECT_EQ(Width(kRetAirSupply), 40);
}

TEST_F(ReturnAirWindow, LinesAreScaledToTheLowestFlow) {
  dialog.Form_Load();
  TypeFlows("10", "10", "4");
  // Inlet 6 and exhaust 6 are the lowest: 20; extract and supply 10 × 20 / 6 = 33.3; the return
  // flow is left out of the scale: 4 × 20 / 6 = 13.3.
  EXPECT_EQ(form.Text("InletFlow_Text"), "6");
  EXPECT_EQ(Width(kRetAirInlet), 20);
  EXPECT_EQ(Width(kRetAirExhaust), 20);
  EXPECT_EQ(Width(kRetAirExtract), 33);
  EXPECT_EQ(Width(kRetAirSupply), 33);
  EXPECT_EQ(Width(kRetAirReturn), 13);

  // All air returned: no exhaust, no inlet; their lines and arrows go.
  form.SetText("ReFlow_Text", "10");
  EXPECT_EQ(Width(kRetAirExhaust), 0);
  EXPECT_EQ(Width(kRetAirInlet), 0);
  EXPECT_FALSE(Shown("ExtRestLine"));
  EXPECT_FALSE(Shown("InletLine"));
  EXPECT_FALSE(Shown("InletArrowPos"));
  EXPECT_FALSE(Shown("InletArrowNeg"));
  EXPECT_FALSE(Shown("ExtRestArrowPos"));
  EXPECT_TRUE(Shown("ReLine"));
  // Lowest 10 (extract, supply): 20 each.
  EXPECT_EQ(Width(kRetAirReturn), 20);
  EXPECT_EQ(Width(kRetAirSupply), 20);
}

TEST(ReturnAirLines, WidthFollowsTheFlowWithinItsLimits) {
  struct Case {
    Single flow, lowest;
    Integer width;
  };
  for (const Case& c : {Case{1, 1, 20}, Case{2, 1, 40}, Case{3, 1, 40},  // 60 limited to 40
                        Case{0.1f, 1, 5},                                 // 2 raised to 5
                        Case{0.0099f, 1, 0},                              // below 0.01: hidden
                        Case{0.01f, 0.01f, 20},                           // 0.01 itself is drawn
                        Case{45, 40, 22},                                 // 22.5 to the even 22
                        Case{47, 40, 24},                                 // 23.5 to the even 24
                        Case{5, 9999, 5}}) {                              // no lowest flow found
    EXPECT_EQ(ReturnAirLineWidth(c.flow, c.lowest), c.width) << c.flow << " " << c.lowest;
  }
}

TEST_F(ReturnAirWindow, AnExchangerCountsOnlyWhileItsBoxIsTicked) {
  dialog.Form_Load();
  form.SetText("Effency2", "80");
  form.SetText("Effency2", "75");
  EXPECT_FLOAT_EQ(ReturnAirCalc().Efficency2, 0.0f);
  EXPECT_FALSE(Shown("VVX_2"));
  EXPECT_EQ(form.Caption("ResLabel"), "Detta motsvarar en total effektivitet på 50% på en värmeväxlare.");

  form.SetText("Effency2", "80");
  form.SetValue("BeforeVXX_use", 1);
  EXPECT_FLOAT_EQ(ReturnAirCalc().Efficency2, 80.0f);
  EXPECT_TRUE(Shown("VVX_2"));
  EXPECT_TRUE(Shown("TempAfterVXX_2"));
  EXPECT_TRUE(Shown("TempBeforeVXX_2"));
  // Balanced 2 and 2 through the room-side exchanger: 0.8. With the extract air after it E and the
  // mix S = E / 2 (return 1, inlet 1 at 0 degC): E = 23 − 0.8 (23 − E / 2) gives E = 7.67,
  // S = 3.83, the supply air 3.83 + 0.8 × 19.17 = 19.17; 19.17 / 23 = 83.3 %.
  EXPECT_EQ(form.Caption("ResLabel"), "Detta motsvarar en total effektivitet på 83.3% på en värmeväxlare.");
  EXPECT_EQ(form.Caption("TempBeforeVXX_2"), "19.2°C");
  EXPECT_EQ(form.Caption("TempAfterVXX_2"), "7.7°C");

  form.SetValue("BeforeVXX_use", 0);
  EXPECT_FLOAT_EQ(ReturnAirCalc().Efficency2, 0.0f);
  EXPECT_FALSE(Shown("VVX_2"));
  EXPECT_FALSE(Shown("TempAfterVXX_2"));
  EXPECT_EQ(form.Caption("ResLabel"), "Detta motsvarar en total effektivitet på 50% på en värmeväxlare.");

  // The outdoor-side exchanger on the exhaust 1 and the inlet 1 at 80 %: inlet air 0 + 23 × 0.8
  // = 18.4, mixed with the return air (18.4 + 23) / 2 = 20.7 degC; 20.7 / 23 = 90 %.
  form.SetValue("AfterVXX_use", 1);
  EXPECT_FLOAT_EQ(ReturnAirCalc().Efficency3, 80.0f);
  EXPECT_TRUE(Shown("VVX_3"));
  EXPECT_TRUE(Shown("Picture1"));
  EXPECT_EQ(form.Caption("TempAfterVXX_3"), "18.4°C");
  EXPECT_EQ(form.Caption("ResLabel"), "Detta motsvarar en total effektivitet på 90% på en värmeväxlare.");
  // No outdoor air to work on (all air returned): the exchanger and its panel are hidden.
  form.SetText("ReFlow_Text", "2");
  EXPECT_FALSE(Shown("VVX_3"));
  EXPECT_FALSE(Shown("Picture1"));
}

TEST_F(ReturnAirWindow, AChangeOfFlowUnitRelabelsTheFlowsAndDropsTheWordTotal) {
  dialog.Form_Load();
  form.SetListIndex("FlowSort_Combo", 2);
  EXPECT_EQ(ReturnAirCalc().Flowsort, 2);
  for (const char* label : {"ExtFlow_LabelS", "ReFlow_LabelS", "InletFlow_LabelS", "SupFlow_LabelS"})
    EXPECT_EQ(form.Caption(label), "m³/h") << label;
  // The numbers stay as typed.
  EXPECT_EQ(form.Text("ExtFlow_Text"), "2");
  EXPECT_EQ(form.Caption("ResLabel"), "Detta motsvarar en effektivitet på 50% på en värmeväxlare.");
  form.SetText("ExtTemp_Text", "21");
  // Mix 10.5, rise 10.5 of 21.
  EXPECT_EQ(form.Caption("ResLabel"), "Detta motsvarar en total effektivitet på 50% på en värmeväxlare.");
}

TEST_F(ReturnAirWindow, TheSentenceFollowsTheLanguage) {
  popt().Language().LanguageName = "english";
  dialog.Form_Load();
  EXPECT_EQ(form.Caption("ResLabel"), "This corresponds to a total efficiency of 50% of one heat exchanger.");
  form.SetListIndex("FlowSort_Combo", 1);
  EXPECT_EQ(form.Caption("ResLabel"), "This corresponds to an efficiency of 50% of one heat exchanger.");
}

// ---- OK --------------------------------------------------------------------------------------

class ReturnAirHandOverTest : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    Bv().Bv_Verkningsgrad[1] = 60.0f;
    Bv().Bv_Verkningsgrad[2] = 65.0f;
    ClimateWork().Bvt_Verkningsgrad[1] = 10.0f;
    ClimateWork().Bvt_Verkningsgrad[2] = 20.0f;
    Pv().Pv_ChangeTime = 100.0;
    receivers.cavEfficiencyBox = [this](const std::string& text) { cavTexts.push_back(text); };
    receivers.olderDialogDay = [this] { return olderDay; };
  }

  ReturnAirReceivers receivers;
  std::vector<std::string> cavTexts;
  std::optional<ClimateDialogDay> olderDay;
};

TEST_F(ReturnAirHandOverTest, WithNoClimateDialogInFrontBothUserDaysOfTheProjectTakeIt) {
  ReturnAirHandOver(Variant(Single{83.3f}), receivers);
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[1], 83.3f);
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[2], 83.3f);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);  // marked changed for the save question
  EXPECT_TRUE(cavTexts.empty());
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_Verkningsgrad[1], 10.0f);

  // The same value again changes nothing and marks nothing.
  Pv().Pv_ChangeTime = 100.0;
  ReturnAirHandOver(Variant(Single{83.3f}), receivers);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  // The Integer 100 of a unit that returns more air than it supplies.
  ReturnAirHandOver(Variant(Integer{100}), receivers);
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[2], 100.0f);
}

TEST_F(ReturnAirHandOverTest, TheConstantAirVolumeDialogTakesTheTextInItsBox) {
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  CavCopies().Ps_VentDialogName = "V_CAV";
  ReturnAirHandOver(Variant(Single{83.3f}), receivers);
  EXPECT_EQ(cavTexts, std::vector<std::string>{"83,3"});
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[1], 60.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
}

TEST_F(ReturnAirHandOverTest, TheOlderClimateDialogTakesItInTheDaysItShows) {
  CavCopies().Ps_VentDialogName = "V_VAL";
  struct Case {
    Integer weekType, workholi;
    Single day1, day2;
  };
  for (const Case& c : {Case{1, 0, 75, 75}, Case{1, 1, 75, 20}, Case{2, 1, 10, 75}, Case{2, 0, 10, 20}}) {
    SCOPED_TRACE(std::to_string(c.weekType) + " " + std::to_string(c.workholi));
    ClimateWork().Bvt_Verkningsgrad[1] = 10.0f;
    ClimateWork().Bvt_Verkningsgrad[2] = 20.0f;
    olderDay = ClimateDialogDay{c.weekType, c.workholi};
    ReturnAirHandOver(Variant(Single{75.0f}), receivers);
    EXPECT_FLOAT_EQ(ClimateWork().Bvt_Verkningsgrad[1], c.day1);
    EXPECT_FLOAT_EQ(ClimateWork().Bvt_Verkningsgrad[2], c.day2);
  }
  // The dialog's OK stores; the project stays as it was.
  EXPECT_FLOAT_EQ(Bv().Bv_Verkningsgrad[1], 60.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_TRUE(cavTexts.empty());
  // Without that dialog's day nothing is written.
  olderDay.reset();
  ReturnAirHandOver(Variant(Single{75.0f}), receivers);
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_Verkningsgrad[1], 10.0f);
  EXPECT_FLOAT_EQ(ClimateWork().Bvt_Verkningsgrad[2], 20.0f);
}

}  // namespace
}  // namespace qn7
