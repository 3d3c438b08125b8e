// The legend style editor of the chart options window on the office's real run, opened as the
// test window opens the chart options: a style edited and stored is drawn on the chart's legend,
// Cancel and refused input store nothing, and the editor goes at set-up, Load and an unticked
// legend.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/common/graph_option.h"
#include "gui/dialogs/common/legend_editor.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "platform/chart_control.h"
#include "platform/dialogs.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace legend_editor_window_test {

// OpenWithLegend and OpenEditor return a pointer, so they cannot use gtest's ASSERT_ macros, which
// need a void function; they may hand back null, and each case asserts on the pointer before using
// it.
class GuiLegendEditor : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    // Cleared before the call below, so that no hook left here stands in for the office's real
    // run.
    runDriverHook() = nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    popt().Adress().Reports().Dir = folder_.path().string();
  }
  // The window goes before the base class takes down its state, and while the scripted dialogs
  // still stand, as members are destroyed after TearDown. A null pointer means that no window is
  // open.
  void TearDown() override {
    if (GraphOption* w = GraphOption::Open()) delete w;
    OfficeWindowTest::TearDown();
  }
  // The chart options as the test window's entry opens them on a new definition, its legend
  // ticked on the standard style.
  GraphOption* OpenWithLegend() {
    dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
    RegisterWindowMenuCommands();
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* menu = TestFunctionForm::Loaded();
    if (menu == nullptr) return nullptr;
    QPushButton* entry = menu->Meny[61];
    EXPECT_EQ(entry->text(), Text(9402));
    entry->click();
    QApplication::processEvents();
    GraphOption* w = Settled(GraphOption::Open());
    if (w == nullptr) return nullptr;
    // Qt counts a widget on a tab page that is not current as not visible, and OpenEditor expects
    // its button to be visible, so the page is turned first.
    w->SSTab->setCurrentIndex(4);
    // click() from code does not move the keyboard focus as a mouse click would, so the focus is
    // set by hand first.
    Legent(w)->setFocus();
    Legent(w)->click();
    return w;
  }
  static QCheckBox* Legent(GraphOption* w) { return w->findChild<QCheckBox*>("Legent"); }
  // The editor opened by the window's "..." button.
  static LegendEditor* OpenEditor(GraphOption* w) {
    auto* button = w->findChild<QPushButton*>("EditLegend");
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_NE(button->toolTip(), Text(9780));
    button->click();
    QApplication::processEvents();
    return w->Editor();
  }
  template <class W>
  static W* In(LegendEditor* e, const char* name) {
    return e->findChild<W*>(QString::fromUtf8(name));
  }
  // Picks the row by its shown text, so a case does not depend on the order of the list. findText
  // gives -1 for a text that is not there; the ASSERT_ then leaves this helper with the choice
  // unchanged, but the calling case runs on.
  static void ChooseText(LegendEditor* e, const char* list, const char* text) {
    auto* box = In<QComboBox>(e, list);
    const int i = box->findText(QString::fromUtf8(text));
    ASSERT_GE(i, 0) << text;
    box->setCurrentIndex(i);
  }

  // Must stay declared before scopedDialogs, which is built from it and, as members are destroyed
  // in reverse order, goes first.
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scopedDialogs{dialogs};
};

