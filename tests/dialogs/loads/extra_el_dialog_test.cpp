// The extra-electricity dialog's grid over its working list: opening on lists of six and of
// three users, rows appended on entering the last row and (mended) on typing below the list,
// the 101-user limit of the stored list, removal by the button and by Edit > Delete, the active
// row following a scroll, the rows' and totals' texts, and OK's store with its two runs.
#include "dialogs/loads/extra_el_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/extra_electricity_users.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace col = extra_el_column;

class ExtraElGridTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    LoadSwedish();
  }
  // Again after a reset within a test.
  static void LoadSwedish() {
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
  }
  // A stored list of n users named "U0", "U1", ...; user i draws i + 1 kW.
  static void StoreUsers(int n) {
    BvInput& bv = Bv();
    bv.Bv_Antal_ExtraEl = static_cast<Integer>(n);
    for (int i = 0; i < n; ++i) {
      ExtraElRecord u = NewExtraElUser();
      u.Beskriv = "U" + std::to_string(i);
      u.Data_1 = static_cast<Single>(i + 1);
      u.Effekt = u.Data_1;
      bv.Bv_ExtraEl.at(i) = u;
    }
  }
  static const ExtraElRecord& Work(int slot) { return ExtraElWork().Bv_ExtraElEdit.at(slot); }
  static Integer WorkCount() { return ExtraElWork().Bv_Antal_ExtraElEdit; }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ExtraElGrid grid;
};

TEST_F(ExtraElGridTest, OpensWithTheScrollBarOnlyFromSixUsers) {
  struct Case {
    int users;
    bool scroll;
    Integer max;
  };
  for (const Case c : {Case{6, true, 1}, Case{5, false, 0}, Case{3, false, 0}, Case{0, false, 0}, Case{12, true, 7}}) {
    ResetAllState();
    StoreUsers(c.users);
    ExtraElGrid g;
    g.Act_Index = 2;
    g.Form_Load();
    EXPECT_EQ(g.Act_Index, -1) << c.users;
    EXPECT_EQ(WorkCount(), c.users);
    EXPECT_EQ(g.scrollShown, c.scroll) << c.users;
    EXPECT_EQ(g.removeShown, c.scroll) << c.users;
    EXPECT_EQ(g.scrollMax, c.max) << c.users;
    EXPECT_EQ(g.position, 0);
  }
}

TEST_F(ExtraElGridTest, ANewProjectsSixUsersShowZeroTotals) {
  Bv().Bv_Antal_ExtraEl = 6;
  for (int i = 0; i < 6; ++i) Bv().Bv_ExtraEl.at(i) = NewExtraElUser();
  grid.Form_Load();
  EXPECT_EQ(grid.CountText(), "6 st");
  const ExtraElView v = grid.sco_upp();
  EXPECT_EQ(v.position, "0");
  for (int r = 0; r < kExtraElRows; ++r) {
    const ExtraElRowView& row = v.rows[static_cast<std::size_t>(r)];
    EXPECT_EQ(row.slot, r);
    EXPECT_EQ(row.count, "1");
    EXPECT_EQ(row.hours, "8760");
    EXPECT_TRUE(row.kindKnown);
    EXPECT_EQ(row.kind, 0);
    EXPECT_EQ(row.data1Caption, 1100);
    EXPECT_FALSE(row.data2Visible);
    EXPECT_FALSE(row.data3Visible);
    EXPECT_EQ(row.power, "0");
    EXPECT_EQ(row.energy, "0");
  }
  EXPECT_EQ(v.totals, "Total elförbrukning 0 MWh/år, total effekt 0 kW");
}

