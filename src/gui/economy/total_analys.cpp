/*
 * Builds and runs the analysis window: the list of measures, the start commands, and the panels
 * for options, run progress and results that lie over them. What is edited lives in the working
 * copy held by session_. SetData and ShowOptionsData carry it to the controls, while StoreOptions
 * and several click handlers write it back. AutoAnalyse_Click runs the analysis on the same thread
 * and lets waiting events through between steps, so clicks and closing can arrive in the middle of
 * a run. The members running_, stopRequested_, afterRun_ and closing_ keep those cases apart. The
 * ways out end in session_.Ok() or session_.Cancel(), and closeEvent then lets the window go.
 */
#include "gui/economy/total_analys.h"
#include "gui/economy/total_analys_sort_list.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "app/menu_commands.h"
#include "dialogs/economy/total_analys_links.h"
#include "economy/batch/co_run_setup.h"
#include "economy/measures/analysis_window_texts.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/result_rows.h"
#include "gui/app/grunden.h"
#include "gui/app/main_window_ref.h"
#include "gui/economy/analysis_file_menu.h"
#include "gui/economy/measure_editor.h"
#include "gui/economy/total_analys_export.h"
#include "gui/economy/total_analys_reset.h"
#include "gui/economy/total_analys_result.h"
#include "gui/common/translate_form.h"
#include "gui/platform/screen_fit.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/platform/escape_cancel.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "settings/run_backups.h"

namespace qn7::gui {

namespace total_analys_layout {

// Numbers handed to Language().Strings. The text of kNoNumberText is followed by a space and the
// refused input when shown; the other three stand as whole messages.
constexpr int kNotYetText = 9780;
constexpr int kNoNumberText = 9001;
constexpr int kLimitRangeText = 9087;
constexpr int kRunningCloseText = 9089;
// Wide enough for the longest word of a column's heading ("Besparing", "Fjärrkyla").
constexpr int kColumnWidth = 72;


// For text made at run time, such as file names, list lines and numbers: converted from UTF-8 and
// not looked up. The argument's type alone decides between this overload and the one for literals
// below, so a caption turned into a std::string would skip the English table.
QString TaQ(const std::string& text) { return QString::fromStdString(text); }

// The window's design captions in English.
constexpr CaptionPair kTotalAnalysEnglish[] = {
    {"Totalanalys", "Total analysis"},
    {"Arkiv", "File"},
    {"Egenskaper", "Properties"},
    {"Priser", "Prices"},
    {"Livslängder", "Service lives"},
    {"Redigera", "Edit"},
    {"Favoriter", "Favourites"},
    {"Avbryt vid fel", "Stop at an error"},
    {"Avbryt vid fel (inaktiverad)", "Stop at an error (off)"},
    {"På", "On"},
    {"Av", "Off"},
    {"Lägg till", "Add"},
    {"Ta bort", "Delete"},
    {"Ändra", "Edit"},
    {"Sortera", "Sort"},
    {"Skapa kopia", "Copy"},
    {"Lägg till alla åtgärder", "Add all measures"},
    {"Antal", "Number"},
    {"Lägg in dessa data i qn7", "Put these data into QN7"},
    {"Lägg in denna i qn7", "Put this one into QN7"},
    {"Analys på inmatad byggnad", "Analysis of the building entered"},
    {"Analys på sammansatt byggnad", "Analysis of a composed building"},
    {"Manuellt inmatade värden", "Values entered by hand"},
    {"Hämta samkörningsdata från fil", "Take the co-run data from a file"},
    {"Välj fil för byggnad som ska analyseras", "Choose the file of the building to analyse"},
    {"Analysera", "Analyse"},
    {"Bedöm körningar igen", "Assess the runs again"},
    {"Visa resultat", "Show results"},
    {"Visa senaste", "Show latest"},
    {"Förutsättningar", "Conditions"},
    {"Avbryt", "Cancel"},
    {"avbryt", "Cancel"},
    {"VÄRME- PRODUKTION SAKNAS", "HEAT PRODUCTION MISSING"},
    {"Valda åtgärder", "Chosen measures"},
    {"Prova åtgärder", "Measures tried"},
    {"Nr", "No."},
    {"Namn", "Name"},
    {"Brukstid [år]", "Service life [years]"},
    {"Kostnad [kkr]", "Cost [kkr]"},
    {"Värme [kWh/år]", "Heat [kWh/year]"},
    {"Besparing [kWh/år]", "Saving [kWh/year]"},
    {"El     [kWh/år]", "Electricity [kWh/year]"},
    {"Fjärrkyla [kWh/år]", "District cooling [kWh/year]"},
    {"Värme [kkr/år]", "Heat [kkr/year]"},
    {"Besparing [kkr/år]", "Saving [kkr/year]"},
    {"El      [kkr/år]", "Electricity [kkr/year]"},
    {"Fjärrkyla [kkr/år]", "District cooling [kkr/year]"},
    {"Övriga kostnader  [kkr/år]", "Other costs [kkr/year]"},
    {"Total Besparing [kkr/år]", "Total saving [kkr/year]"},
    {"Åtgärdens internränta [%]", "Measure internal rate [%]"},
    {"Paketets internränta [%]", "Package internal rate [%]"},
    {"Total Besparing [kWh/år]", "Total saving [kWh/year]"},
    {"Area för solfångare/Solceller", "Area of solar collectors/solar cells"},
    {"Använd bara taket", "Use the roof only"},
    {"När analys skall stoppas", "When the analysis stops"},
    {"När värmeproduktionsånalyser skall stoppas", "When the heat-production analyses stop"},
    {"Lägsta internränta för åtgärd [%]", "Lowest internal rate of a measure [%]"},
    {"Lägsta internränta för paket [%]", "Lowest internal rate of a package [%]"},
    {"Beräkna värmeåtgärder sist", "Calculate heating measures last"},
    {"Sortera medtagna åtgärder efter lönsamhet", "Sort the measures taken by profitability"},
    {"Arbetsgång", "Procedure"},
    {"Stega från mest lönsamma till minst lönsamma", "Step from the most to the least profitable"},
    {"Kombinera alla möjliga kombinationer", "Try all possible combinations"},
    {"Prioritera låg energiförbrukning", "Give priority to low energy use"},
    {"Prioritera låg driftkostnad", "Give priority to low running cost"},
    {"Prioritera hög internränta", "Give priority to a high internal rate of return"},
    {"Dölj inställningar", "Hide settings"},
    {"Utför inte åtgärd med ränta lägre än ", "Do not carry out a measure with a rate below "},
    {"Bryt vid ränta för all åtgärder lägre än", "Stop at a rate of all measures below"},
    {"Utför inte värmeåtgärd med ränta lägre än ", "Do not carry out a heating measure with a rate below "},
    {"Bryt vid ränta för all värmeåtgärder lägre än", "Stop at a rate of all heating measures below"},
    {"Utför inte åtgärd vid ränta lägre än ett visst värde (större än 0)",
     "Do not carry out a measure at a rate below a given value (above 0)"},
    {"Bryt analys vid ränta (för all åtgärder) lägre än ett visst värde (större än 0)",
     "Stop the analysis at a rate (of all measures) below a given value (above 0)"},
    {"Utför inte värmeåtgärd vid ränta lägre än ett visst värde (större än 0)",
     "Do not carry out a heating measure at a rate below a given value (above 0)"},
    {"Bryt analys vid ränta (för all värmeåtgärder) lägre än ett visst värde (större än 0)",
     "Stop the analysis at a rate (of all heating measures) below a given value (above 0)"},
    {"Förhandsgranska export", "Preview the export"},
    {"Exportera till Excel", "Export to Excel"},
    {"Skapa indatafil till BELOK program", "Make an input file for the BELOK program"},
    {"Antal möjliga livslängder", "Number of possible service lives"},
    {"Använd livslängdsfärger i diagram", "Use the service-life colours in charts"},
    {"Använd priser som finns i under varje uppvärmningsdel", "Use the prices of each heating part"},
    {"Använd taxemodell", "Use the tariff model"},
    {"Färg", "Colour"},
    {"Livslängd", "Service life"},
    {"Lägg till ny", "Add new"},
    {"Ny lista", "New list"},
    {"Pris", "Price"},
    {"Rita 0%'s linjer för varje livslängd", "Draw the 0 % line of each service life"},
    {"Stäng fönster", "Close window"},
    {"Ta bort", "Delete"},
    {"Ta bort!", "Delete!"},
    {"Tid [år]", "Time [years]"},
    {"Välj egen lagrad åtgärd", "Choose a stored measure of your own"},
    {"Välj standardåtgärd", "Choose a standard measure"},
    {"Återställ standard", "Reset to standard"},
    {"Återställ!", "Reset!"},
    {"Administrera", "Administer"},
    {"Avsluta", "Exit"},
};
// For the captions written in the code: looks the Swedish literal up in the pairs above. A new
// caption needs its pair there too.
QString TaQ(const char* text) { return CaptionFromPairs(text, kTotalAnalysEnglish); }

// How far the marks over a capital Å, Ä or Ö rise above the font's ascent, pixels: a head as tall
// as its lines and aligned to its bottom lost them at its top edge ("Ovriga kostnader").
int MarksAboveAscent(const QFont& font) {
  // Qt measures from the baseline with y growing downwards, so the top of a glyph box is negative.
  // A top of -14 with an ascent of 12 gives 14 - 12 = 2 extra pixels; marks that fit within the
  // ascent give 0.
  const QFontMetrics metrics(font);
  return std::max(0, -metrics.boundingRect(QStringLiteral("ÅÄÖ")).top() - metrics.ascent());
}

// The position is the column number k of both result sets. Headings repeat ("Besparing" stands for
// several columns), so a column is told by its index and never by its text.
const char* const kHeads[22] = {"Nr",
                                "Namn",
                                "Brukstid [år]",
                                "Kostnad [kkr]",
                                "Värme [kWh/år]",
                                "Besparing [kWh/år]",
                                "El     [kWh/år]",
                                "Besparing [kWh/år]",
                                "Fjärrkyla [kWh/år]",
                                "Besparing [kWh/år]",
                                "Värme [kkr/år]",
                                "Besparing [kkr/år]",
                                "El      [kkr/år]",
                                "Besparing [kkr/år]",
                                "Fjärrkyla [kkr/år]",
                                "Besparing [kkr/år]",
                                "Övriga kostnader  [kkr/år]",
                                "Total Besparing [kkr/år]",
                                "Åtgärdens internränta [%]",
                                "Paketets internränta [%]",
                                "Total Besparing [kWh/år]",
                                "Um [W/m²,°C]"};

// A command whose window is not built yet: shown, greyed, and saying so.
void NotYet(QWidget* control) {
  // Qt still shows the tooltip of a disabled widget, so the reason can be read although the click
  // is gone.
  control->setEnabled(false);
  control->setToolTip(TaQ(popt().Language().Strings(kNotYetText)));
}

// The run's progress on the run panel; the message loop runs between the cases, so the panel's
// "Avbryt" reaches the run.
class RunPanelProgress : public Progress {
 public:
  // The stop flag is kept by reference: a click handler sets stopRequested_ while the run is under
  // way, and a copy taken here would stay false to the end. The window owns the flag, the bar and
  // the label, so they must outlive this object.
  RunPanelProgress(QProgressBar* bar, QLabel* figures, const bool& stop) : bar_(bar), figures_(figures), stop_(stop) {}
  void SetRange(int minimum, int maximum) override { bar_->setRange(minimum, maximum); }
  void SetValue(int value) override {
    bar_->setValue(value);
    // Lets the bar repaint and waiting clicks be handled. Any handler of the window may therefore
    // run here, inside session_.Run, which is why starting, showing the latest rows and closing
    // all test running_.
    PumpEvents();
  }
  void SetText(const std::string& text) override { figures_->setText(QString::fromStdString(text)); }
  bool StopRequested() override {
    // Pumped before the flag is read, so that a click already waiting in the queue stops the run
    // at this very check and not at the next one.
    PumpEvents();
    return stop_;
  }

