// The slab-on-ground calculator on the office type building: opened from the main menu with the
// slab record's values and the worked result, the U-value mode, typed inputs and boxes whose
// text is no number, Cancel keeping the inputs for the next opening, a result without a value
// refused, the result into the building input (changed and run), into the ground dialog that
// opened it (both roles) and into the open ground dialog, and screenshots in both languages.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/main_window_rules.h"
#include "gui/shots.h"
#include "app/menu_commands.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/kon_base.h"
#include "gui/dialogs/building/uvalplatta.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/uval_base_type.h"
#include "model/input/field_ranges.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "storage/change_stamp.h"
#include "storage/project_open.h"
#include "support/mistyped_numbers.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// Fixture for the slab calculator tests. Each test starts from the office building with a freshly
// initialized slab record, and the two U-value slots at index 2 hold different markers (0.05 in
// Bv_Base, 0.07 in Bvtt_Base), so a write to either one can be told apart. The change stamp starts
// as unedited, and together with the run counter it shows whether a test touched the building.
class SlabCalculatorWindow : public test::SummaryWindowTest {
 protected:
  // The base SetUp comes first because OpenOffice and the records build on it; the markers are
  // written after the building is opened, so that opening it cannot overwrite them.
  // ASSERT_NO_FATAL_FAILURE is needed because an ASSERT inside OpenOffice only leaves that
  // function, and the rest of SetUp would go on without a building.
  void SetUp() override {
    SummaryWindowTest::SetUp();
    buildingWindowLinks().ShowUmItegated = nullptr;
    LoadLanguage("svenska");
    ASSERT_NO_FATAL_FAILURE(OpenOffice());
    popt().UvalBase().Initialize();
    Bv().Bv_Base[2] = 0.05f;
    Work().Bvtt_Base[2] = 0.07f;
    Pv().Pv_ChangeTime = kUneditedChangeTime;
    RegisterWindowMenuCommands();
    boxes.Clear();
  }
  // Windows left open by a test that stopped at an ASSERT are destroyed here, before the base
  // class takes its own state down; otherwise Loaded() could hand the next test an old window.
  void TearDown() override {
    // topLevelWidgets() returns its list by value, so deleting a window does not alter the list
    // being walked.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<Uvalplatta*>(w) != nullptr || qobject_cast<Kon_base*>(w) != nullptr) delete w;
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    // No event loop runs between tests, so objects scheduled with deleteLater would stay alive;
    // sending the DeferredDelete events destroys them now.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterMenuCommand("MNUEdit_UcalcBase", nullptr);
    SummaryWindowTest::TearDown();
  }
  // Runs the registered menu command, lets pending events through and returns the loaded window.
  // The EXPECTs do not stop the test and the result can be null, so each caller checks the pointer
  // before using it.
  static Uvalplatta* FromMenu() {
    EXPECT_NE(FindMenuCommand("MNUEdit_UcalcBase"), nullptr);
    EXPECT_TRUE(RunMenuCommand("MNUEdit_UcalcBase"));
    QApplication::processEvents();
    return Uvalplatta::Loaded();
  }
  // The ground dialog as the construction summary's button opens it.
  Kon_base* OpenGround(bool extended) {
    // The root folder is pointed at the scratch folder before the dialog opens, because the marker
    // file in it decides which form appears: with the marker Kon_base_2, without it Kon_base.
    popt().SROOTDIR = folder_.path().string();
    const fs::path marker = folder_.path() / "Exploreing_qn7.txt";
    if (extended) {
      // The temporary stream is destroyed at the end of this statement, so the file is written and
      // closed before the menu command runs.
      std::ofstream(marker) << "x";
    } else {
      // Removing a file that is not there is no error for fs::remove, so this also works when no
      // extended dialog was opened before.
      fs::remove(marker);
    }
    EXPECT_TRUE(RunMenuCommand("MNUBuilding_kon"));
    Bygg_kon* summary = Bygg_kon::Loaded();
    if (summary == nullptr) return nullptr;
    Settle(summary);
    // The ground dialog is reached through the summary's floor button, not created directly, so it
    // gets the same setup as in the program. A null result means it did not open.
    summary->BFLOOR->click();
    Kon_base* ground = Kon_base::Loaded();
    if (ground != nullptr) Settle(ground);
    return ground;
  }

