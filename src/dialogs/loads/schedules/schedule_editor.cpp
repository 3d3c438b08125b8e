/*
 * Edits one day schedule: row 0 at midnight, Ntal switch points and the end row Ntal + 1, each
 * with a time in minutes and a level. Open finds the slot from the mode and puts a copy of its
 * schedule, or a default one, in EditShema. The table, the panels and the point commands change
 * that object, and ok_Click checks, orders and stores it in the group or the heat unit's pattern.
 * Marks for typed times outside the day are kept by row number, so commands that shift rows forget
 * them.
 */
#include "dialogs/loads/schedules/schedule_editor.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/app_state.h"
#include "dialogs/loads/schedules/clock_text.h"
#include "dialogs/loads/schedules/schedule_graph.h"
#include "model/input/field_ranges.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string EditorText(Integer n) { return popt().Language().Strings(n); }

// A number beyond the range of a Single raises a RuntimeError, which eff_l_Change and AdFoOk_Click
// catch.
Single EditorNumber(std::string_view text) { return CSng(NumValue(text).ToDouble()); }

// Window captions of the load modes 0..7, by mode / 2; modes 6 and 7 have one each.
constexpr Integer kLoadCaptionTexts[3] = {2285, 2289, 2293};
constexpr Integer kFourthKindCaptionTexts[2] = {2321, 2324};

// Copies both columns, so a time does not part from its level. The source row keeps its values.
void MovePoint(Shema& s, int to, int from) {
  s.Mat(to, 0) = s.Mat(from, 0);
  s.Mat(to, 1) = s.Mat(from, 1);
}

// Limits the time to 00:00 to 24:00 and the level to 0 or more; a level has no upper limit here.
void ClampPoint(Shema& s, int i) {
  if (s.Mat(i, 1) < 0) s.Mat(i, 1) = 0;
  if (s.Mat(i, 0) < 0) s.Mat(i, 0) = 0;
  if (s.Mat(i, 0) > Shema::kDayMinutes) s.Mat(i, 0) = Shema::kDayMinutes;
}

// Switch points at 24:00 at the end coincide with the end of the day; the first of them stays
// as the end point with its own level.
void DropMidnightPoints(Shema& s) {
  while (s.Ntal > 0 && s.Mat(s.Ntal, 0) == Shema::kDayMinutes) --s.Ntal;
}

// Clamps, then puts the switch points in order of time; equal times keep their order.
void SortPoints(Shema& s) {
  // Midnight's row 0 and the end row take no part in the sort.
  for (int i = 1; i <= s.Ntal; ++i) ClampPoint(s, i);
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 1; i <= s.Ntal - 1; ++i) {
      // Strictly greater, because swapping equal times as well would repeat without end.
      if (s.Mat(i, 0) > s.Mat(i + 1, 0)) {
        std::swap(s.Mat(i, 0), s.Mat(i + 1, 0));
        std::swap(s.Mat(i, 1), s.Mat(i + 1, 1));
        swapped = true;
        break;
      }
    }
  }
  // Has to follow the sort, since it looks at the last point alone. Times 600, 1440, 480 become
  // 480, 600, 1440; then Ntal drops from 3 to 2 and the 1440 row serves as the end row.
  DropMidnightPoints(s);
}

}  // namespace

PowerScheEditor::PowerScheEditor(ScheduleEditorRole role)
    : EditShema(std::make_shared<Shema>()), PickShema(std::make_shared<Shema>()), role_(role) {}

// Defined here, where ShemaGrupp is a complete type, as the owning pointer ownGroup_ needs to
// delete it.
PowerScheEditor::~PowerScheEditor() = default;

// Gives the group passed to Open or, if that was null, an empty one made on first use and owned by
// the editor.
ShemaGrupp& PowerScheEditor::Group() {
  if (group_ == nullptr) {
    ownGroup_ = std::make_unique<ShemaGrupp>();
    group_ = ownGroup_.get();
  }
  return *group_;
}

ScheduleFanInputs ReadVCavFanInputs(const FormAccess& vCav) {
  auto number = [&](const ControlId& id) { return EditorNumber(vCav.Text(id)); };
  ScheduleFanInputs in;
  in.SelSortMinFlow_ListIndex = static_cast<Integer>(vCav.ListIndex("SelSortMinFlow"));
  in.MaxFlowExc = number("MaxFlowExc");
  in.invalueMinFlow = number("invalueMinFlow");
  in.MinFlowExc = number("MinFlowExc");
  in.invalueHygDay_0 = number(ControlId("invalueHygDay", 0));
  in.HygDayExc_0 = number(ControlId("HygDayExc", 0));
  in.HygNightExc_0 = number(ControlId("HygNightExc", 0));
  in.TwoFS = static_cast<Single>(vCav.Value("TwoFS"));
  return in;
}

