// How much of the remaining demand of one outdoor-temperature class a heat pump covers: the work
// mode decides which kinds are heated together, the COP which kinds it serves at all, the
// priority table the order, and the compressor power per part of day how far it gets. The
// coverage rules turn the compressor power left in a part of day into heat at the COP of the
// kind or group they serve; the electricity bought is heat / EnergyDivisor / COP. Runs for every
// class of every user day: nothing here allocates.
#include "common/numeric_helpers.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

Single HpDistribDivide(Single a, Single b) {
  if (b == 0.0f) [[unlikely]]
    RaiseDivisionError(a, true);
  return a / b;
}

// The mean of a kind's need over the class's own hours of the day and the night part, given to
// both parts of day: what the parts deliver at it over their hours is the need. The class's hours
// are seldom 10 : 14, the day's, and that day's mean made heat or lost it. A class without hours
// books nothing; the day's own parts weigh its mean then.
void HpAccumulateOverDay(DemandMatrix& need, Integer k, const PrimärEnergiUnits::DayPartValues& hours) {
  const Single day = hours(1) > 0.0f ? hours(1) : 0.0f, night = hours(2) > 0.0f ? hours(2) : 0.0f;
  const Single mean = day + night > 0.0f ? (night * need(2, k) + day * need(1, k)) / (day + night)
                                         : (14.0f * need(2, k) + 10.0f * need(1, k)) / 24.0f;
  need(1, k) = mean;
  need(2, k) = mean;
}

void HpZeroPart(DemandMatrix& heat, DemandMatrix& fuel, Integer d) {
  for (Integer k = 1; k <= 3; ++k) {
    heat(d, k) = 0.0f;
    fuel(d, k) = 0.0f;
  }
}

// Heat given to kind k at this COP: the electricity bought is heat / EnergyDivisor / COP.
void HpGive(DemandMatrix& NeedLeft, DemandMatrix& HeatGiven, DemandMatrix& FuelAmount, Integer d, Integer k,
            Single heat, Single EnergyDivisor, Single cop) {
  HeatGiven(d, k) = heat;
  FuelAmount(d, k) = heat / EnergyDivisor / cop;
  NeedLeft(d, k) -= heat;
}

// The electric power `used` on radiators and ventilation as one circuit at the COP `cop`,
// shared by their needs as they stand before either is reduced.
void HpGivePair(DemandMatrix& NeedLeft, DemandMatrix& HeatGiven, DemandMatrix& FuelAmount, Integer d, Single used,
                Single cop, Single pairNeed, Single EnergyDivisor) {
  const Single heat1 = used * cop * NeedLeft(d, 1) / pairNeed;
  const Single heat2 = used * cop * NeedLeft(d, 2) / pairNeed;
  HpGive(NeedLeft, HeatGiven, FuelAmount, d, 1, heat1, EnergyDivisor, cop);
  HpGive(NeedLeft, HeatGiven, FuelAmount, d, 2, heat2, EnergyDivisor, cop);
}

bool HpCoverLevelByLevel(PrimärEnergiUnits& u, Integer d, const PrimärEnergiUnits::PriorTable& prior, Single& PowerLeft,
                                          Single EnergyDivisor, DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                          DemandMatrix& FuelAmount) {
  bool kindOpen[4] = {false, true, true, true};
  for (Integer l = 1; l <= 3; ++l) {
    if (u.Connect == 12) {
      // The pair is handled once, at the radiators' level.
      u.DistrubHeatPumpXCX12(1, d, prior(l, 1), kindOpen[1], PowerLeft, EnergyDivisor, NeedLeft, HeatGiven,
                           FuelAmount);
      kindOpen[2] = kindOpen[1];
    } else {
      u.DistrubHeatPumpXCX(1, d, prior(l, 1), kindOpen[1], PowerLeft, EnergyDivisor, NeedLeft, HeatGiven,
                         FuelAmount);
      u.DistrubHeatPumpXCX(2, d, prior(l, 2), kindOpen[2], PowerLeft, EnergyDivisor, NeedLeft, HeatGiven,
                         FuelAmount);
    }
    u.DistrubHeatPumpXCX(3, d, prior(l, 3), kindOpen[3], PowerLeft, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount);
    if (PowerLeft <= 0.0f) return false;
  }
  return true;
}