TEST_F(ExtraElGridTest, RowsShowTheirKindsPowersAndTheTotals) {
  StoreUsers(3);
  // A fan: 100 Pa x 1 m3/s / 50 % / 10 x 2 = 0.4 kW, 0.4 x 8760 / 1000 = 3.504 MWh.
  ExtraElRecord& fan = Bv().Bv_ExtraEl.at(1);
  fan = NewExtraElUser();
  fan.typ = 2, fan.Antal = 2, fan.Data_1 = 100, fan.Data_2 = 1, fan.Data_3 = 50;
  // 2 kW x 0.5 over 1000 hours: 1 kW, 1 MWh.
  ExtraElRecord& pump = Bv().Bv_ExtraEl.at(2);
  pump.typ = 1, pump.Data_1 = 2, pump.Data_2 = 0.5f, pump.Drifttid = 1000;
  grid.Form_Load();
  grid.EditColumn = col::kData2;  // Data_2 is being typed into: its boxes are left alone
  const ExtraElView v = grid.sco_upp();
  const ExtraElRowView& r1 = v.rows[1];
  EXPECT_EQ(r1.kind, 2);
  EXPECT_EQ(r1.data1Caption, 1102);
  EXPECT_EQ(r1.data2Caption, 1103);
  EXPECT_EQ(r1.data3Caption, 1104);
  EXPECT_TRUE(r1.data3Visible);
  EXPECT_EQ(r1.data[0], "100");
  EXPECT_FALSE(r1.dataShown[1]);
  EXPECT_TRUE(r1.dataShown[2]);
  EXPECT_EQ(r1.data[2], "50");
  EXPECT_EQ(r1.power, "0.4");
  EXPECT_EQ(r1.energy, "3.504");
  EXPECT_FLOAT_EQ(Work(1).Effekt, 0.4f);
  const ExtraElRowView& r2 = v.rows[2];
  EXPECT_EQ(r2.data2Caption, 1101);
  EXPECT_FALSE(r2.data3Visible);
  EXPECT_EQ(r2.power, "1");
  EXPECT_EQ(r2.energy, "1");
  // User 0: 1 kW all year, 8.76 MWh. Totals: 1 + 0.4 + 1 = 2.4 kW, 8.76 + 3.504 + 1 = 13.264 MWh.
  EXPECT_EQ(v.totals, "Total elförbrukning 13.264 MWh/år, total effekt 2.4 kW");
  // Rows 3 and 4 lie below the list: new users, counted nowhere.
  EXPECT_EQ(v.rows[3].description, "");
  EXPECT_EQ(v.rows[4].count, "1");

  // A kind the dialog does not know leaves the row's kind-dependent controls and power alone.
  ExtraElWork().Bv_ExtraElEdit.at(0).typ = 7;
  ExtraElWork().Bv_ExtraElEdit.at(0).Effekt = 9;
  const ExtraElView odd = grid.sco_upp();
  EXPECT_FALSE(odd.rows[0].kindKnown);
  EXPECT_EQ(odd.rows[0].description, "U0");
  EXPECT_EQ(Work(0).Effekt, 9.0f);
}

TEST_F(ExtraElGridTest, EnteringTheLastRowAtTheBottomAppendsAUser) {
  StoreUsers(6);
  grid.Form_Load();
  // Not at the bottom: row 4 shows slot 4 of 6.
  grid.pradd(4);
  EXPECT_EQ(WorkCount(), 6);
  EXPECT_EQ(grid.Act_Rad, 4);
  grid.ScrollChanged(1);
  grid.pradd(4);
  EXPECT_EQ(WorkCount(), 7);
  EXPECT_EQ(Work(6).Antal, 1.0f);
  EXPECT_EQ(Work(6).Drifttid, 8760.0f);
  EXPECT_EQ(grid.scrollMax, 2);
  EXPECT_EQ(grid.position, 1);
  EXPECT_EQ(grid.CountText(), "7 st");
  // Not while the remove button has the focus.
  grid.ScrollChanged(2);
  grid.Act_Remove = true;
  grid.pradd(4);
  EXPECT_EQ(WorkCount(), 7);

  // With three users the new one lands in slot 3, shown in row 3.
  ResetAllState();
  StoreUsers(3);
  ExtraElGrid small;
  small.Form_Load();
  small.pradd(4);
  EXPECT_EQ(WorkCount(), 4);
  EXPECT_EQ(Work(3).Beskriv, "");
  EXPECT_FALSE(small.scrollShown);
}

TEST_F(ExtraElGridTest, TheListStopsAtTheStoredListsHundredAndOneUsers) {
  StoreUsers(101);
  grid.Form_Load();
  EXPECT_EQ(grid.scrollMax, 96);
  grid.ScrollChanged(96);
  grid.pradd(4);
  EXPECT_EQ(WorkCount(), 101);
  StoreUsers(100);
  grid.Form_Load();
  grid.ScrollChanged(95);
  grid.pradd(4);
  EXPECT_EQ(WorkCount(), 101);
  EXPECT_EQ(grid.scrollMax, 96);
}

