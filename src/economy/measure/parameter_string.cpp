// The parameter sentences of a measure.
#include "economy/measure/parameter_string.h"

#include <array>
#include <string>

#include "economy/measures/cost_groups.h"
#include "economy/measures/descriptions.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

// Turns a measure's type, subtype and stored parameters into Swedish or English sentences.
// ParameterString refuses unknown types, prepares the pieces many types share (the share of the
// building, the text for an unknown subtype, the first parameter), and then picks the wording by
// type and subtype. Parameters are read through D and Shown, which stand in "0" for a missing one;
// PeriodTable instead widens the measure first and is the one place here that writes to it. The
// language is asked for at each sentence part, so nothing is kept between calls.
const std::string kParamLF = "\n";

// The sentence part in the language in use.
std::string ParamL(const char* swedish, const char* english) { return IsEnglishLanguage() ? english : swedish; }

// Parameter k as stored, "0" beyond the stored ones; the measure does not grow.
std::string D(TotalAnalysÅtgärdClass& m, Integer k) { return k <= m.DataAntal() ? m.Data(k) : "0"; }
// The same in a sentence, a number with the system's decimal sign.
std::string Shown(TotalAnalysÅtgärdClass& m, Integer k) { return ParameterAsShown(D(m, k)); }

// The share of the building the measure covers, in words; empty for the types without one.
std::string Scope(const TotalAnalysÅtgärdClass& m) {
  // Stays a fraction from 0 to 1 as long as the stored shares do, since each case is a plain mean
  // or a single share.
  Single x = 0.0f;
  switch (m.typ) {
    // The cast on the first term makes the whole sum run in double, with one rounding to Single at
    // the end. Facades 1, 1, 0, 0 give 2 / 4 = 0.5, shown as 50%; four full facades give exactly
    // 1, which the comparison below relies on.
    case 2: x = CSng((static_cast<double>(m.fasad(1)) + m.fasad(2) + m.fasad(3) + m.fasad(4)) / 4.0); break;
    // The roof weighs as much as one facade: four full facades and no roof give 4 / 5 = 0.8, shown
    // as 80%.
    case 3: x = CSng((static_cast<double>(m.fasad(1)) + m.fasad(2) + m.fasad(3) + m.fasad(4) + m.ROOF) / 5.0); break;
    case 4: x = m.ROOF; break;
    default: return "";
  }
  // Exactly 0 gets a neutral phrase in place of "0%".
  if (x == 0.0f) return ParamL("för byggnaden", "for the building");
  // An exact comparison: a share just under 1, such as 0.999, goes on to the percent form and is
  // rounded there to 100%.
  if (x == 1.0f) return ParamL("på hela byggnaden", "on the whole building");
  return ParamL("på ", "on ") + Format(x, "0%") + ParamL(" av byggnaden", " of the building");
}

// Parameter k holds a code for the unit, not the unit's text. It is read through D, so a measure
// that does not store it gets code 0 and thereby "%".
std::string EnergyUnit(TotalAnalysÅtgärdClass& m, Integer k) {
  const double code = NumValueH(D(m, k));
  // Checked before CInt so that a huge typed number never reaches the conversion to Integer.
  // Written as a negated range, it also turns away a NaN, which fails both comparisons. Codes from
  // 3 up that pass still end in the default below, with no unit.
  if (!(code > -0.5 && code < 25.5)) return "";
  switch (CInt(code)) {
    case 0: return "%";
    case 1: return ParamL("MWh/år", "MWh/year");
    case 2: return ParamL("kWh/m².år", "kWh/m².year");
    default: return "";
  }
}

// The wording of one subtype in one language. The array positions follow the parameter numbers, so
// moving a label puts it in front of another period's value.
struct PeriodTexts {
  // Written directly after each value with no space between; empty for plain factors.
  const char* unit;
  // Used when parameter 10 is 1: season and part of the week both matter, and eight values are
  // shown.
  const char* headingA;
  // Used when parameters 10 and 9 are both 0: four values, by season.
  const char* headingB;
  // Used when parameter 10 is 0 and parameter 9 is 1: four values, by part of the week.
  const char* headingC;
  std::array<const char*, 4> summer;  // layout A, per period: weekday day, night, weekend day, night
  // These labels begin with a space because each follows the summer value on the same line; they
  // go with parameters 5 to 8.
  std::array<const char*, 4> winter;
  std::array<const char*, 4> seasons;  // layout B: summer day, summer night, winter day, winter night
  std::array<const char*, 4> days;     // layout C: weekday day, night, weekend day, night
};