void HpShareShortPower12(PrimärEnergiUnits& u, Integer d, Single P, Single needSum, Single EnergyDivisor,
                                          DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                          DemandMatrix& FuelAmount) {
  // Heat that one kind of the pair cannot take goes on to the next kind.
  Single surplus = 0.0f;
  if (u.HeatPumpOn(1) == 0) {
    for (Integer k = 1; k <= 2; ++k) {
      HeatGiven(d, k) = 0.0f;
      FuelAmount(d, k) = 0.0f;
    }
  } else {
    const Single c1 = u.COPResAll(d, 1);
    Single h1 = c1 * P * NeedLeft(d, 1) / needSum;
    if (h1 > NeedLeft(d, 1)) {
      surplus = h1 - NeedLeft(d, 1);
      h1 = NeedLeft(d, 1);
    }
    Single h2 = P * c1 * NeedLeft(d, 2) / needSum + surplus;
    if (h2 > NeedLeft(d, 2)) {
      surplus = h2 - NeedLeft(d, 2);
      h2 = NeedLeft(d, 2);
    } else {
      surplus = 0.0f;
    }
    HpGive(NeedLeft, HeatGiven, FuelAmount, d, 1, h1, EnergyDivisor, c1);
    HpGive(NeedLeft, HeatGiven, FuelAmount, d, 2, h2, EnergyDivisor, c1);
  }
  if (u.HeatPumpOn(3) == 0) {
    HeatGiven(d, 3) = 0.0f;
    FuelAmount(d, 3) = 0.0f;
  } else {
    const Single c3 = u.COPResAll(d, 3);
    Single h3 = NeedLeft(d, 3) / needSum * P * c3 + surplus;
    if (h3 > NeedLeft(d, 3)) h3 = NeedLeft(d, 3);
    HpGive(NeedLeft, HeatGiven, FuelAmount, d, 3, h3, EnergyDivisor, c3);
  }
}

void HpZeroKind(DemandMatrix& heat, DemandMatrix& fuel, Integer d, Integer k) {
  heat(d, k) = 0.0f;
  fuel(d, k) = 0.0f;
}

void HpHeatHotWaterAlone(const PrimärEnergiUnits& u, Integer d, Single& PowerLeft, Single EnergyDivisor, DemandMatrix& NeedLeft,
                                          DemandMatrix& HeatGiven, DemandMatrix& FuelAmount, bool needPower) {
  const Single cop = u.COPResAll(d, 3);
  if (cop > u.MinCOP && NeedLeft(d, 3) > 0.0f && (!needPower || PowerLeft > 0.0f)) {
    Single used = NeedLeft(d, 3) / cop;
    if (used > PowerLeft) used = PowerLeft;
    HpGive(NeedLeft, HeatGiven, FuelAmount, d, 3, used * cop, EnergyDivisor, cop);
    PowerLeft -= used;
  } else {
    HpZeroKind(HeatGiven, FuelAmount, d, 3);
  }
}

void HpHeatPairAlone(const PrimärEnergiUnits& u, Integer d, Single& PowerLeft, Single EnergyDivisor, DemandMatrix& NeedLeft,
                                      DemandMatrix& HeatGiven, DemandMatrix& FuelAmount, bool needPower) {
  const Single cop = u.COPResAll(d, 1);
  const Single pairNeed = NeedLeft(d, 1) + NeedLeft(d, 2);
  if (cop > u.MinCOP && pairNeed > 0.0f && (!needPower || PowerLeft > 0.0f)) {
    Single used = pairNeed / cop;
    if (used > PowerLeft) used = PowerLeft;
    HpGivePair(NeedLeft, HeatGiven, FuelAmount, d, used, cop, pairNeed, EnergyDivisor);
    PowerLeft -= used;
  } else {
    HpZeroKind(HeatGiven, FuelAmount, d, 1);
    HpZeroKind(HeatGiven, FuelAmount, d, 2);
  }
}

}  // namespace

