/*
 * Checks the two transfers between a production unit and the option panel: SetDataToForm writes
 * the unit's fields out, GetDataFromForm reads them back. The fixture holds an in-memory form with
 * the panel's controls and, on top of it, a dialog that logs its handler calls, so a test can
 * check both the values and the order of the calls. The set points travel through the dialog's own
 * indexed accessors, the other fields through named controls. Writing sets off the handlers;
 * reading must set off none. Transfers that fail are recognised by their error number.
 */
#include "model/supply/unit_dialog_binding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/locale_signs.h"
#include "model/supply/production_unit.h"
#include "platform/form_access.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// The unit-option panel of the systems dialog, with every control the binding reaches, and a
// dialog that records its procedure calls.
class RecordingSystemDialog : public SystemDialog {
 public:
  explicit RecordingSystemDialog(FormAccess& form) : SystemDialog(form) {}
  // Holds the calls in the order they arrive; the tests compare or inspect the list as a whole.
  std::vector<std::string> calls;

  void SetPrior() override { calls.push_back("SetPrior"); }
  void PowerType_Click(Integer i) override { calls.push_back("PowerType_Click(" + std::to_string(i) + ")"); }
  void EffiType_Click(Integer i) override { calls.push_back("EffiType_Click(" + std::to_string(i) + ")"); }
  void MinPowerCH_Click() override { Checked("MinPowerCH"); }
  void MaxPowerCH_Click() override { Checked("MaxPowerCH"); }
  void MinPowerTempCH_Click() override { Checked("MinPowerTempCH"); }
  void MaxPowerTempCH_Click() override { Checked("MaxPowerTempCH"); }
  void MinEffiCH_Click() override { Checked("MinEffiCH"); }
  void MaxEffiCH_Click() override { Checked("MaxEffiCH"); }
  void MinEffiTempCH_Click() override { Checked("MinEffiTempCH"); }
  void MaxEffiTempCH_Click() override { Checked("MaxEffiTempCH"); }

 private:
  // A handler sees its check box already set.
  void Checked(const char* box) {
    // The value is read from the form at the moment of the call, so the log also proves order: a
    // handler called before its box was written would log the old value, for example MaxPowerCH=0
    // instead of MaxPowerCH=1.
    calls.push_back(std::string(box) + "=" + std::to_string(static_cast<int>(Form().Value(box))));
  }
};

class UnitDialogBindingTest : public test::StateTest {
 protected:
  // The dialog keeps working on this form, so the form must be constructed first. Members are
  // built in the order of their declaration, which is why form stands above dialog in the class.
  UnitDialogBindingTest() : form(kSystemForm), dialog(form) {
    form.Add("OptionText", "TextBox", 0);
    for (const char* box : {"NrOfPointP", "PPower", "MinPower", "MaxPower", "MaxXPower", "MinPowerTemp",
                            "MinPowerTempP", "MaxPowerTemp", "MaxPowerTempP", "NrOfPointE", "SEffi", "MinEffi",
                            "MaxEffi", "MinEffiTemp", "MinEffiTempE", "MaxEffiTemp", "MaxEffiTempE"})
      form.Add(box, "TextBox");
    for (const char* box : {"MinPowerCH", "MaxPowerCH", "MinPowerTempCH", "MaxPowerTempCH", "MinEffiCH", "MaxEffiCH",
                            "MinEffiTempCH", "MaxEffiTempCH"})
      form.Add(box, "CheckBox");
    // Both option arrays have the indices 0 to 4; a type outside that range has no button to go
    // to.
    for (int i = 0; i <= 4; ++i) {
      form.Add("PowerType", "OptionButton", i);
      form.Add("EffiType", "OptionButton", i);
    }
  }
  // Writes all five buttons, so an earlier choice is cleared. An index outside 0 to 4 would leave
  // none chosen.
  void ChooseOption(const char* array, int chosen) {
    for (int i = 0; i <= 4; ++i) form.SetValue({array, i}, i == chosen ? -1 : 0);
  }

  MapFormAccess form;
  RecordingSystemDialog dialog;
};

