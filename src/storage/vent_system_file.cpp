#include "storage/vent_system_file.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/convert.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/project.h"
#include "model/project_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/put_get_typed_value.h"
#include "settings/refused_file_text.h"
#include "storage/project_defaults.h"
#include "storage/project_file_fields.h"
#include "storage/storage_links.h"
#include "storage/system_file_io.h"

namespace qn7 {

namespace {

constexpr Long kVentFileFormat = 1;
// Bv_Leaking and Bv_Leaking2 are taken from a file only for natural draught.
constexpr Integer kNaturalDraught = 5;
constexpr Single kMaxRoomTypes = 100.0f;
// The fan schedule of user day d is the group's (d, 0, 1, 1).
constexpr int kFanType = 0;
constexpr int kFanPart = 1;
constexpr int kFanRoom = 1;

constexpr const char* kSaveFailed = "Misslyckade att lagra klimathållningssystem";
constexpr const char* kLoadFailed = "Misslyckade att hämta klimathållningssystem";
constexpr const char* kChangedItem = "Klimathållningssystem";

// One field after the other, each with its check word; after the first failure nothing more
// moves.
class TypedSequence {
 public:
  TypedSequence(int fileNumber, bool writing) : file_(fileNumber), writing_(writing) {}
  template <class T>
  TypedSequence& operator()(T& value) {
    if (ok_) ok_ = PutGetTypedValue(file_, writing_, ValueRef(value));
    return *this;
  }
  bool ok() const { return ok_; }
  void Fail() { ok_ = false; }