void PrimärEnergiUnits::AccumulateOverDay(DemandMatrix& need, const DayPartValues& classHours) const {
  if (Connect == 12) {
    if (DayAcc(1) == 1 || DayAcc(2) == 1) {
      HpAccumulateOverDay(need, 1, classHours);
      HpAccumulateOverDay(need, 2, classHours);
    }
    if (DayAcc(3) == 1) HpAccumulateOverDay(need, 3, classHours);
  } else if (Connect == 123) {
    // The radiators' setting decides for all three kinds heated together.
    if (DayAcc(1) == 1)
      for (Integer k = 1; k <= 3; ++k) HpAccumulateOverDay(need, k, classHours);
  } else {
    for (Integer k = 1; k <= 3; ++k)
      if (DayAcc(k) == 1) HpAccumulateOverDay(need, k, classHours);
  }
}

void PrimärEnergiUnits::DistrubHeatPump(Integer PowerLimited, const DayPartValues& PowerAvailable,
                                        Single /*NeedTotal*/, Single EnergyDivisor, const PriorTable& prior,
                                        DemandMatrix& NeedLeft, DemandMatrix& HeatGiven, DemandMatrix& FuelAmount,
                                        const DayPartValues& classHours) {
  Single PowerLeft[3] = {0.0f, PowerAvailable(1), PowerAvailable(2)};
  // The sum of the table is a 16-bit count, as the unit stores it.
  int count = 0;
  for (Integer l = 1; l <= 3; ++l)
    for (Integer k = 1; k <= 3; ++k) count += prior(l, k);
  if (count < -32768 || count > 32767) Raise(Err::Overflow);
  const Integer priorCount = static_cast<Integer>(count);

  if (Connect == 0) {
    HpZeroPart(HeatGiven, FuelAmount, 1);
    HpZeroPart(HeatGiven, FuelAmount, 2);
    return;
  }

  Single COPLowest[3] = {};
  if (Connect == 123) {
    for (Integer d = 1; d <= 2; ++d) {
      Single lowest = COPResAll(d, 1);
      if (COPResAll(d, 2) < lowest) lowest = COPResAll(d, 2);
      if (COPResAll(d, 3) < lowest) lowest = COPResAll(d, 3);
      COPLowest[d] = lowest;
    }
  }
  AccumulateOverDay(NeedLeft, classHours);

  HpZeroPart(HeatGiven, FuelAmount, 1);
  HpZeroPart(HeatGiven, FuelAmount, 2);

  ElectricNeedTable electricNeed{};
  bool finished = false;
  for (Integer L = 1; L <= 3; ++L) {
    if (prior(L, 1) + prior(L, 2) + prior(L, 3) == 0) break;
    const bool allThree = prior(L, 1) == 1 && prior(L, 2) == 1 && prior(L, 3) == 1;
    for (Integer d = 1; d <= 2; ++d) {
      const Single needSum = NeedLeft(d, 1) + NeedLeft(d, 2) + NeedLeft(d, 3);
      if (!(needSum > 0.0f && PowerLeft[d] > 0.0f)) continue;

      // Electric power each kind would need at this level.
      if (Connect == 123) {
        const bool on = COPLowest[d] > MinCOP;
        HeatPumpOn(1) = on ? kTrue16 : kFalse16;
        for (Integer k = 1; k <= 3; ++k)
          electricNeed(d, k) = on ? HpDistribDivide(NeedLeft(d, k), COPLowest[d]) : 0.0f;
      } else {
        for (Integer k = 1; k <= 3; ++k) {
          const bool on = COPResAll(d, k) > MinCOP && (Connect != 12 || prior(L, k) >= 1);
          HeatPumpOn(k) = on ? kTrue16 : kFalse16;
          if (!on) {
            electricNeed(d, k) = 0.0f;
          } else if (Connect == 12) {
            electricNeed(d, k) = HpDistribDivide(NeedLeft(d, k), COPResAll(d, k));
          } else {
            electricNeed(d, k) = HpDistribDivide(prior(L, k) * NeedLeft(d, k), COPResAll(d, k));
          }
        }
      }
      electricNeed(d, 0) = electricNeed(d, 1) + electricNeed(d, 2) + electricNeed(d, 3);
      if (electricNeed(d, 0) > 0.0f) {
        for (Integer k = 1; k <= 3; ++k) electricNeed(d, -k) = electricNeed(d, k) / electricNeed(d, 0);
      } else {
        HpZeroPart(HeatGiven, FuelAmount, d);
      }
      // The rules below divide by the COP; a kind that does not run keeps a harmless one.
      for (Integer k = 1; k <= 3; ++k)
        if (COPResAll(d, k) == 0.0f) COPResAll(d, k) = 0.001f;

      if (L == 1) {
        using Scheme = void (PrimärEnergiUnits::*)(Integer, Single&, Single, DemandMatrix&, DemandMatrix&,
                                                    DemandMatrix&);
        Scheme scheme = nullptr;
        if (priorCount == 3 && prior(1, 1) == 1 && prior(1, 3) == 1 && Connect == 12) {
          scheme = &PrimärEnergiUnits::DistrubHeatPumpWaterAnd12;
        } else if (priorCount == 2 && prior(1, 1) == 0 && prior(1, 3) == 1 && Connect == 12) {
          scheme = &PrimärEnergiUnits::DistrubHeatPumpWaterFirstThen12;
        } else if (priorCount == 3 && prior(1, 1) == 1 && prior(1, 3) == 0 && Connect == 12) {
          scheme = &PrimärEnergiUnits::DistrubHeatPump12FirstThenWater;
        } else if (priorCount == 3 && allThree && Connect == 1) {
          scheme = &PrimärEnergiUnits::DistrubHeatPumpAll;
        }
        if (scheme != nullptr) {
          (this->*scheme)(d, PowerLeft[d], EnergyDivisor, NeedLeft, HeatGiven, FuelAmount);
          finished = true;
          continue;
        }
      }

      const bool powerShort = electricNeed(d, 0) > PowerAvailable(d);
      if (!powerShort || !allThree) {
        if (!allThree && PowerLimited != 0) {
          if (HpCoverLevelByLevel(*this, d, prior, PowerLeft[d], EnergyDivisor, NeedLeft, HeatGiven, FuelAmount))
            finished = true;
        } else if (Connect == 123) {
          DistrubPart_Complet_HeatPump_123(d, HeatPumpOn, EnergyDivisor, HeatGiven, NeedLeft, FuelAmount,
                                           COPLowest[d]);
        } else {
          DistrubPart_Complet_HeatPump(d, HeatPumpOn, EnergyDivisor, HeatGiven, NeedLeft, FuelAmount);
        }
      } else if (Connect == 12) {
        HpShareShortPower12(*this, d, PowerAvailable(d), needSum, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount);
        PowerLeft[d] = 0.0f;
      } else if (Connect == 123) {
        if (HeatPumpOn(1) != 0) {
          // Each kind's share of the power follows its need, the group runs at its lowest COP.
          const Single P = PowerAvailable(d);
          for (Integer k = 1; k <= 3; ++k)
            HpGive(NeedLeft, HeatGiven, FuelAmount, d, k, P * COPLowest[d] * NeedLeft(d, k) / needSum,
                   EnergyDivisor, COPLowest[d]);
          PowerLeft[d] = 0.0f;
        } else {
          HpZeroPart(HeatGiven, FuelAmount, d);
        }
      } else {
        MsgBox("What", vbOKOnly);
      }
    }
    if (finished) break;
  }
}

