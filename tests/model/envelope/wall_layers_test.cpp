// Constructions, details and layers: the example build-up, the lambda range over a construction
// and the layer and detail copies.
#include "model/envelope/w_element_construction.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/envelope/w_element.h"
#include "model/envelope/w_element_construction_details.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "model/envelope/w_layer.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// A uniform layer with that lambda in a fresh detail's slot.
void PutLayer(W_Element_Construction_Details& d, Integer slot, Single lambda) {
  d.NewLayer(slot)->Lambda = lambda;
}

TEST(WallLayers, ANewConstructionHasNoDetailsAndAnswersWithTheStartValues) {
  auto c = W_Element_Construction::New();
  EXPECT_EQ(c->DetailNrOf, 0);
  EXPECT_EQ(c->MaxLambda(0.0f), 0.0f);
  EXPECT_EQ(c->MinLambda(10000.0f), 10000.0f);
}

TEST(WallLayers, ACopyBuildsTheExampleWhateverTheSourceHolds) {
  auto owner = W_Element::New();
  auto source = owner->Construction(1);
  source->Uval = 0.31f;
  source->FönsterGlasDetail = 75.0f;
  source->NewDetail(-1)->NewLayer(0)->Lambda = 99.0f;  // never read by the copy
  auto c = W_Element_Construction::New();
  c->CopyOf(*source);

  EXPECT_EQ(c->Uval, 0.31f);
  EXPECT_EQ(c->FönsterGlasDetail, 75.0f);
  EXPECT_EQ(c->Name, "konstruktion nr 2");
  EXPECT_TRUE(c->Mother.Is(*owner));
  ASSERT_EQ(c->DetailNrOf, 1);

  auto d = c->Detail(0);
  EXPECT_EQ(d->Name, "Del nr 1");
  EXPECT_EQ(d->Part, 100.0f);
  EXPECT_TRUE(d->Mother.Is(*c));
  ASSERT_EQ(d->LayerNrOf, 3);

  struct Expected {
    const char* name;
    Long color;
    Single depth;
    Single lambda;
  };
  auto check = [](const W_Layer& l, const Expected& e) {
    EXPECT_EQ(l.Name, e.name);
    EXPECT_EQ(l.color, e.color);
    EXPECT_EQ(l.Depth, e.depth);
    EXPECT_EQ(l.Lambda, e.lambda);
  };
  check(*d->Layer(0), {"Ytterfasad", 255, 2.0f, 0.12f});
  check(*d->Layer(2), {"Gips", 65280, 2.0f, 0.25f});

  auto split = d->Layer(1);
  EXPECT_EQ(split->Name, "Lager nr 2");
  EXPECT_EQ(split->nr, 2);
  ASSERT_EQ(split->DetailNrOf, 2);
  EXPECT_TRUE(split->IsSplit());
  auto studs = split->Detail(0);
  EXPECT_EQ(studs->Name, "Del nr 1");
  EXPECT_EQ(studs->Part, 5.0f);
  EXPECT_EQ(studs->LayerNrOf, 1);
  EXPECT_TRUE(studs->Mother.Is(*split));
  check(*studs->Layer(0), {"Regel", 65535, 25.0f, 0.12f});
  auto between = split->Detail(1);
  EXPECT_EQ(between->Name, "Del nr 2");
  EXPECT_EQ(between->Part, 84.0f);
  EXPECT_EQ(between->LayerNrOf, 2);
  check(*between->Layer(0), {"Glasull 0.037", 16777215, 20.0f, 0.037f});
  // The mat keeps the wool's lambda, not the 0.051 of its name.
  check(*between->Layer(1), {"Glasullsmatta 0.051", 255, 5.0f, 0.037f});

  // The range over the uniform layers reached: 0.25 (Gips) .. 0.037 (the wool).
  EXPECT_EQ(c->MaxLambda(0.0f), 0.25f);
  EXPECT_EQ(c->MinLambda(10000.0f), 0.037f);
  // The source is unchanged.
  EXPECT_EQ(source->DetailNrOf, 1);
  EXPECT_EQ(source->Detail(0)->Layer(0)->Lambda, 99.0f);
}

