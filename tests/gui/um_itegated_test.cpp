// The integrated mean U-value dialog on the office type building, opened from the construction
// summary, the roof and facade dialogs and (through its link) the ground dialog: the marked
// columns, the preselected rows, a linear group added and handed back into the caller and, after
// the summary's OK, into the project; Cancel after Add, Delete on a scrolled list, the Exist
// collapse, the side panels, and screenshots in both languages.
#include "gui/dialogs/building/um_itegated.h"
#include "gui/shots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/kon_roof.h"
#include "gui/dialogs/building/kon_wall.h"
#include "gui/envelope_window_fixture.h"
#include "gui/event_wait.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/thermal_bridge_groups.h"
#include "model/envelope/um_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/project_open.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// These index both the family pages and the edit panels of the dialog and are also cast to
// BridgeFamily, so their order must stay that of the enum as well as that of the two arrays.
constexpr int kPoint = 0, kLinear = 1, kArea = 2;

// Each test starts on the office type building in Swedish, with the dialog's links installed, and
// walks the same chain: the dialog edits a set of its own, its OK hands that set to the caller,
// and only the summary's OK writes the project. The tests therefore compare Work(), the pending
// set, and Um(), the stored one, at each stage. Message boxes are scripted through boxes, and runs
// counts the calculations started.
class UmItegatedWindow : public test::SummaryWindowTest {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    InstallUmItegatedLinks();
    LoadLanguage("svenska");
    OpenOffice();
  }
  // The dialog goes first and the summary last, so no window outlives the one it was opened from.
  // Windows closed by a test may still wait for their deferred deletion, so those events are sent
  // before the base class resets the state.
  void TearDown() override {
    if (UmItegated* w = UmItegated::Loaded()) delete w;
    if (Kon_roof* w = Kon_roof::Loaded()) delete w;
    if (Kon_wall* w = Kon_wall::Loaded()) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SummaryWindowTest::TearDown();
  }
  // Takes whichever dialog is loaded, so it has to follow the call that opens it. The tests check
  // the result for null before using it.
  static UmItegated* Opened() {
    return Settled(UmItegated::Loaded());
  }
  // The dialog from the summary's "KÖLDBRYGGOR".
  UmItegated* OpenFromSummary(Bygg_kon* summary) {
    // An ASSERT cannot stand here, as it needs a function that returns void. Qt ignores click() on
    // a disabled button, so a failure here goes on to the caller's own null check.
    EXPECT_TRUE(summary->BRIGES->isEnabled());
    summary->BRIGES->click();
    return Opened();
  }
  // A click on a row of a list, as the user releases the mouse over it.
  static void ClickRow(QListWidget* list, int row) {
    // A release alone selects nothing in Qt, so the row is set first. The position is fixed at (4,
    // 4) whatever the row, which works because the dialog goes by the list's row and not by the
    // mouse position. The row is the index in the visible list from 0, not the group number. The
    // event goes to the viewport, where an item view receives its mouse events.
    list->setCurrentRow(row);
    const QPointF at(4, 4);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
  }
  // n linear groups named L1.., psi 0.01 g, 1 m, one on the south wall.
  static void LinearGroups(UmClass& um, Integer n) {
    // The count comes first, so that the groups exist before they are filled; groups count from 1.
    // With n = 3 the psi values are 0.01, 0.02 and 0.03, and the directions other than the south
    // wall are left without a number.
    um.SetLength_Bridge_Nr(n);
    for (Integer g = 1; g <= n; ++g) {
      um.SetLength_Bridge_Name(g, "L" + std::to_string(g));
      um.SetLength_Bridge_Uvalue(g, 0.01f * static_cast<float>(g));
      um.SetLength_Bridge_Length(g, 1);
      um.SetLength_Bridge_NumberPerDirection(1, g, 1);
    }
  }
  // Asks isHidden and not isVisible, since a mark on a tab page that is not in front is never
  // visible, while isHidden tells whether the mark itself was hidden. The index is the direction:
  // 0 the roof, 1 to 4 the facades, 5 the ground.
  static std::array<bool, 6> Marks(const UmItegated* w, int family) {
    std::array<bool, 6> m{};
    for (int d = 0; d < 6; ++d) m[static_cast<std::size_t>(d)] = !w->families[static_cast<std::size_t>(family)].SelShape[static_cast<std::size_t>(d)]->isHidden();
    return m;
  }
};