 private:
  QProgressBar* bar_;
  QLabel* figures_;
  const bool& stop_;
};

}  // namespace total_analys_layout

using namespace total_analys_layout;

// The order matters: Form_Load writes to controls that Build makes. With WA_DeleteOnClose an
// accepted close deletes the window, so nobody may keep a pointer to it; callers ask Loaded() each
// time.
TotalAnalys::TotalAnalys(QWidget* parent) : QDialog(parent) {
  SetOwnEscape(this);
  setObjectName(kTotalAnalysName);
  setWindowTitle(TaQ("Totalanalys"));
  setAttribute(Qt::WA_DeleteOnClose);
  Build();
  RegisterWindow(this);
  Form_Load();
}

// The child widgets are deleted after this body has run, when the members are already gone. A
// focus change at that point could still send editingFinished to a handler here, hence the blocked
// signals.
TotalAnalys::~TotalAnalys() {
  // The count box loses its focus while the window goes: its change has nothing left to change.
  AntalÅtgärder->blockSignals(true);
  // However it went, the main window comes back.
  ShowMainWindow(true);
}

TotalAnalys* TotalAnalys::Loaded() { return OpenWindow<TotalAnalys>(kTotalAnalysName); }

// One window at a time: a second call brings the open one to the front. A window that is already
// active may get no activation event, so Form_Activate is called directly. It can thus run twice
// for one opening and has to stay repeatable.
TotalAnalys* TotalAnalys::ShowModeless() {
  TotalAnalys* window = Loaded();
  if (window == nullptr) window = new TotalAnalys(nullptr);
  ShowInFront(window);
  if (window->isActiveWindow()) window->Form_Activate();
  return window;
}

// Makes the controls and connects them but reads no data, since the session is loaded only
// afterwards. The connections use signals such as clicked and triggered, which setChecked and
// setText from code do not send; the methods that fill the window therefore call the matching
// handlers themselves.
void TotalAnalys::Build() {
  auto* outer = new QVBoxLayout(this);
  Menu = NamedControl(new QMenuBar(this), "Menu");
  outer->setMenuBar(Menu);
  QMenu* arkiv = Menu->addMenu(TaQ("Arkiv"));
  mnuArkiv = arkiv;
  AddTotalAnalysFileCommands(*this, arkiv);
  // The command gets a function and not a reference, so the working copy is looked up when the
  // command is used. At this point the session has not been loaded yet.
  AddTotalAnalysReportCommand(arkiv, [this]() -> TotalAnalysClass& { return My_TotalAnalysVärde(); });
  QAction* properties = arkiv->addAction(TaQ("Egenskaper"));
  connect(properties, &QAction::triggered, this, [this] { RunReported([this] { ShowOptions(); }); });
  MNUPriser = arkiv->addAction(TaQ("Priser"));
  MNUPriser->setObjectName("MNUPriser");
  connect(MNUPriser, &QAction::triggered, this, [this] { RunReported([this] { Priser_Command_Click(true); }); });
  MNUBrukstioder = arkiv->addAction(TaQ("Livslängder"));
  MNUBrukstioder->setObjectName("MNUBrukstioder");
  connect(MNUBrukstioder, &QAction::triggered, this, [this] { RunReported([this] { LifeTime_Command_Click(); }); });
  mnuExit = arkiv->addAction(TaQ("Avsluta"));
  mnuExit->setObjectName("mnuExit");
  // Goes through closeEvent, so unlike the Cancel button it asks about saving when something has
  // changed.
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);
  QMenu* redigera = Menu->addMenu(TaQ("Redigera"));
  mnuRedigera = redigera;
  AddTotalAnalysChartCopyCommands(redigera, [this]() -> TotalAnalysClass& { return My_TotalAnalysVärde(); });
  mnuFav = Menu->addMenu(TaQ("Favoriter"));
  mnuFav->setObjectName("mnuFav");
  mnuExitIfError = Menu->addMenu(TaQ("Avbryt vid fel"));
  mnuExitIfError->setObjectName("mnuExitIfError");
  ExitIfError_AutoChBxOn = mnuExitIfError->addAction(TaQ("På"));
  ExitIfError_AutoChBxOn->setObjectName("ExitIfError_AutoChBxOn");
  ExitIfError_AutoChBxOff = mnuExitIfError->addAction(TaQ("Av"));
  ExitIfError_AutoChBxOff->setObjectName("ExitIfError_AutoChBxOff");
  // The two are separate checkable actions with no group around them. Clicking the ticked one
  // would untick it by itself, so ExitIfError_Auto_Click sets both ticks again after each click.
  for (QAction* a : {ExitIfError_AutoChBxOn, ExitIfError_AutoChBxOff}) a->setCheckable(true);
  connect(ExitIfError_AutoChBxOn, &QAction::triggered, this, [this] { ExitIfError_Auto_Click(true); });
  connect(ExitIfError_AutoChBxOff, &QAction::triggered, this, [this] { ExitIfError_Auto_Click(false); });

