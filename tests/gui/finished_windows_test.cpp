// The windows a user meets in the building menus, finished, on the office type building: each
// shows its own title and texts and never a control's design name, shows the building's current
// values every time it opens, draws its pictures at their size from the first paint, and fits a
// screen smaller than itself. Screenshots of each in both languages (section3-<window>-<language>).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/main_window_rules.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "gui/app/grunden.h"
#include "gui/app/main_window_ref.h"
#include "gui/dialogs/building/ber_inre_tyngd.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/calculate_wall.h"
#include "gui/dialogs/building/construction_description.h"
#include "gui/dialogs/building/element.h"
#include "gui/dialogs/building/horizontal_shading.h"
#include "gui/dialogs/building/u_value_summary_panel.h"
#include "gui/dialogs/building/um_itegated.h"
#include "gui/dialogs/building/um_simple.h"
#include "gui/dialogs/building/wall_forms.h"
#include "gui/dialogs/building/wall_simple.h"
#include "gui/dialogs/climate/sel_ort_sveby.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/screen_fit.h"
#include "gui/regulation/bbr_text_form.h"
#include "gui/shipped_office_fixture.h"
#include "model/climate/climate_class.h"
#include "model/envelope/xx_wall_class.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {
namespace {
namespace finished_windows_test {

// The typical year is there for the site map.
class FinishedWindows : public test::TypicalYearOfficeWindowTest {
 protected:
  void SetUp() override {
    TypicalYearOfficeWindowTest::SetUp();
    savedLinks_ = buildingWindowLinks();
    InstallByggKonLinks();
    InstallWallFormsLinks();
    InstallElementLinks();
    InstallHorizontalShading();
  }
  void TearDown() override {
    SetScreenAreaOverride(QRect(0, 0, 8000, 6000));
    for (QWidget* w : QApplication::topLevelWidgets())
      if (WindowRegistry::CountsAsForm(w) && w != MainWindow()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    buildingWindowLinks() = savedLinks_;
    TypicalYearOfficeWindowTest::TearDown();
  }
  static void Shot(QWidget* w, const std::string& name, const char* language) {
    QApplication::processEvents();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString("section3-" + name + "-" + language + ".png"))));
  }
  // Every text the window shows: its title, and the captions and contents of its visible controls.
  static std::vector<std::pair<QString, QString>> ShownTexts(QWidget* w) {
    std::vector<std::pair<QString, QString>> shown{{QStringLiteral("title"), w->windowTitle()}};
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (!c->isVisibleTo(w)) continue;
      const QString name = c->objectName();
      if (auto* label = qobject_cast<QLabel*>(c)) shown.emplace_back(name, label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(c)) shown.emplace_back(name, button->text());
      if (auto* box = qobject_cast<QLineEdit*>(c)) shown.emplace_back(name, box->text());
      if (auto* frame = qobject_cast<QGroupBox*>(c)) shown.emplace_back(name, frame->title());
      if (auto* list = qobject_cast<QListWidget*>(c))
        for (int i = 0; i < list->count(); ++i) shown.emplace_back(name, list->item(i)->text());
      if (auto* tabs = qobject_cast<QTabWidget*>(c))
        for (int i = 0; i < tabs->count(); ++i) shown.emplace_back(name, tabs->tabText(i));
    }
    return shown;
  }
  // The names of the window's labels and text boxes: a label or box that shows one shows its
  // design, not its content.
  static std::set<QString> DesignNames(QWidget* w) {
    std::set<QString> names;
    for (QWidget* c : w->findChildren<QWidget*>())
      if ((qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c)) && !c->objectName().isEmpty())
        names.insert(c->objectName());
    return names;
  }
  // The facade list's "Ändra" for facade `row` (0-based), as the user reaches it.
  Wall_Simple* ChangeFacade(int row) {
    buildingWindowLinks().ShowWalls();
    Walls* walls = Settled(Walls::Loaded());
    if (walls == nullptr) return nullptr;
    walls->Facade_List->setCurrentRow(row);
    walls->Facade_Edit->click();
    return Settled(Wall_Simple::Loaded());
  }
  // The share of the picture's width and height that its drawing covers (0 without a drawing).
  static std::pair<double, double> DrawnShare(CanvasWidget* picture) {
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
    double top = left, bottom = right;
    auto take = [&](const CanvasPoint& p) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    };
    for (const CanvasOp& op : picture->canvas().Ops()) {
      if (const auto* line = std::get_if<LineOp>(&op)) {
        take(line->from);
        take(line->to);
      } else if (const auto* poly = std::get_if<PolylineOp>(&op)) {
        for (const CanvasPoint& p : poly->points) take(p);
      } else if (const auto* polygon = std::get_if<PolygonOp>(&op)) {
        for (const CanvasPoint& p : polygon->points) take(p);
      } else if (const auto* box = std::get_if<RectOp>(&op)) {
        take({box->rect.left, box->rect.top});
        take({box->rect.right, box->rect.bottom});
      } else if (const auto* point = std::get_if<PointOp>(&op)) {
        take(point->at);
      }
    }
    if (right < left) return {0, 0};
    const RecordingCanvas& c = picture->canvas();
    const double width = picture->width() * c.TwipsPerPixelX(), height = picture->height() * c.TwipsPerPixelY();
    return {(right - left) / width, (bottom - top) / height};
  }

  BuildingWindowLinks savedLinks_;
};