// Goes through the five callers with one summary kept open. The name a caller passes decides the
// marked columns, and the marks must be the same in all three families.
TEST_F(UmItegatedWindow, EachCallerMarksTheColumnsItEdits) {
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  Work().LocalCooldbrige->Exist = 0;  // the roof and facade dialogs show their "Ändra"
  using Marked = std::array<bool, 6>;
  struct Case {
    const char* caller;
    Marked marked;
  };
  // The roof marks column 0 alone, the facades columns 1 to 4 and the ground column 5. The summary
  // edits no single part and marks none, and so does the second ground name.
  const Case cases[] = {{"Bygg_kon", {false, false, false, false, false, false}},
                        {"Kon_roof", {true, false, false, false, false, false}},
                        {"Kon_wall", {false, true, true, true, true, false}},
                        {"Kon_base", {false, false, false, false, false, true}},
                        {"Kon_base_2", {false, false, false, false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caller);
    const std::string caller = c.caller;
    // Both start null in each round and only the branch of their caller fills them, so the closing
    // steps below can tell by them which dialog has to be put away.
    QPointer<Kon_roof> roof;
    QPointer<Kon_wall> wall;
    UmItegated* w = nullptr;
    if (caller == "Bygg_kon") {
      w = OpenFromSummary(summary);
    } else if (caller == "Kon_roof") {
      summary->ROOF->click();
      roof = Kon_roof::Loaded();
      ASSERT_FALSE(roof.isNull());
      ASSERT_TRUE(roof->CooldbrigeChange->isEnabled());
      roof->CooldbrigeChange->click();
      w = Opened();
    } else if (caller == "Kon_wall") {
      summary->FASADER->click();
      wall = Kon_wall::Loaded();
      ASSERT_FALSE(wall.isNull());
      ASSERT_TRUE(wall->CooldbrigeChange->isEnabled());
      wall->CooldbrigeChange->click();
      w = Opened();
    } else {
      // The ground dialog's button calls the link the same way.
      buildingWindowLinks().ShowUmItegated(caller, *Work().LocalCooldbrige, [](std::shared_ptr<UmClass>) {});
      w = Opened();
    }
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Supervice(), caller);
    // Its own title, not its check box's text.
    EXPECT_EQ(w->windowTitle(), Text(3604));
    EXPECT_TRUE(w->isVisible());
    for (int f : {kPoint, kLinear, kArea}) EXPECT_EQ(Marks(w, f), c.marked) << f;
    // Cancel deletes the window, after which w dangles; the guarded pointer has to be taken before
    // the click.
    QPointer<UmItegated> gone = w;
    w->Cancel->click();
    EXPECT_TRUE(Gone(gone));
    // The caller's dialog is closed and its deferred deletion carried out before the next round,
    // so that Loaded() there finds the new window and not the old one.
    if (!roof.isNull()) roof->Command3D2->click();
    if (!wall.isNull()) wall->Command3D1->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(UmItegatedWindow, TheNewestGroupOfEachFamilyIsPreselected) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  UmClass& set = *Work().LocalCooldbrige;
  // Assigns into the object the summary already holds, so the summary sees the new content without
  // its pointer being changed. Exist has to follow, as the assignment overwrites it too.
  set = UmClass();
  set.Exist = 0;
  set.SetPoint_Bridge_Nr(20);
  LinearGroups(set, 3);
  UmItegated* w = OpenFromSummary(summary);
  ASSERT_NE(w, nullptr);
  // 20 point groups: the list opens on its last page (20 - 17 = 3), row 17 is group 20.
  const UmItegated::FamilyPage& points = w->families[kPoint];
  EXPECT_EQ(points.Nr->text(), "20");
  EXPECT_EQ(points.VName->count(), 17);
  EXPECT_EQ(points.VName->currentRow(), 16);
  // The selected numbers are group numbers counted from 1 over the whole set, not rows of the
  // list: scroll value 3 + row index 16 + 1 = 20.
  EXPECT_EQ(w->SelectedPK, 20);
  EXPECT_FALSE(points.Scroll->isHidden());
  EXPECT_EQ(points.Scroll->maximum(), 3);
  EXPECT_EQ(points.Scroll->value(), 3);
  EXPECT_TRUE(points.Numrering->text().startsWith("4\n\r5\n\r"));
  EXPECT_EQ(points.VName->item(16)->text(), QString::fromStdString(set.Point_Bridge_Name(20)));
  for (QListWidget* list : points.Fasadspec) EXPECT_EQ(list->currentRow(), 16);
  // 3 linear groups: row 3 (index 2), every list of the family on it, Edit and Delete shown.
  const UmItegated::FamilyPage& linear = w->families[kLinear];
  EXPECT_EQ(linear.Numrering->text(), "1\n\r2\n\r3\n\r");
  EXPECT_EQ(linear.VName->currentRow(), 2);
  EXPECT_EQ(linear.VSize->currentRow(), 2);
  EXPECT_EQ(linear.Fasadspec[5]->currentRow(), 2);
  EXPECT_EQ(w->SelectedLK, 3);
  // Three groups fit in the 17 rows, so there is nothing to scroll, and the row number and the
  // group number are the same here.
  EXPECT_TRUE(linear.Scroll->isHidden());
  EXPECT_FALSE(linear.NrEdit->isHidden());
  EXPECT_FALSE(linear.NrDelete->isHidden());
  // LinearGroups gave the south wall one bridge and the roof none. A direction without bridges
  // shows a single space and not a zero.
  EXPECT_EQ(linear.Fasadspec[1]->item(0)->text(), "1");
  EXPECT_EQ(linear.Fasadspec[0]->item(0)->text(), " ");
  // No area group: an empty list with Add alone.
  const UmItegated::FamilyPage& area = w->families[kArea];
  EXPECT_EQ(area.VName->count(), 0);
  // An empty family gives 0 here, while a set without any groups gives -1 for the linear family in
  // the test of the Exist box. Both lie outside the groups, which start at 1.
  EXPECT_EQ(w->SelectedYK, 0);
  EXPECT_FALSE(area.NrAdd->isHidden());
  EXPECT_TRUE(area.NrEdit->isHidden());
  // The summary tab is the one shown.
  EXPECT_EQ(w->VISNINGSDATA->currentIndex(), 3);
  EXPECT_EQ(w->VISNINGSDATA->tabText(1), Text(4135));

  // A click on row 2 of the point list's south column selects it in every point list.
  ClickRow(points.Fasadspec[1], 1);
  EXPECT_EQ(w->SelectedPK, 5);  // 3 + 1 + 1
  EXPECT_EQ(points.VName->currentRow(), 1);
  EXPECT_EQ(points.Fasadspec[4]->currentRow(), 1);
  EXPECT_EQ(w->SelectedLK, 3);
  // The arrow keys: the release copies the list's row to its sisters.
  linear.VUval->setCurrentRow(1);
  // Only the release is sent, so the key itself moves nothing: the row set just before, index 1,
  // is what the handler copies, which makes group 2 current. A key event goes to the list itself,
  // unlike the mouse events, which go to its viewport.
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(linear.VUval, &up);
  EXPECT_EQ(w->SelectedLK, 2);
  EXPECT_EQ(linear.VName->currentRow(), 1);
  EXPECT_EQ(linear.Fasadspec[3]->currentRow(), 1);
  // A release where no row is selected: no current group, nothing else changes.
  linear.VName->clearSelection();
  const QPointF at(4, 4);
  QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(linear.VName->viewport(), &release);
  EXPECT_EQ(w->SelectedLK, 0);
  EXPECT_FALSE(linear.NrEdit->isHidden());
}

// Follows one new group through every stage: the panel, the dialog's list, the pending set of the
// summary and at last the project, checking after each step that the next holder has not changed
// too early.
TEST_F(UmItegatedWindow, ALinearGroupReachesTheSummaryAndItsOkTheProject) {
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  Work().LocalCooldbrige->Exist = 0;
  // Holding the shared pointer keeps the old set alive, so the later comparisons of pointers tell
  // for certain whether the summary still has the same object.
  const std::shared_ptr<UmClass> before = Work().LocalCooldbrige;
  const Integer linearBefore = before->Length_Bridge_Nr();
  // The calculation runs on a copy, so the project's own set stays untouched; the two sums are the
  // base that the result is measured against at the end.
  UmClass project = Um();
  project.IntegratedCalc(0);
  const float southBefore = project.Length_Bridge_Direction_UA(1);
  const float outdoorBefore = project.AllCoolBridge_ToFTemp_UA();
  // Cleared after the set was prepared, so that a true value later on can only come from the
  // dialog's OK.
  appState().Ps_InputTouched = false;

  QPointer<UmItegated> w = OpenFromSummary(summary);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(summary->isEnabled());  // modeless: its caller stays usable
  const UmItegated::FamilyPage& linear = w->families[kLinear];
  const UmItegated::EditPanel& panel = w->panels[kLinear];
  EXPECT_TRUE(panel.panel->isHidden());
  linear.NrAdd->click();
  const Integer g = static_cast<Integer>(linearBefore + 1);
  EXPECT_FALSE(panel.panel->isHidden());
  EXPECT_TRUE(panel.NewData->isChecked());
  EXPECT_EQ(w->SelectedLK, g);
  // A new group is offered with a name made of the text and its number, and with psi and length 1.
  EXPECT_EQ(panel.MM_NameT->text(), Text(4142) + QString::number(g));
  EXPECT_EQ(panel.MM_UvalT->text(), "1");
  EXPECT_EQ(panel.MM_SizeT->text(), "1");
  EXPECT_EQ(panel.MM_FasadeL[1]->text(), Text(4148));
  EXPECT_EQ(panel.MM_FasadeA[1]->text(), Text(4147));
  EXPECT_EQ(panel.MM_UvalA->text(), QString::fromUtf8("[W/°C,m]"));
  panel.MM_NameT->setText(QString::fromUtf8("Balkong"));
  // One figure has a decimal comma and the next a decimal point. Both must be read as decimals, or
  // the product at the end is not 0.6; the list then shows the value with a point.
  panel.MM_UvalT->setText("0,06");
  panel.MM_SizeT->setText("2.5");
  panel.MM_FasadeT[1]->setText("4");
  panel.PointOK->click();
  EXPECT_TRUE(panel.panel->isHidden());
  EXPECT_EQ(linear.Nr->text(), QString::number(g));
  ASSERT_EQ(linear.VName->count(), std::min<int>(g, 17));
  // Beyond 17 groups the list is scrolled and g - 1 is no longer the row of the new group, so the
  // texts are compared only while all groups fit.
  if (g <= 17) {
    EXPECT_EQ(linear.VName->item(g - 1)->text(), QString::fromUtf8("Balkong"));
    EXPECT_EQ(linear.VUval->item(g - 1)->text(), "0.06");
    EXPECT_EQ(linear.Fasadspec[1]->item(g - 1)->text(), "4");
  }
  // Nothing reached the summary yet.
  EXPECT_EQ(Work().LocalCooldbrige, before);
  EXPECT_EQ(before->Length_Bridge_Nr(), linearBefore);
  // Taken before the OK, since the window is gone afterwards and could no longer be asked for its
  // set.
  const std::shared_ptr<UmClass> edited = w->LocalCooldbrige();
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  // The summary holds the dialog's own object, the OK was an edit, the project is unchanged.
  EXPECT_EQ(Work().LocalCooldbrige, edited);
  EXPECT_EQ(Work().LocalCooldbrige->Length_Bridge_Nr(), g);
  EXPECT_EQ(Work().LocalCooldbrige->Exist, 0);
  EXPECT_TRUE(appState().Ps_InputTouched);
  // The dialog's OK neither stores the project nor starts a calculation; both wait for the
  // summary's OK, after which the counter stands at 2.
  EXPECT_EQ(Um().Length_Bridge_Nr(), linearBefore);
  EXPECT_EQ(runs, 0);

  summary->OK->click();
  EXPECT_TRUE(Gone(summary));
  EXPECT_EQ(runs, 2);
  // The name is read by this number next, so the test stops here if the group did not arrive.
  ASSERT_EQ(Um().Length_Bridge_Nr(), g);
  EXPECT_EQ(Um().Length_Bridge_Name(g), "Balkong");
  UmClass after = Um();
  after.IntegratedCalc(0);
  // psi * l * n = 0.06 * 2.5 * 4 = 0.6 W/K more on the south wall and towards outdoors.
  EXPECT_NEAR(after.Length_Bridge_Direction_UA(1) - southBefore, 0.6, 1e-4);
  EXPECT_NEAR(after.AllCoolBridge_ToFTemp_UA() - outdoorBefore, 0.6, 1e-4);
}

TEST_F(UmItegatedWindow, CancelAfterAddKeepsNothing) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  Work().LocalCooldbrige->Exist = 0;
  // A copy of the content and not of the pointer, so that a change made inside the shared set
  // would show up in the comparison.
  const UmClass before = *Work().LocalCooldbrige;
  QPointer<UmItegated> w = OpenFromSummary(summary);
  ASSERT_FALSE(w.isNull());
  // Refers to the set held by the dialog, so it may be read only until the dialog's Cancel below.
  UmClass& working = *w->LocalCooldbrige();
  for (int f : {kLinear, kPoint, kArea}) {
    SCOPED_TRACE(f);
    const Integer n = BridgeGroupCount(working, static_cast<BridgeFamily>(f));
    const int rows = w->families[static_cast<std::size_t>(f)].VName->count();
    w->families[static_cast<std::size_t>(f)].NrAdd->click();
    // isVisibleTo also takes in the parents up to the dialog, where isHidden would see the state
    // of the panel alone.
    EXPECT_TRUE(w->panels[static_cast<std::size_t>(f)].panel->isVisibleTo(w));
    w->panels[static_cast<std::size_t>(f)].PointCancel->click();
    EXPECT_FALSE(w->panels[static_cast<std::size_t>(f)].panel->isVisibleTo(w));
    // Cancelling an Add has to put back three things that belong together: the number of groups,
    // the figure that shows it and the rows of the list.
    EXPECT_EQ(BridgeGroupCount(working, static_cast<BridgeFamily>(f)), n);
    EXPECT_EQ(w->families[static_cast<std::size_t>(f)].Nr->text(), QString::number(n));
    EXPECT_EQ(w->families[static_cast<std::size_t>(f)].VName->count(), rows);
  }
  EXPECT_TRUE(SameThermalBridges(working, before));
  // Add, Cancel, Add again and OK: one group more, with the number the first Add took.
  const Integer n = working.Length_Bridge_Nr();
  w->families[kLinear].NrAdd->click();
  w->panels[kLinear].PointCancel->click();
  w->families[kLinear].NrAdd->click();
  EXPECT_EQ(w->SelectedLK, n + 1);
  w->panels[kLinear].PointOK->click();
  EXPECT_EQ(working.Length_Bridge_Nr(), n + 1);
  EXPECT_EQ(w->families[kLinear].Nr->text(), QString::number(n + 1));
  // The dialog's Cancel leaves the summary's set as it was.
  appState().Ps_InputTouched = false;
  w->Cancel->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_TRUE(SameThermalBridges(*Work().LocalCooldbrige, before));
  EXPECT_FALSE(appState().Ps_InputTouched);
}