TEST_F(ExtraElGridTest, TypingBelowTheLastUserMakesItAUser) {
  StoreUsers(3);
  grid.Form_Load();
  // Row 4 is slot 4: slot 3 becomes a new user on the way.
  grid.DescriptionTyped(4, "Pump");
  EXPECT_EQ(WorkCount(), 5);
  EXPECT_EQ(Work(4).Beskriv, "Pump");
  EXPECT_EQ(Work(4).Drifttid, 8760.0f);
  EXPECT_EQ(Work(3).Beskriv, "");
  EXPECT_EQ(grid.CountText(), "5 st");

  ResetAllState();
  LoadSwedish();
  StoreUsers(3);
  ExtraElGrid g;
  g.Form_Load();
  // Leaving a box below the list without a change adds nothing.
  g.DataBoxLeft(3, col::kData1, 0.0f);
  EXPECT_EQ(WorkCount(), 3);
  // A number typed there counts and is totalled: 2.5 kW a unit all year.
  g.EditColumn = col::kData1;
  EXPECT_TRUE(g.NumberTyped(3, col::kData1, 2.5f));
  EXPECT_EQ(WorkCount(), 4);
  EXPECT_EQ(Work(3).Data_1, 2.5f);
  // 1 + 2 + 3 + 2.5 kW; (1 + 2 + 3 + 2.5) x 8.76 MWh = 74.46 MWh.
  EXPECT_EQ(g.sco_upp().totals, "Total elförbrukning 74.46 MWh/år, total effekt 8.5 kW");
  // Typing into another column's box stores nothing.
  EXPECT_FALSE(g.NumberTyped(3, col::kCount, 7.0f));
  EXPECT_EQ(Work(3).Antal, 1.0f);
  // So does choosing a kind.
  g.KindChosen(4, 1);
  EXPECT_EQ(WorkCount(), 5);
  EXPECT_EQ(Work(4).typ, 1);
}

TEST_F(ExtraElGridTest, TheRemoveButtonNeedsSixUsersAndEditDeleteAnActiveUser) {
  StoreUsers(6);
  grid.Form_Load();
  // No active row yet: neither removes.
  EXPECT_FALSE(grid.remov_Click());
  EXPECT_FALSE(grid.Tabort_Click());
  grid.ScrollChanged(1);
  grid.pradd(4);  // slot 5, the sixth user; the list grows to 7
  ASSERT_EQ(WorkCount(), 7);
  grid.pradd(3);  // slot 4
  EXPECT_TRUE(grid.remov_Click());
  EXPECT_EQ(grid.Act_Rad, 4);
  EXPECT_EQ(WorkCount(), 6);
  EXPECT_EQ(Work(4).Beskriv, "U5");
  EXPECT_EQ(Work(6).Beskriv, "");  // the freed slot holds a new user
  EXPECT_EQ(grid.position, 1);
  // Deleting the sixth of six hides the scroll bar and the button and shows slots 0..4.
  grid.pradd(3);
  EXPECT_TRUE(grid.remov_Click());
  EXPECT_EQ(WorkCount(), 5);
  EXPECT_FALSE(grid.scrollShown);
  EXPECT_FALSE(grid.removeShown);
  EXPECT_EQ(grid.position, 0);
  // Left: U0..U3 and the user appended above.
  const ExtraElView five = grid.sco_upp();
  EXPECT_EQ(five.rows[3].description, "U3");
  EXPECT_EQ(five.rows[4].description, "");
  // Now the button does nothing, Edit > Delete still deletes the active row's user (slot 1).
  grid.pradd(1);
  EXPECT_FALSE(grid.remov_Click());
  EXPECT_TRUE(grid.Tabort_Click());
  EXPECT_EQ(WorkCount(), 4);
  EXPECT_EQ(Work(1).Beskriv, "U2");
  EXPECT_EQ(grid.CountText(), "4 st");
  // An active row below the list deletes nothing, nor does an empty list.
  ResetAllState();
  StoreUsers(2);
  ExtraElGrid g;
  g.Form_Load();
  g.pradd(3);
  EXPECT_FALSE(g.Tabort_Click());
  EXPECT_EQ(WorkCount(), 2);
  Bv().Bv_Antal_ExtraEl = 0;
  g.Form_Load();
  g.pradd(0);
  EXPECT_FALSE(g.Tabort_Click());
}

