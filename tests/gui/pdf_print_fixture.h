#pragma once
// Window tests that print to the PDF printer after a real run of the office type building: the
// printer's save dialog answered with a file in a folder of the test's own, and the printing put
// back as the start leaves it.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "calc/run_driver.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/print_job.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::test {

class PdfPrintTest : public OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    gui::InstallQtPrinting();
    SetCurrentPrinter(std::make_unique<gui::QtPrinter>());
    CurrentPrinter().SelectDevice(gui::PdfPrinterName());
    ASSERT_TRUE(dir_.isValid());
    scope_ = std::make_unique<ScopedCommonDialogs>(dialogs_);
  }
  void TearDown() override {
    popt().prints().preview = false;
    popt().prints().ActivePrint = 0;
    scope_.reset();
    sheetPrintouts() = {};
    InstallBuiltSheetPrintouts();
    formSheetCoRunLinks() = {};
    SetDefaultFontMetrics(nullptr);
    SetFontListProvider(nullptr);
    SetPrinterListProvider(nullptr);
    SetPrinterFactory(nullptr);
    SetCurrentPrinter(nullptr);
    OfficeWindowTest::TearDown();
  }
  // The file the next printout goes to: the save dialog's answer.
  std::filesystem::path Pdf(const std::string& name) {
    const std::filesystem::path pdf = std::filesystem::path(dir_.path().toStdString()) / name;
    dialogs_.QueueSave(pdf);
    return pdf;
  }
  static std::string PdfText(const std::filesystem::path& pdf) {
    return PdfTextOf(pdf);
  }
  static std::filesystem::path ShotFolder() { return std::filesystem::path(Shots().path().toStdString()) / "printing"; }
  static std::size_t Pictures(const std::filesystem::path& pdf, const std::string& prefix) {
    return RenderPdfPages(pdf, ShotFolder(), prefix).size();
  }
  static std::string T(Integer n) { return popt().Language().Strings(n); }

  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<ScopedCommonDialogs> scope_;
};

}  // namespace qn7::test
