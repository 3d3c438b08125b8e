// The requirement texts of the sheets: the base values and why an addition was or was not granted.
// They read the state the last check left: the additions and limits of the check and the markers
// and recorded inputs of the active version object.
#include <cmath>
#include <string_view>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "regulation/regulation_texts.h"

namespace qn7 {

namespace {

// The active version object; error 91 when there is none.
BBRVersionData& Active(BBR_Class& check) {
  BBRVersionData* v = check.VERSIONSDATA();
  if (v == nullptr) Raise(Err::ObjectNotSet);
  return *v;
}

// The name of a building code in the language in use.
std::string ShownCodeName(Integer code) {
  const std::string name = BBR_Class::ByggnadsNamn(code);
  constexpr std::string_view kOther = "Byggnadstyp:";
  if (name.starts_with(kOther)) return RegulationText(kOther) + name.substr(kOther.size());
  return RegulationText(name);
}

// A building code recorded as a Single, as the names take it (halves to even, overflow 6).
std::string CodeName(Single code) { return ShownCodeName(CInt(code)); }

// The addition text of an area or air-flow addition that was granted.
std::string Granted(const char* what, const char* unit, double shown, const char* shownUnit, Single addition) {
  return RegulationText("Tillägg har gjorts för ") + RegulationText(what) + "(" + BBR_Class::Siff_3(shown) + shownUnit + ") => " +
         BBR_Class::Siff_3(addition) + unit;
}

struct FlowFamily {
  Single addition;
  const char* unit;
  Single flow, area, flat, code;
  Single areaMarker, flowMarker, flatMarker, typeMarker;
};

std::string FlowText(const FlowFamily& f) {
  if (f.addition > 0.0f) return Granted("stort luftflöde", f.unit, f.flow, "l/s,m²", f.addition);
  std::string s = RegulationText("Inget tillägg har gjorts för stort luftflöde.");
  if (f.areaMarker != 0.0f) s += RegulationText(" Area är") + BBR_Class::KodText(f.areaMarker, f.area);
  if (f.flowMarker != 0.0f) s += RegulationText(" Flödet är") + BBR_Class::KodText(f.flowMarker, f.flow);
  if (f.flatMarker != 0.0f) s += RegulationText(" Lägenhetsareor är") + BBR_Class::KodText(f.flatMarker, f.flat);
  // A category without any air-flow addition says only that.
  if (f.typeMarker != 0.0f)
    s = RegulationText("Hustypen ") + CodeName(f.code) + RegulationText(" har inget påslag av stort luftflöde");
  return s;
}

std::string AreaText(Single addition, const char* unit, Single grantedArea, Single marker, Single blockedArea) {
  if (addition > 0.0f) return Granted("stor area", unit, grantedArea, "m²", addition);
  if (marker != 0.0f)
    return RegulationText("Inget tillägg har gjorts för stor area. Area är för liten (") + BBR_Class::Siff_3(blockedArea) +
           ")";
  return RegulationText("Inget tillägg har gjorts för stor area.");
}

// Three digits before a three-digit decimal exponent without its sign ("123E002" for 12345):
// the classic pattern "000E000" would have read its E as a literal between digits.
std::string LargeText(double value, bool single) {
  std::string s = single ? Format(static_cast<Single>(value), "000E+000") : Format(value, "000E+000");
  const std::size_t e = s.find("E+");
  if (e != std::string::npos) s.erase(e + 1, 1);
  return s;
}

}  // namespace

std::string BBR_Class::Siff_3(double value) {
  const double x = std::fabs(value);
  if (x == 0.0) return "0";
  // A value that is exactly a Single came in as one and is formatted from its 7 digits.
  const bool single = static_cast<double>(static_cast<Single>(value)) == value;
  const auto format = [&](const char* pattern) {
    return single ? Format(static_cast<Single>(value), pattern) : Format(value, pattern);
  };
  if (x < 0.001) return format("#e+#");
  if (x < 0.1) return format("0.000");
  if (x < 10) return format("0.00");
  if (x < 100) return format("0.0");
  if (x < 10000) return format("0");
  return LargeText(value, single);
}

std::string BBR_Class::KodText(Single limit, Single value) {
  const std::string head =
      limit >= 0.0f ? RegulationText(" högst ") + CStr(limit) : RegulationText(" minst ") + CStr(-limit);
  return head + " (" + Siff_3(value) + ")";
}

std::string BBR_Class::GrundVärdeText_Energi() {
  if (VERSIONSDATA() == nullptr) SetVersion(Version);
  const BBRVersionData& v = Active(*this);
  return RegulationText("Hustypen ") + CodeName(v.Begräns_Flöde_Energi_Value_Byggnads_Kod) +
         RegulationText(" har grundvärde på ") +
         CStr(SpecifikEnergi_Max_UtanTillägg);
}

std::string BBR_Class::GeographicFactorText() const {
  const Single f = Fgeo();
  return f > 0.0f ? CStr(f) : RegulationText("ej angiven");
}

std::string BBR_Class::GrundVärdeText_Effekt() {
  Single f = Fgeo();
  if (f < 1.0f) f = 1.0f;
  const Integer k = CInt(Active(*this).Begräns_Flöde_Energi_Value_Byggnads_Kod);
  const std::string head = RegulationText("Hustypen ") + ShownCodeName(k);
  if (k == 100 || k == 101) return head + RegulationText(" har inget krav på max installerad effekt");
  // The base power computed from the geographic factor, not the stored limit.
  return head + RegulationText(" har grundvärde på ") + Siff_3(4.5 + 1.7 * (static_cast<double>(f) - 1.0));
}

std::string BBR_Class::TilläggsText_Energi_Area() {
  const BBRVersionData& v = Active(*this);
  return AreaText(TillLägg_Area_Energi, " kWh/m²", v.Begräns_Flöde_Energi_Value_ATemp, v.Begräns_Area_Energi_Atemp,
                  v.Begräns_Area_Energi_Value_ATemp);
}

std::string BBR_Class::TilläggsText_Effekt_Area() {
  const BBRVersionData& v = Active(*this);
  return AreaText(TillLägg_Area_Effekt, " kW", v.Begräns_Flöde_Effekt_Value_ATemp, v.Begräns_Area_Effekt_Atemp,
                  v.Begräns_Area_Effekt_Value_ATemp);
}

std::string BBR_Class::TilläggsText_Energi_Flöde() {
  const BBRVersionData& v = Active(*this);
  return FlowText({TillLägg_Flöde_Energi, " kWh/m²", v.Begräns_Flöde_Energi_Value_Flöde,
                   v.Begräns_Flöde_Energi_Value_ATemp, v.Begräns_Flöde_Energi_Value_Lägenhet,
                   v.Begräns_Flöde_Energi_Value_Byggnads_Kod, v.Begräns_Flöde_Energi_Atemp,
                   v.Begräns_Flöde_Energi_Flöde, v.Begräns_Flöde_Energi_Lägenhet, v.Begräns_Flöde_Energi_Hustyp});
}

std::string BBR_Class::TilläggsText_Effekt_Flöde() {
  const BBRVersionData& v = Active(*this);
  return FlowText({TillLägg_Flöde_Effekt, " kW", v.Begräns_Flöde_Effekt_Value_Flöde,
                   v.Begräns_Flöde_Effekt_Value_ATemp, v.Begräns_Flöde_Effekt_Value_Lägenhet,
                   v.Begräns_Flöde_Effekt_Value_Byggnads_Kod, v.Begräns_Flöde_Effekt_Atemp,
                   v.Begräns_Flöde_Effekt_Flöde, v.Begräns_Flöde_Effekt_Lägenhet, v.Begräns_Flöde_Effekt_Hustyp});
}

std::string BBR_Class::TilläggsText_Energi_1() {
  if (!(Luftflöde_Tillskott > 0.0f)) return RegulationText("Inget tillägg har gjorts för stort luftflöde.");
  return RegulationText("Tillägg har gjorts för stort luftflöde(") + Format(Luftflöde_ÄrVärde, "0.00") + "l/s,m²) = " +
         Format(Luftflöde_Tillskott, "0.0") + " kWh/m²";
}

std::string BBR_Class::TilläggsText_Energi_2() { return " "; }

std::string BBR_Class::TilläggsText_Effekt_1() {
  if (!(TillLägg_Area_Effekt > 0.0f)) return RegulationText("Inget tillägg har gjorts för stor ATemp area.");
  return RegulationText("Tillägg har gjorts för stor area(") + Format(projectInput().bv.Bv_Totalyta, "0") + "m²) = " +
         Format(TillLägg_Area_Effekt, "0.0") + " kW";
}

std::string BBR_Class::TilläggsText_Effekt_2() {
  if (!(Luftflöde_DVUT_tillskott > 0.0f)) return RegulationText("Inget tillägg har gjorts för stort luftflöde.");
  return RegulationText("Tillägg har gjorts för stort luftflöde(") + Format(Luftflöde_DVUT_ÄrVärde, "0") + "l/s,m²" +
         RegulationText(")  är ") +
         Format(Luftflöde_DVUT_tillskott, "0.0") + " kW";
}

}  // namespace qn7
