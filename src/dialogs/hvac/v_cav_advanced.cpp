/*
 * Runs the advanced panel where the fan losses of a ventilation system are entered and shown in a
 * schematic. Opening fills the boxes from the working set, and the defaults come from a table.
 * Typed changes reach AdvRecalculate, which reads the boxes back, balances the loss shares, works
 * out the temperature rises and returns the schematic to the caller. EditingField in the form
 * state tells typing from texts the code writes itself, so focus events must keep it current. Only
 * CavAdvancedOk stores the panel in the working set. The last functions describe the panel's
 * controls, their visibility at design time and their language texts.
 */
#include "dialogs/hvac/v_cav_advanced.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "dialogs/hvac/v_cav_fields.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/fan_heat_distribution.h"
#include "model/input/project_start_defaults.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kAdvSensorText = 5553;
constexpr Integer kAdvHeatRecoveryText = 5554;
constexpr Integer kAdvFanPlaceText = 5555;
constexpr Integer kAdvRoomText = 5527, kAdvRecoveryFormulaText = 5535;
constexpr Integer kAdvExhaustOnly = 4;
// The option buttons for the fan's place stand at 1080. With an exchanger the caption sits above
// them at 840; without one they are hidden and the caption takes over their row.
constexpr double kAdvPlaceCaptionTop = 840, kAdvNoPlaceCaptionTop = 1080;
// Where the figures and pictures of the schematic stand, in its own twips.
constexpr double kAdvFanLabelGap = 420, kAdvMotorLabelShift = 300;
constexpr int kAdvRow = 285, kAdvLine = 255;

// A group of option buttons that share a name and are indexed from 0 to count - 1. The index is
// also the code stored for the choice.
struct AdvOptions {
  const char* name;
  int count;
};
constexpr AdvOptions kAdvSupplyPlace{"InFan_position", 2}, kAdvSupplyMotor{"InFan_EngHeat", 3};
constexpr AdvOptions kAdvExhaustPlace{"ExhaustFan_position", 2}, kAdvExhaustMotor{"ExhaustFan_EngHeat", 3};

// The kinds with both a supply and an exhaust fan. Heat recovery, the supply-side boxes and the
// full set of loss shares depend on this test.
bool AdvTwoFanKind(Integer kind) { return kind >= 1 && kind <= 3; }

double AdvNumber(const FormAccess& f, const ControlId& id) { return CDbl(NumValue(std::string_view(f.Text(id)))); }

// The chosen option of a group; -1 when none is.
int AdvChosen(const FormAccess& f, const AdvOptions& group) {
  // The lowest index wins should more than one button be set.
  for (int i = 0; i < group.count; ++i)
    if (f.Value(ControlId(group.name, i)) != 0) return i;
  return -1;
}

// Clears the other buttons before setting the chosen one, so the group does not pass through a
// state with two choices. An index outside the group is pulled to its nearest end: -1 chooses the
// first button.
void AdvChoose(FormAccess& f, const AdvOptions& group, int chosen) {
  chosen = std::clamp(chosen, 0, group.count - 1);
  for (int i = 0; i < group.count; ++i)
    if (i != chosen) f.SetValue(ControlId(group.name, i), 0);
  f.SetValue(ControlId(group.name, chosen), 1);
}

// A stored option code as its option: the whole value, held inside the group.
int AdvCode(Single stored, const AdvOptions& group) { return std::clamp<int>(CInt(stored), 0, group.count - 1); }

// A loss share's box with its number, unit and rise.
void AdvShowShare(FormAccess& f, int i, bool shown) {
  for (const char* name : {"Lees", "LeesL", "LeesNo", "DiffTemp"}) f.SetVisible(ControlId(name, i), shown);
}

std::string AdvRise(double value) { return Format(value, "0.00") + "°C"; }

// Recovery counts only for a two-fan kind with an efficiency above 0 in the dialog's own box. The
// text is read live, so an efficiency not yet stored already counts.
bool AdvHeatRecovery(const FormAccess& f, Integer kind) {
  return AdvTwoFanKind(kind) && AdvNumber(f, ControlId("invalue", 5)) > 0.0;
}

Integer AdvKind(Integer ud) { return ClimateWork().Bvt_Systemval.at(ud); }

