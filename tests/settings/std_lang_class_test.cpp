// Keyed language texts of windows: lookups and their letter-case rules on hand-made files, the
// window slots, the record of missing texts, window translation, and the five ways of making and
// updating a window's file.
#include "settings/std_lang_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

// Tests of StdLang on language files written into a scratch folder, with message boxes answered by
// script. The files are named after a window, or Standard for the general texts, followed by the
// language.
class StdLangTest : public test::StateTest {
 protected:
  // This override hides the base class's SetUp, which therefore has to be called by hand, and the
  // settings below are laid over the state it leaves. "Svenska" makes the lookups read the files
  // ending in _svenska, and "kr" is what the currency mark in a text is replaced with.
  void SetUp() override {
    test::StateTest::SetUp();
    fs::create_directories(Dir());
    popt().Adress().Language().Dir = Dir().string();
    popt().Language().DefinedLanguage = "Svenska";
    popt().CurrencyName = "kr";
  }

  fs::path Dir() const { return folder_ / "Language"; }
  // Lines in Windows-1252, each ended by CR LF.
  void Write(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    // Non-ASCII letters such as "ä" become one byte each, the form in which the language files are
    // stored; Read converts them back, so the tests can compare in UTF-8.
    for (const std::string& line : lines) bytes += Utf8ToCp1252(line) + "\r\n";
    test::WriteFile(Dir() / name, bytes);
  }
  // Names are matched without regard to case, as the program's file names are.
  std::string Read(const std::string& name) { return Cp1252ToUtf8(ReadFile(FindFileNoCase(Dir(), name))); }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

// The key is searched in lower case, so "Workday" finds the entry "workday", whereas an entry
// stored as "Weekend" can never match and the key itself comes back. A capital in the asked key
// shapes the answer: the first letter is raised and the rest lowered, which turns "arbetsDag" into
// "Arbetsdag" and "ÄRENDE åt" into "Ärende åt".
TEST_F(StdLangTest, LookupsFollowTheFileAndTheLetterCaseRules) {
  Write("Standard_svenska.txt", {
                                    "<workday>arbetsDag</>",
                                    "<Weekend>helg</>",
                                    "<daytime>dagtid</> remark after the entry",
                                    "<façade>fasad</>",
                                    "<price>pris #(currency)#/kWh</>",
                                    "<ärende>ÄRENDE åt</>",
                                });
  StdLang_Class& lang = StdLang();
  struct Case {
    const char* key;
    const char* mode;
    const char* expected;
  } cases[] = {
      {"workday", "", "arbetsDag"},        // lower-case key: as stored
      {"Workday", "", "Arbetsdag"},        // a capital in the key: one capital first
      {"WORKDAY", "CASE", "arbetsDag"},    // CASE keeps the stored letters
      {"**FCU*workday", "", "Arbetsdag"},  // the marker asks for the capital
      {"weekend", "", "weekend"},          // stored with a capital: never found
      {"daytime", "", "dagtid"},           // the remark is no part of the text
      {"facade", "", "fasad"},             // searched as "façade"
      {"Facade", "", "Fasad"},
      {"price", "", "pris kr/kWh"},
      {"Ärende", "", "Ärende åt"},
      {"nighttime", "", "nighttime"},  // no file holds it: the key itself
  };
  for (const Case& c : cases) EXPECT_EQ(lang.S(c.key, "", "", c.mode), c.expected) << c.key;
  // The general file sits in slot 0 under the name Standard. Its count of 6 includes the "Weekend"
  // line, although no lookup can reach it.
  EXPECT_EQ(lang.MenuName(0), "Standard");
  EXPECT_EQ(lang.MenuLines(0), 6);
  EXPECT_TRUE(boxes_.Records().empty());
}

// Lines are numbered from 1, and a line that is no whole entry keeps its number with an empty key.
// Dropping such lines would shift the ones after them, and CreateFile pairs lines with a window's
// texts by that position.
TEST_F(StdLangTest, EveryLineKeepsItsNumberAndOnlyWholeEntriesCount) {
  Write("Standard_svenska.txt", {
                                    "a comment",
                                    "<one>ett</>",
                                    "",
                                    "<broken>no end",
                                    "text > before < key</>",
                                    "</>",
                                    "<two>två</>tail",
                                });
  StdLang_Class& lang = StdLang();
  EXPECT_EQ(lang.S("two"), "två");
  EXPECT_EQ(lang.MenuLines(0), 7);
  EXPECT_EQ(lang.MenuKey(0, 2), "one");
  EXPECT_EQ(lang.MenuText(0, 2), "ett");
  // A comment, an empty line, an entry without its end mark, a line whose first ">" comes before
  // "<", and a lone end mark.
  for (int n : {1, 3, 4, 5, 6}) EXPECT_EQ(lang.MenuKey(0, n), "") << n;
  EXPECT_EQ(lang.MenuKey(0, 7), "two");
  EXPECT_EQ(lang.MenuText(0, 7), "två");
}

TEST_F(StdLangTest, AFileThatCannotBeReadIsTakenAsMissing) {
  Write("Standard_svenska.txt", {"<air>luft</>"});
  const int fn = FreeFile();
  // Holding the file open for appending makes the program's own attempt to read it fail.
  Open((Dir() / "Standard_svenska.txt").string(), OpenMode::Append, fn);
  EXPECT_EQ(StdLang().S("Air"), "Air");
  EXPECT_EQ(StdLang().MenuLoaded(0), 0);
  Close(fn);
  // The failure is not remembered for the general file: the next lookup tries again and now finds
  // it.
  EXPECT_EQ(StdLang().S("Air"), "Luft");
}

// A window's own file answers first, so "workday" is "vardag" there and "arbetsdag" without a
// window. A key missing from the window's file is looked up again in the general one.
TEST_F(StdLangTest, WindowFilesComeFirstThenTheGeneralFile) {
  Write("Standard_svenska.txt", {"<workday>arbetsdag</>", "<weekend>helg</>"});
  Write("ShowData_svenska.txt", {"<workday>vardag</>"});
  StdLang_Class& lang = StdLang();
  // The window's default text and case mode are not handed on to the general file.
  EXPECT_EQ(lang.S("workday", "ShowData"), "vardag");
  EXPECT_EQ(lang.S("weekend", "ShowData", "", "CASE"), "helg");
  // With CASE still in force the stored "helg" would come back unchanged; the capital shows that
  // the general lookup went by the key's letters instead.
  EXPECT_EQ(lang.S("Weekend", "ShowData", "", "CASE"), "Helg");
  EXPECT_EQ(lang.S("workday"), "arbetsdag");
  EXPECT_EQ(lang.MenuName(1), "ShowData");
  EXPECT_EQ(lang.MenuLoaded(1), 1);
  // The lookup without a window just before did not change the last window.
  EXPECT_EQ(lang.LastMenu(), "ShowData");
}

TEST_F(StdLangTest, AWindowWithoutAFileIsNotSearchedForAgainUntilItsSlotIsTaken) {
  Write("Standard_svenska.txt", {"<workday>arbetsdag</>"});
  StdLang_Class& lang = StdLang();
  // The failed search still takes slot 1: the window's name is noted there with a loaded count of
  // 0. Later lookups go straight to the general file and save a search on disk.
  EXPECT_EQ(lang.S("workday", "EnergyCurves"), "arbetsdag");
  EXPECT_EQ(lang.MenuName(1), "EnergyCurves");
  EXPECT_EQ(lang.MenuLoaded(1), 0);

  // Made now, the file is not seen while the window keeps its slot.
  Write("EnergyCurves_svenska.txt", {"<workday>kurvdag</>"});
  EXPECT_EQ(lang.S("workday", "EnergyCurves"), "arbetsdag");

  // Another window's file takes the free slot; the first window is then looked for again.
  Write("DurationOfPower_svenska.txt", {"<all days>alla dagar</>"});
  // A slot with nothing loaded counts as free, so it is reused and the note about the first window
  // is lost.
  EXPECT_EQ(lang.S("all days", "DurationOfPower"), "alla dagar");
  EXPECT_EQ(lang.MenuName(1), "DurationOfPower");
  EXPECT_EQ(lang.S("workday", "EnergyCurves"), "kurvdag");
}

// The selected language gives the end of the file name, "English" leading to _english.
TEST_F(StdLangTest, FileNamesFollowTheSelectedLanguage) {
  Write("DurationOfPower_english.txt", {"<24hour>Day and night</>"});
  popt().Language().DefinedLanguage = "English";
  EXPECT_EQ(StdLang().S("24hour", "DurationOfPower"), "Day and night");

  popt().Language().DefinedLanguage = "swedish";
  // Asking for the file name also rewrites the setting: "swedish" is replaced by "svenska", the
  // spelling used in the file names. The setting must be checked after this call.
  EXPECT_EQ(WindowLanguageFile("ShowData"), (Dir() / "ShowData_svenska.txt").string());
  EXPECT_EQ(popt().Language().DefinedLanguage, "svenska");
}

// A missing text with a default is recorded as a row ready to be put into a language file; one
// without a default is recorded with the slot, its name and the last window, which is empty here
// as no window was asked for.
TEST_F(StdLangTest, TextsNoFileHoldsAreRecordedWhileTheSwitchIsOn) {
  test::WriteFile(Dir() / "NotSetText.txt", "from an earlier run\r\n");
  RecordMissingTexts() = true;
  StdLang_Class& lang = StdLang();
  // Checked before any lookup: the record of the earlier run is gone by now, so the rows compared
  // below come from this test alone.
  EXPECT_FALSE(fs::exists(Dir() / "NotSetText.txt"));

  EXPECT_EQ(lang.S("Heating power total", "", "Total värmeeffekt"), "Total värmeeffekt");
  // The same miss again adds a second, equal row; the record does not filter out repeats.
  EXPECT_EQ(lang.S("Heating power total", "", "Total värmeeffekt"), "Total värmeeffekt");
  EXPECT_EQ(lang.S("no data"), "no data");
  // One letter, digits and signs are numbers and units: shown as given, never recorded.
  EXPECT_EQ(lang.S("W"), "W");
  // The default "tolv" is passed over as well, since a number with a sign is not looked up as a
  // text.
  EXPECT_EQ(lang.S("12 %", "", "tolv"), "12 %");
  const std::string stars(59, '*');
  const std::string recorded =
      "<Heating power total>Total värmeeffekt</>   New row to language file  " + stars + "\r\n"
      "<Heating power total>Total värmeeffekt</>   New row to language file  " + stars + "\r\n"
      "<no data> ActualMenu=0 MenuName=Standard LastMenu=\r\n";
  EXPECT_EQ(Read("NotSetText.txt"), recorded);

  // English shows the key and records nothing; a Swedish default applies only to Swedish.
  popt().Language().DefinedLanguage = "English";
  EXPECT_EQ(lang.S("recovered heating", "", "återvunnen värme"), "recovered heating");
  EXPECT_EQ(lang.S("recovered cooling"), "recovered cooling");
  RecordMissingTexts() = false;
  popt().Language().DefinedLanguage = "Svenska";
  // With the switch off the default is still shown, but the file stays as it was.
  EXPECT_EQ(lang.S("nighttime", "", "natt"), "natt");
  EXPECT_EQ(Read("NotSetText.txt"), recorded);
}

// A key beginning with "Sommar" is reported and gives an empty text, although the file has an
// entry for "sommar". The second call has the mode in the place of the default text; it is
// reported too, but the lookup still answers.
TEST_F(StdLangTest, MixedUpArgumentsAreReported) {
  Write("Standard_svenska.txt", {"<sommar>sommar</>", "<air>luft</>"});
  StdLang_Class& lang = StdLang();
  EXPECT_EQ(lang.S("Sommarfall"), "");
  EXPECT_EQ(lang.S("air", "", "CASE"), "luft");
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"sommar in stlan", "error in stlan"}));
}

