/*
 * Checks a group that finds schedules in two steps: an address (user day, type, part, room) holds
 * a number, and that number picks a slot in the user day's list. ExistShema reads and writes the
 * number, LShema fetches the schedule and hands out a number where there is none, and ListSlot,
 * ListMark and L_Antal show the list behind them. Several addresses may hold one number and so
 * share a schedule, which matters for copying in, removing and duplicating. A separate archive,
 * reached by GShema and counted by G_Antal, is filed together with user day 1. Message boxes are
 * scripted, so the tests can tell a silent path from one that speaks.
 */
#include "model/loads/shema_grupp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/runtime_error.h"
#include "model/loads/loads_test_support.h"
#include "model/run/run_tables.h"
#include "settings/language_texts.h"
#include "settings/named_value_lines.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::Code;
using test::F32;
using test::I16;

using test::ErrorNumberOf;

// Compared as a whole string with the recorded prompt, so a change of wording in the group must be
// made here too.
constexpr const char* kWarn90 = "Nu har du använt 90 scheman!";

class ShemaGruppTest : public test::LoadsTest {
 protected:
  void SetUp() override {
    LoadsTest::SetUp();
    // The base class prepares the settings object, so its SetUp has to run first. These two texts
    // are what the group shows or throws when no number is free and when no address holds the last
    // number.
    popt().Language().SetStrings(2953, "Inget ledigt nummer");
    popt().Language().SetStrings(2954, "Sista numret saknas");
  }
  // Numbers 1..count of user day 1, one lighting schedule per room.
  static void Fill(ShemaGrupp& g, int count) {
    // In a new group room n gets number n, since each request takes the next free number. The
    // tests below rely on that match. A failed ASSERT leaves this helper but not the test that
    // called it.
    for (int room = 1; room <= count; ++room) ASSERT_NE(g.LShema(1, 1, 1, room), nullptr);
  }
};

// ---- Creation and the standard archive --------------------------------------------------------

