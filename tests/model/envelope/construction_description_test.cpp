// The layered-construction editor without its window: the working copy taken at activation, the
// pointing and locking of a cell, and the edits on the layer shown (thickness, share, more
// layers, a split, a library material, copy and paste), on the stud wall every working copy is:
// cells 1 cladding (2 mm, λ 0.12), 2 stud layer (hidden, 20 mm), 3 stud (5 %, 25 mm), 4 wool
// (84 %, 20 mm, λ 0.037), 5 mat (5 mm), 6 gypsum (2 mm, λ 0.25).
#include "model/envelope/construction_description.h"

#include <gtest/gtest.h>

#include <string>

#include "model/envelope/std_material_class.h"
#include "model/envelope/w_element.h"
#include "model/envelope/w_element_construction.h"
#include "model/envelope/w_element_construction_details.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "model/envelope/w_layer.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ConstructionEditing : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    editor.Load();
    editor.Activate(FacadeModel());
  }
  W_Element_Construction_Details& Outer() { return *editor.This_Construction->Detail(0); }
  W_Layer& StudLayer() { return *Outer().Layer(1); }
  W_Element_Construction_Details& Studs() { return *StudLayer().Detail(0); }
  W_Element_Construction_Details& Insulation() { return *StudLayer().Detail(1); }
  const ConstructionCell& Cell(int k) const { return editor.Drawing.Template[static_cast<std::size_t>(k)]; }
  bool AnyHatched() const {
    for (Integer k = 1; k < editor.Drawing.MaxIndex; ++k)
      if (Cell(k).Hatched) return true;
    return false;
  }

  ConstructionDescription editor;
};

TEST_F(ConstructionEditing, ActivationTakesAFreshCopyShowsNoLayerAndLeavesTheModelAlone) {
  EXPECT_EQ(editor.ActIndex, "0");
  EXPECT_EQ(editor.HoverIndex, -1);
  EXPECT_TRUE(editor.SummaryShown);
  EXPECT_FALSE(editor.FixFrameShown);
  EXPECT_FALSE(editor.PasteEnabled);
  EXPECT_FALSE(editor.This_Layer);
  EXPECT_EQ(editor.Drawing.MaxIndex, 7);
  EXPECT_FALSE(AnyHatched());
  auto modelConstruction = FacadeModel().Facade(0)->Element(0)->Construction(0);
  EXPECT_NE(editor.This_Construction, modelConstruction);
  const Integer modelParts = modelConstruction->DetailNrOf;

  // Edits, then the next activation: they are gone and the model never saw them.
  editor.ClickCell(1);
  editor.SetTjocklek("40");
  editor.AddLayer();
  EXPECT_EQ(Outer().LayerNrOf, 4);
  editor.Activate(FacadeModel());
  EXPECT_EQ(Outer().LayerNrOf, 3);
  EXPECT_FLOAT_EQ(Outer().Layer(0)->Depth, 2.0f);
  EXPECT_EQ(editor.ActIndex, "0");
  EXPECT_EQ(modelConstruction->DetailNrOf, modelParts);
  EXPECT_EQ(FacadeModel().Facade(0)->Element(0)->Construction(0), modelConstruction);
  // A lock survives activation.
  EXPECT_TRUE(editor.SelectionLocked);
}

TEST_F(ConstructionEditing, PointingAtAPartOfTwoGivesTheOtherTheRestToAHundred) {
  editor.PointAtCell(3);
  EXPECT_EQ(editor.This_Layer, Studs().Layer(0));
  EXPECT_EQ(editor.MaterialName, "Regel");
  EXPECT_EQ(editor.Tjocklek, "25");
  EXPECT_EQ(editor.Procent, "5");
  EXPECT_FLOAT_EQ(Insulation().Part, 95.0f);
  EXPECT_FALSE(editor.SummaryShown);
  EXPECT_EQ(editor.HoverIndex, 3);
  // Previewed: every other cell hatched.
  for (int k : {1, 4, 5, 6}) EXPECT_TRUE(Cell(k).Hatched) << k;
  EXPECT_FALSE(Cell(3).Hatched);

  editor.PointAtCell(4);
  EXPECT_EQ(editor.Procent, "95");
  EXPECT_FLOAT_EQ(Studs().Part, 5.0f);
  EXPECT_FLOAT_EQ(Insulation().Part, 95.0f);
  // Bands 5/100 and 95/100 of 3495 now.
  EXPECT_NEAR(Cell(3).Height, 174.75, 0.01);

  // Typing 30 in the insulation's share: the studs get 70.
  editor.SetProcent("30");
  EXPECT_FLOAT_EQ(Insulation().Part, 30.0f);
  EXPECT_FLOAT_EQ(Studs().Part, 70.0f);
  EXPECT_NEAR(Cell(3).Height, 2446.5, 0.01);
}

