/*
 * Checks how the transmission parts of a result set are brought into agreement with their closed
 * totals, and how the sums above them are formed again. The tests write energies straight into a
 * month or year set, run one summing step and read the same set back. Sub-parts 1 and 2 are
 * inputs, and sub-part 0 must come out as their sum. The envelope has to be set and recalculated
 * before a step runs, because an empty group is treated differently when there is no facade.
 */
#include "calc/transmission_parts.h"

#include <gtest/gtest.h>

#include "calc/result_summing.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

Single Ene(ResultatClass& set, int c, int part, int p) { return set.Transmission(c, part).Ene(p); }
void Put(ResultatClass& set, int c, int part, int p, Single v) { set.Transmission(c, part).SetEne(p, v); }
// Period p gets v * (p + 1), so the three periods hold different values and a mix-up between them
// shows.
void PutAllPeriods(ResultatClass& set, int c, int part, Single v) {
  for (int p = 0; p < 3; ++p) Put(set, c, part, p, v * static_cast<Single>(p + 1));
}

// A south wall that conducts heat, or an envelope with no facade at all.
void SetFacades(bool conducting) {
  if (conducting) {
    Bv().Bv_Wall.at(0, 0) = 100;
    Bv().Bv_Wall.at(0, 2) = 0.2f;
  }
  // Runs in both cases, so the envelope figures follow the input even when no wall was entered.
  Um().IntegratedCalc(0);
}

// The identities every set satisfies after the group step, in both sub-parts and all periods.
void ExpectConsistent(ResultatClass& set) {
  for (int c = 1; c <= 2; ++c) {
    for (int p = 0; p < 3; ++p) {
      SCOPED_TRACE(testing::Message() << "sub-part " << c << " period " << p);
      for (const int total : {6, 11, 16}) {
        // Totals 6, 11 and 16 each close the four parts just before them: 2..5, 7..10 and 12..15.
        const int first = total - 4;
        // Scaling rounds each of the four values separately, hence an absolute tolerance here.
        EXPECT_NEAR(Ene(set, c, first, p) + Ene(set, c, first + 1, p) + Ene(set, c, first + 2, p) +
                        Ene(set, c, first + 3, p),
                    Ene(set, c, total, p), 1e-3);
      }
      // Parts 17..20 gather one direction each across the three groups; d = 0 adds 2, 7 and 12.
      for (int d = 0; d < 4; ++d)
        EXPECT_FLOAT_EQ(Ene(set, c, 17 + d, p), Ene(set, c, 2 + d, p) + Ene(set, c, 7 + d, p) + Ene(set, c, 12 + d, p));
      EXPECT_NEAR(Ene(set, c, 22, p) + Ene(set, c, 23, p), Ene(set, c, 24, p), 1e-3);
      EXPECT_FLOAT_EQ(Ene(set, c, 21, p),
                      Ene(set, c, 17, p) + Ene(set, c, 18, p) + Ene(set, c, 19, p) + Ene(set, c, 20, p));
      // Part 1 enters only here: it belongs to no scaled group.
      EXPECT_FLOAT_EQ(Ene(set, c, 0, p), Ene(set, c, 21, p) + Ene(set, c, 24, p) + Ene(set, c, 1, p));
    }
  }
  for (int p = 0; p < 3; ++p)
    for (int part = 0; part <= 24; ++part)
      EXPECT_FLOAT_EQ(Ene(set, 0, part, p), Ene(set, 1, part, p) + Ene(set, 2, part, p)) << "part " << part;
}

class TransmissionParts : public test::StateTest {};

TEST_F(TransmissionParts, GroupsAreScaledToTheirClosedTotalsAndTheSumsFormedAgain) {
  SetFacades(true);
  ResultatClass& set = MonthResults(1, 3);
  // Closing raised the totals: walls 10 -> 20, windows 6 -> 3, doors 1 -> 2, roof 8 -> 12.
  const Single walls[4] = {1, 2, 3, 4}, windows[4] = {3, 1, 1, 1}, doors[4] = {0, 0, 0, 1};
  for (int c = 1; c <= 2; ++c) {
    for (int d = 0; d < 4; ++d) {
      PutAllPeriods(set, c, 2 + d, walls[d] * c);
      PutAllPeriods(set, c, 7 + d, windows[d] * c);
      PutAllPeriods(set, c, 12 + d, doors[d] * c);
    }
    PutAllPeriods(set, c, 6, 20.0f * c);
    PutAllPeriods(set, c, 11, 3.0f * c);
    PutAllPeriods(set, c, 16, 2.0f * c);
    PutAllPeriods(set, c, 22, 6.0f * c);
    PutAllPeriods(set, c, 23, 2.0f * c);
    PutAllPeriods(set, c, 24, 12.0f * c);
    PutAllPeriods(set, c, 1, 5.0f * c);
    // Must be overwritten: the step has to build part 0 from the other parts, not keep or scale
    // it.
    PutAllPeriods(set, c, 0, 999);  // stale
  }
  SumTransmissionGroups(set);
  ExpectConsistent(set);
  // Proportions kept: walls x 2, windows x 0.5, doors x 2, roof x 1.5; the ground slab untouched.
  EXPECT_FLOAT_EQ(Ene(set, 2, 5, 2), 4 * 2 * 3 * 2.0f);
  EXPECT_FLOAT_EQ(Ene(set, 1, 7, 0), 1.5f);
  EXPECT_FLOAT_EQ(Ene(set, 1, 15, 1), 4.0f);
  EXPECT_FLOAT_EQ(Ene(set, 1, 22, 0), 9.0f);
  EXPECT_FLOAT_EQ(Ene(set, 2, 1, 1), 20.0f);
  // Part 0: south 2 + 1.5 + 0, east 4 + 0.5, west 6 + 0.5, north 8 + 0.5 + 2 = 25, + 12 + 5.
  EXPECT_FLOAT_EQ(Ene(set, 1, 0, 0), 42.0f);
}

