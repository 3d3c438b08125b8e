// The report generator's variable panels driven through their named controls: the option groups
// that make a variable's status, a stored status put back into them, the unit steps' captions,
// the help of an entry and the help text, "Copy Variable name", and the window's main controls
// locked while an overlay is open. Screenshots in Swedish and English.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/printing/report_graphs.h"
#include "gui/shots.h"
#include "gui/printing/report_variables.h"
#include "gui/report_window_fixture.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "printing/report/report_codes.h"
#include "printing/report/report_definition.h"
#include "results/charts/graph.h"
#include "results/charts/legends.h"
#include "results/data_container.h"
#include "support/file_bytes.h"

namespace qn7::gui {
namespace {

class GuiReportVariables : public test::ReportWindowTest {
 protected:
  // The variables page of a fresh window.
  ReportVariablePanel* OpenVariables() {
    w = OpenReportWindow();
    if (w == nullptr) return nullptr;
    w->MNUVaiables->trigger();
    return w->Variables;
  }
  // "Add", then group `group`, its first sub-group when it has any, and the entry `name`.
  void AddEntry(ReportVariablePanel* p, int group, int sub, const QString& name) {
    p->VariableListAdd->click();
    ASSERT_TRUE(p->VariableSelectPanel->isVisible());
    ClickRow(p->VariableTypeList, group);
    if (p->VariableSub1TypeList->isVisible()) ClickRow(p->VariableSub1TypeList, sub);
    const auto found = p->VariableListIn->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    ClickRow(p->VariableListIn, p->VariableListIn->row(found[0]));
  }
  // A stored variable over catalogue entry `number` with status `code`.
  void StoreVariable(const std::string& name, Integer number, const std::string& entry, const std::string& code) {
    ReportDefinition& def = *reportGeneratorTables().def;
    const Integer v = ++def.TemplateVariableNr;
    def.TemplateVariableName(v) = name;
    def.NrVariable(v) = number;
    def.NameVariable(v) = entry;
    def.CodeVariable(v) = code;
  }
  template <std::size_t N>
  static int Checked(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i)
      if (options[i]->isChecked()) return static_cast<int>(i);
    return -1;
  }
  template <std::size_t N>
  static QStringList Captions(const std::array<QRadioButton*, N>& options, std::size_t count) {
    QStringList captions;
    for (std::size_t i = 0; i < count; ++i) captions << options[i]->text();
    return captions;
  }
  // Every main control of the window's list, found by its name; each must exist.
  std::vector<QObject*> MainControls() const {
    std::vector<QObject*> controls;
    for (std::string_view name : ReportGenerateSession::kMainControls) {
      const QString n = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
      QObject* c = w->findChild<QWidget*>(n);
      if (c == nullptr) c = w->findChild<QAction*>(n);
      EXPECT_NE(c, nullptr) << name;
      // The graph overlay's own panel is unlocked again by its opener.
      if (c != nullptr && n != "GraphSelectPanel") controls.push_back(c);
    }
    return controls;
  }
  static bool Enabled(const QObject* c) {
    if (const auto* a = qobject_cast<const QAction*>(c)) return a->isEnabled();
    return static_cast<const QWidget*>(c)->isEnabled();
  }
  // The names of the listed controls whose enabled state is not `on`. Generating has a state of
  // its own (a template that exists): it is checked only for being locked.
  std::vector<std::string> NotInState(bool on) const {
    std::vector<std::string> wrong;
    for (QObject* c : MainControls())
      if (Enabled(c) != on && (!on || c->objectName() != "MNUGenerate")) wrong.push_back(c->objectName().toStdString());
    return wrong;
  }
  // Edit opens with "Ok" off: choosing the entry again turns it on.
  static void EditSelected(ReportVariablePanel* p, int row) {
    ClickRow(p->VariableList, row);
    p->VariabelEdit->click();
    ASSERT_TRUE(p->VariableSelectPanel->isVisible());
    ClickRow(p->VariableListIn, p->VariableListIn->currentRow());
    ASSERT_TRUE(p->VariableOk->isEnabled());
  }
  void CloseWindow() {
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = nullptr;
  }

