/*
 * Opens the source power window on a working copy, switches its modes, shows the powers and closes
 * it again. Form_Load has to come first, since it sets the form, the host and EditTable that the
 * other methods share; ok_Click and Cancel_Click drop all three. Small helpers compare, write and
 * then run the control's handler, so one write can set off a chain that ends where the value is
 * already in place. While Ready is 0 the parameter boxes store nothing and Redraw draws nothing,
 * which lets the window be filled without the values being taken for edits.
 */
#include "dialogs/supply/source_power_dialog.h"

#include <memory>
#include <string>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/hvac/calculate_point_max_pff_class.h"
#include "platform/form_access.h"
#include "settings/std_lang_class.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kSourcePowerManual = 2;

// The one dialog lives behind a function-local static pointer, empty until the first call of
// CalculateMaxPower_fromFluid. A reset destroys the dialog, so a reference obtained before it must
// not be used after it.
std::unique_ptr<SourcePowerDialog>& SourcePowerKept() {
  static std::unique_ptr<SourcePowerDialog> kept;
  return kept;
}

}  // namespace

SourcePowerDialog& CalculateMaxPower_fromFluid() {
  std::unique_ptr<SourcePowerDialog>& kept = SourcePowerKept();
  if (!kept) kept = std::make_unique<SourcePowerDialog>();
  return *kept;
}

void resetCalculateMaxPower_fromFluid() { SourcePowerKept().reset(); }

// Raises the runtime's object-not-set error instead of following a null pointer, as would happen
// before Form_Load and after OK or Cancel.
FormAccess& SourcePowerDialog::F() const {
  if (form_ == nullptr) Raise(Err::ObjectNotSet);
  return *form_;
}

CalculateMaxPFF_Class& SourcePowerDialog::Table() const {
  if (!EditTable) Raise(Err::ObjectNotSet);
  return *EditTable;
}

Integer SourcePowerDialog::Medium() const { return static_cast<Integer>(F().ListIndex("Media")); }

// The list's index can be -1, or lie beyond the table when list and table differ in length. Both
// give -1, so a result of 0 or more can be used directly as a point number.
int SourcePowerDialog::CurrentPoint() const {
  const int k = F().ListIndex("Brytpunktlista");
  return k >= 0 && k < Table().NrOfPoint() ? k : -1;
}

Integer SourcePowerDialog::ColumnPoint(int column) const {
  switch (Table().ModeNr) {
    case 1:
      return static_cast<Integer>(column == 0 ? 0 : 1);
    case 2:
      // With index 3 current, column 1 gives 3 and column 0 gives 0.
      return static_cast<Integer>(column == 1 && CurrentPoint() >= 0 ? CurrentPoint() : 0);
    default:
      return 0;
  }
}

// ---- Writing controls as the user's edits do --------------------------------------------------

void SourcePowerDialog::SetBoxText(const std::string& name, int index, const std::string& text) {
  const ControlId id(name, index);
  // Equal text ends the chain of handlers: Result writes ResultIn, whose handler may write Result
  // again, and that write finds its text in place. The control is set before its handler runs
  // because the handler reads the value back from the control.
  if (F().Text(id) == text) return;
  F().SetText(id, text);
  Text_Change(name, index);
}

void SourcePowerDialog::SetCheck(const std::string& name, int index, double value) {
  const ControlId id(name, index);
  // The two moisture boxes set each other, so without this test their handlers would call one
  // another without end.
  if (F().Value(id) == value) return;
  F().SetValue(id, value);
  if (name == "High_temp_moister_Check") {
    High_temp_moister_Check_Click();
  } else if (name == "Low_temp_moister_Check") {
    Low_temp_moister_Check_Click();
  } else if (name == "KurvVal_Check") {
    KurvVal_Check_Click(index);
  }
}

void SourcePowerDialog::SetResultText(int index, const std::string& text) {
  const ControlId id("Result", index);
  if (F().Caption(id) == text) return;
  F().SetCaption(id, text);
  Result_Change(index);
}

void SourcePowerDialog::SelectList(const std::string& list, int index) {
  if (F().ListIndex(list) == index) return;
  F().SetListIndex(list, index);
  if (list == "Media") {
    Media_Click();
  } else if (list == "Flowsort") {
    Flowsort_Click();
  } else if (list == "DefrostingSort") {
    DefrostingSort_Click();
  } else if (list == "ResultSort") {
    ResultSort_Click();
  }
}