TEST_F(TransmissionParts, EmptyGroupsAreSplitOverTheDirectionsOrDroppedWithoutFacades) {
  struct Case {
    bool facades;
    Single quarter;
  };
  for (const Case k : {Case{true, 2.5f}, Case{false, 0.0f}}) {
    SCOPED_TRACE(k.facades ? "conducting facades" : "no facade");
    // The no-facade case enters no wall of its own, so without the reset it would inherit the one
    // from the case before.
    ResetAllState();
    SetFacades(k.facades);
    ResultatClass& set = MonthResults(1, 0);
    for (int c = 1; c <= 2; ++c) {
      for (const int total : {6, 11, 16}) PutAllPeriods(set, c, total, 10);
      PutAllPeriods(set, c, 24, 8);
    }
    SumTransmissionGroups(set);
    for (int c = 1; c <= 2; ++c)
      for (int p = 0; p < 3; ++p)
        for (const int part : {2, 5, 7, 10, 12, 15}) EXPECT_FLOAT_EQ(Ene(set, c, part, p), k.quarter * (p + 1));
    // The roof is split in halves either way.
    EXPECT_FLOAT_EQ(Ene(set, 2, 22, 1), 8.0f);
    EXPECT_FLOAT_EQ(Ene(set, 2, 23, 1), 8.0f);
    // With facades 3 * 4 * 2.5 + 8 = 38; without them only the roof's 8 is left, so the
    // undistributed totals do not reach part 0.
    EXPECT_FLOAT_EQ(Ene(set, 1, 0, 0), 3 * 4 * k.quarter + 8);
  }
}

TEST_F(TransmissionParts, TheYearStepScalesTinySumsThatTheGroupStepSplits) {
  SetFacades(true);
  ResultatClass& year = YearResult();
  const Single tiny[4] = {0.0001f, 0.0001f, 0.0002f, 0.0001f};  // 0.0005
  for (int c = 1; c <= 2; ++c) {
    for (int d = 0; d < 4; ++d) Put(year, c, 2 + d, 0, tiny[d]);
    Put(year, c, 6, 0, 10);
  }
  // Must come before the group step. Here the factor is 10 / 0.0005 = 20000, giving 2, 2, 4, 2;
  // the group step alone would give 2.5 in each direction, as sub-part 2 shows below.
  ScaleYearTransmissionDirections();
  EXPECT_NEAR(Ene(year, 1, 2, 0), 2.0f, 1e-4);
  EXPECT_NEAR(Ene(year, 1, 4, 0), 4.0f, 1e-4);
  EXPECT_FLOAT_EQ(Ene(year, 2, 4, 0), 0.0002f);  // sub-part 2 is not the year step's
  SumTransmissionGroups(year);
  // The directions now add up to 10, so the group step keeps their proportions.
  EXPECT_NEAR(Ene(year, 1, 4, 0), 4.0f, 1e-4);
  EXPECT_FLOAT_EQ(Ene(year, 2, 4, 0), 2.5f);
  ExpectConsistent(year);
}

TEST_F(TransmissionParts, TheYearStepLeavesGroupsThatSumToNothing) {
  ResultatClass& year = YearResult();
  // The pair sums to 0.00008 and stays as it is despite a total of 10, whereas the 0.0005 of the
  // previous test is scaled.
  Put(year, 1, 7, 1, 0.00004f);
  Put(year, 1, 8, 1, 0.00004f);
  Put(year, 1, 11, 1, 10);
  Put(year, 1, 17, 2, 1);
  Put(year, 1, 18, 2, 3);
  // 1 + 3 = 4 against 8 doubles both directions.
  Put(year, 1, 21, 2, 8);
  ScaleYearTransmissionDirections();
  EXPECT_FLOAT_EQ(Ene(year, 1, 7, 1), 0.00004f);
  EXPECT_FLOAT_EQ(Ene(year, 1, 17, 2), 2.0f);  // the direction sums are a group of their own
  EXPECT_FLOAT_EQ(Ene(year, 1, 18, 2), 6.0f);
}

TEST_F(TransmissionParts, TheRunStepsAreTheRealOnesUnlessAHookIsInstalled) {
  SetFacades(true);
  ResultatClass& set = MonthResults(1, 5);
  Put(set, 1, 6, 0, 4);
  SumTransmissionGroupsAndFacades(set);
  EXPECT_FLOAT_EQ(Ene(set, 1, 2, 0), 1.0f);

  int calls = 0;
  resultSummingHooks().sumTransmissionGroupsAndFacades = [&](ResultatClass&) { ++calls; };
  resultSummingHooks().sumTransmissionDirections = [&] { ++calls; };
  Put(set, 1, 11, 0, 4);
  SumTransmissionGroupsAndFacades(set);
  SumTransmissionDirections();
  EXPECT_EQ(calls, 2);
  // The total of 4 would have put 1.0 here, so the hook replaces the real step instead of running
  // beside it.
  EXPECT_FLOAT_EQ(Ene(set, 1, 7, 0), 0.0f);
  // The hooks outlive the test while their lambdas refer to its local counter, so they must be
  // cleared before it returns.
  resultSummingHooks() = {};
}

}  // namespace
}  // namespace qn7
