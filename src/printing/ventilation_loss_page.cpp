/*
 * Works out the ventilation and fan loss figures of one of two air-handling systems and fills a
 * page diagram with them. Stored input is first gathered into a set of figures, which is turned
 * into inputs for the fan heat model; the model's temperature rises and shares then go back into
 * the figures. The page starts from a blank design, takes its geometry from the schematic, and
 * then gets its captions and visibility. A comparison of the two systems' inputs and a single
 * shared page object complete it.
 */
#include "printing/ventilation_loss_page.h"

#include <cmath>
#include <string>

#include "common/numeric_helpers.h"
#include "model/hvac/fan_heat_distribution.h"
#include "model/hvac/ventilation_losses.h"
#include "model/input/bv_input.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// The system with an exhaust fan alone; systems 1 to 3 are drawn with two fans.
constexpr Integer kVentLossExhaustOnly = 4;
constexpr Integer kVentLossSetPointText = 5553, kVentLossRecoveryText = 5554, kVentLossFanMountedText = 5555;

// Used both for the figures and for the drawing, so the two rest on the same model inputs.
FanHeatInputs VentLossInputs(const CAVLossFigures& f) {
  FanHeatInputs in;
  in.system = f.SystemChoice;
  in.supplyMotorEff = f.SupplyMotorEff;
  in.supplyFanEff = f.SupplyFanEff;
  in.exhaustMotorEff = f.ExhaustMotorEff;
  in.exhaustFanEff = f.ExhaustFanEff;
  // Motor place 0 is the duct, the first of the places captioned on the page; fan place 1 is after
  // the heat exchanger.
  in.supplyMotorInDuct = f.SupplyMotorPlace == 0;
  in.exhaustMotorInDuct = f.ExhaustMotorPlace == 0;
  in.supplyFanAfterHx = f.SupplyFanPlace == 1.0f;
  in.exhaustFanAfterHx = f.ExhaustFanPlace == 1.0f;
  // Index 6 is not filled: on the page that number belongs to the surroundings, whose share comes
  // out of the model.
  for (std::size_t k = 0; k < 6; ++k) in.share[k] = f.PartShare[k];
  in.share[7] = f.SensorShare;
  in.SFP = f.SFP;
  return in;
}

std::string VentLossText(Single value) { return CStr(value); }
std::string VentLossRise(double value) { return Format(value, "0.00") + "°C"; }

// Shows option n of a group (a place as stored, rounded half to even); a place outside the group
// shows none.
template <std::size_t N>
void VentLossShowOption(std::array<CavLossItem, N>& options, Single place) {
  // All options are hidden first so that at most one shows. The chosen mark is set but not cleared
  // here, which relies on the page having been replaced by a new design beforehand.
  for (CavLossItem& o : options) o.visible = false;
  const double n = std::nearbyint(static_cast<double>(place));
  if (n >= 0 && n < static_cast<double>(N)) {
    options[static_cast<std::size_t>(n)].visible = true;
    options[static_cast<std::size_t>(n)].chosen = true;
  }
}

}  // namespace

