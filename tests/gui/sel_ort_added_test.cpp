// The added climate file window opened from the developer test window's "Egen klimatfil": the
// folder's files, the full name under the pointer, the reference site, OK storing only the
// source and the folder; screenshots in Swedish and English.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gui/app/grunden.h"
#include "gui/shots.h"
#include "gui/dialogs/climate/sel_ort_added.h"
#include "gui/shipped_office_fixture.h"
#include "gui/test_window_entry.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "settings/main_window_services.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {
namespace sel_ort_added {

constexpr int kAddedEntry = 29;

class GuiSelOrtAdded : public test::ShippedOfficeWindowTest {
 protected:
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    std::filesystem::create_directories(folder_.path() / "added");
    for (const char* f : {"Lund 2023.csv", "Malmö 2023.csv"}) std::ofstream(folder_.path() / "added" / f) << "x";
    popt().CustomCimate_Dir = (folder_.path() / "added").string();
    popt().CustomCimate_Source = 0;
  }
  void TearDown() override {
    opened_.DeleteOpenedSince();
    ShippedOfficeWindowTest::TearDown();
  }
  test::OpenWindowsBefore opened_;
};

TEST_F(GuiSelOrtAdded, ListsTheFolderShowsNamesAndStoresTheSourceOnly) {
  const double stamp = Pv().Pv_ChangeTime;
  ASSERT_TRUE(test::ClickTestWindowEntry(kAddedEntry, "Egen klimatfil"));
  Sel_ort_Added* w = Settled(Sel_ort_Added::Loaded());
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  ASSERT_EQ(w->Filer_ListBox->count(), 2);
  EXPECT_TRUE(w->Source_Option[0]->isChecked());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("Sel_ort_Added_svenska.png")));
  // The pointer on the second line shows that file's name.
  const int line = w->Filer_ListBox->fontMetrics().height();
  w->Filer_ListBox_MouseMove(line + line / 2);
  EXPECT_TRUE(w->Filename_Full->isVisible());
  EXPECT_EQ(w->Filename_Full->text(), w->Filer_ListBox->item(1)->text());
  // Workbook mode finds no spreadsheet here: it says so and goes back to the folder.
  w->Source_Option[1]->setChecked(true);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_TRUE(w->Source_Option[0]->isChecked());
  w->FetchRef->click();
  ASSERT_GT(w->FetchStandardRef_List->count(), 100);
  w->FetchStandardRef_List->setCurrentRow(0);
  w->FetchStandardRef_Ok->click();
  EXPECT_FALSE(w->RefSite_TextBox->text().isEmpty());
  LoadLanguage("english");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("Sel_ort_Added_english.png")));
  w->Dir_TextBox->setText(QString::fromStdString((folder_.path() / "other").string()));
  EXPECT_EQ(w->Filer_ListBox->count(), 0);
  QPointer<Sel_ort_Added> open(w);
  w->ok->click();
  EXPECT_TRUE(Gone(open));
  EXPECT_EQ(popt().CustomCimate_Dir, (folder_.path() / "other").string());
  EXPECT_EQ(popt().CustomCimate_Source, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
}

// A position that is no place on the globe is named at OK: the window stays open with the box
// selected and the settings keep the folder; a blank position, or one on the globe, passes.
TEST_F(GuiSelOrtAdded, OkRefusesAPositionThatIsNoPlaceOnTheGlobe) {
  const std::string folder = popt().CustomCimate_Dir;
  ASSERT_TRUE(test::ClickTestWindowEntry(kAddedEntry, "Egen klimatfil"));
  QPointer<Sel_ort_Added> w(Settled(Sel_ort_Added::Loaded()));
  ASSERT_FALSE(w.isNull());
  struct Case {
    const char* latitude;
    const char* longitude;
    RangedField refused;
  };
  const Case cases[] = {
      {"abc", "13", RangedField::SiteLatitude},   {"-90,5", "13", RangedField::SiteLatitude},
      {"1e30", "", RangedField::SiteLatitude},    {"55,7", "180,5", RangedField::SiteLongitude},
      {"55.7", "x", RangedField::SiteLongitude},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.latitude) + " / " + c.longitude);
    w->Lat_TextBox->setText(QString::fromUtf8(c.latitude));
    w->Long_TextBox->setText(QString::fromUtf8(c.longitude));
    w->Dir_TextBox->setText(QString::fromStdString((folder_.path() / "other").string()));
    const std::size_t prompts = boxes.Prompts().size();
    w->ok->click();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
    EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(c.refused))), std::string::npos) << boxes.Prompts().back();
    QLineEdit* named = c.refused == RangedField::SiteLatitude ? w->Lat_TextBox : w->Long_TextBox;
    EXPECT_EQ(named->selectedText(), named->text());
    EXPECT_EQ(popt().CustomCimate_Dir, folder);
  }
  w->Lat_TextBox->setText(QStringLiteral("55,7"));
  w->Long_TextBox->clear();
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(popt().CustomCimate_Dir, (folder_.path() / "other").string());
}

}  // namespace sel_ort_added
}  // namespace
}  // namespace qn7::gui