// Indexed by subtype - 1: plain factors, values in W/m², reductions in W/m², factors in percent.
// The English table must keep the same row order, since one index serves both.
const PeriodTexts kPeriods[4] = {
    {"", "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)",
     "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)",
     "Olika faktorer vardag/helg (1 = lika .5 = halva värdet)",
     {"Faktor för sommar vardag dag = ", "Faktor för sommar vardag natt = ", "Faktor för sommar helg dag = ",
      "Faktor för sommar helg natt = "},
     {" Faktor för vinter vardag dag = ", " Faktor för vinter vardag natt = ", " Faktor för vinter helg dag = ",
      " Faktor för vinter helg natt = "},
     {"Faktor för sommar dag = ", "Faktor för sommar natt = ", "Faktor för vinter dag = ", "Faktor för vinter natt = "},
     {"Faktor för vardag dag = ", "Faktor för vardag natt = ", "Faktor för helg dag = ", "Faktor för helg natt = "}},
    {"W/m²", "Olika förbrukningar sommar/vinter och olika vardag/helg [W/m²]",
     "Olika förbrukningar sommar/vinter och olika vardag/helg [W/m²]", "Olika förbrukningar vardag/helg [W/m²]",
     {"Värde för sommar vardag dag = ", "Värde för sommar vardag natt = ", "Värde för sommar helg dag = ",
      "Värde för sommar helg natt = "},
     {" Värde för vinter vardag dag = ", " Värde för vinter vardag natt = ", " Värde för vinter helg dag = ",
      " Värde för vinter helg natt = "},
     {"Värde för sommar dag = ", "Värde för sommar natt = ", "Värde för vinter dag = ", "Värde för vinter natt = "},
     {"Värde för vardag dag = ", "Värde för vardag natt = ", "Värde för helg dag = ", "Värde för helg natt = "}},
    {"W/m²", "Olika minskningar av förbrukningar sommar/vinter och olika vardag/helg [W/m²]",
     "Olika minskningar av förbrukningar sommar/vinter och olika vardag/helg [W/m²]",
     "Olika minskningar av förbrukningar vardag/helg [W/m²]",
     {"Minskning för sommar vardag dag = ", "Minskning för sommar vardag natt = ", "Minskning för sommar helg dag = ",
      "Minskning för sommar helg natt = "},
     {" Minskning för vinter vardag dag = ", " Minskning för vinter vardag natt = ",
      " Minskning för vinter helg dag = ", " Minskning för vinter helg natt = "},
     {"Minskning för sommar dag = ", "Minskning för sommar natt = ", "Minskning för vinter dag = ",
      "Minskning för vinter natt = "},
     {"Minskning för vardag dag = ", "Minskning för vardag natt = ", "Minskning för helg dag = ",
      "Minskning för helg natt = "}},
    {"%", "Olika faktorer sommar/vinter och olika vardag/helg [%]", "Olika faktorer sommar/vinter och olika vardag/helg %",
     "Olika faktorer vardag/helg [%]",
     {"Faktor för sommar vardag dag = ", "Faktor för sommar vardag natt = ", "Faktor för sommar helg dag = ",
      "Faktor för sommar helg natt = "},
     {" Faktor för vinter vardag dag = ", " Faktor för vinter vardag natt = ", " Faktor för vinter helg dag = ",
      " Faktor för vinter helg natt = "},
     {"Faktor för sommar dag = ", "Faktor för sommar natt = ", "Faktor för vinter dag = ", "Faktor för vinter natt = "},
     {"Faktor för vardag dag = ", "Faktor för vardag natt = ", "Faktor för helg dag = ", "Faktor för helg natt = "}},
};