// Just the first letter of the whole text is raised: letters after a full stop, colon, exclamation
// mark or question mark stay small. The last argument names a word to be set in capitals, so "vp"
// becomes "VP".
TEST_F(StdLangTest, CaseVariants) {
  Write("Standard_svenska.txt", {"<a text>värme i zon a. och så: åter! ja? öh</>", "<cop>cop-värde för vp</>"});
  StdLang_Class& lang = StdLang();
  EXPECT_EQ(lang.S_FirstLarge("a text"), "Värme i zon a. och så: åter! ja? öh");
  EXPECT_EQ(lang.S_FirstLarge("cop", "", "", "", "vp"), "Cop-värde för VP");
  // Without a file the key itself is shaped.
  EXPECT_EQ(lang.S_FirstLarge("HEATING power"), "Heating power");
}

// A window with items (tab strips, tool bars, list views, tab controls) held in maps.
class ItemsForm : public MapFormAccess, public ControlItemsAccess {
 public:
  using MapFormAccess::MapFormAccess;
  struct Item {
    std::string caption, tip;
  };
  // Keyed by control name. The access methods use at(), which throws for a name or an index that
  // was never filled in, so a window must give its items before it is translated; indexes run from
  // 0.
  std::map<std::string, std::vector<Item>> items;

