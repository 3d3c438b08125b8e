/*
 * Checks a form kept in memory whose controls are reached by name, or by name and index in a
 * control array. Reads and writes go through the form, which raises a numbered error for a missing
 * control, a property the kind lacks or a value out of range. Changes are logged as events and
 * also passed to a handler if one is set. The last two tests cover the set of open forms and the
 * table of which kind has which property.
 */
#include "platform/form_access.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// Built anew for each test, so changes don't carry over. The nine controls and the order they are
// added in matter: the listing test below checks both.
class PlatformFormAccess : public ::testing::Test {
 protected:
  PlatformFormAccess() : form("Bygg_kon") {
    form.Add("Text1", "TextBox");
    form.Add("Label1", "Label").caption = "1742";
    form.Add("Check1", "CheckBox");
    form.Add("Combo1", "ComboBox");
    form.Add("List1", "ListBox");
    // Indexes start at 1, so Option1 has no element 0.
    for (int i = 1; i <= 3; ++i) form.Add("Option1", "OptionButton", i);
    form.Add("cmdOK", "CommandButton");
  }
  MapFormAccess form;
};

TEST_F(PlatformFormAccess, ReadsAndWritesPropertiesByName) {
  form.SetText("Text1", "12,5");
  EXPECT_EQ(form.Text("Text1"), "12,5");
  form.SetCaption("Label1", "Spara");
  EXPECT_EQ(form.Caption("Label1"), "Spara");
  form.SetTag("cmdOK", "596");
  form.SetToolTipText("cmdOK", "Ok");
  form.SetEnabled("cmdOK", false);
  form.SetVisible("Label1", false);
  form.SetBackColor("Text1", 0x0000FF);
  form.SetFontSize("Label1", 6);
  EXPECT_EQ(form.Tag("cmdOK"), "596");
  EXPECT_EQ(form.ToolTipText("cmdOK"), "Ok");
  EXPECT_FALSE(form.Enabled("cmdOK"));
  EXPECT_FALSE(form.Visible("Label1"));
  EXPECT_EQ(form.BackColor("Text1"), 0x0000FF);
  EXPECT_EQ(form.FontSize("Label1"), 6);
  EXPECT_EQ(form.FontSize("Text1"), 8.25) << "the toolkit's default size";
  // The empty name is the form itself.
  form.SetCaption("", "Byggnad");
  EXPECT_EQ(form.Caption(""), "Byggnad");
  EXPECT_EQ(form.Kind(""), "Form");
  EXPECT_EQ(form.Kind("Combo1"), "ComboBox");
}

// 730 stands for a name that can't be resolved, which includes an array named without its index;
// 340 means the array exists but the index doesn't. 438 means the kind lacks the property, and 380
// that the property exists but refuses the value.
TEST_F(PlatformFormAccess, MissingControlsAndPropertiesRaiseTheToolkitErrors) {
  EXPECT_EQ(ErrorNumberOf([&] { form.Text("NoSuchBox"); }), 730);
  EXPECT_EQ(ErrorNumberOf([&] { form.SetValue({"Option1", 4}, 1); }), 340);
  EXPECT_EQ(ErrorNumberOf([&] { form.Value("Option1"); }), 730) << "an array needs its index";
  EXPECT_EQ(ErrorNumberOf([&] { form.Caption("Text1"); }), 438);
  EXPECT_EQ(ErrorNumberOf([&] { form.Text("Label1"); }), 438);
  EXPECT_EQ(ErrorNumberOf([&] { form.AddItem("Text1", "x"); }), 438);
  EXPECT_EQ(ErrorNumberOf([&] { form.SetValue("Check1", 3); }), 380);
  EXPECT_EQ(ErrorNumberOf([&] { form.SetFontSize("Label1", 0); }), 380);
  form.Add("Timer1", "Timer");
  // Size 8 is a valid one, so the error comes from the timer having no font.
  EXPECT_EQ(ErrorNumberOf([&] { form.SetFontSize("Timer1", 8); }), 438);
  // A name already taken raises 5 instead of replacing the control.
  EXPECT_EQ(ErrorNumberOf([&] { form.Add("Text1", "TextBox"); }), 5);
  EXPECT_FALSE(form.HasControl({"Option1", 0}));
  EXPECT_TRUE(form.HasControl({"Option1", 2}));
}

