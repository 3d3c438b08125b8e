#pragma once
// Test points of a heat pump under a published test standard: at a brine and a heat-carrier
// (supply) temperature the pump delivers a heat power for an electrical power, which gives its
// COP, possibly at a power-control level of the compressor. A set holds the points of one model.
#include <memory>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class HEATPUMP_EN_Class {
 public:
  Single HeatCarrierTemp = 45.0f;  // degC
  Single BrineTemp = 0.0f;         // degC
  Single HeatPower = 17.3f;        // kW
  Single ElectricalPower = 3.6f;   // kW
  // Stored, not derived: writing the powers leaves it.
  Single COP = 17.3f / 3.6f;
  Single PowerControlLevel = 60.0f;
  std::string Name = "(B0/45)";
  std::string Standard = "EN 255";

  void CopyOf(const HEATPUMP_EN_Class& source);
};

class HEATPUMP_EN_ALL_Class {
 public:
  using PointRef = std::shared_ptr<HEATPUMP_EN_Class>;

  HEATPUMP_EN_ALL_Class();

  std::string Name;
  Integer PointsNr = 2;
  Integer PowerControl = 1;

  // Places 0..PointsNr; the last place stays empty. Error 9 outside.
  const PointRef& Point(Integer index) const;
  // PointsNr fresh points with the start values in places 0..n - 1. Error 9 for a negative n,
  // before anything changes.
  void SetNewPointNr(Integer n);

 private:
  std::vector<PointRef> points_;
};

}  // namespace qn7
