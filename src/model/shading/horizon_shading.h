#pragma once
// The horizon of one site and the shading factors derived from it. Both horizon shading classes
// (ShadingFactor and ShadingFactor_5, shading_factor.h) are this one implementation behind two
// interfaces; nothing else derives from it.
//
// What it holds: the list of horizon parts (part 0 the base part), the sky-view grid the parts
// are laid into, the sums and shading factors the calculation derives from it, the factors by
// outdoor-temperature class (SFT), the declinations of the drawn sun paths, the latitude of the
// last calculation and the flags that tell how the horizon is edited and whether its factors are
// up to date.
//
// Indexes: RadiationType 1 direct sun, 2 diffuse sky (0 not calculated); Direktion 0 horizontal
// surface, 1 south, 2 east, 3 west, 4 north facade (5 not calculated); YearPeriod 0 the whole
// year, 1 the 36 days about the highest noon sun, 2 about the lowest. Factors are 1 unshaded.
//
// The members: parts list, storage and copying (horizon_shading.cpp), the shading-factor
// calculation (shading_calculation.cpp), the diagram (horizon_diagram.cpp), the dialog support
// (horizon_form_support.cpp), the progress display (shading_progress.cpp). The sun-position
// functions (SunPosition) are the object's members by inheritance; the factors by class come from
// class_shading_factors.h.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"
#include "model/shading/class_shading_factors.h"
#include "model/shading/shading_factor_data.h"
#include "model/shading/sky_view_grid.h"
#include "model/shading/sun_position.h"

namespace qn7 {

class Canvas;
class FormAccess;
class HorizonWindow;
struct ControlId;

class HorizonShading : public SunPosition {
 public:
  static constexpr int kMaxPart = 256;
  static constexpr int kRadiationTypes = 3;  // 0..2
  static constexpr int kDirections = 6;      // 0..5
  static constexpr int kYearPeriods = 3;     // 0..2
  static constexpr int kCounterDirections = 5;  // 0..4
  // Bytes of the horizon record after its parts.
  static constexpr int kFixedRecordBytes = 146512;
  // A share of the sky let through, as the sky-view grid, the shading factors and their spread
  // over the classes hold it: 0 to 1, with what rounding leaves a hair beyond.
  static constexpr Single kSkyLowest = -0.01f;
  static constexpr Single kSkyRoundingAllowance = 1.001f;
  static bool IsSkyShare(Single v) { return v >= kSkyLowest && v <= kSkyRoundingAllowance; }

  HorizonShading();
  virtual ~HorizonShading();
  HorizonShading& operator=(const HorizonShading&) = delete;

  // ---- Public values.
  // True: the factors were to come from the outside shading component. It is not available; the
  // own calculation runs whatever the flag says. Kept, copied and stored as before.
  bool DLL = true;
  // Index of the last part in use: a whole number 0..256.
  Single NrOfPoint = 0;
  // Which dialog edits the horizon: 1 the simple one, 5 the detailed one.
  Integer WorkingMode = 1;
  // 1 when the user has entered a horizon.
  Integer EditData = 0;
  // 1 when the factors are calculated from the current parts.
  Integer Actual = 0;
  // 1 when the factors are typed in by hand.
  Integer Manual = 0;
  std::string Name;
  // Declinations (radians): the day evaluated last by the calculation, the day of the lowest
  // noon sun.
  Single Decl1 = 0;
  Single Decl2 = 0;
  // Latitude of the last calculation, degrees and radians.
  Single LattitudeDeg = 0;
  Single Lattitude = 0;

  // ---- Tables. Every index is checked (error 9).
  Single GetTotalCounter(Integer i, Integer j, Integer k) const;
  Single GetShadeCounter(Integer i, Integer j, Integer k) const;
  Single GetSkyView(Integer column, Integer row) const;
  Single GetDecla(Integer i) const;
  // Part 0..256; an empty entry is a null reference.
  const std::shared_ptr<ShadingFactorData>& Part(Integer PartNr) const;
  void SetPart(Integer PartNr, std::shared_ptr<ShadingFactorData> part);
  // NrOfPoint rounded to a whole number; the write form stores the number.
  Integer NrOfPart() const;
  void SetNrOfPart(Integer value);
  Single& ShadingFactors(Integer RadiationType, Integer Direktion, Integer YearPeriod);
  Single ShadingFactors(Integer RadiationType, Integer Direktion, Integer YearPeriod) const;
  Single& SFT(Integer RadiationType, Integer Direktion, Integer TempIndex);
  // The whole grid; writing into it is what a calculation, Zero_ and the diagram also do.
  const SkyViewTable& SkyView() const { return SkyViewGrid; }
  SkyViewTable& SkyView() { return SkyViewGrid; }

