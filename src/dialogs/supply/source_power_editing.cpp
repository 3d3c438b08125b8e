// The source power window's editing: the parameter and manual-power boxes, the moisture check
// boxes and the break points of mode 2.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/supply/source_power_dialog.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/hvac/calculate_point_max_pff_class.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr Integer kSourcePowerEditManual = 2;
// A larger count typed by the user is brought down to this: 300 becomes 255.
constexpr int kSourcePowerMostEntries = 255;
// A break point's entry and its outdoor temperature, in the language in use.
std::string EntryText() { return CaptionByLanguage("Brytpunkt nr ", "Break point no. "); }
std::string OutdoorText() { return CaptionByLanguage("Utetemp = ", "Outdoor temp. = "); }
constexpr char kSourcePowerList[] = "Brytpunktlista";

// Ties the name of a text box to the field it edits through a pointer to member, so one routine
// can serve all the boxes in the table below.
struct SourcePowerField {
  const char* name;
  Single CalculatePointMaxPFF_Class::*field;
};
// The names must equal the control names, since Text_Change finds the handler by them. The power,
// the outdoor temperature and the moisture flag are absent because they have handlers of their
// own.
constexpr SourcePowerField kSourcePowerFields[] = {
    {"Flow", &CalculatePointMaxPFF_Class::Flow},
    {"High_temp", &CalculatePointMaxPFF_Class::High_temp},
    {"High_temp_moister", &CalculatePointMaxPFF_Class::High_temp_moister},
    {"Low_temp", &CalculatePointMaxPFF_Class::Low_temp},
    {"Low_temp_moister", &CalculatePointMaxPFF_Class::Low_temp_moister},
    {"Defrosting", &CalculatePointMaxPFF_Class::Defrosting},
    {"Effichency", &CalculatePointMaxPFF_Class::Effichency},
};

// Null is an expected answer: Text_Change uses it to tell the parameter boxes from the others.
const SourcePowerField* SourcePowerFieldNamed(const std::string& name) {
  for (const SourcePowerField& f : kSourcePowerFields)
    if (name == f.name) return &f;
  return nullptr;
}

// A text that reads completely as a number in the user's locale, within a Single's range; read
// with a comma as a decimal point.
bool SourcePowerNumber(const std::string& text, Single& value) {
  if (!IsNumeric(text)) return false;
  const double v = CDbl(NumValue(std::string_view(text)));
  // A double can hold 1e39, which is beyond a Single, and converting an out-of-range value is
  // undefined in C++, so the test comes before the cast. On failure the caller's value is left
  // untouched.
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return false;
  value = static_cast<Single>(v);
  return true;
}

CalculatePointMaxPFF_Class& SourcePowerEditPoint(CalculateMaxPFF_Class& table, int i) {
  return table.Slot(static_cast<Integer>(i));
}

// Compares exactly, unlike SourcePowerMixed: 5 and 5.0005 are unequal here but count as one value
// there. With one value or none the answer is true.
bool SourcePowerAllEqual(const std::vector<Single>& Values, std::size_t Count) {
  for (std::size_t i = 1; i < Count && i < Values.size(); ++i)
    if (Values[i] != Values[0]) return false;
  return true;
}

// The values differ by more than the window's rounding.
bool SourcePowerMixed(const std::vector<Single>& values) {
  // For an empty list both iterators equal the end, and the test below keeps them from being read.
  // For 20 and 20.0004 the spread is under 0.001, so they are not mixed.
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return low != values.end() && *high - *low > 0.001f;
}

// Takes off the comma and blank that the list loops leave after the last item: "1, 3, " becomes
// "1, 3".
std::string SourcePowerWithoutLastTwo(const std::string& text) {
  return text.size() >= 2 ? text.substr(0, text.size() - 2) : text;
}

}  // namespace

