// The door of a wall element: its defaults, its own layers and its copy.
#include "model/envelope/w_element_port.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/envelope/w_element.h"
#include "model/envelope/w_layer.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

TEST(ElementPort, ANewDoorHasTheRecordDefaultsAndNoLayers) {
  auto door = W_Element_Port::New();
  EXPECT_EQ(door->Name, "NYFASADDEL");
  EXPECT_EQ(door->FasadDelTyp, 1);
  EXPECT_EQ(door->Area, 18.354f);
  EXPECT_EQ(door->Height, 2.85f);
  EXPECT_EQ(door->Width, 6.44f);
  EXPECT_EQ(door->FönsterGlasLayer, 90.0f);
  EXPECT_EQ(door->PortUVal, 1.0f);
  EXPECT_EQ(door->LayerNrOf, 0);
  EXPECT_TRUE(door->Mother.IsEmpty());
  // The area is the door's own value, but a new door's agrees with its sides: 2.85 x 6.44 = 18.354.
  EXPECT_NEAR(door->Height * door->Width, 18.354, 1e-5);
}

TEST(ElementPort, TheElementRenamesItsDoor) {
  auto element = W_Element::New();
  auto door = element->NewPort(-1);
  EXPECT_EQ(door->Name, "Port nr 2");
  EXPECT_EQ(door->nr, 2);
  EXPECT_EQ(door->Mother.As<W_Element>(), element);
  EXPECT_EQ(element->PortNrOf, 2);
}

TEST(ElementPort, ReadingAnEmptyLayerSlotCreatesAnOwnedNumberedLayerOnce) {
  auto door = W_Element_Port::New();
  auto layer = door->Layer(3);
  EXPECT_EQ(layer->nr, 4);
  EXPECT_EQ(layer->Name, "ElementDell 4");
  EXPECT_TRUE(layer->Mother.Is(*door));
  EXPECT_EQ(door->Layer(3), layer);
  EXPECT_EQ(door->Layer(0)->Name, "ElementDell 1");
  EXPECT_EQ(door->LayerNrOf, 0);
}

TEST(ElementPort, ASetLayerIsReadBackAsItIs) {
  auto door = W_Element_Port::New();
  auto layer = W_Layer::New();
  layer->Name = "Trä";
  layer->nr = 9;
  door->SetLayer(3, layer);
  EXPECT_EQ(door->Layer(3), layer);
  EXPECT_EQ(door->Layer(3)->Name, "Trä");
  EXPECT_EQ(door->Layer(3)->nr, 9);
  EXPECT_TRUE(layer->Mother.IsEmpty());
}

TEST(ElementCopy, EveryValueOfTheRecordIsCopied) {
  // Each field gets a value unlike its default and unlike every other field's, so a field copied
  // from the wrong source or left out shows.
  auto source = W_Element::New();
  source->Name = "Källardörr";
  source->nr = 11;
  source->Enabled = 0;
  source->Height = 2.25f;
  source->Width = 1.25f;
  source->Bottom = 0.5f;
  source->Left = 3.5f;
  source->Area = 2.8125f;  // 2.25 x 1.25
  source->Uval = 1.75f;
  source->AirLeakage = 0.25f;
  source->ThermalMass = 0.125f;
  source->FönsterArea = 0.75f;
  source->FönsterUVal = 1.5f;
  source->FönsterAirLeakage = 0.0625f;
  source->FönsterThermalMass = 0.375f;
  source->FönsterGVal = 0.625f;
  source->PortArea = 2.5f;
  source->PortUVal = 1.125f;
  source->PortAirLeakage = 0.03125f;
  source->PortThermalMass = 0.875f;
  source->FasadIndata = 2;
  source->FönsterIndata = 3;
  source->PortIndata = 5;
  source->ElemetType = 6;
  source->FönsterGlasPart = 45.0f;

  auto copy = W_Element::New();
  copy->CopyOf(*source);
  EXPECT_EQ(copy->Name, "Källardörr");
  const struct {
    const char* field;
    double got;
    double want;
  } values[] = {
      {"nr", double(copy->nr), 11},
      {"Enabled", double(copy->Enabled), 0},
      {"Height", double(copy->Height), 2.25},
      {"Width", double(copy->Width), 1.25},
      {"Bottom", double(copy->Bottom), 0.5},
      {"Left", double(copy->Left), 3.5},
      {"Area", double(copy->Area), 2.8125},
      {"Uval", double(copy->Uval), 1.75},
      {"AirLeakage", double(copy->AirLeakage), 0.25},
      {"ThermalMass", double(copy->ThermalMass), 0.125},
      {"FönsterArea", double(copy->FönsterArea), 0.75},
      {"FönsterUVal", double(copy->FönsterUVal), 1.5},
      {"FönsterAirLeakage", double(copy->FönsterAirLeakage), 0.0625},
      {"FönsterThermalMass", double(copy->FönsterThermalMass), 0.375},
      {"FönsterGVal", double(copy->FönsterGVal), 0.625},
      {"PortArea", double(copy->PortArea), 2.5},
      {"PortUVal", double(copy->PortUVal), 1.125},
      {"PortAirLeakage", double(copy->PortAirLeakage), 0.03125},
      {"PortThermalMass", double(copy->PortThermalMass), 0.875},
      {"FasadIndata", double(copy->FasadIndata), 2},
      {"FönsterIndata", double(copy->FönsterIndata), 3},
      {"PortIndata", double(copy->PortIndata), 5},
      {"ElemetType", double(copy->ElemetType), 6},
      {"FönsterGlasPart", double(copy->FönsterGlasPart), 45},
  };
  for (const auto& v : values) EXPECT_EQ(v.got, v.want) << v.field;
}

TEST(ElementPort, LayerIndexesOutsideTheSlotsFailAndLeaveTheDoorAsItWas) {
  auto door = W_Element_Port::New();
  // The first and last slots are in range.
  auto first = door->Layer(0);
  auto last = door->Layer(255);
  EXPECT_EQ(last->nr, 256);
  EXPECT_EQ(last->Name, "ElementDell 256");
  const auto stranger = W_Layer::New();
  const struct {
    const char* what;
    std::function<void()> call;
  } calls[] = {
      {"read 256", [&] { door->Layer(256); }},
      {"read -1", [&] { door->Layer(-1); }},
      {"set 256", [&] { door->SetLayer(256, stranger); }},
      {"set -1", [&] { door->SetLayer(-1, stranger); }},
  };
  for (const auto& c : calls) EXPECT_EQ(ErrorNumberOf(c.call), 9) << c.what;
  EXPECT_EQ(door->Layer(0), first);
  EXPECT_EQ(door->Layer(255), last);
  EXPECT_EQ(door->LayerNrOf, 0);
  EXPECT_TRUE(stranger->Mother.IsEmpty());
}

}  // namespace
}  // namespace qn7
