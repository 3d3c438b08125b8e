// The approval dialog on screen, opened through the building windows' link on a real project
// whose plan holds a computed result and a two-level drawing: the values typed reach the revised
// record on "Ok", every other way out (the "Avbryt" button, closing the window, Escape) ends the
// editor's wait as a cancel and stores nothing, and the ticks follow the mouse as the user sees
// them. Screenshots of the four tabs in Swedish and English.
#include "gui/dialogs/building/accknow.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/app_state.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/event_wait.h"
#include "gui/modal_driver.h"
#include "gui/platform/canvas_widget.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bl_input.h"
#include "platform/message_box.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/project_file_reader.h"
#include "support/project_reading_fixture.h"
#include "support/shipped_text_numbers.h"

namespace qn7::gui {
namespace accknow_window_test {

namespace fs = std::filesystem;

// Opens the dialog through its modal link, works it as a user would and then checks the shared
// state it leaves behind: Graph_Menu() with its StatusFlag and Rev record, Bl() and appState().
// SetUp loads a project and a language and plants known computed values and a small drawing;
// TearDown puts the window links back. A test that opens the dialog hands its steps to a
// ModalDriver before it calls ShowAccknowModal(), because that call comes back only once the
// dialog has been left. After it, StatusFlag 1 stands for OK and 2 for a cancel. The last test
// builds the dialog directly and looks just at its text numbers.
class GuiAccknow : public test::ProjectReadingTest {
 protected:
  void SetUp() override {
    ProjectReadingTest::SetUp();
    // The open project: the shipped rented house.
    Open((fs::path(QN7_BUILD_DATA_DIR) / "Hyresfast.QN7").string(), OpenMode::Binary, kProjectFileNumber, OpenAccess::Read);
    Single version = 0.0f;
    Get(kProjectFileNumber, version);
    ASSERT_EQ(ReadProjectFileBody(version), 0);
    Close(kProjectFileNumber);
    Language("svenska.cod");
    // The copy has to be taken before InstallAccknowLinks() runs; taken after it, TearDown would
    // put the installed links back instead of the earlier ones.
    links = buildingWindowLinks();
    InstallAccknowLinks();
    // The editor's computed values (item + 0.5 each) and its two-level drawing on a 40 x 40 site.
    PlanModel& plan = Graph_Menu();
    // Giving each item its own value makes a box wired to the wrong item show up: item 47 must
    // read 47.5 and item 52 must read 52.5. Halves are exact in a Single, so the tests can compare
    // with EXPECT_EQ.
    for (const Integer item : AccknowItems()) AccknowValue(plan.Results(), item) = static_cast<Single>(item) + 0.5f;
    // The two heights give the dialog two intervals, 3 to 6 m and 0 to 3 m, which the tests expect
    // in that order, highest first.
    plan.HeigthNr = 2;
    plan.Heigth(1) = 3;
    plan.Heigth(2) = 6;
    const Single outline[2][4][4] = {{{10, 5, 30, 5}, {30, 5, 30, 15}, {30, 15, 10, 15}, {10, 15, 10, 5}},
                                     {{10, 5, 20, 5}, {20, 5, 20, 15}, {20, 15, 10, 15}, {10, 15, 10, 5}}};
    // The plan counts from 1 and the array from 0, hence the minus ones: level 2, e 3, j 1 takes
    // outline[1][2][0], which is 20. Each row ends at the point where the next begins and the
    // fourth ends where the first began, so both outlines are closed.
    for (Integer level = 1; level <= 2; ++level) {
      plan.PstrecknrX(level, 1) = 1;
      plan.PstrecknrX(level, 4) = 1;
      plan.PstrecknrX(level, 5) = 4;
      for (Long e = 1; e <= 4; ++e)
        for (Long j = 1; j <= 4; ++j) plan.PStreckXToWrite()(level, e, j) = outline[level - 1][e - 1][j - 1];
    }
    // Row 0 of StreckX takes the extent, and the two sketch lines go in rows 1 and 2. The count in
    // lStreckNr is therefore 2 and leaves row 0 out. The extent must hold both lines: their x
    // values run from 11 to 33 and their y values from 1 to 12.
    const Single extent[4] = {10, 1, 33, 12};
    for (Long j = 1; j <= 4; ++j) plan.StreckX(0, j) = extent[j - 1];
    const Single sketch[2][4] = {{11, 1, 31, 1}, {13, 9, 33, 12}};
    for (Long i = 1; i <= 2; ++i)
      for (Long j = 1; j <= 4; ++j) plan.StreckX(i, j) = sketch[i - 1][j - 1];
    plan.lStreckNr = 2;
    ProjectArchFile().Lot_Width = 40;
    ProjectArchFile().Lot_Length = 40;
  }
  void TearDown() override {
    buildingWindowLinks() = links;
    ProjectReadingTest::TearDown();
  }
  static void Language(const char* file) {
    // Both folder settings must name the same place before SetLanguage() is called. A failed
    // ASSERT here leaves just this helper, so the calling test is marked as failed but runs on.
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string name = file;
    ASSERT_EQ(popt().Language().SetLanguage(name), 2);
  }
  static QDir Shots() {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    return shots;
  }
  // Sends real key presses because QLineEdit emits textEdited for them but not for setText().
  // Selecting the old text first lets the first character replace it; an empty text would send no
  // key and leave the old value standing.
  static void Type(QLineEdit* box, const QString& text) {
    box->selectAll();
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, static_cast<int>(c.unicode()), Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // Sends the release as well as the press, because a Qt button acts on the space key when it is
  // released; a press alone would leave a tick box held down and unchanged.
  static void Key(QWidget* w, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
  }
  // A click of the left mouse button on the tick's box.
  static void ClickTick(QCheckBox* box) {
    // The style works out where the indicator lies from the widget's size and state, which
    // initFrom() copies into the option.
    QStyleOptionButton option;
    option.initFrom(box);
    const QPointF at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    // The second button argument tells what is still held down after the event: the left button on
    // the press, nothing on the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
  }
  // The lowest interval is chosen by the dialog's own timer once it has loaded.
  static void WaitForTheLowestInterval(Accknow* d) {
    // A row of -1 means that nothing is chosen yet. Testing it first matters when the timer has
    // already fired: the signal would then be in the past, and waiting for it would fail.
    if (d->Intervalllist->currentRow() < 0) {
      EXPECT_TRUE(test::WaitForSignal(d->Intervalllist, &QListWidget::currentRowChanged));
    }
  }
  // Makes each tab current before grabbing, since a tab widget shows one page at a time, and ends
  // on tab 0, where the dialog opened. Tab 2 in Swedish becomes Accknow_2_sv.png.
  static void ShootTabs(Accknow* d, const QString& language) {
    for (int tab = 0; tab < d->SNAP->count(); ++tab) {
      d->SNAP->setCurrentIndex(tab);
      EXPECT_TRUE(SaveShot(d->grab(), Shots().filePath(QString("Accknow_%1_%2.png").arg(tab).arg(language))));
    }
    d->SNAP->setCurrentIndex(0);
  }
  // topLevelWidgets() lists hidden windows too, so a false answer means that the dialog has been
  // destroyed and not merely closed.
  static bool AnyAccknowLeft() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Accknow*>(w) != nullptr) return true;
    return false;
  }

