#pragma once
// The facade set of the detailed wall model, and the program-wide instance FacadeModel that the
// wall, element and construction dialogs copy from. Held in memory only.
#include <memory>

#include "runtime/types.h"
#include "model/envelope/facade_layout.h"
#include "model/envelope/w_part_record.h"

namespace qn7 {

class W_Facade;

class W_Facades : public WallModelNode {
 public:
  explicit W_Facades(Token) {}
  // A copy for WallModelCopy: its values, copies of its children, its Mother to be tied.
  std::shared_ptr<W_Facades> CopyNode(WallModelCopy& copy) const;
  // A new set holds the four facades "Söderfasad", "Österfasad", "Västerfasad", "Norrfasad",
  // numbered 1..4, each with its three elements.
  static std::shared_ptr<W_Facades> New();

  OwnerRef Mother;
  Integer FacadeNrOf = 4;
  Single MinX = 0.0f;
  Single MaxX = 0.0f;
  Single MinY = 0.0f;
  Single MaxY = 0.0f;
  Single DirectionAngle = 0.0f;
  Single ZenithAngle = 0.0f;

  // Slot Index; an empty slot is first filled with a new facade numbered Index + 1 and named
  // "Facade " + number (no owner). Error 9 outside 0..255.
  std::shared_ptr<W_Facade> Facade(Integer Index);

  // A copy of the whole set down to the layers, sharing nothing with this one: a child that two
  // slots hold is one new child, and Mothers refer to the copies of their owners.
  std::shared_ptr<W_Facades> Clone() const;

 private:
  W_Facades(const W_Facades&) = default;
  OwnedSlots<W_Facade> Facade_;
};

// The program-wide model, made on first use.
W_Facades& FacadeModel();
void resetFacadeModel();

}  // namespace qn7
