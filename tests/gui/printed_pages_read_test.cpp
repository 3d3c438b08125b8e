// The pages a consultant hands a client, printed to the PDF printer after a real run of the office
// type building in both languages, and read back as a reader does (pdftotext -bbox): no two words
// on one another, nothing cut at the page's edge or run onto the footer, the project header
// without its labels as values, an English page without Swedish words, and a job of the print
// selection with as many pages as it said. The pages are kept as PNG pictures in the screenshots'
// printing folder.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/climate/solar_chart_window.h"
#include "gui/dialogs/supply/power_duration_window.h"
#include "gui/english_printout_check.h"
#include "gui/pdf_print_fixture.h"
#include "gui/platform/window_registry.h"
#include "gui/printed_pdf.h"
#include "gui/printing/printview.h"
#include "dialogs/printing/print_view.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/results/balance/energy_balance_windows.h"
#include "gui/results/monthly/month_data_window.h"
#include "gui/test_window_entry.h"
#include "model/climate/climate_class.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/regulation/bbr_class.h"
#include "regulation/regulation_texts.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "printing/pages/page_sheets.h"
#include "printing/print_job.h"
#include "printing/print_target.h"
#include "runtime/locale_signs.h"
#include "settings/settings_startup.h"
#include "settings/std_lang_class.h"
#include "support/supply_units.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

std::string Listed(const std::vector<std::string>& items) {
  std::ostringstream out;
  for (std::size_t i = 0; i < items.size() && i < 40; ++i) out << "\n  " << items[i];
  if (items.size() > 40) out << "\n  ... " << items.size() - 40 << " more";
  return out.str();
}

// The frame of each page in points, read off the page drawn at 144 dpi: its outermost lines that
// run over a good part of the page's height (left and right; the header's boxes paint over some
// of the right one) and over half its width (top and bottom).
struct PageFrame {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool found = false;
  // Where something printed over the frame's left or right line (points, top to bottom).
  std::string brokenAt;
};

std::vector<PageFrame> FramesOf(const fs::path& pdf, const fs::path& folder) {
  std::vector<PageFrame> frames;
  fs::create_directories(folder);
  // Grey maps, not PNGs: the pages are read once and removed, and packing a page at this
  // resolution costs more than drawing it. Lines drawn without smoothing, at half the cost: a
  // pixel counts as dark or not either way, and the frames' lines land on the same pixels.
  test::RunTool("pdftoppm -gray -aaVector no -r 144 '" + pdf.string() + "' '" + (folder / "frame").string() + "' 2>&1");
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("frame-", 0) == 0) pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());
  for (const fs::path& page : pages) {
    QImage image(QString::fromStdString(page.string()));
    PageFrame f;
    if (image.isNull()) {
      frames.push_back(f);
      continue;
    }
    // A pixel is dark by its grey level; in a grey map the level is the byte itself.
    if (image.format() != QImage::Format_Grayscale8) {
      QImage grey(image.size(), QImage::Format_Grayscale8);
      for (int y = 0; y < image.height(); ++y) {
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < image.width(); ++x) line[x] = static_cast<uchar>(qGray(image.pixel(x, y)));
      }
      image = grey;
    }
    const int w = image.width(), h = image.height();
    std::vector<const uchar*> lines(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) lines[static_cast<std::size_t>(y)] = image.constScanLine(y);
    const auto dark = [&lines](int x, int y) { return lines[static_cast<std::size_t>(y)][x] < 170; };
    // The dark pixels of each column and each row, in one pass over the page.
    std::vector<int> inColumn(static_cast<std::size_t>(w), 0), inRow(static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
      const uchar* line = lines[static_cast<std::size_t>(y)];
      int n = 0;
      for (int x = 0; x < w; ++x)
        if (line[x] < 170) {
          ++n;
          ++inColumn[static_cast<std::size_t>(x)];
        }
      inRow[static_cast<std::size_t>(y)] = n;
    }
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < w; ++x) {
      if (inColumn[static_cast<std::size_t>(x)] > 0.3 * h) {
        if (left < 0) left = x;
        right = x;
      }
    }
    for (int y = 0; y < h; ++y) {
      if (inRow[static_cast<std::size_t>(y)] > 0.5 * w) {
        if (top < 0) top = y;
        bottom = y;
      }
    }
    f.found = left >= 0 && right > left && top >= 0 && bottom > top;
    // The side lines run unbroken from the top line to the bottom line.
    for (const int line : {left, right}) {
      if (!f.found) break;
      int gapStart = -1;
      for (int y = top; y <= bottom; ++y) {
        bool any = false;
        for (int x = std::max(0, line - 1); x <= std::min(w - 1, line + 1); ++x) any = any || dark(x, y);
        if (!any && gapStart < 0) gapStart = y;
        if ((any || y == bottom) && gapStart >= 0) {
          if (y - gapStart > 4)
            f.brokenAt += (line == left ? " left " : " right ") + std::to_string(gapStart / 2) + ".." + std::to_string(y / 2);
          gapStart = -1;
        }
      }
    }
    f.left = left / 2.0;
    f.right = (right + 1) / 2.0;
    f.top = top / 2.0;
    f.bottom = (bottom + 1) / 2.0;
    frames.push_back(f);
    fs::remove(page);
  }
  return frames;
}

// Frames painted over, and words that reach over their page's frame or lie outside it.
std::vector<std::string> WordsOverTheFrame(const test::PdfLayout& layout, const std::vector<PageFrame>& frames) {
  std::vector<std::string> found;
  for (std::size_t page = 0; page < frames.size(); ++page)
    if (!frames[page].brokenAt.empty()) found.push_back("page " + std::to_string(page + 1) + ": frame painted over at" + frames[page].brokenAt);
  for (const test::PdfWord& w : layout.words) {
    const std::size_t page = static_cast<std::size_t>(w.page - 1);
    if (page >= frames.size() || !frames[page].found) {
      found.push_back("page " + std::to_string(w.page) + ": no frame");
      continue;
    }
    const PageFrame& f = frames[page];
    if (w.xMin < f.left - 0.5 || w.xMax > f.right + 0.5 || w.yMin < f.top - 0.5 || w.yMax > f.bottom + 0.5) {
      std::ostringstream out;
      out << "page " << w.page << ": \"" << w.text << "\" at " << w.xMin << ".." << w.xMax << " x " << w.yMin << ".."
          << w.yMax << " in " << f.left << ".." << f.right << " x " << f.top << ".." << f.bottom;
      found.push_back(out.str());
    }
  }
  return found;
}

