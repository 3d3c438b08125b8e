#pragma once
// A rectangular wall element of a facade, placed by Left and Bottom, with its constructions,
// windows and doors.
#include <memory>

#include "runtime/types.h"
#include "model/envelope/w_part_record.h"

namespace qn7 {

class W_Element_Construction;
class W_Element_Window;
class W_Element_Port;

class W_Element : public W_PartRecord {
 public:
  explicit W_Element(Token);
  // A copy for WallModelCopy: its values, copies of its children, its Mother to be tied.
  std::shared_ptr<W_Element> CopyNode(WallModelCopy& copy) const;
  // A new element holds three constructions, one window and one door, each owned, numbered and
  // named by its creator.
  static std::shared_ptr<W_Element> New();

  Integer ElemetType = kPartTypeDefault;
  Single FönsterGlasPart = kGlassShareDefault;
  Integer ConstructionNrOf = 3;
  Integer WindowNrOf = 1;
  Integer PortNrOf = 1;

  // Reads create a missing child with the collection's creator (the count stays); error 9
  // outside 0..255. Writes store the given child itself.
  std::shared_ptr<W_Element_Construction> Construction(Integer Index);
  void SetConstruction(Integer Index, std::shared_ptr<W_Element_Construction> child);
  std::shared_ptr<W_Element_Window> WINDOWS(Integer Index);
  void SetWINDOWS(Integer Index, std::shared_ptr<W_Element_Window> child);
  std::shared_ptr<W_Element_Port> Port(Integer Index);

  // The record values, the counts and the owner of Source; the constructions, windows and doors
  // are Source's own objects, shared, not copies.
  void CopyOf(W_Element& Source);

  // New children in slot Index (-1 appends), owned by this element and named "konstruktion nr ",
  // "Fönster nr " and "Port nr " with the number.
  std::shared_ptr<W_Element_Construction> NewConstruction(Integer Index);
  std::shared_ptr<W_Element_Window> NewWindow(Integer Index);
  std::shared_ptr<W_Element_Port> NewPort(Integer Index);

  // The slots as they are, for walks (nullptr when empty; error 9 outside 0..255).
  const std::shared_ptr<W_Element_Construction>& ConstructionSlot(Integer Index) const {
    return Construction_.Peek(Index);
  }
  const std::shared_ptr<W_Element_Window>& WindowSlot(Integer Index) const { return Window_.Peek(Index); }
  const std::shared_ptr<W_Element_Port>& PortSlot(Integer Index) const { return Port_.Peek(Index); }

 private:
  W_Element(const W_Element&) = default;
  OwnedSlots<W_Element_Construction> Construction_;
  OwnedSlots<W_Element_Window> Window_;
  OwnedSlots<W_Element_Port> Port_;
};

}  // namespace qn7
