/*
 * Pins down the arithmetic of a result record: five values for each of three periods, where 1 is
 * day, 2 is night and 0 often their sum or peak, plus two names and a table of class energies. The
 * cases go from single reads and writes, with their index rules, cap and overflow, to operations
 * that combine two records, which differ in what they add, what they keep the larger of and how
 * they form names. Most combination cases fill records from the fixed sets kA and kB and compare
 * all fifteen values, so a value changed by mistake shows as well. Failures are checked by error
 * number, together with what the record holds afterwards.
 */
#include "model/results/fysikal_class.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// The five per-period values of a record, periods 0, 1, 2.
struct Periods {
  std::array<Single, 3> eff, maxEff, kostEff, ene, kostEne;
};

// Goes through the public setters, so energies pass the write cap; the values used here lie far
// below it. Class energies are not touched and have to be set separately.
void Fill(FysikalClass& r, const Periods& v, const char* namn, const char* sNamn) {
  for (int p = 0; p < 3; ++p) {
    r.SetEff(p, v.eff[p]);
    r.SetMaxEff(p, v.maxEff[p]);
    r.SetKostEff(p, v.kostEff[p]);
    r.SetEne(p, v.ene[p]);
    r.SetKostEne(p, v.kostEne[p]);
  }
  r.SetNamn(namn);
  r.SetsNamn(sNamn);
}

Periods ValuesOf(const FysikalClass& r) {
  Periods v{};
  for (int p = 0; p < 3; ++p) {
    v.eff[p] = r.Eff(p);
    v.maxEff[p] = r.MaxEff(p);
    v.kostEff[p] = r.KostEff(p);
    v.ene[p] = r.Ene(p);
    v.kostEne[p] = r.KostEne(p);
  }
  return v;
}

// Compares with the few-ulp tolerance of EXPECT_FLOAT_EQ, since weighted sums may round in Single.
// The trace adds the operation and the period, as the failing line is the same for every case.
void ExpectValues(const FysikalClass& r, const Periods& want, const std::string& what) {
  const Periods got = ValuesOf(r);
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(what + ", period " + std::to_string(p));
    EXPECT_FLOAT_EQ(got.eff[p], want.eff[p]);
    EXPECT_FLOAT_EQ(got.maxEff[p], want.maxEff[p]);
    EXPECT_FLOAT_EQ(got.kostEff[p], want.kostEff[p]);
    EXPECT_FLOAT_EQ(got.ene[p], want.ene[p]);
    EXPECT_FLOAT_EQ(got.kostEne[p], want.kostEne[p]);
  }
}

// This record A and the other record B of the combination cases.
constexpr Periods kA{{3, 8, 1}, {4, 4, 9}, {5, 1, 6}, {10, 20, 30}, {1, 2, 3}};
// For powers, maximum powers and power costs A is larger in some periods and B in others, so
// keeping the larger gives neither record: powers 3, 8, 1 and 7, 2, 5 give 7, 8, 5. Period 0 of
// the energies is not the sum of 1 and 2 (10 against 20 + 30), so an operation that forms that sum
// anew shows itself.
constexpr Periods kB{{7, 2, 5}, {1, 6, 2}, {2, 9, 3}, {100, 200, 300}, {10, 20, 30}};

TEST(FysikalClassRecord, ANewRecordReadsZeroEverywhereAndHasEmptyNames) {
  const FysikalClass r;
  ExpectValues(r, Periods{}, "new");
  EXPECT_EQ(r.Energy(0, -100), 0.0f);
  EXPECT_EQ(r.Energy(2, 100), 0.0f);
  EXPECT_TRUE(r.Namn().empty());
  EXPECT_TRUE(r.sNamn().empty());
}