class GuiPrintedPagesRead : public test::PdfPrintTest {
 protected:
  void SetUp() override {
    PdfPrintTest::SetUp();
    RegisterWindowMenuCommands();
    settingsStartupState().Ps_TempFolder = folder_.path().string();
    // The standard project header, as a new installation has it.
    popt().ResetBlanket();
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (WindowRegistry::CountsAsForm(w)) w->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    opened_.DeleteOpenedSince();
    PdfPrintTest::TearDown();
  }
  static void UseLanguage(const char* language) {
    LoadLanguage(language);
    popt().Language().DefinedLanguage = language[0] == 's' ? "Svenska" : "English";
    StdLang().reset();
  }
  // The program in the language: the standard project header, as a new installation in the
  // language has it, and the result parts named in the language, as the main window's activation
  // names them; the PDF printer chosen.
  static void PrintIn(const char* language) {
    UseLanguage(language);
    popt().ResetBlanket();
    YearResult().Rename();
    CurrentPrinter().SelectDevice(PdfPrinterName());
  }
  // Prints through `print` into name_language.pdf, keeps its pages as pictures, and reads its
  // words, for a printout read for its page numbers only.
  test::PdfLayout PrintAndNumber(const std::string& name, const std::string& language, const std::function<void()>& print) {
    const fs::path pdf = Pdf(name + "_" + language + ".pdf");
    print();
    EXPECT_TRUE(fs::exists(pdf)) << name;
    if (!fs::exists(pdf)) return {};
    Pictures(pdf, name + "_" + language);
    std::error_code kept;
    fs::copy_file(pdf, ShotFolder() / pdf.filename(), fs::copy_options::overwrite_existing, kept);
    return test::ReadPdfLayout(pdf);
  }
  // Prints through `print` into name_language.pdf and checks every page as a reader would.
  test::PdfLayout PrintAndRead(const std::string& name, const std::string& language,
                               const std::function<void()>& print) {
    const test::PdfLayout layout = PrintAndNumber(name, language, print);
    const fs::path pdf = fs::path(dir_.path().toStdString()) / (name + "_" + language + ".pdf");
    if (!fs::exists(pdf)) return {};
    EXPECT_FALSE(layout.pages.empty());
    EXPECT_EQ(test::OverlappingWords(layout), std::vector<std::string>{}) << Listed(test::OverlappingWords(layout));
    EXPECT_EQ(test::WordsOutsideThePage(layout), std::vector<std::string>{})
        << Listed(test::WordsOutsideThePage(layout));
    EXPECT_EQ(test::WordsOverTheFooter(layout), std::vector<std::string>{}) << Listed(test::WordsOverTheFooter(layout));
    const std::vector<std::string> overTheFrame =
        WordsOverTheFrame(layout, FramesOf(pdf, fs::path(dir_.path().toStdString()) / ("frames_" + name)));
    EXPECT_EQ(overTheFrame, std::vector<std::string>{}) << Listed(overTheFrame);
    if (language == "english") {
      std::vector<std::string> site;
      std::istringstream words(MyClimate().Name);
      for (std::string w; words >> w;) site.push_back(w);
      for (const test::PdfWord& w : layout.words)
        if (w.text.find(MyClimate().Name) != std::string::npos) site.push_back(w.text);
      // The pages' own words: the frame's title band (the top 2.2 cm, 62 pt) and its footer line
      // (below 96 % of the page).
      // The rows and legends a page takes from its window speak the window's language.
      test::PdfLayout frame = layout;
      frame.words.clear();
      for (const test::PdfWord& w : layout.words)
        if (w.yMax < 62 || w.yMin > 0.96 * layout.pages[static_cast<std::size_t>(w.page - 1)].height)
          frame.words.push_back(w);
      const std::vector<std::string> swedish = test::SwedishWords(frame, site);
      EXPECT_EQ(swedish, std::vector<std::string>{}) << Listed(swedish);
      // The units the pages write themselves, anywhere on the page.
      for (const test::PdfWord& w : layout.words)
        for (const char* unit : {"[st]", "[tim]", "[oms/tim]"}) EXPECT_NE(w.text, unit) << "page " << w.page;
    }
    // The header's labels print with their fields' texts, never with themselves: the office's
    // identification fields are empty, so each label stands once in a page's header (its top
    // 6 cm, 170 pt). The English "Project file" and "Project number" are labels of their own.
    const auto firstOfTwoWords = [&layout](const test::PdfWord& w) {
      for (const test::PdfWord& next : layout.words)
        if (next.page == w.page && std::abs(next.yMin - w.yMin) < 2 && next.xMin > w.xMax && next.xMin < w.xMax + 8 &&
            (next.text == "file" || next.text == "number"))
          return true;
      return false;
    };
    for (std::size_t page = 1; page <= layout.pages.size(); ++page) {
      for (const char* label : {"Projekt", "Fastighetsbeteckning", "Adress", "Ort", "Beställare", "Handläggare",
                                "Project", "Address", "Town", "Client", "ID1", "ID2", "ID3", "ID4", "Datum", "Date",
                                "Utskriftsdatum", "Byggnadstyp"}) {
        int count = 0;
        for (const test::PdfWord& w : layout.words)
          if (w.page == static_cast<int>(page) && w.yMax < 170 && w.text == label && !firstOfTwoWords(w)) ++count;
        EXPECT_LE(count, 1) << label << " on page " << page;
      }
    }
    // The building type's field holds the project's building type under the regulations.
    std::string type = RegulationText(RegulationCheck().ByggnadsNamnet());
    type = type.substr(0, type.find(' '));
    for (std::size_t page = 1; page <= layout.pages.size(); ++page) {
      const test::PdfWord* label = nullptr;
      for (std::size_t i = 0; i + 1 < layout.words.size(); ++i) {
        const test::PdfWord& w = layout.words[i];
        if (w.page == static_cast<int>(page) && w.yMax < 170 &&
            (w.text == "Byggnadstyp" || (w.text == "Building" && layout.words[i + 1].text == "type")))
          label = &w;
      }
      if (label == nullptr) continue;
      bool filled = false;
      for (const test::PdfWord& w : layout.words)
        filled = filled || (w.page == label->page && w.text == type && std::abs(w.yMin - label->yMin) < 12 && w.xMin > label->xMin);
      EXPECT_TRUE(filled) << "page " << page << ": no building type \"" << type << "\"";
    }
    return layout;
  }