struct WindowCase {
  std::string name;                          // of the screenshot
  std::function<QWidget*()> open;            // as the user opens it
  std::vector<std::string> designTexts;      // what the window showed of its design
};

// Each window's own title, and none of the texts of its design that it showed before: its heading,
// a label's or box's own name, a code in place of a value.
TEST_F(FinishedWindows, EachShowsItsOwnTitleAndNoDesignText) {
  const std::vector<WindowCase> cases = {
      {"Fasaddelar", [] { return RunMenuCommand("MNU_Construc_Fasaddelar") ? Settled(Element::Loaded()) : nullptr; },
       {"CAV Inställningar", "AgregatType_Text", "Fasad 1Söderfasad"}},
      {"BestamUvarde", [] { return RunMenuCommand(kCalculateWallMenuItem) ? Settled(CalculateWall::Loaded()) : nullptr; },
       {"skt", "vps", "Label4", "cancel", "-"}},
      {"Um", [] { return RunMenuCommand("MNUUM") ? Settled(UM::Loaded()) : nullptr; }, {"-1", "UNDEF"}},
      {"BeraknaInreTyngd", [] { return RunMenuCommand("MNU_tyngd") ? Settled(BerInreTyngd::ShowModeless()) : nullptr; },
       {}},
      {"Fasadbeskrivning",
       [] {
         if (!RunMenuCommand("MNU_Construc_Fasad")) return static_cast<QWidget*>(nullptr);
         Wall* w = Settled(Wall::Loaded());
         if (w != nullptr) w->FasadSelection_List->setCurrentRow(0);
         return static_cast<QWidget*>(w);
       },
       {"ActIndex"}},
      {"Byggnaden", [] { return RunMenuCommand("MNUBuilding_kon") ? Settled(Bygg_kon::Loaded()) : nullptr; }, {"bbr"}},
  };
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (const WindowCase& c : cases) {
      SCOPED_TRACE(c.name + " " + language);
      QWidget* w = c.open();
      ASSERT_NE(w, nullptr);
      EXPECT_FALSE(w->windowTitle().isEmpty());
      const std::set<QString> design = DesignNames(w);
      for (const auto& [control, text] : ShownTexts(w)) {
        EXPECT_EQ(design.count(text), 0u) << control.toStdString() << " shows " << text.toStdString();
        for (const std::string& t : c.designTexts)
          EXPECT_NE(text, QString::fromStdString(t)) << control.toStdString();
      }
      Shot(w, c.name, language);
      w->close();
      delete w;
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// The facade list's facade shows the building's wall U-value as it is now, also after another
// window has changed it while the facade was closed; the area of a facade part is its width times
// its height.
TEST_F(FinishedWindows, EveryOpeningShowsTheBuildingsCurrentValues) {
  const Long south = SimpleWallDirection(1);
  Bv().Bv_Wall(south, 2) = 0.2f;
  Wall_Simple* w = ChangeFacade(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->UVal_Text->text(), "0.2");
  w->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // As the construction summary stores a new wall U-value.
  Bv().Bv_Wall(south, 2) = 0.4f;
  Bv().Bv_Wall(south, 0) = 250.0f;
  w = ChangeFacade(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->UVal_Text->text(), "0.4");
  EXPECT_EQ(w->Area_Text->text(), "250");
  Shot(w, "VaggarAndra", "svenska");
  w->close();

  ASSERT_TRUE(RunMenuCommand("MNU_Construc_Fasad"));
  Wall* wall = Settled(Wall::Loaded());
  ASSERT_NE(wall, nullptr);
  wall->FasadSelection_List->setCurrentRow(0);
  // 10 m x 10 m; typed to 4 m by 2.5 m it covers 10 m².
  EXPECT_EQ(wall->Text1[2]->text(), "100");
  Type(wall->Text1[0], "4");
  Type(wall->Text1[1], "2.5");
  EXPECT_EQ(wall->Text1[2]->text(), "10");
}

// Drawn at the picture's own size from the start: the map of the sites and the sun-curve diagram
// of the detailed horizon fill their pictures, not a corner of them.
TEST_F(FinishedWindows, MapAndHorizonChartAreDrawnAtTheirSizeFromTheFirstPaint) {
  ASSERT_TRUE(RunMenuCommand("mnusveby16"));
  sel_ort_sveby* sites = Settled(sel_ort_sveby::Loaded());
  ASSERT_NE(sites, nullptr);
  const RecordingCanvas& map = sites->Karta->canvas();
  EXPECT_NEAR(map.WidthTwips(), sites->Karta->width() * map.TwipsPerPixelX(), 1);
  EXPECT_NEAR(map.HeightTwips(), sites->Karta->height() * map.TwipsPerPixelY(), 1);
  const auto [mapWide, mapHigh] = DrawnShare(sites->Karta);
  // Sweden is about twice as high as it is wide: its outline reaches across most of the height.
  EXPECT_GT(mapHigh, 0.8);
  EXPECT_GT(mapWide, 0.5);
  Shot(sites, "ValAvOrt", "svenska");

  HorizontalShading* horizon = Settled(HorizontalShading::ShowFor(1, false));
  ASSERT_NE(horizon, nullptr);
  const auto [chartWide, chartHigh] = DrawnShare(horizon->DRW);
  EXPECT_GT(chartWide, 0.8);
  EXPECT_GT(chartHigh, 0.5);
  Shot(horizon, "Horisont", "svenska");
}

// A window taller than the screen's free area opens within it and scrolls; the construction
// summary's "bbr" opens the regulation version the project is checked against.
TEST_F(FinishedWindows, AWindowTallerThanTheScreenFitsItAndScrolls) {
  // As the program watches every window shown.
  WindowRegistry::Instance().InstallAutoRegistration();
  const QRect screen(0, 0, 1280, 700);
  SetScreenAreaOverride(screen);
  RegulationCheck().Version = 12;
  ASSERT_TRUE(RunMenuCommand("MNUBuilding_kon"));
  Bygg_kon* summary = Settled(Bygg_kon::Loaded());
  ASSERT_NE(summary, nullptr);
  summary->bbr->click();
  auto* viewer = qobject_cast<BBR_Form*>(WindowRegistry::Instance().Find(kBbrViewerFormName));
  ASSERT_NE(viewer, nullptr);
  Settled(viewer);
  // Designed 11790 twips high (786 px at 96 dpi): its frame stands within the screen.
  EXPECT_LE(viewer->frameGeometry().height(), screen.height());
  EXPECT_TRUE(screen.contains(viewer->frameGeometry())) << viewer->frameGeometry().y();
  auto* scroll = qobject_cast<QScrollArea*>(ScreenFitScrollArea(viewer));
  ASSERT_NE(scroll, nullptr);
  ASSERT_NE(scroll->widget(), nullptr);
  // The controls keep their places and the whole window's height, reached by scrolling.
  EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());
  EXPECT_TRUE(scroll->widget()->isAncestorOf(viewer->SelText));
  EXPECT_EQ(ControlsParent(viewer), scroll->widget());
  Shot(viewer, "bbr", "svenska");
  delete viewer;

  // A window that fits is left as it is.
  EXPECT_EQ(ScreenFitScrollArea(summary), nullptr);
  EXPECT_EQ(ControlsParent(summary), summary);
}

// On a laptop's screen of 1366 x 728 free pixels the pressure test, the ground slab's U-value and
// the air-humidity windows open whole: their frames within the screen and every button in sight
// without scrolling.
TEST_F(FinishedWindows, WindowsThatFitALaptopScreenOpenWholeWithTheirButtonsInSight) {
  WindowRegistry::Instance().InstallAutoRegistration();
  const QRect screen(0, 0, 1366, 728);
  SetScreenAreaOverride(screen);
  for (const char* item : {"MNUprov", "MNUEdit_UcalcBase", "mnuHumValues"}) {
    SCOPED_TRACE(item);
    const QWidgetList before = QApplication::topLevelWidgets();
    ASSERT_TRUE(RunMenuCommand(item));
    QApplication::processEvents();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !before.contains(w) && qobject_cast<QDialog*>(w) != nullptr) window = w;
    ASSERT_NE(window, nullptr);
    Settled(window);
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    for (QAbstractButton* b : window->findChildren<QPushButton*>()) {
      if (!b->isVisibleTo(window)) continue;
      // The button's place within what the window shows of its controls.
      const QRect at(b->mapTo(window, QPoint(0, 0)), b->size());
      QRect inSight = window->rect();
      auto* scroll = qobject_cast<QScrollArea*>(ScreenFitScrollArea(window));
      if (scroll != nullptr && scroll->widget() != nullptr && scroll->widget()->isAncestorOf(b))
        inSight = QRect(scroll->viewport()->mapTo(window, QPoint(0, 0)), scroll->viewport()->size());
      EXPECT_TRUE(inSight.contains(at)) << b->objectName().toStdString() << " " << b->text().toStdString() << " at " << at.y()
                                        << "+" << at.height() << " of " << inSight.height() << " (window " << window->height()
                                        << (scroll != nullptr ? ", scrolled" : "") << ")";
    }
    window->close();
    QApplication::processEvents();
  }
  SetScreenAreaOverride(QRect(0, 0, 8000, 6000));
}

