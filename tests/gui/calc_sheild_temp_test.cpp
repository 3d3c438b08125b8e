// The facade surface temperature calculator on the office type building: opened as the developer
// test window's entry opens it, its worked opening figures, a typed wind recalculating at once,
// the decimal comma, the three lists, the rows without a base material, the yearly mode over a
// hand-made climate year, the project left untouched, and screenshots.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "gui/dialogs/building/calc_sheild_temp.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/window_registry.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/pv_input.h"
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

class GuiCalcSheildTemp : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    Pv().Pv_ChangeTime = 0;
    appState().Pl_InputChanged = false;
    // The program has its site table from the start; here it reports the test years it lacks.
    MyClimate().D();
    boxes_.Clear();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<CalcSheildTemp*>(w) != nullptr) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  // Opened as the developer test window's entry "Ytvärme på fasad" opens it.
  static CalcSheildTemp* Open() {
    CalcSheildTemp* w = CalcSheildTemp::ShowModeless();
    QApplication::processEvents();
    return w;
  }
  static std::string Texts(const CalcSheildTemp* w, int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) s += (i > from ? " " : "") + w->ResText[i]->text().toStdString();
    return s;
  }
  void ExpectProjectUntouched() const {
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
    EXPECT_FALSE(appState().Pl_InputChanged);
    EXPECT_EQ(runs, 0);
  }
  // Every day alike: 10..13 h sunny (394.6667 W/m2 in two parts) in 0 °C air with wind 1.68,
  // 14..15 h sunny but at 17 °C with wind 1, the rest dark with wind 9 and a daily mean that
  // moves over a 40-day cycle (a year allows at most 100 days of one daily mean).
  void ReadProjectClimateYear() {
    std::string s = "Test year\r\nSite;Lat;Long\r\nname;m;d;h;a;b;T;RH;W;c;R1;R2\r\n";
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int day = 0;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= kDays[m - 1]; ++d, ++day)
        for (int h = 0; h < 24; ++h) {
          const std::string at =
              "Stn;" + std::to_string(m) + ";" + std::to_string(d) + ";" + std::to_string(h) + ";x;x;";
          if (h >= 10 && h <= 13)
            s += at + "0;80;1.68;x;194.6667;200\r\n";
          else if (h == 14 || h == 15)
            s += at + "17;80;1;x;300;0\r\n";
          else
            s += at + std::to_string(-5 - day % 40) + ";80;9;x;0;0\r\n";
        }
    const fs::path file = folder_.path() / "year.csv";
    test::WriteFile(file, s);
    MyClimate().D().SVEBYFIL().ReadHourFile(file.string(), ",");
  }

  // The name this suite's checks know the scripted boxes by.
  ScriptedMessageBoxes& boxes_ = boxes;
};

TEST_F(GuiCalcSheildTemp, OpensOnClearGlassWithTheWorkedFiguresAndRecalculatesOnTyping) {
  QPointer<CalcSheildTemp> w = Open();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Fasadens yttemperatur"));
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(CalcSheildTemp::ShowModeless(), w.data());
  EXPECT_EQ(WindowRegistry::Instance().Find(QString::fromUtf8(kCalcSheildTempName)), w.data());
  EXPECT_TRUE(w->Basmaterial[0]->isChecked());
  EXPECT_TRUE(w->Option1[0]->isChecked());
  ASSERT_EQ(w->List1->count(), 20);
  EXPECT_EQ(w->List1->currentRow(), 0);
  EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("Klarglas"));
  EXPECT_EQ(w->List1->item(9)->text(), QString::fromUtf8("Stål"));

  // Sunlit windward, side, leeward; shaded the same; (sunlit - shaded) x U of the shown figures.
  EXPECT_EQ(Texts(w, 0, 2), "10.87 10.81 10.00");
  EXPECT_EQ(Texts(w, 3, 5), "10.34 10.31 10.00");
  EXPECT_EQ(Texts(w, 6, 8), "0.53 0.50 0.00");
  EXPECT_EQ(w->Label3->text(), QString::fromUtf8("[yttemp(solbelyst) - yttemp(skuggad)] * U-värde"));
  // No climate year read: no sunlit hour.
  EXPECT_EQ(w->Label2->text(), QString::fromUtf8("Medelvind är 0.00 m/s"));

  // At wind 2 the leeward face is no longer held at the air temperature.
  Type(w->OutDoorTemp[3], "2");
  EXPECT_EQ(w->ResText[2]->text(), QStringLiteral("12.36"));
  EXPECT_EQ(w->ResText[5]->text(), QStringLiteral("10.90"));
  // 12.36 - 10.90 = 1.46 at U 1.
  EXPECT_EQ(w->ResText[8]->text(), QStringLiteral("1.46"));
  ExpectProjectUntouched();
  EXPECT_TRUE(boxes_.Prompts().empty()) << (boxes_.Prompts().empty() ? "" : boxes_.Prompts()[0]);
}

TEST_F(GuiCalcSheildTemp, ShowsAndReadsBackTheDecimalComma) {
  ScopedLocaleSigns comma{swedishLocaleSigns()};
  QPointer<CalcSheildTemp> w = Open();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(Texts(w, 0, 2), "10,87 10,81 10,00");
  EXPECT_EQ(Texts(w, 6, 8), "0,53 0,50 0,00");
  // A typed comma reads as the decimal sign: wind 2,0 is wind 2.
  Type(w->OutDoorTemp[3], "2,0");
  EXPECT_EQ(w->ResText[2]->text(), QStringLiteral("12,36"));
  EXPECT_EQ(w->ResText[8]->text(), QStringLiteral("1,46"));
}

