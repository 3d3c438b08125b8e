#pragma once
// The older rule sets of the regulation check (BBR 15 to BBR 21, Estonia and the FEBY12 house
// criteria) and the climate-link list: each climate data set the program knows, by its id
// number, tied to the regulation data of its locality (FEBY12 locality, climate zones, ...).
// The program-wide object is made on first use and then reads the link file.
#include <array>
#include <string>

#include "runtime/types.h"
#include "settings/file_identity.h"

namespace qn7 {

class Swedish_Roules_Class {
 public:
  static constexpr Integer kSlots = 256;
  // An id number from here on belongs to no link.
  static constexpr Long kFirstUnlinkedId = 999999;
  // The marker of a missing value.
  static constexpr double kNoValue = -999.0;
  static constexpr const char* kLinkFileName = "Standard_Link.prn";

  Swedish_Roules_Class();

  // ---- Public fields, in declaration order --------------------------------------------------
  std::string PreliminärText;
  // Bought and delivered energy per carrier; kept for callers, read by nothing here.
  double Bought_Energy_ = 0, Bought_El = 0, Deliverd_El = 0, Bought_Aux = 0, Deliverd__Aux = 0,
         Bought_DistrictHeat = 0, Deliverd_DistrictHeat = 0, Bought_DistrictCool = 0, Deliverd_DistrictCool = 0;
  bool DifferentalSystem = false;
  double OperationTime = 0;
  double OutdoorAirFlow_ = 0;  // l/s per m²
  bool ElectricHeat_ = false;
  double CountUppOfCoolMashine = 0;
  Integer BuildingType_ = 0;
  double LightPart = 0;  // counted share 0..1
  double AuxPart_ = 0;
  double AreaATemp = 0;
  Integer SiteIndex_ = 0;  // climate zone 0..2 of the formulas
  Integer RouleIndex_ = 0;
  Integer RouleNrOf = 8;
  double InstalledElecticalHeat_ = 0;
  Integer BBR_Ask = 0;
  // The links in use are positions 1..FileLink_NrOf; slot 0 is not used.
  Integer FileLink_NrOf = 0;

  // The link in slot Index 0..255 (error 9 outside); a new link is empty.
  FileLink_Class& FileLink(Integer Index);
  const FileLink_Class& FileLink(Integer Index) const;
  void FileLink(Integer Index, const FileLink_Class& link);

  // Index 0..3, Kind 1..2 (error 9 outside).
  Integer ViewedDiagram(Integer Index, Integer Kind) const;
  void ViewedDiagram(Integer Index, Integer Kind, Integer value);

  std::string RouleName(Integer Index) const;
  // Two-line names are joined by a carriage return.
  std::string RouleNameShort(Integer Index) const;
  // The rule set's limit in kWh/m² Atemp and year (-1 = RouleIndex_); -999 where it has none.
  double MaxAloud_Energy(Integer Index) const;

  bool ElectricHeat() const { return ElectricHeat_; }
  void ElectricHeat(bool value);
  Integer BuildingType() const { return BuildingType_; }
  void BuildingType(Integer value);

  // Year figures of the last run, kWh per m² and year; the two arguments are passed on only.
  double Energy_CoolMashine(double a = 0, double b = 0) const;
  double Energy_Light(double a = 0, double b = 0) const;
  double Energy_Fan(double a = 0, double b = 0) const;
  double Energy_ExtraEl(double a = 0, double b = 0) const;
  double Energy_Aux(double a = 0, double b = 0) const;
  // The heat units' bought energy per m² of AreaATemp; error 11 for an area of 0.
  double Energy_Heat(double a = 0, double b = 0) const;
  double Energy_Total(double a = 0, double b = 0) const;

  // Finds the link file (application-data folder first, then the climate folder) and reads it;
  // says so when there is none and keeps the list.
  void LoadLinkFile();
  // Reads the list from the file. A damaged file (bad record, more links than slots, cut short)
  // is refused with a message and the list stays as it was; false then.
  bool LoadLinkFile_(const std::string& FullFileName);
  // Writes the list; an empty name becomes the default file, which the caller then receives.
  void StoredLinkFile(std::string& FullFileName) const;
  // Position 1..FileLink_NrOf of the first link with this id number; -1 when none has it or the
  // number is 999999 or more.
  Integer GetIndex(Long IdNr) const;
  // The default link file, in the program's application-data folder.
  static std::string DefaultLinkFile();

  // Takes the inputs from the old-format regulation record and the floor area.
  void Set_from_old();

  static double MaxEnergy_BBR15(Integer mySiteZone, Integer myBuildingType, bool electricHeat);
  double MaxEnergy_BBR15(Integer mySiteZone, Integer myBuildingType) const {
    return MaxEnergy_BBR15(mySiteZone, myBuildingType, ElectricHeat_);
  }
  static double MaxEnergy_BBR16(Integer mySiteZone, Integer myBuildingType, bool myElectricHeat, double myAreaATemp,
                                double myOutdoorAirFlow);
  static double MaxEnergy_BBR19(Integer mySiteZone, Integer myBuildingType, bool myElectricHeat, double myAreaATemp,
                                double myOutdoorAirFlow);
  static double MaxVFT_FEB12(Integer mySiteZone);
  static double MaxEnergy_Passivhus_FEB12(Integer mySiteZone, Integer BuildingType, bool myElectricHeat);
  static double MaxEnergyAdj_Passivhus_FEB12(Integer mySiteZone);
  double Bought_Energy() const { return 0; }
  bool FEBY12_Nollenergihus(Integer mySiteZone) const;
  // The class holds no figure of the building to judge, so no building is declared a passive
  // house from here.
  bool FEBY12_Passivhus(Integer mySiteZone) const;

 private:
  std::array<FileLink_Class, kSlots> links_{};
  std::array<std::array<Integer, 2>, 4> viewed_{};
};

// The program-wide object; its first use reads the link file.
Swedish_Roules_Class& SwedishRoules();

}  // namespace qn7
