// The parameter sentences of a measure.
#include "economy/measure/parameter_string.h"

#include <array>
#include <string>

#include "economy/measures/cost_groups.h"
#include "runtime/convert.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

const std::string kParamLF = "\n";

// Parameter k as stored, "0" beyond the stored ones; the measure does not grow.
std::string D(TotalAnalysÅtgärdClass& m, Integer k) { return k <= m.DataAntal() ? m.Data(k) : "0"; }

// The share of the building the measure covers, in words; empty for the types without one.
std::string Scope(const TotalAnalysÅtgärdClass& m) {
  Single x = 0.0f;
  switch (m.typ) {
    case 2: x = CSng((static_cast<double>(m.fasad(1)) + m.fasad(2) + m.fasad(3) + m.fasad(4)) / 4.0); break;
    case 3: x = CSng((static_cast<double>(m.fasad(1)) + m.fasad(2) + m.fasad(3) + m.fasad(4) + m.ROOF) / 5.0); break;
    case 4: x = m.ROOF; break;
    default: return "";
  }
  if (x == 0.0f) return "för byggnaden";
  if (x == 1.0f) return "på hela byggnaden";
  return "på " + Format(x, "0%") + " av byggnaden";
}

std::string EnergyUnit(TotalAnalysÅtgärdClass& m, Integer k) {
  const double code = NumValueH(D(m, k));
  if (!(code > -0.5 && code < 25.5)) return "";
  switch (CInt(code)) {
    case 0: return "%";
    case 1: return "MWh/år";
    case 2: return "kWh/m².år";
    default: return "";
  }
}

struct PeriodTexts {
  const char* unit;
  const char* headingA;
  const char* headingB;
  const char* headingC;
  std::array<const char*, 4> summer;  // layout A, per period: weekday day, night, weekend day, night
  std::array<const char*, 4> winter;
  std::array<const char*, 4> seasons;  // layout B: summer day, summer night, winter day, winter night
  std::array<const char*, 4> days;     // layout C: weekday day, night, weekend day, night
};

const PeriodTexts kPeriods[4] = {
    {"", "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)",
     "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)",
     "Olika faktorer vardag/helg (1 = lika .5 = halva värdet)",
     {"Faktor för sommar vardag dag = ", "Faktor för sommar vardag natt = ", "Faktor för sommar helg dag = ",
      "Faktor för sommar helg natt = "},
     {"Faktor för vinter vardag dag = ", "Faktor för vinter vardag natt = ", "Faktor för vinter helg dag = ",
      "Faktor för vinter helg natt = "},
     {"Faktor för sommar dag = ", "Faktor för sommar natt = ", "Faktor för vinter dag = ", "Faktor för vinter natt = "},
     {"Faktor för vardag dag = ", "Faktor för vardag natt = ", "Faktor för helg dag = ", "Faktor för helg natt = "}},
    {"w/m²", "Olika förbukningar sommar/vinter och olika vardag/helg [w/m²]",
     "Olika förbukningar sommar/vinter och olika vardag/helg [w/m²]", "Olika förbukningar vardag/helg [w/m²]",
     {"Värde för sommar vardag dag = ", "Värde för sommar vardag natt = ", "Värde för sommar helg dag = ",
      "Värde för sommar helg natt = "},
     {" Värde för vinter vardag dag = ", " Värde för vinter vardag natt = ", " Värde för vinter helg dag = ",
      " Värde för vinter helg natt = "},
     {"Värde för sommar dag = ", "Värde för sommar natt = ", "Värde för vinter dag = ", "Värde för vinter natt = "},
     {"Värde för vardag dag = ", "Värde för vardag natt = ", "Värde för helg dag = ", "Värde för helg natt = "}},
    {"w/m²", "Olika minskningar av förbukningar sommar/vinter och olika vardag/helg [w/m²]",
     "Olika minskningar av förbukningar sommar/vinter och olika vardag/helg [w/m²]",
     "Olika minskningar av förbukningar vardag/helg [w/m²]",
     {"Minskning för sommar vardag dag = ", "Minskning för sommar vardag natt = ", "Minskning för sommar helg dag = ",
      "Minskning för sommar helg natt = "},
     {" Minskning för vinter vardag dag = ", " Minskning för vinter vardag natt = ",
      " Minskning för vinter helg dag = ", "Minskning för vinter helg natt = "},
     {"Minskning för sommar dag = ", "Minskning för sommar natt = ", "Minskning för vinter dag = ",
      "Minskning för vinter natt = "},
     {"Minskning för vardag dag = ", "Minskning för vardag natt = ", "Minskning för helg dag = ",
      "Minskning för helg natt = "}},
    {"%", "Olika faktorer sommar/vinter och olika vardag/helg [%]", "Olika faktorer sommar/vinter och olika vardag/helg %",
     "Olika faktorer vardag/helg [%]",
     {"Faktor för sommar vardag dag = ", "Faktor för sommar vardag natt = ", "Faktor för sommar helg dag = ",
      "Faktor för sommar helg natt = "},
     {" Faktor för vinter vardag dag = ", " Faktor för vinter vardag natt = ", " Faktor för vinter helg dag = ",
      "F aktor för vinter helg natt = "},
     {"Faktor för sommar dag = ", "Faktor för sommar natt = ", "Faktor för vinter dag = ", "Faktor för vinter natt = "},
     {"Faktor för vardag dag = ", "Faktor för vardag natt = ", "Faktor för helg dag = ", "Faktor för helg natt = "}},
};

