/*
 * Creates, lays out, draws and copies a facade's strip of elements. Calc_MaxMin has the elements
 * placed and stores their extent, which DrawWall renews before it draws. CopyOf makes new elements
 * that share the source's children, while CopyNode serves the clone of a whole model.
 */
#include "model/envelope/w_facade.h"

#include "model/envelope/w_element.h"

namespace qn7 {

std::shared_ptr<W_Facade> W_Facade::New() {
  auto facade = std::make_shared<W_Facade>(Token{});
  for (Integer i = 0; i < 3; ++i) facade->Element_.Store(i, W_Element::New());
  for (Integer i = 0; i < 3; ++i) {
    W_Element& e = facade->Element_.Walk(i);
    // Elements stored directly get no owner or number, so both are set here; Element() has
    // PlaceNumberedChild do this for the slots it fills.
    e.Mother = facade->Self();
    e.nr = static_cast<Integer>(i + 1);
    e.Width = 10.0f;
    e.Height = 10.0f;
    e.Bottom = 0.0f;
    e.Left = 10.0f;
    // The area is the part's own, from its sides: the record's default belongs to other sides.
    e.Area = e.Width * e.Height;
    e.Name = wall_model::NumberedName("Element ", i + 1);
  }
  return facade;
}

std::shared_ptr<W_Element> W_Facade::Element(Integer Index) {
  const auto& existing = Element_.Peek(Index);
  if (existing) return existing;
  return wall_model::PlaceNumberedChild(Element_, Index, Self(), "Element ");
}

void W_Facade::SetElement(Integer Index, std::shared_ptr<W_Element> element) {
  Element_.Store(Index, std::move(element));
}

void W_Facade::Calc_MaxMin() {
  // The result is held in e first, so an error in the layout leaves the stored extent unchanged.
  const FacadeExtent e = LayOutFacadeSlots(Element_, ElementNrOf);
  MinX = e.MinX;
  MaxX = e.MaxX;
  MinY = e.MinY;
  MaxY = e.MaxY;
}

void W_Facade::DrawWall(Canvas& pic1, Canvas& pic2, Integer SelectedNr) {
  // Must come first, because the drawing takes the extent from the members set here. If the layout
  // fails, neither picture is touched.
  Calc_MaxMin();
  DrawFacadeSlots(Element_, ElementNrOf, FacadeExtent{MinX, MaxX, MinY, MaxY}, pic1, pic2, SelectedNr);
}

void W_Facade::CopyOf(W_Facade& Source) {
  if (&Source == this) return;
  wall_model::CheckWalkCount(Source.ElementNrOf);
  MinX = Source.MinX;
  MaxX = Source.MaxX;
  MinY = Source.MinY;
  MaxY = Source.MaxY;
  Name = Source.Name;
  nr = Source.nr;
  Enabled = Source.Enabled;
  ElementTyp = Source.ElementTyp;
  DirectionAngle = Source.DirectionAngle;
  ZenithAngle = Source.ZenithAngle;
  Element_.EmptyBelow(ElementNrOf);
  ElementNrOf = Source.ElementNrOf;
  for (Integer i = 0; i < ElementNrOf; ++i) {
    auto element = W_Element::New();
    Element_.Store(i, element);
    // Replaces the children that New() has just made with the source element's own, and takes over
    // its Mother.
    element->CopyOf(*Source.Element(i));
  }
}

std::shared_ptr<W_Facade> W_Facade::CopyNode(WallModelCopy& copy) const {
  std::shared_ptr<W_Facade> made(new W_Facade(*this));
  copy.Children(made->Element_);
  copy.Rebind(made->Mother);
  return made;
}

}  // namespace qn7
