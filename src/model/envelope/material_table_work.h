#pragma once
// The material table editor's working copy of the material library: the names in list order
// with each material's value, thickness and kind, where each came from, and which of its fields
// the user changed. Nothing reaches the library until the copy is written back; a field the
// user never changed keeps the library's own value then (a thickness of 12.5 mm stays 12.5
// although the table shows 12, an air gap of kind -1 stays -1 although the table shows 1), and
// colours and pattern go with their material wherever it moved. The twelve layer slots of the
// layer calculator (both its working and its stored list) are copied at loading so that they can
// be re-pointed to their materials' new positions.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/envelope/material_library.h"
#include "runtime/types.h"

namespace qn7 {

inline constexpr int kMaterialTableMax = 250;   // materials the library holds, positions 0..249
inline constexpr int kMaterialTableSlots = 12;  // the layer calculator's slots 0..11
inline constexpr Integer kMaterialNoOrigin = -2;  // apart from the air gap's -1
// The built-in air gap before the list; the editor never shows or moves it.
inline constexpr Integer kMaterialPlaceholderEntry = -1;

struct MaterialTableRow {
  std::string name;
  Single value = 0;       // lambda for kind 0, the fixed resistance for kind 2
  Integer thickness = 0;  // whole millimetres
  Integer kind = 0;       // 0, 1 or 2 (a library kind -1 is shown as 1)
  Integer origin = kMaterialNoOrigin;  // the library position at loading; none for an added one
  bool nameEdited = false;
  bool valueEdited = false;
  bool thicknessEdited = false;
  bool kindEdited = false;
};

// A number typed as a thickness, or a library thickness, as the table's whole millimetres:
// rounded half to even, limited to the 16-bit range (0 for no number).
Integer MaterialTableThickness(double millimetres);
// The order of the sort: the names upper-cased and compared by their UTF-16 code units.
bool MaterialNameBefore(std::string_view a, std::string_view b);

class MaterialTableWork {
 public:
  // From the library and the calculator's slots as they stand now.
  void Load(const MaterialLibrary& library);

  int Count() const { return static_cast<int>(rows_.size()); }
  // Error 9 outside 0..Count() - 1.
  const MaterialTableRow& Row(int p) const;

  // The user's changes of one position's fields.
  void SetName(int p, std::string name);
  void SetValueText(int p, std::string_view text);
  void SetThicknessText(int p, std::string_view text);
  void SetKind(int p, Integer kind);

  // A new material at the end ("Nytt material", kind 0, value 1, 1 mm, no origin); false when
  // the table is full.
  bool Add();
  // Removes position p; false (nothing changes) when there is no such position.
  bool Remove(int p);
  // Swaps positions p and p + 1 in every attribute.
  void byt(int p);
  // One step of the insertion sort: position p + 1 moved down while it sorts before its
  // neighbour.
  void Kolla(int p);
  // The whole sort by name, stable; `eachStep` runs around each step (true before, false after).
  void Sort(const std::function<void(bool before)>& eachStep = nullptr);

  // Where the material loaded at position `loaded` stands now; kMaterialNoOrigin when it was
  // removed or no such position was loaded. The built-in air gap stays where it is.
  Integer NewPositionOf(Integer loaded) const;
  // The working copy as a library: the loaded library's entries at their new positions with the
  // fields the user changed, added materials as typed, the count; entry -1 and the entries behind
  // the count as they were in `into`.
  void WriteInto(MaterialLibrary& into) const;
  // The calculator's slots 0..11 of the working and of the stored list re-pointed from their
  // numbers at loading: a slot whose material is gone gets number 0 and no layer. True when the
  // stored list changed.
  bool RepointLayerSlots() const;

  // Rows for tests and the printout.
  const std::vector<MaterialTableRow>& Rows() const { return rows_; }

 private:
  MaterialTableRow& At(int p);

  std::vector<MaterialTableRow> rows_;
  MaterialLibrary loaded_;
  int loadedCount_ = 0;
  std::array<Integer, kMaterialTableSlots> slotWorking_{};
  std::array<Integer, kMaterialTableSlots> slotStored_{};
};

}  // namespace qn7
