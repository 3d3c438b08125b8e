// Cost groups in kronor, the building's areas by area kind, and a measure's investment, running
// cost and treated area on the current project.
#include "economy/measures/cost_groups.h"

#include <cmath>
#include <optional>
#include <string>

#include "economy/measure/measure_details.h"
#include "economy/measures/measure_apply.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

// Sums of the four facade directions, each a Single as the areas are kept.
Single WallSum() {
  // The sum is kept in double and rounded to Single once at the end, so rounding does not build up
  // over the directions.
  double s = 0.0;
  for (int d = 0; d <= 3; ++d) s += Bv().Bv_Wall(d, 0);
  return CSng(s);
}
Single WindowSum() {
  double s = 0.0;
  for (int d = 0; d <= 3; ++d) s += Bv().Bv_Window(d, 0);
  return CSng(s);
}

// The treated opaque facade and window areas: the directions' shares of the measure's share of
// the building (roof windows are not counted here).
Single TreatedFacade(TotalAnalysÅtgärdClass& m) {
  // The share of the building multiplies the measured facade area here, so callers must not apply
  // Andel again.
  return CSng(static_cast<double>(m.Andel) * BuildingDetail(m).FasadeType.Area_Measured(0));
}
Single TreatedWindows(TotalAnalysÅtgärdClass& m) {
  // The detail is fetched once and kept for the loop, which adds window directions 1 to 4 before
  // the building share is applied.
  const Total_MeasureDetail_Building detail = BuildingDetail(m);
  double s = 0.0;
  for (Integer i = 1; i <= 4; ++i) s += detail.WindowsType.Area_Measured(i);
  return CSng(static_cast<double>(m.Andel) * s);
}

// The treated area of the measure's own type (kind 8 of the investment, 7..9 of the running cost).
Single TreatedArea(TotalAnalysÅtgärdClass& m) {
  // Each branch with a building area already includes Andel. Solar types return the stored
  // ÅtgärdadArea instead, so SetÅtgärdadArea must have run first; NormAreaI_ and NormDriftAreaI
  // both call it before coming here.
  const BvInput& bv = Bv();
  const double b = m.Andel;
  switch (m.typ) {
    case 2: return TreatedFacade(m);
    case 3:
    case 12: return TreatedWindows(m);
    case 4: return CSng(b * bv.Bv_Roof[0]);
    case 5: return CSng(b * bv.Bv_Base[0]);
    case 6: case 7: case 8: case 9: case 10: return CSng(b * bv.Bv_Totalyta);
    case 11: {
      double s = 0.0;
      // fasad counts directions from 1 while Bv_Wall counts from 0, hence d + 1. Each surface is
      // weighted by its own share before Andel: half of a 100 m² wall plus a whole 200 m² roof
      // gives 250 m², and Andel 0.5 makes that 125 m².
      for (int d = 0; d <= 3; ++d) s += static_cast<double>(m.fasad(d + 1)) * bv.Bv_Wall(d, 0);
      return CSng(b * (s + static_cast<double>(m.ROOF) * bv.Bv_Roof[0] + static_cast<double>(m.Ground) * bv.Bv_Base[0]));
    }
    case 13: case 14: case 15: return m.ÅtgärdadArea;
    default: return 0.0f;
  }
}

}  // namespace

Single SingleQuotient(double x, double y) {
  // A zero divisor raises an error instead of letting an infinity or NaN into the results: 0/0
  // raises Overflow, while 5/0 raises DivisionByZero.
  if (y == 0.0) Raise(x == 0.0 ? Err::Overflow : Err::DivisionByZero);
  return CSng(x / y);
}

// Strict counterpart of NumValueH: text that StrictNumber does not accept raises TypeMismatch
// rather than counting as some default number.
double WholeNumberText(std::string_view text) {
  const std::optional<double> value = StrictNumber(text);
  if (!value) Raise(Err::TypeMismatch);
  return *value;
}

// Reads text leniently. Everything from the first ampersand on is dropped and a decimal comma
// becomes a point, so "2,5&H1" is read as 2.5.
double NumValueH(std::string_view text) {
  // A "D" exponent counts as an "E" one here; an "&H"/"&O" prefix is no number.
  std::string t(text.substr(0, text.find('&')));
  for (char& c : t)
    if (c == ',') c = '.';
  try {
    return Val(t);
  } catch (const RuntimeError&) {
    // A number beyond the range of a Double reads as no number.
    return 0.0;
  }
}

Single CalcArea(TotalAnalysÅtgärdClass& measure, Single) { return BuildingDetail(measure).CalcArea(); }

// The type is passed as 0 because the factor functions do not branch on it; the areas depend on
// the measure's own typ. The second argument is ignored.
Single TotalKostnad(TotalAnalysÅtgärdClass& measure, Single) {
  return NormKostnadI(measure, 0, measure.KostnadSort);
}

Single NormDriftKostnad(TotalAnalysÅtgärdClass& measure) {
  return NormDriftKostnadI(measure, measure.typ, measure.DriftKostnadSort);
}

