// The simple-wall input: four facades taken from the program-wide envelope variables, given back
// to them, and exchanged with the simple-wall dialog through its controls.
#include "model/envelope/xx_walls_class.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "runtime/locale_signs.h"
#include "model/envelope/xx_wall_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "platform/form_access.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// Direction d of the envelope arrays (0 S, 1 E, 2 W, 3 N) gets values marked with d + 1.
void FillEnvelopeVariables() {
  // The mark m = d + 1 makes the directions tell apart: wall areas are 100, 200, 300 and 400, and
  // glass parts 81 to 84. The heaviness 0.05 is the same in all four, and the shading flag
  // alternates 0, 1, 0, 1.
  for (Long d = 0; d <= 3; ++d) {
    const auto m = static_cast<Single>(d + 1);
    Bv().Bv_Wall.at(d, 0) = 100.0f * m;
    Bv().Bv_Wall.at(d, 1) = 0.05f;
    Bv().Bv_Wall.at(d, 2) = 0.1f * m;
    Bv().Bv_Window.at(d, 0) = 10.0f * m;
    Bv().Bv_Window.at(d, 1) = 0.5f + 0.01f * m;
    Bv().Bv_Window.at(d, 2) = 1.0f + 0.1f * m;
    Bv().Bv_Window.at(d, 3) = 80.0f + m;
    Bl().Bl_Avskuggning.at(d) = static_cast<Integer>(d % 2);
    Bv().Bv_PortArea.at(d) = 2.0f * m;
    Bv().Bv_PortUVal.at(d) = 1.0f + 0.01f * m;
  }
  // There is one internal shade for the whole building, not one for each direction, so all four
  // facades take the same 0.6.
  Lv().Lv_InternalShade = 0.6f;
}

class SimpleWallFacades : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // XX_Walls() keeps its collection between calls. Without this reset a test could meet facades
    // built from the variables of an earlier test.
    resetXX_Walls();
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the collection goes first, then the state it was built
    // from.
    resetXX_Walls();
    StateTest::TearDown();
  }
};

