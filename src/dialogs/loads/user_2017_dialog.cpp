// The internal-loads dialog user_2017 without its widgets.
#include "dialogs/loads/user_2017_dialog.h"

#include <array>
#include <string>

#include "common/app_state.h"
#include "model/loads/internal_load.h"
#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// The program's "not available yet" text, which greyed menu items carry too.
constexpr Integer kUser2017NotYetNumber = 9780;
constexpr double kUser2017HighlightInset = 5;  // pixels left of the highlighted controls
constexpr double kUser2017YearHeadDrop = 16;   // pixels below the first value head

std::string User2017NotYetText() { return popt().Language().Strings(kUser2017NotYetNumber); }

// The menu entries' check marks (-1 ticked) and the check boxes' values (1 ticked).
bool MenuTicked(const FormAccess& form, const char* name) { return form.Value(name) != 0; }
void SetMenuTicked(FormAccess& form, const char* name, bool ticked) { form.SetValue(name, ticked ? -1 : 0); }

}  // namespace

InternalLoad_All_Class& User2017WorkingCopy() { return appState().internalLoadsWorkingCopy.get(); }

User2017Links& user2017Links() {
  static User2017Links links;
  return links;
}

User2017Dialog::User2017Dialog(FormAccess& form, PictureLookup pictures)
    : form_(form), layout_(LayoutOf(form)), pictures_(std::move(pictures)), self_(std::make_shared<User2017Dialog*>(this)) {}

User2017Dialog::~User2017Dialog() { *self_ = nullptr; }

int User2017Dialog::ColumnOfControl(std::string_view name) {
  for (int c = 0; c < kUser2017Columns; ++c) {
    if (name == kUser2017HeadNames[c] || name == kUser2017DayNames[c] || name == kUser2017NightNames[c] ||
        name == kUser2017PictureNames[c])
      return c;
  }
  return -1;
}

// ---- Loading ----------------------------------------------------------------------------------

void User2017Dialog::Form_Load() {
  SelectedText.clear();
  InternalLoad_All_Class& copy = Local_InternalHeat();
  copy.CopyOf(internalLoadStore());
  SeasonSplit = copy.UseDifferentInAYear;
  // The season box, its buttons and its menu entry agree with the split from the start.
  form_.SetValue("YearDevided", SeasonSplit == 1 ? 1 : 0);
  form_.SetVisible("Summer", SeasonSplit == 1);
  form_.SetVisible("Winter", SeasonSplit == 1);
  SetMenuTicked(form_, "MNU_YearDevided", SeasonSplit == 1);
  SetMenuTicked(form_, "MNU_UseSimpleMenu", copy.SimplifiedMenu == 1);
  ShowZoneChoice();
  ShowAvailability();

  ShownZone = 1;
  ShownSeason = 1;
  ShownDayType = 1;
  DayTypeSplit = 0;
  form_.SetValue("WeekDevided", 0);
  WeekDevided_Click();
}

// Zones are numbered from 1 here: a model of z zones offers z buttons when it has more than one,
// and the list (entry i zone i + 1) from eight zones on, where the buttons end.
void User2017Dialog::ShowZoneChoice() {
  const int zones = Local_InternalHeat().NrOfZone;
  const bool list = zones >= kUser2017ZoneButtons;
  form_.SetVisible("Zon_Combo", list);
  form_.Clear("Zon_Combo");
  if (list)
    for (int z = 1; z <= zones; ++z) form_.AddItem("Zon_Combo", "Zon " + std::to_string(z));
  for (int i = 0; i < kUser2017ZoneButtons; ++i) form_.SetVisible(ControlId("Room", i), !list && zones > 1 && i < zones);
}

