// The older specific-energy sheet as a window: the main window's command opens one instance with
// every designed control in its container, the user's actions reach the sheet's handlers while
// changes made in code reach none, the zone maps and information pages are drawn, and its links
// print the sheet's picture and drive its timers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "runtime/locale_signs.h"
#include "dialogs/regulation/older_energy_sheet.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/qt_printer.h"
#include "gui/printed_pdf.h"
#include "gui/regulation/bbr_text12.h"
#include "model/climate/climate_class.h"
#include "model/input/bv_input.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "printing/printer_preparation.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace older_sheet_window_test {

using Calls = std::vector<std::pair<std::string, int>>;

class GuiOlderSheetWindow : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string language = "svenska.cod";
    ASSERT_EQ(popt().Language().SetLanguage(language), 2);
    MyClimate().Name = "Lund";
    Bv().Bv_Totalyta = 200.0f;
    savedLinks = olderSheetLinks();
    savedTrace = olderSheetHandlerTrace();
    previousShell = setShellService(&shell);
    olderSheetHandlerTrace() = [this](std::string_view handler, int index) { calls.emplace_back(handler, index); };
    RegisterOlderSheetCommand();
  }
  void TearDown() override {
    delete BBRText12::Loaded();
    RegisterMenuCommand("MNU_OldSpecEn", nullptr);
    olderSheetLinks() = savedLinks;
    olderSheetHandlerTrace() = savedTrace;
    setShellService(previousShell);
    SetCurrentPrinter(nullptr);
    StateTest::TearDown();
  }
  BBRText12* Open() {
    EXPECT_TRUE(RunMenuCommand("MNU_OldSpecEn"));
    BBRText12* sheet = BBRText12::Loaded();
    EXPECT_NE(sheet, nullptr);
    calls.clear();
    return sheet;
  }
  template <class W>
  static W* Get(BBRText12* sheet, std::string_view name, int index = kNoIndex) {
    auto* w = qobject_cast<W*>(sheet->Control(name, index));
    EXPECT_NE(w, nullptr) << name << "(" << index << ")";
    return w;
  }
  static void Type(QLineEdit* box, const QString& text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, static_cast<int>(c.unicode()), Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }

  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope{dialogs};
  RecordingShell shell;
  ShellService* previousShell = nullptr;
  OlderSheetLinks savedLinks;
  std::function<void(std::string_view, int)> savedTrace;
  Calls calls;
};

TEST_F(GuiOlderSheetWindow, CommandOpensOneModelessSheetWithEveryDesignedControl) {
  BBRText12* sheet = Open();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisible());
  EXPECT_FALSE(sheet->isModal());
  EXPECT_EQ(sheet->objectName(), "BBRText12");
  EXPECT_TRUE(RunMenuCommand("MNU_OldSpecEn"));
  EXPECT_EQ(BBRText12::Loaded(), sheet) << "one program-wide instance";

  QtFormAccess& form = sheet->form();
  for (const res::ControlDesign& c : OlderSheetDesign()) {
    const ControlId id(c.name, c.index);
    ASSERT_TRUE(form.HasControl(id)) << c.name << "(" << c.index << ")";
    const std::string kind = c.kind == "Canvas" ? "PictureBox" : std::string(c.kind);
    EXPECT_EQ(form.Kind(id), kind) << c.name << "(" << c.index << ")";
  }
  // Containers written "Name(i)" hold their own controls.
  const auto parentOf = [&](std::string_view name, int index = kNoIndex) {
    QWidget* parent = sheet->Control(name, index)->parentWidget();
    return parent->objectName().toStdString() +
           (parent->property("Index").isValid() ? "(" + std::to_string(parent->property("Index").toInt()) + ")" : "");
  };
  EXPECT_EQ(parentOf("FlowSel", 3), "FlowSelCH(0)");
  EXPECT_EQ(parentOf("AvFlow"), "FlowSelCH(0)");
  EXPECT_EQ(parentOf("ElectricHeat"), "FlowSelCH(1)");
  EXPECT_EQ(parentOf("bbrtextc", 5), "BBRTEXTLOKALER(1)");
  EXPECT_EQ(parentOf("HelpOk", 4), "BBRTEXTLOKALER(0)");
  EXPECT_EQ(parentOf("ZonSel", 2), "ZonSelCH");
  EXPECT_EQ(parentOf("Image3", 1), "Picture1");
  EXPECT_EQ(parentOf("Site"), "Settings");
  EXPECT_EQ(parentOf("Value1", 13), "Picture2");
  EXPECT_EQ(parentOf("BostadInfoPage"), "BostadInfo");
  EXPECT_EQ(parentOf("ok"), "BBRText12");

  // One exclusive group per option array.
  QButtonGroup* zones = Get<QRadioButton>(sheet, "ZonSel", 0)->group();
  ASSERT_NE(zones, nullptr);
  EXPECT_TRUE(zones->exclusive());
  EXPECT_EQ(zones->buttons().size(), 4);
  EXPECT_EQ(Get<QRadioButton>(sheet, "FlowSel", 0)->group()->buttons().size(), 4);
  EXPECT_EQ(Get<QRadioButton>(sheet, "BuildingTypes", 1)->group()->buttons().size(), 2);
  EXPECT_NE(Get<QRadioButton>(sheet, "FlowSel", 0)->group(), zones);

  auto* printTimer = sheet->findChild<QTimer*>("Timer1");
  auto* helpTimer = sheet->findChild<QTimer*>("HelpTimer");
  ASSERT_NE(printTimer, nullptr);
  ASSERT_NE(helpTimer, nullptr);
  EXPECT_EQ(printTimer->interval(), 1000);
  EXPECT_EQ(helpTimer->interval(), 10000);
  EXPECT_EQ(form.Kind("Timer1"), "Timer");
}

