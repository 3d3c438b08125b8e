// The facade-element sketch and checks: openings drawn in proportion to their areas inside the
// 2175-twip wall column, the over-full element, the glass-share and g-value errors and how long
// the error state lasts, the foremost figure under the mouse, the drawing, the title and the
// facade list of the list mode.
#include "model/envelope/element_sketch.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "model/envelope/w_element.h"
#include "model/envelope/w_facade.h"
#include "model/envelope/w_facades.h"
#include "platform/canvas.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ElementSketchTest : public test::StateTest {
 protected:
  static std::shared_ptr<W_Element> Element(Single area, Single windows, Single doors) {
    auto e = W_Element::New();
    e->Area = area;
    e->FönsterArea = windows;
    e->PortArea = doors;
    return e;
  }
  static void UseLanguage(const char* name) {
    Language& language = popt().Language();
    language.Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = language.Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(language.SetLanguage(file), 2);
  }
};

struct LayoutCase {
  const char* name;
  Single area, windows, doors;
  bool windowShown;
  double windowTop, windowHeight;
  bool doorShown;
  double doorTop, doorHeight;
  bool bandsShown;  // the full-width bands behind the openings
  bool red;
};

TEST_F(ElementSketchTest, OpeningsStandInProportionToTheirAreasAndAnOverFullElementIsAnError) {
  // Column 1320..3495 twips (2175 high) for the element's whole area.
  const LayoutCase cases[] = {
      // 2 of 10 m²: 2175 x 2/10 = 435 high, centred: 1320 + (2175 - 435)/2 = 2190.
      {"window only", 10, 2, 0, true, 2190, 435, false, 0, 0, true, false},
      // Door 1 of 10: 217.5 high at the foot, 3495 - 217.5 = 3277.5; window centred above it:
      // 1320 + (2175 - 435 - 217.5)/2 = 2081.25.
      {"window and door", 10, 2, 1, true, 2081.25, 435, true, 3277.5, 217.5, true, false},
      // 6 + 4 = 10 >= 10: the column shared 6:4, 1305 and 870, the door below the window.
      {"over-full at equality", 10, 6, 4, true, 1320, 1305, true, 2625, 870, false, true},
      // Door alone filling 12 of 10 m²: the whole column.
      {"over-full door", 10, 0, 12, false, 1320, 0, true, 1320, 2175, false, true},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    ElementSketch s;
    UpdateElementFigure(*Element(c.area, c.windows, c.doors), s);
    EXPECT_TRUE(s.wall.visible);
    EXPECT_DOUBLE_EQ(s.wall.top, 1320);
    EXPECT_DOUBLE_EQ(s.wall.height, 2175);
    EXPECT_EQ(s.window[0].visible, c.windowShown);
    EXPECT_EQ(s.port[0].visible, c.doorShown);
    EXPECT_DOUBLE_EQ(s.window[0].height, c.windowHeight);
    EXPECT_DOUBLE_EQ(s.port[0].height, c.doorHeight);
    if (c.windowShown) {
      EXPECT_DOUBLE_EQ(s.window[0].top, c.windowTop);
    }
    if (c.doorShown) {
      EXPECT_DOUBLE_EQ(s.port[0].top, c.doorTop);
    }
    EXPECT_EQ(s.window[1].visible, c.bandsShown && c.windowShown);
    EXPECT_EQ(s.port[1].visible, c.bandsShown && c.doorShown);
    if (c.bandsShown) {
      EXPECT_DOUBLE_EQ(s.window[1].top, s.window[0].top);
      EXPECT_DOUBLE_EQ(s.window[1].height, s.window[0].height);
      EXPECT_DOUBLE_EQ(s.port[1].top, s.port[0].top);
      EXPECT_DOUBLE_EQ(s.port[1].height, s.port[0].height);
    }
    EXPECT_EQ(s.red, c.red);
    EXPECT_EQ(s.heading, c.red ? ElementHeading::OpeningsTooLarge : ElementHeading::Title);
  }
}

TEST_F(ElementSketchTest, AnElementWithoutAreaHidesTheWallUntilItHasOne) {
  ElementSketch s;
  auto e = Element(0, 2, 1);
  UpdateElementFigure(*e, s);
  EXPECT_FALSE(s.wall.visible);
  for (const ElementFigure* f : {&s.window[0], &s.window[1], &s.port[0], &s.port[1]}) {
    EXPECT_FALSE(f->visible);
    EXPECT_EQ(f->height, 0);
  }
  // No layout made: the heading and the background stay as they were.
  EXPECT_EQ(s.heading, ElementHeading::Design);
  EXPECT_FALSE(s.red);
  e->Area = 10;
  UpdateElementFigure(*e, s);
  EXPECT_TRUE(s.wall.visible);
  EXPECT_TRUE(s.window[0].visible);
  EXPECT_EQ(s.heading, ElementHeading::Title);
}

