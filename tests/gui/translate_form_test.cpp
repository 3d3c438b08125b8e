/*
 * Exercises the translation of Qt windows whose captions, tooltips and tags hold text numbers. The
 * fixture first fills the language table with a few Swedish texts, then builds one window with
 * many kinds of control, still untranslated. The tests translate that window, or small widgets of
 * their own, and read the captions back from the widgets. Scripted message boxes stand in for real
 * ones, so a test can also check that nothing was reported. Language state is reached through
 * popt() and outlives a test, so it is reset on both sides of each one.
 */
#include "gui/common/translate_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/program.h"
#include "runtime/runtime_error.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "platform/message_box.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Returns the pointer with its own type, so a control can be created, named and stored in one
// expression. Without a tag the "Tag" property is left unset, which differs from setting it to an
// empty string.
template <class W>
W* Named(W* widget, const char* name, const char* tag = nullptr) {
  widget->setObjectName(name);
  if (tag != nullptr) widget->setProperty("Tag", QString::fromLatin1(tag));
  return widget;
}

class GuiTranslateForm : public test::StateTest {
 protected:
  // The language state is cleared before the texts go in, so a number not listed here cannot pick
  // up a text from an earlier test. Nothing is translated yet: each test starts from the raw
  // numbers and makes its own call.
  void SetUp() override {
    StateTest::SetUp();
    ResetLanguageTextsState();
    Language& texts = popt().Language();
    texts.LanguageName = "svenska";
    for (const auto& [n, text] : std::map<int, std::string>{{31, "&Resultat"},
                                                            {300, "Beskrivning"},
                                                            {1742, "&Spara projekt"},
                                                            {1750, "Välj fil"},
                                                            {2015, "&Arkiv"},
                                                            {2016, "Öppna"},
                                                            {2130, "Flik ett"},
                                                            {2131, "Flikhjälp"},
                                                            {2132, "Kolumn"},
                                                            {5219, "Egenskaper"}})
      texts.SetStrings(static_cast<Integer>(n), text);
    BuildWindow();
  }
  void TearDown() override {
    ResetLanguageTextsState();
    StateTest::TearDown();
  }

  // Text numbers are planted in different places: as the caption itself (the menu, its action, the
  // first tab page), in the "Tag" property, in a tooltip, in tab data and in header item data.
  // Some controls get no number, to show what must stay untouched.
  void BuildWindow() {
    window.setObjectName("Bygg_test");
    window.setWindowTitle("Byggnad");
    window.setProperty("Tag", "5219");
    QMenu* file = Named(window.menuBar()->addMenu("2015"), "MNUFile", "300");
    Named(file->addAction("2016"), "MNUFile_open");

    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    label = Named(new QLabel("Label1", central), "Label1", "1742");
    button = Named(new QPushButton("Command1", central), "Command1", "300");
    button->setToolTip("1750");
    auto* frame = Named(new QGroupBox("Ram", central), "Frame1", "5219");
    auto* frameLayout = new QVBoxLayout(frame);
    for (int i = 0; i < 2; ++i) {
      // Both buttons share the object name and are told apart by their "Index" property, as with
      // ControlId("Option1", 1). The first has a figure for a caption and no tag; the second has
      // tag 300.
      options[i] = Named(new QRadioButton(i == 0 ? "12,5" : "Alt", frame), "Option1", i == 1 ? "300" : nullptr);
      options[i]->setProperty("Index", i);
      frameLayout->addWidget(options[i]);
    }
    check = Named(new QCheckBox("&Spara", central), "Check1");
    text = Named(new QLineEdit(central), "Text1", "300");
    combo = Named(new QComboBox(central), "Combo1", "300");
    combo->setToolTip("1750");
    picture = Named(new PictureBox(central), "Picture1", "300");
    picture->setToolTip("1750");

    tabs = Named(new QTabWidget(central), "SSTab1", "300");
    auto* page = new QWidget;
    tabs->addTab(page, "2130");
    onTab = Named(new QLabel("Label2", page), "Label2", "300");

    strip = Named(new QTabBar(central), "TabStrip1");
    strip->addTab("Ett");
    // Only the first tab carries a number, in its data; the second has plain text and must keep
    // it.
    strip->setTabData(0, "2130");
    strip->setTabToolTip(0, "2131");
    strip->addTab("Två");

    auto* toolbar = Named(new QToolBar(&window), "Toolbar1");
    window.addToolBar(toolbar);
    tool = toolbar->addAction("Verktyg");
    tool->setProperty("Tag", "1750");
    toolbar->addSeparator();
    toolbar->addAction("Annat")->setToolTip("kvar");

    list = Named(new QTreeWidget(central), "ListView1");
    list->setHeaderLabels({"Namn", "Värde"});
    // The number belongs to column 0 alone, so "Värde" in column 1 is expected to survive.
    list->headerItem()->setData(0, Qt::UserRole, "2132");

    for (QWidget* w : std::initializer_list<QWidget*>{label, button, frame, check, text, combo, picture, tabs, strip, list})
      layout->addWidget(w);
  }