// A cell of a summary table by its name and column.
QLabel* Cell(QWidget* table, const char* name, int column) {
  for (QLabel* l : table->findChildren<QLabel*>(QString::fromUtf8(name)))
    if (l->property("Index").toInt() == column) return l;
  return nullptr;
}
double Figure(const QLabel* l) { return l != nullptr ? l->text().replace(',', '.').toDouble() : -99; }

// The office with walls of U 0.4: the construction summary's U-value table and the thermal-bridge
// window's show one figure for each total, the U-value of the parts weighted by the areas their
// row A shows; the summary's UA line says that it leaves out the ground slab, and adds up with it.
TEST_F(FinishedWindows, TheSummaryAndTheBridgeWindowShowOneFigureForEachTotal) {
  InstallUmItegatedLinks();
  InstallUValueSummaryPanelLinks();
  for (int d = 0; d < 4; ++d) Bv().Bv_Wall(d, 2) = 0.4f;
  ASSERT_TRUE(RunMenuCommand("MNUBuilding_kon"));
  Bygg_kon* summary = Settled(Bygg_kon::Loaded());
  ASSERT_NE(summary, nullptr);
  summary->RefView->click();
  QWidget* panel = summary->GraphicdataActive;
  ASSERT_NE(panel, nullptr);
  summary->BRIGES->click();
  QWidget* bridges = Settled(UmItegated::Loaded());
  ASSERT_NE(bridges, nullptr);
  double weighted = 0, area = 0;
  for (int part = 0; part < 6; ++part) {
    weighted += Figure(Cell(panel, "SVaArea", part)) * Figure(Cell(panel, "SVaUval", part));
    area += Figure(Cell(panel, "SVaArea", part));
  }
  // The office: 237 m² of roof at 0.12, 515.4 m² of walls at 0.4, 237 m² of slab at 0.05:
  // 246.45 / 989.4 = 0.24909.
  EXPECT_NEAR(weighted / area, 0.24909, 5e-5);
  for (const char* row : {"SVaArea", "SVaUval", "SVAvgUval", "SVaUAval", "SVa", "SV"}) {
    const QLabel* ours = Cell(panel, row, 6);
    const QLabel* theirs = Cell(bridges, row, 6);
    ASSERT_NE(ours, nullptr) << row;
    ASSERT_NE(theirs, nullptr) << row;
    EXPECT_EQ(ours->text(), theirs->text()) << row;
  }
  EXPECT_NEAR(Figure(Cell(panel, "SVaUval", 6)), weighted / area, 5e-5);
  // 434.9 with the slab's 11.85; the summary's line 423 without it.
  const QString line = summary->ua_text[0]->text();
  EXPECT_TRUE(line.contains(QString::fromUtf8("utan platta mot mark"))) << line.toStdString();
  const double withoutSlab = Figure(Cell(panel, "SVaUAval", 6)) - Figure(Cell(panel, "SVaUAval", 5));
  QString shown = line.section(QLatin1Char('='), 1).section(QString::fromUtf8("W/°C"), 0, 0).trimmed();
  EXPECT_NEAR(shown.replace(',', '.').toDouble(), withoutSlab, 1.0) << line.toStdString();
  Shot(panel->window(), "Sammanstallning", "svenska");
  Shot(bridges, "Koldbryggor", "svenska");
}

// The building menu's construction items do something or are greyed with the tip that says why.
TEST_F(FinishedWindows, TheConstructionItemsOpenTheirWindowOrSayTheyAreNotThereYet) {
  RegisterConstructionDescriptionMenuCommand();
  InstallConstructionDescriptionLinks();
  Grunden main;
  QtFormAccess form(&main);
  const std::string notYet = popt().Language().Strings(kMenuNotAvailableText);
  for (const char* greyed : {"MNU_Construc", "MNU_Construc_FasaddelarsFönster", "MNU_Construc_Fönster"}) {
    EXPECT_FALSE(form.Enabled(greyed)) << greyed;
    auto* item = qobject_cast<QAction*>(form.FindControl(greyed));
    ASSERT_NE(item, nullptr) << greyed;
    EXPECT_EQ(item->toolTip().toStdString(), notYet) << greyed;
  }
  EXPECT_TRUE(form.Enabled("MNU_Construc_FasaddelarMaterial"));
  main.ChooseItem("MNU_Construc_FasaddelarMaterial");
  EXPECT_NE(Settled(Construction_Description::Loaded()), nullptr);
}

}  // namespace finished_windows_test
}  // namespace
}  // namespace qn7::gui
