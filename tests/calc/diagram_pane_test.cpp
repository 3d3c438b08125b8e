#include "calc/diagram_pane.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "common/app_state.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// 100 twips per point and character: a caption's width is easy to work out by hand.
class EvenMetrics : public FontMetricsProvider {
 public:
  double LineWidthTwips(const CanvasFont& font, std::string_view line) const override {
    return font.size * 100 * static_cast<double>(line.size());
  }
  double LineHeightTwips(const CanvasFont& font) const override { return font.size * 20; }
};

constexpr Long kBackground = 0xE0E0E0;
constexpr Long kFrame = 0x0000FF;

// The result window with its two panes, the main window's menu and the copy window; each
// picture is 8000 x 6000 twips, so that 800 scale units across make 10 twips a unit.
class DiagramPane : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    res = &forms.Open("Res");
    for (int i = 1; i <= 2; ++i) res->Add("Varak", "PictureBox", i).visible = false;
    grunden = &forms.Open("Grunden");
    grunden->Add("MNUHelp_ShowResInSiff", "Menu");
    copyForm = &forms.Open("CopyGraphForm");
    copyForm->Add("Varak", "PictureBox").visible = false;
    for (auto* c : {&pane1, &pane2, &copy}) c->SetFontMetrics(std::make_shared<EvenMetrics>());
    diagramPaneSurfaces().ResultPane = [this](Integer pane) -> Canvas* {
      return pane == 1 ? &pane1 : pane == 2 ? &pane2 : nullptr;
    };
    diagramPaneSurfaces().CopyPane = [this]() -> Canvas* { return &copy; };
    popt().Language().SetStrings(kDiagramCaptionText, "Abcd");
  }
  void TearDown() override {
    diagramPaneSurfaces() = {};
    prepareDiagramPaneHook() = nullptr;
    StateTest::TearDown();
  }

  static std::vector<RectOp> Rects(const RecordingCanvas& c) {
    std::vector<RectOp> out;
    for (const CanvasOp& op : c.Ops())
      if (const auto* r = std::get_if<RectOp>(&op)) out.push_back(*r);
    return out;
  }

  MapForms forms;
  ScopedForms scope{forms};
  MapFormAccess* res = nullptr;
  MapFormAccess* grunden = nullptr;
  MapFormAccess* copyForm = nullptr;
  RecordingCanvas pane1{8000, 6000};
  RecordingCanvas pane2{8000, 6000};
  RecordingCanvas copy{8000, 6000};
};