// Fills in what the loads window knows; the other fields of the opening keep what the caller put
// there.
void ReadUserOpening(const FormAccess& user, Integer TimeZone, ScheduleEditorOpening& opening) {
  opening.DaySuffix = user.Value("TWOZONE") == 1;
  opening.Weekdays = TimeZone == 1;
  opening.Rumstypsnr = CInt(NumValue(user.Text("Rumstypsnr")).ToDouble());
  // The order matters: SetupLoadMode picks the boxes by TypNr - 1.
  static constexpr const char* kBoxes[3] = {"bvarde", "pvarde", "mvarde"};
  for (int k = 0; k < 3; ++k) {
    opening.vbel[k] = user.Value(ControlId("vbel", k)) != 0;
    for (int i = 0; i < 4; ++i) opening.ValueBoxes[k][i] = user.Text(ControlId(kBoxes[k], i));
  }
}

// ---- Opening --------------------------------------------------------------------------------

void PowerScheEditor::SetupLoadMode(const ScheduleEditorOpening& opening) {
  RumNr = opening.Rumstypsnr;
  // Even and odd modes are parts 1 and 2 of the same type: mode 3 gives part 2 of type 2. Modes 6
  // and 7 are the two parts of type -1.
  DelNr = Mode % 2 == 0 ? 1 : 2;
  TypNr = Mode <= 5 ? static_cast<Integer>(Mode / 2 + 1) : Integer{-1};
  ShemaGrupp& group = Group();
  // NewShema becomes 0 for a schedule found in the group and -1 for a default one made here.
  if (group.ExistShema(UserDay, TypNr, DelNr, RumNr) != 0) {
    NewShema = 0;
    EditShema = group.LShema(UserDay, TypNr, DelNr, RumNr)->Tilldela_shema();
  } else {
    NewShema = -1;
    EditShema = std::make_shared<Shema>();
    Shema& s = *EditShema;
    s.Namn = RumNr > 1 ? std::to_string(RumNr) : std::string();
    s.Ntal = 2;
    // Midnight, switch points at 08:00 and 18:00, and the end of the day.
    const Single times[4] = {0, 480, 1080, 1440};
    Single levels[4] = {0, 1.5f, 0, 0};
    // Type -1 has no value boxes and would index before the array, so it keeps the default levels.
    if (TypNr >= 1) {
      const auto& boxes = opening.ValueBoxes[TypNr - 1];
      // Boxes 0 and 1 belong to part 1, boxes 2 and 3 to part 2.
      const std::string& first = boxes[DelNr == 1 ? 0 : 2];
      const std::string& second = boxes[DelNr == 1 ? 1 : 3];
      // The texts are compared, not their numbers. With equal texts the default stays: 1.5 from
      // 08:00 to 18:00 and 0 around it.
      if (first != second) {
        // The first box holds the level from 08:00 to 18:00, the second the level around it.
        const Single day = EditorNumber(first);
        const Single rest = EditorNumber(second);
        levels[0] = rest;
        levels[1] = day;
        levels[2] = rest;
        levels[3] = 0;
      }
    }
    for (int i = 0; i < 4; ++i) {
      s.Mat(i, 0) = times[i];
      s.Mat(i, 1) = levels[i];
    }
  }
  EditShema->MaxEVärdeAuto = 1;
  EditShema->Vag = false;
}

