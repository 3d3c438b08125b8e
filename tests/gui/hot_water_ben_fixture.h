#pragma once
// The window tests of the 2017 hot-water dialog HotWater_BEN: a fresh program in the shipped
// folder, the calculation run counted instead of run, and the developer test menu's entry
// "Varmvatten version 2017" (menu command MNU_TESTNEW) that opens the dialog.
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/loads/hot_water_ben_links.h"
#include "model/loads/hot_water_class.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::test {

class HotWaterBenWindowTest : public EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    StartProgramInShippedFolder(folder_.path());
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs;
      hotWater().Menu = 0;
    };
    gui::RegisterWindowMenuCommands();
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    gui::hotWaterBenLinks() = {};
    if (gui::TestFunctionForm* menu = gui::TestFunctionForm::Loaded()) delete menu;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EnvelopeWindowTest::TearDown();
  }
  // The test menu's entry, as the main window's command shows it.
  static void RunEntry() {
    ASSERT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    gui::TestFunctionForm* menu = gui::TestFunctionForm::Loaded();
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < gui::TestFunctionForm::kEntries; ++i) {
      if (menu->StoredCaption(i) != "Varmvatten version 2017") continue;
      QPushButton* b = menu->Meny[static_cast<std::size_t>(i)];
      ASSERT_TRUE(b->isEnabled());
      b->click();
      return;
    }
    ADD_FAILURE() << "no entry";
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  int runs = 0;
};

}  // namespace qn7::test