void PrimärEnergiUnits::DistrubHeatPumpAll(Integer d, Single& PowerLeft, Single EnergyDivisor,
                                           DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                           DemandMatrix& FuelAmount) {
  bool on[4] = {};
  Single e[4] = {};
  for (Integer k = 1; k <= 3; ++k) {
    on[k] = COPResAll(d, k) > MinCOP;
    if (on[k]) e[k] = NeedLeft(d, k) / COPResAll(d, k);
  }
  const Single total = e[1] + e[2] + e[3];
  if (total <= 0.0f) {
    for (Integer k = 1; k <= 3; ++k) HpZeroKind(HeatGiven, FuelAmount, d, k);
    return;
  }
  // The power is split in proportion to what each kind needs, so none gets more than its need.
  const Single used = total > PowerLeft ? PowerLeft : total;
  for (Integer k = 1; k <= 3; ++k) {
    if (!on[k]) {
      HpZeroKind(HeatGiven, FuelAmount, d, k);
      continue;
    }
    HpGive(NeedLeft, HeatGiven, FuelAmount, d, k, e[k] / total * COPResAll(d, k) * used, EnergyDivisor,
           COPResAll(d, k));
  }
  PowerLeft -= used;
}

void PrimärEnergiUnits::DistrubHeatPumpWaterAnd12(Integer d, Single& PowerLeft, Single EnergyDivisor,
                                                  DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                                  DemandMatrix& FuelAmount) {
  if (COPResAll(d, 3) <= MinCOP) {
    DistrubHeatPump12FirstThenWater(d, PowerLeft, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount);
    return;
  }
  if (COPResAll(d, 1) <= MinCOP) {
    DistrubHeatPumpWaterFirstThen12(d, PowerLeft, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount);
    return;
  }
  // Radiators and ventilation are one circuit at the radiators' COP.
  const Single cop[4] = {0.0f, COPResAll(d, 1), COPResAll(d, 1), COPResAll(d, 3)};
  Single e[4] = {};
  for (Integer k = 1; k <= 3; ++k) e[k] = NeedLeft(d, k) / cop[k];
  const Single total = e[1] + e[2] + e[3];
  if (total == 0.0f) {
    HpZeroKind(HeatGiven, FuelAmount, d, 1);
    return;
  }
  const Single used = total > PowerLeft ? PowerLeft : total;
  for (Integer k = 1; k <= 3; ++k)
    HpGive(NeedLeft, HeatGiven, FuelAmount, d, k, e[k] / total * cop[k] * used, EnergyDivisor, cop[k]);
  PowerLeft -= used;
}

