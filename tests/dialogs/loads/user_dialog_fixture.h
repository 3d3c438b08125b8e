/*
 * Builds an in-memory form, a recording host and a real UserDialog, so that tests can drive the
 * dialog through its events and read back the results. Control state such as text, value and
 * visibility is read from the form; positions, sizes, colours and the window's calls are read from
 * the host. The rig fills the form, gives the host its pointer to the dialog and routes form
 * events into OnEvent. Open must run before a test types or clicks, because it runs the dialog's
 * load and activation.
 */
#pragma once
// The older internal-loads dialog User on a map form that holds its controls as designed, with a
// host that records what the dialog asks of the window and closes and loads the dialog as the
// window does. The form's events go to the dialog.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/loads/user_dialog.h"
#include "platform/form_access.h"

namespace qn7::test {

// The controls of User with their kinds and design values.
inline void AddUserControls(MapFormAccess& f) {
  // Both index bounds are inclusive, so 0 to 3 adds four boxes. The text is assigned through the
  // reference Add returns, not through SetText.
  auto boxes = [&](const char* name, int first, int last, const char* text) {
    for (int i = first; i <= last; ++i) f.Add(name, "TextBox", i).text = text;
  };
  auto many = [&](const char* name, const char* kind, int first, int last) {
    for (int i = first; i <= last; ++i) f.Add(name, kind, i);
  };
  for (int g = 0; g <= 2; ++g) {
    boxes(kUserValueRows[g], 0, 3, "0");
    boxes(kUserEnergyRows[g], 0, 3, "0");
    boxes(kUserPowerRows[g], 0, 3, "0");
  }
  boxes("KYvalueEl", 0, 3, "0");
  boxes("KYvalueCool", 0, 3, "0");
  // Even indices get 10 and odd ones 14, so the four boxes read 10, 14, 10, 14.
  for (int k = 0; k <= 3; ++k) f.Add("KYvalueTime", "TextBox", k).text = k % 2 == 0 ? "10" : "14";
  f.Add("Rumstypsnr", "TextBox").text = "1";
  f.Add("typnamn", "TextBox").text = "*";
  f.Add("Aktyta", "TextBox");
  f.Add("LPersonVärmeVal", "TextBox");
  f.Add("WorkingDayNr", "TextBox");
  boxes("tvarde", 0, 1, "0");
  boxes("NamnSh", 0, 7, "- Namn -");
  boxes("EditSh", 0, 7, "Editera");
  boxes("DelSh", 0, 7, "Ta bort");
  many("vbel", "CheckBox", 0, 4);
  for (const char* c : {"TWOZONE", "PersonVariated", "CoolDisp", "Sollast", "heaton", "coolon", "TermoCtrl", "Check2"})
    f.Add(c, "CheckBox");
  f.Add("A_Sam", "CheckBox").value = 1;
  f.Add("Ene_Eff", "CheckBox").value = 1;
  many("meas", "OptionButton", 0, 1);
  // A selected option button holds -1, whereas a ticked check box holds 1. Index 0 is the percent
  // choice, so the share starts in percent.
  f.At(ControlId("meas", 0)).value = -1;
  MapFormAccess::Control& scroll = f.Add("VScroll1", "VScrollBar");
  scroll.value = 1;
  scroll.min = 1;
  scroll.max = 1;
  for (const char* c : {"OK_knapp", "cancel_knapp", "ChPara", "skrivut", "Command1", "EditCoolDisp", "CoolDishVOk",
                        "CoolDishVCancel", "Special", "CancelSpecial", "UseAdvanceMenu"})
    f.Add(c, "CommandButton");
  many("New_rt", "CommandButton", 0, 1);
  many("WorkingDay_Weekend", "CommandButton", 0, 3);
  many("DelAllSc", "CommandButton", 0, 1);
  many("hlp", "CommandButton", 0, 24);
  many("tid", "CommandButton", 0, 7);
  for (const char* c : {"Label2", "Label3", "Label4", "Label5", "Label12", "LPersonVärme", "LPersonVärmes", "Kyldisk",
                        "KYvalueL1", "KYvalueL6", "rst"})
    f.Add(c, "Label");
  f.Add("Label1", "Label", 0);
  many("sam", "Label", 0, 5);
  many("wa", "Label", 0, 2);
  many("tex", "Label", 0, 3);
  // The indices start at 2 here and at 6 for the next array; a lookup below that finds no control
  // added by this function.
  many("textvbel", "Label", 2, 6);
  many("text", "Label", 6, 7);
  f.Add("KYvalueL2", "Label", 0);
  many("KYvalueL3", "Label", 0, 2);
  many("KYvalueL4", "Label", 0, 1);
  many("KYvalueL5", "Label", 0, 3);
  many("Shedule", "PictureBox", 0, 7);
  for (const char* c : {"CoolDishV", "SpecialW", "Utskrift", "simple", "HAndel"}) f.Add(c, "PictureBox");
  f.At("CoolDishV").visible = false;
  f.At("SpecialW").visible = false;
  many("Shape2", "Shape", 0, 2);
  f.Add("ShapeBac", "Shape");
  f.Add("HAndelvalue", "Shape");
  f.Add("Infolist", "ListBox");
}

// Records the window's side; Unload and LoadHidden run the dialog's own handlers, as the window does.
class RecordingUserHost : public UserHost {
 public:
  // Not owned. While it is null, Unload and LoadHidden only count.
  UserDialog* dialog = nullptr;
  int unloads = 0, hiddenLoads = 0, loadsDialogOpened = 0;
  bool locked = false;
  int resultsInFiguresEnabled = 0;
  // The keys are DescribeControl's text, with the index in brackets for array members: "wa(0)",
  // but plain "Aktyta".
  std::map<std::string, int> lefts, tops;
  std::map<std::string, std::pair<int, int>> sizes;
  std::map<std::string, std::int32_t> fills, fores;
  std::map<std::string, bool> bold;
  std::vector<int> drawnSlots;
  // Reported as the full length of the share bar: a share of 30 out of 120 gives 2895 × 30 / 120 =
  // 723.75, recorded as 724.
  int barWidth = 2895;

