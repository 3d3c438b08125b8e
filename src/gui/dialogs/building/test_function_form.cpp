/*
 * Builds a panel of buttons and runs one action per click, chosen by a text key. Each button is
 * created with its design caption; Form_Load stores that caption in captions_ under the button's
 * index and only then replaces the text on the button. A click goes through Meny_Click to
 * RunEntry, which looks the stored caption up in the table of TfEntries and answers whether the
 * panel should close. Actions that depend on a link are tested at load, to disable the button, and
 * again at the click. The converter button stands outside the table and leaves the panel open.
 */
#include "gui/economy/energitaxa.h"
#include "gui/economy/measure_editor.h"
#include "gui/economy/total_simple.h"
#include "gui/dialogs/climate/sel_ort_added.h"
#include "gui/dialogs/climate/standard_climate_files.h"
#include "gui/dialogs/building/test_function_form.h"

#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

#include <exception>
#include <functional>
#include <string_view>

#include "economy/costs/calculate_cost_class.h"
#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "app/run_undo.h"
#include "dialogs/common/list_lookup_converter.h"
#include "dialogs/regulation/feby12_criteria_dialog.h"
#include "export/word_report.h"
#include "gui/app/main_window_ref.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/supply/heat_pump.h"
#include "gui/dialogs/building/calc_sheild_temp.h"
#include "gui/dialogs/supply/heat_system.h"
#include "gui/dialogs/building/time_def.h"
#include "gui/dialogs/building/tyngdmodel.h"
#include "gui/results/figures/res_siff.h"
#include "gui/results/heatproduction/heatdiffracton.h"
#include "gui/dialogs/climate/editsun.h"
#include "gui/dialogs/climate/solar_orientation_window.h"
#include "gui/dialogs/common/developer_windows.h"
#include "gui/dialogs/common/graph_option.h"
#include "gui/dialogs/common/manual_save_and_store_window.h"
#include "gui/dialogs/common/persol.h"
#include "gui/dialogs/common/sok_projekt.h"
#include "gui/dialogs/common/test_google_translate_form.h"
#include "gui/dialogs/hvac/controlled_area.h"
#include "gui/dialogs/hvac/extrem.h"
#include "gui/dialogs/hvac/hum_in_air.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/unbal_flows.h"
#include "gui/dialogs/loads/hot_water_ben.h"
#include "gui/dialogs/loads/user_2017.h"
#include "gui/dialogs/supply/solar_cell_detail_form.h"
#include "gui/dialogs/supply/solar_cell_form.h"
#include "gui/economy/batch_auto_calc.h"
#include "gui/economy/batch_window.h"
#include "gui/economy/scenario_window.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/economy/multiruns.h"
#include "gui/printing/report_generate.h"
#include "gui/export/exportfk.h"
#include "gui/regulation/feby12_forms.h"
#include "gui/results/status/small_viewers.h"
#include "model/input/bl_input.h"
#include "platform/message_box.h"
#include "printing/printer_preparation.h"
#include "printing/u_value_material_print.h"
#include "results/output/result_output_links.h"
#include "results/output/result_printing.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Serves both as the window's object name and as the error source named in Form_Load's message.
constexpr char kTfFormName[] = "TestFunctionForm";
constexpr Integer kTfFileMissingText = 9201;
constexpr Integer kTfWriteFailedText = 9202;
// Buttons run down a column before the next one starts, so with 13 rows the 63 entries need five
// columns.
constexpr int kTfRows = 13;
// Sizes and steps are in twips, as PlaceTwips takes them. The steps exceed the button by 120
// across and 45 down, which is the gap between neighbours; a larger button needs larger steps too.
constexpr double kTfButtonWidth = 3000;
constexpr double kTfButtonHeight = 375;
constexpr double kTfColumnStep = 3120;
constexpr double kTfRowStep = 420;