void PrimärEnergiUnits::DistrubHeatPumpWaterFirstThen12(Integer d, Single& PowerLeft, Single EnergyDivisor,
                                                        DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                                        DemandMatrix& FuelAmount) {
  HpHeatHotWaterAlone(*this, d, PowerLeft, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount, false);
  HpHeatPairAlone(*this, d, PowerLeft, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount, false);
}

void PrimärEnergiUnits::DistrubHeatPump12FirstThenWater(Integer d, Single& PowerLeft, Single EnergyDivisor,
                                                        DemandMatrix& NeedLeft, DemandMatrix& HeatGiven,
                                                        DemandMatrix& FuelAmount) {
  HpHeatPairAlone(*this, d, PowerLeft, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount, true);
  HpHeatHotWaterAlone(*this, d, PowerLeft, EnergyDivisor, NeedLeft, HeatGiven, FuelAmount, true);
}

void PrimärEnergiUnits::DistrubHeatPumpXCX(Integer Kind, Integer d, Integer PriorValue, bool& open,
                                           Single& PowerLeft, Single EnergyDivisor, DemandMatrix& NeedLeft,
                                           DemandMatrix& HeatGiven, DemandMatrix& FuelAmount) {
  if (!open) return;  // served at an earlier level: its heat stays
  if (PriorValue != 1) {
    HpZeroKind(HeatGiven, FuelAmount, d, Kind);
    return;
  }
  open = false;
  const Single cop = COPResAll(d, Kind);
  if (cop <= MinCOP) {
    HpZeroKind(HeatGiven, FuelAmount, d, Kind);
    return;
  }
  const Single e = NeedLeft(d, Kind) / cop;
  if (e <= 0.0f) {
    HpZeroKind(HeatGiven, FuelAmount, d, Kind);
  } else if (e > PowerLeft) {
    HeatGiven(d, Kind) = PowerLeft * cop;
    FuelAmount(d, Kind) = PowerLeft / EnergyDivisor;
    NeedLeft(d, Kind) -= HeatGiven(d, Kind);
    PowerLeft = 0.0f;
  } else {
    HeatGiven(d, Kind) = e * cop;
    FuelAmount(d, Kind) = e / EnergyDivisor;
    NeedLeft(d, Kind) = 0.0f;
    PowerLeft -= e;
  }
}

