// The zero-energy balance window: plain sums and balance, the "Auto" boxes, the automatic bought
// electricity that follows a new run in the row and the sum alike, Ok and Cancel, and the page.
#include "dialogs/regulation/feby12_zero_energy_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/regulation/feby12_class.h"
#include "model/results/run_results.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using ZeroColumn = Feby12ZeroEnergyDialog::Column;

// The fixture plays the part of the window: a test puts a value into a control of the map form,
// calls the dialog's handler itself, and reads the result from the form, from the dialog's working
// copy or from the project's criteria.
class Feby12ZeroEnergyDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Bv().Bv_Totalyta = 200.0f;
  }
  // Builds a new form and a new dialog, so anything typed but not confirmed with Ok is gone
  // afterwards. Only the project state carries over from one Load to the next.
  Feby12ZeroEnergyDialog& Load() {
    form = std::make_unique<MapFormAccess>(kFeby12ZeroEnergyFormName);
    for (const Feby12Control& c : Feby12ZeroEnergyControls()) {
      MapFormAccess::Control& added = form->Add(c.name, c.kind, c.index);
      added.caption = c.caption;
      if (c.kind == "TextBox") added.text = c.caption;
    }
    dialog = std::make_unique<Feby12ZeroEnergyDialog>();
    dialog->Form_Load(*form);
    return *dialog;
  }
  std::string Box(const char* name, int n) const { return form->Text(ControlId(name, n)); }
  // Writing the text alone leaves the dialog unaware of it; Box_Change is what carries it into the
  // copy and the sums. Rows 0 to 3 are the energy kinds and 4 is the sum box.
  void Type(ZeroColumn column, int n, const std::string& text) {
    form->SetText(ControlId(column == ZeroColumn::Bought ? "ET" : "EF", n), text);
    dialog->Box_Change(*form, column, n);
  }
  // A value of 1 puts the row on automatic and 0 opens it for typing.
  void Tick(ZeroColumn column, int n, double value) {
    form->SetValue(ControlId(column == ZeroColumn::Bought ? "AT" : "AF", n), value);
    dialog->Auto_Click(*form, column, n);
  }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  std::unique_ptr<MapFormAccess> form;
  std::unique_ptr<Feby12ZeroEnergyDialog> dialog;
};

TEST_F(Feby12ZeroEnergyDialogTest, PlainSumsAndBalanceWithoutWeights) {
  Load();
  for (int n = 0; n < 4; ++n) EXPECT_EQ(form->Value(ControlId("AT", n)), 1) << n;
  // The rows start on automatic, so they are released before anything is typed.
  for (int n = 0; n < 4; ++n) Tick(ZeroColumn::Bought, n, 0);
  for (int n = 0; n < 4; ++n) Tick(ZeroColumn::Produced, n, 0);
  for (int n = 0; n < 4; ++n) Type(ZeroColumn::Bought, n, "10");
  // The sum is 4 x 10. Were electricity's printed weight of 2.5 applied, row 0 alone would give
  // 25.
  EXPECT_EQ(Box("ET", 4), "40.00");
  EXPECT_EQ(Box("EF", 4), "0.00");
  EXPECT_EQ(form->Text("Bal"), "40.00");
  // Only row 0 keeps its 10 on the bought side, while row 2 gets 10 on the produced side. The
  // balance is 0.00 because it compares the two sums, not row with row.
  for (int n = 1; n < 4; ++n) Type(ZeroColumn::Bought, n, "0");
  Type(ZeroColumn::Produced, 2, "10");
  EXPECT_EQ(Box("ET", 4), "10.00");
  EXPECT_EQ(Box("EF", 4), "10.00");
  EXPECT_EQ(form->Text("Bal"), "0.00");
  // Typing into a sum box is replaced at once.
  Type(ZeroColumn::Bought, 4, "99");
  EXPECT_EQ(Box("ET", 4), "10.00");
  // A comma is a point; negative values are stored as typed.
  Type(ZeroColumn::Produced, 3, "-2,5");
  EXPECT_EQ(dialog->Copy().E_kyla().Från, -2.5f);
  // Produced is now 10 - 2.5 = 7.5, so the balance is 10 - 7.5 = 2.50.
  EXPECT_EQ(form->Text("Bal"), "2.50");
}