  BuildingWindowLinks links;
  // Expected texts such as "47.5" are compared character by character, so the number signs must be
  // the same on whatever machine runs the tests.
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiAccknow, OkHandsTheTypedAndTickedValuesToTheRevisedRecord) {
  // 7 is neither of the two answers checked for in these tests, so the 1 found afterwards must
  // have been written during this run.
  Graph_Menu().StatusFlag = 7;  // whatever the last answer was: the wait starts anew
  test::ModalDriver<Accknow> driver([&](Accknow* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("QN7 har räknat ut följande värden ur grafen godkänn eller ändra till rätt värden"));
    EXPECT_EQ(d->SNAP->currentIndex(), 0);
    EXPECT_EQ(d->SNAP->tabText(2), QString::fromUtf8("Solskyddsfaktorer"));
    EXPECT_EQ(d->SNAP->tabText(3), QString::fromUtf8("Tolkning av graf"));
    EXPECT_EQ(d->Data[47]->text(), "47.5");
    EXPECT_EQ(d->DataOut[47]->text(), "47.5");
    // An ASSERT, because item(0) is null in an empty list and the next line would read through it.
    ASSERT_EQ(d->Intervalllist->count(), 2);
    EXPECT_EQ(d->Intervalllist->item(0)->text(), QString::fromUtf8("Från 3 till 6 m"));
    EXPECT_FALSE(d->WievAda->canvas().Ops().empty());
    // The drawing in WievAda is there at once, but snitt and Side are looked at only when an
    // interval is current.
    WaitForTheLowestInterval(d);
    EXPECT_EQ(d->Intervalllist->currentRow(), 1);
    EXPECT_FALSE(d->snitt->canvas().Ops().empty());
    EXPECT_FALSE(d->Side->canvas().Ops().empty());

    // Typing is enough to mark a value as revised: the tick and the background colour follow
    // without a click.
    Type(d->DataOut[47], "1500");
    EXPECT_TRUE(d->DataCC[47]->isChecked());
    EXPECT_EQ(d->form().BackColor(AccknowDataOut(47)), kAccknowRevisedColour);
    ClickTick(d->DataCC[52]);  // ticked without typing: the computed value, revised
    EXPECT_TRUE(d->DataCC[52]->isChecked());
    EXPECT_EQ(d->DataOut[52]->text(), "52.5");
    Type(d->DataOut[AccknowShadeItem(2, 1)], "14");
    ShootTabs(d, "sv");
    d->Acnolige->click();
  });
  buildingWindowLinks().ShowAccknowModal();
  // The checks inside the lambda count for nothing if it never ran, so this has to be asserted
  // before the results are read.
  ASSERT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_FALSE(AnyAccknowLeft());
  EXPECT_EQ(Graph_Menu().StatusFlag, 1);
  const GraphResultClass& rev = *Graph_Menu().Rev;
  EXPECT_EQ(rev.Volume, 1500.0f);
  EXPECT_EQ(rev.RevideratData(47), 1);
  EXPECT_EQ(rev.BaseUval, 52.5f);
  EXPECT_EQ(rev.RevideratData(52), 1);
  EXPECT_EQ(rev.WindowOutshadeP(1, 4), 14.0f);  // row 2 is the warm break temperature
  EXPECT_EQ(rev.RevideratData(AccknowShadeItem(2, 1)), 1);
  // OK hands over untouched items as well: item 45 arrives with its computed 45.5, and its flag
  // stays 0 to tell it from a revised one.
  EXPECT_EQ(rev.FloorArea, 45.5f);
  EXPECT_EQ(rev.RevideratData(45), 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(Bl().BL_ArchFileUsed, 1);
}

// A value the user revised to one no building has is refused at OK, named by its row and side;
// the revised record and the project stay as they were until it is put right.
TEST_F(GuiAccknow, ARevisedValueOutsideItsRangeIsNamedAndNothingIsHandedOver) {
  // A new record and cleared flags give a known start, so the zeros checked at the end show that
  // the three refused OKs wrote nothing.
  Graph_Menu().Rev = std::make_shared<GraphResultClass>();
  Bl().BL_ArchFileUsed = 0;
  appState().Ps_StoreResultPending = 0;
  struct Revised {
    Integer item;
    const char* text;
    const char* named;
  };
  const Revised cases[] = {
      {AccknowFacadeItem(1, 0), "-600", "Area, Söder:\n-600 ligger utanför det tillåtna."},  // a wall's area
      {AccknowFacadeItem(1, 4), "150", "Fönsterarea/Glasarea, Söder:\n150 ligger utanför det tillåtna."},  // 0..100 %
      {47, "abc", ":\n\"abc\" är inget tal."},  // the inner volume
  };
  std::vector<std::string> prompts;
  std::vector<bool> stayed;
  test::ModalDriver<Accknow> driver([&](Accknow* d) {
    for (const Revised& c : cases) {
      // Clearing first ties the last prompt to this case. If no message comes, an empty string is
      // stored, and the search for the expected text fails below.
      boxes.Clear();
      Type(d->DataOut[static_cast<std::size_t>(c.item)], QString::fromUtf8(c.text));
      EXPECT_TRUE(d->DataCC[static_cast<std::size_t>(c.item)]->isChecked()) << c.text;
      d->Acnolige->click();
      prompts.push_back(boxes.Prompts().empty() ? std::string() : boxes.Prompts().back());
      // Whether the dialog is still open can be seen only from in here; once ShowAccknowModal()
      // has returned, the dialog has been left.
      stayed.push_back(d->isVisible());
      // Without this the bad value would still be there at the next OK, and the message could name
      // the earlier case.
      ClickTick(d->DataCC[static_cast<std::size_t>(c.item)]);  // the calculated value back
    }
    d->Cancel->click();
  });
  buildingWindowLinks().ShowAccknowModal();
  ASSERT_TRUE(driver.Acted());
  ASSERT_EQ(prompts.size(), std::size(cases));
  for (std::size_t k = 0; k < prompts.size(); ++k) {
    SCOPED_TRACE(cases[k].text);
    EXPECT_NE(prompts[k].find(cases[k].named), std::string::npos) << prompts[k];
    EXPECT_TRUE(stayed[k]);
  }
  EXPECT_EQ(Graph_Menu().StatusFlag, 2);
  EXPECT_EQ(Graph_Menu().Rev->Fasade(1).WallArea, 0.0f);
  EXPECT_EQ(Graph_Menu().Rev->RevideratData(AccknowFacadeItem(1, 0)), 0);
  EXPECT_EQ(Graph_Menu().Rev->Volume, 0.0f);
  EXPECT_EQ(Bl().BL_ArchFileUsed, 0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 0);
}

TEST_F(GuiAccknow, EveryOtherWayOutIsACancelThatStoresNothing) {
  struct Exit {
    const char* name;
    std::function<void(Accknow*)> leave;
  };
  const Exit exits[] = {
      {"Avbryt", [](Accknow* d) { d->Cancel->click(); }},
      {"window closed", [](Accknow* d) { d->close(); }},
      {"Escape", [](Accknow* d) { Key(d, Qt::Key_Escape); }},
  };
  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.name);
    Graph_Menu().Rev = std::make_shared<GraphResultClass>();
    Graph_Menu().Rev->Volume = 777.0f;
    // The flag makes the dialog open with the record's 777 instead of the computed 47.5. The
    // cancel is thus tried on a value revised earlier (item 47) and on one never revised (item 0).
    Graph_Menu().Rev->RevideratData(47) = 1;
    appState().Ps_StoreResultPending = 0;
    Bl().BL_ArchFileUsed = 0;
    test::ModalDriver<Accknow> driver([&](Accknow* d) {
      EXPECT_EQ(d->DataOut[47]->text(), "777");
      Type(d->DataOut[47], "1700");
      Type(d->DataOut[0], "80");
      exit.leave(d);
    });
    buildingWindowLinks().ShowAccknowModal();
    ASSERT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_FALSE(AnyAccknowLeft());
    EXPECT_EQ(Graph_Menu().StatusFlag, 2);
    EXPECT_EQ(Graph_Menu().Rev->Volume, 777.0f);
    EXPECT_EQ(Graph_Menu().Rev->RevideratData(47), 1);
    EXPECT_EQ(Graph_Menu().Rev->Fasade(1).WallArea, 0.0f);
    EXPECT_EQ(Graph_Menu().Rev->RevideratData(0), 0);
    EXPECT_EQ(appState().Ps_StoreResultPending, 0);
    EXPECT_EQ(Bl().BL_ArchFileUsed, 0);
  }
}

