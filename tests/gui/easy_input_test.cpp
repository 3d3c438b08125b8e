// The standard-building window on the shipped catalogue: opened from the main window's menu on a
// real project, a type, variant and site chosen and dimensions typed in its controls, OK: the
// variant loaded, moved to the site, rescaled and calculated, with no file of its own; its looks
// in Swedish and English kept as pictures; and its edit mode storing a description.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/app_state.h"
#include "gui/shots.h"
#include "app/init_program.h"
#include "app/menu_commands.h"
#include "app/project_activation.h"
#include "app/project_file_links.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/common/easy_input.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shipped_data_links.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
// Apart from the other window tests, which share one translation unit.
namespace easy_input_window {

namespace fs = std::filesystem;

constexpr Long kKristianstad = 37401;

// The year's transmission energy summed over its parts: it follows the envelope and the climate.
double Transmission() {
  double sum = 0;
  for (int i = 0; i <= 24; ++i) sum += YearResult().Transmission(0, i).Ene(0);
  return sum;
}

// A closed window that deletes itself is gone once its deferred deletion has been delivered.
bool Gone(const QPointer<EasyInput>& window) {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return window.isNull();
}

int Row(QListWidget* list, const char* text) {
  const auto found = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
  return found.isEmpty() ? -1 : list->row(found.first());
}

class GuiEasyInput : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder_.path();
    test::PlaceShippedData(root);
    // The shipped catalogue, copied: the window may write into its own.
    fs::copy(fs::path(QN7_DATA_DIR) / "TypicalBuildings", root / "TypicalBuildings", fs::copy_options::recursive);
    fs::copy(fs::path(QN7_DATA_DIR) / "Hyresfast.QN7", root / "Eget.qn7");
    popt().Adress().reset(root.string());
    popt().Adress().TypeBuild().Dir = (root / "TypicalBuildings").string();
    popt().DontUseReg = -1;
    LoadLanguage("svenska");
    InitProgram();
    popt().NewStart = 0;
    InstallProjectFileLinks();
    previousForms_ = setForms(&forms_);
    RegisterWindowMenuCommands();
    main_ = std::make_unique<Grunden>();

    // The open project: a dwelling with a file of its own.
    storageState().Ps_QuietLoad = 1;
    ASSERT_EQ(OpenFileByPath((root / "Eget.qn7").string(), 0, 0), 0);
    ASSERT_EQ(storageState().Pl_FileOpened, 1);
    storageState().Ps_QuietLoad = 0;
    own_ = (root / "Eget.qn7").string();
    boxes_.Clear();
  }
  void TearDown() override {
    mainWindowServices().DoEvents = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<EasyInput*>(w) != nullptr) delete w;
    main_.reset();
    RegisterMenuCommand("MNUTypicalBuilding", nullptr);
    for (const char* name : {"Climate_1", "Climate_2", "MNUData_sens", "MNUView", "MNUDispEnergy", "MNUDispPower",
                             "MNUDispPrimHeat", "Menu_SetLanguageTexts", "mnu_DistrubHeatgeneration"})
      RegisterMenuCommand(name, nullptr);
    setForms(previousForms_);
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // The window as the menu item opens it.
  EasyInput* OpenFromTheMenu() {
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNUTypicalBuilding"));
    if (item == nullptr || !item->isEnabled()) return nullptr;
    item->trigger();
    return OpenWindow<EasyInput>(kEasyInputFormName);
  }
  std::string Catalogue(const char* relative) const {
    return (folder_.path() / "TypicalBuildings" / relative).string();
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
  QtFormsCollection forms_;
  FormsCollection* previousForms_ = nullptr;
  std::unique_ptr<Grunden> main_;
  std::string own_;
};

