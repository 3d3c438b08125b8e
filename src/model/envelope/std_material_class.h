#pragma once
// The standard material list: up to 256 building materials with density, heat capacity and
// conductivity, read from "Std_Material [language].QNI" in the material folder, for the
// construction description window.
//
// The file is text: a heading line, then one material per line, its fields separated by runs
// of two or more spaces (a single space belongs to the field, so names may hold one):
//   Name  nr  Favorite  Dencity  HeatCapacity  HeatConductivity  Thickness  color  Pattern  Patterncolor
// nr and Favorite are read up to the first character that is not part of a number (decimal
// point only); the other numbers take a decimal comma or point. Lines of 10 characters or fewer
// are passed over, except the last line of the file.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class StdMaterialPart_Class {
 public:
  std::string Name;
  Single HeatCapacity = 0;      // J/(kg K)
  Single HeatConductivity = 0;  // lambda, W/(m K)
  Single Dencity = 0;           // kg/m³
  Single Thickness = 0;
  Integer nr = 0;
  Integer Favorite = 0;
  Long color = 0;  // red + 256 green + 65536 blue
  Integer Pattern = 0;
  Long Patterncolor = 0;

  // Fills the material from one line of the file; the line is changed as it is split (its runs
  // of spaces become "¤"). A number beyond its field's range is error 6. A material without a
  // conductivity is reported in a message box and kept.
  void Interpretate(std::string& line);
};

class StdMaterial_Class {
 public:
  static constexpr int kMaxMaterials = 256;

  // Number of materials read.
  Integer NrOf = 0;

  // Entry 0..255 (error 9 outside); an entry never filled is made empty on first read.
  StdMaterialPart_Class& Material(int Index);

  // Reads the list from a text file open for Input. 0 when done. An error (more than 256
  // materials, a number beyond its field) passes to the caller and leaves the list as it was.
  Integer LoadFromFile(int FileNr);

 private:
  std::array<std::unique_ptr<StdMaterialPart_Class>, kMaxMaterials> list_;
};

// The program-wide list, made on first use, and a fresh one in its place.
StdMaterial_Class& StdMaterial();
void resetStdMaterial();

}  // namespace qn7