TEST_F(UnitDialogBindingTest, SetDataToFormFillsThePanelInItsOrder) {
  // Fixes the decimal comma for this test; the expected texts 12,5 and 0,85 depend on it.
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  PrimärEnergiUnits u;
  u.Name = "Värmepump";
  u.NrOfSetPointP = 2;
  u.TempP(1) = -10;
  u.POwer(1) = 8;
  u.TempP(2) = 5;
  u.POwer(2) = 6.5f;
  u.PowerType = 3;
  u.SPower = 12.5f;
  u.MaxPowerCH = 1;
  u.MaxPower = 9;
  u.MaxXPower = 11;
  u.MinPowerTempCH = 1;
  u.MinTempP = -25;
  u.MinTempPP = 3;
  u.EffiType = 1;
  u.SEffi = 0.85f;
  u.MaxEffiTempCH = 1;
  u.MaxTempE = 15;
  u.MaxTempEE = 0.5f;
  u.SetDataToForm(dialog);
  EXPECT_EQ(form.Text({"OptionText", 0}), "Värmepump");
  EXPECT_EQ(form.Text("NrOfPointP"), "2");
  EXPECT_EQ(dialog.TempP(2), 5.0f);
  EXPECT_EQ(dialog.POwer(2), 6.5f);
  // A chosen option button holds -1, while a ticked check box holds 1, as with MaxPowerCH below.
  EXPECT_EQ(form.Value({"PowerType", 3}), -1);
  EXPECT_EQ(form.Text("PPower"), "12,5");  // the system's number format
  EXPECT_EQ(form.Value("MaxPowerCH"), 1);
  EXPECT_EQ(form.Text("MaxXPower"), "11");
  EXPECT_EQ(form.Text("MinPowerTemp"), "-25");
  EXPECT_EQ(form.Text("MinPowerTempP"), "3");
  EXPECT_EQ(form.Value({"EffiType", 1}), -1);
  EXPECT_EQ(form.Text("SEffi"), "0,85");
  EXPECT_EQ(form.Text("MaxEffiTemp"), "15");
  EXPECT_EQ(form.Text("MaxEffiTempE"), "0,5");
  // Every check box handler runs, also for boxes left at 0, and the power half is finished before
  // the efficiency half starts. The comparison is exact: an extra, missing or moved call fails it.
  const std::vector<std::string> expected = {"SetPrior",          "PowerType_Click(3)", "MinPowerCH=0",
                                             "MaxPowerCH=1",      "MinPowerTempCH=1",   "MaxPowerTempCH=0",
                                             "EffiType_Click(1)", "MinEffiCH=0",        "MaxEffiCH=0",
                                             "MinEffiTempCH=0",   "MaxEffiTempCH=1"};
  EXPECT_EQ(dialog.calls, expected);
}

TEST_F(UnitDialogBindingTest, GetDataFromFormReadsTheSameControlsBackWithoutCallingTheDialog) {
  PrimärEnergiUnits u;
  // Point 4 lies beyond the count of 3 entered below, so reading must not touch it.
  u.TempE(4) = 44.0f;
  form.SetText({"OptionText", 0}, "Panna");
  form.SetText("NrOfPointP", "1");
  dialog.TempP(1) = -7;
  dialog.POwer(1) = 70;
  ChooseOption("PowerType", 2);
  form.SetText("PPower", "12,5");
  form.SetValue("MinPowerCH", 1);
  // A point is used here and a comma in PPower above: reading has to accept both decimal signs.
  form.SetText("MinPower", "0.5");
  form.SetText("MaxXPower", "1E+25");
  form.SetText("NrOfPointE", "3");
  for (Integer i = 1; i <= 3; ++i) {
    dialog.TempE(i) = static_cast<Single>(i);
    dialog.Effi(i) = 0.1f * static_cast<Single>(i);
  }
  ChooseOption("EffiType", 4);
  form.SetText("SEffi", "0,9");
  form.SetValue("MinEffiTempCH", 1);
  form.SetText("MinEffiTemp", "-18");
  form.SetText("MinEffiTempE", "0,7");
  u.GetDataFromForm(dialog);
  EXPECT_TRUE(dialog.calls.empty());
  EXPECT_EQ(u.Name, "Panna");
  EXPECT_EQ(u.NrOfSetPointP, 1);
  EXPECT_EQ(u.TempP(1), -7.0f);
  EXPECT_EQ(u.POwer(1), 70.0f);
  EXPECT_EQ(u.PowerType, 2);
  EXPECT_EQ(u.SPower, 12.5f);
  EXPECT_EQ(u.MinPowerCH, 1);
  EXPECT_EQ(u.MinPower, 0.5f);
  EXPECT_EQ(u.MaxXPower, 1e25f);
  EXPECT_EQ(u.NrOfSetPointE, 3);
  EXPECT_EQ(u.TempE(3), 3.0f);
  EXPECT_FLOAT_EQ(u.Effi(2), 0.2f);
  EXPECT_EQ(u.TempE(4), 44.0f);  // beyond the count: kept
  EXPECT_EQ(u.EffiType, 4);
  EXPECT_FLOAT_EQ(u.SEffi, 0.9f);
  EXPECT_EQ(u.MinEffiTempCH, 1);
  EXPECT_EQ(u.MinTempE, -18.0f);
  EXPECT_FLOAT_EQ(u.MinTempEE, 0.7f);
}

