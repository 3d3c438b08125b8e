// The building-part dialog on the office type building with a drawn building of three bodies,
// opened through the editor's link: what it shows of a body, Save and OK into the architecture
// document with the editor's redraws (fakes in the links), an OK or a switch whose Save refuses
// staying on the body with its edits, the height of several bodies marking the project changed,
// refused numbers, a damaged negative reference, the facade-data window's call-back; and the
// building-type dialog from the main window's item "Byggnad".
#include "gui/dialogs/building/build_part.h"
#include "gui/shots.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/byggnad.h"
#include "gui/event_wait.h"
#include "gui/platform/qt_form_access.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
namespace build_part_window {

namespace fs = std::filesystem;

constexpr std::int32_t kYellow = 0x00FFFF;

void LoadLanguage(const char* name) {
  popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
  popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
  std::string file = std::string(name) + ".cod";
  ASSERT_EQ(popt().Language().SetLanguage(file), 2);
}

QDir Shots() {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  return shots;
}

// Typed into a box read on key release.
void Type(QLineEdit* box, const char* text) {
  box->setText(QString::fromUtf8(text));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_0, Qt::NoModifier);
  QApplication::sendEvent(box, &release);
}

// A closed window that deletes itself is gone once its deferred deletion has been delivered.
template <class W>
bool Gone(const QPointer<W>& window) {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return window.isNull();
}

// The user's choice of another body.
void ChooseBody(BuildPart& w, int position) {
  w.PartSelection->setCurrentIndex(position);
  emit w.PartSelection->activated(position);
}

std::string Std(const QString& s) { return s.toStdString(); }

class GuiBuildPart : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    links_ = buildingWindowLinks();
    LoadLanguage("svenska");
    OpenOffice();
    InstallBuildPartLinks();
    BuildingWindowLinks& links = buildingWindowLinks();
    links.Graph_Menu_Form_Resize = [this] { ++resized; };
    links.Graph_Menu_ToFront = [this] { ++fronted; };
    links.Graph_Menu_DrawAll = [this] { ++drawn; };
    links.Graph_Menu_SelectCube = [this](Integer nr, Single x, Single y) { selected.push_back({nr, x, y}); };
  }
  void TearDown() override {
    delete BuildPart::Loaded();
    delete Byggnad::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    buildingWindowLinks() = links_;
    StateTest::TearDown();
  }
  // The office type building with a drawn building: a 40 m by 30 m site, four facade-data
  // records and three bodies.
  void OpenOffice() {
    {
      ScriptedMessageBoxes loading;  // its climate is not looked for here
      OpenProjectFile((fs::path(QN7_DATA_DIR) / "Kontor.QN7").string(), 0);
    }
    ASSERT_EQ(storageState().Pl_LoadAborted, 0);
    ResetProjectArchFile();
    QN7ArchFile& doc = ProjectArchFile();
    doc.Lot_Width = 40;
    doc.Lot_Length = 30;
    const char* records[] = {"Tak betong", "Platta på mark", "Tegelfasad", "Glasfasad"};
    for (int k = 1; k <= 4; ++k) doc.FasadeData(k).Name = records[k - 1];
    doc.FasadeDataNrInternt(4);
    doc.CubeNr = 3;
    doc.Cube(1).Name = "Kontor norr";
    CubeClass& south = doc.Cube(2);
    south.Name = "Kontor söder";
    south.Xo = 25, south.Yo = 12, south.XL = 12, south.YL = 8;
    south.Height = 7.5f;
    south.NrFloor = 2;
    south.heavyness = 0;
    south.FasadDataRef(2, 7);  // facade 2 brick as facade 1
    doc.Cube(3).Name = "Förråd";
    Pv().Pv_ChangeTime = 0;
  }
  static BuildPart& Open(Integer body) {
    buildingWindowLinks().ShowBuildPart(body);
    BuildPart* w = BuildPart::Loaded();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  static std::int32_t Color(BuildPart& w, const char* name, int index = -1) {
    QtFormAccess form(&w);
    return form.BackColor(ControlId(name, index));
  }

  struct Selected {
    Integer nr;
    Single x, y;
  };
  BuildingWindowLinks links_;
  ScriptedMessageBoxes boxes;
  int resized = 0, fronted = 0, drawn = 0;
  std::vector<Selected> selected;
};

