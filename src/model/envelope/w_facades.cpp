#include "model/envelope/w_facades.h"

#include <span>

#include "model/envelope/w_facade.h"

namespace qn7 {

std::shared_ptr<W_Facades> W_Facades::New() {
  static constexpr const char* kNames[4] = {"SöderFacade", "ÖsterFacade", "VästerFacade", "NorrFacade"};
  auto set = std::make_shared<W_Facades>(Token{});
  for (Integer i = 0; i < 4; ++i) {
    auto facade = W_Facade::New();
    facade->nr = static_cast<Integer>(i + 1);
    facade->Name = kNames[i];
    set->Facade_.Store(i, std::move(facade));
  }
  return set;
}

std::shared_ptr<W_Facade> W_Facades::Facade(Integer Index) {
  const auto& existing = Facade_.Peek(Index);
  if (existing) return existing;
  return wall_model::PlaceNumberedChild(Facade_, Index, OwnerRef(), "Facade ");
}

void W_Facades::SetFacade(Integer Index, std::shared_ptr<W_Facade> facade) { Facade_.Store(Index, std::move(facade)); }

std::size_t W_Facades::LayoutItems(FacadeLayoutItems& items) const {
  CheckFacadeLayoutCount(FacadeNrOf);
  const auto n = static_cast<std::size_t>(FacadeNrOf);
  for (std::size_t i = 0; i < n; ++i) {
    W_Facade& f = Facade_.Walk(static_cast<Long>(i));
    items[i] = FacadeLayoutItem{&f.Left, f.Bottom, f.Width, f.Height};
  }
  return n;
}

void W_Facades::Calc_MaxMin() {
  FacadeLayoutItems items;
  const std::size_t n = LayoutItems(items);
  const FacadeExtent e = LayOutFacadeItems(std::span(items.data(), n));
  MinX = e.MinX;
  MaxX = e.MaxX;
  MinY = e.MinY;
  MaxY = e.MaxY;
}

void W_Facades::DrawWall(Canvas& pic1, Canvas& pic2, Integer SelectedNr) {
  Calc_MaxMin();
  FacadeLayoutItems items;
  const std::size_t n = LayoutItems(items);
  DrawFacadeItems(std::span(items.data(), n), FacadeExtent{MinX, MaxX, MinY, MaxY}, pic1, pic2, SelectedNr);
}

void W_Facades::CopyOf(W_Facades& Source) {
  if (&Source == this) return;
  wall_model::CheckWalkCount(Source.FacadeNrOf);
  MinX = Source.MinX;
  MaxX = Source.MaxX;
  MinY = Source.MinY;
  MaxY = Source.MaxY;
  DirectionAngle = Source.DirectionAngle;
  ZenithAngle = Source.ZenithAngle;
  Facade_.EmptyBelow(FacadeNrOf);
  FacadeNrOf = Source.FacadeNrOf;
  for (Integer i = 0; i < FacadeNrOf; ++i) {
    auto facade = W_Facade::New();
    Facade_.Store(i, facade);
    facade->CopyOf(*Source.Facade(i));
  }
}

namespace {
std::shared_ptr<W_Facades>& FacadeModelHolder() {
  static std::shared_ptr<W_Facades> model;
  return model;
}
}  // namespace

std::shared_ptr<W_Facades> FacadeModelPtr() {
  auto& model = FacadeModelHolder();
  if (!model) model = W_Facades::New();
  return model;
}

W_Facades& FacadeModel() { return *FacadeModelPtr(); }

void resetFacadeModel() { FacadeModelHolder().reset(); }

}  // namespace qn7
