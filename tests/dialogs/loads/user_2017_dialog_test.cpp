// The internal-loads dialog user_2017 without its window: the column layouts of the two splits and
// the simplified layout with their heads, places and window widths; the split, zone and case
// choices; the pictures of each column's own case; the edit of a row returning into the working
// copy; OK storing the copy into the program-wide model and marking the project changed, Cancel
// and reopening leaving the model as it was.
#include "dialogs/loads/user_2017_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/loads/heat_source_editor.h"
#include "model/input/pv_input.h"
#include "model/loads/internal_load.h"
#include "platform/canvas.h"
#include "platform/form_layout.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr double kPx = 15;  // twips a pixel of the dialog

// ---- The layout alone ---------------------------------------------------------------------------

// Each layout with its design widths (day/night heads end at 152 + 33 = 185; value boxes 57,
// Edit 81, pictures 89, year pictures 201; every step adds a gap of 10).
TEST(User2017Layout, PlacesHeadsAndWidthsOfEveryLayout) {
  struct Case {
    const char* name;
    Integer season, week, simplified;
    std::array<Single, 4> val, gra;
    Single setting, year, width;
    double windowTwips;
    bool settingShown, yearShown, highlight;
  };
  constexpr Single A = kUser2017Away;
  const Case cases[] = {
      // 185 + 10 = 195; 195 + 57 + 10 = 262 (Edit); 262 + 81 + 10 = 353 (picture); 353 + 89 + 10 = 452;
      // 452 x 15.5 = 7006 < 8970.
      {"no split", 0, 0, 0, {A, A, A, 195}, {A, A, A, 353}, 262, A, 452, 8970, true, false, false},
      // Without Edit the picture follows the value column: 262; 262 + 99 = 361.
      {"no split, simplified", 0, 0, 1, {A, A, A, 195}, {A, A, A, 262}, A, A, 361, 8970, false, false, false},
      // 195, 262; Edit 329; pictures 420, 519; 618 x 15.5 = 9579.
      {"day types", 0, 1, 0, {A, A, 195, 262}, {A, A, 420, 519}, 329, A, 618, 9579, true, false, true},
      // As above plus the year column at 618: 618 + 201 + 10 = 829; 829 x 15.5 = 12849.5.
      {"seasons", 1, 0, 0, {A, A, 195, 262}, {A, A, 420, 519}, 329, 618, 829, 12849.5, true, true, true},
      // 195, 262, 329, 396; Edit 463; pictures 554, 653, 752, 851; year 950; 1161 x 15.5 = 17995.5.
      {"both", 1, 1, 0, {195, 262, 329, 396}, {554, 653, 752, 851}, 463, 950, 1161, 17995.5, true, true, true},
      // Pictures from 396 + 67 = 463 by 99; year 859; 859 + 211 = 1070; 1070 x 15.5 = 16585. The
      // buttons count as shown but stand out of view.
      {"both, simplified", 1, 1, 1, {195, 262, 329, 396}, {463, 562, 661, 760}, A, 859, 1070, 16585, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto l = LayOutUser2017(c.season, c.week, c.simplified);
    ASSERT_TRUE(l.has_value());
    EXPECT_EQ(l->Val_Place, c.val);
    EXPECT_EQ(l->Gra_Place, c.gra);
    EXPECT_EQ(l->Setting_Place, c.setting);
    EXPECT_EQ(l->Year_Place, c.year);
    EXPECT_EQ(l->Me_Width, c.width);
    EXPECT_DOUBLE_EQ(User2017WindowWidthTwips(l->Me_Width), c.windowTwips);
    EXPECT_EQ(l->Setting_Show, c.settingShown);
    EXPECT_EQ(l->Year_Show, c.yearShown);
    EXPECT_EQ(l->ThisIs_Show, c.highlight);
    for (int col = 0; col < 4; ++col) {
      EXPECT_EQ(l->Val_Show[static_cast<std::size_t>(col)], c.val[static_cast<std::size_t>(col)] != A) << col;
      EXPECT_EQ(l->Gra_Show[static_cast<std::size_t>(col)], c.gra[static_cast<std::size_t>(col)] != A) << col;
    }
    EXPECT_EQ(l->ModeText, "");
  }
  EXPECT_FALSE(LayOutUser2017(2, 0, 0).has_value());
  EXPECT_FALSE(LayOutUser2017(0, 0, -1).has_value());
}

TEST(User2017Layout, HeadsOfEachLayoutBeginALineWithCarriageReturns) {
  using Heads = std::array<std::string, 4>;
  EXPECT_EQ(LayOutUser2017(0, 0, 0)->Val_Text, (Heads{"", "", "", "Medelvärde"}));
  EXPECT_EQ(LayOutUser2017(0, 0, 0)->Gra_Text, (Heads{"", "", "", "\rSchema"}));
  EXPECT_EQ(LayOutUser2017(0, 1, 0)->Val_Text, (Heads{"", "", "\rVARD.", "\rHELG"}));
  EXPECT_EQ(LayOutUser2017(0, 1, 0)->Gra_Text, (Heads{"", "", "\rVARDAGAR", "\rHELGER"}));
  EXPECT_EQ(LayOutUser2017(1, 0, 1)->Val_Text, (Heads{"", "", "\rSommar", "\rVinter"}));
  EXPECT_EQ(LayOutUser2017(1, 0, 1)->Gra_Text, (Heads{"", "", "\rSOMMAR", "\rVINTER"}));
  const Heads both{"SOMMAR\rVARDAG", "SOMMAR\rHELG", "VINTER\rVARDAG", "VINTER\rHELG"};
  EXPECT_EQ(LayOutUser2017(1, 1, 0)->Val_Text, both);
  EXPECT_EQ(LayOutUser2017(1, 1, 0)->Gra_Text, both);
}

TEST(User2017Layout, ShownColumnAndCaseOfEachColumn) {
  // Both splits: (season, day type) (1,1) (1,2) (2,1) (2,2) are columns 0..3; one split: 2 or 3.
  EXPECT_EQ(User2017ShownColumn(1, 1, 1, 1), 0);
  EXPECT_EQ(User2017ShownColumn(1, 1, 1, 2), 1);
  EXPECT_EQ(User2017ShownColumn(1, 1, 2, 1), 2);
  EXPECT_EQ(User2017ShownColumn(1, 1, 2, 2), 3);
  EXPECT_EQ(User2017ShownColumn(1, 1, 3, 1), -1);
  EXPECT_EQ(User2017ShownColumn(0, 1, 2, 2), 3);
  EXPECT_EQ(User2017ShownColumn(0, 1, 2, 1), 2);
  EXPECT_EQ(User2017ShownColumn(1, 0, 2, 1), 3);
  EXPECT_EQ(User2017ShownColumn(0, 0, 2, 2), -1);
  EXPECT_EQ(User2017SelectedText(1, 1, 3), "VINTER - HELG");
  EXPECT_EQ(User2017SelectedText(1, 1, 0), "SOMMAR - VARDAG");
  EXPECT_EQ(User2017SelectedText(0, 1, 3), "");
  // A column's pictures are its own case: with one split columns 2 and 3 are that split's halves.
  const auto is = [](User2017Case c, Integer y, Integer w) { return c.year == y && c.week == w; };
  EXPECT_TRUE(is(User2017ColumnCase(1, 1, 1), 1, 2));
  EXPECT_TRUE(is(User2017ColumnCase(1, 1, 2), 2, 1));
  EXPECT_TRUE(is(User2017ColumnCase(0, 1, 3), 1, 2));
  EXPECT_TRUE(is(User2017ColumnCase(1, 0, 3), 2, 1));
  EXPECT_TRUE(is(User2017ColumnCase(1, 0, 2), 1, 1));
  EXPECT_TRUE(is(User2017ColumnCase(0, 0, 3), 1, 1));
}

// ---- The dialog over a form ---------------------------------------------------------------------

class User2017Core : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Build();
    Pv().Pv_ChangeTime = 100;
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs_; };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    user2017Links() = {};
    StateTest::TearDown();
  }

  void Add(const std::string& name, const char* kind, int index, double left, double top, double width,
           double height) {
    form_.Add(name, kind, index);
    MapFormLayout::Look& look = form_.LookOf(ControlId(name, index));
    look.left = left * kPx;
    look.top = top * kPx;
    look.width = width * kPx;
    look.height = height * kPx;
  }
  // The design places of the controls the dialog lays out and reads.
  void Build() {
    for (int i = 0; i < 2; ++i) Add("WorkingDay_Weekend", "CommandButton", i, 16 + 136 * i, 8, 130, 25);
    Add("Summer", "CommandButton", kNoIndex, 288, 8, 130, 25);
    Add("Winter", "CommandButton", kNoIndex, 424, 8, 130, 25);
    for (int i = 0; i < 8; ++i) Add("Room", "CommandButton", i, 16 + 136 * i, 48, 130, 25);
    Add("Zon_Combo", "ComboBox", kNoIndex, 16, 48, 289, 21);
    for (int r = 0; r < 6; ++r) {
      Add("HeadP", "Label", r, 0, 136 + 48 * r, 140, 40);
      form_.At(ControlId("HeadP", r)).caption = kUser2017RowHeads[r];
      Add("Dag_Head", "Label", r, 152, 130 + 48 * r, 33, 17);
      Add("Edit", "CommandButton", r, 456, 136 + 48 * r, 81, 40);
      Add("Gra_Year", "PictureBox", r, 936, 130 + 48 * r, 201, 40);
    }
    for (int c = 0; c < 4; ++c) {
      for (int item = 0; item < (c == 3 ? 3 : 2); ++item)
        Add(kUser2017HeadNames[c], "Label", item, 200 + 100 * c, item == 2 ? 120 : 96, item == 2 ? 201 : 89, 33);
      for (int r = 0; r < 6; ++r) {
        Add(kUser2017DayNames[c], "TextBox", r, 200 + 67 * c, 130 + 48 * r, 57, 19);
        Add(kUser2017NightNames[c], "TextBox", r, 200 + 67 * c, 152 + 48 * r, 57, 19);
        Add(kUser2017PictureNames[c], "PictureBox", r, 600 + 99 * c, 130 + 48 * r, 89, 40);
        canvases_[{c, r}] = std::make_unique<RecordingCanvas>(89 * kPx, 40 * kPx);
      }
    }
    Add("ThisIs", "Shape", 0, 0, 88, 100, 337);
    Add("ThisIs", "Shape", 1, 0, 88, 68, 337);
    Add("WeekDevided", "CheckBox", kNoIndex, 16, 448, 361, 17);
    Add("YearDevided", "CheckBox", kNoIndex, 16, 464, 361, 17);
    for (const char* m : {"MNU_Load", "MNU_Store", "MNU_2016", "MNU_UseSimpleMenu", "MNU_WeekDevided", "MNU_YearDevided"})
      form_.Add(m, "Menu");
    MakeDialog();
  }
  // A new dialog object over the form, as the window makes one at every opening.
  void MakeDialog() {
    dialog_ = std::make_unique<User2017Dialog>(form_, [this](const ControlId& id) -> Canvas* {
      for (int c = 0; c < 4; ++c)
        if (id.name == kUser2017PictureNames[c]) return canvases_.at({c, id.index}).get();
      return nullptr;
    });
  }
  double LeftPx(const char* name, int index) { return form_.LookOf(ControlId(name, index)).left / kPx; }
  bool Shown(const char* name, int index = kNoIndex) { return form_.Visible(ControlId(name, index)); }
  RecordingCanvas& Picture(int c, int r) { return *canvases_.at({c, r}); }
  // Unticks the simplified layout as the user does.
  void Detailed() {
    if (form_.Value("MNU_UseSimpleMenu") != 0) dialog_->MNU_UseSimpleMenu_Click();
  }

  // Opens the detailed layout, then the edit of the first row, whose dialog sets the first
  // source's peak to `peak` and keeps its OK (returned_) for the test to press.
  void EditFirstLightingTo(Single peak) {
    user2017Links().ShowUser2017Edit = [this](const User2017EditOpening&, std::function<void()> back) {
      returned_ = std::move(back);
    };
    dialog_->Form_Load();
    Detailed();
    dialog_->Edit_Click(0);
    dialog_->Local_InternalHeat().TempHeat()->MatrisValue(2) = peak;
  }

  MapFormLayout form_{kUser2017Form};
  std::function<void()> returned_;
  std::map<std::pair<int, int>, std::unique_ptr<RecordingCanvas>> canvases_;
  std::unique_ptr<User2017Dialog> dialog_;
  int runs_ = 0;
};

