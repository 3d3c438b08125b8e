// The standard-use dialog on a map-backed form: which frame and boxes each building type shows,
// how typed numbers are stored into the working copy, and what OK and Cancel leave behind.
#include "dialogs/regulation/ben_options_dialog.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// Tests the standard-use dialog, which edits a working copy of a BEN_Class and writes it back to
// the target only in ok_Click. Open binds the target and then fills the form. Choose and the two
// Type helpers set a control and call its handler, which updates the copy and, for the building
// type, the visible frame. Each test compares three places: the form, the copy and the target. The
// project's change time matters only when the target is the project's own object.
class BenOptionsDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (const char* name : {"BType", "BenVariant"}) form.Add(name, "ComboBox");
    for (const char* name : {"AntalLägenheter_Frame", "Areafördelning_Frame"}) form.Add(name, "Frame");
    for (int i = 0; i <= 5; ++i) form.Add("AntalLägenheter", "TextBox", i);
    for (int i = 0; i <= 4; ++i) {
      form.Add("AreaAndel", "TextBox", i);
      // The labels start with a text that no building type uses, so a part name found later must
      // have been written by the dialog.
      form.Add("Areaandel_Label", "Label", i).caption = "Noll";
    }
    appState().Pl_InputChanged = false;
  }
  // Starts with a new dialog, so nothing typed before survives. The target has to be set before
  // Form_Load, which shows its values, and it must outlive the dialog's use because ok_Click
  // writes to it.
  void Open(BEN_Class& target) {
    dialog = BEN_Options_Dialog{};
    dialog.SetBenClass(target);
    dialog.Form_Load(form);
  }
  void Choose(int type) {
    form.SetListIndex("BType", type);
    dialog.BType_Click(form);
  }
  void TypeFlats(int i, const std::string& text) {
    form.SetText(ControlId("AntalLägenheter", i), text);
    dialog.AntalLägenheter_Change(form, static_cast<Integer>(i));
  }
  void TypeShare(int i, const std::string& text) {
    form.SetText(ControlId("AreaAndel", i), text);
    dialog.AreaAndel_Change(form, static_cast<Integer>(i));
  }
  bool Shown(const ControlId& id) const { return form.Visible(id); }
  double Stamp() const { return Pv().Pv_ChangeTime; }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormAccess form{kBenOptionsFormName};
  BEN_Options_Dialog dialog;
};

TEST_F(BenOptionsDialogTest, EachTypeShowsItsFrameAndPartNames) {
  struct Case {
    int type;
    bool flats, shares, fourth;
    const char* part1;
    const char* part3;
  };
  BEN_Class target;
  Open(target);
  // The table runs on one open dialog. Type 5 comes before 4 and 6, so the fourth part is first
  // shown and then has to be hidden again, and the names of the first and third part have to be
  // replaced.
  for (const Case& c : {Case{0, false, false, true, "Noll", "Noll"}, Case{1, true, false, true, "Noll", "Noll"},
                        Case{2, true, false, true, "Noll", "Noll"}, Case{3, false, false, true, "Noll", "Noll"},
                        Case{5, false, true, true, "Kök och matsal", "Klassrum,grupprum m.m."},
                        Case{4, false, true, false, "Kök", "Övriga utr., teknikrum, förråd m.m."},
                        Case{6, false, true, false, "Undervisning och tillhörande utrymmen",
                             "Övriga utr., teknikrum, förråd m.m."}}) {
    Choose(c.type);
    EXPECT_EQ(dialog.WorkingCopy().ByggnadsIndex, c.type);
    EXPECT_EQ(Shown("AntalLägenheter_Frame"), c.flats) << c.type;
    EXPECT_EQ(Shown("Areafördelning_Frame"), c.shares) << c.type;
    // Part names are compared only for types that show the shares. For the others the labels lie
    // in a hidden frame, and their table texts are not read.
    if (c.shares) {
      EXPECT_EQ(Shown(ControlId("AreaAndel", 4)), c.fourth) << c.type;
      EXPECT_EQ(Shown(ControlId("Areaandel_Label", 4)), c.fourth) << c.type;
      EXPECT_EQ(form.Caption(ControlId("Areaandel_Label", 1)), c.part1) << c.type;
      EXPECT_EQ(form.Caption(ControlId("Areaandel_Label", 3)), c.part3) << c.type;
    }
  }
  // Going back to type 5 brings the fourth part into use again, with its own name.
  Choose(5);
  EXPECT_EQ(form.Caption(ControlId("Areaandel_Label", 4)), "Övriga utr., teknikrum, förråd m.m.");
}

TEST_F(BenOptionsDialogTest, LoadShowsTheTargetsValuesAndType) {
  BEN_Class target;
  target.ByggnadsIndex = 2;
  target.AntalLägenheter(3) = 12.5f;
  // Type 2 hides the shares, yet their boxes must be filled, because a later change of type shows
  // them without a new load.
  target.AndelArea(2) = 40;
  Open(target);
  EXPECT_EQ(form.ListCount("BType"), 7);
  EXPECT_EQ(form.List("BType", 6), "Högskolor o Universitet");
  EXPECT_EQ(form.ListIndex("BType"), 2);
  EXPECT_EQ(form.ListCount("BenVariant"), 1);
  EXPECT_EQ(form.List("BenVariant", 0), "1.0");
  EXPECT_EQ(form.ListIndex("BenVariant"), 0);
  EXPECT_EQ(form.Text(ControlId("AntalLägenheter", 3)), "12.5");
  EXPECT_EQ(form.Text(ControlId("AreaAndel", 2)), "40");
  EXPECT_TRUE(Shown("AntalLägenheter_Frame"));
  EXPECT_FALSE(Shown("Areafördelning_Frame"));
}

