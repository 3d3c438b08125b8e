// The hot-water dialog HotWater opened by the main window's hot-water item on the dwelling,
// office and school type buildings: its loading, the value chain in both display modes, the
// method and type rules, OK reaching the project and the run, Cancel storing nothing; and the
// item's choice of the detailed dialog.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>


#include <string>

#include "model/input/field_ranges.h"
#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "dialogs/common/message_windows.h"
#include "common/app_state.h"
#include "envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/loads/hot_water.h"
#include "gui/dialogs/loads/hot_water_window_links.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "modal_driver.h"
#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "storage/project_file_writer.h"
#include "storage/system_file_io.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

std::string HwStd(const QString& s) { return s.toStdString(); }

class HotWaterDialogWindow : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs;
      hotWater().Menu = 0;  // as every run does
    };
    links_ = hotWaterWindowLinks();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    hotWaterWindowLinks() = links_;
    RegisterMenuCommand("MNUQtvv", nullptr);
    runDriverHook() = nullptr;
    EnvelopeWindowTest::TearDown();
  }
  void Open(const char* building, const char* language) {
    LoadLanguage(language);
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), building));
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    hotWater().Menu = 0;
  }
  // The office of 1500 m² counting 2 kWh/m² of hot water a year, its automatic field on the
  // office's norm of 5.
  void OpenOfficeCountingTwoKilowattHours() {
    Open("Kontor.QN7", "svenska");
    QVV().QVV_Type = 1;
    QVV().Tvvenergic = 1;
    QVV().sorv = 0;
    QVV().SetEne(0, 2);
    Bv().Bv_Totalyta = 1500;
  }
  // A dwelling of 1000 m2 set up for the worked figures: own method values qm 0.08, Qm 0.2, 80 m2
  // per flat, 5 and 55 degC, every field automatic, per floor area.
  static void WorkedDwelling() {
    Bv().Bv_Totalyta = 1000;
    QVV_Class& q = QVV();
    q.QVV_Type = 0;
    q.DimType = 5;
    q.YtaPerlagenh = 80;
    q.gm = 0.08f;
    q.Qm = 0.2f;
    q.Fi = 0.015f;
    q.a = 3.1f;
    q.racp = 4.18f;
    q.TempKallvatten = 5;
    q.TempVarmvatten = 55;
    q.sorv = 0;
    q.AreaC = 1;
    q.Lägenhc = q.NormflperC = q.Normflc = q.sannoflc = q.QtvvPowc = q.Tvvenergic = 1;
    q.ford = 60;
    q.SecV3 = 0;
    Lv().Bv_VVC_Split = 0;
  }
  // The item as the main window shows it; it runs the registered command.
  static QAction* Item(Grunden& main) {
    QtFormAccess form(&main);
    return qobject_cast<QAction*>(form.FindControl("MNUQtvv"));
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  HotWaterWindowLinks links_;
  int runs = 0;
};