TEST_F(GuiAccknow, OnlyAMouseReleaseOnAClearedTickPutsTheComputedValueBack) {
  test::ModalDriver<Accknow> driver([&](Accknow* d) {
    Type(d->DataOut[47], "1700");
    // Typing has set the tick, so this click clears it, and the release brings back 47.5 and the
    // computed colour.
    ClickTick(d->DataCC[47]);
    EXPECT_FALSE(d->DataCC[47]->isChecked());
    EXPECT_EQ(d->DataOut[47]->text(), "47.5");
    EXPECT_EQ(d->form().BackColor(AccknowDataOut(47)), kAccknowComputedColour);
    Type(d->DataOut[46], "300");
    Key(d->DataCC[46], Qt::Key_Space, " ");
    EXPECT_FALSE(d->DataCC[46]->isChecked());
    EXPECT_EQ(d->DataOut[46]->text(), "300");  // the keyboard leaves the text
    // "återställ" drops it all.
    Type(d->DataOut[45], "9");
    d->Refersh->click();
    EXPECT_EQ(d->DataOut[45]->text(), "45.5");
    EXPECT_FALSE(d->DataCC[45]->isChecked());
    // Refersh has undone the earlier 300, so the same state is built again: 300 in the box with
    // the tick cleared. OK must then go by the tick and hand over 46.5, not the 300 on view.
    Type(d->DataOut[46], "300");
    Key(d->DataCC[46], Qt::Key_Space, " ");
    d->Acnolige->click();
  });
  buildingWindowLinks().ShowAccknowModal();
  ASSERT_TRUE(driver.Acted());
  const GraphResultClass& rev = *Graph_Menu().Rev;
  EXPECT_EQ(rev.Volume, 47.5f);
  EXPECT_EQ(rev.RevideratData(47), 0);
  EXPECT_EQ(rev.UserArea, 46.5f);  // unticked: read from the computed label
  EXPECT_EQ(rev.RevideratData(46), 0);
  EXPECT_EQ(rev.FloorArea, 45.5f);
}