TEST_F(GuiBuildPart, TheLinkOpensTheBodyInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    const bool english = std::string(language) == "english";
    LoadLanguage(language);
    Graph_Menu().BuildPartIsLoaded = 0;
    BuildPart& w = Open(2);
    EXPECT_EQ(Std(w.windowTitle()), english ? "Building part" : "Byggnadsdel");
    EXPECT_EQ(Std(w.NamnL->text()), english ? "Name" : "Namn");
    EXPECT_EQ(Std(w.Apply->text()), english ? "Save" : "Spara");
    EXPECT_EQ(Std(w.FasadHeader[5]->title()), english ? "Area below the body (Ground slab + basement walls)"
                                                      : "Area under byggnadskropp (Bottenplatta + källarväggar)");
    EXPECT_EQ(w.FasadHeader[0]->property("Index").toInt(), 4);
    // Class 0 is heavy in both languages.
    EXPECT_EQ(Std(w.Tyngd[0]->text()), english ? "Heavy" : "Tung");
    EXPECT_EQ(Std(w.Tyngd[2]->text()), english ? "Light" : "Lätt");

    EXPECT_EQ(Std(w.Namn->text()), "Kontor söder");
    EXPECT_EQ(Std(w.MyNrL->text()), "2");
    EXPECT_EQ(Std(w.Xo->text()), "25");
    EXPECT_EQ(Std(w.XL->text()), "12");
    EXPECT_EQ(w.WorkingCopy().Height, 7.5f);
    EXPECT_EQ(Std(w.NrFloor->text()), "2");
    EXPECT_TRUE(w.Tyngd[0]->isChecked());
    EXPECT_EQ(w.PartSelection->count(), 3);
    EXPECT_EQ(Std(w.PartSelection->itemText(1)), "2 Kontor söder");
    EXPECT_EQ(w.PartSelection->currentIndex(), -1);
    // Roof record 1; facades 1 and 2 record 3 (position 4 + 2); 3 and 4 the same as 1 and 2.
    EXPECT_EQ(w.SelFasade[0]->count(), 4);
    EXPECT_EQ(w.SelFasade[1]->count(), 8);
    EXPECT_EQ(Std(w.SelFasade[1]->itemText(0)), english ? "Same as facade 1" : "Samma som fasad 1");
    EXPECT_EQ(Std(w.SelFasade[0]->currentText()), "Tak betong");
    EXPECT_EQ(Std(w.SelFasade[2]->currentText()), "Tegelfasad");
    EXPECT_EQ(w.SelFasade[3]->currentIndex(), 0);
    EXPECT_EQ(Std(w.SelFasade[5]->currentText()), "Platta på mark");
    // "Ändra" beside a record, not beside a same-as choice; greyed until the facade-data
    // window exists.
    EXPECT_FALSE(w.Change[1]->isHidden());
    EXPECT_TRUE(w.Change[3]->isHidden());
    EXPECT_FALSE(w.Change[0]->isEnabled());
    EXPECT_EQ(Std(w.Change[0]->toolTip()), english ? "Not available yet" : "Inte tillgängligt ännu");
    EXPECT_TRUE(w.Baselevel->isHidden());
    EXPECT_TRUE(w.ChangeOBS->isHidden());
    EXPECT_TRUE(w.MultiHeightMenu->isHidden());
    EXPECT_NE(Color(w, "Namn"), kYellow);
    EXPECT_NE(Color(w, "SelFasade", 2), kYellow);
    EXPECT_EQ(Graph_Menu().BuildPartIsLoaded, 1);
    EXPECT_EQ(w.Status, 1);
    EXPECT_TRUE(w.NoChanges());
    EXPECT_TRUE(SaveShot(w.grab(), Shots().filePath(QString("BuildPart_%1.png").arg(language))));

    // Opened again for another body, the open dialog re-reads.
    EXPECT_EQ(&Open(3), &w);
    EXPECT_EQ(Std(w.Namn->text()), "Förråd");
    QPointer<BuildPart> window = &w;
    w.cancel->click();
    EXPECT_EQ(Graph_Menu().BuildPartIsLoaded, 0);
    EXPECT_TRUE(Gone(window));
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiBuildPart, EditsMarkTheirControlsAndSaveWritesTheBodyAndHasTheEditorRedraw) {
  BuildPart& w = Open(2);
  Type(w.Xo, "20,5");
  EXPECT_EQ(Color(w, "Xo"), kYellow);
  EXPECT_FALSE(w.ChangeOBS->isHidden());
  w.Namn->setText("Kontor mitt");
  w.NrFloor->setText("2.5");  // halves to the even number
  w.Heights->setText("9");
  w.SelFasade[4]->setCurrentIndex(7);  // facade 4: record 4 "Glasfasad"
  EXPECT_EQ(Color(w, "SelFasade", 4), kYellow);
  EXPECT_FALSE(w.Change[4]->isHidden());
  w.Tyngd[2]->click();
  EXPECT_EQ(Color(w, "Tyngd", 2), kYellow);
  // Nothing reaches the body before Save.
  EXPECT_EQ(ProjectArchFile().Cube(2).Xo, 25.0f);
  EXPECT_FALSE(w.NoChanges());

  w.Apply->click();
  const CubeClass& body = ProjectArchFile().Cube(2);
  EXPECT_EQ(body.Xo, 20.5f);
  EXPECT_EQ(body.Name, "Kontor mitt");
  EXPECT_EQ(body.NrFloor, 2);
  EXPECT_EQ(body.Height, 9.0f);
  EXPECT_EQ(body.FasadDataRef(4), 8);
  EXPECT_EQ(body.heavyness, 2);
  EXPECT_TRUE(w.NoChanges());
  EXPECT_TRUE(w.ChangeOBS->isHidden());
  EXPECT_NE(Color(w, "Xo"), kYellow);
  EXPECT_NE(Color(w, "SelFasade", 4), kYellow);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(fronted, 1);
  EXPECT_EQ(drawn, 0);
  // The dialog comes back in front once its timer has run.
  EXPECT_TRUE(w.Timer->isActive());
  EXPECT_TRUE(test::WaitForSignal(w.Timer, &QTimer::timeout));
  EXPECT_FALSE(w.Timer->isActive());
  EXPECT_NE(BuildPart::Loaded(), nullptr);

  // Only the angle: marked, no change marker.
  Type(w.Angle, "30");
  EXPECT_EQ(Color(w, "Angle"), kYellow);
  EXPECT_TRUE(w.ChangeOBS->isHidden());
  EXPECT_EQ(w.WorkingCopy().Angle, 30.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// A figure no building has is refused at OK with its box named, and the body keeps what it had:
// a length of 0 or below, a height below 0, no storey, an angle beyond a whole turn.
TEST_F(GuiBuildPart, AnOkOnAFigureOutsideItsRangeNamesTheBoxAndWritesNothing) {
  struct Case {
    const char* box;
    const char* text;
    const char* named;  // the label beside the box
  };
  const Case cases[] = {{"XL", "-600", "längd i xled"},
                        {"YL", "0", "längd i yled"},
                        {"Heights", "-7,5", "total höjd"},
                        {"NrFloor", "0", "Antal våningsplan"},
                        {"Angle", "400", "vinkel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    BuildPart& w = Open(2);
    QPointer<BuildPart> window = &w;
    auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    Type(box, c.text);
    w.Namn->setText("Kontor öster");
    boxes.Clear();
    w.ok->click();
    ASSERT_EQ(boxes.MsgBoxCount(), 1u);
    const std::string prompt = boxes.Prompts()[0];
    EXPECT_EQ(prompt.rfind(std::string(c.named) + ":\n", 0), 0u) << prompt;
    EXPECT_NE(prompt.find(std::string(c.text) + " ligger utanför"), std::string::npos) << prompt;
    ASSERT_FALSE(Gone(window));
    EXPECT_TRUE(w.isVisible());
    const CubeClass& south = ProjectArchFile().Cube(2);
    EXPECT_EQ(south.Name, "Kontor söder");
    EXPECT_EQ(south.XL, 12.0f);
    EXPECT_EQ(south.YL, 8.0f);
    EXPECT_EQ(south.Height, 7.5f);
    EXPECT_EQ(south.NrFloor, 2);
    EXPECT_TRUE(selected.empty());
    w.cancel->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(GuiBuildPart, AnOkWhoseSaveRefusesKeepsTheDialogOnTheBodyWithItsEdits) {
  BuildPart& w = Open(2);
  QPointer<BuildPart> window = &w;
  Type(w.Xo, "39");  // 39 + 12 / 2 = 45 beyond the 40 m site
  w.Namn->setText("Kontor öster");
  w.ok->click();
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_NE(boxes.Prompts()[0].find("(40m)"), std::string::npos) << boxes.Prompts()[0];
  ASSERT_FALSE(Gone(window));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(Std(w.Xo->text()), "39");
  EXPECT_EQ(Std(w.Namn->text()), "Kontor öster");
  EXPECT_EQ(Color(w, "Xo"), kYellow);
  EXPECT_FALSE(w.ChangeOBS->isHidden());
  EXPECT_EQ(ProjectArchFile().Cube(2).Xo, 25.0f);
  EXPECT_EQ(ProjectArchFile().Cube(2).Name, "Kontor söder");
  EXPECT_EQ(Graph_Menu().BuildPartIsLoaded, 1);
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(drawn, 0);

  // Moved onto the site, OK writes, has the editor select and redraw the body, and closes.
  Type(w.Xo, "30");
  w.ok->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(ProjectArchFile().Cube(2).Xo, 30.0f);
  EXPECT_EQ(ProjectArchFile().Cube(2).Name, "Kontor öster");
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0].nr, 2);
  EXPECT_EQ(selected[0].x, 30.0f);
  EXPECT_EQ(selected[0].y, 12.0f);
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(Graph_Menu().BuildPartIsLoaded, 0);
  // The editor's plan was rebuilt from the three bodies: four corners each at least.
  EXPECT_GE(Graph_Menu().PunktNr, 12);
  EXPECT_TRUE(Gone(window));
}

TEST_F(GuiBuildPart, AnotherBodyAsksAboutUnsavedEditsAndSwitchesOnlyAfterASave) {
  BuildPart& w = Open(2);
  // Cancel: stays.
  w.Namn->setText("Ändrat");
  boxes.QueueAnswer(vbCancel);
  ChooseBody(w, 0);
  EXPECT_EQ(w.ValdFigur, 2);
  EXPECT_EQ(Std(w.Namn->text()), "Ändrat");
  EXPECT_EQ(w.PartSelection->currentIndex(), -1);
  // Yes with a Save that refuses: the message, and the dialog stays with its edits.
  Type(w.YL, "40");  // 12 + 40 / 2 = 32 beyond the 30 m site
  boxes.QueueAnswers({vbYes, vbOK});
  ChooseBody(w, 0);
  ASSERT_EQ(boxes.MsgBoxCount(), 3u);
  EXPECT_EQ(boxes.Prompts()[1], popt().Language().Strings(7481));
  EXPECT_EQ(w.ValdFigur, 2);
  EXPECT_EQ(Std(w.YL->text()), "40");
  EXPECT_EQ(ProjectArchFile().Cube(2).YL, 8.0f);
  // Yes with a Save that passes: saved, then switched.
  Type(w.YL, "10");
  boxes.QueueAnswer(vbYes);
  ChooseBody(w, 0);
  EXPECT_EQ(ProjectArchFile().Cube(2).YL, 10.0f);
  EXPECT_EQ(ProjectArchFile().Cube(2).Name, "Ändrat");
  EXPECT_EQ(w.ValdFigur, 1);
  EXPECT_EQ(Std(w.Namn->text()), "Kontor norr");
  EXPECT_EQ(Std(w.MyNrL->text()), "1");
  EXPECT_TRUE(w.ChangeOBS->isHidden());
  // No: switches and drops the edits.
  w.Namn->setText("Bortkastat");
  boxes.QueueAnswer(vbNo);
  ChooseBody(w, 2);
  EXPECT_EQ(w.ValdFigur, 3);
  EXPECT_EQ(ProjectArchFile().Cube(1).Name, "Kontor norr");
  // Only the angle changed: no question.
  const std::size_t asked = boxes.MsgBoxCount();
  Type(w.Angle, "15");
  ChooseBody(w, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), asked);
  EXPECT_EQ(w.ValdFigur, 2);
}

TEST_F(GuiBuildPart, TheHeightOfSeveralBodiesReachesThemAndMarksTheProjectChanged) {
  BuildPart& w = Open(2);
  w.Heights->setText("12");
  w.MultiHeight->click();
  EXPECT_FALSE(w.MultiHeightMenu->isHidden());
  EXPECT_NE(Std(w.MultiHeightText->text()).find("12 m"), std::string::npos);
  EXPECT_EQ(w.MultiHeightList->count(), 3);
  EXPECT_EQ(Std(w.MultiHeightList->item(2)->text()), "Förråd");
  EXPECT_FALSE(w.MultiHeightDo->isEnabled());
  w.MultiHeightList->item(0)->setSelected(true);
  w.MultiHeightList->item(2)->setSelected(true);
  EXPECT_TRUE(w.MultiHeightDo->isEnabled());
  Pv().Pv_ChangeTime = 0;
  w.MultiHeightDo->click();
  EXPECT_TRUE(w.MultiHeightMenu->isHidden());
  EXPECT_EQ(ProjectArchFile().Cube(1).Height, 12.0f);
  EXPECT_EQ(ProjectArchFile().Cube(2).Height, 7.5f);
  EXPECT_EQ(ProjectArchFile().Cube(3).Height, 12.0f);
  EXPECT_GT(Pv().Pv_ChangeTime, 0);
  // The working copy keeps the typed height for its own Save.
  EXPECT_EQ(w.WorkingCopy().Height, 12.0f);
  EXPECT_EQ(resized, 0);

  w.MultiHeight->click();
  w.MultiHeightCancel->click();
  EXPECT_TRUE(w.MultiHeightMenu->isHidden());
}

TEST_F(GuiBuildPart, ANumberBeyondItsFieldIsRefusedAndTheBoxShowsThePreviousValue) {
  BuildPart& w = Open(2);
  w.NrFloor->setText("40000");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(9840));
  EXPECT_EQ(w.WorkingCopy().NrFloor, 2);
  EXPECT_EQ(Std(w.NrFloor->text()), "2");
  Type(w.XL, "1e39");
  EXPECT_EQ(boxes.MsgBoxCount(), 2u);
  EXPECT_EQ(w.WorkingCopy().XL, 12.0f);
  EXPECT_EQ(Std(w.XL->text()), "12");
}

TEST_F(GuiBuildPart, ANegativeReferenceReadsAsNothingChosen) {
  ProjectArchFile().Cube(3).FasadDataRef(2, -3);
  BuildPart& w = Open(3);
  EXPECT_EQ(w.SelFasade[2]->currentIndex(), -1);
  EXPECT_TRUE(w.Change[2]->isHidden());
  // Facade 4 is the same as facade 2: through nothing chosen it reaches the roof's record 1,
  // which reads as facade 1 (record 3); the loop check passes.
  Type(w.Xo, "12");
  w.Apply->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(ProjectArchFile().Cube(3).Xo, 12.0f);
  EXPECT_EQ(ProjectArchFile().Cube(3).FasadDataRef(2), -3);
}

TEST_F(GuiBuildPart, TheFacadeDataWindowsCallBackSelectsTheStoredRecord) {
  BuildPart& w = Open(2);
  // A record other than the body's for facade 2: selected, marked, the marker shown.
  w.SetLists();
  w.SetData();
  w.SetFasadDataRefTemp(2, 4);
  EXPECT_EQ(Std(w.SelFasade[2]->currentText()), "Glasfasad");
  EXPECT_EQ(w.WorkingCopy().FasadDataRef[2], 8);
  EXPECT_EQ(Color(w, "SelFasade", 2), kYellow);
  EXPECT_NE(Color(w, "SelFasade", 1), kYellow);
  EXPECT_FALSE(w.ChangeOBS->isHidden());
  // The record the body already uses: the list ends white.
  w.SetFasadDataRefTemp(2, 3);
  EXPECT_EQ(Std(w.SelFasade[2]->currentText()), "Tegelfasad");
  EXPECT_NE(Color(w, "SelFasade", 2), kYellow);
  // The roof's record 2, and nothing for record 0.
  w.SetFasadDataRefTemp(0, 2);
  EXPECT_EQ(w.WorkingCopy().FasadDataRef[0], 2);
  w.SetFasadDataRefTemp(0, 0);
  EXPECT_EQ(w.WorkingCopy().FasadDataRef[0], 2);

  // With the facade-data window window installed, "Ändra" opens it for the side's record.
  struct Opened {
    Integer fasadNr, valdFigur, types, indexToEdit;
  };
  std::vector<Opened> opened;
  buildingWindowLinks().ShowFasadeSpecModal = [&](Integer f, Integer v, Integer t, Integer i) {
    opened.push_back({f, v, t, i});
  };
  w.SetLists();
  w.SetData();
  ASSERT_TRUE(w.Change[5]->isEnabled());
  w.Change[5]->click();
  w.Change[2]->click();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].fasadNr, 5);
  EXPECT_EQ(opened[0].valdFigur, 2);
  EXPECT_EQ(opened[0].types, 2);
  EXPECT_EQ(opened[0].indexToEdit, 2);  // below the body: record 2
  EXPECT_EQ(opened[1].types, 1);
  EXPECT_EQ(opened[1].indexToEdit, 3);  // facade 2: record 3
}

