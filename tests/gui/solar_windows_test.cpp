// The solar windows on the office type building, each from its real opener: the solar-load
// dialog and the radiation chart and view from their menu items, the solar-protection dialog and
// the orientation dialog (with the facade swap) over the construction summary, whose OK takes
// their edits into the project. Screenshots in Swedish and English.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/result_output_link_install.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/climate/solar_chart_window.h"
#include "gui/dialogs/climate/solar_load_window.h"
#include "gui/dialogs/climate/solar_orientation_window.h"
#include "gui/dialogs/climate/solar_protection_window.h"
#include "gui/dialogs/climate/solar_radiation_window.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/platform/canvas_widget.h"
#include "model/envelope/construction_work_set.h"
#include "model/geometry/omgivning.h"
#include "model/project_input.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "platform/printer.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "storage/change_stamp.h"

namespace qn7::gui {
namespace {

class GuiSolarWindows : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    InstallSolarWindowLinks();
    RegisterSolarMenuCommands();
    LoadLanguage("svenska");
    OpenOffice();
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    boxes.Clear();
  }
  void TearDown() override {
    for (const char* item : {"MNUSolFlyttning", "MNUData_sun", "MNU_FlowSun"}) RegisterMenuCommand(item, nullptr);
    InstallResultOutputLinks();  // the wiring of the start
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QDialog*>(w) != nullptr) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SummaryWindowTest::TearDown();
  }
  // The window in both languages, translated in place.
  static void Shots(QWidget* w, const QString& name) {
    for (const char* language : {"english", "svenska"}) {
      LoadLanguage(language);
      TranslateForm(w);
      QApplication::processEvents();
      EXPECT_TRUE(SaveShot(w->grab(), test::EnvelopeWindowTest::Shots().filePath(QString("%1_%2.png").arg(name, language))));
    }
  }
  // The box's whole text replaced by one typed change, as a paste does.
  static void Replace(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QKeyEvent press(QEvent::KeyPress, text.isEmpty() ? Qt::Key_Backspace : 0, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
  }
  static QString D() { return QString::fromStdString(CStr(1.5).substr(1, 1)); }
};

TEST_F(GuiSolarWindows, SolarLoadDialogStoresItsCopyOnlyOnOk) {
  const SolarLoadDistributionTable table = Pv().Pv_SolLastFlyttningFacLat;
  const SolarStorageFactorTable factors = runTables().Pv_SolStorageFac;
  ASSERT_TRUE(RunMenuCommand("MNUSolFlyttning"));
  QPointer<Sollastfordelning> w = Settled(Sollastfordelning::Loaded());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->DirCho[1]->isChecked());
  const int c = w->work.storageClass;
  EXPECT_TRUE(w->StorageCho[static_cast<size_t>(c)]->isChecked());
  EXPECT_EQ(w->Data[0][3]->text().toStdString(), CStr(table.at(1, 1, 1, c, 3)));
  // Resetting and cancelling changes nothing of the program.
  w->Reset->click();
  w->Cancel_1->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Pv().Pv_SolLastFlyttningFacLat, table);
  EXPECT_EQ(runTables().Pv_SolStorageFac, factors);
  EXPECT_EQ(runs, 0);

  ASSERT_TRUE(RunMenuCommand("MNUSolFlyttning"));
  w = Settled(Sollastfordelning::Loaded());
  ASSERT_NE(w, nullptr);
  w->DirCho[5]->click();
  w->StorageCho[3]->click();
  Type(w->Data[2][4], "77,5");  // winter direct, band 40: halves to even, 78
  // A share is a percentage and the storage a factor: a text that is no number in range reaches
  // no working table as it is typed, and OK names the box and stores nothing (the old reading stored a
  // share of 9 999 % from "99999").
  struct Bad {
    QLineEdit* box;
    const char* text;
    RangedField field;
  };
  const Bad bad[] = {
      {w->Data[1][0], "99999", RangedField::SolarDaytimeShare}, {w->Data[1][0], "-1", RangedField::SolarDaytimeShare},
      {w->Data[1][0], "abc", RangedField::SolarDaytimeShare},   {w->Data[1][0], "1e30", RangedField::SolarDaytimeShare},
      {w->Data[1][0], "", RangedField::SolarDaytimeShare},      {w->SolarStorage, "1,5", RangedField::SolarStorageFactor},
      {w->SolarStorage, "-0.1", RangedField::SolarStorageFactor},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    const QString kept = b.box->text();
    Type(b.box, b.text);
    const std::size_t prompts = boxes.Prompts().size();
    w->Ok_1->click();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
    EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(b.field))), std::string::npos) << boxes.Prompts().back();
    EXPECT_EQ(b.box->selectedText(), b.box->text());
    EXPECT_EQ(Pv().Pv_SolLastFlyttningFacLat, table);
    EXPECT_EQ(runs, 0);
    b.box->setText(kept);
  }
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
  Type(w->Data[1][0], "99");
  Type(w->SolarStorage, "0,3");
  Shots(w, "Sollastfordelning");
  w->Ok_1->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Pv().Pv_SolLastFlyttningFacLat.at(1, 5, 2, 3, 4), 78);
  EXPECT_EQ(Pv().Pv_SolLastFlyttningFacLat.at(2, 5, 1, 3, 0), 99);
  EXPECT_FLOAT_EQ(runTables().Pv_SolStorageFac.at(3, 0), 0.3f);  // horizontal is direction 0 there
  EXPECT_FLOAT_EQ(runTables().Pv_SolStorageFac.at(3, 5), factors.at(3, 5));
  EXPECT_EQ(runs, 1);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
}