// The buttons' design captions by index. The four before "Fönstervädring" open windows no user
// path reaches; their captions are numbers of own texts. The three after it open the window-airing
// limits, the solar-curve editor and the sun-height form, then the electricity tariff and the
// results in figures, which no other window opens yet. The last opens the measure editor on the
// open project's analysis, whose measures window is not built yet; the one before the last, the
// multi-run window, which nothing else opens. The very last opens the first curves export dialog,
// which no menu opens.
constexpr const char* kTfDesignCaptions[TestFunctionForm::kEntries] = {
    "Control batch", "33", "SideBuilding", "StandardClimateFiles", "Manuell Lagra / Spara", "5103", "3541",
    "NUMERICAL PRESENTATION", "7101", "Kommandotolk", "Auto Calculation Mode", "Återställ Bakup 1 (nyaste)",
    "Återställ Bakup 2", "Återställ Bakup 3 (älsta)", "BEN (Under utveckling, internt)", "Senario mode", "Exit",
    "Feby Minienergihus", "Feby Nollenergihus", "Feby Passivhus", "Sol och person värme", "3545", "103",
    "Parametriska studier", "Byggnaden", "Uppvärmningsenheter", "Varmvatten version 2017", "76", "76",
    "Egen klimatfil", "Skuggmodell 5", "BBR 5", "Taxetest", "Latent kylbehov", "TotalAnalys II", "Balans flöde",
    "Sankey", "User version 2017", "Klimatcvontrplversion 2017", "Heatdiffracton_17", "Solinst per timma",
    "HEATPUMP", "SOLARCELLS", "SOLARCELLS 2", "Ytvärme på fasad", "Test_GoogleTranslate_Form", "Rapport",
    "Operativtemp", "9203", "9204", "9205", "9206", "Fönstervädring", "editsun", "SunHeight", "energitaxa",
    "ResSiff", "681", "Visa data", "9081", "9132", "9402", "9828"};

// The buttons' captions as shown, by their design caption (which stays the entry's key): the
// window was designed in both languages at once, with some names of the design.
struct TfShownCaption {
  // Must match the design caption letter for letter, odd spellings included, or TfShown falls back
  // to the design text.
  const char* design;
  const char* swedish;
  const char* english;
};
// Numbered captions are absent, since Form_Load takes their text from the language texts. The last
// row belongs to the converter button, not to an entry of the panel.
constexpr TfShownCaption kTfShownCaptions[] = {
    {"Control batch", "Samkörning (ny)", "Co-run (new)"},
    {"SideBuilding", "Kontrollerad yta", "Controlled area"},
    {"StandardClimateFiles", "Standardklimatfiler", "Standard climate files"},
    {"Manuell Lagra / Spara", "Lagra och spara manuellt", "Store and save manually"},
    {"NUMERICAL PRESENTATION", "Numerisk presentation", "Numerical presentation"},
    {"Kommandotolk", "Kommandotolk", "Command interpreter"},
    {"Auto Calculation Mode", "Automatisk beräkning", "Automatic calculation"},
    {"Återställ Bakup 1 (nyaste)", "Återställ säkerhetskopia 1 (nyaste)", "Restore backup 1 (newest)"},
    {"Återställ Bakup 2", "Återställ säkerhetskopia 2", "Restore backup 2"},
    {"Återställ Bakup 3 (älsta)", "Återställ säkerhetskopia 3 (äldsta)", "Restore backup 3 (oldest)"},
    {"BEN (Under utveckling, internt)", "BEN (under utveckling, internt)", "BEN (in development, internal)"},
    {"Senario mode", "Scenarioläge", "Scenario mode"},
    {"Exit", "Avsluta", "Exit"},
    {"Feby Minienergihus", "FEBY minienergihus", "FEBY mini-energy house"},
    {"Feby Nollenergihus", "FEBY nollenergihus", "FEBY zero-energy house"},
    {"Feby Passivhus", "FEBY passivhus", "FEBY passive house"},
    {"Sol och person värme", "Sol- och personvärme", "Solar and personal heat"},
    {"Parametriska studier", "Parametriska studier", "Parametric studies"},
    {"Byggnaden", "Byggnaden", "The building"},
    {"Uppvärmningsenheter", "Uppvärmningsenheter", "Heating units"},
    {"Varmvatten version 2017", "Varmvatten version 2017", "Hot water version 2017"},
    {"Egen klimatfil", "Egen klimatfil", "Own climate file"},
    {"Skuggmodell 5", "Skuggmodell 5", "Shading model 5"},
    {"Taxetest", "Taxetest", "Tariff test"},
    {"Latent kylbehov", "Latent kylbehov", "Latent cooling need"},
    {"TotalAnalys II", "Totalanalys II", "Total analysis II"},
    {"Balans flöde", "Obalanserade flöden", "Unbalanced flows"},
    {"User version 2017", "Verksamhet version 2017", "Activity version 2017"},
    {"Klimatcvontrplversion 2017", "Klimatstyrning version 2017", "Climate control version 2017"},
    {"Heatdiffracton_17", "Värmefördelning 2017", "Heat distribution 2017"},
    {"Solinst per timma", "Solinstrålning per timme", "Solar radiation per hour"},
    {"HEATPUMP", "Värmepump", "Heat pump"},
    {"SOLARCELLS", "Solceller", "Solar cells"},
    {"SOLARCELLS 2", "Solceller 2", "Solar cells 2"},
    {"Ytvärme på fasad", "Ytvärme på fasad", "Surface heat on the facade"},
    {"Test_GoogleTranslate_Form", "Testa översättning", "Test translation"},
    {"Rapport", "Rapport", "Report"},
    {"Operativtemp", "Operativ temperatur", "Operative temperature"},
    {"Fönstervädring", "Fönstervädring", "Window airing"},
    {"editsun", "Redigera solkurva", "Edit solar curve"},
    {"SunHeight", "Solhöjd", "Sun height"},
    {"energitaxa", "Energitaxa", "Energy tariff"},
    {"ResSiff", "Resultat i siffror", "Results in figures"},
    {"Visa data", "Visa data", "Show data"},
    {"Make a", "Konvertera listor", "Convert lists"},
};