void PowerScheEditor::SetupFanMode(const ScheduleEditorOpening& opening, ScheduleEditorView& view) {
  view.ScaleMenu = false;
  view.Caption = EditorText(kScheduleFanCaptionText);
  RumNr = 1;
  TypNr = 0;
  DelNr = 1;
  ShemaGrupp& group = Group();
  // The fan has this one slot, type 0, part 1, room 1, and ok_Click writes back to the same one.
  if (group.ExistShema(UserDay, 0, 1, 1) == 0) {
    NewShema = -1;
    EditShema = std::make_shared<Shema>();
    Shema& s = *EditShema;
    s.Namn.clear();
    s.Ntal = 2;
    const Single times[4] = {0, 480, 1080, 1440};
    // A new fan schedule runs at full speed from 08:00 to 18:00 and at the hygienic flow
    // otherwise.
    const Single levels[4] = {0, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
      s.Mat(i, 0) = times[i];
      s.Mat(i, 1) = levels[i];
    }
  } else {
    NewShema = 0;
    EditShema = group.LShema(UserDay, 0, 1, 1)->Tilldela_shema();
  }
  Shema& s = *EditShema;
  s.Vag = true;
  const ScheduleFanInputs& f = opening.Fan;
  const bool percent = f.SelSortMinFlow_ListIndex == 9;
  // The half-speed flow is either typed directly or a percentage of the largest flow: 400 and 50
  // give 400 * 50 / 100 = 200. The choice of system decides which boxes hold the two numbers and
  // the full flow.
  if (opening.VentSystemChoice == 3) {
    s.VagHalv = percent ? f.MaxFlowExc * f.invalueMinFlow / 100 : f.MinFlowExc;
    s.VagHel = f.invalueHygDay_0;
  } else {
    s.VagHalv = percent ? f.MinFlowExc * f.MaxFlowExc / 100 : f.MinFlowExc;
    s.VagHel = f.MaxFlowExc;
  }
  s.VagHygDag = f.HygDayExc_0;
  s.VagHygNatt = f.HygNightExc_0;
  view.Label12 = CStr(s.VagHel);
  view.Label13 = CStr(s.VagHalv);
  view.Picture2 = true;
  // Fan levels lie between 0 and 1, so the scale is fixed with its top at 1 instead of following
  // the highest level.
  s.MaxEVärdeAuto = 0;
  // The message only informs; the editor opens all the same.
  if (s.VagHel == 0) MsgBox(kScheduleNoFanFlowMessage, vbOKOnly);
  s.UppEVärde = 1.0f;
  view.caple3 = EditorText(kScheduleHygienicText);
  view.caple2 = EditorText(kScheduleFullSpeedText);
  view.FanColumns = true;
}

void PowerScheEditor::SetupHeatUnitMode(const ScheduleEditorOpening& opening, ScheduleEditorView& view) {
  view.ScaleMenu = false;
  PrimHeatUnit = opening.PrimHeatUnit;
  Supply = opening.Supply;
  view.Caption = EditorText(kScheduleHeatUnitCaptionText) + " " +
                 (PrimHeatUnit != nullptr ? ShownUnitName(*PrimHeatUnit) : std::string());
  TypNr = 10;
  NewShema = -1;
  patternNr_ = 0;
  // Makes sure the unit refers to a pattern that exists. A number outside 1 to the count, or one
  // with an empty entry, gets a new pattern, and its number goes into the unit already at opening;
  // Cancel drops the edited copy, not this pattern.
  if (PrimHeatUnit != nullptr && Supply != nullptr) {
    Integer nr = PrimHeatUnit->DayTimeControlPatternNr;
    const bool has = nr >= 1 && nr <= Supply->DayTimeControlPattern_NrOf &&
                     Supply->DayTimeControlPatterns.at(nr) != nullptr;
    if (!has) {
      nr = Supply->SetNew_DayTimeControlPattern(nr < 1 ? Integer{0} : nr, PrimHeatUnit->Name);
      PrimHeatUnit->DayTimeControlPatternNr = nr;
    }
    // Stays 0 without a unit or a supply; ok_Click then has no pattern to write to.
    patternNr_ = nr;
  }
  RumNr = patternNr_;
  // A copy, so that Cancel leaves the unit's pattern as it was.
  EditShema = patternNr_ > 0 ? Supply->DayTimeControlPattern(patternNr_).Tilldela_shema() : std::make_shared<Shema>();
  view.Picture2 = true;
  view.caple3 = EditorText(kScheduleHygienicText);
  view.caple2 = EditorText(kScheduleFullSpeedText);
  view.FanColumns = true;
}