TEST_F(GuiOlderSheetWindow, MapsAndInformationPagesAreDrawnOnTheirCanvases) {
  BBRText12* sheet = Open();
  ASSERT_NE(sheet, nullptr);
  const auto count = [](const CanvasWidget* w, auto kind) {
    return std::count_if(w->canvas().Ops().begin(), w->canvas().Ops().end(),
                         [](const CanvasOp& op) { return std::holds_alternative<decltype(kind)>(op); });
  };
  const Long yellow = MakeColour(255, 255, 65);
  for (int i = 0; i < 3; ++i) {
    CanvasWidget* map = qobject_cast<CanvasWidget*>(sheet->Control("Image3", i));
    ASSERT_NE(map, nullptr);
    // Drawn at the control's size, although the map is hidden until a version shows it.
    EXPECT_NEAR(map->canvas().WidthTwips(), 3000, 30);
    EXPECT_NEAR(map->canvas().HeightTwips(), 4200, 30);
    EXPECT_EQ(count(map, EllipseOp{}), 310) << i;
    const bool anyYellow = std::any_of(map->canvas().Ops().begin(), map->canvas().Ops().end(), [&](const CanvasOp& op) {
      const auto* dot = std::get_if<EllipseOp>(&op);
      return dot != nullptr && dot->brush.colour == yellow;
    });
    EXPECT_EQ(anyYellow, i == 2) << "only the four-zone map has zone IV";
  }
  for (const char* page : {"BostadInfoPage", "LokalinfoPage"}) {
    CanvasWidget* w = qobject_cast<CanvasWidget*>(sheet->Control(page));
    ASSERT_NE(w, nullptr);
    EXPECT_GT(count(w, TextOp{}), 10) << page;
  }
  const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
  QDir().mkpath(shots);
  SaveShot(sheet->grab(), shots + "/BBRText12.png");
  sheet->form().SetVisible("Settings", true);
  sheet->form().SetVisible(ControlId("Image3", 2), true);
  SaveShot(sheet->grab(), shots + "/BBRText12_Settings.png");
  sheet->form().SetVisible("Settings", false);
  sheet->form().SetVisible("BostadInfo", true);
  SaveShot(sheet->grab(), shots + "/BBRText12_BostadInfo.png");
}

