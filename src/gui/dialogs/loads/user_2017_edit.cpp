/*
 * Shows and edits one internal heat source in a modeless window whose state is held by a
 * HeatSourceEditor core. The constructor creates the core, builds the controls, translates
 * captions, connects signals and then fills everything through Activate. A user action goes to the
 * core first, and the window then reads back a fresh view to decide what is shown, listed and
 * drawn. Box texts stay in the controls until Ok gathers them, while switch points are written
 * straight to the core's EditHeat source. The shared flag showing_ marks changes made by the
 * window itself, so that they aren't taken for user actions.
 */
#include "gui/dialogs/climate/sommar_deff.h"
#include "gui/dialogs/loads/user_2017_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/loads/user_2017_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/loads/user_2017.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/loads/internal_load.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace user_2017_edit_window {

constexpr double kTw = 15;  // twips a design pixel
constexpr int kClientWidth = 980;
constexpr int kClientHeight = 620;
constexpr int kDiagramStandardWidth = 6264;
constexpr int kDiagramOwnTimesWidth = 3495;
constexpr int kDiagramHeight = 200;
constexpr int kPointEditorHeight = 24;

// Takes design pixels, relative to the parent widget, and hands on twips: a left of 8 becomes 120.
void Place(QWidget* w, double left, double top, double width, double height) {
  PlaceTwips(w, left * kTw, top * kTw, width * kTw, height * kTw);
}

// Both overloads read UTF-8, which the Swedish captions need to keep their letters.
QString EditQ(const std::string& s) { return QString::fromStdString(s); }
QString EditQ(const char* s) { return QString::fromUtf8(s); }

// Hands the control back with its own type, so that creating and naming fit in one expression. The
// default index -1 is for a control outside any array; members of an array pass their position
// from 0.
template <class W>
W* Named(W* w, const char* name, int index = -1) {
  return NamedControl(w, name, index);
}

// Clearing a list can emit currentRowChanged, so the caller must hold showing_ true around this.
void FillList(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& r : rows) list->addItem(EditQ(r));
}

// An index outside the entries, such as 3 for three entries, becomes -1, which leaves nothing
// chosen and lets the placeholder text show. The index is set even then, because adding to an
// empty combo may select the first entry by itself.
void FillCombo(QComboBox* combo, const std::vector<std::string>& entries, int index) {
  combo->clear();
  for (const std::string& e : entries) combo->addItem(EditQ(e));
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// The window's Swedish design captions and their English.
constexpr CaptionPair kUser2017EditEnglish[] = {
    {"ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL", "EDIT INTERNAL HEAT LIGHTING TENANT ELECTRICITY"},
    {"Ta bort", "Remove"},
    {"Fler eller färre internvärmekällor för denna zon", "More or fewer internal heat sources for this zone"},
    {"Ange värden som unikt värde", "Enter the values as a value of its own"},
    {"Samma som vardagar", "Same as working days"},
    {"Samma som sommar", "Same as summer"},
    {"Samma som internkälla nr", "Same as internal source no."},
    {"Samma som zon", "Same as zone"},
    {"Ange värden som del av belysning brukarel", "Enter the values as a share of the lighting's tenant electricity"},
    {"Data", "Data"},
    {"Använd standard tider( dag är 8:00 till 18:00, resten är natt)",
     "Use the standard times (day is 8:00 to 18:00, the rest is night)"},
    {"Ange egna tider", "Enter times of your own"},
    {"DAG", "DAY"},
    {"NATT", "NIGHT"},
    {"Medeleffekt", "Mean power"},
    {"Sammanlagring Energi", "Diversity energy"},
    {"Sammanlagring Effekt", "Diversity power"},
    {"Använd sammanlagringsfaktor energi", "Use a diversity factor for energy"},
    {"Använd sammanlagringsfaktor effekt", "Use a diversity factor for power"},
    {"Ange antal personer", "Enter the number of persons"},
    {"Varierande värde med innetemperatur", "Value varying with the indoor temperature"},
    {"Varierande värde med utetemperatur", "Value varying with the outdoor temperature"},
    {"Egen definition av sommarperiod", "Own definition of the summer period"},
    {"Ställ in parametrar ", "Set parameters "},
    {"Ställ in sommar/vinter period", "Set the summer/winter period"},
    {"Värmeeffekt från person", "Heat from a person"},
    {"Andel som värmer zon", "Share that heats the zone"},
    {"Klockan", "Time"},
    {"Värde", "Value"},
    {"Lägg till", "Add"},
    {"Avbryt", "Cancel"},
    {"&Avbryt", "&Cancel"},
    {"Ok", "OK"},
    {"&Ok", "&OK"},
    {"Använd sveby indatamall", "Use the Sveby input template"}};

}  // namespace user_2017_edit_window