TEST_F(GuiAccknow, EnglishTextsAndScreenshots) {
  // Replaces the Swedish texts from SetUp, and must come before the dialog is opened.
  Language("english.cod");
  test::ModalDriver<Accknow> driver([&](Accknow* d) {
    EXPECT_EQ(d->windowTitle(),
              QString::fromUtf8("QN7 has calculated the following values from the drawing: accept them or change them to the right values"));
    EXPECT_EQ(d->SNAP->tabText(0), "Input to the calculation");
    EXPECT_EQ(d->SNAP->tabText(3), "Interpretation of the drawing");
    EXPECT_EQ(d->Label1->text(), "Height interval");
    EXPECT_EQ(d->Acnolige->text(), "OK");
    EXPECT_EQ(d->Intervalllist->item(1)->text(), "From 0 to 3 m");
    WaitForTheLowestInterval(d);
    ShootTabs(d, "en");
    d->Cancel->click();
  });
  buildingWindowLinks().ShowAccknowModal();
  ASSERT_TRUE(driver.Acted());
  EXPECT_EQ(Graph_Menu().StatusFlag, 2);
}

// The internal mass is the building's heat capacity per m² of heat-storing area: its rows name it
// with its presets (heavy 2 000 000, medium 500 000, light 100 000) and its unit J/(m²K), as the
// input data's text does, in both languages; no row of it says "[-]".
TEST_F(GuiAccknow, TheInternalMassRowsNameTheHeatCapacityInItsUnit) {
  for (const char* file : {"svenska.cod", "english.cod"}) {
    SCOPED_TRACE(file);
    Language(file);
    // The std::string makes this a comparison of the characters; two const char pointers would be
    // compared by address.
    const QString caption = std::string(file) == "svenska.cod"
                                ? QString::fromUtf8("Intern termisk massa (2000000=tung 500000=medel 100000=lätt)")
                                : QString("Internal thermal mass (2000000=heavy 500000=medium 100000=light)");
    test::ModalDriver<Accknow> driver([&](Accknow* d) {
      int captions = 0, units = 0;
      // findChildren() searches the whole tree below the dialog, so labels on tabs that are not
      // showing are counted too.
      for (const QLabel* l : d->findChildren<QLabel*>()) {
        if (l->text() == caption) ++captions;
        if (l->text() == QString::fromUtf8("[J/(m²K)]")) ++units;
      }
      // One row on the input tab, one on the interpretation tab.
      EXPECT_EQ(captions, 2);
      EXPECT_EQ(units, captions);
      WaitForTheLowestInterval(d);
      d->Cancel->click();
    });
    buildingWindowLinks().ShowAccknowModal();
    ASSERT_TRUE(driver.Acted());
  }
}