ScheduleEditorView PowerScheEditor::Open(const ScheduleEditorOpening& opening) {
  ScheduleEditorView view;
  // The new pointer is taken before ownGroup_ is released, because group_ may still point to the
  // own group of an earlier opening.
  group_ = opening.ProjectShemas;
  ownGroup_.reset();
  ShemaGrupp& group = Group();
  FormReady = 1;
  EditShema = std::make_shared<Shema>();
  PickShema = std::make_shared<Shema>();
  // Only 1 and 2 are accepted from the caller; another value falls back to the day of the run
  // tables.
  UserDay = opening.UserDay == 1 || opening.UserDay == 2 ? opening.UserDay : runTables().USERDAY_I;
  ScheNr = opening.ScheNr;
  TwoFS = opening.Fan.TwoFS;
  DelNr = 0;
  TypNr = 0;
  VScrol_l = 0;
  ActiveField = schedule_field::kNone;
  // A window loads anew for every opening: its panels start from their design values.
  AddPanel = {};
  PatternPanel = {};
  ScalePanel = {};
  CopyPanel = {};
  ArchivePanel = {};
  ArkivMode = archive_mode::kNone;
  view.OkVisible = role_ == ScheduleEditorRole::PowerSche || opening.Show_Ok;
  // Has to be read before the set-up below, which branches on it and derives type and part from
  // it.
  Mode = static_cast<Integer>(NumValue(opening.ID).ToDouble());
  const bool second = role_ == ScheduleEditorRole::PowerSche_2;

  std::string suffix;
  if (Mode >= 0 && Mode <= 7) {
    if (opening.DaySuffix) suffix = " " + EditorText(opening.Weekdays ? kScheduleWeekdayText : kScheduleHolidayText);
    SetupLoadMode(opening);
    view.Frrum = std::to_string(RumNr);
    // The copy panel starts at the edited room itself, the highest one it accepts.
    CopyPanel.Frrum = *view.Frrum;
    // Modes 0 to 5 share a caption in pairs: 4 and 5 both use index 2. Mode 7 takes the second of
    // the separate ones.
    view.Caption = EditorText(Mode <= 5 ? kLoadCaptionTexts[Mode / 2] : kFourthKindCaptionTexts[Mode - 6]) + suffix;
    if (Mode <= 5 || second) {
      view.caple0 = Mode == schedule_mode::kPersonsSummer && opening.PersonsAsCount && !second
                        ? EditorText(kSchedulePersonsCaptionText)
                        : EditorText(kScheduleLevelCaptionText);
    }
  } else if (Mode == schedule_mode::kFan) {
    SetupFanMode(opening, view);
  } else if (Mode == schedule_mode::kHeatUnit && !second) {
    SetupHeatUnitMode(opening, view);
  }

  // The common set-up.
  view.Graph_mode = EditorText(kScheduleGraphNormalText);
  GroupListPos = -1;
  if (group.G_Antal == 0) {
    // The language file gives the name in the program's language; a fixed English name showed
    // in Swedish windows.
    const Integer language = popt().MenyLanguageNr;
    if (language == 0 || language == 1) EditShema->Namn = EditorText(kScheduleNewNameText);
  }
  for (int i = 1; i <= group.G_Antal; ++i) view.Effekttyp.push_back(group.GShema(i).Namn);
  view.TemplateMenus = group.G_Antal != 0;
  // Taken after the set-up and the default name above, so that the kept name and both text boxes
  // agree with the schedule.
  OrgNamn = EditShema->Namn;
  GroupListPos = 0;
  view.Namn = view.EffekttypText = EditShema->Namn;

  switch (Mode) {
    case 0: view.Beskrivning = EditorText(2308) + suffix; break;
    case 1: view.Beskrivning = EditorText(2310) + suffix; break;
    // Modes 2 and 4 have two wordings, chosen by the option the loads window had set for their
    // type.
    case 2: view.Beskrivning = EditorText(opening.vbel[1] ? 2312 : 2311) + suffix; break;
    case 3: view.Beskrivning = EditorText(2313) + suffix; break;
    case 4: view.Beskrivning = EditorText(opening.vbel[2] ? 2315 : 2314) + suffix; break;
    case 5: view.Beskrivning = EditorText(2316) + suffix; break;
    case 9: view.Beskrivning = EditorText(kScheduleFanDescriptionText); break;
    case 10:
      if (!second) view.Beskrivning = EditorText(kScheduleHeatUnitDescriptionText);
      break;
    default: break;
  }
  view.Nrl = std::to_string(ScheNr);
  return view;
}