TEST_F(GuiOlderSheetWindow, ChangesMadeInCodeReachNoHandler) {
  BBRText12* sheet = Open();
  ASSERT_NE(sheet, nullptr);
  QtFormAccess& form = sheet->form();
  form.SetText("Atemp", "130");
  form.SetText("q", "0.5");
  form.SetText("LightPartFVal", "30");
  form.SetValue(ControlId("Edi", 1), 1);
  form.SetValue("ElectricHeat", 1);
  form.SetValue("BBRhelp", 0);
  form.SetValue(ControlId("ZonSel", 2), -1);
  form.SetValue(ControlId("FlowSel", 3), -1);
  form.SetValue(ControlId("BuildingTypes", 0), -1);
  form.Clear("Site");
  for (int i = 0; i < kOlderSheetVersions; ++i) form.AddItem("Site", OlderSheetVersionText(i));
  form.SetListIndex("Site", 2);
  form.Clear("BuildType_Combo");
  form.AddItem("BuildType_Combo", "Småhus");
  form.SetListIndex("BuildType_Combo", 0);
  QCoreApplication::processEvents();
  EXPECT_TRUE(calls.empty()) << calls.front().first;
  EXPECT_EQ(form.Value(ControlId("ZonSel", 2)), -1);
}

TEST_F(GuiOlderSheetWindow, UserActionsReachTheirHandlersWithTheControlsIndex) {
  BBRText12* sheet = Open();
  ASSERT_NE(sheet, nullptr);
  QtFormAccess& form = sheet->form();
  // Text boxes: a typed key.
  const std::pair<const char*, const char*> boxes[] = {
      {"Atemp", "Atemp_Change"},           {"InstallPower", "InstallPower_Change"}, {"MyCool", "MyCool_Change"},
      {"LightPartFVal", "LightPartFVal_Change"}, {"AuxPartFVal", "AuxPartFVal_Change"}, {"AvFlow", "AvFlow_Change"},
      {"q", "q_Change"}};
  for (const auto& [box, handler] : boxes) {
    calls.clear();
    auto* edit = Get<QLineEdit>(sheet, box);
    edit->setEnabled(true);
    Type(edit, "5");
    EXPECT_EQ(calls, (Calls{{handler, kNoIndex}})) << box;
  }
  // Buttons of every kind, single and in arrays.
  struct Click {
    const char* control;
    int index;
    const char* handler;
  };
  const Click clicks[] = {
      {"Edi", 0, "Edi_Click"},
      {"Edi", 1, "Edi_Click"},
      {"BBRhelp", kNoIndex, "BBRhelp_MouseUp"},
      {"Primenergy", kNoIndex, "Primenergy_Click"},
      {"ElectricHeat", kNoIndex, "ElectricHeat_MouseUp"},
      {"qsame", kNoIndex, "qsame_Click"},
      {"ZonSel", 3, "ZonSel_MouseUp"},
      {"ZonSel", 1, "ZonSel_MouseUp"},
      {"BuildingTypes", 1, "BuildingTypes_MouseUp"},
      {"FlowSel", 2, "FlowSel_MouseUp"},
      {"Help", 3, "Help_Click"},
      {"Help", 7, "Help_Click"},
      {"HelpOk", 4, "HelpOk_Click"},
      {"HelpOk", 0, "HelpOk_Click"},
      {"ShowSetting", kNoIndex, "ShowSetting_Click"},
      {"OK_Settings", kNoIndex, "OK_Settings_Click"},
      {"Print", kNoIndex, "Print_Click"},
      {"CmdPrint", kNoIndex, "CmdPrint_Click"},
      {"ViewInfo", kNoIndex, "ViewInfo_Click"},
      {"ViewInfo_BBR", kNoIndex, "ViewInfo_BBR_Click"},
      {"BostadInfoCommand", kNoIndex, "BostadInfoCommand_Click"},
      {"LokalinfoCommand", kNoIndex, "LokalinfoCommand_Click"},
  };
  for (const Click& c : clicks) {
    calls.clear();
    auto* button = Get<QAbstractButton>(sheet, c.control, c.index);
    button->setEnabled(true);
    button->click();
    EXPECT_EQ(calls, (Calls{{c.handler, c.index}})) << c.control << "(" << c.index << ")";
  }
  // A zone option already chosen still tells its handler of the click.
  calls.clear();
  Get<QRadioButton>(sheet, "ZonSel", 1)->click();
  EXPECT_EQ(calls, (Calls{{"ZonSel_MouseUp", 1}}));

  // The lists: a choice is a click, moving through the open list a scroll.
  for (const char* list : {"Site", "BuildType_Combo"}) {
    if (form.ListCount(list) < 2) {
      form.Clear(list);
      form.AddItem(list, "a");
      form.AddItem(list, "b");
    }
  }
  auto* site = Get<QComboBox>(sheet, "Site");
  calls.clear();
  emit site->highlighted(1);
  site->setCurrentIndex(1);
  emit site->activated(1);
  EXPECT_EQ(calls, (Calls{{"Site_Scroll", kNoIndex}, {"Site_Click", kNoIndex}}));
  auto* type = Get<QComboBox>(sheet, "BuildType_Combo");
  calls.clear();
  type->setCurrentIndex(1);
  emit type->activated(1);
  EXPECT_EQ(calls, (Calls{{"BuildType_Combo_Click", kNoIndex}}));
}