std::vector<int> SourcePowerDialog::SelectedEntries() const {
  std::vector<int> entries;
  // The list belongs to mode 2; what it holds in the other modes is hidden and counts for nothing.
  if (!EditTable || form_ == nullptr || host_ == nullptr || Table().ModeNr != 2) return entries;
  // Only entries with a point behind them count, should list and table differ in length. Callers
  // take two or more entries as a joint edit and anything less as an edit of one point.
  const int count = std::min<int>(F().ListCount(kSourcePowerList), Table().NrOfPoint());
  for (int i = 0; i < count; ++i)
    if (host_->ListSelected(i)) entries.push_back(i);
  return entries;
}

// The user's edits and SetBoxText both arrive here. An unknown name does nothing, and neither does
// a call after the window has closed.
void SourcePowerDialog::Text_Change(const std::string& name, int index) {
  if (!EditTable || form_ == nullptr) return;
  if (SourcePowerFieldNamed(name) != nullptr) {
    Parameter_Change(name, index);
  } else if (name == "ResultIn") {
    ResultIn_Change(index);
  } else if (name == "AntalBrytPunkt_Text") {
    AntalBrytPunkt_Text_Change();
  } else if (name == "DefUteTEmpText") {
    DefUteTEmpText_Change();
  }
}

void SourcePowerDialog::MakeCurrent(int entry) {
  // The marks are set before the click because Brytpunktlista_Click reads them. Unlike SelectList,
  // this runs the click even when the entry was already current, which a refilled or sorted list
  // needs to show its new values.
  F().SetListIndex(kSourcePowerList, entry);
  const int count = F().ListCount(kSourcePowerList);
  for (int i = 0; i < count; ++i) host_->SetListSelected(i, i == entry);
  Brytpunktlista_Click();
}

bool SourcePowerDialog::EnsureCurrentEntry() {
  // Writing the count starts the handler that fills the list and makes entry 0 current. The answer
  // still comes from CurrentPoint at the end, since a count box that does not react leaves the
  // list empty.
  if (F().ListCount(kSourcePowerList) == 0) SetBoxText("AntalBrytPunkt_Text", CStr(Table().NrOfPoint()));
  if (F().ListCount(kSourcePowerList) > 0 && F().ListIndex(kSourcePowerList) < 0) MakeCurrent(0);
  return CurrentPoint() >= 0;
}

// ---- The parameter boxes ----------------------------------------------------------------------

void SourcePowerDialog::Parameter_Change(const std::string& name, int index) {
  const SourcePowerField* field = SourcePowerFieldNamed(name);
  if (field == nullptr || Ready != 1 || !EditTable) return;
  FormAccess& f = F();
  Single value = 0;
  // A half-typed text that is not yet a number changes nothing; the point keeps its last value
  // until the text can be read.
  if (!SourcePowerNumber(f.Text(ControlId(name, index)), value)) return;
  CalculateMaxPFF_Class& t = Table();

  const std::vector<int> selected = SelectedEntries();
  if (selected.size() < 2) {
    // Mode 0 edits point 0, mode 1 the point with the column's number, and mode 2 the point of the
    // current entry.
    int k = 0;
    if (t.ModeNr == 1) {
      k = index;
    } else if (t.ModeNr == 2) {
      if (name == "Low_temp") EnsureCurrentEntry();
      k = CurrentPoint();
      // No break point chosen: the edit has no point to go to.
      if (k < 0) return;
      // The list's click may have shown another point's value in the box meanwhile.
      if (!SourcePowerNumber(f.Text(ControlId(name, index)), value)) return;
    }
    // Stored before Calculate, so that the power shown belongs to the new value.
    SourcePowerEditPoint(t, k).*(field->field) = value;
    SetResultText(index, t.Calculate(static_cast<Integer>(k)));
    // HidePair copies the left column over the right one in mode 0, so the hidden left box has to
    // follow the edit or the old value would return. The nested call has index 0 and stores the
    // same number in point 0 without going further.
    if (index == 1 && t.ModeNr == 0) SetBoxText(name, 0, f.Text(ControlId(name, 1)));
  } else {
    Single shared = 0;
    if (!SourcePowerNumber(f.Text(ControlId(name, 1)), shared)) return;
    // Only the edited field is shared; the other fields of the selected points keep their own
    // values. The texts from Calculate are dropped, as the column shows one text for the whole
    // selection.
    for (int i : selected) {
      SourcePowerEditPoint(t, i).*(field->field) = shared;
      t.Calculate(static_cast<Integer>(i));
    }
    SetResultText(1, SelectionResultText());
  }
  Redraw();
}