 private:
  int file_;
  bool writing_;
  bool ok_ = true;
};

bool FanSchedule(int fileNumber, bool writing, Shema* schedule) {
  if (schedule) return schedule->SaveLoad_Shemagrupp(fileNumber, writing);
  Shema empty;
  return empty.SaveLoad_Shemagrupp(fileNumber, writing);
}

// The program's fan schedule of a user day when one is assigned.
Shema* AssignedFanSchedule(int day) {
  ShemaGrupp& group = popt().GS();
  if (group.ExistShema(day, kFanType, kFanPart, kFanRoom) == 0) return nullptr;
  return group.LShema(day, kFanType, kFanPart, kFanRoom);
}

// Puts a schedule read from a file in the place of the program's fan schedule of a user day.
// The empty schedule a writer puts for a day without one is read into nothing: installed, it
// would give the day a fan schedule it never had.
void SetFanSchedule(int day, const Shema& read) {
  if (read == Shema()) return;
  if (Shema* current = AssignedFanSchedule(day)) {
    *current = read;
    return;
  }
  popt().GS().SetLShema(day, kFanType, kFanPart, kFanRoom, std::make_shared<Shema>(read));
}

// The current fan schedules, or empty ones for a day without.
struct FanScheduleCopies {
  std::optional<Shema> day[2];
  FanScheduleCopies() {
    if (!popt().HasGS()) return;
    for (int d = 1; d <= 2; ++d) {
      const Shema* current = AssignedFanSchedule(d);
      day[d - 1] = current ? *current : Shema();
    }
  }
  Shema* Get(int d) { return day[d - 1] ? &*day[d - 1] : nullptr; }
};

// The typed flows of both user days as their flow texts give them. A system file carries both,
// and they differ where a run or a measure set the typed ones; the project file keeps the texts
// and its reader derives the flows from them, so a system read any other way would change at the
// project's next save and open.
void TypedFlowsFromTexts() {
  for (int u = 1; u <= 2; ++u) project_file::DeriveFlowsFromTexts(u);
}

// The refusal of a file that holds no system this reader takes, with the reason and the file.
std::string NotReadText(const std::string& path) {
  return std::string(kLoadFailed) + "\n" + path + "\n" +
         CaptionByLanguage("Filen är inget klimathållningssystem i det format programmet skriver: den är skadad, "
                           "eller skriven av en annan version eller av klimathållningsfönstrets bibliotek.",
                           "The file holds no climate-control system in the format the program writes: it is "
                           "damaged, or written by another version or by the climate-control window's library.");
}

bool ShowFailure(const char* text) {
  MsgBox(text, vbOKOnly);
  return false;
}

FileDialogRequest VentDialog(const char* title, const char* secondFilter) {
  FileDialogRequest request;
  request.title = title;
  request.filter = std::string("QN7 Vent (*.qns)|*.qns|") + secondFilter;
  request.filterIndex = 1;
  request.fileName = "*.qns";
  request.defaultExt = "qns";
  request.cancelError = true;
  return request;
}

}  // namespace

bool VentSystemFileIO(bool writing, int fileNumber, ProjectInput& input, Shema* fanDay1, Shema* fanDay2) {
  BvInput& bv = input.bv;
  BlInput& bl = input.bl;
  LvInput& lv = input.lv;
  TypedSequence io(fileNumber, writing);

  Long format = kVentFileFormat;
  io(format);
  for (int d = 1; d <= 2; ++d) io(bv.Bv_Systemval.at(d));
  for (int d = 1; d <= 2; ++d) io(bv.Bv_Verkningsgrad.at(d));
  for (int d = 1; d <= 2; ++d) io(bv.Bv_VerkningsgradLimit.at(d));
  for (int d = 1; d <= 2; ++d) io(bv.Bv_VerkningsgradVariOn.at(d));
  for (int d = 1; d <= 2; ++d) io(bv.Bv_VerkningsgradFull.at(d));
  for (int j = 1; j <= 10; ++j) {
    io(bv.Bv_VerkningsgradVariUse.at(1, j - 1))(bv.Bv_VerkningsgradVariUse.at(2, j - 1));
    io(bv.Bv_VerkningsgradVariabel(1, 0, j))(bv.Bv_VerkningsgradVariabel(2, 0, j));
    io(bv.Bv_VerkningsgradVariabel(1, 1, j))(bv.Bv_VerkningsgradVariabel(2, 1, j));
  }
  io(bv.Bv_HygienFlow.at(1, 1))(bv.Bv_HygienFlow.at(2, 1))(bv.Bv_HygienFlow.at(1, 2))(bv.Bv_HygienFlow.at(2, 2));
  for (int d = 1; d <= 2; ++d) io(bv.Bv_SupplyAirFlow_Max.at(d));
  for (int d = 1; d <= 2; ++d) io(bv.Bv_SupplyAirFlow_Dim.at(d));
  for (int e = 0; e <= 2; ++e) io(bv.Bv_SFP_SVType.at(1, e))(bv.Bv_SFP_SV.at(1, e));

  io(lv.Ll_Max_rumstyper);
  // The run loops over the room types up to this count; the tables end at 100.
  if (io.ok() && !writing && !(lv.Ll_Max_rumstyper <= kMaxRoomTypes)) Raise(Err::SubscriptOutOfRange);

  for (int d = 1; d <= 2; ++d) {
    for (int i = 1; i <= 4; ++i) io(bv.Bv_SpecialInairI.at(d, i));
    for (int i = 0; i <= 12; ++i) io(bv.Bv_SpecialInairV.at(d, i));
  }
  io(bl.HVACDAY);
  io(bv.Bv_DiffrentInAirTemp.at(0, 1))(bv.Bv_DiffrentInAirTempValue.at(1));
  io(bv.Bv_DiffrentInAirTemp.at(0, 2))(bv.Bv_DiffrentInAirTempValue.at(2));
  io(bv.Bv_DiffrentInAirTemp.at(1, 1))(bv.Bv_DiffrentInAirTemp.at(1, 2));
  for (int i = 1; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) io(bv.Bv_Details(1, i, j))(bv.Bv_Details(2, i, j));
  for (int i = 0; i <= 12; ++i) {
    io(bv.Bv_FlowExcData.at(1, i))(bv.Bv_FlowExcData.at(2, i));
    io(bv.Bv_FlowExcSort.at(1, i))(bv.Bv_FlowExcSort.at(2, i));
  }
  io(bv.Bv_VentExtraValue);

  Single leaking = bv.Bv_Leaking;
  Single leaking2 = bv.Bv_Leaking2;
  io(leaking)(leaking2);
  if (!writing && io.ok() && bv.Bv_Systemval.at(1) == kNaturalDraught) {
    bv.Bv_Leaking = leaking;
    bv.Bv_Leaking2 = leaking2;
  }

  for (int d = 1; d <= 2; ++d) io(bv.Bv_Fantal.at(d));
  fanDetalj_Class& fan1 = bl.Bl_DetaljFan.at(1);
  fanDetalj_Class& fan2 = bl.Bl_DetaljFan.at(2);
  io(fan1.IsSet)(fan2.IsSet)(fan1.nr)(fan2.nr)(fan1.text)(fan2.text);
  io(bl.Bl_AC.at(1))(bl.Bl_AC.at(2))(bl.Bl_ACnight.at(1))(bl.Bl_ACnight.at(2));
  io(bl.SOLBELASTNING);
  for (int k = 1; k <= 5; ++k) {
    io(lv.Lv_extrem(1, 0, k))(lv.Lv_extrem(1, 1, k))(lv.Lv_extrem(2, 0, k))(lv.Lv_extrem(2, 1, k));
  }
  for (int d = 1; d <= 2; ++d) io(bl.Bl_VentDayOption.at(d));
  for (auto* table : {&lv.Lv_MinTillatenTemp, &lv.Lv_MaxTillatenTemp, &lv.Lv_BörTemp})
    io(table->at(1, 1))(table->at(1, 2))(table->at(2, 1))(table->at(2, 2));
  for (int d = 1; d <= 2; ++d) io(bv.Bv_CoolOnValue.at(d));

  // The schedules follow the flag the writer wrote: a reader that went by its own group instead
  // would read the fields after them as schedules whenever the two differ.
  bool hasSchedules = fanDay1 != nullptr;
  io(hasSchedules);
  if (io.ok() && hasSchedules) {
    Shema* const days[2] = {fanDay1, fanDay2};
    for (Shema* schedule : days)
      if (io.ok() && !FanSchedule(fileNumber, writing, schedule)) io.Fail();
  }

  for (int e = 0; e <= 2; ++e) io(bv.Bv_SFP_SVType.at(2, e))(bv.Bv_SFP_SV.at(2, e));
  return io.ok();
}

bool VentSystemFileIO(bool writing, int fileNumber) {
  if (!writing) {
    FanScheduleCopies read;
    if (!VentSystemFileIO(false, fileNumber, projectInput(), read.Get(1), read.Get(2))) return false;
    if (popt().HasGS())
      for (int d = 1; d <= 2; ++d) SetFanSchedule(d, *read.Get(d));
    return true;
  }
  FanScheduleCopies current;
  return VentSystemFileIO(true, fileNumber, projectInput(), current.Get(1), current.Get(2));
}

bool WriteVentSystemFile(const std::string& path) {
  try {
    bool written = false;
    WriteSystemFile(path, [&](int fileNumber) {
      written = VentSystemFileIO(true, fileNumber);
      if (!written) Raise(Err::InvalidCall);
    });
    return true;
  } catch (const std::exception&) {
    return ShowFailure(kSaveFailed);
  }
}

bool ReadVentSystemFile(const std::string& path) {
  ProjectInput copy = projectInput();
  FanScheduleCopies schedules;
  bool whole = false;
  try {
    // A field out of step would say only "Unsynk in file!": the refusal below says why, once.
    ScriptedMessageBoxProvider unheard;
    ThreadMessageBoxScope quiet(unheard);
    whole = ReadSystemFile(path, [&](int fileNumber) {
      return VentSystemFileIO(false, fileNumber, copy, schedules.Get(1), schedules.Get(2));
    });
  } catch (const std::exception& e) {
    MsgBox(RefusedFileText(e, path, NotReadText(path)), vbOKOnly);
    return false;
  }
  if (!whole) {
    MsgBox(NotReadText(path), vbOKOnly);
    return false;
  }
  projectInput() = std::move(copy);
  TypedFlowsFromTexts();
  // As the project's file gives the system back: the file carries no supply-air temperatures, so
  // the day keeps the open project's under the reader's rule, and the fan figure read sets user
  // day 2's hygiene fan powers.
  VentilationOfTheFile();
  if (popt().HasGS())
    for (int d = 1; d <= 2; ++d) SetFanSchedule(d, *schedules.Get(d));
  return true;
}

bool ReadVentFromProjectFile(const std::string& path) {
  const auto& reader = storageLinks().ReadProjectForVentSystem;
  if (!reader) return ShowFailure(kLoadFailed);
  Project scratch;
  Shema fan1;
  Shema fan2;
  try {
    if (!reader(path, scratch, fan1, fan2)) return false;
  } catch (const std::exception&) {
    return ShowFailure(kLoadFailed);
  }
  const ProjectInput& from = scratch.input.get();
  ProjectInput copy = projectInput();
  BvInput& bv = copy.bv;
  const BvInput& fbv = from.bv;
  if (!(from.lv.Ll_Max_rumstyper <= kMaxRoomTypes)) return ShowFailure(kLoadFailed);
  bv.Bv_Systemval = fbv.Bv_Systemval;
  bv.Bv_Verkningsgrad = fbv.Bv_Verkningsgrad;
  bv.Bv_VerkningsgradLimit = fbv.Bv_VerkningsgradLimit;
  // No project file carries these three: a system taken from one comes without them.
  bv.Bv_VerkningsgradVariOn.at(1) = bv.Bv_VerkningsgradVariOn.at(2) = 0.0f;
  bv.Bv_VentExtraValue = 0.0f;
  bv.Bv_CoolOnValue.at(1) = bv.Bv_CoolOnValue.at(2) = 0.0f;
  bv.Bv_VerkningsgradFull = fbv.Bv_VerkningsgradFull;
  bv.Bv_VerkningsgradVariUse = fbv.Bv_VerkningsgradVariUse;
  bv.Bv_VerkningsgradVariabel = fbv.Bv_VerkningsgradVariabel;
  bv.Bv_HygienFlow = fbv.Bv_HygienFlow;
  bv.Bv_SupplyAirFlow_Max = fbv.Bv_SupplyAirFlow_Max;
  bv.Bv_SupplyAirFlow_Dim = fbv.Bv_SupplyAirFlow_Dim;
  // The fans' part-load setting as a whole, kind and values together, as a system file brings it:
  // the file's kind with the open project's values would be a curve neither of them had.
  bv.Bv_SFP_SVType = fbv.Bv_SFP_SVType;
  bv.Bv_SFP_SV = fbv.Bv_SFP_SV;
  copy.lv.Ll_Max_rumstyper = from.lv.Ll_Max_rumstyper;
  bv.Bv_SpecialInairI = fbv.Bv_SpecialInairI;
  bv.Bv_SpecialInairV = fbv.Bv_SpecialInairV;
  copy.bl.HVACDAY = from.bl.HVACDAY;
  bv.Bv_DiffrentInAirTempValue = fbv.Bv_DiffrentInAirTempValue;
  bv.Bv_DiffrentInAirTemp = fbv.Bv_DiffrentInAirTemp;
  bv.Bv_Details = fbv.Bv_Details;
  bv.Bv_FlowExcData = fbv.Bv_FlowExcData;
  bv.Bv_FlowExcSort = fbv.Bv_FlowExcSort;
  bv.Bv_Leaking = fbv.Bv_Leaking;
  bv.Bv_Leaking2 = fbv.Bv_Leaking2;
  bv.Bv_Fantal = fbv.Bv_Fantal;
  // The fan details the file carries; the day and night values are the open project's working ones.
  for (int d = 1; d <= 2; ++d) {
    fanDetalj_Class& fan = copy.bl.Bl_DetaljFan.at(d);
    const fanDetalj_Class& read = from.bl.Bl_DetaljFan.at(d);
    fan.IsSet = read.IsSet;
    fan.nr = read.nr;
    fan.text = read.text;
  }
  copy.bl.Bl_AC = from.bl.Bl_AC;
  copy.bl.Bl_ACnight = from.bl.Bl_ACnight;
  copy.bl.SOLBELASTNING = from.bl.SOLBELASTNING;
  // Window airing rows 1..5; rows 0 and 6 stay the open project's.
  for (int u = 1; u <= 2; ++u)
    for (int d = 0; d <= 1; ++d)
      for (int k = 1; k <= 5; ++k) copy.lv.Lv_extrem(u, d, k) = from.lv.Lv_extrem(u, d, k);
  // The fans' day option lives in system files only: a project file has none to bring.
  copy.lv.Lv_MinTillatenTemp = from.lv.Lv_MinTillatenTemp;
  copy.lv.Lv_MaxTillatenTemp = from.lv.Lv_MaxTillatenTemp;
  copy.lv.Lv_BörTemp = from.lv.Lv_BörTemp;
  // Whether support ventilation exists belongs to the system: a file older than the field reads
  // it as absent, and that is what the system brings.
  bv.Bv_HygExist = fbv.Bv_HygExist;

  projectInput() = std::move(copy);
  TypedFlowsFromTexts();
  // As the project's file gives the system back: the file carries no supply-air temperatures, so
  // the day keeps the open project's under the reader's rule, and the fan figure read sets user
  // day 2's hygiene fan powers.
  VentilationOfTheFile();
  if (popt().HasGS()) {
    SetFanSchedule(1, fan1);
    SetFanSchedule(2, fan2);
  }
  return true;
}

bool SaveVentSystemFile() {
  FileDialogRequest request = VentDialog("Spara klimathållningssytem", "Alla filer (*.*)|*.*");
  request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
  std::string path;
  try {
    path = ShowSave(request).fileName.string();
  } catch (const RuntimeError&) {
    return ShowFailure(kSaveFailed);
  }
  if (path.empty()) return ShowFailure(kSaveFailed);
  popt().Adress().Project().SetDir(path);
  return WriteVentSystemFile(path);
}

bool LoadVentSystemFile() {
  FileDialogRequest request = VentDialog("Hämta klimathållningssytem", "QN7(*.qn7)|*.qn7");
  request.initialFolder = popt().Adress().Project().Dir;
  request.flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
  std::string path;
  try {
    path = ShowOpen(request).fileName.string();
  } catch (const RuntimeError&) {
    return ShowFailure(kLoadFailed);
  }
  if (path.empty()) return ShowFailure(kLoadFailed);
  popt().Adress().Project().SetDir(path);

  // ".QNS" first: a name holding both is a system file.
  const std::string upper = UCase(path);
  bool loaded = false;
  if (upper.find(".QNS") != std::string::npos) {
    loaded = ReadVentSystemFile(path);
  } else if (upper.find(".QN7") != std::string::npos) {
    loaded = ReadVentFromProjectFile(path);
  } else {
    MsgBox("Ej tolkbar fil!", vbOKOnly);
    return false;
  }
  if (!loaded) return false;
  RecalculateAfterSystemLoad(kChangedItem);
  return true;
}

}  // namespace qn7
