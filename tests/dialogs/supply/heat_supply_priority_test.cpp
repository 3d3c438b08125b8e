// The priority page of the heat supply dialog: what PriorSet offers for a heater's abilities
// and each work mode, the levels opened as needs stay unplaced, the mouse rule that keeps a need
// at one level, the locked day accumulation, and the service texts by language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/supply/heat_supply_data_fixture.h"
#include "settings/language_texts.h"

namespace qn7 {
namespace {

class HeatSupplyPriorityTest : public test::HeatSupplyDataTest {
 protected:
  // Level-1 boxes and the work mode as a unit display leaves them, then the refresh.
  void Show(int mode, bool rad, bool vent, bool water) {
    dialog->WorkModeIndex = static_cast<Integer>(mode);
    form->At(ControlId("WorkMode", mode)).value = -1;
    form->At(ControlId("Prior1", 1)).value = rad ? 1 : 0;
    form->At(ControlId("Prior1", 2)).value = vent ? 1 : 0;
    form->At(ControlId("Prior1", 3)).value = water ? 1 : 0;
    dialog->PriorSet();
  }
  bool Enabled(const char* box, int need) const { return form->Enabled(ControlId(box, need)); }
  bool FrameShown(int frame) const { return Shown("PriorSimFrame", frame); }
};

TEST_F(HeatSupplyPriorityTest, AHeaterOfOneNeedIsPlacedAtTheFirstLevelUnderTheNotice) {
  Open(HeatSupplyRole::EnergiTillforsel);
  PrimärEnergiUnits& u = Edit();
  u.DoRad = 0;
  u.DoVent = 0;
  u.DoWater = 1;
  form->At(ControlId("Prior2", 3)).value = 1;
  form->At(ControlId("Prior3", 1)).value = 1;
  Show(2, true, true, false);
  EXPECT_EQ(form->Caption("Infotext_45"), "Denna värmeanläggning kan bara värma ett slags behov");
  EXPECT_TRUE(Shown("PictureX"));
  EXPECT_FALSE(Shown("SolarCells"));
  EXPECT_EQ(dialog->WorkModeIndex, 1);
  EXPECT_TRUE(Selected("WorkMode", 1));
  EXPECT_FALSE(Ticked("Prior1", 1));
  EXPECT_FALSE(Ticked("Prior1", 2));
  EXPECT_TRUE(Ticked("Prior1", 3));
  for (const char* level : {"Prior2", "Prior3"})
    for (int need = 1; need <= 3; ++need) EXPECT_FALSE(Ticked(level, need)) << level << need;
  EXPECT_FALSE(Shown("DayAcc", 0));
  EXPECT_FALSE(Shown("DayAcc", 1));
  EXPECT_TRUE(Shown("DayAcc", 2));

  // Solar cells show their own panel instead of the notice, whatever they serve.
  u.Heater_Nr = 14;
  dialog->PriorSet();
  EXPECT_FALSE(Shown("PictureX"));
  EXPECT_TRUE(Shown("SolarCells"));
  u.DoWater = 0;
  dialog->PriorSet();
  EXPECT_FALSE(Shown("PictureX"));
  EXPECT_TRUE(Shown("SolarCells"));
  u.Heater_Nr = 3;
  dialog->PriorSet();
  EXPECT_EQ(form->Caption("Infotext_45"), "Denna värmeanläggning värmer inget av behoven");
  EXPECT_TRUE(Shown("PictureX"));
  EXPECT_TRUE(FrameShown(0));  // mode 1 is built under the notice
}

TEST_F(HeatSupplyPriorityTest, TheSeparateModeOpensLevelsWhileNeedsStayUnplaced) {
  Open(HeatSupplyRole::EnergiTillforsel_2);
  // Radiators alone at level 1: locked there and at level 2; levels 2 and 3 offer the others.
  Show(1, true, false, false);
  EXPECT_EQ(form->Caption(ControlId("DayAcc", 2)), "Dygnsackumulering på varmvatten");
  EXPECT_EQ(form->Caption(ControlId("Prior2", 1)), "Radiatorer");
  EXPECT_FALSE(Enabled("Prior1", 1));
  EXPECT_TRUE(FrameShown(1));
  EXPECT_FALSE(Enabled("Prior2", 1));
  EXPECT_TRUE(Enabled("Prior2", 2));
  EXPECT_TRUE(Enabled("Prior2", 3));
  EXPECT_TRUE(Shown("ImageSplit", 0));
  EXPECT_FALSE(Shown("ImageNoSplit", 0));
  // Nothing at level 2 yet: level 3 offers both others, the second frame ends without a split.
  EXPECT_TRUE(FrameShown(2));
  EXPECT_TRUE(Enabled("Prior3", 2));
  EXPECT_TRUE(Enabled("Prior3", 3));
  EXPECT_FALSE(Enabled("Prior3", 1));
  EXPECT_TRUE(Shown("ImageNoSplit", 1));
  EXPECT_FALSE(Shown("ImageSplit", 1));
  EXPECT_FALSE(Shown("ImageNoSplit", 2));

  // Ventilation at level 2: hot water is the only choice left at level 3.
  ClickBox("Prior2", 2, 1);
  EXPECT_TRUE(Marked("Prior2", 2));
  EXPECT_TRUE(FrameShown(2));
  EXPECT_FALSE(Enabled("Prior3", 2));
  EXPECT_TRUE(Enabled("Prior3", 3));
  EXPECT_TRUE(Shown("ImageSplit", 1));
  EXPECT_TRUE(Shown("ImageNoSplit", 2));
  // Both others at level 2: no third level.
  ClickBox("Prior2", 3, 1);
  EXPECT_FALSE(FrameShown(2));

  // Two needs at level 1: level 2 offers the third only, and drops the two placed ones.
  form->At(ControlId("Prior2", 1)).value = 1;
  Show(1, true, true, false);
  EXPECT_TRUE(FrameShown(1));
  EXPECT_FALSE(Ticked("Prior2", 1));
  EXPECT_FALSE(Ticked("Prior2", 2));
  EXPECT_FALSE(Enabled("Prior2", 1));
  EXPECT_FALSE(Enabled("Prior2", 2));
  EXPECT_TRUE(Enabled("Prior2", 3));
  EXPECT_FALSE(FrameShown(2));

  // None or all three at level 1: only the first level, everything enabled.
  for (const bool all : {false, true}) {
    Show(1, all, all, all);
    EXPECT_TRUE(FrameShown(0));
    EXPECT_FALSE(FrameShown(1));
    EXPECT_FALSE(FrameShown(2));
    for (int need = 1; need <= 3; ++need) EXPECT_TRUE(Enabled("Prior1", need));
  }
}

TEST_F(HeatSupplyPriorityTest, TheCombinedModeTreatsRadiatorsAndVentilationAsOneGroup) {
  Open(HeatSupplyRole::EnergiTillforsel);
  // The combined group alone at level 1.
  form->At(ControlId("Prior2", 1)).value = 1;
  Show(2, true, false, false);
  EXPECT_TRUE(Ticked("Prior1", 2));  // aligned with box 1 at level 1
  EXPECT_FALSE(Shown("Prior1", 2));
  EXPECT_EQ(form->Caption(ControlId("Prior1", 1)), "Radiatorer och ventilation");
  EXPECT_EQ(form->Caption(ControlId("DayAcc", 0)), "Dygnsackumulering på radiatorer och ventilation");
  EXPECT_FALSE(Shown("DayAcc", 1));
  EXPECT_FALSE(Enabled("Prior1", 1));
  EXPECT_FALSE(Ticked("Prior2", 1));
  EXPECT_FALSE(Enabled("Prior2", 1));
  EXPECT_TRUE(Enabled("Prior2", 3));
  EXPECT_TRUE(FrameShown(1));
  EXPECT_FALSE(FrameShown(2));
  // Hot water alone at level 1.
  form->At(ControlId("Prior2", 3)).value = 1;
  Show(2, false, false, true);
  EXPECT_FALSE(Enabled("Prior1", 3));
  EXPECT_FALSE(Ticked("Prior2", 3));
  EXPECT_FALSE(Enabled("Prior2", 3));
  EXPECT_TRUE(Enabled("Prior2", 1));
  // Both groups at level 1: only that level.
  Show(2, true, true, true);
  EXPECT_FALSE(FrameShown(1));
}

TEST_F(HeatSupplyPriorityTest, TheWorkModeOptionsSwitchOffOrJoinAllNeeds) {
  Open(HeatSupplyRole::EnergiTillforsel);
  form->At(ControlId("Prior2", 2)).value = 1;
  Show(1, true, false, false);
  ClickBox("WorkMode", 3, -1);
  EXPECT_TRUE(Marked("WorkMode", 3));
  EXPECT_EQ(dialog->WorkModeIndex, 3);
  for (int need = 1; need <= 3; ++need) EXPECT_TRUE(Ticked("Prior1", need));
  for (int frame = 0; frame <= 2; ++frame) EXPECT_FALSE(FrameShown(frame));
  EXPECT_EQ(form->Caption(ControlId("DayAcc", 0)), "Dygnsackumulering på alla behov");
  EXPECT_FALSE(Shown("DayAcc", 2));
  EXPECT_TRUE(Ticked("Prior2", 2));  // the later levels keep their boxes
  ClickBox("WorkMode", 1, -1);
  EXPECT_TRUE(FrameShown(0));
  EXPECT_FALSE(FrameShown(1));
  for (int need = 1; need <= 3; ++need) EXPECT_TRUE(Ticked("Prior1", need));

  ClickBox("WorkMode", 0, -1);
  for (int need = 1; need <= 3; ++need) EXPECT_FALSE(Ticked("Prior1", need));
  EXPECT_TRUE(Shown("ImageOff"));
  for (int box = 0; box <= 2; ++box) EXPECT_FALSE(Shown("DayAcc", box));
  for (int frame = 0; frame <= 2; ++frame) EXPECT_FALSE(FrameShown(frame));
  ClickBox("WorkMode", 1, -1);
  EXPECT_FALSE(Shown("ImageOff"));
  EXPECT_TRUE(FrameShown(0));
  for (int need = 1; need <= 3; ++need) EXPECT_FALSE(Ticked("Prior1", need));
}

TEST_F(HeatSupplyPriorityTest, AMouseTickKeepsTheNeedAtOneLevelAndAKeyOnlyRefreshes) {
  Open(HeatSupplyRole::EnergiTillforsel);
  form->At(ControlId("Prior2", 3)).value = 1;
  Show(1, true, false, false);
  // Hot water at level 3 by the mouse clears it at level 2.
  ClickBox("Prior3", 3, 1);
  EXPECT_FALSE(Ticked("Prior2", 3));
  EXPECT_TRUE(Ticked("Prior3", 3));
  // Ventilation at level 1 by the mouse clears it at the later levels.
  form->At(ControlId("Prior2", 2)).value = 1;
  form->At(ControlId("Prior3", 2)).value = 1;
  ClickBox("Prior1", 2, 1);
  EXPECT_FALSE(Ticked("Prior2", 2));
  EXPECT_FALSE(Ticked("Prior3", 2));
  EXPECT_TRUE(Marked("Prior1", 2));
  EXPECT_TRUE(dialog->EditsPending);
  // The keyboard sends only the click: the refresh runs, the mouse rule does not.
  form->At(ControlId("Prior1", 2)).value = 0;
  form->At(ControlId("Prior2", 1)).value = 0;
  form->At(ControlId("Prior3", 1)).value = 1;
  form->At(ControlId("Prior1", 3)).value = 1;
  dialog->OnEvent("Prior1", 3, "Click");
  EXPECT_TRUE(Ticked("Prior3", 1));
  EXPECT_FALSE(Marked("Prior1", 3));
}

TEST_F(HeatSupplyPriorityTest, TheFourthPowerChoiceLocksTheDayAccumulation) {
  Open(HeatSupplyRole::EnergiTillforsel);
  form->At("PowerMenyLista").listIndex = 3;
  for (const int mode : {1, 2}) {
    for (int box = 0; box <= 2; ++box) form->At(ControlId("DayAcc", box)).value = 0;
    Show(mode, true, false, false);
    for (int box = 0; box <= 2; ++box) {
      EXPECT_TRUE(Ticked("DayAcc", box)) << mode << box;
      EXPECT_FALSE(form->Enabled(ControlId("DayAcc", box))) << mode << box;
    }
  }
  for (int box = 0; box <= 2; ++box) form->At(ControlId("DayAcc", box)).value = 0;
  Show(3, true, true, true);
  EXPECT_FALSE(Ticked("DayAcc", 0));
}

TEST_F(HeatSupplyPriorityTest, TheCollectorUnitIsBuiltFromThePanelAndTheBoxes) {
  Open(HeatSupplyRole::EnergiTillforsel);
  form->SetText("SolarArea", "12,5");
  form->SetListIndex("Sheild", 1);
  form->SetText("RiktningDegree", "-350");
  form->SetText("InclinationDegree", "45");
  form->SetText("LifeTime", "20");
  form->SetText("CapitalCost", "5000");
  for (int r = 1; r <= 9; ++r) form->SetText(ControlId("DetailDataText", r), std::to_string(r) + ".5");
  form->At(ControlId("Prior1", 3)).value = 1;
  form->At(ControlId("Prior2", 1)).value = 1;
  PrimärEnergiUnits unit;
  ASSERT_TRUE(dialog->SetSolarCollectorUnit(unit));
  EXPECT_EQ(unit.PowerType, 4);
  EXPECT_EQ(unit.Heater_TypeNr, 3);
  EXPECT_EQ(unit.SolarArea, 12.5f);
  EXPECT_EQ(unit.UseHorisont, 1);
  EXPECT_EQ(unit.SolarDirection, -350);
  EXPECT_EQ(unit.DirectionWork, 10.0f);  // Right brings it into 0..360
  EXPECT_EQ(unit.SolarInClin, 45);
  EXPECT_EQ(unit.LifeTime, 20.0f);
  EXPECT_EQ(unit.CapitalCost, 5000.0f);
  EXPECT_EQ(unit.OutdoorTempMin, 1.5f);
  EXPECT_EQ(unit.SolarMediaMass, 6.5f);
  EXPECT_EQ(unit.SolarOptimation, 0.0f);  // row 7 is not read
  EXPECT_EQ(unit.SolarCirkPumpEff, 9.5f);
  EXPECT_EQ(unit.Prior(1, 3), 1);
  EXPECT_EQ(unit.Prior(2, 1), 1);
  EXPECT_EQ(unit.Prior(1, 1), 0);
  EXPECT_EQ(unit.Prior(3, 2), 0);
  EXPECT_TRUE(boxes.Prompts().empty());
  // 32767.5 rounds to the even 32768, one past the 16 bits.
  for (const char* direction : {"32767.5", "-40000"}) {
    form->SetText("RiktningDegree", direction);
    PrimärEnergiUnits refused;
    refused.SolarArea = 3.0f;
    EXPECT_FALSE(dialog->SetSolarCollectorUnit(refused)) << direction;
    EXPECT_EQ(refused.SolarArea, 3.0f);
    EXPECT_EQ(refused.SolarDirection, 15);
  }
  // The refusal itself is silent: the collector test keeps its figures while an angle is typed,
  // and the printout that asked reports it.
  EXPECT_TRUE(boxes.Prompts().empty());
}

}  // namespace
}  // namespace qn7
