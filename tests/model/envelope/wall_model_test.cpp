// The facade set, facades and elements of the detailed wall model: the program-wide model as it
// starts, children made on first read, and the copies the dialogs work on.
#include "model/envelope/w_facades.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "model/envelope/w_element.h"
#include "model/envelope/w_element_construction.h"
#include "model/envelope/w_element_port.h"
#include "model/envelope/w_element_window.h"
#include "model/envelope/w_facade.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

class WallModel : public ::testing::Test {
 protected:
  void SetUp() override { resetFacadeModel(); }
  void TearDown() override { resetFacadeModel(); }
};

TEST_F(WallModel, TheProgramWideModelStartsWithFourFacadesOfThreeElements) {
  W_Facades& model = FacadeModel();
  EXPECT_EQ(&model, &FacadeModel());
  EXPECT_EQ(model.FacadeNrOf, 4);
  EXPECT_TRUE(model.Mother.IsEmpty());
  const std::array<const char*, 4> names{"Söderfasad", "Österfasad", "Västerfasad", "Norrfasad"};
  for (Integer f = 0; f < 4; ++f) {
    auto facade = model.Facade(f);
    EXPECT_EQ(facade->Name, names[static_cast<std::size_t>(f)]);
    EXPECT_EQ(facade->nr, f + 1);
    EXPECT_EQ(facade->Enabled, 0);
    EXPECT_TRUE(facade->Mother.IsEmpty());
    EXPECT_EQ(facade->ElementNrOf, 3);
    for (Integer e = 0; e < 3; ++e) {
      auto element = facade->Element(e);
      EXPECT_EQ(element->Name, "Element " + std::to_string(e + 1));
      EXPECT_EQ(element->nr, e + 1);
      EXPECT_EQ(element->Width, 10.0f);
      EXPECT_EQ(element->Height, 10.0f);
      EXPECT_EQ(element->Left, 10.0f);
      EXPECT_EQ(element->Bottom, 0.0f);
      // 10 m x 10 m: the area agrees with the sides.
      EXPECT_EQ(element->Area, 100.0f);
      EXPECT_EQ(element->FönsterGlasPart, 90.0f);
      EXPECT_EQ(element->Mother.As<W_Facade>(), facade);
    }
  }
}

TEST_F(WallModel, AFreshElementHoldsItsOwnedNumberedChildren) {
  auto element = W_Element::New();
  EXPECT_EQ(element->ConstructionNrOf, 3);
  EXPECT_EQ(element->WindowNrOf, 1);
  EXPECT_EQ(element->PortNrOf, 1);
  for (Integer i = 0; i < 3; ++i) {
    const auto& c = element->ConstructionSlot(i);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name, "konstruktion nr " + std::to_string(i + 1));
    EXPECT_EQ(c->nr, i + 1);
    EXPECT_TRUE(c->Mother.Is(*element));
    EXPECT_EQ(c->DetailNrOf, 0);
  }
  EXPECT_EQ(element->ConstructionSlot(3), nullptr);
  ASSERT_NE(element->WindowSlot(0), nullptr);
  EXPECT_EQ(element->WindowSlot(0)->Name, "Fönster nr 1");
  EXPECT_TRUE(element->WindowSlot(0)->Mother.Is(*element));
  ASSERT_NE(element->PortSlot(0), nullptr);
  EXPECT_EQ(element->PortSlot(0)->Name, "Port nr 1");
  EXPECT_EQ(element->PortSlot(0)->nr, 1);
  EXPECT_TRUE(element->PortSlot(0)->Mother.Is(*element));
}

TEST_F(WallModel, ReadingAFacadeBeyondTheCountCreatesItButKeepsTheCount) {
  auto facade = FacadeModel().Facade(4);
  EXPECT_EQ(facade->Name, "Facade 5");
  EXPECT_EQ(facade->nr, 5);
  EXPECT_TRUE(facade->Mother.IsEmpty());
  EXPECT_EQ(FacadeModel().FacadeNrOf, 4);
}

TEST_F(WallModel, ANewElementSlotGetsTheElementDefaults) {
  auto facade = FacadeModel().Facade(0);
  facade->ElementNrOf = 4;
  auto element = facade->Element(3);
  EXPECT_EQ(element->Name, "Element 4");
  EXPECT_EQ(element->nr, 4);
  EXPECT_EQ(element->Mother.As<W_Facade>(), facade);
  EXPECT_EQ(element->Height, 2.85f);
  EXPECT_EQ(element->Width, 6.44f);
  EXPECT_EQ(element->Left, 0.0f);
  EXPECT_EQ(element->Bottom, 0.2f);
}

