/*
 * Shows a solar radiation chart chosen by three lists, for direction, kind and unit, and prints
 * chosen pages of it. A change in a list leads to rita, which reads the current indexes and draws
 * on the canvas of Graf. Form_Load fills the lists and draws once, with readyToDraw_ off while it
 * fills, so that the signals from half-filled lists draw nothing. Printing goes by a panel of six
 * check boxes laid over the window, whose ticks PrintDo_Click passes on.
 */
#include "gui/dialogs/climate/solar_chart_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "dialogs/climate/solar_chart.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/climate/solar_window_support.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// Replaces the content of a list. Each step can signal an index change: a list standing at 5 goes
// to -1 on clear, to 0 with the first item and then to selected. Callers must therefore hold back
// drawing. The texts are copied, so the pointers need not outlive the call.
void SgFill(QComboBox* list, const char* const* texts, size_t count, int selected) {
  list->clear();
  for (size_t i = 0; i < count; ++i) list->addItem(QString::fromUtf8(texts[i]));
  list->setCurrentIndex(selected);
}

// The first six pairs repeat the Swedish texts set in the constructor, so a caption changed there
// needs the same change here.
constexpr CaptionPair kSolarGraphEnglish[] = {
    {"Solinstrålning vid olika utetemperaturer", "Solar radiation at different outdoor temperatures"},
    {"Väderstreck", "Direction"},
    {"Sort", "Unit"},
    {"Typ", "Type"},
    {"Skriv ut", "Print"},
    {"Avbryt", "Cancel"},
    {"Horisontellt", "Horizontal"},
    {"Söder", "South"},
    {"Öster", "East"},
    {"Väster", "West"},
    {"Norr", "North"},
    {"Summa alla väderstreck", "Sum of all directions"},
    {"Värme i huset", "Heat in the house"},
    {"Total instrålning", "Total radiation"},
    {"Direkt instrålning", "Direct radiation"},
    {"Diffus instrålning", "Diffuse radiation"},
    {"Medeleffekt på dygnbasis [W]", "Mean power over the day [W]"},
    {"Medeleffekt på dygnbasis per A-Temp [W/m²]", "Mean power over the day per A-Temp [W/m²]"},
    {"Alla väderstreck direkt och diffus strålning", "All directions, direct and diffuse radiation"},
    {"Direkt och diffus strålning mot horisontalplanet", "Direct and diffuse radiation on the horizontal plane"},
    {"Direkt och diffus strålning mot söder fasad", "Direct and diffuse radiation on the south facade"},
    {"Direkt och diffus strålning mot  öster fasad", "Direct and diffuse radiation on the east facade"},
    {"Direkt och diffus strålning mot väster fasad", "Direct and diffuse radiation on the west facade"},
    {"Direkt och diffus strålning mot norr fasad", "Direct and diffuse radiation on the north facade"},
};

}  // namespace

