// The report generator's equation editor as a user reaches it: the variables panel, "Edit" of
// the functions, an equation added and typed, its result, a name from the parameter list, the
// name check of "Ok", screenshots in Swedish and English.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "dialogs/printing/report_generate.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/opened_windows.h"
#include "gui/printing/report_equations.h"
#include "gui/printing/report_generate.h"
#include "gui/printing/report_variables.h"
#include "gui/report_window_fixture.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "printing/report/report_definition.h"

namespace qn7::gui {
namespace {

// Drives the report window's equation and variable panels through their own controls and checks
// the outcome twice, in the widgets and in the ReportDefinition held by the window's session. Each
// test runs its whole course once per language: start the language, open a new window, work in it,
// close it and carry out the pending deletions. The clipboard is a memory one, so picking a
// parameter name can be checked without the desktop's clipboard. Texts the user reads are expected
// per language, while what is stored must be the same in both.
class GuiReportEquations : public test::ReportWindowTest {
 protected:
  // Entry 5103 of the test window, then "Variables" and the functions' "Edit".
  ReportEquationPanel* OpenEditor(ReportGenerate*& w) {
    // The window goes out through `w`, since the tests also need it for screenshots and its
    // session; a null return covers the window that did not open.
    w = OpenReportWindow();
    if (w == nullptr) return nullptr;
    EXPECT_TRUE(w->MNUVaiables->isEnabled());
    // The order matters: "Edit" of the functions is a button on the variables panel, so that panel
    // has to be showing before the click.
    w->MNUVaiables->trigger();
    EXPECT_TRUE(w->EditFunk->isVisible());
    w->EditFunk->click();
    QApplication::processEvents();
    return w->EquationView;
  }

  MemoryClipboard board;
  // Declared after `board`: members are destroyed in reverse order, so the scope ends while the
  // clipboard it refers to still exists.
  ScopedClipboard boardScope{board};
};

TEST_F(GuiReportEquations, AnEquationIsAddedTypedAndCheckedInSwedishAndEnglish) {
  for (const char* language : {"svenska", "english"}) {
    const std::string lang = language;
    StartInLanguage(language);
    ReportGenerate* w = nullptr;
    ReportEquationPanel* e = OpenEditor(w);
    ASSERT_NE(e, nullptr) << lang;
    ASSERT_TRUE(e->isVisible()) << lang;
    EXPECT_TRUE(e->ADDEQUATION->isVisible()) << lang;
    EXPECT_FALSE(e->SelText->isVisible()) << lang;
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString("ReportEquations_none_" + lang + ".png"))));

    // After the two clicks the list holds two equations and the editor shows the second, so the
    // typing below goes to number 2.
    e->ADDEQUATIONb->click();
    e->AddOperation->click();
    EXPECT_FALSE(e->ADDEQUATION->isVisible()) << lang;
    ASSERT_EQ(e->SelOper->count(), 2) << lang;
    EXPECT_EQ(e->SelText->text(), "NewVar2") << lang;
    EXPECT_EQ(e->VaiableDef->text(), "X") << lang;

