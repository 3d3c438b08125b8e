#pragma once
// The measures analysis window as a user reaches it: the office type building read in Swedish,
// the window's building copies in the test's own temporary folder, the main window's
// "Totalanalys" to open it, and what the window installs put back afterwards.
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

#include "dialogs/economy/total_analys_links.h"
#include "gui/app/grunden.h"
#include "gui/economy/economy_commands.h"
#include "gui/economy/total_analys.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/test_window_entry.h"
#include "model/economy/total_analys_class.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/settings_startup.h"
#include "settings/program_settings.h"
#include "support/scratch_folder.h"

namespace qn7::gui {

class TotalAnalysWindowTest : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    ReadShippedOffice("svenska");
    // The program's temporary folder inside, the exports' folder the scratch folder itself.
    std::filesystem::create_directories(folder_.path() / "tmp");
    settingsStartupState().Ps_TempFolder = (folder_.path() / "tmp").string();
    popt().Adress().Project().Dir = folder_.path().string();
    RegisterWindowMenuCommands();
    savedLinks_ = totalAnalysLinks();
  }
  void TearDown() override {
    delete TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    totalAnalysLinks() = savedLinks_;
    main_.reset();
    opened_.DeleteOpenedSince();
    EnvelopeWindowTest::TearDown();
  }
  // The project's analysis, as saved: nothing changed yet.
  static void UseAnalysis(TotalAnalysClass& analysis) {
    ProjectTotalAnalys().CopyOf(analysis);
    Pv().Pv_ChangeTime = 0;
  }
  // Three measures: "Tak" in must-group 2 "Klimatskal", "Treglas" in combination group 1
  // "Fönster", "Fläktar" in none.
  static TotalAnalysClass ThreeMeasures() {
    TotalAnalysClass three;
    three.Gruppnamn(1, 2) = "Klimatskal";
    three.Gruppnamn(2, 1) = "Fönster";
    const char* names[] = {"Tak", "Treglas", "Fläktar"};
    for (int m = 1; m <= 3; ++m) three.Åtgärd(m).Namn = names[m - 1];
    three.Åtgärd(1).SkallGrupp = 2;
    three.Åtgärd(2).KombinationsIndex = 1;
    return three;
  }
  // The main window shown, its "Totalanalys" chosen; null when the item is missing or greyed.
  TotalAnalys* OpenFromTheMenu() {
    if (main_ == nullptr) main_ = std::make_unique<Grunden>();
    main_->show();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNU_Total"));
    if (item == nullptr || !menu.Enabled("MNU_Total")) return nullptr;
    item->trigger();
    return Settled(TotalAnalys::Loaded());
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> main_;
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  test::OpenWindowsBefore opened_;
  TotalAnalysLinks savedLinks_;
};

}  // namespace qn7::gui