// ---- The manual power -------------------------------------------------------------------------

void SourcePowerDialog::ResultIn_Change(int index) {
  if (Ready != 1 || !EditTable) return;
  FormAccess& f = F();
  Single value = 0;
  if (!SourcePowerNumber(f.Text(ControlId("ResultIn", index)), value)) return;
  CalculateMaxPFF_Class& t = Table();
  // With fewer than two entries selected, only the manual medium stores the typed power. For the
  // others this box merely repeats the calculated power, and storing it would replace that number
  // by its displayed text.
  const bool manual = Medium() == kSourcePowerEditManual;

  const std::vector<int> selected = SelectedEntries();
  if (selected.size() >= 2) {
    Single shared = 0;
    if (!SourcePowerNumber(f.Text(ControlId("ResultIn", 1)), shared)) return;
    for (int i : selected) SourcePowerEditPoint(t, i).Result = shared;
    Redraw();
    return;
  }
  if (index == 1 && manual) {
    int k = 0;
    if (t.ModeNr == 0) {
      // Keeps the hidden left box in step. Its own handler stores nothing, because index 0 is
      // acted on only in mode 1.
      SetBoxText("ResultIn", 0, f.Text(ControlId("ResultIn", 1)));
    } else if (t.ModeNr == 1) {
      k = 1;
    } else {
      k = CurrentPoint();
      if (k < 0) return;
    }
    SourcePowerEditPoint(t, k).Result = value;
    Redraw();
    // Result_Change sends this text back to ResultIn, which already holds it, so the chain ends
    // there.
    SetResultText(1, f.Text(ControlId("ResultIn", 1)));
  } else if (index == 0 && t.ModeNr == 1 && manual) {
    SourcePowerEditPoint(t, 0).Result = value;
    Redraw();
    SetResultText(0, f.Text(ControlId("ResultIn", 0)));
  }
}

void SourcePowerDialog::Result_Change(int index) {
  if (!EditTable) return;
  FormAccess& f = F();
  f.SetVisible(ControlId("FrameIndata", 2), Medium() == 0 || Medium() == 1);
  // ResultIn follows each new caption, so it already holds the power shown when the manual medium
  // makes it visible.
  SetBoxText("ResultIn", index, f.Caption(ControlId("Result", index)));
}

// ---- The moisture check boxes -----------------------------------------------------------------

void SourcePowerDialog::High_temp_moister_Check_Click() {
  if (!EditTable) return;
  FormAccess& f = F();
  CalculateMaxPFF_Class& t = Table();
  const bool ticked = f.Value("High_temp_moister_Check") == 1;
  const bool air = Medium() == 0;
  f.SetVisible(ControlId("High_temp_moister", 0), t.ModeNr == 1 && air && ticked);
  f.SetVisible(ControlId("High_temp_moister", 1), ticked && air);
  // Keeps the two boxes equal. The other handler sets this box in turn, finds the value in place
  // and stops.
  SetCheck("Low_temp_moister_Check", kNoIndex, f.Value("High_temp_moister_Check"));
  int k = 0;
  if (t.ModeNr == 2) {
    EnsureCurrentEntry();
    k = CurrentPoint();
    if (k < 0) return;
  }
  SourcePowerEditPoint(t, k).Use_Temp_moister(f.Value("Low_temp_moister_Check") != 0);
}

