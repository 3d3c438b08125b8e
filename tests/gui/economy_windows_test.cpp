// The economy windows reached as a user reaches them: the life-cycle economy from the welcome
// window's economy button, the prices from the main menu's "Priser"; their figures against hand
// calculations, what OK stores and marks, what a refused entry and Cancel keep, and their pictures
// in both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <variant>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "gui/platform/screen_fit.h"
#include "gui/shots.h"
#include "economy/economi_class.h"
#include "economy/multi_calkyl.h"
#include "gui/app/grunden.h"
#include "gui/economy/costs_konstants.h"
#include "gui/economy/ekonomi.h"
#include "gui/economy/energitaxa.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "gui/results/welcome.h"
#include "platform/dialogs.h"
#include "gui/printed_pdf.h"
#include "gui/platform/qt_printer.h"
#include "gui/test_window_entry.h"
#include "results/welcome/welcome_dialog.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/language_number_signs.h"
#include "support/supply_units.h"

namespace qn7::gui {
namespace {

std::string AsStd(const QString& s) { return s.toStdString(); }

class GuiEconomyWindows : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    LoadLanguage("svenska");
    RegisterWindowMenuCommands();
    InstallWelcomeLinks();
  }
  void TearDown() override {
    delete Ekonomi::Loaded();
    delete CostsKonstants::Loaded();
    delete Energitaxa::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    // The developer test window and whatever else a test opened.
    opened_.DeleteOpenedSince();
    // A main window made later opens no welcome window of its own.
    welcome::welcomeLinks() = {};
    EnvelopeWindowTest::TearDown();
  }
  // A building of 100 m² whose year needs 100 000 Wh/m² of heat (10 MWh) and 20 000 Wh/m² of
  // electricity (2 MWh), without cooling; the economy inputs of a new project.
  static void TenMegawattHours() {
    BvInput& bv = Bv();
    bv.Bv_Totalyta = 100.0f;
    bv.Bv_CoolFactor.at(1) = 0.0f;
    bv.Bv_CoolFactor.at(2) = 0.0f;
    YearResult().TotalHeat().SetEne(1, 60000.0);
    YearResult().TotalHeat().SetEne(2, 40000.0);
    YearResult().ElTotal().SetEne(1, 20000.0);
    KalkylInstRecord& k = bv.KalkylInst;
    for (int i = 0; i <= 2; ++i) k.EnergyCost.at(i) = 0.5f, bv.RefKalkyl.pris.at(i) = 0.5f;
    k.Kalkylränta = 5.0f, k.Kalkylperiod = 5.0f;
    bv.RefKalkyl.Ränta = 5.0f, bv.RefKalkyl.Period = 5.0f;
    k.Text = bv.RefKalkyl.Text = "Egna kommentarer";
  }
  // The welcome window in the main window, its economy button clicked.
  Ekonomi* OpenFromTheWelcomeWindow() {
    main_ = std::make_unique<Grunden>();
    main_->show();
    Welcome* welcome = LoadWelcomeWindow();
    if (welcome == nullptr) return nullptr;
    for (QPushButton* b : welcome->findChildren<QPushButton*>("HelpC"))
      if (b->property("Index").toInt() == 1) b->click();
    return Settled(Ekonomi::Loaded());
  }
  CostsKonstants* OpenFromTheMenu() {
    main_ = std::make_unique<Grunden>();
    main_->show();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNUCosts"));
    // Not greyed; shown as "show all menus" shows it.
    if (item == nullptr || !menu.Enabled("MNUCosts")) return nullptr;
    item->setVisible(true);
    item->trigger();
    return CostsKonstants::Loaded();
  }
  static QString Cell(QLabel* label) { return label->text(); }

  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> main_;
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  test::OpenWindowsBefore opened_;
};

constexpr int kElectricityTariffEntry = 55;

// The window's printout as a PDF in `dir`, saved where the print dialog is told; the printer stays
// set until the test puts it back.
std::filesystem::path PrintToPdf(Ekonomi* w, const QTemporaryDir& dir) {
  SetCurrentPrinter(std::make_unique<QtPrinter>());
  CurrentPrinter().SelectDevice(PdfPrinterName());
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  const std::filesystem::path pdf = std::filesystem::path(dir.path().toStdString()) / "lcc.pdf";
  dialogs.QueueSave(pdf);
  w->skrivut_Click();
  return pdf;
}

