// The test-year site window on the office type building in a program folder with the shipped
// typical year, opened from the main menu's "ORT": the sites listed and mapped, the hovered
// site shown with its name beside the pointer, OK committing the chosen site (climate, factors,
// change stamp, two runs), screenshots in Swedish and English.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/climate/download_climate_form.h"
#include "gui/dialogs/climate/sel_ort_sveby.h"
#include "gui/shipped_office_fixture.h"
#include "gui/platform/canvas_widget.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "settings/main_window_services.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "common/registry_helpers.h"
#include "settings/version_information.h"
#include "support/local_http_server.h"
#include "support/shipped_program_folder.h"
#include "support/stored_zip.h"
#include "support/throwaway_signing_key.h"

namespace qn7::gui {
namespace {
namespace sel_ort_sveby_test {

namespace fs = std::filesystem;

class GuiSelOrtSveby : public test::TypicalYearOfficeWindowTest {
 protected:
  void SetUp() override {
    TypicalYearOfficeWindowTest::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    if (sel_ort_sveby* w = sel_ort_sveby::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TypicalYearOfficeWindowTest::TearDown();
  }
  static sel_ort_sveby* Open() {
    EXPECT_TRUE(RunMenuCommand("mnusveby16"));
    return Settled(sel_ort_sveby::Loaded());
  }

  int runs = 0;
};

TEST_F(GuiSelOrtSveby, HoverShowsASitePickAndOkCommitIt) {
  projectInput().SVEBY16 = 0;
  sel_ort_sveby* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isModal());
  const SVEBY16_DataClass& d = MyClimate().D();
  ASSERT_EQ(w->Ortlista->count(), d.NrOfSite);
  EXPECT_EQ(w->Ortlista->currentRow(), -1);
  EXPECT_FALSE(w->VOrtF->isVisible());
  EXPECT_TRUE(w->ClimateTypeOption[0]->isChecked());
  EXPECT_FALSE(w->ClimateTypeOption[1]->isEnabled());  // no 2015 files here
  EXPECT_FALSE(w->DownloadClimate->isEnabled() && !ShowClimateDownloadLink());
  // Beside the typical year: its files are ours, not measured, and a measured test year can take
  // their place.
  auto* origin = w->findChild<QLabel*>(QStringLiteral("ClimateOrigin"));
  ASSERT_NE(origin, nullptr);
  EXPECT_TRUE(origin->isVisible());
  EXPECT_TRUE(origin->text().contains(QStringLiteral("inte uppmätta"))) << origin->text().toStdString();
  EXPECT_TRUE(origin->text().contains(QStringLiteral("uppmätt testår"))) << origin->text().toStdString();
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("sel_ort_sveby_svenska.png")));

  // The pointer over Lund on the map: its details and its name beside the pointer.
  int lund = 0;
  for (int i = 1; i <= d.NrOfSite; ++i)
    if (d.SiteName(i, 0) == "Lund") lund = i;
  ASSERT_GT(lund, 0);
  const RecordingCanvas& c = w->Karta->canvas();
  const QPointF at(c.ToTwipsX(d.Longitud(lund)) / c.TwipsPerPixelX(), c.ToTwipsY(d.Latitude(lund)) / c.TwipsPerPixelY());
  QMouseEvent move(QEvent::MouseMove, at, w->Karta->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w->Karta, &move);
  const Integer hovered = d.SelSiteFromLatAndLong(static_cast<Single>(c.FromTwipsY(at.y() * c.TwipsPerPixelY())),
                                                  static_cast<Single>(c.FromTwipsX(at.x() * c.TwipsPerPixelX())));
  EXPECT_EQ(w->OrtNamnet->text().toStdString(), d.SiteName(hovered, 0));
  EXPECT_TRUE(w->Show_site->isVisible());
  EXPECT_EQ(w->Show_site->text().toStdString(), d.SiteName(hovered, 0));
  EXPECT_EQ(w->Ortlista->currentRow(), -1);  // hovering chooses nothing
  QMouseEvent press(QEvent::MouseButtonPress, at, w->Karta->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w->Karta, &press);
  ASSERT_EQ(w->Ortlista->currentRow(), hovered - 1);

  LoadLanguage("english");
  w->Form_Load();
  EXPECT_EQ(w->ok->text(), QString::fromStdString(popt().Language().Strings(286)));
  EXPECT_TRUE(origin->text().contains(QStringLiteral("measured test year"))) << origin->text().toStdString();
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("sel_ort_sveby_english.png")));
  const double stamp = Pv().Pv_ChangeTime;
  QPointer<sel_ort_sveby> open(w);
  w->Ortlista->setCurrentRow(lund - 1);
  w->ok->click();
  for (const std::string& p : boxes.Prompts()) ADD_FAILURE() << p;
  EXPECT_EQ(projectInput().SVEBY16, lund);
  EXPECT_EQ(projectInput().SVEBY16_Generation, 0);
  EXPECT_EQ(projectInput().SVEBY16_SiteName, MyClimate().D().SiteName(lund, 0));
  EXPECT_EQ(projectInput().SVEBY16_GenerationPlace, "\\Sveby16\\");
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(Gone(open));
}