TEST_F(DiagramPane, PaintsTheResultPaneInItsScaleAndLeavesTheCopyWindowAlone) {
  const struct {
    Integer diagramType;
    double top, height;
    // The filled box's edges in twips: y = -200 and the bottom edge B.
    double boxTop, boxBottom;
  } cases[] = {
      // 6000 twips over 1200 units: 5 a unit; -200 is the top edge, B = 1000 the bottom.
      {0, -200, 1200, 0, 6000},
      // Upwards from 1100 at the top: B = 1100 is the top edge, -200 lies 1300 units = 6500
      // twips below it.
      {4, 1100, -1200, 0, 6500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diagramType);
    pane1.Cls();
    appState().DiagramType = c.diagramType;
    appState().Pv_DayPart = 1;
    PrepareDiagramPane(7, kBackground, kFrame, 9);

    EXPECT_DOUBLE_EQ(pane1.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(pane1.ScaleTop(), c.top);
    EXPECT_DOUBLE_EQ(pane1.ScaleWidth(), 800);
    EXPECT_DOUBLE_EQ(pane1.ScaleHeight(), c.height);
    const std::vector<RectOp> rects = Rects(pane1);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].brush, (CanvasBrush{kBackground, fill_style::Solid}));
    EXPECT_EQ(rects[0].rect, (CanvasRect{0, c.boxTop, 8000, c.boxBottom}));
    // The frame lies one unit inside: 10 twips across, 5 down.
    EXPECT_EQ(rects[1].pen.colour, kFrame);
    EXPECT_EQ(rects[1].brush.style, fill_style::Transparent);
    EXPECT_EQ(rects[1].rect, (CanvasRect{10, c.boxTop + 5, 7990, c.boxBottom - 5}));
    EXPECT_EQ(pane1.FontName(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(pane1.CurrentX(), 200);
    EXPECT_DOUBLE_EQ(pane1.CurrentY(), 15);
    EXPECT_TRUE(res->Visible(ControlId("Varak", 1)));
    EXPECT_FALSE(res->Visible(ControlId("Varak", 2)));
    EXPECT_EQ(appState().ProgressMark, 1724);
  }
  EXPECT_TRUE(copy.Ops().empty());
  EXPECT_FALSE(copyForm->Visible(ControlId("Varak")));
}

// A pane is redrawn after every calculation and display change: each preparation starts the
// picture afresh, so the last diagram's strokes do not stay hidden under the new background.
TEST_F(DiagramPane, EachPreparationStartsTheResultPaneAfresh) {
  appState().DiagramType = 0;
  appState().Pv_DayPart = 1;
  PrepareDiagramPane(7, kBackground, kFrame, 9);
  const std::size_t prepared = pane1.Ops().size();
  for (int i = 0; i < 50; ++i) pane1.Line(0, 0, 100, 100, kFrame);
  PrepareDiagramPane(7, kBackground, kFrame, 9);
  EXPECT_EQ(pane1.Ops().size(), prepared);
  EXPECT_EQ(Rects(pane1).size(), 2u);
}

TEST_F(DiagramPane, FitsPaneOneToTheCaptionAndPaneTwoTakesItsSize) {
  const struct {
    const char* caption;
    double menuChecked;
    double size;
  } cases[] = {
      // Allowed 800 / 1.9 = 421.05 units; "Abcd" is 4 * 10 = 40 units a point: 24, 18, 14, 12
      // are too wide (480 at 12), 10 gives 400.
      {"Abcd", 0, 10},
      // Allowed 800 / 5 = 160: 4 gives exactly 160, not wider, so 4 stays.
      {"Abcd", -1, 4},
      // 40 characters are 400 units a point: too wide even at 4, so the list ends at 3.
      {"0123456789012345678901234567890123456789", 0, 3},
      // Narrow enough at 24 (24 * 10 = 240 units).
      {"A", 0, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    popt().Language().SetStrings(kDiagramCaptionText, c.caption);
    grunden->At(ControlId("MNUHelp_ShowResInSiff")).value = c.menuChecked;
    pane1.SetFontBold(true);
    appState().Pv_DayPart = 1;
    PrepareDiagramPane(0, kBackground, kFrame, 0);
    EXPECT_DOUBLE_EQ(pane1.FontSize(), c.size);
    EXPECT_FALSE(pane1.FontBold());

    pane2.SetFontSize(30);
    pane2.SetFontName("Arial");
    appState().Pv_DayPart = 2;
    PrepareDiagramPane(1, kBackground, kFrame, 0);
    EXPECT_DOUBLE_EQ(pane2.FontSize(), c.size);
    EXPECT_EQ(pane2.FontName(), "MS Sans Serif");
    EXPECT_TRUE(res->Visible(ControlId("Varak", 2)));
  }
}

TEST_F(DiagramPane, CopyFormatsSetTheCopyWindowsScaleAndFont) {
  const struct {
    Integer format, pane;
    double left, top, width, height;
    bool shown;
  } cases[] = {
      {3, 1, -20, -205, 1980, 1215, false},
      // -8200 / 14 = -585.714 .. 11600 / 14 = 828.571
      {3, 2, -585.714, -205, 1414.286, 1215, false},
      {4, 1, -5, -270, 815, 3030, false},
      // -16500 / 14 = -1178.571 .. 14400 / 14 = 1028.571
      {4, 2, -5, -1178.571, 815, 2207.143, false},
      {1, 1, 0, -205, 800, 1215, true},
      {2, 2, 0, -205, 800, 1215, true},
      {5, 1, 0, -205, 800, 1215, true},
      {6, 2, 0, -205, 800, 1215, true},
  };
  ProgramSettings& ps = popt();
  ps.VarakPropFontName = "Arial";
  ps.VarakPropFontBold = true;
  ps.VarakPropFontsize = 9;
  ps.VarakPropFontitalic = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format << " pane " << c.pane);
    copyForm->At(ControlId("Varak")).visible = false;
    ps.VarakPropType = c.format;
    appState().Pv_DayPart = c.pane;
    PrepareDiagramPane(0, kBackground, kFrame, 0);
    EXPECT_NEAR(copy.ScaleLeft(), c.left, 1e-3);
    EXPECT_NEAR(copy.ScaleTop(), c.top, 1e-3);
    EXPECT_NEAR(copy.ScaleWidth(), c.width, 1e-3);
    EXPECT_NEAR(copy.ScaleHeight(), c.height, 1e-3);
    EXPECT_EQ(copyForm->Visible(ControlId("Varak")), c.shown);
    EXPECT_EQ(copy.Font(), (CanvasFont{"Arial", 9, true, true}));
    EXPECT_DOUBLE_EQ(copy.CurrentX(), 200);
    EXPECT_DOUBLE_EQ(copy.CurrentY(), 15);
    EXPECT_TRUE(copy.Ops().empty());
    EXPECT_EQ(appState().ProgressMark, 1724);
  }
  EXPECT_TRUE(pane1.Ops().empty());
  EXPECT_TRUE(pane2.Ops().empty());
}