TEST_F(GuiOlderSheetWindow, OkReachesItsHandlerAndTheCloseLinkUnloadsTheSheet) {
  QPointer<BBRText12> sheet = Open();
  ASSERT_NE(sheet, nullptr);
  Get<QPushButton>(sheet, "ok")->click();
  EXPECT_EQ(calls, (Calls{{"ok_Click", kNoIndex}}));
  // Whether it closes is the store's to say, through the link; the link closes the open sheet.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!sheet.isNull()) {
    ASSERT_TRUE(olderSheetLinks().CloseSheet);
    olderSheetLinks().CloseSheet();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(sheet.isNull());
  EXPECT_EQ(BBRText12::Loaded(), nullptr);
  olderSheetLinks().CloseSheet();  // nothing open: nothing to close
}

TEST_F(GuiOlderSheetWindow, ASheetClosedWhileAHandlerRunsGoesWhenTheHandlerHasReturned) {
  QPointer<BBRText12> sheet = Open();
  ASSERT_NE(sheet, nullptr);
  bool keptDuringHandler = false;
  // The close comes while the handler waits in the message loop, as the print command does.
  olderSheetHandlerTrace() = [&](std::string_view handler, int) {
    if (handler != "Help_Click") return;
    bool waited = false;
    // The wait ends once the close and whatever it posted have been delivered.
    QTimer::singleShot(0, sheet.data(), [&] {
      sheet->close();
      QTimer::singleShot(0, [&] { waited = true; });
    });
    olderSheetLinks().WaitUntil([&] { return waited; });
    keptDuringHandler = !sheet.isNull() && sheet->isVisible();
  };
  Get<QPushButton>(sheet, "Help", 0)->click();
  EXPECT_TRUE(keptDuringHandler);
  ASSERT_FALSE(sheet.isNull());
  EXPECT_FALSE(sheet->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.isNull());
}

TEST_F(GuiOlderSheetWindow, TimerLinksDriveTheSheetsTimersAndTheirTicksReachTheHandlers) {
  // Without an open sheet the links have nothing to start.
  olderSheetLinks().SetPrintTimer(true);
  olderSheetLinks().SetHelpTimer(false);

  BBRText12* sheet = Open();
  ASSERT_NE(sheet, nullptr);
  auto* printTimer = sheet->findChild<QTimer*>("Timer1");
  auto* helpTimer = sheet->findChild<QTimer*>("HelpTimer");
  ASSERT_NE(printTimer, nullptr);
  ASSERT_NE(helpTimer, nullptr);
  olderSheetLinks().SetHelpTimer(false);
  EXPECT_FALSE(helpTimer->isActive());
  olderSheetLinks().SetHelpTimer(true);
  EXPECT_TRUE(helpTimer->isActive());
  olderSheetLinks().SetPrintTimer(true);
  EXPECT_TRUE(printTimer->isActive());
  olderSheetLinks().SetPrintTimer(false);
  EXPECT_FALSE(printTimer->isActive());

  // The wait lets the timers tick.
  printTimer->setInterval(5);
  helpTimer->setInterval(5);
  olderSheetLinks().SetPrintTimer(true);
  const auto ticked = [&](const char* handler) {
    return std::any_of(calls.begin(), calls.end(), [&](const auto& call) { return call.first == handler; });
  };
  olderSheetLinks().WaitUntil([&] { return ticked("Timer1_Timer") && ticked("HelpTimer_Timer"); });
  olderSheetLinks().SetPrintTimer(false);
  olderSheetLinks().SetHelpTimer(false);
  EXPECT_TRUE(ticked("Timer1_Timer"));
  EXPECT_TRUE(ticked("HelpTimer_Timer"));
}