// With 20 groups the row in view and the group number differ, so a handler that forgot the scroll
// value would edit or delete the wrong group, for example group 1 in place of group 4.
TEST_F(UmItegatedWindow, DeleteAndEditHitTheGroupTheScrolledRowShows) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  UmClass& set = *Work().LocalCooldbrige;
  set = UmClass();
  set.Exist = 0;
  LinearGroups(set, 20);
  UmItegated* w = OpenFromSummary(summary);
  ASSERT_NE(w, nullptr);
  const UmItegated::FamilyPage& linear = w->families[kLinear];
  ASSERT_FALSE(linear.Scroll->isHidden());
  EXPECT_EQ(linear.Scroll->maximum(), 3);
  // The largest value is 20 - 17 = 3, so the first row in view is group 3 + 0 + 1 = 4 and the last
  // is group 20.
  linear.Scroll->setValue(3);
  EXPECT_EQ(linear.VName->item(0)->text(), "L4");
  EXPECT_TRUE(linear.Numrering->text().startsWith("4\n\r"));
  ClickRow(linear.VName, 0);
  EXPECT_EQ(w->SelectedLK, 4);
  // A double-click on a row of a direction column (its first click selects the row) edits the
  // group of that row.
  ClickRow(linear.Fasadspec[2], 1);
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // The row index 1 stands for group 3 + 1 + 1 = 5. This leaves group 5 current, which is why row
  // 0 is clicked again before Edit is tried.
  QApplication::sendEvent(linear.Fasadspec[2]->viewport(), &twice);
  EXPECT_FALSE(w->panels[kLinear].panel->isHidden());
  EXPECT_EQ(w->SelectedLK, 5);
  EXPECT_EQ(w->panels[kLinear].MM_NameT->text(), "L5");
  w->panels[kLinear].PointCancel->click();
  // Edit opens the panel on group 4.
  ClickRow(linear.VName, 0);
  linear.NrEdit->click();
  EXPECT_FALSE(w->panels[kLinear].panel->isHidden());
  EXPECT_FALSE(w->panels[kLinear].NewData->isChecked());
  EXPECT_EQ(w->panels[kLinear].MM_NameT->text(), "L4");
  EXPECT_EQ(w->panels[kLinear].MM_UvalT->text(), "0.04");
  w->panels[kLinear].PointCancel->click();
  EXPECT_EQ(w->LocalCooldbrige()->Length_Bridge_Nr(), 20);  // an edit's Cancel drops nothing

  // Delete answered No changes nothing; Yes removes group 4 and moves the later ones down.
  ClickRow(linear.VName, 0);
  // The answer must be queued before the click, because the question is asked and answered while
  // the click is being handled.
  boxes.QueueAnswer(vbNo);
  linear.NrDelete->click();
  ASSERT_FALSE(boxes.Records().empty());
  EXPECT_EQ(boxes.Records().back().prompt, popt().Language().Strings(4157) + "4" + popt().Language().Strings(4189) + "L4");
  EXPECT_EQ(boxes.Records().back().buttons, vbYesNo);
  EXPECT_EQ(w->LocalCooldbrige()->Length_Bridge_Nr(), 20);
  boxes.QueueAnswer(vbYes);
  linear.NrDelete->click();
  EXPECT_EQ(w->LocalCooldbrige()->Length_Bridge_Nr(), 19);
  EXPECT_EQ(w->LocalCooldbrige()->Length_Bridge_Name(4), "L5");
  EXPECT_EQ(linear.Nr->text(), "19");
  // The range follows the new count, 19 - 17 = 2. The deletion leaves no row chosen, so Edit is
  // hidden.
  EXPECT_EQ(linear.Scroll->maximum(), 2);
  EXPECT_TRUE(linear.NrEdit->isHidden());

  // With no row chosen Delete and Edit say so and change nothing.
  linear.VName->clearSelection();
  const std::size_t shown = boxes.Records().size();
  // The handlers are called directly, which tries their own check for a missing selection and does
  // not depend on which buttons are shown. Each must add one message, so the two are found at
  // shown and shown + 1.
  w->NrEdit_Click(kLinear);
  w->NrDelete_Click(kLinear);
  ASSERT_EQ(boxes.Records().size(), shown + 2);
  EXPECT_EQ(boxes.Records()[shown].prompt, popt().Language().Strings(4156));
  EXPECT_EQ(boxes.Records()[shown + 1].prompt, popt().Language().Strings(4154));
  EXPECT_TRUE(w->panels[kLinear].panel->isHidden());
  EXPECT_EQ(w->LocalCooldbrige()->Length_Bridge_Nr(), 19);
}