  auto* body = new QHBoxLayout;
  outer->addLayout(body);
  auto* listSide = new QVBoxLayout;
  body->addLayout(listSide, 3);
  MeasureList = NamedControl(new SortDragList(this), "MeasureList");
  MeasureList->setMinimumSize(420, 260);
  listSide->addWidget(MeasureList);
  auto* listCommands = new QHBoxLayout;
  listSide->addLayout(listCommands);
  Add = MakeButton(this, "Add", "Lägg till");
  Delete = MakeButton(this, "Delete", "Ta bort");
  Edit = MakeButton(this, "Edit", "Ändra");
  Sort = MakeButton(this, "Sort", "Sortera");
  Clone_Command = MakeButton(this, "Clone_Command", "Skapa kopia");
  for (QPushButton* b : {Add, Delete, Edit, Sort, Clone_Command}) listCommands->addWidget(b);
  auto* countRow = new QHBoxLayout;
  listSide->addLayout(countRow);
  UseAllMeasures = NamedControl(new QCheckBox(TaQ("Lägg till alla åtgärder"), this), "UseAllMeasures");
  AntalÅtgärderLabel = MakeLabel(this, "AntalÅtgärderLabel", "Antal");
  AntalÅtgärder = NamedControl(new QLineEdit(this), "AntalÅtgärder");
  AntalÅtgärder->setMaximumWidth(60);
  countRow->addWidget(UseAllMeasures);
  countRow->addStretch();
  countRow->addWidget(AntalÅtgärderLabel);
  countRow->addWidget(AntalÅtgärder);
  auto* applyRow = new QHBoxLayout;
  listSide->addLayout(applyRow);
  GoTox = MakeButton(this, "GoTox", "Lägg in dessa data i qn7");
  PotIn = MakeButton(this, "PotIn", "Lägg in denna i qn7");
  applyRow->addWidget(GoTox);
  applyRow->addWidget(PotIn);
  new TotalAnalysExportCommands(this, listSide, [this]() -> TotalAnalysClass& { return My_TotalAnalysVärde(); });