// The same in English, in the same order.
const PeriodTexts kPeriodsEnglish[4] = {
    {"", "Different factors summer/winter and working day/weekend (1 = equal, .5 = half the value)",
     "Different factors summer/winter and working day/weekend (1 = equal, .5 = half the value)",
     "Different factors working day/weekend (1 = equal, .5 = half the value)",
     {"Factor for summer, working day, day = ", "Factor for summer, working day, night = ", "Factor for summer, weekend, day = ", "Factor for summer, weekend, night = "},
     {" Factor for winter, working day, day = ", " Factor for winter, working day, night = ", " Factor for winter, weekend, day = ", " Factor for winter, weekend, night = "},
     {"Factor for summer, day = ", "Factor for summer, night = ", "Factor for winter, day = ", "Factor for winter, night = "},
     {"Factor for working day, day = ", "Factor for working day, night = ", "Factor for weekend, day = ", "Factor for weekend, night = "}},
    {"W/m²", "Different uses summer/winter and working day/weekend [W/m²]",
     "Different uses summer/winter and working day/weekend [W/m²]",
     "Different uses working day/weekend [W/m²]",
     {"Value for summer, working day, day = ", "Value for summer, working day, night = ", "Value for summer, weekend, day = ", "Value for summer, weekend, night = "},
     {" Value for winter, working day, day = ", " Value for winter, working day, night = ", " Value for winter, weekend, day = ", " Value for winter, weekend, night = "},
     {"Value for summer, day = ", "Value for summer, night = ", "Value for winter, day = ", "Value for winter, night = "},
     {"Value for working day, day = ", "Value for working day, night = ", "Value for weekend, day = ", "Value for weekend, night = "}},
    {"W/m²", "Different reductions of the use summer/winter and working day/weekend [W/m²]",
     "Different reductions of the use summer/winter and working day/weekend [W/m²]",
     "Different reductions of the use working day/weekend [W/m²]",
     {"Reduction for summer, working day, day = ", "Reduction for summer, working day, night = ", "Reduction for summer, weekend, day = ", "Reduction for summer, weekend, night = "},
     {" Reduction for winter, working day, day = ", " Reduction for winter, working day, night = ", " Reduction for winter, weekend, day = ", " Reduction for winter, weekend, night = "},
     {"Reduction for summer, day = ", "Reduction for summer, night = ", "Reduction for winter, day = ", "Reduction for winter, night = "},
     {"Reduction for working day, day = ", "Reduction for working day, night = ", "Reduction for weekend, day = ", "Reduction for weekend, night = "}},
    {"%", "Different factors summer/winter and working day/weekend [%]",
     "Different factors summer/winter and working day/weekend [%]",
     "Different factors working day/weekend [%]",
     {"Factor for summer, working day, day = ", "Factor for summer, working day, night = ", "Factor for summer, weekend, day = ", "Factor for summer, weekend, night = "},
     {" Factor for winter, working day, day = ", " Factor for winter, working day, night = ", " Factor for winter, weekend, day = ", " Factor for winter, weekend, night = "},
     {"Factor for summer, day = ", "Factor for summer, night = ", "Factor for winter, day = ", "Factor for winter, night = "},
     {"Factor for working day, day = ", "Factor for working day, night = ", "Factor for weekend, day = ", "Factor for weekend, night = "}},
};

// Types 7, 9 and 15, subtypes 1..4: the values per period, by the layout parameters 9 and 10.
std::string PeriodTable(TotalAnalysÅtgärdClass& m) {
  // Adds only the missing places, in rising order: with 8 stored, 9 and 10 are added; with ten or
  // more nothing is written. The reads below call Data directly, without D's guard, so all ten
  // must exist by then.
  for (Integer k = static_cast<Integer>(m.DataAntal() + 1); k <= 10; ++k) m.Data(k, "");
  // The subtype is not checked here; the caller lets only 1 to 4 through, which keeps the index
  // within the four rows.
  const PeriodTexts& t = (IsEnglishLanguage() ? kPeriodsEnglish : kPeriods)[m.UnderTyp - 1];
  // F decides first: at 1 the table has eight values and W is not looked at. At 0, W chooses
  // between seasons (0) and part of the week (1).
  const double F = Val(m.Data(10));
  const double W = Val(m.Data(9));
  const std::string unit = t.unit;
  std::string text;
  if (F == 1.0) {
    // kParamLF being a std::string is what makes this a concatenation; two character pointers
    // could not be added.
    text = t.headingA + kParamLF;
    // Each line pairs a summer value with the winter value four places on: p = 2 shows parameter 2
    // for a summer weekday night and parameter 6 for a winter weekday night.
    for (Integer p = 1; p <= 4; ++p) {
      text += t.summer[p - 1] + ParameterAsShown(m.Data(p)) + unit + t.winter[p - 1] +
              ParameterAsShown(m.Data(static_cast<Integer>(p + 4))) + unit + kParamLF;
    }
  } else if (F == 0.0 && (W == 0.0 || W == 1.0)) {
    // Both layouts read parameters 1 to 4, but with another meaning: parameter 3 is winter day by
    // season and weekend day by part of the week.
    const auto& labels = W == 0.0 ? t.seasons : t.days;
    text = (W == 0.0 ? t.headingB : t.headingC) + kParamLF;
    for (Integer p = 1; p <= 4; ++p) text += labels[p - 1] + ParameterAsShown(m.Data(p)) + unit + kParamLF;
  }
  // Other layout values, such as 2 in parameter 10, leave the text empty, without even a heading.
  return text;
}

