#pragma once
// The object of one regulation version (one class per range of versions, src/regulation): it
// knows the version's zones, building types, limits and additions, writes the requirement side of
// the check into its owner (`Mother`) and fills the result window's regulation frame. The owner
// and the windows reach every version through this one interface; a member that a version does
// not have raises error 438, as a call by name on such an object did.
#include <memory>
#include <string>

#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

class BBR_Class;
class FormAccess;

class BBRVersionData {
 public:
  virtual ~BBRVersionData() = default;
  // A copy for a copied owner; the owner points its `Mother` at itself when it selects it.
  virtual std::unique_ptr<BBRVersionData> Clone() const = 0;

  // The owner; not owning. Set by the owner whenever it hands the object out.
  BBR_Class* Mother = nullptr;
  std::string Namn;
  Integer Version = 0;
  Integer MaxZon = 0;
  Integer MinZon = 0;
  bool BBRTEXTEXIST = false;
  Single Max_TillåtenEffekt = 0.0f;
  Single Max_PrimärEnergital = 0.0f;

  // Why an addition was or was not granted (markers) and the arguments of its last call.
  Single Begräns_Area_Effekt_Atemp = 0.0f;
  Single Begräns_Flöde_Effekt_Hustyp = 0.0f;
  Single Begräns_Flöde_Effekt_Atemp = 0.0f;
  Single Begräns_Flöde_Effekt_Flöde = 0.0f;
  Single Begräns_Flöde_Effekt_Lägenhet = 0.0f;
  Single Begräns_Area_Energi_Atemp = 0.0f;
  Single Begräns_Flöde_Energi_Hustyp = 0.0f;
  Single Begräns_Flöde_Energi_Atemp = 0.0f;
  Single Begräns_Flöde_Energi_Flöde = 0.0f;
  Single Begräns_Flöde_Energi_Lägenhet = 0.0f;
  Single Begräns_Area_Effekt_Value_ATemp = 0.0f;
  Single Begräns_Area_Effekt_Value_Byggnads_Kod = 0.0f;
  Single Begräns_Flöde_Effekt_Value_Byggnads_Kod = 0.0f;
  Single Begräns_Flöde_Effekt_Value_Flöde = 0.0f;
  Single Begräns_Flöde_Effekt_Value_ATemp = 0.0f;
  Single Begräns_Flöde_Effekt_Value_Lägenhet = 0.0f;
  Single Begräns_Area_Energi_Value_ATemp = 0.0f;
  Single Begräns_Area_Energi_Value_Byggnads_Kod = 0.0f;
  Single Begräns_Flöde_Energi_Value_Byggnads_Kod = 0.0f;
  Single Begräns_Flöde_Energi_Value_Flöde = 0.0f;
  Single Begräns_Flöde_Energi_Value_ATemp = 0.0f;
  Single Begräns_Flöde_Energi_Value_Lägenhet = 0.0f;

  // Names. Versions without zone names ignore `name` and give their number of zones.
  virtual Integer ZonNr(const std::string& name) = 0;
  virtual std::string ZonNamn(Integer n) = 0;
  virtual Integer BuildNr() = 0;
  virtual std::string BuildNamn(Integer n) = 0;

  // Factors per energy carrier by name ("El", the fuels' names) or by carrier number 1..22.
  virtual Single Primärenergifaktor(const std::string& name, Integer own = 0) = 0;
  virtual void SetPrimärenergifaktor(const std::string& /*name*/, Single /*value*/) { Unsupported(); }
  virtual Single PrimärenergifaktorNr(Integer /*n*/, Integer /*own*/) { return Unsupported(); }
  virtual Single Viktningsfaktor(const std::string& /*name*/) { return Unsupported(); }
  virtual Single ViktningsfaktorNr(Integer /*n*/, bool /*own*/ = false) { return Unsupported(); }

  // The requirement text table, rows 1..7, columns 0..4 (where BBRTEXTEXIST).
  virtual std::string BBRTEXT(Integer /*row*/, Integer /*column*/) { Unsupported(); return {}; }
  // The highest mean U-value of building code `code` in zone `zone`, W/m² K.
  virtual Single U_medel(Integer code, Integer zone) = 0;

  // The version's automatic rules (size class, electric heating, zone from the climate site) and
  // its cooling multipliers, written into `Mother`. The owner runs them before it forms the
  // building code and the cooling values, so that one check judges by its own settings.
  virtual void AutoRules() {}
  // The requirement side of the check, written into `Mother`.
  virtual void Calc() = 0;
  // The result window's regulation frame and its help box.
  virtual void FillForm(FormAccess& window) = 0;
  virtual void MoveInForm_Actual(FormAccess& window, Integer Index) = 0;
  virtual void MoveInForm_Demand(FormAccess& window, Integer Index) = 0;

 protected:
  [[noreturn]] static Single Unsupported() { Raise(Err::ObjectDoesntSupport); }
};

}  // namespace qn7