TEST_F(UnitDialogBindingTest, ARoundTripThroughThePanelKeepsTheBoundFields) {
  PrimärEnergiUnits u;
  u.Name = "Sol";
  u.NrOfSetPointE = 2;
  u.TempE(2) = 8.5f;
  u.Effi(2) = 0.55f;
  u.EffiType = 2;
  u.MaxPowerTempCH = 1;
  u.MaxTempPP = 4.25f;
  u.SetDataToForm(dialog);
  PrimärEnergiUnits back;
  back.GetDataFromForm(dialog);
  EXPECT_EQ(back.Name, "Sol");
  EXPECT_EQ(back.NrOfSetPointE, 2);
  EXPECT_EQ(back.TempE(2), 8.5f);
  EXPECT_EQ(back.Effi(2), 0.55f);
  EXPECT_EQ(back.EffiType, 2);
  EXPECT_EQ(back.MaxPowerTempCH, 1);
  EXPECT_EQ(back.MaxTempPP, 4.25f);
  // Not set in this test: it is the value a new unit starts with, and it must survive being
  // written as text and read again.
  EXPECT_EQ(back.MaxXPower, 1e25f);
}

// The unit starts with type 3, so the 0 shows that the field is overwritten and not kept when no
// button is set.
TEST_F(UnitDialogBindingTest, NoChosenOptionReadsAsTypeZero) {
  PrimärEnergiUnits u;
  u.PowerType = 3;
  u.GetDataFromForm(dialog);
  EXPECT_EQ(u.PowerType, 0);
}

TEST_F(UnitDialogBindingTest, PointCountsRoundHalvesToEvenAndZeroTransfersNoPoint) {
  PrimärEnergiUnits u;
  u.TempP(1) = 5.0f;
  form.SetText("NrOfPointP", "0");
  dialog.TempP(1) = 9.0f;
  u.GetDataFromForm(dialog);
  // With a count of 0 the loop over the points copies nothing: the unit keeps its 5 although the
  // dialog holds 9.
  EXPECT_EQ(u.TempP(1), 5.0f);
  form.SetText("NrOfPointP", "2,5");
  u.GetDataFromForm(dialog);
  // 2.5 lies halfway between 2 and 3 and goes to the even 2; rounding halves up would give 3.
  EXPECT_EQ(u.NrOfSetPointP, 2);
}

TEST_F(UnitDialogBindingTest, TheSolarCellFlagTravelsOnlyWhereTheDialogHasItsBox) {
  PrimärEnergiUnits u;
  u.NoLimitSolarCell = 1;
  u.SetDataToForm(dialog);  // the systems dialog has no selel: the rest still goes over
  EXPECT_EQ(form.Text("NrOfPointP"), "0");
  u.GetDataFromForm(dialog);
  // Without the box, reading leaves the flag at 1 instead of clearing it.
  EXPECT_EQ(u.NoLimitSolarCell, 1);
  // The box is added after the dialog was built, so its presence has to be looked up at each
  // transfer.
  form.Add("selel", "CheckBox");
  u.SetDataToForm(dialog);
  EXPECT_EQ(form.Value("selel"), 1);
  form.SetValue("selel", 0);
  u.GetDataFromForm(dialog);
  EXPECT_EQ(u.NoLimitSolarCell, 0);
}

TEST_F(UnitDialogBindingTest, AFailedTransferLeavesTheUnitAsItWas) {
  PrimärEnergiUnits u;
  u.Name = "Kvar";
  u.TempP(255) = 1.0f;
  // More points than the tables hold.
  form.SetText({"OptionText", 0}, "Ny");
  // Index 255 was usable just above; 256 is one past the last. The new name in the panel is valid
  // by itself, yet it must not reach the unit when the count fails.
  form.SetText("NrOfPointP", "256");
  EXPECT_EQ(ErrorNumberOf([&] { u.GetDataFromForm(dialog); }), 9);
  EXPECT_EQ(u.Name, "Kvar");
  EXPECT_EQ(u.NrOfSetPointP, 0);
  // A missing control.
  form.SetText("NrOfPointP", "1");
  // The count is valid again, so the missing control is the only cause left for the error.
  form.Remove("SEffi");
  EXPECT_EQ(ErrorNumberOf([&] { u.GetDataFromForm(dialog); }), 730);
  EXPECT_EQ(u.Name, "Kvar");
  // A power type outside the option buttons fails at the array.
  u.PowerType = 5;
  EXPECT_EQ(ErrorNumberOf([&] { u.SetDataToForm(dialog); }), 340);
}

}  // namespace
}  // namespace qn7