  // The print menu's selection window with every diagram and sheet it offers ticked, the Auto
  // boxes as they come and every page in one document; nullptr when it does not open.
  static printview* TheWholeSelection() {
    if (!RunMenuCommand("MNUPrint")) return nullptr;
    printview* w = printview::Loaded();
    if (w == nullptr) return nullptr;
    Settle(w);
    const auto box = [w](const char* name, int index) { return qobject_cast<QCheckBox*>(w->Control(name, index)); };
    for (int i = 0; i < kPrintViewDiagramBoxes; ++i)
      if (QCheckBox* b = box("DurationCheck", i); b != nullptr && !b->isHidden() && b->isEnabled() && !b->isChecked())
        b->click();
    static_cast<QAbstractButton*>(w->Control("SetAll"))->click();
    for (int n : kPrintViewResultSheets)
      if (QCheckBox* b = box("Qption", n); b != nullptr && !b->isHidden() && b->isEnabled() && !b->isChecked()) b->click();
    if (!box("Allsides", -1)->isChecked()) box("Allsides", -1)->click();
    return w;
  }
  // The pages the selection window says it prints.
  static int PromisedPages(printview* w) {
    return std::stoi(static_cast<QLabel*>(w->Control("ToBeWr"))->text().toStdString());
  }
  static void PrintTheSelection(printview* w) { static_cast<QAbstractButton*>(w->Control("Ok_button"))->click(); }
  // A page printed on its own carries no page number.
  static std::vector<std::pair<int, int>> Unnumbered(const test::PdfLayout& alone) {
    return std::vector<std::pair<int, int>>(alone.pages.size(), std::pair{0, 0});
  }
  static void CloseTheWindows() {
    for (QWidget* open : QApplication::topLevelWidgets())
      if (WindowRegistry::CountsAsForm(open) && open->objectName() != "Grunden") open->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UnloadPrintView();
  }

  test::OpenWindowsBefore opened_;
};

TEST_F(GuiPrintedPagesRead, TheResultWindowsPrintPagesThatRead) {
  struct Case {
    const char* name;
    void (*print)();
  };
  const std::vector<Case> cases = {
      {"month_data",
       [] {
         ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
         auto* w = OpenWindow<MonthData>("MonthData");
         ASSERT_NE(w, nullptr);
         w->Print->click();
       }},
      {"year_balance",
       [] {
         ASSERT_TRUE(RunMenuCommand("MNUEnergyBalance"));
         auto* w = OpenWindow<EnergyBalance>("EnergyBalance");
         ASSERT_NE(w, nullptr);
         w->Print->click();
       }},
      {"month_balance",
       [] {
         ASSERT_TRUE(RunMenuCommand("MNUEnergyBalanceMonth"));
         auto* w = OpenWindow<EnergyBalanceMonth>("EnergyBalanceMonth");
         ASSERT_NE(w, nullptr);
         w->Print->click();
       }},
      {"solar_chart",
       [] {
         ASSERT_TRUE(RunMenuCommand("MNU_FlowSun"));
         SolarGraph* w = SolarGraph::Loaded();
         ASSERT_NE(w, nullptr);
         w->Print->click();
         for (QCheckBox* box : w->PrintVal)
           if (box != nullptr && box->isVisibleTo(w->PrintPanel) && !box->isChecked()) box->click();
         ASSERT_TRUE(w->PrintDo->isEnabled());
         w->PrintDo->click();
       }},
      {"duration_table",
       [] {
         ASSERT_TRUE(RunMenuCommand("MNU_DurationOfPower"));
         auto* w = PowerDurationWindow::ShowModeless();
         ASSERT_NE(w, nullptr);
         w->PrintTable->click();
       }},
      {"duration_graph",
       [] {
         ASSERT_TRUE(RunMenuCommand("MNU_DurationOfPower"));
         auto* w = PowerDurationWindow::ShowModeless();
         ASSERT_NE(w, nullptr);
         w->PrintGraph->click();
       }},
      {"specific_energy",
       [] {
         RegisterRegulationMenuCommands();
         ASSERT_TRUE(RunMenuCommand("MNUSpecEnergy"));
         QPushButton* print = nullptr;
         for (QWidget* w : QApplication::topLevelWidgets())
           if (WindowRegistry::CountsAsForm(w) && w->isVisible() && w->objectName() != "Grunden")
             if (auto* found = w->findChild<QPushButton*>("CmdPrint")) print = found;
         ASSERT_NE(print, nullptr);
         print->click();
       }},
  };
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    // The standard project header, as a new installation in the language has it.
    popt().ResetBlanket();
    // The PDF printer is named in the language's words.
    CurrentPrinter().SelectDevice(PdfPrinterName());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const test::PdfLayout layout = PrintAndRead(c.name, language, c.print);
      // The balance pages' rows and headings are their windows' and speak the program's language
      // all over the page, the swatches' row names among them.
      const std::string name = c.name;
      if (std::string(language) == "english" && name.ends_with("_balance")) {
        std::vector<std::string> site;
        for (const test::PdfWord& w : layout.words)
          if (w.text.find(MyClimate().Name) != std::string::npos) site.push_back(w.text);
        EXPECT_EQ(test::SwedishWords(layout, site), std::vector<std::string>{}) << Listed(test::SwedishWords(layout, site));
        const std::string text =
            test::PdfTextOf(fs::path(dir_.path().toStdString()) / (name + "_english.pdf"), 0, 0, true);
        for (const char* row : {"Radiator heat", "Transmission Ground slab", "Heat from the building", "Storage"})
          EXPECT_NE(text.find(row), std::string::npos) << row;
      }
      // The solar printout's six pages are numbered as a print job's pages are.
      if (name == "solar_chart") {
        EXPECT_EQ(layout.pages.size(), 6u);
        EXPECT_EQ(test::MisnumberedPages(layout, 6), std::vector<std::string>{});
        // A chart's title stands a space's width clear of the value axis's figures on its line
        // ("200" touching "Solar" reads as "200Solar").
        std::vector<std::string> touching;
        const auto figure = [](const std::string& t) { return t.find_first_not_of("0123456789,.-") == std::string::npos; };
        for (const test::PdfWord& a : layout.words)
          for (const test::PdfWord& b : layout.words) {
            const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            if (a.page == b.page && figure(a.text) && !figure(b.text) && down > 0 && b.xMin >= a.xMin &&
                b.xMin - a.xMax < 1.5)
              touching.push_back("page " + std::to_string(a.page) + ": \"" + a.text + "\" at \"" + b.text + "\"");
          }
        EXPECT_EQ(touching, std::vector<std::string>{}) << Listed(touching);
      }
      // The month page says what its figures are for, not which buttons the window has: the
      // chosen table kind and day part, not the others.
      if (name == "month_data") {
        const bool sv = std::string(language) == "svenska";
        std::vector<std::string> words;
        for (const test::PdfWord& w : layout.words) words.push_back(w.text);
        const auto has = [&words](const char* word) { return std::find(words.begin(), words.end(), word) != words.end(); };
        EXPECT_TRUE(has(sv ? "Månadsdata" : "Monthly")) << Listed(words);
        EXPECT_TRUE(has(sv ? "Totalt" : "Total")) << Listed(words);
        for (const char* other : sv ? std::vector<const char*>{"Årsdata", "Natt", "Effekt"}
                                    : std::vector<const char*>{"Yearly", "Night", "Power"})
          EXPECT_FALSE(has(other)) << other;
      }
      // The collectors' figure stands apart from its caption ("produce0.00" read as one word).
      if (name == "specific_energy") {
        for (const test::PdfWord& w : layout.words)
          EXPECT_FALSE(w.text.size() > 1 && std::isdigit(static_cast<unsigned char>(w.text.back())) &&
                       std::isalpha(static_cast<unsigned char>(w.text.front())) && w.text.find_first_of(".,") != std::string::npos)
              << w.text;
      }
      // Each window opens anew, in the language of the round.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (WindowRegistry::CountsAsForm(w) && w->objectName() != "Grunden") w->deleteLater();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
}

