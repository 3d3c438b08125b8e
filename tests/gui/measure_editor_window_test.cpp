// The measure editor from the developer test window on the open office's analysis: a type and
// a subtype show their panel, typed values and the old/new text follow, OK replaces the measure
// and marks the project changed, Cancel changes nothing, boxes refuse what is no number, and
// the overlays open over the editor. The window is photographed for a few types in both
// languages.
#include <QApplication>
#include <QFocusEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "economy/editor/measure_editor.h"
#include "economy/editor/measure_panels.h"
#include "economy/measures/cost_groups.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/economy/measure_editor.h"
#include "gui/envelope_window_fixture.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "app/project_activation.h"

namespace qn7::gui {
namespace {

class GuiMeasureEditor : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    LoadLanguage("svenska");
    OpenOffice();
    RegisterWindowMenuCommands();
    TotalAnalysClass& a = ProjectTotalAnalys();
    if (a.ÅtgärdsTypAntal < 17) a.SetCatalogueAndDefaults();
    ASSERT_GE(a.AntalÅtgärder, 2);
    a.Åtgärd(1).Namn = "Första";
    a.Åtgärd(1).typ = 2;
    a.Åtgärd(1).UnderTyp = 3;
    a.Åtgärd(1).Data(1, "0.3");
    Bv().Bv_Roof[2] = 0.5f;
    MarkProjectUnchanged();
    boxes.Clear();
  }
  void TearDown() override {
    if (MeasureEditorWindow* w = MeasureEditorWindow::Loaded()) delete w;
    ForgetMenuCommands();
    OfficeWindowTest::TearDown();
  }
  // The editor as the test window's entry opens it.
  MeasureEditorWindow* OpenFromTestWindow() {
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    QPointer<TestFunctionForm> menu = TestFunctionForm::Loaded();
    if (menu.isNull()) return nullptr;
    for (int i = 0; i < TestFunctionForm::kEntries; ++i) {
      if (menu->StoredCaption(i) != "9081") continue;
      QPushButton* button = menu->Meny[static_cast<std::size_t>(i)];
      EXPECT_TRUE(button->isEnabled());
      EXPECT_EQ(button->text(), Text(9081));
      button->click();
      MeasureEditorWindow* editor = MeasureEditorWindow::Loaded();
      if (editor != nullptr) Settle(editor);
      return editor;
    }
    ADD_FAILURE() << "no entry 9081";
    return nullptr;
  }
  static void Commit(QLineEdit* box, const QString& text) {
    box->setText(text);
    emit box->editingFinished();
  }
  static void Shoot(QWidget* w, const QString& name) { SaveShot(w->grab(), Shots().filePath("economy/" + name + ".png")); }
};