// Here one more holder stands between the dialog and the summary: the set goes first to the roof
// or facade dialog and reaches the pending set only with that dialog's OK.
TEST_F(UmItegatedWindow, TheRoofAndFacadeDialogsHandTheirSetOnWithTheirOk) {
  QPointer<Bygg_kon> summary = OpenSummary();
  ASSERT_FALSE(summary.isNull());
  Work().LocalCooldbrige->Exist = 0;
  const std::shared_ptr<UmClass> pending = Work().LocalCooldbrige;
  const Integer n = pending->Length_Bridge_Nr();
  appState().Ps_InputTouched = false;

  summary->ROOF->click();
  QPointer<Kon_roof> roof = Kon_roof::Loaded();
  ASSERT_FALSE(roof.isNull());
  Settle(roof);
  roof->CooldbrigeChange->click();
  QPointer<UmItegated> w = Opened();
  ASSERT_FALSE(w.isNull());
  w->families[kLinear].NrAdd->click();
  // Direction 0 is the roof, the column this caller edits; the value is read back from the pending
  // set below.
  w->panels[kLinear].MM_FasadeT[0]->setText("10");
  w->panels[kLinear].PointOK->click();
  const std::shared_ptr<UmClass> edited = w->LocalCooldbrige();
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  // The roof holds the set; the summary not yet.
  EXPECT_EQ(roof->LocalCooldbrige(), edited.get());
  EXPECT_EQ(Work().LocalCooldbrige, pending);
  // Handing the set to the roof dialog is not yet an edit. The flag is set only when the roof's
  // own OK passes the changed set on.
  EXPECT_FALSE(appState().Ps_InputTouched);
  roof->ok->click();
  EXPECT_TRUE(Gone(roof));
  ASSERT_EQ(Work().LocalCooldbrige, edited);
  EXPECT_EQ(Work().LocalCooldbrige->Length_Bridge_Nr(), n + 1);
  EXPECT_EQ(Work().LocalCooldbrige->Length_Bridge_NumberPerDirection(0, static_cast<Integer>(n + 1)), 10.0f);
  EXPECT_TRUE(appState().Ps_InputTouched);

  // The roof again: an OK without any change hands back a set that is no edit.
  appState().Ps_InputTouched = false;
  summary->ROOF->click();
  roof = Kon_roof::Loaded();
  ASSERT_FALSE(roof.isNull());
  Settle(roof);
  roof->CooldbrigeChange->click();
  w = Opened();
  ASSERT_FALSE(w.isNull());
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  roof->ok->click();
  EXPECT_TRUE(Gone(roof));
  EXPECT_FALSE(appState().Ps_InputTouched);
  QPointer<Kon_wall> wall;
  // The facade dialog: a deleted group reaches the pending set with the facades' OK.
  summary->FASADER->click();
  wall = Kon_wall::Loaded();
  ASSERT_FALSE(wall.isNull());
  Settle(wall);
  wall->CooldbrigeChange->click();
  w = Opened();
  ASSERT_FALSE(w.isNull());
  // The list opens on its last page, so its last row is the newest group, the one added through
  // the roof. Deleting it brings the count from n + 1 back to n.
  ClickRow(w->families[kLinear].VName, w->families[kLinear].VName->count() - 1);
  boxes.QueueAnswer(vbYes);
  w->families[kLinear].NrDelete->click();
  w->ok->click();
  wall->ok->click();
  EXPECT_TRUE(Gone(wall));
  EXPECT_EQ(Work().LocalCooldbrige->Length_Bridge_Nr(), n);
  EXPECT_TRUE(appState().Ps_InputTouched);
}

