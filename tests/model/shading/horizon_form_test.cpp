// The horizon dialogs' support: the part list, the table of typed-in factors, the preparation of
// the grid, parts described in words, the diagram handed out, and the object's number readers.
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "horizon_window_fixture.h"
#include "model/shading/shading_factor.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::TestHorizonWindow;

class HorizonFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllState();
    popt().Language().SetStrings(7594, "Skuggande del");
    h.reset();
  }
  void TearDown() override { ResetAllState(); }

  ShadingFactorData& AddPart(Single low, Single high) {
    const Integer n = static_cast<Integer>(h.NrOfPart() + 1);
    auto p = ShadingFactorData::New();
    p->nr = n;
    p->Name = "Del" + std::to_string(n);
    p->AngleLow = low;
    p->AngleHigh = high;
    h.SetPart(n, p);
    h.SetNrOfPart(n);
    return *p;
  }

  ShadingFactor h;
  TestHorizonWindow w;
};

TEST_F(HorizonFormTest, PartListHasOneLinePerPart) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  w.form.AddItem("PointList", "old line");
  h.WriteParts(w.form, "PointList");
  ASSERT_EQ(w.form.ListCount("PointList"), 1);
  EXPECT_EQ(w.form.List("PointList", 0), "Skuggande del - 0 -180 grader till 180 grader ");

  AddPart(-30.5f, 12.25f);
  h.WriteParts(w.form, "PointList");
  ASSERT_EQ(w.form.ListCount("PointList"), 2);
  EXPECT_EQ(w.form.List("PointList", 1), "Del1 -30,5 grader till 12,25 grader ");

  h.SetNrOfPart(3);  // entries 2 and 3 hold no part
  EXPECT_EQ(ErrorNumberOf([&] { h.WriteParts(w.form, "PointList"); }), 91);
}

TEST_F(HorizonFormTest, FactorTableRoundTripsAtFourDecimals) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  for (int t = 0; t <= 2; ++t)
    for (int d = 0; d <= 5; ++d)
      for (int p = 0; p <= 2; ++p) h.ShadingFactors(t, d, p) = 0.123456f * (1 + t + d + p);
  const Single untouched[] = {h.ShadingFactors(0, 1, 1), h.ShadingFactors(1, 5, 2), h.ShadingFactors(2, 3, 0)};

  h.WriteParts(w.form, "PointList");
  EXPECT_EQ(w.form.Text(ControlId("ShFak1", 2)), "0,8642");  // (2, 2, 2): 0.123456 * 7
  EXPECT_EQ(w.form.Text(ControlId("ShFak4", 0)), "0,3704");  // (1, 0, 1): 0.123456 * 3
  h.SetFactor(w.form);
  const Single read[5] = {0.6173f, 0.7407f, 0.8642f, 0.9876f, 1.1111f};
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(h.ShadingFactors(2, i, 2), read[i]) << i;
  EXPECT_EQ(h.ShadingFactors(1, 3, 1), 0.7407f);
  EXPECT_EQ(h.ShadingFactors(0, 1, 1), untouched[0]);
  EXPECT_EQ(h.ShadingFactors(1, 5, 2), untouched[1]);
  EXPECT_EQ(h.ShadingFactors(2, 3, 0), untouched[2]);

  // An empty box and a number written with the other decimal sign store 0.
  w.form.SetText(ControlId("ShFak2", 1), "");
  w.form.SetText(ControlId("ShFak3", 4), "0.5");
  h.SetFactor(w.form);
  EXPECT_EQ(h.ShadingFactors(1, 1, 2), 0);
  EXPECT_EQ(h.ShadingFactors(2, 4, 1), 0);
}