TEST_F(GuiEconomyWindows, TheWelcomeButtonOpensTheLifeCycleEconomyInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    TenMegawattHours();
    popt().EkonomiMode = 0;
    Ekonomi* w = OpenFromTheWelcomeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isModal());
    // Without the comparison the reference cannot be taken.
    EXPECT_FALSE(w->Lockit->isVisibleTo(w));
    EXPECT_FALSE(w->Picture3->isVisibleTo(w));
    // Printing is linked at the start: the page goes to the printer framed, under its title.
    ASSERT_TRUE(w->skrivut->isEnabled());
    EXPECT_NE(AsStd(w->skrivut->toolTip()), popt().Language().Strings(9780));
    {
      auto recording = std::make_unique<RecordingPrinter>();
      RecordingPrinter* recorded = recording.get();
      SetCurrentPrinter(std::move(recording));
      w->skrivut->click();
      ASSERT_EQ(recorded->Documents().size(), 1u);
      std::vector<std::string> texts;
      int pictures = 0;
      for (const CanvasOp& op : recorded->Documents().back().pages.front().ops) {
        if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(t->text);
        if (std::holds_alternative<PictureOp>(op)) ++pictures;
      }
      EXPECT_NE(std::find(texts.begin(), texts.end(), popt().Language().Strings(740)), texts.end());
      EXPECT_GE(pictures, 1);  // the object's block
      SetCurrentPrinter(nullptr);
    }
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Ekonomi_%1.png").arg(language))));
    w->ShowAll->click();
    EXPECT_TRUE(w->Lockit->isVisibleTo(w));
    EXPECT_TRUE(w->Picture3->isVisibleTo(w));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Ekonomi_compared_%1.png").arg(language))));
    w->showref->click();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Ekonomi_reference_%1.png").arg(language))));
    w->återgå->click();
    w->help[5]->click();
    EXPECT_TRUE(w->Helpruta->isVisibleTo(w));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Ekonomi_help_%1.png").arg(language))));
    QPointer<Ekonomi> window = w;
    w->Cancel->click();
    EXPECT_TRUE(Gone(window));
    main_.reset();
  }
}

// The window's commands in one row, with and without the comparison, in both languages on a
// full-HD screen (the window's one size): one Print, one OK and one Cancel, each whole inside the
// window and clear of the others.
TEST_F(GuiEconomyWindows, PrintOkAndCancelStandInOneRowInBothLanguages) {
  SetScreenAreaOverride(QRect(0, 0, 1920, 1080));
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    TenMegawattHours();
    popt().EkonomiMode = 0;
    Ekonomi* w = OpenFromTheWelcomeWindow();
    ASSERT_NE(w, nullptr);
    for (const bool compared : {false, true}) {
      SCOPED_TRACE(std::string(language) + (compared ? " compared" : " alone"));
      if (w->ShowAll->isChecked() != compared) w->ShowAll->click();
      QApplication::sendPostedEvents();
      const QString texts[3] = {w->skrivut->text(), w->ok->text(), w->Cancel->text()};
      std::vector<QPushButton*> shown[3];
      for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(w)) continue;
        for (int k = 0; k < 3; ++k)
          if (b->text().remove('&').compare(QString(texts[k]).remove('&'), Qt::CaseInsensitive) == 0) shown[k].push_back(b);
      }
      std::vector<QRect> row;
      for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(shown[k].size(), 1u) << texts[k].toStdString();
        QPushButton* b = shown[k][0];
        const QRect at(b->mapTo(w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w->rect().contains(at)) << texts[k].toStdString();
        EXPECT_GE(at.width(), b->fontMetrics().horizontalAdvance(b->text().remove('&'))) << texts[k].toStdString();
        row.push_back(at);
      }
      for (int k = 1; k < 3; ++k) {
        EXPECT_EQ(row[k].top(), row[0].top()) << texts[k].toStdString();
        EXPECT_FALSE(row[k].intersects(row[k - 1])) << texts[k].toStdString();
      }
    }
    QPointer<Ekonomi> window = w;
    w->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  SetScreenAreaOverride(QRect(0, 0, 8000, 6000));  // the ample screen of the other tests
}

