// The active night-cooling dialog's logic: what the load shows for a stored record, the
// climate-system boxes and their refusals, the order checks, and an OK that checks every value
// before it writes anything.
#include "dialogs/hvac/aktiv_natt_kyla_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class AktivNattKylaDialog : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // A record as a new project has it.
    r.IndoorTempMin = 20.0f;
    r.IndoorTempMinSet = 1;
    r.IndoorTempStart = 10.0f;
    r.IndoorTempStartSet = 3;
    r.MinInAirTemp = 16.0f;
    r.MinInAirTempSet = 1;
    r.MaxInAirTemp = 16.0f;
    r.MaxInAirTempSet = 1;
    r.MinTempUte = 10.0f;
    r.MaxTempUte = 30.0f;
    c = {21.0f, 24.0f, 14.0f, 18.0f};
  }
  // Every value typed: start condition 5, no climate-system box.
  AktivNattKylaView Typed() const {
    AktivNattKylaView v;
    v.startSet = kStartOnOwnTemp;
    v.indoorTempStart.text = "22";
    v.indoorTempMin.text = "19";
    v.minInAirTemp.text = "12";
    v.maxInAirTemp.text = "17";
    v.minTempUte = "8";
    v.maxTempUte = "25";
    v.useCooling = true;
    v.lowTempAction = 1;
    return v;
  }
  static bool Same(const AktivNattKylaRecord& a, const AktivNattKylaRecord& b) {
    return a.IndoorTempMin == b.IndoorTempMin && a.IndoorTempMinSet == b.IndoorTempMinSet &&
           a.IndoorTempStart == b.IndoorTempStart && a.IndoorTempStartSet == b.IndoorTempStartSet &&
           a.Lowtempaction == b.Lowtempaction && a.MaxInAirTemp == b.MaxInAirTemp &&
           a.MaxInAirTempSet == b.MaxInAirTempSet && a.MaxTempUte == b.MaxTempUte && a.MinInAirTemp == b.MinInAirTemp &&
           a.MinInAirTempSet == b.MinInAirTempSet && a.MinTempUte == b.MinTempUte && a.UseCoolingset == b.UseCoolingset;
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  AktivNattKylaRecord r;
  NightClimateValues c;
};

TEST_F(AktivNattKylaDialog, LoadShowsTheClimateSystemsValuesForItsBoxes) {
  const AktivNattKylaView v = LoadAktivNattKyla(r, c);
  EXPECT_EQ(v.startSet, 3);
  EXPECT_EQ(v.indoorTempStart.text, "21");  // the lowest allowed indoor temperature, day
  EXPECT_FALSE(v.indoorTempStart.enabled);
  EXPECT_EQ(v.indoorTempMin.text, "21");
  EXPECT_FALSE(v.indoorTempMin.enabled);
  EXPECT_EQ(v.minInAirTemp.text, "14");
  EXPECT_FALSE(v.minInAirTemp.enabled);
  EXPECT_EQ(v.maxInAirTemp.text, "18");
  EXPECT_FALSE(v.maxInAirTemp.enabled);
  EXPECT_EQ(v.minTempUte, "10");
  EXPECT_EQ(v.maxTempUte, "30");
  EXPECT_FALSE(v.useCooling);
  EXPECT_EQ(v.lowTempAction, 0);
}

