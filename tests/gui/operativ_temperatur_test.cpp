// The operative-temperature window on the office type building after a real run, opened from the
// main window's "Yttemperaturer" and from the developer test menu's link: its curve lists, part
// of day, position bars and boxes, reflection, colours, label dragging and read-outs, the
// settings files of its menu, the printout; screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "calc/operativ_temp_class.h"
#include "gui/platform/safe_application.h"
#include "gui/shots.h"
#include "calc/operativ_temp_diagrams.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/operativ_temperatur.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {
namespace operativ_temperatur {

namespace fs = std::filesystem;

constexpr Long kRed = 255;
constexpr Long kBlue = 16711680;
constexpr Long kLime = 0x00FF00;

class GuiOperativTemperatur : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    mainWindowServices().DoEvents = [] { PumpEvents(); };
    RegisterWindowMenuCommands();
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    ASSERT_FALSE(runTables().Ps_RunErrorMet);
    boxes.Clear();
    savedLinks_ = buildingWindowLinks();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == kOperativTemperaturName) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    buildingWindowLinks() = savedLinks_;
    resultOutputLinks() = ResultOutputLinks{};
    SetPrinterList({});
    SetCurrentPrinter(nullptr);
    mainWindowServices().DoEvents = nullptr;
    EnvelopeWindowTest::TearDown();
  }
  // The window as the main window's item opens it.
  OperativTemperatur* OpenFromTheMenu(Grunden& main) {
    auto* item = qobject_cast<QAction*>(QtFormAccess(&main).FindControl("mnutemsurf"));
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    return Settled(OperativTemperatur::Loaded());
  }
  static std::vector<LineOp> LinesIn(const RecordingCanvas& c, Long colour) {
    std::vector<LineOp> lines;
    for (const CanvasOp& op : c.Ops())
      if (const auto* l = std::get_if<LineOp>(&op); l != nullptr && l->pen.colour == colour) lines.push_back(*l);
    return lines;
  }
  static const TextOp* TextIn(const RecordingCanvas& c, const std::string& text) {
    for (const CanvasOp& op : c.Ops())
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text) return t;
    return nullptr;
  }
  static int ClassesInUse() {
    return balanceTables().Kv_HighestUsedClass.at(0) - balanceTables().Kv_LowestUsedClass.at(0) + 1;
  }
  // A mouse event at (x, y) of the picture's own scale.
  static void Mouse(CanvasWidget* picture, QEvent::Type type, double x, double y, Qt::MouseButton button,
                    Qt::MouseButtons buttons) {
    const RecordingCanvas& c = picture->canvas();
    const QPointF at(c.ToTwipsX(x) / c.TwipsPerPixelX(), c.ToTwipsY(y) / c.TwipsPerPixelY());
    QMouseEvent event(type, at, picture->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
  }
  // A drag of the bar's thumb to `value`, as the user's hand moves it.
  static void DragThumb(QScrollBar* bar, int value) {
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
    bar->setSliderDown(false);
  }
  static void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  test::ScratchFolder folder_;
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes;
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope{dialogs};
  BuildingWindowLinks savedLinks_;
};

