// The monthly operating periods dialog from the building menu on the office type building: the
// first opening, the copy choices and the year boxes, the kinds, the period panel, and what its
// closing buttons store (and Cancel does not); screenshots in Swedish and English.
#include "app/result_output_link_install.h"
#include "gui/shots.h"
#include "gui/dialogs/hvac/month_cut_offs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <variant>
#include <string>
#include <vector>

#include "app/init_program.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "printing/printer_preparation.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/printing_links.h"
#include "settings/printer_prop.h"
#include "results/output/result_output_links.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiMonthCutOffs : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    const fs::path root = folder_.path();
    test::StartProgramInShippedFolder(root);
    LoadLanguage("svenska");
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      operations.push_back(appState().CurrentOperation);
    };
    const fs::path file = root / "Kontor.QN7";
    fs::copy_file(fs::path(QN7_SOURCE_DIR) / "data" / "Kontor.QN7", file, fs::copy_options::overwrite_existing);
    storageState().Ps_QuietLoad = 1;
    OpenProjectFile(file.string(), 0);
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    // As a project whose periods were never edited.
    MonthDistrub().MonthDistrub_Control.at(2) = 0;
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    RegisterMenuCommand("MNUMonthLimit", nullptr);
    InstallResultOutputLinks();  // the wiring of the start
    SetPrinterList({});
    SetCurrentPrinter(nullptr);
    runDriverHook() = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "MonthCutOffs") delete w;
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
  // Replaces the text key by key, as the user types it.
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // The building menu's item, as the user picks it.
  static MonthCutOffs* OpenFromTheMenu(Grunden& main) {
    QtFormAccess form(&main);
    auto* item = qobject_cast<QAction*>(form.FindControl("MNUMonthLimit"));
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(item->isVisible());
    item->trigger();
    return qobject_cast<MonthCutOffs*>(WindowRegistry::Instance().Find("MonthCutOffs"));
  }
  // The twelve month texts of a row.
  static std::vector<QString> Months(const MonthCutOffs& w, int row) {
    std::vector<QString> out;
    for (int m = 1; m <= 12; ++m) out.push_back(w.TPart[row][m]->text());
    return out;
  }
  static std::vector<QString> Texts(std::initializer_list<int> values) {
    std::vector<QString> out;
    for (int v : values) out.push_back(QString::number(v));
    return out;
  }
  static void EnterPeriod(MonthCutOffs& w, QPushButton* opener, int d0, int m0, int d1, int m1,
                          std::initializer_list<int> rows) {
    opener->click();
    const int values[4] = {d0, m0, d1, m1};
    for (int i = 0; i < 4; ++i) Type(w.Dates[i], QString::number(values[i]));
    for (QCheckBox* box : w.SelectIt) box->setChecked(false);
    for (int r : rows) w.SelectIt[r]->setChecked(true);
    w.Ok_u->click();
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  std::vector<std::string> operations;
};