TEST_F(HotWaterDialogWindow, OpensOnEveryTypeBuildingInBothLanguagesAndCancelStoresNothing) {
  struct Case {
    const char* building;
    const char* shot;
  };
  for (const Case c : {Case{"Hyresfast.QN7", "dwelling"}, Case{"Kontor.QN7", "office"}, Case{"Skola.QN7", "school"}}) {
    for (const char* language : {"svenska", "english"}) {
      SCOPED_TRACE(std::string(c.building) + " " + language);
      Open(c.building, language);
      const QVV_Class before = QVV();
      const int type = before.QVV_Type >= 0 && before.QVV_Type <= 2 ? before.QVV_Type : 0;
      Grunden main;
      QAction* item = Item(main);
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(item->isEnabled());
      bool acted = false;
      test::ModalDriver<HotWater> driver([&](HotWater* w) {
        acted = true;
        EXPECT_TRUE(w->isModal());
        EXPECT_EQ(HwStd(w->windowTitle()), HwStd(Text(818)));
        EXPECT_TRUE(w->typval[type]->isChecked());
        // The area is the building's floor area, automatic.
        EXPECT_EQ(w->Area.C->isChecked(), before.AreaC != 0);
        if (before.AreaC != 0) {
          EXPECT_EQ(HwStd(w->Area.L->text()), CStr(Bv().Bv_Totalyta));
        }
        EXPECT_FALSE(w->Utnytj->isVisible());
        const bool whole = before.sorv != 0;
        EXPECT_TRUE(w->sorv[whole ? 1 : 0]->isChecked());
        const QString mode = whole ? "whole" : "area";
        EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HotWater_%1_%2_%3.png").arg(c.shot, language, mode))));
        w->sorv[whole ? 0 : 1]->click();
        EXPECT_EQ(w->WholeBuilding(), !whole);
        EXPECT_EQ(HwStd(w->Sort[2]->text()), whole ? "W/m²" : "kW");
        const QString other = whole ? "area" : "whole";
        EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("HotWater_%1_%2_%3.png").arg(c.shot, language, other))));
        w->Cancel->click();
      });
      item->trigger();
      EXPECT_TRUE(acted);
      EXPECT_FALSE(driver.TimedOut());
      EXPECT_EQ(runs, 0);
      EXPECT_EQ(Pv().Pv_ChangeTime, 0);
      EXPECT_EQ(QVV().sorv, before.sorv);
      EXPECT_FLOAT_EQ(QVV().Eff(0), before.Eff(0));
    }
  }
}