TEST_F(SimpleWallFacades, ANewCollectionTakesEachFacadeFromItsDirection) {
  FillEnvelopeVariables();
  // New reads the envelope variables at this moment, so they have to be filled beforehand.
  auto walls = XX_Walls_Class::New();
  EXPECT_EQ(walls->NrOfWall, 4);
  // Facades 1 S, 2 W, 3 E, 4 N read directions 0 S, 2 W, 1 E, 3 N.
  const std::array<const char*, 4> names{"Söderfasad", "Västerfasad", "Österfasad", "Norrfasad"};
  // Facade numbers and directions differ only for 2 and 3: the west facade is number 2 but reads
  // direction 2, while the east facade is number 3 and reads direction 1. Using n - 1 as the
  // direction would swap west and east.
  const std::array<Long, 4> direction{0, 2, 1, 3};
  for (Integer n = 1; n <= 4; ++n) {
    XX_Wall_Class& wall = walls->Wall(n);
    const Long d = direction[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(SimpleWallDirection(n), d);
    EXPECT_EQ(wall.Name, names[static_cast<std::size_t>(n - 1)]);
    EXPECT_TRUE(wall.SimpleData);
    // The facade points back to its collection with a weak reference, which gives nothing once the
    // collection is gone. The collection must therefore be held by a shared pointer, as New
    // returns it.
    EXPECT_EQ(wall.Mother.lock(), walls);
    const XX_WallSimple_Class& w = wall.Wall_Simple();
    EXPECT_EQ(w.Mother.lock(), walls);
    EXPECT_EQ(w.WallArea, Bv().Bv_Wall.at(d, 0)) << n;
    EXPECT_EQ(w.WallHeavy, 0.05f);
    EXPECT_EQ(w.WallHeavyIndex, 2.0f);
    EXPECT_EQ(w.WallUval, Bv().Bv_Wall.at(d, 2)) << n;
    EXPECT_EQ(w.WindowArea, Bv().Bv_Window.at(d, 0));
    EXPECT_EQ(w.WindowSolarfactor, Bv().Bv_Window.at(d, 1));
    EXPECT_EQ(w.WindowUval, Bv().Bv_Window.at(d, 2));
    EXPECT_EQ(w.WindowGlasArea, Bv().Bv_Window.at(d, 3));
    EXPECT_EQ(w.WindowIndCur, 0.6f);
    EXPECT_EQ(w.WindowShade, static_cast<Single>(d % 2));
    // None of the filled variables supplies WindowProp, so it starts at 0. In the dialog it holds
    // the number of the chosen reflection option.
    EXPECT_EQ(w.WindowProp, 0.0f);
    EXPECT_EQ(w.PortArea, Bv().Bv_PortArea.at(d));
    EXPECT_EQ(w.PortUVal, Bv().Bv_PortUVal.at(d));
    EXPECT_EQ(w.SameAs_A, 0);
    EXPECT_EQ(w.SameAs_F, 0);
    EXPECT_EQ(w.SameAs_W, 0);
    EXPECT_EQ(w.SameAs_P, 0);
  }
  // West is direction 2, east direction 1.
  EXPECT_EQ(walls->Wall(2).Wall_Simple().WallArea, 300.0f);
  EXPECT_EQ(walls->Wall(3).Wall_Simple().WallArea, 200.0f);
}

TEST_F(SimpleWallFacades, GivingTheValuesBackWritesTheSameDirection) {
  FillEnvelopeVariables();
  auto walls = XX_Walls_Class::New();
  // This is a reference into the collection, so the assignments below change the facade that is
  // given back.
  XX_WallSimple_Class& west = walls->Wall(2).Wall_Simple();
  west.WallArea = 55.0f;
  west.WallUval = 0.15f;
  west.WindowArea = 7.0f;
  west.WindowSolarfactor = 0.45f;
  west.WindowUval = 0.8f;
  west.WindowGlasArea = 75.0f;
  west.WindowIndCur = 0.9f;
  west.WindowShade = 2.5f;  // rounds to the even 2
  west.PortArea = 4.0f;
  west.PortUVal = 1.3f;
  // The 2 is the facade number, not the direction. For west both happen to be 2; for facade 3 the
  // direction would be 1.
  walls->Wall(2).PutThisToOldData(*walls, 2);
  EXPECT_EQ(Bv().Bv_Wall.at(2, 0), 55.0f);
  EXPECT_EQ(Bv().Bv_Wall.at(2, 1), 0.05f);  // class unchanged: the heaviness stays
  EXPECT_EQ(Bv().Bv_Wall.at(2, 2), 0.15f);
  EXPECT_EQ(Bv().Bv_Window.at(2, 0), 7.0f);
  EXPECT_EQ(Bv().Bv_Window.at(2, 1), 0.45f);
  EXPECT_EQ(Bv().Bv_Window.at(2, 2), 0.8f);
  EXPECT_EQ(Bv().Bv_Window.at(2, 3), 75.0f);
  // The internal shade is shared, so giving back this one facade sets it for the whole building.
  EXPECT_EQ(Lv().Lv_InternalShade, 0.9f);
  EXPECT_EQ(Bl().Bl_Avskuggning.at(2), 2);
  EXPECT_EQ(Bv().Bv_PortArea.at(2), 4.0f);
  EXPECT_EQ(Bv().Bv_PortUVal.at(2), 1.3f);
  // East untouched.
  EXPECT_EQ(Bv().Bv_Wall.at(1, 0), 200.0f);

  // A changed class gives that class's heaviness.
  west.WallHeavyIndex = 3.0f;
  // Class 3 replaces the heaviness both in the variables and in the facade itself, so a later
  // transfer starts from 0.0075 and not from 0.05.
  walls->Wall(2).PutThisToOldData(*walls, 2);
  EXPECT_EQ(Bv().Bv_Wall.at(2, 1), 0.0075f);
  EXPECT_EQ(west.WallHeavy, 0.0075f);
}

TEST_F(SimpleWallFacades, HeavinessClasses) {
  auto walls = XX_Walls_Class::New();
  // The class is 2 for each of these heaviness values, so it cannot be used to work the heaviness
  // back out.
  for (Single h : {0.0f, 50.0f, 1000.0f}) EXPECT_EQ(walls->Get_IntertiaIndex(h), 2.0f) << h;
  // Classes 1 and 3 have a fixed heaviness, and the second argument is ignored. For class 2, and
  // for numbers that are no class such as 0 and 7, the value handed in comes back. That is how a
  // facade whose class was left at 2 keeps its own heaviness.
  EXPECT_EQ(walls->Get_IntertiaFromIndex(1.0f, 0.02f), 0.05f);
  EXPECT_EQ(walls->Get_IntertiaFromIndex(2.0f, 0.05f), 0.05f);
  EXPECT_EQ(walls->Get_IntertiaFromIndex(3.0f, 0.05f), 0.0075f);
  EXPECT_EQ(walls->Get_IntertiaFromIndex(0.0f, 0.03f), 0.03f);
  EXPECT_EQ(walls->Get_IntertiaFromIndex(7.0f, 0.03f), 0.03f);
}

TEST_F(SimpleWallFacades, WallIndexesAndTheCount) {
  auto walls = XX_Walls_Class::New();
  // Facades are numbered from 1 to 4, and error 9 is the subscript error.
  EXPECT_EQ(ErrorNumberOf([&] { walls->Wall(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { walls->Wall(5); }), 9);
  // NrOfWall is only a number: lowering it to 3 neither removes facade 4 nor blocks access to it,
  // so code that respects the count has to check it itself.
  walls->NrOfWall = 3;
  EXPECT_EQ(walls->NrOfWall, 3);
  EXPECT_EQ(walls->Wall(4).Name, "Norrfasad");
  auto replacement = std::make_shared<XX_Wall_Class>();
  replacement->Name = "Ny";
  walls->SetWall(1, replacement);
  // The same address shows that SetWall takes over the object itself and makes no copy, so later
  // changes through replacement reach the collection.
  EXPECT_EQ(&walls->Wall(1), replacement.get());
}

TEST_F(SimpleWallFacades, ATransferOfAFacadeOutsideOneToFourFailsAtTheFirstTableAccess) {
  FillEnvelopeVariables();
  auto walls = XX_Walls_Class::New();
  XX_Wall_Class wall;
  // A choice that is already set shows how far the transfer comes: SameAs_F goes from 3 to 0
  // before the error, so the facade is left partly reset although no table value was read.
  wall.Wall_Simple().SameAs_F = 3;
  EXPECT_EQ(ErrorNumberOf([&] { wall.SetFromOldData(*walls, 5); }), 9);
  EXPECT_TRUE(wall.SimpleData);
  EXPECT_EQ(wall.Wall_Simple().SameAs_F, 0);
  EXPECT_EQ(wall.Wall_Simple().WallArea, 0.0f);
  const Single before = Bv().Bv_Wall.at(0, 0);
  // The area of this facade is 0 and that of direction 0 is 100. If facade 0 were taken for
  // direction 0, the 100 would be overwritten.
  EXPECT_EQ(ErrorNumberOf([&] { wall.PutThisToOldData(*walls, 0); }), 9);
  EXPECT_EQ(Bv().Bv_Wall.at(0, 0), before);
}

TEST_F(SimpleWallFacades, TheProgramsCollectionIsMadeAnewFromTheVariables) {
  FillEnvelopeVariables();
  XX_Walls_Class& first = XX_Walls();
  // The same address on both calls means the collection is made once and then shared.
  EXPECT_EQ(&first, &XX_Walls());
  EXPECT_EQ(first.Wall(1).Wall_Simple().WallArea, 100.0f);
  Bv().Bv_Wall.at(0, 0) = 123.0f;
  NewXX_Walls();
  // The collection is fetched again because the reference first belongs to the one made before
  // NewXX_Walls.
  EXPECT_EQ(XX_Walls().Wall(1).Wall_Simple().WallArea, 123.0f);
}

// ---- The dialog exchange ----------------------------------------------------------------------

class SimpleWallDialog : public SimpleWallFacades {
 protected:
  void SetUp() override {
    SimpleWallFacades::SetUp();
    FillEnvelopeVariables();
    // The order matters: the base SetUp resets the state, the variables are filled next, and only
    // then can New take its values from them.
    walls_ = XX_Walls_Class::New();
    for (const char* text : {"Namn_Text", "Area_Text", "Intertia_Text", "UVal_Text", "WindowArea_Text",
                             "WindowGlasPart_Text", "WindowSolarFactor_Text", "WindowUVal_Text",
                             "WindowCurtain_Text", "PortArea_Text", "PortUVal_Text"}) {
      form_.Add(text, "TextBox");
    }
    for (const char* list : {"AllData_Combo", "FasadData_Combo", "WindowData_Combo", "PortData_Combo"}) {
      auto& c = form_.Add(list, "ComboBox");
      // Entry 0 means a value of its own, and entries 1 to 4 name a facade. The list index can
      // therefore be stored directly as the SameAs value, and the order of the entries must not
      // change.
      c.items = {"Unikt värde", "Samma som fasad 1", "Samma som fasad 2", "Samma som fasad 3",
                 "Samma som fasad 4"};
    }
    form_.Add("WindowSheild_Check", "CheckBox");
    // The three options share one name and are told apart by their index, and that index is what
    // WindowProp stores.
    for (int i = 0; i <= 2; ++i) form_.Add("WindowRefFak_Option", "OptionButton", i);
  }

  std::shared_ptr<XX_Walls_Class> walls_;
  MapFormAccess form_{"Wall_Simple"};
};

TEST_F(SimpleWallDialog, TheFacadeIsWrittenIntoTheControls) {
  XX_Wall_Class& east = walls_->Wall(3);
  XX_WallSimple_Class& w = east.Wall_Simple();
  w.SameAs_A = 1;
  w.SameAs_F = 2;
  w.SameAs_W = 4;
  w.SameAs_P = 3;
  w.WindowProp = 2.0f;
  // Facade 3 reads direction 1, whose mark is 2. That gives the expected texts: area 2 x 100 =
  // 200, glass part 80 + 2 = 82, solar factor 0.5 + 0.02 = 0.52 and port U-value 1 + 0.02 = 1.02.
  walls_->SetDataToForm(form_, 3);

  EXPECT_EQ(form_.Text("Namn_Text"), "Österfasad");
  EXPECT_EQ(form_.ListIndex("AllData_Combo"), 1);
  EXPECT_EQ(form_.ListIndex("FasadData_Combo"), 2);
  EXPECT_EQ(form_.ListIndex("WindowData_Combo"), 4);
  EXPECT_EQ(form_.ListIndex("PortData_Combo"), 3);
  EXPECT_EQ(form_.Text("Area_Text"), "200");
  // The box shows the class 2, not the heaviness 0.05.
  EXPECT_EQ(form_.Text("Intertia_Text"), "2");
  EXPECT_EQ(form_.Text("UVal_Text"), "0.2");
  EXPECT_EQ(form_.Text("WindowArea_Text"), "20");
  EXPECT_EQ(form_.Text("WindowGlasPart_Text"), "82");
  EXPECT_EQ(form_.Text("WindowSolarFactor_Text"), "0.52");
  EXPECT_EQ(form_.Text("WindowUVal_Text"), "1.2");
  EXPECT_EQ(form_.Text("WindowCurtain_Text"), "0.6");
  EXPECT_EQ(form_.Value("WindowSheild_Check"), 1.0);
  // An option that is on has the value -1 and one that is off has 0, while the check box above
  // uses 1.
  EXPECT_EQ(form_.Value(ControlId("WindowRefFak_Option", 2)), -1.0);
  EXPECT_EQ(form_.Value(ControlId("WindowRefFak_Option", 0)), 0.0);
  EXPECT_EQ(form_.Text("PortArea_Text"), "4");
  EXPECT_EQ(form_.Text("PortUVal_Text"), "1.02");
}

TEST_F(SimpleWallDialog, NumbersAreShownWithTheSystemsDecimalSign) {
  // The Swedish signs hold until the end of this scope; the other dialog tests expect a decimal
  // point.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  walls_->Wall(1).SetDataToForm_SimpleF(form_, false);
  EXPECT_EQ(form_.Text("UVal_Text"), "0,1");
}

TEST_F(SimpleWallDialog, AStoredChoiceBeyondTheListLeavesItsSelection) {
  form_.SetListIndex("FasadData_Combo", 3);
  form_.SetListIndex("AllData_Combo", 2);
  XX_WallSimple_Class& w = walls_->Wall(1).Wall_Simple();
  // The lists hold entries 0 to 4, so 5 and 9 have no entry. The selections made above, 3 and 2,
  // must stay and no error may come.
  w.SameAs_F = 5;
  w.SameAs_A = 9;
  walls_->Wall(1).SetDataToForm_Simple(form_);
  EXPECT_EQ(form_.ListIndex("FasadData_Combo"), 3);
  EXPECT_EQ(form_.ListIndex("AllData_Combo"), 2);
  // Without setList the list stays whatever the choice.
  w.SameAs_F = 1;
  walls_->Wall(1).SetDataToForm_SimpleF(form_, false);
  EXPECT_EQ(form_.ListIndex("FasadData_Combo"), 3);
  EXPECT_EQ(form_.Text("Area_Text"), "100");
}

TEST_F(SimpleWallDialog, AFacadeDescribedOtherwiseShowsNothing) {
  // SimpleData decides whether the dialog is filled at all. With it off, even the name stays out
  // of its box.
  walls_->Wall(4).SimpleData = false;
  walls_->SetDataToForm(form_, 4);
  EXPECT_EQ(form_.Text("Namn_Text"), "");
  EXPECT_EQ(form_.Text("Area_Text"), "");
}

TEST_F(SimpleWallDialog, TheControlsAreReadBackIntoTheFacade) {
  form_.SetText("Namn_Text", "Gavel väster");
  form_.SetListIndex("AllData_Combo", 0);
  form_.SetListIndex("FasadData_Combo", 3);
  form_.SetListIndex("WindowData_Combo", 1);
  // PortData_Combo left without a selection.
  form_.SetText("Area_Text", "125,5");
  // The number boxes accept both a comma and a point as the decimal sign, here mixed in one
  // dialog.
  form_.SetText("Intertia_Text", "3");
  form_.SetText("UVal_Text", "0.19");
  // The number at the start counts and the rest is dropped, so this reads as 12. Text without a
  // number, empty or "abc", reads as 0 and raises no error.
  form_.SetText("WindowArea_Text", "12 m2");
  form_.SetText("WindowGlasPart_Text", "");
  form_.SetText("WindowSolarFactor_Text", "0,48");
  form_.SetText("WindowUVal_Text", "abc");
  form_.SetText("WindowCurtain_Text", "1");
  // The check box value is taken over as a number and not reduced to yes or no, so 2 arrives as
  // WindowShade 2.
  form_.SetValue("WindowSheild_Check", 2);
  form_.SetValue(ControlId("WindowRefFak_Option", 1), -1);
  form_.SetText("PortArea_Text", "2.1");
  form_.SetText("PortUVal_Text", "1.5");

  XX_Wall_Class& west = walls_->Wall(2);
  west.GetDataFromForm_Simple(form_);
  const XX_WallSimple_Class& w = west.Wall_Simple();
  EXPECT_EQ(west.Name, "Gavel väster");
  EXPECT_EQ(w.SameAs_A, 0);
  EXPECT_EQ(w.SameAs_F, 3);
  EXPECT_EQ(w.SameAs_W, 1);
  // A list without a selection has index -1, which is stored as it is. Code that uses a SameAs
  // value must therefore expect -1 besides 0 to 4.
  EXPECT_EQ(w.SameAs_P, -1);
  EXPECT_EQ(w.WallArea, 125.5f);
  EXPECT_EQ(w.WallHeavyIndex, 3.0f);
  EXPECT_EQ(w.WallUval, 0.19f);
  EXPECT_EQ(w.WindowArea, 12.0f);
  EXPECT_EQ(w.WindowGlasArea, 0.0f);
  EXPECT_EQ(w.WindowSolarfactor, 0.48f);
  EXPECT_EQ(w.WindowUval, 0.0f);
  EXPECT_EQ(w.WindowIndCur, 1.0f);
  EXPECT_EQ(w.WindowShade, 2.0f);
  EXPECT_EQ(w.WindowProp, 1.0f);
  EXPECT_EQ(w.PortArea, 2.1f);
  EXPECT_EQ(w.PortUVal, 1.5f);
  // The envelope variables are not touched by the dialog.
  EXPECT_EQ(Bv().Bv_Wall.at(2, 0), 300.0f);
}

TEST_F(SimpleWallDialog, WithNoOptionOnTheReflectionChoiceStays) {
  XX_Wall_Class& south = walls_->Wall(1);
  south.Wall_Simple().WindowProp = 2.0f;
  // This reads the window part only. All three options are still off, so there is no index to
  // store and the earlier 2 is kept.
  south.GetDataFromForm_SimpleW(form_);
  EXPECT_EQ(south.Wall_Simple().WindowProp, 2.0f);
}

TEST_F(SimpleWallDialog, ReadingBackAndWritingAgainShowsTheSameDialog) {
  XX_Wall_Class& north = walls_->Wall(4);
  north.Wall_Simple().SameAs_W = 2;
  north.Wall_Simple().WindowProp = 1.0f;
  // One third cannot be shown exactly: the text has seven digits, and reading it back may give a
  // slightly different Single. The test requires that the text stays the same after that.
  north.Wall_Simple().WallUval = 1.0f / 3.0f;
  walls_->SetDataToForm(form_, 4);
  // A copy of the form keeps the first showing for the comparison, while form_ itself is changed
  // below.
  MapFormAccess shown = form_;

  // The facade has to be read back before the controls are cleared, or it would take over the
  // cleared values.
  north.GetDataFromForm_Simple(form_);
  // Clear the dialog, then show the facade again.
  for (const char* list : {"AllData_Combo", "FasadData_Combo", "WindowData_Combo", "PortData_Combo"}) {
    form_.SetListIndex(list, -1);
  }
  form_.SetText("UVal_Text", "");
  // Option 0 is switched on although the facade holds 1, so showing it again must turn option 0
  // off as well as turn option 1 on. The check box is cleared for the same reason, as north has
  // shading 1.
  form_.SetValue(ControlId("WindowRefFak_Option", 0), -1);
  form_.SetValue("WindowSheild_Check", 0);
  walls_->SetDataToForm(form_, 4);

  for (const char* control : {"Namn_Text", "Area_Text", "Intertia_Text", "UVal_Text", "WindowArea_Text",
                              "WindowGlasPart_Text", "WindowSolarFactor_Text", "WindowUVal_Text",
                              "WindowCurtain_Text", "PortArea_Text", "PortUVal_Text"}) {
    EXPECT_EQ(form_.Text(control), shown.Text(control)) << control;
  }
  for (const char* list : {"AllData_Combo", "FasadData_Combo", "WindowData_Combo", "PortData_Combo"}) {
    EXPECT_EQ(form_.ListIndex(list), shown.ListIndex(list)) << list;
  }
  EXPECT_EQ(form_.Value("WindowSheild_Check"), shown.Value("WindowSheild_Check"));
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(form_.Value(ControlId("WindowRefFak_Option", i)), shown.Value(ControlId("WindowRefFak_Option", i)));
  }
  EXPECT_EQ(form_.Text("UVal_Text"), "0.3333333");
}

}  // namespace
}  // namespace qn7