// ---- Opening ----------------------------------------------------------------------------------

void SourcePowerDialog::Form_Load(FormAccess& f, SourcePowerHost& host) {
  form_ = &f;
  host_ = &host;
  EditTable = std::make_unique<CalculateMaxPFF_Class>();
  EditTable->CopyOf(SourcePowerTable());
  // Stays 0 until both columns are filled: Media_Click then stores nothing and shows no powers,
  // and Parameter_Change ignores the boxes as they are written.
  Ready = 0;

  std::string name;
  // The first-capital rule would turn the unit labels' "°C" into "°c".
  StdLang().SetForm(f, "", name, "°C");
  const std::string title = StdLang().S_FirstLarge("caption", kSourcePowerFormName);
  // Without the window's language file the key itself comes back: the design title stays.
  if (LCase(title) != "caption") f.SetCaption("", title);

  CalculateMaxPFF_Class& t = Table();
  t.Set_Medialist(f, "Media");
  t.Set_Flowsortlist(f, "Flowsort");
  t.Set_DefrostingSortlist(f, "DefrostingSort");
  t.Set_ResultSortlist(f, "ResultSort");
  SelectList("Media", t.Media);
  SelectList("Flowsort", t.Flowsort);
  SelectList("DefrostingSort", t.DefrostingSort);
  SelectList("ResultSort", t.ResultSort);

  const int mode = t.ModeNr;
  for (int i = 0; i <= 2; ++i)
    if (i != mode) f.SetValue(ControlId("Option1", i), 0);
  // Option1_Click returns at once here because the mode already equals ModeNr. A stored table
  // therefore keeps its points and does not get the starting temperatures that SetMode gives.
  if (f.Value(ControlId("Option1", mode)) == 0) {
    f.SetValue(ControlId("Option1", mode), -1);
    Option1_Click(mode);
  }

  // Both columns are filled before HidePair, which in mode 0 copies the left column's texts into
  // the right one.
  SetPointOnForm(0, 0);
  SetPointOnForm(1, static_cast<Integer>(mode == 1 ? 1 : 0));
  HidePair(mode == 1);
  Ready = 1;
  if (mode == 2) SetBoxText("AntalBrytPunkt_Text", CStr(t.NrOfPoint()));
  Redraw();
}

// Fills one column from one point, without the two-decimal rounding used for several selected
// points. In mode 2 the list's click passes the current entry, so a box that stores its text again
// stores it in the same point.
void SourcePowerDialog::SetPointOnForm(int IndexForm, Integer IndexData) {
  Table().Slot(IndexData);
  // Held here: the follow-on handlers may not drop it while its fields are read.
  const std::shared_ptr<CalculatePointMaxPFF_Class> p = Table().Point(IndexData);
  SetBoxText("Flow", IndexForm, CStr(p->Flow));
  SetBoxText("High_temp", IndexForm, CStr(p->High_temp));
  SetBoxText("High_temp_moister", IndexForm, CStr(p->High_temp_moister));
  SetBoxText("Low_temp", IndexForm, CStr(p->Low_temp));
  SetBoxText("Low_temp_moister", IndexForm, CStr(p->Low_temp_moister));
  SetBoxText("Defrosting", IndexForm, CStr(p->Defrosting));
  SetBoxText("Effichency", IndexForm, CStr(p->Effichency));
  // Read once before either box is written, because the first SetCheck can run the handler that
  // sets the other box and stores the flag in a point.
  const double moisture = p->Use_Temp_moister() ? 1 : 0;
  SetCheck("High_temp_moister_Check", kNoIndex, moisture);
  SetCheck("Low_temp_moister_Check", kNoIndex, moisture);
}

// ---- Modes ------------------------------------------------------------------------------------

void SourcePowerDialog::Option1_Click(int index) {
  // Choosing the mode already shown changes nothing and leaves the window reacting.
  if (!EditTable || index == Table().ModeNr) return;
  Ready = 0;
  SetMode(static_cast<Integer>(index));
}

