#include "dialogs/supply/heat_system_parts.h"

#include <filesystem>
#include <utility>

#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/form_translation.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "storage/heat_system_file.h"

namespace qn7 {

namespace {

constexpr char kHsPartLoadFailed[] = "Misslyckade att hämta Uppvärmningssystem";
constexpr char kHsPartFilter[] = "QN7 Värmesystemsdel (*.qhp)|*.qhp|Alla filer (*.*)|*.*";
constexpr std::int32_t kHsPartOpenFlags = 4100;  // the file must exist, no read-only box

Integer HsPartUnitCount() { return MyPrimEnergy() != nullptr ? MyPrimEnergy()->UnitNr : 0; }

}  // namespace

std::string HeatSystemUnitLine(Integer n) {
  return CaptionByLanguage("Enhet ", "Unit ") + CStr(n) + " " + ShownUnitName(MyPrimEnergy()->Unit(n));
}

// ---- Adding a part --------------------------------------------------------------------------

HeatSystemPartAdder::HeatSystemPartAdder(FormAccess& form, std::function<void()> unload)
    : form_(form), unload_(std::move(unload)) {}

HeatSystemPartAdder::~HeatSystemPartAdder() = default;

void HeatSystemPartAdder::Form_Load() {
  NewPartName = kHeatSystemNewPartLine;
  NewPartPlats = static_cast<Integer>(HsPartUnitCount() + 1);
  form_.SetEnabled("ImplementCommand", false);
  ListHeatUnits();
}

void HeatSystemPartAdder::ListHeatUnits() {
  form_.Clear("ListOfHeatSystem");
  const Integer count = HsPartUnitCount();
  for (Integer n = 1; n < NewPartPlats && n <= count; ++n) form_.AddItem("ListOfHeatSystem", HeatSystemUnitLine(n));
  // The line of a part not yet chosen shows in the language; a chosen one shows its file.
  form_.AddItem("ListOfHeatSystem", NewPartName == kHeatSystemNewPartLine
                                        ? CaptionByLanguage(kHeatSystemNewPartLine, "New part to be added")
                                        : NewPartName);
  for (Integer n = NewPartPlats; n <= count; ++n) form_.AddItem("ListOfHeatSystem", HeatSystemUnitLine(n));
}

void HeatSystemPartAdder::upp_Click() {
  if (NewPartPlats > 1) --NewPartPlats;
  ListHeatUnits();
}

void HeatSystemPartAdder::Down_Click() {
  if (NewPartPlats < HsPartUnitCount() + 1) ++NewPartPlats;
  ListHeatUnits();
}

void HeatSystemPartAdder::SelectFileCommand_Click() {
  FileDialogRequest request;
  request.initialFolder = popt().Adress().Project().Dir;
  request.fileName = "*.qhp";
  request.filter = kHsPartFilter;
  request.filterIndex = 1;
  request.defaultExt = "qhp";
  request.title = "Hämta Uppvärmningssystemsdel";
  request.flags = kHsPartOpenFlags;
  request.cancelError = true;
  const FileDialogResult chosen = commonDialogs().ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) {
    MsgBox(kHsPartLoadFailed, vbOKOnly);
    return;
  }
  const std::string path = chosen.fileName.string();
  popt().Adress().Project().SetDir(path);
  form_.SetCaption("FullFileName", path);
  // A new unit for every file: a unit already added is never read into again.
  auto read = std::make_shared<PrimärEnergiUnits>();
  std::string refusal;
  if (!ReadHeatSystemPartFile(path, *read, &refusal)) {
    MsgBox(refusal.empty() ? std::string(kHsPartLoadFailed) : refusal, vbOKOnly);
    return;
  }
  part_ = std::move(read);
  NewPartName = path + '\r' + CStr(part_->TypeNr);
  ListHeatUnits();
  form_.SetEnabled("ImplementCommand", true);
}

void HeatSystemPartAdder::ImplementCommand_Click() {
  if (!part_ || MyPrimEnergy() == nullptr) return;
  if (MyPrimEnergy()->UnitNr >= kMaxUnits) {
    MsgBox(kHsPartLoadFailed, vbOKOnly);
    return;
  }
  if (MyPrimEnergy()->Add_SpecItem(part_, NewPartPlats)) {
    part_.reset();
    MarkProjectChanged();
  }
  if (unload_) unload_();
}

void HeatSystemPartAdder::Cancel_Click() {
  if (unload_) unload_();
}

// ---- Saving a part --------------------------------------------------------------------------

HeatSystemPartSaver::HeatSystemPartSaver(FormAccess& form, std::function<void()> unload)
    : form_(form), unload_(std::move(unload)) {}

void HeatSystemPartSaver::Form_Load() {
  form_.Clear("ListOfHeatSystem");
  for (Integer n = 1; n <= HsPartUnitCount(); ++n) form_.AddItem("ListOfHeatSystem", HeatSystemUnitLine(n));
  form_.SetEnabled("SaveCommand", false);
}

void HeatSystemPartSaver::ListOfHeatSystem_Click() {
  form_.SetEnabled("SaveCommand", form_.ListIndex("ListOfHeatSystem") >= 0);
}

void HeatSystemPartSaver::SaveCommand_Click() {
  const int selected = form_.ListIndex("ListOfHeatSystem");
  if (selected >= 0) SaveHeatSystemPartFile(static_cast<Integer>(selected + 1));
  if (unload_) unload_();
}

void HeatSystemPartSaver::Cancel_Click() {
  if (unload_) unload_();
}

}  // namespace qn7