TEST_F(AktivNattKylaDialog, LoadShowsTypedSupplyAirLimitsAsStored) {
  // A stored lowest of 18 above the highest box's design text 16 loads as 18: it stays below
  // the stored highest 25.
  r.MinInAirTempSet = r.MaxInAirTempSet = 0;
  // What start condition 3 and the ticked stop temperature store.
  r.IndoorTempStart = r.IndoorTempMin = kClimateSystemValue;
  r.MinInAirTemp = 18.0f;
  r.MaxInAirTemp = 25.0f;
  std::optional<Integer> message;
  AktivNattKylaView v = LoadAktivNattKyla(r, c, &message);
  EXPECT_FALSE(message);
  EXPECT_EQ(v.minInAirTemp.text, "18");
  EXPECT_EQ(v.maxInAirTemp.text, "25");
  EXPECT_TRUE(v.minInAirTemp.enabled && v.maxInAirTemp.enabled);
  // Load and OK keep the record.
  const AktivNattKylaRecord before = r;
  EXPECT_FALSE(StoreAktivNattKyla(v, r));
  EXPECT_TRUE(Same(r, before));

  // A climate system whose lowest supply air (20) lies above its highest (18) cannot give the
  // highest: message 23, the box takes the lowest, unticked.
  r.MinInAirTempSet = r.MaxInAirTempSet = 1;
  c.supplyLow = 20.0f;
  v = LoadAktivNattKyla(r, c, &message);
  EXPECT_EQ(message, kNightMaxSupplyOwnText);
  EXPECT_EQ(v.minInAirTemp.text, "20");
  EXPECT_EQ(v.maxInAirTemp.text, "20");
  EXPECT_FALSE(v.maxInAirTempSet);
}

TEST_F(AktivNattKylaDialog, StartConditionsFillTheStartBox) {
  struct Case {
    Integer option;
    const char* text;
    bool enabled;
  };
  r.IndoorTempStart = 23.5f;
  for (const Case k : {Case{0, "-999", false}, Case{1, "-999", false}, Case{2, "-999", false}, Case{3, "21", false},
                       Case{4, "24", false}, Case{5, "23,5", true}}) {
    AktivNattKylaView v;
    NightStartSetClick(v, k.option, r, c);
    EXPECT_EQ(v.indoorTempStart.text, k.text) << k.option;
    EXPECT_EQ(v.indoorTempStart.enabled, k.enabled) << k.option;
  }
}

TEST_F(AktivNattKylaDialog, ClimateSystemBoxesAndTheirRefusals) {
  AktivNattKylaView v = Typed();
  // Unticking after a stored -999 shows -999: the highest box (17) is not below it.
  r.MinInAirTemp = kClimateSystemValue;
  v.minInAirTempSet = false;
  EXPECT_FALSE(NightMinInAirSetClick(v, r, c));
  EXPECT_EQ(v.minInAirTemp.text, "-999");
  EXPECT_TRUE(v.minInAirTemp.enabled);
  // A stored lowest value above the highest box shows the highest box's number instead.
  r.MinInAirTemp = 19.0f;
  EXPECT_FALSE(NightMinInAirSetClick(v, r, c));
  EXPECT_EQ(v.minInAirTemp.text, "17");

  // Ticking with the typed 12 below the system's 14 while the cooling machine is used: message
  // 26, the box takes the highest value (17) and the tick goes.
  v.minInAirTemp.text = "12";
  v.minInAirTempSet = true;
  EXPECT_EQ(NightMinInAirSetClick(v, r, c), kNightMinSupplyOwnText);
  EXPECT_FALSE(v.minInAirTempSet);
  EXPECT_EQ(v.minInAirTemp.text, "17");
  // Without the cooling machine the system's value is taken.
  v.useCooling = false;
  v.minInAirTemp.text = "12";
  v.minInAirTempSet = true;
  EXPECT_FALSE(NightMinInAirSetClick(v, r, c));
  EXPECT_EQ(v.minInAirTemp.text, "14");
  EXPECT_FALSE(v.minInAirTemp.enabled);

  // The highest: a lowest box of 19 above the system's 18 refuses it (message 23).
  v.minInAirTemp.text = "19";
  v.maxInAirTempSet = true;
  EXPECT_EQ(NightMaxInAirSetClick(v, r, c), kNightMaxSupplyOwnText);
  EXPECT_FALSE(v.maxInAirTempSet);
  EXPECT_EQ(v.maxInAirTemp.text, "19");
  // "16,5" is 16.5: not above 18, so the system's value is taken.
  v.minInAirTemp.text = "16,5";
  v.maxInAirTempSet = true;
  EXPECT_FALSE(NightMaxInAirSetClick(v, r, c));
  EXPECT_EQ(v.maxInAirTemp.text, "18");
  EXPECT_FALSE(v.maxInAirTemp.enabled);
  // "18,5" is 18.5, above 18 (read as 18 it would pass): refused, the box takes 18.5.
  v.minInAirTemp.text = "18,5";
  v.maxInAirTempSet = true;
  EXPECT_EQ(NightMaxInAirSetClick(v, r, c), kNightMaxSupplyOwnText);
  EXPECT_FALSE(v.maxInAirTempSet);
  EXPECT_EQ(v.maxInAirTemp.text, "18,5");
}