TEST_F(GuiEconomyWindows, TheFiguresFollowTheEntriesAndTheReference) {
  TenMegawattHours();
  popt().EkonomiMode = 1;
  Ekonomi* w = OpenFromTheWelcomeWindow();
  ASSERT_NE(w, nullptr);
  // 10 MWh at 0.5 kr/kWh = 5000 kr a year, 2 MWh = 1000 kr; over 5 years at 5 %: x 4.3294767.
  EXPECT_EQ(AsStd(Cell(w->energiv[0])), "10");
  EXPECT_EQ(AsStd(Cell(w->kostnad[0])), "5000");
  EXPECT_EQ(AsStd(Cell(w->kostnad[1])), "1000");
  EXPECT_EQ(AsStd(Cell(w->summakostnad)), "6000");
  EXPECT_EQ(AsStd(Cell(w->nuvärde)), "25976");  // 21647 + 4329
  // Without cooling its row is hidden.
  EXPECT_FALSE(w->EnergyCost[2]->isVisibleTo(w));
  // The reference taken; with no lock it follows every entry.
  w->Lockit->click();
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[0])), "5000");
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[5])), "25976");
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[10])), "0");
  EXPECT_EQ(AsStd(Cell(w->PayOff)), "-");
  Type(w->EnergyCost[0], "0.8");
  EXPECT_EQ(AsStd(Cell(w->kostnad[0])), "8000");
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[0])), "8000");
  // Locked, the reference keeps its price of 0.5 when the present one changes.
  w->prisfix->click();
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[0])), "5000");
  EXPECT_EQ(AsStd(Cell(w->energiv[6])), "0.5");
  // An investment of 9000 kr that saves 3000 kr a year: 3 years.
  Type(w->InvestCost, "9000");
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[10])), "-3000");
  Type(w->EnergyCost[0], "0.2");  // 2000 kr: a saving of 3000 kr against the reference's 5000
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[10])), "3000");
  EXPECT_EQ(AsStd(Cell(w->PayOff)), "3");
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[9])), "-9000");
}

// A price typed with the other decimal sign is asked about as it is typed: Yes writes the
// language's sign into the entry, No leaves it; the figures follow the entry as it reads.
// Hand figures: 10 MWh of heat at 0.8 kr/kWh cost 8000 kr a year, at 0.3 kr/kWh 3000 kr.
TEST_F(GuiEconomyWindows, APriceTypedWithTheOtherDecimalSignIsAskedAbout) {
  struct Case {
    const char* typed;  // its comma the language's sign, its point the other one
    std::vector<int> answers;
    const char* shown;  // the entry after typing
    const char* cost;   // the year's heating cost
  };
  const Case cases[] = {{"0,8", {}, "0,8", "8000"},        {"", {}, "", "0"},
                        {"0.3", {vbYes}, "0,3", "3000"},   {"abc", {}, "abc", "0"},
                        {"0.8", {vbNo, vbNo}, "0.8", "8000"}};  // asked at "0." and at "0.8"
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "english" : "svenska");
    LoadLanguage(english ? "english" : "svenska");
    const test::LanguageNumberSigns signs(english);
    TenMegawattHours();
    Ekonomi* w = OpenFromTheWelcomeWindow();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
      const std::string typed = signs.Written(c.typed);
      SCOPED_TRACE(typed);
      signs.Answer(boxes, c.answers);
      Type(w->EnergyCost[0], QString::fromStdString(typed));
      EXPECT_EQ(AsStd(w->EnergyCost[0]->text()), signs.Written(c.shown));
      EXPECT_EQ(AsStd(Cell(w->kostnad[0])), c.cost);
      signs.ExpectAsked(boxes, c.answers.size());
    }
    delete Ekonomi::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GuiEconomyWindows, WithCoolingTheReferenceTakesTheWholeCoolingDemand) {
  TenMegawattHours();
  popt().EkonomiMode = 1;
  Bv().Bv_CoolFactor.at(1) = 1.0f;
  // 10 000 Wh/m2 of machine cooling (1 MWh) is what the present object pays for; the whole
  // cooling demand of 15 000 Wh/m2 (1.5 MWh) is what a reference takes.
  YearResult().CoolMachDi().SetEne(1, 6000.0);
  YearResult().CoolMachWaterDi().SetEne(2, 4000.0);
  YearResult().CoolTotal().SetEne(1, 15000.0);
  Ekonomi* w = OpenFromTheWelcomeWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->EnergyCost[2]->isVisibleTo(w));
  EXPECT_EQ(AsStd(Cell(w->kostnad[2])), "500");  // 1000 kWh at 0.5
  EXPECT_FALSE(w->Refkostnad[2]->isVisibleTo(w->RefPic));
  w->Lockit->click();
  EXPECT_TRUE(w->kyla->isChecked());
  EXPECT_EQ(w->work.Cool, 1);
  EXPECT_FLOAT_EQ(w->work.kylmängd, 1.5f);
  EXPECT_TRUE(w->Refkostnad[2]->isVisibleTo(w->RefPic));
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[2])), "750");  // 1.5 MWh x 1000 x 0.5
  // The reference pays 250 kr more a year for its cooling.
  EXPECT_EQ(AsStd(Cell(w->Refkostnad[10])), "250");
}