TEST_F(GuiMonthCutOffs, TheFirstOpeningShowsAWholeYearAndTheGridFollowsTheTyping) {
  Grunden main;
  QPointer<MonthCutOffs> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Månads-driftstider"));
  // 100 % everywhere; persons, machines, hot water and external users follow lighting.
  for (int r = 0; r < kMonthPeriodRows; ++r) {
    EXPECT_EQ(Months(*w, r), std::vector<QString>(12, "100")) << r;
    EXPECT_EQ(w->TPart[r][0]->text(), "100") << r;
    const bool copies = r == 2 || r == 3 || r == 5 || r == 6;
    EXPECT_EQ(w->Kopia[r]->currentIndex(), copies ? 2 : 0) << r;
    EXPECT_EQ(w->TPart[r][1]->isEnabled(), !copies) << r;
    // A whole year is one full rectangle.
    EXPECT_EQ(w->Select_Shape(12, r)->geometry(), w->ShowSelection[r]->contentsRect()) << r;
  }
  EXPECT_EQ(MonthDistrub().MonthDistrub_Control.at(2), kMonthPeriodPercent);
  EXPECT_FALSE(w->UPic->isVisible());
  // Printing is linked at the start: the print button prints.
  EXPECT_TRUE(w->Print->isEnabled());
  EXPECT_TRUE(w->Print->toolTip().isEmpty());
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("MonthCutOffs_svenska.png")));

  // Lighting cannot copy itself.
  w->Kopia[1]->setCurrentIndex(2);
  EXPECT_EQ(w->Kopia[1]->currentIndex(), 0);

  // 50 in January of lighting reaches persons; (11 x 100 + 50) / 12 = 95.8 shows 96.
  Type(w->TPart[1][1], "50");
  EXPECT_EQ(w->TPart[2][1]->text(), "50");
  EXPECT_EQ(w->TPart[1][0]->text(), "96");
  EXPECT_EQ(w->TPart[2][0]->text(), "96");
  // The year follows its months and takes no typing of its own.
  for (int r = 0; r < kMonthPeriodRows; ++r) EXPECT_TRUE(w->TPart[r][0]->isReadOnly()) << r;
  // Bars now: January at half the box's height, standing on its bottom.
  const QRect box = w->ShowSelection[1]->contentsRect();
  const QRect jan = w->Select_Shape(1, 1)->geometry();
  EXPECT_NEAR(jan.height(), box.height() / 2.0, 0.6);
  EXPECT_EQ(jan.bottom(), box.bottom());
  EXPECT_EQ(w->Select_Shape(2, 1)->geometry().height(), box.height());
  // Within 0.1 of a whole year is a whole year: 1199.95 one rectangle, 1199.8 twelve bars.
  Type(w->TPart[4][5], "99.95");
  EXPECT_EQ(w->Select_Shape(12, 4)->geometry(), w->ShowSelection[4]->contentsRect());
  Type(w->TPart[4][5], "99,8");
  EXPECT_LT(w->Select_Shape(12, 4)->geometry().width(), w->ShowSelection[4]->contentsRect().width() / 6);
  EXPECT_EQ(w->Select_Shape(5, 4)->geometry().left(), w->Select_Shape(4, 4)->geometry().right() + 1);
  Type(w->TPart[4][5], "100");

  // Days: 50 % of February's 28 is 14; 33 % of January's 31 is 10.23, shown 10, which converts
  // back to 10 / 31 x 100 = 32.3, shown 32.
  Type(w->TPart[1][2], "50");
  Type(w->TPart[0][1], "33");
  w->Inputdata[1]->click();
  EXPECT_EQ(w->CurrentKind(), kMonthPeriodDays);
  EXPECT_EQ(w->TPart[1][2]->text(), "14");
  EXPECT_EQ(w->TPart[0][1]->text(), "10");
  w->Inputdata[0]->click();
  EXPECT_EQ(w->TPart[1][2]->text(), "50");
  EXPECT_EQ(w->TPart[0][1]->text(), "32");

  // Reset in days: the months' days, a year of 365.
  w->Inputdata[1]->click();
  w->reset[4]->click();
  EXPECT_EQ(Months(*w, 4), Texts({31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
  EXPECT_EQ(w->TPart[4][0]->text(), "365");
  EXPECT_TRUE(operations.empty());
}

TEST_F(GuiMonthCutOffs, UseTheseStoresTheGridRunsTwiceAndEndsTheWindow) {
  Grunden main;
  const double stamp = Pv().Pv_ChangeTime;
  QPointer<MonthCutOffs> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  w->Inputdata[1]->click();
  Type(w->TPart[1][2], "14");
  w->ok[0]->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  const MonthDistrubInput& d = MonthDistrub();
  EXPECT_EQ(d.MonthDistrub_Control.at(1), 1);
  EXPECT_EQ(d.MonthDistrub_Control.at(2), kMonthPeriodDays);
  EXPECT_EQ(d.MonthDistrub_Control.at(5), 2);
  // 14 of February's 28 days: share 0.5; persons copy lighting.
  EXPECT_EQ(d.MonthDistrub_FactorsInd(1, 1, 2), 14.0f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(1, 2), 0.5f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(2, 2), 0.5f);
  EXPECT_FLOAT_EQ(d.MonthDistrub_Factors.at(1, 3), 1.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, stamp);
  EXPECT_EQ(operations, std::vector<std::string>(2, "Månadsavgränsningar"));

  // The next opening shows what was stored, in days.
  w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->Inputdata[1]->isChecked());
  EXPECT_EQ(w->TPart[1][2]->text(), "14");
  EXPECT_EQ(w->TPart[2][2]->text(), "14");
  EXPECT_EQ(w->TPart[1][0]->text(), "351");  // 365 - 14
  // "Använd EJ" switches them off and puts the defaults back.
  w->Kopia[3]->setCurrentIndex(0);
  w->ok[1]->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(d.MonthDistrub_Control.at(1), 0);
  EXPECT_EQ(d.MonthDistrub_Control.at(6), 2);
  EXPECT_EQ(d.MonthDistrub_FactorsInd(0, 1, 2), 100.0f);
  EXPECT_EQ(operations.size(), 4u);
}

TEST_F(GuiMonthCutOffs, CancelStoresNothingAndLeavesTheProjectNeverEdited) {
  Grunden main;
  const double stamp = Pv().Pv_ChangeTime;
  const MonthDistrubInput before = MonthDistrub();
  QPointer<MonthCutOffs> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  Type(w->TPart[0][7], "0");
  w->Kopia[1]->setCurrentIndex(1);
  w->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  const MonthDistrubInput& d = MonthDistrub();
  for (Integer i = 0; i <= 20; ++i) EXPECT_EQ(d.MonthDistrub_Control.at(i), before.MonthDistrub_Control.at(i)) << i;
  EXPECT_EQ(d.MonthDistrub_Control.at(2), 0);
  for (Integer m = 0; m <= 12; ++m) {
    EXPECT_EQ(d.MonthDistrub_Factors.at(0, m), before.MonthDistrub_Factors.at(0, m)) << m;
    EXPECT_EQ(d.MonthDistrub_FactorsInd(0, 0, m), before.MonthDistrub_FactorsInd(0, 0, m)) << m;
  }
  EXPECT_EQ(Pv().Pv_ChangeTime, stamp);
  EXPECT_TRUE(operations.empty());
}

TEST_F(GuiMonthCutOffs, ThePeriodPanelWritesBreaksAndOperatingTimesIntoTheCheckedRows) {
  Grunden main;
  QPointer<MonthCutOffs> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  // Opening the panel switches to days.
  w->Hole->click();
  EXPECT_TRUE(w->UPic->isVisible());
  EXPECT_EQ(w->FText->text(), QString::fromUtf8("Lägg in ett uppehåll"));
  EXPECT_TRUE(w->Inputdata[1]->isChecked());
  EXPECT_EQ(w->Dates[0]->text(), "6");
  EXPECT_EQ(Months(*w, 1), Texts({31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("MonthCutOffs_panel_svenska.png")));
  w->Cancel_u->click();
  EXPECT_FALSE(w->UPic->isVisible());

  // A break from 20 June to 10 August in lighting, which persons copy: June keeps 19 days (1..19),
  // July none, August 21 (11..31); the other months and the unchecked rows as they were.
  EnterPeriod(*w, w->Hole, 20, 6, 10, 8, {1});
  EXPECT_FALSE(w->UPic->isVisible());
  const auto lighting = Texts({31, 28, 31, 30, 31, 19, 0, 21, 30, 31, 30, 31});
  EXPECT_EQ(Months(*w, 1), lighting);
  EXPECT_EQ(Months(*w, 2), lighting);
  EXPECT_EQ(w->TPart[1][0]->text(), "313");  // 365 - 11 - 31 - 10
  EXPECT_EQ(Months(*w, 0), Texts({31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
  // A break inside July: 10 to 20 July leaves 31 - 11 = 20.
  EnterPeriod(*w, w->Hole, 10, 7, 20, 7, {0});
  EXPECT_EQ(w->TPart[0][7]->text(), "20");

  // The only operating time 20 June to 10 August in the whole building and machines: June 11
  // (20..30), July 31, August 10, the rest 0; the year 52.
  EnterPeriod(*w, w->iland, 20, 6, 10, 8, {0, 3});
  EXPECT_EQ(w->FText->text(), QString::fromUtf8("Lägg in en drifttid"));
  const auto operating = Texts({0, 0, 0, 0, 0, 11, 31, 10, 0, 0, 0, 0});
  EXPECT_EQ(Months(*w, 0), operating);
  EXPECT_EQ(Months(*w, 3), operating);
  EXPECT_EQ(w->TPart[0][0]->text(), "52");
  EXPECT_EQ(Months(*w, 1), lighting);

  // Out of range: start month 14 is December, day 40 the 31st, stop month 3 the start month.
  EnterPeriod(*w, w->iland, 40, 14, 31, 3, {4});
  EXPECT_EQ(Months(*w, 4), Texts({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));

  // A stop day before the start day: the message, the panel stays, nothing written.
  boxes.Clear();
  EnterPeriod(*w, w->Hole, 20, 9, 10, 9, {5});
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(kMonthPeriodStopBeforeStartText));
  EXPECT_TRUE(w->UPic->isVisible());
  EXPECT_EQ(w->TPart[5][9]->text(), "30");
  w->Cancel_u->click();

  // Nothing of it is stored before a closing button.
  EXPECT_EQ(MonthDistrub().MonthDistrub_Control.at(1), 0);
  EXPECT_TRUE(operations.empty());
}

TEST_F(GuiMonthCutOffs, InEnglishTheWindowKeepsItsTextsAndTheMessageIsEnglish) {
  LoadLanguage("english");
  Grunden main;
  QPointer<MonthCutOffs> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->Print->isEnabled());  // printing is linked at the start
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("MonthCutOffs_english.png")));
  w->iland->click();
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("MonthCutOffs_panel_english.png")));
  EnterPeriod(*w, w->iland, 5, 2, 1, 2, {0});
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "The stop day lies before the start day. Enter a stop date on or after the start date.");
}