TEST_F(GuiOperativTemperatur, TheMenuOpensItOnTheLastRunAndItsListsRedrawTheDiagrams) {
  // What the window reads and must leave as it was.
  const EffectiveHoursTable hours = runTables().Kv_EffectiveHours;
  const EffectiveHoursTable outdoorMeans = runTables().Kv_DayPartTemp;
  const auto indoorTemps = runTables().Lv_ClassIndoorTemp;
  const auto walls = Bv().Bv_Wall;
  const double stamp = Pv().Pv_ChangeTime;
  Grunden main;
  QPointer<OperativTemperatur> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle().toStdString(), "Yt-Temperatur");
  // Defaults: the south wall in red, no blue or green line, daytime, the room's centre.
  ASSERT_EQ(w->Combo[0]->count(), 13);
  EXPECT_EQ(w->Combo[0]->itemText(0).toStdString(), "Ingen kurva.");
  EXPECT_EQ(w->Combo[0]->currentText().toStdString(), "Yttemperatur på insida södervägg.");
  EXPECT_EQ(w->Combo[1]->currentIndex(), 0);
  EXPECT_EQ(w->Combo[3]->currentText().toStdString(), "Dagtid.");
  for (QLineEdit* box : w->Text2) EXPECT_EQ(box->text().toStdString(), "500");
  EXPECT_EQ(w->Text1->text().toStdString(), "50");
  EXPECT_EQ(w->Fasadpos->value(), 500);
  EXPECT_EQ(w->Shape[0]->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_TRUE(QtFormAccess(w).FindControl("mnu_load") != nullptr);

  // One segment and one step a class in use, in red only.
  const int classes = ClassesInUse();
  ASSERT_GT(classes, 10);
  EXPECT_EQ(LinesIn(w->PictureView->canvas(), kRed).size(), static_cast<std::size_t>(classes));
  EXPECT_EQ(LinesIn(w->PictureDuransP->canvas(), kRed).size(), static_cast<std::size_t>(2 * classes));
  EXPECT_TRUE(LinesIn(w->PictureView->canvas(), kBlue).empty());
  ASSERT_NE(TextIn(w->PictureView->canvas(), "Yttemperatur på insida södervägg."), nullptr);
  EXPECT_EQ(w->PictureDuransP->canvas().ScaleWidth(), 4500.0);  // -500 .. 4000 by day

  // The outdoor temperature in blue: both scales follow it, y = 50 t - 750 at x = 25 t + 500, so
  // every point lies on y = 2 x - 1750 (the first segment starts at the primed centre value).
  w->Combo[1]->setCurrentIndex(kOutdoorCurve);
  EXPECT_EQ(OperativTempSettings().Kurvval_2, kOutdoorCurve);
  const RecordingCanvas& view = w->PictureView->canvas();
  const std::vector<LineOp> outdoor = LinesIn(view, kBlue);
  ASSERT_EQ(outdoor.size(), static_cast<std::size_t>(classes));
  for (const LineOp& l : outdoor) {
    EXPECT_NEAR(view.FromTwipsY(l.from.y), 2 * view.FromTwipsX(l.from.x) - 1750, 1e-6);
    EXPECT_NEAR(view.FromTwipsY(l.to.y), 2 * view.FromTwipsX(l.to.x) - 1750, 1e-6);
  }
  ASSERT_NE(TextIn(view, "utetemperatur."), nullptr);
  // The indoor air of the lowest class in use by day, from the run's table.
  w->Combo[2]->setCurrentIndex(kIndoorCurve);
  const Integer lowest = balanceTables().Kv_LowestUsedClass.at(0);
  const double indoor = runTables().Lv_ClassIndoorTemp.at(runTables().USERDAY_I, 1, lowest);
  const std::vector<LineOp> air = LinesIn(view, 32768);
  ASSERT_EQ(air.size(), static_cast<std::size_t>(classes));
  EXPECT_NEAR(view.FromTwipsY(air[0].from.y), 50 * indoor - 750, 1e-6);

  // The night: its hours' scale (-500 .. 5500), its label, the choice kept.
  w->Combo[3]->setCurrentIndex(1);
  EXPECT_EQ(OperativTempSettings().Kurvval_4, 1);
  EXPECT_EQ(w->PictureDuransP->canvas().ScaleWidth(), 6000.0);
  ASSERT_NE(TextIn(w->PictureDuransP->canvas(), "Nattid."), nullptr);
  const double nightIndoor = runTables().Lv_ClassIndoorTemp.at(runTables().USERDAY_I, 2, lowest);
  EXPECT_NEAR(view.FromTwipsY(LinesIn(view, 32768)[0].from.y), 50 * nightIndoor - 750, 1e-6);
  // No curve in red: no red line at all.
  w->Combo[0]->setCurrentIndex(0);
  EXPECT_TRUE(LinesIn(view, kRed).empty());
  EXPECT_EQ(OperativTempSettings().Kurvval_1, 0);

  // The facade choices: the windows of each facade, and the operative temperature.
  for (int curve = 5; curve <= kOperativeCurve; ++curve) {
    w->Combo[0]->setCurrentIndex(curve);
    EXPECT_EQ(LinesIn(view, kRed).size(), static_cast<std::size_t>(classes)) << curve;
    ASSERT_NE(TextIn(view, std::string(kOperativTempCurveLegendTexts[curve])), nullptr) << curve;
  }
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("OperativTemperatur_svenska.png")));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(std::memcmp(&hours, &runTables().Kv_EffectiveHours, sizeof hours), 0);
  EXPECT_EQ(std::memcmp(&outdoorMeans, &runTables().Kv_DayPartTemp, sizeof outdoorMeans), 0);
  EXPECT_EQ(std::memcmp(&indoorTemps, &runTables().Lv_ClassIndoorTemp, sizeof indoorTemps), 0);
  for (int k = 0; k <= 3; ++k)
    for (int j = 0; j <= 2; ++j) EXPECT_EQ(walls.at(k, j), Bv().Bv_Wall.at(k, j));
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);

  // Closing keeps the settings; reopening shows them, the reflection back at 50.
  w->Text1->setText("30");
  w->Command1->click();
  EXPECT_TRUE(Gone(w));
  w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->Combo[0]->currentIndex(), kOperativeCurve);
  EXPECT_EQ(w->Combo[1]->currentIndex(), kOutdoorCurve);
  EXPECT_EQ(w->Combo[3]->currentIndex(), 1);
  EXPECT_EQ(w->Text1->text().toStdString(), "50");
}