TEST_F(GuiEconomyWindows, OkStoresBothRecordsRefreshesTheCasesAndMarksTheProject) {
  TenMegawattHours();
  popt().EkonomiMode = 1;
  Pv().Pv_ChangeTime = 0;
  Ekonomi* w = OpenFromTheWelcomeWindow();
  ASSERT_NE(w, nullptr);
  QPointer<Ekonomi> window = w;
  Type(w->kostnadt, "300");
  w->Lockit->click();
  w->rentfix->click();
  Type(w->EnergyCost[0], "0.4");
  Type(w->Kalkylränta, "");  // an empty entry is 0
  Type(w->Komentarstext[0], "Nytt");
  w->ok->click();
  ASSERT_TRUE(Gone(window));
  const KalkylInstRecord& k = Bv().KalkylInst;
  const RefKalkylRecord& r = Bv().RefKalkyl;
  EXPECT_EQ(k.EnergyCost.at(0), 0.4f);
  EXPECT_EQ(k.Kalkylränta, 0.0f);
  EXPECT_EQ(k.kostnadt, 300.0f);
  EXPECT_EQ(k.Text, "Nytt");
  EXPECT_EQ(r.pris.at(0), 0.5f);
  EXPECT_EQ(r.Ränta, 5.0f);
  EXPECT_EQ(r.rentfix, 1);
  EXPECT_EQ(r.Underhåll, 300.0f);
  EXPECT_EQ(r.värmemängd, 10.0f);
  EXPECT_EQ(r.Kost.at(0), 5000.0f);
  EXPECT_EQ(popt().EkonomiMode, 1);
  // The present case: 10 MWh x 1000 x 0.4 = 4000 kr; the reference 5000 kr at its own 5 %.
  EXPECT_EQ(PresentCase().HeatCost, 4000.0f);
  EXPECT_EQ(ReferenceCase().HeatCost, 4000.0f);  // unlocked price: the present one
  EXPECT_EQ(ReferenceCase().InterestRate, 5.0f);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
}

