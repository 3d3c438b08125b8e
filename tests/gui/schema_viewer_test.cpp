// The schedule viewer Schema_Viewer opened by the main window's item "Schema" on the school type
// building with schedules assigned as the loads and climate dialogs leave them: its lines, the
// buttons that follow the selection, removing one and all with the questions answered both ways,
// OK making the removals final and Avbryt or the frame dropping them, "Visa" handing the second
// schedule editor its inputs (and disabled while that editor's window is not installed), the main
// window left free; screenshots in both languages.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "envelope_window_fixture.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/loads/schedules/schema_viewer.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/bl_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

QStringList ListLines(const Schema_Viewer* w) {
  QStringList lines;
  for (int i = 0; i < w->SchemaLista->count(); ++i) lines << w->SchemaLista->item(i)->text();
  return lines;
}

class SchemaViewerWindow : public test::EnvelopeWindowTest {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    RegisterWindowMenuCommands();
    // Another window's test may have installed the second editor for the whole run.
    scheduleViewerLinks() = {};
  }
  void TearDown() override {
    // The links first: they hold the test body's locals.
    scheduleViewerLinks() = {};
    RegisterMenuCommand("MnuSchema", nullptr);
    delete Schema_Viewer::Loaded();
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EnvelopeWindowTest::TearDown();
  }
  // The school with two room types, the loads split into working days and weekends, the climate
  // system not split, lighting of room type 1 differing between summer and winter, and four
  // schedules: the fan of day kind 2, lighting summer and winter of room type 1, persons of room
  // type 2.
  void School(const char* language) {
    LoadLanguage(language);
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Skola.QN7"));
    Bl().Bl_TwoZone = 1;
    Bl().HVACDAY = 0;
    Lv().Ll_Max_rumstyper = 2;
    Lv().LI_Different_in_Year.at(1, 1, 1) = 1;
    ShemaGrupp& gs = popt().GS();
    gs.LShema(2, 0, 1, 1)->Namn = "fan";
    gs.LShema(1, 1, 1, 1)->Namn = "lighting summer";
    gs.LShema(1, 1, 2, 1)->Namn = "lighting winter";
    gs.LShema(1, 2, 1, 2)->Namn = "persons";
    Pv().Pv_ChangeTime = 0;
  }
  // As the main window's item opens it.
  Schema_Viewer* OpenFromTheMenu() {
    if (!main_) main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MnuSchema"));
    EXPECT_NE(item, nullptr);
    if (item == nullptr) return nullptr;
    EXPECT_TRUE(menu.Enabled("MnuSchema"));
    item->setVisible(true);
    item->trigger();
    return Settled(Schema_Viewer::Loaded());
  }
  static void Select(Schema_Viewer* w, int line) {
    w->SchemaLista->setCurrentRow(line);
    QApplication::processEvents();
  }
  // The lines the school's four schedules give: room type 1 before 2, part 1 before 2, the fan
  // before lighting; the fan of day kind 2 without the climate system's split is an error.
  static QStringList SchoolLines() {
    return {QString::fromUtf8("Fläkt ERROR Helg inte satt,Rum 1 "), "Belysning Vardag ,Sommar ,Rum 1 ",
            "Belysning Vardag ,Vinter ,Rum 1 ", "Personer Vardag ,Rum 2 "};
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> main_;
};

TEST_F(SchemaViewerWindow, OpensFromTheMenuInBothLanguagesListingTheProjectsSchedules) {
  struct Language {
    const char* name;
    const char* title;
    const char* heading;
    const char* view;
  };
  for (const Language& l : {Language{"svenska", "Schema", "Aktuella schema", "Visa"},
                            Language{"english", "Schedules", "Current schedules", "Show"}}) {
    SCOPED_TRACE(l.name);
    School(l.name);
    Schema_Viewer* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), l.title);
    EXPECT_EQ(w->SchemaListaNamn->text().toStdString(), l.heading);
    EXPECT_EQ(w->View_->text().toStdString(), l.view);
    EXPECT_EQ(w->Ok->text(), Text(16));
    EXPECT_EQ(w->Avbryt->text(), Text(15));
    EXPECT_EQ(w->Command3->text(), Text(9533));
    // The list text is the same in both languages.
    EXPECT_EQ(ListLines(w), SchoolLines());
    EXPECT_FALSE(w->View_->isVisible());
    EXPECT_FALSE(w->Delete_->isVisible());
    // Shown without blocking the main window.
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(main_->isEnabled());
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Schema_Viewer_%1.png").arg(l.name))));

    // A selected line shows both buttons; the editor's window is not there yet.
    Select(w, 2);
    EXPECT_TRUE(w->View_->isVisible());
    EXPECT_TRUE(w->Delete_->isVisible());
    EXPECT_FALSE(w->View_->isEnabled());
    EXPECT_EQ(w->View_->toolTip(), Text(9780));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Schema_Viewer_selected_%1.png").arg(l.name))));

    QPointer<Schema_Viewer> window = w;
    w->Avbryt->click();
    EXPECT_TRUE(Gone(window));
    EXPECT_EQ(popt().GS().L_Antal(1), 3);
    EXPECT_EQ(boxes.MsgBoxCount(), 0u);
    main_.reset();
  }
}

