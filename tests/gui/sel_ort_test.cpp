// The site selection windows on the office type building in a program folder of the shipped
// climate files, opened from the main menu's "Äldre klimatfiler": the map window lists the
// files, shows the project's site, picks a site by a click on the map, commits it (climate,
// regulation zone, change stamp, two runs); the list-only window stores the temperature
// correction for both user days; the switch buttons record the choice of window.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/climate/site_maps.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/climate/sel_ort.h"
#include "gui/shipped_office_fixture.h"
#include "gui/modal_driver.h"
#include "gui/platform/canvas_widget.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "settings/main_window_services.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {
namespace sel_ort_test {

class GuiSelOrt : public test::ShippedOfficeWindowTest {
 protected:
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs;
      operations.push_back(appState().CurrentOperation);
    };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShippedOfficeWindowTest::TearDown();
  }
  static int Row(QListWidget* list, const QString& name) {
    for (int j = 0; j < list->count(); ++j)
      if (list->item(j)->text() == name) return j;
    return -1;
  }
  // A left click at a map position (degrees east, north), through the picture's scale.
  static void ClickMap(CanvasWidget* map, double east, double north) {
    const RecordingCanvas& c = map->canvas();
    const QPointF at(c.ToTwipsX(east) / c.TwipsPerPixelX(), c.ToTwipsY(north) / c.TwipsPerPixelY());
    QMouseEvent press(QEvent::MouseButtonPress, at, map->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, map->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(map, &release);
  }

  int runs = 0;
  std::vector<std::string> operations;
};

TEST_F(GuiSelOrt, MapWindowPicksOnTheMapAndCommitsTheSite) {
  popt().ClimatInputMode = 0;
  const Long before = MyClimate().SiteNr;
  const double stamp = Pv().Pv_ChangeTime;
  QString picked;
  bool acted = false;
  test::ModalDriver<sel_ort> driver([&](sel_ort* w) {
    acted = true;
    Settle(w);
    EXPECT_EQ(w->mapStack->currentWidget(), w->Karta);  // no Estonian region
    ASSERT_GT(w->Ortlista->count(), 10);
    EXPECT_FALSE(w->Läge->isChecked());
    const SiteEntry& shown = w->logic().list.Rows[static_cast<std::size_t>(w->logic().SelectedRow)];
    EXPECT_EQ(shown.SiteNr, before);
    EXPECT_EQ(w->IdNr->text().toStdString(), shown.IdText);
    EXPECT_FALSE(SiteMapOutlines(popt().Adress().Climate().Dir).empty());  // the shipped outlines were read
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("sel_ort_svenska.png")));
    // Kiruna lies at 67.85 N, 20.23 E: a click there picks it.
    ClickMap(w->Karta, 20.3, 67.8);
    picked = w->OrtNamnet->text();
    EXPECT_EQ(w->Ortlista->currentItem()->text(), picked);
    EXPECT_NE(picked.indexOf("Kiruna"), -1) << picked.toStdString();
    EXPECT_EQ(w->logic().list.Rows[static_cast<std::size_t>(w->logic().SelectedRow)].SiteNr, 37417);
    // The read-out shows the longitude east negative.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->Karta, &move);
    EXPECT_TRUE(w->myLa->text().startsWith("-"));
    w->BBRZon->setChecked(true);
    w->Command1->click();
  });
  EXPECT_TRUE(RunMenuCommand("MNULoc_sel"));
  ASSERT_TRUE(acted);
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(MyClimate().SiteNr, 37417);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37417);
  EXPECT_EQ(projectInput().Kv_ProjectSiteText.at(0), "37417 Kiruna.clm");
  EXPECT_EQ(MyClimate().Name, picked.toStdString());
  EXPECT_EQ(popt().GetBBRZone, 1);
  EXPECT_EQ(Pv().Pv_BBRZoneSel, 1);  // Kiruna: zone 1 of the regulation
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(operations, std::vector<std::string>({"Val av ort", "Val av ort"}));
  EXPECT_EQ(sel_ort::Loaded(), nullptr);
}

TEST_F(GuiSelOrt, ListOnlyWindowStoresTheCorrectionAndSwitchesToTheMap) {
  popt().ClimatInputMode = 1;
  LoadLanguage("english");
  bool acted = false;
  test::ModalDriver<sel_ort_int> driver([&](sel_ort_int* w) {
    acted = true;
    Settle(w);
    ASSERT_GT(w->Ortlista->count(), 10);
    EXPECT_EQ(w->Command2->text(), QString::fromStdString(popt().Language().Strings(287)));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("sel_ort_int_english.png")));
    w->Specialeclimate->setChecked(true);
    w->SpecialeclimateVal->setText("2.5");
    w->Command1->click();
  });
  EXPECT_TRUE(RunMenuCommand("MNULoc_sel"));
  ASSERT_TRUE(acted);
  for (int u = 1; u <= 2; ++u) {
    EXPECT_EQ(Bv().Bv_SpecialInairI.at(u, 4), 1) << u;
    EXPECT_EQ(Bv().Bv_SpecialInairV.at(u, 12), 2.5f) << u;
  }
  // The loaded site again, but the correction forces the load and the two runs.
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(operations, std::vector<std::string>({"Ortval", "Ortval"}));

  // "Show map" closes this window, opens the map window and then records the choice.
  bool mapShown = false;
  test::ModalDriver<sel_ort_int> list([&](sel_ort_int* w) {
    Settle(w);
    w->Wievmap->click();
  });
  test::ModalDriver<sel_ort> map([&](sel_ort* w) {
    mapShown = true;
    Settle(w);
    EXPECT_EQ(popt().ClimatInputMode, 1);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("sel_ort_english.png")));
    w->Command2->click();
  });
  EXPECT_TRUE(RunMenuCommand("MNULoc_sel"));
  EXPECT_TRUE(mapShown);
  EXPECT_EQ(popt().ClimatInputMode, 0);
  EXPECT_EQ(runs, 2);
}

