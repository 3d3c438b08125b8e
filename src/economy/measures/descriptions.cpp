// The description lines of a measure, by its type and subtype, quoting its parameters as typed.
#include "economy/measures/descriptions.h"

#include <string>

#include "economy/measures/cost_groups.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"

namespace qn7 {

namespace {

// The sentence part in the language in use.
std::string DescL(const char* swedish, const char* english) { return IsEnglishLanguage() ? english : swedish; }

// Parameter k in a sentence.
std::string V(TotalAnalysÅtgärdClass& m, Integer k) { return ParameterAsShown(m.Data(k)); }

// Writes straight into the analysis, so what is set before an error stays there. Setting a text
// does not move the count: a branch that writes more than one line must raise the count itself.
class Lines {
 public:
  explicit Lines(TotalAnalysClass& a) : a_(a) {}
  void Set(int k, const std::string& text) {
    if (k < 0 || k > 25) Raise(Err::SubscriptOutOfRange);
    a_.UTempString(k) = text;
  }
  void Count(int n) { a_.UTempAntal = static_cast<Integer>(n); }
  int Count() const { return a_.UTempAntal; }

 private:
  TotalAnalysClass& a_;
};

// The code is read by a number reader that never fails, so a text without a number is 0 and gives
// "%". Codes 3 to 25 are allowed and give no unit; -1 or 26 raises the error before the
// conversion.
std::string EnergyUnitText(const std::string& text) {
  const double index = NumValueH(text);
  if (index < 0.0 || index > 25.0) Raise(Err::SubscriptOutOfRange);
  switch (CInt(index)) {
    case 0: return "%";
    case 1: return DescL("MWh/år", "MWh/year");
    case 2: return DescL("kWh/m².år", "kWh/m².year");
    default: return "";
  }
}

std::string Unknown(const TotalAnalysÅtgärdClass& m) {
  return DescL("Odefinierad index i Totalanalysclass:SetStrins ", "Undefined subtype of measure ") + std::to_string(m.typ) +
         ":" + std::to_string(m.UnderTyp);
}

// The roof and slab lines: `owner` is "Takets U-värde " or "Bottenplattans U-värde ", `part`
// "Taket " or "Bottenplattan ".
std::string EnvelopeLine(TotalAnalysÅtgärdClass& m, const std::string& owner, const std::string& part,
                         const std::string& P) {
  // Subtypes 1 and 4 speak of the U-value and start with owner, 2 and 3 of the part itself. The
  // pieces are joined without separators, so both texts must end in a blank.
  switch (m.UnderTyp) {
    case 1: return owner + P + DescL(" ändras med en faktor ", " changes by a factor of ") + V(m, 1);
    case 2:
      return part + P + DescL(" kompletteras med ett skikt som har U-värde ", " gets an added layer of U-value ") +
             V(m, 1) + " W/m²·°C ";
    case 3:
      return part + P + DescL(" ändras så de får ett U-värde på ", " changes to a U-value of ") + V(m, 1) + " W/m²·°C ";
    case 4: return owner + P + DescL(" ändras med en procentsiffra på ", " changes by ") + V(m, 1) + "%";
    default: return Unknown(m);
  }
}

}  // namespace

std::string ParameterAsShown(const std::string& typed) {
  // One pass accepts digits, one decimal sign and a plus or minus in first place; anything else
  // returns the text untouched. With a decimal comma in the system "2.5" becomes "2,5" and "-.5"
  // becomes "-,5", while "1,234.5" has two signs and "plan.txt" has letters, so both stay as
  // typed.
  std::size_t sign = std::string::npos;
  bool digit = false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if ((c == '.' || c == ',') && sign == std::string::npos) {
      sign = i;
    } else if (!((c == '-' || c == '+') && i == 0)) {
      return typed;
    }
  }
  if (!digit || sign == std::string::npos) return typed;
  return typed.substr(0, sign) + currentLocaleSigns().decimal + typed.substr(sign + 1);
}