TEST_F(UmItegatedWindow, ExistCollapsesTheWindowAndOkStoresTheFlag) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  UmClass& set = *Work().LocalCooldbrige;
  set = UmClass();
  set.Exist = 0;
  LinearGroups(set, 2);
  QPointer<UmItegated> w = OpenFromSummary(summary);
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->Exist->isChecked());
  // Taken before the first collapse, because opening the window again must restore exactly this
  // size.
  const QSize full = w->size();
  EXPECT_FALSE(w->VISNINGSDATA->isHidden());
  w->Exist->click();
  EXPECT_TRUE(w->VISNINGSDATA->isHidden());
  EXPECT_LT(w->width(), full.width() / 2);
  EXPECT_LT(w->height(), full.height() / 4);
  // OK and Cancel move up into the small window.
  EXPECT_LT(w->ok->geometry().bottom(), w->height());
  EXPECT_LT(w->Cancel->geometry().right(), w->width());
  EXPECT_LT(w->ok->x(), w->Cancel->x());
  w->Exist->click();
  EXPECT_FALSE(w->VISNINGSDATA->isHidden());
  EXPECT_EQ(w->size(), full);
  // Checked a third time, so the box is on when OK is pressed and the flag 1 is stored. The two
  // groups stay in the set even though the tabs are hidden.
  w->Exist->click();
  const std::shared_ptr<UmClass> edited = w->LocalCooldbrige();
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Work().LocalCooldbrige, edited);
  EXPECT_EQ(Work().LocalCooldbrige->Exist, 1);
  EXPECT_EQ(Work().LocalCooldbrige->Length_Bridge_Nr(), 2);

  // A set without groups always comes back as already counted.
  *Work().LocalCooldbrige = UmClass();
  Work().LocalCooldbrige->Exist = 0;
  w = OpenFromSummary(summary);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->families[kLinear].VName->count(), 0);
  EXPECT_EQ(w->SelectedLK, -1);
  EXPECT_FALSE(w->Exist->isChecked());
  w->ok->click();
  EXPECT_TRUE(Gone(w));
  // The box was not checked, yet the flag comes back as 1, since the set holds no group in any
  // family.
  EXPECT_EQ(Work().LocalCooldbrige->Exist, 1);
}