TEST_F(GuiOperativTemperatur, ThePositionBarsMoveTheObserverOnlyWhenTheirThumbIsDragged) {
  Grunden main;
  QPointer<OperativTemperatur> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  w->Combo[0]->setCurrentIndex(kOperativeCurve);
  const CanvasPage centre = w->PictureView->canvas().Page();

  // Dragging the thumb of Fasadpos to its top end: Y 0, the plan's band at the top.
  DragThumb(w->Fasadpos, 0);
  EXPECT_EQ(w->Text2[1]->text().toStdString(), "0");
  EXPECT_EQ(OperativTempSettings().Y, 0.0);
  bool bandAtTop = false;
  const RecordingCanvas& plan = w->Ovan->canvas();
  for (const CanvasOp& op : plan.Ops())
    if (const auto* r = std::get_if<RectOp>(&op); r != nullptr && r->brush.colour == kColourBlack)
      bandAtTop |= std::abs(plan.FromTwipsY(r->rect.top) - 1001) < 1e-6 && std::abs(plan.FromTwipsX(r->rect.right) - 1000) < 1e-6;
  EXPECT_TRUE(bandAtTop);
  // At the east side the observer sees the facades otherwise: another operative curve.
  EXPECT_NE(DescribeDifference(centre, w->PictureView->canvas().Page()), "");

  // An arrow moves the bar and nothing else.
  const CanvasPage before = w->PictureView->canvas().Page();
  w->Fasadpos->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_GT(w->Fasadpos->value(), 0);
  EXPECT_EQ(w->Text2[1]->text().toStdString(), "0");
  EXPECT_EQ(DescribeDifference(before, w->PictureView->canvas().Page()), "");

  // Across the room and the height.
  DragThumb(w->Fasadnära, 900);
  EXPECT_EQ(w->Text2[0]->text().toStdString(), "900");
  EXPECT_EQ(OperativTempSettings().x, 900.0);
  // The height changes the side view only, never a curve.
  const CanvasPage curves = w->PictureView->canvas().Page();
  const CanvasPage side = w->Sida->canvas().Page();
  DragThumb(w->Höjd, 200);
  EXPECT_EQ(w->Text2[2]->text().toStdString(), "200");
  EXPECT_EQ(OperativTempSettings().Z, 200.0);
  EXPECT_EQ(DescribeDifference(curves, w->PictureView->canvas().Page()), "");
  EXPECT_NE(DescribeDifference(side, w->Sida->canvas().Page()), "");
  // A typed place is read as a number; a text that is none, or a place outside the room, keeps
  // the last place (never a silent 0).
  Type(w->Text2[0], "250,5");
  EXPECT_EQ(OperativTempSettings().x, 250.5);
  Type(w->Text2[0], "abc");
  EXPECT_EQ(OperativTempSettings().x, 250.5);
  w->Text2[0]->setText("1001");
  EXPECT_EQ(OperativTempSettings().x, 250.5);
}

