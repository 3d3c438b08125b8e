#pragma once
// The standard-building catalogue on disk: below its root (the typical-buildings folder of the
// directory table) one entry per building type, in a type's folder one project file
// "<variant>.qn7" per construction variant and beside it, optionally, the variant's plain-text
// description "<variant>.qni". There is no index: the lists are read afresh each time.
//
// Listings do not tell files from folders: a plain file in the root lists as a type, a folder
// named "*.qn7" as a variant. Names come in the listing's order, by name without regard to case.
#include <optional>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

struct BvInput;

// At most this many types, and variants per type, are listed.
inline constexpr int kCatalogueListLimit = 100;

// The root's entries but "." and "..", at most kCatalogueListLimit; none when the root is missing.
std::vector<std::string> ListBuildingTypes(const std::string& root);
// The display names of the type folder's "*.qn7" entries, at most kCatalogueListLimit.
std::vector<std::string> ListConstructionVariants(const std::string& typeFolder);
// A listed file name up to its first ".QN7" (found in capitals): "Kontor A.QN7" gives "Kontor A".
std::string VariantDisplayName(const std::string& fileName);
// `folder` + "/" + `name`.
std::string CataloguePath(const std::string& folder, const std::string& name);
// The variant's file base + `extension` (".qn7", ".qni") with its spelling on disk, so that a
// "Kontor A.QN7" is found for the base "Kontor A"; the path as built when there is no such file.
std::string VariantFile(const std::string& base, const std::string& extension);

// The description: every line of the file followed by CR LF ("" for an empty file); nothing when
// there is no such file. A file that cannot be read raises its runtime error.
std::optional<std::string> ReadVariantDescription(const std::string& path);
// Writes `text` and a CR LF; every line end of the text is written as CR LF. The old file stays
// whole until the new one is complete.
void WriteVariantDescription(const std::string& path, const std::string& text);

// ---- Where the catalogue lies -------------------------------------------------------------------

// The shipped catalogue below the program folder is only read: the first change copies it into
// the user's own catalogue folder, where the user's catalogue is from then on.
struct CatalogueFolders {
  std::string named;    // the typical-buildings entry of the directory table
  std::string own;      // the user's own catalogue folder
  std::string shipped;  // the shipped catalogue; "" while not known
};

// The folder the catalogue is read from. While the table names the user's own catalogue or the
// shipped one, that is the user's own once it exists and the shipped one until then; any other
// folder is read as named.
std::string CatalogueReadFolder(const CatalogueFolders& folders);
// True when `folder` is the shipped catalogue.
bool IsShippedCatalogue(const CatalogueFolders& folders, const std::string& folder);
// Copies the shipped catalogue into the user's own folder, which must not exist yet: complete or
// not at all (with nothing shipped, an empty catalogue). The copy is the user's to change; the
// shipped files are only read. A failure raises its runtime error.
void CopyShippedCatalogue(const CatalogueFolders& folders);

// ---- Rescaling a loaded building to typed dimensions ---------------------------------------------

// The typed length and width (m) and height (storeys).
struct TypedDimensions {
  double length = 0;
  double width = 0;
  double storeys = 0;
};

// Why a rescale cannot be made.
enum class RescaleRefusal {
  None,
  TypedDimension,  // a typed length, width or storey count that is not above 0
  OldBuilding,     // the loaded building has no floor area, volume, storeys, footprint or walls on
                   // facade 0 or 1 to scale from
};

// Whether each typed dimension is a number above 0.
bool TypedDimensionsValid(const TypedDimensions& typed);

// The refusal, before anything changes, for these dimensions on this building.
RescaleRefusal CheckRescale(const BvInput& bv, const TypedDimensions& typed);

// Rescales the envelope to the typed dimensions, keeping the storey height: the length runs along
// the facing facades 0 and 3, the width along 1 and 2; windows keep the share of their wall on
// facades 0 and 1 and give it to the facades opposite; doors scale with their facade's length,
// the roof with the footprint. Every value written is rounded to 4 significant digits; the
// footprint enters the other values unrounded. Nothing changes when CheckRescale refuses.
RescaleRefusal RescaleBuilding(BvInput& bv, const TypedDimensions& typed);

}  // namespace qn7
