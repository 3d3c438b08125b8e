#pragma once
// Prices of a case's energy, its savings against a reference entry, its running costs and its
// profitability.
#include <string>

#include "model/economy/total_analys_class.h"
#include "runtime/types.h"

namespace qn7 {

// Yearly cost of `Energy` kWh of a kind ("Värme", "El", "Kyla"; any case), by the kind's price
// source: the heat supply's prices (heat, PrisVärmeVal 1: each production unit that bought the
// heat of carrier `Carrier` by its own price or tariff on its own bought energy), the tariff,
// or the fixed price. A tariff shares the year over the months of entry `Entry` as the run's
// tariff does: the heat's (VärmeMånad), or those of electricity or cooling carrier `Carrier`
// (EnergiMånad); without an entry (-1) or months of the carrier evenly.
Single GetPrice(TotalAnalysClass& analys, const std::string& EnergyType, Single POwer, Single Energy, Integer Unit,
                Integer H, Integer V, Integer W, Single OldPrice, Integer Entry = -1, Integer Carrier = 2);
// Before cost − after cost; heat priced from the heat supply takes OldPrice as its before cost.
// The entries are those of the before and the after figures, for a tariff's months.
Single GetPriceOfSaving(TotalAnalysClass& analys, const std::string& EnergyType, Single Power_Before,
                        Single Power_After, Single Energy_Before, Single Energy_After, Integer Unit, Integer H,
                        Integer V, Integer W, Single OldPrice, Integer EntryBefore = -1, Integer EntryAfter = -1,
                        Integer Carrier = 2);

// True when the analysis prices every kWh of heat, electricity and cooling at 0 kr: no tariff,
// heat not priced by the heating units, and fixed prices of 0. Every saving would come to 0 kr.
bool AnalysisPricesAllZero(const TotalAnalysClass& analys);
// "Alla energipriser i analysen är 0 kr/kWh …": the question before such an analysis runs.
inline constexpr Integer kAllPricesZeroText = 9569;

// A manual measure j (type 1): its typed energy changes applied to entry i.
void SetManuellÅtgärd(TotalAnalysClass& analys, Integer i, Integer j);

// Energies, running costs, savings against entry r, profitability and internal rate of entry i
// of measure m with the investment Cost, from the current context's run.
void SetEkonomiResultat(TotalAnalysClass& analys, Integer i, Integer r, Single Cost, Integer m);
// The same from the energies entry i already holds (a case that could not be calculated).
void PriceEntry(TotalAnalysClass& analys, Integer i, Integer r, Single Cost, Integer m);

}  // namespace qn7