// The month page prints the figures as the window shows them, at the decimals the user chose:
// the year's radiators and each month's.
TEST_F(GuiPrintedPagesRead, TheMonthPagePrintsTheFiguresTheWindowShows) {
  popt().ResDecimals = 2;
  ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
  auto* w = OpenWindow<MonthData>("MonthData");
  ASSERT_NE(w, nullptr);
  std::vector<std::string> shown;
  for (int item = 0; item <= 12; ++item) shown.push_back(w->Cell(0, item).toStdString());
  const test::PdfLayout layout = PrintAndRead("month_data_decimals", "svenska", [w] { w->Print->click(); });
  std::vector<std::string> printed;
  for (const test::PdfWord& word : layout.words) printed.push_back(word.text);
  for (const std::string& figure : shown) {
    ASSERT_FALSE(figure.empty());
    EXPECT_NE(std::find(printed.begin(), printed.end(), figure), printed.end()) << figure;
  }
}

// The month page of an English printout names the heat-supply rows as the window shows them, the
// unit's name and the use in English: the unit named "Fjärrvärme" as the Swedish catalogue names
// its kind reads "District heating Radiators".
TEST_F(GuiPrintedPagesRead, TheMonthPageNamesTheSupplyRowsInTheLanguageTheWindowShows) {
  UseLanguage("english");
  CurrentPrinter().SelectDevice(PdfPrinterName());
  ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
  auto* w = OpenWindow<MonthData>("MonthData");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(MyPrimEnergy()->Unit(1).Name, "Fjärrvärme");
  const std::string unit = "District heating";
  std::vector<std::string> shown;
  for (Integer row = 16; row <= 19; ++row)
    if (w->Form().Visible(ControlId("Desc_E", row))) shown.push_back(w->Form().Caption(ControlId("Desc_E", row)));
  ASSERT_EQ(shown, (std::vector<std::string>{unit + " Radiators", unit + " Ventilation", unit + " Hot water", unit + " Total"}));
  PrintAndRead("month_data_supply", "english", [w] { w->Print->click(); });
  const std::string text = test::PdfTextOf(Pdf("month_data_supply_english.pdf"), 0, 0, true);
  // Each caption's words in their order: a caption longer than its column wraps inside it.
  for (const std::string& row : shown) {
    std::istringstream words(row);
    std::size_t at = 0;
    for (std::string word; words >> word;) {
      const std::size_t found = text.find(word, at);
      ASSERT_NE(found, std::string::npos) << word << " of " << row << "\n" << text;
      at = found + word.size();
    }
  }
  for (const char* swedish : {" Radiatorer", " Tappvarmvatten", " Totalt"}) EXPECT_EQ(text.find(unit + swedish), std::string::npos) << swedish;
}

// A unit's long name on the month page wraps inside the column before the figures, in both
// languages: every word of it is printed whole, none runs into a figure or over another word, and
// the rows below move down to give it room (the year's figure of the first row still stands on
// the name's first line).
TEST_F(GuiPrintedPagesRead, TheMonthPageWrapsALongUnitNameInsideItsColumn) {
  const std::string name = "Bergvärmepump med borrhål och elpatron i källarens gamla pannrum";
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    CurrentPrinter().SelectDevice(PdfPrinterName());
    MyPrimEnergy()->Unit(1).Name = name;
    ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
    auto* w = OpenWindow<MonthData>("MonthData");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Form().Visible(ControlId("Desc_E", 16)));
    ASSERT_EQ(w->Form().Caption(ControlId("Desc_E", 16)).rfind(name, 0), 0u);
    const test::PdfLayout layout = PrintAndRead("month_data_long_name", language, [w] { w->Print->click(); });
    std::istringstream words(name);
    for (std::string word; words >> word;) {
      int whole = 0;
      for (const test::PdfWord& printed : layout.words) {
        if (printed.text == word) ++whole;
        // A name's word with anything after it ("pannrum17190") ran into the next column.
        if (printed.text != word && printed.text.rfind(word, 0) == 0 && word.size() > 3)
          ADD_FAILURE() << printed.text;
      }
      // Four rows name the unit: radiators, ventilation, hot water and the total.
      EXPECT_GE(whole, 4) << word;
    }
  }
}

// Printed before the result window has ever refreshed, the month page heads its energies with the
// chosen unit (unit 1, kWh per m² and year: "kWh/m²,år"), not the "kW" the unit names start with.
TEST_F(GuiPrintedPagesRead, TheMonthPageHeadsItsFiguresWithTheirUnitAtTheFirstPrint) {
  popt().StaplesPropESort = 1;
  popt().StaplesPropESortText = "kW";
  popt().StaplesPropPSortText = "kW";
  popt().UseEnergyCost = 0;
  ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
  auto* w = OpenWindow<MonthData>("MonthData");
  ASSERT_NE(w, nullptr);
  PrintAndRead("month_data_first", "svenska", [w] { w->Print->click(); });
  const std::string text =
      test::PdfTextOf(fs::path(dir_.path().toStdString()) / "month_data_first_svenska.pdf", 0, 0, true);
  EXPECT_NE(text.find("Energier [kWh/m²,år]"), std::string::npos) << text;
  EXPECT_EQ(text.find("[kW]"), std::string::npos) << text;
}