// The sheet prints as the other pages do, as text and lines rather than a picture of the window:
// each shown label's text at its place, scaled to the printable width, the boxes' outlines, and
// a hidden box's texts when that box is printed.
TEST_F(GuiOlderSheetWindow, PrintLinkPutsTheSheetsTextsAndLinesOnOnePdfPage) {
  BBRText12* sheet = Open();
  ASSERT_NE(sheet, nullptr);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "blankett.pdf";
  auto owned = std::make_unique<QtPrinter>();
  QtPrinter* printer = owned.get();
  printer->SetOutputFile(file);
  SetCurrentPrinter(std::move(owned));

  // The sheet's print prepares the printer first: page centimetres from then on.
  ASSERT_TRUE(PreparePrinter(0, 0xE0E0E0, 0, 0xFFFFFF));
  olderSheetLinks().PrintPicture(sheet->form(), "PicBox", 1.6, 5.0);
  const auto texts = [&] {
    std::vector<const TextOp*> found;
    for (const CanvasOp& op : printer->CurrentPage().ops)
      if (const auto* t = std::get_if<TextOp>(&op)) found.push_back(t);
    return found;
  };
  const auto at = [&](const std::string& text) -> const TextOp* {
    for (const TextOp* t : texts())
      if (t->text == text) return t;
    return nullptr;
  };
  for (const CanvasOp& op : printer->CurrentPage().ops) EXPECT_FALSE(std::holds_alternative<PictureOp>(op));
  const PrinterProp& p = popt().prints();
  const double sx = p.Scale_X1, sy = p.Scale_Y1;
  constexpr double kCm = 1440 / 2.54;  // twips per centimetre
  // The sheet is 10400 twips (18.34 cm) wide: from 1.6 cm it is scaled to end at the printable
  // area's right edge, fit = (Max_X - 1.6) / 18.34.
  const double fit = std::min(1.0, (p.Max_X - 1.6) / (10400 / kCm));
  ASSERT_LT(fit, 1.0);
  // The version label stands at 240, 120 twips in the sheet, left-aligned, its text centred down
  // its 240-twip row.
  // A label of the sheet shows its text in a label of its own inside.
  const auto shown = [sheet](const char* name, int index = kNoIndex) -> QLabel* {
    QWidget* w = sheet->Control(name, index);
    if (auto* l = qobject_cast<QLabel*>(w)) return l;
    return w != nullptr ? w->findChild<QLabel*>() : nullptr;
  };
  const QLabel* label = shown("ShowType");
  ASSERT_NE(label, nullptr);
  const TextOp* version = at(label->text().toStdString());
  ASSERT_NE(version, nullptr) << label->text().toStdString();
  EXPECT_NEAR(version->at.x, (1.6 + fit * 240 / kCm) * kCm * sx, 0.05 * kCm * sx);
  EXPECT_GT(version->at.y, 5.0 * kCm * sy);
  EXPECT_LT(version->at.y, (5.0 + fit * 360 / kCm) * kCm * sy);
  // Every figure of the table prints as the sheet shows it, and nothing reaches past the area.
  const QLabel* figure = shown("Value0", 13);
  ASSERT_NE(figure, nullptr);
  EXPECT_NE(at(figure->text().toStdString()), nullptr) << figure->text().toStdString();
  EXPECT_GT(texts().size(), 30u);
  for (const TextOp* t : texts()) EXPECT_LT(t->at.x, p.Max_X * kCm * sx) << t->text;
  // The framed rows the sheet shows (specific energy, and its requirement where there is one)
  // print their outlines.
  int shapes = 0;
  for (int i = 0; i <= 2; ++i) {
    QWidget* shape = sheet->Control("Shape1", i);
    ASSERT_NE(shape, nullptr);
    shapes += shape->isVisibleTo(sheet->Control("PicBox"));
  }
  EXPECT_GE(shapes, 1);
  int outlines = 0;
  for (const CanvasOp& op : printer->CurrentPage().ops) outlines += std::holds_alternative<RectOp>(op);
  EXPECT_EQ(outlines, shapes);
  // The command buttons on the sheet are no part of the printout.
  EXPECT_EQ(at(qobject_cast<QPushButton*>(sheet->Control("CmdPrint"))->text().toStdString()), nullptr);

  // A hidden box prints its texts as it would show them, from its place down the page: the note
  // wraps in its 1780-twip label as the window wraps it, line under line, its words in order.
  ASSERT_FALSE(sheet->Control("HideSweden")->isVisible());
  const std::size_t before = texts().size();
  // Where the sheet's print puts it: at its place on the sheet (8400, 5520 twips), scaled alike.
  const double noteX = 1.6 + fit * 8400 / kCm, noteY = 5.0 + fit * 5520 / kCm;
  olderSheetLinks().PrintPicture(sheet->form(), "HideSweden", noteX, noteY);
  ASSERT_GE(texts().size(), before + 2);
  std::string joined;
  double lastTop = 0;
  for (std::size_t i = before; i < texts().size(); ++i) {
    const TextOp* line = texts()[i];
    EXPECT_GT(line->at.y, std::max(lastTop, noteY * kCm * sy)) << line->text;
    EXPECT_GT(line->at.x, noteX * kCm * sx - 1) << line->text;
    // At the note's own size: the box is laid out for the print though the window hides it.
    EXPECT_NEAR(line->font.size, shown("HideSwedenText")->font().pointSizeF(), 0.01) << line->text;
    lastTop = line->at.y;
    joined += (joined.empty() ? "" : " ") + line->text;
  }
  EXPECT_EQ(joined, shown("HideSwedenText")->text().simplified().toStdString());

  printer->EndDoc();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(test::CountPdfPages(test::ReadFile(file)), 1);
  const std::string text = test::PdfTextOf(file);
  EXPECT_NE(text.find(label->text().toStdString()), std::string::npos) << text;
  // Kept with the other printed pages.
  const std::filesystem::path shots =
      std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "screenshots" / "printing";
  EXPECT_EQ(test::RenderPdfPages(file, shots, "bbr_text12").size(), 1u);
  std::error_code kept;
  std::filesystem::copy_file(file, shots / "bbr_text12.pdf", std::filesystem::copy_options::overwrite_existing, kept);
}

