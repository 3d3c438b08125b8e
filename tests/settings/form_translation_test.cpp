#include "settings/form_translation.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/program.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

// A form whose tab strips, toolbars and list views hold items.
class ItemForm : public MapFormAccess, public ControlItemsAccess {
 public:
  struct Item {
    std::string caption, tag, tip;
  };
  using MapFormAccess::MapFormAccess;
  std::map<std::string, std::vector<Item>, std::less<>> items;

  int ItemCount(const ControlId& c) const override { return static_cast<int>(Of(c).size()); }
  std::string ItemCaption(const ControlId& c, int i) const override { return Of(c).at(i).caption; }
  void SetItemCaption(const ControlId& c, int i, const std::string& s) override { Of(c).at(i).caption = s; }
  std::string ItemTag(const ControlId& c, int i) const override { return Of(c).at(i).tag; }
  std::string ItemToolTip(const ControlId& c, int i) const override { return Of(c).at(i).tip; }
  void SetItemToolTip(const ControlId& c, int i, const std::string& s) override { Of(c).at(i).tip = s; }

 private:
  std::vector<Item>& Of(const ControlId& c) { return items.at(std::string(c.name)); }
  const std::vector<Item>& Of(const ControlId& c) const { return items.at(std::string(c.name)); }
};

// A form that fails while one control's tag is read.
class FailingForm : public MapFormAccess {
 public:
  using MapFormAccess::MapFormAccess;
  std::string failing;
  std::string Tag(const ControlId& id) const override {
    if (id.name == failing) throw std::runtime_error("cannot read");
    return MapFormAccess::Tag(id);
  }
};

class FormTranslationTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ResetLanguageTextsState();
    popt().SCURRENCY = "kr";
    Language& texts = popt().Language();
    texts.LanguageName = "svenska";
    for (const auto& [n, text] : std::map<int, std::string>{{31, "&Resultat"},
                                                            {300, "Beskrivning"},
                                                            {1742, "&Spara projekt"},
                                                            {1750, "Välj fil"},
                                                            {2015, "&Arkiv"},
                                                            {2130, "Flik ett"},
                                                            {2131, "Flikhjälp"},
                                                            {2132, "Kolumn"},
                                                            {4122, "Energi"},
                                                            {4330, "<4330>"},
                                                            {4331, "Definierad"},
                                                            {5219, "Egenskaper"}})
      texts.SetStrings(static_cast<Integer>(n), text);
  }
  void TearDown() override {
    ResetLanguageTextsState();
    StateTest::TearDown();
  }
  ScriptedMessageBoxes boxes;
};