// The order matters: captions can be translated only once Build has made them, and Connect needs
// both the controls and the core, since a resized diagram draws from the core at once. Activate
// comes last because it writes to all of these.
user_2017_edit::user_2017_edit(const HeatSourceEditorOpening& opening, std::function<void()> returned,
                               QWidget* parent)
    : QDialog(parent), returned_(std::move(returned)) {
  setObjectName(QString::fromUtf8(kUser2017EditForm));
  setWindowTitle(QString::fromUtf8(kUser2017EditCaption));
  // Closing destroys the window, so a pointer returned by ShowFor is good only until then.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // The list is the loads dialog's while it is open; otherwise the editor keeps a source of its own.
  InternalLoad_All_Class* list = user_2017::Loaded() != nullptr ? &User2017WorkingCopy() : nullptr;
  // The list stays owned by the loads dialog; a null list is the case where no such dialog is
  // open.
  core_ = std::make_unique<HeatSourceEditor>(list, opening);
  Build();
  ShowCaptionsInEnglish(this, user_2017_edit_window::kUser2017EditEnglish);
  Connect();
  RegisterWindow(this);
  RunReported([this] { Activate(); });
}

user_2017_edit::~user_2017_edit() = default;

user_2017_edit* user_2017_edit::Loaded() { return OpenWindow<user_2017_edit>(kUser2017EditForm); }

// Keeps a single editor open. An earlier one is deleted outright rather than closed through Ok, so
// its returned callback never runs and its typed box texts are dropped.
user_2017_edit* user_2017_edit::ShowFor(const User2017EditOpening& opening, std::function<void()> returned) {
  if (user_2017_edit* open = Loaded()) delete open;
  // Filled by position, so the order here must follow the field order of HeatSourceEditorOpening.
  HeatSourceEditorOpening o{opening.EnergyType, opening.Year, opening.Week, opening.zone, opening.heading};
  // With the loads dialog as parent, the editor is destroyed along with it and can't outlive the
  // working copy it edits.
  QWidget* parent = user_2017::Loaded();
  auto* w = new user_2017_edit(o, std::move(returned), parent != nullptr ? parent : MainWindow());
  ShowInFront(w);
  return w;
}