void SourcePowerDialog::SetMode(Integer NewMode) {
  CalculateMaxPFF_Class& t = Table();
  if (NewMode == t.ModeNr) return;
  const Integer old = t.ModeNr;
  CountReady = 0;
  ListReady = 0;
  // Set before the boxes are written, because their handlers, SelectedEntries and HidePair choose
  // by it.
  t.ModeNr = NewMode;

  const auto temperatures = [&t](std::initializer_list<Single> temps) {
    Integer i = 0;
    for (Single temp : temps) t.Slot(i++).OutDoorTemp = temp;
  };
  // Copies point 0 over the later points: with a count of 4, slots 1, 2 and 3 are filled and what
  // they held is lost.
  const auto copiesOfFirst = [&t](Integer count) {
    t.NrOfPoint(count);
    const CalculatePointMaxPFF_Class& first = t.Slot(0);
    for (Integer i = 1; i < count; ++i) t.Slot(i).CopyOf(&first, i);
  };
  // The count handler ignores a dash. It also makes the box differ from the next count, so a
  // return to mode 2 writes 4 as a change and the list is filled anew.
  std::string countText = "-";
  if (NewMode == 1) {
    // From mode 2 the first two break points stay as they are.
    t.NrOfPoint(2);
    // Coming from mode 0, the summer value starts as a copy of point 0. The outdoor temperatures
    // become -10 and 10 whichever mode came before.
    if (old == 0) t.Slot(1).CopyOf(&t.Slot(0), 1);
    temperatures({-10.0f, 10.0f});
    SetPointOnForm(0, 0);
    SetPointOnForm(1, 1);
    HidePair(true);
    F().SetVisible("Label5", false);
  } else if (NewMode == 2) {
    copiesOfFirst(4);
    temperatures({-50.0f, -10.0f, 10.0f, 50.0f});
    // In mode 1 the right column showed point 1, so it has to be filled from point 0 here.
    if (old == 1) SetPointOnForm(1, 0);
    HidePair(false);
    F().SetVisible("Label5", true);
    countText = CStr(t.NrOfPoint());
  } else {
    t.NrOfPoint(1);
    SetPointOnForm(1, 0);
    HidePair(false);
    F().SetVisible("Label5", false);
  }

  // Only now may the count box react: in mode 2 its handler fills the list with four entries and
  // makes the first one current. Ready, put to 0 by Option1_Click, goes to 1 after that, so these
  // writes store no parameter values.
  CountReady = 1;
  SetBoxText("AntalBrytPunkt_Text", countText);
  Ready = 1;
  Redraw();
  ListReady = 1;
}

// ---- Visibility -------------------------------------------------------------------------------

void SourcePowerDialog::HidePair(bool Pair) {
  // What shows depends on the pair, the medium, the mode and the moisture ticks, so this must run
  // again when the mode or medium changes. In mode 1 with medium 0 and both ticks set, both
  // columns show their moisture boxes; medium 1 hides those, and medium 2 puts ResultIn in place
  // of the flow and result controls.
  FormAccess& f = F();
  const Integer m = Medium();
  const bool P = Pair;
  const bool HC = f.Value("High_temp_moister_Check") == 1;
  const bool LC = f.Value("Low_temp_moister_Check") == 1;
  const Integer M = Table().ModeNr;

  for (int i = 0; i <= 9; ++i) f.SetVisible(ControlId("Label1", i), P && m < 2);
  for (int i = 10; i <= 11; ++i) f.SetVisible(ControlId("Label1", i), P);

  // Column 0 mirrors point 0 only in mode 0; in mode 2 the right column shows break points, which
  // the left column's values must not overwrite.
  if (!P && M == 0) {
    for (const char* name :
         {"High_temp", "Flow", "High_temp_moister", "Low_temp", "Low_temp_moister", "Effichency", "Defrosting"})
      SetBoxText(name, 1, f.Text(ControlId(name, 0)));
  }

  const auto show = [&f](const char* name, int index, bool on) { f.SetVisible(ControlId(name, index), on); };
  for (int i : {0, 1, 2, 5}) show("FrameIndata", i, m < 2);
  show("Flow_Label", kNoIndex, m < 2);
  show("Flow", 1, m < 2);
  show("Result", 1, m < 2);
  show("FrameIndata", 3, m == 0);
  show("Flow", 0, P && m < 2);
  show("Result", 0, P && m < 2);
  for (const char* name : {"High_temp", "Low_temp", "Effichency", "Defrosting"}) show(name, 0, P);
  show("High_temp_moister", 0, P && HC && m == 0);
  show("High_temp_moister", 1, HC && m == 0);
  show("High_temp_Label", 3, HC && m == 0);
  show("Low_temp_moister", 0, P && LC && m == 0);
  show("Low_temp_moister", 1, LC && m == 0);
  show("Low_temp_Label", 3, LC && m == 0);
  show("High_temp_moister_Check", kNoIndex, m == 0);
  show("Low_temp_moister_Check", kNoIndex, m == 0);
  show("ResultIn", 0, P && m == 2);
  show("ResultIn", 1, m == 2);
  for (const char* name : {"Label2", "AntalBrytPunkt_Text", "Brytpunktlista", "DefUteTEmpText", "Label6"})
    show(name, kNoIndex, M == 2);
}

