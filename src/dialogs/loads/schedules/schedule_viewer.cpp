/*
 * Lists the schedules of the project's group by room, part of the year, type and day, and lets the
 * user view or remove them. The viewer works on its own copy of the group, made at loading;
 * removals change that copy and rebuild the list. Ok_Click puts the copy in the project's place
 * and marks the project as changed only if the two differ, while Avbryt_Click drops it. The second
 * editor is opened and closed through the shared links and is handed a plain pointer to the copy,
 * so it is closed before the copy is given away or released.
 */
#include "dialogs/loads/schedules/schedule_viewer.h"

#include <algorithm>
#include <utility>

#include "dialogs/loads/schedules/schedule_editor.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

// Named apart from the editor's files, which build with this one as one unit.
namespace schedule_viewer_detail {

const char* TypeName(Integer type) {
  switch (type) {
    case 0: return "Fläkt";
    case 1: return "Belysning";
    case 2: return "Personer";  // the group's type 2 holds persons, 3 appliances
    case 3: return "Maskiner";
    default: return "Minus Ett";
  }
}

// Compares the settings, then rows 0 to Ntal + 1, the last being the end-of-day row. What lies in
// rows beyond that does not count as a difference.
bool SameSchedule(const Shema& a, const Shema& b) {
  if (a.Namn != b.Namn || a.Ntal != b.Ntal || a.Vag != b.Vag || a.VagHel != b.VagHel || a.VagHalv != b.VagHalv ||
      a.VagHygDag != b.VagHygDag || a.VagHygNatt != b.VagHygNatt || a.UppEVärde != b.UppEVärde ||
      a.MaxEVärde != b.MaxEVärde || a.MaxEVärdeAuto != b.MaxEVärdeAuto)
    return false;
  if (a.Ntal < 0 || a.Ntal > Shema::kMaxNtal) return true;  // no rows to compare beyond the count
  for (int i = 0; i <= a.Ntal + 1; ++i)
    for (int j = 0; j <= 1; ++j)
      if (a.Mat(i, j) != b.Mat(i, j)) return false;
  return true;
}

// The schedule the address's number lists; nullptr for none or for a number beyond the list.
const Shema* Listed(const ShemaGrupp& group, int day, int type, int part, int room) {
  const Integer number = group.ExistShema(day, type, part, room);
  // Numbers start at 1, so 0 means no schedule at the address. The upper bound keeps ListSlot from
  // being asked for a place outside the list.
  if (number < 1 || number > ShemaGrupp::kLastNumber) return nullptr;
  return group.ListSlot(day, number).get();
}

}  // namespace schedule_viewer_detail

// One set of links for the whole program, created at the first call. A link may be unset, so
// callers test it before use.
ScheduleViewerLinks& scheduleViewerLinks() {
  static ScheduleViewerLinks links;
  return links;
}

// Turns the viewer's inputs into the editor's opening, with the numeric flags made into bools.
// ProjectShemas receives the pointer as it is, so the group must outlive the editor's use of it.
ScheduleEditorOpening SecondEditorOpening(const SecondEditorInputs& in) {
  ScheduleEditorOpening o;
  o.ID = in.ID;
  o.ProjectShemas = in.GStL;
  o.ScheNr = in.ScheNr;
  o.UserDay = in.Vardag_Helg;
  o.Rumstypsnr = in.User_Rumstypsnr;
  o.DaySuffix = in.Vardag_Helg_Set == 1;
  o.Weekdays = in.Vardag_Helg == 1;
  o.vbel = {in.User_vbel_0 != 0, in.User_vbel_1 != 0, in.User_vbel_2 != 0};
  o.Fan.SelSortMinFlow_ListIndex = in.V_CAV_SelSortMinFlow_ListIndex;
  o.Fan.MaxFlowExc = in.V_CAV_MaxFlowExc;
  o.Fan.invalueMinFlow = in.V_CAV_invalueMinFlow;
  o.Fan.MinFlowExc = in.V_CAV_MinFlowExc;
  o.Fan.invalueHygDay_0 = in.V_CAV_invalueHygDay_0;
  o.Fan.HygDayExc_0 = in.V_CAV_HygDayExc_0;
  o.Fan.HygNightExc_0 = in.V_CAV_HygNightExc_0;
  o.Fan.TwoFS = in.V_CAV_TwoFS_Value;
  o.Show_Ok = in.Show_Ok;
  return o;
}