// Collects the input of the calculation from the controls as they stand; only the system kind
// comes from the working set. Unsaved entries therefore take effect at once.
FanHeatInputs AdvInputs(const FormAccess& f, Integer ud) {
  FanHeatInputs in;
  in.system = AdvKind(ud);
  in.supplyMotorEff = AdvNumber(f, "InFan_EngEff");
  in.supplyFanEff = AdvNumber(f, "InFan_FanEff");
  in.exhaustMotorEff = AdvNumber(f, "ExhaustFan_EngEff");
  in.exhaustFanEff = AdvNumber(f, "ExhaustFan_FanEff");
  // For both motors option 0 is the place in the duct; the two other places are not told apart
  // here.
  in.supplyMotorInDuct = f.Value(ControlId(kAdvSupplyMotor.name, 0)) != 0;
  in.exhaustMotorInDuct = f.Value(ControlId(kAdvExhaustMotor.name, 0)) != 0;
  in.supplyFanAfterHx = f.Value(ControlId(kAdvSupplyPlace.name, 1)) != 0;
  in.exhaustFanAfterHx = f.Value(ControlId(kAdvExhaustPlace.name, 1)) != 0;
  // Boxes 6 and 8 are left out on purpose: 6 is the remainder towards the surroundings, which
  // follows from the others, and 8 holds the SFP, read into its own field below.
  for (int i : {0, 1, 2, 3, 4, 5, 7}) in.share[i] = AdvNumber(f, ControlId("Lees", i));
  in.SFP = AdvNumber(f, ControlId("Lees", 8));
  // The motors' heat follows the dialog's own SFP; a value typed in the panel reaches it on OK.
  in.motorSFP = AdvNumber(f, "fantal");
  in.sensorBaseTemp = AdvNumber(f, ControlId("invalue", 1));
  return in;
}

// The rises of the distribution and the labels that follow the fans.
void AdvShowDistribution(FormAccess& f, const FanHeatInputs& in, const FanHeatDistribution& d, const FanSchematic& s) {
  // Writes the calculated rises into their labels and moves the fan labels to where the schematic
  // has put the fans. Captions 0 to 5 are the positions along the ducts, 6 and 7 the two fans, 8
  // and 9 the motors, and 10 the supply air temperature.
  FormLayout& place = LayoutOf(f);
  for (int i = 0; i < 6; ++i) f.SetCaption(ControlId("DiffTemp", i), AdvRise(d.positionRise[i]));
  f.SetCaption(ControlId("DiffTemp", 6), AdvRise(d.supplyFanRise));
  f.SetCaption(ControlId("DiffTemp", 7), AdvRise(d.exhaustFanRise));
  f.SetCaption(ControlId("DiffTemp", 10), Format(d.supplyAirTemp, "0.00") + " °C");

  const ControlId exhaustRise("DiffTemp", 7);
  place.SetLeft(exhaustRise, s.exhaustFanX);
  f.SetVisible(exhaustRise, true);
  if (in.system == kAdvExhaustOnly) {
    // One fan alone: the supply side and the motor labels stay as they are.
    place.SetTop(exhaustRise, kSchematicExhaustY - kAdvFanLabelGap - kAdvLine);
    return;
  }
  const ControlId supplyRise("DiffTemp", 6);
  place.SetLeft(supplyRise, s.supplyFanX);
  // The label stands 420 below the supply duct, or 720 when the motor is shown, to leave room for
  // the motor.
  place.SetTop(supplyRise, kSchematicSupplyY + kAdvFanLabelGap + (d.supplyMotorShown ? kAdvMotorLabelShift : 0));
  f.SetVisible(supplyRise, true);
  // Mirrors the supply side upwards. The label's own height of 255 is taken off too, as the
  // position is that of its top edge: 675 above the exhaust duct without a motor, 975 with one.
  place.SetTop(exhaustRise,
               kSchematicExhaustY - kAdvFanLabelGap - kAdvLine - (d.exhaustMotorShown ? kAdvMotorLabelShift : 0));

  const ControlId supplyMotor("DiffTemp", 8), exhaustMotor("DiffTemp", 9);
  f.SetVisible(supplyMotor, d.supplyMotorShown);
  f.SetVisible(exhaustMotor, d.exhaustMotorShown);
  // Beside the motor's picture, which stands at the fan.
  place.SetLeft(supplyMotor, s.supplyFanX + 720);
  place.SetLeft(exhaustMotor, s.exhaustFanX + 720);
  // A hidden motor label keeps its old figure; it is rewritten when the motor shows again.
  if (d.supplyMotorShown) f.SetCaption(supplyMotor, Format(d.supplyMotorHeat, "0.00") + " kW/(m³/s)");
  if (d.exhaustMotorShown) f.SetCaption(exhaustMotor, Format(d.exhaustMotorHeat, "0.00") + " kW/(m³/s)");
}

