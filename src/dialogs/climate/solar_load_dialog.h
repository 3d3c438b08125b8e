#pragma once
// The solar-load distribution dialog's own state ("Sollastfördelning"): a working copy of the
// daytime-share table and of the between-day storage factors, the texts it shows for one
// direction and storage class, and its OK that stores the copy and recalculates.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/run/solar_load_table.h"
#include "runtime/types.h"

namespace qn7 {

// Grid columns: 0 summer direct, 1 summer diffuse, 2 winter direct, 3 winter diffuse.
struct SolarLoadView {
  std::array<std::array<std::string, 10>, 4> grid;  // [column][latitude band]
  std::string storage;                              // SolarStorage
  std::string info;                                 // Infotext
  Integer highlightedClass = 0;                     // the StorageCho shown light red
  std::array<std::string, 4> sums;                  // InSol 1..4
};

class SolarLoadDistributionWork {
 public:
  static constexpr const char* kOperation = "Sollastfördelning";

  // Takes the working copy from the program-wide arrays and the direction shares from the
  // window data; the selection starts at south and "Normal byggnad".
  void Open();

  // The class BuildingStorageClass gives for the building, which the window preselects.
  static Integer PreselectedClass();
  // The direction the storage factors use for table direction d: horizontal (5) is 0.
  static int StorageDirection(int tableDirection) { return tableDirection == 5 ? 0 : tableDirection; }

  // "Andel av sol = " and the share of direction k (1..5) as a whole percentage.
  std::string ShareText(int k) const;
  // Height of the site latitude on the scale from band "00" (0) to band "90" (1).
  static double LatitudeScalePosition();

  SolarLoadView Refresh() const;

  // A typed grid cell, rounded halves to even; false (nothing stored) for a value a 16-bit cell
  // cannot hold.
  bool SetGridText(int column, int band, std::string_view text);
  void SetStorageText(std::string_view text);
  // "Riktningar lika": the number for every direction of the selected class.
  void SetStorageForAllDirections(std::string_view text);
  void LoadOlder();
  void ResetDefaults();

  // Stores the copy, derives the shares, marks the project changed, runs `beforeRun` (the window
  // closes the construction summary there) and recalculates.
  void Ok(const std::function<void()>& beforeRun);

  int direction = 1;      // 1..5
  int storageClass = 2;   // 0..3
  SolarLoadDistributionTable table;
  SolarStorageFactorTable factors;
  std::array<Single, 6> shares{};  // A(0..5)
};

}  // namespace qn7