// Creates every control once, with Qt parents as owners. Controls made on f are placed relative to
// the data frame, the others relative to the window. A caption changed here needs its Swedish text
// changed in kUser2017EditEnglish as well.
void user_2017_edit::Build() {
  using namespace user_2017_edit_window;
  // This text is only a start value; Activate replaces it with the heading from the core's view.
  ThisMeny = MakeLabel(this, "ThisMeny", "Värden uttryckt i kWh/m2");
  QFont bold = ThisMeny->font();
  bold.setBold(true);
  ThisMeny->setFont(bold);
  ThisMeny->setWordWrap(true);
  Place(ThisMeny, 8, 8, 520, 34);

  NrSourcesCombo = Named(new QComboBox(this), "NrSourcesCombo");
  NrSourcesCombo->setPlaceholderText(EditQ("Antal internvärmekällor"));
  Place(NrSourcesCombo, 8, 48, 130, 22);
  Remove = MakeButton(this, "Remove", "Ta bort");
  Place(Remove, 144, 47, 80, 24);
  AddHeats = MakeButton(this, "AddHeats", "Fler eller färre internvärmekällor för denna zon");
  Place(AddHeats, 230, 47, 300, 24);

  // The position in this table is the mode number passed to SetValueMode and the index into
  // valueModeShown, so entries can't be reordered on their own.
  static constexpr const char* kModes[kHeatSourceValueModes] = {
      "Ange värden som unikt värde", "Samma som vardagar", "Samma som sommar", "Samma som internkälla nr",
      "Samma som zon", "Ange värden som del av belysning brukarel"};
  for (int i = 0; i < kHeatSourceValueModes; ++i) {
    auto* o = Named(new QRadioButton(EditQ(kModes[i]), this), "Option_Simple", i);
    // Rows are 22 pixels apart, which puts modes 3, 4 and 5 at 146, 168 and 190, level with the
    // source combo, zone combo and share box at 145, 167 and 189.
    Place(o, 8, 80 + 22 * i, 300, 20);
    Option_Simple[static_cast<std::size_t>(i)] = o;
  }
  NrSourcesComboSource = Named(new QComboBox(this), "NrSourcesComboSource");
  NrSourcesComboSource->setPlaceholderText(EditQ("ZonCombo"));
  Place(NrSourcesComboSource, 316, 145, 150, 22);
  ZonCombo = Named(new QComboBox(this), "ZonCombo");
  ZonCombo->setPlaceholderText(EditQ("ZonCombo"));
  Place(ZonCombo, 316, 167, 150, 22);
  AndelBrukarEl = Named(new QLineEdit(this), "AndelBrukarEl");
  Place(AndelBrukarEl, 316, 189, 60, 21);
  AndelBrukarEl_Sort = MakeLabel(this, "AndelBrukarEl_Sort", "%");
  Place(AndelBrukarEl_Sort, 382, 191, 30, 17);
  Sort = MakeLabel(this, "Sort", "Värden uttryckt i W/m²");
  Place(Sort, 8, 216, 520, 17);

  DIAGRAM = Named(new CanvasWidget(this), "DIAGRAM");
  // Place multiplies by kTw again, so the width in twips is divided first.
  Place(DIAGRAM, 540, 8, kDiagramStandardWidth / kTw, kDiagramHeight);

  IndataFrame = Named(new QGroupBox(EditQ("Data"), this), "IndataFrame");
  Place(IndataFrame, 8, 238, 964, 336);
  QWidget* f = IndataFrame;
  // These two buttons have the frame as parent and the mode buttons have the window, so Qt's
  // automatic exclusion treats them as two separate groups.
  Option_Type[0] = Named(new QRadioButton(EditQ("Använd standard tider( dag är 8:00 till 18:00, resten är natt)"), f),
                         "Option_Type", 0);
  Place(Option_Type[0], 8, 20, 500, 20);
  Option_Type[1] = Named(new QRadioButton(EditQ("Ange egna tider"), f), "Option_Type", 1);
  Place(Option_Type[1], 8, 42, 500, 20);
  for (int i = 0; i < 2; ++i) {
    tex[static_cast<std::size_t>(i)] = MakeLabel(f, "tex", i == 0 ? "DAG" : "NATT");
    // MakeLabel gives both labels the same plain name; this adds the index that tells them apart.
    NameControl(tex[static_cast<std::size_t>(i)], "tex", i);
    Place(tex[static_cast<std::size_t>(i)], 200 + 70 * i, 66, 60, 17);
  }
  // Builds one head with its day box (index 0) and night box (index 1). The boxes stand at 200 and
  // 270, the same columns as the DAG and NATT labels above.
  const auto row = [f](QLabel*& head, const char* headName, const char* caption, std::array<QLineEdit*, 2>& boxes,
                       const char* boxName, int top) {
    head = MakeLabel(f, headName, caption);
    Place(head, 8, top + 2, 186, 17);
    for (int i = 0; i < 2; ++i) {
      auto* b = Named(new QLineEdit(f), boxName, i);
      Place(b, 200 + 70 * i, top, 60, 21);
      boxes[static_cast<std::size_t>(i)] = b;
    }
  };
  row(Power_Average_Head, "Power_Average_Head", "Medeleffekt", Power_Average, "Power_Average", 86);
  row(Sammanlagring_Energy_Head, "Sammanlagring_Energy_Head", "Sammanlagring Energi", Sammanlagring_Energy,
      "Sammanlagring_Energy", 110);
  row(Sammanlagring_Power_Head, "Sammanlagring_Power_Head", "Sammanlagring Effekt", Sammanlagring_Power,
      "Sammanlagring_Power", 134);
  // As with the modes, the position is the option number used by SetOption and by the view's
  // options.
  static constexpr const char* kOptions[kHeatSourceOptions] = {
      "Använd sammanlagringsfaktor energi", "Använd sammanlagringsfaktor effekt", "Ange antal personer",
      "Varierande värde med innetemperatur", "Varierande värde med utetemperatur",
      "Egen definition av sommarperiod"};
  for (int k = 0; k < kHeatSourceOptions; ++k) {
    auto* c = Named(new QCheckBox(EditQ(kOptions[k]), f), "Options", k);
    Place(c, 8, 162 + 22 * k, 290, 20);
    Options[static_cast<std::size_t>(k)] = c;
  }
  Parameter_IndoorTemp = MakeButton(f, "Parameter_IndoorTemp", "Ställ in parametrar ");
  // The factor is the option's number, so each button stands beside its check box: option 3 is at
  // 162 + 66 = 228 and its button at 226.
  Place(Parameter_IndoorTemp, 304, 160 + 22 * 3, 210, 22);
  Parameter_OutdoorTemp = MakeButton(f, "Parameter_OutdoorTemp", "Ställ in parametrar ");
  Place(Parameter_OutdoorTemp, 304, 160 + 22 * 4, 210, 22);
  SummerDef = MakeButton(f, "SummerDef", "Ställ in sommar/vinter period");
  Place(SummerDef, 304, 160 + 22 * 5, 210, 22);
  LPersonVärme = MakeLabel(f, "LPersonVärme", "Värmeeffekt från person");
  Place(LPersonVärme, 8, 300, 186, 17);
  LPersonVärmeVal = Named(new QLineEdit(f), "LPersonVärmeVal");
  Place(LPersonVärmeVal, 200, 298, 60, 21);
  LPersonVärmes = MakeLabel(f, "LPersonVärmes", "W");
  Place(LPersonVärmes, 266, 300, 30, 17);
  Andelsomvärmzon = MakeLabel(f, "Andelsomvärmzon", "Andel som värmer zon");
  Place(Andelsomvärmzon, 304, 300, 150, 17);
  Andelsomvärmzon_value = Named(new QLineEdit(f), "Andelsomvärmzon_value");
  Place(Andelsomvärmzon_value, 458, 298, 60, 21);
  Andelsomvärmzon_sort = MakeLabel(f, "Andelsomvärmzon_sort", "%");
  Place(Andelsomvärmzon_sort, 524, 300, 30, 17);

  Klockan = MakeLabel(f, "Klockan", "Klockan");
  Place(Klockan, 560, 20, 130, 17);
  for (int i = 0; i < 2; ++i) {
    auto* l = Named(new QListWidget(f), "Kl_List", i);
    // The start, end and value lists share top and height, so that equal row numbers stand side by
    // side.
    Place(l, 560 + 68 * i, 40, 66, 240);
    Kl_List[static_cast<std::size_t>(i)] = l;
  }
  ValueL = MakeLabel(f, "ValueL", "Värde");
  Place(ValueL, 700, 20, 80, 17);
  Value_List = Named(new QListWidget(f), "Value_List");
  Place(Value_List, 700, 40, 80, 240);
  Add = MakeButton(f, "Add", "Lägg till");
  Place(Add, 560, 288, 100, 24);
  Del = MakeButton(f, "Del", "Ta bort");
  Place(Del, 668, 288, 100, 24);

  // The point editor lies over the panel, which it disables while it is open.
  Sched_Input = MakeRaisedPanel(this, "Sched_Input");
  // The panel's parent is the window, not the frame; as a child of the frame it would be disabled
  // together with it.
  InputValue = Named(new QLineEdit(EditQ("0.0"), Sched_Input), "InputValue");
  Place(InputValue, 2, 2, 70, 20);
  Sceduele_Ok = MakeButton(Sched_Input, "Sceduele_Ok", "Ok");
  Place(Sceduele_Ok, 74, 1, 44, 22);
  Sceduele_Cancel = MakeButton(Sched_Input, "Sceduele_Cancel", "Avbryt");
  Place(Sceduele_Cancel, 120, 1, 60, 22);
  Place(Sched_Input, 0, 0, 182, kPointEditorHeight);
  Sched_Input->hide();

  Command1 = MakeButton(this, "Command1", "Använd sveby indatamall");
  Place(Command1, 8, 584, 220, 26);
  ok_knapp = MakeButton(this, "ok_knapp", "&Ok");
  Place(ok_knapp, 792, 584, 86, 26);
  cancel_knapp = MakeButton(this, "cancel_knapp", "&Avbryt");
  Place(cancel_knapp, 886, 584, 86, 26);
  // Stays hidden until ShowChoices finds removeShown set in the view.
  Remove->hide();

  connect(SummerDef, &QPushButton::clicked, this, [this] { SommarDeff::ShowModelessFrom(this); });
  resize(LayoutPixels(kClientWidth * kTw, this), LayoutPixels(kClientHeight * kTw, this));
}