TEST(FysikalClassRecord, PeriodIndexesOutsideZeroToTwoReadZeroAndAreIgnoredOnWrite) {
  FysikalClass r;
  Fill(r, kA, "A", "a");
  // Of these, -0.3 and 2.4 would round to the valid periods 0 and 2, so they tell a range test
  // made before rounding from one made after.
  for (double index : {-1.0, 3.0, -0.3, 2.4, 1000.0}) {
    r.SetEff(index, 99);
    r.SetMaxEff(index, 99);
    r.SetKostEff(index, 99);
    r.SetKostEne(index, 99);
    r.SetEne(index, 99);
    r.Ene_Add(index, 99);
    r.Ene_Sub(index, 99);
    // Eff_Add also raises the power of period 0, so an ignored index must stop that part too; the
    // comparison with kA below would show a 99 there.
    r.Eff_Add(index, 99);
    EXPECT_EQ(r.Eff(index), 0.0f) << index;
    EXPECT_EQ(r.MaxEff(index), 0.0f) << index;
    EXPECT_EQ(r.KostEff(index), 0.0f) << index;
    EXPECT_EQ(r.KostEne(index), 0.0f) << index;
    EXPECT_EQ(r.Ene(index), 0.0f) << index;
  }
  ExpectValues(r, kA, "after ignored writes");
  // An index is tested against 0 and 2 before it is rounded half to even: 2.4 is outside, 1.5
  // is period 2 and 0.5 period 0.
  r.SetEne(1.5, 77);
  r.SetEne(0.5, 66);
  EXPECT_EQ(r.Ene(2), 77.0f);
  EXPECT_EQ(r.Ene(0), 66.0f);
  EXPECT_EQ(r.Ene(Integer{3}), 0.0f);
}

TEST(FysikalClassRecord, EnergyWritesCapTheWrittenValueAt1E12) {
  FysikalClass r;
  r.SetEne(1, 2e12);
  EXPECT_EQ(r.Ene(1), 1e12f);
  // The cap works upwards only: a large negative value is stored as it is.
  r.SetEne(1, -2e12);
  EXPECT_EQ(r.Ene(1), -2e12f);
  r.SetEne(0, 5.0);
  r.Ene_Add(0, 5e12);
  EXPECT_EQ(r.Ene(0), static_cast<Single>(5.0 + 1e12));
  // The amount is capped before it is subtracted: 0 - 1e12, not 0 - 5e12.
  r.Ene_Sub(2, 5e12);
  EXPECT_EQ(r.Ene(2), -1e12f);
  // The cap is on the written value: two adds carry the energy past it.
  r.Ene_Add(2, 3e12);
  // With each 3e12 capped to 1e12, the energy goes from -1e12 to 0, 1e12 and 2e12.
  r.Ene_Add(2, 3e12);
  r.Ene_Add(2, 3e12);
  EXPECT_EQ(r.Ene(2), 2e12f);
  // Powers have no cap; a value beyond the Single range is an overflow.
  r.SetEff(1, 5e12);
  EXPECT_EQ(r.Eff(1), 5e12f);
  EXPECT_EQ(ErrorNumberOf([&] { r.SetEff(1, 1e300); }), 6);
}

TEST(FysikalClassRecord, EffAddRaisesThePeriodAndThePeriodZeroPowerIndependently) {
  struct Case {
    double written;
    // Each expected value is the larger of the written power and the one held, 30 in period 2 and
    // 40 in period 0. Writing 35 therefore raises period 2 to 35 and leaves period 0 at 40.
    Single period2, period0;
  } cases[] = {{50, 50, 50}, {35, 35, 40}, {20, 30, 40}};
  for (const Case& c : cases) {
    FysikalClass r;
    r.SetEff(0, 40);
    r.SetEff(2, 30);
    r.Eff_Add(2, c.written);
    EXPECT_EQ(r.Eff(2), c.period2) << c.written;
    EXPECT_EQ(r.Eff(0), c.period0) << c.written;
  }
}