TEST_F(User2017Core, FirstOpeningShowsTheSimplifiedLayoutWithNothingToEdit) {
  dialog_->Form_Load();
  // A fresh working copy is simplified: value column 3 at 195, its pictures at 262, Edit parked at
  // 2000 and hidden; the window at its minimum of 8970 twips; no highlight, no case text.
  EXPECT_EQ(form_.Value("MNU_UseSimpleMenu"), -1);
  EXPECT_EQ(LeftPx("Val_WinHelDay", 0), 195);
  EXPECT_EQ(LeftPx("Gra_WinHel", 5), 262);
  EXPECT_EQ(LeftPx("Edit", 3), 2000);
  EXPECT_FALSE(Shown("Edit", 3));
  EXPECT_FALSE(Shown("ThisIs", 0));
  EXPECT_FALSE(Shown("Val_SumVarDay", 0));
  EXPECT_FALSE(Shown("Gra_Year", 0));
  EXPECT_EQ(form_.LookOf("").width, 8970);
  EXPECT_EQ(form_.Caption(ControlId("SCHGRA_Y2_W2", 1)), "Medelvärde");
  EXPECT_EQ(form_.Caption(ControlId("SCHGRA_Y2_W2", 0)), "\rSchema");
  EXPECT_EQ(dialog_->SelectedText, "");
  // One zone: no zone choice at all. Day types start off: their buttons are hidden.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Shown("Room", i)) << i;
  EXPECT_FALSE(Shown("Zon_Combo"));
  EXPECT_FALSE(Shown("WorkingDay_Weekend", 0));
  EXPECT_FALSE(Shown("Summer"));

  // Unticking it brings the buttons in between: Edit at 262, pictures at 353.
  dialog_->MNU_UseSimpleMenu_Click();
  EXPECT_EQ(form_.Value("MNU_UseSimpleMenu"), 0);
  EXPECT_EQ(LeftPx("Edit", 0), 262);
  EXPECT_TRUE(Shown("Edit", 0));
  EXPECT_EQ(LeftPx("Gra_WinHel", 0), 353);
  // Edit buttons stand level with their row's day box (130 + 48 x 2 = 226).
  EXPECT_EQ(form_.LookOf(ControlId("Edit", 2)).top / kPx, 226);
}

