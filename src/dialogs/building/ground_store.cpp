#include "dialogs/building/ground_store.h"

#include <algorithm>
#include <cmath>

#include "common/app_state.h"
#include "model/envelope/building_sheild_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/ground_period_values.h"
#include "model/envelope/um_class.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_state.h"

namespace qn7 {

// Named apart from the other files of this folder, which build as one unit.
namespace ground_detail {

constexpr double kGroundChangeLimit = 0.01;

std::string LanguageText(Integer n) { return popt().Language().Strings(n); }

bool Differs(double held, double typed) { return std::fabs(held - typed) > kGroundChangeLimit; }

double Typed(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

}  // namespace ground_detail

GroundDialogTexts GroundDialogTextsOf(const BuildingSheild_Class& shield, const ConstructionWorkSet& w, bool extended) {
  const BaseOfBuilding_Class& base = shield.Base;
  GroundDialogTexts t;
  t.extended = extended;
  t.bvarde[0] = CStr(base.GroundSlab.Area);
  t.bvarde[1] = CStr(base.GroundSlab.Uval);
  t.bvarde[2] = CStr(base.GroundSlab.Uval);
  t.bvarde[3] = CStr(base.GroundSlab.GroundTemp);
  t.bvarde[4] = CStr(base.GroundSlab.AirInfluence);
  t.bvarde[5] = CStr(base.Basement.Ground.Uval);
  t.bvarde[6] = CStr(base.Basement.Ground.Area);
  t.bvarde[7] = CStr(base.Basement.Outdoor.Area);
  t.bvarde[8] = CStr(base.Basement.Outdoor.Uval);
  const GroundSlab_Class& slab = base.GroundSlab;
  const bool noSlab = slab.Area == 0.0f && slab.Uval == 0.0f && slab.GroundTemp == 0.0f && slab.AirInfluence == 0.0f;
  if (noSlab && w.Bvtt_Base[0] > 0.0f) {
    const double walls = static_cast<double>(base.Basement.Ground.Area) + base.Basement.Outdoor.Area;
    t.bvarde[0] = CStr(CSng(std::max(0.0, static_cast<double>(w.Bvtt_Base[0]) - walls)));
    t.bvarde[1] = CStr(w.Bvtt_Base[1]);
    t.bvarde[2] = CStr(w.Bvtt_Base[1]);
    t.bvarde[3] = CStr(w.Bvtt_Base[3]);
    t.bvarde[4] = CStr(w.Bvtt_BaseFloor_AirInfluence);
  }
  t.FloorHeatEnabled = base.FloorHeat.Enabled != 0 ? 1 : 0;
  t.BasementEnabled = base.Basement.Enabled != 0 ? 1 : 0;
  t.BasementZon = base.Basement.DifferentZoneEnabled != 0 ? 1 : 0;
  return t;
}

GroundOkResult Kon_base_ok_Click(const GroundDialogTexts& typed, BuildingSheild_Class& local, std::shared_ptr<UmClass> bridges) {
  using ground_detail::Differs;
  using ground_detail::LanguageText;
  using ground_detail::Typed;
  GroundDialogTexts t = typed;
  // Without a cellar its walls have no area; their U-values stay.
  if (!t.extended && t.BasementEnabled == 0) t.bvarde[6] = t.bvarde[7] = "0";
  // The next automatic backup of a run is labelled with this change.
  programBackup().SetAux_One("Ground slab");
  const BusyPointer busy;
  ConstructionWorkSet& w = Work();
  const BaseOfBuilding_Class* held = w.LocalSheild ? &w.LocalSheild->Base : nullptr;
  int stage = 0;
  bool changed = false;
  FixedArray<Single, 0, 3> wall{};
  Single slabArea = 0.0f, slabU = 0.0f, groundTemp = 0.0f, air = 0.0f;
  Single totalArea = 0.0f, meanU = 0.0f, share = 0.0f;
  Single groundUA = 0.0f, outdoorUA = 0.0f, zoneSlabUA = 0.0f;
  try {
    // The walls read as typed numbers: (3) from bvarde(5), (1) from (6), (0) from (7), (2) from (8).
    constexpr int wallOf[4] = {3, 1, 0, 2};
    for (int k = 0; k < 4; ++k) {
      const double v = Typed(t.bvarde[static_cast<std::size_t>(5 + k)]);
      if (Differs(w.Bvtt_Base_Wall[wallOf[k]], v)) changed = true;
      wall[wallOf[k]] = CSng(v);
    }
    groundUA = CSng(static_cast<double>(wall[1]) * wall[3]);
    outdoorUA = CSng(static_cast<double>(wall[0]) * wall[2]);
    const Basement_Class& zone = local.Base.Basement;
    zoneSlabUA = CSng(static_cast<double>(zone.GroundSlab.Uval) * zone.GroundSlab.Area);

    std::array<double, 4> slab{};
    for (int i = 0; i <= 3; ++i) {
      stage = i + 1;
      slab[static_cast<std::size_t>(i)] = CDbl(t.bvarde[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i <= 3; ++i)
      if (Differs(w.Bvtt_Base[i], Typed(t.bvarde[static_cast<std::size_t>(i)]))) changed = true;
    slabArea = CSng(slab[0]);
    slabU = CSng(slab[2]);
    groundTemp = CSng(slab[3]);
    air = CSng(CDbl(t.bvarde[4]));
    if (held != nullptr) {
      if (Differs(held->GroundSlab.AirInfluence, air)) changed = true;
      if (held->FloorHeat.Enabled != t.FloorHeatEnabled) changed = true;
      if (!t.extended && held->Basement.Enabled != t.BasementEnabled) changed = true;
      if (held->Basement.DifferentZoneEnabled != t.BasementZon) changed = true;
      // The panels' values went into the dialog's copy as they were typed.
      if (GroundPanelValuesDiffer(*held, local.Base)) changed = true;
    }

    // The ground contact in two sides, the slab's share towards outdoor air on the outdoor side.
    const Single groundSlabUA = CSng((1.0f - air) * slabArea * slabU);
    const Single outdoorSlabUA = CSng(static_cast<double>(air * slabArea) * slabU);
    const double areaGround = static_cast<double>((1.0f - air) * slabArea) + wall[1];
    const double uaGround = static_cast<double>(groundSlabUA) + groundUA + 1e-11;
    const double areaOutdoor = static_cast<double>(air * slabArea) + wall[0];
    const double uaOutdoor = static_cast<double>(outdoorSlabUA) + outdoorUA;
    share = CSng(uaOutdoor / (uaGround + uaOutdoor));
    totalArea = CSng(areaOutdoor + areaGround);
    meanU = CSng((uaGround + uaOutdoor) / (static_cast<double>(totalArea) + 1e-9));
  } catch (const RuntimeError& e) {
    if (stage == 0) {
      MsgBox(e.Description() + "Pr=", vbExclamation, LanguageText(kGroundUnexpectedTitle));
    } else {
      const Integer text = stage == 1   ? kGroundAreaFailedText
                           : stage == 2 ? kGroundExpertFailedText
                           : stage == 3 ? kGroundUValueFailedText
                                        : kGroundTemperatureFailedText;
      MsgBox(LanguageText(text) + "\n" + LanguageText(kGroundFailedHintText) + e.Description(), vbInformation,
             LanguageText(kGroundFailedTitle));
    }
    return {};
  }

  BaseOfBuilding_Class& base = local.Base;
  base.FloorHeat.Enabled = t.FloorHeatEnabled;
  if (!t.extended) base.Basement.Enabled = t.BasementEnabled;
  for (int i = 0; i <= 3; ++i) w.Bvtt_Base_Wall[i] = wall[i];
  base.Basement.Ground.Area = wall[1];
  base.Basement.Ground.Uval = wall[3];
  base.Basement.Ground.UA = groundUA;
  base.Basement.Outdoor.Area = wall[0];
  base.Basement.Outdoor.Uval = wall[2];
  base.Basement.Outdoor.UA = outdoorUA;
  base.Basement.DifferentZoneEnabled = t.BasementZon;
  // The extended role's zone panel has no floor-slab fields.
  if (!t.extended) base.Basement.GroundSlab.UA = zoneSlabUA;
  base.GroundSlab.Area = slabArea;
  base.GroundSlab.Uval = slabU;
  base.GroundSlab.GroundTemp = groundTemp;
  base.GroundSlab.AirInfluence = air;
  w.Bvtt_Base[0] = totalArea;
  w.Bvtt_Base[1] = meanU;
  w.Bvtt_Base[2] = meanU;
  w.Bvtt_Base[3] = groundTemp;
  w.Bvtt_BaseFloor_AirInfluence = share;
  w.LocalSheild = std::make_shared<BuildingSheild_Class>();
  w.LocalSheild->CopyOf(local);
  if (changed) appState().Ps_InputTouched = true;
  if (bridges) w.LocalCooldbrige = std::move(bridges);
  return {true, changed};
}

}  // namespace qn7
