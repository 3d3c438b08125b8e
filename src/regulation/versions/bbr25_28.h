#pragma once
// The regulation versions 25 to 28 (BBR 25 of 2017 to BBR 28 of 2019). They share their limits,
// additions, carrier factors and presentation; what differs between them (name, zone names, where
// zones are forced to 1, the energy air-flow addition of multi-dwelling buildings and one
// requirement text) is looked up by version in one place.
//
// Building codes: 100 × (building type + 1) + 10 × size class + electric heating, with type 0
// one-family house, 1 multi-dwelling building, 2 premises; size 0 the small class (under 50 m²,
// or small flats), 1 normal.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "model/regulation/bbr_version_data.h"

namespace qn7 {

class BBR25_28 : public BBRVersionData {
 public:
  // `version` 25..28; any other raises error 5.
  explicit BBR25_28(Integer version);

  std::unique_ptr<BBRVersionData> Clone() const override;

  // Versions 25..27 have no zones by name: they answer 4 whatever the name; 28 reads I..IV.
  Integer ZonNr(const std::string& name) override;
  std::string ZonNamn(Integer n) override;
  Integer BuildNr() override { return 3; }
  std::string BuildNamn(Integer n) override;

  // By carrier name (upper-cased; unknown names and "INGET BRÄNSLE" are carrier 0). With `own` 0
  // the program-wide factors decide whether the version's table or the user's TAL answers.
  Single Primärenergifaktor(const std::string& name, Integer own = 0) override;
  // Writes the version's own factor. The pellets carrier is written under its name with a point
  // ("1,5" with a comma, as it is read, is no carrier here and writes carrier 0).
  void SetPrimärenergifaktor(const std::string& name, Single value) override;
  // Carriers 1..22; 0 outside.
  Single PrimärenergifaktorNr(Integer nr, Integer own) override;

  // Rows 1..7, columns 0..4; error 9 outside.
  std::string BBRTEXT(Integer row, Integer column) override;

  // Limits per building code. A code outside the version's table gives a negative marker (0 for
  // the power) instead of a limit; 9999 means no requirement. Markers overflow as 16-bit numbers.
  static Single GetMaxPrimärenergital(Integer code);  // kWh/m² Atemp and year
  static Single GetMaxInstalleradEffekt(Integer code, Single Fgeo);  // kW; Fgeo below 1 counts as 1
  Single U_medel(Integer code, Integer zone) override;  // W/m² K
  Single Luftläckage(Integer code, Integer zone);  // l/s per m²

  Single Get_TillLägg_Flöde_Energi(Integer code, Single flow, Single area, Single flatArea);
  Single Get_TillLägg_Area_Effekt(Integer code, Single area);
  Single Get_TillLägg_Flöde_Effekt(Integer code, Single flow, Single area, Single flatArea);

  static Single Get_ÖverArea(Single area);
  // The flow above 0.35 l/s per m², at most 0.65 when `cap` is 1.
  static Single Get_ÖverLuftflöde(Single flow, Integer cap);

  // The requirement side of the check, written into Mother (error 91 without one).
  void Calc() override;
  // The owner's inputs that follow from the run while their automatic switches are on (electric
  // heating, size class, climate zone) and the cooling multipliers. Calc ends with it; a caller
  // may run it before the limits so that they use this run's figures.
  void ApplyAutomaticInputs();
  void AutoRules() override { ApplyAutomaticInputs(); }

  // The geographic factor that the power additions use; Calc takes it from the owner.
  Single Fgeo() const { return fgeo_; }
  void SetFgeo(Single Fgeo) { fgeo_ = Fgeo; }

  // The requirement table and the result window's frame (bbr25_28_frame.cpp).
  void SetBBRTable();
  void FillForm(FormAccess& window) override;
  void MoveInForm_Actual(FormAccess& window, Integer Index) override;
  void MoveInForm_Demand(FormAccess& window, Integer Index) override;

  static constexpr int kCarriers = 30;

 private:
  BBR_Class& Owner() const;

  std::array<std::array<std::string, 5>, 8> table_;  // [row 1..7][column 0..4]
  std::array<Single, kCarriers + 1> factors_{};
  Single fgeo_ = 0.0f;
};

// A new object of regulation version `version` (25..28), without an owner.
std::unique_ptr<BBRVersionData> MakeBBR25_28(Integer version);

}  // namespace qn7