TEST_F(Feby12ZeroEnergyDialogTest, AutomaticElectricityFollowsTheRunInRowAndSum) {
  YearResult().LightPart().SetEne(1, 3000.0);
  Load();
  EXPECT_EQ(Box("ET", 0), "3");
  EXPECT_FALSE(form->Enabled(ControlId("ET", 0)));
  EXPECT_EQ(Box("ET", 4), "3.00");
  // A new run: the next edit shows it in the row and the sum.
  YearResult().LightPart().SetEne(1, 5000.0);
  // The edit is made in the produced column on purpose: it must refresh the bought column's
  // automatic row too, giving a balance of 5 - 1 = 4.00.
  Tick(ZeroColumn::Produced, 1, 0);
  Type(ZeroColumn::Produced, 1, "1");
  EXPECT_EQ(Box("ET", 0), "5");
  EXPECT_EQ(Box("ET", 4), "5.00");
  EXPECT_EQ(form->Text("Bal"), "4.00");
  // Auto off keeps the value shown and unlocks the box; district cooling locks on its stored value.
  Tick(ZeroColumn::Bought, 0, 0);
  EXPECT_TRUE(form->Enabled(ControlId("ET", 0)));
  EXPECT_EQ(Box("ET", 0), "5");
  // The row has to leave automatic to take the 7. Going back to automatic then locks the box
  // without replacing that value.
  Tick(ZeroColumn::Bought, 3, 0);
  Type(ZeroColumn::Bought, 3, "7");
  Tick(ZeroColumn::Bought, 3, 1);
  EXPECT_EQ(Box("ET", 3), "7");
  EXPECT_FALSE(form->Enabled(ControlId("ET", 3)));
}

TEST_F(Feby12ZeroEnergyDialogTest, OkStoresAndMarksCancelLeavesTheProject) {
  Load();
  Tick(ZeroColumn::Produced, 0, 0);
  Type(ZeroColumn::Produced, 0, "12");
  // Loading again drops the copy.
  Load();
  EXPECT_EQ(Feby12Data().Nollenergihus.E_el().Från, 0.0f);
  EXPECT_EQ(Box("EF", 0), "0");

  // With the stamp at 0, a change marked by Ok shows as a value other than 0.
  Pv().Pv_ChangeTime = 0;
  Tick(ZeroColumn::Produced, 0, 0);
  Type(ZeroColumn::Produced, 0, "12");
  EXPECT_TRUE(dialog->Ok_Click());
  EXPECT_EQ(Feby12Data().Nollenergihus.E_el().Från, 12.0f);
  EXPECT_EQ(Feby12Data().Nollenergihus.E_el().Från_Auto, 0);
  EXPECT_NE(Feby12Data().Nollenergihus.DataChecked, 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  Load();
  Pv().Pv_ChangeTime = 0;
  // Ok_Click returns whether anything was stored, so confirming an unchanged copy gives false and
  // leaves the stamp alone.
  EXPECT_FALSE(dialog->Ok_Click());
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(Feby12ZeroEnergyDialogTest, PrintsOnePageWithSixHundredTwipsPerCentimetre) {
  SetCurrentPrinter(std::make_unique<RecordingPrinter>());
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scoped(dialogs);
  Load();
  // One row is taken off automatic so that the page shows both words, "Auto" for bought and
  // "Manuell" for produced electricity.
  Tick(ZeroColumn::Produced, 0, 0);
  dialogs.QueuePrint(PrintDialogResult{.cancelled = false});
  ASSERT_TRUE(dialog->Print_Click(*form));
  const auto& printer = dynamic_cast<RecordingPrinter&>(CurrentPrinter());
  ASSERT_EQ(printer.Documents().size(), 1u);
  ASSERT_EQ(printer.Documents()[0].pages.size(), 1u);
  const CanvasPage& page = printer.Documents()[0].pages[0];
  // Finds a text by its place in centimetres, converted at 1440 / 2.54, about 566.9 twips each. A
  // text matches when it lies less than 2 twips away in both directions; if none does, the result
  // is empty and the comparison fails.
  const auto at = [&page](double x, double y) {
    const double cm = 1440.0 / 2.54;
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op))
        if (std::abs(t->at.x - x * cm) < 2 && std::abs(t->at.y - y * cm) < 2) return t->text;
    return std::string();
  };
  EXPECT_EQ(at(5.6, 5.2), "Vägning");
  EXPECT_EQ(at(7.4, 5.2), "Köpt energi");
  EXPECT_EQ(at(2.4, 6.0), "El");
  EXPECT_EQ(at(5.6, 6.0), "2.5");
  EXPECT_EQ(at(7.2, 6.6), "Auto");
  EXPECT_EQ(at(11.8, 6.6), "Manuell");
  EXPECT_EQ(at(2.4, 11.0), "Summa");
  EXPECT_EQ(at(7.2, 11.0), "0.00");
  EXPECT_EQ(at(9.4, 12.0), "0.00");
  EXPECT_EQ(at(13.4, 12.0), "kWh/m².ATemp");
  // Cancel in the printer dialog prints nothing.
  dialogs.QueueCancel(ScriptedDialogs::Kind::Print);
  EXPECT_FALSE(dialog->Print_Click(*form));
  EXPECT_EQ(printer.Documents().size(), 1u);
  // The reference above points into the installed printer, so the printer is removed only after
  // the last read.
  SetCurrentPrinter(nullptr);
}

}  // namespace
}  // namespace qn7
