#pragma once
// What the schedule viewer Schema_Viewer does apart from its widgets: the list of every schedule
// the project assigns, the removal of one assignment or of all schedules, the opening of the
// second schedule editor on a listed schedule, and the adoption or dropping of the changes.
//
// The viewer works on its own deep copy GStL of the project's schedule group popt().GS(); no
// other dialog shares it. OK makes the project's group that very object, Cancel drops it. Every
// list line is one assigned address, in list order in Lista: the list holds every address the
// group can assign.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"
#include "settings/settings_part.h"

namespace qn7 {

class ShemaGrupp;
struct ScheduleEditorOpening;

inline constexpr char kSchemaViewerName[] = "Schema_Viewer";

inline constexpr Integer kScheduleViewerRemoveText = 3136;  // the question before one removal
inline constexpr char kScheduleViewerRemoveAllQuestion[] = "Vill du ta bort alla schema?";
// Texts of our own: the window's design captions in the chosen language.
inline constexpr Integer kScheduleViewerCaptionText = 9530;   // "Schema"
inline constexpr Integer kScheduleViewerHeadingText = 9531;   // "Aktuella schema"
inline constexpr Integer kScheduleViewerViewText = 9532;      // "Visa"
inline constexpr Integer kScheduleViewerRemoveAllText = 9533; // "Ta bort alla"
inline constexpr Integer kScheduleViewerRemoveButtonText = 4014;  // "Ta bort"

// One list line's address: day kind 1..2, type -1..3, part 1..2, room type 0..100.
struct ScheduleViewerKey {
  Integer Dag = 1;
  Integer Typ = 0;
  Integer Del = 1;
  Integer Rum = 0;
  bool operator==(const ScheduleViewerKey&) const = default;
};

// The public inputs of the second schedule editor PowerSche_2 that the viewer sets before it
// shows the editor, under their names in that window.
struct SecondEditorInputs {
  std::string ID;    // the opening mode: "0".."5" a load schedule, "9" the fan
  std::string zone;  // the room type as text (load schedules only)
  Integer ScheNr = 0;
  Integer Vardag_Helg = 1;      // the line's day kind; the editor shows that day's schedule
  Integer Vardag_Helg_Set = 0;  // 1: the weekday/holiday suffix of the caption
  Integer User_vbel_0 = 0, User_vbel_1 = 0, User_vbel_2 = 0;
  Integer User_Rumstypsnr = 0;
  Integer V_CAV_SelSortMinFlow_ListIndex = 0;
  Single V_CAV_MaxFlowExc = 0, V_CAV_invalueMinFlow = 0, V_CAV_MinFlowExc = 0;
  Single V_CAV_invalueHygDay_0 = 0, V_CAV_HygDayExc_0 = 0, V_CAV_HygNightExc_0 = 0;
  Single V_CAV_TwoFS_Value = 0;
  bool Show_Ok = true;
  // The group the editor shows and whose archive it keeps: the viewer's GStL.
  ShemaGrupp* GStL = nullptr;
};

// The editor's opening for these inputs, on the line's own day kind Vardag_Helg whatever the
// current user day is. What the loads dialog gives a new load schedule (ValueBoxes, vbel,
// PersonsAsCount) and the ventilation system choice of mode 9 stay at their defaults.
ScheduleEditorOpening SecondEditorOpening(const SecondEditorInputs& inputs);

// The second editor's window, which the schedule editor's window installs. While ShowSecondEditor
// is empty the viewer's "Visa" is disabled.
struct ScheduleViewerLinks {
  // Shows PowerSche_2 modeless on the inputs, hiding its OK.
  std::function<void(const SecondEditorInputs&)> ShowSecondEditor;
  // Closes PowerSche_2 when it is open, dropping its edits: the viewer calls it before GStL,
  // which that editor addresses, is dropped or handed over.
  std::function<void()> CloseSecondEditor;
};
ScheduleViewerLinks& scheduleViewerLinks();

// The line of an address as the viewer lists it, with the split flags, the room-type count and
// the seasonal flags of the current project; `found` false gives the prefix "Error ".
std::string ScheduleViewerLine(const ScheduleViewerKey& key, bool found);

// True when the two groups assign the same addresses to schedules of the same content and hold
// the same archive: what adopting one in place of the other would change.
bool SameScheduleGroup(ShemaGrupp& a, ShemaGrupp& b);

class ScheduleViewer {
 public:
  ScheduleViewer();
  ~ScheduleViewer();
  ScheduleViewer(const ScheduleViewer&) = delete;
  ScheduleViewer& operator=(const ScheduleViewer&) = delete;

  // GStL becomes a full copy of the project's group; then the list.
  void Form_Load();
  // Rebuilds Lista and Lines from GStL: room type 0..100, part 1..2, type -1..3, day kind 1..2,
  // outermost first.
  void Draw();

  // A click on the list with the selected line (-1 none).
  void SchemaLista_Click(int selected);
  // The commands with the selected line (-1 none). The removals ask first; true when they
  // removed and rebuilt the list.
  bool Delete_Click(int selected);
  bool Command3_Click();
  // Hands the line's inputs to the second editor; false, doing nothing, without a selected line
  // or without the editor's window.
  bool View_Click(int selected);
  // The inputs "Visa" gives for a line.
  SecondEditorInputs ViewInputs(int line) const;

  // OK: the project's group becomes GStL itself, the project marked changed when that changes
  // it; no calculation. Cancel drops GStL. Both close the second editor first.
  void Ok_Click();
  void Avbryt_Click();

  // Whether "Visa" and "Ta bort" show: exactly when a line is selected at a click on the list.
  bool ButtonsVisible = false;
  std::vector<ScheduleViewerKey> Lista;
  std::vector<std::string> Lines;
  PartPtr<ShemaGrupp> GStL;
};

}  // namespace qn7