  MemoryClipboard board;
  ScopedClipboard boardScope{board};
  ReportGenerate* w = nullptr;
};

TEST_F(GuiReportVariables, TheOptionGroupsMakeTheStatusAndTheUnitStepsFollowBasisAndQuantity) {
  for (const char* language : {"svenska", "english"}) {
    const std::string lang = language;
    StartInLanguage(language);
    ReportVariablePanel* p = OpenVariables();
    ASSERT_NE(p, nullptr);
    // Each activation: the decimals "0".."25" at "1", the unit added.
    ASSERT_EQ(p->NrOfDigChoise->count(), 26);
    EXPECT_EQ(p->NrOfDigChoise->itemText(0), "0");
    EXPECT_EQ(p->NrOfDigChoise->itemText(25), "25");
    EXPECT_EQ(p->NrOfDigChoise->currentIndex(), 1);
    EXPECT_TRUE(p->AddSort->isChecked());

    // "Results" / "Total Heat", a result quantity: time, basis, quantity and unit steps offered.
    AddEntry(p, 1, 0, lang == "english" ? "Total heat" : "Total värme");
    EXPECT_EQ(p->NrOfDigChoise->currentIndex(), 0);  // "Add" starts at no decimals
    EXPECT_TRUE(p->Timeopf->isVisible());
    EXPECT_TRUE(p->SortTypeF->isVisible());
    EXPECT_TRUE(p->Timedepframe->isVisible());
    EXPECT_TRUE(p->SortF->isVisible());
    EXPECT_FALSE(p->IndataShow->isVisible());
    EXPECT_FALSE(p->PowerType[2]->isVisible());

    // The unit steps' captions for each basis and quantity, as the panel's table gives them.
    struct Case {
      int basis, quantity;
      QStringList captions;
    };
    const std::vector<Case> cases = {
        {0, 0, {"W/m2", "kW/m2", "MW/m2", "GW/m2"}},
        {0, 1, {"Wh/m2", "kWh/m2", "MWh/m2", "GWh/m2"}},
        {1, 0, {"W", "kW", "MW", "GW"}},
        {1, 1, {"Wh", "kWh", "MWh", "GWh"}},
    };
    for (const Case& c : cases) {
      p->Squar[static_cast<std::size_t>(c.basis)]->click();
      p->PowerType[static_cast<std::size_t>(c.quantity)]->click();
      EXPECT_EQ(Captions(p->SortO, 4), c.captions) << c.basis << c.quantity;
      EXPECT_EQ(Captions(p->SortO, 8).mid(4), (QStringList{"W", "W", "W", "W"}));
    }

    // Night, total value, energy, step 1, two decimals, the unit added: "111121"; the preview
    // shows the chosen unit after the number and drops it with the check box.
    p->Timeop[1]->click();
    p->SortO[1]->click();
    p->NrOfDigChoise->setCurrentIndex(2);
    emit p->NrOfDigChoise->activated(2);
    // The project has not been run: no heat, two decimals, the unit of the first step.
    EXPECT_TRUE(p->PresentValue->text().startsWith("0.00 kWh")) << p->PresentValue->text().toStdString();
    p->AddSort->click();
    EXPECT_EQ(p->PresentValue->text(), "0.00");
    p->AddSort->click();
    ASSERT_TRUE(p->AddSort->isChecked());
    Type(p->MyVariableName, "QN7_Heat");
    ASSERT_TRUE(p->VariableOk->isEnabled());
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString("ReportVariables_options_" + lang + ".png"))));
    p->VariableOk->click();
    const ReportDefinition& def = w->session().def();
    ASSERT_EQ(def.TemplateVariableNr, 1);
    EXPECT_EQ(def.NrVariable(1), 1004);
    EXPECT_EQ(def.CodeVariable(1), "111121");

    // Twelve decimals cannot be stored: the status says none, the preview shows twelve.
    EditSelected(p, 0);
    EXPECT_EQ(p->NrOfDigChoise->currentIndex(), 2);
    p->NrOfDigChoise->setCurrentIndex(12);
    emit p->NrOfDigChoise->activated(12);
    EXPECT_TRUE(p->PresentValue->text().startsWith("0.000000000000 kWh")) << p->PresentValue->text().toStdString();
    p->VariableOk->click();
    EXPECT_EQ(def.CodeVariable(1), "111101");
    EXPECT_EQ(def.TemplateVariableName(1), "QN7_Heat");
    CloseWindow();
  }
}