TEST_F(SchemaViewerWindow, RemovingOneThenOkMakesItFinalAndMarksTheProjectChanged) {
  School("svenska");
  Schema_Viewer* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  Select(w, 1);
  boxes.QueueAnswer(vbNo);
  w->Delete_->click();
  EXPECT_EQ(ListLines(w), SchoolLines());
  boxes.QueueAnswer(vbYes);
  w->Delete_->click();
  QStringList left = SchoolLines();
  left.removeAt(1);
  EXPECT_EQ(ListLines(w), left);
  // The rebuilt list has no selection; the buttons stay but do nothing.
  EXPECT_EQ(w->SelectedLine(), -1);
  EXPECT_TRUE(w->Delete_->isVisible());
  w->Delete_->click();
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>(2, popt().Language().Strings(3136))));
  // Nothing reaches the project before OK.
  EXPECT_GT(popt().GS().ExistShema(1, 1, 1, 1), 0);

  QPointer<Schema_Viewer> window = w;
  w->Ok->click();
  EXPECT_TRUE(Gone(window));
  EXPECT_EQ(popt().GS().ExistShema(1, 1, 1, 1), 0);
  EXPECT_EQ(popt().GS().LShema(1, 1, 2, 1)->Namn, "lighting winter");
  EXPECT_EQ(popt().GS().LShema(1, 2, 1, 2)->Namn, "persons");
  EXPECT_GT(popt().GS().ExistShema(2, 0, 1, 1), 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);

  // Opened again, it lists what the project now holds.
  w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(ListLines(w), left);
}

TEST_F(SchemaViewerWindow, RemovingAllThenAvbrytOrTheFrameLeavesTheProjectAsItWas) {
  School("svenska");
  int closed = 0;
  scheduleViewerLinks().CloseSecondEditor = [&] { ++closed; };
  for (bool byFrame : {false, true}) {
    SCOPED_TRACE(byFrame ? "frame" : "Avbryt");
    Schema_Viewer* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    boxes.QueueAnswer(vbNo);
    w->Command3->click();
    EXPECT_EQ(ListLines(w).size(), 4);
    boxes.QueueAnswer(vbYes);
    w->Command3->click();
    EXPECT_EQ(w->SchemaLista->count(), 0);
    QPointer<Schema_Viewer> window = w;
    if (byFrame)
      w->close();
    else
      w->Avbryt->click();
    EXPECT_TRUE(Gone(window));
    EXPECT_EQ(popt().GS().L_Antal(1), 3);
    EXPECT_EQ(popt().GS().L_Antal(2), 1);
    EXPECT_EQ(popt().GS().LShema(1, 1, 1, 1)->Namn, "lighting summer");
    EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  }
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>(4, "Vill du ta bort alla schema?")));
}

TEST_F(SchemaViewerWindow, VisaHandsTheSecondEditorTheSelectedSchedule) {
  School("svenska");
  std::vector<SecondEditorInputs> shown;
  scheduleViewerLinks().ShowSecondEditor = [&](const SecondEditorInputs& in) { shown.push_back(in); };
  Schema_Viewer* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  Select(w, 3);
  ASSERT_TRUE(w->View_->isEnabled());
  EXPECT_TRUE(w->View_->toolTip().isEmpty());
  w->View_->click();
  ASSERT_EQ(shown.size(), 1u);
  // Persons (type 2) of part 1 at room type 2: the editor's mode "2", the day suffix of the
  // loads' split, and the three schedules of day kind 1 in the project as the number.
  EXPECT_EQ(shown[0].ID, "2");
  EXPECT_EQ(shown[0].zone, "2");
  EXPECT_EQ(shown[0].User_Rumstypsnr, 2);
  EXPECT_EQ(shown[0].Vardag_Helg, 1);
  EXPECT_EQ(shown[0].Vardag_Helg_Set, 1);
  EXPECT_EQ(shown[0].ScheNr, 3);
  EXPECT_FALSE(shown[0].Show_Ok);
  ASSERT_NE(shown[0].GStL, nullptr);
  EXPECT_NE(shown[0].GStL, &popt().GS());
  EXPECT_EQ(shown[0].GStL->LShema(1, 2, 1, 2)->Namn, "persons");
  // The fan of day kind 2 opens the fan kind on that day.
  Select(w, 0);
  w->View_->click();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].ID, "9");
  EXPECT_EQ(shown[1].Vardag_Helg, 2);
  EXPECT_EQ(shown[1].Vardag_Helg_Set, 0);
  EXPECT_FLOAT_EQ(shown[1].V_CAV_MaxFlowExc, 50);
  // The window stays open and the list as it was.
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(ListLines(w), SchoolLines());
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7::gui