// The figures of a printed line after its caption: "Radiator 12.3 2.7 ..." gives 12.3, 2.7, ...
std::vector<double> PrintedFigures(const std::string& text, const std::string& caption) {
  std::vector<double> figures;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find(caption);
    if (at == std::string::npos) continue;
    std::istringstream words(line.substr(at + caption.size()));
    for (std::string w; words >> w;) {
      std::replace(w.begin(), w.end(), ',', '.');
      char* end = nullptr;
      const double v = std::strtod(w.c_str(), &end);
      if (end == w.c_str() || *end != '\0') break;
      figures.push_back(v);
    }
    return figures;
  }
  return figures;
}

// With one decimal chosen the month page and the results page print the radiators' energy to that
// decimal, as the windows show it: the twelve months add up to the year (each month off by at
// most 0.05, so 0.6 in all), the year's figure is the month window's and the results page's, and
// there day and night add up to it.
TEST_F(GuiPrintedPagesRead, TheMonthAndResultsPagesPrintTheDecimalsTheWindowsShow) {
  popt().ResDecimals = 1;
  ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
  auto* w = OpenWindow<MonthData>("MonthData");
  ASSERT_NE(w, nullptr);
  const std::string shownYear = w->Cell(0, 0).toStdString();
  ASSERT_NE(shownYear.find_first_of(".,"), std::string::npos) << shownYear;
  PrintAndRead("month_data_one_decimal", "svenska", [w] { w->Print->click(); });
  const std::string month =
      test::PdfTextOf(fs::path(dir_.path().toStdString()) / "month_data_one_decimal_svenska.pdf", 0, 0, true);
  const std::vector<double> radiators = PrintedFigures(month, "Radiator ");
  ASSERT_EQ(radiators.size(), 13u) << month;
  double months = 0;
  for (std::size_t m = 1; m <= 12; ++m) months += radiators[m];
  EXPECT_NEAR(months, radiators[0], 0.6 + 1e-9);
  std::string year = shownYear;
  std::replace(year.begin(), year.end(), ',', '.');
  EXPECT_DOUBLE_EQ(radiators[0], std::stod(year));

  for (Integer n = 0; n < kPrintSelectionSheets; ++n) SetSheetSelected(n, 0);
  SetSheetSelected(20, 1);
  PrintAndRead("results_one_decimal", "svenska", [] { PrintSelectedSheets(); });
  const std::string results =
      test::PdfTextOf(fs::path(dir_.path().toStdString()) / "results_one_decimal_svenska.pdf", 0, 0, true);
  // The energy block's row, after the power block's of the same caption.
  const std::size_t energy = results.find("Energi");
  ASSERT_NE(energy, std::string::npos) << results;
  const std::vector<double> row = PrintedFigures(results.substr(energy), "Radiatorvärme* ");
  ASSERT_EQ(row.size(), 3u) << results;
  EXPECT_DOUBLE_EQ(row[2], radiators[0]);
  EXPECT_NEAR(row[0] + row[1], row[2], 0.1 + 1e-9);
}

// The whole print selection, every sheet the second window offers with Auto where it offers it:
// the job says how many pages it prints on every page ("sida 3 (21)"), and the PDF has exactly
// that many; every page reads.
TEST_F(GuiPrintedPagesRead, ThePrintSelectionPrintsTheNumberOfPagesItAnnounces) {
  // Sheets 0..11 are the diagrams' grid; of 12..31 those the window shows, Auto where it has one.
  struct Sheet {
    Integer sheet;
    Integer autoValue;
  };
  std::vector<Sheet> sheets;
  for (Integer n = 0; n < 12; ++n) sheets.push_back({n, 0});
  for (const Sheet& s : std::vector<Sheet>{{12, 0}, {13, 0}, {14, 0}, {15, 1}, {16, 0}, {17, 0}, {18, 0}, {19, 1},
                                           {20, 0}, {23, 1}, {24, 1}, {27, 1}, {28, 0}, {29, 0}, {31, 0}})
    sheets.push_back(s);
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    PrintIn(language);
    for (Integer n = 0; n < kPrintSelectionSheets; ++n) SetSheetSelected(n, 0);
    for (const Sheet& s : sheets) {
      SetSheetSelected(s.sheet, 1);
      SetSheetAuto(s.sheet, s.autoValue);
    }
    const test::PdfLayout layout = PrintAndRead("print_selection", language, [] { PrintSelectedSheets(); });
    // Page n of N on every page, N the pages the PDF holds and the count the window shows.
    const auto numbers = test::FooterPageNumbers(layout);
    double counted = 0;
    for (const Sheet& s : sheets) counted = std::nearbyint(counted + SheetPageCount(s.sheet, s.autoValue));
    for (std::size_t page = 1; page <= numbers.size(); ++page)
      EXPECT_EQ(numbers[page - 1], std::make_pair(static_cast<int>(page), static_cast<int>(layout.pages.size())))
          << "page " << page;
    EXPECT_EQ(static_cast<double>(layout.pages.size()), counted);
    // The two bar-chart pages carry bars, of the run that the result window has not stored yet:
    // coloured bars fill the plot (an empty chart has grey grid lines only, and its legend's
    // swatches stand right of the plot). Only those pages are drawn.
    const fs::path folder = dir_.path().toStdString();
    const fs::path printed = folder / ("print_selection_" + std::string(language) + ".pdf");
    int barPages = 0;
    for (int page = 1; page <= static_cast<int>(layout.pages.size()); ++page) {
      bool barTitle = false;
      for (const test::PdfWord& w : layout.words)
        if (w.page == page && w.yMax < 62 && (w.text == "Stapeldiagram" || w.text == "Bar")) barTitle = true;
      if (!barTitle) continue;
      const std::vector<fs::path> pictures = test::RenderPdfPages(
          printed, folder, "bars_" + std::string(language) + "_" + std::to_string(page), 40, page, page);
      if (pictures.size() != 1) continue;
      ++barPages;
      const QImage picture(QString::fromStdString(pictures.front().string()));
      ASSERT_FALSE(picture.isNull());
      int coloured = 0;
      for (int y = picture.height() / 4; y < picture.height() * 4 / 5; ++y)
        for (int x = 0; x < picture.width() * 7 / 10; ++x) {
          const QColor c = picture.pixelColor(x, y);
          if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80) ++coloured;
        }
      EXPECT_GT(coloured, 200) << "page " << page << " has no bars";
    }
    EXPECT_EQ(barPages, 2);
    if (std::string(language) == "english") {
      // Every page writes its captions, legends, rows and scales in the program's language: no
      // Swedish word anywhere but the names the project gives: the climate site, the heating
      // units, the thermal bridges and the extra electricity users.
      std::vector<std::string> site;
      for (const std::string& name : test::ProjectGivenNames()) {
        std::istringstream siteWords(name);
        for (std::string w; siteWords >> w;) site.push_back(w);
      }
      for (const test::PdfWord& w : layout.words)
        if (w.text.find(MyClimate().Name) != std::string::npos) site.push_back(w.text);
      test::PdfLayout diagrams = layout;
      std::erase_if(diagrams.words, [](const test::PdfWord& w) { return w.page > 12 || w.yMax < 170; });
      EXPECT_GT(diagrams.words.size(), 12u * 20u);
      const std::vector<std::string> swedish = test::SwedishWords(layout, site);
      EXPECT_EQ(swedish, std::vector<std::string>{}) << Listed(swedish);
    }
  }
}

