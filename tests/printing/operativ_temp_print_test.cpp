// The operative-temperature printout: the duration diagram 5 cm and the temperature diagram
// 16 cm below the page's top, 3 cm from the left, at their natural size and white, under the
// title through the program's page frame or alone while the frame is not linked.
#include "printing/operativ_temp_print.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calc/operativ_temp_class.h"
#include "calc/operativ_temp_diagrams.h"
#include "platform/canvas.h"
#include "printing/recording_printer_fixture.h"
#include "results/output/result_output_links.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

constexpr double kTwipsPerCm = 1440.0 / 2.54;

class OperativTempPrint : public test::RecordingPrinterTest {
 protected:
  void SetUp() override {
    RecordingPrinterTest::SetUp();
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = "svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
    // The hidden pictures as the window draws them for print.
    DrawDurationAxes(duration_, 1, true);
    DrawTempAxes(temperature_, true);
  }
  RecordingCanvas duration_{kOperativPrintPictureWidth, kOperativPrintPictureHeight};
  RecordingCanvas temperature_{kOperativPrintPictureWidth, kOperativPrintPictureHeight};
};

TEST_F(OperativTempPrint, WithoutThePageFrameTheTitleAndBothDiagramsArePainted) {
  OperativTempPrintFrame();  // nothing to call yet
  PrintOperativTempPage(duration_.Snapshot(), temperature_.Snapshot());
  ASSERT_EQ(printer_->Documents().size(), 1u);
  ASSERT_EQ(printer_->Documents()[0].pages.size(), 1u);
  const CanvasPage& page = printer_->Documents()[0].pages[0];
  std::vector<const PictureOp*> pictures;
  const TextOp* title = nullptr;
  for (const CanvasOp& op : page.ops) {
    if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(p);
    if (const auto* t = std::get_if<TextOp>(&op)) title = t;
  }
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Yttemperatur");
  EXPECT_NEAR(title->at.x, 2 * kTwipsPerCm, 1e-6);
  ASSERT_EQ(pictures.size(), 2u);
  // 3 cm = 1700.8 twips from the left; 5 cm = 2834.6 and 16 cm = 9070.9 from the top.
  EXPECT_NEAR(pictures[0]->at.x, 1700.7874, 1e-3);
  EXPECT_NEAR(pictures[0]->at.y, 2834.6457, 1e-3);
  EXPECT_NEAR(pictures[1]->at.x, 1700.7874, 1e-3);
  EXPECT_NEAR(pictures[1]->at.y, 9070.8661, 1e-3);
  EXPECT_EQ(pictures[0]->widthTwips, 9000);
  EXPECT_EQ(pictures[1]->heightTwips, 6000);
  // The duration diagram first; both white over the whole picture.
  ASSERT_TRUE(pictures[0]->picture && pictures[0]->picture->drawing);
  EXPECT_EQ(*pictures[0]->picture->drawing, duration_.Page());
  EXPECT_EQ(*pictures[1]->picture->drawing, temperature_.Page());
  for (const PictureOp* p : pictures) {
    const auto* background = std::get_if<RectOp>(&p->picture->drawing->ops.front());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->brush.colour, kOperativPrintBackground);
    EXPECT_NEAR(background->rect.left, 0, 1e-6);
    EXPECT_NEAR(background->rect.top, 0, 1e-6);
    EXPECT_NEAR(background->rect.right, 9000, 1e-6);
    EXPECT_NEAR(background->rect.bottom, 6000, 1e-6);
  }
}

TEST_F(OperativTempPrint, ThePrintingServicesGetTheFrameTwiceAndBothPictures) {
  std::vector<std::string> calls;
  ResultOutputLinks& links = resultOutputLinks();
  links.PreparePrinter = [&](Integer a, Long frame, Integer b, Long page) {
    calls.push_back("prepare " + std::to_string(frame) + " " + std::to_string(page));
  };
  links.PrintBlankett = [&](const std::string& title, Integer kind, const std::string& subtitle, Integer frame) {
    calls.push_back("frame " + title + " " + std::to_string(kind) + " '" + subtitle + "' " + std::to_string(frame));
  };
  links.PrintPictureBox = [&](const Picture& picture, double x, double y, Integer a, Integer b, Integer c) {
    calls.push_back("picture " + std::to_string(static_cast<int>(picture.widthTwips)) + " at " +
                    std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + " " +
                    std::to_string(a) + std::to_string(b) + std::to_string(c));
  };
  OperativTempPrintFrame();
  PrintOperativTempPage(duration_.Snapshot(), temperature_.Snapshot());
  EXPECT_EQ(calls, (std::vector<std::string>{"frame Yttemperatur 1 '' 0", "prepare 14737632 16777215",
                                             "frame Yttemperatur 1 '' 0", "picture 9000 at 3,5 100",
                                             "picture 9000 at 3,16 100"}));
}

}  // namespace
}  // namespace qn7
