// The part record's creation defaults and the owned collections' rules, seen through the classes
// that carry them.
#include "model/envelope/w_part_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/envelope/w_element.h"
#include "model/envelope/w_element_construction.h"
#include "model/envelope/w_element_construction_details.h"
#include "model/envelope/w_element_port.h"
#include "model/envelope/w_element_window.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_layer.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

void ExpectRecordDefaults(const W_PartRecord& r, const std::string& name) {
  EXPECT_EQ(r.Name, name);
  EXPECT_EQ(r.nr, 0);
  EXPECT_EQ(r.Enabled, 1);
  EXPECT_TRUE(r.Mother.IsEmpty());
  EXPECT_EQ(r.Height, 2.85f);
  EXPECT_EQ(r.Width, 6.44f);
  EXPECT_EQ(r.Bottom, 0.2f);
  EXPECT_EQ(r.Left, 0.0f);
  EXPECT_EQ(r.Area, 18.354f);
  EXPECT_EQ(r.Uval, 0.2f);
  EXPECT_EQ(r.AirLeakage, 0.01f);
  EXPECT_EQ(r.ThermalMass, 0.01f);
  EXPECT_EQ(r.FönsterArea, 1.0f);
  EXPECT_EQ(r.FönsterUVal, 1.0f);
  EXPECT_EQ(r.FönsterAirLeakage, 0.01f);
  EXPECT_EQ(r.FönsterThermalMass, 0.0f);
  EXPECT_EQ(r.FönsterGVal, 0.76f);
  EXPECT_EQ(r.PortArea, 0.0f);
  EXPECT_EQ(r.PortUVal, 1.0f);
  EXPECT_EQ(r.PortAirLeakage, 0.01f);
  EXPECT_EQ(r.PortThermalMass, 0.0f);
  EXPECT_EQ(r.FasadIndata, 0);
  EXPECT_EQ(r.FönsterIndata, 0);
  EXPECT_EQ(r.PortIndata, 0);
}

TEST(WallPartRecord, EveryCarrierStartsWithTheTableDefaults) {
  auto window = W_Element_Window::New();
  ExpectRecordDefaults(*window, "NYFASADDEL");
  EXPECT_EQ(window->FasadDelTyp, 1);
  EXPECT_EQ(window->FönsterGlasLayer, 90.0f);

  auto construction = W_Element_Construction::New();
  ExpectRecordDefaults(*construction, "NYFASADDEL");
  EXPECT_EQ(construction->FasadDelTyp, 1);
  EXPECT_EQ(construction->FönsterGlasDetail, 90.0f);

  auto detail = W_Element_Construction_Details::New();
  ExpectRecordDefaults(*detail, "NYFASADDEL");
  EXPECT_EQ(detail->Part, 100.0f);
  EXPECT_EQ(detail->FönsterGlasLayer, 90.0f);

  auto port = W_Element_Port::New();
  ExpectRecordDefaults(*port, "NYFASADDEL");

  // An element's own record keeps the defaults too; only its children are numbered and named.
  auto element = W_Element::New();
  EXPECT_EQ(element->Name, "ny elementdel");
  EXPECT_EQ(element->Area, 18.354f);
  EXPECT_EQ(element->FönsterGlasPart, 90.0f);
}

TEST(WallPartRecord, AreaIsCarriedNotComputed) {
  auto window = W_Element_Window::New();
  window->Height = 1.0f;
  window->Width = 1.0f;
  EXPECT_EQ(window->Area, 18.354f);
}

// ---- Collections ------------------------------------------------------------------------------

TEST(WallPartRecordCollection, ReadingAnEmptySlotCreatesTheChildAndLeavesTheCount) {
  auto element = W_Element::New();
  ASSERT_EQ(element->ConstructionNrOf, 3);
  auto c5 = element->Construction(5);
  ASSERT_NE(c5, nullptr);
  EXPECT_EQ(element->ConstructionNrOf, 3);
  EXPECT_EQ(c5->nr, 6);
  EXPECT_EQ(c5->Name, "konstruktion nr 6");
  EXPECT_TRUE(c5->Mother.Is(*element));
  // Later reads give the same object.
  EXPECT_EQ(element->Construction(5), c5);
}

TEST(WallPartRecordCollection, CreatorAppendsWithMinusOneAndReplacesOtherwise) {
  auto element = W_Element::New();
  auto old1 = element->Construction(1);

  auto appended = element->NewConstruction(-1);
  EXPECT_EQ(element->ConstructionNrOf, 4);
  EXPECT_EQ(element->Construction(3), appended);
  EXPECT_EQ(appended->nr, 4);
  EXPECT_EQ(appended->Name, "konstruktion nr 4");

  auto replaced = element->NewConstruction(1);
  EXPECT_EQ(element->ConstructionNrOf, 4);
  EXPECT_NE(replaced, old1);
  EXPECT_EQ(element->Construction(1), replaced);
  EXPECT_EQ(replaced->Name, "konstruktion nr 2");
  EXPECT_TRUE(replaced->Mother.Is(*element));
}