// The print-selection window of the print menu, every box it offers ticked with the Auto boxes as
// they come: as many pages come out as the window says it prints, every page reads and every
// page's footer numbers it "n (N)", 1..N in order, N the pages printed, in both languages. A
// window's own Print afterwards, and after a job of the second selection window, is a page of its
// own, with no page number of those jobs. The office's pages are read in full; the dwelling's,
// whose selection holds other pages, for their numbers.
TEST_F(GuiPrintedPagesRead, TheWholeSelectionPrintsThePagesItCountsAndLeavesNoPageNumberBehind) {
  InstallPrintViewCommands();
  struct Building {
    const char* file;
    bool readInFull;
    int leastPages;
  };
  for (const Building& building : {Building{"Kontor.QN7", true, 31}, Building{"Hyresfast.QN7", false, 21}}) {
    SCOPED_TRACE(building.file);
    if (!building.readInFull) {
      ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), building.file));
      appState().Ps_AktuelProjectFile = (folder_.path() / building.file).string();
      D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    }
    const std::string prefix = building.readInFull ? "" : "dwelling_";
    for (const char* language : {"svenska", "english"}) {
      SCOPED_TRACE(language);
      PrintIn(language);
      printview* w = TheWholeSelection();
      ASSERT_NE(w, nullptr);
      const int counted = PromisedPages(w);
      EXPECT_GE(counted, building.leastPages);
      // The Swedish program on a Swedish machine writes its figures with a decimal comma.
      const bool swedish = std::string(language) == "svenska";
      const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
      const test::PdfLayout layout = building.readInFull
                                         ? PrintAndRead("whole_selection", language, [w] { PrintTheSelection(w); })
                                         : PrintAndNumber(prefix + "selection", language, [w] { PrintTheSelection(w); });
      EXPECT_EQ(static_cast<int>(layout.pages.size()), counted);
      // Every page says its place in the job and the pages the window promised: "sida 1 (N)" ..
      // "sida N (N)", "page 1 (N)" .. in English.
      const std::vector<std::string> misnumbered = test::MisnumberedPages(layout, counted);
      EXPECT_EQ(misnumbered, std::vector<std::string>{}) << Listed(misnumbered);
      if (building.readInFull) {
        // The climate-control pages write the dimensioning flow with its leading digit and the
        // machine's decimal sign ("1,2 l/s·m²", never ".1" or "1.2" in Swedish).
        int flows = 0;
        for (std::size_t i = 1; i < layout.words.size(); ++i) {
          if (layout.words[i].text != "l/s·m²") continue;
          const std::string& figure = layout.words[i - 1].text;
          ++flows;
          EXPECT_TRUE(std::regex_match(figure, std::regex(swedish ? R"(\d+(,\d+)?)" : R"(\d+(\.\d+)?)"))) << figure;
        }
        EXPECT_GT(flows, 0);
        // With Auto ticked the graphical input of a building never drawn is left out.
        if (!HasDrawnBuilding()) {
          for (const test::PdfWord& word : layout.words)
            EXPECT_FALSE(word.yMax < 62 && (word.text == "Grafisk" || word.text == "Graphical")) << "page " << word.page;
        }
      }
      EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
      boxes.Clear();

      // The month window's own Print after the job is a page of its own: no number of the job.
      ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
      auto* month = OpenWindow<MonthData>("MonthData");
      ASSERT_NE(month, nullptr);
      const test::PdfLayout afterSelection =
          PrintAndRead(prefix + "month_after_selection", language, [month] { month->Print->click(); });
      EXPECT_EQ(test::FooterPageNumbers(afterSelection), Unnumbered(afterSelection));
      for (const test::PdfWord& word : afterSelection.words) EXPECT_NE(word.text, "(" + std::to_string(counted) + ")");

      if (building.readInFull) {
        // A job of the second window numbers its pages; the month window's page after it has none.
        for (Integer n = 0; n < kPrintSelectionSheets; ++n) SetSheetSelected(n, 0);
        for (Integer n : {14, 20, 31}) SetSheetSelected(n, 1);
        const test::PdfLayout numbered = PrintAndRead("three_sheets", language, [] { PrintSelectedSheets(); });
        ASSERT_EQ(numbered.pages.size(), 3u);
        EXPECT_EQ(test::FooterPageNumbers(numbered), (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
        const test::PdfLayout alone = PrintAndRead("month_after_job", language, [month] { month->Print->click(); });
        EXPECT_EQ(test::FooterPageNumbers(alone), Unnumbered(alone));
        for (const test::PdfWord& word : alone.words) EXPECT_NE(word.text, "(3)");
      }
      CloseTheWindows();
    }
  }
}