// Balances the shares and then calculates from the result. While box 6 is being edited, its value
// is spread over the other shares; otherwise box 6 is computed as what they leave of 100 per cent.
// The shares are thus corrected in one direction at a time, and the box being typed in is not
// overwritten.
FanSchematic AdvRecalculate(FormAccess& f, const VCavFormState& state, Integer ud) {
  FanHeatInputs in = AdvInputs(f, ud);
  const bool exhaustOnly = in.system == kAdvExhaustOnly;
  if (state.EditingField == "Lees6") {
    std::array<double, 6> shares{};
    std::copy_n(in.share.begin(), 6, shares.begin());
    const std::array<double, 6> held = SharesForSurroundings(in.system, shares, AdvNumber(f, ControlId("Lees", 6)));
    // An exhaust-only system has just share 3, so the other five boxes are not rewritten.
    for (int i = 0; i < 6; ++i)
      if (!exhaustOnly || i == 3) f.SetText(ControlId("Lees", i), Format(held[i], "0.00"));
  } else {
    // With exhaust only, the remainder is what share 3 leaves: 30 gives 70. For other kinds the
    // six shares count together: 5, 5, 5, 10, 5 and 5 leave 65. Shares above 100 in all give a
    // negative remainder.
    double rest = (1.0 - in.share[3] / 100.0) * 100.0;
    if (!exhaustOnly)
      rest = ((1.0 - (in.share[0] + in.share[1] + in.share[2]) / 100.0) - (in.share[3] + in.share[4] + in.share[5]) / 100.0) *
             100.0;
    f.SetText(ControlId("Lees", 6), Format(rest, "0.0"));
  }
  // The shares as they now stand.
  in = AdvInputs(f, ud);
  const FanHeatDistribution d = UpdateFanDetails(in);
  FanSchematic s = LayOutFanSchematic(in, d, AdvHeatRecovery(f, in.system));
  // The picture's own words in the user's language, where the language has them.
  for (const auto& [number, text] : {std::pair{kAdvRoomText, &s.roomText}, std::pair{kAdvRecoveryFormulaText, &s.recoveryText}})
    if (std::string said = popt().Language().Strings(number); !said.empty()) *text = std::move(said);
  AdvShowDistribution(f, in, d, s);
  return s;
}

// The fields from a table laid out as Bv_Details (i 1..6, j 0..6) of one system.
template <class D>
void AdvFillFields(FormAccess& f, D&& at) {
  // Row 3 of the table is the supply fan and row 4 the exhaust fan. Columns 1 to 4 hold the motor
  // efficiency, the fan efficiency, the fan's place and the motor's place. CavAdvancedOk writes
  // the same layout, so the two must change together.
  f.SetText("InFan_EngEff", CavNumberText(at(3, 1)));
  f.SetText("InFan_FanEff", CavNumberText(at(3, 2)));
  f.SetText("ExhaustFan_EngEff", CavNumberText(at(4, 1)));
  f.SetText("ExhaustFan_FanEff", CavNumberText(at(4, 2)));
  AdvChoose(f, kAdvSupplyPlace, AdvCode(at(3, 3), kAdvSupplyPlace));
  AdvChoose(f, kAdvSupplyMotor, AdvCode(at(3, 4), kAdvSupplyMotor));
  AdvChoose(f, kAdvExhaustPlace, AdvCode(at(4, 3), kAdvExhaustPlace));
  AdvChoose(f, kAdvExhaustMotor, AdvCode(at(4, 4), kAdvExhaustMotor));
}

// Spreads the table over the loss boxes: row 1 fills boxes 0 to 2, row 2 fills boxes 3 to 5, and
// entry (5, 1) fills box 7. Box 6 has no entry of its own and is derived from the sum.
template <class D>
void AdvFillShares(FormAccess& f, D&& at) {
  f.SetText(ControlId("Lees", 7), CavNumberText(at(5, 1)));
  const std::array<Single, 6> share{at(1, 1), at(1, 2), at(1, 3), at(2, 1), at(2, 2), at(2, 3)};
  double sum = 0.0;
  for (int i = 0; i < 6; ++i) {
    f.SetText(ControlId("Lees", i), CavNumberText(share[i]));
    sum += share[i];
  }
  // The remainder of the stored shares, so stored shares of 10 and 20 with the rest at 0 show 70.
  f.SetText(ControlId("Lees", 6), CavNumberText(100.0 - sum));
}

std::string AdvSensorCaption(const FormAccess& f, const std::string& lead) {
  return lead + f.Text(ControlId("invalue", 1)) + "°C";
}