TEST_F(GuiMeasureEditor, TheTestWindowOpensTheEditorOnTheProjectsFirstMeasure) {
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->TotalAnalysÅtgärdSet->isVisible());  // no composite building
  EXPECT_FALSE(w->PartOfBatch->isEnabled());
  EXPECT_EQ(w->windowTitle(), Text(9081));
  EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);  // no other project opens under it
  EXPECT_EQ(w->TypAvÅtgärdList->count(), 17);
  EXPECT_EQ(w->TypAvÅtgärdList->currentIndex(), 1);
  EXPECT_EQ(w->Namn->text(), QString::fromUtf8("Första"));
  const auto& facade = w->Panel[1];
  EXPECT_TRUE(facade.Indatascreen->isVisible());
  EXPECT_FALSE(w->Panel[0].Indatascreen->isVisible());
  EXPECT_EQ(facade.SubTypeCombo->currentIndex(), 2);
  EXPECT_EQ(facade.DataLabel[1]->text(), QString::fromUtf8("Ange nytt U-värde för vägg"));
  EXPECT_EQ(facade.DataText[1]->text(), "0.3");
  // The add-life dialog is there: the button is usable and does not say it waits.
  EXPECT_NE(w->AddBruksTid->toolTip(), Text(9780));
  EXPECT_TRUE(w->AddBruksTid->isEnabled());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiMeasureEditor, OkReplacesTheMeasureAndMarksTheProjectChanged) {
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  const Integer count = ProjectTotalAnalys().AntalÅtgärder;
  w->TypAvÅtgärdList_Click(3);  // roof
  auto& roof = w->Panel[3];
  EXPECT_TRUE(roof.Indatascreen->isVisible());
  w->SubTypeCombo_Click(3, 4);  // 37 mm of wool at 0.037: R = 1, 1/(1/0.5 + 1) = 0.33
  EXPECT_EQ(roof.DataLabel[1]->text(), QString::fromUtf8("Ange mm mineralull(0.037) som adderas till taket"));
  EXPECT_EQ(roof.DataLabelSort[1]->text(), "[mm]");
  Commit(roof.DataText[1], "37");
  EXPECT_EQ(roof.Hjälptext->text(),
            QString::fromUtf8("Gammalt U-värde är 0.50 [W/m²·°C] Nytt U-värde (med tillägg av 1.000) blir 0.33 [W/m²·°C]"));
  EXPECT_FALSE(ProjectHasUnsavedChanges());  // nothing reaches the project before OK
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).typ, 2);
  QPointer<MeasureEditorWindow> open = w;
  w->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
  TotalAnalysÅtgärdClass& m = ProjectTotalAnalys().Åtgärd(1);
  EXPECT_EQ(m.typ, 4);
  EXPECT_EQ(m.UnderTyp, 5);
  EXPECT_EQ(m.Data(1), "37");
  EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, count);
  EXPECT_TRUE(ProjectHasUnsavedChanges());
}

TEST_F(GuiMeasureEditor, CancelChangesNothingAndBoxesRefuseWhatIsNoNumber) {
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  const Single cost = ProjectTotalAnalys().Åtgärd(1).kostnad;
  Commit(w->ÅKostnad, "abc");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("abc"), std::string::npos);
  EXPECT_EQ(w->ÅKostnad->text(), "abc");  // the box keeps the text for a correction
  EXPECT_EQ(w->Editor().Working().kostnad, cost);
  Commit(w->Andel, "1,5");  // a share is 0..1
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(w->Editor().Working().Andel, ProjectTotalAnalys().Åtgärd(1).Andel);
  Commit(w->Panel[1].DataText[1], "x1");
  EXPECT_EQ(boxes.MsgBoxCount(), 3u);
  EXPECT_EQ(w->Editor().Working().Data(1), "0.3");
  Commit(w->Panel[1].FacadePart[0], "0,5");
  EXPECT_EQ(w->Editor().Working().fasad(1), 0.5f);
  w->Namn->setText("Annat");
  emit w->Namn->textEdited("Annat");
  w->Cancel->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(MeasureEditorWindow::Loaded(), nullptr);
  TotalAnalysÅtgärdClass& m = ProjectTotalAnalys().Åtgärd(1);
  EXPECT_EQ(m.Namn, "Första");
  EXPECT_EQ(m.fasad(1), 1.0f);
  EXPECT_FALSE(ProjectHasUnsavedChanges());
}