// ---- Medium and units -------------------------------------------------------------------------

void SourcePowerDialog::ShowResults() {
  CalculateMaxPFF_Class& t = Table();
  const std::vector<int> selected = SelectedEntries();
  if (selected.size() >= 2) {
    // Each selected point is calculated first, because SelectionResultText only reads the stored
    // powers. The left column shows point 0 in this case.
    for (int i : selected) t.Calculate(static_cast<Integer>(i));
    SetResultText(0, t.Calculate(0));
    SetResultText(1, SelectionResultText());
    return;
  }
  SetResultText(0, t.Calculate(ColumnPoint(0)));
  SetResultText(1, t.Calculate(ColumnPoint(1)));
}

void SourcePowerDialog::Media_Click() {
  if (!EditTable) return;
  FormAccess& f = F();
  if (Ready != 0) {
    Table().Media = Medium();
    ShowResults();
  }
  HidePair(Table().ModeNr == 1);
  const bool manual = Medium() == kSourcePowerManual;
  // The ticks are removed as well as the boxes disabled, since Redraw goes by the tick and not by
  // whether the box is enabled.
  if (manual) {
    SetCheck("KurvVal_Check", 1, 0);
    SetCheck("KurvVal_Check", 2, 0);
  }
  const bool fluid = Medium() == 0 || Medium() == 1;
  f.SetEnabled(ControlId("KurvVal_Check", 1), fluid);
  f.SetEnabled(ControlId("KurvVal_Check", 2), fluid);
  Redraw();
}

void SourcePowerDialog::UnitList_Click() { ShowResults(); }

void SourcePowerDialog::Flowsort_Click() {
  if (!EditTable) return;
  Table().Flowsort = static_cast<Integer>(F().ListIndex("Flowsort"));
  UnitList_Click();
  Redraw();
}

void SourcePowerDialog::DefrostingSort_Click() {
  if (!EditTable) return;
  Table().DefrostingSort = static_cast<Integer>(F().ListIndex("DefrostingSort"));
  UnitList_Click();
  Redraw();
}

void SourcePowerDialog::ResultSort_Click() {
  if (!EditTable) return;
  Table().ResultSort = static_cast<Integer>(F().ListIndex("ResultSort"));
  UnitList_Click();
}

// ---- OK and Cancel ----------------------------------------------------------------------------

void SourcePowerDialog::ok_Click() {
  if (!EditTable) return;
  CalculateMaxPFF_Class& table = SourcePowerTable();
  table.CopyOf(*EditTable);
  table.CalculateAll();
  EditTable.reset();
  Ready = 0;
  MarkProjectChanged();
  // Kept in a local because host_ is cleared before the call. TableStored thus meets a dialog that
  // has already let go of its form and working copy.
  SourcePowerHost* host = host_;
  form_ = nullptr;
  host_ = nullptr;
  if (host != nullptr) host->TableStored();
}

void SourcePowerDialog::Cancel_Click() {
  // With EditTable gone, the handlers that test it return at once if an event still arrives.
  EditTable.reset();
  Ready = 0;
  form_ = nullptr;
  host_ = nullptr;
}

// ---- The diagram ------------------------------------------------------------------------------

void SourcePowerDialog::Redraw() {
  // Handlers can call this at any time: nothing is drawn during filling, after closing or while
  // the host has no picture.
  if (Ready == 0 || !EditTable || host_ == nullptr) return;
  Canvas* picture = host_->TempCurv();
  if (picture == nullptr) return;
  FormAccess& f = F();
  std::array<bool, 3> shown{};
  for (int i = 0; i <= 2; ++i) shown[static_cast<std::size_t>(i)] = f.Value(ControlId("KurvVal_Check", i)) == 1;
  Diagram.DrawChosen(*picture, Table(), shown, f.Text("ResultSort"), f.Text("Flowsort"));
}

void SourcePowerDialog::KurvVal_Check_Click(int /*index*/) { Redraw(); }

}  // namespace qn7