  ScriptedMessageBoxes boxes;
  // Held by value and parent of the controls, which Qt deletes along with it. The pointers below
  // do not own anything and must not be deleted.
  QMainWindow window;
  QLabel* label = nullptr;
  QPushButton* button = nullptr;
  QRadioButton* options[2] = {};
  QCheckBox* check = nullptr;
  QLineEdit* text = nullptr;
  QComboBox* combo = nullptr;
  PictureBox* picture = nullptr;
  QTabWidget* tabs = nullptr;
  QLabel* onTab = nullptr;
  QTabBar* strip = nullptr;
  QAction* tool = nullptr;
  QTreeWidget* list = nullptr;
};

TEST_F(GuiTranslateForm, AWindowDesignedWithNumbersShowsTheLanguageTexts) {
  // The texts come from the table filled in SetUp, so the results are Swedish even though "en" is
  // passed.
  TranslateForm(&window, "en");

  EXPECT_EQ(window.windowTitle(), "Egenskaper");
  EXPECT_EQ(window.findChild<QMenu*>("MNUFile")->title(), "&Arkiv");
  EXPECT_EQ(window.findChild<QAction*>("MNUFile_open")->text(), "Öppna");
  EXPECT_EQ(label->text(), "&Spara projekt");
  // The tooltip repeats the translated caption without its accelerator mark.
  EXPECT_EQ(label->toolTip(), "Spara projekt");
  EXPECT_EQ(button->text(), "Beskrivning");
  // The tag's text replaces the tooltip too: 1750 would have given "Välj fil", but tag 300 wins.
  // Compare TranslateToolTips, which does resolve the 1750.
  EXPECT_EQ(button->toolTip(), "Beskrivning");
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame1")->title(), "Egenskaper");
  // "12,5" is not taken for a text number, and this untagged button gets no tooltip, whereas the
  // untagged check box below gets its caption as one.
  EXPECT_EQ(options[0]->text(), "12,5");
  EXPECT_EQ(options[0]->toolTip(), "");
  EXPECT_EQ(options[1]->text(), "Beskrivning");
  EXPECT_EQ(check->text(), "&Spara");
  EXPECT_EQ(check->toolTip(), "Spara");
  EXPECT_EQ(text->text(), "Beskrivning");
  EXPECT_EQ(combo->toolTip(), "Välj fil");
  // A picture box keeps its raw tooltip number here, although it has a tag; TranslateToolTips is
  // the call that turns it into text.
  EXPECT_EQ(picture->toolTip(), "1750");
  // The tab control's own captions are the window's business; the controls on its pages are
  // translated with the rest.
  EXPECT_EQ(tabs->tabText(0), "2130");
  EXPECT_EQ(onTab->text(), "Beskrivning");
  EXPECT_EQ(strip->tabText(0), "Flik ett");
  EXPECT_EQ(strip->tabToolTip(0), "Flikhjälp");
  EXPECT_EQ(strip->tabText(1), "Två");
  EXPECT_EQ(tool->toolTip(), "Välj fil");
  EXPECT_EQ(list->headerItem()->text(0), "Kolumn");
  EXPECT_EQ(list->headerItem()->text(1), "Värde");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// Tag 5219 would give "Egenskaper", yet the title "-----" becomes text 31 with its accelerator
// mark removed. Once the title is anything else, a further translation leaves it alone.
TEST_F(GuiTranslateForm, TheResultWindowTakesText31OnlyForItsPlaceholderCaption) {
  QWidget res;
  res.setObjectName("Res");
  res.setProperty("Tag", "5219");
  res.setWindowTitle("-----");
  TranslateForm(&res);
  EXPECT_EQ(res.windowTitle(), "Resultat");
  res.setWindowTitle("Resultat 2");
  TranslateForm(&res);
  EXPECT_EQ(res.windowTitle(), "Resultat 2");
}

TEST_F(GuiTranslateForm, ATabControlsCaptionsAreItsItems) {
  // Items are addressed by control name and an index from 0. The caption read is the raw "2130",
  // since no translation has run.
  QtTranslatableForm form(&window);
  ASSERT_EQ(form.ItemCount("SSTab1"), 1);
  EXPECT_EQ(form.ItemCaption("SSTab1", 0), "2130");
  form.SetItemCaption("SSTab1", 0, "Allmänt");
  EXPECT_EQ(tabs->tabText(0), "Allmänt");
}

TEST_F(GuiTranslateForm, TranslateToolTipsLeavesCaptionsAlone) {
  TranslateToolTips(&window);
  EXPECT_EQ(button->toolTip(), "Välj fil");
  EXPECT_EQ(button->text(), "Command1");
  EXPECT_EQ(label->text(), "Label1");
  EXPECT_EQ(picture->toolTip(), "Välj fil");
}

TEST_F(GuiTranslateForm, ControlTextIsReadByKind) {
  text->setText("12,5");
  QtFormAccess form(&window);
  EXPECT_EQ(GetControlText(form, "Text1"), "12,5");
  EXPECT_EQ(GetControlText(form, "Label1"), "Label1");
  EXPECT_EQ(GetControlText(form, ControlId("Option1", 1)), "Alt");
  // An empty combo box and an unsupported check box both return an empty string; only the message
  // tells them apart, hence the count of 0 checked between them.
  EXPECT_EQ(GetControlText(form, "Combo1"), "");
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
  EXPECT_EQ(GetControlText(form, "Check1"), "");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records().back().prompt, "Typename CheckBox is not implemented yet!");
}