TEST_F(ShemaGruppTest, ANewGroupIsEmptyAndExists) {
  ShemaGrupp g;
  EXPECT_TRUE(g.Exist);
  EXPECT_EQ(g.L_Antal(1), 0);
  EXPECT_EQ(g.L_Antal(2), 0);
  EXPECT_EQ(g.G_Antal, 0);
  EXPECT_EQ(g.ExistShema(1, 0, 1, 1), 0);
  // Slot 1 of each day holds an unmarked, unassigned schedule.
  EXPECT_NE(g.ListSlot(1, 1), nullptr);
  EXPECT_NE(g.ListSlot(2, 1), nullptr);
  EXPECT_EQ(g.ListMark(1, 1), 0);
  // Each call puts one index outside its table: user day 3, type 4, part 0, room 101, archive
  // place 101. Type −1 in the third call is valid, so the part is what fails there.
  EXPECT_EQ(ErrorNumberOf([&] { g.ExistShema(3, 0, 1, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { g.ExistShema(1, 4, 1, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { g.ExistShema(1, -1, 0, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { g.ExistShema(1, 0, 1, 101); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { g.GShema(101); }), 9);
}

TEST_F(ShemaGruppTest, TheStandardArchiveHoldsADayAndANightSchedule) {
  ShemaGrupp g;
  g.Initialize();
  ASSERT_EQ(g.G_Antal, 2);
  const float times[4] = {0, 480, 1080, 1440};
  const float day[4] = {0, 1, 0, 0};
  const float night[4] = {1, 0, 1, 1};
  for (int n = 1; n <= 2; ++n) {
    const Shema& s = g.GShema(n);
    SCOPED_TRACE(s.Namn);
    EXPECT_EQ(s.Namn, n == 1 ? "Day" : "Night");
    EXPECT_EQ(s.Ntal, 2);
    EXPECT_FLOAT_EQ(s.MaxEVärde, 1);
    EXPECT_EQ(s.MaxEVärdeAuto, 1);
    EXPECT_FLOAT_EQ(s.UppEVärde, 0.1f);
    EXPECT_FLOAT_EQ(s.UppTVärde, 1);
    EXPECT_FLOAT_EQ(s.MaxTVärde, 1440);
    // Initialize fills in the switch points without averaging them, so Avg stays 0 until CalcAver
    // or a drawing has run.
    EXPECT_FLOAT_EQ(s.Avg(1), 0);  // not computed
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(s.Mat(i, 0), times[i]);
      EXPECT_FLOAT_EQ(s.Mat(i, 1), n == 1 ? day[i] : night[i]);
    }
  }
  EXPECT_NE(&g.GShema(1), &g.GShema(2));
  // CalcAver writes into the schedule, so it runs on a local copy and the archive keeps its
  // uncomputed state.
  Shema night2 = g.GShema(2);
  night2.CalcAver();
  EXPECT_FLOAT_EQ(night2.Avg(1), 0);
  EXPECT_FLOAT_EQ(night2.Avg(2), 1);
}

TEST_F(ShemaGruppTest, ReadingAnEmptyArchivePlaceCreatesASchedule) {
  ShemaGrupp g;
  // Reading an empty place stores a new schedule there, and the second read returns the same
  // object. G_Antal does not follow, so it cannot be used to tell which places are filled.
  Shema& s = g.GShema(7);
  EXPECT_EQ(s.Namn, "-");
  EXPECT_EQ(&g.GShema(7), &s);
  EXPECT_EQ(g.G_Antal, 0);
  auto own = std::make_shared<Shema>();
  own->Namn = "Eget";
  g.SetGShema(7, own);
  // The group keeps the shared object that was passed in, not a copy of it; a later change through
  // own would show in the archive.
  EXPECT_EQ(&g.GShema(7), own.get());
}

TEST_F(ShemaGruppTest, TheSettingsObjectHoldsARealGroupWithTheUnnamedStandardArchive) {
  ShemaGrupp& g = popt().GS();
  EXPECT_TRUE(g.Exist);
  ASSERT_EQ(g.G_Antal, 2);
  EXPECT_EQ(g.GShema(1).Namn, "");
  EXPECT_EQ(g.GShema(2).Namn, "");
  // Without names, the level from midnight tells the two apart: 1 belongs to the night schedule.
  EXPECT_FLOAT_EQ(g.GShema(2).Mat(0, 1), 1);
  EXPECT_EQ(g.L_Antal(1), 0);
}

// ---- Handing out list numbers -----------------------------------------------------------------

TEST_F(ShemaGruppTest, AskingForAnAddressWithoutAScheduleHandsOutTheNextNumber) {
  ShemaGrupp g;
  Shema* first = g.LShema(1, 3, 1, 2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(g.ExistShema(1, 3, 1, 2), 1);
  EXPECT_EQ(g.L_Antal(1), 1);
  EXPECT_EQ(g.ListMark(1, 1), 1);
  // A repeated request finds the number already held and returns the same object; it takes no
  // second number.
  EXPECT_EQ(g.LShema(1, 3, 1, 2), first);
  EXPECT_EQ(first->Namn, "-");

  g.LShema(1, 1, 2, 2);
  EXPECT_EQ(g.ExistShema(1, 1, 2, 2), 2);
  EXPECT_EQ(g.L_Antal(1), 2);
  // User day 2 counts on its own.
  g.LShema(2, 0, 1, 1);
  EXPECT_EQ(g.ExistShema(2, 0, 1, 1), 1);
  EXPECT_EQ(g.L_Antal(2), 1);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(ShemaGruppTest, WritingAnAssignmentChangesNoListMarkOrCount) {
  ShemaGrupp g;
  // ExistShema returns a reference, so this is a plain write into the table of numbers. The list
  // is not consulted, and whoever writes a number must also provide its schedule.
  g.ExistShema(1, 2, 1, 4) = 7;
  EXPECT_EQ(g.L_Antal(1), 0);
  EXPECT_EQ(g.ListMark(1, 7), 0);
  EXPECT_EQ(g.LShema(1, 2, 1, 4), nullptr);  // a number without its schedule gives none
}

TEST_F(ShemaGruppTest, SettingAnAddressStoresTheObjectItselfAndNumbersHeldAreNotHandedOutAgain) {
  ShemaGrupp g;
  // As the project reader does: the number first, then the schedule into it.
  g.ExistShema(1, 1, 1, 1) = 1;
  auto read = std::make_shared<Shema>();
  read->Namn = "Läst";
  g.SetLShema(1, 1, 1, 1, read);
  EXPECT_EQ(g.LShema(1, 1, 1, 1), read.get());
  // A new address must not be given number 1 over the schedule just read.
  g.LShema(1, 2, 1, 1);
  EXPECT_EQ(g.ExistShema(1, 2, 1, 1), 2);
  EXPECT_EQ(g.LShema(1, 1, 1, 1)->Namn, "Läst");
}

TEST_F(ShemaGruppTest, CopyingIntoAnAddressWarnsForEveryNumberAboveNinety) {
  ShemaGrupp g;
  Fill(g, 90);
  EXPECT_TRUE(boxes_.Records().empty());
  Shema source;
  source.Namn = "Kopia";
  // With 1..90 taken, the search ends at 91, the first number above ninety, and warns once.
  g.Tilldela_PShema(1, 2, 1, 91, source);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{kWarn90});
  EXPECT_EQ(g.ExistShema(1, 2, 1, 91), 91);
  EXPECT_EQ(g.LShema(1, 2, 1, 91)->Namn, "Kopia");

  // Numbers 92..95 taken another way: the search passes 91..96 and warns six times.
  boxes_.Clear();
  // LShema hands out numbers above ninety without a warning; the warnings belong to the copying
  // route.
  for (int room = 92; room <= 95; ++room) g.LShema(1, 3, 1, room);
  EXPECT_TRUE(boxes_.Records().empty());
  for (int room = 92; room <= 95; ++room) EXPECT_EQ(g.ExistShema(1, 3, 1, room), room);
  // The search starts again from the low numbers and warns at each one above ninety that it tries:
  // the five taken, 91..95, and then 96, which it takes.
  g.Tilldela_PShema(1, 2, 2, 3, source);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>(6, kWarn90));
  EXPECT_EQ(g.ExistShema(1, 2, 2, 3), 96);
}

TEST_F(ShemaGruppTest, AskingForAScheduleBeyondTheNinetyNineOfADayIsAnErrorThatChangesNothing) {
  ShemaGrupp g;
  Fill(g, 99);
  int number = 0;
  std::string text;
  // Caught by hand because the description is checked as well as the number, which ErrorNumberOf
  // alone would not give.
  try {
    g.LShema(1, 2, 1, 100);
  } catch (const RuntimeError& e) {
    number = e.Number();
    text = e.Description();
  }
  EXPECT_EQ(number, 9);
  EXPECT_EQ(text, "Inget ledigt nummer");  // the caller reports it; no box of its own
  EXPECT_TRUE(boxes_.Records().empty());
  // The failed request must leave no trace: a number left at the address, or a raised count, would
  // point to a schedule that does not exist.
  EXPECT_EQ(g.ExistShema(1, 2, 1, 100), 0);
  EXPECT_EQ(g.L_Antal(1), 99);
  EXPECT_EQ(g.ListSlot(1, 100), nullptr);
  EXPECT_EQ(g.ListMark(1, 100), 0);
  for (int n = 1; n <= 99; ++n) ASSERT_EQ(g.ListMark(1, n), 1);
  // An address that has its schedule still gets it, and the other user day has its own numbers.
  EXPECT_NE(g.LShema(1, 1, 1, 5), nullptr);
  EXPECT_NE(g.LShema(2, 2, 1, 100), nullptr);
  EXPECT_EQ(g.ExistShema(2, 2, 1, 100), 1);

  // Copying or setting in: nine warnings (91..99), then the text; nothing is stored.
  boxes_.Clear();
  Shema source;
  // Unlike LShema, this route and SetLShema throw nothing when the list is full. They show the
  // text in a box and return, so a caller has to look at ExistShema to learn that nothing was
  // stored.
  g.Tilldela_PShema(1, 2, 1, 100, source);
  std::vector<std::string> expected(9, kWarn90);
  expected.push_back("Inget ledigt nummer");
  EXPECT_EQ(boxes_.Prompts(), expected);
  EXPECT_EQ(g.ExistShema(1, 2, 1, 100), 0);
  boxes_.Clear();
  g.SetLShema(1, 2, 1, 100, std::make_shared<Shema>());
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Inget ledigt nummer"});
  EXPECT_EQ(g.ExistShema(1, 2, 1, 100), 0);
  EXPECT_EQ(g.L_Antal(1), 99);
}

TEST_F(ShemaGruppTest, CopyingIntoAnAddressKeepsTheObjectSharedByItsNumber) {
  ShemaGrupp g;
  Shema* s = g.LShema(1, 1, 1, 1);
  // Writing the number directly is how two addresses come to share one schedule; LShema would have
  // given this address a number of its own.
  g.ExistShema(1, 1, 2, 1) = 1;  // the winter address shares the summer schedule
  Shema source;
  source.Namn = "Ny";
  source.Ntal = 1;
  source.Mat(1, 0) = 600;
  source.Mat(1, 1) = 3;
  source.Mat(2, 0) = 1440;
  source.OneStep = true;
  // The address already has a number, so the fields are copied into the object behind it. The
  // pointer stays the same and the summer address sees the new contents too.
  g.Tilldela_PShema(1, 1, 2, 1, source);
  EXPECT_EQ(g.LShema(1, 1, 1, 1), s);
  EXPECT_EQ(s->Namn, "Ny");
  EXPECT_EQ(s->Ntal, 1);
  EXPECT_FLOAT_EQ(s->Mat(1, 1), 3);
  EXPECT_FALSE(s->OneStep);  // not a field of the record copied
}

// ---- Removing ---------------------------------------------------------------------------------

TEST_F(ShemaGruppTest, RemovingKeepsTheNumbersContiguous) {
  ShemaGrupp g;
  Fill(g, 3);
  Shema* third = g.LShema(1, 1, 1, 3);
  // The gap at number 1 is filled from the end: the schedule with the last number, 3, moves to
  // slot 1, room 3's address is rewritten from 3 to 1, slot 3 is emptied and the count drops to 2.
  // The object itself is not copied, so pointers to it stay valid.
  g.RemoveShema(1, 1, 1, 1);
  EXPECT_EQ(g.ExistShema(1, 1, 1, 1), 0);
  EXPECT_EQ(g.ExistShema(1, 1, 1, 3), 1);
  EXPECT_EQ(g.LShema(1, 1, 1, 3), third);
  EXPECT_EQ(g.ListSlot(1, 3), nullptr);
  EXPECT_EQ(g.L_Antal(1), 2);
  // The last number is free again: the next schedule gets 3, not 4.
  g.LShema(1, 1, 1, 4);
  EXPECT_EQ(g.ExistShema(1, 1, 1, 4), 3);
  // Removing the last number itself moves nothing.
  g.RemoveShema(1, 1, 1, 4);
  EXPECT_EQ(g.L_Antal(1), 2);
  EXPECT_EQ(g.ListSlot(1, 3), nullptr);
  EXPECT_EQ(g.LShema(1, 1, 1, 3), third);
  EXPECT_TRUE(boxes_.Records().empty());
  // Room 50 never had a number, so neither the count nor the list may change.
  g.RemoveShema(1, 1, 1, 50);  // nothing assigned: nothing happens
  EXPECT_EQ(g.L_Antal(1), 2);
}

TEST_F(ShemaGruppTest, RemovingOneOfTwoAddressesSharingANumberLeavesTheOtherItsSchedule) {
  ShemaGrupp g;
  Fill(g, 2);
  Shema* first = g.LShema(1, 1, 1, 1);
  g.ExistShema(1, 1, 2, 1) = 1;
  // The winter address still holds number 1, so the slot must stay filled and nothing moves into
  // it. Just the one address is cleared, and the count remains 2.
  g.RemoveShema(1, 1, 1, 1);
  EXPECT_EQ(g.ExistShema(1, 1, 1, 1), 0);
  EXPECT_EQ(g.LShema(1, 1, 2, 1), first);
  EXPECT_EQ(g.ExistShema(1, 1, 1, 2), 2);
  EXPECT_EQ(g.L_Antal(1), 2);
}

TEST_F(ShemaGruppTest, RemovingWhenNoAddressHoldsTheLastNumberShowsItsTextAndChangesNothing) {
  ShemaGrupp g;
  Fill(g, 3);
  // The list still counts number 3, but no address leads to it. Removing number 1 would have to
  // redirect the holder of 3, so the group gives up before it changes anything.
  g.ExistShema(1, 1, 1, 3) = 0;  // number 3 now held by nobody
  g.RemoveShema(1, 1, 1, 1);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Sista numret saknas"});
  EXPECT_EQ(g.ExistShema(1, 1, 1, 1), 1);
  EXPECT_EQ(g.L_Antal(1), 3);
  EXPECT_NE(g.ListSlot(1, 1), nullptr);
}

TEST_F(ShemaGruppTest, FreeingAnAddressEmptiesItsSlotAndKeepsTheCount) {
  ShemaGrupp g;
  Fill(g, 3);
  // In contrast to RemoveShema, this variant closes no gap: slot 2 is left empty and numbers 1 and
  // 3 stay where they are. L_Antal therefore remains 3 and is no longer the number of schedules in
  // use.
  g.RemoveShema_(1, 1, 1, 2);
  EXPECT_EQ(g.ExistShema(1, 1, 1, 2), 0);
  EXPECT_EQ(g.ListSlot(1, 2), nullptr);
  EXPECT_EQ(g.ListMark(1, 2), 0);
  EXPECT_EQ(g.L_Antal(1), 3);
  g.LShema(1, 1, 1, 9);
  // The search takes the lowest free number, so the gap at 2 is reused before 4.
  EXPECT_EQ(g.ExistShema(1, 1, 1, 9), 2);

  // RemoveIndex_ has no user day among its arguments; it works on the one in USERDAY_I. With 2 set
  // there, number 1 of user day 1 must keep its mark.
  runTables().USERDAY_I = 2;
  g.LShema(2, 1, 1, 1);
  g.RemoveIndex_(1);
  EXPECT_EQ(g.ListMark(2, 1), 0);
  EXPECT_EQ(g.ListMark(1, 1), 1);
}

TEST_F(ShemaGruppTest, TheRunsCheckEmptiesAGroupWithoutAssignmentsArchiveIncluded) {
  ShemaGrupp g;
  g.Initialize();
  g.CheckShema_All();
  EXPECT_EQ(g.G_Antal, 0);
  EXPECT_EQ(g.GShema(1).Namn, "-");  // recreated empty on reading

  ShemaGrupp used;
  used.Initialize();
  // One assignment near the edge of the tables, in user day 2 with type −1 and room 0, is enough
  // to keep the group. No schedule stands behind the number, so the check looks at the assignments
  // alone.
  used.ExistShema(2, -1, 2, 0) = 1;
  used.CheckShema_All();
  EXPECT_EQ(used.G_Antal, 2);
  EXPECT_EQ(used.GShema(1).Namn, "Day");

  used.RemoveShema_All();
  EXPECT_EQ(used.ExistShema(2, -1, 2, 0), 0);
  EXPECT_EQ(used.G_Antal, 0);
  // Even the schedule that a new group holds in slot 1 is gone, so a cleared group is emptier than
  // a new one.
  EXPECT_EQ(used.ListSlot(1, 1), nullptr);
}

// ---- Deep copy --------------------------------------------------------------------------------

TEST_F(ShemaGruppTest, ADeepCopyGivesEveryAddressItsOwnSchedule) {
  ShemaGrupp g;
  g.Initialize();
  Fill(g, 3);
  g.ExistShema(1, 1, 1, 7) = 3;  // shares number 3 with room 3
  g.LShema(1, 1, 1, 3)->Namn = "Delad";
  g.LShema(2, 0, 1, 1)->Namn = "Fläkt";
  g.LShema(1, -1, 1, 1)->Namn = "Extra";

  ShemaGrupp copy;
  // The copy walks the addresses and gives each one with a schedule a new number, so numbers may
  // differ from the original's and sharing is lost. ExactCopy is the one that keeps both.
  g.tilldela_NyShemagrupp(copy);
  EXPECT_TRUE(copy.Exist);
  ASSERT_EQ(copy.G_Antal, 2);
  EXPECT_EQ(copy.GShema(2).Namn, "Night");
  EXPECT_NE(&copy.GShema(2), &g.GShema(2));

  Shema* a = copy.LShema(1, 1, 1, 3);
  Shema* b = copy.LShema(1, 1, 1, 7);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(copy.ExistShema(1, 1, 1, 3), copy.ExistShema(1, 1, 1, 7));
  EXPECT_EQ(a->Namn, "Delad");
  EXPECT_EQ(b->Namn, "Delad");
  EXPECT_NE(a, g.LShema(1, 1, 1, 3));
  EXPECT_EQ(copy.LShema(2, 0, 1, 1)->Namn, "Fläkt");
  EXPECT_EQ(copy.LShema(1, -1, 1, 1)->Namn, "Extra");
  // Rooms numbered in the loop order: room 1, 2, 3 of lighting summer first.
  EXPECT_EQ(copy.ExistShema(1, 1, 1, 1), 1);
  EXPECT_EQ(copy.ExistShema(1, 1, 1, 2), 2);
  EXPECT_EQ(copy.ExistShema(1, 1, 1, 3), 3);
  // User day 1 has five assigned addresses: lighting rooms 1, 2, 3 and 7, and the one of type −1.
  // The original counts four schedules for them, because rooms 3 and 7 share one.
  EXPECT_EQ(copy.L_Antal(1), 5);
  EXPECT_TRUE(boxes_.Records().empty());

  // Changing the copy leaves the original alone.
  a->Namn = "Ändrad";
  EXPECT_EQ(g.LShema(1, 1, 1, 3)->Namn, "Delad");
}

// The copy a side run's case calculates with is the group as it stands: the same numbers, marks
// and counts, two addresses sharing a number share one schedule (a run's write through one is
// read through the other, as in the group copied), each schedule whole, its working row and
// extremes from the last averaging included; and nothing is shared with the group copied.
TEST_F(ShemaGruppTest, AnExactCopyKeepsNumbersSharingAndWholeSchedules) {
  ShemaGrupp g;
  g.Initialize();
  Fill(g, 3);
  g.ExistShema(1, 1, 1, 7) = 3;  // shares number 3 with room 3
  Shema* shared = g.LShema(1, 1, 1, 3);
  shared->New_DayTimeControlPattern("Delad");
  // Averaging fills the averages, the extremes and the working row at index −1, so the test can
  // see whether the copy carries these computed values along.
  shared->CalcAver();
  g.LShema(2, 0, 1, 1)->Namn = "Fläkt";
  ShemaGrupp copy;
  g.ExactCopy(copy);
  EXPECT_TRUE(boxes_.Records().empty());
  EXPECT_EQ(copy.Exist, g.Exist);
  EXPECT_EQ(copy.G_Antal, 2);
  EXPECT_EQ(copy.GShema(2).Namn, "Night");
  EXPECT_NE(&copy.GShema(2), &g.GShema(2));
  for (int day = 1; day <= 2; ++day) {
    EXPECT_EQ(copy.L_Antal(day), g.L_Antal(day)) << day;
    for (int n = 0; n <= ShemaGrupp::kLastNumber; ++n) {
      EXPECT_EQ(copy.ListMark(day, n), g.ListMark(day, n)) << day << ", " << n;
      // Empty slots must match as well, and the next line skips them before the pointers are
      // dereferenced.
      EXPECT_EQ(copy.ListSlot(day, n) == nullptr, g.ListSlot(day, n) == nullptr) << day << ", " << n;
      if (g.ListSlot(day, n) == nullptr) continue;
      EXPECT_NE(copy.ListSlot(day, n), g.ListSlot(day, n));
      EXPECT_TRUE(*copy.ListSlot(day, n) == *g.ListSlot(day, n)) << day << ", " << n;
    }
  }
  for (int room = 1; room <= 7; ++room) EXPECT_EQ(copy.ExistShema(1, 1, 1, room), g.ExistShema(1, 1, 1, room));
  Shema* a = copy.LShema(1, 1, 1, 3);
  ASSERT_EQ(copy.LShema(1, 1, 1, 7), a);
  // Switch-point levels 0, 1, 0: the day part's average 1, the night part's 0.
  EXPECT_EQ(a->Avg(1), 1.0f);
  EXPECT_EQ(a->Avg(2), 0.0f);
  EXPECT_EQ(a->Mat(-1, 1), 0.0f);
  EXPECT_EQ(a->max(1), 1.0f);
  EXPECT_EQ(copy.LShema(2, 0, 1, 1)->Namn, "Fläkt");

  // A write through room 3 must be readable through room 7 of the copy, while the original's level
  // stays at 1.
  a->Mat(1, 1) = 0.5f;
  EXPECT_EQ(copy.LShema(1, 1, 1, 7)->Mat(1, 1), 0.5f);
  EXPECT_EQ(shared->Mat(1, 1), 1.0f);
  // The name is kept as a string of its own before the original is renamed; comparing with a
  // reference to it would prove nothing.
  const std::string name = a->Namn;
  shared->Namn = "Ändrad";
  EXPECT_EQ(a->Namn, name);
}

TEST_F(ShemaGruppTest, ADeepCopySkipsAnAssignedNumberWithoutItsScheduleWithAMessage) {
  ShemaGrupp g;
  Fill(g, 1);
  // Number 40 has an empty slot. The copy reports it, leaves the address at 0 and carries on with
  // the others.
  g.ExistShema(1, 2, 1, 1) = 40;
  ShemaGrupp copy;
  g.tilldela_NyShemagrupp(copy);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Kan inte hitta schema !"});
  EXPECT_EQ(copy.ExistShema(1, 2, 1, 1), 0);
  EXPECT_EQ(copy.ExistShema(1, 1, 1, 1), 1);
}

// ---- Binary record of the archive -------------------------------------------------------------

TEST_F(ShemaGruppTest, FilingWritesHeaderAssignmentsAndTheArchive) {
  ShemaGrupp g;
  g.Initialize();
  // Filing works on user day 1 and leaves USERDAY_I there; starting from 2 makes that side effect
  // visible. Code that files a group must set the user day again if it needs another.
  runTables().USERDAY_I = 2;
  const int fn = OpenOutput("g.ini");
  EXPECT_EQ(g.filing(fn, kFileWrite, "LGS"), 1);
  Close(fn);
  EXPECT_EQ(runTables().USERDAY_I, 1);
  const std::vector<std::string> lines = Lines("g.ini");
  // 4 header lines, 4 types x 2 parts x rooms 0..2, then per archive schedule its mark and 40 lines.
  ASSERT_EQ(lines.size(), 28u + 2 * 41);
  EXPECT_EQ(lines[0], "ShemaGrupp:\tLGS");
  EXPECT_EQ(lines[1], "Exist\tTrue");
  // The assignment lines run by type, then part, then room, so a line's index is 4 + 6 × type + 3
  // × (part − 1) + room. Type 3, part 2, room 2 gives 4 + 18 + 3 + 2 = 27. Types start at 0 here,
  // so type −1 is not filed.
  EXPECT_EQ(lines[2], "L_Antal\t0");
  EXPECT_EQ(lines[3], "G_Antal\t2");
  EXPECT_EQ(lines[4], "mvarLShemaI(USERDAY_I,0,1,0)\t0");
  EXPECT_EQ(lines[7], "mvarLShemaI(USERDAY_I,0,2,0)\t0");
  EXPECT_EQ(lines[27], "mvarLShemaI(USERDAY_I,3,2,2)\t0");
  EXPECT_EQ(lines[28], "mvarGShemaS(1)\t0");
  EXPECT_EQ(lines[29], "Shema:\tmvarGShema(1)");
  EXPECT_EQ(lines[31], "Namn\tDay");
  // The second archive schedule starts 41 lines after the first: 28 + 41 = 69.
  EXPECT_EQ(lines[69], "mvarGShemaS(2)\t0");
  EXPECT_EQ(lines[70], "Shema:\tmvarGShema(2)");
}

TEST_F(ShemaGruppTest, FilingRoundTripsUserDayOneAndTheArchive) {
  ShemaGrupp g;
  g.Initialize();
  g.LShema(1, 1, 1, 1)->Namn = "Belysning";
  Shema* persons = g.LShema(1, 2, 2, 2);
  persons->Namn = "Personer";
  persons->Ntal = 1;
  persons->Mat(1, 0) = 600;
  persons->Mat(1, 1) = 0.5f;
  persons->Mat(2, 0) = 1440;
  g.LShema(2, 3, 1, 1);  // user day 2 is not filed
  g.GShema(2).Namn = "Natt";
  int fn = OpenOutput("g.ini");
  ASSERT_EQ(g.filing(fn, kFileWrite, "LGS"), 1);
  Close(fn);

  fn = FreeFile();
  Open(PathOf("g.ini"), OpenMode::Input, fn);
  ShemaGrupp r;
  EXPECT_EQ(r.filing(fn, kFileRead, ""), 1);
  // The reader has to consume exactly the lines the writer produced, so that a record following in
  // the same file would start at the right place.
  EXPECT_TRUE(Eof(fn));
  Close(fn);
  EXPECT_EQ(r.L_Antal(1), 2);
  EXPECT_EQ(r.L_Antal(2), 2);  // the count read goes to both days
  EXPECT_EQ(r.G_Antal, 2);
  EXPECT_EQ(r.ExistShema(1, 1, 1, 1), 1);
  EXPECT_EQ(r.ExistShema(1, 2, 2, 2), 2);
  EXPECT_EQ(r.ListMark(1, 2), 1);
  EXPECT_EQ(r.LShema(1, 1, 1, 1)->Namn, "Belysning");
  const Shema* p = r.LShema(1, 2, 2, 2);
  EXPECT_EQ(p->Namn, "Personer");
  EXPECT_EQ(p->Ntal, 1);
  EXPECT_FLOAT_EQ(p->Mat(1, 1), 0.5f);
  EXPECT_EQ(r.GShema(1).Namn, "Day");
  EXPECT_EQ(r.GShema(2).Namn, "Natt");
  EXPECT_EQ(r.ExistShema(2, 3, 1, 1), 0);
}

TEST_F(ShemaGruppTest, AFilingReadThatMeetsTheEndChangesNothing) {
  ShemaGrupp g;
  g.Initialize();
  int fn = OpenOutput("g.ini");
  g.filing(fn, kFileWrite, "LGS");
  Close(fn);
  std::string bytes = Bytes("g.ini");
  bytes.resize(bytes.size() - 200);
  // Cutting 200 bytes may end in the middle of a line. Trimming back to the last line end, with
  // its two characters kept, makes the reader meet the end of the file and not a damaged value.
  bytes.resize(bytes.rfind("\r\n") + 2);
  fn = OpenInput("cut.ini", bytes);
  boxes_.QueueAnswer(vbNo);
  ShemaGrupp r;
  r.LShema(1, 1, 1, 1)->Namn = "Kvar";
  // A broken read returns the answer given in the message box, whereas a complete one returns 1.
  EXPECT_EQ(r.filing(fn, kFileRead, ""), vbNo);
  Close(fn);
  // The header with an archive count of 2 lies well before the cut and was read without trouble.
  // That the count is still 0 shows that values read are not put into the group until the whole
  // record is in.
  EXPECT_EQ(r.G_Antal, 0);
  EXPECT_EQ(r.L_Antal(1), 1);
  EXPECT_EQ(r.LShema(1, 1, 1, 1)->Namn, "Kvar");
}

TEST_F(ShemaGruppTest, AFilingReadWithACountBeyondTheTablesRaisesError9) {
  // The archive ends at place 100, so a count of 300 cannot be used as a loop limit. Error 9
  // reaches the caller, and the group keeps the two schedules from Initialize.
  const int fn = OpenInput("bad.ini", "ShemaGrupp:\tLGS\r\nExist\tTrue\r\nL_Antal\t0\r\nG_Antal\t300\r\n");
  ShemaGrupp r;
  r.Initialize();
  EXPECT_EQ(ErrorNumberOf([&] { r.filing(fn, kFileRead, ""); }), 9);
  Close(fn);
  EXPECT_EQ(r.G_Antal, 2);
}

}  // namespace
}  // namespace qn7
