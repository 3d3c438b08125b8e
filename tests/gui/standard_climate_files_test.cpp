// The site look-up window on the office type building, opened from the developer test window's
// "StandardClimateFiles": modes, county then locality, a map click marking the point, nothing of
// the project changed; screenshots in Swedish and English.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "gui/app/grunden.h"
#include "gui/shots.h"
#include "gui/dialogs/climate/standard_climate_files.h"
#include "gui/shipped_office_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/layout_scale.h"
#include "gui/test_window_entry.h"
#include "model/input/pv_input.h"
#include "settings/main_window_services.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {
namespace standard_climate_files {

constexpr int kLookupEntry = 3;

class GuiStandardClimateFiles : public test::ShippedOfficeWindowTest {
 protected:
  void TearDown() override {
    opened_.DeleteOpenedSince();
    ShippedOfficeWindowTest::TearDown();
  }
  test::OpenWindowsBefore opened_;
};

TEST_F(GuiStandardClimateFiles, LooksUpByCountyAndByMapAndChangesNothing) {
  const double stamp = Pv().Pv_ChangeTime;
  ASSERT_TRUE(test::ClickTestWindowEntry(kLookupEntry, "StandardClimateFiles"));
  StandardClimateFiles* w = Settled(StandardClimateFiles::Loaded());
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  ASSERT_EQ(w->Combo1->count(), 4);
  EXPECT_EQ(w->Combo1->currentIndex(), 0);
  ASSERT_GT(w->List1[0]->count(), 100);
  EXPECT_EQ(w->List1[0]->currentRow(), 0);
  EXPECT_NE(w->Label1->text(), QString("Label1"));
  EXPECT_FALSE(w->List1[1]->isVisible());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("StandardClimateFiles_svenska.png")));

  w->Combo1->setCurrentIndex(2);
  EXPECT_TRUE(w->List1[1]->isVisible());
  EXPECT_EQ(w->List1[0]->height(), LayoutPixels(2400));
  w->List1[0]->setCurrentRow(3);
  ASSERT_GT(w->List1[1]->count(), 0);
  w->List1[1]->setCurrentRow(0);
  const Long chosen = w->logic().ShownRecord;
  ASSERT_GT(chosen, 0);
  // The description of the record, one line each: place, county, locality, latitude, longitude
  // and post code.
  const QString info = QString::fromStdString(w->logic().table().GetInfo(static_cast<Integer>(chosen)));
  EXPECT_EQ(w->Label1->text(), QString(info).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  EXPECT_EQ(w->Label1->text().split(QLatin1Char('\n')).size(), 6);

  // A click on the map near Kiruna picks the nearest locality.
  const RecordingCanvas& c = w->Picture1->canvas();
  const double x = LookupMapX(67.85, 20.23);
  const QPointF at(c.ToTwipsX(x) / c.TwipsPerPixelX(), c.ToTwipsY(67.85) / c.TwipsPerPixelY());
  QMouseEvent press(QEvent::MouseButtonPress, at, w->Picture1->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->Picture1, &press);
  EXPECT_NE(w->logic().ShownRecord, chosen);
  EXPECT_GT(w->logic().table().GetLatitude(static_cast<Integer>(w->logic().ShownRecord)), 66.0f);
  LoadLanguage("english");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("StandardClimateFiles_english.png")));
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
}

}  // namespace standard_climate_files
}  // namespace
}  // namespace qn7::gui