// Goes by the type that Open set: 0 is the fan and 10 a heat unit, while the rest, -1 included,
// came from the loads dialog.
ScheduleEditorReturn PowerScheEditor::ReturnTo() const {
  if (role_ == ScheduleEditorRole::PowerSche_2) return ScheduleEditorReturn::None;
  if (TypNr == 0) return ScheduleEditorReturn::VentilationDialog;
  if (TypNr == 10) return ScheduleEditorReturn::None;
  return ScheduleEditorReturn::LoadsDialog;
}

// Replacing the object is enough to drop the edits, since the slot itself is written in ok_Click.
// The type stays, so ReturnTo still gives the right window.
ScheduleEditorReturn PowerScheEditor::Cancel() {
  EditShema = std::make_shared<Shema>();
  return ReturnTo();
}

// StayOpen means that nothing was stored. After a refused order question the points looked at so
// far remain clamped, while their order is unchanged.
ScheduleOkResult PowerScheEditor::ok_Click() {
  Shema& s = *EditShema;
  // A typed time past the day ("25:00") would be clamped to midnight and then dropped with its
  // level: it is refused, and the schedule is stored only as the user sees it.
  for (int i = 1; i <= s.Ntal && typedInto_ == &s; ++i) {
    // The marks count only while typedInto_ is this very object; a schedule loaded or copied in
    // the meantime is a new object without marks.
    if (typedOutsideDay_.test(static_cast<std::size_t>(i))) {
      const std::string& typed = typedTimes_[static_cast<std::size_t>(i)];
      const bool blank = typed.find_first_not_of(" \t") == std::string::npos;
      // Named by its row of the table, which begins with midnight's, and titled by the window.
      MsgBox(Replace(EditorText(kScheduleRowText), "%1", std::to_string(i + 1)) + ":\n" +
                 EditorText(kScheduleTimeOutsideDayText) + (blank ? std::string() : " (" + typed + ")") + ".\n" +
                 EditorText(kScheduleNothingChangedText),
             vbOKOnly | vbExclamation, EditorText(kScheduleTitleText));
      return ScheduleOkResult::StayOpen;
    }
  }
  for (int i = 1; i <= s.Ntal; ++i) {
    ClampPoint(s, i);
    // The predecessor is already clamped at this point. One question is enough: the sort clamps
    // and orders all switch points, so the loop ends after it.
    if (i > 1 && s.Mat(i, 0) < s.Mat(i - 1, 0)) {
      if (MsgBox(EditorText(kScheduleOrderQuestionText), vbYesNo, EditorText(kScheduleOrderTitleText)) != vbYes) return ScheduleOkResult::StayOpen;
      // Moving every later point to a minute after its predecessor lost the points' times; the
      // sort keeps each point's time and level together.
      SortPoints(s);
      break;
    }
  }
  DropMidnightPoints(s);

  if (TypNr == 0) {
    // Computed before the store, so the schedule handed over carries the averages of the final
    // points.
    s.CalcAverFan();
    Group().Tilldela_PShema(UserDay, TypNr, DelNr, 1, s);
  } else if (TypNr == 10) {
    s.CalcAverFan();
    if (Supply != nullptr && patternNr_ > 0) {
      Supply->SetDayTimeControlPattern(patternNr_, EditShema);
      // The unit now holds this object: later edits go to a copy again.
      EditShema = EditShema->Tilldela_shema();
    }
  } else {
    s.CalcAver();
    Group().Tilldela_PShema(UserDay, TypNr, DelNr, RumNr, s);
  }
  appState().Ps_InputTouched = true;
  appState().Pl_InputChanged = true;
  return ScheduleOkResult::Stored;
}

// ---- The point table --------------------------------------------------------------------------