TEST_F(GuiMonthCutOffs, PrintPutsWhatTheWindowShowsOnAFramedPageAndNeedsAPrinter) {
  std::vector<std::string> frames;
  resultOutputLinks().PreparePrinter = [&](Integer a, Long frame, Integer b, Long back) {
    frames.push_back("prepare " + std::to_string(frame) + " " + std::to_string(back));
    PreparePrinter(a, frame, b, back);
  };
  auto printer = std::make_unique<RecordingPrinter>();
  RecordingPrinter* recording = printer.get();
  SetCurrentPrinter(std::move(printer));
  const Integer inUse = MonthDistrub().MonthDistrub_Control.at(1);
  Grunden main;
  QPointer<MonthCutOffs> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  ASSERT_TRUE(w->Print->isEnabled());

  // No printer: text 2762, nothing printed.
  SetPrinterList({});
  w->Print->click();
  EXPECT_EQ(boxes.Prompts(), std::vector<std::string>{popt().Language().Strings(2762)});
  EXPECT_TRUE(recording->Documents().empty());
  EXPECT_TRUE(frames.empty());

  // The unsaved days shown, with their unit; nothing is stored by printing.
  SetPrinterList({{"Skrivare"}, "Skrivare"});
  w->Inputdata[1]->click();
  Type(w->TPart[1][2], "14");
  w->Print->click();
  EXPECT_EQ(frames, (std::vector<std::string>{"prepare 14737632 16777215"}));
  ASSERT_EQ(recording->Documents().size(), 1u);
  std::vector<std::string> texts;
  for (const CanvasPage& page : recording->Documents()[0].pages)
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Drift för olika brukare vid olika kalendermånader [dagar i månaden]"),
            texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "351"), texts.end());  // lighting's year, 365 - 14
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Månadsdrifttider"), texts.end());  // the frame's title
  EXPECT_EQ(MonthDistrub().MonthDistrub_Control.at(1), inUse);
  EXPECT_TRUE(operations.empty());
}