  // ---- Parts list.
  // Adds a part after the last one (its nr the new NrOfPoint) with its values read from the
  // part editor. A full list (256 parts after the base part) raises 9 and stays as it was.
  void AddPart(FormAccess& form);
  // Deletes part PartNr (1..NrOfPoint); the parts after it move down one place.
  void DelPart(FormAccess& form, Integer PartNr);
  void ReadPart(FormAccess& form, Integer PartNr);
  void WritePart(FormAccess& form, Integer PartNr, const std::string& description);

  // The default horizon: one base part spanning all directions with no height, open sky, all
  // factors 1 and SFT 0; Name "Horizont", Actual 1. Hides the main window's delete command.
  void reset();
  // The horizon record at the file's position: Name (code string), a reserved empty variant
  // (2 bytes), DLL (2 bytes), NrOfPoint (Single), the part records, then 146512 bytes of flags
  // and tables.
  void Save(int fileNumber) const;
  // Reads a horizon record. A damaged record (cut short, a part count outside 0..256, a reserved
  // value of another kind, a factor or sky-view cell that is no share of the sky) raises an error
  // and leaves the object as it was; parts that existed are read into, not replaced.
  void load(int fileNumber);
  // SF and SFT 1 for every radiation type and direction.
  void ZeroShades();

  // ---- Factors by outdoor-temperature class: SFT from ShadingFactors and the run's
  // cumulative class shares.
  void TempDistrube_SFT();

  // ---- Shading-factor calculation.
  // Lays the parts into the sky-view grid, follows the sun through the year at the latitude of
  // the project's climate (MyClimate) and derives ShadingFactors; draws the diagram in the detailed dialog.
  // With the window's Manual set nothing is calculated. Never sets Actual.
  void Draw(HorizonWindow& window, Integer Coarse);
  // The same at a given latitude (degrees).
  void Draw(HorizonWindow& window, Integer Coarse, Single latitudeDeg);
  // ShadingFactors of types 1 and 2, directions 0..4, periods 0..2 from the counters.
  void SetShadingFactors();
  static void SumIt(Single& SumValue, Single SumAdd);

  // ---- Diagram: the sky grid, axes and nine sun paths on DRW, the factors' bar charts on
  // Result(0..9), the factors in ShFak1..4 (not on the print page). Coarse: 10-degree cells.
  void DRAW_(HorizonWindow& window, Integer Coarse);
  // Grey level of a sky-view value: white 1, yellow above 1, black 0, red below 0.
  static Long GColor(double value);

  // ---- Dialog support.
  // The parts as lines of the list box, the factors in ShFak1..ShFak4.
  void WriteParts(FormAccess& window, const ControlId& ListBox_) const;
  // Prepares the window and rebuilds the sky-view grid from the parts, without factors.
  void Zero_(HorizonWindow& window, Integer Coarse);
  // Reads ShFak1..ShFak4 back into ShadingFactors.
  void SetFactor(FormAccess& window);
  // Integer 0 for an empty text or one that is no number in the system's format, else Double.
  static Variant NumValue(const std::string& Datas);

  // ---- Progress: values <= 0 set the step count -value and show the panel; 256 hides it;
  // others show the value and a bar of value / step count.
  void SetAct(HorizonWindow& window, Single value);

  // a when a >= b, else b; a when a <= b, else b.
  template <class A, class B>
  static auto max(A a, B b) {
    return ShadingFactorData::max(a, b);
  }
  template <class A, class B>
  static auto min(A a, B b) {
    return ShadingFactorData::min(a, b);
  }

 protected:
  // Holds the very same parts until CopyOwnParts: only the classes' Clone copies.
  HorizonShading(const HorizonShading&) = default;
  // Replaces the parts by copies of their own (a part held twice stays one part).
  void CopyOwnParts();
  // Copies the flags, parts and tables of the source through its public values.
  void CopyFrom(const HorizonShading& source);

 private:
  void OwnCalculation(HorizonWindow& window, Integer Coarse, Single latitudeDeg);
  void EncodeFixed(unsigned char* out) const;
  void DecodeFixed(const unsigned char* in);
  ShadingFactorData& PartAt(int PartNr) const;  // error 91 for an empty entry
  // Flat positions: counters (i 0..2, j 0..4, k 0..2), factors (type, direction, period).
  static int CounterIndex(int i, int j, int k) { return (i * kCounterDirections + j) * kYearPeriods + k; }
  static int FactorIndex(int t, int d, int p) { return (t * kDirections + d) * kYearPeriods + p; }

  std::array<std::shared_ptr<ShadingFactorData>, kMaxPart + 1> Parts;
  std::array<Single, kRadiationTypes * kDirections * kYearPeriods> ShadingFactorsTable{};
  ClassShadingFactors SFTTable;
  SkyViewTable SkyViewGrid;
  std::array<Single, 45> TotalCounter{};
  std::array<Single, 45> ShadeCounter{};
  std::array<Single, 9> Decla{};
  // Step count of the progress display; kept by the object, never copied or stored.
  Integer stepCount_ = 0;
};

}  // namespace qn7
