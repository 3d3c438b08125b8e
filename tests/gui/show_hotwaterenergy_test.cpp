// The hot-water table window from the detailed hot-water dialog's "Visa detaljerat resultat" on the
// office type building after a run: the three shares of the year add up to the whole year, the
// cells sit where the season, kind of day and part of day put them, rows not written stay
// hidden; a screenshot.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "gui/shots.h"
#include "gui/dialogs/loads/hot_water_ii_form.h"
#include "gui/modal_driver.h"
#include "gui/platform/window_registry.h"
#include "gui/results/figures/show_hotwaterenergy.h"
#include "model/loads/hot_water_class.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/number_input.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"
#include "support/working_day_all_week.h"

namespace qn7::gui {
namespace show_hotwaterenergy_test {

class GuiShowHotwaterenergy : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    links_ = hotWaterIIWindowLinks();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    test::WorkingDayAllWeek();
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    runDriverHook() = [](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {};
    HotWater_Class& h = hotWater();
    h.Menu = 1;
    h.DetaledInputs = 1;
    h.HotWatertemp = 55;
    h.ColdWaterTempSummer = h.ColdWaterTempWinter = 8;
    h.Consume = 20;
    h.ConsumeSort = 1;
    h.SommerTemp = 14;
    h.WinterTemp = 0;
    h.PartSummerTime = 50;
    h.PartWeekendTime = static_cast<Single>(200.0 / 7);
    h.PartNightTime = static_cast<Single>(1400.0 / 24);
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "ShowHotwaterenergy") delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runDriverHook() = nullptr;
    hotWaterIIWindowLinks() = links_;
    StateTest::TearDown();
  }
  static double Shown(QLabel* l) { return NumValue(std::string_view(l->text().toStdString())).ToDouble(); }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  HotWaterIIWindowLinks links_;
};

TEST_F(GuiShowHotwaterenergy, TheDetailedResultButtonShowsTheFilledTable) {
  InstallHotWaterEnergyTableLink();
  QPointer<ShowHotwaterenergy> table;
  test::ModalDriver<HotWater_II_Form> driver([&](HotWater_II_Form* d) {
    QPushButton* button = nullptr;
    for (QPushButton* b : d->findChildren<QPushButton*>("ShowCop")) button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    table = OpenWindow<ShowHotwaterenergy>("ShowHotwaterenergy");
    for (QPushButton* b : d->findChildren<QPushButton*>("Cancel")) b->click();
  });
  HotWater_II_Form::ShowModal();
  EXPECT_FALSE(driver.TimedOut());
  ASSERT_FALSE(table.isNull());
  EXPECT_EQ(table->windowTitle(), QStringLiteral("Varmvatten"));
  EXPECT_EQ(table->windowModality(), Qt::ApplicationModal);
  // Row 6: the year's shares below the winter limit (summer group's holiday night, Data_14),
  // above the summer limit (winter group, Data_5) and between (the year group, Data_23).
  QLabel* above = table->Data[4][6];
  QLabel* below = table->Data[13][6];
  QLabel* between = table->Data[22][6];
  for (QLabel* l : {above, below, between}) EXPECT_TRUE(l->isVisibleTo(table));
  EXPECT_NEAR(Shown(above) + Shown(below) + Shown(between), 1.0, 0.016);
  EXPECT_GT(Shown(between), 0);
  // Mode 2 of the winter season: blue with white text.
  EXPECT_TRUE(above->styleSheet().contains(QStringLiteral("#0000ff"))) << above->styleSheet().toStdString();
  // Row 7 has no heading and two cells (winter and summer, mean, night): the rest stays hidden.
  EXPECT_FALSE(table->Descrp[7]->isVisibleTo(table));
  EXPECT_FALSE(table->Data[0][7]->isVisibleTo(table));
  EXPECT_TRUE(table->Data[7][7]->isVisibleTo(table));
  EXPECT_TRUE(table->Descrp[0]->isVisibleTo(table));
  EXPECT_EQ(table->Descrp[0]->text(), QString::fromUtf8("Fördelning"));
  EXPECT_TRUE(table->SuperHeadLabel[1]->text().startsWith(QString::fromUtf8("När utetemp är under 0")));
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  table->adjustSize();
  EXPECT_TRUE(SaveShot(table->grab(), shots.filePath("ShowHotwaterenergy.png")));
  // A wrong index is told and writes nothing.
  boxes.Clear();
  table->SetData(0, 3, 0, 0, 1, 2.0);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Cant access index for WeekData 3"}));
  table->SetHead(10, 1, "x");
  EXPECT_EQ(boxes.Prompts().back(), "Cant access row 10");
}

}  // namespace show_hotwaterenergy_test
}  // namespace qn7::gui
