#include "model/envelope/xx_walls_class.h"

#include <array>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "common/shared_copies.h"
#include "model/envelope/xx_wall_class.h"
#include "model/project.h"

namespace qn7 {

namespace {

constexpr std::array<const char*, 4> kFacadeNames{"Söderfasad", "Västerfasad", "Österfasad", "Norrfasad"};
// Heaviness coefficients of the classes 1 light, 2 medium-heavy, 3 heavy.
constexpr std::array<Single, 3> kClassHeaviness{0.05f, 0.02f, 0.0075f};

}  // namespace

std::shared_ptr<XX_Walls_Class> XX_Walls_Class::New() {
  auto walls = std::make_shared<XX_Walls_Class>(Token{});
  walls->NrOfWall = 4;
  for (Integer i = 1; i <= 4; ++i) {
    auto wall = std::make_shared<XX_Wall_Class>();
    walls->Wall_.at(i) = wall;
    wall->SetFromOldData(*walls, i);
  }
  for (Integer i = 1; i <= 4; ++i) walls->Wall_.at(i)->Name = kFacadeNames[static_cast<std::size_t>(i - 1)];
  return walls;
}

void XX_Walls_Class::TakeEnvelopeValues() {
  for (Integer i = 1; i <= 4; ++i) {
    const std::shared_ptr<XX_Wall_Class>& wall = Wall_.at(i);
    if (!wall) continue;
    XX_WallSimple_Class& w = wall->Wall_Simple();
    const bool simple = wall->SimpleData;
    const Integer a = w.SameAs_A, f = w.SameAs_F, win = w.SameAs_W, p = w.SameAs_P;
    wall->SetFromOldData(*this, i);
    wall->SimpleData = simple;
    w.SameAs_A = a;
    w.SameAs_F = f;
    w.SameAs_W = win;
    w.SameAs_P = p;
  }
}

std::shared_ptr<XX_Walls_Class> XX_Walls_Class::Clone() const {
  auto made = std::make_shared<XX_Walls_Class>(Token{});
  made->NrOfWall = NrOfWall;
  SharedCopies copies;
  for (Integer i = 1; i <= 4; ++i)
    made->Wall_.at(i) = copies.Of(Wall_.at(i), [&](const XX_Wall_Class& w) { return w.CopyFor(this, made); });
  return made;
}

XX_Wall_Class& XX_Walls_Class::Wall(Integer i) {
  const std::shared_ptr<XX_Wall_Class>& wall = Wall_.at(i);
  if (!wall) Raise(Err::ObjectNotSet);
  return *wall;
}

void XX_Walls_Class::SetWall(Integer i, std::shared_ptr<XX_Wall_Class> wall) { Wall_.at(i) = std::move(wall); }

Single XX_Walls_Class::Get_IntertiaIndex(Single /*heaviness*/) const { return 2.0f; }

Single XX_Walls_Class::Get_IntertiaFromIndex(Single index, Single heaviness) const {
  if (!(index >= 0.5f && index < 3.5f)) return heaviness;
  const Integer k = CInt(static_cast<double>(index));
  if (static_cast<Single>(k) == Get_IntertiaIndex(heaviness)) return heaviness;
  return kClassHeaviness[static_cast<std::size_t>(k - 1)];
}

void XX_Walls_Class::SetDataToForm(FormAccess& form, Integer wallNr) { Wall(wallNr).SetDataToForm(form, wallNr); }

XX_Walls_Class& XX_Walls() { return CurrentProject().walls.get(); }

void NewXX_Walls() { CurrentProject().walls.adopt(XX_Walls_Class::New()); }

void resetXX_Walls() { CurrentProject().walls.reset(); }

}  // namespace qn7