TEST_F(HotWaterDialogWindow, TheChainGivesTheWorkedFiguresAndOkStoresThemAndRuns) {
  Open("Hyresfast.QN7", "svenska");
  WorkedDwelling();
  Grunden main;
  test::ModalDriver<HotWater> driver([&](HotWater* w) {
    EXPECT_EQ(w->DimMetod->currentIndex(), 5);
    // 1000 / 80 = 12.5 -> 12 flats; 12 x 0.2 = 2.4 l/s; probable 0.278 l/s;
    // 0.278 x 50 x 4.18 = 58.10 kW, per 1000 m2 58.10 W/m2; the dwelling's norm 30 kWh/m2.
    EXPECT_EQ(HwStd(w->Lagenh.L->text()), "12");
    EXPECT_EQ(HwStd(w->Normflper.L->text()), "0,200");
    EXPECT_EQ(HwStd(w->Normfl.L->text()), "2,4");
    EXPECT_EQ(HwStd(w->sannofl.L->text()), "0,278");
    EXPECT_EQ(HwStd(w->QtvvPow.L->text()), "58,10");
    EXPECT_EQ(HwStd(w->Sort[2]->text()), "W/m²");
    EXPECT_EQ(HwStd(w->Tvvenergi.L->text()), "30,00");
    // A day's heat 30 x 1000 / 365 = 82.19 kWh = 295,890 kJ, at 4.18 x 50 = 209 kJ a litre
    // 1415.7 l -> 142 tens; (142 + 1) x 10 = 1430 l.
    EXPECT_EQ(HwStd(w->DayNeed->text()), "Ackumulatorbehov vid dygnsackumulering 1430 liter");
    // 60 % of 30 by day, 40 % by night.
    EXPECT_EQ(HwStd(w->ford[1]->text()), "40");  // the load writes 100 - 60 unformatted
    EXPECT_EQ(HwStd(w->Energi[1]->text()), "18,00");
    EXPECT_EQ(HwStd(w->Energi[2]->text()), "12,00");
    EXPECT_FALSE(w->Same->isChecked());

    // The whole building: 58.10 kW and 30.00 MWh a year; the need stays 1430 l.
    w->sorv[1]->click();
    EXPECT_EQ(HwStd(w->QtvvPow.L->text()), "58,10");
    EXPECT_EQ(HwStd(w->Sort[2]->text()), "kW");
    EXPECT_EQ(HwStd(w->Tvvenergi.L->text()), "30,00");
    EXPECT_EQ(HwStd(w->Cap[14]->text()), "MWh/år");  // text 736
    // The norm line keeps the type's norm after an energy update.
    EXPECT_EQ(HwStd(w->Allmäntext[4]->text()), "30 kWh/m²,år");
    EXPECT_EQ(HwStd(w->DayNeed->text()), "Ackumulatorbehov vid dygnsackumulering 1430 liter");

    // 1100 m2 typed: 13.75 -> 14 flats.
    w->Area.C->click();
    Type(w->Area.T, "1100");
    EXPECT_EQ(HwStd(w->Lagenh.L->text()), "14");
    // No area per flat: the panel's OK refuses it as the window's would, the panel stays open
    // and the fields keep their figures.
    const QString power = w->QtvvPow.L->text();
    w->Command1->click();
    EXPECT_TRUE(w->Detalj->isVisible());
    Type(w->YtaPerlagenh, "0");
    w->ok_p->click();
    EXPECT_TRUE(w->Detalj->isVisible());
    EXPECT_EQ(HwStd(w->Lagenh.L->text()), "14");
    ASSERT_EQ(boxes.Prompts().size(), 1u);
    EXPECT_NE(boxes.Prompts()[0].find(AllowedRangeText(RangeOf(RangedField::FloorAreaPerFlat))), std::string::npos)
        << boxes.Prompts()[0];
    boxes.Clear();
    EXPECT_EQ(w->QtvvPow.L->text(), power);
    Type(w->YtaPerlagenh, "80");
    w->ok_p->click();
    w->Area.C->click();
    EXPECT_EQ(HwStd(w->Lagenh.L->text()), "12");

    // The even split.
    w->Same->click();
    EXPECT_EQ(HwStd(w->ford[0]->text()), "41,67");
    EXPECT_EQ(HwStd(w->ford[1]->text()), "58,33");
    EXPECT_TRUE(w->Same->isChecked());
    w->ok[0]->click();
  });
  Item(main)->trigger();
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(appState().CurrentOperation, "Varmvatten");
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  const QVV_Class& q = QVV();
  EXPECT_EQ(q.sorv, -1);
  EXPECT_NEAR(q.Eff(0), 58.1, 1e-4);
  EXPECT_NEAR(q.Ene(0), 30.0, 1e-4);
  EXPECT_NEAR(q.Ene(1), 12.5, 1e-4);
  EXPECT_NEAR(q.ford, 41.67, 1e-4);
  EXPECT_FLOAT_EQ(q.Lägenh, 12.0f);
  EXPECT_FLOAT_EQ(q.SecV3, 100.45f);
  EXPECT_EQ(q.DimType, 5);
  EXPECT_FLOAT_EQ(hotWater().HotWatertemp, 60.0f);
  EXPECT_EQ(hotWater().Menu, 0);
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(HotWaterDialogWindow, MethodFollowsTheBuildingTypeAndSharesOutsideTheDayAreRefused) {
  Open("Kontor.QN7", "svenska");
  WorkedDwelling();
  QVV().DimType = 2;
  Grunden main;
  test::ModalDriver<HotWater> driver([&](HotWater* w) {
    EXPECT_EQ(w->DimMetod->currentIndex(), 2);
    EXPECT_FLOAT_EQ(CSng(NumValue(HwStd(w->gm->text()))), 0.08f);
    // An office: entry 0, locked, its constants; the norm 5 kWh/m2.
    w->typval[1]->click();
    EXPECT_EQ(w->DimMetod->currentIndex(), 0);
    EXPECT_FALSE(w->DimMetod->isEnabled());
    EXPECT_EQ(HwStd(w->gm->text()), "0,2");
    EXPECT_EQ(HwStd(w->Tvvenergi.L->text()), "5,00");
    EXPECT_EQ(HwStd(w->Allmäntext[6]->text()), "1-10");
    // Back to the dwelling: its method again.
    w->typval[0]->click();
    EXPECT_EQ(w->DimMetod->currentIndex(), 2);
    EXPECT_TRUE(w->DimMetod->isEnabled());
    EXPECT_EQ(HwStd(w->Tvvenergi.L->text()), "30,00");
    // Entry 0 for a dwelling is refused with message 2818 and becomes entry 1.
    w->DimMetod->setCurrentIndex(0);
    emit w->DimMetod->activated(0);
    EXPECT_EQ(w->DimMetod->currentIndex(), 1);
    EXPECT_EQ(HwStd(w->gm->text()), "0,15");
    EXPECT_FALSE(w->gm->isEnabled());
    // "Övriga" empties the standard-value lines.
    w->typval[2]->click();
    EXPECT_TRUE(w->Allmäntext[4]->text().isEmpty());
    // A day share above 100 % keeps the dialog open and stores nothing.
    Type(w->ford[0], "120");
    w->ok[0]->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(runs, 0);
    w->Cancel->click();
  });
  Item(main)->trigger();
  ASSERT_FALSE(driver.TimedOut());
  ASSERT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(boxes.Prompts()[0], HwStd(Text(2818)));
  EXPECT_EQ(boxes.Prompts()[1], HwStd(Text(9417)));
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

// An office counting 2 kWh/m2 a year whose automatic field shows the norm 5: the window says
// which figure the project counts, in the unit it shows, until the two agree.
TEST_F(HotWaterDialogWindow, AnAutomaticFigureOtherThanTheProjectsSaysWhatTheProjectCounts) {
  OpenOfficeCountingTwoKilowattHours();
  Grunden main;
  test::ModalDriver<HotWater> driver([&](HotWater* w) {
    EXPECT_EQ(HwStd(w->Tvvenergi.L->text()), "5,00");
    ASSERT_TRUE(w->StoredEnergy->isVisible());
    EXPECT_NE(w->StoredEnergy->text().indexOf(QString::fromUtf8("2,00 kWh/m²")), -1) << HwStd(w->StoredEnergy->text());
    // The whole building: 2 kWh/m2 x 1500 m2 = 3000 kWh = 3,00 MWh.
    w->sorv[1]->click();
    EXPECT_NE(w->StoredEnergy->text().indexOf(QStringLiteral("3,00 MWh")), -1) << HwStd(w->StoredEnergy->text());
    w->sorv[0]->click();
    // The project's own figure typed in: one figure, no note.
    w->Tvvenergi.C->click();
    Type(w->Tvvenergi.T, "2");
    EXPECT_FALSE(w->StoredEnergy->isVisible());
    w->Cancel->click();
  });
  Item(main)->trigger();
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_EQ(runs, 0);
  EXPECT_FLOAT_EQ(QVV().Ene(0), 2.0f);
}

// What the user types and puts back is no edit: the window's OK then leaves the project as it
// was, its 2 kWh/m² beside the window's automatic 5,00 among it, and marks nothing; the same
// typing with a real change stores the window's figures.
// Hot water is heated from the cold water's temperature: one colder than the cold water gave the
// office 5 kWh/m² of hot water with a peak of 0 W/m². The panel's OK and the window's refuse it,
// naming the box and the range from the cold water's 10 °C; a hot water as warm as the cold is
// taken (the boundary); Cancel then stores nothing and the project writes as it did.
TEST_F(HotWaterDialogWindow, AHotWaterColderThanTheColdWaterIsRefusedAndNothingIsStored) {
  const struct {
    const char* language;
    const char* refused;
  } languages[] = {
      {"svenska",
       "Temperatur tappvarmvatten:\nTappvarmvattnet är kallare än kallvattnet (10 °C).\nTillåtet: från 10 till 100 °C.\n"
       "Inget har ändrats i projektet."},
      {"english",
       "Hot-water temperature:\nThe hot water is colder than the cold water (10 °C).\nAllowed: from 10 to 100 °C.\n"
       "Nothing has been changed in the project."},
  };
  const std::string file = (folder_.path() / "written.qn7").string();
  const auto projectBytes = [&file] {
    WriteSystemFile(file, [](int fileNumber) { WriteProjectFields(fileNumber); });
    return test::ReadFile(file);
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(l.language);
    Open("Kontor.QN7", l.language);
    QVV().TempKallvatten = 10;
    QVV().TempVarmvatten = 55;
    const QVV_Class before = QVV();
    const std::string bytes = projectBytes();
    runs = 0;
    boxes.Clear();
    Grunden main;
    test::ModalDriver<HotWater> driver([&](HotWater* w) {
      w->Command1->click();
      Type(w->TempVarmvatten, "5");
      w->ok_p->click();
      EXPECT_TRUE(w->Detalj->isVisible());
      EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{l.refused});
      w->Detalj->hide();
      boxes.Clear();
      w->ok[0]->click();
      EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{l.refused});
      EXPECT_TRUE(w->isVisible());
      boxes.Clear();
      Type(w->TempVarmvatten, "10");
      w->ok_p->click();
      EXPECT_FALSE(w->Detalj->isVisible());
      EXPECT_TRUE(boxes.Prompts().empty());
      w->Cancel->click();
    });
    Item(main)->trigger();
    ASSERT_FALSE(driver.TimedOut());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_FLOAT_EQ(QVV().TempVarmvatten, 55.0f);
    EXPECT_FLOAT_EQ(QVV().Ene(0), before.Ene(0));
    EXPECT_FLOAT_EQ(QVV().Eff(0), before.Eff(0));
    EXPECT_TRUE(projectBytes() == bytes) << "the project changed";
  }
}

