#pragma once
// What the internal-loads dialog user_2017 ("Intern värmegenerering") does apart from its
// widgets: its form state, the working copy of the internal-loads model it edits, the split and
// zone choices, the column layout with its schedule pictures and highlight, the choice of the
// shown case, the edit of one row and OK's store. It works on the window through its form
// access and layout side by the controls' names, and draws into the picture boxes' canvases.
//
// Rows r = 0..5 are energy types r + 1 (lighting on user and on property electricity, persons,
// machines on user and on property electricity, refrigerated cabinets); columns c = 0..3 as in
// user_2017_layout.h. The texts are the dialog's own Swedish texts; it is not translated.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/loads/user_2017_layout.h"
#include "platform/form_access.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormLayout;
class InternalLoad_All_Class;

inline constexpr char kUser2017Form[] = "user_2017";
inline constexpr char kUser2017Caption[] = "Intern värmegenerering";
// The run cause OK leaves for the next run's backup name.
inline constexpr char kUser2017Operation[] = "Månadsavgränsningar";
inline constexpr int kUser2017ZoneButtons = 8;

// Control names by column (0..3).
inline constexpr const char* kUser2017HeadNames[kUser2017Columns] = {"SCHGRA_Y1_W1", "SCHGRA_Y1_W2", "SCHGRA_Y2_W1",
                                                                     "SCHGRA_Y2_W2"};
inline constexpr const char* kUser2017DayNames[kUser2017Columns] = {"Val_SumVarDay", "Val_SumHelDay", "Val_WinVarDay",
                                                                    "Val_WinHelDay"};
inline constexpr const char* kUser2017NightNames[kUser2017Columns] = {"Val_SumVarNig", "Val_SumHelNig",
                                                                      "Val_WinVarNig", "Val_WinHelNig"};
inline constexpr const char* kUser2017PictureNames[kUser2017Columns] = {"Gra_SumVar", "Gra_SumHel", "Gra_WinVar",
                                                                        "Gra_WinHel"};
// The row heads, energy types 1..6.
inline constexpr const char* kUser2017RowHeads[kUser2017Rows] = {
    "BELYSNING Brukarel", "BELYSNING fastighetsel", "PERSONER", " MASKINER Brukarel", "MASKINER Fastighetsel",
    "KYLDISKAR"};

// The working copy Local_InternalHeat: made on first use and kept for the program's life, so
// that its simplified-layout flag outlives closing the dialog.
InternalLoad_All_Class& User2017WorkingCopy();

// What the edit dialog of one row is opened for: the row's energy type 1..6, year part
// (1 summer, 2 winter), week part (1 weekday, 2 holiday) and zone, and its heading (the row's
// head, a carriage return and the shown case's text). The working copy's list holds the sources.
struct User2017EditOpening {
  Integer EnergyType = 0;
  Integer Year = 0;
  Integer Week = 0;
  Integer zone = 0;
  std::string heading;
};

// Windows of other subsystems that the dialog opens; each is installed by its window. Empty: the
// control that needs it is disabled with the "not available yet" tool tip.
struct User2017Links {
  // user_2017_edit, modeless, over the working copy's list. Its OK calls `returned`, which puts
  // the list back into that address of the working copy and redraws the dialog while it is open.
  std::function<void(const User2017EditOpening& opening, std::function<void()> returned)> ShowUser2017Edit;
  // The older internal-loads dialog User, modeless; and its unloading without storing.
  std::function<void()> ShowUser;
  std::function<void()> UnloadUser;
  // The main window's internal-loads command, which opens the dialog of LoadsDialogVersion.
  std::function<void()> MNUBuilding_user_Click;
};
User2017Links& user2017Links();

class User2017Dialog {
 public:
  // The canvas of a picture box (Gra_SumVar(2), Gra_Year(0), ...); nullptr when it has none.
  using PictureLookup = std::function<Canvas*(const ControlId& id)>;

  // The form must offer its layout side (LayoutOf).
  User2017Dialog(FormAccess& form, PictureLookup pictures);
  ~User2017Dialog();
  User2017Dialog(const User2017Dialog&) = delete;
  User2017Dialog& operator=(const User2017Dialog&) = delete;

  // ---- Form state -------------------------------------------------------------------------
  Integer SeasonSplit = 0;   // 1: summer and winter apart (YearDevided)
  Integer DayTypeSplit = 0;  // 1: weekday and holiday apart (WeekDevided)
  Integer ShownSeason = 1;   // 1 summer, 2 winter
  Integer ShownDayType = 1;  // 1 weekday, 2 holiday
  Integer ShownZone = 1;
  std::string SelectedText;  // the shown case, with both splits on
  InternalLoad_All_Class& Local_InternalHeat() const { return User2017WorkingCopy(); }

  // ---- Handlers ---------------------------------------------------------------------------
  void Form_Load();
  void WeekDevided_Click();
  void YearDevided_Click();
  void MNU_WeekDevided_Click();
  void MNU_YearDevided_Click();
  void MNU_UseSimpleMenu_Click();
  void Room_Click(int index);
  // The zone list offered for eight or more zones: entry i is zone i + 1.
  void Zon_Combo_Click();
  // Loads the working list for the row's source and opens the edit dialog on it.
  void Edit_Click(int index);
  // The edit dialog's OK: its list goes back into the address it was opened for, whose count
  // becomes the list's count TempHeatsNr (at least 1).
  void EditReturned(const User2017EditOpening& opening);
  // OK: the program-wide model takes the working copy; the project is marked changed. The window
  // unloads itself after it.
  void MNU_Ok_Click();
  // Back to the older dialog: the version switches to 2016 and the main window's command runs.
  void MNU_2016_Click();
  void Summer_Click();
  void Winter_Click();
  void WorkingDay_Weekend_Click(int index);
  // A click on a control of a column (its heads, pictures or value boxes); other controls are
  // ignored.
  void ColumnControl_Click(std::string_view name);

  // ---- Layout -----------------------------------------------------------------------------
  void DrawDiagram();
  void SetColumn(const User2017Layout& layout);

  // The column control_Click addresses: 0..3, or -1 for a control of no column.
  static int ColumnOfControl(std::string_view name);

 private:
  void SelectColumn(int c);
  User2017Widths ReadWidths() const;
  // Twips of the form to the dialog's pixels and back.
  double Px(double twips) const { return twips / 15.0; }
  double Tw(double pixels) const { return pixels * 15.0; }
  void Place(const ControlId& id, double leftPx, bool shown);
  void ShowZoneChoice();
  void ShowAvailability();

  FormAccess& form_;
  FormLayout& layout_;
  PictureLookup pictures_;
  // The edit dialog's return reaches this dialog only while it lives.
  std::shared_ptr<User2017Dialog*> self_;
};

}  // namespace qn7
