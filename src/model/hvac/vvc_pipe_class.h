#pragma once
// One pipe of a hot-water circulation loop, as the input-help page lists it: its dimensions, its
// material and insulation with their conductivities, the exchange with the page's controls and
// the heat that passes one of its layers.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

class VVC_PIPE_Class {
 public:
  std::string Name = "Rör typ xxx";
  Single Diameter = 25.0f;           // outer diameter, mm
  Single Thickness = 1.0f;           // wall thickness, mm
  Single Length = 50.0f;             // m
  Single lamda = 1.0f;               // conductivity of the pipe material, W/(m degC)
  std::string Material = "Koppar";   // a text of the pipe-material table
  Single IsolationThickness = 10.0f;  // mm
  Single IsolationLambda = 1.0f;     // W/(m degC)
  std::string IsolationMaterial = "Mineralull";  // a text of the insulation table

  // Writes the pipe into the page: VVC_Text 0, 1, 2, 5, 6, 7, 8 and both material lists
  // (VVC_Combo 0 pipe material, 1 insulation) with the pipe's materials chosen.
  void FillForm(FormAccess& form) const;
  // Reads the pipe back from the same controls (numbers through the program's number reader).
  void FetchForm(const FormAccess& form);
  // Position 0..4 of Material (kind 0) or IsolationMaterial (kind 1) in its table, the last
  // match winning; 0 when none matches or for another kind.
  Integer setlista(Integer kind) const;

  // The material tables: "Ej satt" and 0 outside positions 0..4.
  static std::string PipeMaterial(double position);
  static Single PipeLanbda(double position);
  static std::string IsolerMaterial(double position);
  static Single IsolerLambda(double position);

  // A material chosen in combo `kind` (0 pipe, 1 insulation) at list position `position`: sets
  // lamda or IsolationLambda from the table and returns it; another kind changes nothing, 0.
  Single SetIndex(Integer kind, double position);

  // Heat through one layer at the temperature difference dt, W: kind 1 the pipe wall, any other
  // the insulation. A cylindrical layer of conductivity λ, thickness s and mean diameter dm over
  // the length L passes λ·π·dm·L·dt / s (dimensions in m); a layer without thickness is absent (0).
  Single Calc(Integer kind, Single dt) const;
};

}  // namespace qn7