TEST_F(HotWaterDialogWindow, TypingInTheDetailPanelAndPuttingItBackStoresNothing) {
  for (const bool realChange : {false, true}) {
    SCOPED_TRACE(realChange ? "a real change" : "put back");
    OpenOfficeCountingTwoKilowattHours();
    const Single cold = QVV().TempKallvatten;
    runs = 0;
    Grunden main;
    test::ModalDriver<HotWater> driver([&](HotWater* w) {
      w->Command1->click();
      const QString before = w->TempKallvatten->text();
      Type(w->TempKallvatten, "12");
      w->ok_p->click();
      w->Command1->click();
      Type(w->TempKallvatten, before);
      w->ok_p->click();
      if (realChange) Type(w->HeatBalance, "45");
      w->ok[0]->click();
    });
    Item(main)->trigger();
    ASSERT_FALSE(driver.TimedOut());
    EXPECT_TRUE(boxes.Prompts().empty());
    EXPECT_FLOAT_EQ(QVV().TempKallvatten, cold);
    if (realChange) {
      EXPECT_EQ(runs, 2);
      EXPECT_FLOAT_EQ(QVV().Ene(0), 5.0f);  // the office's norm of 5 kWh/m², automatic
      EXPECT_TRUE(appState().Pl_InputChanged || Pv().Pv_ChangeTime != 0);
    } else {
      EXPECT_EQ(runs, 0);
      EXPECT_FLOAT_EQ(QVV().Ene(0), 2.0f);
      EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    }
  }
}