TEST_F(GuiOperativTemperatur, TheReflectionIsLimitedAndTheColoursWaitForTheNextPass) {
  Grunden main;
  QPointer<OperativTemperatur> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  const std::string warning = popt().Language().Strings(9298);
  struct Case {
    const char* typed;
    double reflectance;
    bool warned;
  } const cases[] = {{"-5", 0.0, true}, {"150", 1.0, true}, {"40", 0.4, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    w->Text1->setText(QString::fromUtf8(k.typed));
    EXPECT_DOUBLE_EQ(w->Reflectance, k.reflectance);
    EXPECT_EQ(w->Label4[3]->text().toStdString(), k.warned ? warning : "%");
    EXPECT_EQ(w->Text1->palette().color(QPalette::Text), k.warned ? QColor(255, 0, 0) : QColor(0, 0, 0));
  }
  EXPECT_EQ(warning, "% obs mellan 0 till 100");

  // A colour chosen for the red line: its rectangle and the settings at once, the curves at the
  // next input; a cancelled dialog keeps the colour.
  dialogs.QueueColor(kLime);
  w->Color_Command[0]->click();
  EXPECT_EQ(w->Shape[0]->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_EQ(OperativTempSettings().COLOR_1, kLime);
  ASSERT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(dialogs.Records()[0].color.color, kRed);
  EXPECT_FALSE(LinesIn(w->PictureView->canvas(), kRed).empty());
  EXPECT_TRUE(LinesIn(w->PictureView->canvas(), kLime).empty());
  w->Text1->setText("50");
  EXPECT_TRUE(LinesIn(w->PictureView->canvas(), kRed).empty());
  EXPECT_EQ(LinesIn(w->PictureView->canvas(), kLime).size(), static_cast<std::size_t>(ClassesInUse()));
  dialogs.QueueCancel(ScriptedDialogs::Kind::Color);
  w->Color_Command[0]->click();
  EXPECT_EQ(OperativTempSettings().COLOR_1, kLime);
}

TEST_F(GuiOperativTemperatur, LabelsAreDraggedWithTheLeftButtonAndOtherwiseTheCursorReadsOut) {
  Grunden main;
  QPointer<OperativTemperatur> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  const std::string legend = "Yttemperatur på insida södervägg.";
  // Press at label 1 (500, 600) and drag it to (800, 900).
  Mouse(w->PictureView, QEvent::MouseButtonPress, 502, 598, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(w->draw.SelectedLabel, 1);
  Mouse(w->PictureView, QEvent::MouseMove, 800, 900, Qt::NoButton, Qt::LeftButton);
  const OperativTemp_Class& s = OperativTempSettings();
  EXPECT_NEAR(s.Ex1X, 800, 2);
  EXPECT_NEAR(s.Ex1Y, 900, 2);
  const RecordingCanvas& view = w->PictureView->canvas();
  const TextOp* moved = TextIn(view, legend);
  ASSERT_NE(moved, nullptr);
  EXPECT_NEAR(view.FromTwipsX(moved->at.x), s.Ex1X, 1e-3);
  // The duration diagram's label stays.
  EXPECT_EQ(s.Ex1Xh, 500.0f);
  EXPECT_EQ(s.Ex1Yh, 600.0f);

  // Right button held: no label moves; the cross-hair and the outdoor temperature under it.
  Mouse(w->PictureView, QEvent::MouseMove, 1000, 300, Qt::NoButton, Qt::RightButton);
  EXPECT_NEAR(s.Ex1X, 800, 2);
  EXPECT_NEAR(w->draw.CursorOutdoorTemp, 1000.0 / 25 - 20, 0.1);  // 20 degC
  EXPECT_EQ(LinesIn(view, kColourBlack).size(), 4u);  // axes and cross-hair

  // In the duration diagram by day, a pointer at 3500 h writes its hours at 3000.
  Mouse(w->PictureDuransP, QEvent::MouseMove, 3500, 500, Qt::NoButton, Qt::NoButton);
  const RecordingCanvas& duration = w->PictureDuransP->canvas();
  const TextOp* hours = nullptr;
  for (const CanvasOp& op : duration.Ops())
    if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text.find("timmar(") != std::string::npos) hours = t;
  ASSERT_NE(hours, nullptr);
  EXPECT_NEAR(duration.FromTwipsX(hours->at.x), 3000, 1e-6);
  // The next movement draws the diagram anew: one cross-hair only.
  Mouse(w->PictureDuransP, QEvent::MouseMove, 1000, 500, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(LinesIn(duration, kColourBlack).size(), 4u);
  // A label dragged here keeps its place in the temperature diagram.
  Mouse(w->PictureDuransP, QEvent::MouseButtonPress, 500, 452, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(w->draw.SelectedLabel, 4);
  Mouse(w->PictureDuransP, QEvent::MouseMove, 2000, 200, Qt::NoButton, Qt::LeftButton);
  EXPECT_NEAR(s.Ex4Xh, 2000, 5);
  EXPECT_EQ(s.Ex4X, 500.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiOperativTemperatur, TheFileMenuStoresLoadsAndResetsTheViewAndReportsFailures) {
  Grunden main;
  QPointer<OperativTemperatur> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  w->Combo[1]->setCurrentIndex(kOperativeCurve);
  Type(w->Text2[0], "300");
  const fs::path file = folder_.path() / "vy.txt";
  dialogs.QueueSave(file);
  w->mnu_store->trigger();
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(dialogs.Records()[0].file.filter, "");
  EXPECT_EQ(dialogs.Records()[0].file.defaultExt, "");

  // Reset gives the defaults and fills the window again.
  w->mnu_reset->trigger();
  EXPECT_EQ(w->Combo[1]->currentIndex(), 0);
  EXPECT_EQ(w->Text2[0]->text().toStdString(), "500");

  // The stored view comes back.
  dialogs.QueueOpen(file);
  w->mnu_load->trigger();
  EXPECT_EQ(w->Combo[1]->currentIndex(), kOperativeCurve);
  EXPECT_EQ(w->Text2[0]->text().toStdString(), "300");
  EXPECT_EQ(w->Fasadnära->value(), 300);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  // A file beyond the ranges the window can show: limited to them.
  std::string text = "OperativTemp_Class;\r\nVersion; 1.0\r\nCOLOR_1;255\r\nCOLOR_2;16711680\r\nCOLOR_3;32768\r\n"
                     "x;5000\r\ny;-20\r\nz;500\r\nKurvval_1; 13 \r\nKurvval_2; -1 \r\nKurvval_3; 2 \r\nKurvval_4; 7 \r\n";
  for (const char* key : {"Ex1X", "Ex1Y", "Ex2X", "Ex2Y", "Ex3X", "Ex3Y", "Ex4X", "Ex4Y", "Ex1Xh", "Ex1Yh", "Ex2Xh",
                          "Ex2Yh", "Ex3Xh", "Ex3Yh", "Ex4Xh", "Ex4Yh"})
    text += std::string(key) + "; 500 \r\n";
  const fs::path wide = folder_.path() / "vid.txt";
  WriteFile(wide, text);
  dialogs.QueueOpen(wide);
  w->mnu_load->trigger();
  EXPECT_EQ(w->Text2[0]->text().toStdString(), "1000");
  EXPECT_EQ(w->Text2[1]->text().toStdString(), "0");
  EXPECT_EQ(w->Combo[0]->currentIndex(), 12);
  EXPECT_EQ(w->Combo[1]->currentIndex(), 0);
  EXPECT_EQ(w->Combo[3]->currentIndex(), 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);

  // A damaged file: a message naming it; the settings and the window stay as they were.
  const fs::path cut = folder_.path() / "kort.txt";
  WriteFile(cut, text.substr(0, text.find("Kurvval_3")));
  dialogs.QueueOpen(cut);
  w->mnu_load->trigger();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find(popt().Language().Strings(9141)), std::string::npos);
  EXPECT_NE(boxes.Prompts()[0].find(cut.string()), std::string::npos);
  EXPECT_EQ(OperativTempSettings().Kurvval_2, 0);
  EXPECT_EQ(OperativTempSettings().x, 1000.0);
  EXPECT_EQ(w->Combo[0]->currentIndex(), 12);

  // A save that fails says so; nothing is written.
  boxes.Clear();
  dialogs.QueueSave(folder_.path() / "saknas" / "vy.txt");
  w->mnu_store->trigger();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find(popt().Language().Strings(9140)), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_.path() / "saknas"));
  // Cancelled dialogs do nothing.
  boxes.Clear();
  w->mnu_store->trigger();
  w->mnu_load->trigger();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiOperativTemperatur, ThePrintoutDrawsBothDiagramsWhiteAndTheScreenComesBack) {
  Grunden main;
  QPointer<OperativTemperatur> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  // No printer: the program's message, nothing printed.
  SetPrinterList({});
  w->PrintCommand->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(2762));

  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  SetPrinterList({{"Skrivare"}, "Skrivare"});
  const CanvasPage screen = w->PictureView->canvas().Page();
  w->PrintCommand->click();
  ASSERT_EQ(printer->Documents().size(), 1u);
  // One frame, drawn once the printer is prepared.
  int titles = 0;
  for (const CanvasOp& op : printer->Documents()[0].pages[0].ops)
    if (const auto* t = std::get_if<TextOp>(&op)) titles += t->text == "Yttemperatur";
  EXPECT_EQ(titles, 1);
  std::vector<const PictureOp*> pictures;
  for (const CanvasOp& op : printer->Documents()[0].pages[0].ops)
    if (const auto* p = std::get_if<PictureOp>(&op)) pictures.push_back(p);
  ASSERT_EQ(pictures.size(), 2u);
  // The hidden pictures, white, with the curves of the pass.
  EXPECT_EQ(*pictures[1]->picture->drawing, w->PicturePrint.Page());
  const auto* white = std::get_if<RectOp>(&w->PicturePrint.Ops().front());
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->brush.colour, kOperativPrintBackground);
  EXPECT_EQ(LinesIn(w->PicturePrint, kRed).size(), static_cast<std::size_t>(ClassesInUse()));
  EXPECT_EQ(LinesIn(w->PictureDuransPPrint, kRed).size(), static_cast<std::size_t>(2 * ClassesInUse()));
  // The screen pictures were left as they were and the next pass draws there again.
  EXPECT_FALSE(w->draw.PrintMode);
  EXPECT_EQ(DescribeDifference(screen, w->PictureView->canvas().Page()), "");
  w->Text1->setText("40");
  EXPECT_EQ(std::get_if<RectOp>(&w->PictureView->canvas().Ops().front())->brush.colour, kOperativPlotBackground);
}