TEST_F(GuiEconomyWindows, ARefusedEntryKeepsTheWindowAndTheRecordsAndCancelStoresNothing) {
  TenMegawattHours();
  Pv().Pv_ChangeTime = 0;
  Ekonomi* w = OpenFromTheWelcomeWindow();
  ASSERT_NE(w, nullptr);
  QPointer<Ekonomi> window = w;
  struct Case {
    QLineEdit* box;
    const char* text;
  };
  const Case refused[] = {{w->Kalkylränta, "fem"}, {w->Kalkylränta, "-100"}, {w->Energiprisökning[0], "-100"},
                          {w->Kalkylperiod, "-1"}, {w->EnergyCost[1], "1e9"}};
  std::size_t messages = 0;
  for (const Case& c : refused) {
    SCOPED_TRACE(c.text);
    const QString before = c.box->text();
    Type(c.box, c.text);
    w->ok->click();
    EXPECT_EQ(boxes.MsgBoxCount(), ++messages);
    EXPECT_FALSE(Gone(window));
    EXPECT_EQ(Bv().KalkylInst.Kalkylränta, 5.0f);
    EXPECT_EQ(Bv().KalkylInst.EnergyCost.at(1), 0.5f);
    Type(c.box, before);
  }
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  // A calculation period under a year prices nothing: 0, a blank and half a year are refused
  // with the box, its range and its unit, and the project keeps its 5 years unchanged.
  for (const char* period : {"0", "", "0,5"}) {
    SCOPED_TRACE(period);
    Type(w->Kalkylperiod, period);
    w->ok->click();
    EXPECT_EQ(boxes.MsgBoxCount(), ++messages);
    const std::string said = boxes.Prompts().back();
    EXPECT_NE(said.find("Kalkylperiod:\n"), std::string::npos) << said;
    EXPECT_NE(said.find("från 1 till 200 år."), std::string::npos) << said;
    EXPECT_FALSE(Gone(window));
    EXPECT_EQ(Bv().KalkylInst.Kalkylperiod, 5.0f);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  }
  Type(w->Kalkylperiod, "5");
  // A real change of -100 % leaves the present values without a value: they read "-".
  Type(w->Energiprisökning[0], "-100");
  EXPECT_EQ(AsStd(Cell(w->nuvärde)), "-");
  EXPECT_EQ(AsStd(Cell(w->summakostnad)), "6000");
  Type(w->Kalkylperiod, "10");
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(Bv().KalkylInst.Kalkylperiod, 5.0f);
  EXPECT_EQ(Bv().KalkylInst.Energiprisökning.at(0), 0.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
}

TEST_F(GuiEconomyWindows, TheHelpButtonsShowTheTextsOfTheMenuLanguage) {
  struct Case {
    Integer menuLanguage;
    int button;
    Integer text;
  };
  const Case table[] = {{0, 0, 597}, {0, 5, 598}, {0, 20, 598}, {1, 12, 757}, {1, 20, 758}, {1, 1, 746}};
  Ekonomi* w = OpenFromTheWelcomeWindow();
  ASSERT_NE(w, nullptr);
  for (const Case& c : table) {
    popt().MenyLanguageNr = c.menuLanguage;
    w->help[c.button]->click();
    EXPECT_TRUE(w->Helpruta->isVisibleTo(w));
    EXPECT_EQ(AsStd(w->HelpText->text()), popt().Language().Strings(c.text)) << c.button;
    w->HelpCancel->click();
    EXPECT_FALSE(w->Helpruta->isVisibleTo(w));
  }
  // Any other menu language leaves the text it had.
  popt().MenyLanguageNr = 2;
  w->help[7]->click();
  EXPECT_EQ(AsStd(w->HelpText->text()), popt().Language().Strings(746));
}

TEST_F(GuiEconomyWindows, ThePrintedPageTakesTheWindowsFigures) {
  TenMegawattHours();
  popt().EkonomiMode = 1;
  auto owned = std::make_unique<RecordingPrinter>();
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  Ekonomi* w = OpenFromTheWelcomeWindow();
  ASSERT_NE(w, nullptr);
  w->Lockit->click();
  Type(w->EnergyCost[0], "0.4");  // 4000 kr against the reference's 5000
  w->skrivut_Click();
  ASSERT_EQ(printer->Documents().size(), 1u);
  int blocks = 0;
  std::set<std::string> texts;
  for (const CanvasOp& op : printer->Documents().back().pages.front().ops) {
    const auto* picture = std::get_if<PictureOp>(&op);
    if (picture == nullptr || !picture->picture->drawing) continue;
    ++blocks;
    for (const CanvasOp& inner : picture->picture->drawing->ops)
      if (const auto* t = std::get_if<TextOp>(&inner)) texts.insert(t->text);
  }
  EXPECT_EQ(blocks, 3);
  EXPECT_TRUE(texts.count("4000"));      // the present cost as shown
  EXPECT_TRUE(texts.count("1000.00"));   // the stored 5000 minus the shown 4000
  EXPECT_TRUE(texts.count("10.00"));     // the reference's energy, two decimals
  SetCurrentPrinter(nullptr);
}

// The printed page in both languages, read back by pdftotext: a year's cost is the nearest whole
// krona (8953.8 kWh at 0.5 kr/kWh = 4476.9 kr, 4477 and not 4476), and the comment a project made
// in Swedish got by default ("Kalkyl") is no comment of the user's on the English page either.
TEST_F(GuiEconomyWindows, ThePrintedPageShowsTheNearestKronaAndNoDefaultComment) {
  InstallQtPrinting();
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    TenMegawattHours();
    YearResult().TotalHeat().SetEne(1, 49538.0);  // with the 40 000 Wh/m² of part 2: 89 538 x 100 m²
    Bv().KalkylInst.Text = Bv().RefKalkyl.Text = "Kalkyl";
    popt().EkonomiMode = 1;
    Ekonomi* w = OpenFromTheWelcomeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(AsStd(Cell(w->kostnad[0])), "4477");
    QTemporaryDir dir;
    const std::filesystem::path pdf = PrintToPdf(w, dir);
    const std::string text = test::PdfTextOf(pdf);
    EXPECT_NE(text.find("4477"), std::string::npos) << text;
    EXPECT_EQ(text.find("4476"), std::string::npos) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex(R"((^|\n)Kalkyl\s*(\n|$))"))) << text;
    SetCurrentPrinter(nullptr);
    delete Ekonomi::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The page with the reference and the result, read back word by word in both languages: no