// A unit's page prints the price the run costs its bought energy at, to the decimals it has; the
// fuel record's own copy of a price (1) is not it. A heat pump's page does the same. Both pages
// of the print selection's heat-unit sheet, the heat pump first.
TEST_F(GuiPrintedPagesRead, TheHeatUnitPagesPrintThePriceTheRunUses) {
  Primärenergi& supply = *MyPrimEnergy();
  ASSERT_EQ(supply.UnitNr, 1);
  test::GiveSupplyUnits(supply, 2);
  ASSERT_EQ(supply.UnitNr, 2);
  PrimärEnergiUnits& pump = supply.Unit(1);
  PrimärEnergiUnits& district = supply.Unit(2);
  ASSERT_EQ(pump.Heater_TypeNr, 2);
  ASSERT_LE(district.Heater_TypeNr, 1);
  pump.Price.SetValue(0, 1.35f);
  pump.Fuel.SetPrice(1.0f);
  district.Price.SetValue(0, 0.95f);
  district.Fuel.SetPrice(1.0f);
  for (Integer n = 0; n < kPrintSelectionSheets; ++n) SetSheetSelected(n, 0);
  SetSheetSelected(kHeatUnitSheet, 1);
  const test::PdfLayout layout = PrintAndRead("heat_units", "svenska", [] { PrintSelectedSheets(); });
  ASSERT_EQ(layout.pages.size(), 2u);
  // The price stands before its unit "[kr/...]" on each page's line.
  const std::string text =
      test::PdfTextOf(fs::path(dir_.path().toStdString()) / "heat_units_svenska.pdf", 0, 0, true);
  std::vector<std::string> prices;
  static const std::regex priced(R"((\S+)\s+\[kr/)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), priced); it != std::sregex_iterator(); ++it)
    prices.push_back((*it)[1]);
  const std::vector<std::string> point = {"1.35", "0.95"}, comma = {"1,35", "0,95"};
  EXPECT_TRUE(prices == point || prices == comma) << Listed(prices);
}

// The heat-generation summary of two units with long names, printed in each language and read
// back: no word of a name runs into a figure (the layout check of PrintAndRead), each name's
// words stand in the text in their order, and no name's word is glued to a digit ("heat17190",
// "pump8").
TEST_F(GuiPrintedPagesRead, TheHeatGenerationSummaryPrintsEachUnitsNameBesideItsFigures) {
  Primärenergi& supply = *MyPrimEnergy();
  test::GiveSupplyUnits(supply, 2);
  ASSERT_EQ(supply.UnitNr, 2);
  supply.Unit(1).Name = "Unit:2 Ground-source heat pump (borehole)";
  supply.Unit(2).Name = "Unit:1 District heating network";
  for (Integer n = 0; n < kPrintSelectionSheets; ++n) SetSheetSelected(n, 0);
  SetSheetSelected(kHeatSummarySheet, 1);
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    popt().ResetBlanket();
    CurrentPrinter().SelectDevice(PdfPrinterName());
    const std::string name = std::string("heat_summary_") + language;
    const test::PdfLayout layout = PrintAndRead("heat_summary", language, [] { PrintSelectedSheets(); });
    ASSERT_FALSE(layout.pages.empty());
    const std::string text =
        test::PdfTextOf(fs::path(dir_.path().toStdString()) / (name + ".pdf"), 0, 0, false);
    static const std::regex glued(R"([A-Za-z)][0-9]|[0-9][A-Za-z(])");
    // The first is the English window's proposal for a ground-source heat pump: the Swedish
    // printout names it as the Swedish window proposes one; the second name was typed.
    const std::string names[] = {std::string(language) == "svenska" ? "Enhet:2 Bergvärmepump" : supply.Unit(1).Name,
                                 supply.Unit(2).Name};
    for (Integer u = 1; u <= 2; ++u) {
      const std::string& shownName = names[u - 1];
      std::istringstream words(shownName);
      std::size_t at = 0;
      for (std::string w; words >> w;) {
        const std::size_t found = text.find(w, at);
        ASSERT_NE(found, std::string::npos) << w << " of " << shownName;
        at = found + w.size();
      }
    }
    for (const test::PdfWord& w : layout.words)
      for (const char* part : {"Ground-source", "heat", "pump", "District", "heating", "network"})
        if (w.text.find(part) != std::string::npos) {
          EXPECT_FALSE(std::regex_search(w.text, glued)) << w.text;
        }
  }
}

// The main printouts, printed in each language, read back by pdftotext and checked word by word
// with the language check the language files have: in English a word the Swedish dictionary knows
// and the English one does not fails, in Swedish an English word. The names the project gives its parts (the climate site, the units, the
// bridges, the extra users) are the user's and pass, as do the file paths.
TEST_F(GuiPrintedPagesRead, ThePrintoutsHoldNoWordOfTheOtherLanguage) {
  ASSERT_TRUE(test::ToolAvailable("hunspell")) << "hunspell is missing: run scripts/install-deps";
  for (const char* language : {"english", "svenska"}) {
  SCOPED_TRACE(language);
  const bool english = language[0] == 'e';
  UseLanguage(language);
  popt().ResetBlanket();
  YearResult().Rename();
  CurrentPrinter().SelectDevice(PdfPrinterName());
  // Every sheet, the system pages with their detail sentences (special supply air, outdoor-
  // controlled flow, variable heat recovery) among them.
  for (Integer n = 0; n < kPrintSelectionSheets; ++n) {
    SetSheetSelected(n, 1);
    SetSheetAuto(n, 0);
  }
  for (Integer u = 1; u <= 2; ++u) {
    Bv().Bv_SpecialInairI.at(u, 1) = 1;
    Bv().Bv_SpecialInairI.at(u, 2) = 1;
    Bv().Bv_VerkningsgradVariUse.at(u, 1) = 1.0f;
    Bv().Bv_VerkningsgradLimit.at(u) = 1.0f;
  }
  const auto clickPrint = [](const char* command, const char* button) {
    ASSERT_TRUE(RunMenuCommand(command)) << command;
    QPushButton* print = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (WindowRegistry::CountsAsForm(w) && w->isVisible() && w->objectName() != "Grunden")
        if (auto* found = w->findChild<QPushButton*>(button)) print = found;
    ASSERT_NE(print, nullptr) << command;
    ASSERT_TRUE(print->isEnabled()) << command;
    print->click();
  };
  struct Printout {
    const char* name;
    std::function<void()> print;
  };
  const std::vector<Printout> printouts = {
      {"selection", [] { PrintSelectedSheets(); }},
      {"regulation",
       [&] {
         RegisterRegulationMenuCommands();
         clickPrint("MNUSpecEnergy", "CmdPrint");
       }},
      {"month_operation", [&] { clickPrint("MNUMonthLimit", "Print"); }},
      {"climate_status", [&] { clickPrint("mnuShowSystem", "Print"); }},
  };
  const fs::path folder = dir_.path().toStdString();
  const std::vector<std::string> names = test::ProjectGivenNames();
  const fs::path texts = folder / ("printed_texts_" + std::string(language) + ".txt");
  std::ofstream out(texts);
  for (const Printout& p : printouts) {
    SCOPED_TRACE(p.name);
    const fs::path pdf = Pdf(std::string(p.name) + "_" + language + ".pdf");
    p.print();
    // The next printout's window is the only one open.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (WindowRegistry::CountsAsForm(w) && w->objectName() != "Grunden") w->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(fs::exists(pdf));
    test::WriteLinesToCheck(out, p.name, test::PdfTextOf(pdf), names);
  }
  out.close();
  const std::string check = test::CheckLanguageLines(texts, english);
  EXPECT_NE(check.find("exit 0"), std::string::npos) << check;
  EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
  }
}

