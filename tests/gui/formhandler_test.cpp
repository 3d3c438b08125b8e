// The form-translation tool from a right click on the power-duration window, on the office type
// building: the tool names the window, writes its language file from the window's texts (asking
// before it overwrites one), writes the copy without repeated rows, and takes "swedish" as
// "svenska"; a second right click while it is open opens nothing more.
#include "gui/dialogs/common/formhandler.h"
#include "gui/shots.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/supply/energy_curves.h"
#include "gui/dialogs/supply/power_duration_window.h"
#include "gui/dialogs/supply/source_power_window.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/platform/window_registry.h"
#include "model/loads/duration_of_power.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

using test::ModalDriver;

class GuiFormhandler : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    RegisterWindowMenuCommands();
    resetDurationOfPowerSettings();
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    InstallFormhandlerOpeners();
    languages_ = folder_.path() / "own languages";
    std::filesystem::create_directories(languages_);
    popt().Adress().Language().Dir = languages_.string();
    popt().Language().DefinedLanguage = "swedish";
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "DurationOfPower") delete w;
    resetDurationOfPowerSettings();
    SourcePowerFormhandlerLink() = nullptr;
    EnergyCurvesFormTranslationOpener() = nullptr;
    PowerDurationFormhandlerLink() = nullptr;
    OfficeWindowTest::TearDown();
  }
  static void RightClick(QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::filesystem::path languages_;
};

TEST_F(GuiFormhandler, ARightClickOnTheDurationWindowWritesItsLanguageFileAndTheCleanedCopy) {
  EXPECT_TRUE(SourcePowerFormhandlerLink());
  EXPECT_TRUE(EnergyCurvesFormTranslationOpener());
  ASSERT_TRUE(RunMenuCommand("MNU_DurationOfPower"));
  PowerDurationWindow* window = OpenWindow<PowerDurationWindow>("DurationOfPower");
  ASSERT_NE(window, nullptr);
  const std::filesystem::path file = languages_ / "DurationOfPower_svenska.txt";
  QString named;
  bool again = false;
  ModalDriver<Formhandler> create([&](Formhandler* tool) {
    named = tool->FormName->text();
    tool->LangCreate[0]->click();
    // A right click while the tool is open opens nothing more.
    RightClick(window);
    again = Formhandler::Loaded() == tool;
    tool->reject();
  });
  RightClick(window);
  ASSERT_TRUE(create.Acted());
  EXPECT_EQ(named, "DurationOfPower");
  EXPECT_TRUE(again);
  EXPECT_EQ(popt().Language().DefinedLanguage, "svenska");
  const std::string written = Read(file);
  // The first row is the window's name with its caption; a control's key is its text in lower case.
  ASSERT_EQ(written.rfind("<DurationOfPower>", 0), 0u) << written;
  const std::string ok = window->ok->text().toStdString();
  const std::string okRow = "<" + window->ok->text().toLower().toStdString() + ">" + ok + "</>";
  EXPECT_NE(written.find(okRow), std::string::npos) << okRow << " in " << written;

  // The file with a repeated row: the cleaned copy drops the repeat and the file stays.
  const std::string repeated = written + "<ok>ok</>\r\n<ok>ok</>\r\n";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << repeated;
  ModalDriver<Formhandler> clean([](Formhandler* tool) {
    tool->Command1->click();
    tool->reject();
  });
  RightClick(window);
  ASSERT_TRUE(clean.Acted());
  EXPECT_EQ(Read(file), repeated);
  const std::string cleaned = Read(languages_ / "DurationOfPower_svenska.txt1");
  const std::size_t first = cleaned.find("<ok>ok</>");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(cleaned.find("<ok>ok</>", first + 1), std::string::npos) << cleaned;

  // Writing afresh over an existing file asks first; No keeps it.
  boxes.Clear();
  boxes.QueueAnswer(vbNo);
  ModalDriver<Formhandler> keep([](Formhandler* tool) {
    tool->LangCreate[0]->click();
    EXPECT_TRUE(SaveShot(tool->grab(), Shots().filePath("formhandler.png")));
    tool->reject();
  });
  RightClick(window);
  ASSERT_TRUE(keep.Acted());
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "The file exist! Do you whant to overwrite it!");
  EXPECT_EQ(Read(file), repeated);
}

}  // namespace
}  // namespace qn7::gui