TEST_F(HotWaterDialogWindow, TheWizardTurnsFlatsAndWaterUseIntoTheEnergyAndTheHelpShowsItsTexts) {
  Open("Hyresfast.QN7", "svenska");
  WorkedDwelling();
  ScopedMessageWindows windows;
  Grunden main;
  test::ModalDriver<HotWater> driver([&](HotWater* w) {
    w->Wizard->click();
    EXPECT_TRUE(w->WizardVV->isVisible());
    // 12 flats, 100 m3 each (no stored helper values), 45 %: 1200 m3, 540 m3.
    EXPECT_EQ(HwStd(w->HelpTT[0]->text()), "12");
    EXPECT_EQ(HwStd(w->HelpTT[1]->text()), "100");
    EXPECT_EQ(HwStd(w->HelpTT[3]->text()), "45,0");
    EXPECT_EQ(HwStd(w->HelpTT[2]->text()), "1200,0");
    EXPECT_EQ(HwStd(w->HelpTT[4]->text()), "540,0");
    // 40 %: 480 m3; 4.18 x 50 x 480 = 100320 MJ = 27.87 MWh, 27.87 kWh/m2 on 1000 m2.
    Type(w->HelpTT[3], "40");
    EXPECT_EQ(HwStd(w->HelpTT[4]->text()), "480,0");
    EXPECT_EQ(HwStd(w->HelpTT[5]->text()), "27,9");
    EXPECT_EQ(HwStd(w->HelpTT[6]->text()), "27,9");
    // Whole cubic metres, halves to even: 101.5 -> 102 (1224 m3), 100.5 -> 100.
    Type(w->HelpTT[1], "101,5");
    EXPECT_EQ(HwStd(w->HelpTT[2]->text()), "1224,0");
    Type(w->HelpTT[1], "100,5");
    EXPECT_EQ(HwStd(w->HelpTT[2]->text()), "1200,0");
    w->EHelpOk->click();
    EXPECT_FALSE(w->WizardVV->isVisible());
    EXPECT_FALSE(w->Tvvenergi.C->isChecked());
    EXPECT_EQ(HwStd(w->Tvvenergi.T->text()), "27,9");
    w->hlp[2]->click();
    w->hlp[0]->click();
    w->ok[0]->click();
  });
  Item(main)->trigger();
  ASSERT_FALSE(driver.TimedOut());
  ASSERT_EQ(windows.Count(ScriptedMessageWindows::Box::nci_box), 2u);
  EXPECT_EQ(windows.Records()[0].text, Text(3507).toStdString());
  EXPECT_EQ(windows.Records()[1].text, (Text(3500) + "\n" + Text(3501) + "\n" + Text(3502) + "\n" + Text(3503)).toStdString());
  EXPECT_EQ(QVV().Tvvenergic, 0);
  EXPECT_NEAR(QVV().Ene(0), 27.9, 1e-4);
  // 100 m3 a flat and 40 % hot water.
  EXPECT_NEAR(QVV().SecV3, 100.4, 1e-4);
  EXPECT_EQ(runs, 2);
}

