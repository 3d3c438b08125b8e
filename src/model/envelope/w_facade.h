#pragma once
// One facade of the detailed wall model: a strip of wall elements.
#include <memory>
#include <string>

#include "runtime/types.h"
#include "model/envelope/facade_layout.h"
#include "model/envelope/w_part_record.h"

namespace qn7 {

class Canvas;
class W_Element;

class W_Facade : public WallModelNode {
 public:
  explicit W_Facade(Token) {}
  // A copy for WallModelCopy: its values, copies of its children, its Mother to be tied.
  std::shared_ptr<W_Facade> CopyNode(WallModelCopy& copy) const;
  // A new facade holds three 10 m by 10 m elements, "Element 1" .. "Element 3", all at Left 10
  // until the first layout puts them side by side.
  static std::shared_ptr<W_Facade> New();

  // The facade's own box when the facade set is laid out, metres.
  Single Left = 0.0f;
  Single Bottom = 0.0f;
  Single Height = 0.0f;
  Single Width = 0.0f;
  std::string Name;
  Integer nr = 0;
  Integer Enabled = 0;
  Integer ElementTyp = 0;
  OwnerRef Mother;
  // Extent of the elements after the last layout, metres.
  Single MinX = 0.0f;
  Single MaxX = 0.0f;
  Single MinY = 0.0f;
  Single MaxY = 0.0f;
  Single DirectionAngle = 0.0f;
  Single ZenithAngle = 0.0f;
  Integer ElementNrOf = 3;

  // Slot Index; an empty slot is first filled with a new element owned by this facade, numbered
  // Index + 1 and named "Element " + number. Error 9 outside 0..255.
  std::shared_ptr<W_Element> Element(Integer Index);
  void SetElement(Integer Index, std::shared_ptr<W_Element> element);

  // Lays the elements below ElementNrOf out (rewriting their Left) and sets the extent. Error 9
  // for no elements, 91 for an empty slot below the count; either way nothing changes.
  void Calc_MaxMin();
  // The layout, then the elements drawn on both pictures, element SelectedNr in red.
  void DrawWall(Canvas& pic1, Canvas& pic2, Integer SelectedNr);

  // Names, numbers, flags, angles and extent of Source, and new elements that copy Source's (and
  // so share their constructions, windows and doors). The facade's own box and Mother stay.
  void CopyOf(W_Facade& Source);

 private:
  W_Facade(const W_Facade&) = default;
  OwnedSlots<W_Element> Element_;
};

}  // namespace qn7
