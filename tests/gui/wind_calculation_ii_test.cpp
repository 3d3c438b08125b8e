// The pressure-test window on the office type building: opened from the main window's item with
// the Swedish start values, the worked case typed in, the invalid display and a store refused
// while it shows, the results stored in the building and run, the inputs remembered by ok and
// shown at the next opening, the slab question, the close box that keeps nothing, the other
// languages' start, and screenshots.
#include "gui/dialogs/building/wind_calculation_ii.h"
#include "gui/shots.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/envelope_window_fixture.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class LeakTestWindow : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    // The runs a store starts are told apart by their operation.
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      operations.push_back(appState().CurrentOperation);
    };
    LoadLanguage("svenska", "Svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    Pv().Pv_ChangeTime = 0;
    boxes.Clear();
  }
  void TearDown() override {
    if (WindCalculation_II* w = WindCalculation_II::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterMenuCommand("MNUprov", nullptr);
    OfficeWindowTest::TearDown();
  }
  // The language file and the name the program knows the language by.
  static void LoadLanguage(const char* file, const char* name) {
    ASSERT_NO_FATAL_FAILURE(EnvelopeWindowTest::LoadLanguage(file));
    popt().Language().DefinedLanguage = name;
  }
  static WindCalculation_II* Open() {
    RegisterWindowMenuCommands();
    EXPECT_TRUE(RunMenuCommand("MNUprov"));
    WindCalculation_II* w = WindCalculation_II::Loaded();
    QApplication::processEvents();
    return w;
  }
  static void Type(QLineEdit* box, const char* text) { box->setText(QString::fromUtf8(text)); }
  static std::string Shown(const QLineEdit* box) { return box->text().toStdString(); }
  // The worked case: 50 Pa, 0.6 l/s per m² of 500 m², 900 m³, 300 m², a normal site, 10 m, 20 K.
  static void TypeWorkedCase(WindCalculation_II* w) {
    Type(w->Flow, "0.6");
    Type(w->PressureMeasurment, "50");
    Type(w->Surroundingarea, "500");
    Type(w->BuildinVolume, "900");
    Type(w->FloorArea, "300");
    w->AverageWind[1]->click();
    Type(w->Höjd, "10");
    Type(w->Temp, "20");
  }
  static void ClickWithMouse(QWidget* box) {
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    const QPointF global = box->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
  }

  std::vector<std::string> operations;
};