TEST_F(HotWaterDialogWindow, TheCirculationSplitGivesTheEnergyAndTheRightButtonTheCommandPanel) {
  Open("Hyresfast.QN7", "svenska");
  WorkedDwelling();
  Bv().Bv_Totalyta = 2000;
  Grunden main;
  test::ModalDriver<HotWater> driver([&](HotWater* w) {
    EXPECT_FALSE(w->VVCIN_1_Text->isVisible());
    w->VVCIN_Check->click();
    EXPECT_TRUE(w->VVCIN_1_Text->isVisible());
    EXPECT_FALSE(w->Tvvenergi.C->isChecked());
    EXPECT_FALSE(w->Tvvenergi.C->isEnabled());
    EXPECT_FALSE(w->Tvvenergi.T->isEnabled());
    // 6 + 24 = 30 kWh/m2; the losses' share 6 / 30 = 20 %.
    Type(w->VVCIN_1_Text, "6");
    Type(w->VVCIN_2_Text, "24");
    EXPECT_EQ(HwStd(w->Tvvenergi.T->text()), "30,00");
    EXPECT_EQ(HwStd(w->HeatBalance->text()), "20,0");
    // Both 0: no energy, the share as it was (6 / 6 = 100 % with the hot water at 0).
    Type(w->VVCIN_2_Text, "0");
    EXPECT_EQ(HwStd(w->HeatBalance->text()), "100,0");
    Type(w->VVCIN_1_Text, "0");
    EXPECT_EQ(HwStd(w->Tvvenergi.T->text()), "0,00");
    EXPECT_EQ(HwStd(w->HeatBalance->text()), "100,0");
    // In the whole building the parts stay per floor area: 5 + 15 = 20 kWh/m2 on 2000 m2 is
    // 40 MWh; 5 / 20 = 25 %.
    w->sorv[1]->click();
    Type(w->VVCIN_1_Text, "5");
    Type(w->VVCIN_2_Text, "15");
    EXPECT_EQ(HwStd(w->Tvvenergi.T->text()), "40,00");
    EXPECT_EQ(HwStd(w->HeatBalance->text()), "25,0");
    // A left click leaves the command panel hidden, a right click shows it.
    const QPointF at(5, 5);
    QMouseEvent left(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &left);
    EXPECT_FALSE(w->RithButton->isVisible());
    QMouseEvent right(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &right);
    EXPECT_TRUE(w->RithButton->isVisible());
    EXPECT_TRUE(w->ok_2->isVisible());
    w->GoOn->click();
    EXPECT_FALSE(w->RithButton->isVisible());
    QApplication::sendEvent(w, &right);
    w->ok_2->click();
  });
  Item(main)->trigger();
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Lv().Bv_VVC_Split, 1);
  EXPECT_FLOAT_EQ(Lv().Bv_VVC_Loss, 5.0f);
  EXPECT_FLOAT_EQ(Lv().Bv_VVC_HotWater, 15.0f);
  // 40 MWh on 2000 m2.
  EXPECT_NEAR(QVV().Ene(0), 20.0, 1e-4);
  EXPECT_EQ(QVV().Tvvenergic, 0);
  EXPECT_FLOAT_EQ(hotWater().HeatBalance, 25.0f);
}