// Sets a fallback line, lets the branch of the type overwrite it, then appends the detailed inputs
// and the facades' shares. The order matters: the number returned is taken between the sentences
// and the additions.
Integer SetStrings(TotalAnalysClass& analys, TotalAnalysÅtgärdClass& m) {
  Lines lines(analys);
  double share = m.Andel;
  // Facade measures use the mean of the four sides, and for type 3 the roof counts as a fifth.
  // Facades 1, 1, 0, 0 give 0.5, read as "på 50% av byggnaden"; a type 3 measure with all four
  // sides and no roof gives 0.8.
  if (m.typ == 2) share = (static_cast<double>(m.fasad(1)) + m.fasad(2) + m.fasad(3) + m.fasad(4)) / 4.0;
  if (m.typ == 3) share = (static_cast<double>(m.fasad(1)) + m.fasad(2) + m.fasad(3) + m.fasad(4) + m.ROOF) / 5.0;
  // The test is exact: a share of 0.996 is not the whole building, though its percentage is
  // rounded to 100%.
  const std::string P = share == 1.0 ? DescL("på hela byggnaden", "on the whole building")
                                     : DescL("på ", "on ") + Format(share, "0%") + DescL(" av byggnaden", " of the building");
  const std::string by = DescL(" ändras med ", " changes by ");

  const std::string none = DescL("Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutin för åtgärd ",
                                  "No description is available yet for the measure ") +
                            std::to_string(m.typ) + ":" + std::to_string(m.UnderTyp);
  // Set before the switch so that a branch without text of its own still leaves one valid line;
  // the test after the switch compares with it.
  lines.Set(1, none);
  lines.Count(1);
  const Integer sub = m.UnderTyp;
  switch (m.typ) {
    case 1:
      // Amounts 1 to 3 take their units from parameters 5 to 7. A unit code out of range raises
      // its error before the line is set.
      lines.Set(1, DescL("Värmeenergin ", "The heat energy ") + P + by + V(m, 1) + " " + EnergyUnitText(m.Data(5)));
      lines.Set(2, DescL("Elenergin ", "The electrical energy ") + P + by + V(m, 2) + " " + EnergyUnitText(m.Data(6)));
      lines.Count(2);
      // The two lines above are counted before this test, because a third amount that is no number
      // raises an error and they stay behind. An amount of 0 drops the cooling line.
      if (WholeNumberText(m.Data(3)) != 0.0) {
        lines.Set(3, DescL("Fjärrkyleenergin ", "The district cooling energy ") + P + by + V(m, 3) + " " +
                         EnergyUnitText(m.Data(7)));
        lines.Count(3);
      }
      break;
    case 2: {
      std::string first;
      switch (sub) {
        case 1:
          first = DescL("Fasadernas U-värde ", "The U-value of the facades ") + P +
                  DescL(" ändras med en faktor ", " changes by a factor of ") + V(m, 1);
          break;
        case 2:
          first = DescL("Fasaderna ", "The facades ") + P +
                  DescL(" kompletteras med ett skikt som har U-värde ", " get an added layer of U-value ") + V(m, 1) +
                  " W/m²·°C ";
          break;
        case 3:
          first = DescL("Fasaderna ", "The facades ") + P +
                  DescL(" ändras så de får ett U-värde på ", " change to a U-value of ") + V(m, 1) + " W/m²·°C ";
          break;
        case 4:
          first = DescL("Fasadernas U-värde ", "The U-value of the facades ") + P +
                  DescL(" ändras med en procentsiffra på ", " changes by ") + V(m, 1) + "%";
          break;
        default: first = Unknown(m); break;
      }
      lines.Set(1, first);
      // Parameter 2 is read without errors: a text that holds no number counts as 0 and says that
      // the airtightness stays. With "10" the leakage becomes 10 % smaller.
      lines.Set(2, NumValueH(m.Data(2)) == 0.0
                       ? DescL("Fasaderna ", "The facades ") + P +
                             DescL(" har samma täthet som tidigare ", " keep their airtightness ")
                       : DescL("Fasaderna ", "The facades ") + P +
                             DescL(" tätas så läckaget blir ", " are sealed so that the leakage is ") + V(m, 2) +
                             DescL(" % mindre ", " % smaller "));
      lines.Count(2);
      break;
    }
    case 3:
      if (sub == 1) {
        lines.Set(1, DescL("Fönster ", "The windows ") + P +
                         DescL(" byts till fönster med följande egenskaper", " are replaced by windows with these properties"));
        // The parameters are not stored in printed order: 2 is the U-value, 1 the solar factor and
        // 3 the glazed share.
        lines.Set(2, DescL("U-värde = ", "U-value = ") + V(m, 2) + " W/m²·°C ");
        lines.Set(3, DescL("Solfaktor = ", "Solar factor = ") + V(m, 1) + " -");
        lines.Set(4, DescL("Glasandel = ", "Glazed share = ") + V(m, 3) + " %");
        lines.Count(4);
      } else {
        lines.Set(1, Unknown(m));
      }
      break;
    case 4:
      lines.Set(1, EnvelopeLine(m, DescL("Takets U-värde ", "The U-value of the roof "), DescL("Taket ", "The roof "), P));
      break;
    case 5:
      lines.Set(1, EnvelopeLine(m, DescL("Bottenplattans U-värde ", "The U-value of the ground slab "),
                                DescL("Bottenplattan ", "The ground slab "), P));
      break;
    case 6:
      switch (sub) {
        case 1:
          // The file name is quoted directly and not through V, which would exchange the decimal
          // sign of a name that looks like a number.
          lines.Set(1, DescL("Byte av ventilationssystem. Systemet hämtas från fil:",
                             "Change of the ventilation system. The system is read from the file:") +
                           m.Data(1));
          break;
        case 2: lines.Set(1, DescL("Värmeåtervinning ändras till ", "The heat recovery changes to ") + V(m, 1) + " % "); break;
        case 3: lines.Set(1, DescL("Luftflöde ändras till ", "The air flow changes to ") + V(m, 1) + " l/s.m² "); break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    case 7:
    case 9:
      // Types 7 and 9 share the lighting sentences. Parameter 1 is a factor in subtype 1, a new
      // level in 2, a change in W/m² in 3 and in per cent in 4.
      switch (sub) {
        case 1:
          lines.Set(1, DescL("Belysningen ", "The lighting ") + P + DescL(" ändras med en faktor ", " changes by a factor of ") +
                           V(m, 1));
          break;
        case 2:
          lines.Set(1, DescL("Belysningen ", "The lighting ") + P + DescL(" blir efter åtgärden ", " is after the measure ") +
                           V(m, 1) + " W/m²");
          break;
        case 3: lines.Set(1, DescL("Belysningen ", "The lighting ") + P + by + V(m, 1) + " W/m²"); break;
        case 4:
          lines.Set(1, DescL("Belysningen ", "The lighting ") + P + DescL(" ändras med en procentsiffra på ", " changes by ") +
                           V(m, 1) + "%");
          break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    case 8:
      lines.Set(1, sub == 1 ? DescL("Byte av värmeproduktion. Systemet hämtas från fil:",
                                    "Change of the heat production. The system is read from the file:") +
                                  m.Data(1)
                            : Unknown(m));
      break;
    case 10:
      switch (sub) {
        case 1: lines.Set(1, DescL("Innetemperaturen ", "The indoor temperature ") + P + by + V(m, 1) + "°C"); break;
        case 2:
          lines.Set(1, DescL("Innetemperaturen ", "The indoor temperature ") + P +
                           DescL(" blir efter åtgärden ", " is after the measure ") + V(m, 1) + "°C");
          break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    // These types write nothing, so the fallback line stands and the number returned is 0.
    case 11: case 12: case 13: case 16: break;
    case 14:
      switch (sub) {
        case 1: lines.Set(1, DescL("Lägg till ", "Add ") + V(m, 1) + DescL(" m² solfångare", " m² of solar collectors")); break;
        case 2:
          lines.Set(1, DescL("Ersätt ", "Replace ") + V(m, 1) +
                           DescL("% av varmvattenproduktionen med solfångarvärme.",
                                 "% of the hot-water production by solar heat."));
          break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    case 15:
      switch (sub) {
        case 1: lines.Set(1, DescL("Lägg till ", "Add ") + V(m, 1) + DescL(" m² solceller", " m² of solar cells")); break;
        case 2:
          lines.Set(1, DescL("Ersätt ", "Replace ") + V(m, 1) +
                           DescL("% av elbehovet med solcellsel.", "% of the electricity need by solar electricity."));
          break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    default: lines.Set(1, Unknown(m)); break;
  }
  // Taken before anything is appended, so that details and shares do not count as sentences. A
  // lone line equal to the fallback counts as 0, but the line of an undefined subtype counts as 1.
  const Integer sentences = lines.Count() == 1 && analys.UTempString(1) == none ? 0 : static_cast<Integer>(lines.Count());
  if (m.Detajed_indata == 1) {
    const int first = lines.Count() + 1;
    const int n = m.AntalDetaljer();
    lines.Set(first, DescL("Detaljerade indata för åtgärden", "Detailed input of the measure"));
    for (Integer j = 1; j <= n; ++j) {
      lines.Set(first + j, m.DetaljNamn(j) + " " + CStr(m.Detalj(j)) + " " + m.DetaljSort(j) + " " + m.DetaljText(j));
    }
    lines.Count(lines.Count() + n + 1);
  }
  // Only the measures that work on the facades have shares of them to tell.
  const bool onFacades = m.typ == 2 || m.typ == 3 || m.typ == 12 || m.typ == 17;
  // Type 12 has no sentence but does get the shares: without detailed input it returns 0 with two
  // lines counted, the fallback and the shares.
  if (!onFacades) return sentences;
  // Sides 1 to 4 are south, east, west and north in this order; the shares are printed as
  // fractions, not in per cent.
  lines.Set(lines.Count() + 1, DescL("Andel av fasad som ska åtgärdas. Söder:", "Share of the facades to treat. South:") +
                                   CStr(m.fasad(1)) + DescL(" Öster:", " East:") + CStr(m.fasad(2)) +
                                   DescL(" Väster:", " West:") + CStr(m.fasad(3)) + DescL(" Norr:", " North:") +
                                   CStr(m.fasad(4)));
  lines.Count(lines.Count() + 1);
  return sentences;
}

}  // namespace qn7
