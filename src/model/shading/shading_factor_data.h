#pragma once
// One horizon part: a sector of compass directions with the elevation and the opacity of its top
// and bottom edge at both ends of the sector; between the ends everything varies linearly with
// the azimuth. The horizon shading object keeps a list of them (part 0 is the base part every
// horizon has) and lays each into its sky-view grid.
//
// Azimuths are degrees -180..180 (0 south, negative east); adding 180 gives the grid column.
// Elevations are degrees above the horizontal, opacities 0 (transparent) to 1 (opaque).
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;
struct SkyViewTable;

class ShadingFactorData {
 public:
  // A new part holds 0 everywhere and an empty name.
  ShadingFactorData() = default;
  static std::shared_ptr<ShadingFactorData> New() { return std::make_shared<ShadingFactorData>(); }

  // Number the part got when it was added; not renumbered when parts move. 0 = base part.
  Integer nr = 0;
  std::string Name;
  Single AngleLow = 0;
  Single TopAngleLow = 0;
  Single BottomAngleLow = 0;
  Single AngleHigh = 0;
  Single TopAngleHigh = 0;
  Single BottomAngleHigh = 0;
  Single OpacTopAngleHigh = 0;
  Single OpacTopAngleLow = 0;
  Single OpacBottomAngleHigh = 0;
  Single OpacBottomAngleLow = 0;
  // Set for the base part by the horizon's reset; neither stored nor copied.
  Single ReflexStart = 0;
  Single ReflexStop = 0;

  // Fills the part editor of the detailed horizon dialog. The base part (list index 0) keeps its
  // name and its azimuths locked; its elevations and opacities stay editable.
  void WriteData(FormAccess& form, const std::string& description, Integer listIndex) const;
  // Reads the name and the ten angle values back from the part editor (nr is not read).
  void ReadData(FormAccess& form);
  // Copies nr, the name and the ten angle values.
  void CopyOf(const ShadingFactorData& source);

  // The part record at the file's position: nr (2 bytes), the name as a code string, then the
  // ten Singles AngleLow, AngleHigh, TopAngleLow, TopAngleHigh, BottomAngleLow,
  // BottomAngleHigh, OpacBottomAngleLow, OpacBottomAngleHigh, OpacTopAngleLow,
  // OpacTopAngleHigh. 42 bytes plus the code string.
  void Save(int fileNumber) const;
  // The record's values as read, without touching a part. Sets `complete` to false when the file
  // ended inside the record.
  static ShadingFactorData ReadRecord(int fileNumber, bool& complete);
  // Stores the record fields of `record` (nr, name, the ten angle values).
  void AssignRecord(const ShadingFactorData& record);

  // nr 0, the default part name (language text 7594 and " - 0"), the ten angle values 0.
  void reset();

  // Clamps the part's values to their ranges (the clamped values stay) and darkens the grid
  // cells the part covers by its opacity. A cell never goes below 0 and never rises.
  void SetSky(SkyViewTable& grid);
  // Lays the part into one column, evaluated at `azimuth` (grid degrees 0..360), the column
  // covered by the share `weight`.
  void SetSkyLine(SkyViewTable& grid, Integer column, Single azimuth, Single weight);

  // The angle moved into lower..upper by whole turns: down while above, then up while below.
  static Single NoNegAngle(Single angle, double lower, double upper);
  // The straight line through (xLow, yLow) and (xHigh, yHigh) at x, also outside the interval;
  // yLow when the two y or the two x lie closer than 1E-20.
  static Single LineRegression(double x, double xLow, double xHigh, double yLow, double yHigh);
  // a when a >= b, else b; a when a <= b, else b.
  template <class A, class B>
  static auto max(A a, B b) {
    using R = decltype(a + b);
    return a >= b ? static_cast<R>(a) : static_cast<R>(b);
  }
  template <class A, class B>
  static auto min(A a, B b) {
    using R = decltype(a + b);
    return a <= b ? static_cast<R>(a) : static_cast<R>(b);
  }

 private:
  // Working values of SetSky for SetSkyLine.
  Single StartAzimuth = 0;
  Integer StartColumn = 0;
  Single StopAzimuth = 0;
  Integer StopColumn = 0;
};

}  // namespace qn7