TEST_F(GuiReportVariables, AStoredStatusIsPutBackIntoTheOptionControls) {
  StoreVariable("QN7_Heat", 1004, "Total Heat", "311020");
  ReportVariablePanel* p = OpenVariables();
  ASSERT_NE(p, nullptr);
  ClickRow(p->VariableList, 0);
  EXPECT_EQ(p->statusr->text(), "311020");
  EditSelected(p, 0);
  // "311020" on an entry with a unit: total time, total value, energy, first step, two decimals,
  // no unit; the facade group takes the time digit too.
  EXPECT_EQ(Checked(p->Timeop), 3);
  EXPECT_EQ(Checked(p->DirectionOption), 3);
  EXPECT_EQ(Checked(p->Squar), 1);
  EXPECT_EQ(Checked(p->SquarX), 1);
  EXPECT_EQ(Checked(p->PowerType), 1);
  EXPECT_EQ(Checked(p->SortO), 0);
  EXPECT_EQ(p->NrOfDigChoise->currentIndex(), 2);
  EXPECT_FALSE(p->AddSort->isChecked());
  EXPECT_EQ(Captions(p->SortO, 4), (QStringList{"Wh", "kWh", "MWh", "GWh"}));
  EXPECT_EQ(p->MyVariableName->text(), "QN7_Heat");
  p->VariableCancel->click();

  // A facade digit beyond the time options: the time group keeps its option.
  struct Case {
    const char* typed;
    int timeop, direction;
    const char* stored;
  };
  for (const Case& c : {Case{"411021", 3, 4, "411021"}, Case{"3x1021", 3, 3, "301021"}}) {
    ClickRow(p->VariableList, 0);
    Type(p->statusr, c.typed);
    EXPECT_EQ(w->session().def().CodeVariable(1), c.typed);
    EditSelected(p, 0);
    EXPECT_EQ(Checked(p->Timeop), c.timeop) << c.typed;
    EXPECT_EQ(Checked(p->DirectionOption), c.direction) << c.typed;
    EXPECT_TRUE(p->AddSort->isChecked()) << c.typed;
    // Stored again as the controls make it.
    p->VariableOk->click();
    EXPECT_EQ(w->session().def().CodeVariable(1), c.stored) << c.typed;
  }
}

TEST_F(GuiReportVariables, AStoredStatusOnAnEntryWithoutAUnitLeavesTheTimeGroupAndTheMirror) {
  StoreVariable("QN7_Count", 1004, "Total Heat", "311020");
  ReportVariablePanel* p = OpenVariables();
  ASSERT_NE(p, nullptr);
  // The window's own catalogue, made at its start: this entry now has no unit.
  ReportVariables().SetSortTextIndexOut(1004, 1);
  ASSERT_TRUE(UnitlessEntry(ReportVariables(), 1004));
  ASSERT_EQ(Checked(p->Timeop), 0);
  ASSERT_EQ(Checked(p->SquarX), 0);
  EditSelected(p, 0);
  // No time options and no mirrored basis pair for a unitless entry: those two keep what they
  // showed; the other digits are set as on an entry with a unit.
  EXPECT_EQ(Checked(p->Timeop), 0);
  EXPECT_EQ(Checked(p->SquarX), 0);
  EXPECT_EQ(Checked(p->DirectionOption), 3);
  EXPECT_EQ(Checked(p->Squar), 1);
  EXPECT_EQ(Checked(p->PowerType), 1);
  EXPECT_EQ(Checked(p->SortO), 0);
  EXPECT_EQ(p->NrOfDigChoise->currentIndex(), 2);
  EXPECT_FALSE(p->AddSort->isChecked());
  // The fields took every digit: stored again, the status is the same, on the same entry.
  p->VariableOk->click();
  EXPECT_EQ(w->session().def().CodeVariable(1), "311020");
  EXPECT_EQ(w->session().def().NrVariable(1), 1004);
  EXPECT_EQ(w->session().def().TemplateVariableName(1), "QN7_Count");
}

