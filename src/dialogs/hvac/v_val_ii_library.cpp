#include "dialogs/hvac/v_val_ii_dialog.h"

#include <cstddef>
#include <string>
#include <vector>

#include "calc/climate_system_file.h"
#include "dialogs/hvac/climate_system_library.h"
#include "dialogs/hvac/set_point_colours.h"
#include "model/hvac/climate_control_work_set.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace {

constexpr char kVValIISplitBox[] = "SplitWorkdayAndHoloday";
constexpr int kVValIIFolderList = 0;
constexpr int kVValIIRememberedList = 1;
constexpr int kVValIISystemTypes = 6;
// Beyond these a stored set point means "no cooling"; the box then proposes lowest + 1.
constexpr Single kVValIINoCoolingMarker = 899.0f;

// The record reader hands the file's weekday/holiday state to a box named workholi; V_VAL_II's
// own box has another name, so the state is taken over only once the load has succeeded.
class VValIILoadedSplit {
 public:
  VValIILoadedSplit() { form_.Add("workholi", "CheckBox"); }
  FormAccess* Form() { return &form_; }
  Integer Value() const { return static_cast<Integer>(form_.Value("workholi")); }

 private:
  MapFormAccess form_{kVValIIFormName};
};

Integer VValIISplitState(const FormAccess& f) { return static_cast<Integer>(f.Value(kVValIISplitBox)); }

// The record stores the cooling of each user day from the working set's memory: the dialog's.
void VValIIKeepCoolOn(const VValIIDialog& d) {
  for (int u = 1; u <= 2; ++u) ClimateWork().iMemory_CoolOn[u] = d.CoolOnMemory[u];
}

// The panel's file dialog takes the library's open settings; a cancel is no error here.
FileDialogRequest VValIIPanelOpenRequest() {
  FileDialogRequest request;
  request.initialFolder = popt().Adress().ClimateControl().Dir;
  request.fileName = "*.qns";
  request.filter = "klimathållningssystem (*.qns)|*.qns|Alla filer (*.*)|*.*";
  request.defaultExt = "qns";
  request.filterIndex = 1;
  request.title = "Hämta system";
  request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  return request;
}

// "" when the user cancelled.
std::string VValIIAskPanelFile() {
  const FileDialogResult chosen = ShowOpen(VValIIPanelOpenRequest());
  return chosen.cancelled ? std::string() : chosen.fileName.string();
}

void VValIIListRemembered(FormAccess& f) {
  const ControlId list("SystemFromFile", kVValIIRememberedList);
  f.Clear(list);
  for (const ClimateSystemFileEntry& entry : ClimateSystemFilesRemembered()) f.AddItem(list, entry.Name);
}

void VValIIListFolder(VValIIDialog& d) {
  const ControlId list("SystemFromFile", kVValIIFolderList);
  d.Form().Clear(list);
  d.MemoryFiles.clear();
  for (const std::string& name : ClimateLibraryFiles()) {
    d.Form().AddItem(list, name);
    d.MemoryFiles.push_back(name);
  }
}

Single VValIICoolingProposal(Single stored, Single lowest) {
  return stored >= -kVValIINoCoolingMarker && stored <= kVValIINoCoolingMarker ? stored : lowest + 1.0f;
}