// Fits the panel to the system kind and to whether there is an exchanger. It only reveals the
// two-fan controls and does not hide them for other kinds, which rely on the state at design time.
// For those kinds the heat recovery flag is false, as AdvHeatRecovery requires two fans.
void AdvLayOut(FormAccess& f, Integer kind, bool heatRecovery) {
  if (AdvTwoFanKind(kind)) {
    for (int n = 0; n <= 5; ++n) AdvShowShare(f, n, true);
    // Positions 1 and 4 belong to the exchanger, so they are hidden again after the loop above
    // when there is none.
    for (int n : {1, 4}) AdvShowShare(f, n, heatRecovery);
    for (const ControlId id :
         {ControlId("Lees07Label"), ControlId("hlp", 38), ControlId("LowLimitL", 0), ControlId("LowLimitL", 1),
          ControlId("LowLimit"), ControlId("InAirFanFrame", 0), ControlId("InAirFanFrame", 1), ControlId("Lees", 7),
          ControlId("LeesL", 7), ControlId("DiffTemp", 10), ControlId("DiffTemp", 11)})
      f.SetVisible(id, true);
  } else if (kind == kAdvExhaustOnly) {
    // Without an exchanger the exhaust fan has no place to choose, so the hidden option is fixed
    // at 0, which the calculation reads as not after the exchanger.
    AdvChoose(f, kAdvExhaustPlace, 0);
  }
  // Labels 4 and 10 are the same caption in the supply and the exhaust frame, whose labels are
  // numbered six apart.
  LayoutOf(f).SetTop(ControlId("InAirFanFramel", 4), heatRecovery ? kAdvPlaceCaptionTop : kAdvNoPlaceCaptionTop);
  LayoutOf(f).SetTop(ControlId("InAirFanFramel", 10), heatRecovery ? kAdvPlaceCaptionTop : kAdvNoPlaceCaptionTop);
  const std::string placeCaption =
      popt().Language().Strings(heatRecovery ? kAdvFanPlaceText : kCavNoExchangerText);
  f.SetCaption(ControlId("InAirFanFramel", 4), placeCaption);
  f.SetCaption(ControlId("InAirFanFramel", 10), placeCaption);
  // Before or after the heat exchanger is a choice only where there is one.
  for (const AdvOptions& group : {kAdvSupplyPlace, kAdvExhaustPlace})
    for (int i = 0; i < group.count; ++i) f.SetVisible(ControlId(group.name, i), heatRecovery);
  f.SetVisible(ControlId("Tv", 4), heatRecovery);
  if (heatRecovery)
    f.SetCaption(ControlId("Tv", 4),
                 popt().Language().Strings(kAdvHeatRecoveryText) + f.Text(ControlId("invalue", 5)) + " %");
}

}  // namespace

// Fills the boxes first, then fits the layout and calculates, and shows the panel last, so that it
// appears with its figures ready. The boxes are refilled from the working set at each opening,
// which discards what an earlier cancelled visit left in them. The callback for the chain
// temperatures may be empty.
FanSchematic CavAdvancedOpen(FormAccess& f, VCavFormState& state, Integer ud,
                             const std::function<void()>& showChainTemperatures) {
  const ClimateControlWorkSet& w = ClimateWork();
  const Integer kind = AdvKind(ud);
  AdvFillFields(f, [&](int i, int j) { return w.Bvt_Details(ud, i, j); });
  // The SFP comes from the dialog's own box and not from the working set, so a value typed there
  // but not yet stored is carried into the panel.
  f.SetText(ControlId("Lees", 8), f.Text("fantal"));
  AdvFillShares(f, [&](int i, int j) { return w.Bvt_Details(ud, i, j); });
  if (AdvTwoFanKind(kind)) {
    f.SetCaption(ControlId("DiffTemp", 11), AdvSensorCaption(f, popt().Language().Strings(kAdvSensorText) + " "));
    f.SetText("LowLimit", CavNumberText(w.Bvt_InAirProtected.at(ud)));
  }
  AdvLayOut(f, kind, AdvHeatRecovery(f, kind));
  // Does something only when box 3 is marked as being edited. Its picture is dropped, since the
  // recalculation below returns the one that counts.
  CavLeesChange(f, state, ud, 3);
  FanSchematic s = AdvRecalculate(f, state, ud);
  if (showChainTemperatures) showChainTemperatures();
  f.SetVisible("AdvancedPic", true);
  LayoutOf(f).BringToFront("AdvancedPic");
  return s;
}