    // By hand: 3 * 4 + 2^3 = 20; with the first equation: 20 / 4 = 5.
    Type(e->VaiableDef, "3*4+2^3");
    // The unit follows the value after a blank, "20 kWh". It belongs to this equation alone: the
    // first has none, and its result below reads "5 " with the blank left at the end.
    Type(e->sorttext, "kWh");
    EXPECT_EQ(e->PrValue->text(), "20 kWh") << lang;
    Type(e->SelText, "Summa");
    EXPECT_EQ(e->SelOper->itemText(1), "Summa") << lang;
    e->SelOper->setCurrentIndex(0);
    // In Qt, setCurrentIndex does not emit activated, which stands for a choice by the user, so
    // the test emits it itself.
    emit e->SelOper->activated(0);
    Type(e->VaiableDef, "/4");
    // The chosen name goes in at the cursor: at position 0 it lands before "/4" and gives
    // "Summa/4"; at the end it would give "/4Summa".
    e->VaiableDef->setCursorPosition(0);
    EXPECT_TRUE(e->AddAPar->isVisible()) << lang;
    e->AddAPar->click();
    ASSERT_TRUE(e->AddAParView->isVisible()) << lang;
    // Two equations exist but one name is offered, that of the other equation; the one being
    // edited is not in its own list.
    ASSERT_EQ(e->AddAParList->count(), 1) << lang;
    EXPECT_FALSE(e->AddAParOk->isEnabled()) << lang;
    e->AddAParList->setCurrentRow(0);
    emit e->AddAParList->itemClicked(e->AddAParList->item(0));
    EXPECT_TRUE(e->AddAParOk->isEnabled()) << lang;
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString("ReportEquations_parameter_" + lang + ".png"))));
    e->AddAParOk->click();
    EXPECT_FALSE(e->AddAParView->isVisible()) << lang;
    EXPECT_EQ(e->VaiableDef->text(), "Summa/4") << lang;
    EXPECT_EQ(e->PrValue->text(), "5 ") << lang;
    EXPECT_EQ(board.GetText(), "Summa") << lang;
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString("ReportEquations_editor_" + lang + ".png"))));

    // A name taken by the other equation: refused, the editor stays and nothing is renamed back.
    Type(e->SelText, "Summa");
    // Emptied first, so that the count below covers only what "Ok" itself asks or tells.
    boxes.Clear();
    e->EquationViewOk->click();
    ASSERT_EQ(boxes.Prompts().size(), 1u) << lang;
    EXPECT_EQ(boxes.Prompts()[0], lang == "english" ? "The name is in use already: change the name of parameter no. 1 (Summa)"
                                                    : "Namnet används redan: ändra namnet på parameter nr 1 (Summa)")
        << lang;
    EXPECT_TRUE(e->isVisible()) << lang;
    Type(e->SelText, "Del");
    boxes.Clear();
    e->EquationViewOk->click();
    EXPECT_TRUE(boxes.Prompts().empty()) << lang;
    EXPECT_FALSE(e->isVisible()) << lang;
    EXPECT_TRUE(w->EditFunk->isVisible()) << lang;
    // Equations count from 1 here and from 0 in SelOper. The first index picks the part: 1 is the
    // name, 2 the expression.
    const ReportDefinition& d = w->session().def();
    ASSERT_EQ(d.EquationNr, 2) << lang;
    EXPECT_EQ(d.Equation(1, 1), "Del") << lang;
    EXPECT_EQ(d.Equation(2, 1), "Summa/4") << lang;
    EXPECT_EQ(d.Equation(1, 2), "Summa") << lang;
    EXPECT_EQ(d.Equation(2, 2), "3*4+2^3") << lang;
    w->close();
    // Carries out pending deleteLater calls now, so that a window closed with one is gone before
    // the next language starts.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GuiReportEquations, AVariableIsChosenFromTheCatalogueNamedStoredAndDeleted) {
  // The lists show the catalogue in the language in use; the definition stores the catalogue's
  // own name and the same variable name whichever language chose it.
  struct Shown {
    const char* language;
    const char* design;
    const char* wallArea;
  };
  // The shown "Wall facade area" and the stored "Wall Facade Area" differ in case, so even the
  // English pass tells the two apart.
  for (const Shown& shown : {Shown{"svenska", "Utformning", "Fasadens väggarea"},
                             Shown{"english", "Design", "Wall facade area"}}) {
    const std::string lang = shown.language;
    StartInLanguage(shown.language);
    ReportGenerate* w = OpenReportWindow();
    ASSERT_NE(w, nullptr);
    w->MNUVaiables->trigger();
    ReportVariablePanel* p = w->Variables;
    ASSERT_TRUE(p->VariableList->isVisible()) << lang;
    p->VariableListAdd->click();
    ASSERT_TRUE(p->VariableSelectPanel->isVisible()) << lang;
    // The menus are locked while a variable is being chosen and come back with "Ok".
    EXPECT_FALSE(w->menuBar->isEnabled()) << lang;
    EXPECT_FALSE(p->VariableOk->isEnabled()) << lang;
    // Each list fills the next: type, then subtype, then the variables, so the rows must be
    // clicked in this order.
    ClickRow(p->VariableTypeList, 0);
    ASSERT_EQ(p->VariableSub1TypeList->item(1)->text(), QString::fromUtf8(shown.design)) << lang;
    ClickRow(p->VariableSub1TypeList, 1);
    // Looked up by its exact text, so the test does not depend on the variable's place in the
    // list.
    const auto found = p->VariableListIn->findItems(QString::fromUtf8(shown.wallArea), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << lang;
    ClickRow(p->VariableListIn, p->VariableListIn->row(found[0]));
    EXPECT_TRUE(p->Direction->isVisible()) << lang;
    EXPECT_TRUE(p->VariableOk->isEnabled()) << lang;
    p->DirectionOption[1]->click();
    // The automatic name is built from the catalogue's own name and the direction: "QN7_ID" +
    // "Wall Facade Area" + "_East", in Swedish too.
    p->AutoName->click();
    EXPECT_EQ(p->MyVariableName->text(), "QN7_IDWall Facade Area_East") << lang;
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString("ReportVariables_select_" + lang + ".png"))));
    p->VariableOk->click();
    EXPECT_FALSE(p->VariableSelectPanel->isVisible()) << lang;
    EXPECT_TRUE(w->menuBar->isEnabled()) << lang;
    ASSERT_EQ(p->VariableList->count(), 1) << lang;
    // A row joins the stored variable name and the catalogue name in the language in use; only the
    // start of the row is checked.
    EXPECT_TRUE(p->VariableList->item(0)->text().startsWith(QString::fromUtf8("QN7_IDWall Facade Area_East - ") +
                                                            QString::fromUtf8(shown.wallArea)))
        << lang;
    EXPECT_EQ(w->session().def().NrVariable(1), 12) << lang;
    EXPECT_EQ(w->session().def().NameVariable(1), "Wall Facade Area") << lang;
    EXPECT_EQ(w->session().def().TemplateVariableName(1), "QN7_IDWall Facade Area_East") << lang;
    ClickRow(p->VariableList, 0);
    EXPECT_EQ(p->variabnr->text(), "12") << lang;
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString("ReportVariables_list_" + lang + ".png"))));
    boxes.Clear();
    // Queued before the click, because the question is asked and answered while click() runs.
    boxes.QueueAnswer(vbYes);
    p->VariableListdel->click();
    EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{lang == "english"
                                                             ? "Do you want to delete the variable QN7_IDWall Facade Area_East?"
                                                             : "Vill du ta bort variabeln QN7_IDWall Facade Area_East?"}))
        << lang;
    EXPECT_EQ(p->VariableList->count(), 0) << lang;
    EXPECT_EQ(w->session().def().TemplateVariableNr, 0) << lang;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