// Shared by the roof and the ground slab. owner is the subject when the U-value itself changes
// (subtypes 1 and 4), part when the building part does (2 and 3); both must bring their own
// trailing space. U is handed back unchanged for an unknown subtype.
std::string EnvelopeText(TotalAnalysÅtgärdClass& m, const std::string& owner, const std::string& part,
                         const std::string& S, const std::string& U) {
  switch (m.UnderTyp) {
    case 1: return owner + S + ParamL(" ändras med en faktor ", " changes by a factor of ") + Shown(m, 1);
    case 2:
      return part + S + ParamL(" kompletteras med ett skikt som har U-värde ", " gets an added layer of U-value ") + Shown(m, 1) +
             " W/m²·°C ";
    case 3: return part + S + ParamL(" ändras så de får ett U-värde på ", " changes to a U-value of ") + Shown(m, 1) + " W/m²·°C ";
    case 4: return owner + S + ParamL(" ändras med en procentsiffra på ", " changes by ") + Shown(m, 1) + "%";
    default: return U;
  }
}

}  // namespace

// Each branch returns its finished text. The common pieces are made before the switch, whether or
// not the type uses them, and none of them changes the measure.
std::string ParameterString(TotalAnalysÅtgärdClass& m) {
  const Integer typ = m.typ;
  const Integer sub = m.UnderTyp;
  // Because only 1 to 16 pass, the switch's default can stand for type 16 alone. A new type needs
  // both this limit and its own case, or it would get the sealing sentences.
  if (typ < 1 || typ > 16)
    return ParamL("Odefinierad första index i TotalanalysÅtgärdClass:SetStrings ", "Undefined type of measure ") +
           std::to_string(typ) + kParamLF;
  // Empty for types other than 2, 3 and 4, so the sentences of types 1, 5, 10, 12 and 13 that
  // insert it name no share.
  const std::string S = Scope(m);
  // Ends in type and subtype, such as "7:9" for type 7 with subtype 9.
  const std::string U = ParamL("Odefinierad index i TotalanalysÅtgärdClass:SetStrings ", "Undefined subtype of measure ") +
                        std::to_string(typ) + ":" + std::to_string(sub);
  const std::string D1 = Shown(m, 1);
  switch (typ) {
    // The subtype plays no part here. Parameters 1 to 3 are the changes in heat, electricity and
    // cooling, and 5 to 7 the unit codes in the same order: parameter 1 = 20 with parameter 5 = 1
    // reads as 20 MWh per year.
    case 1: {
      const std::string by = ParamL(" ändras med ", " changes by ");
      std::string text = ParamL("Värmeenergin ", "The heat energy ") + S + by + D1 + " " + EnergyUnit(m, 5) + kParamLF +
                         ParamL("Elenergin ", "The electrical energy ") + S + by + Shown(m, 2) + " " + EnergyUnit(m, 6);
      // Cooling is mentioned only when it changes; with fewer than three parameters stored, D
      // gives "0" and the line is left out. The line feed goes in front, so the text never ends
      // with one.
      if (NumValueH(D(m, 3)) != 0.0)
        text += kParamLF + ParamL("Kylenergin ", "The cooling energy ") + S + by + Shown(m, 3) + " " + EnergyUnit(m, 7);
      return text;
    }
    // Two independent sentences: the U-value by subtype, then the airtightness from parameter 2.
    // The cases set text rather than return, so the second line follows even an unknown subtype.
    case 2: {
      std::string text;
      switch (sub) {
        case 1: text = ParamL("Fasadernas U-värde ", "The U-value of the facades ") + S + ParamL(" ändras med en faktor ", " changes by a factor of ") + D1; break;
        case 2:
          text = ParamL("Fasaderna ", "The facades ") + S +
                 ParamL(" kompletteras med ett skikt som har U-värde ", " get an added layer of U-value ") + D1 + " W/m²·°C ";
          break;
        case 3:
          text = ParamL("Fasaderna ", "The facades ") + S + ParamL(" ändras så de får ett U-värde på ", " change to a U-value of ") + D1 +
                 " W/m²·°C ";
          break;
        case 4: text = ParamL("Fasadernas U-värde ", "The U-value of the facades ") + S + ParamL(" ändras med en procentsiffra på ", " changes by ") + D1 + "%"; break;
        default: text = U; break;
      }
      const std::string D2 = Shown(m, 2);
      // A missing parameter 2 counts as 0 and reads as unchanged airtightness.
      return text + kParamLF +
             (NumValueH(D(m, 2)) == 0.0
                  ? ParamL("Fasaderna ", "The facades ") + S + ParamL(" har samma täthet som tidigare ", " keep their airtightness ")
                  : ParamL("Fasaderna ", "The facades ") + S + ParamL(" tätas så läckaget blir ", " are sealed so that the leakage is ") +
                        D2 + ParamL(" % mindre ", " % smaller "));
    }
    // Here the U-value is parameter 2, not 1 as for the other envelope types; parameter 1 is the
    // solar factor and 3 the glazed share.
    case 3:
      if (sub != 1) return U;
      return ParamL("Fönster ", "The windows ") + S +
             ParamL(" byts till fönster med följande egenskaper", " are replaced by windows with these properties") + kParamLF +
             ParamL("Solfaktor = ", "Solar factor = ") + D1 + " -" + kParamLF + ParamL("U-värde = ", "U-value = ") + Shown(m, 2) +
             " W/m²·°C " + kParamLF + ParamL("Glasandel = ", "Glazed share = ") + Shown(m, 3) + " %";
    case 4: return EnvelopeText(m, ParamL("Takets U-värde ", "The U-value of the roof "), ParamL("Taket ", "The roof "), S, U);
    case 5:
      return EnvelopeText(m, ParamL("Bottenplattans U-värde ", "The U-value of the ground slab "),
                          ParamL("Bottenplattan ", "The ground slab "), S, U);
    case 6:
      switch (sub) {
        case 1:
          // The file name is taken through D rather than D1, so that it is not put through the
          // decimal sign handling meant for numbers. Type 8 does the same.
          return ParamL("Byte av ventilationssystem. Systemet hämtas från fil:",
                   "Change of the ventilation system. The system is read from the file:") +
                 D(m, 1);
        case 2: return ParamL("Värmeåtervinning ändras till ", "The heat recovery changes to ") + D1 + " % ";
        case 3: return ParamL("Luftflöde ändras till ", "The air flow changes to ") + D1 + " l/s.m² ";
        default: return U;
      }
    // This check guards the row index in PeriodTable; a fifth subtype needs a row in both language
    // tables before the limit is raised.
    case 7: case 9: case 15: return sub >= 1 && sub <= 4 ? PeriodTable(m) : U;
    case 8:
      return sub == 1 ? ParamL("Byte av värmeproduktion. Systemet hämtas från fil:",
                          "Change of the heat production. The system is read from the file:") +
                            D(m, 1)
                      : U;
    case 10:
      switch (sub) {
        // Subtype 1 gives a difference in degrees, subtype 2 the resulting temperature.
        case 1: return ParamL("Innetemperaturen ", "The indoor temperature ") + S + ParamL(" ändras med ", " changes by ") + D1 + "°C";
        case 2:
          return ParamL("Innetemperaturen ", "The indoor temperature ") + S +
                 ParamL(" blir efter åtgärden ", " is after the measure ") + D1 + "°C";
        default: return U;
      }
    case 11:
      switch (sub) {
        case 1:
          return ParamL("Förändring av varmvattenförbrukning ändras med en faktor på ",
                   "The hot-water use changes by a factor of ") +
                 D1;
        case 2: return ParamL("Varmvattenförbrukning ", "Hot-water use ") + D1;
        case 3: return ParamL("Varmvattenförbrukning ändras till ", "The hot-water use changes to ") + D1 + "kWh/m²";
        case 4: return ParamL("Varmvattenförbrukning minskas med ", "The hot-water use is reduced by ") + D1 + "%";
        default: return U;
      }
    // Both types share one sentence, so the text alone does not tell them apart.
    case 12: case 13:
      return sub == 1 ? ParamL("Fasadernas solskydd ", "The solar protection of the facades ") + S +
                            ParamL(" ändras med en faktor ", " changes by a factor of ") + D1
                      : U;
    case 14:
      switch (sub) {
        // The parameter is an area here, but a percentage of the hot-water production in subtype
        // 2.
        case 1: return ParamL("Lägg till ", "Add ") + D1 + ParamL(" m² solfångare", " m² of solar collectors");
        case 2:
          return ParamL("Ersätt ", "Replace ") + D1 +
                 ParamL("% av varmvattenproduktionen med solfångarvärme.", "% of the hot-water production by solar heat.");
        default: return U;
      }
    default:  // 16
      switch (sub) {
        case 1: return ParamL("Tätning av byggnad med faktor på ", "Sealing of the building by a factor of ") + D1;
        case 2: return ParamL("Tätning av byggnad ", "Sealing of the building ") + D1;
        case 3:
          return ParamL("Nya värden på luftläckage i byggnad ", "New air leakage of the building ") + D1 + ParamL("oms/h", " ach");
        case 4: return ParamL("Tätning av byggnadens läckage med ", "Sealing of the building's leakage by ") + D1 + "%";
        default: return U;
      }
  }
}

}  // namespace qn7