// Button clicks and combo activations come only from the user, but a list's currentRowChanged also
// follows changes made in code, which is where showing_ matters most.
void user_2017_edit::Connect() {
  // Wraps a handler so that it ignores the signal's arguments, does nothing while the window is
  // filling itself, and otherwise runs through RunReported.
  const auto guarded = [this](auto handler) {
    return [this, handler](auto&&...) {
      if (showing_) return;
      RunReported(handler);
    };
  };
  // Adding, removing or choosing a source runs the full Activate, which overwrites all boxes with
  // the core's texts; anything typed but not confirmed by Ok is replaced.
  connect(AddHeats, &QPushButton::clicked, this, guarded([this] {
            core_->AddHeats();
            Activate();
          }));
  connect(Remove, &QPushButton::clicked, this, guarded([this] {
            // The index is read before Activate refills the combo.
            core_->Remove(NrSourcesCombo->currentIndex());
            Activate();
          }));
  connect(NrSourcesCombo, qOverload<int>(&QComboBox::activated), this, guarded([this] {
            core_->ChooseSource(NrSourcesCombo->currentIndex());
            Activate();
          }));
  for (int i = 0; i < kHeatSourceValueModes; ++i)
    connect(Option_Simple[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, guarded([this, i] {
              // Only visibility and check marks are refreshed here, so typed texts survive a
              // change of mode.
              core_->SetValueMode(i);
              ShowChoices();
            }));
  connect(ZonCombo, qOverload<int>(&QComboBox::activated), this,
          guarded([this] { core_->SetZoneChoice(ZonCombo->currentIndex()); }));
  connect(NrSourcesComboSource, qOverload<int>(&QComboBox::activated), this,
          guarded([this] { core_->SetSourceChoice(NrSourcesComboSource->currentIndex()); }));
  for (int i = 0; i < 2; ++i)
    connect(Option_Type[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, guarded([this, i] {
              core_->SetTimeMode(i);
              // ShowChoices sets the diagram's width for the new time mode, so it has to precede
              // the drawing.
              ShowChoices();
              DrawDiagram();
            }));
  for (int k = 0; k < kHeatSourceOptions; ++k)
    connect(Options[static_cast<std::size_t>(k)], &QCheckBox::clicked, this, guarded([this, k] {
              // The clicked signal arrives after the box has toggled, so isChecked already gives
              // the new state.
              core_->SetOption(k, Options[static_cast<std::size_t>(k)]->isChecked());
              ShowChoices();
            }));
  for (QListWidget* l : {Kl_List[0], Kl_List[1], Value_List}) {
    // Keeps the three lists on the same row. SelectRow sets showing_ while it moves the other two,
    // so their own signals stop here instead of calling it again.
    connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
      if (!showing_) SelectRow(row);
    });
  }
  // Mouse presses in a list reach its viewport, so the filter goes there. The start list gets
  // none: a start time can't be opened for editing. Build must have run, as the filter reads
  // Sched_Input.
  Kl_List[1]->viewport()->installEventFilter(this);
  Value_List->viewport()->installEventFilter(this);
  connect(Add, &QPushButton::clicked, this, guarded([this] {
            // False means no point was added, and the lists and selection stay as they are.
            if (!AddSwitchPoint(core_->EditHeat())) return;
            DrwClock();
            DrawDiagram();
            // Rows count from 0, so with NrOfTimes at 4 row 2 is selected. A result below 0 is
            // ignored by SelectRow.
            SelectRow(static_cast<int>(core_->EditHeat().NrOfTimes) - 2);
          }));
  connect(Del, &QPushButton::clicked, this, guarded([this] {
            // With no row selected currentRow is -1, which is passed on as it is; on false nothing
            // is redrawn.
            if (!RemoveSwitchPoint(core_->EditHeat(), Value_List->currentRow())) return;
            DrwClock();
            DrawDiagram();
          }));
  connect(Sceduele_Ok, &QPushButton::clicked, this, guarded([this] { StorePoint(); }));
  connect(Sceduele_Cancel, &QPushButton::clicked, this, guarded([this] { ClosePointEditor(); }));
  connect(ok_knapp, &QPushButton::clicked, this, guarded([this] { Ok(); }));
  // Leaves without calling returned_, so the opener isn't told of a cancel.
  connect(cancel_knapp, &QPushButton::clicked, this, [this] { close(); });
  // Deliberately without guarded: ShowChoices resizes the diagram while showing_ is true, and a
  // guarded handler would drop that redraw.
  connect(DIAGRAM, &CanvasWidget::resized, this, [this] { DrawDiagram(); });
}