SolarGraph::SolarGraph(QWidget* parent) : QDialog(parent) {
  setObjectName(kSolarGraphName);
  setWindowTitle(QString::fromUtf8("Solinstrålning vid olika utetemperaturer"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* box = new QVBoxLayout(this);
  Graf = NamedControl(new CanvasWidget(this), "Graf");
  Graf->setMinimumSize(500, 290);
  box->addWidget(Graf, 1);
  auto* lists = new QGridLayout;
  box->addLayout(lists);
  VaderstreckLabel = MakeLabel(this, "VäderstreckLabel", "Väderstreck");
  Vstr = NamedControl(new QComboBox(this), "Vstr");
  // Above the list of kinds, which names no direction.
  Label1 = MakeLabel(this, "Label1", "Typ");
  TypSolar = NamedControl(new QComboBox(this), "TypSolar");
  SortLabel = MakeLabel(this, "SortLabel", "Sort");
  Sort = NamedControl(new QComboBox(this), "Sort");
  lists->addWidget(VaderstreckLabel, 0, 0);
  lists->addWidget(Vstr, 1, 0);
  lists->addWidget(Label1, 0, 1);
  lists->addWidget(TypSolar, 1, 1);
  lists->addWidget(SortLabel, 0, 2);
  lists->addWidget(Sort, 1, 2);
  Print = MakeButton(this, "Print", "Skriv ut");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  lists->addWidget(Print, 1, 3);
  lists->addWidget(Cancel, 1, 4);

  // Left out of the layouts, so it can lie over the chart; the Print button places and sizes it.
  PrintPanel = NamedControl(new QFrame(this), "PrintPanel");
  PrintPanel->setFrameShape(QFrame::Panel);
  PrintPanel->setAutoFillBackground(true);
  auto* panel = new QVBoxLayout(PrintPanel);
  for (size_t i = 0; i < 6; ++i) {
    PrintVal[i] = NamedControl(new QCheckBox(QString::fromUtf8(SolarChartPageNames()[i]), PrintPanel), "PrintVal", static_cast<int>(i));
    panel->addWidget(PrintVal[i]);
    // UpdatePrintDo uses PrintDo, which is made only after this loop. A box must therefore not be
    // ticked in here, as that would call it too early.
    connect(PrintVal[i], &QCheckBox::toggled, this, [this] { UpdatePrintDo(); });
  }
  auto* panelButtons = new QHBoxLayout;
  PrintDo = MakeButton(PrintPanel, "PrintDo", "Skriv ut");
  PrintCancel = MakeButton(PrintPanel, "PrintCancel", "Avbryt");
  panelButtons->addWidget(PrintDo);
  panelButtons->addWidget(PrintCancel);
  panel->addLayout(panelButtons);
  PrintPanel->hide();

  connect(Vstr, &QComboBox::currentIndexChanged, this, [this] {
    if (readyToDraw_) rita();
  });
  connect(Sort, &QComboBox::currentIndexChanged, this, [this] {
    if (readyToDraw_) rita();
  });
  connect(TypSolar, &QComboBox::currentIndexChanged, this, [this] {
    // Only kind 0 has a choice of unit. For the other kinds the unit list is hidden but keeps its
    // index, which rita still passes on. The visibility follows the kind even while drawing is
    // held back.
    const bool unit = TypSolar->currentIndex() == 0;
    Sort->setVisible(unit);
    SortLabel->setVisible(unit);
    if (readyToDraw_) rita();
  });
  // A new canvas size runs the whole load and not just rita, so the lists return to their start
  // choices of 5, 0 and 0.
  connect(Graf, &CanvasWidget::resized, this, [this] { Form_Load(); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(Print, &QPushButton::clicked, this, [this] {
    UpdatePrintDo();
    PrintPanel->move(0, 0);
    // The size is taken at each opening, since the captions are translated after the panel is
    // built.
    PrintPanel->resize(PrintPanel->sizeHint());
    PrintPanel->show();
    PrintPanel->raise();
  });
  connect(PrintCancel, &QPushButton::clicked, PrintPanel, &QWidget::hide);
  connect(PrintDo, &QPushButton::clicked, this, [this] { PrintDo_Click(); });

  RegisterWindow(this);
  TranslateForm(this);
  // The pages are framed by the result printing; without it there is nothing to print on.
  const ResultOutputLinks& links = resultOutputLinks();
  // Tested once, at construction: links installed later count only for the next window. Only the
  // button that opens the panel is disabled; the chart works without printing.
  if (!links.PreparePrinter || !links.PrintBlankett) {
    Print->setEnabled(false);
    Print->setToolTip(QString::fromStdString(popt().Language().Strings(kOutputNotAvailableText)));
  }
  Form_Load();
}

SolarGraph::~SolarGraph() { WindowRegistry::Instance().Unregister(this); }

SolarGraph* SolarGraph::Loaded() { return OpenWindow<SolarGraph>(kSolarGraphName); }

SolarGraph* SolarGraph::ShowModeless() { return ShowSingleWindow<SolarGraph>(kSolarGraphName, MainWindow()); }

// Needs all three lists to exist, so the constructor calls it last.
void SolarGraph::Form_Load() {
  readyToDraw_ = false;
  SgFill(Vstr, SolarChartDirectionNames().data(), 6, 5);
  SgFill(TypSolar, SolarChartKindNames().data(), 4, 0);
  SgFill(Sort, SolarChartUnitNames().data(), 2, 0);
  // Must follow the filling, because SgFill puts the untranslated names back each time.
  ShowCaptionsInEnglish(this, kSolarGraphEnglish);
  // Kind 0 is selected again, and that is the kind with a unit, so both are shown whatever the
  // previous kind was.
  Sort->setVisible(true);
  SortLabel->setVisible(true);
  readyToDraw_ = true;
  rita();
}

// Keeps no choices of its own but reads the lists at every draw, so they must be filled first; an
// empty list would give -1.
void SolarGraph::rita() {
  SolarGuarded([&] {
    RecordingCanvas& c = Graf->canvas();
    DrawSolarChart(c, TypSolar->currentIndex(), Vstr->currentIndex(), Sort->currentIndex(), false);
  });
}

// Called on every tick and when the panel opens, so the button is already disabled at the first
// showing, before any box has changed. One ticked box is enough to enable it.
void SolarGraph::UpdatePrintDo() {
  bool any = false;
  for (QCheckBox* b : PrintVal) any = any || b->isChecked();
  PrintDo->setEnabled(any);
}

void SolarGraph::PrintDo_Click() {
  SolarGuarded([&] {
    std::array<bool, 6> pages{};
    // The box number is the page number: boxes 0 and 3 ticked give true at 0 and 3 and false at
    // the other four.
    for (size_t i = 0; i < 6; ++i) pages[i] = PrintVal[i]->isChecked();
    if (!PrintSolarPages(pages)) {
      MsgBox(TextByLanguage("Inga uppgifter är valda", "No data are selected").toStdString(), vbOKOnly);
      // Leaves the panel open with its ticks, so the choice can be changed and tried again; it is
      // hidden only after PrintSolarPages returns true.
      return;
    }
    PrintPanel->hide();
  });
}

}  // namespace qn7::gui

#include "moc_solar_chart_window.cpp"
