/*
 * Exercises the result set, a collection of energy records addressed by part or by family and
 * index. The tests fill records by hand or with Put, run one operation on the whole set, and read
 * back both the records it should change and some that it must leave alone. Periods 1 and 2 of a
 * record are day and night, and period 0 is the total, which many operations do not refresh on
 * their own. Names come from the language texts, and the scaling factors of Sum2 from the run
 * tables, so a test sets those before the call that reads them.
 */
#include "model/results/resultat_class.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/monthly_class_booking.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr ResultPart kPrimary[] = {ResultPart::PrimEnergy_Radiator,  ResultPart::PrimEnergy_Ventilation,
                                   ResultPart::PrimEnergy_Hotwater,  ResultPart::PrimEnergy_Total,
                                   ResultPart::PrimEnergy_SolarCollector, ResultPart::BBR};

// Day and night values of a record: power, maximum power, power cost, energy and energy cost;
// period 0 holds the sums of the energies and the larger power.
void Put(FysikalClass& r, Single eff, Single ene, const char* name) {
  // With eff 2 and ene 10, day and night get power 2 and 4, maximum 3 and 5, power cost 4 and 6,
  // energy 10 and 20, energy cost 1 and 2. The offsets 1 and 2 keep the three power fields of a
  // period apart, so a value copied from the wrong field shows.
  for (int p = 1; p <= 2; ++p) {
    r.SetEff(p, eff * p);
    r.SetMaxEff(p, eff * p + 1);
    r.SetKostEff(p, eff * p + 2);
    r.SetEne(p, ene * p);
    r.SetKostEne(p, ene * p / 10);
  }
  // The night's power is the larger one for a positive eff, so period 0 repeats it: 4, 5 and 6 in
  // the example, beside energy 30 and energy cost 3.
  r.SetEff(0, eff * 2);
  r.SetMaxEff(0, eff * 2 + 1);
  r.SetKostEff(0, eff * 2 + 2);
  r.SetEne(0, ene * 3);
  r.SetKostEne(0, ene * 3 / 10);
  r.SetNamn(name);
  r.SetsNamn(name);
}

class ResultSet : public test::StateTest {
 protected:
  // Held as a member so that it is in place for the whole of each test.
  ScriptedMessageBoxes boxes;
};

TEST_F(ResultSet, ANewSetHoldsItsOwn153ZeroedAndNamedRecords) {
  // The texts must be in place before the set is constructed, as the records take their names at
  // that moment.
  popt().Language().SetStrings(1474, "Fläktar");
  popt().Language().SetStrings(1476, "Fläkt");
  popt().Language().SetStrings(1497, "Byggnadskyla");
  popt().Language().SetStrings(713, "Kylbehov");
  popt().Language().SetStrings(1546, "Brukare");
  ResultatClass set;
  // Collects addresses, so two slots sharing one record would lower the count. The families give 6
  // × 3 × 2 = 36 user and exchange records, 3 × 25 = 75 of transmission and 3 + 3 of ventilation,
  // together 117; the single parts supply the remaining 36.
  std::set<const FysikalClass*> records;
  for (int i = 0; i < ResultatClass::kSingleParts; ++i) records.insert(&set.Part(static_cast<ResultPart>(i)));
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 2; ++j) {
      records.insert(set.User(i, j).get());
      records.insert(set.Exch(i, j).get());
    }
  for (int t = 0; t <= 2; ++t)
    for (int i = 0; i <= 24; ++i) records.insert(&set.Transmission(t, i));
  for (int i = 0; i <= 2; ++i) records.insert(&set.Vent(i));
  for (int i = 0; i <= 2; ++i) records.insert(&set.OfriVent(i));
  EXPECT_EQ(records.size(), 153u);
  // Ventilation has six slots, but a new set fills just the first three.
  for (int i = 3; i <= 5; ++i) EXPECT_FALSE(set.HasVent(i)) << i;
  EXPECT_EQ(set.FanPart().Namn(), "Fläktar");
  EXPECT_EQ(set.FanPart().sNamn(), "Fläkt");
  EXPECT_EQ(set.CoolNeed().Namn(), "Byggnadskyla");
  EXPECT_EQ(set.CoolNeed().sNamn(), "Kylbehov");
  EXPECT_EQ(set.User(4, 2)->Namn(), "Brukare");
  // No text was set for this name, and it also stays the same through Rename below.
  EXPECT_EQ(set.SolCellPart().Namn(), "SolCeller");
  EXPECT_EQ(set.HeatWaterWaist().sNamn(), "Avloppsförluster");
  EXPECT_TRUE(set.Transmission(1, 1).Namn().empty());
  EXPECT_TRUE(set.BBR().Namn().empty());
  EXPECT_EQ(set.HeatRad().Ene(0), 0.0f);

  popt().Language().SetStrings(1474, "Fans");
  // A part whose long and short names are one text, and the user and exchange records, which
  // all carry one text each in both names.
  popt().Language().SetStrings(1487, "Heat in all");
  popt().Language().SetStrings(1546, "Users");
  popt().Language().SetStrings(1539, "Exchange");
  // Changing the language texts does not reach existing records by itself; Rename has to be called
  // to fetch them again.
  set.Rename();
  EXPECT_EQ(set.FanPart().Namn(), "Fans");
  EXPECT_EQ(set.SolCellPart().Namn(), "SolCeller");
  EXPECT_EQ(set.TotalHeat().Namn(), "Heat in all");
  EXPECT_EQ(set.TotalHeat().sNamn(), "Heat in all");
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 2; ++j)
      for (const auto& [record, text] : {std::pair{set.User(i, j), "Users"}, std::pair{set.Exch(i, j), "Exchange"}}) {
        EXPECT_EQ(record->Namn(), text) << i << "," << j;
        EXPECT_EQ(record->sNamn(), text) << i << "," << j;
      }
}

