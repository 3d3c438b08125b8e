/*
 * Runs a window that sets bought against produced energy for four carriers and shows both sums and
 * their balance. Form_Load takes a working copy of the project's record, the edit handlers write
 * into that copy and re-sum, and only Ok_Click hands it back. The loaded_ flag tells the user's
 * edits from the window's own writes, so it must be true only while the window is idle. One
 * control table gives the layout, and printing reuses it.
 */
#include "dialogs/regulation/feby12_zero_energy_dialog.h"

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "dialogs/regulation/feby12_printout.h"
#include "model/regulation/feby12_class.h"
#include "platform/form_access.h"
#include "settings/formatting.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// Index 0 to 3 are carriers in the order Record() uses, 4 is the sum and 5 the balance. The
// English names and kZeroRowTop follow the same index, so a change of order must be made in all of
// them.
constexpr const char* kZeroRowNames[] = {"El", "Övrig bränsle", "Fjärrvärme", "Fjärrkyla", "Summa", "Balans"};
constexpr const char* kZeroRowNamesEnglish[] = {"Electricity",      "Other fuel", "District heating",
                                                "District cooling", "Sum",        "Balance"};
// Caption texts for the carrier rows only, written with a point; WithDecimalSign adapts them for
// display.
constexpr const char* kZeroWeights[] = {"2.5", "1", "0.8", "0.4"};
constexpr int kZeroRowTop[] = {600, 1320, 2040, 2760, 3600, 4200};
constexpr const char* kZeroUnit = "kWh/m².ATemp";

const char* ZeroBox(Feby12ZeroEnergyDialog::Column column) {
  return column == Feby12ZeroEnergyDialog::Column::Bought ? "ET" : "EF";
}
const char* ZeroAuto(Feby12ZeroEnergyDialog::Column column) {
  return column == Feby12ZeroEnergyDialog::Column::Bought ? "AT" : "AF";
}

// Flags count as well as figures, so switching a row between automatic and typed is a change even
// if its value stays equal.
bool ZeroSameRecord(const FEBY12_Nollenergihus_E_Class& a, const FEBY12_Nollenergihus_E_Class& b) {
  return a.Till == b.Till && a.Till_Auto == b.Till_Auto && a.Från == b.Från && a.Från_Auto == b.Från_Auto &&
         a.Qvote == b.Qvote;
}

// The window's own writes are no typing.
class ZeroLoadGuard {
 public:
  // Remembers the earlier state instead of simply setting true at the end, so guards may nest:
  // inside Form_Load the flag is still false after SetU and SumData return.
  explicit ZeroLoadGuard(bool& loaded) : loaded_(loaded), was_(loaded) { loaded_ = false; }
  ~ZeroLoadGuard() { loaded_ = was_; }
  ZeroLoadGuard(const ZeroLoadGuard&) = delete;
  ZeroLoadGuard& operator=(const ZeroLoadGuard&) = delete;

 private:
  bool& loaded_;
  bool was_;
};

}  // namespace