TEST_F(User2017Core, SplitsBoxesAndMenuEntriesAgreeAndResetTheShownCase) {
  dialog_->Form_Load();
  Detailed();
  // The season entry ticks the box, shows Summer and Winter and shows summer.
  dialog_->ShownSeason = 2;
  dialog_->MNU_YearDevided_Click();
  EXPECT_EQ(form_.Value("YearDevided"), 1);
  EXPECT_EQ(form_.Value("MNU_YearDevided"), -1);
  EXPECT_TRUE(Shown("Summer"));
  EXPECT_TRUE(Shown("Winter"));
  EXPECT_EQ(dialog_->SeasonSplit, 1);
  EXPECT_EQ(dialog_->ShownSeason, 1);
  EXPECT_TRUE(Shown("Gra_Year", 4));
  EXPECT_EQ(LeftPx("Gra_Year", 4), 618);
  EXPECT_EQ(form_.LookOf("").width, 12849.5);
  // The year head goes 16 pixels below the first value head (96 + 16).
  EXPECT_EQ(form_.LookOf(ControlId("SCHGRA_Y2_W2", 2)).top / kPx, 112);

  // Day types by the box as the user ticks it; both entries agree.
  form_.SetValue("WeekDevided", 1);
  dialog_->WeekDevided_Click();
  EXPECT_EQ(form_.Value("MNU_WeekDevided"), -1);
  EXPECT_TRUE(Shown("WorkingDay_Weekend", 1));
  EXPECT_EQ(dialog_->DayTypeSplit, 1);
  EXPECT_EQ(form_.LookOf("").width, 17995.5);
  EXPECT_EQ(dialog_->SelectedText, "SOMMAR - VARDAG");

  // Off again through the entry: summer stays, the buttons go, the shown season is summer.
  dialog_->Winter_Click();
  dialog_->MNU_YearDevided_Click();
  EXPECT_EQ(form_.Value("YearDevided"), 0);
  EXPECT_EQ(form_.Value("MNU_YearDevided"), 0);
  EXPECT_FALSE(Shown("Summer"));
  EXPECT_EQ(dialog_->ShownSeason, 1);
  EXPECT_FALSE(Shown("Gra_Year", 0));
  // Day types alone: columns 2 and 3, no case text.
  EXPECT_EQ(LeftPx("Val_WinVarDay", 0), 195);
  EXPECT_EQ(LeftPx("Val_SumVarDay", 0), 2000);
  EXPECT_FALSE(Shown("Val_SumVarDay", 5));
  EXPECT_EQ(dialog_->SelectedText, "");
  EXPECT_EQ(form_.Caption(ControlId("SCHGRA_Y1_W1", 1)), "");
}