TEST_F(GuiSelOrtSveby, DownloadedYearBecomesChoosableAndNoSiteOffersNothing) {
  // No download site: the button offers nothing.
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
  sel_ort_sveby* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->DownloadClimate->isEnabled());
  EXPECT_EQ(w->DownloadClimate->toolTip().toStdString(), popt().Language().Strings(9907));
  delete w;

  test::LocalHttpServer server;
  test::ThrowawaySigningKey maker;
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, server.Base());
  test::WriteFile(folder_.path() / kUpdateKeyFileName, maker.PublicKeyPem());
  setenv("TMP", (folder_.path() / "tmp").string().c_str(), 1);
  const std::string archive = test::StoredZip({{"Lund Sveby18.csv", "a;b\n"}});
  server.Queue({200, archive});
  server.Queue({200, maker.Sign(archive)});
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->ClimateTypeOption[3]->isEnabled());
  ASSERT_TRUE(w->DownloadClimate->isEnabled());
  w->DownloadClimate->click();
  DownloadClimateForm* d = Settled(DownloadClimateForm::Loaded());
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->isModal());
  EXPECT_EQ(d->Check1[2]->text(), QString::fromUtf8("Sveby -  Testår 2018 för 332 kommuner i Sverige"));
  EXPECT_TRUE(SaveShot(d->grab(), Shots().filePath("DownloadClimateForm_svenska.png")));
  QPointer<DownloadClimateForm> open(d);
  d->Check1[2]->setChecked(true);
  d->ok->click();
  EXPECT_TRUE(Gone(open));
  for (const std::string& p : boxes.Prompts()) ADD_FAILURE() << p;
  // The site window looked again: 2018 can be chosen now.
  EXPECT_TRUE(w->ClimateTypeOption[3]->isEnabled());
  EXPECT_TRUE(fs::exists(folder_.path() / "Climate" / "Sveby18" / "Lund Sveby18.csv"));
  unsetenv("TMP");
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
}

// The office moved to Lycksele (37409) and saved, then opened where Lycksele's climate file is
// missing: it runs on the Göteborg climate in force. Klimat > "ORT" says whose figures they are,
// in Swedish and in English, and chooses no site; its OK without a choice leaves the project's
// site, and the file saved next still holds Lycksele.
TEST_F(GuiSelOrtSveby, AProjectWhoseClimateIsMissingKeepsItsSiteThroughTheWindow) {
  std::string office = test::ReadFile(folder_.path() / "Kontor.QN7");
  // The site's number as text, its name three times (16-bit codes, each ended by a 0) and the
  // short number: "Göteborg" and "Lycksele" are both 8 codes long.
  const auto wide = [](const std::string& ascii) {
    std::string out;
    for (const char c : ascii) out += c, out += '\0';
    return out + std::string(2, '\0');
  };
  const std::size_t at = office.find(wide("37405").substr(0, 10));
  ASSERT_NE(at, std::string::npos);
  const std::string lycksele = wide("37409") + wide("Lycksele") + wide("Lycksele") + wide("Lycksele");
  office.replace(at, lycksele.size(), lycksele);
  const fs::path project = folder_.path() / "Lycksele.QN7";
  test::WriteFile(project, office);
  const fs::path climate = popt().Adress().Climate().Dir;
  for (const char* f : {"37409 Lycksele.clm", "37409 Lycksele.sta"}) fs::remove(climate / f);

  const struct {
    const char* language;
    const char* said;
  } cases[] = {
      {"svenska", "Klimatet för 37409 Lycksele kunde inte läsas in\nResultaten gäller klimatet Göteborg"},
      {"english", "The climate of 37409 Lycksele could not be loaded\nThe results are for the climate of Göteborg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    LoadLanguage(c.language);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(project.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    ASSERT_EQ(projectInput().Kv_ProjectSiteNr, 37409);
    ASSERT_EQ(MyClimate().SiteNr, 37405);
    boxes.Clear();
    sel_ort_sveby* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{c.said});
    EXPECT_EQ(w->Ortlista->currentRow(), -1);
    w->ok->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 2u);
    EXPECT_EQ(boxes.Prompts()[1], popt().Language().Strings(9902));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(projectInput().Kv_ProjectSiteNr, 37409);
    EXPECT_EQ(runs, 0);
    delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const fs::path saved = folder_.path() / "Sparad.QN7";
    appState().Ps_AktuelProjectFile = saved.string();
    ASSERT_TRUE(WriteProjectFile());
    const std::string bytes = test::ReadFile(saved);
    EXPECT_NE(bytes.find(lycksele), std::string::npos);
    EXPECT_EQ(bytes.find(wide("37405").substr(0, 10)), std::string::npos);
  }
}

}  // namespace sel_ort_sveby_test
}  // namespace
}  // namespace qn7::gui
