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
#include "settings/printer_prop.h"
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

TEST_F(OperativTempPrint, TheFramedPageHoldsBothDiagramsAtTheirPlaces) {
  PrintOperativTempPage(duration_.Snapshot(), temperature_.Snapshot());
  ASSERT_EQ(printer_->Documents().size(), 1u);
  ASSERT_EQ(printer_->Documents()[0].pages.size(), 1u);
  const CanvasPage& page = printer_->Documents()[0].pages[0];
  std::vector<const PictureOp*> pictures;
  int titles = 0;
  for (const CanvasOp& op : page.ops) {
    if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(p);
    if (const auto* t = std::get_if<TextOp>(&op)) titles += t->text == "Yttemperatur";
  }
  EXPECT_EQ(titles, 1);  // one frame, drawn after the preparation
  EXPECT_GT(popt().prints().Scale_X1, 0);
  ASSERT_EQ(pictures.size(), 2u);
  // 3 cm = 1700.8 twips from the left; 5 cm = 2834.6 and 16 cm = 9070.9 from the top; places
  // and sizes take the prepared scale, as the frame's cells do.
  const double sx = popt().prints().Scale_X1;
  const double sy = popt().prints().Scale_Y1;
  EXPECT_NEAR(pictures[0]->at.x, 1700.7874 * sx, 1e-3);
  EXPECT_NEAR(pictures[0]->at.y, 2834.6457 * sy, 1e-3);
  EXPECT_NEAR(pictures[1]->at.x, 1700.7874 * sx, 1e-3);
  EXPECT_NEAR(pictures[1]->at.y, 9070.8661 * sy, 1e-3);
  EXPECT_NEAR(pictures[0]->widthTwips, 9000 * sx, 1e-3);
  EXPECT_NEAR(pictures[1]->heightTwips, 6000 * sy, 1e-3);
  // The duration diagram first; both white over the whole picture.
  ASSERT_TRUE(pictures[0]->picture && pictures[0]->picture->drawing);
  EXPECT_EQ(*pictures[0]->picture->drawing, duration_.Page());
  EXPECT_EQ(*pictures[1]->picture->drawing, temperature_.Page());
  for (const PictureOp* p : pictures) {
    const auto* background = std::get_if<RectOp>(&p->picture->drawing->ops.front());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->brush.colour, kOperativPrintBackground);
    EXPECT_NEAR(background->rect.right, 9000, 1e-6);
    EXPECT_NEAR(background->rect.bottom, 6000, 1e-6);
  }
}

}  // namespace
}  // namespace qn7