void SourcePowerDialog::Low_temp_moister_Check_Click() {
  if (!EditTable) return;
  FormAccess& f = F();
  // Value 2, which stands for a selection with differing flags, does not count as ticked, so the
  // moisture boxes hide.
  const bool ticked = f.Value("Low_temp_moister_Check") == 1;
  const bool air = Medium() == 0;
  f.SetVisible(ControlId("Low_temp_moister", 0), Table().ModeNr == 1 && air && ticked);
  f.SetVisible(ControlId("Low_temp_moister", 1), ticked && air);
  // This handler stores no flag itself; the store is in the other box's handler, reached through
  // this write.
  SetCheck("High_temp_moister_Check", kNoIndex, f.Value("Low_temp_moister_Check"));
}

// ---- The break points -------------------------------------------------------------------------

void SourcePowerDialog::AntalBrytPunkt_Text_Change() {
  if (!EditTable) return;
  FormAccess& f = F();
  const std::string text = f.Text("AntalBrytPunkt_Text");
  // Modes 0 and 1 show the dash. It is no count and must not clear the list.
  if (text == "-" || CountReady == 0) return;

  int n = 0;
  double leading = 0;
  bool beyond = false;
  try {
    leading = LeadingNumber(text);
  } catch (const RuntimeError&) {
    beyond = true;  // too large to read: the most there can be, or none for a negative one
  }
  if (beyond) {
    const std::size_t first = text.find_first_not_of(" \t");
    // With no number to limit, the sign decides: the first character that is neither blank nor tab
    // is looked at, and a minus gives 0.
    n = first != std::string::npos && text[first] == '-' ? 0 : kSourcePowerMostEntries;
  } else if (leading > kSourcePowerMostEntries) {
    n = kSourcePowerMostEntries;
  } else {
    const double v = Round(CDbl(NumValue(std::string_view(text))));
    // Held between 0 and 255: 4 stays 4 and -2 becomes 0.
    n = v > kSourcePowerMostEntries ? kSourcePowerMostEntries : v < 0 ? 0 : static_cast<int>(v);
  }

  f.Clear(kSourcePowerList);
  // A count of 0 empties the list but leaves the table's points alone, so a text that passes
  // through 0 while being typed loses none of them.
  if (n <= 0) return;
  Table().NrOfPoint(static_cast<Integer>(n));
  // Entries are numbered from 1 and points from 0: the entry shown as 3 stands for point 2.
  for (int i = 0; i < n; ++i) f.AddItem(kSourcePowerList, EntryText() + CStr(static_cast<Long>(i + 1)));
  // This text is not a number, so the box's handler stores no temperature from it.
  SetBoxText("DefUteTEmpText", "unset");
  MakeCurrent(0);
}

