// The constant-air-volume dialog's flow diagram, leakage frame and loss-diagram printout, opened
// from the climate-control dialog on the office type building: the low-speed flow drawn as its
// share of the full flow, "Endast minflöde nattid" switching the night controls, the leakage
// labels and curve following the boxes, and the print button greyed until its services are linked,
// then printing the advanced panel's schematic; screenshots in Swedish and English.
#include "app/result_output_link_install.h"
#include "gui/shots.h"
#include "gui/dialogs/hvac/v_cav.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/hvac/v_cav_fields.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_canvas.h"
#include "model/hvac/cav_flow_diagram.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/cav_loss_print.h"
#include "results/output/result_output_links.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "v_cav_window_fixture.h"

namespace qn7::gui {
namespace {
namespace v_cav_diagrams {

std::string DiagStd(const QString& s) { return s.toStdString(); }

class GuiVCavDiagrams : public test::VCavWindowTest {
 protected:
  GuiVCavDiagrams() : VCavWindowTest({.runOnce = false, .activate = false}) {}
  void TearDown() override {
    resultOutputLinks() = ResultOutputLinks{};
    InstallResultOutputLinks();  // the wiring of the start
    cavLossPrintLinks() = CavLossPrintLinks{};
    SetCurrentPrinter(nullptr);
    VCavWindowTest::TearDown();
  }
  static void Tick(QCheckBox* box, bool on) {
    if (box->isChecked() != on) box->click();
  }
  // The flow lines (two pixels wide) of the diagram: y levels of the horizontal ones by colour.
  static std::set<std::pair<double, Long>> Levels(const RecordingCanvas& c) {
    std::set<std::pair<double, Long>> out;
    for (const CanvasOp& op : c.Ops())
      if (const auto* line = std::get_if<LineOp>(&op);
          line && line->pen.widthTwips > 20 && std::fabs(line->from.y - line->to.y) < 1e-6)
        out.insert({std::round(c.FromTwipsY(line->from.y) * 1000) / 1000, line->pen.colour});
    return out;
  }
  static void ClickPicture(QWidget* picture) {
    const QPointF at(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(picture, &release);
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
};

TEST_F(GuiVCavDiagrams, TheLowSpeedFlowAndTheNightOptionsFollowTheBoxes) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    SCOPED_TRACE(language);
    QPointer<V_CAV> cav = OpenFor(1);
    ASSERT_FALSE(cav.isNull());
    ASSERT_NE(cav->FanPicCanvas, nullptr);
    EXPECT_FALSE(cav->FanPic->isHidden());
    Tick(cav->nightfan[0], true);
    Tick(cav->TwoFS, true);
    // 0.8 of 2 l/(s m2) is 40 % of the full flow whatever unit the low-speed list shows.
    for (int unit : {0, 1, 4}) {
      cav->SelSortMinFlow->setCurrentIndex(unit);
      cav->invalueMaxFlow->setText("2");
      cav->invalueMinFlow->setText("0,8");
      // Set as the dialog's own code sets it: the handler runs on the change.
      cav->FFnatt->setChecked(true);
      ClickPicture(cav->FanPicCanvas);
      EXPECT_EQ(Levels(cav->FanPicCanvas->canvas()),
                (std::set<std::pair<double, Long>>{{40, kColourBlack}, {100, kColourBlack}}))
          << unit;
      // Ticked: the break point kind 2, night operation and its help hidden, the low-flow caption.
      EXPECT_EQ(CavCopies().Pvts_BrytPunkt, 2);
      EXPECT_TRUE(cav->nightfan[0]->isHidden());
      EXPECT_TRUE(cav->Explain[8]->isHidden());
      EXPECT_EQ(DiagStd(cav->lowflowtext->text()), popt().Language().Strings(3277));
      // Cleared with the two-speed fan on: kind 1, the night controls back, the low-speed caption;
      // the full flow red over the day and the low flow blue at 40.
      cav->FFnatt->setChecked(false);
      EXPECT_EQ(CavCopies().Pvts_BrytPunkt, 1);
      EXPECT_FALSE(cav->nightfan[0]->isHidden());
      EXPECT_EQ(DiagStd(cav->lowflowtext->text()), popt().Language().Strings(2584));
      EXPECT_EQ(Levels(cav->FanPicCanvas->canvas()),
                (std::set<std::pair<double, Long>>{{40, kCavFlowBlue}, {100, kCavFlowRed}}));
    }
    // Shown, the dialog activates and draws the working set's flows again.
    cav->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(cav->grab(), Shots().filePath(QString("V_CAV_diagrams_%1.png").arg(language))));
    cav->Cancel[0]->click();
    delete KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(GuiVCavDiagrams, TheLeakageFrameFollowsItsBoxes) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    SCOPED_TRACE(language);
    Bv().Bv_VOLYM = 1000;
    Bv().Bv_Totalyta = 250;
    QPointer<V_CAV> cav = OpenFor(1);
    ASSERT_FALSE(cav.isNull());
    ASSERT_NE(cav->LeakingCanvas, nullptr);
    EXPECT_EQ(DiagStd(cav->Control("leakingtext")->property("text").toString()), popt().Language().Strings(7535));
    // 0.5 x 1000 / 250 / 3.6 = 0.556 and 1.0 x 1000 / 250 / 3.6 = 1.111 l/(s m2); the point is
    // read as the decimal sign without a question while the user types.
    cav->leaking->setText("0.5");
    cav->leakfakt->setText("1");
    EXPECT_EQ(DiagStd(cav->leakingexpl->text()), "(= 0,56 l/s,m²)");
    EXPECT_EQ(DiagStd(cav->leakfaktexpl->text()), "(= 1,11 l/s,m²)");
    int curves = 0;
    for (const CanvasOp& op : cav->LeakingCanvas->canvas().Ops())
      if (const auto* curve = std::get_if<PolylineOp>(&op)) curves += curve->points.size() == 51 ? 1 : 0;
    EXPECT_EQ(curves, 1);
    // Without a floor area the labels have nothing to divide by.
    Bv().Bv_Totalyta = 0;
    cav->leaking->setText("0,6");
    EXPECT_EQ(DiagStd(cav->leakingexpl->text()), "-");
    // Nothing of it reached the working set before OK.
    EXPECT_NE(ClimateWork().Bvt_Leaking, 0.6f);
    // Shown, the dialog works out the design flow, which needs the floor area.
    Bv().Bv_Totalyta = 250;
    cav->show();
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(cav->Control("Frame1")->grab(), Shots().filePath(QString("V_CAV_leakage_%1.png").arg(language))));
    cav->Cancel[0]->click();
    delete KlimateControl::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(GuiVCavDiagrams, ThePrintButtonWaitsForItsServicesAndPrintsOnePage) {
  QPointer<V_CAV> cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  ASSERT_NE(cav->PrintL, nullptr);
  EXPECT_TRUE(cav->PrintL->isEnabled());  // printing is linked at the start
  EXPECT_NE(DiagStd(cav->PrintL->toolTip()), popt().Language().Strings(9780));
  cav->Cancel[0]->click();
  delete KlimateControl::Loaded();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  cav = OpenFor(1);
  ASSERT_FALSE(cav.isNull());
  ASSERT_TRUE(cav->PrintL->isEnabled());
  // The panel shows a system with an exchanger: the supply fan after it, the exhaust fan before.
  cav->invalue[5]->setText("75");
  cav->show();
  cav->Avanze->click();
  cav->InFan_position[1]->click();
  cav->ExhaustFan_position[0]->click();
  cav->PrintL->click();
  ASSERT_EQ(printer->Documents().size(), 1u);
  ASSERT_EQ(printer->Documents().back().pages.size(), 1u);
  int titles = 0;  // the frame's title, once
  for (const CanvasOp& op : printer->Documents().back().pages.front().ops)
    if (const auto* t = std::get_if<TextOp>(&op)) titles += t->text == popt().Language().Strings(7335);
  EXPECT_EQ(titles, 1);
  const PictureOp* picture = nullptr;
  for (const CanvasOp& op : printer->Documents().back().pages.front().ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) picture = p;
  ASSERT_NE(picture, nullptr);
  // The linked ducts are on the twin's picture: two boxes 7095 twips wide.
  int ducts = 0;
  for (const CanvasOp& op : picture->picture->drawing->ops)
    if (const auto* box = std::get_if<RectOp>(&op)) ducts += std::fabs(box->rect.Width() - 7095) < 1 ? 1 : 0;
  EXPECT_EQ(ducts, 2);
  // The schematic's lines on the twin's centre lines, supply 1140 and exhaust 2520: the supply air
  // from the fan's point at 5880 to the room at 7455, the extract air from the room to the exhaust
  // fan's end at 5880, and that fan's upright side at 5760, 0.6 x 360 = 216 each way.
  std::set<std::array<long, 4>> lines;
  for (const CanvasOp& op : picture->picture->drawing->ops)
    if (const auto* line = std::get_if<LineOp>(&op))
      lines.insert({std::lround(line->from.x), std::lround(line->from.y), std::lround(line->to.x), std::lround(line->to.y)});
  EXPECT_EQ(lines.count({5880, 1140, 7455, 1140}), 1u);
  EXPECT_EQ(lines.count({7455, 2520, 5880, 2520}), 1u);
  EXPECT_EQ(lines.count({5760, 2304, 5760, 2736}), 1u);
  EXPECT_TRUE(SaveShot(RenderPage(printer->Documents().back().pages.front()), Shots().filePath("V_CAV_loss_printout.png")));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

}  // namespace v_cav_diagrams
}  // namespace
}  // namespace qn7::gui