TEST_F(GuiLegendEditor, AStoredStyleIsDrawnOnTheChartsLegendAndCancelStoresNothing) {
  GraphOption* w = OpenWithLegend();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Core().GraphDefinition().LegendName, "Standard");
  ASSERT_TRUE(w->mschart->ShowLegend());
  LegendEditor* e = OpenEditor(w);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->windowTitle(), Text(9403));
  // The standard style: Arial 14 points, shown with either decimal sign.
  EXPECT_EQ(e->Form().ListIndex(ControlId("LegentList", 1)), 0);
  EXPECT_EQ(In<QLineEdit>(e, "LegendStyleName")->text(), "Standard");
  EXPECT_EQ(In<QComboBox>(e, "LegendFontName")->currentText(), "Arial");
  EXPECT_EQ(StrictNumber(In<QLineEdit>(e, "LegendFontsize")->text().toStdString()), 14.0);

  In<QLineEdit>(e, "LegendStyleName")->setText("Rubrik");
  ChooseText(e, "LegendLocationType", "Placering uppe till höger");
  // Typed with a decimal comma: "9,5" must arrive on the chart as 9.5, not as 9 or 95.
  In<QLineEdit>(e, "LegendFontsize")->setText("9,5");
  In<QCheckBox>(e, "LegendFontBold")->setChecked(true);
  In<QCheckBox>(e, "LegendFontUnderline")->setChecked(true);
  ASSERT_TRUE(SaveShot(e->grab(), Shots().filePath("LegendEditor_sv.png")));
  e->Ok->click();
  EXPECT_FALSE(e->isVisible());
  // On the chart: top right, 9.5 points of Arial, bold (1) and underlined (512).
  EXPECT_EQ(w->mschart->LegendLocationType(), legend_location::TopRight);
  const ChartFont& font = w->mschart->LegendFont();
  EXPECT_EQ(font.name, "Arial");
  EXPECT_DOUBLE_EQ(font.size, 9.5);
  // Compared whole, so with bold alone ticked the 1 also shows that no other style bit came along;
  // the same holds for the 512 below.
  EXPECT_EQ(font.style, 1);
  EXPECT_EQ(font.effect, 512);
  // The definition draws the renamed style, and the window's list shows the new name.
  EXPECT_EQ(w->Core().GraphDefinition().LegendName, "Rubrik");
  EXPECT_EQ(w->Form().Text(ControlId("LegentList", 0)), "Rubrik");
  EXPECT_EQ(w->Core().Legend().Change, 1);

  // A copy, not a reference, so that it keeps the values from before the cancelled edit. Styles
  // are numbered from 1 and list rows from 0: style 1 is row 0.
  const LegendStyle stored = w->Core().Legend().Style(1);
  e = OpenEditor(w);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(In<QLineEdit>(e, "LegendStyleName")->text(), "Rubrik");
  // Both values differ from the stored ones (bottom against top right, 20 against 9.5), so a
  // Cancel that let either through would show in the stored style or on the chart.
  ChooseText(e, "LegendLocationType", "Placering nederkant");
  In<QLineEdit>(e, "LegendFontsize")->setText("20");
  e->Cancel->click();
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(w->Core().Legend().Style(1), stored);
  EXPECT_EQ(w->mschart->LegendLocationType(), legend_location::TopRight);
  EXPECT_DOUBLE_EQ(w->mschart->LegendFont().size, 9.5);
}

TEST_F(GuiLegendEditor, NewAndDeletedStylesReachBothListsTheDefinitionAndTheChart) {
  GraphOption* w = OpenWithLegend();
  ASSERT_NE(w, nullptr);
  LegendEditor* e = OpenEditor(w);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Addlegend->text(), "Ny stil");
  EXPECT_EQ(e->SubLegend->text(), "Ta bort stil");
  EXPECT_TRUE(e->Addlegend->isVisible());
  EXPECT_FALSE(e->SubLegend->isVisible());  // the only style cannot go
  In<QLineEdit>(e, "LegendStyleName")->setText("Rubrik");
  ChooseText(e, "LegendLocationType", "Placering uppe till höger");
  e->Ok->click();
  ASSERT_EQ(w->mschart->LegendLocationType(), legend_location::TopRight);

  // A new style copies the one shown and is chosen in both lists; the chart still draws "Rubrik".
  e = OpenEditor(w);
  e->Addlegend->click();
  const Legends& styles = w->Core().Legend();
  ASSERT_EQ(styles.Count, 2);
  // Change stays at 1, the style the chart draws, while the editor moves on to style 2: drawing
  // and editing are tracked apart.
  EXPECT_EQ(styles.Change, 1);
  EXPECT_EQ(e->EditedStyle(), 2);
  EXPECT_EQ(In<QLineEdit>(e, "LegendStyleName")->text(), "Legend nr 2");
  EXPECT_EQ(In<QComboBox>(e, "LegendLocationType")->currentText(), "Placering uppe till höger");
  for (int list : {0, 1}) {
    EXPECT_EQ(w->Form().ListCount(ControlId("LegentList", list)), 2) << list;
    EXPECT_EQ(w->Form().ListIndex(ControlId("LegentList", list)), 1) << list;
  }
  EXPECT_TRUE(e->SubLegend->isVisible());
  // Style 2 gets a place of its own, so that the chart tells which style it draws: top right is
  // style 1, bottom is style 2.
  ChooseText(e, "LegendLocationType", "Placering nederkant");
  e->Ok->click();
  EXPECT_EQ(styles.Style(2).Name, "Legend nr 2");
  EXPECT_EQ(w->Core().GraphDefinition().LegendName, "Rubrik");
  EXPECT_EQ(w->mschart->LegendLocationType(), legend_location::TopRight);

  // Deleting the style the chart draws: the next takes its place, and the chart draws it.
  w->Form().SetListIndex(ControlId("LegentList", 0), 0);
  e = OpenEditor(w);
  ASSERT_EQ(In<QLineEdit>(e, "LegendStyleName")->text(), "Rubrik");
  e->SubLegend->click();
  ASSERT_EQ(styles.Count, 1);
  EXPECT_EQ(styles.Style(1).Name, "Legend nr 2");
  EXPECT_EQ(In<QLineEdit>(e, "LegendStyleName")->text(), "Legend nr 2");
  EXPECT_EQ(w->Form().ListCount(ControlId("LegentList", 0)), 1);
  EXPECT_EQ(w->Form().Text(ControlId("LegentList", 0)), "Legend nr 2");
  EXPECT_EQ(w->Core().GraphDefinition().LegendName, "Legend nr 2");
  EXPECT_EQ(w->mschart->LegendLocationType(), legend_location::Bottom);
  EXPECT_FALSE(e->SubLegend->isVisible());

  // The list holds 64 styles: at the last the button goes.
  while (styles.Count < Legends::kMaxStyles && e->Addlegend->isVisible()) e->Addlegend->click();
  EXPECT_EQ(styles.Count, Legends::kMaxStyles);
  EXPECT_FALSE(e->Addlegend->isVisible());
  EXPECT_EQ(In<QLineEdit>(e, "LegendStyleName")->text(), "Legend nr 64");
}