// Puts standard or lossless values into the boxes without storing them: the working set changes
// only if OK follows. The SFP box is not touched.
FanSchematic CavAdvancedDefaults(FormAccess& f, const VCavFormState& state, Integer ud, bool lossless) {
  const Integer kind = AdvKind(ud);
  // Row 0 of the table holds the lossless values; otherwise the kind is the row, held within 0 to
  // 9, so a kind of 12 would use row 9.
  const Integer r = lossless ? 0 : std::clamp<Integer>(kind, 0, 9);
  const auto& table = StartDefaults().Bv_DetailsDefault;
  const auto at = [&](int i, int j) { return table(r, i, j); };
  f.SetText("LowLimit", "-99");
  AdvFillFields(f, at);
  const ControlId sensor("DiffTemp", 11);
  f.SetCaption(sensor, AdvSensorCaption(f, lossless ? std::string("inbl.temp=") : popt().Language().Strings(kAdvSensorText) + " "));
  f.SetVisible(sensor, true);
  AdvFillShares(f, at);
  return AdvRecalculate(f, state, ud);
}

// Stores the panel in the working set and hides it. The SFP goes back to the dialog's own box, not
// to the working set. Kinds without two fans still get every efficiency, place and share filled
// with fixed or mirrored values, so no entry from an earlier two-fan kind stays behind in them.
void CavAdvancedOk(FormAccess& f, Integer ud) {
  ClimateControlWorkSet& w = ClimateWork();
  // Returns a reference, so that assigning to D(i, j) writes into the working set.
  auto D = [&](int i, int j) -> Single& { return w.Bvt_Details(ud, i, j); };
  const auto number = [&](const ControlId& id) { return CSng(AdvNumber(f, id)); };
  f.SetText("fantal", f.Text(ControlId("Lees", 8)));
  const Integer kind = AdvKind(ud);
  if (AdvTwoFanKind(kind)) {
    w.Bvt_InAirProtected.at(ud) = number("LowLimit");
    D(1, 1) = number(ControlId("Lees", 0));
    D(1, 2) = number(ControlId("Lees", 1));
    D(1, 3) = number(ControlId("Lees", 2));
    D(2, 1) = number(ControlId("Lees", 3));
    D(2, 2) = number(ControlId("Lees", 4));
    D(2, 3) = number(ControlId("Lees", 5));
    D(3, 1) = number("InFan_EngEff");
    D(3, 2) = number("InFan_FanEff");
    D(4, 1) = number("ExhaustFan_EngEff");
    D(4, 2) = number("ExhaustFan_FanEff");
    D(5, 1) = number(ControlId("Lees", 7));
    const std::pair<const AdvOptions*, Single*> groups[] = {
        {&kAdvSupplyPlace, &D(3, 3)}, {&kAdvExhaustPlace, &D(4, 3)}, {&kAdvSupplyMotor, &D(3, 4)}, {&kAdvExhaustMotor, &D(4, 4)}};
    // A group with no button chosen keeps its stored code, as -1 must not be stored as a place.
    for (const auto& [group, entry] : groups)
      if (const int chosen = AdvChosen(f, *group); chosen >= 0) *entry = static_cast<Single>(chosen);
  } else {
    w.Bvt_InAirProtected.at(ud) = -99.0f;
    // Without two fans only share 3, the entry (2, 1) set next, can differ from 0.
    D(1, 1) = D(1, 2) = D(1, 3) = D(2, 2) = D(2, 3) = 0.0f;
    D(2, 1) = number(ControlId("Lees", 3));
    D(5, 1) = 0.0f;
    if (kind == kAdvExhaustOnly) {
      D(4, 1) = number("ExhaustFan_EngEff");
      D(4, 2) = number("ExhaustFan_FanEff");
      // The one fan stands for both.
      D(3, 1) = D(4, 1);
      D(3, 2) = D(4, 2);
      D(4, 3) = 0.0f;
      D(3, 3) = 1.0f;
      if (const int chosen = AdvChosen(f, kAdvExhaustMotor); chosen >= 0) D(4, 4) = static_cast<Single>(chosen);
      // Copied after the exhaust motor's code is settled, so the supply entry matches it even when
      // no button was chosen and the stored code was kept.
      D(3, 4) = D(4, 4);
    } else {
      // Kinds with neither two fans nor an exhaust fan alone get these fixed values; nothing typed
      // for the fans is used.
      D(3, 1) = D(3, 2) = D(4, 1) = D(4, 2) = 90.0f;
      D(3, 3) = D(4, 3) = 1.0f;
      D(3, 4) = D(4, 4) = 0.0f;
    }
  }
  f.SetVisible("AdvancedPic", false);
}

// Nothing has to be undone, as the panel's boxes have not been stored and the next opening fills
// them afresh.
void CavAdvancedCancel(FormAccess& f) { f.SetVisible("AdvancedPic", false); }