TEST_F(WallModel, AnElementCopySharesConstructionsWindowsAndDoors) {
  auto source = FacadeModel().Facade(0)->Element(0);
  source->Uval = 0.17f;
  source->ElemetType = 4;
  source->FönsterGlasPart = 70.0f;
  source->FasadIndata = 2;
  source->PortNrOf = 2;  // slot 1 is empty in the source until the copy reads it
  auto copy = W_Element::New();
  copy->CopyOf(*source);

  EXPECT_EQ(copy->Uval, 0.17f);
  EXPECT_EQ(copy->ElemetType, 4);
  EXPECT_EQ(copy->FönsterGlasPart, 70.0f);
  EXPECT_EQ(copy->FasadIndata, 2);
  EXPECT_EQ(copy->Name, "Element 1");
  EXPECT_EQ(copy->Mother.get(), source->Mother.get());
  EXPECT_EQ(copy->PortNrOf, 2);
  // The missing door was created in the source and shared.
  ASSERT_NE(source->PortSlot(1), nullptr);
  EXPECT_EQ(source->PortSlot(1)->Name, "Port nr 2");
  EXPECT_EQ(copy->Port(1), source->Port(1));

  copy->Construction(0)->Name = "renamed";
  EXPECT_EQ(source->Construction(0)->Name, "renamed");
  EXPECT_EQ(copy->WINDOWS(0), source->WINDOWS(0));
}

TEST_F(WallModel, AFacadeCopyHasItsOwnElementsButKeepsItsOwnBoxAndOwner) {
  auto source = FacadeModel().Facade(1);
  source->Enabled = 1;
  source->ElementTyp = 3;
  source->DirectionAngle = 90.0f;
  source->Left = 5.0f;
  auto holder = W_Facades::New();
  auto copy = W_Facade::New();
  copy->Mother = holder;
  copy->Left = 1.0f;
  copy->Bottom = 2.0f;
  copy->Height = 3.0f;
  copy->Width = 4.0f;
  copy->CopyOf(*source);

  EXPECT_EQ(copy->Name, "Österfasad");
  EXPECT_EQ(copy->nr, 2);
  EXPECT_EQ(copy->Enabled, 1);
  EXPECT_EQ(copy->ElementTyp, 3);
  EXPECT_EQ(copy->DirectionAngle, 90.0f);
  EXPECT_EQ(copy->Left, 1.0f);
  EXPECT_EQ(copy->Bottom, 2.0f);
  EXPECT_EQ(copy->Height, 3.0f);
  EXPECT_EQ(copy->Width, 4.0f);
  EXPECT_TRUE(copy->Mother.Is(*holder));

  EXPECT_NE(copy->Element(0), source->Element(0));
  copy->Element(0)->Width = 3.5f;
  EXPECT_EQ(source->Element(0)->Width, 10.0f);
  // The copied elements still refer to the source facade, and share its constructions.
  EXPECT_EQ(copy->Element(0)->Mother.As<W_Facade>(), source);
  EXPECT_EQ(copy->Element(0)->Construction(0), source->Element(0)->Construction(0));
}

TEST_F(WallModel, ACopyFromACountBeyondTheSlotsIsRefusedAndChangesNothing) {
  auto source = W_Element::New();
  source->ConstructionNrOf = 300;
  source->Uval = 0.5f;
  auto copy = W_Element::New();
  auto before = copy->Construction(0);
  EXPECT_EQ(ErrorNumberOf([&] { copy->CopyOf(*source); }), 9);
  EXPECT_EQ(copy->Uval, 0.2f);
  EXPECT_EQ(copy->ConstructionNrOf, 3);
  EXPECT_EQ(copy->Construction(0), before);
}

TEST_F(WallModel, ACopyOfItselfChangesNothing) {
  auto element = W_Element::New();
  auto c0 = element->Construction(0);
  element->CopyOf(*element);
  EXPECT_EQ(element->Construction(0), c0);
  auto facade = W_Facade::New();
  auto e0 = facade->Element(0);
  facade->CopyOf(*facade);
  EXPECT_EQ(facade->Element(0), e0);
}

}  // namespace
}  // namespace qn7