TEST_F(ConstructionEditing, AShareAmongThreePartsChangesThatPartAlone) {
  // The construction with two more parts of one default layer (100 % each).
  editor.This_Construction->NewDetail(-1);
  editor.This_Construction->NewDetail(-1);
  editor.Redraw();
  ASSERT_EQ(editor.This_Construction->DetailNrOf, 3);
  editor.PointAtCell(1);
  EXPECT_EQ(editor.Procent, "100");
  editor.SetProcent("30");
  EXPECT_FLOAT_EQ(Outer().Part, 30.0f);
  EXPECT_FLOAT_EQ(editor.This_Construction->Detail(1)->Part, 100.0f);
  EXPECT_FLOAT_EQ(editor.This_Construction->Detail(2)->Part, 100.0f);
  // 30 / 230 of 3495 = 455.870; the next band starts below it.
  EXPECT_NEAR(Cell(1).Height, 455.870, 0.01);
  EXPECT_NEAR(Cell(7).Top, 960 + 455.870, 0.01);
  EXPECT_NEAR(Cell(7).Height, 1519.565, 0.01);
}

TEST_F(ConstructionEditing, ThicknessEditsRedrawAndKeepTheClickedCellClear) {
  editor.ClickCell(1);
  EXPECT_EQ(editor.ActIndex, "1");
  EXPECT_TRUE(editor.SelectionLocked);
  EXPECT_TRUE(editor.FixFrameShown);
  EXPECT_EQ(editor.Tjocklek, "2");
  // A decimal comma: 4.5 of 2 + 20 + 4.5 = 26.5 mm over 3255 twips is 552.736.
  editor.SetTjocklek("4,5");
  EXPECT_FLOAT_EQ(Outer().Layer(0)->Depth, 4.5f);
  EXPECT_NEAR(Cell(1).Width, 552.736, 0.01);
  EXPECT_FALSE(Cell(1).Hatched);
  for (int k : {3, 4, 5, 6}) EXPECT_TRUE(Cell(k).Hatched) << k;
  // Empty text is 0.
  editor.SetTjocklek("");
  EXPECT_FLOAT_EQ(Outer().Layer(0)->Depth, 0.0f);
}

TEST_F(ConstructionEditing, AClickLocksTheSelectionUntilABackgroundClick) {
  editor.ClickCell(3);
  editor.PointAtCell(6);
  editor.PointAtFrameBackground();
  editor.PointAtSummary();
  EXPECT_EQ(editor.This_Layer, Studs().Layer(0));
  EXPECT_EQ(editor.HoverIndex, 3);
  EXPECT_FALSE(editor.SummaryShown);
  EXPECT_TRUE(editor.FixFrameShown);
  EXPECT_TRUE(Cell(6).Hatched);

  editor.ClickBackground();
  EXPECT_FALSE(editor.SelectionLocked);
  EXPECT_TRUE(editor.SummaryShown);
  EXPECT_FALSE(editor.FixFrameShown);
  EXPECT_EQ(editor.HoverIndex, -1);
  EXPECT_FALSE(AnyHatched());
  // Unlocked, the pointer previews again; off the cells it shows the summary.
  editor.PointAtCell(6);
  EXPECT_EQ(editor.MaterialName, "Gips");
  editor.PointAtFrameBackground();
  EXPECT_TRUE(editor.SummaryShown);
  EXPECT_EQ(editor.HoverIndex, -1);
  EXPECT_FALSE(AnyHatched());
  // A cell the drawing does not use shows nothing.
  editor.PointAtCell(50);
  EXPECT_EQ(editor.HoverIndex, -1);
  EXPECT_TRUE(editor.SummaryShown);
}