TEST_F(ResultSet, ArraysOutsideTheirRangesGiveNoRecordOrFail) {
  ResultatClass set;
  // User and Exch outside their ranges: no record; the other arrays fail.
  EXPECT_FALSE(set.User(6, 0));
  EXPECT_FALSE(set.User(1, 3));
  EXPECT_FALSE(set.Exch(0, -1));
  // Each index is one past the last: transmission parts end at 24, ventilation slots at 5 and the
  // OfriVent slots at 2.
  EXPECT_EQ(ErrorNumberOf([&] { set.Transmission(0, 25); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { set.Vent(6); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { set.OfriVent(3); }), 9);
}

// Every whole-set and combination operation of the result set, on the parts that tell them apart:
// FanPart (in every list), Transmission(1, 3) (not combined), the primary-energy part
// PrimEnergy_Total (treated apart) and HeatWaterWaist. X holds A-values, Y B-values.
TEST_F(ResultSet, WholeSetOperationsTable) {
  // Expected day values after the operation. The two records in the combination lists, the fan
  // part and HeatWaterWaist, are read beside one that is outside them and one primary-energy part.
  struct Want {
    Single fanEne1, fanEff1, fanMax1;
    std::string fanName;
    Single transEne1;
    Single primEne1, primEff1;
    Single wasteEne1;
  };
  // Two patterns run through the table. The primary-energy power ends at 0 after every operation
  // except CopyOf and NewSet, even where its energy stays 30. AddTime and AddArea replace the name
  // with that of the second operand plus a star, whereas AddOne keeps the target's name and
  // AddOneTime joins both.
  struct Case {
    const char* name;
    // In the AddTime and AddArea rows x is both the target and the first operand, so those
    // operations must work in place.
    std::function<void(ResultatClass&, ResultatClass&)> op;
    Want want;
  };
  // X: FanPart day energy 10, power 2 (max 3); Transmission(1,3) energy 20; PrimEnergy_Total
  // energy 30, power 4; HeatWaterWaist energy 40. Y: 100, 5 (6); 200; 300, 7; 400.
  const Case cases[] = {
      {"SetResultat", [](ResultatClass& x, ResultatClass& y) { x.SetResultat(y); }, {100, 5, 6, "Y", 20, 30, 0, 400}},
      {"SET_ALL", [](ResultatClass& x, ResultatClass& y) { x.SET_ALL(y); }, {100, 5, 6, "Y", 20, 30, 0, 400}},
      {"CopyOf", [](ResultatClass& x, ResultatClass& y) { x.CopyOf(y); }, {100, 5, 6, "Y", 200, 300, 7, 400}},
      // 10 + 0.5 × 100; the larger power 5.
      {"AddTime 0.5", [](ResultatClass& x, ResultatClass& y) { x.AddTime(x, y, 0.5f); },
       {60, 5, 6, "Y*", 20, 30, 0, 240}},
      {"AddTime 0", [](ResultatClass& x, ResultatClass& y) { x.AddTime(x, y, 0.0f); }, {10, 2, 3, "Y*", 20, 30, 0, 40}},
      // Everything 10 + 2 × 100, powers 2 + 2 × 5.
      {"AddArea 2", [](ResultatClass& x, ResultatClass& y) { x.AddArea(x, y, 2.0f); },
       {210, 12, 15, "Y*", 20, 30, 0, 840}},
      // The whole-set operations run over the 147 ordinary records, Transmission included.
      {"AddOne", [](ResultatClass& x, ResultatClass& y) { x.AddOne(y); }, {110, 5, 3, "X", 220, 30, 0, 440}},
      {"AddOneTime 0.5", [](ResultatClass& x, ResultatClass& y) { x.AddOneTime(y, 0.5f); },
       {60, 5, 6, "XY", 120, 30, 0, 240}},
      {"MultiplyEnergy 0.5", [](ResultatClass& x, ResultatClass&) { x.MultiplyEnergy(0.5f); },
       {5, 2, 3, "X", 10, 30, 0, 20}},
      {"Zero", [](ResultatClass& x, ResultatClass&) { x.Zero(); }, {0, 0, 3, "X", 0, 0, 0, 0}},
      {"ZeroEffect", [](ResultatClass& x, ResultatClass&) { x.ZeroEffect(); }, {10, 0, 3, "X", 20, 30, 0, 40}},
      {"SumEne", [](ResultatClass& x, ResultatClass&) { x.SumEne(); }, {10, 2, 3, "X", 20, 0, 0, 40}},
      {"NewSet", [](ResultatClass& x, ResultatClass&) { x.NewSet(); }, {10, 2, 3, "X", 20, 30, 4, 40}},
  };
  // AddTime weighs energies but takes the larger power, and a weight of 0 leaves the powers at 2
  // and 3. AddArea adds powers as well, since areas load at the same time: the maximum becomes 3 +
  // 2 × 6 = 15. AddOne raises the power to 5 but leaves the maximum at 3, while AddOneTime raises
  // both.
  for (const Case& c : cases) {
    // A fresh pair for each row, because the operations write into x.
    ResultatClass x, y;
    Put(x.FanPart(), 2, 10, "X");
    Put(x.Transmission(1, 3), 1, 20, "X");
    Put(x.PrimEnergy_Total(), 4, 30, "X");
    Put(x.HeatWaterWaist(), 1, 40, "X");
    Put(y.FanPart(), 5, 100, "Y");
    Put(y.Transmission(1, 3), 6, 200, "Y");
    Put(y.PrimEnergy_Total(), 7, 300, "Y");
    Put(y.HeatWaterWaist(), 1, 400, "Y");
    // A new set has no record in this slot; asking for it through Vent makes one.
    x.Vent(4).SetEne(1, 9);
    c.op(x, y);
    EXPECT_FLOAT_EQ(x.FanPart().Ene(1), c.want.fanEne1) << c.name;
    EXPECT_FLOAT_EQ(x.FanPart().Eff(1), c.want.fanEff1) << c.name;
    EXPECT_FLOAT_EQ(x.FanPart().MaxEff(1), c.want.fanMax1) << c.name;
    EXPECT_EQ(x.FanPart().Namn(), c.want.fanName) << c.name;
    EXPECT_FLOAT_EQ(x.Transmission(1, 3).Ene(1), c.want.transEne1) << c.name;
    EXPECT_FLOAT_EQ(x.PrimEnergy_Total().Ene(1), c.want.primEne1) << c.name;
    EXPECT_FLOAT_EQ(x.PrimEnergy_Total().Eff(1), c.want.primEff1) << c.name;
    EXPECT_FLOAT_EQ(x.HeatWaterWaist().Ene(1), c.want.wasteEne1) << c.name;
    EXPECT_EQ(x.Vent(4).Ene(1), 9.0f) << c.name << ": Vent 4 is never visited";
    EXPECT_FLOAT_EQ(y.FanPart().Ene(1), 100.0f) << c.name << ": the source stays";
  }
}

// AddOne and MultiplyEnergy reach every ordinary record once: the rows FanPart..HeatHX, User and
// Exch, HotWater, ExtraEl, ElTotal, every Transmission, Vent 0..2, OfriVent and HeatWaterWaist;
// the other single parts (primary energy and regulation among them) and Vent 3..5 stay.
TEST_F(ResultSet, AddOneAndMultiplyEnergyReachEveryOrdinaryRecordOnce) {
  // The single parts go in first, so for an index below kSingleParts the position in the list is
  // also the ResultPart value. The check below relies on that order.
  const auto records = [](ResultatClass& set) {
    std::vector<FysikalClass*> all;
    for (int part = 0; part < ResultatClass::kSingleParts; ++part) all.push_back(&set.Part(static_cast<ResultPart>(part)));
    for (int i = 0; i < ResultatClass::kUserCategories; ++i)
      for (int j = 0; j < ResultatClass::kUserSubIndexes; ++j) {
        all.push_back(set.User(i, j).get());
        all.push_back(set.Exch(i, j).get());
      }
    for (int t = 0; t < ResultatClass::kTransmissionSets; ++t)
      for (int i = 0; i < ResultatClass::kTransmissionParts; ++i) all.push_back(&set.Transmission(t, i));
    // Slots 3 to 5 are left out, as a new set holds no records there.
    for (int i = 0; i <= 2; ++i) all.push_back(&set.Vent(i));
    for (int i = 0; i < ResultatClass::kOfriVentSlots; ++i) all.push_back(&set.OfriVent(i));
    return all;
  };
  // The range test depends on the order of the enumeration: a part inserted between FanPart and
  // HeatHX would count as ordinary here.
  const auto ordinary = [](int part) {
    const auto p = static_cast<ResultPart>(part);
    return (part >= static_cast<int>(ResultPart::FanPart) && part <= static_cast<int>(ResultPart::HeatHX)) ||
           p == ResultPart::HotWater || p == ResultPart::ExtraEl || p == ResultPart::ElTotal ||
           p == ResultPart::HeatWaterWaist;
  };
  for (const bool add : {true, false}) {
    ResultatClass x, y;
    const std::vector<FysikalClass*> xs = records(x);
    const std::vector<FysikalClass*> ys = records(y);
    for (FysikalClass* r : xs) r->SetEne(1, 2.0);
    for (FysikalClass* r : ys) r->SetEne(1, 1.0);
    add ? x.AddOne(y) : x.MultiplyEnergy(0.5f);
    // AddOne gives 2 + 1 = 3 and MultiplyEnergy 2 × 0.5 = 1. A record visited twice would end at 4
    // or 0.5, so comparing for equality also catches double visits.
    const Single changed = add ? 3.0f : 1.0f;
    int reached = 0;
    for (std::size_t k = 0; k < xs.size(); ++k) {
      const bool expected = k >= ResultatClass::kSingleParts || ordinary(static_cast<int>(k));
      EXPECT_EQ(xs[k]->Ene(1), expected ? changed : 2.0f) << (add ? "AddOne " : "MultiplyEnergy ") << k;
      if (xs[k]->Ene(1) == changed) ++reached;
    }
    // The 117 family records and 30 single parts.
    EXPECT_EQ(reached, 147);
  }
}

TEST_F(ResultSet, CombiningAddsOneStarPerCombination) {
  ResultatClass zone, spare, combined;
  zone.FanPart().SetNamn("Fläkt");
  spare.SetNew();
  // The star goes onto the second operand's name, and the first operand's name is dropped. This
  // call and the next both start from "Fläkt" and give "Fläkt*"; the third has the combined set
  // itself as second operand and gives "Fläkt**". Three calls therefore leave two stars.
  combined.AddArea(spare, zone, 0.0f);
  combined.AddTime(combined, zone, 1.0f);
  combined.AddTime(combined, combined, 1.0f);
  EXPECT_EQ(combined.FanPart().Namn(), "Fläkt**");
  // Copying the result back brings the name over as it is, without a further star.
  zone.SetResultat(combined);
  EXPECT_EQ(zone.FanPart().Namn(), "Fläkt**");
  EXPECT_EQ(zone.HeatWaterWaist().Namn(), "Avloppsförluster**");
}

// The week of two user days, as the run forms it from a new set: the building's cooling, booked
// as heat taken out (below 0), keeps the deeper user day's power, -15 by day and -6 by night, and
// the days' energies weighed by their days (5/7 x -700 + 2/7 x -350 = -600); a power above 0
// keeps the larger.
TEST_F(ResultSet, TheWeeksCoolingPeakIsTheDeeperUserDays) {
  ResultatClass week, weekday, holiday;
  week.SetNew();
  // The deeper power falls on the weekday by day and on the holiday by night, so the choice has to
  // be made for each period separately.
  weekday.CoolCh().SetEff(1, -15.0);
  weekday.CoolCh().SetEff(2, -4.0);
  weekday.CoolCh().SetEne(1, -700.0);
  holiday.CoolCh().SetEff(1, -9.0);
  holiday.CoolCh().SetEff(2, -6.0);
  holiday.CoolCh().SetEne(1, -350.0);
  weekday.FanPart().SetEff(1, 3.0);
  holiday.FanPart().SetEff(1, 1.0);
  // The week is both target and first operand, so the days accumulate in it. It starts from 0,
  // which is larger than -15; keeping the plain maximum would leave the cooling power at 0.
  week.AddTime(week, weekday, 5.0f / 7.0f);
  week.AddTime(week, holiday, 2.0f / 7.0f);
  EXPECT_EQ(week.CoolCh().Eff(1), -15.0f);
  EXPECT_EQ(week.CoolCh().Eff(2), -6.0f);
  // 5/7 and 2/7 are not exact in binary, hence the tolerance; the powers are picked, not computed,
  // and compare exactly.
  EXPECT_NEAR(week.CoolCh().Ene(1), -600.0f, 1e-3f);
  EXPECT_EQ(week.FanPart().Eff(1), 3.0f);
}

TEST_F(ResultSet, SetMinAndSumDayCoverTheFullListWithHeatWaterWaist) {
  ResultatClass x, y;
  Put(y.HeatWaterWaist(), 3, 50, "W");
  x.CopyOf(y);
  EXPECT_EQ(x.HeatWaterWaist().Ene(1), 50.0f);
  EXPECT_EQ(x.HeatWaterWaist().Namn(), "W");

  x.Transmission(2, 24).SetEne(1, -5);
  x.PrimEnergy_Total().SetEne(1, 0);
  // SetMin puts the small value where a power or energy is exactly 0. It is no lower bound: -5
  // stays -5. Maximum powers and the primary-energy part keep their zeros.
  x.SetMin(1e-10f);
  EXPECT_EQ(x.Transmission(2, 24).Ene(1), -5.0f);
  EXPECT_EQ(x.Transmission(2, 24).Ene(2), 1e-10f);
  EXPECT_EQ(x.User(5, 2)->Eff(0), 1e-10f);
  EXPECT_EQ(x.HeatWaterWaist().Eff(0), 6.0f);
  EXPECT_EQ(x.User(5, 2)->MaxEff(0), 0.0f);
  EXPECT_EQ(x.PrimEnergy_Total().Ene(1), 0.0f);

  Put(x.BBR(), 2, 10, "B");  // day power 2, night 4
  // SumDay sets the total power to the day's value, even where the night is higher: BBR goes from
  // 4 to 2 and HeatWaterWaist from 6 to 3. The total energy is still day plus night, 10 + 20 = 30.
  x.SumDay();
  EXPECT_EQ(x.BBR().Eff(0), 2.0f);
  EXPECT_EQ(x.BBR().Ene(0), 30.0f);
  EXPECT_EQ(x.HeatWaterWaist().Eff(0), 3.0f);
}

// What SetNew clears, part by part; 'p' power, 'e' energy, 'c' energy cost.
TEST_F(ResultSet, ResetsTable) {
  using P = ResultPart;
  using U = ResultUnit;
  // A letter in setNew means that field is zeroed in all three periods; a missing letter means it
  // must keep its figure. An empty string is a part that SetNew does not touch, such as TotalHeat
  // or HeatRad, so a reused set still carries its earlier figures there.
  struct Row {
    const char* part;
    ResultUnit unit;
    const char* setNew;
  } const rows[] = {
      {"CoolDistrict", U::Of(P::CoolDistrict), "pe"},   {"FanPart", U::Of(P::FanPart), "pec"},
      {"SolarPart", U::Of(P::SolarPart), "pe"},         {"TotalHeat", U::Of(P::TotalHeat), ""},
      {"CoolNeed", U::Of(P::CoolNeed), ""},             {"HeatRad", U::Of(P::HeatRad), ""},
      {"CoolMachEl", U::Of(P::CoolMachEl), "pec"},      {"CoolMachWater", U::Of(P::CoolMachWater), "pe"},
      {"HotWater", U::Of(P::HotWater), "pe"},           {"ElTotal", U::Of(P::ElTotal), "pe"},
      {"ExtraEl", U::Of(P::ExtraEl), "pe"},             {"SolCell", U::Of(P::SolCellPart), "pe"},
      {"HeatWaterWaist", U::Of(P::HeatWaterWaist), "pe"}, {"User 2 1", U::User(2, 1), ""},
      {"Exch 5 2", U::Exch(5, 2), ""},                  {"Transmission 2 24", U::Transmission(2, 24), "pec"},
      {"Vent 0", U::Vent(0), "pec"},                    {"Vent 1", U::Vent(1), "pec"},
      {"Vent 2", U::Vent(2), "pec"},                    {"Transmission 0 0", U::Transmission(0, 0), "pec"},
      {"OfriVent 2", U::OfriVent(2), "pec"},            {"BBR", U::Of(P::BBR), "p"},
      {"PrimEnergy_Radiator", U::Of(P::PrimEnergy_Radiator), "p"},
  };
  ResultatClass set;
  // Put leaves every checked field non-zero, so a zero afterwards can only come from SetNew.
  for (const Row& r : rows) Put(r.unit.In(set), 2, 10, "N");
  set.SetNew();
  set.SetNew();  // twice gives the same as once
  for (const Row& r : rows) {
    const std::string cleared = r.setNew;
    const FysikalClass& rec = r.unit.In(set);
    const std::string what = r.part;
    for (int p = 0; p < 3; ++p) {
      // Compares two truths, so the check fails both for a field left uncleared and for one
      // cleared without its letter.
      EXPECT_EQ(rec.Eff(p) == 0.0f, cleared.find('p') != std::string::npos) << what << " p" << p;
      EXPECT_EQ(rec.Ene(p) == 0.0f, cleared.find('e') != std::string::npos) << what << " p" << p;
      EXPECT_EQ(rec.KostEne(p) == 0.0f, cleared.find('c') != std::string::npos) << what << " p" << p;
      // Maximum powers, power costs and names survive in every listed record.
      EXPECT_NE(rec.MaxEff(p), 0.0f) << what;
      EXPECT_NE(rec.KostEff(p), 0.0f) << what;
    }
    EXPECT_EQ(rec.Namn(), "N") << what;
  }
}

TEST_F(ResultSet, SetSumEneTransmissionFormsIndexZeroOfTheFamilies) {
  ResultatClass set;
  set.Transmission(1, 3).SetEne(1, 10);
  set.Transmission(1, 3).SetEne(2, 4);
  set.Transmission(2, 3).SetEne(1, 1);
  set.Transmission(2, 3).SetEne(2, 2);
  set.Transmission(1, 3).SetEff(1, 8);
  set.Vent(1).SetEne(1, 5);
  set.Vent(2).SetEne(2, 6);
  set.Vent(4).SetEne(1, 3);
  set.OfriVent(2).SetKostEne(1, 2);
  // Two steps in sequence: each record's total becomes day plus night, and index 0 becomes the sum
  // of indexes 1 and 2. For part 3 that is 10 + 4 = 14 and 1 + 2 = 3, then by day 10 + 1 = 11, by
  // night 4 + 2 = 6 and in total 17.
  set.SetSumEne_Transmission();
  EXPECT_EQ(set.Transmission(1, 3).Ene(0), 14.0f);
  EXPECT_EQ(set.Transmission(2, 3).Ene(0), 3.0f);
  EXPECT_EQ(set.Transmission(0, 3).Ene(1), 11.0f);
  EXPECT_EQ(set.Transmission(0, 3).Ene(2), 6.0f);
  EXPECT_EQ(set.Transmission(0, 3).Ene(0), 17.0f);
  // Energies alone are summed; the day power of 8 does not reach period 0.
  EXPECT_EQ(set.Transmission(1, 3).Eff(0), 0.0f);
  EXPECT_EQ(set.Vent(0).Ene(0), 11.0f);
  // A slot beyond the first three is passed over, even though it holds a day energy of 3.
  EXPECT_EQ(set.Vent(4).Ene(0), 0.0f);
  EXPECT_EQ(set.OfriVent(2).KostEne(0), 2.0f);
  // The cost entered in slot 2 gets its own total but is not carried to slot 0.
  EXPECT_EQ(set.OfriVent(0).KostEne(1), 0.0f);

  // Day larger, equal, and night larger: the total power is the larger of the two, while the total
  // energy is a sum. It is 5 on each round, so repeated calls do not accumulate.
  const std::tuple<Single, Single, Single> powers[] = {{7, 3, 7}, {5, 5, 5}, {2, 9, 9}};
  for (auto [day, night, want] : powers) {
    set.SolarPart().SetEff(1, day);
    set.SolarPart().SetEff(2, night);
    set.SolarPart().SetEne(1, 2);
    set.SolarPart().SetEne(2, 3);
    set.SetSumSolar();
    EXPECT_EQ(set.SolarPart().Eff(0), want);
    EXPECT_EQ(set.SolarPart().Ene(0), 5.0f);
  }
}

TEST_F(ResultSet, Sum1TakesPeaksAndPricesTheCoolingMachinesAtTheSpringAutumnPrices) {
  ResultatClass set;
  ElPriceTable prices;
  // Entry 2 prices the day and entry 3 the night: 1000 × 0.000174 = 0.174 and 500 × 0.000144 =
  // 0.072.
  prices[2] = 0.000174f;
  prices[3] = 0.000144f;
  set.CoolMachEl().SetEff(1, 1000);
  set.CoolMachEl().SetEff(2, 500);
  set.CoolMachEl().SetEne(1, 42);
  set.CoolMach().SetEff(1, 300);
  set.HeatRad().SetEff(1, 70);
  set.Sum1(prices);
  EXPECT_FLOAT_EQ(set.CoolMachEl().KostEff(1), 0.174f);
  EXPECT_FLOAT_EQ(set.CoolMachEl().KostEff(2), 0.072f);
  EXPECT_EQ(set.CoolMachEl().MaxEff(1), 1000.0f);
  EXPECT_EQ(set.CoolMachEl().MaxEff(2), 500.0f);
  // The total period gets no peak, even though day and night do.
  EXPECT_EQ(set.CoolMachEl().MaxEff(0), 0.0f);
  EXPECT_EQ(set.CoolMachEl().Ene(1), 42.0f);
  EXPECT_EQ(set.CoolMach().MaxEff(1), 300.0f);
  // CoolMach gets its peak but no power cost, and HeatRad below gets neither; pricing applies to
  // the CoolMachEl part here.
  EXPECT_EQ(set.CoolMach().KostEff(1), 0.0f);
  EXPECT_EQ(set.HeatRad().MaxEff(1), 0.0f);
}

TEST_F(ResultSet, Sum2ScalesToAFullYearOrClearsByTheSystemChoice) {
  // Index 1 is the day and index 2 the night. The four factors all differ, so a record scaled with
  // the wrong table or period gives another figure.
  runTables().Kv_EffectiveHoursScale[1] = 1.2f;
  runTables().Kv_EffectiveHoursScale[2] = 0.9f;
  runTables().Kv_ClimateHoursScale[1] = 2.0f;
  runTables().Kv_ClimateHoursScale[2] = 3.0f;
  // System 3 keeps the cooling coil and the transmission totals; 4 and 5 clear them.
  for (Integer system : {Integer{3}, Integer{4}, Integer{5}}) {
    ResultatClass set;
    const bool cleared = system != 3;
    for (int t = 1; t <= 2; ++t) {
      // Dividing by t gives set 1 the energy 10 and set 2 the energy 5.
      set.Transmission(t, 0).SetEne(1, 10.0f / t);
      set.Transmission(t, 0).SetEne(2, 10.0f / t);
    }
    Put(set.CoolBatt(), 3, 100, "C");
    Put(set.CoolCh(), 1, 10, "C");
    Put(set.FanPart(), 1, 10, "F");
    Put(set.Vent(1), 1, 10, "V");
    Put(set.TotalHeat(), 1, 10, "T");
    set.Sum2(system);
    // Effective-hour scale: 10 × 1.2 = 12 and 10 × 0.9 = 9; 5 × 1.2 = 6 and 5 × 0.9 = 4.5.
    EXPECT_FLOAT_EQ(set.Transmission(1, 0).Ene(1), 12.0f);
    EXPECT_FLOAT_EQ(set.Transmission(1, 0).Ene(2), 9.0f);
    EXPECT_FLOAT_EQ(set.Transmission(2, 0).Ene(2), 4.5f);
    // Index 0 is formed from the scaled sets: 12 + 6 = 18 and 9 + 4.5 = 13.5. Day and night are
    // the same for every system; just the totals below depend on the choice.
    EXPECT_FLOAT_EQ(set.Transmission(0, 0).Ene(1), 18.0f);
    EXPECT_FLOAT_EQ(set.Transmission(0, 0).Ene(2), 13.5f);
    EXPECT_FLOAT_EQ(set.Transmission(1, 0).Ene(0), cleared ? 0.0f : 21.0f);
    EXPECT_FLOAT_EQ(set.Transmission(2, 0).Ene(0), cleared ? 0.0f : 10.5f);
    EXPECT_FLOAT_EQ(set.Transmission(0, 0).Ene(0), cleared ? 0.0f : 31.5f);
    // Climate-hour scale 2 and 3 for the coils and CoolCh, or cleared (CoolCh kept).
    EXPECT_FLOAT_EQ(set.CoolBatt().Ene(1), cleared ? 0.0f : 200.0f);
    EXPECT_FLOAT_EQ(set.CoolBatt().Eff(1), cleared ? 0.0f : 3.0f);
    EXPECT_FLOAT_EQ(set.CoolBatt().MaxEff(1), 4.0f);
    // The coil's total keeps the 300 that Put gave it in both cases: it is neither scaled, cleared
    // nor formed anew from the scaled day and night. Its maximum power is kept as well.
    EXPECT_FLOAT_EQ(set.CoolBatt().Ene(0), 300.0f);
    EXPECT_FLOAT_EQ(set.CoolCh().Ene(2), cleared ? 20.0f : 60.0f);
    EXPECT_FLOAT_EQ(set.FanPart().Ene(1), 12.0f);
    EXPECT_FLOAT_EQ(set.Vent(1).Ene(2), 18.0f);
    // TotalHeat is not scaled at all.
    EXPECT_FLOAT_EQ(set.TotalHeat().Ene(1), 10.0f);
  }
  ResultatClass twice;
  twice.FanPart().SetEne(1, 10);
  // Sum2 multiplies what it finds, so it is not repeatable: each further call scales the same
  // energies again.
  twice.Sum2(1);
  twice.Sum2(1);
  EXPECT_FLOAT_EQ(twice.FanPart().Ene(1), 14.4f);  // 10 × 1.2 × 1.2
  EXPECT_EQ(twice.HeatWaterWaist().Ene(1), 0.0f);
}

TEST_F(ResultSet, ACloneSharesNoRecord) {
  ResultatClass set;
  set.FanPart().SetEne(1, 5);
  // Fills a slot that a new set leaves empty; the clone must bring this record along, yet not
  // invent one for slot 5.
  set.Vent(4).SetEne(1, 6);
  std::unique_ptr<ResultatClass> copy = set.Clone();
  EXPECT_NE(&copy->FanPart(), &set.FanPart());
  EXPECT_EQ(copy->FanPart().Ene(1), 5.0f);
  EXPECT_EQ(copy->FanPart().Namn(), set.FanPart().Namn());
  EXPECT_EQ(copy->Vent(4).Ene(1), 6.0f);
  EXPECT_FALSE(copy->HasVent(5));
}

// A set made with the names of another (a copied run's year result, a run's month sets) holds a
// record, zeroed and named as the source's, in every slot the source fills and none elsewhere:
// a ventilation slot beyond creation filled there.
TEST_F(ResultSet, ASetMadeWithTheNamesOfAnotherHoldsZeroedRecordsWhereTheOtherHasThem) {
  ResultatClass source;
  source.FanPart().SetNamn("Fläktar i källan");
  source.FanPart().SetsNamn("Fläkt");
  // A figure in the source that must not follow the names.
  source.FanPart().SetEne(1, 5);
  source.Transmission(2, 24).SetNamn("Fönster norr");
  source.Vent(4).SetNamn("Läckage");
  // The NamesOf argument selects the constructor that takes over names and the pattern of filled
  // slots, as opposed to a full copy like Clone.
  ResultatClass named(ResultatClass::NamesOf{}, source);
  EXPECT_EQ(named.FanPart().Namn(), "Fläktar i källan");
  EXPECT_EQ(named.FanPart().sNamn(), "Fläkt");
  EXPECT_EQ(named.FanPart().Ene(1), 0.0f);
  EXPECT_NE(&named.FanPart(), &source.FanPart());
  EXPECT_EQ(named.Transmission(2, 24).Namn(), "Fönster norr");
  EXPECT_EQ(named.User(3, 1)->Namn(), source.User(3, 1)->Namn());
  EXPECT_TRUE(named.HasVent(4));
  EXPECT_EQ(named.Vent(4).Namn(), "Läckage");
  EXPECT_FALSE(named.HasVent(5));
}

// A set's records may be kept by another holder: such a record outlives the set, its figures and
// names intact while the storage the set had is taken again, and a renewal of the set gives the
// set a new record in its place rather than zeroing the kept one. Both ways of making a set.
TEST_F(ResultSet, ARecordAnotherHolderKeepsOutlivesItsSetAndItsRenewal) {
  const ResultatClass names;
  // The second maker refers to names by reference, so names has to outlive the makers.
  const std::function<std::unique_ptr<ResultatClass>()> makers[] = {
      [] { return std::make_unique<ResultatClass>(); },
      [&] { return std::make_unique<ResultatClass>(ResultatClass::NamesOf{}, names); }};
  for (const auto& make : makers) {
    std::unique_ptr<ResultatClass> set = make();
    // These two pointers are the other holder: they share ownership of a single part and of a user
    // record with the set.
    const std::shared_ptr<FysikalClass> fan = set->Shared(ResultPart::FanPart);
    const std::shared_ptr<FysikalClass> load = set->User(1, 2).shared();
    Put(*fan, 2, 10, "kept fan");
    Put(*load, 3, 20, "kept load");
    // Nobody else holds this record, and the renewal must still bring its energy back to 0.
    set->Part(ResultPart::SecHeat).SetEne(1, 4);
    set->RenewNamedAs(names);
    // The set lets go of the shared record and takes a new one. Zeroing in place would wipe the
    // figures the other holder still reads.
    EXPECT_NE(&set->FanPart(), fan.get());
    EXPECT_EQ(set->FanPart().Ene(1), 0.0f);
    EXPECT_EQ(set->FanPart().Namn(), const_cast<ResultatClass&>(names).FanPart().Namn());
    EXPECT_EQ(set->SecHeat().Ene(1), 0.0f);
    EXPECT_EQ(fan->Ene(1), 10.0f);
    // From here on the two pointers alone keep their records alive.
    set.reset();
    // New sets in the storage the dropped one leaves.
    std::vector<std::unique_ptr<ResultatClass>> later;
    // The new sets are kept in the list together, so they occupy memory at the same time and would
    // overwrite a record that had been released too early.
    for (int i = 0; i < 4; ++i) later.push_back(make());
    // The expected figures follow from Put. For the fan, with 2 and 10, they are night power 4,
    // total maximum 5, total energy 30 and night energy cost 2; for the load, with 3 and 20, they
    // are 6, 7, 60 and 4.
    for (const auto& [record, eff, ene, name] :
         {std::tuple{fan, 2.0f, 10.0f, "kept fan"}, std::tuple{load, 3.0f, 20.0f, "kept load"}}) {
      EXPECT_EQ(record->Eff(2), eff * 2) << name;
      EXPECT_EQ(record->MaxEff(0), eff * 2 + 1) << name;
      EXPECT_EQ(record->Ene(0), ene * 3) << name;
      EXPECT_EQ(record->KostEne(2), ene * 2 / 10) << name;
      EXPECT_EQ(record->Namn(), name);
      EXPECT_EQ(record->sNamn(), name);
    }
    // The record must remain writable after its set is gone, not merely readable.
    fan->SetEne(2, 1);
    EXPECT_EQ(fan->Ene(2), 1.0f);
  }
}

}  // namespace
}  // namespace qn7