// A refused text stands in its box until corrected: OK refuses it again and writes nothing (it
// once stored the measure with the box's earlier figure), and a text typed without leaving the
// box is checked by OK as leaving would check it. A corrected box is taken by OK.
TEST_F(GuiMeasureEditor, OkStoresNothingWhileABoxHoldsARefusedText) {
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  TotalAnalysÅtgärdClass& m = ProjectTotalAnalys().Åtgärd(1);
  const Single cost = m.kostnad;
  const Integer count = ProjectTotalAnalys().AntalÅtgärder;
  QPointer<MeasureEditorWindow> open = w;
  const auto refusedOk = [&](const char* name) {
    SCOPED_TRACE(name);
    const std::size_t told = boxes.Prompts().size();
    w->ok->click();
    ASSERT_EQ(boxes.Prompts().size(), told + 1);
    EXPECT_EQ(boxes.Prompts().back().rfind(std::string(name) + ":\n", 0), 0u) << boxes.Prompts().back();
    EXPECT_FALSE(open.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(m.kostnad, cost);
    EXPECT_EQ(m.Data(1), "0.3");
    EXPECT_EQ(ProjectTotalAnalys().AntalÅtgärder, count);
    EXPECT_FALSE(ProjectHasUnsavedChanges());
  };
  Commit(w->ÅKostnad, "1e30");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  refusedOk("Investeringskostnad");
  EXPECT_EQ(w->ÅKostnad->text(), "1e30");
  // Typed, never left: the OK's own check.
  w->ÅKostnad->setText("250");
  w->Panel[1].DataText[1]->setText("-0,2");
  refusedOk("Ange nytt U-värde för vägg");
  Commit(w->Panel[1].DataText[1], "0,25");
  w->Panel[1].FacadePart[2]->setText("2");
  refusedOk("Väster");
  Commit(w->Panel[1].FacadePart[2], "0,5");
  w->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
  TotalAnalysÅtgärdClass& stored = ProjectTotalAnalys().Åtgärd(1);
  EXPECT_EQ(stored.kostnad, 250.0f);
  EXPECT_EQ(NumValueH(stored.Data(1)), 0.25);
  EXPECT_EQ(stored.fasad(3), 0.5f);
  EXPECT_TRUE(ProjectHasUnsavedChanges());
}

// Every number box of the editor with texts no figure of its kind can be (a cost below 0, a
// share outside 0..1 with either decimal sign, a U-value outside 0..10, 10³⁰, no number), in
// both languages: the message names the box in the window's language and says that nothing
// changed, the box keeps the text for a correction and the working measure its value; Cancel
// leaves the project as it was.
TEST_F(GuiMeasureEditor, EveryNumberBoxRefusesWhatIsNoFigureOfItsKindInBothLanguages) {
  using Editor = MeasureEditorWindow;
  const struct Box {
    const char* name;
    const char* english;  // the name the English window gives the box
    int type;  // the type shown first, 0 the measure's own
    std::function<QLineEdit*(Editor*)> box;
    std::vector<const char*> refused;
    std::function<double(Editor*)> stored;
  } editorBoxes[] = {
      {"Investeringskostnad", "Investment cost", 0, [](Editor* w) { return w->ÅKostnad; }, {"", "abc", "-5", "1e30"},
       [](Editor* w) { return double(w->Editor().Working().kostnad); }},
      {"Underhållskostnader", "Maintenance costs", 0, [](Editor* w) { return w->DKostnad; }, {"abc", "1e30", "-1e11"},
       [](Editor* w) { return double(w->Editor().Working().DriftKostnad); }},
      {"Andel av byggnad", "Share of the building", 0, [](Editor* w) { return w->Andel; }, {"", "-0,1", "1,5", "1.5"},
       [](Editor* w) { return double(w->Editor().Working().Andel); }},
      {"Ange nytt U-värde för vägg", "Enter the new U-value of the wall", 0, [](Editor* w) { return w->Panel[1].DataText[1]; }, {"-0,2", "11", "1e30", "x1"},
       [](Editor* w) { return NumValueH(w->Editor().Working().Data(1)); }},
      {"Söder", "South", 0, [](Editor* w) { return w->Panel[1].FacadePart[0]; }, {"-0,5", "1,5", "abc"},
       [](Editor* w) { return double(w->Editor().Working().fasad(1)); }},
      // Glass that lets no sun through is no window, as the Fönster window says.
      {"Solfaktor", "Solar factor", 3, [](Editor* w) { return w->Panel[2].DataText[1]; }, {"-0,1", "1,5", "0"},
       [](Editor* w) { return NumValueH(w->Editor().Working().Data(1)); }},
      {"Tak", "Roof", 3, [](Editor* w) { return w->Panel[2].RoofPart; }, {"2", "-1"},
       [](Editor* w) { return double(w->Editor().Working().ROOF); }},
      {"Bottenplatta", "Ground slab", 11, [](Editor* w) { return w->Panel[10].GroundPart; }, {"-1", "1e30"},
       [](Editor* w) { return double(w->Editor().Working().Ground); }},
  };
  const Single projectCost = ProjectTotalAnalys().Åtgärd(1).kostnad;
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    LoadLanguage(language);
    MeasureEditorWindow* w = OpenFromTestWindow();
    ASSERT_NE(w, nullptr);
    const std::string unchanged = Text(9377).toStdString();
    for (const Box& b : editorBoxes) {
      SCOPED_TRACE(b.name);
      if (b.type > 0) w->TypAvÅtgärdList_Click(b.type - 1);
      QLineEdit* box = b.box(w);
      ASSERT_NE(box, nullptr);
      for (const char* text : b.refused) {
        SCOPED_TRACE(text);
        const double before = b.stored(w);
        const std::size_t told = boxes.Prompts().size();
        Commit(box, QString::fromUtf8(text));
        ASSERT_EQ(boxes.Prompts().size(), told + 1);
        const std::string prompt = boxes.Prompts().back();
        const std::string name = std::string(language) == "english" ? b.english : b.name;
        EXPECT_EQ(prompt.rfind(name + ":\n", 0), 0u) << prompt;
        EXPECT_NE(prompt.find(unchanged), std::string::npos) << prompt;
        EXPECT_EQ(box->text(), QString::fromUtf8(text));
        EXPECT_EQ(b.stored(w), before);
      }
    }
    // The group's set-up cost: refused on the panel's OK, which stays for a correction.
    w->TypAvÅtgärdList_Click(1);
    w->GruppChance_Click(0);
    const Integer group = static_cast<Integer>(w->GruppÄndring->property("Group").toInt());
    const Single cost = w->Editor().GroupCost(1, group);
    for (const char* text : {"-1", "abc", "1e30"}) {
      SCOPED_TRACE(text);
      const std::size_t told = boxes.Prompts().size();
      w->GruppÄndringKostnad->setText(QString::fromUtf8(text));
      w->GruppÄndringOk_Click();
      ASSERT_EQ(boxes.Prompts().size(), told + 1);
      const std::string name = std::string(language) == "english" ? "Set-up cost of the group" : "Ställkostnad för grupp";
      EXPECT_EQ(boxes.Prompts().back().rfind(name + ":\n", 0), 0u) << boxes.Prompts().back();
      EXPECT_TRUE(w->GruppÄndring->isVisible());
      EXPECT_EQ(w->Editor().GroupCost(1, group), cost);
    }
    w->GruppÄndringKostnad->setText("2,5");
    w->GruppÄndringOk_Click();
    EXPECT_FALSE(w->GruppÄndring->isVisible());
    EXPECT_EQ(w->Editor().GroupCost(1, group), 2.5f);
    w->Cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(MeasureEditorWindow::Loaded(), nullptr);
    EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).kostnad, projectCost);
    EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).Data(1), "0.3");
    EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).fasad(1), 1.0f);
    EXPECT_FALSE(ProjectHasUnsavedChanges());
  }
}

