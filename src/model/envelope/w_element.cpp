/*
 * Builds and copies a wall element and its constructions, windows and doors. A getter returns the
 * child in its slot or, when the slot is empty, calls the matching creator, which chooses the slot
 * and places a numbered child owned by this element. CopyOf shares the source's children, while
 * CopyNode lets a WallModelCopy replace them with copies.
 */
#include "model/envelope/w_element.h"

#include "model/envelope/w_element_construction.h"
#include "model/envelope/w_element_port.h"
#include "model/envelope/w_element_window.h"

namespace qn7 {

namespace {
constexpr const char* kElementName = "ny elementdel";
}  // namespace

// ---- W_Element ---------------------------------------------------------------------------------

W_Element::W_Element(Token) { Name = kElementName; }

std::shared_ptr<W_Element> W_Element::New() {
  auto element = std::make_shared<W_Element>(Token{});
  // Each count is set before its children are made because the creators pass it to CreatorSlot.
  // The children come after make_shared, since each takes Self() as its owner.
  element->ConstructionNrOf = 3;
  for (Integer i = 0; i < 3; ++i) element->NewConstruction(i);
  element->WindowNrOf = 1;
  element->NewWindow(0);
  element->PortNrOf = 1;
  element->NewPort(0);
  return element;
}

std::shared_ptr<W_Element_Construction> W_Element::Construction(Integer Index) {
  const auto& existing = Construction_.Peek(Index);
  if (existing) return existing;
  return NewConstruction(Index);
}

// The child's Mother and number are not adjusted here, and the count stays. A child stored at or
// above ConstructionNrOf is therefore not visited by CopyOf.
void W_Element::SetConstruction(Integer Index, std::shared_ptr<W_Element_Construction> child) {
  Construction_.Store(Index, std::move(child));
}

std::shared_ptr<W_Element_Window> W_Element::WINDOWS(Integer Index) {
  const auto& existing = Window_.Peek(Index);
  if (existing) return existing;
  return NewWindow(Index);
}

void W_Element::SetWINDOWS(Integer Index, std::shared_ptr<W_Element_Window> child) {
  Window_.Store(Index, std::move(child));
}

std::shared_ptr<W_Element_Port> W_Element::Port(Integer Index) {
  const auto& existing = Port_.Peek(Index);
  if (existing) return existing;
  return NewPort(Index);
}

std::shared_ptr<W_Element_Construction> W_Element::NewConstruction(Integer Index) {
  const Integer slot = wall_model::CreatorSlot(Index, ConstructionNrOf);
  return wall_model::PlaceNumberedChild(Construction_, slot, Self(), "konstruktion nr ");
}

std::shared_ptr<W_Element_Window> W_Element::NewWindow(Integer Index) {
  const Integer slot = wall_model::CreatorSlot(Index, WindowNrOf);
  return wall_model::PlaceNumberedChild(Window_, slot, Self(), "Fönster nr ");
}

std::shared_ptr<W_Element_Port> W_Element::NewPort(Integer Index) {
  const Integer slot = wall_model::CreatorSlot(Index, PortNrOf);
  return wall_model::PlaceNumberedChild(Port_, slot, Self(), "Port nr ");
}

void W_Element::CopyOf(W_Element& Source) {
  // Copying itself would empty the slots it is about to share.
  if (&Source == this) return;
  // All three counts are checked before the first write, so a refused count leaves this element as
  // it was.
  wall_model::CheckWalkCount(Source.ConstructionNrOf);
  wall_model::CheckWalkCount(Source.WindowNrOf);
  wall_model::CheckWalkCount(Source.PortNrOf);
  CopyRecordValues(Source);
  ElemetType = Source.ElemetType;
  FönsterGlasPart = Source.FönsterGlasPart;

  // Uses the old count, so it must run before the count is overwritten. Going from three
  // constructions to one would otherwise leave the old children in slots 1 and 2.
  Construction_.EmptyBelow(ConstructionNrOf);
  ConstructionNrOf = Source.ConstructionNrOf;
  // Reading through Construction(i) fills an empty slot in Source, which is why Source is not
  // const. The shared children keep the Mother they have.
  for (Integer i = 0; i < ConstructionNrOf; ++i) Construction_.Store(i, Source.Construction(i));

  Window_.EmptyBelow(WindowNrOf);
  WindowNrOf = Source.WindowNrOf;
  for (Integer i = 0; i < WindowNrOf; ++i) Window_.Store(i, Source.WINDOWS(i));

  Port_.EmptyBelow(PortNrOf);
  PortNrOf = Source.PortNrOf;
  for (Integer i = 0; i < PortNrOf; ++i) Port_.Store(i, Source.Port(i));

  Mother = Source.Mother;
}

std::shared_ptr<W_Element> W_Element::CopyNode(WallModelCopy& copy) const {
  // The copy constructor is private, so make_shared cannot be used here. The memberwise copy
  // brings the slots along, and Children then exchanges their contents for copies.
  std::shared_ptr<W_Element> made(new W_Element(*this));
  copy.Children(made->Construction_);
  copy.Children(made->Window_);
  copy.Children(made->Port_);
  copy.Rebind(made->Mother);
  return made;
}

}  // namespace qn7