// Picks the text for the language in force at the call. A caption without a row is shown as it
// stands, as with "BBR 5" and "Sankey".
QString TfShown(const std::string& design) {
  for (const TfShownCaption& c : kTfShownCaptions)
    if (design == c.design) return TextByLanguage(c.swedish, c.english);
  return QString::fromStdString(design);
}

// A new kind also needs a case in RunEntry, whose switch turns the kind into the answer whether
// the window closes.
enum class TfKind {
  Opens,           // runs its action, then the test window closes
  NoAction,        // only closes the test window
  NotImplemented,  // says so; the test window stays
  NotBuilt,        // its window is not built yet: the button is disabled
};

struct TfEntry {
  // A view, not a copy: the table passes string literals, which live as long as the program. A key
  // built at run time would leave the view dangling.
  std::string_view caption;
  TfKind kind;
  // Empty for the kinds that run nothing. RunEntry calls it only for Opens, where an empty
  // function would throw.
  std::function<void()> run;
  std::function<bool()> available;  // empty: always
};

void TfRestore(Integer copy) { RestoreBackUp(copy); }

// Built on the first call and unchanged for the rest of the run, so the pointers TfFind gives out
// stay valid. Order matters only between equal captions, where the first one wins.
const std::vector<TfEntry>& TfEntries() {
  static const std::vector<TfEntry> entries = [] {
    // Leaving out the third argument gives an empty test, which TfAvailable reads as available.
    const auto opens = [](std::string_view caption, std::function<void()> run, std::function<bool()> available = {}) {
      return TfEntry{caption, TfKind::Opens, std::move(run), std::move(available)};
    };
    // Turns one member of the link record into a pair: the call, and a test whether the member is
    // set. Both capture the member pointer and read the record anew each time, so a link set after
    // the table was built still counts. Copying the function here would freeze whatever it held at
    // first use.
    const auto link = [](std::function<void()> BuildingWindowLinks::*member) {
      return std::pair<std::function<void()>, std::function<bool()>>{
          [member] { (buildingWindowLinks().*member)(); }, [member] { return static_cast<bool>(buildingWindowLinks().*member); }};
    };
    const auto operativ = link(&BuildingWindowLinks::ShowOperativTemperatur);
    const auto layerTable = link(&BuildingWindowLinks::ShowUvalueMenu);
    const auto graphicWall = link(&BuildingWindowLinks::ShowUval_calc_II);
    std::vector<TfEntry> e = {
        opens("33", [] { SökProjekt::ShowModeless(); }),
        opens("3541", [] { qn7::Print_Click(); },
              [] { return resultOutputLinks().PreparePrinter && resultOutputLinks().PrintResultatTabAll; }),
        opens("7101",
              [] {
                // Opens no window: the entry resets this project field and marks the project as
                // changed, then the panel closes as after the other entries of its kind.
                Bl().BL_ArchFileUsed = 0;
                MarkProjectChanged();
              }),
        opens("Kommandotolk", [] { CmdCmd::ShowModal(); }),
        opens("Manuell Lagra / Spara", [] { ManualSaveandStore::ShowModeless(); }),
        opens("Sol och person värme", [] { Persol::ShowModeless(); }),
        opens("SideBuilding", [] { ControlledArea::ShowModeless(); }),
        opens("Återställ Bakup 1 (nyaste)", [] { TfRestore(1); }),
        opens("Återställ Bakup 2", [] { TfRestore(2); }),
        opens("Återställ Bakup 3 (älsta)", [] { TfRestore(3); }),
        opens("Feby Minienergihus", [] { Feby12CriteriaForm::ShowModeless(Feby12Style::MiniEnergihus); }),
        opens("Feby Nollenergihus", [] { Feby12ZeroEnergyForm::ShowModeless(); }),
        opens("Feby Passivhus", [] { Feby12CriteriaForm::ShowModeless(Feby12Style::Passivhus); }),
        opens("Latent kylbehov", [] { HumInAir::ShowModal(); }),
        opens("Varmvatten version 2017", [] { HotWater_BEN::ShowModal(); }),
        opens("Klimatcvontrplversion 2017", [] { KlimateControl::ShowModeless(); }),
        opens("User version 2017", [] { user_2017::ShowModeless(); }),
        opens("Ytvärme på fasad", [] { CalcSheildTemp::ShowModeless(); }),
        opens("Balans flöde", [] { UnbalFlows_2::ShowModeless(); }),
        opens("Test_GoogleTranslate_Form", [] { TestGoogleTranslateForm::ShowModeless(); }),
        opens("Operativtemp", operativ.first, operativ.second),
        opens("9203", [] { Tyngdmodel::ShowModeless(); }),
        opens("9204", [] { TimeDef::ShowModeless(); }),
        opens("9205", layerTable.first, layerTable.second),
        opens("9206", graphicWall.first, graphicWall.second),
        opens("Fönstervädring", [] { extrem::ShowModeless(); }),
        opens("9081", [] { MeasureEditorWindow::ShowForProject(); }),
        opens("9132", [] { Multiruns::ShowModeless(); }),
        opens("editsun", [] { editsun::ShowModeless(); }),
        opens("SunHeight", [] { SunHeight::ShowModeless(); }),
        opens("StandardClimateFiles", [] { StandardClimateFiles::ShowModeless(); }),
        opens("Egen klimatfil", [] { Sel_ort_Added::ShowModeless(); }),
        opens("SOLARCELLS", [] { SolarCell_Form::ShowModeless(); }),
        opens("3545", [] { HeatSystemWindow::ShowModeless(); }),
        opens("HEATPUMP", [] { HeatPumpWindow::ShowModeless(); }),
        opens("SOLARCELLS 2", [] { SolarCell_ShowDetail_Form::ShowModeless(); }),
        opens("Taxetest", [] { RunCostEvaluationSetUp(); }),
        opens("energitaxa", [] { Energitaxa::ShowModal(); }),
        opens("Rapport", [] { MakeWordReport(); }),
        opens("ResSiff", [] { ResSiff::ShowModeless(); }),
        opens("Control batch", [] { Batch_New::ShowModeless(); }),
        opens("Auto Calculation Mode", [] { AutoCalc::OpenMaximised(); }),
        opens("Senario mode", [] { Scenario::ShowModeless(); }),
        opens("Solinst per timma", [] { Hour_Radiation_Form::ShowModeless(); }),
        opens("Visa data", [] { ShowDatac::ShowModeless(); }),
        opens("9402", [] { OpenGraphOptionFromTestWindow(); }),
        opens("9828", [] { ExportFK::ShowModeless(); }),
        opens("TotalAnalys II", [] { Total_Simple_Form::ShowModeless(); }),
        opens("5103", [] { ReportGenerate::ShowModeless(); }),
        opens("Heatdiffracton_17", [] { Heatdiffracton::ShowModeless(DistributionRole::TestWindow); }),
        // The material library's printout ends its job itself; the printer is prepared for it.
        opens("681",
              [] {
                // The printout starts only if the preparation returns true. A false result prints
                // nothing, yet the panel still closes, because RunEntry does not see the outcome.
                if (PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) PrintUValue();
              },
              [] { return static_cast<bool>(resultOutputLinks().PreparePrinter); }),
    };
    // These captions have an entry so that a click closes the panel without the "Can't find"
    // message that a missing caption brings.
    for (std::string_view c : {"NUMERICAL PRESENTATION", "BEN (Under utveckling, internt)", "Exit", "Skuggmodell 5",
                               "BBR 5", "Sankey"})
      e.push_back({c, TfKind::NoAction, {}, {}});
    // Two buttons carry "76"; both resolve to this one entry, since the lookup goes by caption and
    // not by index.
    for (std::string_view c : {"103", "Parametriska studier", "Byggnaden", "Uppvärmningsenheter", "76"})
      e.push_back({c, TfKind::NotImplemented, {}, {}});
    return e;
  }();
  return entries;
}