// The horizon row of a solar measure's details opens the file panel where the row lies; the
// file chosen comes back to the row and, with the details' OK, into the measure; the number rows
// beside it keep their ranges and a refused one stores nothing.
TEST_F(GuiMeasureEditor, TheSolarHorizonDetailIsChosenOnTheFilePanelAndStoredWithTheDetails) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  w->TypAvÅtgärdList_Click(13);
  ASSERT_TRUE(w->Detajed_indata->isEnabled());
  if (!w->Detajed_indata->isChecked()) w->Detajed_indata->click();
  ASSERT_TRUE(w->Detalj->isVisible());
  w->Detalj->click();
  w->DetaljSet->click();
  ASSERT_TRUE(w->Detaljer->isVisible());
  EXPECT_EQ(w->DetaljLabel[5]->text(), QString::fromUtf8("Horisontavskärmning"));
  EXPECT_EQ(w->DetaljData[5]->text(), "ingen");
  const auto focus = [](QWidget* box) {
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &in);
  };
  focus(w->DetaljData[1]);  // a number row: no file panel
  EXPECT_FALSE(w->Fores->isVisible());
  focus(w->DetaljData[5]);
  ASSERT_TRUE(w->Fores->isVisible());
  EXPECT_EQ(w->Fores->pos(), w->DetaljData[5]->pos());
  EXPECT_EQ(w->ForesText->text(), "ingen");
  dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
  w->ForesSel->click();
  EXPECT_EQ(w->ForesText->text(), "ingen");
  const std::filesystem::path file = folder_.path() / "horisont" / "söder.qnh";
  dialogs.QueueOpen(file);
  w->ForesSel->click();
  ASSERT_EQ(dialogs.Records().size(), 2u);
  EXPECT_EQ(dialogs.Records()[1].file.title, "Välj horisontbeskrivningsfil");
  EXPECT_EQ(dialogs.Records()[1].file.filter, "horisontbeskrivningsfil (*.qnh)|*.qnh|Alla filer (*.*)|*.*");
  EXPECT_EQ(w->ForesText->text(), QString::fromStdString(file.string()));
  EXPECT_EQ(std::filesystem::path(popt().Adress().Project().Dir), file.parent_path());
  EXPECT_EQ(w->Editor().Working().DetaljText(6), "ingen");  // the details' OK stores it
  w->ForesOk->click();
  EXPECT_FALSE(w->Fores->isVisible());
  EXPECT_EQ(w->DetaljData[5]->text(), QString::fromStdString(file.string()));
  // A tilt beyond straight against the horizon: refused, nothing stored, the panel stays.
  w->DetaljData[1]->setText("91");
  const std::size_t told = boxes.Prompts().size();
  w->DetaljOk->click();
  ASSERT_EQ(boxes.Prompts().size(), told + 1);
  EXPECT_EQ(boxes.Prompts().back().rfind("Höjdvinkel (mot horisonten=90,rakt upp=0):\n", 0), 0u);
  EXPECT_TRUE(w->Detaljer->isVisible());
  EXPECT_EQ(w->Editor().Working().DetaljText(6), "ingen");
  EXPECT_EQ(w->Editor().Working().Detalj(2), 45.0f);
  w->DetaljData[1]->setText("30");
  w->DetaljOk->click();
  EXPECT_FALSE(w->Detaljer->isVisible());
  EXPECT_EQ(w->Editor().Working().DetaljText(6), file.string());
  EXPECT_EQ(w->Editor().Working().Detalj(2), 30.0f);
  w->Detalj->click();
  EXPECT_EQ(w->DetaljData[5]->text(), QString::fromStdString(file.string()));
  w->DetaljCancel->click();
  w->ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ProjectTotalAnalys().Åtgärd(1).DetaljText(6), file.string());
  EXPECT_TRUE(ProjectHasUnsavedChanges());
}