TEST_F(HorizonFormTest, PartsAreDescribedInWords) {
  ShadingFactorData& p = AddPart(-30, 45);
  p.BottomAngleLow = 2;
  p.TopAngleLow = 10.5f;
  p.BottomAngleHigh = 0;
  p.TopAngleHigh = 20;
  p.OpacBottomAngleLow = 1;
  p.OpacTopAngleLow = 0.8f;
  p.OpacBottomAngleHigh = 0.255f;
  p.OpacTopAngleHigh = 0;
  EXPECT_EQ(h.PointDescription(1),
            "Del 1: Från vädersträcksvinkel -30 skuggar delen från en höjdvinkel på 2 grader med en "
            "skuggningseffekt på 100% till en höjdvinkel på 10.5 grader med en skuggningseffekt på 80%, till "
            "vädersträcksvinkel 45 skuggar delen från en höjdvinkel på 0 grader med en skuggningseffekt på 26% "
            "till en höjdvinkel på 20 grader med en skuggningseffekt på 0%.");
  EXPECT_EQ(h.PointDescription(7), "Del 7 är ej definierad!");
  EXPECT_EQ(ErrorNumberOf([&] { h.PointDescription(257); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { h.PointDescription(-1); }), 9);

  EXPECT_EQ(h.BaseDescription(), "Ingen generell skuggning för alla väderstreck.");
  h.Part(0)->TopAngleLow = 5;
  h.Part(0)->OpacTopAngleLow = 0.5f;
  EXPECT_EQ(h.BaseDescription(),
            "Grundskuggning mot alla väderstreck skuggar delen från en höjvinkel på 0 grader med en "
            "skuggningseffekt på 100% till en höjvinkel på 5 grader med en skuggningseffekt på 50%.");
}

TEST_F(HorizonFormTest, ZeroRebuildsTheGridUnlessTheFactorsAreTypedIn) {
  AddPart(-10, 10).TopAngleLow = 30;
  h.Part(1)->TopAngleHigh = 30;
  h.Part(1)->OpacTopAngleLow = h.Part(1)->OpacTopAngleHigh = 1;
  h.Part(1)->OpacBottomAngleLow = h.Part(1)->OpacBottomAngleHigh = 1;
  TestHorizonWindow calc(kShowShadinCalculationForm);
  h.Draw(calc.window, 0, 59.3f);
  const Single counter = h.GetTotalCounter(1, 0, 0);
  ASSERT_GT(counter, 0);

  // Typed in by hand: nothing changes but the panel of the typed-in factors.
  w.form.SetValue("Manual", 1);
  w.window.RunV = 1;
  SkyViewTable& grid = h.SkyView();
  grid.at(0, 0) = 0.25f;
  h.Zero_(w.window, 0);
  EXPECT_EQ(w.window.RunV, 0);
  EXPECT_TRUE(w.form.Visible("ManualMode"));
  EXPECT_EQ(h.GetSkyView(0, 0), 0.25f);
  EXPECT_EQ(h.GetTotalCounter(1, 0, 0), counter);

  // Calculated: the grid from the parts, the counters cleared, the progress at 3 of 13.
  w.form.SetValue("Manual", 0);
  h.Zero_(w.window, 0);
  EXPECT_FALSE(w.form.Visible("ManualMode"));
  EXPECT_EQ(h.GetSkyView(0, 0), 1);
  EXPECT_EQ(h.GetSkyView(180, 29), 0);
  EXPECT_EQ(h.GetTotalCounter(1, 0, 0), 0);
  EXPECT_TRUE(w.form.Visible("Actvate"));
  EXPECT_EQ(w.form.Caption("ActV"), "3.000");
  EXPECT_EQ(w.progress.LastValue(), 231);  // 3 / 13 of the bar
}

TEST_F(HorizonFormTest, ZeroOnThePrintPageTouchesNoPanel) {
  TestHorizonWindow page(kHorizontalShadingPrintForm, {.progressPanel = false, .manualMode = false,
                                                       .factorTable = false, .pictures = true,
                                                       .partEditor = false});
  page.window.RunV = 1;
  SkyViewTable& grid = h.SkyView();
  grid.at(5, 5) = 0;
  h.Zero_(page.window, 0);
  EXPECT_EQ(page.window.RunV, 1);
  EXPECT_EQ(h.GetSkyView(5, 5), 1);
  EXPECT_TRUE(page.progress.Values().empty());

  page.form.SetValue("Manual", 1);
  EXPECT_EQ(ErrorNumberOf([&] { h.Zero_(page.window, 0); }), 0);  // no ManualMode to show
}

TEST_F(HorizonFormTest, DiagramIsHandedOutFromTheProgramWideDialog) {
  EXPECT_EQ(ErrorNumberOf([&] { h.ImageOfDiagram(-1); }), 91);  // no dialog layer installed
  SetHorizontalShadingMaker([this]() -> HorizonWindow& { return w.window; });
  Canvas& drw = h.ImageOfDiagram(-1);
  EXPECT_EQ(&drw, w.drw.get());
  EXPECT_FALSE(w.drw->Ops().empty());
  EXPECT_EQ(&h.ImageOfDiagram(9), w.result[9].get());
  EXPECT_EQ(ErrorNumberOf([&] { h.ImageOfDiagram(10); }), 340);
  SetHorizontalShadingMaker({});
}

TEST(HorizonForm, NumValueReadsOnlyNumbersOfTheSystemFormat) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  const Variant empty = HorizonShading::NumValue("");
  EXPECT_EQ(empty.Type(), VbVarType::Integer);
  EXPECT_EQ(empty.GetInteger(), 0);
  EXPECT_EQ(HorizonShading::NumValue("abc").Type(), VbVarType::Integer);
  EXPECT_EQ(HorizonShading::NumValue("0.5").GetInteger(), 0);
  const Variant half = HorizonShading::NumValue("0,5");
  EXPECT_EQ(half.Type(), VbVarType::Double);
  EXPECT_EQ(half.GetDouble(), 0.5);
}

