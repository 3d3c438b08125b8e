// The current value of a report variable as text: read where it lives (project input, the year
// result, the economy cases, the stored result bars), then chosen, scaled and cut to the asked
// number of decimals.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/convert.h"
#include "runtime/decimal_digits.h"
#include "runtime/format.h"
#include "economy/economi_class.h"
#include "model/input/bl_input.h"
#include "model/input/bs_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/results/result_bar_store.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "results/data_container.h"

namespace qn7 {

namespace {

// Up to four values read from the source, the value the options choose, or a text the source
// gives at once.
struct SourceValues {
  Variant v[4];
  Variant chosen;
  bool isText = false;
  std::string text;

  void Text(std::string t) {
    isText = true;
    text = std::move(t);
  }
};

// Day and night power (PE 0) or energy (PE 1) of a result part; any other code reads nothing.
void ReadDayNight(const FysikalClass& part, Integer pe, SourceValues& s) {
  if (pe == 0) {
    s.v[0] = part.Eff(1);
    s.v[1] = part.Eff(2);
  } else if (pe == 1) {
    s.v[0] = part.Ene(1);
    s.v[1] = part.Ene(2);
  }
}

FysikalClass& YearPart(int number) {
  ResultatClass& r = YearResult();
  switch (number) {
    case 1001: return r.HeatRad();
    case 1002: return r.HeatBatt();
    case 1003: return r.HotWater();
    case 1004: return r.TotalHeat();
    case 1005: return r.HeatHX();
    case 1006: return r.CoolMachWaterEl();
    case 1007: return r.CoolMachEl();
    case 1008: return r.LightPart();
    case 1009: return r.AuxPart();
    case 1010: return r.FanPart();
    case 1011: return r.ExtraEl();
    case 1012: return r.ElTotal();
    case 1013: return r.CoolMachWater();
    case 1014: return r.CoolBatt();
    case 1015: return r.CoolTotal();
    case 1016: return r.CoolHX();
    case 1017: return r.BuildingHeat();
    default: return r.BuildingCool();
  }
}

// Sub-index of User: 1 summer, 2 winter, 0 the larger of the two (the plain variable).
void ReadInternalLoad(int category, int number, int plain, Integer pe, SourceValues& s) {
  const int sub = number == plain ? 0 : number - plain + 3;
  ReadDayNight(*YearResult().User(category, sub), pe, s);
}

// The bars' quantities 1..10 by power (PE 0) or energy (PE 1) from the bar's stored values.
void ReadBar(int number, Integer pe, SourceValues& s) {
  const int group = (number - 201) / 12;
  const Integer bar = static_cast<Integer>((number - 201) % 12 + 1);
  if (group == 0 || (pe != 0 && pe != 1)) return;
  const ResultBarStore& res = ResultBars();
  auto S = [&](int slot) { return CSng(res.GetStoredData(bar, static_cast<Integer>(slot))); };
  const bool energy = pe == 1;
  const Single heat = S(energy ? 7 : 1);
  const Single cool = S(energy ? 8 : 2);
  const Single total = S(energy ? 9 : 3);
  const Single aux = S(energy ? 10 : 4);
  const Single light = S(energy ? 11 : 5);
  const Single external = S(energy ? 14 : 13);
  // 1 marks bought district cooling; another non-zero factor divides cooling into machine
  // electricity, and 0 gives none.
  const Single factor = S(6);
  const bool district = factor == 1.0f;
  const Single machine = (district || factor == 0.0f) ? 0.0f : cool / factor;
  Single value = 0.0f;
  switch (group) {
    case 1: value = heat; break;
    case 2: value = district ? cool : 0.0f; break;
    case 3: value = machine; break;
    case 4: value = energy ? total - machine - (aux + light + external) : total - aux - light - external; break;
    case 5: value = light; break;
    case 6: value = aux; break;
    case 7: value = external; break;
    case 8: value = aux + external; break;
    case 9: value = total; break;
    default: value = cool; break;
  }
  s.v[0] = value;
  s.v[1] = value;
}

// Field k (0..17) of an economy case in the order of the variables 100..117.
Single CaseField(const EconomiClass& c, int k) {
  switch (k) {
    case 0: return c.HeatPrice;
    case 1: return c.HeatAlteration;
    case 2: return c.HeatCost;
    case 3: return c.ElectricalPrice;
    case 4: return c.ElectricalAlteration;
    case 5: return c.ElectricalCost;
    case 6: return c.CoolingPrice;
    case 7: return c.CoolingAlteration;
    case 8: return c.CoolingCost;
    case 9: return c.MantinenceCost;  // 109 and 111 both give the cost
    case 10: return c.MantinenceAlteration;
    case 11: return c.MantinenceCost;
    case 12: return c.InterestRate;
    case 13: return c.LifeTime;
    case 14: return c.OpCost;
    case 15: return c.OpNuvalue;
    case 16: return c.Investment;
    default: return c.TotalNuvalue;
  }
}

// The present case compared with the reference: 118..122 and 141..164.
Single Comparison(int number) {
  const EconomiClass& p = PresentCase();
  const EconomiClass& r = ReferenceCase();
  switch (number) {
    case 118: return p.DiffOpCost(r);
    case 119: return p.DiffOpNuvalue(r);
    case 120: return p.DiffInvestment(r);
    case 121: return p.DiffTotalNuvalue(r);
    case 122: return p.PayBackTime(r);
    case 141: return p.DiffHeatEnergy(r);
    case 142: return p.DiffHeatPrice(r);
    case 143: return p.DiffHeatAlteration(r);
    case 144: return p.DiffHeatCost(r);
    case 145: return p.DiffHeatNuValue(r);
    case 146: return p.DiffElectricalEnergy(r);
    case 147: return p.DiffElectricalPrice(r);
    case 148: return p.DiffElectricalAlteration(r);
    case 149: return p.DiffElectricalCost(r);
    case 150: return p.DiffElectricalNuValue(r);
    case 151: return p.DiffCoolingEnergy(r);
    case 152: return p.DiffCoolingPrice(r);
    case 153: return p.DiffCoolingAlteration(r);
    case 154: return p.DiffCoolingCost(r);
    case 155: return p.DiffCoolingNuValue(r);
    case 156: return p.DiffMantinence(r);
    case 157: return p.DiffMantinencePrice(r);
    case 158: return p.DiffMantinenceAlteration(r);
    case 159: return p.DiffMantinenceCost(r);
    case 160: return p.DiffMantinenceNuValue(r);
    case 161: return p.DiffInterestRate(r);
    case 162: return p.DiffLifeTime(r);
    case 163: return p.DiffInvestment(r);
    case 165: return p.DiffInvestment(r);
    default: return p.DiffOpCost(r);  // 164
  }
}

// Variables 100..164: the present case 100..117, the reference 123..140 (cost before change
// there), the comparisons in between and after.
Single EconomyValue(int number) {
  if (number <= 117) return CaseField(PresentCase(), number - 100);
  if (number >= 123 && number <= 140) {
    const int k = number - 123;
    return CaseField(ReferenceCase(), k == 1 ? 2 : k == 2 ? 1 : k);
  }
  return Comparison(number);
}

// Reads the source of `number`; false when none is listed for it.
bool ReadSource(int number, Integer pe, SourceValues& s) {
  const BvInput& bv = Bv();
  const int U = runTables().USERDAY_I;
  // Numbers accepted without a source of their own: they are not catalogued and give nothing.
  switch (number) {
    case 59: case 68: case 80: case 87: case 94: case 165: case 200: case 333:
      return true;
    default:
      break;
  }
  if (number >= 1 && number <= 11) {
    s.Text(Bs().Bs_beskriv.at(number - 1));
  } else if (number == 12 || number == 13) {
    for (int d = 0; d < 4; ++d) s.v[d] = bv.Bv_Wall.at(d, number - 12);
  } else if (number == 14) {
    s.Text(Format(bv.Bv_Wall.at(0, 2), "0.00"));
  } else if (number >= 15 && number <= 18) {
    for (int d = 0; d < 4; ++d) s.v[d] = bv.Bv_Window.at(d, number - 15);
  } else if (number == 19 || number == 20) {
    for (int d = 0; d < 4; ++d) s.v[d] = number == 19 ? bv.Bv_PortArea.at(d) : bv.Bv_PortUVal.at(d);
  } else if (number >= 22 && number <= 47) {
    const BlInput& bl = Bl();
    switch (number) {
      case 22: s.chosen = bv.Bv_SupplyAirFlow_Dim.at(U); break;
      case 23: s.chosen = bv.Bv_HygienFlow.at(U, 1); break;
      case 24: s.chosen = bv.Bv_HygienFlow.at(U, 2); break;
      case 25: s.chosen = bv.Bv_HygienFlow.at(U, 1); break;
      case 26: s.v[0] = bv.Bv_NightOnlyLowFlow.at(U); break;
      case 27: s.v[0] = bv.Bv_SupplyAirTemp_low.at(U); break;
      case 28: s.v[0] = bv.Bv_SupplyAirTemp_high.at(U); break;
      case 29: s.v[0] = bv.Bv_UteTempMin_inblås.at(U); break;
      case 30: s.v[0] = bv.Bv_UteTempMax_inblås.at(U); break;
      case 31: s.v[0] = bv.Bv_Verkningsgrad.at(U); break;
      case 32: s.v[0] = bl.Bl_UserFlowSel.at(U); break;
      case 33: s.v[0] = bv.Bv_DFlowBreak.at(U, 1); break;
      case 34: s.v[0] = bv.Bv_CoolRegen.at(U); break;
      case 35: s.v[0] = bv.Bv_Fantal.at(U); break;
      case 36: s.v[0] = bv.Bv_FreqContr.at(U); break;
      case 37: s.v[0] = bv.Bv_NightFan.at(U); break;
      case 38: s.v[0] = bv.Bv_CoolFactor.at(U); break;
      case 39: s.v[0] = bl.Bl_AC.at(U); break;
      case 40: s.v[0] = bl.Bl_ForcedNightCool.at(U); break;
      case 41: s.v[0] = bv.Bv_ForcedNightCool_OFF.at(U); break;
      case 42: s.v[0] = bv.Bv_FreeCoolTemp.at(U); break;
      case 43: s.v[0] = Pv().Pv_BrytPunkt.at(U); break;
      case 44: s.v[0] = bl.Bl_FreeCool.at(U); break;
      case 45: s.v[0] = bl.Bl_DetaljFan.at(U).IsSet; break;
      case 46: s.v[0] = bl.Bl_DetaljFan.at(U).nr; break;
      case 47: s.Text(bl.Bl_DetaljFan.at(U).text); break;
      default: return false;  // 48, 49
    }
  } else if (number >= 50 && number <= 58) {
    switch (number) {
      case 50: s.v[0] = bv.Bv_Floor.at(0); break;
      case 51: s.v[0] = bv.Bv_Floor.at(3); break;
      case 52: s.v[0] = bv.Bv_Totalyta; break;
      case 55: s.v[0] = bv.Bv_VOLYM; break;
      case 56: s.v[0] = bv.Bv_Leaking; break;
      case 57: s.v[0] = bv.Bv_Leaking2; break;
      case 58: s.v[0] = Lv().Lv_MaxStoreEffekt; break;
      default: return false;  // 53, 54
    }
  } else if (number >= 60 && number <= 67) {
    s.v[0] = bv.Bv_Roof.at(number - 60);
  } else if (number >= 70 && number <= 73) {
    s.v[0] = bv.Bv_Base.at(number - 70);
  } else if (number >= 74 && number <= 76) {
    ReadInternalLoad(1, number, 76, pe, s);
  } else if (number >= 81 && number <= 83) {
    ReadInternalLoad(2, number, 83, pe, s);
  } else if (number >= 88 && number <= 90) {
    ReadInternalLoad(3, number, 90, pe, s);
  } else if (number >= 95 && number <= 98) {
    const LvInput& lv = Lv();
    switch (number) {
      case 95: s.v[0] = lv.Lv_MinTillatenTemp.at(U, 1); break;
      case 96: s.v[0] = lv.Lv_BörTemp.at(U, 1); break;
      case 97: s.v[0] = lv.Lv_MaxTillatenTemp.at(U, 1); break;
      default: s.v[0] = bv.Bv_Systemval.at(U); break;
    }
  } else if (number >= 100 && number <= 164) {
    s.v[0] = EconomyValue(number);
  } else if (number >= 201 && number <= 332) {
    ReadBar(number, pe, s);
  } else if (number >= 1001 && number <= 1018) {
    ReadDayNight(YearPart(number), pe, s);
  } else {
    return false;
  }
  return true;
}

// The value rounded half away from zero to n decimals (n below 0: whole places), on the decimal
// digits the number stands for (7 significant for a Single, 15 otherwise): 68.49 gives 68.5 at one
// decimal, and 0.29, whose Single lies just below, stays 0.29.
double RoundToDecimals(const Variant& value, int n) {
  const double x = CDbl(value);
  const int significant = value.Type() == VbVarType::Single ? kSingleDigits : kDoubleDigits;
  DecimalDigits d = ToDecimalDigits(x, significant);
  if (d.IsZero()) return 0.0;
  d.RoundToDecimals(n);
  if (d.IsZero()) return 0.0;
  const std::string text = "0." + std::string(d.digits, static_cast<std::size_t>(d.count)) + "e" + std::to_string(d.pointPos);
  double y = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), y);
  return d.negative ? -y : y;
}