  auto* side = new QVBoxLayout;
  body->addLayout(side, 2);
  AnalysmetodFrame = NamedControl(new QGroupBox(this), "AnalysmetodFrame");
  auto* methods = new QVBoxLayout(AnalysmetodFrame);
  const char* const methodCaptions[3] = {"Analys på inmatad byggnad", "Analys på sammansatt byggnad",
                                         "Manuellt inmatade värden"};
  // The index of a button is the number stored in the working copy's typ, and index 1 is tested in
  // several places as the composed building. Reordering the captions would change the meaning of
  // stored analyses.
  for (int i = 0; i < 3; ++i) {
    Analysmetod[i] = NamedControl(new QRadioButton(TaQ(methodCaptions[i]), AnalysmetodFrame), "Analysmetod", i);
    methods->addWidget(Analysmetod[i]);
    connect(Analysmetod[i], &QRadioButton::clicked, this, [this, i] { RunReported([this, i] { Analysmetod_Click(i); }); });
  }
  BatchFile = NamedControl(new QCheckBox(TaQ("Hämta samkörningsdata från fil"), AnalysmetodFrame), "BatchFile");
  methods->addWidget(BatchFile);
  BatchRunDescriptionFileLabel =
      MakeLabel(AnalysmetodFrame, "BatchRunDescriptionFileLabel", "Välj fil för byggnad som ska analyseras");
  methods->addWidget(BatchRunDescriptionFileLabel);
  auto* fileRow = new QHBoxLayout;
  methods->addLayout(fileRow);
  BatchRunDescriptionFile = NamedControl(new QLineEdit(AnalysmetodFrame), "BatchRunDescriptionFile");
  BatchRunDescriptionFileCommand = MakeButton(AnalysmetodFrame, "BatchRunDescriptionFileCommand", "...");
  fileRow->addWidget(BatchRunDescriptionFile);
  fileRow->addWidget(BatchRunDescriptionFileCommand);
  side->addWidget(AnalysmetodFrame);
  CalcTid = MakeLabel(this, "CalcTid", "");
  CalcTid->setWordWrap(true);
  side->addWidget(CalcTid);
  // The start commands get a widget of their own so that HideStart, a child of it, can cover
  // exactly these four buttons and nothing else.
  auto* startBox = new QWidget(this);
  auto* starts = new QGridLayout(startBox);
  starts->setContentsMargins(0, 0, 0, 0);
  AutoAnalyse[0] = MakeButton(startBox, "AutoAnalyse", "Analysera", 0);
  AutoAnalyse[1] = MakeButton(startBox, "AutoAnalyse", "Bedöm körningar igen", 1);
  ShowResult = MakeButton(startBox, "ShowResult", "Visa resultat");
  ShowLatest = MakeButton(startBox, "ShowLatest", "Visa senaste");
  starts->addWidget(AutoAnalyse[0], 0, 0);
  starts->addWidget(AutoAnalyse[1], 0, 1);
  starts->addWidget(ShowResult, 1, 0);
  starts->addWidget(ShowLatest, 1, 1);
  side->addWidget(startBox);
  // Covers the start commands while the composed building has no file.
  HideStart = MakeRaisedPanel(startBox, "HideStart");
  HideStart->hide();
  auto* panels = new QHBoxLayout;
  LifeTime_Command = MakeButton(this, "LifeTime_Command", "Livslängder");
  Option_Command = MakeButton(this, "Option_Command", "Förutsättningar");
  Priser_Command = MakeButton(this, "Priser_Command", "Priser");
  for (QPushButton* b : {LifeTime_Command, Option_Command, Priser_Command}) panels->addWidget(b);
  side->addLayout(panels);
  side->addStretch();
  auto* closing = new QHBoxLayout;
  ok = MakeButton(this, "ok", "OK", -1, 16);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 15);
  closing->addStretch();
  closing->addWidget(ok);
  closing->addWidget(Cancel);
  side->addLayout(closing);


  connect(MeasureList, &QListWidget::itemSelectionChanged, this, [this] { RunReported([this] { MeasureList_Click(); }); });
  connect(MeasureList, &QListWidget::itemDoubleClicked, this, [this] { RunReported([this] { Edit_Click(); }); });
  connect(Add, &QPushButton::clicked, this, [this] { RunReported([this] { Add_Click(); }); });
  connect(Edit, &QPushButton::clicked, this, [this] { RunReported([this] { Edit_Click(); }); });
  connect(Delete, &QPushButton::clicked, this, [this] { RunReported([this] { Delete_Click(); }); });
  connect(Clone_Command, &QPushButton::clicked, this, [this] { RunReported([this] { Clone_Command_Click(); }); });
  // Written to the working copy at the click, so StoreOptions takes no part in it.
  connect(UseAllMeasures, &QCheckBox::clicked, this,
          [this](bool on) { My_TotalAnalysVärde().UseAllMeasure = on ? 1 : 0; });
  for (int i = 0; i < 2; ++i)
    connect(AutoAnalyse[i], &QPushButton::clicked, this, [this, i] { RunReported([this, i] { AutoAnalyse_Click(i); }); });
  connect(ShowResult, &QPushButton::clicked, this, [this] {
    RunReported([this] {
      if (totalAnalysLinks().ShowResultWindow) totalAnalysLinks().ShowResultWindow(My_TotalAnalysVärde());
    });
  });
  // Sent on Enter or when the box loses focus, not at each key: typing 12 is not first taken as 1.
  // Text set by SetData does not send it either.
  connect(AntalÅtgärder, &QLineEdit::editingFinished, this, [this] { RunReported([this] { AntalÅtgärder_Change(); }); });
  connect(Sort, &QPushButton::clicked, this, [this] { RunReported([this] { Sort_Click(); }); });
  connect(PotIn, &QPushButton::clicked, this, [this] { RunReported([this] { PotIn_Click(); }); });
  connect(LifeTime_Command, &QPushButton::clicked, this, [this] { RunReported([this] { LifeTime_Command_Click(); }); });
  connect(Priser_Command, &QPushButton::clicked, this, [this] { RunReported([this] { Priser_Command_Click(); }); });
  connect(ShowLatest, &QPushButton::clicked, this, [this] { RunReported([this] { ShowLatest_Click(); }); });
  connect(Option_Command, &QPushButton::clicked, this, [this] { RunReported([this] { ShowOptions(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { RunReported([this] { Cancel_Click(); }); });

  // The panels come after the ordinary controls because a later sibling lies above an earlier one.
  // The file controls are connected last, when everything they may refer to exists.
  BuildRunPanel();
  BuildOptions();
  BuildLifePanel();
  BuildPricePanel();
  BuildSortPanel();
  BuildFavouritePanel();
  ConnectTotalAnalysFileControls(*this);
}

// A result table is 22 separate lists side by side, one per column, so a row is the same position
// in every list. The panel stands in no layout of the window; PlaceOverlays gives it its place.
void TotalAnalys::BuildRunPanel() {
  RunIndikator = MakeRaisedPanel(this, "RunIndikator");
  auto* layout = new QVBoxLayout(RunIndikator);
  auto* bar = new QHBoxLayout;
  layout->addLayout(bar);
  BakGrund = NamedControl(new QProgressBar(RunIndikator), "BakGrund");
  RunindicSiff = MakeLabel(RunIndikator, "RunindicSiff", "");
  RunindicSiffX = MakeLabel(RunIndikator, "RunindicSiffX", "");
  bar->addWidget(BakGrund, 1);
  bar->addWidget(RunindicSiff);
  bar->addWidget(RunindicSiffX);
  VÄRMESAKNAS = MakeLabel(RunIndikator, "VÄRMESAKNAS", "VÄRME- PRODUKTION SAKNAS");
  layout->addWidget(VÄRMESAKNAS);
  VÄRMESAKNAS->hide();
  // Makes one table: the lists go into the member array passed in, and the flag picks which half
  // of ResultatHead holds the headings.
  const auto columns = [this, layout](const char* title, QListWidget** lists, const char* name, bool first) {
    layout->addWidget(MakeLabel(RunIndikator, first ? "ValdaLabel" : "ProvaLabel", title));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(1);
    layout->addLayout(grid, 1);
    // Traced: in the first set k = 0, 20, 21 give heads 0, 20, 42; in the second they give 41, 21,
    // 43. Together the two sets fill heads 0 to 43 once each, the second one running backwards.
    for (int k = 0; k < 22; ++k) {
      // The heads of the first set are 0..20 and 42, of the second 41 down to 21 and 43.
      const int head = first ? (k < 21 ? k : 42) : (k < 21 ? 41 - k : 43);
      ResultatHead[head] = NamedControl(new QLabel(TaQ(kHeads[k]), RunIndikator), "ResultatHead", head);
      ResultatHead[head]->setWordWrap(true);
      ResultatHead[head]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
      ResultatHead[head]->setMinimumWidth(kColumnWidth);
      // The heading is aligned to its bottom, so a wrapped text as tall as the label would lose
      // the marks of its capitals at the top; the margin gives them room.
      ResultatHead[head]->setContentsMargins(0, MarksAboveAscent(ResultatHead[head]->font()), 0, 0);
      lists[k] = NamedControl(new QListWidget(RunIndikator), name, k);
      lists[k]->setMinimumWidth(kColumnWidth);
      grid->addWidget(ResultatHead[head], 0, k);
      grid->addWidget(lists[k], 1, k);
    }
  };
  columns("Valda åtgärder", Resultatlista, "Resultatlista", true);
  columns("Prova åtgärder", Resultatlistap, "Resultatlistap", false);
  for (int k = 0; k < 22; ++k)
    connect(Resultatlista[k], &QListWidget::itemClicked, this,
            [this, k] { RunReported([this, k] { Resultatlista_Click(k); }); });
  auto* foot = new QHBoxLayout;
  layout->addLayout(foot);
  ResCoop = MakeLabel(RunIndikator, "ResCoop", "");
  ResCoop->setWordWrap(true);
  CancelCalc = MakeButton(RunIndikator, "CancelCalc", "Avbryt", -1, 15);
  foot->addWidget(ResCoop, 1);
  foot->addWidget(CancelCalc);
  connect(CancelCalc, &QPushButton::clicked, this, [this] { RunReported([this] { CancelCalc_Click(); }); });
  // Hidden until ShowRunPanel has made the window large enough for the columns.
  RunIndikator->hide();
}

void TotalAnalys::BuildOptions() {
  Options = MakeRaisedPanel(this, "Options");
  auto* layout = new QVBoxLayout(Options);
  auto* solar = NamedControl(new QGroupBox(TaQ("Area för solfångare/Solceller"), Options), "SolarFrame");
  auto* solarRow = new QHBoxLayout(solar);
  SolfångarArea = NamedControl(new QLineEdit(solar), "SolfångarArea");
  SolfångarAreaRoof = NamedControl(new QCheckBox(TaQ("Använd bara taket"), solar), "SolfångarAreaRoof");
  solarRow->addWidget(SolfångarArea);
  solarRow->addWidget(SolfångarAreaRoof);
  layout->addWidget(solar);
  // Called with 0 and 2, which gives limits 0 and 1 for measures in general and 2 and 3 for
  // heating measures. In each pair the even index is the limit of a single measure and the odd one
  // that of the whole package.
  const auto limits = [this, layout](const char* title, int from) {
    auto* frame = NamedControl(new QGroupBox(TaQ(title), Options), from == 0 ? "StopFrame" : "StopHeatFrame");
    auto* grid = new QGridLayout(frame);
    const char* const captions[2] = {"Lägsta internränta för åtgärd [%]", "Lägsta internränta för paket [%]"};
    for (int j = 0; j < 2; ++j) {
      const int i = from + j;
      LowestRentAct[i] = NamedControl(new QCheckBox(TaQ(captions[j]), frame), "LowestRentAct", i);
      LowestRent[i] = NamedControl(new QLineEdit(QStringLiteral("0"), frame), "LowestRent", i);
      LowestRent[i]->setMaximumWidth(80);
      LowestRentLabel[i] = MakeLabel(frame, "LowestRentLabel", "%");
      // MakeLabel is given no index here, so the property is set by hand.
      LowestRentLabel[i]->setProperty("Index", i);
      grid->addWidget(LowestRentAct[i], j, 0);
      grid->addWidget(LowestRent[i], j, 1);
      grid->addWidget(LowestRentLabel[i], j, 2);
      connect(LowestRentAct[i], &QCheckBox::clicked, this, [this, i] { LowestRentAct_Click(i); });
    }
    layout->addWidget(frame);
  };
  limits("När analys skall stoppas", 0);
  limits("När värmeproduktionsånalyser skall stoppas", 2);
  SplitHeat = NamedControl(new QCheckBox(TaQ("Beräkna värmeåtgärder sist"), Options), "SplitHeat", -1, 9092);
  connect(SplitHeat, &QCheckBox::clicked, this, [this] { SplitHeat_Click(); });
  layout->addWidget(SplitHeat);
  Sortafter = NamedControl(new QCheckBox(TaQ("Sortera medtagna åtgärder efter lönsamhet"), Options), "Sortafter");
  layout->addWidget(Sortafter);
  CombineFrame = NamedControl(new QGroupBox(TaQ("Arbetsgång"), Options), "CombineFrame", -1, 9091);
  auto* combine = new QVBoxLayout(CombineFrame);
  // Index 0 is stepping and 1 is all combinations. The run and the time estimate read button 0
  // alone and take "not stepping" as all combinations.
  Combine[0] = NamedControl(new QRadioButton(TaQ("Stega från mest lönsamma till minst lönsamma"), CombineFrame), "Combine", 0);
  Combine[1] = NamedControl(new QRadioButton(TaQ("Kombinera alla möjliga kombinationer"), CombineFrame), "Combine", 1);
  for (int i = 0; i < 2; ++i) {
    combine->addWidget(Combine[i]);
    connect(Combine[i], &QRadioButton::clicked, this, [this] { CheckAnalyseTime(); });
  }
  layout->addWidget(CombineFrame);
  auto* valkod = NamedControl(new QGroupBox(Options), "ValKodFrame");
  auto* valkodRows = new QVBoxLayout(valkod);
  // The index is the criterion stored as ValKod, so the order of the three is part of the saved
  // data.
  ValKod[0] = NamedControl(new QRadioButton(TaQ("Prioritera låg energiförbrukning"), valkod), "ValKod", 0);
  ValKod[1] = NamedControl(new QRadioButton(TaQ("Prioritera låg driftkostnad"), valkod), "ValKod", 1);
  ValKod[2] = NamedControl(new QRadioButton(TaQ("Prioritera hög internränta"), valkod), "ValKod", 2);
  for (QRadioButton* r : ValKod) valkodRows->addWidget(r);
  layout->addWidget(valkod);
  auto* buttons = new QHBoxLayout;
  OptionOk = MakeButton(Options, "OptionOk", "Ok", -1, 16);
  OptionCancel = MakeButton(Options, "OptionCancel", "Dölj inställningar", -1, 9090);
  buttons->addStretch();
  buttons->addWidget(OptionOk);
  buttons->addWidget(OptionCancel);
  layout->addLayout(buttons);
  connect(OptionOk, &QPushButton::clicked, this, [this] { RunReported([this] { OptionOk_Click(); }); });
  // Hiding neither stores nor restores anything. What was typed stays in the boxes, and a run, OK
  // or the closing of the window will read it through StoreOptions.
  connect(OptionCancel, &QPushButton::clicked, Options, &QWidget::hide);
  connect(SolfångarAreaRoof, &QCheckBox::clicked, this, [this](bool roofOnly) {
    SolfångarArea->setEnabled(!roofOnly);
    // The roof area is copied at the moment of the tick. Unticking leaves that number in the box
    // and lets it be edited again.
    if (roofOnly) SolfångarArea->setText(TaQ(CStr(Bv().Bv_Roof[0])));
  });
  Options->hide();
}

// Runs once, from the constructor. The session has to be loaded before its working copy is shown,
// and the overlays are placed last, when captions and texts have their final sizes.
void TotalAnalys::Form_Load() {
  TranslateForm(this, "en");
  ShowCaptionsInEnglish(this, kTotalAnalysEnglish);
  // Without the editor a measure can be neither added nor opened.
  if (!totalAnalysLinks().OpenMeasureEditor)
    for (QWidget* w : std::initializer_list<QWidget*>{Add, Edit}) NotYet(w);
  ShowMainWindow(false);
  TotalAnalysSession& s = session_;
  s.Load();
  TotalAnalysClass& w = s.Work();
  ShowOptionsData();
  // Each opening starts with this switched on whatever was loaded, since the call also writes 1 to
  // the working copy.
  ExitIfError_Auto_Click(true);
  BuildFavouriteMenu();
  SetData();
  if (!w.SparaMall_filnamn.empty()) setWindowTitle(TaQ("Totalanalys") + TaQ(" : " + w.SparaMall_filnamn));
  s.KeepBuildingCopies();
  PlaceOverlays();
}

// Runs whenever the window becomes active, for instance after a message or another window has been
// closed. It brings up to date what may have changed meanwhile and must not undo the user's
// choices.
void TotalAnalys::Form_Activate() {
  BackupsSuppressed() = true;
  // Panels made since the load show their captions in English too.
  ShowCaptionsInEnglish(this, kTotalAnalysEnglish);
  // Type 8 has its four kinds of heat production in this version.
  My_TotalAnalysVärde().ÅtgärdsSubTypAntal(8) = 4;
  CheckAnalyseTime();
  const bool results = My_TotalAnalysVärde().AntalImplementeringar > 0;
  ShowResult->setVisible(results);
  AutoAnalyse[1]->setVisible(results);
  // The result stays open beside the measures: it holds its own copy of the run it shows.
  QTimer::singleShot(500, this, [this] {
    // The test is made when the timer fires, so a row chosen within the half second stays chosen.
    // The timer is tied to this window and does not fire once the window is gone.
    if (MeasureList->count() > 0 && MeasureList->selectedItems().isEmpty()) MeasureList->setCurrentRow(0);
  });
}

void TotalAnalys::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Qt sends ActivationChange both on gaining and on losing activation; isActiveWindow picks out
  // the gain. After closing_ is set the session has been ended, and Form_Activate would write to
  // its working copy again.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !closing_)
    RunReported([this] { Form_Activate(); });
}

void TotalAnalys::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceOverlays();
}

void TotalAnalys::ShowRunPanel() {
  // The 22 columns need more room than the list: the window grows to hold them.
  // The lists' own hints are some 256 px each, far more than a column needs: the window grows
  // to what the columns need at their least.
  QSize need = RunIndikator->minimumSizeHint();
  // Matches the 16 pixels PlaceOverlays leaves free beside the panel: a panel needing 1600 asks
  // for a window of 1616 and is then given 1616 - 16 = 1600. The two numbers must change together.
  need.rwidth() += 16;
  // The window is made larger when needed but never smaller here.
  if (width() < need.width() || height() < need.height())
    resize(std::max(width(), need.width()), std::max(height(), need.height()));
  // Called even if the size stayed the same, since then no resize event comes to place the panel.
  PlaceOverlays();
  RunIndikator->show();
  RunIndikator->raise();
}

void TotalAnalys::PlaceOverlays() {
  // The run panel lies over the window, a little narrower; the options at its top left corner.
  RunIndikator->setGeometry(0, 0, std::max(200, width() - 16), height());
  // Gives the panel the size its contents ask for now; ShowOptions reads that size right after
  // this to see how far the window has to grow.
  Options->adjustSize();
  Options->move(0, 0);
  HideStart->setGeometry(HideStart->parentWidget()->rect());
  PlacePanels();
}

void TotalAnalys::ShowMainWindow(bool shown) {
  if (Grunden* main = LoadedGrunden()) main->setVisible(shown);
}

// Shows the working copy anew. It follows each change to the measures: the editor calls it back,
// and so do deleting, copying and a finished run.
void TotalAnalys::SetData() {
  TotalAnalysClass& w = My_TotalAnalysVärde();
  // A stored value outside 0 to 2 would index past the three buttons, so 7 is taken as 0. The call
  // of Analysmetod_Click below writes the corrected number back.
  const int method = w.typ >= 0 && w.typ <= 2 ? w.typ : 0;
  Analysmetod[method]->setChecked(true);
  BatchFile->setChecked(w.BATCH_UseFile != 0);
  BatchRunDescriptionFile->setText(TaQ(w.BatchRunDescriptionFile));
  // setChecked sends no click, so the handler is called by hand. It reads the tick of BatchFile
  // and the file name, which is why both are filled in first.
  Analysmetod_Click(method);
  AntalÅtgärder->setText(QString::number(w.AntalÅtgärder));
  // A run stores -1 for stepping and 0 for all combinations; an analysis never run keeps the
  // stepping a new analysis starts with.
  const bool all = w.KombineraÅtgärder == 1 || (w.KombineraÅtgärder == 0 && w.AntalImplementeringar > 0);
  // Traced: -1 gives stepping; 1 gives all combinations; 0 gives all combinations if the analysis
  // has results and stepping if it has none.
  Combine[all ? 1 : 0]->setChecked(true);
  UseAllMeasures->setChecked(w.UseAllMeasure != 0);
  MeasureList->clear();
  for (const std::string& line : session_.Entries()) MeasureList->addItem(TaQ(line));
  // The refilled list has no selection, so this greys the commands that need a chosen row until
  // one is picked.
  MeasureList_Click();
  const bool results = w.AntalImplementeringar > 0;
  ShowResult->setVisible(results);
  AutoAnalyse[1]->setVisible(results);
  // The rows of the last run in this window, shown again; none yet, nothing to show.
  ShowLatest->setEnabled(Resultatlista[0]->count() > 0);
  // Comes last because the estimate reads the count box and the Combine buttons set above.
  CheckAnalyseTime();
}

void TotalAnalys::ShowOptionsData() {
  TotalAnalysSession& s = session_;
  TotalAnalysClass& w = s.Work();
  for (int i = 0; i < 4; ++i) {
    // A limit of 0 means switched off. A stored 4 shows 4 with its box ticked, while 0 leaves the
    // box unticked with 0 in it.
    const Single limit = s.Limit(i);
    if (limit != 0.0f) LowestRent[i]->setText(TaQ(CStr(limit)));
    LowestRentAct[i]->setChecked(limit != 0.0f);
    LowestRentAct_Click(i);
  }
  SplitHeat->setChecked(w.TaVärmeSist != 0);
  // LowestRentAct_Click has already called this in the loop, before the tick of SplitHeat was set.
  // The visibility of the heat limits is right only after this call.
  SplitHeat_Click();
  SolfångarArea->setText(TaQ(CStr(w.SolarArea)));
  SolfångarAreaRoof->setChecked(w.SolarAreaRoof != 0);
  SolfångarArea->setEnabled(w.SolarAreaRoof == 0);
  // Each criterion shows as its own option (2, a new analysis's, ranks by internal rate); one
  // without an option checks none, so storing the window leaves it as it was.
  for (QRadioButton* option : ValKod) option->setAutoExclusive(false);
  // With a stored 5 all three end unchecked. Qt does not let the checked button of an exclusive
  // group be unchecked, so exclusivity is off during the loop and back on for the user's clicks.
  for (Integer k = 0; k <= 2; ++k) ValKod[k]->setChecked(w.ValKod == k);
  for (QRadioButton* option : ValKod) option->setAutoExclusive(true);
}

void TotalAnalys::CheckAnalyseTime() {
  const std::string count = AntalÅtgärder->text().toStdString();
  // Works from the text in the count box as it stands, so the estimate can follow a number that
  // has not been stored as a measure count.
  const AnalyseTimeEstimate e = EstimateAnalyseTime(NumValue(std::string_view(count)).ToDouble(), Combine[0]->isChecked());
  CalcTid->setText(TaQ(e.text));
  // More than display: the number of simulations goes into the working copy, so each change of
  // count or procedure must pass through here.
  My_TotalAnalysVärde().AntalSimulations = e.simulations;
}

void TotalAnalys::MeasureList_Click() {
  // While the order is rebuilt the list commands stay hidden whatever is chosen.
  if (SortMode()) return;
  // Greyed rather than hidden without a choice: the row of commands keeps its place.
  const bool selected = MeasureList->currentRow() >= 0 && !MeasureList->selectedItems().isEmpty();
  // Both tests are needed, because a list can have a current row without a selection, and the
  // handlers of these buttons work on the current row.
  for (QWidget* w : std::initializer_list<QWidget*>{Edit, PotIn, Clone_Command}) w->setEnabled(selected);
}

void TotalAnalys::Add_Click() {
  const auto& open = totalAnalysLinks().OpenMeasureEditor;
  if (!open) return;
  TotalAnalysClass& w = My_TotalAnalysVärde();
  // With 4 measures the editor opens for number 5, and the second argument 1 marks it as new. The
  // callback holds this window's pointer, so the editor must not outlive the window.
  open(static_cast<Integer>(w.AntalÅtgärder + 1), 1, w, [this] { SetData(); });
}

void TotalAnalys::Edit_Click() {
  const auto& open = totalAnalysLinks().OpenMeasureEditor;
  const int row = MeasureList->currentRow();
  if (!open || row < 0) return;
  // List rows count from 0 and measures from 1, so row 0 opens measure 1. Delete and copy add 1 in
  // the same way.
  open(static_cast<Integer>(row + 1), 0, My_TotalAnalysVärde(), [this] { SetData(); });
}

void TotalAnalys::Delete_Click() {
  const int row = MeasureList->currentRow();
  // The session does the deletion; the list is rebuilt only when it answers true, so a declined
  // deletion leaves the selection alone.
  if (row >= 0 && session_.Delete(row + 1)) SetData();
}

void TotalAnalys::Clone_Command_Click() {
  const int row = MeasureList->currentRow();
  if (row >= 0 && session_.Copy(row + 1)) SetData();
}

void TotalAnalys::Analysmetod_Click(int index) {
  TotalAnalysClass& w = My_TotalAnalysVärde();
  HideStart->setVisible(index == 1 && BatchRunDescriptionFile->text().isEmpty());
  if (HideStart->isVisible()) HideStart->raise();
  // typ and CombinedBuilding are set together and must agree: the first tells which button is
  // chosen, the second is handed to the measure editor.
  w.typ = static_cast<Integer>(index);
  w.CombinedBuilding = index == 1;
  BatchFile->setVisible(index == 1);
  // The file row needs both the composed building and the tick. Under another method the tick is
  // kept and takes effect again on return.
  const bool file = index == 1 && BatchFile->isChecked();
  for (QWidget* c : std::initializer_list<QWidget*>{BatchRunDescriptionFile, BatchRunDescriptionFileLabel,
                                                   BatchRunDescriptionFileCommand})
    c->setVisible(file);
}

void TotalAnalys::LowestRentAct_Click(int index) {
  static const char* const kChecked[4] = {"Utför inte åtgärd med ränta lägre än ", "Bryt vid ränta för all åtgärder lägre än",
                                          "Utför inte värmeåtgärd med ränta lägre än ",
                                          "Bryt vid ränta för all värmeåtgärder lägre än"};
  static const char* const kUnchecked[4] = {
      "Utför inte åtgärd vid ränta lägre än ett visst värde (större än 0)",
      "Bryt analys vid ränta (för all åtgärder) lägre än ett visst värde (större än 0)",
      "Utför inte värmeåtgärd vid ränta lägre än ett visst värde (större än 0)",
      "Bryt analys vid ränta (för all värmeåtgärder) lägre än ett visst värde (större än 0)"};
  // The guard covers the caption and number alone; the visibility below is refreshed whatever the
  // index.
  if (index >= 0 && index < 4) {
    QCheckBox* box = LowestRentAct[index];
    if (box->isChecked()) {
      box->setText(TaQ(kChecked[index]));
      // Ticking brings back the limit last stored. With 4 stored, unticking shows 0 and ticking
      // again shows 4, unless StoreOptions has run in between and stored the 0.
      const Single limit = session_.Limit(index);
      LowestRent[index]->setText(TaQ(CStr(limit)));
      // Integer division gives 233 pixels for the short caption and 466 for the long one below,
      // where 466.67 is cut down.
      box->setMinimumWidth(3495 / 15);
    } else {
      box->setText(TaQ(kUnchecked[index]));
      // Unticked, the limit is off: its box says 0 and stores it with the options.
      LowestRent[index]->setText(QStringLiteral("0"));
      box->setMinimumWidth(7000 / 15);
    }
  }
  // Stops at index 1 because limits 2 and 3 also depend on SplitHeat, which the call after the
  // loop takes into account.
  for (int i = 0; i < 2; ++i) {
    LowestRent[i]->setVisible(LowestRentAct[i]->isChecked());
    LowestRentLabel[i]->setVisible(LowestRentAct[i]->isChecked());
  }
  SplitHeat_Click();
}

void TotalAnalys::SplitHeat_Click() {
  // The heat limits take part only with the heat measures last.
  const bool heatLast = SplitHeat->isChecked();
  // Hiding changes neither ticks nor numbers: they come back when SplitHeat is ticked again, and
  // StoreOptions goes by the tick and not by what is visible.
  for (int i = 2; i < 4; ++i) {
    LowestRentAct[i]->setVisible(heatLast);
    LowestRent[i]->setVisible(heatLast && LowestRentAct[i]->isChecked());
    LowestRentLabel[i]->setVisible(heatLast && LowestRentAct[i]->isChecked());
  }
}

void TotalAnalys::ShowOptions() {
  // Other panels go first so that they do not lie over the options. PlaceOverlays must precede
  // GrowToHold, since it gives Options the size that is passed on.
  HideOverlayPanels();
  PlaceOverlays();
  // The panel is taller than the window as it opens: its Ok stood below the window's foot.
  GrowToHold(Options->size());
  Options->show();
  Options->raise();
}

void TotalAnalys::GrowToHold(QSize need) {
  const QRect area = ScreenAreaFor(this);
  const QMargins frame = WindowFrame(this);
  // The screen has the last word. With a window 700 high, a need of 900 and a frame of 40 in all,
  // a screen area of 1080 gives 900, while one of 800 gives 760 and part of the panel stays
  // outside.
  const int wide = std::min(std::max(width(), need.width()), area.width() - frame.left() - frame.right());
  const int high = std::min(std::max(height(), need.height()), area.height() - frame.top() - frame.bottom());
  if (wide == width() && high == height()) return;
  resize(wide, high);
  // The window grows from its top left corner, so its right or lower edge may have passed the edge
  // of the screen.
  KeepOnScreen(this);
}

// Works in two phases: every box is read and checked, and only then is the working copy written.
// On a refusal it shows a message, puts the focus in the box, returns false and leaves the working
// copy untouched. The run, OK and closing depend on that answer.
bool TotalAnalys::StoreOptions() {
  TotalAnalysSession& s = session_;
  TotalAnalysClass& w = s.Work();
  // Every box is checked before anything is stored: a refused one changes nothing.
  Single limits[4] = {};
  for (int i = 0; i < 4; ++i) {
    // An unticked box is not read at all; its limit keeps the 0 from above, which means off.
    if (!LowestRentAct[i]->isChecked()) continue;
    const std::string text = LowestRent[i]->text().toStdString();
    const std::optional<double> v = StrictNumber(text);
    if (!v) {
      MsgBox(popt().Language().Strings(kNoNumberText) + " " + text, vbOKOnly);
      LowestRent[i]->setFocus();
      return false;
    }
    const double x = *v;
    // Both ends are allowed: -100 and 100 pass, 100.5 is refused. Negative rates are accepted.
    if (x < -100.0 || x > 100.0) {
      MsgBox(popt().Language().Strings(kLimitRangeText), vbOKOnly);
      LowestRent[i]->setFocus();
      return false;
    }
    limits[i] = static_cast<Single>(x);
  }
  // The collector area is the one of the input windows' table: an area up to a real roof's.
  // Named by its frame, as the window shows it.
  const QGroupBox* frame = findChild<QGroupBox*>(QStringLiteral("SolarFrame"));
  // The frame's title is passed along to name the field; if the frame is not found the name is
  // empty and the check is made all the same.
  const FieldCheck area = CheckFieldText(RangedField::SolarMeasureArea, SolfångarArea->text().toStdString(),
                                         frame != nullptr ? frame->title().toStdString() : std::string());
  if (!area.ok) {
    MsgBox(area.message, vbOKOnly);
    SolfångarArea->setFocus();
    return false;
  }
  // From here on nothing can be refused. A check added later belongs above this line, or a refusal
  // would leave half of the options stored.
  for (int i = 0; i < 4; ++i) s.Limit(i) = limits[i];
  w.TaVärmeSist = SplitHeat->isChecked() ? 1 : 0;
  w.SolarArea = static_cast<Single>(area.value);
  w.SolarAreaRoof = SolfångarAreaRoof->isChecked() ? 1 : 0;
  // Each option ranks by what it says: energy saved per krona (0), money saved per krona (1),
  // internal rate (2). With none shown chosen the stored criterion stays.
  for (Integer k = 0; k <= 2; ++k)
    if (ValKod[k]->isChecked()) w.ValKod = k;
  return true;
}

void TotalAnalys::OptionOk_Click() {
  if (StoreOptions()) Options->hide();
}

// Keeps four things in step: both ticks, the menu's title and the flag in the working copy.
void TotalAnalys::ExitIfError_Auto_Click(bool on) {
  ExitIfError_AutoChBxOn->setChecked(on);
  ExitIfError_AutoChBxOff->setChecked(!on);
  mnuExitIfError->setTitle(on ? TaQ("Avbryt vid fel") : TaQ("Avbryt vid fel (inaktiverad)"));
  My_TotalAnalysVärde().ExitIfError_Auto = on ? 1 : 0;
}

// Index 0 runs the analysis and index 1 assesses the runs already made, without the run panel.
// Both store the options first and end by showing the result window.
void TotalAnalys::AutoAnalyse_Click(int index) {
  // During a run the message loop is pumped, so this button can be clicked again; a second run on
  // the same working copy must not start inside the first.
  if (running_) return;
  VÄRMESAKNAS->hide();
  if (totalAnalysLinks().UnloadResultWindow) totalAnalysLinks().UnloadResultWindow();
  ShowInFront(this);
  // The options as shown take part in the run; a refused box stops it before anything runs.
  if (!StoreOptions()) return;
  if (index == 1) {
    session_.Reassess(Sortafter->isChecked());
  } else {
    ShowMainWindow(false);
    BakGrund->show();
    BakGrund->setValue(BakGrund->minimum());
    // The panel shows this run's rows alone, never those of the runs before it.
    for (QListWidget* l : Resultatlista) l->clear();
    for (QListWidget* l : Resultatlistap) l->clear();
    ResCoop->clear();
    RunindicSiffX->clear();
    // A run that ended without being done has hidden the first nine lists, so they are shown again
    // here.
    for (QListWidget* l : Resultatlista) l->show();
    ShowRunPanel();
    if (Analysmetod[1]->isChecked()) {
      const std::string file = BatchRunDescriptionFile->text().toStdString();
      std::error_code ec;
      // The overload with an error code answers false for a missing or unreadable path where the
      // other would throw. The text from Qt is UTF-8, hence u8path.
      const bool named = !file.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(file), ec);
      // Without a composition file the open co-run dialog's set-up is the building (one run).
      if (!named && !BatchFormLoaded()) {
        MsgBox("Du måste mata in en korrekt sammansättningsfil som ska analyseras!", vbOKOnly);
        return;
      }
      My_TotalAnalysVärde().BatchRunDescriptionFile = file;
    }
    running_ = true;
    // Cleared for each run: a Cancel pressed in the panel during or after an earlier run leaves it
    // set, and this run would stop at its first check.
    stopRequested_ = false;
    RunPanelProgress progress(BakGrund, RunindicSiff, stopRequested_);
    TotalAnalysSession::RunEnd end = TotalAnalysSession::RunEnd::Refused;
    try {
      end = session_.Run(Analysmetod[1]->isChecked(), Combine[0]->isChecked(), Sortafter->isChecked(), progress);
    } catch (...) {
      // If running_ stayed true after an exception, every later start would be ignored and closing
      // would wait for a run that no longer exists. The exception itself goes on to the caller.
      running_ = false;
      throw;
    }
    running_ = false;
    if (afterRun_ != nullptr) {
      // OK or Cancel came during the run: it has stopped, the close goes on.
      auto finish = afterRun_;
      // Cleared before the call, so that the request is carried out once. The finish method ends
      // the session and closes the window, so nothing below may run afterwards.
      afterRun_ = nullptr;
      (this->*finish)();
      return;
    }
    // Refused or stopped: the main window comes back, then this one is put in front of it again.
    // There is no new result to show.
    if (end != TotalAnalysSession::RunEnd::Done) {
      ShowMainWindow(true);
      ShowInFront(this);
      for (int k = 0; k <= 8; ++k) Resultatlista[k]->hide();
      RunIndikator->hide();
      return;
    }
  }
  // Both branches meet here. After a run only the bar disappears; the panel and its rows stay up
  // unless its Cancel has hidden them.
  BakGrund->hide();
  // Also enables ShowLatest, now that the lists hold rows.
  SetData();
  if (totalAnalysLinks().ShowResultWindow) totalAnalysLinks().ShowResultWindow(My_TotalAnalysVärde());
}