// The controls whose window or command is not there yet are greyed with the reason.
void User2017Dialog::ShowAvailability() {
  const std::string notYet = User2017NotYetText();
  const auto offer = [&](const ControlId& id, bool available) {
    form_.SetEnabled(id, available);
    form_.SetToolTipText(id, available ? std::string() : notYet);
  };
  const bool edit = static_cast<bool>(user2017Links().ShowUser2017Edit);
  for (int r = 0; r < kUser2017Rows; ++r) offer(ControlId("Edit", r), edit);
  // Menu entries carry no tool tip of their own in form access; the window gives them the reason.
  form_.SetEnabled("MNU_2016", user2017Links().ShowUser && user2017Links().MNUBuilding_user_Click);
  // Loading and saving the internal loads from and to a file have no file format yet.
  form_.SetEnabled("MNU_Load", false);
  form_.SetEnabled("MNU_Store", false);
}

// ---- Splits -----------------------------------------------------------------------------------

void User2017Dialog::WeekDevided_Click() {
  DayTypeSplit = static_cast<Integer>(form_.Value("WeekDevided"));
  form_.SetVisible(ControlId("WorkingDay_Weekend", 0), DayTypeSplit == 1);
  form_.SetVisible(ControlId("WorkingDay_Weekend", 1), DayTypeSplit == 1);
  SetMenuTicked(form_, "MNU_WeekDevided", DayTypeSplit == 1);
  WorkingDay_Weekend_Click(0);
  DrawDiagram();
}

void User2017Dialog::YearDevided_Click() {
  SeasonSplit = static_cast<Integer>(form_.Value("YearDevided"));
  form_.SetVisible("Summer", SeasonSplit == 1);
  form_.SetVisible("Winter", SeasonSplit == 1);
  SetMenuTicked(form_, "MNU_YearDevided", SeasonSplit == 1);
  Summer_Click();
  DrawDiagram();
}

void User2017Dialog::MNU_WeekDevided_Click() {
  form_.SetValue("WeekDevided", MenuTicked(form_, "MNU_WeekDevided") ? 0 : 1);
  WeekDevided_Click();
}

void User2017Dialog::MNU_YearDevided_Click() {
  form_.SetValue("YearDevided", MenuTicked(form_, "MNU_YearDevided") ? 0 : 1);
  YearDevided_Click();
}

void User2017Dialog::MNU_UseSimpleMenu_Click() {
  InternalLoad_All_Class& copy = Local_InternalHeat();
  if (MenuTicked(form_, "MNU_UseSimpleMenu")) {
    SetMenuTicked(form_, "MNU_UseSimpleMenu", false);
    copy.SimplifiedMenu = 0;
  } else {
    SetMenuTicked(form_, "MNU_UseSimpleMenu", true);
    copy.SimplifiedMenu = 1;
  }
  DrawDiagram();
}

// ---- Zones, edits, closing ----------------------------------------------------------------------

// The pictures follow the chosen zone at once, so that they show what the next edit addresses.
void User2017Dialog::Room_Click(int index) {
  if (index < 0 || index >= kUser2017ZoneButtons) return;
  ShownZone = static_cast<Integer>(index + 1);
  DrawDiagram();
}

void User2017Dialog::Zon_Combo_Click() {
  const int entry = form_.ListIndex("Zon_Combo");
  if (entry < 0 || entry > InternalLoad_All_Class::kLastZone - 1) return;
  ShownZone = static_cast<Integer>(entry + 1);
  DrawDiagram();
}

void User2017Dialog::Edit_Click(int index) {
  if (index < 0 || index >= kUser2017Rows) return;
  const auto& show = user2017Links().ShowUser2017Edit;
  if (!show) return;
  InternalLoad_All_Class& copy = Local_InternalHeat();
  User2017EditOpening opening;
  opening.EnergyType = static_cast<Integer>(index + 1);
  opening.Year = ShownSeason;
  opening.Week = ShownDayType;
  opening.zone = ShownZone;
  copy.SetTempHeats(opening.EnergyType, opening.Year, opening.Week, opening.zone);
  copy.TempHeatsActiveNr = 0;
  // The editor offers "Samma som vardagar" and "Samma som sommar" for a case that has a weekday
  // or a summer case beside it: the holidays of a divided week, the winter of a divided year.
  copy.Weekpart = DayTypeSplit == 1 && ShownDayType == 2 ? Integer{1} : Integer{0};
  copy.YearPart = SeasonSplit == 1 && ShownSeason == 2 ? Integer{1} : Integer{0};
  opening.heading = form_.Caption(ControlId("HeadP", index)) + "\r" + SelectedText;
  std::weak_ptr<User2017Dialog*> self = self_;
  show(opening, [self, opening] {
    if (auto alive = self.lock(); alive && *alive != nullptr) (*alive)->EditReturned(opening);
  });
}