TEST_F(GuiReportVariables, AnEntrysHelpAndTheHelpTextShowOnRequest) {
  for (const char* language : {"svenska", "english"}) {
    const std::string lang = language;
    StartInLanguage(language);
    ReportVariablePanel* p = OpenVariables();
    ASSERT_NE(p, nullptr);
    AddEntry(p, 0, 1, lang == "english" ? "Wall facade area" : "Fasadens väggarea");
    EXPECT_TRUE(p->IndataShow->isVisible());
    EXPECT_TRUE(p->Direction->isVisible());
    EXPECT_FALSE(p->SortF->isVisible());
    EXPECT_FALSE(p->HelpView->isVisible());
    p->HelpInfo->click();
    ASSERT_TRUE(p->HelpView->isVisible());
    EXPECT_TRUE(p->HelpText[0]->text().startsWith(
        "This is a numerical variable that tell the area of the specified facade inkl. window area"));
    const QString quoted = p->HelpText[1]->text();
    EXPECT_TRUE(quoted.startsWith('"') && quoted.endsWith('"') && quoted.size() > 2) << quoted.toStdString();
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString("ReportVariables_entry_help_" + lang + ".png"))));
    p->HelpInfo->click();
    EXPECT_FALSE(p->HelpView->isVisible());

    // "?": the help text over the panel, thirteen lines; its "Ok" hides it.
    p->Help[0]->click();
    ASSERT_TRUE(w->HelpVieWP->isVisible());
    QWidget* front = w->client->childAt(w->HelpVieWP->geometry().center());
    EXPECT_TRUE(front == w->HelpVieWP || w->HelpVieWP->isAncestorOf(front));
    const QStringList lines = w->HelpTextr->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0].toStdString(), lang == "english" ? "Here you can select type of data:" : "Här väljer du typ av data:");
    EXPECT_EQ(lines[12].toStdString(), lang == "english" ? "   Here you can select the figures from the staple diagram"
                                                         : "   Här väljer du värden ur stapeldiagrammet");
    ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath(QString::fromStdString("ReportVariables_help_" + lang + ".png"))));
    w->HelpOk->click();
    EXPECT_FALSE(w->HelpVieWP->isVisible());
    EXPECT_TRUE(p->VariableSelectPanel->isVisible());
    CloseWindow();
  }
}

TEST_F(GuiReportVariables, CopyVariableNamePutsTheSelectedVariablesTemplateNameOnTheClipboard) {
  StoreVariable("QN7_A", 1004, "Total Heat", "111011");
  StoreVariable("QN7_B", 12, "Wall Facade Area", "111011");
  ReportDefinition& def = *reportGeneratorTables().def;
  def.EquationNr = 1;
  def.Equation(1, 1) = "QN7_EQ";
  ReportVariablePanel* p = OpenVariables();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->VariableList->count(), 3);
  ASSERT_TRUE(p->Copyvariablename->isEnabled());
  // No row, and an equation row: the clipboard keeps what it held.
  board.SetText("kept");
  p->Copyvariablename->click();
  EXPECT_EQ(board.GetText(), "kept");
  ClickRow(p->VariableList, 2);
  p->Copyvariablename->click();
  EXPECT_EQ(board.GetText(), "kept");
  ClickRow(p->VariableList, 1);
  p->Copyvariablename->click();
  EXPECT_EQ(board.GetText(), "QN7_B");
  ClickRow(p->VariableList, 0);
  p->Copyvariablename->click();
  EXPECT_EQ(board.GetText(), "QN7_A");
  EXPECT_EQ(def.TemplateVariableNr, 2);
}