  // Keeps the Swedish number signs in force for the fixture's whole lifetime, SetUp and TearDown
  // included; the expected texts such as "0,50400" depend on the decimal comma.
  ScopedLocaleSigns swedish_{swedishLocaleSigns()};
};

TEST_F(SlabCalculatorWindow, TheMenuItemOpensItWithTheRecordAndTheWorkedResult) {
  // A QPointer turns null when the window is destroyed, so a test can ask whether the window has
  // gone without touching freed memory.
  QPointer<Uvalplatta> w = FromMenu();
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), "Beräkning av U-värde för platta på mark");
  EXPECT_EQ(w->Mode, 0);
  EXPECT_FALSE(w->HasSender);
  EXPECT_EQ(w->golvyta->text(), "234");
  EXPECT_EQ(w->golvomkrets->text(), "100");
  EXPECT_EQ(w->ri->text(), "0,13");
  EXPECT_EQ(w->ry->text(), "0");
  EXPECT_TRUE(w->lamda[1]->isChecked());
  EXPECT_TRUE(w->Rfval[1]->isChecked());
  EXPECT_TRUE(w->Rfinval[0]->isChecked());
  // B' = 2*234/100 = 4.68; Rf + Ri + Ry = 1.13, Uf = 0.88; dt = 2.3*1.13 = 2.599 < B': U 0.50400.
  EXPECT_EQ(w->Bprim->text(), "4,68");
  EXPECT_EQ(w->u->text(), "0,88");
  EXPECT_EQ(w->dv->text(), "2,60");
  EXPECT_EQ(w->Uval->text(), "0,50400");
  // Resistances given: Uf is the window's own; its label has the resistance mode's caption.
  EXPECT_FALSE(w->u->isEnabled());
  EXPECT_TRUE(w->ri->isEnabled());
  EXPECT_TRUE(w->Rfval[2]->isEnabled());
  EXPECT_EQ(w->Label27->text(), Text(3206));
  EXPECT_FALSE(Text(3206).startsWith('|'));
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// Goes through the real main window and its QAction, where the other tests run the command by
// name.
TEST_F(SlabCalculatorWindow, TheMainWindowsItemIsEnabledAndOpensIt) {
  {
    Grunden window;
    QtFormAccess form(&window);
    EXPECT_TRUE(form.Enabled("MNUEdit_UcalcBase"));
    auto* item = qobject_cast<QAction*>(form.FindControl("MNUEdit_UcalcBase"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    QApplication::processEvents();
    QPointer<Uvalplatta> w = Uvalplatta::Loaded();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->Uval->text(), "0,50400");
    w->cancel->click();
    EXPECT_TRUE(Gone(w));
  }
  // The hooks are shared state that outlives the test, so they are put back to defaults, and only
  // after the block above has destroyed the main window.
  mainWindowHooks() = MainWindowHooks{};
}

TEST_F(SlabCalculatorWindow, TheUValueModeReadsTheTypedUfAndANonNumberKeepsTheLastNumber) {
  Uvalplatta* w = FromMenu();
  ASSERT_NE(w, nullptr);
  w->Rfinval[1]->click();
  EXPECT_TRUE(w->u->isEnabled());
  EXPECT_FALSE(w->ri->isEnabled());
  EXPECT_FALSE(w->ry->isEnabled());
  EXPECT_FALSE(w->rf->isEnabled());
  EXPECT_FALSE(w->Rfval[0]->isEnabled());
  EXPECT_EQ(w->Label27->text(), "Uf = Grundkonstruktionens U-värde exklusive markens värmemotstånd");
  // dt = 2.3/1 = 2.30; U = 4.6/17.002688*ln(7.392473) = 0.54122.
  w->u->setText("1");
  EXPECT_EQ(w->dv->text(), "2,30");
  EXPECT_EQ(w->Uval->text(), "0,54122");
  // Emptied while typing, or letters: the last number stands.
  for (const char* none : {"", "-", "x"}) {
    w->u->setText(QString::fromUtf8(none));
    EXPECT_EQ(w->Uval->text(), "0,54122") << none;
  }
  // Back to the resistances: the Uf box is written again.
  w->Rfinval[0]->click();
  EXPECT_EQ(w->u->text(), "0,88");
  EXPECT_EQ(w->Uval->text(), "0,50400");
}

// Cancel gives up the result but not the inputs: they go into the slab record, while the
// building's U-value, the change stamp and the run counter stay as they were.
TEST_F(SlabCalculatorWindow, CancelKeepsTheEditedInputsForTheNextOpening) {
  QPointer<Uvalplatta> w = FromMenu();
  ASSERT_FALSE(w.isNull());
  w->golvyta->setText("100");
  w->golvomkrets->setText("40");
  w->lamda[0]->click();
  w->Rfval[2]->click();
  // B' = 200/40 = 5; dt = 1.4*(3.9 + 0.13) = 5.642 >= B': U = 1.4/(0.457*5 + 5.642) = 0.17661.
  EXPECT_EQ(w->Bprim->text(), "5,00");
  EXPECT_EQ(w->dv->text(), "5,64");
  EXPECT_EQ(w->Uval->text(), "0,17661");
  // An emptied perimeter is no number, so the 40 typed before still counts and B' stays 200/40 =
  // 5,00.
  w->golvomkrets->setText("");
  EXPECT_EQ(w->Bprim->text(), "5,00");
  w->cancel->click();
  EXPECT_TRUE(Gone(w));
  const UvalBaseType& record = popt().UvalBase();
  EXPECT_EQ(record.golvyta, 100.0f);
  EXPECT_EQ(record.golvomkrets, 40.0f);  // the emptied box kept its number
  EXPECT_EQ(record.lamda, 0);
  EXPECT_EQ(record.Rfval, 2);
  EXPECT_EQ(record.Rfinval, 0);
  // The record takes Uf as the box shows it, rounded to two decimals: 1/4.03 is about 0.2481, yet
  // 0.25 is stored.
  EXPECT_FLOAT_EQ(record.u, 0.25f);  // 1/4.03 shown "0,25"
  EXPECT_EQ(Bv().Bv_Base[2], 0.05f);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);

  // The second opening reads the record that Cancel wrote, so the perimeter shows 40 and not the
  // emptied box.
  w = FromMenu();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->golvomkrets->text(), "40");
  EXPECT_TRUE(w->lamda[0]->isChecked());
  EXPECT_TRUE(w->Rfval[2]->isChecked());
  EXPECT_EQ(w->Uval->text(), "0,17661");
}

