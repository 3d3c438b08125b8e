#pragma once
// The built-in catalogue of facade materials: 20 base materials with their solar reflection and
// absorptivity, 133 surface materials with their emissivity (one value or a range) and the
// moisture sorption series, each with an English and a Swedish name. It lives in memory only:
// every instance fills itself from the tables in the program, and nothing is read or stored.
// The Swedish names of the emissivity and moisture entries come from a word-by-word dictionary.
//
// Every list is 1-based. An index outside a list raises error 9 and changes nothing; a count
// that would pass 32767 raises error 6 and changes nothing. The indexed members hand out the
// catalogue's own entry, so writing through them changes the catalogue.
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

// One base material; every number is kept at 64 bits.
struct FacadeMaterial_Class {
  std::string Name_Swe;
  std::string Name_Eng;
  double HeatCapacity = 0.0;  // J/(kg K)
  double Density = 0.0;       // kg/m3
  double Reflection = 0.0;    // solar reflection 0..1
  double Absorptivity = 0.0;  // solar absorptivity 0..1
  // Carried for the catalogue's shape; 0 in every built-in material.
  double Emissivity = 0.0;
  double ThermalConductivity = 0.0;
  double VoumetricCapacity = 0.0;
  double Permeability = 0.0;
  double Transmission = 0.0;
};

struct Emissivity_Coefficient_Class {
  std::string Name;      // the English name as given, trailing blanks included
  std::string Name_Eng;  // the same text
  std::string Name_Swe;  // its word-by-word translation, lower case
  Single Emissivity_Coefficient_Min = 0.0f;
  Single Emissivity_Coefficient_Max = 0.0f;
  Single Emissivity_Coefficient = 0.0f;          // the value, or the mean of a range
  Single Emissivity_Coefficient_Variate = 0.0f;  // 0 one value, 1 a range
};

struct Moisture_Coefficient_Point_Class {
  Single Fi_Proc = 0.0f;  // relative humidity [%], the point's key within its series
  Single W_des = 0.0f;    // moisture content on desorption
  Single W_abs = 0.0f;    // moisture content on absorption
  Single Rå_v = 0.0f;
};

// One named sorption series; its points stay in the order they were added.
class Moisture_Coefficient_Class {
 public:
  std::string Name;
  std::string Name_Eng;
  std::string Name_Swe;
  Integer Points_NrOf = 0;

  // Points 1..Points_NrOf.
  Moisture_Coefficient_Point_Class& Point(int Index);

  void AddPoint(Single Fi_Proc, Single W_des, Single W_abs, Single Rå_v);

 private:
  // Slots beyond Points_NrOf are released points; the list keeps its length.
  std::vector<Moisture_Coefficient_Point_Class> points_;
};

class FacadeMaterials_Class {
 public:
  FacadeMaterials_Class();

  Integer MaterialsNrOf() const { return materialsNrOf_; }
  // Readable and writable as plain counts; they equal the list lengths after creation.
  Integer Emissivity_Coefficients_NrOf = 0;
  Integer Moisture_Coefficients_NrOf = 0;

  FacadeMaterial_Class& Material(int Index);
  Emissivity_Coefficient_Class& Emissivity(int Index);
  Moisture_Coefficient_Class& Moisture(int Index);

  // The numbers arrive at 32 bits and are kept widened.
  void SetMaterials_Index(int Index, const std::string& Name_Swe, const std::string& Name_Eng, Single HeatCapacity,
                          Single Density, Single Reflection, Single Absorptivity, Single Emissivity,
                          Single ThermalConductivity, Single VoumetricCapacity, Single Permeability,
                          Single Transmission);
  // Always appends, also for a name already listed. An Ext of -1 means no upper value.
  void Set_One_Emissivity_Coefficient(const std::string& Name, Single Emissivity_Coefficient_in,
                                      Single Emissivity_Coefficient_Ext);
  // Updates the point of that humidity in the series of that name (exact, case-sensitive
  // match), else adds the point, else adds the series.
  void Set_One_Moisture_Coefficient(const std::string& Name, Single Fi_Proc, Single W_des, Single W_abs,
                                    Single Rå_v);
  void Set_Emissivity_Coefficient();
  void Set_Moisture_Coefficients();

  // Lower-cased word by word at every single blank; empty pieces stay, the ends are trimmed.
  static std::string Translate_swe(std::string_view text);
  // The dictionary's Swedish word for a lower-case key; any other word comes back unchanged.
  static std::string Translate_swe_One(std::string_view word);

 private:
  Integer materialsNrOf_ = 0;
  std::vector<FacadeMaterial_Class> materials_;
  std::vector<Emissivity_Coefficient_Class> emissivity_;
  std::vector<Moisture_Coefficient_Class> moisture_;
};

}  // namespace qn7
