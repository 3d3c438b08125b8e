// The design outdoor temperature window on the office type building, opened from the main
// menu's "DVUT": it opens on the project climate's locality with 4 days, shows what the lists
// choose, comes to the front with the user's choices when opened again, reads the project's site
// anew after closing, and leaves the project untouched.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/climate/dim_utetemp_form.h"
#include "gui/envelope_window_fixture.h"
#include "model/climate/climate_class.h"
#include "model/climate/getdvut_class.h"
#include "model/input/pv_input.h"
#include "runtime/format.h"

namespace qn7::gui {
namespace {
namespace dim_utetemp_form {

class GuiDimUtetemp : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    OpenOffice();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    if (DimUtetemp_Form* w = DimUtetemp_Form::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  static DimUtetemp_Form* Open() {
    EXPECT_TRUE(RunMenuCommand("mnu_dvut"));
    return Settled(DimUtetemp_Form::Loaded());
  }
};

TEST_F(GuiDimUtetemp, OpensOnTheProjectSiteShowsChoicesAndChangesNothing) {
  const GETDVUT_Class table;
  const std::string site = MyClimate().Name;
  const int row = table.GetOrtNr(site);
  const double stampBefore = Pv().Pv_ChangeTime;
  DimUtetemp_Form* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  ASSERT_EQ(w->Orter_List->count(), 310);
  EXPECT_EQ(w->Orter_List->item(0)->text(), QString::fromUtf8("Abisko"));
  ASSERT_EQ(w->AntDag_List->count(), 12);
  EXPECT_EQ(w->AntDag_List->item(0)->text(), QString::fromUtf8("1 dag"));
  EXPECT_EQ(w->AntDag_List->item(11)->text(), QString::fromUtf8("12 dagar"));
  EXPECT_EQ(w->Orter_List->currentRow(), row - 1) << site;
  EXPECT_EQ(w->AntDag_List->currentRow(), 3);
  EXPECT_EQ(w->Resultat_Label->text().toStdString(), table.VisaResultat(static_cast<Integer>(row), 4));
  EXPECT_EQ(w->Pos_Label->text().toStdString(), table.VisaPos(static_cast<Integer>(row)));
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("DimUtetemp_Form_svenska.png")));

  // Days change the result only; a locality both texts.
  w->Pos_Label->setText("kept");
  w->AntDag_List->setCurrentRow(0);
  EXPECT_EQ(w->Pos_Label->text(), QString("kept"));
  EXPECT_EQ(w->Resultat_Label->text(),
            QString::fromUtf8("Dimensionerande utetemperatur för uppvärmning för %1 och för 1 dagar är %2 °C")
                .arg(QString::fromStdString(table.Ort[row]), QString::fromStdString(Format(table.Dvut(static_cast<Integer>(row), 1), "0.0"))));
  w->Orter_List->setCurrentRow(95);  // Jokkmokk
  EXPECT_EQ(w->Resultat_Label->text(),
            QString::fromUtf8("Dimensionerande utetemperatur för uppvärmning för Jokkmokk och för 1 dagar är -34.5 °C"));
  EXPECT_EQ(w->Pos_Label->text(), QString::fromUtf8(" Latitud:66.61 och Longitud:19.84"));

  // Opened again while open: the same window with the user's choices.
  QPointer<DimUtetemp_Form> first(w);
  EXPECT_EQ(Open(), first.data());
  EXPECT_EQ(w->Orter_List->currentRow(), 95);
  EXPECT_EQ(w->AntDag_List->currentRow(), 0);
  LoadLanguage("english");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("DimUtetemp_Form_english.png")));

  // Closed and opened after the project's site changed: the new site and 4 days.
  w->Cancel->click();
  EXPECT_TRUE(Gone(first));
  MyClimate().Name = "Visby";
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Orter_List->currentRow(), 277);
  EXPECT_EQ(w->AntDag_List->currentRow(), 3);
  EXPECT_EQ(Pv().Pv_ChangeTime, stampBefore);
  EXPECT_EQ(runs, 0);
}

}  // namespace dim_utetemp_form
}  // namespace
}  // namespace qn7::gui