TEST_F(ExtraElGridTest, TheActiveRowFollowsItsUserWhenTheUserScrolls) {
  StoreUsers(12);
  grid.Form_Load();
  grid.pradd(2);  // slot 2
  grid.EditColumn = col::kScrolling;
  grid.ScrollChanged(1);  // down one: slot 2 now in row 1
  EXPECT_EQ(grid.Act_Index, 1);
  EXPECT_EQ(grid.Act_Rad, 2);
  grid.ScrollChanged(0);  // back up
  EXPECT_EQ(grid.Act_Index, 2);
  EXPECT_EQ(grid.Act_Rad, 2);
  // At the edge of the grid the row stays and its user changes.
  grid.pradd(0);
  grid.ScrollChanged(1);
  EXPECT_EQ(grid.Act_Index, 0);
  EXPECT_EQ(grid.Act_Rad, 1);
  EXPECT_EQ(grid.Old_Scroll, 1);
  // A kind chosen leaves the active row where it is, however often.
  grid.pradd(3);
  grid.KindChosen(3, 1);
  grid.KindChosen(3, 2);
  EXPECT_EQ(grid.Act_Index, 3);
  EXPECT_EQ(grid.Act_Rad, 4);
  EXPECT_EQ(Work(4).typ, 2);
  EXPECT_EQ(grid.EditColumn, col::kScrolling);
  // Without scrolling in progress the row does not move.
  grid.EditColumn = col::kNone;
  grid.ScrollChanged(2);
  EXPECT_EQ(grid.Act_Index, 3);
}

class ExtraElOk : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    // Two users whose stored powers agree with their data: 1.5 kW, and 2 x 0.25 kW.
    BvInput& bv = Bv();
    bv.Bv_Antal_ExtraEl = 2;
    bv.Bv_ExtraEl.at(0) = NewExtraElUser();
    bv.Bv_ExtraEl.at(0).Data_1 = 1.5f, bv.Bv_ExtraEl.at(0).Effekt = 1.5f;
    bv.Bv_ExtraEl.at(1) = NewExtraElUser();
    bv.Bv_ExtraEl.at(1).Antal = 2, bv.Bv_ExtraEl.at(1).Data_1 = 0.25f, bv.Bv_ExtraEl.at(1).Effekt = 0.5f;
    Pv().Pv_ChangeTime = 100.0;
    appState().Ps_StoreResultPending = 0;
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      operations_.push_back(appState().CurrentOperation);
    };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    RunDriverFixture::TearDown();
  }
  std::vector<std::string> operations_;
};

TEST_F(ExtraElOk, AChangeIsStoredMarkedAndCalculatedTwice) {
  ExtraElGrid grid;
  grid.Form_Load();
  grid.DescriptionTyped(0, "Hiss");
  grid.EditColumn = col::kCount;
  grid.NumberTyped(0, col::kCount, 2.0f);
  grid.EditColumn = col::kData1;
  grid.NumberTyped(0, col::kData1, 3.0f);
  // Typed below the list: a third user.
  grid.DescriptionTyped(3, "Pump");
  grid.sco_upp();
  EXPECT_TRUE(ExtraElListChanged());
  EXPECT_TRUE(StoreExtraElList());
  EXPECT_EQ(Bv().Bv_Antal_ExtraEl, 4);
  const ExtraElRecord& u = Bv().Bv_ExtraEl.at(0);
  EXPECT_EQ(u.Beskriv, "Hiss");
  EXPECT_EQ(u.Antal, 2.0f);
  // 3 kW a unit x 2 units.
  EXPECT_EQ(u.Effekt, 6.0f);
  EXPECT_EQ(Bv().Bv_ExtraEl.at(1).Effekt, 0.5f);
  EXPECT_EQ(Bv().Bv_ExtraEl.at(2).Drifttid, 8760.0f);
  EXPECT_EQ(Bv().Bv_ExtraEl.at(3).Beskriv, "Pump");
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(operations_, (std::vector<std::string>{"Extra elanvändare", "Extra elanvändare"}));
  EXPECT_FALSE(ExtraElListChanged());
}

TEST_F(ExtraElOk, WithoutAChangeNothingIsStoredOrCalculated) {
  ExtraElGrid grid;
  grid.Form_Load();
  grid.sco_upp();
  EXPECT_FALSE(ExtraElListChanged());
  EXPECT_FALSE(StoreExtraElList());
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_TRUE(operations_.empty());
  // The stored list keeps what the dialog never made part of it.
  EXPECT_EQ(Bv().Bv_Antal_ExtraEl, 2);
  // A changed power alone is a change too.
  ExtraElWork().Bv_ExtraElEdit.at(1).Effekt = 0.75f;
  EXPECT_TRUE(ExtraElListChanged());
}

}  // namespace
}  // namespace qn7