TEST_F(PlatformFormAccess, ControlArraysAreReachedByNameAndIndex) {
  EXPECT_EQ(form.Indices("Option1"), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(form.Indices("Text1").empty());
  form.SetValue({"Option1", 2}, -1);
  EXPECT_EQ(form.Value({"Option1", 2}), -1);
  // Set to 1 but read back as -1: a chosen option button reports True as -1.
  form.SetValue({"Option1", 3}, 1);
  EXPECT_EQ(form.Value({"Option1", 3}), -1);
  EXPECT_EQ(form.Value({"Option1", 2}), 0) << "buttons of one array exclude each other";
  form.SetCaption({"Option1", 1}, "Alt 1");
  EXPECT_EQ(form.Caption({"Option1", 1}), "Alt 1");
  EXPECT_EQ(form.Caption({"Option1", 2}), "");
  // Button 2 losing its choice logs no Click, and neither does the new caption.
  EXPECT_EQ(form.Events(), (std::vector<std::string>{"Option1(2).Click", "Option1(3).Click"}));

  // Controls come in the order they were added, with one entry per array element: Option1 fills
  // places 5 to 7 and cmdOK is at 8.
  const std::vector<ControlInfo> controls = form.Controls();
  ASSERT_EQ(controls.size(), 9u);
  EXPECT_EQ(controls[0].name, "Text1");
  EXPECT_EQ(controls[5].name, "Option1");
  EXPECT_EQ(controls[5].index, 1);
  EXPECT_EQ(controls[8].name, "cmdOK");
}

TEST_F(PlatformFormAccess, ChangeEventsFireOnlyWhenTheValueChanges) {
  std::vector<std::string> seen;
  form.SetEventHandler([&](const std::string& name, int index, const std::string& event) {
    seen.push_back(name + ":" + std::to_string(index) + ":" + event);
  });
  form.SetText("Text1", "a");
  form.SetText("Text1", "a");
  form.SetValue("Check1", 1);
  form.SetValue("Check1", 1);
  form.SetValue("Check1", 0);
  // Five writes give three events, since repeating "a" or 1 changes nothing. Index -1 marks a
  // control outside any array.
  EXPECT_EQ(seen, (std::vector<std::string>{"Text1:-1:Change", "Check1:-1:Click", "Check1:-1:Click"}));
}

TEST_F(PlatformFormAccess, ListItemsIndexAndItemData) {
  form.AddItem("List1", "b");
  form.AddItem("List1", "c");
  // The last argument is the place to insert at, so the list becomes a, b, c.
  form.AddItem("List1", "a", 0);
  EXPECT_EQ(form.ListCount("List1"), 3);
  EXPECT_EQ(form.List("List1", 0), "a");
  EXPECT_EQ(form.List("List1", 3), "") << "reading past the list gives an empty text";
  form.SetListIndex("List1", 2);
  EXPECT_EQ(form.Text("List1"), "c");
  form.SetItemData("List1", 2, 42);
  // Pushes the rest down by one, so "c" moves from 2 to 3 and must take both the selection and its
  // item data 42 along.
  form.AddItem("List1", "first", 0);
  EXPECT_EQ(form.ListIndex("List1"), 3) << "the selection follows its item";
  EXPECT_EQ(form.ItemData("List1", 3), 42);
  // Removing the selected item leaves nothing selected instead of choosing a neighbour. The list
  // is now first, a, b, so index 3 is just past its end in the checks that follow.
  form.RemoveItem("List1", 3);
  EXPECT_EQ(form.ListIndex("List1"), -1);
  EXPECT_EQ(ErrorNumberOf([&] { form.SetListIndex("List1", 3); }), 380);
  EXPECT_EQ(ErrorNumberOf([&] { form.RemoveItem("List1", 3); }), 5);
  EXPECT_EQ(ErrorNumberOf([&] { form.ItemData("List1", 7); }), 381);
  form.SetText("List1", "b");
  EXPECT_EQ(form.ListIndex("List1"), 2) << "setting a list's text selects that item";
  form.Clear("List1");
  EXPECT_EQ(form.ListCount("List1"), 0);
  EXPECT_EQ(form.ListIndex("List1"), -1);
}

TEST_F(PlatformFormAccess, ComboTextFollowsItsSelection) {
  form.AddItem("Combo1", "Stockholm");
  form.AddItem("Combo1", "Kiruna");
  // Empties the log, so that what follows is due to the selection alone.
  form.ClearEvents();
  form.SetListIndex("Combo1", 1);
  EXPECT_EQ(form.Text("Combo1"), "Kiruna");
  // The order counts: the text changes first, then the click is reported.
  EXPECT_EQ(form.Events(), (std::vector<std::string>{"Combo1.Change", "Combo1.Click"}));
  // A text outside the list is kept but clears the selection, while one that matches an item
  // selects it.
  form.SetText("Combo1", "Lund");
  EXPECT_EQ(form.ListIndex("Combo1"), -1);
  form.SetText("Combo1", "Stockholm");
  EXPECT_EQ(form.ListIndex("Combo1"), 0);
  form.Clear("Combo1");
  EXPECT_EQ(form.Text("Combo1"), "");
}

TEST(PlatformForms, FindsOpenFormsByNameWithoutRegardToCase) {
  MapForms forms;
  // Makes Forms() answer with this test's own set while the scope lives.
  ScopedForms scope(forms);
  forms.Open("Grunden");
  MapFormAccess& res = forms.Open("Res");
  res.Add("Picture1", "PictureBox");
  EXPECT_EQ(Forms().Names(), (std::vector<std::string>{"Grunden", "Res"}));
  FormAccess* found = Forms().Find("RES");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Name(), "Res");
  EXPECT_TRUE(found->HasControl("Picture1"));
  // Closing ignores case as well. The form is then no longer found, and Find answers null without
  // raising.
  forms.Close("res");
  EXPECT_EQ(Forms().Find("Res"), nullptr);
}

TEST(PlatformForms, KindsKnowTheirProperties) {
  struct Case {
    const char* kind;
    ControlProperty property;
    bool has;
  };
  const Case cases[] = {
      {"TextBox", ControlProperty::Text, true},     {"TextBox", ControlProperty::Caption, false},
      {"Label", ControlProperty::Caption, true},    {"Label", ControlProperty::Text, false},
      {"Frame", ControlProperty::Caption, true},    {"ComboBox", ControlProperty::List, true},
      {"Timer", ControlProperty::Visible, false},   {"Timer", ControlProperty::Enabled, true},
      {"Menu", ControlProperty::Value, true},       {"Menu", ControlProperty::ToolTipText, false},
      {"VScrollBar", ControlProperty::Value, true}, {"SomeChart", ControlProperty::Caption, true},
  };
  // SomeChart is no kind used elsewhere here, yet it is expected to have a caption.
  for (const Case& c : cases) EXPECT_EQ(KindHasProperty(c.kind, c.property), c.has) << c.kind;
}

}  // namespace
}  // namespace qn7