// Run when the window opens and when another source is chosen, added or removed: a return from
// another window keeps what is typed.
void user_2017_edit::Activate() {
  using namespace user_2017_edit_window;
  showing_ = true;
  const HeatSourceEditorView v = core_->View();
  // The core separates lines with carriage returns, while a QLabel breaks at a line feed.
  ThisMeny->setText(EditQ(v.ThisMeny).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  FillCombo(NrSourcesCombo, v.sources, v.sourceIndex);
  FillCombo(NrSourcesComboSource, v.sourceChoices, v.sourceChoiceIndex);
  FillCombo(ZonCombo, v.zones, v.zoneIndex);
  const HeatSourceBoxTexts t = core_->BoxTexts();
  AndelBrukarEl->setText(EditQ(t.AndelBrukarEl));
  for (std::size_t i = 0; i < 2; ++i) {
    Power_Average[i]->setText(EditQ(t.Power_Average[i]));
    Sammanlagring_Energy[i]->setText(EditQ(t.Sammanlagring_Energy[i]));
    Sammanlagring_Power[i]->setText(EditQ(t.Sammanlagring_Power[i]));
  }
  LPersonVärmeVal->setText(EditQ(t.PersonAntal));
  Andelsomvärmzon_value->setText(EditQ(t.Andelsomvärmzon));
  // The flag is a plain bool, not a counter. ShowChoices and DrwClock each set and clear it
  // themselves, so calling them inside a showing_ section would end that section early.
  showing_ = false;
  ShowChoices();
  DrwClock();
  DrawDiagram();
}

// Brings visibility, check marks and the unit text in line with the core's current view. It leaves
// the typed boxes alone, so it can run after any choice.
void user_2017_edit::ShowChoices() {
  using namespace user_2017_edit_window;
  showing_ = true;
  const HeatSourceEditorView v = core_->View();
  for (std::size_t i = 0; i < Option_Simple.size(); ++i) {
    Option_Simple[i]->setVisible(v.valueModeShown[i]);
    // Qt refuses to uncheck the checked button of an exclusive group; the old one goes off when
    // the new one is checked, so the order of the loop doesn't matter.
    Option_Simple[i]->setChecked(static_cast<int>(i) == v.valueMode);
  }
  NrSourcesCombo->setVisible(v.sourcesShown);
  Remove->setVisible(v.removeShown);
  // Hiding the frame hides everything in it, whatever the separate settings below say.
  IndataFrame->setVisible(v.indataShown);
  Sort->setVisible(v.indataShown);
  Sort->setText(EditQ(v.Sort));
  NrSourcesComboSource->setVisible(v.sourceChoiceShown);
  ZonCombo->setVisible(v.zoneChoiceShown);
  AndelBrukarEl->setVisible(v.shareShown);
  AndelBrukarEl_Sort->setVisible(v.shareShown);
  for (std::size_t i = 0; i < 2; ++i) Option_Type[i]->setChecked(static_cast<int>(i) == v.timeMode);
  // Own times swap the average power boxes for the switch point lists and their buttons.
  Power_Average_Head->setVisible(!v.ownTimes);
  for (QLineEdit* b : Power_Average) b->setVisible(!v.ownTimes);
  for (QWidget* w : {static_cast<QWidget*>(Kl_List[0]), static_cast<QWidget*>(Kl_List[1]),
                     static_cast<QWidget*>(Value_List), static_cast<QWidget*>(Klockan), static_cast<QWidget*>(ValueL),
                     static_cast<QWidget*>(Add), static_cast<QWidget*>(Del)})
    w->setVisible(v.ownTimes);
  // Own times use the narrower width, 233 design pixels instead of 417.6; the height is kept.
  DIAGRAM->resize(LayoutPixels(v.ownTimes ? kDiagramOwnTimesWidth : kDiagramStandardWidth, this), DIAGRAM->height());
  for (std::size_t k = 0; k < Options.size(); ++k) Options[k]->setChecked(v.options[k]);
  Sammanlagring_Energy_Head->setVisible(v.energyFactorsShown);
  for (QLineEdit* b : Sammanlagring_Energy) b->setVisible(v.energyFactorsShown);
  Sammanlagring_Power_Head->setVisible(v.powerFactorsShown);
  for (QLineEdit* b : Sammanlagring_Power) b->setVisible(v.powerFactorsShown);
  for (QWidget* w : {static_cast<QWidget*>(LPersonVärme), static_cast<QWidget*>(LPersonVärmeVal),
                     static_cast<QWidget*>(LPersonVärmes)})
    w->setVisible(v.personHeatShown);
  Parameter_IndoorTemp->setVisible(v.indoorParameterShown);
  Parameter_OutdoorTemp->setVisible(v.outdoorParameterShown);
  SummerDef->setVisible(v.summerShown);
  showing_ = false;
}

// Rebuilds the three lists from the source's switch points. The selection is lost, so a caller
// that wants a row selected must call SelectRow afterwards.
void user_2017_edit::DrwClock() {
  using namespace user_2017_edit_window;
  showing_ = true;
  // The qn7:: prefix is needed: inside the class the plain name finds this method, not the free
  // function.
  const SwitchPointRows rows = qn7::DrwClock(core_->EditHeat());
  FillList(Kl_List[0], rows.start);
  FillList(Kl_List[1], rows.end);
  FillList(Value_List, rows.value);
  showing_ = false;
}

// Draws the current source into the canvas, then update asks Qt to repaint the widget with it.
void user_2017_edit::DrawDiagram() {
  core_->EditHeat().DrawShema(DIAGRAM->canvas());
  DIAGRAM->update();
}

// A negative row, or one beyond a list's end, leaves that list's selection unchanged.
void user_2017_edit::SelectRow(int row) {
  showing_ = true;
  for (QListWidget* l : {Kl_List[0], Kl_List[1], Value_List})
    if (row >= 0 && row < l->count()) l->setCurrentRow(row);
  showing_ = false;
}

// Column 0 edits an end time and column 1 a value. The choice is kept in kolumnval_ and row_ for
// StorePoint to use later.
void user_2017_edit::OpenPointEditor(int column, int row) {
  QListWidget* list = column == 0 ? Kl_List[1] : Value_List;
  // A press below the last entry arrives as row -1 and opens nothing.
  if (row < 0 || row >= list->count()) return;
  // Only end times can be locked for a row; values have no such test.
  if (column == 0 && !EndTimeEditable(core_->EditHeat(), row)) return;
  kolumnval_ = column;
  row_ = row;
  const QRect item = list->visualItemRect(list->item(row));
  // The item's rectangle is in viewport coordinates, while the panel is moved in the window's,
  // hence the mapping.
  const QPoint at = list->viewport()->mapTo(this, item.topLeft());
  Sched_Input->move(at);
  InputValue->setText(list->item(row)->text());
  Sched_Input->show();
  Sched_Input->raise();
  // With the frame disabled, Add, Del and the lists can't be used to shift the rows while row_
  // points at one of them.
  IndataFrame->setEnabled(false);
  SelectRow(row);
  // Focus is set once the panel is shown and the frame disabled, since a hidden box can't hold
  // focus and disabling takes it from the lists.
  InputValue->setFocus();
  InputValue->selectAll();
}

void user_2017_edit::StorePoint() {
  const std::string text = InputValue->text().toStdString();
  InternalLoad_OneClass& source = core_->EditHeat();
  const bool stored = kolumnval_ == 1 ? StoreRowValue(source, row_, text) : StoreEndTime(source, row_, text);
  // A refused text leaves the panel open with the text in it, ready to be corrected or cancelled.
  if (!stored) return;
  // The lists are refilled from the source, so they show what was stored rather than what was
  // typed.
  DrwClock();
  DrawDiagram();
  ClosePointEditor();
}

// Ends both storing and cancelling. Hiding the panel and enabling the frame belong together, or
// the data frame would stay locked.
void user_2017_edit::ClosePointEditor() {
  Sched_Input->hide();
  IndataFrame->setEnabled(true);
}

// Opens the point editor on a press in the end time or value list, unless it is open already. The
// press isn't consumed here but goes on to the base class.
bool user_2017_edit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && !Sched_Input->isVisible()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Only two viewports carry this filter, so one that isn't the value list's is the end time
    // list's.
    const int column = watched == Value_List->viewport() ? 1 : 0;
    QListWidget* list = column == 0 ? Kl_List[1] : Value_List;
    const int row = list->indexAt(mouse->position().toPoint()).row();
    RunReported([this, column, row] { OpenPointEditor(column, row); });
  }
  return QDialog::eventFilter(watched, event);
}

