#pragma once
// The measures window and its result window on the office, printing to PDF: the window's
// links, the menu commands and the temporary folder of its building copies set up, and what the
// windows install put back afterwards.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "dialogs/economy/total_analys_links.h"
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_result.h"
#include "gui/pdf_print_fixture.h"
#include "gui/test_window_entry.h"
#include "model/economy/total_analys_class.h"
#include "settings/settings_startup.h"

namespace qn7::test {

class TotalAnalysPdfTest : public PdfPrintTest {
 protected:
  void SetUp() override {
    PdfPrintTest::SetUp();
    savedLinks_ = totalAnalysLinks();
    gui::RegisterWindowMenuCommands();
    settingsStartupState().Ps_TempFolder = folder_.path().string();
  }
  void TearDown() override {
    gui::TotalAnalysResultat::Unload();
    delete gui::TotalAnalys::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    totalAnalysLinks() = savedLinks_;
    opened_.DeleteOpenedSince();
    PdfPrintTest::TearDown();
  }
  TotalAnalysClass& Work() { return window_->My_TotalAnalysVärde(); }

  gui::TotalAnalys* window_ = nullptr;
  TotalAnalysLinks savedLinks_;
  OpenWindowsBefore opened_;
};

}  // namespace qn7::test