TEST(WallPartRecordCollection, CreatorNamesWithThePrefixAndAnUnpaddedNumber) {
  auto construction = W_Element_Construction::New();
  EXPECT_EQ(construction->NewDetail(0)->Name, "Del nr 1");
  EXPECT_EQ(construction->NewDetail(254)->Name, "Del nr 255");
  EXPECT_EQ(construction->NewDetail(-1)->Name, "Del nr 1");  // the count was still 0
  EXPECT_EQ(construction->DetailNrOf, 1);
}

TEST(WallPartRecordCollection, WritingStoresTheGivenChildAsItIs) {
  auto element = W_Element::New();
  auto other = W_Element::New();
  auto foreign = other->Construction(0);
  foreign->Name = "own name";
  element->SetConstruction(7, foreign);  // an empty slot
  EXPECT_EQ(element->Construction(7), foreign);
  EXPECT_EQ(foreign->Name, "own name");
  EXPECT_EQ(foreign->nr, 1);
  EXPECT_TRUE(foreign->Mother.Is(*other));
  EXPECT_EQ(element->ConstructionNrOf, 3);
}

TEST(WallPartRecordCollection, TwoParentsHoldingOneChildSeeEachOthersChanges) {
  auto a = W_Element::New();
  auto b = W_Element::New();
  b->SetWINDOWS(0, a->WINDOWS(0));
  a->WINDOWS(0)->FönsterUVal = 0.9f;
  EXPECT_EQ(b->WINDOWS(0)->FönsterUVal, 0.9f);
}

TEST(WallPartRecordCollection, IndexesOutsideTheSlotsAreRejectedEverywhere) {
  auto element = W_Element::New();
  auto construction = W_Element_Construction::New();
  auto detail = W_Element_Construction_Details::New();
  auto layer = W_Layer::New();
  auto facade = W_Facade::New();
  auto port = W_Element_Port::New();
  const std::vector<std::pair<const char*, std::function<void(Integer)>>> calls{
      {"Construction read", [&](Integer i) { element->Construction(i); }},
      {"Construction write", [&](Integer i) { element->SetConstruction(i, W_Element_Construction::New()); }},
      {"NewConstruction", [&](Integer i) { element->NewConstruction(i); }},
      {"WINDOWS read", [&](Integer i) { element->WINDOWS(i); }},
      {"NewWindow", [&](Integer i) { element->NewWindow(i); }},
      {"Port read", [&](Integer i) { element->Port(i); }},
      {"NewPort", [&](Integer i) { element->NewPort(i); }},
      {"Detail read", [&](Integer i) { construction->Detail(i); }},
      {"NewDetail", [&](Integer i) { construction->NewDetail(i); }},
      {"Layer read", [&](Integer i) { detail->Layer(i); }},
      {"Layer write", [&](Integer i) { detail->SetLayer(i, W_Layer::New()); }},
      {"NewLayer", [&](Integer i) { detail->NewLayer(i); }},
      {"layer Detail read", [&](Integer i) { layer->Detail(i); }},
      {"layer NewDetail", [&](Integer i) { layer->NewDetail(i); }},
      {"Element read", [&](Integer i) { facade->Element(i); }},
      {"door Layer read", [&](Integer i) { port->Layer(i); }},
  };
  for (const auto& [what, call] : calls) {
    for (Integer index : {Integer{-2}, Integer{256}}) {
      EXPECT_EQ(ErrorNumberOf([&, &call = call] { call(index); }), 9) << what << " " << index;
    }
  }
  // Nothing changed on the way.
  EXPECT_EQ(element->ConstructionNrOf, 3);
  EXPECT_EQ(element->WindowNrOf, 1);
  EXPECT_EQ(construction->DetailNrOf, 0);
  EXPECT_EQ(detail->LayerNrOf, 1);
}

TEST(WallPartRecordCollection, AppendingToAFullCollectionIsRejectedAndTheCountStays) {
  auto construction = W_Element_Construction::New();
  construction->DetailNrOf = 255;
  auto last = construction->NewDetail(-1);
  EXPECT_EQ(construction->DetailNrOf, 256);
  EXPECT_EQ(last->Name, "Del nr 256");
  EXPECT_EQ(ErrorNumberOf([&] { construction->NewDetail(-1); }), 9);
  EXPECT_EQ(construction->DetailNrOf, 256);
}

TEST(WallPartRecordCollection, AChildsOwnerReadsEmptyOnceTheOwnerIsGone) {
  std::shared_ptr<W_Element_Construction> kept;
  {
    auto element = W_Element::New();
    kept = element->Construction(0);
    EXPECT_EQ(kept->Mother.As<W_Element>(), element);
    EXPECT_EQ(kept->Mother.As<W_Facade>(), nullptr);  // typed access of another class
  }
  EXPECT_TRUE(kept->Mother.IsEmpty());
  EXPECT_EQ(kept->Mother.get(), nullptr);
}

TEST(WallPartRecordCollection, AWalkStopsAtAnEmptySlotBelowTheCount) {
  auto construction = W_Element_Construction::New();
  construction->DetailNrOf = 2;
  construction->NewDetail(0);  // slot 1 stays empty
  EXPECT_EQ(ErrorNumberOf([&] { construction->MaxLambda(0.0f); }), 91);
  // A count of 0 or less visits nothing.
  construction->DetailNrOf = -3;
  EXPECT_EQ(construction->MaxLambda(7.0f), 7.0f);
}

}  // namespace
}  // namespace qn7