TEST_F(User2017Core, ClicksIntoColumnsChooseTheCaseAndMoveTheHighlight) {
  dialog_->Form_Load();
  Detailed();
  // No split: a click changes nothing.
  dialog_->ColumnControl_Click("Gra_WinHel");
  EXPECT_EQ(dialog_->ShownDayType, 1);
  EXPECT_EQ(dialog_->ShownSeason, 1);

  // Day types alone: column 3 is the holiday.
  form_.SetValue("WeekDevided", 1);
  dialog_->WeekDevided_Click();
  dialog_->ColumnControl_Click("Val_WinHelNig");
  EXPECT_EQ(dialog_->ShownDayType, 2);
  EXPECT_EQ(dialog_->ShownSeason, 1);
  // Highlight at picture column 3 (519) and value column 3 (262), 5 pixels to the left.
  EXPECT_EQ(LeftPx("ThisIs", 0), 514);
  EXPECT_EQ(LeftPx("ThisIs", 1), 257);
  EXPECT_TRUE(Shown("ThisIs", 1));
  dialog_->ColumnControl_Click("Gra_SumVar");  // column 0 is no case here
  EXPECT_EQ(dialog_->ShownDayType, 2);

  // Both splits: the year head belongs to column 3, winter and holiday.
  form_.SetValue("YearDevided", 1);
  dialog_->YearDevided_Click();
  dialog_->ColumnControl_Click("SCHGRA_Y1_W1");
  EXPECT_EQ(dialog_->SelectedText, "SOMMAR - VARDAG");
  dialog_->ColumnControl_Click("SCHGRA_Y2_W2");
  EXPECT_EQ(dialog_->ShownSeason, 2);
  EXPECT_EQ(dialog_->ShownDayType, 2);
  EXPECT_EQ(dialog_->SelectedText, "VINTER - HELG");
  // Gra_WinHel at 851, Val_WinHelDay at 396.
  EXPECT_EQ(LeftPx("ThisIs", 0), 846);
  EXPECT_EQ(LeftPx("ThisIs", 1), 391);
  dialog_->ColumnControl_Click("HeadP");
  EXPECT_EQ(dialog_->SelectedText, "VINTER - HELG");

  // The simplified layout hides the highlight.
  dialog_->MNU_UseSimpleMenu_Click();
  EXPECT_FALSE(Shown("ThisIs", 0));
  EXPECT_FALSE(Shown("ThisIs", 1));
}