TEST_F(UmItegatedWindow, TheHelpDescriptionAndAdministrationPanels) {
  Bygg_kon* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  UmItegated* w = OpenFromSummary(summary);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->TypicalValues->isHidden());
  w->Hints1->click();
  EXPECT_FALSE(w->TypicalValues->isHidden());
  w->Command1->click();
  EXPECT_TRUE(w->TypicalValues->isHidden());
  // Administera lies over Beskrivning; while the administration panel is open the description
  // button is reachable.
  EXPECT_EQ(w->Administera->geometry(), w->DescriptionV->geometry());
  w->Administera->click();
  EXPECT_FALSE(w->Adminstratorpanel->isHidden());
  EXPECT_TRUE(w->Administera->isHidden());
  EXPECT_TRUE(w->rect().contains(w->Adminstratorpanel->geometry()));
  const struct {
    int index;
    Integer text;
  } exports[] = {{0, 4190}, {1, 4191}};
  for (const auto& e : exports) {
    const std::size_t before = boxes.Records().size();
    // The release alone is enough to start the action, so no press is sent. It goes straight to
    // the control, which here receives its own mouse events.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->Export[static_cast<std::size_t>(e.index)], &release);
    ASSERT_EQ(boxes.Records().size(), before + 1);
    EXPECT_EQ(boxes.Records().back().prompt, popt().Language().Strings(e.text));
    EXPECT_EQ(boxes.Records().back().buttons, vbOKOnly);
  }
  w->DescriptionV->click();
  EXPECT_FALSE(w->Descript->isHidden());
  EXPECT_EQ(w->Descript->pos(), QPoint(0, 0));
  w->DescriptCancel->click();
  EXPECT_TRUE(w->Descript->isHidden());
  w->CancelPryrt->click();
  EXPECT_TRUE(w->Adminstratorpanel->isHidden());
  EXPECT_FALSE(w->Administera->isHidden());
  // The summary printout belongs to the summary tab; the input printout is always offered.
  EXPECT_EQ(w->VISNINGSDATA->currentIndex(), 3);
  EXPECT_FALSE(w->UMPrint->isHidden());
  // Tab 1 is the linear family; leaving the summary tab hides its printout button, and returning
  // to it shows the button again.
  w->VISNINGSDATA->setCurrentIndex(1);
  EXPECT_TRUE(w->UMPrint->isHidden());
  EXPECT_FALSE(w->PrinHole->isHidden());
  w->VISNINGSDATA->setCurrentIndex(3);
  EXPECT_FALSE(w->UMPrint->isHidden());
}