// After a library load the controls show the loaded working set, as the load shows the project's:
// the split, the cooling of both columns with their set points, the system types, the lowest
// temperatures (the boxes' own handlers keep the memories following them); OK is to store the
// loaded system.
void VValIIShowLoadedSystem(VValIIDialog& d, Integer split) {
  FormAccess& f = d.Form();
  ClimateControlWorkSet& w = ClimateWork();
  f.SetValue(kVValIISplitBox, split);
  for (int u = 1; u <= 2; ++u) {
    for (int p = 1; p <= 2; ++p) {
      const Single lowest = w.Lvt_MinTillatenTemp(u, p);
      d.CoolSetMemory(0, u, p) = VValIICoolingProposal(w.Lvt_BörTemp(u, p), lowest);
      d.HighestTempMemory(0, u, p) = VValIICoolingProposal(w.Lvt_MaxTillatenTemp(u, p), lowest);
    }
    const Integer day = w.iMemory_CoolOn[u] != 0 ? 1 : 0;
    const Integer night = w.Blt_ACnight[u];
    for (Long s = d.CoolDemandBySystem.LBound(); s <= d.CoolDemandBySystem.UBound(); ++s) {
      d.CoolDemandBySystem(s, u) = day;
      d.CoolDemandNightBySystem(s, u) = night;
    }
    const std::string dayBox = "CoolDemand_Day_" + std::to_string(u);
    if (f.Value(dayBox) == day)
      d.CoolDemand_Day_Click(u);
    else
      f.SetValue(dayBox, day);
  }
  for (int n = 1; n <= 2; ++n) {
    const Integer system = w.Bvt_Systemval[n];
    if (system < 0 || system >= kVValIISystemTypes) continue;
    const std::string options = "SYSTEMVAL_" + std::to_string(n);
    for (int s = 0; s < kVValIISystemTypes; ++s)
      if (s != system) f.SetValue(ControlId(options, s), 0);
    f.SetValue(ControlId(options, system), -1);
    d.SelectSystem(n, system);
  }
  for (Integer u = 1; u <= 2; ++u) {
    f.SetText(SetPointBoxName({u, 1, SetPointKind::Lowest}), CStr(w.Lvt_MinTillatenTemp(u, 1)));
    f.SetText(SetPointBoxName({u, 2, SetPointKind::Lowest}), CStr(w.Lvt_MinTillatenTemp(u, 2)));
  }
  d.SetValueColor();
  f.SetVisible("ChangedValues", true);
  f.SetValue("ChangedValues", 1);
}

}  // namespace

std::vector<ClimateSystemFileEntry>& ClimateSystemFilesRemembered() {
  static std::vector<ClimateSystemFileEntry> files;
  return files;
}

void VValIIDialog::Adm_Click(int index) {
  ClimateLibraryOutcome outcome = ClimateLibraryOutcome::Cancelled;
  if (index == 0) {
    VValIIKeepCoolOn(*this);
    outcome = SaveClimateSystemToLibrary(VValIISplitState(form_));
  } else if (index == 1) {
    VValIILoadedSplit split;
    outcome = LoadClimateSystemFromLibrary(split.Form());
    if (outcome == ClimateLibraryOutcome::Done) VValIIShowLoadedSystem(*this, split.Value());
  }
  if (outcome != ClimateLibraryOutcome::Cancelled) VValIIListFolder(*this);
}

void VValIIDialog::SystemFromFile_Click(int index) {
  if (index != kVValIIFolderList) return;
  const int item = form_.ListIndex(ControlId("SystemFromFile", kVValIIFolderList));
  if (item < 0 || static_cast<std::size_t>(item) >= MemoryFiles.size()) return;
  const std::string name = MemoryFiles[static_cast<std::size_t>(item)];
  if (MsgBox("Vill du byta till system på filen " + name, vbYesNo, "System från fil") != vbYes) return;
  VValIILoadedSplit split;
  if (LoadClimateLibraryEntry(name, split.Form())) VValIIShowLoadedSystem(*this, split.Value());
}

void VValIIDialog::Command1_Click() {
  const std::string path = form_.Text("FileNameT");
  const std::string name = form_.Text("FilName");
  VValIIKeepCoolOn(*this);
  if (!SaveClimateSystemLibraryFile(path, name, VValIISplitState(form_))) return;
  ClimateSystemFilesRemembered().push_back({name, path});
  VValIIListRemembered(form_);
}

void VValIIDialog::Command2_Click() {}

void VValIIDialog::Command3_Click() {
  const std::string path = VValIIAskPanelFile();
  if (path.empty()) return;
  VValIILoadedSplit split;
  std::string name;
  if (!LoadClimateSystemLibraryFile(path, split.Form(), &name)) return;
  VValIIShowLoadedSystem(*this, split.Value());
  std::vector<ClimateSystemFileEntry>& files = ClimateSystemFilesRemembered();
  bool known = false;
  for (ClimateSystemFileEntry& entry : files)
    if (entry.Name == name) {
      entry.Path = path;
      known = true;
      break;
    }
  if (!known) files.push_back({name, path});
  VValIIListRemembered(form_);
  AdmCancel_Click();
}

void VValIIDialog::Filesearch_Click() {
  const std::string path = VValIIAskPanelFile();
  if (!path.empty()) form_.SetText("FileNameT", path);
}

// The folder list keeps listing the folder, whose items a click loads by their place in
// MemoryFiles; the remembered systems are listed in the panel's own list.
void VValIIDialog::AdmCancel_Click() {
  form_.SetVisible("FileHandeling", false);
  VValIIListRemembered(form_);
}

}  // namespace qn7