TEST_F(GuiMeasureEditor, ChecksRebuildTheirPanelAndTheOverlaysCoverTheEditor) {
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  w->TypAvÅtgärdList_Click(6);  // lighting
  auto& light = w->Panel[6];
  EXPECT_FALSE(light.DataText[5]->isVisible());
  light.DataCheck_2->click();
  EXPECT_TRUE(light.DataText[5]->isVisible());
  EXPECT_TRUE(light.Head2->isVisible());
  EXPECT_EQ(light.DataLabel[1]->text(), "Dagtid vardag");
  EXPECT_EQ(w->Editor().Working().Data(10), "1");
  // Weekends only: the weekday box is cleared and disabled.
  w->WeekEndAction->click();
  EXPECT_FALSE(w->WorkDayAction->isEnabled());
  EXPECT_EQ(w->Editor().Working().WeekEndAction, 1);

  w->TypAvÅtgärdList_Click(12);  // the collector has no subtypes in the catalogue
  EXPECT_TRUE(w->NotImplemented->isVisible());
  EXPECT_TRUE(w->TypAvÅtgärdList->isEnabled());  // the user can choose another type
  w->TypAvÅtgärdList_Click(13);  // losses: detailed input offered
  EXPECT_FALSE(w->NotImplemented->isVisible());
  EXPECT_TRUE(w->Detajed_indata->isEnabled());
  w->Detajed_indata->click();
  ASSERT_TRUE(w->Detalj->isVisible());
  w->Detalj_Click();
  EXPECT_TRUE(w->Detaljer->isVisible());
  const int rows = w->Editor().Working().AntalDetaljer();
  EXPECT_TRUE(w->DetaljData[static_cast<std::size_t>(rows - 1)]->isVisible());
  EXPECT_FALSE(w->DetaljData[static_cast<std::size_t>(rows)]->isVisible());
  w->DetaljData[0]->setText("12,5");
  w->DetaljOk_Click();
  EXPECT_FALSE(w->Detaljer->isVisible());
  EXPECT_FLOAT_EQ(w->Editor().Working().Detalj(1), 12.5f);

  w->InfoText_Click();
  EXPECT_TRUE(w->Info_Screen->isVisible());
  w->Info_Screen_Text[0]->setPlainText("Om åtgärden");
  w->Ok_Info_Screen_Click();
  EXPECT_EQ(w->Editor().Working().Help(3), "Om åtgärden");
  EXPECT_EQ(w->Info_Screen_Text[2]->toPlainText(), QString::fromUtf8("Om åtgärden"));

  w->GruppChance_Click(1);
  EXPECT_TRUE(w->GruppÄndring->isVisible());
  w->GruppÄndringNamn->setText("Fasadpaket");
  w->GruppÄndringKostnad->setText("12");
  w->GruppÄndringOk_Click();
  EXPECT_FALSE(w->GruppÄndring->isVisible());
  EXPECT_EQ(w->Editor().GroupName(2, w->Editor().Working().KombinationsIndex < 1 ? 1 : w->Editor().Working().KombinationsIndex),
            "Fasadpaket");
}

