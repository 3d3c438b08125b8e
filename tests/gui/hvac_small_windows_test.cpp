// The moisture window, the hygienic air-flow calculator and the latent cooling factor dialog on
// the office type building: each from its opener (the main window's items, the ventilation
// dialog's and the test window's links), driven by its named controls, with what reaches the
// project or the working set and what must not; screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/init_program.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/hvac/hum_in_air.h"
#include "gui/dialogs/hvac/hvac_empty_sub_dialogs.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/hyg_flow_calc_form.h"
#include "gui/dialogs/hvac/latent_cool.h"
#include "gui/modal_driver.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

std::string SmallWindowText(const QString& s) { return s.toStdString(); }

class GuiHvacSmall : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder_.path();
    test::StartProgramInShippedFolder(root);
    LoadLanguage("svenska");
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
    const fs::path file = root / "Kontor.QN7";
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", file, fs::copy_options::overwrite_existing);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    links_ = hvacWindowLinks();
    RegisterWindowMenuCommands();
    InstallHumInAirLink();
    InstallHygFlowCalcFormLink();
    InstallHvacEmptySubDialogLinks();
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
  }
  void TearDown() override {
    for (const char* item : {"mnuHumValues", "MNULatentCool"}) RegisterMenuCommand(item, nullptr);
    hvacWindowLinks() = links_;
    runDriverHook() = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const QString name = w->objectName();
      for (const char* ours : {"HumInAir", "HygFlowCalcForm", "LatentCool", kHvacNightCoolingName, kHvacSfpName})
        if (name == ours) {
          delete w;
          break;
        }
    }
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  static QAction* MenuItem(Grunden& main, const char* name) {
    QtFormAccess form(&main);
    return qobject_cast<QAction*>(form.FindControl(name));
  }
  void ExpectProjectUntouched() const {
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_FALSE(appState().Pl_InputChanged);
    EXPECT_EQ(runs, 0);
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  HvacWindowLinks links_;
  int runs = 0;
};

// ---- Moisture handling ---------------------------------------------------------------------

// A test year: Jan 1 hours 0..19 at 30 °C and 70 %, hours 20..23 at 20 °C and 50 %; every other
// day of the year (0 = Jan 1) at 5 + day % 5 °C and 80 % all day (a year allows at most 100 days
// of one daily mean).
//   30 °C: psat = 6.1·10^(7.45·30/265) = 42.533 hPa; 70 %: p = 29.773, x = 622·29.773/983.23 =
//          18.83 g/kg: cell 18.   20 °C, 50 %: x = 7.275: cell 7.
//   80 %: 5 °C x = 4.31, 6 °C 4.63, 7 °C 4.96 (cell 4), 8 °C 5.32, 9 °C 5.69 (cell 5); 6..9 °C
//   have 73 days (1752 h) each, 5 °C 72 (1728 h).
void ReadTestYear(const fs::path& file) {
  std::string body = "Test year\r\nSite;Lat;Long\r\nname;m;d;h;a;b;T;RH;W;c;R1;R2\r\n";
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int day = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDays[m - 1]; ++d, ++day)
      for (int h = 0; h < 24; ++h) {
        const std::string tr = day > 0 ? std::to_string(5 + day % 5) + ";80" : h < 20 ? "30;70" : "20;50";
        body += "Stn;" + std::to_string(m) + ";" + std::to_string(d) + ";" + std::to_string(h) + ";x;x;" + tr + ";3;x;0;0\r\n";
      }
  test::WriteFile(file, body);
  MyClimate().D().SVEBYFIL().ReadHourFile(file.string(), ",");
  ASSERT_EQ(MyClimate().D().SVEBYFIL().Humidity_FreqOfClass(60, 70), 20);
}

std::map<Long, int> BoxesByColour(const RecordingCanvas& c) {
  std::map<Long, int> n;
  for (const CanvasOp& op : c.Ops())
    if (const auto* r = std::get_if<RectOp>(&op)) ++n[r->brush.colour];
  return n;
}

// The red dot drawn at (x, y) of the diagram's scale.
bool DotAt(const RecordingCanvas& c, double x, double y) {
  for (const CanvasOp& op : c.Ops())
    if (const auto* e = std::get_if<EllipseOp>(&op))
      if (std::abs(e->centre.x - c.ToTwipsX(x)) < 1e-6 && std::abs(e->centre.y - c.ToTwipsY(y)) < 1e-6) return true;
  return false;
}