TEST_F(GuiCalcSheildTemp, TheListsComputeWithTheBaseMaterialOfTheRowsPosition) {
  QPointer<CalcSheildTemp> w = Open();
  ASSERT_FALSE(w.isNull());
  w->List1->setCurrentRow(4);
  EXPECT_EQ(w->List1->item(4)->text(), QStringLiteral("Tegel Gul"));
  const std::string brick = Texts(w, 0, 8);
  EXPECT_NE(brick, "10.87 10.81 10.00 10.34 10.31 10.00 0.53 0.50 0.00");

  w->Basmaterial[2]->click();
  ASSERT_EQ(w->List1->count(), 1);
  EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("spruce tangential"));
  EXPECT_EQ(w->List1->currentRow(), 0);
  EXPECT_EQ(Texts(w, 0, 8), "10.87 10.81 10.00 10.34 10.31 10.00 0.53 0.50 0.00");

  w->Basmaterial[1]->click();
  ASSERT_EQ(w->List1->count(), 133);
  EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("aluminium 24st polerad"));
  EXPECT_EQ(w->List1->item(132)->text(), QStringLiteral("zink polerad"));
  w->List1->setCurrentRow(4);
  EXPECT_EQ(Texts(w, 0, 8), brick);

  // Row 21 has no base material behind its position: every box shows "-", and so in one year.
  w->List1->setCurrentRow(20);
  EXPECT_EQ(Texts(w, 0, 8), "- - - - - - - - -");
  w->Option1[1]->click();
  EXPECT_EQ(Texts(w, 0, 8), "      - - -");
  w->List1->setCurrentRow(19);
  EXPECT_EQ(w->ResText[6]->text(), QStringLiteral("0.00 kWh/m2"));
  EXPECT_TRUE(boxes_.Prompts().empty()) << (boxes_.Prompts().empty() ? "" : boxes_.Prompts()[0]);
  ExpectProjectUntouched();
}

TEST_F(GuiCalcSheildTemp, OneYearSumsThePowerOverTheProjectClimateYear) {
  ReadProjectClimateYear();
  QPointer<CalcSheildTemp> w = Open();
  ASSERT_FALSE(w.isNull());
  // (4 x 1.68 + 2 x 1) / 6 = 1.4533 over the six sunlit hours of a day.
  EXPECT_EQ(w->Label2->text(), QString::fromUtf8("Medelvind är 1.45 m/s"));

  w->List1->setCurrentRow(7);  // Betong absorbs 0.75 x 0.5 = 0.375 of the sun
  Type(w->OutDoorTemp[1], "0");
  w->Option1[1]->click();
  EXPECT_EQ(Texts(w, 0, 5), "     ");
  EXPECT_EQ(w->Label3->text(), QString::fromUtf8("ändrad energi på ett år"));
  for (int i = 6; i <= 8; ++i) EXPECT_TRUE(w->ResText[i]->text().endsWith(QStringLiteral(" kWh/m2"))) << i;
  // Leeward: 0.375 x 394.6667 = 148 = 2 x 16^0.25 + (1.5 x 2 + 5) x 16 + 16 x U 1 closes 16 K
  // above the 0 °C air; shaded, one last step (0.0061 K) above it; over 365 x 4 hours
  // 1460 x 15.9939 = 23351 Wh = 23.35 kWh, each hour within a last step (1460 x 0.0061 = 9 Wh).
  const double leeward = w->ResText[8]->text().chopped(7).toDouble();
  EXPECT_NEAR(leeward, 23.35, 0.015);
  // The typed sun and outdoor temperature do not enter this mode.
  Type(w->OutDoorTemp[4], "0");
  Type(w->OutDoorTemp[0], "30");
  EXPECT_NEAR(w->ResText[8]->text().chopped(7).toDouble(), leeward, 1e-9);

  w->Option1[0]->click();
  for (int i = 0; i <= 8; ++i) EXPECT_FALSE(w->ResText[i]->text().isEmpty()) << i;
  EXPECT_FALSE(w->ResText[6]->text().endsWith(QStringLiteral("kWh/m2")));
  ExpectProjectUntouched();
}

TEST_F(GuiCalcSheildTemp, ScreenshotsInSwedishAndEnglish) {
  ReadProjectClimateYear();
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    QPointer<CalcSheildTemp> w = Open();
    ASSERT_FALSE(w.isNull());
    // Its own texts, in the language in use.
    const bool english = std::string(language) == "english";
    EXPECT_EQ(w->Label1[0]->text(), english ? QStringLiteral("Sunlit facade") : QStringLiteral("Solbelyst fasad"));
    EXPECT_EQ(w->OutDoorTempL[4]->text(), english ? QStringLiteral("Solar radiation") : QString::fromUtf8("Solstrålning"));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("CalcSheildTemp_%1.png").arg(language))));
    w->Option1[1]->click();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("CalcSheildTemp_year_%1.png").arg(language))));
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
  }
}

}  // namespace
}  // namespace qn7::gui