  int ItemCount(const ControlId& c) const override { return static_cast<int>(items.at(std::string(c.name)).size()); }
  std::string ItemCaption(const ControlId& c, int i) const override { return items.at(std::string(c.name)).at(i).caption; }
  void SetItemCaption(const ControlId& c, int i, const std::string& t) override {
    items.at(std::string(c.name)).at(i).caption = t;
  }
  // Tags are always empty here, so the tests are about captions and tips alone.
  std::string ItemTag(const ControlId&, int) const override { return {}; }
  std::string ItemToolTip(const ControlId& c, int i) const override { return items.at(std::string(c.name)).at(i).tip; }
  void SetItemToolTip(const ControlId& c, int i, const std::string& t) override {
    items.at(std::string(c.name)).at(i).tip = t;
  }
};

// The window the maintenance tests work on: its texts in file order are the caption, "Kind",
// "400", "Heating", the two tabs and the toolbar button's tip.
struct ShowDataWindow {
  ShowDataWindow() : form("ShowData") {
    // The empty control name stands for the window itself.
    form.SetCaption(ControlId(""), "Climate System Status");
    form.Add("Label1", "Label").caption = "Kind";
    // Its text is neither translated nor written to a file, although "workday" is a key in some of
    // the tests.
    form.Add("Combo1", "ComboBox").text = "workday";
    form.Add("Text1", "TextBox").text = "400";
    form.Add("Check1", "CheckBox").caption = "Heating";
    form.Add("Tabs", "TabStrip");
    // The first tab has both a caption and a tip; the caption is the text that is handled, and the
    // tip stays.
    form.items["Tabs"] = {{"Daytime", "Daytime tip"}, {"Nighttime", ""}};
    form.Add("Bar", "Toolbar");
    // A button without a caption, so its tip is the text used.
    form.items["Bar"] = {{"", "Print"}};
    // A kind of control the translation does not know; going through the window brings up one
    // message box about it.
    form.Add("Box", "Spinner");
  }
  ItemsForm form;
};

