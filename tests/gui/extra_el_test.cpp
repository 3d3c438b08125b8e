// The extra electricity users dialog ExtraEl opened by the main window's item "Extra el" on the
// office type building: its rows, scroll bar and remove button, typing with the powers and
// totals following (a row typed below the list becomes a user), the active row's colours, the
// remove button and the main window's Edit > Delete, OK storing with its two runs, Cancel
// storing nothing, the print button printing the working list; screenshots in both languages.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "common/app_state.h"
#include "envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/common/command_menu_commands.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/loads/extra_el.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/extra_electricity_users.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "runtime/locale_signs.h"
#include "support/language_number_signs.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

std::string ElStd(const QString& s) { return s.toStdString(); }

class ExtraElWindow : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs;
      operation = appState().CurrentOperation;
    };
    RegisterWindowMenuCommands();
    RegisterCommandMenuCommands();
  }
  void TearDown() override {
    RegisterMenuCommand("MNU_Extrael", nullptr);
    RegisterMenuCommand("MNUEdit_delete", nullptr);
    delete ExtraEl::Loaded();
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runDriverHook() = nullptr;
    EnvelopeWindowTest::TearDown();
  }
  // The office building with the stored list of n users "U0", "U1", ...; user i draws i + 1 kW.
  void Office(const char* language, int users) {
    LoadLanguage(language);
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    BvInput& bv = Bv();
    bv.Bv_Antal_ExtraEl = static_cast<Integer>(users);
    for (int i = 0; i < users; ++i) {
      ExtraElRecord u = NewExtraElUser();
      u.Beskriv = "U" + std::to_string(i);
      u.Data_1 = static_cast<Single>(i + 1);
      u.Effekt = u.Data_1;
      bv.Bv_ExtraEl.at(i) = u;
    }
    Pv().Pv_ChangeTime = 0;
  }
  // As the main window's item opens it.
  ExtraEl* OpenFromTheMenu() {
    main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNU_Extrael"));
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    EXPECT_TRUE(menu.Enabled("MNU_Extrael"));
    item->setVisible(true);
    item->trigger();
    return Settled(ExtraEl::Loaded());
  }
  static void Enter(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }
  static std::int32_t Back(ExtraEl* w, const char* name, int row) {
    QtFormAccess form(w);
    return form.BackColor(ControlId(name, row));
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> main_;
  int runs = 0;
  std::string operation;
};

TEST_F(ExtraElWindow, OpensFromTheMenuInBothLanguagesAndCancelStoresNothing) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    Office(language, 6);
    ExtraEl* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    const bool english = std::string(language) == "english";
    EXPECT_EQ(ElStd(w->windowTitle()), english ? "Extra electricity users" : "Extra elförbrukare");
    EXPECT_EQ(w->objectName(), Text(209));  // the name Edit > Delete looks for
    EXPECT_EQ(w->Antnamn->text(), "6" + Text(1099));
    // Six users: one step of scrolling, the remove button shown.
    EXPECT_TRUE(w->Scroll->isVisible());
    EXPECT_EQ(w->Scroll->maximum(), 1);
    EXPECT_TRUE(w->remov->isVisible());
    EXPECT_EQ(ElStd(w->Text1[0]->text()), "U0");
    EXPECT_EQ(ElStd(w->Label0[4]->text()), "4");
    EXPECT_EQ(w->Combo1[0]->count(), 3);
    EXPECT_EQ(w->Combo1[0]->itemText(1), Text(1109));
    EXPECT_EQ(w->Label5[0]->text(), Text(1100));
    EXPECT_FALSE(w->Text5[0]->isVisible());
    EXPECT_EQ(w->Label1[2]->toolTip(), Text(983));
    EXPECT_EQ(w->totstr->toolTip(), Text(1093));
    // 1 + 2 + 3 + 4 + 5 + 6 = 21 kW all year: 183.96 MWh.
    EXPECT_EQ(w->totstr->text(), Text(1105) + "183,96" + Text(1106) + "21 kW");
    // Printing is linked at the start: the print button prints.
    EXPECT_TRUE(w->EEF_Print->isEnabled());
    EXPECT_NE(w->EEF_Print->toolTip(), Text(9780));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("ExtraEl_%1.png").arg(language))));
    Enter(w->Text1[1]);
    Type(w->Text1[1], "Fläkt");
    QPointer<ExtraEl> window = w;
    w->cancel->click();
    EXPECT_TRUE(Gone(window));
    EXPECT_EQ(Bv().Bv_ExtraEl.at(1).Beskriv, "U1");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  }
}