// Types 7, 9 and 15, subtypes 1..4: the values per period, by the layout parameters 9 and 10.
std::string PeriodTable(TotalAnalysÅtgärdClass& m) {
  for (Integer k = static_cast<Integer>(m.DataAntal() + 1); k <= 10; ++k) m.Data(k, "");
  const PeriodTexts& t = kPeriods[m.UnderTyp - 1];
  const double F = Val(m.Data(10));
  const double W = Val(m.Data(9));
  const std::string unit = t.unit;
  std::string text;
  if (F == 1.0) {
    text = t.headingA + kParamLF;
    for (Integer p = 1; p <= 4; ++p) {
      text += t.summer[p - 1] + m.Data(p) + unit + t.winter[p - 1] + m.Data(static_cast<Integer>(p + 4)) + unit + kParamLF;
    }
  } else if (F == 0.0 && (W == 0.0 || W == 1.0)) {
    const auto& labels = W == 0.0 ? t.seasons : t.days;
    text = (W == 0.0 ? t.headingB : t.headingC) + kParamLF;
    for (Integer p = 1; p <= 4; ++p) text += labels[p - 1] + m.Data(p) + unit + kParamLF;
  }
  return text;
}

std::string EnvelopeText(TotalAnalysÅtgärdClass& m, const std::string& owner, const std::string& part,
                         const std::string& S, const std::string& U) {
  switch (m.UnderTyp) {
    case 1: return owner + S + " ändras med en faktor " + D(m, 1);
    case 2: return part + S + " komletteras med ett skikt som har uvärde " + D(m, 1) + " W/m²·°C ";
    case 3: return part + S + " ändras så de får ett uvärde på " + D(m, 1) + " W/m²·°C ";
    case 4: return owner + S + " ändras med en procentsiffra på " + D(m, 1) + "%";
    default: return U;
  }
}

}  // namespace