SchedulePointTable PowerScheEditor::Table() {
  // Builds the eight visible rows from the schedule and corrects the scroll position where needed;
  // the points themselves are not changed.
  const Shema& s = *EditShema;
  SchedulePointTable t;
  const int n = s.Ntal;
  t.Rem_po = n != 0;
  t.Sub_l = n != 0;
  t.Sorteraf = n >= 2;
  // Equal times are in order; the start and the end of the day are not tested.
  for (int i = 1; i <= n; ++i) {
    const Single time = s.Mat(i, 0);
    if (time < 0 || time > Shema::kDayMinutes || (i < n && time > s.Mat(i + 1, 0))) t.Unsorted = true;
  }
  const bool half = s.UppEVärde == 0.5f;
  auto fill = [&](SchedulePointRow& row, int p, bool level, std::string_view pattern) {
    row.Visible = true;
    row.Point = static_cast<Integer>(p);
    row.Time = Klockslag(s.Mat(p, 0));
    row.LevelVisible = level;
    row.HalfSpeedVisible = level && half;
    if (level) {
      const Single v = s.Mat(p, 1);
      row.Level = Formatera_tal(v, pattern);
      // Exact comparison works here, as 0, 0.5 and 1 have exact values in a Single.
      row.Hygien = v == 0.0f;
      row.Halvfart = v == 0.5f;
      row.Helfart = v == 1.0f;
    }
  };
  // Midnight, up to 6 points and the end of the day fill the eight rows. With 7 points there are 9
  // rows to show, so the table scrolls by at most 7 - 6 = 1.
  if (n < 7) {
    VScrol_l = 0;
    // The end row shows its time but no level, since no level begins there.
    for (int p = 0; p <= n + 1; ++p) fill(t.Rows[p], p, p <= n, "0.00");
    t.Rows[0].Fixed = true;
    t.Rows[n + 1].Fixed = true;
  } else {
    t.Scroll = true;
    t.ScrollMax = static_cast<Integer>(n - 6);
    // Points may have been removed since the last scroll, so the old position can lie beyond the
    // new limit.
    if (VScrol_l < 0) VScrol_l = 0;
    if (VScrol_l > t.ScrollMax) VScrol_l = t.ScrollMax;
    for (int r = 0; r < 7; ++r) fill(t.Rows[r], VScrol_l + r, true, "00.00");
    // The eighth row shows the time at which the level of the row above ends.
    fill(t.Rows[7], VScrol_l + 7, false, "00.00");
    // Midnight and the end of the day are fixed, but only while they are in view.
    t.Rows[0].Fixed = VScrol_l == 0;
    t.Rows[7].Fixed = VScrol_l == t.ScrollMax;
  }
  return t;
}

// The marks and texts of typed times are indexed by row, so a larger schedule table needs larger
// arrays for them too.
static_assert(Shema::kLastRow + 2 <= 102, "a typed time's mark for every point");

bool PowerScheEditor::time_l_Change(int row, std::string_view text) {
  // Text changes while another field is active are not taken as typed times.
  if (ActiveField != schedule_field::kTimeCell) return false;
  // Visible row 3 with the table scrolled by 2 is row 5 of the schedule.
  const int p = row + VScrol_l;
  if (p < 0 || p > EditShema->Ntal + 1) return false;
  // The minutes are stored even if the text is no time of day: "25:00" gives 1500 and "abc" gives
  // 0. The mark set below makes ok_Click refuse the schedule.
  const Integer minutes = Klockslag_till_minuter(text);
  EditShema->Mat(p, 0) = minutes;
  // Marks left from another schedule object must not be read as marks of this one.
  if (typedInto_ != EditShema.get()) {
    ForgetTypedTimes();
    typedInto_ = EditShema.get();
  }
  // A valid time typed into the same row later clears the mark again.
  typedOutsideDay_.set(static_cast<std::size_t>(p), !IsTimeOfDay(text));
  typedTimes_[static_cast<std::size_t>(p)] = std::string(text);
  return true;
}

bool PowerScheEditor::eff_l_Change(int row, std::string_view text) {
  if (ActiveField != schedule_field::kLevelCell) return false;
  const int p = row + VScrol_l;
  Shema& s = *EditShema;
  if (p < 0 || p > s.Ntal) return false;
  Single v = 0;
  try {
    v = EditorNumber(text);
  } catch (const RuntimeError&) {
    return false;  // beyond the range of a Single: the point keeps its level
  }
  // The last level runs until 24:00, so the end row takes it as well.
  if (p == s.Ntal) s.Mat(p + 1, 1) = v;
  s.Mat(p, 1) = v;
  return true;
}

bool PowerScheEditor::VScrol_l_Change(Integer value) {
  if (ActiveField != schedule_field::kScrollBar) return false;
  VScrol_l = value;
  return true;
}

// ---- Point commands ---------------------------------------------------------------------------

bool PowerScheEditor::RoomForAnotherPoint() const {
  if (EditShema->Ntal < Shema::kMaxNtal) return true;
  MsgBox(EditorText(kScheduleFullText), vbOKOnly | vbExclamation);
  return false;
}