TEST_F(GuiOperativTemperatur, TheTestMenusLinkOpensTheOneWindowAndEnglishTranslatesIt) {
  InstallOperativTemperaturLinks();
  ASSERT_TRUE(static_cast<bool>(buildingWindowLinks().ShowOperativTemperatur));
  buildingWindowLinks().ShowOperativTemperatur();
  QPointer<OperativTemperatur> first = Settled(OperativTemperatur::Loaded());
  ASSERT_FALSE(first.isNull());
  buildingWindowLinks().ShowOperativTemperatur();
  EXPECT_EQ(OperativTemperatur::Loaded(), first.data());
  first->close();
  EXPECT_TRUE(Gone(first));

  LoadLanguage("english");
  Grunden main;
  QPointer<OperativTemperatur> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->windowTitle().toStdString(), popt().Language().Strings(9290));
  EXPECT_EQ(w->Label1->text().toStdString(), "Red line");
  EXPECT_EQ(w->mnu_arkiv->title().toStdString(), "&File");
  EXPECT_EQ(w->mnu_load->text().toStdString(), "Load view");
  EXPECT_EQ(w->PrintCommand->text().toStdString(), "&Print");
  EXPECT_EQ(w->Combo[3]->currentText().toStdString(), "Daytime.");
  ASSERT_NE(TextIn(w->PictureView->canvas(), "Mean outdoor temperature [°C]"), nullptr);
  ASSERT_NE(TextIn(w->PictureDuransP->canvas(), "Hours [h]"), nullptr);
  w->Text1->setText("150");
  EXPECT_EQ(w->Label4[3]->text().toStdString(), "% note: between 0 and 100");
  w->Combo[1]->setCurrentIndex(kIndoorCurve);
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("OperativTemperatur_english.png")));
}