void TotalAnalys::ShowLatest_Click() {
  if (running_ || Resultatlista[0]->count() == 0) return;
  ShowRunPanel();
}

// Runs inside the run's own message pump, so it can only ask for a stop: the run goes on to its
// next check, although the panel is hidden at once. When no run is under way, as after
// ShowLatest_Click, the button simply puts the panel away.
void TotalAnalys::CancelCalc_Click() {
  stopRequested_ = true;
  My_TotalAnalysVärde().AnalysisAbort = -1;
  RunIndikator->hide();
}

void TotalAnalys::Resultatlista_Click(int index) {
  QListWidget* column = Resultatlista[index];
  const int row = column->currentRow();
  // The row is passed on counted from 0, unlike the measure numbers in Edit_Click, which start at
  // 1.
  if (row >= 0 && row < column->count()) Print_Selection(My_TotalAnalysVärde(), static_cast<Integer>(row));
}

// The one way to a finish by button. With no run it finishes at once; during a run the session is
// still in use further down the call stack, so the finish is kept and AutoAnalyse_Click calls it
// when the run has returned.
void TotalAnalys::CloseWith(void (TotalAnalys::*finish)()) {
  if (running_) {
    // The run ends after its case under way; the close follows it.
    stopRequested_ = true;
    My_TotalAnalysVärde().AnalysisAbort = -1;
    // Holds a single request, so the latest one counts: OK followed by Cancel during the same run
    // ends as Cancel.
    afterRun_ = finish;
    MsgBox(popt().Language().Strings(kRunningCloseText), vbOKOnly);
    return;
  }
  (this->*finish)();
}