void SourcePowerDialog::Brytpunktlista_Click() {
  if (!EditTable) return;
  FormAccess& f = F();
  CalculateMaxPFF_Class& t = Table();
  const int count = std::min<int>(f.ListCount(kSourcePowerList), t.NrOfPoint());
  // The marks are copied into the points so that they can be found again after a sort, when the
  // same point may stand at another position in the list.
  for (int i = 0; i < count; ++i) SourcePowerEditPoint(t, i).Selected = host_->ListSelected(i);
  // Off while this method writes the outdoor-temperature box; otherwise its handler would take the
  // text for the user's edit and store it again.
  ListReady = 0;

  const std::vector<int> selected = SelectedEntries();
  if (selected.size() < 2) {
    const int k = CurrentPoint();
    if (k >= 0) {
      SetBoxText("DefUteTEmpText", CStr(SourcePowerEditPoint(t, k).OutDoorTemp));
      SetPointOnForm(1, static_cast<Integer>(k));
      f.SetCaption("Label5", EntryText() + CStr(static_cast<Long>(k + 1)) + " : " + OutdoorText() +
                                 f.Text("DefUteTEmpText") + "[°C]");
    }
  } else {
    std::string numbers = EntryText();
    std::string temperatures = OutdoorText();
    std::vector<Single> temps;
    // For entries 1 and 3 at -50 and 10 the label gets "1, 3" and "-50, 10". If all the
    // temperatures are equal, the value is given only once.
    for (int i : selected) {
      const Single temp = SourcePowerEditPoint(t, i).OutDoorTemp;
      numbers += CStr(static_cast<Long>(i + 1)) + ", ";
      temperatures += CStr(temp) + ", ";
      temps.push_back(temp);
    }
    if (SourcePowerAllEqual(temps, temps.size())) {
      temperatures = OutdoorText() + CStr(temps.front()) + ", ";
      SetBoxText("DefUteTEmpText", CStr(temps.front()));
    } else {
      SetBoxText("DefUteTEmpText", "  ");
    }
    SetPointOnForm_Advanced();
    f.SetCaption("Label5", SourcePowerWithoutLastTwo(numbers) + " : " + SourcePowerWithoutLastTwo(temperatures) +
                               "[°C]");
  }
  ListReady = 1;
}

void SourcePowerDialog::SetPointOnForm_Advanced() {
  // The shared values are shown rounded: showing them must not write the rounding back into the
  // points, so the boxes are written with the handlers quiet and the power shown after.
  const Integer ready = Ready;
  Ready = 0;
  for (const SourcePowerField& field : kSourcePowerFields) SetBoxText(field.name, 1, SelectionValueText(field.name));
  // Put back to its earlier value and not simply to 1, so a call during filling leaves the window
  // quiet. It has to precede Redraw, which does nothing at 0.
  Ready = ready;
  SetCheck("High_temp_moister_Check", kNoIndex, CInt(SelectionValueText("High_temp_moister_Check")));
  SetCheck("Low_temp_moister_Check", kNoIndex, CInt(SelectionValueText("Low_temp_moister_Check")));
  SetResultText(1, SelectionResultText());
  Redraw();
}

std::string SourcePowerDialog::SelectionValueText(const std::string& FieldName) const {
  CalculateMaxPFF_Class& t = Table();
  const bool check = FieldName == "High_temp_moister_Check" || FieldName == "Low_temp_moister_Check";
  const SourcePowerField* field = SourcePowerFieldNamed(FieldName);
  const auto valueOf = [&](int i) -> Single {
    CalculatePointMaxPFF_Class& p = SourcePowerEditPoint(t, i);
    if (check) return p.Use_Temp_moister() ? 1.0f : 0.0f;
    return field != nullptr ? p.*(field->field) : 0.0f;
  };
  const std::vector<int> selected = SelectedEntries();
  if (selected.size() >= 2) {
    std::vector<Single> values;
    for (int i : selected) values.push_back(valueOf(i));
    // 20 and 20.0004 show as 20 with two decimals, while 20 and 25 show as two blanks. A set and
    // an unset moisture flag give 2, the value for a check box that is neither on nor off.
    if (SourcePowerMixed(values)) return check ? "2" : "  ";
    return check ? CStr(values.front()) : Format(values.front(), "0.00");
  }
  // With fewer than two entries selected this reads point 0, not the current one; the list's click
  // shows a single entry through SetPointOnForm instead.
  return check ? Format(valueOf(0), "0") : Format(valueOf(0), "0.00");
}

// Reads the stored powers and calculates nothing, so a caller that has changed a field must run
// Calculate on the points first, as Parameter_Change does.
std::string SourcePowerDialog::SelectionResultText() const {
  CalculateMaxPFF_Class& t = Table();
  const std::vector<int> selected = SelectedEntries();
  if (selected.size() >= 2) {
    std::vector<Single> values;
    for (int i : selected) values.push_back(SourcePowerEditPoint(t, i).Result);
    if (SourcePowerMixed(values)) return "  ";
    return Format(values.front(), "0.00");
  }
  return Format(SourcePowerEditPoint(t, 0).Result, "0.00");
}