TEST_F(GuiReportVariables, AnOpenOverlayLocksTheMainControlsAndItsCloseUnlocksThem) {
  Graph g;
  g.SerieCount = 1;
  ASSERT_TRUE(SaveChartDefinition(reports / "Energi.QN7ReportDiagram", g, Legends()));
  StoreVariable("QN7_Heat", 1004, "Total Heat", "111011");
  ReportVariablePanel* p = OpenVariables();
  ASSERT_NE(p, nullptr);
  ReportGraphs* graphs = ReportGraphsOf(w);
  ASSERT_NE(graphs, nullptr);
  w->session().def().GraphNr = 1;
  w->session().def().MallNameGraph(1) = "[Chart]";
  w->session().def().NameGraph(1) = "Energi.QN7ReportDiagram";
  graphs->session().ViewAllGraph();
  graphs->ShowGraphView();
  // Delete follows its own state: on after a click in the graph list.
  ClickRow(graphs->DiagramList, 0);

  struct Case {
    const char* what;
    std::function<void()> open, close;
  };
  const std::vector<Case> cases = {
      {"variable Add, Cancel", [&] { p->VariableListAdd->click(); }, [&] { p->VariableCancel->click(); }},
      {"variable Edit, Ok", [&] { EditSelected(p, 0); },
       [&] { p->VariableOk->click(); }},
      {"graph Add, Cancel", [&] { graphs->DiagramListAdd->click(); }, [&] { graphs->GraphCancel->click(); }},
      {"graph Add, choice, Ok",
       [&] {
         graphs->DiagramListAdd->click();
         ClickRow(graphs->Graphlist, 0);
         Type(graphs->MyName, "[Second]");
       },
       [&] { graphs->GraphOk->click(); }},
      {"graph Edit, Cancel",
       [&] {
         ClickRow(graphs->DiagramList, 0);
         graphs->GraphEdit->click();
       },
       [&] { graphs->GraphCancel->click(); }},
  };
  ClickRow(graphs->DiagramList, 0);
  ASSERT_EQ(NotInState(true), std::vector<std::string>{});
  for (const Case& c : cases) {
    c.open();
    EXPECT_TRUE(p->VariableSelectPanel->isVisible() || graphs->GraphSelectPanel->isVisible()) << c.what;
    EXPECT_EQ(NotInState(false), std::vector<std::string>{}) << c.what;
    EXPECT_FALSE(w->menuBar->isEnabled()) << c.what;
    c.close();
    EXPECT_FALSE(p->VariableSelectPanel->isVisible() || graphs->GraphSelectPanel->isVisible()) << c.what;
    ClickRow(graphs->DiagramList, 0);
    EXPECT_EQ(NotInState(true), std::vector<std::string>{}) << c.what;
    EXPECT_TRUE(w->menuBar->isEnabled()) << c.what;
  }
  EXPECT_EQ(w->session().def().CodeVariable(1), "111011");
  EXPECT_EQ(w->session().def().GraphNr, 2);

  // A double click on the open graph panel opens it again one level deeper; Cancel empties the
  // stack and unlocks.
  graphs->DiagramListAdd->click();
  ASSERT_EQ(w->session().PanelTop(), 1);
  EXPECT_TRUE(w->InfosName[0]->text().isEmpty());  // no panel name shown
  const QPointF inside(5, 5);
  QMouseEvent press(QEvent::MouseButtonDblClick, inside, graphs->GraphSelectPanel->mapToGlobal(inside), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(graphs->GraphSelectPanel, &press);
  EXPECT_EQ(w->session().PanelTop(), 2);
  EXPECT_TRUE(w->InfosName[0]->text().isEmpty());
  EXPECT_TRUE(graphs->GraphSelectPanel->isVisible());
  EXPECT_EQ(NotInState(false), std::vector<std::string>{});
  graphs->GraphCancel->click();
  EXPECT_EQ(w->session().PanelTop(), 0);
  EXPECT_FALSE(w->Hide_all->isVisible());
  EXPECT_EQ(NotInState(true), std::vector<std::string>{});
}

// The variables page is a page like the others: its OK hides it and keeps the definition's
// variables; the menu brings it back with them.
TEST_F(GuiReportVariables, TheVariablesPageClosesByItsOkAndKeepsItsVariables) {
  StoreVariable("QN7_Heat", 1004, "Total Heat", "311020");
  ReportVariablePanel* p = OpenVariables();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(w->FrameVariable->isVisible());
  ASSERT_NE(w->FrameVariableOK, nullptr);
  EXPECT_TRUE(w->FrameVariableOK->isVisible());
  EXPECT_EQ(w->FrameVariableOK->text(), "OK");
  EXPECT_EQ(p->VariableList->count(), 1);
  w->FrameVariableOK->click();
  EXPECT_FALSE(w->FrameVariable->isVisible());
  EXPECT_EQ(w->session().view().Panel, ReportPanel::None);
  EXPECT_EQ(w->session().def().TemplateVariableNr, 1);
  EXPECT_EQ(w->session().def().CodeVariable(1), "311020");
  w->MNUVaiables->trigger();
  EXPECT_TRUE(w->FrameVariable->isVisible());
  EXPECT_EQ(p->VariableList->count(), 1);
}

TEST_F(GuiReportVariables, AMouseClickOnAnEntryTakesTheFacadeAndBasisTheOptionGroupsShow) {
  ReportVariablePanel* p = OpenVariables();
  ASSERT_NE(p, nullptr);
  p->AutoSetMallName->click();
  // A time entry set to "Max" and total value, then a facade entry clicked with the mouse.
  AddEntry(p, 1, 0, "Total värme");
  p->Timeop[2]->click();
  p->Squar[1]->click();
  ClickRow(p->VariableTypeList, 0);
  ClickRow(p->VariableSub1TypeList, 1);
  const auto found = p->VariableListIn->findItems("Fasadens väggarea", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  QWidget* view = p->VariableListIn->viewport();
  p->VariableListIn->doItemsLayout();
  const QPointF at = p->VariableListIn->visualItemRect(found[0]).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, view->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &e);
  }
  // The list is refilled after every handler: its row is compared by text.
  ASSERT_NE(p->VariableListIn->currentItem(), nullptr);
  ASSERT_EQ(p->VariableListIn->currentItem()->text(), QString::fromUtf8("Fasadens väggarea"));
  // The facade group shows south: the name and the stored status say south, total value.
  EXPECT_EQ(Checked(p->DirectionOption), 0);
  EXPECT_EQ(p->MyVariableName->text(), "QN7_IDWall Facade Area_South");
  ASSERT_TRUE(p->VariableOk->isEnabled());
  p->VariableOk->click();
  const ReportDefinition& def = w->session().def();
  ASSERT_EQ(def.TemplateVariableNr, 1);
  EXPECT_EQ(def.NrVariable(1), 12);
  EXPECT_EQ(def.CodeVariable(1).substr(0, 2), "01");
}