TEST_F(AktivNattKylaDialog, OrderChecksLetTheLowerValueWin) {
  struct Case {
    NightOrderBox left;
    Integer message;
    const char* low;
    const char* high;
  };
  // Outdoor 15 / 12 and supply 15 / 12: the box left takes the other's number.
  for (const Case k : {Case{NightOrderBox::MaxTempUte, kNightMaxOutdoorRaisedText, "15", "15"},
                       Case{NightOrderBox::MinTempUte, kNightMinOutdoorLoweredText, "12", "12"},
                       Case{NightOrderBox::MaxInAirTemp, kNightMaxSupplyRaisedText, "15", "15"},
                       Case{NightOrderBox::MinInAirTemp, kNightMinSupplyLoweredText, "12", "12"}}) {
    AktivNattKylaView v = Typed();
    v.minTempUte = v.minInAirTemp.text = "15";
    v.maxTempUte = v.maxInAirTemp.text = "12";
    EXPECT_EQ(NightOrderCheck(v, k.left), k.message);
    const bool supply = k.left == NightOrderBox::MinInAirTemp || k.left == NightOrderBox::MaxInAirTemp;
    EXPECT_EQ(supply ? v.minInAirTemp.text : v.minTempUte, k.low);
    EXPECT_EQ(supply ? v.maxInAirTemp.text : v.maxTempUte, k.high);
  }
  AktivNattKylaView v = Typed();
  v.minTempUte = v.maxTempUte = "12";  // equal is in order
  EXPECT_FALSE(NightOrderCheck(v, NightOrderBox::MaxTempUte));
  EXPECT_EQ(v.maxTempUte, "12");
}

TEST_F(AktivNattKylaDialog, SchematicStates) {
  AktivNattKylaView v = Typed();  // outdoor 8..25, supply 12..17
  EXPECT_EQ(NightLowerState(v), -1);
  EXPECT_TRUE(NightUpperCooling(v));
  v.minTempUte = "12";
  v.maxTempUte = "17";
  EXPECT_EQ(NightLowerState(v), 0);
  EXPECT_FALSE(NightUpperCooling(v));
  v.minTempUte = "13";
  EXPECT_EQ(NightLowerState(v), 1);
}

