#pragma once
// The U-value of a plane construction from the settings' working layer list
// (ProgramSettings::LagerMaterial_T: -1 the outer surface, 0..11 the layers from outside
// inwards, 12 the inner surface) and the material library, and the construction-layer files
// (.qnm) the calculator saves and loads.
//
// Construction-layer file, little-endian, no header: outer flag (Integer 0/1), outer resistance
// (Single), inner flag, inner resistance, row count (Integer, 12 written), then per row: the
// name row's text as a coded byte string, the thickness row's number (Single), and nr
// (Integer), Exist, Editerad (Integer -1/0) and Tjocklek (Single) of working entry row + 1. So
// row 11 carries the inner surface record and slot 0 is not in the file at all.
#include <array>
#include <filesystem>
#include <string>

#include "runtime/types.h"

namespace qn7 {

inline constexpr int kLayerSlots = 12;
// Air-gap runs thicker than this count as this thick, mm.
inline constexpr Single kLayerAirGapCountedMm = 20.0f;
// What a conductivity or fixed resistance of at most kLayerNoLambda makes of the total.
inline constexpr double kLayerNoLambda = 1e-25;
inline constexpr double kLayerBlockingResistance = 1e20;
inline constexpr char kLayerNoValueText[] = "-*-";

// Total thermal resistance of the working list, m²K/W; 0 when nothing counts. A slot whose
// material kind is none of -1..2 shows "Unknown index " and the kind, and adds nothing; a slot
// whose material number lies outside the library adds nothing.
double LayerListResistance(Single airConductivity);

// The result as the calculator shows it: "-*-" for R 0; else U = 1/R cut down to three
// decimals below 1, two below 10, one above, in the system's number format.
std::string LayerUValueText(double resistance);
// Whether U = 1/R of a resistance above 0 is a number the U-value text can show.
bool LayerResistanceShowsUValue(double resistance);

// One row of a construction-layer file.
struct LayerFileRow {
  std::string name = "-";  // the name row's text
  Single thickness = 0;    // the thickness row's number
  Integer nr = 0;          // of working entry row + 1
  bool Exist = false;
  bool Editerad = false;
  Single Tjocklek = 0;
};

struct LayerFileContent {
  Integer outerChecked = 1;
  Single outerValue = 0.04f;
  Integer innerChecked = 1;
  Single innerValue = 0.13f;
  Integer rowCount = kLayerSlots;  // rows read; the writer always writes 12
  std::array<LayerFileRow, kLayerSlots> rows{};
};

// The file's bytes; the writer always writes twelve rows.
std::string LayerFileBytes(const LayerFileContent& content);
// Parses a file's bytes. False when the bytes end inside a field: the content is then unchanged.
// A count above 12 reads twelve rows; a count below gives fewer rows, the rest stay as given.
bool ParseLayerFile(const std::string& bytes, LayerFileContent& content);

// Writes the file so that a failure leaves what was on disk; false and a reason on failure.
bool SaveLayerFile(const std::filesystem::path& path, const LayerFileContent& content, std::string& why);
// Reads a file; false when it cannot be read or is cut short (content unchanged).
bool LoadLayerFile(const std::filesystem::path& path, LayerFileContent& content);

// The working list's entries 1..12 put as a file's rows allow (nr, Exist, Editerad, Tjocklek of
// rows 0..count-1), and slot 0 made again from row 0's name, matched with a library material's
// name, and its thickness: an unmatched name leaves slot 0 empty. Row 11's fields are the inner
// surface record's; the outer record follows the outer flag: counted with the value when the
// flag is 1, else not counted with 0.
void PutLayerFileIntoWorkingList(const LayerFileContent& content);

// The library material whose name is `name` (exact), from -1 up; kLayerNoMaterial when none.
inline constexpr Integer kLayerNoMaterial = -32768;
Integer LayerMaterialByName(const std::string& name);

}  // namespace qn7