TEST_F(GuiBuildPart, CancelDropsTheEdits) {
  BuildPart& w = Open(2);
  QPointer<BuildPart> window = &w;
  Type(w.Xo, "5");
  w.cancel->click();
  EXPECT_TRUE(Gone(window));
  EXPECT_EQ(ProjectArchFile().Cube(2).Xo, 25.0f);
  EXPECT_EQ(Graph_Menu().BuildPartIsLoaded, 0);
  EXPECT_EQ(resized + fronted + drawn, 0);
}

// ---- the building-type dialog ----

class GuiByggnad : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    RegisterWindowMenuCommands();
  }
  void TearDown() override {
    delete Byggnad::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    StateTest::TearDown();
  }
  Byggnad* OpenFromTheMenu() {
    main_ = std::make_unique<Grunden>();
    QtFormAccess menu(main_.get());
    auto* item = qobject_cast<QAction*>(menu.FindControl("MNU_buildingadministation"));
    // Not greyed; shown as the menu item "show all menus" shows it.
    if (item == nullptr || !menu.Enabled("MNU_buildingadministation")) return nullptr;
    item->setVisible(true);
    item->trigger();
    return Byggnad::Loaded();
  }
  ScriptedMessageBoxes boxes;
  std::unique_ptr<Grunden> main_;
};