TEST(WallLayers, TheCopyOfTheModelsFirstConstructionIsTheDialogsExample) {
  resetFacadeModel();
  auto c = W_Element_Construction::New();
  c->CopyOf(*FacadeModel().Facade(0)->Element(0)->Construction(0));
  EXPECT_EQ(c->Name, "konstruktion nr 1");
  EXPECT_EQ(c->Detail(0)->LayerNrOf, 3);
  resetFacadeModel();
}

TEST(WallLayers, ANewDetailHoldsOneUnnamedLayer) {
  auto d = W_Element_Construction_Details::New();
  EXPECT_EQ(d->Part, 100.0f);
  EXPECT_EQ(d->LayerNrOf, 1);
  auto first = d->Layer(0);
  EXPECT_EQ(first->nr, 0);
  EXPECT_EQ(first->Name, "NYFASADDEL");
  EXPECT_TRUE(first->Mother.Is(*d));

  auto read = d->Layer(1);
  EXPECT_EQ(read->nr, 2);
  EXPECT_EQ(read->Name, "Layer 2");
  EXPECT_TRUE(read->Mother.Is(*d));
  EXPECT_EQ(d->LayerNrOf, 1);

  auto d2 = W_Element_Construction_Details::New();
  auto appended = d2->NewLayer(-1);
  EXPECT_EQ(appended->Name, "Lager nr 2");
  EXPECT_EQ(d2->LayerNrOf, 2);
}

TEST(WallLayers, AFreshLayerHasItsDefaults) {
  auto l = W_Layer::New();
  EXPECT_EQ(l->Name, "NYFASADDEL");
  EXPECT_EQ(l->Material, "Glasull");
  EXPECT_EQ(l->Depth, 20.0f);
  EXPECT_EQ(l->Uval, 0.00074f);
  EXPECT_EQ(l->FillColor, 65535);
  EXPECT_EQ(l->Lambda, 0.037f);
  EXPECT_EQ(l->HeatConductivity, 0.7f);
  EXPECT_EQ(l->HeatCapacivity, 0.92f);
  EXPECT_EQ(l->Density, 1.4f);
  EXPECT_EQ(l->color, 255);
  EXPECT_EQ(l->DetailNrOf, 0);
  EXPECT_EQ(l->Enabled, 1);
}

TEST(WallLayers, OnlyALayerWithTwoOrMoreDetailsAnswersFromThem) {
  auto layer = W_Layer::New();
  layer->Lambda = 0.5f;
  PutLayer(*layer->NewDetail(-1), 0, 0.04f);
  ASSERT_EQ(layer->DetailNrOf, 1);
  EXPECT_EQ(layer->MaxLambda(0.0f), 0.5f);
  EXPECT_EQ(layer->MinLambda(10000.0f), 0.5f);

  PutLayer(*layer->NewDetail(-1), 0, 1.7f);
  ASSERT_EQ(layer->DetailNrOf, 2);
  EXPECT_EQ(layer->MaxLambda(0.0f), 1.7f);
  EXPECT_EQ(layer->MinLambda(10000.0f), 0.04f);
  // The split layer's own lambda does not count.
  EXPECT_EQ(layer->MaxLambda(0.6f), 1.7f);
  EXPECT_EQ(layer->MinLambda(0.6f), 0.04f);
}

TEST(WallLayers, AUniformLayerIgnoresTheStartValueButTheFoldAroundItKeepsIt) {
  auto d = W_Element_Construction_Details::New();
  d->Layer(0)->Lambda = 0.037f;
  EXPECT_EQ(d->Layer(0)->MaxLambda(5.0f), 0.037f);
  EXPECT_EQ(d->MaxLambda(5.0f), 5.0f);
  EXPECT_EQ(d->MinLambda(0.01f), 0.01f);
}