void PrimärEnergiUnits::DistrubHeatPumpXCX12(Integer /*Kind*/, Integer d, Integer PriorValue, bool& open,
                                             Single& PowerLeft, Single EnergyDivisor, DemandMatrix& NeedLeft,
                                             DemandMatrix& HeatGiven, DemandMatrix& FuelAmount) {
  if (PriorValue != 1 || !open) return;
  open = false;
  const Single cop = COPResAll(d, 1);
  const Single pairNeed = NeedLeft(d, 1) + NeedLeft(d, 2);
  Single used = cop > MinCOP ? pairNeed / cop : 0.0f;
  if (cop <= MinCOP || used <= 0.0f) {
    HpZeroKind(HeatGiven, FuelAmount, d, 1);
    HpZeroKind(HeatGiven, FuelAmount, d, 2);
    return;
  }
  if (used > PowerLeft) used = PowerLeft;
  HpGivePair(NeedLeft, HeatGiven, FuelAmount, d, used, cop, pairNeed, EnergyDivisor);
  // Rounding can give one kind of the pair a little more than it needs: the excess goes to the
  // other kind. Both kinds stay at the pair's COP.
  const auto moveExcess = [&](Integer over, Integer other) {
    const Single excess = -NeedLeft(d, over);
    if (excess >= NeedLeft(d, other)) {
      HeatGiven(d, other) += NeedLeft(d, other);
      NeedLeft(d, other) = 0.0f;
    } else {
      HeatGiven(d, other) += excess;
      NeedLeft(d, other) -= excess;
    }
    HeatGiven(d, over) -= excess;
    NeedLeft(d, over) = 0.0f;
    FuelAmount(d, 1) = HeatGiven(d, 1) / EnergyDivisor / cop;
    FuelAmount(d, 2) = HeatGiven(d, 2) / EnergyDivisor / cop;
  };
  if (NeedLeft(d, 2) < 0.0f) moveExcess(2, 1);
  if (NeedLeft(d, 1) < 0.0f) moveExcess(1, 2);
  PowerLeft -= (HeatGiven(d, 1) + HeatGiven(d, 2)) / cop;
}

void PrimärEnergiUnits::DistrubPart_Complet_HeatPump(Integer d, const OnFlags& on, Single EnergyDivisor,
                                                     DemandMatrix& HeatGiven, DemandMatrix& NeedLeft,
                                                     DemandMatrix& FuelAmount) {
  for (Integer k = 1; k <= 3; ++k) {
    if (on(k) == 0) {
      HpZeroKind(HeatGiven, FuelAmount, d, k);
      continue;
    }
    HpGive(NeedLeft, HeatGiven, FuelAmount, d, k, NeedLeft(d, k), EnergyDivisor, COPResAll(d, k));
  }
}

void PrimärEnergiUnits::DistrubPart_Complet_HeatPump_123(Integer d, const OnFlags& on, Single EnergyDivisor,
                                                         DemandMatrix& HeatGiven, DemandMatrix& NeedLeft,
                                                         DemandMatrix& FuelAmount, Single COPLowest) {
  // The radiators' flag stands for the whole group.
  if (on(1) == 0) {
    HpZeroPart(HeatGiven, FuelAmount, d);
    return;
  }
  for (Integer k = 1; k <= 3; ++k)
    HpGive(NeedLeft, HeatGiven, FuelAmount, d, k, NeedLeft(d, k), EnergyDivisor, COPLowest);
}

}  // namespace qn7