TEST_F(SlabCalculatorWindow, AStoredIndexOfTenOrMoreChoosesNoOption) {
  popt().UvalBase().lamda = 10;
  popt().UvalBase().Rfval = 12;
  Uvalplatta* w = FromMenu();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(w->lamda[static_cast<std::size_t>(i)]->isChecked()) << i;
    EXPECT_FALSE(w->Rfval[static_cast<std::size_t>(i)]->isChecked()) << i;
  }
  // lambda 0 and Rf 0: Uf = 1/0.13 = 7.69, dt = 0, x = 0 has no logarithm: U 0.
  EXPECT_EQ(w->u->text(), "7,69");
  EXPECT_EQ(w->dv->text(), "0,00");
  EXPECT_EQ(w->Uval->text(), "0,00000");
  // With no option chosen there is no button to take an index from, and closing leaves the stored
  // 10 and 12 unchanged.
  w->cancel->click();
  EXPECT_EQ(popt().UvalBase().lamda, 10);
  EXPECT_EQ(popt().UvalBase().Rfval, 12);
}

TEST_F(SlabCalculatorWindow, AResultWithoutAValueIsRefusedAndTheWindowStays) {
  QPointer<Uvalplatta> w = FromMenu();
  ASSERT_FALSE(w.isNull());
  w->Rfinval[1]->click();
  w->u->setText("0");
  // dt = 0 < B' = 4.68: no logarithm, U 0.
  EXPECT_EQ(w->dv->text(), "0,00");
  EXPECT_EQ(w->Uval->text(), "0,00000");
  w->store->click();
  // An ASSERT, since the next line indexes the first prompt and would read outside an empty list.
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], Text(9110).toStdString());
  EXPECT_FALSE(Gone(w));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Bv().Bv_Base[2], 0.05f);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);
}