// Takes system 1 or 2 and raises the subscript error for any other number before reading the
// input.
CAVLossFigures CalcCAVLossFigures(Integer d) {
  if (d < 1 || d > 2) throw RuntimeError(Err::SubscriptOutOfRange, "CalcCAVLossFigures");
  const BvInput& bv = Bv();
  CAVLossFigures f;
  f.SystemChoice = bv.Bv_Systemval[d];
  f.HeatRecovery = bv.Bv_Verkningsgrad[d];
  f.SupplyAirTempLow = bv.Bv_SupplyAirTemp_low[d];
  f.LowLimit = bv.Bv_InAirProtected[d];
  f.SFP = bv.Bv_Fantal[d];
  // In the stored details, rows 1 and 2 hold the shares of three parts each, row 3 the supply fan,
  // row 4 the exhaust fan and row 5 the sensor's share.
  const auto cell = [&](int i, int k) { return bv.Bv_Details(d, i, k); };
  f.SupplyMotorEff = cell(3, 1);
  f.SupplyFanEff = cell(3, 2);
  f.SupplyFanPlace = cell(3, 3);
  f.SupplyMotorPlace = cell(3, 4);
  f.ExhaustMotorEff = cell(4, 1);
  f.ExhaustFanEff = cell(4, 2);
  f.ExhaustFanPlace = cell(4, 3);
  f.ExhaustMotorPlace = cell(4, 4);
  // Row 1 fills shares 0 to 2 and row 2 fills 3 to 5, the order in which the model and the page
  // number the parts.
  for (int k = 0; k < 3; ++k) {
    f.PartShare[static_cast<std::size_t>(k)] = cell(1, k + 1);
    f.PartShare[static_cast<std::size_t>(k + 3)] = cell(2, k + 1);
  }
  f.SensorShare = cell(5, 1);

  // The dialog's model: a motor heats its air stream when it sits in the duct, and a supply fan
  // after the heat exchanger puts its own losses into the supply duct.
  const FanHeatInputs in = VentLossInputs(f);
  const FanHeatDistribution shown = UpdateFanDetails(in);

  const bool exhaustOnly = f.SystemChoice == kVentLossExhaustOnly;
  // Both efficiencies are percentages, hence the 10000: a fan of 50 and a motor of 80 give 0.4.
  const double q = f.SupplyFanEff * static_cast<double>(f.SupplyMotorEff) / 10000;
  const double m = f.ExhaustFanEff * static_cast<double>(f.ExhaustMotorEff) / 10000;
  // With the motor in the duct its loss reaches the air too. For the same fan and motor the share
  // is 1 - 0.4 = 0.6 in the duct, but 1 - 0.5 = 0.5 when the motor sits elsewhere.
  const double exhaustLoss = in.exhaustMotorInDuct ? 1 - m : 1 - f.ExhaustFanEff / 100.0;
  // In this branch SupplyEffProduct holds a loss and not an efficiency, so code reading it must
  // look at the system choice first.
  if (exhaustOnly) {
    // The one fan's loss share stands where the supply fan's product would.
    f.SupplyEffProduct = static_cast<Single>(1 - m);
    f.FanLossShare = f.SupplyEffProduct;
    f.ExhaustEffProduct = 0;
    f.SupplyAirShare = 0;
    f.SupplyMotorLoss = 0;
    // One fan carries the whole SFP, while two fans take half each. With an SFP of 2 and a motor
    // of 80 percent the loss is 0.4 here and 0.2 per motor below.
    f.ExhaustMotorLoss = static_cast<Single>((1 - f.ExhaustMotorEff / 100.0) * f.SFP);
  } else {
    f.SupplyEffProduct = static_cast<Single>(q);
    f.ExhaustEffProduct = static_cast<Single>(m);
    // One less the mean of the two products: 0.4 and 0.6 give a loss share of 0.5.
    f.FanLossShare = static_cast<Single>(1 - (m + q) / 2);
    f.SupplyAirShare = static_cast<Single>(in.supplyMotorInDuct ? 1 - q : 1 - f.SupplyFanEff / 100.0);
    f.SupplyMotorLoss = static_cast<Single>((1 - f.SupplyMotorEff / 100.0) * f.SFP / 2);
    f.ExhaustMotorLoss = static_cast<Single>((1 - f.ExhaustMotorEff / 100.0) * f.SFP / 2);
  }
  f.ExhaustAirShare = static_cast<Single>(exhaustLoss);
  f.SurroundShare = static_cast<Single>(shown.remainderShare);
  f.FanRiseScale = static_cast<Single>(FanAirTempRise(f.SFP, 0.01));
  f.RisePerPercent = static_cast<Single>((1 - static_cast<double>(f.FanLossShare)) * f.FanRiseScale);
  for (std::size_t k = 0; k < 6; ++k) f.PartRise[k] = static_cast<Single>(shown.positionRise[k]);
  // Tells the page whether to print the fans' rises. With two fans it turns false as the supply
  // product comes within 0.001 of 1, that is, when almost no loss is left.
  f.FanRisesValid = std::abs(1 - static_cast<double>(f.SupplyEffProduct)) > 0.001;
  f.SupplyFanRise = static_cast<Single>(shown.supplyFanRise);
  f.ExhaustFanRise = static_cast<Single>(shown.exhaustFanRise);
  // The rise is what the model adds to the base temperature it was given, so the base must come
  // from the same inputs.
  f.SensorRise = static_cast<Single>(shown.supplyAirTemp - in.sensorBaseTemp);
  f.SupplyMotorApart = shown.supplyMotorShown;
  f.ExhaustMotorApart = shown.exhaustMotorShown;
  f.SupplyMotorReversed = shown.supplyMotorOutOfRange;
  f.ExhaustMotorReversed = shown.exhaustMotorOutOfRange;
  return f;
}