TEST_F(ExtraElWindow, TypingFollowsTheKindAndOkStoresAndRunsTwice) {
  Office("svenska", 3);
  ExtraEl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  // Three users: no scrolling, no remove button; rows 3 and 4 lie below the list.
  EXPECT_FALSE(w->Scroll->isVisible());
  EXPECT_FALSE(w->remov->isVisible());
  EXPECT_EQ(ElStd(w->Antnamn->text()), "3 st");

  // Row 1 becomes a fan: 100 Pa x 1 m3/s / 50 % / 10 x 2 units = 0.4 kW, 3.504 MWh a year.
  Enter(w->Combo1[1]);
  w->Combo1[1]->setCurrentIndex(2);
  emit w->Combo1[1]->activated(2);
  EXPECT_TRUE(w->Text6[1]->isVisible());
  EXPECT_EQ(w->Label5[1]->text(), Text(1102));
  EXPECT_EQ(w->Label7[1]->text(), Text(1104));
  Enter(w->Text4[1]);
  Type(w->Text4[1], "100");
  Enter(w->Text5[1]);
  Type(w->Text5[1], "1");
  Enter(w->Text6[1]);
  Type(w->Text6[1], "50");
  Enter(w->Text2[1]);
  Type(w->Text2[1], "2");
  EXPECT_EQ(ElStd(w->Text7[1]->text()), "0,4");
  EXPECT_EQ(ElStd(w->Text8[1]->text()), "3,504");
  // The active row: navy boxes, yellow results; the others the window colour and grey.
  EXPECT_EQ(Back(w, "Text1", 1), 0x800000);
  EXPECT_EQ(Back(w, "Text7", 1), 0x00FFFF);
  EXPECT_EQ(Back(w, "Text7", 0), 0xC0C0C0);
  // A description typed in row 4, below the list: slots 3 and 4 become users.
  Enter(w->Text1[4]);
  Type(w->Text1[4], "Pump");
  EXPECT_EQ(ElStd(w->Antnamn->text()), "5 st");
  // 1 + 0.4 + 3 kW, 8.76 + 3.504 + 26.28 MWh = 38.544 MWh (the new users draw nothing).
  EXPECT_EQ(ElStd(w->totstr->text()), "Total elförbrukning 38,544 MWh/år, total effekt 4,4 kW");
  QPointer<ExtraEl> window = w;
  w->ok->click();
  EXPECT_TRUE(Gone(window));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(operation, "Extra elanvändare");
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  ASSERT_EQ(Bv().Bv_Antal_ExtraEl, 5);
  const ExtraElRecord& fan = Bv().Bv_ExtraEl.at(1);
  EXPECT_EQ(fan.typ, 2);
  EXPECT_EQ(fan.Antal, 2.0f);
  EXPECT_EQ(fan.Data_3, 50.0f);
  EXPECT_FLOAT_EQ(fan.Effekt, 0.4f);
  EXPECT_EQ(Bv().Bv_ExtraEl.at(4).Beskriv, "Pump");
  EXPECT_EQ(Bv().Bv_ExtraEl.at(3).Drifttid, 8760.0f);
}

TEST_F(ExtraElWindow, ScrollingRemovingAndEditDelete) {
  Office("svenska", 6);
  ExtraEl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  // Down to the bottom: row 4 shows the sixth user; entering it appends a seventh.
  w->Scroll->setValue(1);
  EXPECT_EQ(ElStd(w->Text1[4]->text()), "U5");
  EXPECT_EQ(ElStd(w->scv->text()), "1");
  Enter(w->Text1[4]);
  EXPECT_EQ(ElStd(w->Antnamn->text()), "7 st");
  EXPECT_EQ(w->Scroll->maximum(), 2);
  // The remove button takes the active row's user: slot 3 + 1 = 4, "U4".
  Enter(w->Text1[3]);
  w->remov->setFocus(Qt::MouseFocusReason);
  w->remov->click();
  EXPECT_EQ(ElStd(w->Antnamn->text()), "6 st");
  EXPECT_EQ(ElStd(w->Text1[3]->text()), "U5");
  EXPECT_EQ(ExtraElWork().Bv_Antal_ExtraElEdit, 6);

  // Edit > Delete acts on the window in use before the main window: the user of row 3 goes.
  SetActiveForm(w);
  SetActiveForm(main_.get());
  ASSERT_TRUE(RunMenuCommand("MNUEdit_delete"));
  EXPECT_EQ(ElStd(w->Antnamn->text()), "5 st");
  EXPECT_FALSE(w->Scroll->isVisible());
  EXPECT_FALSE(w->remov->isVisible());
  EXPECT_EQ(ElStd(w->Text1[3]->text()), "U3");
  EXPECT_EQ(ElStd(w->Text1[4]->text()), "");  // the user appended above
  // Another window in use: Edit > Delete leaves the list alone.
  SetActiveForm(main_.get());
  ASSERT_TRUE(RunMenuCommand("MNUEdit_delete"));
  EXPECT_EQ(ExtraElWork().Bv_Antal_ExtraElEdit, 5);
  // Nothing reached the project.
  EXPECT_EQ(Bv().Bv_Antal_ExtraEl, 6);
  EXPECT_EQ(runs, 0);
}