TEST_F(SlabCalculatorWindow, FromTheMenuTheResultGoesIntoTheBuildingInputWhichRuns) {
  QPointer<Uvalplatta> w = FromMenu();
  ASSERT_FALSE(w.isNull());
  w->store->click();
  EXPECT_TRUE(Gone(w));
  // The unrounded result is about 0.504004, further from 0.504 than EXPECT_FLOAT_EQ tolerates, so
  // this holds only when the number stored is the one shown with five decimals. Bvtt_Base keeps
  // its marker: without a ground dialog the result goes straight into the building input.
  EXPECT_FLOAT_EQ(Bv().Bv_Base[2], 0.504f);
  EXPECT_EQ(Work().Bvtt_Base[2], 0.07f);
  EXPECT_NE(Pv().Pv_ChangeTime, kUneditedChangeTime);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// A box typed with no number, or one outside its range, in either language: the store is
// refused with one message naming the box, its unit and its range, the window stays open with
// the box selected and the building keeps its U-value. One and a half, in either decimal sign,
// is stored with the record.
TEST_F(SlabCalculatorWindow, ABoxTypedOutsideItsRangeIsRefusedAndTheBuildingKeepsItsUValue) {
  // One input box under test: how to find it in an open window, which range applies, a text below
  // that range, and how to read its number back from the slab record after storing.
  struct Row {
    const char* name;
    std::function<QLineEdit*(Uvalplatta*)> box;
    RangedField field;
    const char* below;
    std::function<float()> stored;
  };
  // For the perimeter, zero itself must be refused, because B' = 2*area/perimeter divides by it.
  const Row rows[] = {
      {"floor area", [](Uvalplatta* w) { return w->golvyta; }, RangedField::SlabArea, "-1",
       [] { return popt().UvalBase().golvyta; }},
      {"perimeter", [](Uvalplatta* w) { return w->golvomkrets; }, RangedField::SlabPerimeter, "0",
       [] { return popt().UvalBase().golvomkrets; }},
      {"inner surface", [](Uvalplatta* w) { return w->ri; }, RangedField::InnerSurfaceResistance, "-0,1",
       [] { return popt().UvalBase().ri; }},
  };
  for (const char* language : {"svenska", "english"}) {
    const bool swedish = std::string(language) == "svenska";
    // Language texts, locale signs and SDECIMAL are switched together, so that captions, parsing
    // and shown numbers agree. This inner guard lasts for one language pass, inside the fixture's
    // Swedish one.
    const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
    LoadLanguage(language);
    popt().SDECIMAL = swedish ? "," : ".";
    for (const Row& row : rows) {
      for (const test::MistypedNumber& t : test::kMistypedNumbers) {
        // An entry in the shared table without a text of its own stands for "below the range", and
        // that text differs from box to box.
        const std::string text = t.text == nullptr ? row.below : t.text;
        SCOPED_TRACE(std::string(language) + ", " + row.name + ", " + t.what + " '" + text + "'");
        // SetUp runs once for the whole table, so each case resets the record, the marker, the run
        // counter and the message boxes itself. The record matters most: both storing and Cancel
        // leave the previous case's inputs in it.
        popt().UvalBase().Initialize();
        Bv().Bv_Base[2] = 0.05f;
        runs = 0;
        boxes.Clear();
        QPointer<Uvalplatta> w = FromMenu();
        ASSERT_FALSE(w.isNull());
        QLineEdit* box = row.box(w);
        box->setText(QString::fromStdString(text));
        w->store->click();
        if (t.stored) {
          EXPECT_TRUE(Gone(w));
          EXPECT_FLOAT_EQ(row.stored(), 1.5f);
          EXPECT_EQ(runs, 1);
          // The window is gone after a successful store, so the checks below, which dereference
          // it, must be skipped.
          continue;
        }
        ASSERT_FALSE(Gone(w));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->focusWidget(), box);
        EXPECT_EQ(box->text().toStdString(), text);
        EXPECT_EQ(Bv().Bv_Base[2], 0.05f);
        EXPECT_EQ(runs, 0);
        ASSERT_EQ(boxes.Prompts().size(), 1u);
        const std::string prompt = boxes.Prompts().back();
        // rfind with start position 0 can match only at the beginning, so this checks that the
        // message opens with the box's name.
        EXPECT_EQ(prompt.rfind(Text(RangeOf(row.field).nameText).toStdString() + ":\n", 0), 0u) << prompt;
        EXPECT_NE(prompt.find(AllowedRangeText(RangeOf(row.field))), std::string::npos) << prompt;
        // Closes the refused window so that the next case opens a new one, filled from the reset
        // record.
        w->cancel->click();
      }
    }
  }
}