std::string ParameterString(TotalAnalysÅtgärdClass& m) {
  const Integer typ = m.typ;
  const Integer sub = m.UnderTyp;
  if (typ < 1 || typ > 16) return "Odefinierad första index i TotalanalysÅtgärdClass:SetStrings " + std::to_string(typ) + kParamLF;
  const std::string S = Scope(m);
  const std::string U =
      "Odefinierad index i TotalanalysÅtgärdClass:SetStrings " + std::to_string(typ) + ":" + std::to_string(sub);
  const std::string D1 = D(m, 1);
  switch (typ) {
    case 1: {
      std::string text = "Värme-Energin " + S + " ändras med " + D1 + " " + EnergyUnit(m, 5) + kParamLF + "El-Energin " + S +
                         " ändras med " + D(m, 2) + " " + EnergyUnit(m, 6);
      if (NumValueH(D(m, 3)) != 0.0) text += kParamLF + "Kyl-Energin " + S + " ändras med " + D(m, 3) + " " + EnergyUnit(m, 7);
      return text;
    }
    case 2: {
      std::string text;
      switch (sub) {
        case 1: text = "Fasadernas u-värdet " + S + " ändras med en faktor " + D1; break;
        case 2: text = "Fasaderna " + S + " kompletteras med ett skikt som har uvärde " + D1 + " W/m²·°C "; break;
        case 3: text = "Fasaderna " + S + " ändras så de får ett uvärde på " + D1 + " W/m²·°C "; break;
        case 4: text = "Fasadernas u-värdet " + S + " ändras med en procentsiffra på " + D1 + "%"; break;
        default: text = U; break;
      }
      const std::string D2 = D(m, 2);
      return text + kParamLF +
             (NumValueH(D2) == 0.0 ? "Fasaderna " + S + " har samma täthet som tidigare "
                                   : "Fasaderna " + S + " tätas så läckaget blir " + D2 + " % mindre ");
    }
    case 3:
      if (sub != 1) return U;
      return "Fönster " + S + " byts till fönster med följande egenskaper" + kParamLF + "Solfaktor = " + D1 + " -" + kParamLF +
             "Uvärde = " + D(m, 2) + " W/m²·°C " + kParamLF + "Glasandel = " + D(m, 3) + " %";
    case 4: return EnvelopeText(m, "Takets u-värdet ", "Taket ", S, U);
    case 5: return EnvelopeText(m, "Bottenplattans u-värdet ", "Bottenplattan ", S, U);
    case 6:
      switch (sub) {
        case 1: return "Byte av ventilationssystem. Systemet hämtas från fil:" + D1;
        case 2: return "Värmeåtervinning ändras till " + D1 + " % ";
        case 3: return "Luftflöde ändras till " + D1 + " l/s.m² ";
        default: return U;
      }
    case 7: case 9: case 15: return sub >= 1 && sub <= 4 ? PeriodTable(m) : U;
    case 8: return sub == 1 ? "Byte av värmeproduktion. Systemet hämtas från fil:" + D1 : U;
    case 10:
      switch (sub) {
        case 1: return "Innetemperaturen " + S + " ändras med " + D1 + "°C";
        case 2: return "Innetemperaturen " + S + " blir efter åtgärden " + D1 + "°C";
        default: return U;
      }
    case 11:
      switch (sub) {
        case 1: return "Förändring av varmvattenförbrukning ändras med en faktor på " + D1;
        case 2: return "Varmvattenförbrukning " + D1;
        case 3: return "Varmvattenförbrukning ändras till " + D1 + "kWh/m²";
        case 4: return "Varmvattenförbrukning minskas med " + D1 + "%";
        default: return U;
      }
    case 12: case 13: return sub == 1 ? "Fasadernas solskydd " + S + " ändras med en faktor " + D1 : U;
    case 14:
      switch (sub) {
        case 1: return "Lägg till " + D1 + " m² solfångare";
        case 2: return "Ersätt " + D1 + "% av varmvattenproduktionen med solfångarvärme.";
        default: return U;
      }
    default:  // 16
      switch (sub) {
        case 1: return "Tätning av byggnad med faktor på " + D1;
        case 2: return "Tätning av byggnad " + D1;
        case 3: return "Nya värden på luftläckage i byggnad " + D1 + "oms/h";
        case 4: return "Tätning av byggnadens läckage med " + D1 + "%";
        default: return U;
      }
  }
}

}  // namespace qn7