// Gives nothing when box 6 changes without being edited: AdvRecalculate writes that box itself,
// and reacting to its own text would start another calculation. Other indices are calculated
// whatever field is being edited.
std::optional<FanSchematic> CavUpdateFanDetails(FormAccess& f, const VCavFormState& state, Integer ud, int index) {
  if (index == 6 && state.EditingField != "Lees6") return std::nullopt;
  return AdvRecalculate(f, state, ud);
}

// The name set here has to match the comparisons in CavLeesChange and AdvRecalculate exactly:
// index 6 gives "Lees6", which turns the balancing of the shares round.
void CavLeesGotFocus(VCavFormState& state, int index) { state.EditingField = "Lees" + std::to_string(index); }

// A name such as "unset 3" equals no box name, so later changes of the text by code are ignored
// until a box gets the focus again.
void CavLeesLostFocus(VCavFormState& state, int index) { state.EditingField = "unset " + std::to_string(index); }

// Reacts only to the box being edited. With "Lees3" in EditingField, a change of box 3
// recalculates, while the new text this puts into box 6 comes back with index 6 and gives nothing.
std::optional<FanSchematic> CavLeesChange(FormAccess& f, const VCavFormState& state, Integer ud, int index) {
  if (state.EditingField != "Lees" + std::to_string(index)) return std::nullopt;
  return CavUpdateFanDetails(f, state, ud, index);
}

// ---- The panel's controls.