TEST_F(GuiEasyInput, TheMenuOpensTheCatalogueInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    EXPECT_EQ(menu.Caption("MNUTypicalBuilding"),
              std::string(language) == "english" ? "Standard building" : "Standardbyggnad");
    EasyInput* window = OpenFromTheMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle().toStdString(), std::string(language) == "english"
                                                       ? "Start a project from a standard building"
                                                       : "Starta projekt med standardbyggnad");
    // The catalogue data/ ships, listed by name in the window's language (its folders and files
    // keep their Swedish names); the first type's variant and its description.
    const bool english = std::string(language) == "english";
    ASSERT_EQ(window->I_Type->count(), 3);
    EXPECT_EQ(window->I_Type->item(0)->text().toStdString(), english ? "Dwelling" : "Bostad");
    EXPECT_EQ(window->I_Type->item(1)->text().toStdString(), english ? "Office" : "Kontor");
    EXPECT_EQ(window->I_Type->item(2)->text().toStdString(), english ? "School" : "Skola");
    EXPECT_EQ(window->I_Constr->currentItem()->text().toStdString(), english ? "Multi-dwelling building" : "Hyresfastighet");
    EXPECT_EQ(window->I_Info->toPlainText().left(23).toStdString(), english ? "Multi-dwelling building" : "Flerbostadshus (hyresfa");
    // The office type lists its building, and the building's description, in the same language.
    window->I_Type->setCurrentRow(1);
    EXPECT_EQ(window->I_Constr->currentItem()->text().toStdString(), english ? "Typical office" : "Typkontor");
    EXPECT_EQ(window->I_Info->toPlainText().left(15).toStdString(), english ? "Office building" : "Kontorshus i tr");
    window->I_Type->setCurrentRow(0);
    EXPECT_EQ(window->I_BuildingLength->text().toStdString(), "40");
    EXPECT_GT(window->I_Site->count(), 40);
    EXPECT_EQ(window->I_Site->currentRow(), 0);
    EXPECT_FALSE(window->StoreData->isVisible());
    // The menu brings the open window forward instead of a second one.
    EXPECT_EQ(OpenFromTheMenu(), window);
    window->resize(window->sizeHint().expandedTo(QSize(820, 520)));
    EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath(QString("EasyInput_%1.png").arg(language))));
    window->I_Advanced->click();
    EXPECT_TRUE(window->StoreData->isVisible());
    window->EditCon->click();
    EXPECT_TRUE(window->ChangeMenu->isVisible());
    EXPECT_EQ(window->ChangeName->text().toStdString(), "Hyresfastighet");  // the name on disk
    // The question names the building as the list shows it.
    const auto* question = window->findChild<QLabel*>(QStringLiteral("ChangeNameLabel1"));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->text().contains(english ? QStringLiteral("'Multi-dwelling building'") : QStringLiteral("'Hyresfastighet'")))
        << question->text().toStdString();
    EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath(QString("EasyInput_edit_%1.png").arg(language))));
    window->ChangeCancel->click();
    EXPECT_FALSE(window->ChangeMenu->isVisible());
    const QPointer<EasyInput> watched = window;
    window->Cancel->click();
    ASSERT_TRUE(Gone(watched));
  }
  EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
}

TEST_F(GuiEasyInput, OkStartsTheRescaledVariantAtTheChosenSite) {
  const double before = Transmission();
  const std::string office = test::ReadFile(Catalogue("Kontor/Typkontor.qn7"));
  const std::string ownBytes = test::ReadFile(own_);
  EasyInput* window = OpenFromTheMenu();
  ASSERT_NE(window, nullptr);
  window->I_Type->setCurrentRow(Row(window->I_Type, "Kontor"));
  EXPECT_EQ(window->I_Constr->currentItem()->text().toStdString(), "Typkontor");
  EXPECT_EQ(window->logic().CurrentConstruction(), Catalogue("Kontor/Typkontor"));
  int site = -1;
  for (int i = 0; i < window->I_Site->count(); ++i)
    if (window->logic().SiteNumber(static_cast<Integer>(i)) == kKristianstad) site = i;
  ASSERT_GE(site, 0);
  window->I_Site->setCurrentRow(site);
  EXPECT_EQ(window->logic().SelectedSite(), site);
  window->I_BuildingLength->setText("40");
  window->I_BuildingWidth->setText("20");
  window->I_BuildingHeight->setText("3");
  QPointer<EasyInput> watched = window;
  // The events OK lets through may close the window or press Escape in it: it stays until OK ends.
  int tries = 0;
  bool stayed = true;
  mainWindowServices().DoEvents = [&] {
    if (watched.isNull()) return;
    ++tries;
    watched->close();
    watched->reject();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stayed = stayed && !watched.isNull() && watched->isVisible();
  };
  window->ok->click();
  mainWindowServices().DoEvents = nullptr;
  EXPECT_GE(tries, 1);
  EXPECT_TRUE(stayed);
  ASSERT_TRUE(Gone(watched));
  EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());

  // Typkontor: h = 1620 / 600 = 2.7 m; walls 40 × 3 × 2.7 = 324 and 20 × 3 × 2.7 = 162;
  // windows 324 × 40.3 / 195 = 66.96 and 162 × 5.04 / 108 = 7.56; footprint 800, 2400 m²,
  // 2400 × 2.7 = 6480 m³; roof 237 × 800 / 200 = 948.
  const BvInput& bv = Bv();
  EXPECT_FLOAT_EQ(bv.Bv_Wall(0, 0), 324.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Wall(3, 0), 324.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Wall(1, 0), 162.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Wall(2, 0), 162.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(0, 0), 66.96f);
  EXPECT_FLOAT_EQ(bv.Bv_Window(1, 0), 7.56f);
  EXPECT_FLOAT_EQ(bv.Bv_Totalyta, 2400.0f);
  EXPECT_FLOAT_EQ(bv.Bv_VOLYM, 6480.0f);
  EXPECT_FLOAT_EQ(bv.Bv_Roof.at(0), 948.0f);
  EXPECT_EQ(projectInput().Kv_ProjectSiteNr, kKristianstad);
  EXPECT_EQ(MyClimate().SiteNr, kKristianstad);
  // The results are the rescaled building's at the new site: a run now gives them again.
  const double after = Transmission();
  EXPECT_NE(after, before);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  EXPECT_DOUBLE_EQ(Transmission(), after);

  // No file of its own: the catalogue and the dwelling's file stay as they were.
  EXPECT_EQ(appState().Ps_AktuelProjectFile, "");
  EXPECT_EQ(appState().Ps_ProjectFileName, "Typkontor");
  EXPECT_TRUE(ProjectIsUnnamed());
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_EQ(test::ReadFile(Catalogue("Kontor/Typkontor.qn7")), office);
  EXPECT_EQ(test::ReadFile(own_), ownBytes);
}