// The load and the version choice of the sheet's logic as the window runs them.
TEST_F(GuiOlderSheetWindow, LoadFillsTheVersionsAndAChoiceRelaysOutTheZones) {
  BBRText12* sheet = Open();
  ASSERT_NE(sheet, nullptr);
  QtFormAccess& form = sheet->form();
  const char* const versions[] = {"SVERIGE BBR 15",       "SVERIGE BBR 16(2010)", "SVERIGE BBR 19(2011)",
                                  "SVERIGE BBR 20(2013)", "SVERIGE BBR 21(2014)", "SVERIGE BBR 22(2015)",
                                  "SVERIGE BBR 24(2016)", "ESTLAND"};
  ASSERT_EQ(form.ListCount("Site"), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(form.List("Site", i), versions[i]);
  auto* site = Get<QComboBox>(sheet, "Site");
  site->setCurrentIndex(2);
  emit site->activated(2);
  EXPECT_EQ(form.Caption(ControlId("ZonSel", 0)), "Klimatzonen III");
  EXPECT_EQ(form.Caption(ControlId("ZonSel", 2)), "Klimatzonen I");
  EXPECT_TRUE(form.Visible(ControlId("Image3", 1)));
  EXPECT_FALSE(form.Visible(ControlId("Image3", 2)));
}

}  // namespace older_sheet_window_test
}  // namespace qn7::gui