TEST_F(GuiLegendEditor, RefusedInputGetsAMessageStoresNothingAndKeepsTheEditorOpen) {
  GraphOption* w = OpenWithLegend();
  ASSERT_NE(w, nullptr);
  // The index picks one of a numbered group of controls; -1 is used for a box that stands alone.
  // The message is the number of the language text expected.
  struct Case {
    const char* box;
    int index;
    const char* text;
    int message;
  };
  const Case cases[] = {
      {"LegendFontsize", -1, "stor", 9404}, {"LegendFontsize", -1, "0", 9404},
      {"LegendFontsize", -1, "101", 9404},  {"LegendFontsize", -1, "", 9404},
      {"scal", 2, "x1", 9404},              {"LegendStyleName", -1, "  ", 9405},
  };
  const LegendStyle before = w->Core().Legend().Style(1);
  for (const Case& c : cases) {
    LegendEditor* e = OpenEditor(w);
    ASSERT_NE(e, nullptr);
    // A valid change goes in beside the refused one: Ok must check the input before it stores any
    // of it, or this place would reach the style or the chart.
    ChooseText(e, "LegendLocationType", "Placering vänster");
    e->Form().SetText(ControlId(c.box, c.index), c.text);
    boxes.Clear();
    e->Ok->click();
    EXPECT_EQ(boxes.MsgBoxCount(), 1u) << c.box << " " << c.text;
    ASSERT_FALSE(boxes.Prompts().empty());
    EXPECT_EQ(boxes.Prompts().back(), Text(c.message).toStdString()) << c.text;
    EXPECT_TRUE(e->isVisible()) << c.text;
    EXPECT_EQ(e->Form().Text(ControlId(c.box, c.index)), c.text);  // what was typed stays
    EXPECT_EQ(w->Core().Legend().Style(1), before) << c.text;
    EXPECT_NE(w->mschart->LegendLocationType(), legend_location::Left);
    e->Cancel->click();
  }
}

TEST_F(GuiLegendEditor, SetUpLoadAndAnUntickedLegendTakeTheEditorAway) {
  GraphOption* w = OpenWithLegend();
  ASSERT_NE(w, nullptr);
  LegendEditor* e = OpenEditor(w);
  ASSERT_NE(e, nullptr);
  Legent(w)->setFocus();
  Legent(w)->click();
  EXPECT_FALSE(e->isVisible());
  EXPECT_FALSE(w->findChild<QPushButton*>("EditLegend")->isVisible());

  Legent(w)->click();
  // Getting the same pointer back shows that the editor is hidden and reused, not made anew, so e
  // stays valid through the whole case.
  ASSERT_EQ(OpenEditor(w), e);
  EXPECT_TRUE(e->isVisible());
  w->Core().InitMe();
  EXPECT_FALSE(e->isVisible());

  ASSERT_TRUE(Legent(w)->isChecked());
  ASSERT_EQ(OpenEditor(w), e);
  boxes.Clear();
  w->findChild<QAction*>("MNULoad")->trigger();  // no file named: refused with its message
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  // The editor goes even though the load itself was refused.
  EXPECT_FALSE(e->isVisible());
}

TEST_F(GuiLegendEditor, TheEnglishProgramShowsTheSameEditor) {
  // Replaces the Swedish of SetUp before any window opens, so the captions are made in English.
  // They are compared with literal texts, since Text() would follow whatever language is loaded.
  LoadLanguage("english");
  GraphOption* w = OpenWithLegend();
  ASSERT_NE(w, nullptr);
  LegendEditor* e = OpenEditor(w);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->windowTitle(), "Legend style");
  EXPECT_EQ(e->Addlegend->text(), "New style");
  EXPECT_EQ(e->SubLegend->text(), "Delete style");
  ASSERT_TRUE(SaveShot(e->grab(), Shots().filePath("LegendEditor_en.png")));
}

}  // namespace legend_editor_window_test
}  // namespace qn7::gui