void AppendCavAdvancedControls(std::vector<VCavControl>& c) {
  // Atop the middle column, which the supply-air pop-up covers while it shows.
  c.push_back({"Avanze", -1, "CommandButton", "Avancerade indata för förlustberäkning", "", -1, 4200, 60, 3600, 375});
  const char* panel = "AdvancedPic";
  c.push_back({"AdvancedDiagram", -1, "PictureBox", "", panel, -1, 60, 120, static_cast<int>(kSchematicWidth),
               static_cast<int>(kSchematicHeight)});
  const char* diagram = "AdvancedDiagram";
  const double ye = kSchematicExhaustY, ys = kSchematicSupplyY, h = kSchematicDuctHalf;
  for (int i = 0; i < 6; ++i) {
    // The exchanger's positions stand clear of its box.
    const double clear = (i == 1 || i == 4) ? 120 : 0;
    // Supply labels hang 30 below the duct's edge. Exhaust labels start 270 above theirs, which
    // with a height of 255 leaves a gap of 15. Positions 1 and 4 move a further 120 away.
    const double top = i < 3 ? ys + h + 30 + clear : ye - h - 270 - clear;
    c.push_back({"DiffTemp", i, "Label", "0 °C", diagram, -1, static_cast<int>(kSchematicPositionX[i]) - 300,
                 static_cast<int>(top), 1000, kAdvLine});
  }
  // The fan and motor labels get starting places only; AdvShowDistribution moves them as soon as
  // the fans' positions are known.
  c.push_back({"DiffTemp", 6, "Label", "0 °C", diagram, -1, 5160, static_cast<int>(ys + kAdvFanLabelGap), 1000, kAdvLine});
  c.push_back({"DiffTemp", 7, "Label", "0 °C", diagram, -1, 2520, static_cast<int>(ye - kAdvFanLabelGap - kAdvLine), 1000,
               kAdvLine});
  c.push_back({"DiffTemp", 8, "Label", "0 °C", diagram, -1, 5880, static_cast<int>(ys + 540), 1600, kAdvLine});
  c.push_back({"DiffTemp", 9, "Label", "0 °C", diagram, -1, 3240, static_cast<int>(ye - 780), 1600, kAdvLine});
  c.push_back({"DiffTemp", 10, "Label", "0 °C", diagram, -1, static_cast<int>(kSchematicRoomLeft) + 60,
               static_cast<int>(ys + 300), 1100, kAdvLine});
  c.push_back({"Tv", 4, "Label", "", diagram, -1, 2400, 390, 4800, kAdvLine});

  c.push_back({"Label30", -1, "Label", "Fördelning av förluster i ventilationssystemet", panel, -1, 120, 5280, 8600, kAdvRow});
  for (int i = 0; i <= 6; ++i) {
    // Seven columns 740 apart with boxes 700 wide. The last starts at 4560 and ends at 5260, just
    // short of the label at 5340.
    const int left = 120 + 740 * i;
    c.push_back({"LeesNo", i, "Label", i == 0 ? "0" : i == 1 ? "1" : i == 2 ? "2" : i == 3 ? "3" : i == 4 ? "4" : i == 5 ? "5" : "6",
                 panel, -1, left, 5580, 700, kAdvLine});
    c.push_back({"Lees", i, "TextBox", "0", panel, -1, left, 5820, 700, kAdvRow});
    c.push_back({"LeesL", i, "Label", "[%]", panel, -1, left, 6120, 700, kAdvLine});
  }
  c.push_back({"LowLimitL", 2, "Label", "Förluster mot omgivning", panel, -1, 5340, 5850, 3400, kAdvLine});
  c.push_back({"Lees07Label", -1, "Label", "placering av tillufttemp givare", panel, -1, 120, 6450, 3400, kAdvLine});
  c.push_back({"hlp", 38, "CommandButton", "?", panel, -1, 3560, 6450, 255, 255});
  c.push_back({"Lees", 7, "TextBox", "0", panel, -1, 3900, 6420, 700, kAdvRow});
  c.push_back({"LeesL", 7, "Label", "[%]", panel, -1, 4640, 6450, 400, kAdvLine});
  c.push_back({"Label27", -1, "Label", "Specifik Fläkteleffekt SFP", panel, -1, 120, 6810, 3700, kAdvLine});
  c.push_back({"Lees", 8, "TextBox", "0", panel, -1, 3900, 6780, 700, kAdvRow});
  c.push_back({"Label28", -1, "Label", "[kW/(m³/s)]", panel, -1, 4640, 6810, 1000, kAdvLine});
  c.push_back({"LowLimitL", 0, "Label", "Lägsta tillåtna temp före värmeåtervinning", panel, -1, 120, 7140, 3700, kAdvLine});
  c.push_back({"LowLimit", -1, "TextBox", "", panel, -1, 3900, 7110, 700, kAdvRow});
  c.push_back({"LowLimitL", 1, "Label", "[°C]", panel, -1, 4640, 7140, 400, kAdvLine});
  c.push_back({"DiffTemp", 11, "Label", "0 °C", panel, -1, 120, 7470, 5400, kAdvLine});
  c.push_back({"AdvancedDefault", -1, "CommandButton", "Sätt standardvärden", panel, -1, 5700, 6420, 3060, 330});
  c.push_back({"AdvancedZero", -1, "CommandButton", "Sätt värden för system utan förluster", panel, -1, 5700, 6780, 3060, 330});
  c.push_back({"PrintL", -1, "CommandButton", "Skriv ut", panel, -1, 5700, 7140, 1500, 330});
  c.push_back({"AdvancedOk", -1, "CommandButton", "OK", panel, -1, 8880, 7260, 1260, 375});
  c.push_back({"AdvancedCancel", -1, "CommandButton", "Avbryt", panel, -1, 10200, 7260, 1260, 375});

  const char* frameCaption[2] = {"Tilluftsfläkt", "Frånluftsfläkt"};
  // The controls' names outlive the catalogue.
  static const std::array<std::array<std::string, 4>, 2> names = [] {
    std::array<std::array<std::string, 4>, 2> n;
    const char* p[2] = {"InFan_", "ExhaustFan_"};
    for (int f = 0; f < 2; ++f)
      n[f] = {std::string(p[f]) + "EngEff", std::string(p[f]) + "FanEff", std::string(p[f]) + "position",
              std::string(p[f]) + "EngHeat"};
    return n;
  }();
  for (int f = 0; f < 2; ++f) {
    // The second frame starts at 2700, which leaves 120 below the first.
    c.push_back({"InAirFanFrame", f, "Frame", frameCaption[f], panel, -1, 8880, 120 + f * 2580, 2580, 2460});
    const char* frame = "InAirFanFrame";
    // Labels are numbered through both frames: 0 to 5 for supply, 6 to 11 for exhaust. AdvLayOut
    // and CavAdvancedTextNumbers count on this step of six.
    const int l = 6 * f;
    c.push_back({"InAirFanFramel", l + 0, "Label", "Motorverkningsgrad", frame, f, 120, 300, 1650, kAdvLine});
    c.push_back({names[f][0].c_str(), -1, "TextBox", "90", frame, f, 1800, 270, 480, kAdvRow});
    c.push_back({"InAirFanFramel", l + 1, "Label", "%", frame, f, 2310, 300, 200, kAdvLine});
    c.push_back({"InAirFanFramel", l + 2, "Label", "Fläktverkningsgrad", frame, f, 120, 600, 1650, kAdvLine});
    c.push_back({names[f][1].c_str(), -1, "TextBox", "90", frame, f, 1800, 570, 480, kAdvRow});
    c.push_back({"InAirFanFramel", l + 3, "Label", "%", frame, f, 2310, 600, 200, kAdvLine});
    c.push_back({"InAirFanFramel", l + 4, "Label", "Fläkten är monterad", frame, f, 120,
                 static_cast<int>(kAdvPlaceCaptionTop), 2400, 240});
    c.push_back({names[f][2].c_str(), 0, "OptionButton", "före", frame, f, 120, 1080, 750, kAdvLine});
    c.push_back({names[f][2].c_str(), 1, "OptionButton", "efter värmeväxlare", frame, f, 870, 1080, 1650, kAdvLine});
    c.push_back({"InAirFanFramel", l + 5, "Label", "Elmotor är monterad", frame, f, 120, 1380, 2400, kAdvLine});
    const char* motor[3] = {"i kanal", "i uppvärmt utrymme", "i ouppvärmt utrymme"};
    for (int i = 0; i < 3; ++i)
      c.push_back({names[f][3].c_str(), i, "OptionButton", motor[i], frame, f, 120, 1620 + 240 * i, 2400, kAdvLine});
  }
}