TEST_F(LeakTestWindow, OpensFromTheMenuWithTheRegulationStartValues) {
  const BvInput& bv = Bv();
  ASSERT_GT(bv.Bv_Totalyta, 0.0f);
  WindCalculation_II* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Luftläckage från provtryckning"));
  EXPECT_EQ(w->Startvalue->currentIndex(), 1);
  EXPECT_EQ(w->Startvalue->itemText(1), QString::fromUtf8("Värden enligt BBR 9:476"));
  EXPECT_FALSE(w->Vind_P->isVisible());
  EXPECT_EQ(Shown(w->Flow), "0.6");
  EXPECT_EQ(Shown(w->PressureMeasurment), "50");
  EXPECT_EQ(w->MyFlowSort->currentIndex(), 0);
  EXPECT_EQ(w->MyFlowSort->itemText(0), QString::fromUtf8("l/s och m² omslutningsarea"));
  for (auto* p : w->Part) {
    EXPECT_TRUE(p->isChecked());
    EXPECT_FALSE(p->isEnabled());
  }
  // Every part counts: the envelope area is the sum of the six areas, to one decimal.
  const double sum = static_cast<double>(bv.Bv_Wall(0, 0)) + bv.Bv_Wall(1, 0) + bv.Bv_Wall(2, 0) + bv.Bv_Wall(3, 0) +
                     bv.Bv_Roof.at(0) + bv.Bv_Base.at(0);
  EXPECT_NEAR(w->Surroundingarea->text().toDouble(), sum, 0.051);
  EXPECT_NEAR(w->Label11[6]->text().toDouble(), bv.Bv_Wall(0, 0), 0.051);
  EXPECT_NEAR(w->Label11[11]->text().toDouble(), bv.Bv_Base.at(0), 0.051);
  // The height from volume x storeys / floor area.
  EXPECT_NEAR(w->Höjd->text().toDouble(), static_cast<double>(bv.Bv_VOLYM) * bv.Bv_Floor.at(3) / bv.Bv_Totalyta, 0.051);
  EXPECT_EQ(w->BuildinVolume->text().toDouble(), bv.Bv_VOLYM);
  EXPECT_EQ(w->FloorArea->text().toDouble(), bv.Bv_Totalyta);
  // The north facade has its own name.
  EXPECT_EQ(w->Label11[3]->text(), QString::fromUtf8("Norr Fasad"));
  EXPECT_EQ(w->Label11[5]->text(), QString::fromUtf8("Platta mot mark"));
  EXPECT_NE(w->Result[1]->text(), QStringLiteral("?"));
  EXPECT_EQ(w->ok->text(), QStringLiteral("Ok")) << "it remembers the inputs: no Cancel";
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(LeakTestWindow, TheWorkedCaseShowsItsAirChangesAndACaseWithoutResultCannotBeStored) {
  WindCalculation_II* w = Open();
  ASSERT_NE(w, nullptr);
  TypeWorkedCase(w);
  // 3.6 · 32.32 / 900 = 0.129; 32.32 / 500 = 0.065; 3.6 · 49.05 / 900 = 0.196; 49.05 / 500 = 0.098.
  EXPECT_EQ(Shown(w->ResultatText[0]), "0.13");
  EXPECT_EQ(Shown(w->ResultatText[1]), "0.06");
  EXPECT_EQ(Shown(w->ResultatText[7]), "0.20");
  EXPECT_EQ(Shown(w->ResultatText[6]), "0.10");
  EXPECT_EQ(w->Result[1]->text(), QString::fromUtf8(" Luftflöde [l/s och m² omslutningsarea]"));
  EXPECT_EQ(w->Result[3]->text(), QString::fromUtf8(" Luftflöde [l/s Totalt]"));
  w->MyFlowSort->setCurrentIndex(1);
  EXPECT_EQ(w->Result[2]->text(), QString::fromUtf8(" Luftflöde [m³/h och m² Uppvärmd area]"));
  EXPECT_EQ(Shown(w->ResultatText[0]), "0.04");  // 3.6 times fewer: 0.0359
  EXPECT_EQ(Shown(w->ResultatText[1]), "0.06");  // the same flow, now in m³/h per m²

  // A flow below the limit: the captions ask, the wind boxes show 0 and the others stay.
  w->MyFlowSort->setCurrentIndex(0);
  Type(w->Flow, "0.00099");
  EXPECT_EQ(w->Result[1]->text(), QStringLiteral("?"));
  EXPECT_EQ(Shown(w->ResultatText[0]), "0.00");
  EXPECT_EQ(Shown(w->ResultatText[7]), "0.20");
  Bv().Bv_Leaking = 0.7f;
  QPointer<WindCalculation_II> alive(w);
  w->Command2->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(Bv().Bv_Leaking, 0.7f);
  EXPECT_TRUE(operations.empty());
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
  EXPECT_FALSE(Gone(alive));
  EXPECT_TRUE(w->isVisible());
}

TEST_F(LeakTestWindow, StoringPutsTheShownAirChangesIntoTheBuildingAndRunsTwice) {
  WindCalculation_II* w = Open();
  ASSERT_NE(w, nullptr);
  TypeWorkedCase(w);
  QPointer<WindCalculation_II> alive(w);
  w->Command2->click();
  EXPECT_TRUE(Gone(alive));
  EXPECT_EQ(Bv().Bv_Leaking, 0.13f);
  EXPECT_EQ(Bv().Bv_Leaking2, 0.20f);
  EXPECT_NEAR(Bv().Bv_Leakfakt, 12.0404, 1e-3);  // (0.20 / 0.13 - 1) / √20 · 100 = 0.53846 / 4.4721 · 100
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_EQ(operations, (std::vector<std::string>{"Provtryckningsvärden", "Provtryckningsvärden"}));
  // Storing remembers the inputs too.
  EXPECT_EQ(Bv().LeakTestInput.Stored, -1);
  EXPECT_EQ(Bv().LeakTestInput.Value.at(6), 500.0f);
}

TEST_F(LeakTestWindow, OkRemembersTheInputsForTheNextOpeningAndTheCloseBoxDoesNot) {
  WindCalculation_II* w = Open();
  ASSERT_NE(w, nullptr);
  w->Startvalue->setCurrentIndex(0);
  EXPECT_TRUE(w->Part[1]->isEnabled());
  w->Part[1]->click();  // east facade out
  w->MyFlowSort->setCurrentIndex(2);
  Type(w->Flow, "36");
  w->AverageWind[2]->click();
  Type(w->AverageWindValue, "7");
  Type(w->Höjd, "12.5");
  Type(w->Temp, "5");
  QPointer<WindCalculation_II> alive(w);
  // The close box first: nothing is remembered.
  w->close();
  EXPECT_TRUE(Gone(alive));
  EXPECT_EQ(Bv().LeakTestInput.Stored, 0);

  w = Open();
  ASSERT_NE(w, nullptr);
  w->Startvalue->setCurrentIndex(0);
  w->Part[1]->click();
  w->MyFlowSort->setCurrentIndex(2);
  Type(w->Flow, "36");
  w->AverageWind[2]->click();
  Type(w->AverageWindValue, "7");
  Type(w->Höjd, "12.5");
  Type(w->Temp, "5");
  alive = w;
  // The button that remembers says so: "Ok", never the "Avbryt" a user takes for "nothing stored".
  EXPECT_EQ(w->ok->text().toStdString(), popt().Language().Strings(286));
  EXPECT_NE(w->ok->text().toStdString(), popt().Language().Strings(287));
  w->ok->click();
  EXPECT_TRUE(Gone(alive));
  const LeakTestInputRecord& r = Bv().LeakTestInput;
  EXPECT_EQ(r.Stored, -1);
  EXPECT_EQ(r.Value.at(2), 36.0f);
  EXPECT_EQ(r.Value.at(3), 2.0f);
  EXPECT_EQ(r.Value.at(5), 7.0f);
  EXPECT_EQ(r.Value.at(7), 12.5f);
  EXPECT_EQ(r.Value.at(8), 5.0f);
  EXPECT_EQ(r.Choice.at(1), 0);
  EXPECT_EQ(r.Choice.at(2), -1);
  EXPECT_EQ(r.Choice.at(5), 0);  // Part(1)
  EXPECT_EQ(r.Choice.at(4), 1);
  // The remembered inputs go with the project; the building and the results are left alone.
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_TRUE(operations.empty());

  // The next opening: the remembered inputs over the start values, the model's volume and area.
  Bv().Bv_VOLYM = 4321.0f;
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Shown(w->Flow), "36");
  EXPECT_EQ(w->MyFlowSort->currentIndex(), 2);
  EXPECT_TRUE(w->AverageWind[2]->isChecked());
  EXPECT_FALSE(w->AverageWind[1]->isChecked());
  EXPECT_EQ(Shown(w->AverageWindValue), "7");
  EXPECT_EQ(Shown(w->Höjd), "12.5");
  EXPECT_EQ(Shown(w->Temp), "5");
  EXPECT_FALSE(w->Part[1]->isChecked());
  EXPECT_EQ(w->Label11[7]->text(), QStringLiteral("0"));
  EXPECT_TRUE(w->Part[0]->isChecked());
  EXPECT_EQ(Shown(w->BuildinVolume), "4321");
}