TEST_F(User2017Core, EachColumnPicturesItsOwnCaseAndZone) {
  // Winter holiday lighting of zone 1 peaks at 40 W: its axis tops at 50 (scale top 1.05 x 50);
  // every other source keeps the default peak 2 (top 2, scale top 2.1). Zone 2's winter holiday
  // lighting peaks at 300 (top 500).
  internalLoadStore().Data(1, 2, 2, 1, 0)->MatrisValue(2) = 40;
  internalLoadStore().Data(1, 2, 2, 2, 0)->MatrisValue(2) = 300;
  internalLoadStore().DataNr(1, 2, 2, 2) = 1;  // zone 2 is beyond the new model's zones 0 and 1
  dialog_->Form_Load();
  Detailed();
  form_.SetValue("WeekDevided", 1);
  dialog_->WeekDevided_Click();
  form_.SetValue("YearDevided", 1);
  dialog_->YearDevided_Click();
  EXPECT_DOUBLE_EQ(Picture(3, 0).ScaleTop(), 52.5);
  EXPECT_NEAR(Picture(0, 0).ScaleTop(), 2.1, 1e-6);
  EXPECT_NEAR(Picture(2, 0).ScaleTop(), 2.1, 1e-6);
  EXPECT_NEAR(Picture(3, 1).ScaleTop(), 2.1, 1e-6);
  EXPECT_FALSE(Picture(3, 0).Ops().empty());

  // The working copy has two zones: two zone buttons. Zone 2 redraws at once.
  EXPECT_TRUE(Shown("Room", 1));
  EXPECT_FALSE(Shown("Room", 2));
  dialog_->Room_Click(1);
  EXPECT_EQ(dialog_->ShownZone, 2);
  EXPECT_DOUBLE_EQ(Picture(3, 0).ScaleTop(), 525);

  // With the season split alone, column 3 is winter (weekday): the default again.
  form_.SetValue("WeekDevided", 0);
  dialog_->WeekDevided_Click();
  EXPECT_NEAR(Picture(3, 0).ScaleTop(), 2.1, 1e-6);
}