TEST(WallLayers, ALayerCopyWithoutMotherSetCopiesValuesOnly) {
  auto source = W_Layer::New();
  source->Name = "Betong";
  source->Material = "Betong";
  source->Lambda = 1.7f;
  source->Density = 2300.0f;
  source->HeatCapacivity = 880.0f;
  source->color = 12345;
  source->NewDetail(-1);
  source->NewDetail(-1);
  auto sourceOwner = W_Element_Construction_Details::New();
  source->Mother = sourceOwner;

  auto ownOwner = W_Element_Construction_Details::New();
  auto l = W_Layer::New();
  l->Mother = ownOwner;
  l->CopyOf(*source, false);
  EXPECT_EQ(l->Name, "Betong");
  EXPECT_EQ(l->Material, "Betong");
  EXPECT_EQ(l->Lambda, 1.7f);
  EXPECT_EQ(l->Density, 2300.0f);
  EXPECT_EQ(l->HeatCapacivity, 0.92f);
  EXPECT_EQ(l->color, 255);
  EXPECT_EQ(l->DetailNrOf, 0);
  EXPECT_TRUE(l->Mother.Is(*ownOwner));
}

TEST(WallLayers, ALayerCopyWithMotherSetCopiesTheDetailsAndTakesTheOwner) {
  auto sourceOwner = W_Element_Construction_Details::New();
  auto source = sourceOwner->NewLayer(0);
  source->HeatCapacivity = 880.0f;
  source->color = 12345;
  PutLayer(*source->NewDetail(-1), 0, 0.13f);
  PutLayer(*source->NewDetail(-1), 0, 0.037f);
  source->Detail(1)->Part = 88.0f;

  auto l = W_Layer::New();
  l->CopyOf(*source, true);
  EXPECT_TRUE(l->Mother.Is(*sourceOwner));
  EXPECT_EQ(l->HeatCapacivity, 0.92f);
  EXPECT_EQ(l->color, 255);
  ASSERT_EQ(l->DetailNrOf, 2);
  EXPECT_NE(l->Detail(0), source->Detail(0));
  EXPECT_EQ(l->Detail(1)->Part, 88.0f);
  EXPECT_EQ(l->Detail(1)->Layer(0)->Lambda, 0.037f);
  // The layer copies inside refer to the source's details.
  EXPECT_TRUE(l->Detail(1)->Layer(0)->Mother.Is(*source->Detail(1)));
  EXPECT_EQ(l->MinLambda(10000.0f), 0.037f);
  EXPECT_EQ(l->MaxLambda(0.0f), 0.13f);
}

TEST(WallLayers, ADetailCopyReplacesItsLayersAndKeepsItsOwner) {
  auto source = W_Element_Construction_Details::New();
  source->Part = 40.0f;
  source->LayerNrOf = 2;
  source->Layer(1)->Lambda = 0.6f;  // made by the read
  auto owner = W_Element_Construction::New();
  auto d = owner->NewDetail(0);
  auto oldLayer = d->Layer(0);
  d->CopyOf(*source);
  EXPECT_EQ(d->Part, 40.0f);
  EXPECT_EQ(d->LayerNrOf, 2);
  EXPECT_TRUE(d->Mother.Is(*owner));
  EXPECT_NE(d->Layer(0), oldLayer);
  EXPECT_NE(d->Layer(1), source->Layer(1));
  EXPECT_EQ(d->Layer(1)->Lambda, 0.6f);
  EXPECT_EQ(d->Layer(1)->Name, "Layer 2");
  EXPECT_EQ(d->MaxLambda(0.0f), 0.6f);
}

TEST(WallLayers, AFoldMeetingAMissingLayerStops) {
  auto d = W_Element_Construction_Details::New();
  d->LayerNrOf = 3;  // slots 1 and 2 empty
  EXPECT_EQ(ErrorNumberOf([&] { d->MinLambda(10000.0f); }), 91);
  auto layer = W_Layer::New();
  layer->DetailNrOf = 2;
  layer->NewDetail(0);
  EXPECT_EQ(ErrorNumberOf([&] { layer->MaxLambda(0.0f); }), 91);
}

}  // namespace
}  // namespace qn7