// Every handled text is used as its own key, so the letter rules apply: "Heating" has a capital
// and turns the stored "VÄRME" into "Värme". Texts without an entry, such as "400" and
// "Nighttime", stay as they are.
TEST_F(StdLangTest, SetFormTranslatesEveryTextOfTheWindow) {
  Write("ShowData_svenska.txt", {"<climate system status>klimatsystemets status</>", "<kind>Sort</>",
                                 "<heating>VÄRME</>", "<daytime>dagtid</>", "<print>skriv ut</>",
                                 "<workday>vardag</>"});
  ShowDataWindow w;
  // Passed in empty and filled with the window's own name, which then chooses the language file.
  std::string altName;
  StdLang().SetForm(w.form, "", altName);
  EXPECT_EQ(altName, "ShowData");
  EXPECT_EQ(w.form.Caption(ControlId("")), "Klimatsystemets status");
  EXPECT_EQ(w.form.Caption("Label1"), "Sort");
  EXPECT_EQ(w.form.Text("Text1"), "400");
  EXPECT_EQ(w.form.Caption("Check1"), "Värme");
  EXPECT_EQ(w.form.At("Combo1").text, "workday");
  EXPECT_EQ(w.form.items["Tabs"][0].caption, "Dagtid");
  EXPECT_EQ(w.form.items["Tabs"][0].tip, "Daytime tip");
  EXPECT_EQ(w.form.items["Tabs"][1].caption, "Nighttime");
  EXPECT_EQ(w.form.items["Bar"][0].tip, "Skriv ut");
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"No handling of Spinner"});

  // Under another name the window's own file is not read.
  ShowDataWindow other;
  // A name given by the caller is used instead. No file exists for it, nor a general one, so
  // "Kind" stays although the file for ShowData would translate it.
  std::string print = "ShowData_Print";
  StdLang().SetForm(other.form, "", print, "");
  EXPECT_EQ(other.form.Caption("Label1"), "Kind");
}

// The first row has the window's name as its key, with its capitals; the other keys are the texts
// in lower case. The first call asks nothing because there is no file yet.
TEST_F(StdLangTest, CreateWritesTheWindowsFileAfreshAndAsksBeforeOverwriting) {
  ShowDataWindow w;
  // An empty text still gets a row, "<></>", so that the rows after it keep their positions.
  w.form.At("Text1").text = "";
  StdLang().CreateFile(w.form, 0);
  const std::string written =
      "<ShowData>Climate System Status</>\r\n<kind>Kind</>\r\n<></>\r\n<heating>Heating</>\r\n"
      "<daytime>Daytime</>\r\n<nighttime>Nighttime</>\r\n<print>Print</>\r\n";
  EXPECT_EQ(Read("ShowData_svenska.txt"), written);
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"No handling of Spinner"});

  boxes_.Clear();
  w.form.At("Label1").caption = "Other";
  boxes_.QueueAnswer(vbNo);
  StdLang().CreateFile(w.form, 0);
  EXPECT_EQ(Read("ShowData_svenska.txt"), written);
  // The question is the single box: had the window been gone through after No, the Spinner would
  // have added its own.
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records()[0].prompt, "The file exist! Do you whant to overwrite it!");
  EXPECT_EQ(boxes_.Records()[0].title, "Overwriting");

  boxes_.QueueAnswer(vbYes);
  StdLang().CreateFile(w.form, 0);
  EXPECT_NE(Read("ShowData_svenska.txt").find("<other>Other</>"), std::string::npos);
}