// Answers for the panel's controls whether they start visible, and gives no value for a name it
// does not know, so the caller can tell "hidden" from "not mine". The starting state suits a
// single exhaust fan: share 3, the remainder, the SFP and the exhaust frame show, and AdvLayOut
// reveals the rest for two fans.
std::optional<bool> CavAdvancedShownAtDesign(const VCavControl& c) {
  const std::string_view name = c.name;
  static constexpr std::string_view kHiddenNames[] = {"Lees07Label", "LowLimit", "Tv"};
  for (std::string_view hidden : kHiddenNames)
    if (name == hidden) return false;
  // Box 7, the place of the supply air sensor, is among those that start hidden, as it applies to
  // two-fan kinds.
  if (name == "Lees" || name == "LeesL" || name == "LeesNo") return c.index == 3 || c.index == 6 || c.index == 8;
  if (name == "DiffTemp") return c.index == 3 || c.index == 7;
  if (name == "LowLimitL") return c.index == 2;
  if (name == "InAirFanFrame") return c.index == 1;
  // Other help buttons fall through to the empty answer at the end.
  if (name == "hlp" && c.index == 38) return false;
  for (std::string_view shown : {"Avanze", "AdvancedDiagram", "Label30", "Label27", "Label28", "AdvancedDefault",
                                 "AdvancedZero", "PrintL", "AdvancedOk", "AdvancedCancel", "InAirFanFramel",
                                 "InFan_EngEff", "InFan_FanEff", "InFan_position", "InFan_EngHeat", "ExhaustFan_EngEff",
                                 "ExhaustFan_FanEff", "ExhaustFan_position", "ExhaustFan_EngHeat"})
    if (name == shown) return true;
  return std::nullopt;
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. An index of -1 marks a control that is not part of an array, as in the catalogue above.
const std::vector<VCavTextNumber>& CavAdvancedTextNumbers() {
  static const std::vector<VCavTextNumber> numbers = [] {
    std::vector<VCavTextNumber> n = {
        {"Avanze", -1, 5512},       {"Label30", -1, 5525},         {"Lees07Label", -1, 5526},
        {"LowLimitL", 0, 5533},     {"LowLimitL", 2, 5534},        {"Label27", -1, 5536},
        {"AdvancedDefault", -1, 5523}, {"AdvancedZero", -1, 5524}, {"PrintL", -1, 9721},
        {"AdvancedOk", -1, 16},     {"AdvancedCancel", -1, 15},    {"InAirFanFrame", 0, 9599},
        {"InAirFanFrame", 1, 9600}};
    for (int f = 0; f < 2; ++f) {
      const int l = 6 * f;
      n.push_back({"InAirFanFramel", l + 0, 5515});
      n.push_back({"InAirFanFramel", l + 2, 5516});
      n.push_back({"InAirFanFramel", l + 4, 5541});
      n.push_back({"InAirFanFramel", l + 5, 5519});
    }
    for (const char* place : {"InFan_position", "ExhaustFan_position"}) {
      n.push_back({place, 0, 5517});
      n.push_back({place, 1, 5518});
    }
    // The three motor places use consecutive texts: options 0, 1 and 2 get 5520, 5521 and 5522,
    // the same for both fans.
    for (const char* motor : {"InFan_EngHeat", "ExhaustFan_EngHeat"})
      for (int i = 0; i < 3; ++i) n.push_back({motor, i, static_cast<Integer>(5520 + i)});
    return n;
  }();
  return numbers;
}

}  // namespace qn7