TEST_F(FormTranslationTest, TextNumbersAreLocaleNumbersRoundedTo16Bits) {
  const ScopedLocaleSigns swedish(swedishLocaleSigns());
  struct Case {
    const char* text;
    std::optional<Integer> number;
  } cases[] = {{"1742", 1742}, {" 300 ", 300},     {"12,5", 12},        {"13,5", 14},      {"-5", -5},
               {"32767", 32767}, {"70000", std::nullopt}, {"-32769", std::nullopt}, {"", std::nullopt},
               {"12 kW", std::nullopt}, {"Spara", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(TextNumberOf(c.text), c.number) << c.text;
}

TEST_F(FormTranslationTest, ControlsAreTranslatedByTheirKind) {
  ItemForm form("Bygg");
  auto& label = form.Add("Label1", "Label");
  label.caption = "Label1";
  label.tag = "1742";
  label.toolTip = "1750";  // overwritten by the caption
  auto& menu = form.Add("MNUFile", "Menu");
  menu.caption = "2015";
  menu.tag = "300";
  auto& text = form.Add("Text1", "TextBox");
  text.tag = "300";
  auto& picture = form.Add("Picture1", "PictureBox");
  picture.tag = "300";
  picture.toolTip = "1750";
  auto& tabs = form.Add("SSTab1", "SSTab");
  tabs.caption = "2130";
  tabs.tag = "300";
  auto& combo = form.Add("Combo1", "ComboBox");
  combo.tag = "300";
  combo.toolTip = "1750";
  auto& combo2 = form.Add("Combo2", "ComboBox");
  combo2.toolTip = "1750 a";
  auto& frame = form.Add("Frame1", "Frame");
  frame.caption = "Ram";
  frame.tag = "5219";
  auto& option = form.Add("Option1", "OptionButton", 2);
  option.caption = "12,5";
  option.toolTip = "1750";
  auto& check = form.Add("Check1", "CheckBox");
  check.caption = "&Spara";

  TranslateForm(form, "en");

  EXPECT_EQ(form.Caption("Label1"), "&Spara projekt");
  EXPECT_EQ(form.ToolTipText("Label1"), "Spara projekt");
  EXPECT_EQ(form.Caption("MNUFile"), "&Arkiv");
  EXPECT_EQ(form.Text("Text1"), "Beskrivning");
  EXPECT_EQ(form.At("Picture1").caption, "");
  EXPECT_EQ(form.ToolTipText("Picture1"), "1750");
  EXPECT_EQ(form.Caption("SSTab1"), "2130");
  EXPECT_EQ(form.ToolTipText("Combo1"), "Välj fil");
  EXPECT_EQ(form.ToolTipText("Combo2"), "1750 a");
  EXPECT_EQ(form.Caption("Frame1"), "Egenskaper");
  EXPECT_EQ(form.ToolTipText("Frame1"), "Egenskaper");
  EXPECT_EQ(form.Caption(ControlId("Option1", 2)), "12,5");
  EXPECT_EQ(form.ToolTipText(ControlId("Option1", 2)), "");
  EXPECT_EQ(form.Caption("Check1"), "&Spara");
  EXPECT_EQ(form.ToolTipText("Check1"), "Spara");
}

TEST_F(FormTranslationTest, TheWindowCaptionComesFromItsTagExceptForTheResultWindow) {
  MapFormAccess dialog("Bygg");
  dialog.SetCaption("", "Byggnad");
  dialog.SetTag("", "5219");
  TranslateForm(dialog);
  EXPECT_EQ(dialog.Caption(""), "Egenskaper");

  MapFormAccess res("Res");
  res.SetCaption("", "-----");
  res.SetTag("", "5219");
  TranslateForm(res);
  EXPECT_EQ(res.Caption(""), "Resultat");

  MapFormAccess resNamed("Res");
  resNamed.SetCaption("", "Resultat 2");
  resNamed.SetTag("", "5219");
  TranslateForm(resNamed);
  EXPECT_EQ(resNamed.Caption(""), "Resultat 2");
}

TEST_F(FormTranslationTest, NumbersOutside16BitsStayAndNegativeOnesGiveSpecialTexts) {
  MapFormAccess form("Bygg");
  form.Add("Label1", "Label").tag = "70000";
  form.At("Label1").caption = "Label1";
  form.Add("Label2", "Label").tag = "-5";
  TranslateForm(form);
  EXPECT_EQ(form.Caption("Label1"), "Label1");
  EXPECT_EQ(form.Caption("Label2"), "kr");
}

TEST_F(FormTranslationTest, ItemsOfTabStripsToolbarsAndListViewsAreTranslated) {
  ItemForm form("Bygg");
  form.Add("TabStrip1", "TabStrip");
  form.Add("Toolbar1", "Toolbar");
  form.Add("ListView1", "ListView");
  form.items["TabStrip1"] = {{"Ett", "2130", "2131"}, {"Två", "", "hjälp"}};
  form.items["Toolbar1"] = {{"", "1750", "gammal"}, {"", "x", "kvar"}};
  form.items["ListView1"] = {{"Namn", "2132", ""}, {"Värde", "", ""}};
  TranslateForm(form);
  EXPECT_EQ(form.items["TabStrip1"][0].caption, "Flik ett");
  EXPECT_EQ(form.items["TabStrip1"][0].tip, "Flikhjälp");
  EXPECT_EQ(form.items["TabStrip1"][1].caption, "Två");
  EXPECT_EQ(form.items["TabStrip1"][1].tip, "hjälp");
  EXPECT_EQ(form.items["Toolbar1"][0].tip, "Välj fil");
  EXPECT_EQ(form.items["Toolbar1"][1].tip, "kvar");
  EXPECT_EQ(form.items["ListView1"][0].caption, "Kolumn");
  EXPECT_EQ(form.items["ListView1"][1].caption, "Värde");
}

TEST_F(FormTranslationTest, AFailingStepIsSkippedAndTheWalkGoesOn) {
  FailingForm form("Bygg");
  form.failing = "Label1";
  form.Add("Label1", "Label").caption = "Label1";
  form.Add("Label2", "Label").tag = "300";
  EXPECT_NO_THROW(TranslateForm(form));
  EXPECT_EQ(form.Caption("Label1"), "Label1");
  EXPECT_EQ(form.ToolTipText("Label1"), "Label1");
  EXPECT_EQ(form.Caption("Label2"), "Beskrivning");
}

TEST_F(FormTranslationTest, WithoutALanguageObjectNothingIsTranslatedAndNothingReported) {
  popt().SetLanguage(nullptr);
  MapFormAccess form("Bygg");
  form.SetTag("", "300");
  form.Add("Label1", "Label").tag = "300";
  form.At("Label1").caption = "Label1";
  form.Add("Combo1", "ComboBox").toolTip = "1750";
  EXPECT_NO_THROW(TranslateForm(form));
  EXPECT_EQ(form.Caption(""), "Bygg");
  EXPECT_EQ(form.Caption("Label1"), "Label1");
  EXPECT_EQ(form.ToolTipText("Combo1"), "1750");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(FormTranslationTest, ATranslatedCaptionNoLongerHoldsANumber) {
  MapFormAccess form("Bygg");
  form.Add("MNUFile", "Menu").caption = "2015";
  auto& label = form.Add("Label1", "Label");
  label.tag = "1742";
  TranslateForm(form);
  popt().Language().SetStrings(2015, "Annan meny");
  label.toolTip = "ändrad";
  TranslateForm(form);
  EXPECT_EQ(form.Caption("MNUFile"), "&Arkiv");
  // The tag still holds its number; the tool tip is set again from the caption.
  EXPECT_EQ(form.Caption("Label1"), "&Spara projekt");
  EXPECT_EQ(form.ToolTipText("Label1"), "Spara projekt");
}

TEST_F(FormTranslationTest, TranslateToolTipsChangesOnlyNumericToolTips) {
  MapFormAccess form("Bygg");
  auto& label = form.Add("Label1", "Label");
  label.caption = "Label1";
  label.tag = "300";
  label.toolTip = "1750";
  form.Add("Combo1", "ComboBox").toolTip = "hjälp";
  form.Add("MNUFile", "Menu").caption = "2015";
  TranslateToolTips(form);
  EXPECT_EQ(form.ToolTipText("Label1"), "Välj fil");
  EXPECT_EQ(form.Caption("Label1"), "Label1");
  EXPECT_EQ(form.ToolTipText("Combo1"), "hjälp");
  EXPECT_EQ(form.Caption("MNUFile"), "2015");
}

TEST_F(FormTranslationTest, GetControlTextReadsByKindAndReportsUnhandledKinds) {
  MapFormAccess form("Bygg");
  form.Add("Text1", "TextBox").text = "12,5";
  form.Add("Label1", "Label").caption = "Etikett";
  form.Add("Frame1", "Frame").caption = "Ram";
  form.Add("Combo1", "ComboBox").text = "vald";
  form.Add("Picture1", "PictureBox").caption = "bild";
  form.Add("Check1", "CheckBox").caption = "Kontroll";
  EXPECT_EQ(GetControlText(form, "Text1"), "12,5");
  EXPECT_EQ(GetControlText(form, "Label1"), "Etikett");
  EXPECT_EQ(GetControlText(form, "Frame1"), "Ram");
  EXPECT_EQ(GetControlText(form, "Combo1"), "");
  EXPECT_EQ(GetControlText(form, "Picture1"), "");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(GetControlText(form, "Check1"), "");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records().back().prompt, "Typename CheckBox is not implemented yet!");
  EXPECT_EQ(boxes.Records().back().buttons, vbOKOnly);
}

TEST_F(FormTranslationTest, SetDefaultTextFillsOnlyPlaceholders) {
  SetDefaultText(4331, "Svensk", "English");
  EXPECT_EQ(popt().Language().Strings(4331), "Definierad");
  SetDefaultText(4330, "Svensk", "English");
  EXPECT_EQ(popt().Language().Strings(4330), "Svensk");
}

TEST_F(FormTranslationTest, SetDefaultTextTakesTheEnglishTextForAnEnglishFileNamedInAnyCase) {
  for (const char* name : {"english", "English", "ENGLISH"}) {
    popt().Language().LanguageName = name;
    popt().Language().SetStrings(4330, "<4330>");
    SetDefaultText(4330, "Svensk", "English");
    EXPECT_EQ(popt().Language().Strings(4330), "English") << name;
  }
  popt().Language().SetStrings(4330, "<4330>");
  SetDefaultText(4330, "Svensk", "False");
  EXPECT_EQ(popt().Language().Strings(4330), "Svensk");
}

TEST_F(FormTranslationTest, JoinLanguageTextsLooksUpNumbersAndKeepsTexts) {
  EXPECT_EQ(JoinLanguageTexts(4122, " per år"), "Energi per år");
  EXPECT_EQ(JoinLanguageTexts("4122"), "4122");
  EXPECT_EQ(JoinLanguageTexts(Integer{300}, ": ", 4121.5, Variant(std::string(" (")), -5, ")"),
            "Beskrivning: Energi (kr)");
  EXPECT_THROW(JoinLanguageTexts(70000.0), RuntimeError);
}

TEST_F(FormTranslationTest, SetCaptionByLanguageChoosesTheEnglishTextOnlyForEnglish) {
  MapFormAccess form("Bygg");
  form.Add("Label1", "Label");
  SetCaptionByLanguage(form, "Label1", "Spara", "Save");
  EXPECT_EQ(form.Caption("Label1"), "Spara");
  popt().Language().LanguageName = "english";
  SetCaptionByLanguage(form, "Label1", "Spara", "Save");
  EXPECT_EQ(form.Caption("Label1"), "Save");
  EXPECT_THROW(SetCaptionByLanguage(form, "Missing", "Spara", "Save"), RuntimeError);
}

TEST_F(FormTranslationTest, IsNumberTextAcceptsOnlyNumberCharacters) {
  for (const char* yes : {"", "-12.5", "12,5", " 1 742 ", "+3"}) EXPECT_TRUE(IsNumberText(yes)) << yes;
  for (const char* no : {"12 kW", "1e5", "Spara", "12;5"}) EXPECT_FALSE(IsNumberText(no)) << no;
}

}  // namespace
}  // namespace qn7