TEST_F(User2017Core, ManyZonesAreChosenFromTheList) {
  internalLoadStore().Data(3, 1, 1, 9, 0);  // the model now runs to zone 9
  dialog_->Form_Load();
  EXPECT_TRUE(Shown("Zon_Combo"));
  EXPECT_EQ(form_.ListCount("Zon_Combo"), 9);
  EXPECT_EQ(form_.List("Zon_Combo", 8), "Zon 9");
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Shown("Room", i)) << i;
  form_.SetListIndex("Zon_Combo", 8);
  dialog_->Zon_Combo_Click();
  EXPECT_EQ(dialog_->ShownZone, 9);
}

TEST_F(User2017Core, EditButtonsWaitForTheEditDialog) {
  dialog_->Form_Load();
  EXPECT_FALSE(form_.Enabled(ControlId("Edit", 0)));
  EXPECT_EQ(form_.ToolTipText(ControlId("Edit", 0)), popt().Language().Strings(9780));
  EXPECT_FALSE(form_.Enabled("MNU_2016"));
  EXPECT_FALSE(form_.Enabled("MNU_Load"));
  dialog_->Edit_Click(0);  // nothing to open: nothing happens
  EXPECT_EQ(internalLoadStore().DataNr(1, 1, 1, 1), 1);
}