TEST(FysikalClassRecord, TheClassTableIsCheckedBeforeAnythingIsStored) {
  FysikalClass r;
  r.SetEnergy(0, 100, 1.5f);
  r.SetEnergy(2, -100, 2.5f);
  r.AddEnergy(2, -100, 1.0f);
  EXPECT_EQ(r.Energy(0, 100), 1.5f);
  EXPECT_EQ(r.Energy(2, -100), 3.5f);
  // Periods run from 0 to 2 and classes from -100 to 100. Here an index outside raises 9, unlike
  // the period values, which read 0 and ignore the write.
  EXPECT_EQ(ErrorNumberOf([&] { r.Energy(3, 0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.SetEnergy(0, 101, 7.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.AddEnergy(1, -101, 7.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.AddEnergy(-1, 0, 7.0f); }), 9);
  EXPECT_EQ(r.Energy(0, 100), 1.5f);
  r.SetEnergy(1, 0, 3e38f);
  // 3e38 fits a Single, but twice that passes its limit of about 3.4e38, so the sum overflows
  // although both terms are valid.
  EXPECT_EQ(ErrorNumberOf([&] { r.AddEnergy(1, 0, 3e38f); }), 6);
  r.ZeroEnergy();
  EXPECT_EQ(r.Energy(0, 100), 0.0f);
  EXPECT_EQ(r.Energy(2, -100), 0.0f);
}

// AddOne tests each energy sum as it forms it: an overflow raises 6 with the sums before it
// stored and the rest as they were; sums that fit each, however large together, raise nothing.
TEST(FysikalClassRecord, AddOneRaisesAnOverflowAtTheFirstSumThatLeavesTheSingleRange) {
  // The rows follow the order of the sums: day energy, night energy, their total in period 0, then
  // the costs. In the night energy row the day sum 1 + 1 = 2 is already stored when 2e38 + 2e38
  // overflows, and period 0 keeps its 0. In the cost row the energies are complete at 4, 2, 2, and
  // the day cost 2 is stored before the night cost fails.
  const struct {
    const char* what;
    std::array<Single, 3> ene, kostEne;  // both records hold these, periods 0..2
    int error;
    std::array<Single, 3> eneAfter, kostEneAfter;
  } cases[] = {
      {"day energy", {0, 2e38f, 1}, {0, 1, 1}, 6, {0, 2e38f, 1}, {0, 1, 1}},
      {"night energy", {0, 1, 2e38f}, {0, 1, 1}, 6, {0, 2, 2e38f}, {0, 1, 1}},
      {"their sum", {0, 1e38f, 1e38f}, {0, 1, 1}, 6, {0, 2e38f, 2e38f}, {0, 1, 1}},
      {"night energy cost", {0, 1, 1}, {0, 1, 2e38f}, 6, {4, 2, 2}, {0, 2, 2e38f}},
      {"energy and cost each near the limit", {0, 5e37f, 5e37f}, {0, 5e37f, 5e37f}, 0, {2e38f, 1e38f, 1e38f},
       {2e38f, 1e38f, 1e38f}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    FysikalClass record;
    for (int p = 0; p <= 2; ++p) {
      record.AddSimp(k.ene[p], p);  // past the cap a write keeps
      // Energy costs have no cap, so the plain setter stores 2e38 as given.
      record.SetKostEne(p, k.kostEne[p]);
    }
    // The other record is a copy, so every sum doubles a value. In the last row the period 0
    // energy and cost reach 2e38 each; together they would pass the Single limit, but they are
    // never added to each other.
    const FysikalClass other = record;
    EXPECT_EQ(ErrorNumberOf([&] { record.AddOne(other); }), k.error);
    for (int p = 0; p <= 2; ++p) {
      EXPECT_FLOAT_EQ(record.Ene(p), k.eneAfter[p]) << p;
      EXPECT_FLOAT_EQ(record.KostEne(p), k.kostEneAfter[p]) << p;
    }
  }
}

// The class energies are held apart from the record and made on first use: a copy has its own,
// whichever of the two had them, and a write into one never shows in the other.
TEST(FysikalClassRecord, ACopyCarriesClassEnergiesOfItsOwn) {
  FysikalClass written;
  written.SetEnergy(1, -3, 2.5f);
  FysikalClass copy(written);
  copy.AddEnergy(1, -3, 1.0f);
  copy.SetEnergy(2, 7, 4.0f);
  EXPECT_EQ(written.Energy(1, -3), 2.5f);
  EXPECT_EQ(written.Energy(2, 7), 0.0f);
  EXPECT_EQ(copy.Energy(1, -3), 3.5f);

  const FysikalClass never;
  FysikalClass fromNever(never);
  fromNever.SetEnergy(0, 0, 9.0f);
  EXPECT_EQ(never.Energy(0, 0), 0.0f);
  // Neither being copied nor being read makes a table: the read above returned 0 without one.
  EXPECT_FALSE(never.HasClassEnergies());

  // Assigned: a record without a table leaves none behind; one with a table gives its figures.
  copy = never;
  EXPECT_EQ(copy.Energy(1, -3), 0.0f);
  EXPECT_EQ(copy.Energy(2, 7), 0.0f);
  copy = written;
  EXPECT_EQ(copy.Energy(1, -3), 2.5f);
  copy.SetEnergy(1, -3, 6.0f);
  EXPECT_EQ(written.Energy(1, -3), 2.5f);
  FysikalClass other;
  other.SetEnergy(1, -3, 8.0f);
  other.SetEnergy(0, 100, 1.0f);
  // Assignment replaces the whole table instead of merging: the 1.0 at (0, 100), which the source
  // never had, must be gone.
  other = written;
  EXPECT_EQ(other.Energy(1, -3), 2.5f);
  EXPECT_EQ(other.Energy(0, 100), 0.0f);

  // Zeroing makes the table, so that the class loops that add to it make none.
  FysikalClass zeroed;
  zeroed.ZeroEnergy();
  EXPECT_TRUE(zeroed.HasClassEnergies());
  EXPECT_EQ(zeroed.Energy(2, -100), 0.0f);
}

// The result is the larger of the held peak and the new value. With zero given as 0 a negative
// peak is first lifted to 0, so -5 against -3 ends at 0; with 1 it ends at -3. A temperature or
// period out of range raises 9 and leaves the peak alone.
TEST(FysikalClassRecord, InitMaxKeepsThePeakAndLiftsANegativeOneOnlyWithZeroZero) {
  struct Case {
    Single before;
    int period, temp;
    Single calcul;
    int zero;
    Single after;
    int error;
  } cases[] = {
      {5, 1, 20, 7, 1, 7, 0},    {5, 1, 20, 3, 1, 5, 0},    {-5, 1, 20, -3, 0, 0, 0},
      {-5, 1, 20, -3, 1, -3, 0}, {-5, 1, 20, -7, 1, -5, 0}, {5, 1, 150, 7, 1, 5, 9},
      {5, 3, 20, 7, 1, 0, 9},
  };
  for (const Case& c : cases) {
    FysikalClass r;
    r.SetEff(1, c.before);
    EXPECT_EQ(ErrorNumberOf([&] { r.InitMax(c.period, c.temp, c.calcul, c.zero); }), c.error);
    // In the row with period 3 the after column is not used: period 1, which the call did not
    // name, must still hold its value from before.
    EXPECT_EQ(r.Eff(1), c.error && c.period != 1 ? c.before : c.after) << c.before << " " << c.calcul;
  }
}

TEST(FysikalClassRecord, SmallOperationsOnOnePeriod) {
  FysikalClass r;
  r.SetEne(1, 100);
  r.SetEff(1, 10);
  // Energy and power both grow by the share, 10 to 11 for the power. A period outside 0 to 2 is
  // passed over below without an error.
  r.EneK(1, 0.1f);
  EXPECT_FLOAT_EQ(r.Ene(1), 110.0f);  // 100 + 100 × 0.1
  EXPECT_FLOAT_EQ(r.Eff(1), 11.0f);
  r.EneK(3, 0.1f);
  r.EneK(-1, 0.1f);
  EXPECT_FLOAT_EQ(r.Ene(1), 110.0f);

  FysikalClass s;
  s.SetEne(1, 10);
  s.SetEne(2, 5);
  s.SetKostEne(1, 2);
  s.SetKostEne(2, 3);
  s.SumEne();
  EXPECT_EQ(s.Ene(0), 15.0f);
  // SumEne forms the total of the energies alone; the costs 2 and 3 are not summed, as SetSumEne
  // would do.
  EXPECT_EQ(s.KostEne(0), 0.0f);
  s.SetMaxEff(2, 8);
  // Type 1 picks the maximum power and type 0 the energy. Period 2 holds 8 and 5 for these, and 3
  // as energy cost, so a wrong choice gives another number.
  EXPECT_EQ(s.SelectType(1, 2), 8.0f);
  EXPECT_EQ(s.SelectType(0, 2), 5.0f);
  EXPECT_EQ(s.SelectType(0, 5), 0.0f);
}

// The record operations side by side: what each adds, what keeps the larger, what it does to
// names. This record holds A ("A"/"a"), the other B ("B"/"b"); the expected values are worked
// out by hand from kA and kB.
TEST(FysikalClassArithmetic, NearTwinsTable) {
  using Op = std::function<void(FysikalClass&, FysikalClass&)>;
  // Each operation gets the target and the other record. Where the target is also passed as a
  // source, as in AddTime(t, o), its old values must still enter the result after the call has
  // begun to write.
  struct Case {
    const char* name;
    Op op;
    Periods want;
    const char* namn;
    const char* sNamn;
  };
  // The larger of kA and kB, period by period. The energies stay empty here because each row sets
  // its own through withEnergies.
  const Periods larger{{7, 8, 5}, {4, 6, 9}, {5, 9, 6}, {}, {}};
  auto withEnergies = [](Periods v, std::array<Single, 3> ene, std::array<Single, 3> kostEne) {
    v.ene = ene;
    v.kostEne = kostEne;
    return v;
  };
  // Weight 0 is where AddTime and AddArea part ways. By its general rule AddTime would still keep
  // the larger powers 7, 8, 5, but it returns the 3, 8, 1 of the first source; AddArea gets the
  // same figures simply by adding 0 × B. The starred names come from the second source in both.
  const Case cases[] = {
      {"CopyOf", [](FysikalClass& t, FysikalClass& o) { t.CopyOf(o); }, kB, "B", "b"},
      {"SetTo", [](FysikalClass& t, FysikalClass& o) { t.SetTo(o); }, kB, "B", "b"},
      {"SET_ONE", [](FysikalClass& t, FysikalClass& o) { t.SET_ONE(o); }, kB, "B", "b"},
      // Energies and energy costs add; powers, maximum powers and power costs the larger.
      {"AddOneTime 1", [](FysikalClass& t, FysikalClass& o) { t.AddOneTime(o, 1.0f); },
       withEnergies(larger, {110, 220, 330}, {11, 22, 33}), "AB", "ab"},
      // 10 + 0.5 × 100, 20 + 0.5 × 200, ...
      {"AddOneTime 0.5", [](FysikalClass& t, FysikalClass& o) { t.AddOneTime(o, 0.5f); },
       withEnergies(larger, {60, 120, 180}, {6, 12, 18}), "AB", "ab"},
      // Periods 1 and 2 add, period 0 their sum (B's period 0 unused); maximum powers and names stay.
      {"AddOne", [](FysikalClass& t, FysikalClass& o) { t.AddOne(o); },
       {{7, 8, 5}, kA.maxEff, {5, 9, 6}, {550, 220, 330}, {55, 22, 33}}, "A", "a"},
      // Powers compare unscaled; energies A + 2 × B.
      {"AddTime 2", [](FysikalClass& t, FysikalClass& o) { t.AddTime(t, o, 2.0f); },
       withEnergies(larger, {210, 420, 630}, {21, 42, 63}), "B*", "b*"},
      {"AddTime 0 copies the first source", [](FysikalClass& t, FysikalClass& o) { t.AddTime(t, o, 0.0f); }, kA,
       "B*", "b*"},
      {"AddTime without weight", [](FysikalClass& t, FysikalClass& o) { t.AddTime(t, o); },
       withEnergies(larger, {110, 220, 330}, {11, 22, 33}), "B*", "b*"},
      // Everything A + 2 × B, powers too.
      {"AddArea 2", [](FysikalClass& t, FysikalClass& o) { t.AddArea(t, o, 2.0f); },
       {{17, 12, 11}, {6, 16, 13}, {9, 19, 12}, {210, 420, 630}, {21, 42, 63}}, "B*", "b*"},
      {"AddArea 0 is A + 0", [](FysikalClass& t, FysikalClass& o) { t.AddArea(t, o, 0.0f); }, kA, "B*", "b*"},
      // The second source is this record: energies A + 2 × A, names A*.
      {"AddTime of itself", [](FysikalClass& t, FysikalClass&) { t.AddTime(t, t, 2.0f); },
       {kA.eff, kA.maxEff, kA.kostEff, {30, 60, 90}, {3, 6, 9}}, "A*", "a*"},
      {"AddOneTime 1 of itself", [](FysikalClass& t, FysikalClass&) { t.AddOneTime(t, 1.0f); },
       {kA.eff, kA.maxEff, kA.kostEff, {20, 40, 60}, {2, 4, 6}}, "AA", "aa"},
  };
  for (const Case& c : cases) {
    FysikalClass target;
    FysikalClass other;
    Fill(target, kA, "A", "a");
    Fill(other, kB, "B", "b");
    // A class energy that no operation in the table may change. Even CopyOf leaves it, whereas
    // assigning one record to another replaces the class energies.
    target.SetEnergy(1, 5, 42.0f);
    c.op(target, other);
    ExpectValues(target, c.want, c.name);
    EXPECT_EQ(target.Namn(), c.namn) << c.name;
    EXPECT_EQ(target.sNamn(), c.sNamn) << c.name;
    EXPECT_EQ(target.Energy(1, 5), 42.0f) << c.name << ": the class table is left alone";
    ExpectValues(other, kB, std::string(c.name) + ", the other record");
  }
}

TEST(FysikalClassArithmetic, CopiesDoNotCap) {
  FysikalClass big;
  big.SetEne(1, 1e12);
  big.Ene_Add(1, 1e12);
  big.Ene_Add(1, 1e12);  // 3e12, past the cap by repeated adds
  FysikalClass copy;
  // A copy made through the capped energy write would come out as 1e12.
  copy.CopyOf(big);
  EXPECT_EQ(copy.Ene(1), 3e12f);
}

TEST(FysikalClassArithmetic, AddSimpMonthScalesTheSourceAndAddsItsShare) {
  FysikalClass here, source;
  here.SetEne(1, 10);
  here.SetEne(2, 20);
  here.SetEff(1, 5);
  here.SetEff(2, 5);
  source.SetEne(1, 280);
  source.SetEne(2, 56);
  source.SetEff(1, 9);
  source.SetEff(2, 2);
  // The source is scaled in place by 14 / 28 = 0.5, to 140 and 28 with 168 in period 0, and then
  // added: 10 + 140 = 150 and 20 + 28 = 48. Powers are not scaled; the larger is kept for day and
  // night, and period 0 gets the larger of those two.
  here.AddSimpMonth(source, 14, 2);  // 14 of February's 28 days
  EXPECT_EQ(source.Ene(1), 140.0f);
  EXPECT_EQ(source.Ene(2), 28.0f);
  EXPECT_EQ(source.Ene(0), 168.0f);
  EXPECT_EQ(here.Ene(1), 150.0f);
  EXPECT_EQ(here.Ene(2), 48.0f);
  EXPECT_EQ(here.Ene(0), 198.0f);
  EXPECT_EQ(here.Eff(1), 9.0f);
  EXPECT_EQ(here.Eff(2), 5.0f);
  EXPECT_EQ(here.Eff(0), 9.0f);

  FysikalClass negative, cleared;
  Fill(cleared, kB, "B", "b");
  negative.SetEff(1, -3);
  negative.SetEff(2, -4);
  negative.SetEne(1, 7);
  // Factor 0 clears the energies and powers of the source before they are used: the powers here
  // become 0, not the 2 and 5 of kB. Against that 0 the negative powers -3 and -4 give way.
  negative.AddSimpMonth(cleared, 0, 5);
  EXPECT_EQ(negative.Eff(1), 0.0f);
  EXPECT_EQ(negative.Eff(2), 0.0f);
  EXPECT_EQ(negative.Ene(1), 7.0f);
  const Periods zeroed{{}, kB.maxEff, kB.kostEff, {}, kB.kostEne};
  ExpectValues(cleared, zeroed, "the source after Factor 0");
}

TEST(FysikalClassArithmetic, OperationsOnTheRecordAlone) {
  FysikalClass r;
  Fill(r, kA, "A", "a");
  r.SetEnergy(0, 0, 1.0f);

  FysikalClass n = r;
  // Clears the fifteen period values but neither the names nor the class energies, so a record can
  // be reused under its name.
  n.SetNew();
  ExpectValues(n, Periods{}, "SetNew");
  EXPECT_EQ(n.Namn(), "A");
  EXPECT_EQ(n.Energy(0, 0), 1.0f);

  FysikalClass z = r;
  z.Zero();
  ExpectValues(z, {{}, kA.maxEff, kA.kostEff, {}, kA.kostEne}, "Zero");
  z = r;
  z.ZeroEffect();
  ExpectValues(z, {{}, kA.maxEff, kA.kostEff, kA.ene, kA.kostEne}, "ZeroEffect");

  // The smaller of the day and night powers (8, 1) and power costs (1, 6); sums of the rest.
  FysikalClass d = r;
  d.SumDay();
  ExpectValues(d, {{1, 8, 1}, kA.maxEff, {1, 1, 6}, {50, 20, 30}, {5, 2, 3}}, "SumDay");
  FysikalClass e = r;
  e.SetSumEne();
  ExpectValues(e, {kA.eff, kA.maxEff, kA.kostEff, {50, 20, 30}, {5, 2, 3}}, "SetSumEne");

  FysikalClass m = r;
  // Day and night are halved to 10 and 15, and period 0 becomes their sum 25, not half of its
  // earlier 10. The energy costs do not follow.
  m.MultiplyEnergy(0.5f);
  ExpectValues(m, {kA.eff, kA.maxEff, kA.kostEff, {25, 10, 15}, kA.kostEne}, "MultiplyEnergy");

  FysikalClass c = r;
  // Doubles the two costs of period 1, 1 to 2 and 2 to 4. Period 0 is not summed again and keeps 5
  // and 1.
  c.CalcCost(2, 1);
  ExpectValues(c, {kA.eff, kA.maxEff, {5, 2, 6}, kA.ene, {1, 4, 3}}, "CalcCost");
  EXPECT_EQ(ErrorNumberOf([&] { c.CalcCost(2, 3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.AddSimp(2, -1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.AddSimpX(2, 1, 3); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { c.SetMax(2, 3); }), 9);
  ExpectValues(c, {kA.eff, kA.maxEff, {5, 2, 6}, kA.ene, {1, 4, 3}}, "after the failed calls");

  FysikalClass x;
  x.SetEff(1, 5);
  // Adds 3 × 10 = 30 to the energy, while the power takes 3 only if that is larger: it stays 5
  // here and rises from 2 to 3 in the next call.
  x.AddSimpX(3, 10, 1);
  EXPECT_EQ(x.Ene(1), 30.0f);
  EXPECT_EQ(x.Eff(1), 5.0f);
  x.SetEff(1, 2);
  x.AddSimpX(3, 10, 1);
  EXPECT_EQ(x.Eff(1), 3.0f);
  x.SetMax(4, 1);
  EXPECT_EQ(x.Eff(1), 4.0f);
  x.AddSimp(5, 2);
  EXPECT_EQ(x.Ene(2), 5.0f);
}

TEST(FysikalClassArithmetic, SetMinLiftsOnlyMagnitudesBelowTheFloor) {
  FysikalClass r;
  r.SetEne(1, 0);
  r.SetEne(2, -1e-12);
  r.SetEne(0, -5);
  r.SetEff(1, 1e-10);
  r.SetEff(2, 3);
  r.SetMaxEff(1, 0);
  // A value whose magnitude is below the floor becomes the positive floor, so -1e-12 turns into
  // 1e-10 while -5 stays. Energies and powers are covered in all periods, maximum powers and costs
  // are not.
  r.SetMin(1e-10f);
  EXPECT_EQ(r.Ene(1), 1e-10f);
  EXPECT_EQ(r.Ene(2), 1e-10f);
  EXPECT_EQ(r.Ene(0), -5.0f);
  EXPECT_EQ(r.Eff(0), 1e-10f);
  EXPECT_EQ(r.Eff(1), 1e-10f);
  EXPECT_EQ(r.Eff(2), 3.0f);
  EXPECT_EQ(r.MaxEff(1), 0.0f);
  EXPECT_EQ(r.KostEne(1), 0.0f);
}

TEST(FysikalClassNames, ANameKeepsWhatFitsWithoutCuttingALetter) {
  FysikalClass r;
  std::string tooLong(ResultName::kCapacity + 1, 'x');
  tooLong[ResultName::kCapacity - 1] = '\xC3';  // ö takes two bytes and crosses the end
  // The capacity counts bytes. Keeping only the first byte of the letter would leave broken UTF-8,
  // so the whole letter goes and the name ends one byte short.
  tooLong[ResultName::kCapacity] = '\xB6';
  r.SetNamn(tooLong);
  EXPECT_EQ(r.Namn(), std::string(ResultName::kCapacity - 1, 'x'));
  r.SetNamn("Fläkt");
  // Each call appends one asterisk to the name until it is full; further ones are dropped without
  // an error. Fläkt takes six bytes, so the first seven end with the first asterisk.
  for (int i = 0; i < 200; ++i) r.AddTime(r, r, 1.0f);
  EXPECT_EQ(r.Namn().size(), ResultName::kCapacity);
  EXPECT_EQ(r.Namn().substr(0, 7), "Fläkt*");
}

class FysikalClassRename : public test::StateTest {};

TEST_F(FysikalClassRename, NamesComeFromTheChosenLanguage) {
  popt().Language().SetStrings(1474, "Fläktar");
  popt().Language().SetStrings(1476, "Fläkt");
  FysikalClass r;
  r.Rename(1474, 1476);
  EXPECT_EQ(r.Namn(), "Fläktar");
  EXPECT_EQ(r.sNamn(), "Fläkt");
  popt().Language().SetStrings(1474, "Fans");
  // The texts are looked up at each call, so the same numbers give the new name once the text has
  // changed.
  r.Rename(1474, 1476);
  EXPECT_EQ(r.Namn(), "Fans");
}

TEST(FysikalRef, UsingNoRecordIsAnObjectErrorNotACrash) {
  FysikalRef none;
  EXPECT_FALSE(none);
  // Access through an empty reference raises 91 before any record is touched. A reference made
  // from a shared pointer works on that same record, so the write below shows through both.
  EXPECT_EQ(ErrorNumberOf([&] { none->Ene(0); }), 91);
  auto shared = std::make_shared<FysikalClass>();
  FysikalRef some(shared);
  some->SetEne(1, 4);
  EXPECT_EQ(shared->Ene(1), 4.0f);
}

}  // namespace
}  // namespace qn7
