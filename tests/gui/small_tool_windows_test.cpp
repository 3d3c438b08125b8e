// The small tool windows on the office type building: the data-file identity and the special
// characters from their menu items, the calculator, the command interpreter and the debug window;
// what reaches the project, the switches, the clipboard and the dump file, with screenshots in
// Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/init_program.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/common/calculator.h"
#include "gui/dialogs/common/developer_windows.h"
#include "gui/dialogs/common/file_id_show.h"
#include "gui/dialogs/common/spcialesign.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/clipboard.h"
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
#include "support/scratch_system_folders.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiSmallTools : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder_.path();
    test::StartProgramInShippedFolder(root);
    LoadLanguage("svenska");
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      runs.push_back(appState().CurrentOperation);
    };
    previousClipboard_ = setClipboard(&board);
  }
  void TearDown() override {
    setClipboard(previousClipboard_);
    runDriverHook() = nullptr;
    for (const char* item : {"MNUSpecialeSign", "MNUFile_ide", "MNUHelp_debug"}) RegisterMenuCommand(item, nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "Spcialesign" || w->objectName() == "debugg" || w->objectName() == "Calculator") delete w;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // The office type building read from its own copy, as the open project with its own file.
  fs::path LoadOffice() {
    const fs::path file = folder_.path() / "Kontor.QN7";
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", file, fs::copy_options::overwrite_existing);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    EXPECT_EQ(storageState().Pl_LoadAborted, 0);
    appState().Ps_AktuelProjectFile = file.string();
    return file;
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  static void Save(QWidget* window, const QString& name) {
    EXPECT_TRUE(SaveShot(window->grab(), Shots().filePath(name + ".png"))) << name.toStdString();
  }
  // Types the text into the box key by key, as the user does.
  static void Type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // The window closed and deleted, as its close asked.
  template <class W>
  static bool Gone(const QPointer<W>& window) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
  }
  template <class W>
  static W* Control(QWidget* window, const char* name, int index = -1) {
    for (W* w : window->findChildren<W*>(name))
      if (index < 0 || w->property("Index").toInt() == index) return w;
    return nullptr;
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  MemoryClipboard board;
  Clipboard* previousClipboard_ = nullptr;
  std::vector<std::string> runs;
};

TEST_F(GuiSmallTools, TheToolItemsOfTheMainWindowAreNotGreyed) {
  RegisterWindowMenuCommands();
  Grunden window;
  QtFormAccess form(&window);
  for (const char* item : {"MNUSpecialeSign", "MNUFile_ide", "MNUHelp_debug"}) {
    EXPECT_NE(FindMenuCommand(item), nullptr) << item;
    EXPECT_TRUE(form.Enabled(item)) << item;
  }
  // The debug window's item stands in the program administration menu under text 121.
  auto* debug = qobject_cast<QAction*>(form.FindControl("MNUHelp_debug"));
  ASSERT_NE(debug, nullptr);
  EXPECT_EQ(debug->text(), QString::fromUtf8("Debug-flaggor"));
  auto* menu = qobject_cast<QMenu*>(form.FindControl("PgrAdm"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->actions().contains(debug));
  // The identity's and the administration menus are shown once the main menus are; the debug
  // window's item is a developer's tool, shown by the activation on a developer's machine only.
  EXPECT_TRUE(form.Visible("MNUFile_id"));
  EXPECT_TRUE(form.Visible("MNUFile_ide"));
  EXPECT_TRUE(form.Visible("PgrAdm"));
  for (const bool developer : {false, true}) {
    appState().IsDeveloperMachine = developer;
    window.MDIForm_Activate();
    EXPECT_EQ(form.Visible("MNUHelp_debug"), developer);
  }
  appState().IsDeveloperMachine = false;
}

TEST_F(GuiSmallTools, TheDataFileIdentityShowsTheOpenProjectAndStoresNothing) {
  RegisterWindowMenuCommands();
  const fs::path file = LoadOffice();
  // Edited on 2026-03-19 at 10:15:30.
  Pv().Pv_ChangeTime = 260319101530.0;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    std::string name, date, id, version;
    bool dateShown = false;
    test::ModalDriver<FileIDShow> driver([&](FileIDShow* window) {
      name = window->FilNameText->text().toStdString();
      date = window->FilDatumText->text().toStdString();
      dateShown = window->FilDatumText->isVisible() && window->FilDatumLabel->isVisible();
      id = window->SimuleringsidText->text().toStdString();
      version = window->ProgVersionText->text().toStdString();
      EXPECT_EQ(window->Frame1->title(), QString());
      EXPECT_TRUE(window->SimuleringsidText->isReadOnly());
      Save(window, QString("FileIDShow_%1").arg(language));
      window->Cancel->click();
    });
    ASSERT_TRUE(RunMenuCommand("MNUFile_ide"));
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_EQ(name, file.string());
    EXPECT_EQ(date.size(), 19u);  // "yyyy-mm-dd hh:mm:ss" in whatever separators
    EXPECT_TRUE(dateShown);
    EXPECT_EQ(id, "260319101530");
    // The office type building is a file of this program's format.
    EXPECT_EQ(version, "201705");
  }
  EXPECT_EQ(Pv().Pv_ChangeTime, 260319101530.0);
  EXPECT_FALSE(appState().Pl_InputChanged);

  // Without its file the project shows as never saved, in the language's words.
  fs::remove(file);
  test::ModalDriver<FileIDShow> driver([&](FileIDShow* window) {
    EXPECT_EQ(window->FilNameText->text(), QStringLiteral("not saved!"));
    EXPECT_FALSE(window->FilDatumText->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("User"));
    window->reject();
  });
  FileIDShow::ShowModal();
  EXPECT_TRUE(driver.Acted());
}

TEST_F(GuiSmallTools, TheSpecialCharacterButtonsPutTheirCharacterOnTheClipboard) {
  RegisterWindowMenuCommands();
  board.SetText("held before");
  ASSERT_TRUE(RunMenuCommand("MNUSpecialeSign"));
  QPointer<Spcialesign> window = qobject_cast<Spcialesign*>(WindowRegistry::Instance().Find("Spcialesign"));
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  // The Swedish program titles it in Swedish.
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Kopiera specialtecken"));
  window->specsignz[3]->click();
  EXPECT_EQ(board.GetText(), "±");
  window->specsignz[0]->click();
  EXPECT_EQ(board.GetText(), "°");
  // Opening it again brings the same window forward; the window stays after a click.
  ASSERT_TRUE(RunMenuCommand("MNUSpecialeSign"));
  EXPECT_EQ(WindowRegistry::Instance().Find("Spcialesign"), window.data());
  EXPECT_EQ(window->Cancel->text(), QStringLiteral("&Avbryt"));
  Save(window, "Spcialesign_svenska");
  window->Cancel->click();
  EXPECT_TRUE(Gone(window));
}

TEST_F(GuiSmallTools, TheCalculatorsTapeAndExpressionLine) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  auto* window = new Calculator;
  window->show();
  // 5 +, 3 +, 2 *: 5, then 5 + 3 = 8, then 8 * 2 = 16.
  window->Digit[5]->click();
  window->coms[0]->click();
  EXPECT_EQ(window->Data->text(), "0");
  window->Digit[3]->click();
  window->coms[0]->click();
  window->Digit[2]->click();
  window->coms[2]->click();
  EXPECT_EQ(window->Result[0]->text(), "5");
  EXPECT_EQ(window->Result[1]->text(), "5 + 3 = 8");
  EXPECT_EQ(window->Result[2]->text(), "8 * 2 = 16");
  // The sign key on 0 leaves 0; a zero divisor is refused with a message, the entry kept.
  window->chac->click();
  EXPECT_EQ(window->Data->text(), "0");
  window->coms[3]->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Division by zero");
  EXPECT_EQ(window->Result[3]->text(), "");
  window->Digit[4]->click();
  window->Sign->click();
  window->Digit[5]->click();
  window->chac->click();
  EXPECT_EQ(window->Data->text(), "-4.5");
  window->coms[1]->click();
  EXPECT_EQ(window->Result[3]->text(), "16 - -4.5 = 20.5");
  Save(window, "Calculator_tape");
  window->Reset->click();
  EXPECT_EQ(window->Result[0]->text(), "");

  window->MyData->setText("(1+(2+3))");
  EXPECT_EQ(window->MyRes->text(), " |P1| ");
  EXPECT_EQ(window->Result[2]->text(), "P(2)=2+3 Value=5");
  EXPECT_EQ(window->Result[3]->text(), "-----");
  window->MyData->setText("2+3*4");
  EXPECT_EQ(window->Result[0]->text(), "P(0)=2+3*4 Value=14");
  EXPECT_EQ(window->Result[1]->text(), "-----");
  EXPECT_EQ(window->Result[2]->text(), "");
  Save(window, "Calculator_expression");
  delete window;
}