// figure or unit stands on a row's title (the interest and the period beside the long titles of
// the result's right column).
TEST_F(GuiEconomyWindows, ThePrintedComparisonPrintsNoWordOnAnother) {
  InstallQtPrinting();
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    TenMegawattHours();
    popt().EkonomiMode = 1;
    Ekonomi* w = OpenFromTheWelcomeWindow();
    ASSERT_NE(w, nullptr);
    QTemporaryDir dir;
    const std::filesystem::path pdf = PrintToPdf(w, dir);
    test::RenderPdfPages(pdf, std::filesystem::path(Shots().path().toStdString()) / "printing",
                         std::string("lcc_comparison_") + language);
    const test::PdfLayout layout = test::ReadPdfLayout(pdf);
    test::ExpectNoWordOnAnother(layout);
    SetCurrentPrinter(nullptr);
    delete Ekonomi::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GuiEconomyWindows, ThePricesMenuStoresTheSettingsAndEndsTheWait) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    ProgramSettings& s = popt();
    s.EnergyCostSort = s.PowerCostSort = "kr";
    s.EnergyCostHeat = 1.0f;
    s.CostSame = 0;
    appState().Ps_StoreResultPending = 0;
    CostsKonstants* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    QPointer<CostsKonstants> window = w;
    EXPECT_EQ(s.Wait1, 1);
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(AsStd(w->ESort[1]->text()), "kr/kWh");
    EXPECT_EQ(AsStd(w->PSort[2]->text()), "kr/kW");
    EXPECT_EQ(AsStd(w->HeatCE->text()), "1");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("CostsKonstants_%1.png").arg(language))));
    Type(w->ECostSort, "SEK");
    EXPECT_EQ(AsStd(w->ESort[0]->text()), "SEK/kWh");
    Type(w->HeatCE, "0,85");
    Type(w->CoolCP, "0");  // cooling power costs nothing
    // A hidden column is stored too.
    w->UseEnergyCost->click();
    EXPECT_FALSE(w->HeatCE->isVisibleTo(w));
    w->CostSame->click();
    w->ok->click();
    ASSERT_TRUE(Gone(window));
    EXPECT_EQ(s.EnergyCostHeat, 0.85f);
    EXPECT_EQ(s.PowerCostCool, 0.0f);
    EXPECT_EQ(s.EnergyCostSort, "SEK");
    EXPECT_EQ(s.CostSame, 1);
    EXPECT_EQ(s.Wait2, 1);
    EXPECT_EQ(s.Wait1, 0);
    EXPECT_EQ(appState().Ps_StoreResultPending, 1);
    main_.reset();
  }
}

// The result views' heat costs take the heating unit's price unless the prices window's own one
// is chosen: the window says which, and stores the choice on OK only. The project's one unit
// burns district heat at 0.9 kr/kWh and has delivered nothing yet, so its plain price counts.
TEST_F(GuiEconomyWindows, ThePricesWindowSaysWhichHeatPriceTheCostsTakeAndStoresTheChoiceOnOk) {
  Primärenergi& supply = *MyPrimEnergy();
  for (Integer u = 1; u <= supply.UnitNr; ++u) supply.Units(u).reset();
  supply.UnitNr = 0;
  PrimärEnergiUnits& unit = test::AddSupplyUnit(supply);
  unit.FuelNr = 2;
  unit.Price.SetValue(0, 0.9f);
  ProgramSettings& s = popt();
  s.EnergyCostSort = "kr";
  s.EnergyCostHeat = 1.5f;
  s.EnergyCostHeatOwn = 0;
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    CostsKonstants* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    QPointer<CostsKonstants> window = w;
    EXPECT_FALSE(w->HeatOwnPrice->isChecked());
    EXPECT_EQ(AsStd(w->HeatPriceNote->text()), "Värme i kostnaderna: 0.9 kr/kWh, värmeenhetens pris");
    w->HeatOwnPrice->click();
    EXPECT_EQ(AsStd(w->HeatPriceNote->text()), "Värme i kostnaderna: 1.5 kr/kWh, eget pris (Ekonomi > Priser)");
    EXPECT_EQ(s.EnergyCostHeatOwn, 0);
    (ok ? w->ok : w->Cancel)->click();
    ASSERT_TRUE(Gone(window));
    EXPECT_EQ(s.EnergyCostHeatOwn, ok ? 1 : 0);
    EXPECT_FLOAT_EQ(s.EnergyCostHeat, 1.5f);
    main_.reset();
  }
}

