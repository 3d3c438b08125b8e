// The report document from the developer test window's "Rapport" on the office type building:
// the result window's energy chart after a run lands at the start of a new Rapport.docx in the
// folder exports go to, at the text width in its own proportions, and the user is told where; the picture read back by Qt's own PNG
// reader is the chart's size and holds the chart, not a blank; a picture's pixels read back by
// that reader as they were given.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <set>

#include "calc/diagram_pane.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/event_wait.h"
#include "gui/results/res.h"
#include "gui/opened_windows.h"
#include "gui/platform/qt_form_access.h"
#include "gui/shipped_office_fixture.h"
#include "model/results/run_results.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "platform/word_document.h"
#include "platform/zip_archive.h"
#include "results/system_view_refresh.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_lifecycle.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"
#include "support/file_bytes.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

int RapportIndex(const TestFunctionForm& w) {
  for (int i = 0; i < TestFunctionForm::kEntries; ++i)
    if (w.StoredCaption(i) == "Rapport") return i;
  return -1;
}

class GuiWordReport : public test::ShippedOfficeWindowTest {
 protected:
  void AfterStart() override {
    InstallResultWindowLinks();
    popt().SROOTDIR = folder_.path().string();
    fs::create_directories(folder_.path() / "Rapport");
    fs::copy_file(fs::path(QN7_DATA_DIR) / "Rapport" / "Rapport.docx", folder_.path() / "Rapport" / "Rapport.docx");
  }
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    for (QWidget* w : QApplication::topLevelWidgets()) before_.insert(w);
    // The report finds the result window among the program's open windows.
    previousForms_ = setForms(&forms_);
    main_ = std::make_unique<Grunden>();
    main_->resize(1200, 800);
    main_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    delete res_.data();
    main_.reset();
    test::DeleteWindowsOpenedSince([this](QWidget* w) { return before_.count(w) > 0; });
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runDriverLinks() = driver_;
    diagramPaneSurfaces() = panes_;
    resultWindowCommands() = commands_;
    resultWindowLinks() = windowLinks_;
    resultRefreshLinks() = refresh_;
    setForms(previousForms_);
    ShippedOfficeWindowTest::TearDown();
  }
  void ShowResultsOfARun() {
    res_ = ShowResultWindow();
    ASSERT_FALSE(res_.isNull());
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    auto* timer = res_->findChild<QTimer*>(QStringLiteral("CalcTimer"));
    ASSERT_NE(timer, nullptr);
    if (timer->isActive()) {
      ASSERT_TRUE(test::WaitForSignal(timer, &QTimer::timeout));
    }
    QApplication::processEvents();
  }
  // Clicks "Rapport" on a freshly opened test window; true when the window closed after it.
  bool ClickRapport() {
    TestFunctionForm::ShowModeless();
    QPointer<TestFunctionForm> w = TestFunctionForm::Loaded();
    EXPECT_FALSE(w.isNull());
    if (w.isNull()) return false;
    const int index = RapportIndex(*w);
    EXPECT_GE(index, 0);
    if (index < 0) return false;
    QPushButton* button = w->Meny[static_cast<std::size_t>(index)];
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->toolTip().isEmpty());
    button->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull() || !w->isVisible();
  }

  std::set<QWidget*> before_;
  QtFormsCollection forms_;
  FormsCollection* previousForms_ = nullptr;
  std::unique_ptr<Grunden> main_;
  QPointer<Res> res_;
  const RunDriverLinks driver_ = runDriverLinks();
  const DiagramPaneSurfaces panes_ = diagramPaneSurfaces();
  const ResultWindowCommands commands_ = resultWindowCommands();
  const ResultWindowLinks windowLinks_ = resultWindowLinks();
  const ResultRefreshLinks refresh_ = resultRefreshLinks();
};

TEST_F(GuiWordReport, RapportPutsTheResultChartAcrossThePagesTextWidthIntoTheDocument) {
  ShowResultsOfARun();
  QWidget* chart = res_->findChild<QWidget*>(QStringLiteral("ChartEP"));
  ASSERT_NE(chart, nullptr);
  const int width = chart->width(), height = chart->height();
  ASSERT_GT(width, 50);
  ASSERT_GT(height, 50);

  const fs::path report = FreeFileName(ExportsFolder(), "Rapport", ".docx");
  EXPECT_FALSE(LiesInTemporaryFolder(report));
  EXPECT_TRUE(ClickRapport());
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Rapporten är sparad som:\n" + report.string());
  ASSERT_TRUE(fs::exists(report));

  ASSERT_TRUE(ExtractZipEntry(report, "word/document.xml", folder_.path() / "document.xml"));
  pugi::xml_document body;
  ASSERT_TRUE(body.load_string(test::ReadFile(folder_.path() / "document.xml").c_str()));
  const pugi::xml_node picture = body.select_node("//w:body/w:p[1]/w:r[1]/w:drawing/wp:inline").node();
  ASSERT_TRUE(picture);
  // The template's text width: 11906 - 2 x 1417 = 9072 twips x 635 = 5760720 EMU (16 cm); the
  // chart's proportions kept.
  EXPECT_EQ(picture.child("wp:extent").attribute("cx").as_llong(), 5760720LL);
  EXPECT_NEAR(picture.child("wp:extent").attribute("cy").as_double(), 5760720.0 * height / width, 1.0);

  ASSERT_TRUE(ExtractZipEntry(report, "word/media/image1.png", folder_.path() / "chart.png"));
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString((folder_.path() / "chart.png").string()), "PNG"));
  EXPECT_EQ(image.width(), width);
  EXPECT_EQ(image.height(), height);
  // The chart's bars and texts: far from one colour.
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 3u);
}

TEST_F(GuiWordReport, WithoutTheResultWindowRapportSaysSoAndWritesNothing) {
  const fs::path report = FreeFileName(ExportsFolder(), "Rapport", ".docx");
  EXPECT_FALSE(ClickRapport());  // the test window stays, as after any failed entry
  EXPECT_FALSE(fs::exists(report));
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_NE(boxes.Records()[0].prompt.find(popt().Language().Strings(9965)), std::string::npos)
      << boxes.Records()[0].prompt;
}

// The pictures a document gets, read back by Qt's PNG reader: every pixel's colour and
// transparency as given, rows top down, across more than one stored block (65535 bytes).
TEST(GuiWordPicture, PngPixelsReadBackAsGiven) {
  ImageData image = ImageData::Blank(300, 70, 0xFFFFFFFFu);  // 300 * 4 + 1 bytes a row, 84070 in all
  image.SetPixel(0, 0, 0xFF0000FFu);
  image.SetPixel(299, 0, 0x00FF00FFu);
  image.SetPixel(0, 69, 0x0000FFFFu);
  image.SetPixel(150, 60, 0x10203080u);  // half transparent
  const std::string png = EncodePng(image);
  QImage read;
  ASSERT_TRUE(read.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
  ASSERT_EQ(read.size(), QSize(300, 70));
  EXPECT_EQ(read.pixel(0, 0), qRgba(255, 0, 0, 255));
  EXPECT_EQ(read.pixel(299, 0), qRgba(0, 255, 0, 255));
  EXPECT_EQ(read.pixel(0, 69), qRgba(0, 0, 255, 255));
  EXPECT_EQ(read.pixelColor(150, 60), QColor(0x10, 0x20, 0x30, 0x80));
  EXPECT_EQ(read.pixel(299, 69), qRgba(255, 255, 255, 255));
}

}  // namespace
}  // namespace qn7::gui