TEST_F(GuiSolarWindows, SolarProtectionOkReachesTheProjectThroughTheSummaryAndCancelPutsBack) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  ASSERT_TRUE(buildingWindowLinks().ShowSolSkParModal);
  const SolarShadeRecord west = WorkShadeRecord(3);
  // Cancel after a chosen solution: the working set as it was.
  Bv().Bv_ShadeSlotWork = 1;
  {
    test::ModalDriver<SolSkPar> driver([&](SolSkPar* d) {
      d->StdOption[3][4]->click();
      EXPECT_EQ(WorkShadeRecord(3), (SolarShadeRecord{1, 1, 15, 17, 0.89f, 0.56f}));
      d->cancel->click();
    });
    buildingWindowLinks().ShowSolSkParModal();
    EXPECT_TRUE(driver.Acted());
  }
  EXPECT_EQ(WorkShadeRecord(3), west);
  // Before any run the climate's 20 %/80 % points are unset: the film is refused.
  runTables().Kv_Temp20Percent[1] = -999;
  runTables().Kv_Temp80Percent[1] = -999;
  const SolarShadeRecord south = WorkShadeRecord(1);
  {
    test::ModalDriver<SolSkPar> driver([&](SolSkPar* d) {
      d->StdOption[1][1]->click();
      EXPECT_FALSE(d->StdOption[1][1]->isChecked());
      EXPECT_EQ(WorkShadeRecord(1), south);
      d->StdOption[2][4]->click();  // the awning on the east needs no climate
      EXPECT_EQ(d->TA[4]->text(), "0" + D() + "88");
      EXPECT_FALSE(d->Same->isChecked());
      Shots(d, "SolSkPar");
      d->SSTab1->setCurrentIndex(1);
      Shots(d, "SolSkPar_Avancerat");
      d->ok->click();
    });
    buildingWindowLinks().ShowSolSkParModal();
    EXPECT_TRUE(driver.Acted());
  }
  ASSERT_FALSE(boxes.Records().empty());
  EXPECT_EQ(boxes.Records().front().prompt, Text(9842).toStdString());
  EXPECT_EQ(Work().Bvtt_ShadeStandard.at(2), 4.0f);
  EXPECT_TRUE(appState().Ps_InputTouched);
  summary->OK->click();
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeOnTemp(2, 0), 15.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeOnTemp(2, 1), 17.0f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir(2, 1), 0.88f);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDiff(2, 1), 0.56f);
  EXPECT_EQ(Bv().Bv_ShadeStandard.at(2), 4.0f);
  EXPECT_GE(runs, 1);
}

// A value row, limit or factor that holds no number in its range reaches no facade as it is typed,
// and OK names it and keeps the dialog: the working set stays as the chosen solution left it.
TEST_F(GuiSolarWindows, SolarProtectionOkRefusesABoxThatHoldsNoNumberInItsRange) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  Bv().Bv_ShadeSlotWork = 1;
  test::ModalDriver<SolSkPar> driver([&](SolSkPar* d) {
    d->StdOption[2][4]->click();  // the awning on the east: its value row shows
    const SolarShadeRecord east = WorkShadeRecord(2);
    struct Bad {
      QLineEdit* box;
      int tab;
      const char* text;
      RangedField field;
    };
    const Bad bad[] = {
        {d->TA[0], 0, "abc", RangedField::SolarShadeFactor},        {d->TA[2], 0, "61", RangedField::OutdoorTemperatureLimit},
        {d->TA[4], 0, "-0,1", RangedField::SolarShadeFactor},       {d->TA[5], 0, "1e30", RangedField::SolarShadeFactor},
        {d->TA[3], 0, "", RangedField::OutdoorTemperatureLimit},    {d->Temp_Low, 1, "x", RangedField::OutdoorTemperatureLimit},
        {d->Temp_High, 1, "-1e30", RangedField::OutdoorTemperatureLimit}, {d->Solv[0], 1, "-1", RangedField::SolarShadeFactor},
    };
    for (const Bad& b : bad) {
      SCOPED_TRACE(b.text);
      d->SSTab1->setCurrentIndex(b.tab);
      const QString kept = b.box->text();
      Replace(b.box, b.text);
      EXPECT_EQ(WorkShadeRecord(2), east);
      const std::size_t prompts = boxes.Prompts().size();
      d->ok->click();
      EXPECT_TRUE(d->isVisible());
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(b.field))), std::string::npos) << boxes.Prompts().back();
      EXPECT_EQ(b.box->selectedText(), b.box->text());
      Replace(b.box, kept);
    }
    EXPECT_EQ(WorkShadeRecord(2), east);
    d->cancel->click();
  });
  buildingWindowLinks().ShowSolSkParModal();
  EXPECT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(runs, 0);
}