TEST_F(GuiOperativTemperatur, TheCurveListsLegendsAndReadOutsInEnglish) {
  LoadLanguage("english");
  Grunden main;
  QPointer<OperativTemperatur> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  // Each curve list's entries, in the curve table's order.
  const char* const list[] = {"No curve.",
                              "Inner surface temperature of the south wall.",
                              "Inner surface temperature of the east wall.",
                              "Inner surface temperature of the west wall.",
                              "Inner surface temperature of the north wall.",
                              "Inner surface temperature of the south windows.",
                              "Inner surface temperature of the east windows.",
                              "Inner surface temperature of the west windows.",
                              "Inner surface temperature of the north windows.",
                              "Operative temperature.",
                              "Indoor temperature.",
                              "Outdoor temperature.",
                              "Outdoor temperature, damped."};
  for (int c = 0; c < 3; ++c) {
    ASSERT_EQ(w->Combo[c]->count(), 13) << c;
    for (int n = 0; n < 13; ++n) EXPECT_EQ(w->Combo[c]->itemText(n).toStdString(), list[n]) << c << " " << n;
  }
  // The legends of the three temperatures in lower case, in both diagrams.
  const struct {
    int curve;
    const char* legend;
  } legends[] = {{kIndoorCurve, "indoor temperature."}, {kOutdoorCurve, "outdoor temperature."},
                 {kClassTempCurve, "outdoor temperature, damped."}, {kOperativeCurve, "Operative temperature."}};
  for (const auto& l : legends) {
    w->Combo[0]->setCurrentIndex(l.curve);
    EXPECT_NE(TextIn(w->PictureView->canvas(), l.legend), nullptr) << l.curve;
    EXPECT_NE(TextIn(w->PictureDuransP->canvas(), l.legend), nullptr) << l.curve;
  }
  // By day (3650 h) a pointer at 1200 h: 1200 hours, 2450 above.
  Mouse(w->PictureDuransP, QEvent::MouseMove, 1200, 500, Qt::NoButton, Qt::NoButton);
  EXPECT_NE(TextIn(w->PictureDuransP->canvas(), "1200hours(2450 above)"), nullptr);
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("OperativTemperatur_english_curves.png")));
}

}  // namespace operativ_temperatur
}  // namespace
}  // namespace qn7::gui