TEST_F(GuiSmallTools, TheCommandInterpreterRunsWhatIsTypedAndRecalculatesOnClosing) {
  std::vector<std::string> answers;
  bool helpShown = false;
  std::vector<std::string> help;
  test::ModalDriver<CmdCmd> driver([&](CmdCmd* window) {
    EXPECT_EQ(window->Result->count(), 0);
    EXPECT_FALSE(window->Help->isVisible());
    // Each partial text is not understood; the whole word, upper-cased, sets the switch.
    for (const char* key : {"d", "e", "b", "u"}) {
      Type(window->Kommando, key);
      ASSERT_EQ(window->Result->count(), 1);
      EXPECT_EQ(window->Result->item(0)->text(), QStringLiteral("Do not understand")) << key;
    }
    EXPECT_FALSE(appState().DebugFlag);
    Type(window->Kommando, "g");
    EXPECT_EQ(window->Result->count(), 1);
    answers.push_back(window->Result->item(0)->text().toStdString());
    EXPECT_TRUE(appState().DebugFlag);
    // The right button shows the help list, filled afresh.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), window->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    helpShown = window->Help->isVisible();
    for (int i = 0; i < window->Help->count(); ++i) help.push_back(window->Help->itemText(i).toStdString());
    // Typed into the help list the text runs as it stands: lower case is not understood.
    window->Help->lineEdit()->clear();
    Type(window->Help->lineEdit(), "no debug");
    answers.push_back(window->Result->item(0)->text().toStdString());
    EXPECT_TRUE(appState().DebugFlag);
    // Choosing a command of the list runs it.
    emit window->Help->textActivated(QStringLiteral("SHOW PRIMHEAT DURATION"));
    answers.push_back(window->Result->item(0)->text().toStdString());
    EXPECT_EQ(runs.size(), 0u);
    Save(window, "CmdCmd");
    window->Cancel->click();
  });
  CmdCmd::ShowModal();
  EXPECT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_EQ(answers, (std::vector<std::string>{"DebugFlag is set", "Do not understand",
                                               "ShowPrimHeatTemp is set to DURATION"}));
  EXPECT_TRUE(helpShown);
  EXPECT_EQ(help, (std::vector<std::string>{"DEBUG", "NO DEBUG", "SHOW PRIMHEAT DURATION", "SHOW PRIMHEAT OUTDOOR TEMP",
                                            "DONT SHOW PRIMHEAT"}));
  EXPECT_EQ(runTables().Pl_ShowPrimHeatTemp, 1);
  // Closing re-ran the calculation once, as the recalculation command does.
  EXPECT_EQ(runs, (std::vector<std::string>{"Recalc"}));

  // Closed by its title bar it ends the same way.
  test::ModalDriver<CmdCmd> closing([&](CmdCmd* window) {
    Type(window->Kommando, "no debug");
    window->close();
  });
  CmdCmd::ShowModal();
  EXPECT_TRUE(closing.Acted());
  EXPECT_FALSE(appState().DebugFlag);
  EXPECT_EQ(runs, (std::vector<std::string>{"Recalc", "Recalc"}));
}