TEST_F(AktivNattKylaDialog, OkStoresEveryFieldAndMarksTheProjectChanged) {
  Pv().Pv_ChangeTime = 0;
  EXPECT_FALSE(StoreAktivNattKyla(Typed(), Bv().AktivNattKyla));
  const AktivNattKylaRecord& n = Bv().AktivNattKyla;
  EXPECT_EQ(n.IndoorTempStartSet, 5);
  EXPECT_EQ(n.IndoorTempStart, 22.0f);
  EXPECT_EQ(n.IndoorTempMinSet, 0);
  EXPECT_EQ(n.IndoorTempMin, 19.0f);
  EXPECT_EQ(n.MinInAirTemp, 12.0f);
  EXPECT_EQ(n.MaxInAirTemp, 17.0f);
  EXPECT_EQ(n.MinTempUte, 8.0f);
  EXPECT_EQ(n.MaxTempUte, 25.0f);
  EXPECT_EQ(n.UseCoolingset, 1.0f);
  EXPECT_EQ(n.Lowtempaction, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);

  // The same values again change nothing and leave the stamp.
  Pv().Pv_ChangeTime = 0;
  EXPECT_FALSE(StoreAktivNattKyla(Typed(), Bv().AktivNattKyla));
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(AktivNattKylaDialog, OkStoresMinus999ForTheClimateSystemsValues) {
  AktivNattKylaView v = Typed();
  v.startSet = 2;
  v.indoorTempStart.text = "22";  // shown but not read for conditions 0..4
  v.indoorTempMinSet = v.minInAirTempSet = v.maxInAirTempSet = true;
  v.indoorTempMin.text = "abc";  // a climate-system box is not read
  v.useCooling = false;          // the hidden highest value is stored all the same
  EXPECT_FALSE(StoreAktivNattKyla(v, r));
  EXPECT_EQ(r.IndoorTempStartSet, 2);
  EXPECT_EQ(r.IndoorTempStart, -999.0f);
  EXPECT_EQ(r.IndoorTempMin, -999.0f);
  EXPECT_EQ(r.IndoorTempMinSet, 1);
  EXPECT_EQ(r.MinInAirTemp, -999.0f);
  EXPECT_EQ(r.MaxInAirTemp, -999.0f);
  EXPECT_EQ(r.MaxInAirTempSet, 1);
  EXPECT_EQ(r.UseCoolingset, 0.0f);
}

TEST_F(AktivNattKylaDialog, EachValueAtAndBeyondItsLimits) {
  struct Case {
    NightField field;
    const char* text;
    bool refused;
  };
  const auto put = [](AktivNattKylaView& v, NightField f, const char* text) {
    switch (f) {
      case NightField::IndoorTempStart: v.indoorTempStart.text = text; break;
      case NightField::IndoorTempMin: v.indoorTempMin.text = text; break;
      case NightField::MinInAirTemp: v.minInAirTemp.text = v.maxInAirTemp.text = text; break;
      case NightField::MaxInAirTemp: v.maxInAirTemp.text = text; v.minInAirTemp.text = "-100"; break;
      case NightField::MinTempUte: v.minTempUte = v.maxTempUte = text; break;
      case NightField::MaxTempUte: v.maxTempUte = text; v.minTempUte = "-100"; break;
    }
  };
  for (NightField f : {NightField::IndoorTempStart, NightField::IndoorTempMin, NightField::MinInAirTemp,
                       NightField::MaxInAirTemp, NightField::MinTempUte, NightField::MaxTempUte}) {
    for (const Case k : {Case{f, "-100", false}, Case{f, "100", false}, Case{f, "-100,1", true},
                         Case{f, "100,1", true}, Case{f, "-999", true}, Case{f, "", true}, Case{f, "abc", true}}) {
      AktivNattKylaView v = Typed();
      put(v, f, k.text);
      AktivNattKylaRecord before = Bv().AktivNattKyla;
      const std::optional<NightRefusal> refusal = StoreAktivNattKyla(v, Bv().AktivNattKyla);
      ASSERT_EQ(refusal.has_value(), k.refused) << static_cast<int>(f) << " " << k.text;
      if (!k.refused) continue;
      EXPECT_EQ(refusal->field, f);
      EXPECT_EQ(refusal->text, kNightNoTemperatureText);
      EXPECT_TRUE(Same(Bv().AktivNattKyla, before)) << "a refused OK stores nothing";
    }
  }
}

TEST_F(AktivNattKylaDialog, ARefusedOkLeavesTheRecordWhole) {
  Bv().AktivNattKyla = r;
  Pv().Pv_ChangeTime = 0;
  // Every field but the last would change; the last box holds no number at its start.
  AktivNattKylaView v = Typed();
  v.maxTempUte = "x30";
  const std::optional<NightRefusal> refusal = StoreAktivNattKyla(v, Bv().AktivNattKyla);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->field, NightField::MaxTempUte);
  EXPECT_TRUE(Same(Bv().AktivNattKyla, r));
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);

  // The pairs out of order: outdoor always, the supply air only while its highest box shows.
  v = Typed();
  v.minTempUte = "26";
  EXPECT_EQ(StoreAktivNattKyla(v, Bv().AktivNattKyla)->text, kNightOrderText);
  v = Typed();
  v.minInAirTemp.text = "18";
  EXPECT_EQ(StoreAktivNattKyla(v, Bv().AktivNattKyla)->field, NightField::MinInAirTemp);
  EXPECT_TRUE(Same(Bv().AktivNattKyla, r));
  v.useCooling = false;
  EXPECT_FALSE(StoreAktivNattKyla(v, Bv().AktivNattKyla));
}

}  // namespace
}  // namespace qn7