void TotalAnalys::ok_Click() {
  // The options' boxes are part of what OK keeps, shown or hidden; a refused one keeps the window
  // open with the options shown.
  if (!StoreOptions()) {
    ShowOptions();
    return;
  }
  CloseWith(&TotalAnalys::FinishOk);
}

void TotalAnalys::Cancel_Click() { CloseWith(&TotalAnalys::FinishCancel); }

void TotalAnalys::OkSteps() {
  // Both answers are taken before session_.Ok() and kept in members, because AfterOk needs them
  // once the window has closed.
  chooseBuilding_ = session_.AnalysisRun == 1;
  measuredOffered_ = session_.ImplementationCount > 0;
  session_.Ok();
  // Tells closeEvent that the matter is settled; without it the close that follows would ask about
  // saving again.
  closing_ = true;
}

void TotalAnalys::AfterOk() {
  if (chooseBuilding_ && totalAnalysLinks().ShowBuildingChoice) totalAnalysLinks().ShowBuildingChoice(measuredOffered_);
}

void TotalAnalys::FinishOk() {
  OkSteps();
  close();
  // Still valid after close(): Qt puts off the deletion of a window with WA_DeleteOnClose until
  // control is back in the event loop. The choice opens last, when the main window is visible
  // again.
  AfterOk();
}