// The address's count follows the list's, so that OK stores a source the edit added and drops one
// it removed; the address keeps at least the source its pictures show.
void User2017Dialog::EditReturned(const User2017EditOpening& opening) {
  InternalLoad_All_Class& copy = Local_InternalHeat();
  copy.AtetchTempHeats(opening.EnergyType, opening.Year, opening.Week, opening.zone);
  copy.DataNr(opening.EnergyType, opening.Year, opening.Week, opening.zone) =
      copy.TempHeatsNr > 1 ? copy.TempHeatsNr : Integer{1};
  DrawDiagram();
}

void User2017Dialog::MNU_Ok_Click() {
  internalLoadStore().CopyOf(Local_InternalHeat());
  MarkProjectChanged();
  appState().CurrentOperation = kUser2017Operation;
}

void User2017Dialog::MNU_2016_Click() {
  const User2017Links& links = user2017Links();
  if (!links.ShowUser || !links.MNUBuilding_user_Click) return;
  appState().LoadsDialogVersion = 2016;
  links.MNUBuilding_user_Click();
}

// ---- The shown case -----------------------------------------------------------------------------

void User2017Dialog::Summer_Click() {
  ShownSeason = 1;
  DrawDiagram();
}

void User2017Dialog::Winter_Click() {
  ShownSeason = 2;
  DrawDiagram();
}

void User2017Dialog::WorkingDay_Weekend_Click(int index) {
  if (index != 0 && index != 1) return;
  ShownDayType = static_cast<Integer>(index + 1);
  DrawDiagram();
}

void User2017Dialog::ColumnControl_Click(std::string_view name) {
  const int c = ColumnOfControl(name);
  if (c >= 0) SelectColumn(c);
}

// The check boxes decide, not the form state.
void User2017Dialog::SelectColumn(int c) {
  const bool week = form_.Value("WeekDevided") == 1;
  const bool year = form_.Value("YearDevided") == 1;
  if (week && year) {
    WorkingDay_Weekend_Click(c == 1 || c == 3 ? 1 : 0);
    if (c >= 2)
      Winter_Click();
    else
      Summer_Click();
  } else if (week) {
    if (c == 2) WorkingDay_Weekend_Click(0);
    if (c == 3) WorkingDay_Weekend_Click(1);
  } else if (year) {
    if (c == 2) Summer_Click();
    if (c == 3) Winter_Click();
  }
}

// ---- Layout -----------------------------------------------------------------------------------

User2017Widths User2017Dialog::ReadWidths() const {
  User2017Widths w;
  const ControlId dag("Dag_Head", 0);
  w.dagHeadRight = static_cast<Single>(Px(layout_.Left(dag) + layout_.Width(dag)));
  for (int c = 0; c < kUser2017Columns; ++c) {
    w.dayBox[static_cast<std::size_t>(c)] = static_cast<Single>(Px(layout_.Width(ControlId(kUser2017DayNames[c], 0))));
    w.picture[static_cast<std::size_t>(c)] =
        static_cast<Single>(Px(layout_.Width(ControlId(kUser2017PictureNames[c], 0))));
  }
  w.edit = static_cast<Single>(Px(layout_.Width(ControlId("Edit", 0))));
  w.year = static_cast<Single>(Px(layout_.Width(ControlId("Gra_Year", 0))));
  return w;
}

void User2017Dialog::Place(const ControlId& id, double leftPx, bool shown) {
  layout_.SetLeft(id, Tw(leftPx));
  form_.SetVisible(id, shown);
}