TEST_F(GuiReportVariables, TheSelectionPanelOpensCentredOnTheBackdropAndItsDoubleClickStacksIt) {
  ReportVariablePanel* p = OpenVariables();
  ASSERT_NE(p, nullptr);
  QWidget* panel = p->VariableSelectPanel;
  p->VariableListAdd->click();
  ASSERT_TRUE(panel->isVisible());
  ASSERT_TRUE(w->Hide_all->isVisible());
  EXPECT_EQ(w->session().PanelTop(), 1);
  EXPECT_TRUE(w->InfosName[0]->text().isEmpty());  // no panel name shown
  // Centred over the backdrop, which covers the list page: the list cannot be reached.
  const QPoint centre = panel->geometry().center();
  const QPoint backdrop = w->Hide_all->geometry().center();
  EXPECT_LE(std::abs(centre.x() - backdrop.x()), 2);
  EXPECT_LE(std::abs(centre.y() - backdrop.y()), 2);
  const auto front = [&](QWidget* control) {
    return w->client->childAt(control->mapTo(w->client, control->rect().center()));
  };
  QWidget* overList = front(p->VariableList);
  EXPECT_TRUE(overList == w->Hide_all || w->Hide_all->isAncestorOf(overList) || panel->isAncestorOf(overList));
  QWidget* overPanel = front(panel);
  EXPECT_TRUE(overPanel == panel || panel->isAncestorOf(overPanel));

  // A double click on the open panel: one level deeper, still locked.
  const QPointF inside(5, 5);
  QMouseEvent twice(QEvent::MouseButtonDblClick, inside, panel->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(panel, &twice);
  EXPECT_EQ(w->session().PanelTop(), 2);
  EXPECT_TRUE(w->InfosName[0]->text().isEmpty());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(w->menuBar->isEnabled());
  EXPECT_FALSE(p->VariableOk->isEnabled());

  // "Functions" and an entry row: the equation editor opens inside the panel, in front.
  ClickRow(p->VariableTypeList, ReportVariableEditor::kFunctionsRow);
  ClickRow(p->VariableListIn, 0);
  ASSERT_TRUE(w->EquationView->isVisible());
  EXPECT_TRUE(panel->isAncestorOf(w->EquationView));
  QWidget* overEditor = front(w->EquationView);
  EXPECT_TRUE(overEditor == w->EquationView || w->EquationView->isAncestorOf(overEditor));

  p->VariableCancel->click();
  EXPECT_EQ(w->session().PanelTop(), 0);
  EXPECT_FALSE(w->Hide_all->isVisible());
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(w->menuBar->isEnabled());
}

}  // namespace
}  // namespace qn7::gui
