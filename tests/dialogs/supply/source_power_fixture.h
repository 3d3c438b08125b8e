/*
 * Keeps one form and one host per test, while the dialog itself comes from
 * `CalculateMaxPower_fromFluid()` and is shared by everyone who calls it. `SetUp` resets that
 * dialog and fills the form; `Open` then hands the form and the host to `Form_Load`, so it has to
 * run before the helpers that act as the user. Those helpers change `form_` or the host's marks
 * and then call the dialog, and `Text`, `Caption` and `Shown` read the outcome back from the same
 * form.
 */
#pragma once
// The source power window's logic on a map form that has the window's named controls, with a
// host that records the diagram and keeps the break-point list's selection marks. The user's
// actions write a control and run its handler, as the window passes them on.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "dialogs/supply/source_power_dialog.h"
#include "model/hvac/calculate_max_pff_class.h"
#include "model/input/bv_input.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "support/state_fixture.h"

namespace qn7::test {

class SourcePowerTestHost : public SourcePowerHost {
 public:
  RecordingCanvas canvas{4935, 2655};
  std::map<int, bool> marks;
  int stored = 0;

  Canvas* TempCurv() override { return &canvas; }
  // An entry that was never marked counts as not selected. `find` is used because `operator[]`
  // would insert the entry and cannot be called in a const method.
  bool ListSelected(int entry) const override {
    const auto it = marks.find(entry);
    return it != marks.end() && it->second;
  }
  void SetListSelected(int entry, bool on) override { marks[entry] = on; }
  void TableStored() override { ++stored; }
};

inline void AddSourcePowerControls(MapFormAccess& f) {
  f.SetCaption("", "Calculate power from fluid and gases");
  for (const char* label : {"Label4", "Label5", "Flow_Label", "Label2", "Label6", "InfoLabel"}) f.Add(label, "Label");
  f.At("Label5").caption = "------";
  for (int i = 0; i <= 11; ++i) f.Add("Label1", "Label", i);
  // These label arrays have elements 0, 1 and 3 but no 2, so a plain loop up to 3 would name a
  // control that was never added.
  for (int i : {0, 1, 3}) {
    f.Add("High_temp_Label", "Label", i);
    f.Add("Low_temp_Label", "Label", i);
  }
  f.Add("Label3", "Label", 0);
  for (const char* combo : {"Media", "Flowsort", "DefrostingSort", "ResultSort"}) f.Add(combo, "ComboBox");
  f.Add("Frame4", "Frame");
  for (int i = 0; i <= 5; ++i) f.Add("FrameIndata", "Frame", i);
  for (int i = 0; i <= 2; ++i) {
    f.Add("Option1", "OptionButton", i);
    f.Add("KurvVal_Check", "CheckBox", i);
  }
  for (const char* box :
       {"Flow", "High_temp", "High_temp_moister", "Low_temp", "Low_temp_moister", "Defrosting", "Effichency", "ResultIn"})
    for (int i = 0; i <= 1; ++i) f.Add(box, "TextBox", i);
  for (int i = 0; i <= 1; ++i) f.Add("Result", "Label", i).caption = "-";
  f.Add("AntalBrytPunkt_Text", "TextBox").text = "-";
  f.Add("DefUteTEmpText", "TextBox");
  // Added disabled, as `Sort_Command` is below, so a test that finds one enabled knows that
  // something enabled it after the set-up.
  for (const char* check : {"VaiiationAsINRealCheck", "High_temp_moister_Check", "Low_temp_moister_Check"})
    f.Add(check, "CheckBox").enabled = false;
  for (const char* button : {"FetrchFlow", "Sort_Command", "ok", "Cancel"}) f.Add(button, "CommandButton");
  f.At("Sort_Command").enabled = false;
  f.Add("TempCurv", "PictureBox");
  f.Add("Brytpunktlista", "ListBox");
}

class SourcePowerTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    resetCalculateMaxPower_fromFluid();
    Bv().Bv_Totalyta = 1000.0f;
    AddSourcePowerControls(form_);
  }
  // The dialog outlives the fixture, so it is reset here too; otherwise the next user of it would
  // meet this test's state.
  void TearDown() override {
    resetCalculateMaxPower_fromFluid();
    StateTest::TearDown();
  }

  SourcePowerDialog& Open() {
    SourcePowerDialog& d = CalculateMaxPower_fromFluid();
    d.Form_Load(form_, host_);
    return d;
  }
  SourcePowerDialog& D() { return CalculateMaxPower_fromFluid(); }
  // Dereferences `EditTable` unchecked, so `Edit` and `P` may be used only once the dialog has a
  // table to edit.
  CalculateMaxPFF_Class& Edit() { return *D().EditTable; }
  CalculatePointMaxPFF_Class& P(Integer i) { return *Edit().Point(i); }

  // ---- What the user does.
  void Type(const char* box, int index, const std::string& text) {
    // The text goes in before the handler runs, because `Text_Change` is told only which box
    // changed, not what it holds.
    form_.SetText(ControlId(box, index), text);
    D().Text_Change(box, index);
  }
  void Type(const char* box, const std::string& text) { Type(box, kNoIndex, text); }
  void Choose(const char* list, int index) {
    form_.SetListIndex(list, index);
    // A `std::string` makes the comparisons below compare characters; two `const char*` would
    // compare addresses. A name outside these four still moves the list index but runs no handler.
    const std::string name = list;
    if (name == "Media") D().Media_Click();
    if (name == "Flowsort") D().Flowsort_Click();
    if (name == "DefrostingSort") D().DefrostingSort_Click();
    if (name == "ResultSort") D().ResultSort_Click();
  }
  void ChooseMode(int mode) {
    // All three buttons are written before the click, so the handler finds exactly one chosen:
    // mode 1 gives 0, -1, 0. Option buttons take -1 for on, the check boxes in `Tick` take 1.
    for (int i = 0; i <= 2; ++i) form_.SetValue(ControlId("Option1", i), i == mode ? -1 : 0);
    D().Option1_Click(mode);
  }
  void Tick(int curve, bool on = true) {
    form_.SetValue(ControlId("KurvVal_Check", curve), on ? 1 : 0);
    D().KurvVal_Check_Click(curve);
  }
  // Clicks the list: these entries selected, `current` the current one.
  void ClickEntries(std::initializer_list<int> entries, int current) {
    // Old marks go first, so the selection is exactly `entries`: after {1, 2}, a click with {3}
    // leaves 1 and 2 in the map as false. `current` is set separately and need not be among them.
    for (auto& [entry, on] : host_.marks) on = false;
    for (int e : entries) host_.marks[e] = true;
    form_.SetListIndex("Brytpunktlista", current);
    D().Brytpunktlista_Click();
  }

  std::string Text(const char* box, int index = kNoIndex) { return form_.Text(ControlId(box, index)); }
  std::string Caption(const char* label, int index = kNoIndex) { return form_.Caption(ControlId(label, index)); }
  bool Shown(const char* name, int index = kNoIndex) { return form_.Visible(ControlId(name, index)); }

  MapFormAccess form_{kSourcePowerFormName};
  SourcePowerTestHost host_;
};

}  // namespace qn7::test