// A press of the left button at (x, y) of the diagram's scale, at the pixel nearest to it.
void ClickDiagram(CanvasWidget* diagram, double x, double y) {
  const RecordingCanvas& c = diagram->canvas();
  const QPointF at(std::round(c.ToTwipsX(x) / c.TwipsPerPixelX()), std::round(c.ToTwipsY(y) / c.TwipsPerPixelY()));
  QMouseEvent press(QEvent::MouseButtonPress, at, diagram->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(diagram, &press);
}

TEST_F(GuiHvacSmall, MoistureWindowFromTheClimateMenuOnTheProjectClimate) {
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  ReadTestYear(folder_.path() / "year.csv");
  climateTables().Kv_HasHumidity = 1;
  Grunden main;
  QAction* item = MenuItem(main, "mnuHumValues");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_EQ(SmallWindowText(item->text()), "Fukthantering");
  item->trigger();
  QPointer<HumInAir> w = HumInAir::Loaded();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(SmallWindowText(w->windowTitle()), "Fukthantering");
  EXPECT_EQ(SmallWindowText(w->DiagramFrame->title()), "Visa tillstånd");
  EXPECT_EQ(SmallWindowText(w->mängd->text()), "mängd återluft i procent");
  for (auto [box, design] : {std::pair<QLineEdit*, const char*>{w->ReturnAirPortion_Text, "0"},
                             {w->SetPointTemp_1_Text, "5"},
                             {w->SetPointTemp_2_Text, "7"},
                             {w->InletAirTemp_Text, "16"},
                             {w->LookPointTemp_Text, "30"},
                             {w->LookPointFukt_Text, "18"}})
    EXPECT_EQ(SmallWindowText(box->text()), design);

  // The design inputs (supply 16 °C, coolant 5/7: Tc 6 °C) on the two cells above 16 °C:
  //   (30, 18), 20 h: L = 31.290 = Lmax, F = 1; latent/sensible + 1 = 45.430/14.235 = 3.19144.
  //   (20, 7), 4 h: L = max(h(20,7) − 44.894 = −7.01, h(20, 11.384) − 44.894 = 4.109), F = 0.13132,
  //   Tk = 16 − 10·0.13132 = 14.687, xsat = 10.45 > 7: dry cooling, ratio 1.
  //   r = (20·3.19144 + 4·1)/24 − 1 = 1.82620.
  EXPECT_EQ(SmallWindowText(w->Label4->text()), "Kvot är 1,826");
  EXPECT_EQ(SmallWindowText(w->Label_2->text()), "Entalpi i punkten är 76,2 kJ/kg");  // (2555.8)·0.018 + 30.18
  EXPECT_EQ(SmallWindowText(w->Label7->text()),
            "Detta klimat förekommer 20 timmar 20 timmar med detta eller värre, effekt utnyttjas till 100,0%");
  // The four most frequent climate cells (6..9 °C) are RGB(105, 105, 105) = 0x696969; the 5 °C
  // cell g = 255 − 150·1728/1752 = 107.05: 0x6B6B6B.
  const RecordingCanvas& canvas = w->DIAGRAM->canvas();
  const auto cells = BoxesByColour(canvas);
  EXPECT_EQ(cells.at(0x696969), 4);
  EXPECT_EQ(cells.at(0x6B6B6B), 1);
  EXPECT_TRUE(DotAt(canvas, 18, 30));
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HumInAir_svenska.png")));

  // A click picks the shown state: both boxes with one decimal, the results on 25 °C, 22 g/kg.
  //   h(25, 22) = (46.5 + 2500)·0.022 + 25.15 = 81.173; F = (81.173 − 44.894)/31.290 = 1.1594; no
  //   hours there nor warmer and moister.
  ClickDiagram(w->DIAGRAM, 22.5, 25.0);
  EXPECT_EQ(SmallWindowText(w->LookPointTemp_Text->text()), "25,0");
  EXPECT_EQ(SmallWindowText(w->LookPointFukt_Text->text()), "22,5");
  EXPECT_EQ(SmallWindowText(w->Label_2->text()), "Entalpi i punkten är 81,2 kJ/kg");
  EXPECT_EQ(SmallWindowText(w->Label7->text()),
            "Detta klimat förekommer 0 timmar 0 timmar med detta eller värre, effekt utnyttjas till 115,9%");
  EXPECT_TRUE(DotAt(canvas, 22, 25));

  // Every box edit updates: all return air gives −1; no hour above a 50 °C supply gives the marker.
  Type(w->ReturnAirPortion_Text, "100");
  EXPECT_EQ(SmallWindowText(w->Label4->text()), "Kvot är -1,000");
  Type(w->InletAirTemp_Text, "50");
  EXPECT_EQ(SmallWindowText(w->Label4->text()), "Kvot är -9999,000");

  w->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  ExpectProjectUntouched();
}

TEST_F(GuiHvacSmall, MoistureWindowModalFromTheTestWindowsLinkInEnglish) {
  LoadLanguage("english");
  ASSERT_TRUE(static_cast<bool>(hvacWindowLinks().ShowHumInAir));
  bool modal = false;
  std::string ratio;
  test::ModalDriver<HumInAir> driver([&](HumInAir* w) {
    modal = w->isModal();
    ratio = SmallWindowText(w->Label4->text());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("HumInAir_english.png")));
    w->Cancel->click();
  });
  hvacWindowLinks().ShowHumInAir();
  EXPECT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(modal);
  // The project climate here has no hours: no ratio.
  EXPECT_NE(ratio.find("-9999"), std::string::npos) << ratio;
  ExpectProjectUntouched();
}