TEST_F(GuiSolarWindows, OrientationStepsAndSwapReachTheProjectThroughTheSummary) {
  Omgivning().ByggnadsVinkel = 0;
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  ASSERT_TRUE(summary->Command3D3->isEnabled());
  {
    test::ModalDriver<Val_ori> driver([&](Val_ori* d) {
      EXPECT_EQ(d->Vadestr->text(), summary->vink->text());
      EXPECT_FALSE(d->pic->canvas().Ops().empty());
      // An angle that is no number in range is named at OK; the dialog stays, the summary keeps
      // its angle.
      for (const char* bad : {"abc", "361", "-1e30", ""}) {
        SCOPED_TRACE(bad);
        d->Vadestr->setText(QString::fromUtf8(bad));
        const std::size_t prompts = boxes.Prompts().size();
        d->ok->click();
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
        EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(RangedField::BuildingAngle))), std::string::npos);
        EXPECT_EQ(d->Vadestr->selectedText(), d->Vadestr->text());
        EXPECT_EQ(summary->vink->text(), "0");
      }
      d->Vadestr->setText("0");
      for (int i = 0; i < 3; ++i) d->OSTER->click();
      EXPECT_EQ(d->Vadestr->text(), "3");
      Shots(d, "Val_ori");
      d->ok->click();
    });
    summary->Command3D3->click();
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
  }
  EXPECT_EQ(summary->vink->text(), "3");
  // The swap: the south facade becomes the north one; the orientation dialog closes with it.
  Work().Bvtt_Wall(0, 0) = 123, Work().Bvtt_Wall(3, 0) = 45;
  const Single southWall = Work().Bvtt_Wall(0, 0), northWall = Work().Bvtt_Wall(3, 0);
  const Single southWindow = Work().Bvtt_Window(0, 0);
  {
    test::ModalDriver<skift_fasad> swap([&](skift_fasad* s) {
      s->fasad[2]->click();
      Shots(s, "skift_fasad");
      s->ok->click();
    });
    test::ModalDriver<Val_ori> driver([&](Val_ori* d) { d->byt->click(); });
    summary->Command3D3->click();
    EXPECT_TRUE(driver.Acted());
    EXPECT_TRUE(swap.Acted());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_FALSE(swap.TimedOut());
  }
  EXPECT_EQ(Val_ori::Loaded(), nullptr);
  EXPECT_EQ(Work().Bvtt_Wall(3, 0), southWall);
  EXPECT_EQ(Work().Bvtt_Wall(0, 0), northWall);
  EXPECT_TRUE(appState().Ps_InputTouched);
  summary->OK->click();
  EXPECT_FLOAT_EQ(Omgivning().ByggnadsVinkel, 3.0f);
  EXPECT_EQ(Bv().Bv_Wall(3, 0), southWall);
  EXPECT_EQ(Bv().Bv_Window(3, 0), southWindow);
  EXPECT_GE(runs, 1);
}