TEST_F(GuiMeasureEditor, SystemAndHorizonFilesAreChosenFromTheProjectFolder) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  const std::filesystem::path system = folder_.path() / "system" / "FTX ny.qns";
  w->TypAvÅtgärdList_Click(5);  // climate-control system, subtype 1: a stored system file
  w->SubTypeCombo_Click(5, 0);
  w->AutoName->click();
  dialogs.QueueCancel(ScriptedDialogs::Kind::Open);
  w->FilFetch_Click(5);
  EXPECT_EQ(w->Editor().Working().Data(1), "0.3");  // a cancel changes nothing
  dialogs.QueueOpen(system);
  w->FilFetch_Click(5);
  ASSERT_EQ(dialogs.Records().size(), 2u);
  EXPECT_EQ(dialogs.Records()[1].file.filter, "klimathållningssystem (*.qns)|*.qns|Alla filer (*.*)|*.*");
  EXPECT_EQ(dialogs.Records()[1].file.title, "Välj ventilationssystem");
  EXPECT_EQ(w->Editor().Working().Data(1), system.string());
  EXPECT_EQ(w->Panel[5].DataText[0]->text(), QString::fromStdString(system.string()));
  EXPECT_EQ(w->Namn->text(), QString::fromUtf8("Åtgärder på klimathållningssystem Byte av ventilationssystem FTX ny"));
  EXPECT_EQ(std::filesystem::path(popt().Adress().Project().Dir), system.parent_path());

  // A heating-system part offers the heat plants the supply window reads, the shipped ones in
  // their folder, and the part files.
  w->TypAvÅtgärdList_Click(7);
  w->SubTypeCombo_Click(7, 1);
  dialogs.QueueOpen(folder_.path() / "del.qhp");
  w->FilFetch_Click(7);
  EXPECT_EQ(dialogs.Records().back().file.title, "Välj uppvärmningssystemsdel");
  EXPECT_EQ(dialogs.Records().back().file.filter,
            "QN7 värmeproduktionsenheter (*.qn7heatp)|*.qn7heatp|uppvärmningsenhetsdel (*.qhp)|*.qhp|Alla filer (*.*)|*.*");
  EXPECT_EQ(dialogs.Records().back().file.initialFolder, std::filesystem::path(popt().Adress().HeatPlant().Dir));
  EXPECT_EQ(w->Editor().Working().Data(1), (folder_.path() / "del.qhp").string());

  w->TypAvÅtgärdList_Click(13);  // the losses use horizon shading
  ASSERT_TRUE(w->Sheild->isVisible());
  w->Sheild->setCurrentIndex(2);
  emit w->Sheild->activated(2);
  EXPECT_TRUE(w->UseHorisontFile->isVisible());
  dialogs.QueueOpen(folder_.path() / "horisont.txt");
  w->SheildSet_Click();
  EXPECT_EQ(w->Editor().Working().UseHorisont, 2);
  EXPECT_EQ(w->Editor().Working().UseHorisontFile, (folder_.path() / "horisont.txt").string());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiMeasureEditor, RoomsZonesSummaryAndTextViewerOpenOverTheEditor) {
  Lv().Ll_Max_rumstyper = 3.0f;
  Ps().Ps_Typename[2] = "Kontor";
  Bv().Bv_ZonAntalArea = 3.0f;
  Bv().Bv_ZonAntalTime = 2.0f;
  for (int n = 1; n <= 3; ++n) Bv().Bv_BatchFiler(1, n).Filname = "/zoner/Del" + std::to_string(n) + ".qn7";
  ProjectTotalAnalys().CombinedBuilding = true;  // the analysis works on a composite building
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->PartOfBatch->isEnabled());
  EXPECT_TRUE(w->TotalAnalysÅtgärdSet->isVisible());
  w->TypAvÅtgärdList_Click(6);  // lighting may be limited to room types
  ASSERT_TRUE(w->ParthOfRoom->isEnabled());
  ASSERT_TRUE(w->TotalAnalysÅtgärdSetRum->isVisible());
  w->TotalAnalysÅtgärdSetRum_Click();
  EXPECT_TRUE(w->TotalAnalysÅtgärdFrame->isVisible());
  ASSERT_EQ(w->RoomBoxes.size(), 3u);
  EXPECT_EQ(w->RoomBoxes[1]->text(), "Rumstyp 2 Kontor");
  EXPECT_EQ(w->RoomBoxes[1]->objectName(), "mvarCheckBox02");
  w->RoomBoxes[1]->setChecked(true);
  w->PartOfBatchCancel->click();  // nothing stored
  EXPECT_EQ(w->Editor().Working().RumVal(2), 0.0f);
  w->TotalAnalysÅtgärdSetRum_Click();
  EXPECT_FALSE(w->RoomBoxes[1]->isChecked());  // reloaded from the measure
  w->TotalAnalysÅtgärdFrame_SelectAll[1]->click();
  w->RoomBoxes[0]->setChecked(false);
  w->PartOfBatchOk_Click();
  EXPECT_FALSE(w->TotalAnalysÅtgärdFrame->isVisible());
  EXPECT_EQ(w->Editor().Working().RumVal(1), 0.0f);
  EXPECT_EQ(w->Editor().Working().RumVal(2), 1.0f);
  EXPECT_EQ(w->Editor().Working().RumVal(3), 1.0f);

  // Three area zones of two time zones: columns 1-3, rows 0-1, the zones' project files.
  w->TotalAnalysÅtgärdSet_Click();
  EXPECT_TRUE(w->Area_Label[2]->isVisible());
  EXPECT_FALSE(w->Area_Label[3]->isVisible());
  EXPECT_EQ(w->Area_Label[1]->text(), "Zon area 2 : Del2");
  EXPECT_TRUE(w->Check[2][1]->isVisible());
  EXPECT_FALSE(w->Check[2][2]->isVisible());
  EXPECT_FALSE(w->Check[3][0]->isVisible());
  w->Check[2][1]->click();  // area 3, time zone 2
  EXPECT_EQ(w->Editor().Working().ZonVal(3, 2), 1.0f);
  EXPECT_EQ(w->Editor().Working().ZonVal(2, 3), 0.0f);
  w->PartOfBatchOk_Click();

  // The summary shows while the pointer rests on its label.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(w->Print_Test, &enter);
  EXPECT_TRUE(w->Info_Screen_TextRR->isVisible());
  EXPECT_NE(w->Info_Screen_TextR->text().indexOf(QString::fromUtf8("Första")), -1);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w->Print_Test, &leave);
  EXPECT_FALSE(w->Info_Screen_TextRR->isVisible());

  MemoryClipboard memory;
  ScopedClipboard scope(memory);
  w->Imp_Click();
  EXPECT_TRUE(w->TextViewer->isVisible());
  EXPECT_EQ(w->TextViewerText[0]->toPlainText(), QString::fromUtf8("Första"));
  w->CopyT[0]->click();
  EXPECT_EQ(memory.GetText(), "Första");
  EXPECT_FALSE(w->TextViewer->isVisible());
}