TEST_F(StdLangTest, KeysAndTextsAreUpdatedByPosition) {
  Write("ShowData_svenska.txt", {"<showdata>Status</>", "not an entry", "<400>fyrahundra</>", "<heat>Värme</>"});
  ShowDataWindow w;
  StdLang().CreateFile(w.form, 1);
  // Mode 1: the window's texts become the keys, the texts stay; items beyond the file's lines
  // get empty texts.
  EXPECT_EQ(Read("ShowData_svenska.txt"),
            "<climate system status>Status</>\r\n<kind></>\r\n<400>fyrahundra</>\r\n<heating>Värme</>\r\n"
            "<daytime></>\r\n<nighttime></>\r\n<print></>\r\n");
  // The file is loaded into a slot set apart for this work, which is still the current one
  // afterwards.
  EXPECT_EQ(StdLang().ActualMenu(), StdLang_Class::kWorkSlot);

  // Two lines for seven texts, so rows 3 to 7 have no key to keep. Sort is replaced by Kind, the
  // window's present text.
  Write("ShowData_svenska.txt", {"<climate system status>Status</>", "<kind>Sort</>"});
  StdLang().CreateFile(w.form, 2);
  // Mode 2: the keys stay, the window's texts become the texts; extra items get empty keys.
  EXPECT_EQ(Read("ShowData_svenska.txt"),
            "<climate system status>Climate System Status</>\r\n<kind>Kind</>\r\n<>400</>\r\n<>Heating</>\r\n"
            "<>Daytime</>\r\n<>Nighttime</>\r\n<>Print</>\r\n");
}

// The window has one text and the file three lines. The other two, with the remark after the
// entry, must survive unchanged, since the code may look them up without any control showing them;
// dropping them would lose translations.
TEST_F(StdLangTest, LinesBeyondTheWindowsTextsAreKept) {
  MapFormAccess small("Small");
  small.SetCaption(ControlId(""), "Small");
  Write("Small_svenska.txt", {"<small>Liten</>", "<air>luft</> looked up by the code", "<water>vatten</>"});
  StdLang().CreateFile(small, 1);
  EXPECT_EQ(Read("Small_svenska.txt"), "<small>Liten</>\r\n<air>luft</> looked up by the code\r\n<water>vatten</>\r\n");
}

// The Swedish keys, in lower case, serve both as key and as English text; the Swedish texts are
// not used. A line without an entry becomes an empty row and so holds its position.
TEST_F(StdLangTest, EnglishFilesAreMadeFromTheSwedishOnes) {
  ShowDataWindow w;
  Write("ShowData_svenska.txt", {"<ShowData>Status</>", "", "<Kind>Sort</>"});
  Write("ShowData_english.txt", {"<old>old</>"});
  Write("Standard_svenska.txt", {"<workday>arbetsdag</>"});
  StdLang().CreateFile(w.form, 3);
  // The earlier English file is replaced without a question, as the last check of the boxes
  // confirms.
  EXPECT_EQ(Read("ShowData_english.txt"), "<showdata>showdata</>\r\n<></>\r\n<kind>kind</>\r\n");
  // Mode 4 does the same for the general file, and the window's texts play no part in the result.
  StdLang().CreateFile(w.form, 4);
  EXPECT_EQ(Read("standard_english.txt"), "<workday>workday</>\r\n");
  EXPECT_TRUE(boxes_.Records().empty());
}

// All four modes start from an existing file and stop with one message when it is missing. That it
// is one box shows that the window is not gone through first, as the Spinner would add another.
TEST_F(StdLangTest, AMissingSourceFileChangesNothing) {
  ShowDataWindow w;
  for (Integer mode : {1, 2, 3, 4}) {
    boxes_.Clear();
    StdLang().CreateFile(w.form, mode);
    ASSERT_EQ(boxes_.Records().size(), 1u) << mode;
    EXPECT_EQ(boxes_.Records()[0].prompt, "The file do not exist!");
    EXPECT_EQ(boxes_.Records()[0].title, "Overwriting");
  }
  // Nothing may be left behind, not even an empty file, because a later lookup would take it for
  // the window's language file.
  EXPECT_TRUE(fs::is_empty(Dir()));
}

}  // namespace
}  // namespace qn7