TEST_F(GuiSolarWindows, RadiationViewWritesTheAngleAsTyped) {
  Omgivning().ByggnadsVinkel = 0;
  test::ModalDriver<show_sun> driver([&](show_sun* d) {
    EXPECT_EQ(d->Inp->text(), "50");
    EXPECT_EQ(d->Sol[0]->text().toStdString(), CStr(Bv().Bv_Totalyta));
    EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);  // opening writes nothing new
    Type(d->Inpa, "10");
    EXPECT_FLOAT_EQ(Omgivning().ByggnadsVinkel, 10.0f);
    EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
    // A text that is no number in range reaches no model as it is typed; leaving the box, or
    // OK, names it and the dialog stays.
    struct Bad {
      QLineEdit* box;
      const char* text;
      RangedField field;
    };
    const Bad bad[] = {{d->Inpa, "abc", RangedField::BuildingAngle},     {d->Inpa, "1e30", RangedField::BuildingAngle},
                       {d->Inpa, "-361", RangedField::BuildingAngle},    {d->Inpb, "1,5", RangedField::GroundReflectance},
                       {d->Inpb, "-0.2", RangedField::GroundReflectance}, {d->Inpb, "", RangedField::GroundReflectance}};
    const Single reflection = projectInput().Kv_MarkReflektion;
    const double stamp = Pv().Pv_ChangeTime;
    for (const Bad& b : bad) {
      SCOPED_TRACE(b.text);
      const QString kept = b.box->text();
      Replace(b.box, b.text);
      EXPECT_FLOAT_EQ(Omgivning().ByggnadsVinkel, 10.0f);
      EXPECT_FLOAT_EQ(projectInput().Kv_MarkReflektion, reflection);
      EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
      std::size_t prompts = boxes.Prompts().size();
      QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
      QApplication::sendEvent(b.box, &left);
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(b.field))), std::string::npos) << boxes.Prompts().back();
      prompts = boxes.Prompts().size();
      d->Command1->click();
      EXPECT_TRUE(d->isVisible());
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      EXPECT_EQ(b.box->selectedText(), b.box->text());
      Replace(b.box, kept);
    }
    EXPECT_FLOAT_EQ(Omgivning().ByggnadsVinkel, 10.0f);
    EXPECT_FLOAT_EQ(projectInput().Kv_MarkReflektion, reflection);
    boxes.Clear();
    Type(d->Inp, "10" + D() + "7");
    EXPECT_TRUE(d->TempLabel->text().endsWith("10" + D() + "5 °C"));
    Shots(d, "show_sun");
    d->Command1->click();
  });
  ASSERT_TRUE(RunMenuCommand("MNUData_sun"));
  EXPECT_TRUE(driver.Acted());
  EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(GuiSolarWindows, RadiationChartPrintsOnlyWithThePrintingLinked) {
  // A run's table: -20 C to +25 C, radiation rising with the temperature.
  RunTables& run = runTables();
  run.Kv_LowestClass.at(0) = -40;
  run.Kv_HighestClass.at(0) = 50;
  for (int t = -40; t <= 50; ++t) {
    run.Kv_SolarClass(11, t) = static_cast<Single>(2 * (t + 40));
    run.Kv_SolarClass(17, t) = static_cast<Single>(t + 40);
    run.Kv_SolarClass(5, t) = static_cast<Single>(30 * (t + 40));
    run.Kv_SolarClass(23, t) = static_cast<Single>(10 * (t + 40));
  }
  ASSERT_TRUE(RunMenuCommand("MNU_FlowSun"));
  QPointer<SolarGraph> w = Settled(SolarGraph::Loaded());
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Vstr->currentIndex(), 5);
  EXPECT_TRUE(w->Print->isEnabled());  // printing is linked at the start
  EXPECT_NE(w->Print->toolTip(), Text(9780));
  w->TypSolar->setCurrentIndex(1);
  EXPECT_FALSE(w->Sort->isVisible());
  Shots(w, "SolarGraph");
  w->Cancel->click();
  EXPECT_TRUE(Gone(w));

  std::vector<std::string> titles;
  resultOutputLinks().PreparePrinter = [](Integer, Long, Integer, Long) {};
  resultOutputLinks().PrintBlankett = [&titles](const std::string& t, Integer, const std::string&, Integer) { titles.push_back(t); };
  auto recording = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = recording.get();
  SetCurrentPrinter(std::move(recording));
  ASSERT_TRUE(RunMenuCommand("MNU_FlowSun"));
  w = Settled(SolarGraph::Loaded());
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Print->isEnabled());
  w->Print->click();
  EXPECT_TRUE(w->PrintPanel->isVisible());
  EXPECT_FALSE(w->PrintDo->isEnabled());
  w->PrintVal[2]->click();
  ASSERT_TRUE(w->PrintDo->isEnabled());
  w->PrintDo->click();
  EXPECT_FALSE(w->PrintPanel->isVisible());
  EXPECT_EQ(titles, (std::vector<std::string>{"Solinstrålning"}));
  ASSERT_EQ(printer->Documents().size(), 1u);
  int pictures = 0;
  for (const CanvasOp& op : printer->Documents().back().pages.front().ops)
    if (std::holds_alternative<PictureOp>(op)) ++pictures;
  EXPECT_EQ(pictures, 2);  // the south page: direct above diffuse
  w->Cancel->click();
}

}  // namespace
}  // namespace qn7::gui
