// The description lines of a measure, by its type and subtype, quoting its parameters as typed.
#include "economy/measures/descriptions.h"

#include <string>

#include "economy/measures/cost_groups.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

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

std::string EnergyUnitText(const std::string& text) {
  const double index = NumValueH(text);
  if (index < 0.0 || index > 25.0) Raise(Err::SubscriptOutOfRange);
  switch (CInt(index)) {
    case 0: return "%";
    case 1: return "MWh/år";
    case 2: return "kWh/m².år";
    default: return "";
  }
}

std::string Unknown(const TotalAnalysÅtgärdClass& m) {
  return "Odefinierad index i Totalanalysclass:SetStrins " + std::to_string(m.typ) + ":" + std::to_string(m.UnderTyp);
}

// The roof and slab lines: `owner` is "Takets u-värdet " or "Bottenplattans u-värdet ", `part`
// "Taket " or "Bottenplattan ".
std::string EnvelopeLine(TotalAnalysÅtgärdClass& m, const std::string& owner, const std::string& part,
                         const std::string& P) {
  switch (m.UnderTyp) {
    case 1: return owner + P + " ändras med en faktor " + m.Data(1);
    case 2: return part + P + " komletteras med ett skikt som har uvärde " + m.Data(1) + " W/m²·°C ";
    case 3: return part + P + " ändras så de får ett uvärde på " + m.Data(1) + " W/m²·°C ";
    case 4: return owner + P + " ändras med en procentsiffra på " + m.Data(1) + "%";
    default: return Unknown(m);
  }
}

}  // namespace

void SetStrings(TotalAnalysClass& analys, TotalAnalysÅtgärdClass& m) {
  Lines lines(analys);
  double share = m.Andel;
  if (m.typ == 2) share = (static_cast<double>(m.fasad(1)) + m.fasad(2) + m.fasad(3) + m.fasad(4)) / 4.0;
  if (m.typ == 3) share = (static_cast<double>(m.fasad(1)) + m.fasad(2) + m.fasad(3) + m.fasad(4) + m.ROOF) / 5.0;
  const std::string P = share == 1.0 ? "på hela byggnaden" : "på " + Format(share, "0%") + " av byggnaden";

  lines.Set(1, "Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutinför åtgärd " +
                   std::to_string(m.typ) + ":" + std::to_string(m.UnderTyp));
  lines.Count(1);
  const Integer sub = m.UnderTyp;
  switch (m.typ) {
    case 1:
      lines.Set(1, "VärmeEnergin " + P + " ändras med " + m.Data(1) + " " + EnergyUnitText(m.Data(5)));
      lines.Set(2, "ElEnergin " + P + " ändras med " + m.Data(2) + " " + EnergyUnitText(m.Data(6)));
      lines.Count(2);
      if (WholeNumberText(m.Data(3)) != 0.0) {
        lines.Set(3, "FjärrkyleEnergin " + P + " ändras med " + m.Data(3) + " " + EnergyUnitText(m.Data(7)));
        lines.Count(3);
      }
      break;
    case 2: {
      std::string first;
      switch (sub) {
        case 1: first = "Fasadernas u-värdet " + P + " ändras med en faktor " + m.Data(1); break;
        case 2: first = "Fasaderna " + P + " komletteras med ett skikt som har uvärde " + m.Data(1) + " W/m²·°C "; break;
        case 3: first = "Fasaderna " + P + " ändras så de får ett uvärde på " + m.Data(1) + " W/m²·°C "; break;
        case 4: first = "Fasadernas u-värdet " + P + " ändras med en procentsiffra på " + m.Data(1) + "%"; break;
        default: first = Unknown(m); break;
      }
      lines.Set(1, first);
      lines.Set(2, NumValueH(m.Data(2)) == 0.0
                       ? "Fasaderna " + P + " har samma täthet som tidigare "
                       : "Fasaderna " + P + " tätas så läckaget blir " + m.Data(2) + " % mindre ");
      lines.Count(2);
      break;
    }
    case 3:
      if (sub == 1) {
        lines.Set(1, "Fönster " + P + " byts till fönster med följande egenskaper");
        lines.Set(2, "Uvärde = " + m.Data(2) + " W/m²·°C ");
        lines.Set(3, "Solfaktor = " + m.Data(1) + " -");
        lines.Set(4, "Glasandel = " + m.Data(3) + " %");
        lines.Count(4);
      } else {
        lines.Set(1, Unknown(m));
      }
      break;
    case 4: lines.Set(1, EnvelopeLine(m, "Takets u-värdet ", "Taket ", P)); break;
    case 5: lines.Set(1, EnvelopeLine(m, "Bottenplattans u-värdet ", "Bottenplattan ", P)); break;
    case 6:
      switch (sub) {
        case 1: lines.Set(1, "Byte av ventilationssystem. Systemet hämtas från fil:" + m.Data(1)); break;
        case 2: lines.Set(1, "Värmeåtervinning ändras till " + m.Data(1) + " % "); break;
        case 3: lines.Set(1, "Luftflöde ändras till " + m.Data(1) + " l/s.m² "); break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    case 7:
    case 9:
      switch (sub) {
        case 1: lines.Set(1, "Belysningen " + P + " ändras med en faktor " + m.Data(1)); break;
        case 2: lines.Set(1, "Belysningen " + P + " blir efter åtgärden " + m.Data(1) + " W/m²"); break;
        case 3: lines.Set(1, "Belysningen " + P + " ändras med " + m.Data(1) + " W/m²"); break;
        case 4: lines.Set(1, "Belysningen " + P + " ändras med en procentsiffra på " + m.Data(1) + "%"); break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    case 8:
      lines.Set(1, sub == 1 ? "Byte av värmeproduktion. Systemet hämtas från fil:" + m.Data(1) : Unknown(m));
      break;
    case 10:
      switch (sub) {
        case 1: lines.Set(1, "Innetemperaturen " + P + " ändras med " + m.Data(1) + "°C"); break;
        case 2: lines.Set(1, "Innetemperaturen " + P + " blir efter åtgärden " + m.Data(1) + "°C"); break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    case 11: case 12: case 13: case 16: break;
    case 14:
      switch (sub) {
        case 1: lines.Set(1, "Lägg till " + m.Data(1) + " m² solfångare"); break;
        case 2: lines.Set(1, "Ersätt " + m.Data(1) + "% av varmvattenproduktionen med solfångarvärme."); break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    case 15:
      switch (sub) {
        case 1: lines.Set(1, "Lägg till " + m.Data(1) + " m² solceller"); break;
        case 2: lines.Set(1, "Ersätt " + m.Data(1) + "% av elbehovet med solcellsel."); break;
        default: lines.Set(1, Unknown(m)); break;
      }
      break;
    default: lines.Set(1, Unknown(m)); break;
  }
  if (m.Detajed_indata == 1) {
    const int first = lines.Count() + 1;
    const int n = m.AntalDetaljer();
    lines.Set(first, "Detaljerade indata för åtgärden");
    for (Integer j = 1; j <= n; ++j) {
      lines.Set(first + j, m.DetaljNamn(j) + " " + CStr(m.Detalj(j)) + " " + m.DetaljSort(j) + " " + m.DetaljText(j));
    }
    lines.Count(lines.Count() + n + 1);
  }
  lines.Set(lines.Count() + 1, "Andel av fasad som ska åtgärdas. Söder:" + CStr(m.fasad(1)) + " Öster:" +
                                   CStr(m.fasad(2)) + " Väster:" + CStr(m.fasad(3)) + " Norr:" + CStr(m.fasad(4)));
  lines.Count(lines.Count() + 1);
}

}  // namespace qn7