// Fills the page object and leaves the output to others. The steps build on each other: the design
// resets everything, the schematic sets the geometry, and the captions and visibility come last.
void PrintCAVLoss::PRI(Integer d) {
  const CAVLossFigures f = CalcCAVLossFigures(d);
  CavLossDiagram& p = page_;
  // The page object is reused, so without this reset, marks and texts from the system handled
  // before would stay on it.
  p = CavLossTwinDesign();
  const FanHeatInputs in = VentLossInputs(f);
  const FanHeatDistribution shown = UpdateFanDetails(in);
  const bool recovery = f.HeatRecovery > 0;
  const FanSchematic s = LayOutFanSchematic(in, shown, recovery);
  // Ducts, exchanger, fans, motors, temperature marks and flows as the dialog's schematic has them.
  CavLossDrawnFrom(s, p);
  const bool twoFans = f.SystemChoice >= 1 && f.SystemChoice <= 3;
  const qn7::Language& texts = popt().Language();

  // Fan data.
  const Single efficiencies[4] = {f.SupplyMotorEff, f.SupplyFanEff, f.ExhaustMotorEff, f.ExhaustFanEff};
  // Supply motor and fan take fields 0 and 1, exhaust motor and fan 2 and 3, which matches frame *
  // 2 + i in the loop below.
  for (std::size_t i = 0; i < 4; ++i) p.InAirFanFramet[i].caption = VentLossText(efficiencies[i]);
  const std::string frameTexts[6] = {CaptionByLanguage("Motorverkningsgrad", "Motor efficiency"), "%",
                                     CaptionByLanguage("fläktverkningsgrad", "fan efficiency"), "%", "",
                                     CaptionByLanguage("Elmotor är monterad", "The electric motor is mounted")};
  // Frame 0 is the supply fan's and needs two fans; frame 1 is the exhaust fan's and is shown for
  // every system. Each frame owns six labels in a row, so the second starts at index 6.
  for (std::size_t frame = 0; frame < 2; ++frame) {
    const bool shownFrame = frame == 1 || twoFans;
    p.InAirFanFrame[frame].visible = shownFrame;
    p.InAirFanFramed[frame].visible = shownFrame;
    for (std::size_t i = 0; i < 6; ++i) {
      CavLossItem& label = p.InAirFanFramel[frame * 6 + i];
      label.caption = i == 4 ? texts.Strings(kVentLossFanMountedText) : frameTexts[i];
      // Without an exchanger there is no before or after: the position's heading goes too.
      label.visible = shownFrame && (i != 4 || (twoFans && recovery));
    }
    for (std::size_t i = 0; i < 2; ++i) p.InAirFanFramet[frame * 2 + i].visible = shownFrame;
  }
  const std::string positions[2] = {CaptionByLanguage("före", "before"),
                                    CaptionByLanguage("efter värmeväxlare", "after the heat exchanger")};
  const std::string places[3] = {CaptionByLanguage("i kanal", "in the duct"),
                                 CaptionByLanguage("i uppvärmt utrymme", "in a heated space"),
                                 CaptionByLanguage("i ouppvärmt utrymme", "in an unheated space")};
  for (std::size_t i = 0; i < 2; ++i) p.InFan_position[i].caption = p.ExhaustFan_position[i].caption = positions[i];
  for (std::size_t i = 0; i < 3; ++i) p.InFan_EngHeat[i].caption = p.ExhaustFan_EngHeat[i].caption = places[i];
  // Shows the stored option of each group. The hiding that follows must come after these calls, as
  // they make an option visible whatever the system is.
  VentLossShowOption(p.InFan_position, f.SupplyFanPlace);
  VentLossShowOption(p.InFan_EngHeat, f.SupplyMotorPlace);
  VentLossShowOption(p.ExhaustFan_position, f.ExhaustFanPlace);
  VentLossShowOption(p.ExhaustFan_EngHeat, f.ExhaustMotorPlace);
  // Without a supply fan neither its position nor its motor place has a meaning.
  if (!twoFans) {
    for (CavLossItem& o : p.InFan_position) o.visible = false;
    for (CavLossItem& o : p.InFan_EngHeat) o.visible = false;
  }
  // Before and after refer to the exchanger, so both fans' positions go when there is none. The
  // motor places stay, since they do not depend on it.
  if (!(twoFans && recovery)) {
    for (CavLossItem& o : p.InFan_position) o.visible = false;
    for (CavLossItem& o : p.ExhaustFan_position) o.visible = false;
  }

  // Shares, with the rises of the parts drawn.
  for (std::size_t k = 0; k < 6; ++k) {
    // Share, label and rise of a part follow the schematic, so no figure stands beside a part that
    // is not drawn. Captions are filled in either case.
    const bool drawn = s.position[k];
    p.LeesLa[k].caption = VentLossText(f.PartShare[k]);
    p.LeesLa[k].visible = p.LeesL[k].visible = p.DiffTemp[k].visible = drawn;
    p.DiffTemp[k].caption = VentLossRise(f.PartRise[k]);
  }
  // The surroundings' share is computed, not typed in, so it is cut to one decimal while the
  // stored shares print as they are.
  p.LeesLa[6].caption = Format(static_cast<double>(f.SurroundShare), "0.0");
  p.LeesLa[6].visible = p.LeesL[6].visible = true;
  // The sensor, the set point and the low limit belong to the supply air and disappear with the
  // supply fan.
  p.LeesLa[7].caption = VentLossText(f.SensorShare);
  p.LeesLa[7].visible = p.LeesL[7].visible = p.Lees07Label.visible = twoFans;
  p.Lees07Label.caption = texts.Strings(5526);
  p.DiffTemp[10].caption = Format(static_cast<double>(f.SensorRise), "0.00") + " °C";
  p.DiffTemp[10].visible = twoFans;
  p.DiffTemp[11].caption = texts.Strings(kVentLossSetPointText) + VentLossText(f.SupplyAirTempLow) + "°C";
  p.DiffTemp[11].visible = twoFans;
  p.LowLimit.caption = VentLossText(f.LowLimit);
  p.LowLimit.visible = twoFans;
  p.LowLimitL[0].caption = texts.Strings(5533);
  p.LowLimitL[0].visible = p.LowLimitL[1].visible = twoFans;
  // The efficiency is written just when the exchanger is drawn; otherwise the item is hidden and
  // its text does not matter.
  if (twoFans && recovery) p.Tv[4].caption = texts.Strings(kVentLossRecoveryText) + VentLossText(f.HeatRecovery) + " %";
  p.Tv[4].visible = twoFans && recovery;

  // The fans' own rises at the fans, the motors' losses below them when they stand apart.
  p.DiffTemp[6].caption = f.FanRisesValid ? VentLossRise(f.SupplyFanRise) : "0.00°C";
  p.DiffTemp[7].caption = f.FanRisesValid ? VentLossRise(f.ExhaustFanRise) : "0.00°C";
  p.DiffTemp[6].visible = f.SystemChoice != kVentLossExhaustOnly;
  p.DiffTemp[7].visible = true;
  // The fan's rise and its motor's loss share the fan's horizontal position, so both move with the
  // schematic's layout.
  p.DiffTemp[6].left = p.DiffTemp[8].left = s.supplyFanX;
  p.DiffTemp[7].left = p.DiffTemp[9].left = s.exhaustFanX;
  // The loss is given per air flow, in kW/(m³/s), and not as a rise, and shows when the model
  // reports the motor as standing apart.
  p.DiffTemp[8].visible = f.SupplyMotorApart;
  p.DiffTemp[8].caption = Format(static_cast<double>(f.SupplyMotorLoss), "0.00") + " kW/(m³/s)";
  p.DiffTemp[9].visible = f.ExhaustMotorApart;
  p.DiffTemp[9].caption = Format(static_cast<double>(f.ExhaustMotorLoss), "0.00") + " kW/(m³/s)";
}

// Compares all the input that CalcCAVLossFigures reads, fifteen detail cells and five single
// fields, so equal systems give equal pages. An input added there must be added here as well. The
// comparison is exact, with no tolerance.
bool PrintCAVLoss::Equal() {
  const BvInput& bv = Bv();
  const std::pair<int, int> cells[] = {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
                                       {5, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
  for (const auto& [i, k] : cells)
    if (bv.Bv_Details(1, i, k) != bv.Bv_Details(2, i, k)) return false;
  return bv.Bv_SupplyAirTemp_low[1] == bv.Bv_SupplyAirTemp_low[2] && bv.Bv_InAirProtected[1] == bv.Bv_InAirProtected[2] &&
         bv.Bv_Verkningsgrad[1] == bv.Bv_Verkningsgrad[2] && bv.Bv_Fantal[1] == bv.Bv_Fantal[2] &&
         bv.Bv_Systemval[1] == bv.Bv_Systemval[2];
}

// One page lives for the whole run, created at the first call. Each PRI overwrites it, so the
// contents for one system must be used before PRI is called for the other.
PrintCAVLoss& VentilationLossPage() {
  static PrintCAVLoss page;
  return page;
}

}  // namespace qn7