TEST_F(GuiMonthCutOffs, ThePrintButtonPrintsItsFramedPageToThePdfPrinter) {
  InstallPrintingLinks();
  InstallQtPrinting();
  SetCurrentPrinter(std::make_unique<QtPrinter>());
  CurrentPrinter().SelectDevice(PdfPrinterName());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path pdf = fs::path(dir.path().toStdString()) / "manader.pdf";
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  dialogs.QueueSave(pdf);
  Grunden main;
  QPointer<MonthCutOffs> w = OpenFromTheMenu(main);
  ASSERT_FALSE(w.isNull());
  ASSERT_TRUE(w->Print->isEnabled());
  w->Print->click();
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.widthPt, 595.3, 1.0);
  const fs::path shots = fs::path(Shots().path().toStdString()) / "printing";
  EXPECT_EQ(test::RenderPdfPages(pdf, shots, "month_cut_offs").size(), 1u);
  // The frame's title, the table's heads and the year of the whole building (365 days).
  const std::string text = test::RunTool("pdftotext -layout '" + pdf.string() + "' - 2>&1");
  EXPECT_NE(text.find("Månadsdrifttider"), std::string::npos) << text;
  EXPECT_NE(text.find("Totalt"), std::string::npos);
  EXPECT_NE(text.find("elbrukare"), std::string::npos);
  // The frame's left edge is the prepared printable area's, 1.41 cm times the printer's factor.
  EXPECT_NEAR(popt().prints().Min_X, 1.4f, 1e-6);
  SetDefaultFontMetrics(nullptr);
  SetFontListProvider(nullptr);
  SetPrinterListProvider(nullptr);
  SetPrinterFactory(nullptr);
}

}  // namespace
}  // namespace qn7::gui