  void Unload() override {
    ++unloads;
    if (dialog != nullptr) dialog->Form_Unload();
  }
  void LoadHidden() override {
    ++hiddenLoads;
    // Only the load handler runs; no activation follows, unlike in the rig's Open.
    if (dialog != nullptr) dialog->Form_Load();
  }
  void LockMainWindow(bool lock) override { locked = lock; }
  void EnableResultsInFigures() override { ++resultsInFiguresEnabled; }
  void SetBusyPointer(bool) override {}
  void CenterInMainWindow(int, int) override {}
  void OpenLoadsDialog() override { ++loadsDialogOpened; }
  void SetLeft(const ControlId& id, int left) override { lefts[DescribeControl(id)] = left; }
  void SetTop(const ControlId& id, int top) override { tops[DescribeControl(id)] = top; }
  void SetSize(const ControlId& id, int width, int height) override {
    // A negative width or height means "leave as it is". A first call with -1 and 30 records 0 and
    // 30, and a later 325 and -1 makes it 325 and 30.
    auto& s = sizes[DescribeControl(id)];
    if (width >= 0) s.first = width;
    if (height >= 0) s.second = height;
  }
  void SetFillColor(const ControlId& id, std::int32_t colour) override { fills[DescribeControl(id)] = colour; }
  std::int32_t FillColor(const ControlId& id) const override {
    // Uses find because the method is const and operator[] would insert an entry. A control never
    // filled reads as 0.
    const auto it = fills.find(DescribeControl(id));
    return it == fills.end() ? 0 : it->second;
  }
  void SetForeColor(const ControlId& id, std::int32_t colour) override { fores[DescribeControl(id)] = colour; }
  void SetBold(const ControlId& id, bool b) override { bold[DescribeControl(id)] = b; }
  void DrawSchedule(int slot, const Shema&, const std::string&, const std::string&) override {
    drawnSlots.push_back(slot);
  }
  int ShareBarWidth() const override { return barWidth; }
};

// The form, the host and the dialog wired together.
struct UserDialogRig {
  // The order of these members matters: dialog is constructed from form and host, so both must be
  // declared before it.
  MapFormAccess form{kUserFormName};
  RecordingUserHost host;
  UserDialog dialog{form, host};

  UserDialogRig() {
    AddUserControls(form);
    host.dialog = &dialog;
    // The handler captures this and the host holds the dialog's address, so a rig must stay where
    // it was built; copying or moving it would leave both pointing at the old one.
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      dialog.OnEvent(name, index, event);
    });
  }
  // The menu's opening: load, then the activation.
  void Open() {
    dialog.Form_Load();
    dialog.Form_Activate();
  }
  // The user's typing into a box, and leaving it.
  void Type(const ControlId& box, const std::string& text) {
    // The text goes in first, so the LostFocus handler works on the new content: "2,50" typed into
    // bvarde is then rewritten as "2.5".
    form.SetText(box, text);
    dialog.OnEvent(std::string(box.name), box.index, "LostFocus");
  }
  void Click(const std::string& name, int index = kNoIndex) { dialog.OnEvent(name, index, "Click"); }
  // A check box ticked or cleared with the mouse.
  void Tick(const ControlId& box, int value) {
    // The value must change before MouseUp, which is what converts the persons row. SetValue alone
    // acts like the keyboard and changes only the unit and colours.
    form.SetValue(box, value);
    dialog.OnEvent(std::string(box.name), box.index, "MouseUp");
  }
  std::string Text(const ControlId& box) const { return form.Text(box); }
};

}  // namespace qn7::test