void User2017Dialog::DrawDiagram() {
  const std::optional<User2017Layout> made =
      LayOutUser2017(SeasonSplit, DayTypeSplit, Local_InternalHeat().SimplifiedMenu, ReadWidths());
  if (!made) return;
  SetColumn(*made);

  if (!made->ThisIs_Show) return;
  const int c = User2017ShownColumn(SeasonSplit, DayTypeSplit, ShownSeason, ShownDayType);
  if (c < 0) return;
  layout_.SetLeft(ControlId("ThisIs", 0),
                  layout_.Left(ControlId(kUser2017PictureNames[c], 0)) - Tw(kUser2017HighlightInset));
  layout_.SetLeft(ControlId("ThisIs", 1), layout_.Left(ControlId(kUser2017DayNames[c], 0)) - Tw(kUser2017HighlightInset));
  SelectedText = User2017SelectedText(SeasonSplit, DayTypeSplit, c);
}

void User2017Dialog::SetColumn(const User2017Layout& l) {
  for (int c = 0; c < kUser2017Columns; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const ControlId head(kUser2017HeadNames[c], 1);
    Place(head, l.Val_Place[i], l.Val_Show[i]);
    form_.SetCaption(head, l.Val_Text[i]);
    layout_.SetWidth(head, layout_.Width(ControlId(kUser2017DayNames[c], 0)));
    for (int r = 0; r < kUser2017Rows; ++r) {
      Place(ControlId(kUser2017DayNames[c], r), l.Val_Place[i], l.Val_Show[i]);
      Place(ControlId(kUser2017NightNames[c], r), l.Val_Place[i], l.Val_Show[i]);
    }
  }

  for (int r = 0; r < kUser2017Rows; ++r) {
    const ControlId edit("Edit", r);
    Place(edit, l.Setting_Place, l.Setting_Show);
    layout_.SetTop(edit, layout_.Top(ControlId(kUser2017DayNames[0], r)));
  }

  InternalLoad_All_Class& copy = Local_InternalHeat();
  for (int c = 0; c < kUser2017Columns; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const ControlId head(kUser2017HeadNames[c], 0);
    Place(head, l.Gra_Place[i], l.Gra_Show[i]);
    form_.SetCaption(head, l.Gra_Text[i]);
    layout_.SetTop(head, layout_.Top(ControlId(kUser2017HeadNames[c], 1)));
    const User2017Case shown = User2017ColumnCase(SeasonSplit, DayTypeSplit, c);
    for (int r = 0; r < kUser2017Rows; ++r) {
      const ControlId picture(kUser2017PictureNames[c], r);
      Place(picture, l.Gra_Place[i], l.Gra_Show[i]);
      layout_.SetTop(picture, layout_.Top(ControlId(kUser2017DayNames[c], r)));
      if (!l.Gra_Show[i]) continue;
      Canvas* canvas = pictures_ ? pictures_(picture) : nullptr;
      if (canvas != nullptr) copy.Data(r + 1, shown.year, shown.week, ShownZone, 0)->DrawShema(*canvas);
    }
  }

  const ControlId yearHead(kUser2017HeadNames[3], 2);
  Place(yearHead, l.Year_Place, l.Year_Show);
  layout_.SetTop(yearHead, layout_.Top(ControlId(kUser2017HeadNames[0], 1)) + Tw(kUser2017YearHeadDrop));
  for (int r = 0; r < kUser2017Rows; ++r) {
    const ControlId year("Gra_Year", r);
    Place(year, l.Year_Place, l.Year_Show);
    layout_.SetTop(year, layout_.Top(ControlId(kUser2017DayNames[0], r)));
  }

  const bool highlight = l.ThisIs_Show && copy.SimplifiedMenu == 0;
  form_.SetVisible(ControlId("ThisIs", 0), highlight);
  form_.SetVisible(ControlId("ThisIs", 1), highlight);
  SelectedText = l.ModeText;
  layout_.SetWidth("", User2017WindowWidthTwips(l.Me_Width));
}

}  // namespace qn7