// Compares the whole caption, case included, and gives nullptr when nothing matches. Callers must
// pass the stored design caption, not the text on the button.
const TfEntry* TfFind(std::string_view caption) {
  for (const TfEntry& entry : TfEntries())
    if (entry.caption == caption) return &entry;
  return nullptr;
}

// An empty test counts as available, so it has to be checked before it is called. The answer can
// change from one call to the next, as the links are read each time.
bool TfAvailable(const TfEntry& entry) { return !entry.available || entry.available(); }

// Wraps the click handlers, because an exception must not travel through Qt's event dispatch. The
// error is reported and the rest of the handler is skipped, including the closing of the panel.
void TfSafe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

std::string TfText(Integer n) { return popt().Language().Strings(n); }

}  // namespace

TestFunctionForm::TestFunctionForm(QWidget* parent) : FormWindow(parent) {
  setObjectName(QString::fromUtf8(kTfFormName));
  setWindowTitle(TextByLanguage("Test av nya menyer", "Test of new menus"));
  // Closing destroys the object too, which is why Meny_Click watches it through a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  for (int i = 0; i < kEntries; ++i) {
    // The design caption goes in as the button's text because Form_Load reads the key from there;
    // the index ties the button to its slot in captions_.
    QPushButton* b = MakeButton(this, "Meny", kTfDesignCaptions[i], i);
    // Column is i / 13 and row is i % 13. Button 30 lands in column 2, row 4: left 120 + 3120 * 2
    // = 6360, top 120 + 420 * 4 = 1800.
    PlaceTwips(b, 120 + kTfColumnStep * (i / kTfRows), 120 + kTfRowStep * (i % kTfRows), kTfButtonWidth, kTfButtonHeight);
    // i is captured by value, since the loop variable is gone when the click comes.
    connect(b, &QPushButton::clicked, this, [this, i] { TfSafe([this, i] { Meny_Click(i); }); });
    Meny[static_cast<std::size_t>(i)] = b;
  }
  makea = MakeButton(this, "makea", "Make a");
  // Sits below the 13 rows, at top 120 + 420 * 13 + 60 = 5640.
  PlaceTwips(makea, 120, 120 + kTfRowStep * kTfRows + 60, kTfButtonWidth, kTfButtonHeight);
  // The object name is not "Meny", so Form_Load passes this button by and its shown text has to be
  // set here.
  makea->setText(TfShown("Make a"));
  connect(makea, &QPushButton::clicked, this, [this] { TfSafe([this] { makea_Click(); }); });
  // Division rounded up: (63 + 12) / 13 gives 5. The width is then 120 + 3120 * 5 = 15720 and the
  // height 120 + 420 * 14 + 180 = 6180, so added entries widen the window by themselves.
  constexpr int columns = (kEntries + kTfRows - 1) / kTfRows;
  setFixedSize(LayoutPixels(120 + kTfColumnStep * columns), LayoutPixels(120 + kTfRowStep * (kTfRows + 1) + 180));
  // Comes last, because Form_Load searches for the buttons and reads their captions.
  LoadForm();
}