TEST_F(ElementSketchTest, GlassShareAndGValueAreCheckedOnlyOutsideAnErrorAndTheErrorLastsUntilALayout) {
  ElementSketch s;
  auto e = Element(10, 2, 0);
  // The limits themselves are accepted.
  e->FönsterGlasPart = 100;
  e->FönsterGVal = 1;
  UpdateElementFigure(*e, s);
  EXPECT_FALSE(s.red);
  e->FönsterGlasPart = 0;
  e->FönsterGVal = 0;
  UpdateElementFigure(*e, s);
  EXPECT_FALSE(s.red);

  struct Bad {
    Single glass, g;
    ElementHeading heading;
  };
  const Bad bad[] = {{100.5f, 0.5f, ElementHeading::GlassShare},
                     {-0.5f, 0.5f, ElementHeading::GlassShare},
                     {90, 1.01f, ElementHeading::GValue},
                     {90, -0.01f, ElementHeading::GValue},
                     // Both wrong: the glass share is named; the g-value is not checked then.
                     {100.5f, 1.01f, ElementHeading::GlassShare}};
  for (const Bad& b : bad) {
    ElementSketch t;
    e->FönsterGlasPart = b.glass;
    e->FönsterGVal = b.g;
    UpdateElementFigure(*e, t);
    EXPECT_TRUE(t.red) << b.glass << " " << b.g;
    EXPECT_EQ(t.heading, b.heading) << b.glass << " " << b.g;
  }

  // An over-full element is named before both checks.
  ElementSketch full;
  e->FönsterArea = 10;
  UpdateElementFigure(*e, full);
  EXPECT_EQ(full.heading, ElementHeading::OpeningsTooLarge);

  // Without openings nothing is laid out: mending the glass share leaves the error standing
  // until a window or door area is entered.
  ElementSketch none;
  auto bare = Element(10, 0, 0);
  bare->FönsterGlasPart = 150;
  UpdateElementFigure(*bare, none);
  EXPECT_EQ(none.heading, ElementHeading::GlassShare);
  bare->FönsterGlasPart = 90;
  UpdateElementFigure(*bare, none);
  EXPECT_TRUE(none.red);
  EXPECT_EQ(none.heading, ElementHeading::GlassShare);
  bare->PortArea = 2;
  UpdateElementFigure(*bare, none);
  EXPECT_FALSE(none.red);
  EXPECT_EQ(none.heading, ElementHeading::Title);
}

TEST_F(ElementSketchTest, TheErrorHeadingsAreTheWindowsOwnTextsInBothLanguages) {
  UseLanguage("svenska");
  EXPECT_EQ(ElementErrorText(ElementHeading::OpeningsTooLarge), "Fönster och portarea är större än väggelementets area!");
  EXPECT_EQ(ElementErrorText(ElementHeading::GlassShare), "Glasandel är felaktig!");
  EXPECT_EQ(ElementErrorText(ElementHeading::GValue), "G-värde är felaktig!");
  EXPECT_EQ(ElementErrorText(ElementHeading::Title), "");
  UseLanguage("english");
  EXPECT_EQ(ElementErrorText(ElementHeading::GlassShare), "Glass share is wrong!");
  EXPECT_EQ(ElementErrorText(ElementHeading::GValue), "G-value is wrong!");
}

TEST_F(ElementSketchTest, TheMouseFindsTheForemostFigure) {
  ElementSketch s;
  UpdateElementFigure(*Element(10, 2, 1), s);
  // Window 2081.25..2516.25 and door 3277.5..3495 twips high; openings 240..975 across, their
  // bands and the wall 120..1095.
  struct Point {
    double x, y;
    ElementFigureKind kind;
  };
  const Point points[] = {{600, 2300, ElementFigureKind::Window}, {150, 2300, ElementFigureKind::Window},
                          {600, 3400, ElementFigureKind::Port},   {1090, 3400, ElementFigureKind::Port},
                          {600, 1500, ElementFigureKind::Wall},   {600, 3000, ElementFigureKind::Wall},
                          {100, 1500, ElementFigureKind::None},   {600, 3600, ElementFigureKind::None}};
  for (const Point& p : points) EXPECT_EQ(ElementFigureAt(s, p.x, p.y), p.kind) << p.x << " " << p.y;
  ElementSketch empty;
  UpdateElementFigure(*Element(0, 2, 1), empty);
  EXPECT_EQ(ElementFigureAt(empty, 600, 1500), ElementFigureKind::None);
}