// ---- Hygienic air-flow calculator ----------------------------------------------------------

// One room type on 1000 m²; persons (load × factor 1) of user day 1: winter 100 by day and 20
// at night, summer 50 by day and none at night; user day 2 200 by day in winter.
void SetHygienicLoads() {
  LvInput& lv = Lv();
  lv.Lv_Load = decltype(lv.Lv_Load){};
  lv.Ll_Max_rumstyper = 1.0f;
  const auto persons = [&](Integer u, Integer d, Integer s, Single n) {
    lv.Lv_Load.at(u, 5, d, s, 1) = n;
    lv.Lv_SamEne.at(u, 2, d, s, 1) = 1.0f;
  };
  persons(1, 1, 2, 100.0f);
  persons(1, 2, 2, 20.0f);
  persons(1, 1, 1, 50.0f);
  persons(1, 2, 1, 0.0f);
  persons(2, 1, 2, 200.0f);
  Bv().Bv_Totalyta = 1000.0f;
}

TEST_F(GuiHvacSmall, HygienicCalculatorFromTheVentilationDialogsLinkHandsOverTheWinterFlows) {
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  SetHygienicLoads();
  Bv().Bv_FlowExcData.at(2, 3) = "3";
  Bv().Bv_FlowExcData.at(2, 4) = "4";
  Bv().Bv_HygienFlow.at(2, 1) = 3.0f;
  Bv().Bv_HygienFlow.at(2, 2) = 4.0f;
  ClimateControlWorkSet& work = ClimateWork();
  for (Integer u = 1; u <= 2; ++u)
    for (int slot = 0; slot <= 12; ++slot) {
      work.Bvt_FlowExcData.at(u, slot) = "9";
      work.Bvt_FlowExcSort.at(u, slot) = 4;
    }

  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ASSERT_TRUE(static_cast<bool>(hvacWindowLinks().ShowHygFlowCalcForm));
    hvacWindowLinks().ShowHygFlowCalcForm(2);
    QPointer<HygFlowCalcForm> w = HygFlowCalcForm::Loaded();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    // Each language's window in its own words.
    const bool english = std::string(language) == "english";
    const auto said = [english](const char* period, const char* flow) {
      const std::string p = period;
      if (!english) return p + " veckodagar ger ett flöde på " + flow + " l/sm2";
      const std::string part = p.rfind("Dag", 0) == 0 ? "Day" : "Night";
      return part + (p.find("vinter") != std::string::npos ? " in winter" : " in summer") +
             " on weekdays gives a flow of " + flow + " l/sm2";
    };
    EXPECT_EQ(SmallWindowText(w->windowTitle()), english ? "Calculate hygiene flows" : "Beräkna hygienflöden");
    EXPECT_TRUE(w->SelOption[2]->isChecked());
    EXPECT_EQ(SmallWindowText(w->SelOption[0]->text()), english ? "Work Environment Authority (0.35 l/sm2 + 7 l/s per person)"
                                                    : "Arbetsmiljöverket (0,35 l/sm2 + 7 l/s pers)");
    // Rule 2, 10 l/s per person: 100·10/1000, 20·10/1000, 50·10/1000, 0 (season 2 is winter).
    EXPECT_EQ(SmallWindowText(w->ResText[0]->text()), said("Dag vintertid", "1,00"));
    EXPECT_EQ(SmallWindowText(w->ResText[1]->text()), said("Natt vintertid", "0,20"));
    EXPECT_EQ(SmallWindowText(w->ResText[2]->text()), said("Dag sommartid", "0,50"));
    EXPECT_EQ(SmallWindowText(w->ResText[3]->text()), said("Natt sommartid", "0,00"));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HygFlowCalcForm_%1.png").arg(language))));

    // Rule 0: (100·7 + 1000·0.35)/1000 = 1.05 by day, (20·7 + 350)/1000 = 0.49 at night.
    w->SelOption[0]->click();
    EXPECT_EQ(SmallWindowText(w->ResText[0]->text()), said("Dag vintertid", "1,05"));
    EXPECT_EQ(SmallWindowText(w->ResText[3]->text()), said("Natt sommartid", "0,35"));
    // User day 2 is kept, never shown: (200·7 + 350)/1000.
    EXPECT_NEAR(w->Flows().at(2, 1, 2), 1.75, 1e-6);
    w->Command1->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
  }
  // No ventilation dialog takes them: the working set of user day 2 does, in l/s m².
  EXPECT_EQ(work.Bvt_FlowExcData.at(2, 3), "1,05");
  EXPECT_EQ(work.Bvt_FlowExcData.at(2, 4), "0,49");
  EXPECT_EQ(work.Bvt_FlowExcSort.at(2, 3), 0);
  EXPECT_EQ(work.Bvt_FlowExcSort.at(2, 4), 0);
  EXPECT_FLOAT_EQ(work.Bvt_HygienFlow.at(2, 1), 1.05f);
  EXPECT_FLOAT_EQ(work.Bvt_HygienFlow.at(2, 2), 0.49f);
  EXPECT_EQ(work.Bvt_FlowExcData.at(1, 3), "9");
  EXPECT_EQ(work.Bvt_FlowExcSort.at(1, 4), 4);
  // The project's stored flows are the climate-control dialog's to commit.
  EXPECT_EQ(Bv().Bv_FlowExcData.at(2, 3), "3");
  EXPECT_EQ(Bv().Bv_FlowExcData.at(2, 4), "4");
  EXPECT_EQ(Bv().Bv_HygienFlow.at(2, 1), 3.0f);
  EXPECT_EQ(Bv().Bv_HygienFlow.at(2, 2), 4.0f);
  ExpectProjectUntouched();
}