TEST_F(LeakTestWindow, TheSlabBoxAsksBeforeItChangesTheBuilding) {
  Bl().Bl_FloorInEnvelope = 1;
  WindCalculation_II* w = Open();
  ASSERT_NE(w, nullptr);
  w->Startvalue->setCurrentIndex(0);
  w->show();
  ASSERT_TRUE(w->Part[5]->isChecked());
  boxes.QueueAnswer(vbYes);
  ClickWithMouse(w->Part[5]);
  EXPECT_FALSE(w->Part[5]->isChecked());
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Vill du lagra detta värde för byggnaden?");
  EXPECT_EQ(boxes.Records()[0].title, "Fråga");
  EXPECT_EQ(boxes.Records()[0].buttons, vbYesNo);
  EXPECT_EQ(Bl().Bl_FloorInEnvelope, 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  // No leaves the building's flag while the box keeps its new state.
  Pv().Pv_ChangeTime = 0;
  boxes.QueueAnswer(vbNo);
  ClickWithMouse(w->Part[5]);
  EXPECT_TRUE(w->Part[5]->isChecked());
  EXPECT_EQ(Bl().Bl_FloorInEnvelope, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
  // Any other box asks nothing.
  const std::size_t asked = boxes.MsgBoxCount();
  ClickWithMouse(w->Part[4]);
  EXPECT_EQ(boxes.MsgBoxCount(), asked);
}

// Both languages start from the regulation's test figures on the building's whole envelope: the
// envelope area is the sum of the four facades, the roof and the slab the project holds, and the
// air changes follow from it (none of the English window's figures is 0).
TEST_F(LeakTestWindow, BothLanguagesStartFromTheWholeEnvelopeAtTheTestFiguresAndScreenshots) {
  for (const auto& [file, name] : {std::pair{"svenska", "Svenska"}, std::pair{"english", "English"}}) {
    SCOPED_TRACE(file);
    LoadLanguage(file, name);
    WindCalculation_II* w = Open();
    ASSERT_NE(w, nullptr);
    const bool swedish = std::string(file) == "svenska";
    EXPECT_FALSE(w->Vind_P->isVisible());
    EXPECT_EQ(w->Startvalue->currentIndex(), 1);
    EXPECT_FALSE(w->Part[0]->isEnabled());
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(w->Part[static_cast<std::size_t>(i)]->isChecked()) << i;
    const BvInput& bv = Bv();
    const double envelope = static_cast<double>(bv.Bv_Wall(0, 0)) + bv.Bv_Wall(1, 0) + bv.Bv_Wall(2, 0) + bv.Bv_Wall(3, 0) +
                            bv.Bv_Roof.at(0) + bv.Bv_Base.at(0);
    ASSERT_GT(envelope, 0.0);
    EXPECT_NEAR(QString(w->Surroundingarea->text()).replace(',', '.').toDouble(), envelope, 0.05);
    EXPECT_GT(QString(w->ResultatText[0]->text()).replace(',', '.').toDouble(), 0.0);
    if (!swedish) {
      EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Air leakage from pressure test"));
      EXPECT_EQ(w->Label11[2]->text(), QString::fromUtf8("West facade"));
      // The flow's units joined by the language's word, not the Swedish "och".
      EXPECT_TRUE(w->MyFlowSort->itemText(0).startsWith(QString::fromUtf8("l/s and m² "))) << w->MyFlowSort->itemText(0).toStdString();
      EXPECT_TRUE(w->MyFlowSort->itemText(1).startsWith(QString::fromUtf8("m³/h and m² "))) << w->MyFlowSort->itemText(1).toStdString();
      // The results' headings join them alike.
      for (int i = 1; i <= 2; ++i) {
        const QString heading = w->Result[static_cast<std::size_t>(i)]->text();
        EXPECT_TRUE(heading.contains(QString::fromUtf8(" and m² ")) && !heading.contains(QStringLiteral(" och ")))
            << heading.toStdString();
      }
    }
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("WindCalculation_II_%1.png").arg(file))));
    w->Command1->click();
    EXPECT_TRUE(w->BBRTEXTShow->isVisible());
    EXPECT_FALSE(w->BBRTEXT->text().isEmpty());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("WindCalculation_II_text_%1.png").arg(file))));
    w->textq->click();
    EXPECT_FALSE(w->BBRTEXTShow->isVisible());
    delete w;
  }
}

}  // namespace
}  // namespace qn7::gui