TEST_F(HotWaterDialogWindow, TheLoadTurnsTheStoredRecordBackIntoTheControls) {
  Open("Hyresfast.QN7", "svenska");
  WorkedDwelling();
  QVV_Class& q = QVV();
  q.QVV_Type = 7;  // no such type: a dwelling
  q.DimType = -3;
  q.SecV3 = 80.6f;
  q.ford = 41.67f;
  q.sorv = 1;
  q.QtvvPowc = 0;
  q.Tvvenergic = 0;
  q.SetEff(0, 40);
  q.SetEne(0, 25);
  Grunden main;
  test::ModalDriver<HotWater> driver([&](HotWater* w) {
    EXPECT_TRUE(w->typval[0]->isChecked());
    EXPECT_EQ(w->DimMetod->currentIndex(), 3);
    EXPECT_TRUE(w->Same->isChecked());
    EXPECT_TRUE(w->WholeBuilding());
    // 40 W/m2 and 25 kWh/m2 on 1000 m2, typed: 40.00 kW and 25.00 MWh.
    EXPECT_EQ(HwStd(w->QtvvPow.T->text()), "40,00");
    EXPECT_EQ(HwStd(w->Sort[2]->text()), "kW");
    EXPECT_EQ(HwStd(w->Tvvenergi.T->text()), "25,00");
    // To per floor area and back: 40.00 W/m2, then 40.00 kW again.
    w->sorv[0]->click();
    EXPECT_EQ(HwStd(w->QtvvPow.T->text()), "40,00");
    EXPECT_EQ(HwStd(w->Sort[2]->text()), "W/m²");
    EXPECT_EQ(HwStd(w->Tvvenergi.T->text()), "25,00");
    w->sorv[0]->click();  // already chosen: nothing changes
    EXPECT_EQ(HwStd(w->Sort[2]->text()), "W/m²");
    w->sorv[1]->click();
    EXPECT_EQ(HwStd(w->QtvvPow.T->text()), "40,00");
    // 80 m3 a flat and 60 % from the packed helper values.
    w->Wizard->click();
    EXPECT_EQ(HwStd(w->HelpTT[1]->text()), "80");
    EXPECT_EQ(HwStd(w->HelpTT[3]->text()), "60,0");
    w->EHelpCancel->click();
    EXPECT_FALSE(w->WizardVV->isVisible());
    EXPECT_FALSE(w->Tvvenergi.C->isChecked());
    EXPECT_EQ(HwStd(w->Tvvenergi.T->text()), "25,00");
    w->Cancel->click();
  });
  Item(main)->trigger();
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_EQ(runs, 0);
  EXPECT_FLOAT_EQ(QVV().Eff(0), 40.0f);
}

TEST_F(HotWaterDialogWindow, WithoutAFloorAreaTheFiguresPerM2ShowADashAndNothingFails) {
  Open("Hyresfast.QN7", "svenska");
  WorkedDwelling();
  Bv().Bv_Totalyta = 0;
  QVV().Lägenhc = 0;
  QVV().Lägenh = 12;
  Grunden main;
  test::ModalDriver<HotWater> driver([&](HotWater* w) {
    // 12 typed flats give 0.278 l/s, but no W/m2 of no area.
    EXPECT_EQ(HwStd(w->sannofl.L->text()), "0,278");
    EXPECT_EQ(HwStd(w->QtvvPow.L->text()), "-");
    // No area, no daily use: b = 0, (0 + 1) x 10 = 10 l.
    EXPECT_EQ(HwStd(w->DayNeed->text()), "Ackumulatorbehov vid dygnsackumulering 10 liter");
    const QString energy = w->Tvvenergi.T->text();
    w->Wizard->click();
    EXPECT_EQ(HwStd(w->HelpTT[6]->text()), "-");
    w->EHelpOk->click();
    EXPECT_TRUE(w->Tvvenergi.C->isChecked());
    EXPECT_EQ(w->Tvvenergi.T->text(), energy);
    // The whole building needs no area: 58.10 kW.
    w->sorv[1]->click();
    EXPECT_EQ(HwStd(w->QtvvPow.L->text()), "58,10");
    w->Cancel->click();
  });
  Item(main)->trigger();
  ASSERT_FALSE(driver.TimedOut());
  EXPECT_EQ(runs, 0);
}