TEST_F(GuiMeasureEditor, TheColourIsTheMeasuresOwnOnlyWhenLivesDoNotColourIt) {
  ScriptedDialogs dialogs;
  ScopedCommonDialogs scope(dialogs);
  ProjectTotalAnalys().AnvändBrukstidsfärg = 0;
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Färg->isVisible());
  dialogs.QueueColor(0x00336699);
  w->Färg->click();
  EXPECT_EQ(w->Editor().Working().Färg, 0x00336699);
  delete w;
  ProjectTotalAnalys().AnvändBrukstidsfärg = 1;  // coloured by the life-time class
  w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Färg->isVisible());
  EXPECT_FALSE(w->KostnadLabel[8]->isVisible());
  const Long before = w->Editor().Working().Färg;
  dialogs.QueueColor(0x00112233);
  w->Färg_Click();
  EXPECT_EQ(w->Editor().Working().Färg, before);
}

// The English program's editor speaks English in its frame, its catalogue's lists, the panels'
// captions and the old/new text the panel works out.
TEST_F(GuiMeasureEditor, TheEnglishEditorShowsItsFramePanelsAndWorkedTextInEnglish) {
  LoadLanguage("english");
  MeasureEditorWindow* w = OpenFromTestWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->TypAvÅtgärdLabel->text(), "Type of measure");
  EXPECT_EQ(w->WorkDayAction->text(), "The measure applies on working days only");
  EXPECT_EQ(w->TypAvÅtgärdList->itemText(1), "Facade measures");
  EXPECT_EQ(w->Panel[1].DataLabel[1]->text(), "Enter the new U-value of the wall");
  w->TypAvÅtgärdList_Click(3);  // roof
  auto& roof = w->Panel[3];
  EXPECT_EQ(roof.IndatascreenLabel->text(), "Roof measures");
  w->SubTypeCombo_Click(3, 4);
  EXPECT_EQ(roof.SubTypeCombo->currentText(), "Added mm of mineral wool (0.037)");
  EXPECT_EQ(roof.DataLabel[1]->text(), "Enter the mm of mineral wool (0.037) added to the roof");
  // 37 mm of wool at 0.037 W/m·°C: R = 0.037 / 0.037 = 1 m²·°C/W, so 1/R = 1.000 and the roof's
  // 0.5 becomes 1 / (1/0.5 + 1) = 0.33.
  Commit(roof.DataText[1], "37");
  EXPECT_EQ(roof.Hjälptext->text(),
            QString::fromUtf8("The old U-value is 0.50 [W/m²·°C], the new one (adding 1.000) 0.33 [W/m²·°C]"));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiMeasureEditor, TheEditorIsPhotographedInBothLanguages) {
  QDir().mkpath(Shots().filePath("economy"));
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    MeasureEditorWindow* w = OpenFromTestWindow();
    ASSERT_NE(w, nullptr);
    const QString tag = QString::fromLatin1(language);
    for (int type : {2, 6, 7, 10, 12, 14, 17}) {
      w->TypAvÅtgärdList_Click(type - 1);
      QApplication::processEvents();
      EXPECT_TRUE(w->Panel[static_cast<std::size_t>(type - 1)].Indatascreen->isVisible()) << type;
      Shoot(w, QString("TotalAnalysÅtgärd_type%1_%2").arg(type).arg(tag));
    }
    w->GruppChance_Click(0);
    Shoot(w, "TotalAnalysÅtgärd_group_" + tag);
    delete w;
  }
}

}  // namespace
}  // namespace qn7::gui