TEST_F(BenOptionsDialogTest, TypedTextIsStoredAtOnceAsTheNumberItBeginsWith) {
  struct Case {
    const char* text;
    Single stored;
  };
  BEN_Class target;
  // Starts at 7, which is none of the expected results, so a stored 0 shows that the text was
  // really taken. It also shows at the end that the target was not touched.
  target.AntalLägenheter(1) = 7;
  target.AndelArea(1) = 7;
  Open(target);
  // Comma and point both work as the decimal sign, text after the number is ignored (" 12 st"
  // gives 12), and text without a leading number gives 0. There is no range check: -4 and a share
  // of 150 are stored as typed. 1e39 is beyond what a Single can hold and becomes its largest
  // value.
  for (const Case& c : {Case{"3", 3.0f}, Case{"2,5", 2.5f}, Case{"2.5", 2.5f}, Case{"", 0.0f}, Case{"-4", -4.0f},
                        Case{"abc", 0.0f}, Case{" 12 st", 12.0f}, Case{"150", 150.0f},
                        Case{"1e39", std::numeric_limits<Single>::max()}}) {
    TypeFlats(1, c.text);
    TypeShare(1, c.text);
    EXPECT_EQ(dialog.WorkingCopy().AntalLägenheter(1), c.stored) << c.text;
    EXPECT_EQ(dialog.WorkingCopy().AndelArea(1), c.stored) << c.text;
  }
  EXPECT_EQ(target.AntalLägenheter(1), 7.0f);
  EXPECT_EQ(target.AndelArea(1), 7.0f);
}

TEST_F(BenOptionsDialogTest, HiddenValuesStayAndOkCopiesThemAll) {
  BEN_Class target;
  Open(target);
  Choose(5);
  TypeShare(4, "25");
  // The two shares are typed under type 5. The type changes that follow hide first the frame and
  // then the fourth box, and neither may clear the values.
  TypeShare(1, "75");
  Choose(2);
  TypeFlats(2, "3");
  Choose(4);
  EXPECT_FALSE(Shown(ControlId("AreaAndel", 4)));
  Choose(3);
  // The final type 3 shows neither frame. OK still copies flats and shares, so a user who returns
  // to another type finds the old numbers.
  EXPECT_TRUE(dialog.ok_Click());
  EXPECT_EQ(target.ByggnadsIndex, 3);
  EXPECT_EQ(target.AndelArea(4), 25.0f);
  EXPECT_EQ(target.AndelArea(1), 75.0f);
  EXPECT_EQ(target.AntalLägenheter(2), 3.0f);
}

TEST_F(BenOptionsDialogTest, WithoutOkTheTargetStaysAndReopeningShowsIt) {
  BEN_Class target;
  target.ByggnadsIndex = 1;
  target.AntalLägenheter(2) = 4;
  Open(target);
  Choose(6);
  // Under type 6 the flats are hidden, but the handler stores the number all the same. This gives
  // the copy a value that must not reach the target.
  TypeFlats(2, "9");
  TypeShare(3, "50");
  // Cancel: the window goes, the target was never touched.
  EXPECT_EQ(target.ByggnadsIndex, 1);
  EXPECT_EQ(target.AntalLägenheter(2), 4.0f);
  EXPECT_EQ(target.AndelArea(3), 0.0f);
  // Opening again takes the values from the target, so the 4 is shown and not the abandoned 9.
  Open(target);
  EXPECT_EQ(form.ListIndex("BType"), 1);
  EXPECT_EQ(form.Text(ControlId("AntalLägenheter", 2)), "4");
  EXPECT_EQ(form.Text(ControlId("AreaAndel", 3)), "0");
}

TEST_F(BenOptionsDialogTest, FillingTheWindowStoresNothing) {
  BEN_Class target;
  // One third has no exact short text. If filling the box led to storing its text, the copy would
  // get a rounded number, and the exact comparison at the end would fail.
  target.AntalLägenheter(4) = 1.0f / 3.0f;
  dialog.SetBenClass(target);
  // Passes Change events on to the dialog as a real form does, so texts set during Form_Load reach
  // the handler. The other tests call the handlers by hand and would not notice this.
  form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
    if (event == "Change" && name == "AntalLägenheter") dialog.AntalLägenheter_Change(form, static_cast<Integer>(index));
  });
  dialog.Form_Load(form);
  form.SetEventHandler({});
  EXPECT_EQ(dialog.WorkingCopy().AntalLägenheter(4), 1.0f / 3.0f);
}

TEST_F(BenOptionsDialogTest, OkMarksTheProjectOnlyWhenItChangedTheProjectsStandardUse) {
  // A reference, so the dialog works on the project's own object. A copy would be treated like the
  // separate object tested below and never mark the project.
  BEN_Class& project = RegulationCheck().BEN;
  const double before = Stamp();
  Open(project);
  EXPECT_FALSE(dialog.ok_Click());
  EXPECT_EQ(Stamp(), before);

  BEN_Class other;
  Open(other);
  TypeFlats(1, "2");
  // The result says that the target changed, not that the project did: true here, with the change
  // time untouched.
  EXPECT_TRUE(dialog.ok_Click());
  EXPECT_EQ(Stamp(), before);

  Open(project);
  Choose(2);
  TypeFlats(1, "2");
  EXPECT_TRUE(dialog.ok_Click());
  EXPECT_NE(Stamp(), before);
  EXPECT_EQ(project.AntalLägenheter(1), 2.0f);
}

}  // namespace
}  // namespace qn7