TEST_F(User2017Core, AnEditReturnsIntoItsAddressAndOkStoresItWithoutARun) {
  User2017EditOpening opened;
  std::function<void()> returned;
  user2017Links().ShowUser2017Edit = [&](const User2017EditOpening& o, std::function<void()> back) {
    opened = o;
    returned = std::move(back);
  };
  dialog_->Form_Load();
  Detailed();
  EXPECT_TRUE(form_.Enabled(ControlId("Edit", 2)));
  form_.SetValue("WeekDevided", 1);
  dialog_->WeekDevided_Click();
  form_.SetValue("YearDevided", 1);
  dialog_->YearDevided_Click();
  dialog_->Winter_Click();
  dialog_->WorkingDay_Weekend_Click(1);

  // Persons (row 2) in winter holidays of zone 1, which holds one source (the list: that source
  // and a spare one).
  dialog_->Edit_Click(2);
  EXPECT_EQ(opened.EnergyType, 3);
  EXPECT_EQ(opened.Year, 2);
  EXPECT_EQ(opened.Week, 2);
  EXPECT_EQ(opened.zone, 1);
  EXPECT_EQ(opened.heading, "PERSONER\rVINTER - HELG");
  InternalLoad_All_Class& copy = dialog_->Local_InternalHeat();
  EXPECT_EQ(copy.TempHeatsActiveNr, 0);
  EXPECT_EQ(copy.TempHeatsNr, 1);
  // The edit dialog sets its source's peak to 120 and adds a second source.
  copy.TempHeat()->MatrisValue(2) = 120;
  copy.AddTempHeats();
  copy.TempHeatAt(1)->Name = "Andra";
  ASSERT_TRUE(returned);
  returned();
  EXPECT_EQ(copy.Data(3, 2, 2, 1, 0)->MatrisValue(2), 120);
  EXPECT_EQ(copy.DataNr(3, 2, 2, 1), 2);
  // The row redrew with the edited source: top 200 (120 is 1.2 x 100, so 2 x 100), scale 210.
  EXPECT_DOUBLE_EQ(Picture(3, 2).ScaleTop(), 210);
  // Nothing reached the model yet.
  EXPECT_EQ(internalLoadStore().Data(3, 2, 2, 1, 0)->MatrisValue(2), 2);

  dialog_->MNU_Ok_Click();
  EXPECT_EQ(internalLoadStore().Data(3, 2, 2, 1, 0)->MatrisValue(2), 120);
  EXPECT_EQ(internalLoadStore().DataNr(3, 2, 2, 1), 2);
  ASSERT_NE(internalLoadStore().Peek(3, 2, 2, 1, 1), nullptr);
  EXPECT_EQ(internalLoadStore().Peek(3, 2, 2, 1, 1)->Name, "Andra");
  EXPECT_NE(internalLoadStore().Data(3, 2, 2, 1, 0), copy.Data(3, 2, 2, 1, 0));  // a copy, not shared
  EXPECT_NE(Pv().Pv_ChangeTime, 100);
  EXPECT_EQ(appState().CurrentOperation, "Månadsavgränsningar");
  EXPECT_EQ(runs_, 0);
}

// The night values and the heat per person typed in the heat-sources editor go the whole way: the
// working list, the edit's return into the working copy, OK into the program-wide model.
TEST_F(User2017Core, TheEditorsNightValuesAndPersonsReachTheModel) {
  std::function<void()> returned;
  user2017Links().ShowUser2017Edit = [&](const User2017EditOpening&, std::function<void()> back) {
    returned = std::move(back);
  };
  dialog_->Form_Load();
  Detailed();
  dialog_->Edit_Click(2);  // persons, summer weekday, zone 1
  HeatSourceEditor editor(&dialog_->Local_InternalHeat(), {3, 1, 1, 1, ""});
  HeatSourceTypedValues typed;
  typed.Power_Average = {"7", "3"};  // day, night
  typed.Sammanlagring_Energy = {"1", "0.5"};
  typed.Sammanlagring_Power = {"1", "0.25"};
  typed.PersonAntal = "80";
  typed.Andelsomvärmzon = "100";
  const SwitchPointRows rows = DrwClock(editor.EditHeat());
  typed.endTimes = rows.end;
  typed.values = rows.value;
  ASSERT_TRUE(editor.Ok(typed));
  ASSERT_TRUE(returned);
  returned();
  dialog_->MNU_Ok_Click();

  const auto stored = internalLoadStore().Data(3, 1, 1, 1, 0);
  EXPECT_EQ(stored->Power_Average(1), 7);
  EXPECT_EQ(stored->Power_Average(2), 3);
  EXPECT_EQ(stored->Sammanlagring_Energy(2), 0.5f);
  EXPECT_EQ(stored->Sammanlagring_Power(2), 0.25f);
  EXPECT_EQ(stored->PersonAntal, 80);
  // The next opening shows them again.
  MakeDialog();
  dialog_->Form_Load();
  Detailed();
  dialog_->Edit_Click(2);
  const HeatSourceBoxTexts shown = HeatSourceEditor(&dialog_->Local_InternalHeat(), {3, 1, 1, 1, ""}).BoxTexts();
  EXPECT_EQ(shown.Power_Average[1], "3");
  EXPECT_EQ(shown.PersonAntal, "80");
}