bool IsInvestmentKind(Integer kind) { return kind >= 0 && kind <= 10; }
// Kinds 17 to 23 are the monthly forms of 10 to 16, so the two ranges must keep the same order.
bool IsRunningCostKind(Integer kind) { return kind >= 0 && kind <= 23; }

namespace {

std::string NotAvailable(Integer kind) {
  return CaptionByLanguage("Ej tillgängligt index (", "Index not available (") + std::to_string(kind) + ")";
}

}  // namespace

// The kinds are stored by their index: the labels only show them, in the language in use.
std::string KostnadsLabelI(Integer, Integer kind) {
  static const char* const kLabels[2][11] = {
      {"kr", "kkr", "Mkr", "kr/m² golvarea (BTA)", "kr/m² fasadarea", "kr/m² takarea", "kr/m² grundplattans area",
       "kr/m² fönsterarea", "kr/m² åtgärdad area", "kr/lägenhet", "kr/m² solceller/solfångare"},
      {"kr", "kkr", "Mkr", "kr/m² floor area (gross)", "kr/m² facade area", "kr/m² roof area", "kr/m² ground slab area",
       "kr/m² window area", "kr/m² treated area", "kr/flat", "kr/m² solar cells/collectors"}};
  // This check also keeps the index inside the eleven labels of each language.
  if (!IsInvestmentKind(kind)) return NotAvailable(kind);
  return kLabels[IsEnglishLanguage() ? 1 : 0][kind];
}

std::string DriftKostnadsLabelI(Integer type, Integer kind) {
  static const char* const kLabels[2][10] = {
      {"kr/år", "kkr/år", "Mkr/år", "kr/månad", "kkr/månad", "kr/år·m² BTA", "kr/månad·m² BTA", "kr/år·m² arbetad area",
       "kkr/år·m² arbetad area", "kr/månad·m² arbetad area"},
      {"kr/year", "kkr/year", "Mkr/year", "kr/month", "kkr/month", "kr/year·m² floor area (gross)",
       "kr/month·m² floor area (gross)", "kr/year·m² treated area", "kkr/year·m² treated area",
       "kr/month·m² treated area"}};
  if (kind >= 0 && kind <= 9) return kLabels[IsEnglishLanguage() ? 1 : 0][kind];
  // Kinds 10 to 16 reuse investment labels 4 to 10 with a yearly ending: kind 11 becomes label 5,
  // the roof area, per year.
  if (kind >= 10 && kind <= 16)
    return KostnadsLabelI(type, static_cast<Integer>(kind - 6)) + CaptionByLanguage(" per år", " per year");
  // The same labels with a monthly ending: kind 18 also becomes label 5.
  if (kind >= 17 && kind <= 23)
    return KostnadsLabelI(type, static_cast<Integer>(kind - 13)) + CaptionByLanguage(" per månad", " per month");
  return NotAvailable(kind);
}

// Works out the solar area from the measure's first data field and stores it on the measure. Types
// other than 13 and 14 get 0, which clears a value left from an earlier type.
void SetÅtgärdadArea(TotalAnalysÅtgärdClass& m) {
  const double p = NumValueH(m.Data(1));
  const double A = Bv().Bv_Totalyta;
  const double b = m.Andel;
  if (m.typ == 13) {
    if (m.UnderTyp == 1) {
      // For this subtype the field is the area itself, so Andel is not applied.
      m.ÅtgärdadArea = CSng(p);
    } else if (m.UnderTyp == 2) {
      m.ÅtgärdadArea = CalcedSolarAreaFromHotWater(m);
    } else {
      MsgBox("Fel undertyp", vbOKOnly);
      m.ÅtgärdadArea = 0.0f;
    }
  } else if (m.typ == 14) {
    if (m.UnderTyp == 1) {
      m.ÅtgärdadArea = CSng(p);
    } else if (m.UnderTyp >= 2 && m.UnderTyp <= 4) {
      // p per cent of the building's yearly electricity, at 100 kWh/m² of cells a year.
      FysikalClass& el = YearResult().ElTotal();
      const double E = static_cast<double>(el.Ene(1)) + el.Ene(2);
      m.ÅtgärdadArea = CSng(p * E / 100000000.0 * A * b);
    } else if (m.UnderTyp > 16) {
      MsgBox("Fel undertyp", vbOKOnly);
      m.ÅtgärdadArea = 0.0f;
    }
  } else {
    m.ÅtgärdadArea = 0.0f;
  }
}

Single CalcedSolarAreaFromHotWater(TotalAnalysÅtgärdClass& m) {
  // Collectors of 500 kWh/m² a year covering p % of the hot water.
  FysikalClass& hotWater = YearResult().HotWater();
  // The yearly figure is per m² of floor, so it is multiplied by the floor area, and the division
  // by 1000 gives kWh. With 25 000 per m² on 1000 m², Q is 25 000 kWh; covering 50 % takes 25 m²
  // of collectors at Andel 1.
  const double Q = (static_cast<double>(hotWater.Ene(1)) + hotWater.Ene(2)) * Bv().Bv_Totalyta / 1000.0;
  const double p = NumValueH(m.Data(1));
  return CSng(p * (Q / 500.0) / 100.0 * m.Andel);
}