// A PDF printer chosen under one language's name is still the PDF printer after the language
// changes (its name in the printer list changes with it); an installed printer is not asked for.
TEST_F(GuiPrintedPagesRead, APdfPrinterChosenBeforeALanguageSwitchStillPrints) {
  for (const auto& [before, after] : {std::pair{"svenska", "english"}, std::pair{"english", "svenska"}}) {
    SCOPED_TRACE(std::string(before) + " -> " + after);
    UseLanguage(before);
    CurrentPrinter().SelectDevice(PdfPrinterName());
    const std::string chosen = CurrentPrinter().DeviceName();
    UseLanguage(after);
    ASSERT_NE(PdfPrinterName(), chosen);
    const fs::path pdf = Pdf(std::string("after_switch_") + after + ".pdf");
    ASSERT_TRUE(RunMenuCommand("mnuMonthValues"));
    auto* w = OpenWindow<MonthData>("MonthData");
    ASSERT_NE(w, nullptr);
    w->Print->click();
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(boxes.Prompts().empty()) << (boxes.Prompts().empty() ? "" : boxes.Prompts()[0]);
    EXPECT_EQ(CurrentPrinter().DeviceName(), chosen);
    for (QWidget* open : QApplication::topLevelWidgets())
      if (WindowRegistry::CountsAsForm(open) && open->objectName() != "Grunden") open->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui

namespace qn7::gui {
namespace {

// The school's and the flats' pages, the whole print selection as the tests above print the
// office's, in the language with its decimal sign.
class GuiSchoolAndFlatsPages : public GuiPrintedPagesRead {
 protected:
  test::PdfLayout WholeSelectionOf(const char* file, const char* language) {
    InstallPrintViewCommands();
    EXPECT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), file));
    appState().Ps_AktuelProjectFile = (folder_.path() / file).string();
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    PrintIn(language);
    printview* w = TheWholeSelection();
    EXPECT_NE(w, nullptr);
    if (w == nullptr) return {};
    const ScopedLocaleSigns signs(language[0] == 's' ? swedishLocaleSigns() : defaultLocaleSigns());
    const std::string name = fs::path(file).stem().string();
    test::PdfLayout layout = PrintAndNumber(name, language, [w] { PrintTheSelection(w); });
    CloseTheWindows();
    return layout;
  }
  // The words of the frame's title band (its top 2.2 cm, 62 pt), page by page.
  static std::vector<const test::PdfWord*> HeadWords(const test::PdfLayout& layout) {
    std::vector<const test::PdfWord*> head;
    for (const test::PdfWord& w : layout.words)
      if (w.yMax < 62) head.push_back(&w);
    return head;
  }
};

// Every page head of the school names its system and, apart from it, the design supply-air flow
// of the user day the page shows, to the two decimals the flow is cut to: the school's user day 1
// has 2 l/s,m², its user day 2 0.35 l/s,m² (the project file's design flows).
TEST_F(GuiSchoolAndFlatsPages, TheSchoolsPageHeadsNameTheSystemApartFromItsFlow) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const test::PdfLayout layout = WholeSelectionOf("Skola.QN7", language);
    ASSERT_GT(layout.pages.size(), 20u);
    std::vector<std::string> runTogether;
    std::set<std::string> flows;
    int heads = 0;
    const std::vector<const test::PdfWord*> head = HeadWords(layout);
    for (std::size_t i = 0; i < head.size(); ++i) {
      // A small letter straight before a capital is two words run together ("systemDesign").
      if (std::regex_search(head[i]->text, std::regex("[a-z\xC3\xA5\xC3\xA4\xC3\xB6][A-Z]")))
        runTogether.push_back("page " + std::to_string(head[i]->page) + ": \"" + head[i]->text + "\"");
      if (i > 0 && head[i]->text == "l/s,m²" && head[i - 1]->page == head[i]->page) {
        flows.insert(head[i - 1]->text);
        ++heads;
      }
    }
    EXPECT_EQ(runTogether, std::vector<std::string>{}) << Listed(runTogether);
    EXPECT_EQ(heads, static_cast<int>(layout.pages.size()));
    const std::set<std::string> expected = language[0] == 's' ? std::set<std::string>{"2", "0,35"}
                                                               : std::set<std::string>{"2", "0.35"};
    EXPECT_EQ(flows, expected);
  }
}

// The words of `layout` on the line of `first` and right of it, in reading order.
std::vector<std::string> RestOfTheLine(const test::PdfLayout& layout, const test::PdfWord& first) {
  std::vector<std::string> rest;
  for (const test::PdfWord& w : layout.words)
    if (w.page == first.page && std::abs(w.yMin - first.yMin) < 2 && w.xMin > first.xMax) rest.push_back(w.text);
  return rest;
}

// The flats' printed inputs: the shading's two break temperatures are outdoor temperatures in
// °C, and a linear bridge's length along each facade, worked out from the building's measures,
// prints in centimetres: the bridge under the roof is 20.68615 m along the south and north
// facades and 11.45694 m along the east and west ones (the long and short sides of the flats),
// read 20.69 and 11.46.
TEST_F(GuiSchoolAndFlatsPages, TheFlatsPrintedInputsGiveTheirUnitsAndLengthsAReaderTakes) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const bool swedish = language[0] == 's';
    const test::PdfLayout layout = WholeSelectionOf("Hyresfast.QN7", language);
    int breakRows = 0, bridgeRows = 0;
    for (std::size_t i = 0; i + 1 < layout.words.size(); ++i) {
      const test::PdfWord& w = layout.words[i];
      const std::string& next = layout.words[i + 1].text;
      if (((w.text == "Varm" || w.text == "Kall") && next == "bryt-temperatur") ||
          ((w.text == "Warm" || w.text == "Cold") && next == "break")) {
        ++breakRows;
        const std::vector<std::string> rest = RestOfTheLine(layout, w);
        ASSERT_FALSE(rest.empty());
        EXPECT_EQ(rest.back(), "[°C]") << w.text;
      }
      if (w.text == "tak" && i >= 2 && layout.words[i - 1].text == "mot" && layout.words[i - 2].text == "Yttervägg") {
        ++bridgeRows;
        const std::vector<std::string> expected =
            swedish ? std::vector<std::string>{"0,08", "1", "0", "20,69", "11,46", "11,46", "20,69", "0"}
                    : std::vector<std::string>{"0.08", "1", "0", "20.69", "11.46", "11.46", "20.69", "0"};
        EXPECT_EQ(RestOfTheLine(layout, w), expected);
      }
    }
    EXPECT_EQ(breakRows, 2);
    EXPECT_GE(bridgeRows, 1);
  }
}

}  // namespace
}  // namespace qn7::gui