TEST_F(SlabCalculatorWindow, FromTheGroundDialogTheResultGoesIntoItsUValueBox) {
  QPointer<Kon_base> ground = OpenGround(false);
  ASSERT_FALSE(ground.isNull());
  ASSERT_EQ(ground->objectName(), "Kon_base");
  // Bit 0 of the record's Mode is set while the ground dialog is open; the calculator reads it to
  // know that a dialog can receive the result.
  EXPECT_EQ(popt().UvalBase().Mode & 1, 1);
  // Taken before the calculator opens, so the later comparisons show that only the U-value box,
  // index 2, was written.
  const QString area = ground->bvarde[0]->text();
  const Single pending = Work().Bvtt_Base[2];
  ground->uvalbestam[0]->click();
  QPointer<Uvalplatta> w = Uvalplatta::Loaded();
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->Mode, 1);
  EXPECT_EQ(w->SenderForm.data(), ground.data());
  EXPECT_FALSE(w->isModal());
  w->store->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(ground->bvarde[2]->text(), "0,50400");
  EXPECT_EQ(ground->bvarde[0]->text(), area);
  // The ground dialog's own OK takes it over: nothing else changed, nothing ran.
  EXPECT_EQ(Work().Bvtt_Base[2], pending);
  EXPECT_EQ(Bv().Bv_Base[2], 0.05f);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(Pv().Pv_ChangeTime, kUneditedChangeTime);

  // Opened from the menu while the ground dialog is open: no sender, but the dialog's bit.
  ground->bvarde[2]->setText("1");
  w = FromMenu();
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->HasSender);
  w->store->click();
  EXPECT_EQ(ground->bvarde[2]->text(), "0,50400");
  EXPECT_EQ(Bv().Bv_Base[2], 0.05f);
  EXPECT_EQ(runs, 0);
}