TEST_F(ConstructionEditing, MoreLayersAppendsANumberedLayerToThePart) {
  editor.PointAtCell(6);
  editor.AddLayer();
  ASSERT_EQ(Outer().LayerNrOf, 4);
  EXPECT_EQ(Outer().Layer(3)->Name, "Lager nr 4");
  EXPECT_TRUE(Outer().Layer(3)->Mother.Is(Outer()));
  EXPECT_EQ(editor.Drawing.MaxIndex, 8);
  EXPECT_EQ(editor.Drawing.CellLayer[7], Outer().Layer(3));
  // The gypsum stays the current layer.
  EXPECT_EQ(editor.This_Layer, Outer().Layer(2));
}

TEST_F(ConstructionEditing, MoreDetailsSplitsTheLayerOnceIntoTwoHalves) {
  editor.PointAtCell(4);  // the wool, 20 mm
  W_Layer& wool = *Insulation().Layer(0);
  editor.AddDetail();
  ASSERT_EQ(wool.DetailNrOf, 2);
  for (Integer i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(wool.Detail(i)->Part, 50.0f) << i;
    EXPECT_EQ(wool.Detail(i)->LayerNrOf, 1) << i;
    EXPECT_FLOAT_EQ(wool.Detail(i)->Layer(0)->Depth, 20.0f) << i;
    EXPECT_FLOAT_EQ(wool.Detail(i)->Layer(0)->Lambda, 0.037f) << i;
    EXPECT_EQ(wool.Detail(i)->Layer(0)->Name, "Glasull 0.037") << i;
  }
  // Cell 4 hidden, its halves 5 and 6, then the mat and the gypsum.
  EXPECT_EQ(editor.Drawing.MaxIndex, 9);
  EXPECT_FALSE(Cell(4).Visible);
  EXPECT_NEAR(Cell(5).Height, Cell(4).Height / 2, 0.01);
  auto first = wool.Detail(0);
  editor.AddDetail();
  EXPECT_EQ(wool.DetailNrOf, 2);
  EXPECT_EQ(wool.Detail(0), first);
  EXPECT_EQ(editor.Drawing.MaxIndex, 9);
}

TEST_F(ConstructionEditing, CopyAndPasteCarryTheValuesButNotTheColourOrHeatCapacity) {
  editor.PointAtCell(1);  // the cladding
  Outer().Layer(0)->HeatCapacivity = 7.0f;
  Outer().Layer(0)->AirLeakage = 0.5f;
  editor.CopyData(0);
  EXPECT_TRUE(editor.PasteEnabled);
  ASSERT_TRUE(editor.CopiedLayer);
  EXPECT_NE(editor.CopiedLayer, Outer().Layer(0));

  editor.PointAtCell(6);  // the gypsum
  W_Layer& gypsum = *Outer().Layer(2);
  const Long gypsumColour = gypsum.color;
  const Single gypsumCapacity = gypsum.HeatCapacivity;
  editor.Paste();
  EXPECT_EQ(gypsum.Name, "Ytterfasad");
  EXPECT_FLOAT_EQ(gypsum.Lambda, 0.12f);
  EXPECT_FLOAT_EQ(gypsum.AirLeakage, 0.5f);
  EXPECT_EQ(gypsum.color, gypsumColour);
  EXPECT_FLOAT_EQ(gypsum.HeatCapacivity, gypsumCapacity);
  // The panel shows it at once.
  EXPECT_EQ(editor.MaterialName, "Ytterfasad");
  EXPECT_EQ(editor.Description[1], CStr(0.5f));

  // A split layer copies with copies of its parts.
  editor.PointAtCell(3);
  editor.ClickBackground();
  editor.This_Layer = Outer().Layer(1);
  editor.CopyData(0);
  editor.PointAtCell(1);
  editor.Paste();
  EXPECT_EQ(Outer().Layer(0)->DetailNrOf, 2);
  EXPECT_NE(Outer().Layer(0)->Detail(1), StudLayer().Detail(1));
  EXPECT_FLOAT_EQ(Outer().Layer(0)->Detail(1)->Layer(1)->Depth, 5.0f);
}

TEST_F(ConstructionEditing, ALayerWhoseOwnerIsGoneShowsNoMotherAndItsShareEditChangesNothing) {
  editor.PointAtCell(6);
  editor.CopyData(0);
  // The copy's owner belonged to the working copy the activation drops.
  editor.Activate(FacadeModel());
  editor.PointAtCell(1);
  editor.Paste();
  EXPECT_EQ(editor.Procent, kConstructionNoMother);
  EXPECT_FALSE(editor.MotherPart);
  editor.SetProcent("40");
  EXPECT_FLOAT_EQ(Outer().Part, 100.0f);
}