TEST_F(GuiTranslateForm, CaptionByLanguageFollowsTheLoadedLanguage) {
  SetCaptionByLanguage(label, "Spara", "Save");
  EXPECT_EQ(label->text(), "Spara");
  // Changing the name alone switches the result; no other texts are loaded.
  popt().Language().LanguageName = "english";
  SetCaptionByLanguage(label, "Spara", "Save");
  EXPECT_EQ(label->text(), "Save");
  SetCaptionByLanguage(&window, "Byggnad", "Building");
  EXPECT_EQ(window.windowTitle(), "Building");
  // A combo box has no single caption to set, so the call throws instead of passing silently.
  EXPECT_THROW(SetCaptionByLanguage(combo, "Spara", "Save"), RuntimeError);
}

// A window designed in English shows its pairs' Swedish outside the English program, accelerator
// kept, and is left alone in English; one designed in Swedish the other way round. A text the
// pairs do not hold (a name) stays as it is in both.
TEST_F(GuiTranslateForm, PairsShowTheWindowsCaptionsInTheLanguageInUseEitherWay) {
  // The Swedish text comes first in each pair, and the same table serves both directions.
  static constexpr CaptionPair pairs[] = {{"Avbryt", "Cancel"}, {"Rapport", "Report"}};
  for (const char* language : {"svenska", "english"}) {
    SCOPED_TRACE(language);
    popt().Language().LanguageName = language;
    const bool english = std::string(language) == "english";
    QWidget designedInEnglish;
    designedInEnglish.setWindowTitle("Report");
    auto* cancel = new QPushButton("&Cancel", &designedInEnglish);
    auto* name = new QLabel("Kontor", &designedInEnglish);
    // "&Cancel" has to match the pair's "Cancel" despite the mark, and in Swedish the mark is
    // carried over to give "&Avbryt".
    ShowCaptionsInSwedish(&designedInEnglish, pairs);
    EXPECT_EQ(designedInEnglish.windowTitle(), english ? "Report" : "Rapport");
    EXPECT_EQ(cancel->text(), english ? "&Cancel" : "&Avbryt");
    EXPECT_EQ(name->text(), "Kontor");
    QWidget designedInSwedish;
    // Combo box entries are matched one by one: "Rapport" is in the pairs and changes in English,
    // "Kontor" is not and stays.
    auto* list = new QComboBox(&designedInSwedish);
    list->addItems({"Rapport", "Kontor"});
    ShowCaptionsInEnglish(&designedInSwedish, pairs);
    EXPECT_EQ(list->itemText(0), english ? "Report" : "Rapport");
    EXPECT_EQ(list->itemText(1), "Kontor");
  }
}

}  // namespace
}  // namespace qn7::gui