TEST_F(SlabCalculatorWindow, TheExtendedGroundDialogGetsTheResultInTheSlabAndTheGroundRow) {
  QPointer<Kon_base> ground = OpenGround(true);
  ASSERT_FALSE(ground.isNull());
  ASSERT_EQ(ground->objectName(), "Kon_base_2");
  ground->Groundconstruction_UpperWall->setChecked(true);
  ground->Groundconstruction_LowerWall->setChecked(true);
  // Both rows get values different from the result, so it is visible which was written: index 5 is
  // replaced, index 8 keeps 0,3.
  ground->bvarde[8]->setText("0,3");
  ground->bvarde[5]->setText("0,2");
  // The second button stands with the ground row it serves.
  ASSERT_TRUE(ground->uvalbestam[1]->isVisible());
  EXPECT_EQ(ground->uvalbestam[1]->y(), ground->bvarde[5]->y());
  EXPECT_NE(ground->uvalbestam[1]->y(), ground->bvarde[8]->y());
  ground->uvalbestam[1]->click();
  Uvalplatta* w = Uvalplatta::Loaded();
  ASSERT_NE(w, nullptr);
  w->store->click();
  EXPECT_EQ(ground->bvarde[2]->text(), "0,50400");
  EXPECT_EQ(ground->bvarde[5]->text(), "0,50400");
  // The cellar walls towards outdoor air keep their own U-value.
  EXPECT_EQ(ground->bvarde[8]->text(), "0,3");
  EXPECT_EQ(runs, 0);
}

TEST_F(SlabCalculatorWindow, ASenderClosedMeanwhileReceivesNothingAndTheBuildingStays) {
  QPointer<Kon_base> ground = OpenGround(false);
  ASSERT_FALSE(ground.isNull());
  const Single pending = Work().Bvtt_Base[2];
  ground->uvalbestam[0]->click();
  QPointer<Uvalplatta> w = Uvalplatta::Loaded();
  ASSERT_FALSE(w.isNull());
  // The calculator outlives the dialog that opened it. A sender that has vanished is not the same
  // as an opening from the menu: there the result would go into Bv_Base[2] and start a run, here
  // it is dropped.
  delete ground.data();
  w->store->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Bv().Bv_Base[2], 0.05f);
  EXPECT_EQ(Work().Bvtt_Base[2], pending);
  EXPECT_EQ(runs, 0);
}

TEST_F(SlabCalculatorWindow, TheConstructionListReceivesTheShownTextThroughItsSetter) {
  QWidget list;
  // The receiver is picked by the sender's object name, so a plain QWidget with this name is
  // enough to take the place of the construction list.
  list.setObjectName("ConstructSpec");
  QWidget* received = nullptr;
  std::string text;
  // The lambda refers to local variables of this test, so the link is cleared below before they go
  // out of scope.
  uvalplattaLinks().ConstructSpecSetUVal = [&](QWidget* sender, const std::string& t) {
    received = sender;
    text = t;
  };
  QPointer<Uvalplatta> w = Uvalplatta::Show(&list, 0, 4, false);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->SenderIndex, 4);
  w->store->click();
  uvalplattaLinks().ConstructSpecSetUVal = nullptr;
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(received, &list);
  // The setter gets the displayed text, decimal comma and all five decimals included, not a
  // number.
  EXPECT_EQ(text, "0,50400");
  EXPECT_EQ(Bv().Bv_Base[2], 0.05f);
  EXPECT_EQ(runs, 0);
  // A sender of another name receives nothing, nor does the building.
  QWidget other;
  other.setObjectName("Kon_roof");
  w = Uvalplatta::Show(&other, 0, 0, false);
  ASSERT_FALSE(w.isNull());
  w->store->click();
  EXPECT_TRUE(Gone(w));
  EXPECT_EQ(Bv().Bv_Base[2], 0.05f);
  EXPECT_EQ(runs, 0);
}

// Only the language texts change between the passes; the fixture's Swedish number signs stay in
// force, so the English pictures show decimal commas too.
TEST_F(SlabCalculatorWindow, ScreenshotsInSwedishAndEnglish) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    Uvalplatta* w = FromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Uvalplatta_%1.png").arg(language))));
    w->Rfinval[1]->click();
    EXPECT_EQ(w->Label27->text(), Text(3174));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("Uvalplatta_ugiven_%1.png").arg(language))));
    // Taken before the click, because w is a plain pointer and would dangle once Cancel has
    // destroyed the window.
    QPointer<Uvalplatta> closing = w;
    w->cancel->click();
    EXPECT_TRUE(Gone(closing));
  }
}

}  // namespace
}  // namespace qn7::gui