// A correction that is no number of kelvins in its range is refused at OK in both languages: the
// message names the box and its range, the window stays with the box selected, and neither the
// correction, the climate nor the change stamp moves. Switched off as well: the store compares
// the box with the kept correction either way.
TEST_F(GuiSelOrt, ListOnlyWindowRefusesACorrectionThatIsNoNumberInItsRange) {
  popt().ClimatInputMode = 1;
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (const bool on : {true, false}) {
      for (const char* typed : {"abc", "", "-31", "1e30", "2,5,1"}) {
        SCOPED_TRACE(std::string(language) + " '" + typed + "'" + (on ? " on" : " off"));
        Pv().Pv_ChangeTime = 100.0;
        const Single before = Bv().Bv_SpecialInairV.at(1, 12);
        std::size_t prompts = 0;
        bool refused = false;
        test::ModalDriver<sel_ort_int> driver([&](sel_ort_int* w) {
          Settle(w);
          w->Specialeclimate->setChecked(on);
          w->SpecialeclimateVal->setText(QString::fromUtf8(typed));
          prompts = boxes.Prompts().size();
          w->Command1->click();
          refused = w->isVisible();
          EXPECT_EQ(w->focusWidget(), w->SpecialeclimateVal);
          EXPECT_EQ(w->SpecialeclimateVal->text().toStdString(), typed);
          w->Command2->click();
        });
        EXPECT_TRUE(RunMenuCommand("MNULoc_sel"));
        EXPECT_TRUE(refused);
        ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
        EXPECT_NE(boxes.Prompts().back().find(AllowedRangeText(RangeOf(RangedField::ClimateTemperatureCorrection))),
                  std::string::npos)
            << boxes.Prompts().back();
        EXPECT_EQ(Bv().Bv_SpecialInairV.at(1, 12), before);
        EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
        EXPECT_EQ(runs, 0);
      }
    }
  }
}

// The office's site, Lycksele (37409), whose climate file is missing: the program runs on the
// climate in force, Göteborg's. The map window opens on the project's own site: the list takes
// the focus, as a window manager gives it, without choosing its first file (Kristianstad, which
// the frame then showed and OK stored), the frame names Lycksele and its number, and its note
// says whose figures they are, inside the frame and whole, in both languages; OK without a choice
// keeps the site, and nothing runs.
TEST_F(GuiSelOrt, AMissingClimateOpensOnTheProjectsOwnSite) {
  popt().ClimatInputMode = 0;
  std::filesystem::remove(folder_.path() / "Climate" / "37409 Lycksele.clm");
  ProjectInput& in = projectInput();
  in.SVEBY16 = 0;
  in.Kv_ProjectSiteNr = 37409;
  in.Kv_ProjectSiteText.at(0) = "37409 Lycksele.clm";
  in.Kv_ProjectSiteText.at(3) = "Lycksele";
  ASSERT_EQ(MyClimate().SiteNr, 37405);
  const struct {
    const char* language;
    const char* figuresFor;
  } cases[] = {{"svenska", "Resultaten gäller klimatet Göteborg"},
               {"english", "The results are for the climate of Göteborg"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    LoadLanguage(c.language);
    bool acted = false;
    test::ModalDriver<sel_ort> driver([&](sel_ort* w) {
      acted = true;
      Settle(w);
      QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
      QApplication::sendEvent(w->Ortlista, &focus);
      EXPECT_EQ(w->Ortlista->currentRow(), -1);
      EXPECT_EQ(w->OrtNamnet->text().toStdString(), "Lycksele");
      EXPECT_EQ(w->IdNr->text().toStdString(), "37409");
      const QString note = w->beslrivb->text();
      EXPECT_NE(note.indexOf(QString::fromUtf8(c.figuresFor)), -1) << note.toStdString();
      // Inside the frame, and high enough for all its lines at the frame's width.
      EXPECT_TRUE(w->VOrtF->rect().contains(w->beslrivb->geometry()));
      EXPECT_LE(w->beslrivb->heightForWidth(w->beslrivb->width()), w->beslrivb->height());
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("sel_ort_missing_climate_%1.png").arg(c.language))));
      w->Command1->click();
      if (w->isVisible()) w->Command2->click();
    });
    EXPECT_TRUE(RunMenuCommand("MNULoc_sel"));
    ASSERT_TRUE(acted);
    EXPECT_EQ(in.Kv_ProjectSiteNr, 37409);
    EXPECT_EQ(runs, 0);
  }
}

}  // namespace sel_ort_test
}  // namespace
}  // namespace qn7::gui