TEST(HorizonForm, NumValueAReadsATextBoxByTheSystemsDecimalSign) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  ScriptedMessageBoxes boxes;
  MapFormAccess form("HorizontalShading");
  form.Add("Box", "TextBox");
  form.Add("Label", "Label");
  const std::int32_t red = 0xFF;
  const auto background = static_cast<std::int32_t>(0x80000005u);

  struct Case {
    const char* text;
    VbVarType type;
    double value;
    std::int32_t colour;
  };
  const Case cases[] = {
      {"120", VbVarType::Integer, 120, background},
      {"40000", VbVarType::Long, 40000, background},
      {"3000000000", VbVarType::Double, 3e9, background},
      {"2,5", VbVarType::Double, 2.5, background},
      {"", VbVarType::Integer, 0, red},
      {"2.5.1", VbVarType::Integer, 0, red},  // 2,5.1 is no number either: nothing asked
      {"abc", VbVarType::Integer, 0, red},
  };
  for (const Case& c : cases) {
    form.SetText("Box", c.text);
    const Variant v = HorizonShading::NumValue_A(form, "Box");
    EXPECT_EQ(v.Type(), c.type) << c.text;
    EXPECT_EQ(v.ToDouble(), c.value) << c.text;
    EXPECT_EQ(form.BackColor("Box"), c.colour) << c.text;
  }
  EXPECT_TRUE(boxes.Records().empty());

  // The other decimal sign: asked once. Yes corrects the box.
  boxes.QueueAnswer(vbYes);
  form.SetText("Box", "2.5");
  Variant v = HorizonShading::NumValue_A(form, "Box");
  EXPECT_EQ(v.ToDouble(), 2.5);
  EXPECT_EQ(form.Text("Box"), "2,5");
  EXPECT_EQ(form.BackColor("Box"), background);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Decimaltecken");
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Datorns nuvarande decimaltecken är ett kommatecken och här används en punkt vill du ändra det "
            "till ett kommatecken?");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);

  // No: the whole part as a Double, the box as typed and red.
  boxes.QueueAnswer(vbNo);
  form.SetText("Box", "2.5");
  v = HorizonShading::NumValue_A(form, "Box");
  EXPECT_EQ(v.Type(), VbVarType::Double);
  EXPECT_EQ(v.ToDouble(), 2);
  EXPECT_EQ(form.Text("Box"), "2.5");
  EXPECT_EQ(form.BackColor("Box"), red);

  // Not a text box: a message and 0, nothing coloured.
  form.SetBackColor("Label", 7);
  v = HorizonShading::NumValue_A(form, "Label");
  EXPECT_EQ(v.ToDouble(), 0);
  EXPECT_EQ(boxes.Records().back().prompt, "TypeName = Label is undefined in the routine NumValue_A");
  EXPECT_EQ(form.BackColor("Label"), 7);
}

TEST(HorizonForm, NumValueAOnAPointSystemOffersThePoint) {
  LocaleSigns point = defaultLocaleSigns();
  point.thousands = " ";
  ScopedLocaleSigns signs(point);
  ScriptedMessageBoxes boxes;
  MapFormAccess form("HorizontalShading");
  form.Add("Box", "TextBox");
  boxes.QueueAnswer(vbYes);
  form.SetText("Box", "1,75");
  const Variant v = HorizonShading::NumValue_A(form, "Box");
  EXPECT_EQ(v.ToDouble(), 1.75);
  EXPECT_EQ(form.Text("Box"), "1.75");
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Datorns nuvarande decimaltecken är punkt och här används ett kommatecken vill du ändra det till en "
            "punkt?");
}

TEST(HorizonForm, PartOBMirrorsAtTheLowerBound) {
  struct Case {
    double x, xLow, interval, yLow, yHigh, result;
  };
  const Case cases[] = {
      {5, 0, 10, 1, 3, 2}, {-5, 0, 10, 1, 3, 2}, {0, 0, 10, 1, 3, 3}, {5, 0, 0, 1, 3, 1}, {5, 0, 10, 2, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HorizonShading::PartOB(c.x, c.xLow, c.interval, c.yLow, c.yHigh), c.result) << c.x;
  }
  EXPECT_EQ(ErrorNumberOf([] { HorizonShading::PartOB(1, 0, 1e-19, 0, 1e30); }), 6);
}

}  // namespace
}  // namespace qn7