TEST_F(HotWaterDialogWindow, TheItemOpensTheDetailedDialogThroughItsLinkOnly) {
  Open("Skola.QN7", "svenska");
  hotWaterWindowLinks().ShowHotWater_II_Form = nullptr;
  hotWater().Menu = 1;
  // Without the detailed dialog the item opens nothing.
  EXPECT_TRUE(RunMenuCommand("MNUQtvv"));
  EXPECT_EQ(HotWater::Loaded(), nullptr);
  int detailed = 0;
  hotWaterWindowLinks().ShowHotWater_II_Form = [&] { ++detailed; };
  EXPECT_TRUE(RunMenuCommand("MNUQtvv"));
  EXPECT_EQ(detailed, 1);
  // Menu 0: the simple dialog, also through the detailed dialog's switch.
  hotWater().Menu = 0;
  InstallHotWaterLink();
  for (int opening = 0; opening < 2; ++opening) {
    bool shown = false;
    test::ModalDriver<HotWater> driver([&](HotWater* w) {
      shown = true;
      w->Cancel->click();
    });
    if (opening == 0) {
      EXPECT_TRUE(RunMenuCommand("MNUQtvv"));
    } else {
      hotWaterWindowLinks().ShowHotWater();
    }
    EXPECT_TRUE(shown) << opening;
  }
  EXPECT_EQ(detailed, 1);
}


// The office counts 0.010 l/s per tap point (its stored Qm) while its locked method shows the
// dwellings' 0.2 in the greyed box: the detailed panel's OK with nothing typed changes no figure,
// and a figure typed in the panel stores the office's own flow, not the greyed box's.
TEST_F(HotWaterDialogWindow, TheDetailPanelNeverReadsAGreyedBoxAsTyped) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Open("Kontor.QN7", language);
    ASSERT_EQ(QVV().QVV_Type, 1);
    ASSERT_FLOAT_EQ(QVV().Qm, 0.01f);
    runs = 0;
    Grunden main;
    QString flow, power;
    test::ModalDriver<HotWater> driver([&](HotWater* w) {
      flow = w->Normflper.L->text();
      power = w->QtvvPow.L->text();
      EXPECT_EQ(CSng(NumValue(HwStd(flow))), 0.01f);
      EXPECT_FALSE(w->Qm->isEnabled());
      EXPECT_FLOAT_EQ(CSng(NumValue(HwStd(w->Qm->text()))), 0.01f) << "the greyed box shows the project's figure";
      w->Command1->click();
      w->ok_p->click();
      EXPECT_EQ(w->Normflper.L->text(), flow);
      EXPECT_EQ(w->QtvvPow.L->text(), power);
      // The cold water typed as it stands, then the window's OK on a real change elsewhere.
      w->Command1->click();
      Type(w->TempKallvatten, w->TempKallvatten->text());
      w->ok_p->click();
      EXPECT_EQ(w->Normflper.L->text(), flow);
      EXPECT_EQ(w->QtvvPow.L->text(), power);
      Type(w->HeatBalance, "45");
      w->ok[0]->click();
    });
    Item(main)->trigger();
    ASSERT_FALSE(driver.TimedOut());
    EXPECT_EQ(runs, 2);
    EXPECT_FLOAT_EQ(QVV().Qm, 0.01f);
    EXPECT_FLOAT_EQ(QVV().gm, 0.01f);
    EXPECT_NEAR(QVV().Eff(0), CSng(NumValue(HwStd(power))), 0.005);
    EXPECT_TRUE(boxes.Prompts().empty());
  }
}
}  // namespace
}  // namespace qn7::gui
