// The heat balance at outdoor temperatures as a window. Its only opener, the preview of the data
// export's curve export, is not in the program yet, so the test fills the window as that opener
// does and reads it back through its controls.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "gui/platform/qt_chart_control.h"
#include "gui/shots.h"
#include "gui/results/figures/show_detailed_day.h"
#include "gui/event_wait.h"
#include "model/run/run_tables.h"
#include "platform/chart_control.h"
#include "runtime/convert.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

class GuiShowDetailedDay : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    window = new ShowDetailedDay;
    DetailedDayTable& t = window->Table();
    t.XStart = 0;
    t.XStop = 3;
    t.YStop = 5;
    window->RedimData();
    const char* heads[] = {"Temp", "", "Sol", "Värme", "", "Sol", "Värme"};
    for (int y = 0; y <= 6; ++y) t.SetHeadermatrix(0, y, heads[y]);
    for (int r = 1; r <= 3; ++r) {
      t.SetDataMatrix(0, r, 1, static_cast<Single>(-10 + 5 * r));
      t.SetDataMatrix(0, r, 4, static_cast<Single>(-11 + 5 * r));
      for (int k = 1; k <= 2; ++k) {
        t.SetDataMatrix(0, r, 1 + k, static_cast<Single>(10 * r + k));
        t.SetDataMatrix(0, r, 4 + k, static_cast<Single>(100 * r + k));
      }
    }
    window->WhereInDiagram->setText(QStringLiteral("Vald temperatur"));
    window->show();
  }
  void TearDown() override {
    delete window;
    StateTest::TearDown();
  }
  // The deferred drawing, 100 ms after the load or an option's click.
  void WaitForTheDrawing() {
    // What the drawing draws, not how long the window waits before it: its tick at once.
    if (window->Timer->isActive()) {
      ASSERT_TRUE(test::WaitForTimeoutNow(window->Timer));
    }
    QApplication::processEvents();
  }
  ChartGrid Drawn() const { return window->EnergyBalanceChart->ChartData(); }

  ShowDetailedDay* window = nullptr;
};

TEST_F(GuiShowDetailedDay, ThePartOfDayOptionsRedrawTheSeriesAndAPointOpensTheSideTable) {
  WaitForTheDrawing();
  ASSERT_EQ(Drawn().Cols(), 5);  // day and night: four series
  EXPECT_EQ(CStr(Drawn().At(0, 1)), "Sol dag");
  EXPECT_EQ(CStr(Drawn().At(0, 4)), "Värme natt");
  EXPECT_EQ(CStr(Drawn().At(1, 0)), "-5.0 C");
  EXPECT_FALSE(window->TableBack->isVisible());

  window->DayPeriod[3]->click();
  WaitForTheDrawing();
  ASSERT_EQ(Drawn().Cols(), 3);
  EXPECT_EQ(CDbl(Drawn().At(2, 2)), 22 + 202);  // day plus night of row 2, curve 2

  window->DayPeriod[2]->click();
  WaitForTheDrawing();
  EXPECT_EQ(CStr(Drawn().At(1, 0)), "-6.0 C");  // the night block's labels
  EXPECT_EQ(CDbl(Drawn().At(3, 1)), 301);

  // A bar chosen: its number in Text1 and the side table open; the series as a whole: its name.
  window->EnergyBalanceChart->Fire(ChartEvent{.kind = ChartEvent::Kind::PointSelected, .series = 1, .point = 2});
  EXPECT_EQ(window->Text1->text(), QStringLiteral("2"));
  EXPECT_TRUE(window->ViewTable->isChecked());
  EXPECT_TRUE(window->TableBack->isVisible());
  EXPECT_EQ(window->HeadLine->text(), QString::fromUtf8("Effekter för dagnr = 2 i W/m²"));
  EXPECT_EQ(window->DataT[0]->text(), QStringLiteral("Totalt"));
  const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
  QDir().mkpath(shots);
  EXPECT_TRUE(SaveShot(window->grab(), shots + "/ShowDetailedDay_svenska.png"));
  window->EnergyBalanceChart->Fire(ChartEvent{.kind = ChartEvent::Kind::SeriesSelected, .series = 2});
  EXPECT_FALSE(window->TableBack->isVisible());
  EXPECT_TRUE(window->Text1->text().isEmpty());
  EXPECT_EQ(window->SerieShow->text(), QString::fromUtf8("Värme"));
}

}  // namespace
}  // namespace qn7::gui