TEST_F(GuiEconomyWindows, WithTheComparisonOpenThePricesReachItOnceTheWindowCloses) {
  int calls = 0;
  comparisonWindowLinks().CentralPricesChanged = [&calls] { ++calls; };
  CostsKonstants* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  main_->CostTo = 0;  // no comparison window
  QPointer<CostsKonstants> window = w;
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(calls, 0);
  main_->CostTo = 2;
  QtFormAccess menu(main_.get());
  auto* item = qobject_cast<QAction*>(menu.FindControl("MNUCosts"));
  item->trigger();
  window = CostsKonstants::Loaded();
  ASSERT_FALSE(window.isNull());
  item->trigger();  // a second command while it waits starts no second wait
  EXPECT_EQ(CostsKonstants::Loaded(), window.data());
  window->ok->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(calls, 1);
  comparisonWindowLinks().CentralPricesChanged = nullptr;
}

TEST_F(GuiEconomyWindows, AnotherWindowInFrontBringsTheStoredRecordsBack) {
  TenMegawattHours();
  Ekonomi* w = OpenFromTheWelcomeWindow();
  ASSERT_NE(w, nullptr);
  Type(w->EnergyCost[0], "0.9");
  EXPECT_EQ(AsStd(Cell(w->kostnad[0])), "9000");
  QWidget other;
  other.setWindowTitle("other");
  other.show();
  other.activateWindow();
  Settle(&other);
  w->activateWindow();
  Settle(w);
  EXPECT_EQ(AsStd(w->EnergyCost[0]->text()), "0.5");
  EXPECT_EQ(AsStd(Cell(w->kostnad[0])), "5000");
}

TEST_F(GuiEconomyWindows, ThePricesCancelAndARefusedPriceStoreNothing) {
  ProgramSettings& s = popt();
  s.EnergyCostHeat = 1.0f;
  s.PowerCostHeat = 2.0f;
  CostsKonstants* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  QPointer<CostsKonstants> window = w;
  // A second opening while it waits brings the same window forward.
  EXPECT_EQ(CostsKonstants::OpenFrom(main_.get()), w);
  Type(w->HeatCE, "två");
  Type(w->HeatCP, "3");
  w->ok->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_FALSE(Gone(window));
  EXPECT_EQ(s.EnergyCostHeat, 1.0f);
  EXPECT_EQ(s.PowerCostHeat, 2.0f);
  w->Cancel->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(s.EnergyCostHeat, 1.0f);
  EXPECT_EQ(s.PowerCostHeat, 2.0f);
  EXPECT_EQ(s.Wait1, 0);
  EXPECT_EQ(s.Wait2, 0);
}