TEST_F(GuiSmallTools, TheDebugWindowStoresItsFlagsAndShadingAndWritesTheBalanceSteps) {
  RegisterWindowMenuCommands();
  test::ScratchSystemFolders folders;
  LoadOffice();
  Pv().Pv_ChangeTime = 260319101530.0;
  Bv().Bv_ShadeOnTemp.at(0, 0) = 0.5f;
  appState().DebugFlags.at(0) = 1;
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    ASSERT_TRUE(RunMenuCommand("MNUHelp_debug"));
    QPointer<debugg> window = qobject_cast<debugg*>(WindowRegistry::Instance().Find("debugg"));
    ASSERT_FALSE(window.isNull());
    Save(window, QString("debugg_%1").arg(language));
    if (std::string(language) == "svenska") {
      EXPECT_EQ(window->windowTitle(), QStringLiteral("DEBUG FLAGGOR"));
      EXPECT_EQ(window->debug_flagg[0]->text(), QString::fromUtf8("färglinje i diagram"));
    }
    EXPECT_TRUE(window->debug_flagg[0]->isChecked());
    EXPECT_EQ(window->shon[0]->text(), " .5");
    if (std::string(language) == "svenska") {
      window->cancel->click();
      EXPECT_TRUE(Gone(window));
    } else {
      // Balance steps of the classes in use, -2..1: lines for -3..2.
      balanceTables().Kv_LowestUsedClass.at(0) = -2;
      balanceTables().Kv_HighestUsedClass.at(0) = 1;
      runTables().CalcTrace(2, 70) = 7;
      window->Balfile->click();
      const std::string dump = test::ReadFile(folders.Temp() / "QN7" / "QN7_deb.TXT");
      EXPECT_EQ(dump.substr(0, dump.find("\r\n")), "Row - 100, tens\t1       10       20       30       40       50       60       70");
      EXPECT_NE(dump.find("\r\n-3 \t 0 0"), std::string::npos);
      EXPECT_EQ(dump.substr(dump.size() - 6), " 0 7\r\n");

      window->debug_flagg[0]->setChecked(false);
      window->debug_flagg[3]->setChecked(true);
      window->sueff[1]->setText("0.4");
      window->ok->click();
      EXPECT_TRUE(Gone(window));
    }
  }
  EXPECT_EQ(appState().DebugFlags.at(0), 0);
  EXPECT_EQ(appState().DebugFlags.at(3), 1);
  EXPECT_FLOAT_EQ(Bv().Bv_ShadeFaktorDir.at(0, 1), 0.4f);
  // A changed shading value is a change of the project; nothing is recalculated.
  EXPECT_NE(Pv().Pv_ChangeTime, 260319101530.0);
  EXPECT_TRUE(runs.empty());
}

}  // namespace
}  // namespace qn7::gui