bool user_2017_edit::TypedValuesInRange() {
  std::vector<RangedBox> boxes;
  // A box the chosen options hide holds nothing the OK uses.
  const auto add = [&](QLineEdit* box, RangedField field, const QString& name) {
    // isVisibleTo also counts hidden parents, so boxes in a hidden data frame are left out even
    // when they aren't hidden themselves.
    if (box->isVisibleTo(this)) boxes.push_back({box, field, name.trimmed().toStdString()});
  };
  // The share box has no head of its own, so the caption of mode 5 names it.
  add(AndelBrukarEl, RangedField::LoadShareOfUserElectricity, Option_Simple[5]->text());
  for (std::size_t i = 0; i < 2; ++i) {
    // Joins head and column into one name, such as "Medeleffekt, DAG", taken from the labels as
    // they are currently shown.
    const QString part = ", " + tex[i]->text().trimmed();
    add(Power_Average[i], RangedField::InternalLoadPower, Power_Average_Head->text().trimmed() + part);
    add(Sammanlagring_Energy[i], RangedField::EnergyDiversityFactor, Sammanlagring_Energy_Head->text().trimmed() + part);
    add(Sammanlagring_Power[i], RangedField::PowerDiversityFactor, Sammanlagring_Power_Head->text().trimmed() + part);
  }
  add(LPersonVärmeVal, RangedField::PersonHeat, LPersonVärme->text());
  add(Andelsomvärmzon_value, RangedField::ZoneHeatingShare, Andelsomvärmzon->text());
  return BoxesInRange(this, boxes);
}