TEST_F(ConstructionEditing, EditsWithNoLayerShownDoNothing) {
  editor.SetTjocklek("50");
  editor.SetProcent("10");
  editor.AddLayer();
  editor.AddDetail();
  editor.CopyData(0);
  editor.Paste();
  EXPECT_FALSE(editor.PasteEnabled);
  EXPECT_FALSE(editor.CopiedLayer);
  EXPECT_EQ(Outer().LayerNrOf, 3);
  EXPECT_FLOAT_EQ(Outer().Part, 100.0f);
  EXPECT_EQ(editor.Drawing.MaxIndex, 7);
}

TEST_F(ConstructionEditing, AMaterialPickedFromTheListGivesTheLayerItsNameLambdaDensityAndCapacity) {
  for (int m = 0; m < 20; ++m) {
    StdMaterialPart_Class& material = StdMaterial().Material(m);
    material = StdMaterialPart_Class();
    material.Name = "Material " + std::to_string(m);
    material.HeatConductivity = static_cast<Single>(m + 1) / 100.0f;
    material.Dencity = 100.0f * static_cast<Single>(m);
    material.HeatCapacity = 800.0f + static_cast<Single>(m);
    material.color = m;
  }
  StdMaterial().NrOf = 20;
  editor.Load();
  EXPECT_EQ(editor.MaterialScrollMax, 10);
  editor.PointAtCell(4);
  W_Layer& wool = *Insulation().Layer(0);
  const Long colour = wool.color;
  const Single conductivity = wool.HeatConductivity;
  editor.ShowMaterialList();
  editor.ScrollMaterials(5);
  EXPECT_EQ(editor.MaterialRow(2).Name, "Material 7");
  EXPECT_EQ(editor.MaterialRow(2).Lambda, CStr(0.08f));
  EXPECT_EQ(editor.MaterialRow(2).Colour, 7);
  editor.PickMaterial(2);
  EXPECT_FALSE(editor.MaterialListShown);
  EXPECT_EQ(wool.Name, "Material 7");
  EXPECT_FLOAT_EQ(wool.Lambda, 0.08f);
  EXPECT_FLOAT_EQ(wool.Density, 700.0f);
  EXPECT_FLOAT_EQ(wool.HeatCapacivity, 807.0f);
  EXPECT_FLOAT_EQ(wool.Depth, 20.0f);
  EXPECT_EQ(wool.color, colour);
  EXPECT_FLOAT_EQ(wool.HeatConductivity, conductivity);
  EXPECT_EQ(editor.MaterialName, "Material 7");
  EXPECT_EQ(editor.Description[0], CStr(0.08f));

  // The scroll stays in its range; past the library a row is a blank material.
  editor.ScrollMaterials(15);
  EXPECT_EQ(editor.MaterialScroll, 10);
  StdMaterial().NrOf = 12;
  editor.Load();
  editor.ScrollMaterials(2);
  EXPECT_EQ(editor.MaterialRow(9).Name, "Material 11");
  StdMaterial().NrOf = 3;
  editor.Load();
  EXPECT_EQ(editor.MaterialScrollMax, 0);
  editor.ScrollMaterials(4);
  EXPECT_EQ(editor.MaterialScroll, 0);
  resetStdMaterial();
  EXPECT_EQ(editor.MaterialRow(5).Name, "");
  EXPECT_EQ(editor.MaterialRow(5).Lambda, "0");
}

TEST_F(ConstructionEditing, TheColourOptionRedrawsByInsulatingAbility) {
  editor.SetShowOption(1);
  EXPECT_FALSE(editor.Drawing.OwnColours);
  // λ 0.12 between 0.037 and 0.25 is (255, 98, 98); the wool white, the gypsum red.
  EXPECT_EQ(Cell(1).BackColor, MakeColour(255, 98, 98));
  EXPECT_EQ(Cell(4).BackColor, MakeColour(255, 255, 255));
  EXPECT_EQ(Cell(6).BackColor, MakeColour(255, 0, 0));
  editor.SetShowOption(0);
  EXPECT_TRUE(editor.Drawing.OwnColours);
  EXPECT_EQ(Cell(1).BackColor, MakeColour(255, 98, 98));
}

}  // namespace
}  // namespace qn7