TestFunctionForm::~TestFunctionForm() { ForgetInstance(); }

// Needs the buttons to carry their design captions still. Run twice on the same window it would
// store the shown texts as keys, and lookups could miss. An error ends the loop with a message;
// buttons not reached by then have an empty key, and a click on one reports that it can't be
// found.
void TestFunctionForm::Form_Load() {
  try {
    captions_.fill(std::string());
    const QString notYet = QString::fromStdString(TfText(kMenuNotAvailableText));
    for (QPushButton* b : findChildren<QPushButton*>(QStringLiteral("Meny"))) {
      if (ControlKind(b) != QStringLiteral("CommandButton")) continue;
      // A missing Index property reads as 0 and would take the first slot, so a button named
      // "Meny" needs one.
      const int index = b->property("Index").toInt();
      // The limit here is the table's 100 slots, not the 63 buttons; Meny_Click holds clicks to
      // the 63.
      if (index < 0 || index >= static_cast<int>(captions_.size())) continue;
      std::string& caption = captions_[static_cast<std::size_t>(index)];
      // The key is taken before setText below overwrites it.
      caption = b->text().toStdString();
      // Val reads a leading number and gives 0 for text that starts with letters: "3541" shows
      // language text 3541, while "BBR 5" gives 0 and goes through TfShown.
      const double number = Val(caption);
      b->setText(number > 0 ? QString::fromStdString(TfText(CInt(number))) : TfShown(caption));
      const TfEntry* entry = TfFind(caption);
      // A caption without an entry stays enabled, so that a click can report it. The state is
      // fixed at load: a link set later does not enable the button until the window is opened
      // anew.
      if (entry != nullptr && !TfAvailable(*entry)) {
        b->setEnabled(false);
        b->setToolTip(notYet);
      }
    }
  } catch (const RuntimeError& e) {
    MsgBox("Error in TestFunctionForm : " + e.Description() + " from " + e.Source(), vbOKOnly);
  } catch (const std::exception& e) {
    MsgBox(std::string("Error in TestFunctionForm : ") + e.what() + " from " + kTfFormName, vbOKOnly);
  }
}

