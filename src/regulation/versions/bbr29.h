#pragma once
// The regulation version of 2020 and on (29, and the objects that serve 30 and 31..33): the
// requirement is a primary-energy number with a weighting factor per energy carrier and the
// site's geographic adjustment factor Fgeo; the installed-power limit grows with Fgeo, and the
// air-flow and area additions are computed here with a record of why each was or was not granted
// (the Begräns_ fields, which the requirement texts read).
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "model/regulation/bbr_version_data.h"

namespace qn7 {

class BBR29 : public BBRVersionData {
 public:
  // Energy carriers 0..30; 1..22 are named, 0 takes every name the table lacks.
  static constexpr int kCarriers = 30;
  static constexpr int kNamedCarriers = 22;
  // The requirement text table: rows 1..7, columns 0..4.
  static constexpr int kTextRows = 7;
  static constexpr int kTextColumns = 5;

  // Fills the factor and text tables. The user's own factors are left as they are.
  BBR29();
  std::unique_ptr<BBRVersionData> Clone() const override;

  Integer ZonNr(const std::string& name) override;
  std::string ZonNamn(Integer n) override;
  Integer BuildNr() override;
  std::string BuildNamn(Integer n) override;

  // By carrier name (compared upper-cased; unknown names and "INGET BRÄNSLE" are carrier 0).
  // With `own` 0 and the user's choice of own factors (UseStandard not 1) the user's TAL / Vikt
  // answer; otherwise this version's table.
  Single Primärenergifaktor(const std::string& name, Integer own = 0) override;
  Single Viktningsfaktor(const std::string& name) override { return Viktningsfaktor(name, 0); }
  Single Viktningsfaktor(const std::string& name, Integer own);
  // Write this version's own table; "INGET BRÄNSLE" writes nothing, an unknown name carrier 0.
  void SetPrimärenergifaktor(const std::string& name, Single value) override;
  // By carrier number; 0 outside 1..22.
  Single PrimärenergifaktorNr(Integer n, Integer own) override;
  Single ViktningsfaktorNr(Integer n, bool own = false) override;
  // The carrier number of a name as the tables read it (0 for an unknown name).
  static int CarrierOf(const std::string& name);

  // Error 9 outside rows 1..7, columns 0..4.
  std::string BBRTEXT(Integer row, Integer column) override;
  void SetBBRTable();

  // Limits by building-case code. 9999: no requirement. A code the tables lack gives a negative
  // marker formed in 16-bit arithmetic (error 6 when it overflows); the power limit gives 0.
  static Single GetMaxPrimärenergital(Integer code);
  static Single GetMaxInstalleradEffekt(Integer code, Single fgeo);
  Single U_medel(Integer code, Integer zone) override;
  static Single Luftläckage(Integer code, Integer zone);

  // Additions; each records its arguments and the reasons that blocked it in the Begräns_ fields.
  Single Get_TillLägg_Area_Energi(Integer code, Single unused, Single atemp);
  Single Get_TillLägg_Flöde_Energi(Integer code, Single q, Single area, Single flatArea);
  Single Get_TillLägg_Area_Effekt(Integer code, Single atemp);
  Single Get_TillLägg_Flöde_Effekt(Integer code, Single q, Single atemp, Single flatArea);
  static Single Get_ÖverArea(Single area);
  // Flow above 0.35 l/s,m²; with `flag` 1 at most 0.65.
  static Single Get_ÖverLuftflöde(Single q, Integer flag);

  // The requirement side of the check, written into `Mother`; says so and does nothing without one.
  void Calc() override;
  // The size, heating and zone rules and the cooling multipliers, for what the owner's switches
  // leave to the version. Calc ends with them; an owner that runs them before it forms the
  // building-case code gets them in the same check.
  void AutoRules() override;
  // Fgeo as the last Calc took it from the owner.
  Single Fgeo() const { return fgeo_; }
  // For limits asked before a check has run (the settings window's requirement lines).
  void SetFgeo(Single fgeo) { fgeo_ = fgeo; }

  // The result window's regulation frame (bbr29_frame.cpp).
  void FillForm(FormAccess& window) override;
  void MoveInForm_Actual(FormAccess& window, Integer Index) override;
  void MoveInForm_Demand(FormAccess& window, Integer Index) override;

 private:
  std::array<Single, kCarriers + 1> primärenergifaktor_{};
  std::array<Single, kCarriers + 1> viktningsfaktor_{};
  std::array<std::array<std::string, kTextColumns>, kTextRows> bbrText_;
  Single fgeo_ = 0.0f;
};

// A new object for regulation version `version` (29..33): one class and one set of tables serve
// them all, so every object reports version 29.
std::unique_ptr<BBRVersionData> MakeBBR29(Integer version);

}  // namespace qn7