void SourcePowerDialog::DefUteTEmpText_Change() {
  if (!EditTable) return;
  FormAccess& f = F();
  CalculateMaxPFF_Class& t = Table();
  Single value = 0;
  if (ListReady == 1 && SourcePowerNumber(f.Text("DefUteTEmpText"), value) && t.ModeNr == 2) {
    const std::vector<int> selected = SelectedEntries();
    if (selected.size() >= 2) {
      const int count = std::min<int>(f.ListCount(kSourcePowerList), t.NrOfPoint());
      for (int i = 0; i < count; ++i) {
        CalculatePointMaxPFF_Class& p = SourcePowerEditPoint(t, i);
        p.Selected = host_->ListSelected(i);
        if (p.Selected) {
          p.OutDoorTemp = value;
          t.Calculate(static_cast<Integer>(i));
        }
      }
      // List marks belong to positions, so they are cleared before the sort and set again from the
      // points' Selected flags. With -50, -10, 10 and 50, selecting the first two and typing 20
      // gives 10, 20, 20, 50, and the marks move to the second and third entries.
      for (int i = 0; i < f.ListCount(kSourcePowerList); ++i) host_->SetListSelected(i, false);
      t.Sort();
      for (int i = 0; i < count; ++i)
        if (SourcePowerEditPoint(t, i).Selected) host_->SetListSelected(i, true);
      Brytpunktlista_Click();
    } else {
      const int k = f.ListIndex(kSourcePowerList);
      const double shownCount = CDbl(NumValue(std::string_view(f.Text("AntalBrytPunkt_Text"))));
      if (k >= 0 && k < shownCount && k < t.NrOfPoint()) {
        SourcePowerEditPoint(t, k).OutDoorTemp = value;
        // The order is checked but not changed here: on the way to 15 the text reads 1, and a sort
        // at that moment could move the point away from the entry being edited.
        ChckOrder();
      } else if (f.ListCount(kSourcePowerList) > 0) {
        MsgBox("Välj punkt innan ändring!", vbOKOnly);
        // Nothing was stored, so the diagram need not be drawn again.
        return;
      } else {
        SourcePowerEditPoint(t, 0).OutDoorTemp = value;
      }
    }
  }
  Redraw();
}

void SourcePowerDialog::ChckOrder() {
  if (!EditTable) return;
  FormAccess& f = F();
  CalculateMaxPFF_Class& t = Table();
  for (int i = 1; i < t.NrOfPoint(); ++i) {
    // Equal neighbours are in order: -10 followed by -10 passes, 10 followed by -10 does not. The
    // first wrong pair is enough to lock OK and offer sorting; a single point always passes.
    if (SourcePowerEditPoint(t, i - 1).OutDoorTemp > SourcePowerEditPoint(t, i).OutDoorTemp) {
      f.SetEnabled("ok", false);
      f.SetEnabled("Sort_Command", true);
      f.SetCaption("InfoLabel", "punkterna ligger ej i ordning! Tryck på sortera!");
      return;
    }
  }
  f.SetEnabled("ok", true);
  f.SetEnabled("Sort_Command", false);
  f.SetCaption("InfoLabel", "");
}

void SourcePowerDialog::Sort_Command_Click() {
  if (!EditTable) return;
  FormAccess& f = F();
  Table().Sort();
  // Sorting has settled the order, so the controls get the same state as when ChckOrder finds no
  // wrong pair.
  f.SetEnabled("ok", true);
  f.SetEnabled("Sort_Command", false);
  f.SetCaption("InfoLabel", "");
  // Positions may now stand for other points, so the first entry is made current to fill the boxes
  // anew.
  if (f.ListCount(kSourcePowerList) > 0) MakeCurrent(0);
}

}  // namespace qn7
