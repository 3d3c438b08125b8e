#pragma once
// The change-results dialog's figures: the 18 energy uses of one result record with their day,
// night and whole-day energy (kWh/m² or MWh for the house) and power (W/m² or kW), read from the
// record, typed over and written back as per-m² values; and its "Save as", which stores the
// project under a chosen name while the project keeps its own.
#include <array>
#include <string>

#include "model/results/resultat_class.h"

namespace qn7 {

inline constexpr int kChangeResultsRows = 24;

struct ChangeResultsRow {
  int row;
  const char* label;
  const char* english;
  ResultPart part;
};
// The shown rows in table order; rows 5, 13, 18 and 21..23 are never shown.
inline constexpr std::array<ChangeResultsRow, 18> kChangeResultsShownRows{{
    {0, "Värme radiatorer", "Heat radiators", ResultPart::HeatRad},
    {1, "Värme Värmebatt", "Heat heating coils", ResultPart::HeatBatt},
    {2, "Tappvarmvatten", "Hot tap water", ResultPart::HotWater},
    {3, "Värme total", "Heat total", ResultPart::TotalHeat},
    {4, "Värme återvinning", "Heat recovery", ResultPart::HeatHX},
    {6, "El kylmaskiner vattenkrets", "Electricity chillers water circuit", ResultPart::CoolMachWaterEl},
    {7, "El kylmaskiner allmänn", "Electricity chillers general", ResultPart::CoolMachEl},
    {8, "El belysning", "Electricity lighting", ResultPart::LightPart},
    {9, "El maskiner", "Electricity appliances", ResultPart::AuxPart},
    {10, "El fläktar", "Electricity fans", ResultPart::FanPart},
    {11, "Extra el", "Extra electricity", ResultPart::ExtraEl},
    {12, "El total", "Electricity total", ResultPart::ElTotal},
    {14, "Kyla vattenkrets", "Cooling water circuit", ResultPart::CoolMachWater},
    {15, "Kyla kylbatt", "Cooling cooling coils", ResultPart::CoolBatt},
    {16, "Kyla total", "Cooling total", ResultPart::CoolTotal},
    {17, "Kyla återvinning", "Cooling recovery", ResultPart::CoolHX},
    {19, "Byggnadesn nettobehov värmebehov", "Building's net heating need", ResultPart::BuildingHeat},
    {20, "Byggnadens nettobehov kylbehov", "Building's net cooling need", ResultPart::BuildingCool},
}};

// Per m² (the start) or for the whole house.
enum class ChangeResultsMode { PerSquareMetre = 1, WholeHouse = 2 };

// The text of a value: value × the kind's factor (0 energy/m² 0.001, 1 power/m² 1, 2 house energy
// 0.000001, 3 house power 0.001, 4 1) with three decimals in the system's decimal sign; "XXX" for
// another kind.
std::string ChangeResultsText(int kind, double value);

// One row's texts: energy day, night, total; power day, night, set; and the two units.
struct ChangeResultsRowTexts {
  std::array<std::string, 3> energy;
  std::array<std::string, 3> power;
  std::string energyUnit;
  std::string powerUnit;
};
ChangeResultsRowTexts ChangeResultsFill(const FysikalClass& quantity, ChangeResultsMode mode, double area);
// Writes the typed texts back as per-m² values (energy × 1000 into Wh/m², power as typed); an
// unreadable text is 0.
void ChangeResultsStore(FysikalClass& quantity, const ChangeResultsRowTexts& typed);

// Where an OK's area goes: the project's floor area, or the co-run cell's (ForceT, ForceA), which
// keeps the co-run off the project's area. True when the project's area changed.
bool ChangeResultsStoreArea(double area, int forceT, int forceA);

// "Save as": writes the project to `file` as a project file when the name ends in "QN7" (any
// case), else as a template; the project keeps its name and path; the project folder becomes the
// file's. True when the file was written.
bool ChangeResultsSaveAs(const std::string& file, const std::string& fileTitle);

}  // namespace qn7