bool PowerScheEditor::Add_l_Click() {
  if (!RoomForAnotherPoint()) return false;
  Shema& s = *EditShema;
  const int n = ++s.Ntal;
  // The old end row is about to become the new point, so the end row is written anew one row
  // further down, with midnight's level.
  s.Mat(n + 1, 0) = Shema::kDayMinutes;
  s.Mat(n + 1, 1) = s.Mat(0, 1);
  // Half an hour after the row before: 18:00 (1080) is followed by 18:30 (1110). In an empty
  // schedule that row is midnight, which gives 00:30.
  s.Mat(n, 0) = s.Mat(n - 1, 0) + 30;
  const Single before = s.Mat(n - 1, 1);
  // A fan alternates between full speed and the hygienic flow.
  s.Mat(n, 1) = s.Vag ? (before == 1.0f ? 0.0f : 1.0f) : before + 1;
  return true;
}

bool PowerScheEditor::Sub_l_Click() {
  // The marks are kept by row number and would belong to the wrong points once rows shift or
  // disappear.
  ForgetTypedTimes();
  Shema& s = *EditShema;
  if (s.Ntal <= 0) return false;
  --s.Ntal;
  // The row of the removed point becomes the end row, so its time and level are overwritten.
  s.Mat(s.Ntal + 1, 0) = Shema::kDayMinutes;
  s.Mat(s.Ntal + 1, 1) = s.Mat(0, 1);
  return true;
}

void PowerScheEditor::Add_po_Click() {
  AddPanel.AdFoEff_0 = CStr(EditShema->Mat(0, 1));
  AddPanel.Visible = true;
  // A fan picks one of three speeds instead of typing a level.
  AddPanel.FanFrame = TypNr == 0;
}

// While AdFo_samma is set, copies the typed level to the after-midnight box if the new time lies
// after the last switch point. With points at 08:00 and 18:00, 19:00 copies it and 10:00 does not.
void PowerScheEditor::AdFoEff_Change() {
  const Shema& s = *EditShema;
  if (s.Ntal <= 0 || !AddPanel.AdFo_samma) return;
  double t = 0;
  try {
    t = ClockTextMinutes(AddPanel.AdFoTime);
  } catch (const RuntimeError&) {
    return;
  }
  int i = 1;
  while (i <= s.Ntal && t > s.Mat(i, 0)) ++i;
  if (i > s.Ntal) AddPanel.AdFoEff_0 = AddPanel.AdFoEff;
}

// Returns the error view to show, or kNoErrorView. The input is checked before the first write, so
// a refusal leaves the points as they were. With a full table the user has already had a message,
// so no error view is returned, but the panel stays open.
int PowerScheEditor::AdFoOk_Click() {
  ForgetTypedTimes();
  Shema& s = *EditShema;
  Single v = 0;
  Single afterMidnight = s.Mat(0, 1);
  try {
    if (TypNr != 0) {
      v = EditorNumber(AddPanel.AdFoEff);
      if (v < 0) return schedule_error_view::kNegativeLevel;
      afterMidnight = EditorNumber(AddPanel.AdFoEff_0);
      if (afterMidnight < 0) return schedule_error_view::kNegativeMidnight;
    } else {
      static constexpr Single kFanLevels[3] = {0, 0.5f, 1};
      v = AddPanel.AdFo_fan >= 0 && AddPanel.AdFo_fan <= 2 ? kFanLevels[AddPanel.AdFo_fan] : 0;
    }
  } catch (const RuntimeError&) {
    return schedule_error_view::kNegativeLevel;
  }
  // Has to come before the conversion, which would turn an unreadable text into midnight.
  if (!IsTimeOfDay(AddPanel.AdFoTime)) return schedule_error_view::kTimeOutsideDay;
  const Integer t = Klockslag_till_minuter(AddPanel.AdFoTime);
  int i = 0;
  while (i <= s.Ntal && t > s.Mat(i, 0)) ++i;
  // The search stops at the first row that is not earlier, at the latest at the end row. A point
  // at exactly this time gets the new level; no second one is added.
  if (s.Mat(i, 0) == t) {
    s.Mat(i, 1) = v;
  } else {
    if (!RoomForAnotherPoint()) return kNoErrorView;
    // Worked out before Ntal grows, as the comparison would no longer hold afterwards.
    const bool last = i == s.Ntal + 1;
    // Runs from the end so that no row is overwritten before it has moved. For 10:00 among 0, 480,
    // 1080 and 1440, i is 2: rows 3 and 2 move to 4 and 3, and row 2 is free.
    for (int j = s.Ntal + 1; j >= i; --j) MovePoint(s, j + 1, j);
    s.Mat(i, 0) = t;
    s.Mat(i, 1) = v;
    ++s.Ntal;
    // The new level runs on past midnight: the morning starts from the after-midnight level.
    if (last && TypNr != 0) {
      s.Mat(0, 1) = afterMidnight;
      s.Mat(s.Ntal + 1, 1) = afterMidnight;
    }
  }
  AddPanel.Visible = false;
  return kNoErrorView;
}