// A count typed with the other decimal sign is asked about while it is typed; Yes changes the
// box to the language's sign, No leaves the text as it is, and the list holds what the box
// shows. Hand figures: user U0 draws 1 kW a unit, so its power is the count in kW.
TEST_F(ExtraElWindow, ACountTypedWithTheOtherDecimalSignIsAskedAbout) {
  struct Case {
    const char* typed;
    std::vector<int> answers;
    const char* shown;  // the box after typing
    Single count;
  };
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "english" : "svenska");
    Office(english ? "english" : "svenska", 3);
    const test::LanguageNumberSigns signs(english);
    const Case cases[] = {
        {"2,0", {}, "2,0", 2.0f},
        {"", {}, "", 2.0f},  // refused: the list keeps its number, OK names the box
        {"7,0", {}, "7,0", 7.0f},
        {"abc", {}, "abc", 7.0f},
        {"2,5", {}, "2,5", 2.0f},  // no half a unit: the "2" typed on the way stays
        {"2.0", {vbYes}, "2,0", 2.0f},
        {"4.0", {vbNo, vbNo}, "4.0", 4.0f},  // asked at "4." and again at "4.0"; the box reads 4.0
    };
    ExtraEl* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    Enter(w->Text2[0]);
    for (const Case& c : cases) {
      const std::string typed = signs.Written(c.typed);
      SCOPED_TRACE(typed);
      signs.Answer(boxes, c.answers);
      Type(w->Text2[0], QString::fromStdString(typed));
      const std::string shown = signs.Written(c.shown);
      EXPECT_EQ(ElStd(w->Text2[0]->text()), shown);
      EXPECT_EQ(ExtraElWork().Bv_ExtraElEdit.at(0).Antal, c.count);
      EXPECT_EQ(ExtraElWork().Bv_ExtraElEdit.at(0).Effekt, c.count);
      signs.ExpectAsked(boxes, c.answers.size());
    }
    // Corrected and stored: the list keeps three units, and the project is changed.
    boxes.Clear();
    boxes.QueueAnswer(vbYes);
    Type(w->Text2[0], QString::fromStdString(signs.Written("3.0")));
    Pv().Pv_ChangeTime = 0;
    QPointer<ExtraEl> window = w;
    w->ok->click();
    EXPECT_TRUE(Gone(window));
    EXPECT_EQ(Bv().Bv_ExtraEl.at(0).Antal, 3.0f);
    EXPECT_NE(Pv().Pv_ChangeTime, 0);
  }
}

TEST_F(ExtraElWindow, ThePrintButtonPrintsTheWorkingListWithItsTotalsToThePdfPrinter) {
  InstallQtPrinting();
  SetCurrentPrinter(std::make_unique<QtPrinter>());
  CurrentPrinter().SelectDevice(PdfPrinterName());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path pdf = std::filesystem::path(dir.path().toStdString()) / "extra_el.pdf";
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  dialogs.QueueSave(pdf);
  Office("svenska", 3);
  ExtraEl* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  // A user typed and not stored yet prints: the printout shows the working list.
  Enter(w->Text1[1]);
  Type(w->Text1[1], "Fläkt");
  w->EEF_Print->click();
  const test::PdfFacts facts = test::ReadPdfInfo(pdf);
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.widthPt, 595.3, 1.0);
  EXPECT_NEAR(facts.heightPt, 841.9, 1.0);
  const std::string text = test::RunTool("pdftotext -layout '" + pdf.string() + "' - 2>&1");
  EXPECT_NE(text.find("Fläkt"), std::string::npos) << text;
  EXPECT_NE(text.find("U2"), std::string::npos);
  // 1 + 2 + 3 kW all year (8760 h): 52,56 MWh.
  EXPECT_NE(text.find("52,56"), std::string::npos) << text;
  const std::filesystem::path shots = std::filesystem::path(Shots().path().toStdString()) / "printing";
  EXPECT_EQ(test::RenderPdfPages(pdf, shots, "extra_el").size(), 1u);
  EXPECT_EQ(Bv().Bv_ExtraEl.at(1).Beskriv, "U1");  // printing stores nothing
  SetDefaultFontMetrics(nullptr);
  SetFontListProvider(nullptr);
  SetPrinterListProvider(nullptr);
  SetPrinterFactory(nullptr);
  SetCurrentPrinter(nullptr);
}

}  // namespace
}  // namespace qn7::gui