TEST_F(DiagramPane, FormatsOutsideOneToSixDrawIntoTheResultWindow) {
  for (Integer format : {0, 7, -1}) {
    SCOPED_TRACE(format);
    pane1.Cls();
    popt().VarakPropType = format;
    appState().Pv_DayPart = 1;
    PrepareDiagramPane(0, kBackground, kFrame, 0);
    EXPECT_EQ(Rects(pane1).size(), 2u);
  }
  EXPECT_TRUE(copy.Ops().empty());
  EXPECT_EQ(copy.ScaleMode(), scale_mode::Twips);
}

TEST_F(DiagramPane, AFailingStepEndsSilentlyAndItsNumberStays) {
  // No picture box for the pane: the set-up stops where it looks for it.
  diagramPaneSurfaces().ResultPane = nullptr;
  EXPECT_NO_THROW(PrepareDiagramPane(0, kBackground, kFrame, 0));
  EXPECT_EQ(appState().ProgressMark, 711);

  // A font size of 0 is refused after the name and bold were set; italic stays as it was.
  ProgramSettings& ps = popt();
  ps.VarakPropType = 1;
  ps.VarakPropFontName = "Arial";
  ps.VarakPropFontsize = 0;
  ps.VarakPropFontitalic = true;
  copy.SetFontSize(11);
  PrepareDiagramPane(0, kBackground, kFrame, 0);
  EXPECT_EQ(appState().ProgressMark, 708);
  EXPECT_EQ(copy.FontName(), "Arial");
  EXPECT_DOUBLE_EQ(copy.FontSize(), 11);
  EXPECT_FALSE(copy.FontItalic());
  EXPECT_DOUBLE_EQ(copy.CurrentX(), 0);
}

TEST_F(DiagramPane, AnInstalledHookRunsInsteadOfTheSetUp) {
  std::vector<std::string> calls;
  prepareDiagramPaneHook() = [&](Integer first, Long background, Long frame, Long fourth) {
    calls.push_back(std::to_string(first) + " " + std::to_string(background) + " " + std::to_string(frame) + " " +
                    std::to_string(fourth));
  };
  appState().ProgressMark = 5;
  PrepareDiagramPane(1, 2, 3, 4);
  EXPECT_EQ(calls, std::vector<std::string>{"1 2 3 4"});
  EXPECT_TRUE(pane1.Ops().empty());
  EXPECT_EQ(appState().ProgressMark, 5);
}

}  // namespace
}  // namespace qn7
