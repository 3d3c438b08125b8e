#pragma once
// The regulations' standard use of a building in a normal year: its type, the area shares of its
// parts, its flats, and the fixed standard values per type and part (indoor temperatures, air
// flows, solar shading, hot water, activity energy, persons). A building of several parts gets
// the mean of its parts' values weighted by their area shares. Held in memory only.
//
// Every query takes the building type (1..6; -1 for the object's own `ByggnadsIndex`; any other
// type gives the "other" value) and, where the value depends on the part, the part: 1..n selects
// it, 0 asks for the area-weighted mean, any other part gives 0. Weighted queries leave the share
// sum in `AndelArea`(0).
#include <array>
#include <functional>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

class BEN_Class {
 public:
  // 0 none chosen, 1 Småhus ... 6 Högskolor o Universitet.
  Integer ByggnadsIndex = 0;
  // The entry of the dialog's variant list.
  Integer Version = 0;
  std::string BEN_Version = "1.0";

  bool Active() const { return ByggnadsIndex > 0; }

  // Element access, error 9 outside the ranges: shares of parts 1..4 in per cent (0 the last
  // share sum), flats per size class 1..5 (0 neither shown nor counted), hot-water factors of
  // months 1..12.
  Single& AndelArea(int i);
  Single AndelArea(int i) const;
  Single& AntalLägenheter(int i);
  Single AntalLägenheter(int i) const;
  Single HW_MonthValue(int i) const;

  // Takes the source's type, monthly factors, flats and shares; the rest stays.
  void CopyOf(const BEN_Class& source);

  std::string ByggnadstypsNamn(Integer type) const;
  // The name of part `part` of types 4..6; "OdefDel:<type>:" for any other pair.
  std::string BrukarAreadelsNamn(Integer type, Integer part) const;

  // Fills the standard-use dialog (BType, BenVariant, AntalLägenheter(1..5), AreaAndel(1..4)),
  // then runs its BType_Click handler.
  void DrawForm(FormAccess& form, const std::function<void()>& BType_Click = {});

  // ---- Values per building type -------------------------------------------------------------
  Single AntalRumsTyper(Integer type) const;
  Single Innetemperatur_Tid(Integer type) const;  // hours per day
  Single BörtemperaturKyla(Integer type) const;  // degC
  Single Luftflöde_DriftTid(Integer type) const;
  Single Luftflöde_ForceringsTid(Integer type, Integer unused = 0) const;
  Single Solavskärmning(Integer type) const;
  Single Solavskärmning_Fast(Integer type) const;
  Single Verksamhetssenergi_AndelTillVärme(Integer type) const;
  Single PersonNärvaro(Integer type) const;
  bool PersonNärvaro_HelgUppdelning(Integer type) const;
  Single Vädringspåslag(Integer type) const;

  // ---- Values per part ---------------------------------------------------------------------
  Single Innetemperatur(Integer type, Integer part);  // degC, in use
  Single Innetemperatur_EjDrift(Integer type, Integer part);  // degC, nobody present
  Single Luftflöde(Integer type, Integer part);
  bool Luftflöde_Forcering_Finns(Integer type, Integer part) const;
  Single Luftflöde_Forcering(Integer type, Integer part);
  // Types 1 and 2: persons per flat of size class `part` 1..5, 0 the whole building's persons;
  // from type 3 on persons per m².
  Single AntalPersoner(Integer type, Integer part);
  Single PersonVärmePerPerson(Integer type, Integer part);

  // The building's persons; `area` -1 takes the project's total floor area.
  Single AntalPersoner_Totalt(Single area);

 private:
  struct PartRow;
  Integer Resolve(Integer type) const { return type == -1 ? ByggnadsIndex : type; }
  // The value of `part` from the parts' values of types 4..6, or the area-weighted mean for
  // part 0 (weighted with `weights` where given, else with the parts' values).
  Single PartValue(Integer type, Integer part, const std::array<Single, 4>& values,
                   const std::array<Single, 4>* weights = nullptr);
  Single ByPart(Integer type, Integer part, const PartRow& row);
  // Stores the share sum of parts 1..n in AndelArea(0) and gives it.
  Single ShareSum(int n);

  std::array<Single, 13> hwMonthValue_{0.0f, 1.14f, 1.17f, 1.14f, 1.1f, 0.9f, 0.85f,
                                       0.7f, 0.75f, 0.95f, 1.1f, 1.14f, 1.16f};
  std::array<Single, 6> antalLägenheter_{};
  std::array<Single, 5> andelArea_{};
};

}  // namespace qn7