std::vector<Feby12Control> Feby12ZeroEnergyControls() {
  std::vector<Feby12Control> c;
  auto add = [&c](std::string name, int index, std::string kind, std::string caption, int left, int top, int width,
                  int height) {
    c.push_back(Feby12Control{std::move(name), index, std::move(kind), std::move(caption), left, top, width, height,
                              false});
  };
  const auto T = [](const char* swedish, const char* english) { return CaptionByLanguage(swedish, english); };
  add("Label6", -1, "Label", T("Vägning", "Weight"), 2160, 120, 855, 315);
  add("Label3", -1, "Label", T("Köpt energi", "Bought energy"), 3240, 120, 1815, 315);
  add("Label5", -1, "Label", T("Producerad energi", "Produced energy"), 5880, 120, 1455, 315);
  for (int n = 0; n <= 5; ++n) {
    const int top = kZeroRowTop[n];
    add("Name", n, "Label", T(kZeroRowNames[n], kZeroRowNamesEnglish[n]), 240, top, 1815, 315);
    // kZeroWeights has no entry for the sum and balance rows, so this bound also keeps the index
    // inside the array.
    if (n < kZeroEnergyCarriers) add("Qvote", n, "Label", WithDecimalSign(kZeroWeights[n]), 2160, top, 615, 315);
    if (n <= 4) {
      add("ET", n, "TextBox", "0", 3120, top, 2055, 315);
      add("EF", n, "TextBox", "0", 5880, top, 2055, 315);
      if (n < kZeroEnergyCarriers) {
        // The check box sits 360 twips below its value box: in row 0 it spans 960 to 1215, clear
        // of the next row at 1320.
        add("AT", n, "CheckBox", "Auto", 3120, top + 360, 2175, 255);
        add("AF", n, "CheckBox", "Auto", 5880, top + 360, 2175, 255);
      }
      add("Sort", n, "Label", kZeroUnit, 8280, top, 1815, 315);
    } else {
      add("Bal", -1, "TextBox", "0", 4440, top, 2055, 315);
      add("Sort", n, "Label", kZeroUnit, 6840, top, 1815, 315);
    }
  }
  add("Line1", -1, "Line", "", 2400, 3450, 6120, 15);
  add("Print", -1, "CommandButton", T("Skriv ut", "Print"), 5640, 4920, 1335, 375);
  add("Ok", -1, "CommandButton", T("Ok", "OK"), 7080, 4920, 1335, 375);
  add("Cancel", -1, "CommandButton", T("Avbryt", "Cancel"), 8520, 4920, 1335, 375);
  return c;
}

// Returns a reference into the working copy, so assignments through it are edits. Any index other
// than 0 to 2 gives the last carrier, which is why the event handlers check the range first.
FEBY12_Nollenergihus_E_Class& Feby12ZeroEnergyDialog::Record(Integer n) {
  switch (n) {
    case 0: return copy_.E_el();
    case 1: return copy_.E_ö();
    case 2: return copy_.E_fjv();
    default: return copy_.E_kyla();
  }
}

// Starting from a fresh copy drops edits left by an earlier cancelled showing. The flag is set to
// true last, once rows and sums are filled in.
void Feby12ZeroEnergyDialog::Form_Load(FormAccess& form) {
  copy_ = FEBY12_Nollenergihus_Class{};
  copy_.CopyOf(Feby12Data().Nollenergihus);
  loaded_ = false;
  for (Integer n = 0; n < kZeroEnergyCarriers; ++n) SetU(form, Record(n), n);
  SumData(form);
  loaded_ = true;
}

// A value box accepts typing only while its automatic flag is 0; any other flag value ticks the
// check box and locks the box.
void Feby12ZeroEnergyDialog::SetU(FormAccess& form, FEBY12_Nollenergihus_E_Class& unit, Integer n) {
  ZeroLoadGuard guard(loaded_);
  form.SetValue(ControlId("AT", n), unit.Till_Auto != 0 ? 1 : 0);
  form.SetEnabled(ControlId("ET", n), unit.Till_Auto == 0);
  form.SetText(ControlId("ET", n), CStr(unit.Till));
  form.SetValue(ControlId("AF", n), unit.Från_Auto != 0 ? 1 : 0);
  form.SetEnabled(ControlId("EF", n), unit.Från_Auto == 0);
  form.SetText(ControlId("EF", n), CStr(unit.Från));
}

// Adds the records' values, not the displayed texts. Typed boxes are not rewritten here, so a
// number being entered keeps its form while the sums follow it.
void Feby12ZeroEnergyDialog::SumData(FormAccess& form) {
  ZeroLoadGuard guard(loaded_);
  Single bought = 0.0f;
  Single produced = 0.0f;
  for (Integer n = 0; n < kZeroEnergyCarriers; ++n) {
    FEBY12_Nollenergihus_E_Class& record = Record(n);
    // An automatic row shows the value summed now (a run may have finished since it was written).
    if (record.Till_Auto != 0) form.SetText(ControlId("ET", n), CStr(record.Till));
    bought += record.Till;
    produced += record.Från;
  }
  form.SetText(ControlId("ET", 4), Format(bought, "0.00"));
  form.SetText(ControlId("EF", 4), Format(produced, "0.00"));
  // Taken from the unrounded sums, so it can differ from the two figures shown: 10.004 and 2.006
  // display as 10.00 and 2.01, but the balance as 8.00. It is negative when more is produced than
  // bought.
  form.SetText("Bal", Format(bought - produced, "0.00"));
}