// A price emptied is no price of 0: the prices window and the life-cycle economy refuse it as
// text that is no number, write the range in the unit beside the box and store nothing; a price
// of nothing is a price.
TEST_F(GuiEconomyWindows, AnEmptiedOrNegativePriceIsRefusedInTheUnitBesideItsBox) {
  struct Case {
    const char* typed;
    bool stored;
  };
  const Case cases[] = {{"abc", false}, {"", false}, {"-600", false}, {"0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.typed + "'");
    {
      ProgramSettings& s = popt();
      s.EnergyCostSort = s.PowerCostSort = "SEK";
      s.EnergyCostHeat = 1.0f;
      s.PowerCostHeat = 2.0f;
      CostsKonstants* w = OpenFromTheMenu();
      ASSERT_NE(w, nullptr);
      QPointer<CostsKonstants> window = w;
      const std::size_t before = boxes.MsgBoxCount();
      Type(w->HeatCE, c.typed);
      Type(w->HeatCP, c.typed);
      w->ok->click();
      if (c.stored) {
        EXPECT_TRUE(Gone(window));
        EXPECT_EQ(s.EnergyCostHeat, 0.0f);
        EXPECT_EQ(boxes.MsgBoxCount(), before);
      } else {
        ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
        EXPECT_NE(boxes.Prompts().back().find("SEK/kWh."), std::string::npos) << boxes.Prompts().back();
        EXPECT_FALSE(Gone(window));
        EXPECT_EQ(s.EnergyCostHeat, 1.0f);
        EXPECT_EQ(s.PowerCostHeat, 2.0f);
        w->Cancel->click();
      }
      main_.reset();
    }
    {
      TenMegawattHours();
      Ekonomi* w = OpenFromTheWelcomeWindow();
      ASSERT_NE(w, nullptr);
      QPointer<Ekonomi> window = w;
      const std::size_t before = boxes.MsgBoxCount();
      Type(w->EnergyCost[0], c.typed);
      w->ok->click();
      if (c.stored) {
        EXPECT_TRUE(Gone(window));
        EXPECT_EQ(Bv().KalkylInst.EnergyCost.at(0), 0.0f);
      } else {
        ASSERT_EQ(boxes.MsgBoxCount(), before + 1);
        EXPECT_NE(boxes.Prompts().back().find("kr/kWh."), std::string::npos) << boxes.Prompts().back();
        EXPECT_EQ(Bv().KalkylInst.EnergyCost.at(0), 0.5f);
        w->Cancel->click();
      }
      delete Ekonomi::Loaded();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      main_.reset();
    }
  }
}

TEST_F(GuiEconomyWindows, TheElectricityTariffShowsAndStoresPricesPerKilowattHour) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    // A fresh project's table, per Wh.
    const Single fresh[6] = {0.36f / 1000, 0.192f / 1000, 0.174f / 1000, 0.144f / 1000, 0.108f / 1000, 0.096f / 1000};
    for (int i = 0; i <= 5; ++i) Pv().Pv_ElTaxa.at(i) = fresh[i];
    appState().Ps_StoreResultPending = 0;
    Pv().Pv_ChangeTime = 0;
    ASSERT_TRUE(test::ClickTestWindowEntry(kElectricityTariffEntry, "energitaxa"));
    Energitaxa* w = Settled(Energitaxa::Loaded());
    ASSERT_NE(w, nullptr);
    QPointer<Energitaxa> window = w;
    EXPECT_TRUE(w->isModal());
    // Winter is the last row, summer the first.
    EXPECT_EQ(AsStd(w->dvalue[2]->text()), "0.36");
    EXPECT_EQ(AsStd(w->nvalue[2]->text()), "0.192");
    EXPECT_EQ(AsStd(w->dvalue[0]->text()), "0.108");
    EXPECT_EQ(AsStd(w->nvalue[0]->text()), "0.096");
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("energitaxa_%1.png").arg(language))));
    Type(w->dvalue[0], "0,5");  // a decimal comma: 0.5 kr/kWh = 0.0005 kr/Wh
    Type(w->nvalue[1], "0.2");
    w->ok->click();
    ASSERT_TRUE(Gone(window));
    EXPECT_FLOAT_EQ(Pv().Pv_ElTaxa.at(4), 0.0005f);
    EXPECT_FLOAT_EQ(Pv().Pv_ElTaxa.at(3), 0.0002f);
    EXPECT_FLOAT_EQ(Pv().Pv_ElTaxa.at(0), 0.36f / 1000);
    EXPECT_EQ(appState().Ps_StoreResultPending, 1);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);  // the table is in no file
  }
}

TEST_F(GuiEconomyWindows, TheElectricityTariffsCancelAndARefusedPriceStoreNothing) {
  const Single before = Pv().Pv_ElTaxa.at(0);
  ASSERT_TRUE(test::ClickTestWindowEntry(kElectricityTariffEntry, "energitaxa"));
  Energitaxa* w = Settled(Energitaxa::Loaded());
  ASSERT_NE(w, nullptr);
  QPointer<Energitaxa> window = w;
  Type(w->dvalue[2], "dyr");
  w->ok->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_FALSE(Gone(window));
  EXPECT_EQ(Pv().Pv_ElTaxa.at(0), before);
  // Bought energy costs something or nothing: a price below 0 would make a heating cost negative.
  Type(w->dvalue[2], "-5");
  w->ok->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_FALSE(Gone(window));
  EXPECT_EQ(Pv().Pv_ElTaxa.at(0), before);
  Type(w->dvalue[2], "4");
  w->Command3D1->click();
  ASSERT_TRUE(Gone(window));
  EXPECT_EQ(Pv().Pv_ElTaxa.at(0), before);
}

}  // namespace
}  // namespace qn7::gui
