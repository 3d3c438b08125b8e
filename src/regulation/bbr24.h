#pragma once
// The specific energy of the last calculation run broken into the parts the regulation counts:
// heat per use, district cooling, the property electricity and its parts (kWh per m² of heated
// floor area and year), solar cells and solar collectors, and their sum. Every full run ends with
// it; the year result keeps its sum and version, the spreadsheet export its parts.
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class BBR24 {
 public:
  bool BBRTEXTEXIST = false;
  Integer MaxZon = 4;
  Integer MinZon = 1;
  Integer Klimatzon = 1;
  Single UM = 0.001f;
  std::string Namn = "SVERIGE BBR 24(2015)";
  // The regulation version of the run, from the project's old-format record.
  Single Version = 24.0f;
  // The building category of that record (0..5).
  Integer ByggnadsTyp = 0;
  // Whether the building counts as electrically heated; nothing sets it yet, so the breakdown
  // works out no requirement of its own.
  Integer Eluppvärmd = 0;
  Single ATempArea = 100.0f;  // m²

  // kWh per m²: heat for radiators, ventilation, hot water and all heating; district cooling.
  Variant Radiatorvärme, Ventilationsvärme, Varmvattenvärme, Värme;
  Variant Fjärrkyla;
  // Compressor-cooling electricity (water-borne, air-borne), weighted three times.
  Variant Fastighetsel_KlylMaskWater, Fastighetsel_KlylMaskAir;
  // The shares (0..1) of lighting and appliance electricity that are property electricity, and
  // that electricity.
  Variant FastighetselAndel_Belysning, Fastighetsel_Belysning;
  Variant FastighetselAndel_Maskiner, Fastighetsel_Maskiner;
  Variant Fastighetsel_Fläktar, ExtraElAnvändare, Solceller;
  // Property electricity: cooling machines, lighting and appliance shares, fans and extra users.
  // The solar cells' electricity does not lower it.
  Variant Fastighetsel;
  Variant Solfångare;
  Variant SpecifikEnergi;
  // Empty: the breakdown sets no requirement.
  Variant SpecifikEnergi_Krav;
  Variant MaxInstEffekt;  // kW
  Variant Tillägg_Luftflöde, Tillägg_Area;

  // Breaks down the current run. A failing step (a heated floor area of 0, an overflow) is
  // reported in a message box; the parts worked out before it are kept.
  void Calc();

  Single Primärenergifaktor(const std::string& name, Integer own = 0) const;
};

// The breakdown of the current run.
BBR24& SpecificEnergyBreakdown();

// Makes every full run end with the breakdown and hand its figures to the year result.
void InstallSpecificEnergyBreakdownLinks();

}  // namespace qn7
