// The ventilation-loss figures of a user day against hand-worked fans: SFP 2.0 kW/(m³/s), both
// fans with motor efficiency 80 % and fan efficiency 75 % (q = m = 0.6, lambda = 0.4), loss
// shares 10, 20, 15, 10, 20, 15 and 40 % after the sensor. a = 2.0 / 1215.6 * 10 = 0.016453 °C
// per % of the fan power, u = 0.6 a = 0.0098717 °C per % of share.
#include "printing/ventilation_loss_page.h"

#include <gtest/gtest.h>

#include <variant>

#include "model/input/bv_input.h"
#include "platform/printer.h"
#include "printing/printing_links.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class VentilationLossFigures : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    BvInput& bv = Bv();
    bv.Bv_Systemval[2] = 1;
    bv.Bv_Fantal[2] = 2.0f;
    const float shares[6] = {10, 20, 15, 10, 20, 15};
    for (int k = 0; k < 3; ++k) {
      bv.Bv_Details(2, 1, k + 1) = shares[k];
      bv.Bv_Details(2, 2, k + 1) = shares[k + 3];
    }
    for (int fan : {3, 4}) {
      bv.Bv_Details(2, fan, 1) = 80;  // motor
      bv.Bv_Details(2, fan, 2) = 75;  // fan
      bv.Bv_Details(2, fan, 3) = 1;   // after the heat exchanger
      bv.Bv_Details(2, fan, 4) = 0;   // motor in the duct
    }
    bv.Bv_Details(2, 5, 1) = 40;
  }
};

TEST_F(VentilationLossFigures, TheWorkedFansWarmTheAirAsReckonedByHand) {
  const CAVLossFigures f = CalcCAVLossFigures(2);
  EXPECT_NEAR(f.FanLossShare, 0.4, 1e-6);
  EXPECT_NEAR(f.SupplyAirShare, 0.4, 1e-6);
  EXPECT_NEAR(f.ExhaustAirShare, 0.4, 1e-6);
  EXPECT_NEAR(f.SupplyMotorLoss, 0.2, 1e-6);  // (1 - 0.8) * 2.0 / 2
  EXPECT_NEAR(f.FanRiseScale, 0.016453, 1e-6);
  EXPECT_NEAR(f.RisePerPercent, 0.0098717, 1e-7);
  EXPECT_NEAR(f.SurroundShare, 10, 1e-5);  // 100 - 90
  // 10 u, 20 u, (100 * 0.4 + 15) u with the supply fan in that duct, 10 u, 20 u, 15 u.
  const double rises[6] = {0.0987, 0.1974, 0.5429, 0.0987, 0.1974, 0.1481};
  for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(f.PartRise[k], rises[k], 1e-4) << k;
  EXPECT_TRUE(f.FanRisesValid);
  // 100 * (0.6 / 1.2) * 0.4 * (0.4 / 0.4) * a.
  EXPECT_NEAR(f.SupplyFanRise, 0.3291, 1e-4);
  EXPECT_NEAR(f.ExhaustFanRise, 0.3291, 1e-4);
  EXPECT_NEAR(f.SensorRise, 0.3949, 1e-4);  // 40 u
  EXPECT_FALSE(f.SupplyMotorApart);
  EXPECT_FALSE(f.ExhaustMotorApart);
}

TEST_F(VentilationLossFigures, AMotorHeatsItsAirStreamOrStandsApartByItsPlaceNotByItsFansPosition) {
  BvInput& bv = Bv();
  const struct {
    Single fanPlace, motorPlace;
    double supplyRise;  // °C
    double ductRise;    // PartRise(2)
    bool apart;
  } cases[] = {
      // Motor in the duct: the fan's and the motor's losses warm the air, o = 1 - 0.6.
      {1, 0, 0.3291, 0.5429, false},
      // Before the heat exchanger: the supply duct keeps only its own share 15 u.
      {0, 0, 0.3291, 0.1481, false},
      // Motor in a heated room: the air takes only the fan's loss, o = 1 - 0.75, so
      // 100 * 0.5 * 0.4 * (0.25 / 0.4) * a = 0.2057 and (25 + 15) u = 0.3949.
      {1, 1, 0.2057, 0.3949, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fanPlace << " " << c.motorPlace);
    bv.Bv_Details(2, 3, 3) = c.fanPlace;
    bv.Bv_Details(2, 3, 4) = c.motorPlace;
    const CAVLossFigures f = CalcCAVLossFigures(2);
    EXPECT_NEAR(f.SupplyFanRise, c.supplyRise, 1e-4);
    EXPECT_NEAR(f.PartRise[2], c.ductRise, 1e-4);
    EXPECT_EQ(f.SupplyMotorApart, c.apart);
  }
}