void TotalAnalys::FinishCancel() {
  session_.Cancel();
  // Must be set before close(), or closeEvent would look for changes in a session that has already
  // been cancelled.
  closing_ = true;
  close();
}

// Sends a rejected dialog the same way as any other close, with the question about saving.
// closeEvent in turn must not call QDialog's own version, which calls reject().
void TotalAnalys::reject() { close(); }

void TotalAnalys::closeEvent(QCloseEvent* event) {
  // The main window is hidden while a run's results are shown: it comes back before this window
  // goes, or the toolkit would find no window left and end the program.
  const auto leave = [this, event] {
    ShowMainWindow(true);
    event->accept();
  };
  // The order of the cases matters. A settled close comes first, then a run under way, then a
  // window with nothing changed, and the user is asked only after these.
  if (closing_) {
    leave();
    return;
  }
  if (running_) {
    // The window must survive until the run has returned, so this close is dropped and repeated
    // later. It then counts as Cancel: closing by the frame during a run ends without the question
    // about saving.
    event->ignore();
    CloseWith(&TotalAnalys::FinishCancel);
    return;
  }
  // Nothing changed, nothing to save: the window goes as after No. The options panel's boxes are
  // read into the working copy first (a box that does not read counts as a change, and the
  // store after Yes names it).
  bool changed = true;
  {
    ScriptedMessageBoxProvider unheard;
    ThreadMessageBoxScope quiet(unheard);
    // Messages are silenced here because this reading of the boxes is only a test. The scope has
    // to end before the question below, which the user must see. If a box is refused, the session
    // is not asked and the window counts as changed.
    changed = !StoreOptions() || session_.ChangedSinceLoad();
  }
  if (!changed) {
    session_.Cancel();
    closing_ = true;
    leave();
    return;
  }
  const int answer = MsgBox(CaptionByLanguage("Vill du spara värden?", "Do you want to save the values?"), vbYesNoCancel,
                            CaptionByLanguage("Spara värden", "Save values"));
  // The window stays open. Options that passed the test above are already in the working copy, so
  // they are kept for the next OK or Cancel.
  if (answer == vbCancel) {
    event->ignore();
    return;
  }
  if (answer == vbYes) {
    // Read a second time, now with messages shown, so that the user learns which box was refused
    // before anything is saved.
    if (!StoreOptions()) {
      event->ignore();
      ShowOptions();
      return;
    }
    // The same steps as FinishOk but without close(), since a close is already under way;
    // accepting the event completes it.
    OkSteps();
    leave();
    AfterOk();
    return;
  }
  // Reached on No: the session is cancelled and the window goes.
  session_.Cancel();
  closing_ = true;
  leave();
}