TEST_F(GuiByggnad, TheMenuOpensItAndOkStoresTypeFlatsAndZone) {
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    ResetAllState();
    RegisterWindowMenuCommands();
    LoadLanguage(language);
    {
      ScriptedMessageBoxes loading;
      OpenProjectFile((fs::path(QN7_DATA_DIR) / "Kontor.QN7").string(), 0);
    }
    Bv().Bv_Byggnad_Typ.at(0) = 1;
    Bv().Bv_Byggnad_Typ.at(1) = 0;
    Pv().Pv_BBRZoneSel = 0;
    Bv().BBRMinne.at(6) = 1;
    Pv().Pv_ChangeTime = 0;
    Byggnad* w = OpenFromTheMenu();
    ASSERT_NE(w, nullptr);
    QPointer<Byggnad> window = w;
    const bool english = std::string(language) == "english";
    EXPECT_EQ(Std(w->windowTitle()), english ? "Building" : "Byggnad");
    EXPECT_EQ(w->TypAvByggnad->count(), 12);
    EXPECT_EQ(Std(w->TypAvByggnad->currentText()), english ? "Office" : "Kontor");
    EXPECT_EQ(Std(w->BBRKlimatZon->currentText()), english ? "unspecified" : "ospecifierad");
    EXPECT_TRUE(w->AntLgt->isHidden());
    EXPECT_TRUE(w->AntLgt_Label->isHidden());
    w->TypAvByggnad->setCurrentIndex(2);
    emit w->TypAvByggnad->activated(2);
    EXPECT_FALSE(w->AntLgt->isHidden());
    EXPECT_EQ(Std(w->AntLgt_Label->text()), english ? "Number of flats" : "Antal lägenheter");
    w->AntLgt->setText("2,6");
    w->BBRKlimatZon->setCurrentIndex(1);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Byggnad_%1.png").arg(language))));
    w->ok->click();
    EXPECT_TRUE(Gone(window));
    EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(0), 2);
    EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(1), 3);
    EXPECT_EQ(Pv().Pv_BBRZoneSel, 1);
    EXPECT_EQ(Bv().BBRMinne.at(6), 2.0f);
    EXPECT_GT(Pv().Pv_ChangeTime, 0);
    main_.reset();
  }
}

TEST_F(GuiByggnad, TooManyFlatsKeepTheDialogOpenAndCancelStoresNothing) {
  Bv().Bv_Byggnad_Typ.at(0) = 2;
  Bv().Bv_Byggnad_Typ.at(1) = 8;
  Byggnad* w = OpenFromTheMenu();
  ASSERT_NE(w, nullptr);
  QPointer<Byggnad> window = w;
  EXPECT_EQ(Std(w->AntLgt->text()), "8");
  w->AntLgt->setText("70000");
  w->TypAvByggnad->setCurrentIndex(5);
  w->ok->click();
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
  ASSERT_FALSE(Gone(window));
  EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(0), 2);
  EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(1), 8);
  w->cancel->click();
  EXPECT_TRUE(Gone(window));
  EXPECT_EQ(Bv().Bv_Byggnad_Typ.at(0), 2);
}

}  // namespace build_part_window
}  // namespace
}  // namespace qn7::gui