TEST_F(UmItegatedWindow, ScreenshotsInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    // The language is loaded before any window of the round is made, and the windows are deleted
    // at the end of the round, so each picture shows windows built in the language of its name.
    LoadLanguage(language);
    Bygg_kon* summary = OpenSummary();
    ASSERT_NE(summary, nullptr);
    UmClass& set = *Work().LocalCooldbrige;
    set.Exist = 0;
    LinearGroups(set, 4);
    // Group 4 is counted per square metre, with 0.05 on the south wall, so the pictures show this
    // kind of count beside the plain numbers of groups 1 to 3.
    set.SetLength_Bridge_Meas(4, kBridgeCountPerSquareM);
    set.SetLength_Bridge_NumberPerDirection(1, 4, 0.05f);
    set.SetPoint_Bridge_Nr(2);
    summary->ROOF->click();
    Kon_roof* roof = Kon_roof::Loaded();
    ASSERT_NE(roof, nullptr);
    Settle(roof);
    roof->CooldbrigeChange->click();
    UmItegated* w = Opened();
    ASSERT_NE(w, nullptr);
    for (int tab = 0; tab < 3; ++tab) {
      w->VISNINGSDATA->setCurrentIndex(tab);
      EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("UmItegated_tab%1_%2.png").arg(tab).arg(language))));
    }
    // The loop ended on tab 2, so the linear tab is brought back before its edit panel is opened
    // for the picture.
    w->VISNINGSDATA->setCurrentIndex(1);
    w->families[kLinear].NrAdd->click();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("UmItegated_LengthSc_%1.png").arg(language))));
    w->panels[kLinear].PointCancel->click();
    w->Hints1->click();
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("UmItegated_TypicalValues_%1.png").arg(language))));
    w->Command1->click();
    if (std::string(language) == "english") {
      EXPECT_EQ(w->windowTitle(), "Thermal bridges");
      EXPECT_EQ(w->VISNINGSDATA->tabText(1), "Linear thermal bridges");
      EXPECT_EQ(w->families[kLinear].NrAdd->text(), "Add");
      EXPECT_EQ(w->Hints1->text(), "Typical values of thermal bridges");
    }
    // Deleted from the dialog outwards to the summary. These are plain pointers, used no more
    // after this, and the next round opens its own windows.
    delete w;
    delete roof;
    delete summary;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qn7::gui