// Has to run before the window is first opened: Form_Load greys the Add and Edit commands when no
// measure editor is installed.
void RegisterTotalAnalysMenuCommand() {
  RegisterMenuCommand("MNU_Total", [] { TotalAnalys::ShowModeless(); });
  InstallTotalAnalysResultLinks();
  // The editor works on the window's working copy and lives inside the window, so it can never
  // outlast the copy it edits; one editor at a time.
  totalAnalysLinks().OpenMeasureEditor = [](Integer nr, Integer newItem, TotalAnalysClass& working,
                                            std::function<void()> refresh) {
    // With an editor already open the new request is dropped, number and callback included: asking
    // for measure 3 while measure 1 is open brings measure 1 to the front.
    if (MeasureEditorWindow* open = MeasureEditorWindow::Loaded()) {
      open->show();
      open->raise();
      open->activateWindow();
      return;
    }
    QWidget* owner = TotalAnalys::Loaded();
    // The callback is handed over to the editor, which uses it to refresh the list. The parent is
    // the analysis window if there is one, otherwise the main window; Qt deletes a child together
    // with its parent.
    auto* editor = new MeasureEditorWindow(working, nr, newItem != 0, working.CombinedBuilding, std::move(refresh),
                                           owner != nullptr ? owner : MainWindow());
    editor->show();
    editor->raise();
    editor->activateWindow();
  };
  totalAnalysLinks().ShowBuildingChoice = [](bool measuredOffered) {
    TotalAnalys_Reset::ShowModeless(measuredOffered);
    return true;
  };
}

}  // namespace qn7::gui

#include "moc_total_analys.cpp"
