#pragma once
// The detailed hot-water dialog's table of intermediate values: the year's shares below the
// winter limit, above the summer limit and between, and per part of year, week and day the
// model's distribution factors, average powers and hours, written into the table window.
#include <array>
#include <optional>
#include <string>

namespace qn7 {

class HotWater_Class;

// The table window as the filling sees it: three description lines, ten columns with a heading
// and a unit label, one cell per part of year y, part of week w, part of day d and column; every
// heading, unit label and cell is written in colour mode 1 or 2. A cell without a value (nullopt)
// shows "-".
class HotWaterEnergyTable {
 public:
  virtual ~HotWaterEnergyTable() = default;
  virtual void Color3D() = 0;
  virtual void ClearRows() = 0;
  virtual void SuperHead(int line, const std::string& text) = 0;
  virtual void SetHead(int column, int colourMode, const std::string& text) = 0;
  virtual void SetSort(int column, int colourMode, const std::string& text) = 0;
  virtual void SetData(int y, int w, int d, int column, int colourMode, std::optional<double> value) = 0;
};

// The outdoor-temperature class of each part of year: midway between the limits (0), 1 degC
// above the summer limit (1), 1 degC below the winter limit (2); nullopt where a limit is unset
// or the class lies outside the model's classes.
std::array<std::optional<int>, 3> YearPartClasses(const HotWater_Class& model);

// Fills the table from the model; `floorArea` is the building's floor area, m2.
void FillHotWaterEnergyTable(HotWaterEnergyTable& table, const HotWater_Class& model, double floorArea);

}  // namespace qn7