TEST_F(VentilationLossFigures, AnExhaustFanAloneCarriesTheWholeLoss) {
  Bv().Bv_Systemval[2] = 4;
  const CAVLossFigures f = CalcCAVLossFigures(2);
  EXPECT_NEAR(f.FanLossShare, 0.4, 1e-6);
  EXPECT_NEAR(f.RisePerPercent, 0.0098717, 1e-7);
  EXPECT_NEAR(f.ExhaustFanRise, 0.2632, 1e-4);  // 100 * 0.4 * 0.4 * a
  EXPECT_NEAR(f.SupplyFanRise, 0, 1e-9);
  EXPECT_NEAR(f.ExhaustMotorLoss, 0.4, 1e-6);  // the whole SFP on the one motor
  EXPECT_NEAR(f.SurroundShare, 90, 1e-5);      // 100 - share 3
}

TEST_F(VentilationLossFigures, EdgesOfTheFansAndADayOutsideTheTwo) {
  BvInput& bv = Bv();
  // Supply fan and motor 100 %: q = 1 and the fan rises are not reckoned.
  bv.Bv_Details(2, 3, 1) = 100;
  bv.Bv_Details(2, 3, 2) = 100;
  CAVLossFigures f = CalcCAVLossFigures(2);
  EXPECT_FALSE(f.FanRisesValid);
  EXPECT_EQ(f.SupplyFanRise, 0);
  // A motor outside the duct beyond 100 % gives heat back: the reversed flow; 100 % does not.
  bv.Bv_Details(2, 3, 4) = 2;
  for (const auto& [eff, reversed] : {std::pair{120.0f, true}, std::pair{-5.0f, true}, std::pair{100.0f, false}}) {
    bv.Bv_Details(2, 3, 1) = eff;
    EXPECT_EQ(CalcCAVLossFigures(2).SupplyMotorReversed, reversed) << eff;
  }
  // Nothing set: nothing warms, everything is lost to the surroundings.
  ResetAllState();
  f = CalcCAVLossFigures(1);
  EXPECT_NEAR(f.SurroundShare, 100, 1e-6);
  EXPECT_EQ(f.SupplyFanRise, 0);
  EXPECT_EQ(f.PartRise[2], 0);
  try {
    CalcCAVLossFigures(3);
    ADD_FAILURE() << "day 3 accepted";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
}

// The user day's page: the worked fans with heat recovery 80 % on user day 2.
class VentilationLossPage : public VentilationLossFigures {
 protected:
  void SetUp() override {
    VentilationLossFigures::SetUp();
    Bv().Bv_Verkningsgrad[2] = 80;
    Bv().Bv_SupplyAirTemp_low[2] = 16;
    Bv().Bv_InAirProtected[2] = -5;
    popt().Language().SetStrings(5554, "Värmeåtervinning = ");
    popt().Language().SetStrings(5553, "Börvärde ");
  }
  PrintCAVLoss page_;
};

TEST_F(VentilationLossPage, TheFillShowsTheWorkedSharesRisesAndFansOfTheUserDay) {
  page_.PRI(2);
  const CavLossDiagram& p = page_.Page();
  EXPECT_EQ(p.LeesLa[0].caption, "10");
  EXPECT_EQ(p.LeesLa[2].caption, "15");
  EXPECT_EQ(p.LeesLa[6].caption, "10.0") << "lost to the surroundings";
  EXPECT_EQ(p.LeesLa[7].caption, "40");
  EXPECT_EQ(p.DiffTemp[0].caption, "0.10°C");  // 10 u
  EXPECT_EQ(p.DiffTemp[2].caption, "0.54°C");  // 55 u
  EXPECT_EQ(p.DiffTemp[6].caption, "0.33°C");
  EXPECT_EQ(p.DiffTemp[7].caption, "0.33°C");
  EXPECT_EQ(p.DiffTemp[10].caption, "0.39 °C");
  EXPECT_EQ(p.DiffTemp[11].caption, "Börvärde 16°C");
  EXPECT_EQ(p.LowLimit.caption, "-5");
  EXPECT_EQ(p.Tv[4].caption, "Värmeåtervinning = 80 %");
  for (std::size_t k = 0; k < 6; ++k) EXPECT_TRUE(p.LeesLa[k].visible) << k;
  EXPECT_TRUE(p.Duct[0].visible);
  EXPECT_TRUE(p.VVX.visible);
  EXPECT_TRUE(p.InAirFanFrame[0].visible);
  EXPECT_EQ(p.InAirFanFramet[0].caption, "80");
  EXPECT_EQ(p.InAirFanFramet[3].caption, "75");
  // After the exchanger, motor in the duct: no motor apart.
  EXPECT_TRUE(p.InFan_position[1].visible);
  EXPECT_FALSE(p.InFan_position[0].visible);
  EXPECT_TRUE(p.InFan_EngHeat[0].visible);
  EXPECT_FALSE(p.DiffTemp[8].visible);
  EXPECT_FALSE(p.DiffTemp[9].visible);
}

TEST_F(VentilationLossPage, WithoutHeatRecoveryTheExchangerItsSharesAndThePositionsAreLeftOut) {
  Bv().Bv_Verkningsgrad[2] = 0;
  page_.PRI(2);
  const CavLossDiagram& p = page_.Page();
  EXPECT_FALSE(p.VVX.visible);
  EXPECT_FALSE(p.LeesLa[1].visible);
  EXPECT_FALSE(p.LeesLa[4].visible);
  EXPECT_FALSE(p.DiffTemp[4].visible);
  EXPECT_TRUE(p.LeesLa[2].visible);
  for (const CavLossItem& o : p.InFan_position) EXPECT_FALSE(o.visible);
  for (const CavLossItem& o : p.ExhaustFan_position) EXPECT_FALSE(o.visible);
  EXPECT_FALSE(p.InAirFanFramel[4].visible) << "no heading without before or after";
  EXPECT_FALSE(p.Tv[4].visible);
}

TEST_F(VentilationLossPage, AnExhaustAirDayAfterATwoFanDayKeepsNothingOfTheSupplySide) {
  page_.PRI(2);
  Bv().Bv_Systemval[1] = 4;
  Bv().Bv_Fantal[1] = 2.0f;
  page_.PRI(1);
  const CavLossDiagram& p = page_.Page();
  EXPECT_FALSE(p.Duct[0].visible);
  EXPECT_FALSE(p.Fan[0].visible);
  EXPECT_FALSE(p.VVX.visible);
  EXPECT_FALSE(p.InAirFanFrame[0].visible);
  EXPECT_FALSE(p.InAirFanFramed[0].visible);
  EXPECT_FALSE(p.DiffTemp[6].visible);
  EXPECT_FALSE(p.LeesLa[7].visible);
  EXPECT_TRUE(p.InAirFanFrame[1].visible);
  EXPECT_TRUE(p.Duct[1].visible);
  EXPECT_DOUBLE_EQ(p.Duct[1].left, 4440) << "from the fan to the room";
  EXPECT_DOUBLE_EQ(p.Duct[1].width, 3015);
  EXPECT_EQ(p.LeesLa[6].caption, "100.0") << "nothing set on day 1 but the fan";
}

// Each part the page draws has the body it is drawn with: the ducts 480 twips high on their
// centre lines (the supply duct's at 1140, the exhaust duct's at 2520), the exchanger over both,
// the fans and motors their circles and boxes, t1..t4 beside the ducts; and each share shown lies
// under its duct, so no figure stands under nothing. The two-fan day with heat recovery, and the
// exhaust-air day whose one duct runs from the fan to the room.
TEST_F(VentilationLossPage, EveryPartHasItsBodyAndEveryShareLiesUnderItsDuct) {
  Bv().Bv_Systemval[1] = 4;
  Bv().Bv_Fantal[1] = 2.0f;
  for (const Integer day : {2, 1}) {
    SCOPED_TRACE(day);
    page_.PRI(day);
    const CavLossDiagram& p = page_.Page();
    const double centres[2] = {1140, 2520};
    for (std::size_t i = 0; i < 2; ++i) {
      if (!p.Duct[i].visible) continue;
      EXPECT_DOUBLE_EQ(p.Duct[i].top, centres[i] - 240) << i;
      EXPECT_DOUBLE_EQ(p.Duct[i].height, 480) << i;
    }
    if (p.VVX.visible) { EXPECT_GT(p.VVX.height, 1380) << "over both ducts"; }
    for (const CavLossItem& part : {p.Fan[0], p.Fan[1], p.Fange[0], p.Fange[1], p.Fange[2], p.Fange[3]})
      if (part.visible) { EXPECT_GT(part.height, 300) << part.left; }
    for (std::size_t i = 0; i < 4; ++i)
      if (p.Tv[i].visible) { EXPECT_GT(p.Tv[i].top, 300) << "t" << i + 1; }
    int shares = 0;
    for (std::size_t k = 0; k < 6; ++k) {
      const CavLossItem& share = p.LeesLa[k];
      if (!share.visible) continue;
      ++shares;
      const CavLossItem& duct = p.Duct[k < 3 ? 0 : 1];
      EXPECT_TRUE(duct.visible) << k;
      EXPECT_GE(share.left, duct.left) << k;
      EXPECT_LE(share.left, duct.left + duct.width) << k;
      EXPECT_GE(share.top, duct.top + duct.height) << k;
    }
    EXPECT_EQ(shares, day == 2 ? 6 : 1);
  }
}

TEST_F(VentilationLossPage, EqualComparesEveryInputOfTheFiguresExactly) {
  BvInput& bv = Bv();
  bv.Bv_Systemval[1] = bv.Bv_Systemval[2];
  bv.Bv_Fantal[1] = bv.Bv_Fantal[2];
  bv.Bv_Verkningsgrad[1] = bv.Bv_Verkningsgrad[2];
  bv.Bv_SupplyAirTemp_low[1] = bv.Bv_SupplyAirTemp_low[2];
  bv.Bv_InAirProtected[1] = bv.Bv_InAirProtected[2];
  for (int i = 1; i <= 6; ++i)
    for (int k = 0; k <= 6; ++k) bv.Bv_Details(1, i, k) = bv.Bv_Details(2, i, k);
  EXPECT_TRUE(PrintCAVLoss::Equal());
  bv.Bv_Details(1, 6, 1) = 7;  // a cell the page does not read
  EXPECT_TRUE(PrintCAVLoss::Equal());
  bv.Bv_InAirProtected[2] = -4.99f;
  EXPECT_FALSE(PrintCAVLoss::Equal());
  bv.Bv_InAirProtected[2] = bv.Bv_InAirProtected[1];
  bv.Bv_Details(2, 5, 1) = 40.0001f;
  EXPECT_FALSE(PrintCAVLoss::Equal());
}

TEST_F(VentilationLossPage, ADayOutsideTheTwoIsRefusedAndTheSheetPrintsOnItsOwnDocument) {
  page_.PRI(2);
  try {
    page_.PRI(0);
    ADD_FAILURE() << "day 0 accepted";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
  EXPECT_EQ(page_.Page().LeesLa[0].caption, "10") << "the page as it was";
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  InstallPrintingLinks();
  page_.PRI(2);
  PrintCavLossPage(page_.Page());
  ASSERT_EQ(printer->Documents().size(), 1u);
  bool picture = false;
  for (const CanvasOp& op : printer->Documents().back().pages.at(0).ops) picture |= std::holds_alternative<PictureOp>(op);
  EXPECT_TRUE(picture);
  SetCurrentPrinter(nullptr);
}

}  // namespace
}  // namespace qn7