// Ignored while the window itself is writing; otherwise SetU or SumData could store displayed text
// back into the copy. An index outside the carriers stores nothing and only refreshes the sums.
void Feby12ZeroEnergyDialog::Box_Change(FormAccess& form, Column column, Integer n) {
  if (!loaded_) return;
  if (n >= 0 && n < kZeroEnergyCarriers) {
    const Single value = CSng(NumValue(form.Text(ControlId(ZeroBox(column), n))));
    FEBY12_Nollenergihus_E_Class& record = Record(n);
    if (column == Column::Bought)
      record.Till = value;
    else
      record.Från = value;
  }
  SumData(form);
}

// Stores the flag before the value is read, since the value depends on it. Clearing the check box
// writes no text: the figure stays in the box as the starting point for typing.
void Feby12ZeroEnergyDialog::Auto_Click(FormAccess& form, Column column, Integer n) {
  if (n < 0 || n >= kZeroEnergyCarriers) return;
  const ControlId box(ZeroBox(column), n);
  const Integer value = form.Value(ControlId(ZeroAuto(column), n)) == 1 ? 1 : 0;
  if (loaded_) {
    FEBY12_Nollenergihus_E_Class& record = Record(n);
    if (column == Column::Bought)
      record.Till_Auto = value;
    else
      record.Från_Auto = value;
    if (value == 1) {
      // Read again: an automatic bought value is computed from the last run now.
      FEBY12_Nollenergihus_E_Class& fresh = Record(n);
      // The guard ends with this block, so loaded_ is true again when the check below decides on
      // the new sums.
      ZeroLoadGuard guard(loaded_);
      form.SetText(box, CStr(column == Column::Bought ? fresh.Till : fresh.Från));
    }
  }
  form.SetEnabled(box, value == 0);
  if (loaded_) SumData(form);
}

bool Feby12ZeroEnergyDialog::Ok_Click() {
  copy_.DataChecked = -1;
  FEBY12_Nollenergihus_Class& project = Feby12Data().Nollenergihus;
  // Must run before CopyOf overwrites the project's record. As DataChecked is already -1 in the
  // copy, confirming a project that holds another value there counts as a change even without
  // edits.
  const bool changed = project.DataChecked != copy_.DataChecked ||
                       !ZeroSameRecord(project.E_el(), copy_.E_el()) || !ZeroSameRecord(project.E_ö(), copy_.E_ö()) ||
                       !ZeroSameRecord(project.E_fjv(), copy_.E_fjv()) ||
                       !ZeroSameRecord(project.E_kyla(), copy_.E_kyla());
  project.CopyOf(copy_);
  if (changed) MarkProjectChanged();
  return changed;
}

// Reads texts and check marks from the open window, so edits not yet confirmed are printed too,
// while positions come from the control table. Buttons, the line and hidden controls are left out.
bool Feby12ZeroEnergyDialog::Print_Click(FormAccess& form) {
  std::vector<Feby12PrintedItem> items;
  for (const Feby12Control& c : Feby12ZeroEnergyControls()) {
    const ControlId id(c.name, c.index);
    if (c.kind != "CheckBox" && c.kind != "TextBox" && c.kind != "Label") continue;
    if (!form.Visible(id)) continue;
    std::string text;
    if (c.kind == "CheckBox")
      text = form.Value(id) == 1 ? "Auto" : "Manuell";
    else if (c.kind == "TextBox")
      text = form.Text(id);
    else
      text = form.Caption(id);
    items.push_back({double(c.left), double(c.top), std::move(text)});
  }
  // Dialog twips per printed centimetre, across and down.
  return PrintFormPage("Nollenergihus FEBY12", items, 600.0, 600.0);
}

}  // namespace qn7