// Checks ranges, gathers all texts and lets the core store them. If either step fails, the window
// stays open with its contents untouched.
void user_2017_edit::Ok() {
  if (!TypedValuesInRange()) return;
  HeatSourceTypedValues typed;
  typed.AndelBrukarEl = AndelBrukarEl->text().toStdString();
  typed.zoneIndex = ZonCombo->currentIndex();
  for (std::size_t i = 0; i < 2; ++i) {
    typed.Power_Average[i] = Power_Average[i]->text().toStdString();
    typed.Sammanlagring_Energy[i] = Sammanlagring_Energy[i]->text().toStdString();
    typed.Sammanlagring_Power[i] = Sammanlagring_Power[i]->text().toStdString();
  }
  typed.PersonAntal = LPersonVärmeVal->text().toStdString();
  typed.Andelsomvärmzon = Andelsomvärmzon_value->text().toStdString();
  // End time and value are paired by row, which relies on DrwClock having filled both lists to the
  // same length; item returns null past the end.
  for (int r = 0; r < Kl_List[1]->count(); ++r) {
    typed.endTimes.push_back(Kl_List[1]->item(r)->text().toStdString());
    typed.values.push_back(Value_List->item(r)->text().toStdString());
  }
  if (!core_->Ok(typed)) return;
  // Calling an empty std::function throws, so it is tested first. The callback runs before close,
  // while the window still exists.
  if (returned_) returned_();
  close();
}

void InstallUser2017EditLinks() {
  // The lambda captures nothing, so it depends on no window's lifetime. The opening is used only
  // during the call, and the callback is moved into the new editor.
  user2017Links().ShowUser2017Edit = [](const User2017EditOpening& opening, std::function<void()> returned) {
    user_2017_edit::ShowFor(opening, std::move(returned));
  };
}

}  // namespace qn7::gui

#include "moc_user_2017_edit.cpp"