// Builds the line from the type, then day, season and room where they apply. Lighting for day 2,
// part 2 and room 3, with the day split on and several room types, gives "Belysning Helg ,Vinter
// ,Rum 3 ".
std::string ScheduleViewerLine(const ScheduleViewerKey& key, bool found) {
  using namespace schedule_viewer_detail;
  std::string line = TypeName(key.Typ);
  // The fan and the further kind follow the climate system's split, the loads their own.
  const Integer split = key.Typ >= 1 && key.Typ <= 3 ? Bl().Bl_TwoZone : Bl().HVACDAY;
  // Day 1 is named only when the days are split, since it otherwise holds for the whole week. An
  // entry for day 2 without the split is marked as an error in its text.
  if (key.Dag == 1) {
    if (split == 1) line += " Vardag ";
  } else {
    line += split == 1 ? " Helg " : " ERROR Helg inte satt";
  }
  if (key.Typ >= 1 && key.Typ <= 3) {
    if (key.Del == 1) {
      // Part 1 is called summer only if the year is divided for this day, type and room; otherwise
      // the season is left out. The type test above also keeps other types away from this lookup.
      if (Lv().LI_Different_in_Year.at(key.Dag, key.Typ, key.Rum) != 0) line += ",Sommar ";
    } else {
      line += ",Vinter ";
    }
  }
  if (Lv().Ll_Max_rumstyper > 1) line += ",Rum " + std::to_string(key.Rum) + " ";
  return found ? line : "Error " + line;
}

// Compares the count, then the listed schedules by number, then what each address leads to. The
// last step is needed because equal lists can still be assigned to different addresses.
bool SameScheduleGroup(ShemaGrupp& a, ShemaGrupp& b) {
  using namespace schedule_viewer_detail;
  if (a.G_Antal != b.G_Antal) return false;
  for (int n = 1; n <= std::min<int>(a.G_Antal, ShemaGrupp::kLastNumber); ++n)
    if (!SameSchedule(a.GShema(n), b.GShema(n))) return false;
  for (int room = 0; room <= ShemaGrupp::kLastRoom; ++room)
    for (int part = 1; part <= 2; ++part)
      for (int type = ShemaGrupp::kFirstType; type <= ShemaGrupp::kLastType; ++type)
        for (int day = 1; day <= 2; ++day) {
          const bool inA = a.ExistShema(day, type, part, room) > 0;
          if (inA != (b.ExistShema(day, type, part, room) > 0)) return false;
          if (!inA) continue;
          const Shema* sa = Listed(a, day, type, part, room);
          const Shema* sb = Listed(b, day, type, part, room);
          // An address may have a number that lists no schedule. Two such addresses count as
          // equal, but one against a listed schedule is a difference.
          if ((sa == nullptr) != (sb == nullptr)) return false;
          if (sa != nullptr && !SameSchedule(*sa, *sb)) return false;
        }
  return true;
}

ScheduleViewer::ScheduleViewer() = default;
ScheduleViewer::~ScheduleViewer() = default;

// The group fills a fresh copy, and removals act on that copy alone, so the project stays as it
// was until Ok_Click.
void ScheduleViewer::Form_Load() {
  auto copy = MakePart<ShemaGrupp>();
  popt().GS().tilldela_NyShemagrupp(*copy);
  GStL = std::move(copy);
  Draw();
}

// Lista and Lines are filled in step, so the index of a selected line is also the index of its
// key. Indexes from before a redraw no longer hold after a removal.
void ScheduleViewer::Draw() {
  using namespace schedule_viewer_detail;
  Lista.clear();
  Lines.clear();
  if (!GStL) return;
  const ShemaGrupp& group = *GStL;
  for (Integer room = 0; room <= ShemaGrupp::kLastRoom; ++room)
    for (Integer part = 1; part <= 2; ++part)
      for (Integer type = ShemaGrupp::kFirstType; type <= ShemaGrupp::kLastType; ++type)
        for (Integer day = 1; day <= 2; ++day) {
          if (group.ExistShema(day, type, part, room) <= 0) continue;
          const ScheduleViewerKey key{day, type, part, room};
          Lista.push_back(key);
          Lines.push_back(ScheduleViewerLine(key, Listed(group, day, type, part, room) != nullptr));
        }
}