// Storeys are whole: 1.5 storeys (written either way) or none is refused with the box, its range
// and "whole numbers", the window stays, and the open project and its file are as they were.
TEST_F(GuiEasyInput, AFractionOfAStoreyIsRefusedWithTheBoxAndNothingChanges) {
  const std::string ownBytes = test::ReadFile(own_);
  const float area = Bv().Bv_Totalyta;
  const Single storeys = Bv().Bv_Floor.at(3);
  EasyInput* window = OpenFromTheMenu();
  ASSERT_NE(window, nullptr);
  QPointer<EasyInput> watched = window;
  window->I_Type->setCurrentRow(Row(window->I_Type, "Kontor"));
  for (const char* typed : {"1.5", "1,5", "2.25", "0"}) {
    SCOPED_TRACE(typed);
    window->I_BuildingLength->setText("20");
    window->I_BuildingWidth->setText("12");
    window->I_BuildingHeight->setText(typed);
    const std::size_t before = boxes_.Prompts().size();
    window->ok->click();
    ASSERT_EQ(boxes_.Prompts().size(), before + 1);
    const std::string said = boxes_.Prompts().back();
    EXPECT_NE(said.find("Höjd [våningar]:\n"), std::string::npos) << said;
    EXPECT_NE(said.find("från 1 till 300 (heltal)."), std::string::npos) << said;
    EXPECT_NE(said.find("Inget har ändrats i projektet."), std::string::npos) << said;
    ASSERT_FALSE(Gone(watched));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Bv().Bv_Totalyta, area);
    EXPECT_EQ(Bv().Bv_Floor.at(3), storeys);
    EXPECT_EQ(appState().Ps_AktuelProjectFile, own_);
    EXPECT_EQ(test::ReadFile(own_), ownBytes);
  }
  window->Cancel->click();
  EXPECT_TRUE(Gone(watched));
}

TEST_F(GuiEasyInput, TheEditModeStoresTheDescriptionOfTheSelectedVariant) {
  EasyInput* window = OpenFromTheMenu();
  ASSERT_NE(window, nullptr);
  window->I_Advanced->click();
  window->I_Type->setCurrentRow(Row(window->I_Type, "Skola"));
  EXPECT_TRUE(window->StoreInfo->isEnabled());
  window->I_Info->setPlainText(QString::fromUtf8("Skola för 300 elever\nmed matsal"));
  window->StoreInfo->click();
  EXPECT_EQ(test::ReadFile(Catalogue("Skola/Typskola.qni")), "Skola f\xF6r 300 elever\r\nmed matsal\r\n");
  // Read back, the box shows the stored lines.
  window->I_Type->setCurrentRow(Row(window->I_Type, "Kontor"));
  window->I_Type->setCurrentRow(Row(window->I_Type, "Skola"));
  EXPECT_EQ(window->I_Info->toPlainText().toStdString(), "Skola för 300 elever\nmed matsal\n");
  EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
}

// In English the shipped building's English description is shown and an edit is stored there; the
// Swedish one stays as it was.
TEST_F(GuiEasyInput, InEnglishTheEditModeStoresTheEnglishDescription) {
  LoadLanguage("english");
  EasyInput* window = OpenFromTheMenu();
  ASSERT_NE(window, nullptr);
  window->I_Advanced->click();
  window->I_Type->setCurrentRow(Row(window->I_Type, "School"));
  EXPECT_EQ(window->I_Info->toPlainText().left(15).toStdString(), "School building");
  const std::string swedish = test::ReadFile(Catalogue("Skola/Typskola.qni"));
  ASSERT_FALSE(swedish.empty());
  window->I_Info->setPlainText(QStringLiteral("School for 300 pupils\nwith a dining hall"));
  window->StoreInfo->click();
  EXPECT_EQ(test::ReadFile(Catalogue("Skola/Typskola.english.qni")), "School for 300 pupils\r\nwith a dining hall\r\n");
  EXPECT_EQ(test::ReadFile(Catalogue("Skola/Typskola.qni")), swedish);
  EXPECT_TRUE(boxes_.Prompts().empty()) << testing::PrintToString(boxes_.Prompts());
}

}  // namespace easy_input_window
}  // namespace
}  // namespace qn7::gui