TEST_F(GuiHvacSmall, HygienicCalculatorFillsAnOpenVentilationDialogsBoxesAndCancelHandsNothing) {
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  SetHygienicLoads();
  ClimateWork().Bvt_FlowExcData.at(1, 3) = "9";
  int calls = 0;
  Integer day = 0;
  std::string dayFlow, nightFlow;
  hvacWindowLinks().SetHygienicFlowBoxes = [&](Integer u, const std::string& d, const std::string& n) {
    ++calls;
    day = u;
    dayFlow = d;
    nightFlow = n;
  };
  hvacWindowLinks().ShowHygFlowCalcForm(1);
  QPointer<HygFlowCalcForm> w = HygFlowCalcForm::Loaded();
  ASSERT_FALSE(w.isNull());
  w->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(calls, 0);

  hvacWindowLinks().ShowHygFlowCalcForm(1);
  w = HygFlowCalcForm::Loaded();
  ASSERT_FALSE(w.isNull());
  // Rule 4, 15 l/s per person: 100·15/1000 and 20·15/1000.
  w->SelOption[4]->click();
  w->Command1->click();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(dayFlow, "1,50");
  EXPECT_EQ(nightFlow, "0,30");
  EXPECT_EQ(ClimateWork().Bvt_FlowExcData.at(1, 3), "9");
  ExpectProjectUntouched();
}

TEST_F(GuiHvacSmall, HygienicCalculatorOnNoFloorAreaShowsNoFlow) {
  ScopedLocaleSigns swedish{swedishLocaleSigns()};
  SetHygienicLoads();
  Bv().Bv_Totalyta = 0.0f;
  hvacWindowLinks().ShowHygFlowCalcForm(1);
  HygFlowCalcForm* w = HygFlowCalcForm::Loaded();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(SmallWindowText(w->ResText[0]->text()), "Dag vintertid veckodagar ger ett flöde på 0,00 l/sm2");
  w->SelOption[0]->click();
  EXPECT_EQ(SmallWindowText(w->ResText[1]->text()), "Natt vintertid veckodagar ger ett flöde på 0,00 l/sm2");
}