// "Samma som vardagar" and "Samma som sommar" are offered for the case that has a weekday or a
// summer case beside it, and for no other.
TEST_F(User2017Core, TheEditorOffersSameAsWeekdaysOrSummerForTheOtherCaseOnly) {
  user2017Links().ShowUser2017Edit = [](const User2017EditOpening&, std::function<void()>) {};
  struct Case {
    const char* name;
    int weekSplit, yearSplit;
    bool winter, holiday;
    bool sameAsWeekdays, sameAsSummer;
  };
  const Case cases[] = {
      {"no split", 0, 0, false, false, false, false},
      {"weekdays of a divided week", 1, 0, false, false, false, false},
      {"holidays of a divided week", 1, 0, false, true, true, false},
      {"winter of a divided year", 0, 1, true, false, false, true},
      {"summer holidays", 1, 1, false, true, true, false},
      {"winter holidays", 1, 1, true, true, true, true},
      {"winter weekdays", 1, 1, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeDialog();
    dialog_->Form_Load();
    Detailed();
    form_.SetValue("WeekDevided", c.weekSplit);
    dialog_->WeekDevided_Click();
    form_.SetValue("YearDevided", c.yearSplit);
    dialog_->YearDevided_Click();
    if (c.winter) dialog_->Winter_Click();
    if (c.holiday) dialog_->WorkingDay_Weekend_Click(1);
    dialog_->Edit_Click(0);
    const HeatSourceEditorView view = HeatSourceEditor(&dialog_->Local_InternalHeat(), {1, 1, 1, 1, ""}).View();
    EXPECT_EQ(view.valueModeShown[1], c.sameAsWeekdays);
    EXPECT_EQ(view.valueModeShown[2], c.sameAsSummer);
  }
}

TEST_F(User2017Core, ReturnAfterTheDialogClosedChangesNothing) {
  EditFirstLightingTo(9);
  dialog_.reset();
  returned_();
  EXPECT_EQ(User2017WorkingCopy().Data(1, 1, 1, 1, 0)->MatrisValue(2), 2);
}

TEST_F(User2017Core, CancelAndReopeningLeaveTheModelButKeepTheSimplifiedFlag) {
  EditFirstLightingTo(9);
  returned_();
  // Cancel: the window goes without OK. The next opening takes the model again, which never saw
  // the 9, and keeps the layout flag the user chose.
  MakeDialog();
  dialog_->Form_Load();
  EXPECT_EQ(internalLoadStore().Data(1, 1, 1, 1, 0)->MatrisValue(2), 2);
  EXPECT_EQ(User2017WorkingCopy().Data(1, 1, 1, 1, 0)->MatrisValue(2), 2);
  EXPECT_EQ(User2017WorkingCopy().SimplifiedMenu, 0);
  EXPECT_EQ(form_.Value("MNU_UseSimpleMenu"), 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100);

  // OK without an edit still marks the project changed.
  dialog_->MNU_Ok_Click();
  EXPECT_NE(Pv().Pv_ChangeTime, 100);
  EXPECT_EQ(internalLoadStore().Data(1, 1, 1, 1, 0)->MatrisValue(2), 2);
}

TEST_F(User2017Core, BackToTheOlderDialogSwitchesTheVersionAndRunsTheMenuCommand) {
  int shown = 0;
  user2017Links().ShowUser = [&] { ++shown; };
  user2017Links().MNUBuilding_user_Click = [&] { shown += 10; };
  appState().LoadsDialogVersion = 2017;
  dialog_->Form_Load();
  EXPECT_TRUE(form_.Enabled("MNU_2016"));
  dialog_->MNU_2016_Click();
  EXPECT_EQ(appState().LoadsDialogVersion, 2016);
  EXPECT_EQ(shown, 10);  // the command, which opens the older dialog
}

}  // namespace
}  // namespace qn7