std::vector<std::string> PowerScheEditor::Rem_po_Click() {
  const Shema& s = *EditShema;
  std::vector<std::string> lines;
  lines.push_back(EditorText(kScheduleRemoveFirstLineText) + Format(s.Mat(0, 1), "0.00"));
  for (int k = 1; k <= s.Ntal; ++k) {
    const double t = s.Mat(k, 0);
    const double hours = std::floor(t / 60.0);
    const double minutes = std::fmod(std::nearbyint(t), 60.0);
    lines.push_back(EditorText(kScheduleRemoveLineText) + Format(hours, "00") + ":" + Format(minutes, "00") +
                    EditorText(kScheduleRemoveLevelText) + Format(s.Mat(k, 1), "00.00"));
  }
  return lines;
}

bool PowerScheEditor::RPo_Ok_Click(int line) {
  ForgetTypedTimes();
  Shema& s = *EditShema;
  if (line < 1 || line > s.Ntal) return false;
  // Up to the end point only: the table may be full, and row Ntal + 2 lies beyond it then.
  for (int j = line; j <= s.Ntal; ++j) MovePoint(s, j, j + 1);
  --s.Ntal;
  return true;
}

void PowerScheEditor::Sort_Click() {
  ForgetTypedTimes();
  SortPoints(*EditShema);
}

// Returns the number of the first refused box with its message, or an empty result once stored.
// Nothing is written until the four numbers have passed, so a refusal leaves the schedule as it
// was.
ScheduleRawStoreResult PowerScheEditor::store_Click(const std::array<std::string, kRawStoreBoxes>& wer5,
                                                    std::string& effekttypText) {
  const auto check = [&](int box, const FieldRange& range) {
    return CheckRangeText(range, wer5[box], EditorText(kRawStoreCaptionTexts[box]));
  };
  // The count and the point address the table: outside it they would write beyond its rows.
  const FieldCheck count = check(0, {0, static_cast<double>(Shema::kMaxNtal), true, true, "", 0});
  if (!count.ok) return {0, count.message};
  const Integer ntal = CInt(count.value);
  // The limit follows the count just typed, not the schedule's present one: a count of 3 allows
  // rows 0 to 4, the end row included.
  const FieldCheck point = check(1, {0, static_cast<double>(ntal + 1), true, true, "", 0});
  if (!point.ok) return {1, point.message};
  const FieldCheck time = check(2, {0, Shema::kDayMinutes, true, true, "min", 0});
  if (!time.ok) return {2, time.message};
  // A fan's or a heat unit's level is a fan state, 0 to full speed 1.
  const bool fanStates = TypNr == 0 || TypNr == schedule_mode::kHeatUnit;
  const FieldRange fanRange{0, 1, true, true, "", 0};
  const FieldCheck level = check(3, fanStates ? fanRange : RangeOf(RangedField::InternalLoadPower));
  if (!level.ok) return {3, level.message};
  Shema& s = *EditShema;
  const Integer n = CInt(point.value);
  // One row is written per call; the others keep their values even when the count changes.
  s.Ntal = ntal;
  s.Mat(n, 0) = static_cast<Single>(time.value);
  s.Mat(n, 1) = static_cast<Single>(level.value);
  effekttypText = wer5[4];
  return {};
}

// For index 0 the caption changes only with language numbers 0 and 1; otherwise, and for an
// unknown index, the current caption is handed back.
std::string PowerScheEditor::Mode_Caption(int index, const std::string& current) const {
  const Integer language = popt().MenyLanguageNr;
  switch (index) {
    case 0: return language == 0 || language == 1 ? EditorText(kScheduleGraphNormalText) : current;
    case 1: return EditorText(kScheduleGraphAddText);
    case 2: return EditorText(kScheduleGraphRemoveText);
    default: return current;
  }
}

}  // namespace qn7
