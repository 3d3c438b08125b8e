// The door of a wall element: its defaults, its own layers and its copy.
#include "model/envelope/w_element_port.h"

#include <gtest/gtest.h>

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

TEST(ElementPort, ACopyTakesTheValuesButKeepsOwnerCountAndLayers) {
  auto element = W_Element::New();
  auto door = element->Port(0);
  auto ownLayer = door->Layer(0);
  door->LayerNrOf = 1;

  auto source = W_Element_Port::New();
  source->Name = "Entrédörr";
  source->nr = 7;
  source->Enabled = 0;
  source->FasadDelTyp = 3;
  source->Height = 2.1f;
  source->Width = 1.0f;
  source->Area = 2.1f;
  source->Uval = 1.2f;
  source->FönsterGVal = 0.5f;
  source->FönsterGlasLayer = 20.0f;
  source->PortArea = 2.1f;
  source->PortUVal = 1.1f;
  source->PortIndata = 1;
  source->LayerNrOf = 4;
  source->Layer(0)->Name = "source layer";

  door->CopyOf(*source);
  EXPECT_EQ(door->Name, "Entrédörr");
  EXPECT_EQ(door->nr, 7);
  EXPECT_EQ(door->Enabled, 0);
  EXPECT_EQ(door->FasadDelTyp, 3);
  EXPECT_EQ(door->Area, 2.1f);
  EXPECT_EQ(door->Uval, 1.2f);
  EXPECT_EQ(door->FönsterGVal, 0.5f);
  EXPECT_EQ(door->FönsterGlasLayer, 20.0f);
  EXPECT_EQ(door->PortUVal, 1.1f);
  EXPECT_EQ(door->PortIndata, 1);
  EXPECT_TRUE(door->Mother.Is(*element));
  EXPECT_EQ(door->LayerNrOf, 1);
  EXPECT_EQ(door->Layer(0), ownLayer);
  EXPECT_EQ(ownLayer->Name, "ElementDell 1");
}

TEST(ElementPort, LayerIndexesOutsideTheSlotsFail) {
  auto door = W_Element_Port::New();
  EXPECT_EQ(ErrorNumberOf([&] { door->Layer(256); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { door->Layer(-1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { door->SetLayer(256, W_Layer::New()); }), 9);
}

}  // namespace
}  // namespace qn7