TEST_F(ElementSketchTest, TheSketchIsDrawnBackToFrontOnTheWindowsColour) {
  RecordingCanvas canvas(kElementSketchWidth, kElementSketchHeight);
  ElementSketch s;
  UpdateElementFigure(*Element(10, 2, 0), s);
  DrawElementSketch(canvas, s);
  std::vector<RectOp> boxes;
  for (const CanvasOp& op : canvas.Ops())
    if (const auto* r = std::get_if<RectOp>(&op)) boxes.push_back(*r);
  // Wall, the band behind the window, the window; in twips of the column (left 120, top 1320).
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].brush.colour, MakeColour(128, 64, 64));
  EXPECT_DOUBLE_EQ(boxes[0].rect.left, 0);
  EXPECT_DOUBLE_EQ(boxes[0].rect.bottom, 2175);
  EXPECT_DOUBLE_EQ(boxes[1].rect.left, 0);
  EXPECT_DOUBLE_EQ(boxes[1].rect.right, 975);
  EXPECT_EQ(boxes[2].brush.colour, MakeColour(0, 255, 255));
  EXPECT_DOUBLE_EQ(boxes[2].rect.left, 120);  // 240 - 120
  EXPECT_DOUBLE_EQ(boxes[2].rect.right, 855);  // 240 + 735 - 120
  EXPECT_DOUBLE_EQ(boxes[2].rect.top, 870);    // 2190 - 1320
  EXPECT_DOUBLE_EQ(boxes[2].rect.bottom, 1305);
  EXPECT_NE(canvas.Page().background, MakeColour(255, 0, 0));

  UpdateElementFigure(*Element(10, 6, 4), s);
  DrawElementSketch(canvas, s);
  EXPECT_EQ(canvas.Page().background, MakeColour(255, 0, 0));
}

TEST_F(ElementSketchTest, TheTitleIsTheFacadesNameForItsOnlyElementAndTheListNamesEveryFacade) {
  W_Facades& model = FacadeModel();
  auto facade = model.Facade(0);
  EXPECT_EQ(ElementTitle(*facade->Element(1)), "Element 2");
  facade->ElementNrOf = 1;
  EXPECT_EQ(ElementTitle(*facade->Element(0)), "Söderfasad");
  // A copy keeps its facade as its Mother.
  auto copy = W_Element::New();
  copy->CopyOf(*facade->Element(0));
  EXPECT_EQ(ElementTitle(*copy), "Söderfasad");

  // The number stands apart from the name.
  EXPECT_EQ(FacadeListRows(model), (std::vector<std::string>{"Fasad 1: Söderfasad", "Fasad 2: Österfasad",
                                                             "Fasad 3: Västerfasad", "Fasad 4: Norrfasad"}));
  EXPECT_EQ(FacadeListRows(model, "Facade").front(), "Facade 1: Söderfasad");
}

TEST_F(ElementSketchTest, TheEditedValuesAreCopiedAloneAndComparedAlone) {
  auto from = Element(12.5f, 3, 2);
  from->Uval = 0.3f;
  from->AirLeakage = 0.02f;
  from->ThermalMass = 2;
  from->PortUVal = 1.5f;
  from->PortAirLeakage = 0.05f;
  from->FönsterUVal = 1.1f;
  from->FönsterAirLeakage = 0.03f;
  from->FönsterGVal = 0.5f;
  from->FönsterGlasPart = 80;
  from->Width = 99;
  from->Name = "other";
  auto to = W_Element::New();
  const std::string name = to->Name;
  const Single width = to->Width;
  EXPECT_FALSE(ElementInputsEqual(*from, *to));
  CopyElementInputs(*from, *to);
  EXPECT_TRUE(ElementInputsEqual(*from, *to));
  EXPECT_EQ(to->Area, 12.5f);
  EXPECT_EQ(to->FönsterGlasPart, 80.0f);
  EXPECT_EQ(to->ThermalMass, 2.0f);
  EXPECT_EQ(to->Name, name);
  EXPECT_EQ(to->Width, width);
}

}  // namespace
}  // namespace qn7