void ScheduleViewer::SchemaLista_Click(int selected) { ButtonsVisible = selected >= 0; }

bool ScheduleViewer::Delete_Click(int selected) {
  if (!GStL || selected < 0 || selected >= static_cast<int>(Lista.size())) return false;
  // Anything but Yes leaves the copy and the list as they are.
  if (MsgBox(popt().Language().Strings(kScheduleViewerRemoveText), vbYesNo) != vbYes) return false;
  const ScheduleViewerKey k = Lista[static_cast<std::size_t>(selected)];
  GStL->RemoveShema(k.Dag, k.Typ, k.Del, k.Rum);
  Draw();
  return true;
}

bool ScheduleViewer::Command3_Click() {
  if (!GStL) return false;
  if (MsgBox(kScheduleViewerRemoveAllQuestion, vbYesNo) != vbYes) return false;
  GStL->RemoveShema_All();
  Draw();
  return true;
}

SecondEditorInputs ScheduleViewer::ViewInputs(int line) const {
  const ScheduleViewerKey& k = Lista.at(static_cast<std::size_t>(line));
  SecondEditorInputs in;
  if (k.Typ >= 1 && k.Typ <= 3) {
    in.zone = std::to_string(k.Rum);
    // Numbers the loads 0 to 5, two for each type: type 2 with part 2 gives 2 * 1 + 1 = 3.
    in.ID = std::to_string(2 * (k.Typ - 1) + (k.Del == 1 ? 0 : 1));
    in.User_Rumstypsnr = k.Rum;
    in.Vardag_Helg_Set = Bl().Bl_TwoZone;
    in.ScheNr = popt().GS().L_Antal(k.Dag);
  } else {
    // The other types have no room or season in their inputs; they get fixed flow values and the
    // day split of the climate system.
    in.Vardag_Helg_Set = Bl().HVACDAY;
    in.V_CAV_SelSortMinFlow_ListIndex = 1;
    in.V_CAV_MaxFlowExc = 50;
    in.V_CAV_invalueMinFlow = 20;
    in.V_CAV_MinFlowExc = 10;
    in.V_CAV_invalueHygDay_0 = 1;
    in.V_CAV_HygDayExc_0 = 1;
    in.V_CAV_HygNightExc_0 = 1;
    in.V_CAV_TwoFS_Value = 0;
    in.ID = "9";
  }
  in.Show_Ok = false;
  in.Vardag_Helg = k.Dag;
  // The pointer stays owned by the viewer, so the editor sees the copy with its removals and not
  // the project's group.
  in.GStL = GStL.get();
  return in;
}

bool ScheduleViewer::View_Click(int selected) {
  const auto& show = scheduleViewerLinks().ShowSecondEditor;
  if (!show || !GStL || selected < 0 || selected >= static_cast<int>(Lista.size())) return false;
  show(ViewInputs(selected));
  return true;
}

void ScheduleViewer::Ok_Click() {
  if (const auto& close = scheduleViewerLinks().CloseSecondEditor) close();
  if (!GStL) return;
  // Must come before SetGS, which takes the copy and leaves GStL empty. HasGS is asked first, so
  // GS is not compared when the project has no group, and that case counts as a change.
  const bool changed = !popt().HasGS() || !SameScheduleGroup(popt().GS(), *GStL);
  popt().SetGS(std::move(GStL));
  // Removals kept only in memory would be lost without the save question at the end.
  if (changed) MarkProjectChanged();
}

// Dropping the copy is all that cancelling takes, as the project's group was never altered by the
// removals.
void ScheduleViewer::Avbryt_Click() {
  if (const auto& close = scheduleViewerLinks().CloseSecondEditor) close();
  GStL.reset();
}

}  // namespace qn7