// The ventilation dialog's two empty sub-dialogs: one of each, modeless, closed by either button.
TEST_F(GuiHvacSmall, EmptyVentilationSubDialogsOpenOnceAndCloseByEitherButton) {
  struct Case {
    const std::function<void()>& open;
    const char* name;
    const char* caption;
    const char* englishCaption;
    bool byOk;
  };
  const HvacWindowLinks& links = hvacWindowLinks();
  for (const char* language : {"svenska", "english"}) {
    const bool english = std::string(language) == "english";
    for (const Case& c :
         {Case{links.ShowHVAC_NightCooling, kHvacNightCoolingName, "Aktiv nattkyla", "Active night cooling", true},
          Case{links.ShowHVAC_SFP, kHvacSfpName, "Systemets elbehov", "The system's electricity", false}}) {
      SCOPED_TRACE(std::string(language) + " " + c.name);
      LoadLanguage(language);
      ASSERT_TRUE(static_cast<bool>(c.open));
      c.open();
      QPointer<HvacEmptySubDialog> w = OpenWindow<HvacEmptySubDialog>(c.name);
      ASSERT_FALSE(w.isNull());
      EXPECT_TRUE(w->isVisible());
      EXPECT_FALSE(w->isModal());
      EXPECT_EQ(SmallWindowText(w->windowTitle()), english ? c.englishCaption : c.caption);
      EXPECT_EQ(SmallWindowText(w->ok->text()), english ? "OK" : "Ok");
      EXPECT_EQ(SmallWindowText(w->Cancel->text()), english ? "Cancel" : "Avbryt");
      c.open();
      EXPECT_EQ(OpenWindow<HvacEmptySubDialog>(c.name), w.data());
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("%1_%2.png").arg(c.name, language))));
      (c.byOk ? w->ok : w->Cancel)->click();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(w.isNull());
    }
  }
  ExpectProjectUntouched();
}

// ---- Latent cooling factor -----------------------------------------------------------------

TEST_F(GuiHvacSmall, LatentCoolingFactorFromTheMenuStoresTheChosenFactorWithoutARun) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    ScopedLocaleSigns swedish{swedishLocaleSigns()};
    LoadLanguage(language);
    MyClimate().Fuktkompensering = 0.5f;
    Grunden main;
    QAction* item = MenuItem(main, "MNULatentCool");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());

    // 0.5 opens as an own value; typed 0.7 is stored.
    test::ModalDriver<LatentCool> own([&](LatentCool* w) {
      EXPECT_TRUE(w->isModal());
      const bool english = std::string(language) == "english";
      EXPECT_EQ(SmallWindowText(w->windowTitle()), english ? "Latent cooling need" : "Latent kylbehov");
      EXPECT_TRUE(w->OptionD[2]->isChecked());
      EXPECT_EQ(SmallWindowText(w->OptionDvalue->text()), "0,5");
      EXPECT_EQ(SmallWindowText(w->Frame1->title()), english ? "Calculate" : "Beräkna");
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("LatentCool_%1.png").arg(language))));
      Type(w->OptionDvalue, "0,7");
      w->ok->click();
    });
    item->trigger();
    ASSERT_TRUE(own.Acted());
    EXPECT_FALSE(own.TimedOut());
    EXPECT_FLOAT_EQ(MyClimate().Fuktkompensering, 0.7f);

    // Now "Fuktigt (0,7)" with the box at its design text; a text that is no number keeps the
    // dialog open and the factor as it was; Cancel stores nothing.
    test::ModalDriver<LatentCool> bad([&](LatentCool* w) {
      EXPECT_TRUE(w->OptionD[1]->isChecked());
      EXPECT_EQ(SmallWindowText(w->OptionDvalue->text()), "0");
      w->OptionD[2]->click();
      Type(w->OptionDvalue, "abc");
      w->ok->click();
      EXPECT_TRUE(w->isVisible());
      EXPECT_FLOAT_EQ(MyClimate().Fuktkompensering, 0.7f);
      w->OptionD[0]->click();
      w->cancel->click();
    });
    const std::size_t before = boxes_.MsgBoxCount();
    item->trigger();
    ASSERT_TRUE(bad.Acted());
    EXPECT_EQ(boxes_.MsgBoxCount(), before + 1);
    EXPECT_EQ(boxes_.Prompts().back(), std::string(language) == "english" ? "Please type a number" : "Skriv ett tal");
    EXPECT_FLOAT_EQ(MyClimate().Fuktkompensering, 0.7f);

    // Standard stores 0.3.
    test::ModalDriver<LatentCool> standard([&](LatentCool* w) {
      w->OptionD[0]->click();
      w->ok->click();
    });
    item->trigger();
    ASSERT_TRUE(standard.Acted());
    EXPECT_FLOAT_EQ(MyClimate().Fuktkompensering, 0.3f);
  }
  // The factor is the climate's, read by the next run: no change mark, no run.
  ExpectProjectUntouched();
}

}  // namespace
}  // namespace qn7::gui
