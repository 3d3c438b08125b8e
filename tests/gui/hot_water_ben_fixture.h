#pragma once
// The 2017 hot-water dialog's window tests: a fresh program in the shipped folder, the dwelling
// type building with a known hot-water record, the run replaced by a count, and the dialog
// opened from the developer test menu's entry "Varmvatten version 2017" (MNU_TESTNEW).
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "envelope_window_fixture.h"
#include "gui/dialogs/building/test_function_form.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "runtime/variant.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {

inline std::string HwBenStd(const QString& s) { return s.toStdString(); }

class HotWaterBenWindow : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs;
      hotWater().Menu = 0;
    };
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    if (TestFunctionForm* menu = TestFunctionForm::Loaded()) delete menu;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EnvelopeWindowTest::TearDown();
  }
  // 1000 m2 in the building, 800 of them with hot water at 80 m2 a flat; 24 kWh/m2 and 7 W/m2.
  void Open(const char* language) {
    LoadLanguage(language);
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Hyresfast.QN7"));
    Bv().Bv_Totalyta = 1000;
    QVV_Class& q = QVV();
    q.QVV_Type = 1;  // "Flerbostadshus"
    q.DimType = -3;
    q.sorv = 0;
    q.ford = 41.67f;
    q.SecV3 = 120.35f;
    q.YtaPerlagenh = 80;
    q.AreaC = 1;
    q.Area = 800;
    q.Lägenh = 12;
    q.Lägenhc = q.NormflperC = q.Normflc = q.sannoflc = q.QtvvPowc = 1;
    q.QtvvPowTotc = 0;
    q.POwer = 7;
    for (int part = 0; part <= 2; ++part) q.SetEff(part, 7);
    q.SetEne(0, 24);
    projectInput().DistSTAR_Aktiv = 0;
    Pv().Pv_ChangeTime = 0;
    hotWater().Menu = 1;
  }
  // The test menu's entry, as the main window's command shows it.
  static void RunEntry() {
    ASSERT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* menu = TestFunctionForm::Loaded();
    ASSERT_NE(menu, nullptr);
    for (int i = 0; i < TestFunctionForm::kEntries; ++i) {
      if (menu->StoredCaption(i) != "Varmvatten version 2017") continue;
      QPushButton* b = menu->Meny[static_cast<std::size_t>(i)];
      ASSERT_TRUE(b->isEnabled());
      b->click();
      return;
    }
    ADD_FAILURE() << "no entry";
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  int runs = 0;
};

}  // namespace qn7::gui