TEST_F(GuiAccknow, EveryNumberedTextTheDialogUsesIsInBothLanguageFiles) {
  GraphResultClass calc, rev;
  // The dialog is declared after the two records and so is destroyed before them.
  auto dialog = std::make_unique<Accknow>(calc, rev);
  std::set<int> numbers = {4002, 4001, 7486, 9830, 4007, 4008};  // tabs and interval entries
  for (QObject* o : dialog->findChildren<QObject*>()) {
    bool number = false;
    // An object with no Tag, or with one that is not a number, leaves the flag false and is passed
    // over.
    const int n = o->property("Tag").toString().toInt(&number);
    if (number) numbers.insert(n);
  }
  // findChildren() does not return the dialog itself, so its own number is added separately.
  numbers.insert(dialog->property("Tag").toString().toInt());
  // Guards against a test that passes on nothing: if no child carried a number, the set would hold
  // at most seven, the six above and the dialog's own.
  EXPECT_GT(numbers.size(), 40u);
  for (const char* file : {"svenska.cod", "english.cod"}) {
    const std::set<int> shipped = test::ShippedTextNumbers(file);
    for (const int n : numbers) EXPECT_EQ(shipped.count(n), 1u) << file << " " << n;
  }
}

}  // namespace accknow_window_test
}  // namespace qn7::gui
