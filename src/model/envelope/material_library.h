#pragma once
// The material library: the building materials from which the U-value calculators build the
// layers of a construction. One program-wide library, Material(): filled with the built-in table
// at start (Initialize), then replaced from the library file "Material II [language].QNI" when
// there is one (load2012); the material editor edits it and writes it back (store).
//
// Library file, text, Windows-1252, CR LF:
//   line 1   the count N; negative (-N) for the tab layout, positive for the older layout
//   line 2   a heading without commas
//   then     N + 1 entries numbered -1 .. N-1
// Tab layout, one line per entry: number TAB Name TAB Types TAB Lambda TAB Thickness
//   TAB BaseColor TAB FrontColor TAB Pattern. Written with a decimal point whatever the system's
//   sign; read with a point or a comma (files of older writers carry the system's sign, and a
//   field ends at a tab, so a comma is always a decimal sign). Lines of older writers end after
//   the thickness; their colours read as 0 and the pattern stays.
// Older layout: seven list-input fields per entry (Name, Types, Lambda, Thickness, base colour,
//   front colour, Pattern), a colour either a number or a colour name; the oldest layout has
//   the first four only.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

// Kinds of material (MaterialSpec::Types).
inline constexpr Integer kMaterialPlaceholder = -1;
inline constexpr Integer kMaterialConducting = 0;      // Lambda is a conductivity, W/(m K)
inline constexpr Integer kMaterialAirGap = 1;          // typical value of an air gap
inline constexpr Integer kMaterialFixedResistance = 2; // Lambda is a thermal resistance, m²K/W

class MaterialSpec {
 public:
  std::string Name;
  Single Lambda = 0;       // thermal conductivity, W/(m K)
  Integer Types = 0;       // kind, see above
  Single Thickness = 0;    // typical layer thickness, mm
  Integer Pattern = 0;     // fill pattern of the drawn layer
  Long BaseColor = 0;      // background colour, red + 256 green + 65536 blue
  Long FrontColor = 0;     // pattern colour, same encoding

  // One line of the tab layout, colours and pattern included, without its line end.
  std::string Line(Integer Nr) const;
  // One line of the tab layout. Fields missing at the end of the line are left alone, except the
  // two colours, which become 0. A field that is no number where one is expected ends the line
  // there: the fields before it keep their new values, the colours their old ones, and the
  // result is false.
  bool load(int FileNr);
  // One entry of the older layout; false when a field cannot be read (the fields before it keep
  // their new values).
  bool load2012(int FileNr);

  // Colour value of a colour name ("RED", "lightgrey" ...); 0 for a name not known.
  static Long LongOfColorName(std::string_view ColorName);


  void Initialize() {}
};

class MaterialLibrary {
 public:
  static constexpr int kFirstEntry = -1;
  static constexpr int kLastEntry = 250;
  static constexpr int kBuiltInCount = 39;

  MaterialLibrary() = default;
  MaterialLibrary(const MaterialLibrary& other);
  MaterialLibrary& operator=(const MaterialLibrary& other);
  MaterialLibrary(MaterialLibrary&&) noexcept = default;
  MaterialLibrary& operator=(MaterialLibrary&&) noexcept = default;
  ~MaterialLibrary() = default;

  // Entries in use: 0 .. NrOfMaterial - 1; entry -1 is the placeholder before them.
  Integer NrOfMaterial = 0;

  // The entry Index (-1..250), made empty on first read. Error 9 outside the range.
  MaterialSpec& Lists(int Index);
  void SetLists(int Index, const MaterialSpec& material);
  // The entry Index when it was ever made, else nullptr; reading makes nothing. Error 9 outside
  // the range.
  const MaterialSpec* Entry(int Index) const;

  // The built-in table (39 materials, names from the language texts), replacing the whole list.
  void Initialize();

  // Writes the library file into the material folder, only while MaterialLibraryChanged is set.
  // The file is replaced whole or not at all: a failure (a missing folder, a file that may not
  // be written) raises an error naming the file, and the file on disk stays as it was.
  void store() const;
  // Reads the library from an open text file in either layout. A damaged file (unreadable count
  // or heading, more entries than the library holds) gives false and leaves the library as it
  // was; an entry that cannot be read keeps what was read of it and reading goes on.
  bool load2012(int FileNr);

  // The file name store writes: "Material II [<language>].QNI", "Swedish" (any case) written
  // "Svenska". store names it by the language chosen for the program (the one the start-up
  // reader reads), the system's language while none is chosen.
  static std::string LibraryFileName(const std::string& language);


 private:
  static constexpr int kSlots = kLastEntry - kFirstEntry + 1;
  std::array<std::unique_ptr<MaterialSpec>, kSlots> lists_;
};

// The program-wide library, and a fresh empty one in its place (tests, a new start).
MaterialLibrary& Material();
void resetMaterial();
// Set when the library was edited and must be written back (the material editor sets it); the
// start-up reader clears it after reading the library file. store writes only while it is set.
bool& MaterialLibraryChanged();

}  // namespace qn7