Single NormAreaI_(TotalAnalysÅtgärdClass& m, Integer kind) {
  // Refreshes the stored solar area before any kind reads it. This changes the measure even though
  // the caller only asks for an area, and can show a message for a wrong subtype.
  SetÅtgärdadArea(m);
  const BvInput& bv = Bv();
  switch (kind) {
    case 0: case 1: case 2: return 1.0f;
    case 3: return bv.Bv_Totalyta;
    // Windows are taken off the walls: 400 m² of wall with 80 m² of windows leaves 320 m².
    case 4: return CSng(static_cast<double>(WallSum()) - WindowSum());
    case 5: return bv.Bv_Roof[0];
    case 6: return bv.Bv_Base[0];
    case 7: return WindowSum();
    case 8: return TreatedArea(m);
    case 9: return CSng(static_cast<double>(bv.Bv_Totalyta) / 75.0);  // flats of 75 m²
    case 10: case 11: case 12: case 13: case 14: case 15: return m.ÅtgärdadArea;
    default: return 0.0f;
  }
}

Single NormAreaI(TotalAnalysÅtgärdClass& m, Integer, Integer kind) { return NormAreaI_(m, kind); }

// Converts the entered cost to kronor: a cost of 2.5 of kind 2 becomes 2 500 000 kr, and 120 kr/m²
// of kind 3 on 500 m² of floor becomes 60 000 kr.
Single NormKostnadsFaktorI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind) {
  switch (kind) {
    case 0: case 9: return 1.0f;
    case 1: return 1000.0f;
    case 2: return 1000000.0f;
    case 3: case 4: case 5: case 6: case 7: case 8: case 10: return NormAreaI(m, type, kind);
    default: return 0.0f;  // a kind outside the table prices nothing
  }
}

// These are the kinds that NormKostnadsFaktorI prices through NormAreaI; a change to either list
// must be made in both.
bool IsAreaCostKind(Integer kind) { return (kind >= 3 && kind <= 8) || kind == 10; }

Single NormKostnadI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind) {
  return CSng(static_cast<double>(NormKostnadsFaktorI(m, type, kind)) * m.kostnad);
}

Single NormDriftAreaI(TotalAnalysÅtgärdClass& m, Integer, Integer kind) {
  SetÅtgärdadArea(m);
  const BvInput& bv = Bv();
  const double b = m.Andel;
  // A monthly kind uses the area of its yearly twin, 17 as 10 up to 23 as 16. The factor 12 is
  // left to NormDriftKostnadsFaktorI.
  if (kind >= 17 && kind <= 23) kind = static_cast<Integer>(kind - 7);
  switch (kind) {
    case 0: case 1: case 2: case 3: case 4: return 1.0f;
    // The whole floor area counts here, without Andel, unlike the kinds below.
    case 5: case 6: return bv.Bv_Totalyta;
    case 7: case 8: case 9: return TreatedArea(m);
    case 10: return TreatedFacade(m);
    case 11: return CSng(b * bv.Bv_Roof[0]);
    case 12: return CSng(b * bv.Bv_Base[0]);
    case 13: return TreatedWindows(m);
    case 14: case 15: case 16: return CSng(b * bv.Bv_Totalyta);
    default: return 0.0f;
  }
}

// Brings each running cost to kronor per year, with 12 for monthly kinds and 1000 for those in
// thousands. For kind 9, 2 kr a month per m² on 300 m² treated gives a factor of 3600 and a cost
// of 7200 kr a year.
Single NormDriftKostnadsFaktorI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind) {
  switch (kind) {
    case 0: return 1.0f;
    case 1: return 1000.0f;
    case 2: return 1000000.0f;
    case 3: return 12.0f;
    case 4: return 12000.0f;
    case 6: case 9: return CSng(12.0 * NormDriftAreaI(m, type, kind));
    case 8: return CSng(1000.0 * NormDriftAreaI(m, type, kind));
    default:
      if (kind == 5 || kind == 7 || (kind >= 10 && kind <= 16)) return NormDriftAreaI(m, type, kind);
      // The original kind is passed on, since NormDriftAreaI does the shift to the yearly twin
      // itself; shifting here too would pick another area.
      if (kind >= 17 && kind <= 23) return CSng(12.0 * NormDriftAreaI(m, type, kind));
      return 0.0f;  // a kind outside the table prices nothing
  }
}

Single NormDriftKostnadI(TotalAnalysÅtgärdClass& m, Integer type, Integer kind) {
  return CSng(static_cast<double>(NormDriftKostnadsFaktorI(m, type, kind)) * m.DriftKostnad);
}

}  // namespace qn7