std::string DecimalsText(const Variant& value, int n) {
  if (n == 0) return Format(value, "0");
  const std::string pattern = "0." + std::string(n > 0 ? static_cast<std::size_t>(n) : 0u, '0');
  return Format(RoundToDecimals(value, n), pattern);
}

}  // namespace

Variant DataContainer::RefOf(const Variant& number) {
  if (number.IsString()) return {};
  const double n = CDbl(number);
  if (n >= 100 && n <= 117 && n == std::floor(n)) return CaseField(ReferenceCase(), static_cast<int>(n) - 100);
  if (n >= 118 && n <= 165 && n == std::floor(n)) return EconomyValue(static_cast<int>(n));
  return {};
}

Variant DataContainer::MaxOf(const Variant& a, const Variant& b) { return a > b ? a : b; }

std::string DataContainer::Values(Integer Index, Integer TimePart, Integer PerSqM, Integer Power_Energy_Flow_Price,
                                  Integer SortIndex, Integer NrOfDecimalSign) {
  SourceValues s;
  if (!ReadSource(Index, Power_Energy_Flow_Price, s)) {
    MsgBox("Data nr " + CStr(Index) + " is not yet set!", vbOKOnly);
    if (Power_Energy_Flow_Price == 0 || Power_Energy_Flow_Price == 1) {
      s.v[0] = Integer{0};
      s.v[1] = Integer{0};
    }
  }
  const Integer kind = At(Index).kind;
  if (s.isText) return s.text;

  Variant chosen;
  switch (kind) {
    case 1:
      chosen = s.chosen.IsEmpty() ? s.v[0] : s.chosen;
      break;
    case 2:
      chosen = s.chosen;
      break;
    case 3:
      if (Index >= 200 && Index <= 333) {
        chosen = s.v[0];
      } else if (TimePart >= 0 && TimePart <= 1) {
        chosen = s.v[TimePart];
      } else if (TimePart == 2) {
        chosen = MaxOf(s.v[0], s.v[1]);
      } else if (TimePart == 3) {
        chosen = s.v[0] + s.v[1];
      }
      break;
    case 4:
      if (TimePart >= 0 && TimePart <= 3) {
        chosen = s.v[TimePart];
      } else if (TimePart == 4 || TimePart == 5) {
        chosen = s.v[0] + s.v[1] + s.v[2] + s.v[3];
        if (TimePart == 5) chosen = chosen / Variant(Integer{4});
      }
      break;
    default:
      // Text variables without a text source, and numbers the catalogue does not register.
      return {};
  }
  // Nothing read stays nothing: no unit scale or decimals make a figure of it.
  if (chosen.IsEmpty()) return {};
  if ((kind == 2 || kind == 3) && PerSqM != 0) chosen = chosen * Variant(Bv().Bv_Totalyta);
  if (SortIndex >= 1 && SortIndex <= 7) chosen = chosen / Variant(std::pow(1000.0, SortIndex));
  return DecimalsText(chosen, NrOfDecimalSign);
}

}  // namespace qn7
