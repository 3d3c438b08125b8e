// The heat-production window on the office type building after a real run: its unit rows and sums
// against the heat supply's stored year sums worked per m² by hand, the chart choice kept in the
// settings; screenshots in Swedish and English.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/window_registry.h"
#include "gui/results/figures/result_co_energy.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/std_lang_class.h"

namespace qn7::gui {
namespace result_co_energy_test {

class GuiResultCoEnergy : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "ResultCoEnergy") delete w;
    OfficeWindowTest::TearDown();
  }
  static QLabel* Label(QWidget* w, const char* name, int index = -1) {
    for (QLabel* l : w->findChildren<QLabel*>(name))
      if (index < 0 || l->property("Index").toInt() == index) return l;
    return nullptr;
  }
  static double Leading(QLabel* l) { return NumValue(std::string_view(l->text().toStdString())).ToDouble(); }
};

TEST_F(GuiResultCoEnergy, UnitRowsAndSumsAreTheSuppliesYearSumsPerSquareMetre) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
    ResultCoEnergy* w = ResultCoEnergy::ShowModeless();
    ASSERT_NE(w, nullptr);
    Settle(w);
    const Primärenergi& supply = *MyPrimEnergy();
    const double area = Bv().Bv_Totalyta;
    ASSERT_GE(supply.UnitNr, 1);
    ASSERT_GT(area, 0);
    // Unit rows: one per unit, the tenth row's place stays hidden.
    // The unit is named as the Swedish catalogue names district heating: in English the English name.
    ASSERT_EQ(supply.Unit(1).Name, "Fjärrvärme");
    EXPECT_EQ(Label(w, "DescriptLab1", 0)->text().toStdString(), language[0] == 's' ? "Fjärrvärme" : "District heating");
    EXPECT_EQ(Label(w, "DescriptLab1", supply.UnitNr)->isVisible(), supply.UnitNr < 9 ? false : true);
    // All uses produced: the year sum of every unit, kWh * 1000 / m², whole Wh/m² above 10.
    double produced = 0;
    for (Integer u = 1; u <= supply.UnitNr; ++u) produced += supply.Energy(0, 0, 2, u) * 1000.0 / area;
    ASSERT_GT(produced, 10);
    EXPECT_NEAR(Leading(Label(w, "ValueSum1s")), produced, 0.51 + produced * 1e-6);
    const double first = supply.Energy(0, 1, 2, 1) * 1000.0 / area;
    if (first >= 10) {
      EXPECT_NEAR(Leading(Label(w, "ValueR1", 0)), first, 0.51 + first * 1e-6);
    }
    // The cost of unit 1's fuel bought, at its price, per m².
    const double cost = supply.Energy(0, 0, 3, 1) / area * supply.Unit(1).Price.Value();
    if (cost >= 10 && cost < 1000) {
      EXPECT_NEAR(Leading(Label(w, "ValueSum3", 0)), cost, 0.051 + cost * 1e-6);
    }
    EXPECT_EQ(Label(w, "Underprod", 0)->isVisible(), !supply.OkCalc);
    EXPECT_EQ(w->PrimEnergyMessage->text(), Text(supply.OkCalc ? 4331 : 4335));
    // After the activation the sum headings carry their tag's text.
    EXPECT_EQ(Label(w, "DescriptLab1Sum", 0)->text(), Text(4387));
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ResultCoEnergy_%1.png").arg(language))));
    // The chart choice is kept in the settings.
    w->Graf[3]->click();
    EXPECT_EQ(popt().Precentation_Mode_PE, 3);
    w->Graf[1]->click();
    EXPECT_EQ(popt().Precentation_Mode_PE, 1);
    // One instance: a second opening brings the same window forward.
    EXPECT_EQ(ResultCoEnergy::ShowModeless(), w);
    QPointer<ResultCoEnergy> gone(w);
    w->Cancel->click();
    EXPECT_TRUE(Gone(gone));
  }
}

}  // namespace result_co_energy_test
}  // namespace qn7::gui