// QDialog's handler may refuse the close, so the form counts as unloaded only if the event is
// still accepted afterwards.
void TestFunctionForm::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  if (event->isAccepted()) unloaded_ = true;
}

// Returns true when the panel should close, also for an unknown caption after its message. Once
// run() has been called neither this object nor caption may be used, since the window that owns
// both can be gone by then; entry points into the static table and stays valid.
bool TestFunctionForm::RunEntry(const std::string& caption) {
  const TfEntry* entry = TfFind(caption);
  if (entry == nullptr) {
    MsgBox("Can't find " + caption, vbOKOnly);
    return true;
  }
  switch (entry->kind) {
    case TfKind::Opens:
      // Tested again at the click, as the link may have changed since load. An unavailable action
      // is skipped silently and the panel closes all the same.
      if (TfAvailable(*entry)) entry->run();
      return true;
    case TfKind::NotImplemented:
      MsgBox(ByLanguage("Inte infört än", "Not implemented yet"), vbOKOnly);
      return false;
    case TfKind::NotBuilt:
      return false;
    case TfKind::NoAction:
      return true;
  }
  // Reached only by a value outside the enum, which closes the panel like an unknown caption.
  return true;
}

void TestFunctionForm::Meny_Click(int Index) {
  if (Index < 0 || Index >= kEntries) return;
  // The entry may open a modal window; this one closes only once it is back.
  QPointer<TestFunctionForm> self(this);
  // An action that throws never gets to close(): TfSafe reports the error and the panel stays
  // open. The null check covers a panel destroyed while a modal window ran its own event loop.
  if (RunEntry(captions_[static_cast<std::size_t>(Index)]) && !self.isNull()) close();
}

// Converts a fixed set of files in one go, without asking for paths. Success gives no message; a
// missing input is named by its path and a failed write by its reason. Nothing here closes the
// window, so the conversion can be repeated.
void TestFunctionForm::makea_Click() {
  const ListConverterFiles files = FixedListConverterFiles();
  const ListConversion done = ConvertListFiles(files.list, files.table, files.output);
  switch (done.outcome) {
    case ListConversion::Outcome::Written:
      break;
    case ListConversion::Outcome::ListMissing:
    case ListConversion::Outcome::TableMissing:
      MsgBox(TfText(kTfFileMissingText) + done.file.string(), vbOKOnly | vbExclamation);
      break;
    case ListConversion::Outcome::WriteFailed:
      MsgBox(TfText(kTfWriteFailedText) + done.why, vbOKOnly | vbExclamation);
      break;
  }
}

// The window is made when the command runs, not at registration. The command name has to match the
// one the menu uses.
void RegisterTestFunctionMenuCommand() {
  RegisterMenuCommand("MNU_TESTNEW", [] { TestFunctionForm::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_test_function_form.cpp"
