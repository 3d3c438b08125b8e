/*
 * Runs the detailed horizon dialog, where shading parts are edited, calculated, drawn and stored
 * for the building or, in Mode 2, the solar collectors. Editing happens on the shared
 * HorizonWorkCopy(), which Form_Load fills from the stored horizon, OK stores back and Cancel
 * releases. OkMode tells ok_Click and Cancel_Click what is open: 0 nothing, 1 a new part, 2 a part
 * to delete, 3 a part to change. The horizon object draws through this window and lets events in
 * by DoEvents, so running_ holds off other handlers meanwhile. Stop sets RunV to 1 to end a
 * calculation.
 */
#include "gui/dialogs/building/horizontal_shading.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "app/main_window_rules.h"
#include "dialogs/building/horizon_store.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "printing/horizon_print_page.h"
#include "gui/platform/window_registry.h"
#include "gui/app/main_window_ref.h"
#include "model/input/field_ranges.h"
#include "model/shading/horizon_previews.h"
#include "model/shading/shading_factor.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// Sizes are in layout units, which LayoutPixels turns into pixels. The tab control ends at 3960 +
// 8430 = 12390, which leaves the same margin of 120 at the right edge as the left column has.
constexpr double kShadingWidth = 12510;
constexpr double kShadingHeight = 7260;
constexpr double kShadingTabLeft = 3960;
constexpr double kShadingTabWidth = 8430;
constexpr double kShadingTabHeight = 7020;
constexpr double kResultWidth = 1500;
constexpr double kResultHeight = 1140;
constexpr Integer kNewPartNameText = 7596;
constexpr Integer kNewPartDescriptionText = 7595;

// A size that rounds down to 0 pixels is raised to 1, so the control never gets an empty
// rectangle.
void ShadingPlace(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(LayoutPixels(left), LayoutPixels(top), std::max(1, LayoutPixels(width)),
                 std::max(1, LayoutPixels(height)));
}

// The window's own captions in English; the design gives them in Swedish only.
struct ShadingCaption {
  // The key, compared letter by letter and with case: "avbryt" and "Avbryt" need an entry each. A
  // caption changed in the layout must be changed here as well, or it is no longer found.
  const char* swedish;
  const char* english;
};
constexpr ShadingCaption kEnglishCaptions[] = {
    {"Horisontavskuggning", "Horizon shading"},
    {"Skuggdel", "Shading parts"},
    {"Lägg till", "Add"},
    {"Ändra", "Change"},
    {"Ta bort", "Delete"},
    {"Manuell inmatning av solfaktorer", "Manual input of solar factors"},
    {"Hogu", "Coarse"},
    {"Beräkna", "Calculate"},
    {"Hjälp för Höjdvinklar", "Elevation angle help"},
    {"Hämta data från fil", "Read data from file"},
    {"Spara data på fil", "Save data to file"},
    {"Använd enförenklad horisont", "Use a simplified horizon"},
    {"Skriv ut", "Print"},
    {"ok", "OK"},
    {"avbryt", "Cancel"},
    {"Avbryt", "Cancel"},
    {"Solkurvor", "Sun curves"},
    {"Korrigeringsvärden", "Correction values"},
    {"Manuellt läge", "Manual mode"},
    {"Diffusinstrålning vintertid", "Diffuse radiation in winter"},
    {"Direktinstrålning vintertid", "Direct radiation in winter"},
    {"Diffusinstrålning sommartid", "Diffuse radiation in summer"},
    {"Direktinstrålning sommartid", "Direct radiation in summer"},
    {"Horisontell yta", "Horizontal surface"},
    {"Söderfasad", "South facade"},
    {"Österfasad", "East facade"},
    {"Västerfasad", "West facade"},
    {"Norrfasad", "North facade"},
    {"Lägg in värdena i qn7", "Put the values into QN7"},
    {"Start", "Start"},
    {"Stopp", "Stop"},
    {"Riktning", "Direction"},
    {"Övre vinkel", "Upper angle"},
    {"Täthet", "Density"},
    {"Lägre vinkel", "Lower angle"},
    {"SÖDER", "SOUTH"},
    {"NORR", "NORTH"},
    {"Ö S T E R", "E A S T"},
    {"V Ä S T E R", "W E S T"},
};

// A designed caption in the language in use.
QString ShadingCaptionText(const char* swedish) {
  for (const ShadingCaption& c : kEnglishCaptions)
    if (std::string_view(c.swedish) == swedish) return QString::fromStdString(CaptionByLanguage(c.swedish, c.english));
  for (const auto& c : kHorizonFactorCaptions)
    if (std::string_view(c[0]) == swedish) return QString::fromStdString(CaptionByLanguage(c[0], c[1]));
  // A text found in neither table is shown as it stands; this also serves the "?" buttons and the
  // labels made with an empty text.
  return QString::fromUtf8(swedish);
}

// MakeButton gets the Swedish caption first, then the text is replaced by the one for the language
// in use. An index of -1 is passed for a name that stands for a single control, 0 and up for a
// member of a group.
QPushButton* ShadingButton(QWidget* parent, const char* name, const char* caption, int index, double left, double top,
                           double width, double height = 375) {
  QPushButton* button = MakeButton(parent, name, caption, index);
  button->setText(ShadingCaptionText(caption));
  ShadingPlace(button, left, top, width, height);
  return button;
}

QLabel* ShadingLabel(QWidget* parent, const char* name, const char* caption, int index, double left, double top,
                     double width, double height = 255) {
  auto* label = NamedControl(new QLabel(ShadingCaptionText(caption), parent), name, index);
  ShadingPlace(label, left, top, width, height);
  return label;
}

QFrame* ShadingPanel(QWidget* parent, const char* name, double left, double top, double width, double height) {
  auto* panel = NamedControl(new QFrame(parent), name);
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  ShadingPlace(panel, left, top, width, height);
  return panel;
}

CanvasWidget* ShadingPicture(QWidget* parent, const char* name, int index, double left, double top, double width,
                             double height) {
  auto* picture = NamedControl(new CanvasWidget(parent), name, index);
  ShadingPlace(picture, left, top, width, height);
  return picture;
}

std::string ShadingText(Integer n) { return popt().Language().Strings(n); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The point editor's rows from the top: directions, upper angles, densities at the upper angle,
// lower angles, densities at the lower angle; each row holds the start and the stop box.
struct EditorRow {
  // Caption key for ShadingCaptionText. The members start and stop are indices into
  // PunktEditor_Value, and help is the index of the row's button in Questionmark.
  const char* caption;
  int start;
  int stop;
  int help;
  RangedField field;
};
// The typed-in factors' columns (ShFak1..ShFak4) and rows.
constexpr const char* kFactorColumns[4] = {"Diffusinstrålning vintertid", "Direktinstrålning vintertid",
                                           "Diffusinstrålning sommartid", "Direktinstrålning sommartid"};
constexpr const char* kFactorRows[5] = {"Horisontell yta", "Söderfasad", "Österfasad", "Västerfasad", "Norrfasad"};

// The indices do not follow the rows on the screen: the density at the upper angle is 10 and 11,
// the one at the lower angle 6 and 7. No row uses 8 or 9, so those slots get no box, and code that
// walks over PunktEditor_Value has to test for nullptr.
constexpr EditorRow kEditorRows[5] = {{"Riktning", 0, 1, 4, RangedField::HorizonDirection},
                                {"Övre vinkel", 2, 3, 0, RangedField::HorizonElevation},
                                {"Täthet", 10, 11, 1, RangedField::HorizonDensity},
                                {"Lägre vinkel", 4, 5, 2, RangedField::HorizonElevation},
                                {"Täthet", 6, 7, 3, RangedField::HorizonDensity}};

// The example part of the explanation pictures: 0 to 30 degrees, density 0.2 rising to 0.8.
HorizonEditorValues ShadingExampleValues() {
  // The slots are numbered as in kEditorRows. The lower angles, 4 and 5, are not set below and
  // keep the 0 they get here.
  HorizonEditorValues v{};
  v[0] = -45;
  v[1] = 45;
  v[2] = v[3] = 30;
  v[6] = v[7] = 0.2;
  v[10] = v[11] = 0.8;
  return v;
}

// The pictures are painted once the drawing is done: a repaint at every pass over the events
// would paint the growing diagram over and over.
class ShadingPaintPause {
 public:
  explicit ShadingPaintPause(std::initializer_list<QWidget*> pictures) : pictures_(pictures) {
    for (QWidget* p : pictures_) p->setUpdatesEnabled(false);
  }
  // Form for the diagram together with the ten factor pictures, as in ShadingPaintPause pause(DRW,
  // Result).
  template <std::size_t N>
  ShadingPaintPause(QWidget* first, const std::array<CanvasWidget*, N>& more) : pictures_{first} {
    for (CanvasWidget* p : more) pictures_.push_back(p);
    for (QWidget* p : pictures_) p->setUpdatesEnabled(false);
  }
  // Runs on every way out of the scope, an exception included, so the pictures cannot stay frozen.
  // It switches updates on without regard to their earlier state: two pauses over the same picture
  // must not be nested, as the inner one would end the outer one.
  ~ShadingPaintPause() {
    for (QWidget* p : pictures_) {
      p->setUpdatesEnabled(true);
      p->update();
    }
  }
  // A copy would switch the updates on again when it dies, while the first pause is still meant to
  // last.
  ShadingPaintPause(const ShadingPaintPause&) = delete;
  ShadingPaintPause& operator=(const ShadingPaintPause&) = delete;

 private:
  std::vector<QWidget*> pictures_;
};

}  // namespace

// While the horizon object draws or calculates on the window, only the stop button acts.
class ShadingBusy {
 public:
  // Remembers the flag as it was and puts that back, so a nested guard does not clear the flag
  // while the outer one still needs it.
  explicit ShadingBusy(bool& running) : running_(running), before_(running) { running_ = true; }
  ~ShadingBusy() { running_ = before_; }
  ShadingBusy(const ShadingBusy&) = delete;
  ShadingBusy& operator=(const ShadingBusy&) = delete;

 private:
  // Refers to the window's own running_, so the window must outlive the guard.
  bool& running_;
  bool before_;
};

// ---- progress ---------------------------------------------------------------------------------

void HorizonPanelProgress::SetRange(int minimum, int maximum) {
  // The bar is null until BuildPanels has made it; a range set earlier is dropped.
  if (bar != nullptr) bar->setRange(minimum, maximum);
}

// QProgressBar ignores a value outside its range, so without the clamp the bar would stand still
// instead of filling up. With the range 0 to 1000, a value of 1200 shows as 1000.
void HorizonPanelProgress::SetValue(int value) {
  if (bar == nullptr) return;
  // A value past the full width shows a full bar.
  bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

// HorizonWindow's constructor is handed *formAccess, so this base has to be constructed before it;
// the order of the bases in the class decides that, not the order of the initialiser list.
HorizontalShadingParts::HorizontalShadingParts(QWidget* window)
    : formAccess(std::make_unique<QtTranslatableForm>(window)) {}

HorizontalShadingParts::~HorizontalShadingParts() = default;

// ---- making and finding -----------------------------------------------------------------------

HorizontalShading::HorizontalShading(Integer mode, QWidget* parent)
    : FormWindow(parent),
      HorizontalShadingParts(this),
      HorizonWindow(*formAccess, panelProgress),
      Mode(mode) {
  setObjectName(QString::fromUtf8(kHorizontalShadingForm));
  setWindowTitle(ShadingCaptionText("Horisontavskuggning"));
  setAttribute(Qt::WA_DeleteOnClose, true);
  setFixedSize(LayoutPixels(kShadingWidth), LayoutPixels(kShadingHeight));
  // The order counts: RegisterPictures and Connect dereference the controls that Build makes, and
  // the start of the form fills and draws on them.
  Build();
  RegisterPictures();
  Connect();
  LoadForm();
}

HorizontalShading::~HorizontalShading() {
  ForgetInstance();
}

HorizontalShading* HorizontalShading::ShowFor(Integer mode, bool modal) {
  HorizontalShading* window = Loaded();
  // An open window is reused only for the same mode and a modeless call. With the building's
  // dialog open, ShowFor(2, false) unloads it and makes a new one, and so does any modal call.
  if (window != nullptr && window->Mode == mode && !modal) {
    ShowInFront(window);
    return window;
  }
  // The old window goes first because both would work on the one HorizonWorkCopy(), which
  // Form_Load releases and fills anew.
  Unload();
  window = new HorizontalShading(mode, MainWindow());
  if (modal) {
    // exec() deletes a dialog that has WA_DeleteOnClose before it returns, so the plain pointer
    // may dangle afterwards. The guard turns into nullptr then, and callers must expect nullptr
    // from a modal call.
    QPointer<HorizontalShading> guard(window);
    window->setWindowModality(Qt::ApplicationModal);
    window->exec();
    return guard.data();
  }
  window->setModal(false);
  ShowInFront(window);
  return window;
}

void HorizontalShading::Unload() {
  if (HorizontalShading* window = Loaded()) window->UnloadForm();
}

// ---- layout -----------------------------------------------------------------------------------

void HorizontalShading::Build() {
  BuildPartList();
  BuildTabs();
  BuildPanels();
}

void HorizontalShading::BuildPartList() {
  ShadingLabel(this, "Label1", "Skuggdel", -1, 120, 150, 2400);
  Questionmark[5] = ShadingButton(this, "Questionmark", "?", 5, 3480, 90, 315, 315);
  PointList = NamedControl(new QListWidget(this), "PointList");
  ShadingPlace(PointList, 120, 450, 3675, 2760);
  // Cover for the part list and the buttons below it in manual mode. It is made before those
  // buttons and so lies beneath them until ApplyManualRule raises it.
  Hide3 = ShadingPanel(this, "Hide3", 120, 450, 3675, 3150);
  Hide3->hide();

  Add = ShadingButton(this, "Add", "Lägg till", -1, 120, 3300, 1080);
  Questionmark[6] = ShadingButton(this, "Questionmark", "?", 6, 1230, 3330, 315, 315);
  Change = ShadingButton(this, "Change", "Ändra", -1, 1620, 3300, 1050);
  Del = ShadingButton(this, "Del", "Ta bort", -1, 2745, 3300, 1050);

  Manual = NamedControl(new QCheckBox(ShadingCaptionText("Manuell inmatning av solfaktorer"), this), "Manual");
  ShadingPlace(Manual, 120, 3780, 3675, 300);
  // Shares its place with Manual and is hidden at once, yet its state is still read: each drawing,
  // calculation and printout passes it on as 0 or 1.
  Coarse = NamedControl(new QCheckBox(ShadingCaptionText("Hogu"), this), "Coarse");
  ShadingPlace(Coarse, 120, 3780, 900, 300);
  Coarse->hide();

  Simulate = ShadingButton(this, "Simulate", "Beräkna", -1, 120, 4200, 1770, 420);
  Command1 = ShadingButton(this, "Command1", "Hjälp för Höjdvinklar", -1, 2025, 4200, 1770, 420);
  Load = ShadingButton(this, "Load", "Hämta data från fil", -1, 120, 4740, 3675, 420);
  Save = ShadingButton(this, "Save", "Spara data på fil", -1, 120, 5220, 3675, 420);
  Detalj = ShadingButton(this, "Detalj", "Använd enförenklad horisont", -1, 120, 5700, 3675, 420);
  Print = ShadingButton(this, "Print", "Skriv ut", -1, 120, 6180, 3675, 420);
  ok = ShadingButton(this, "ok", "ok", -1, 120, 6720, 1770, 420);
  Cancel = ShadingButton(this, "Cancel", "avbryt", -1, 2025, 6720, 1770, 420);
}

void HorizontalShading::BuildTabs() {
  SSTab1 = NamedControl(new QTabWidget(this), "SSTab1");
  ShadingPlace(SSTab1, kShadingTabLeft, 120, kShadingTabWidth, kShadingTabHeight);
  // Made without a parent, since addTab hands the pages over to the tab control.
  auto* tab0 = new QWidget();
  auto* tab1 = new QWidget();
  SSTab1->addTab(tab0, ShadingCaptionText("Solkurvor"));
  SSTab1->addTab(tab1, ShadingCaptionText("Korrigeringsvärden"));

  // Tab 0: the diagram and the ten factor pictures.
  DRW = ShadingPicture(tab0, "DRW", -1, 120, 120, 6900, 2340);
  Questionmark[7] = ShadingButton(tab0, "Questionmark", "?", 7, 7140, 120, 315, 315);
  Questionmark[8] = ShadingButton(tab0, "Questionmark", "?", 8, 7140, 2580, 315, 315);
  for (int k = 0; k < 10; ++k) {
    const std::size_t s = static_cast<std::size_t>(k);
    // Two rows of five: k = 7 lies in column 2 of the lower row, at 120 + 2 * 1560 = 3240 from the
    // left and 4260 from the top.
    const double left = 120 + (k % 5) * (kResultWidth + 60);
    const double top = k < 5 ? 2580 : 4260;
    ResLable[s] = ShadingLabel(tab0, "ResLable", kHorizonFactorCaptions[s][0], k, left, top, kResultWidth, 450);
    ResLable[s]->setWordWrap(true);
    ResLable[s]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Result[s] = ShadingPicture(tab0, "Result", k, left, top + 480, kResultWidth, kResultHeight);
    // Whole-year shading 1: no shading, until the first calculation.
    SomV[s] = ShadingLabel(Result[s], "SomV", "", k, 0, 0, 420, 225);
    // Both value labels are children of the picture, so their positions count from its corner;
    // SetLabelTop relies on this when it moves them up and down.
    VinV[s] = ShadingLabel(Result[s], "VinV", "", k, kResultWidth - 450, 0, 420, 225);
    for (QLabel* value : {SomV[s], VinV[s]}) value->setText(QString::fromStdString(WithDecimalSign("1.00")));
    // Mouse events pass through the numbers to the picture beneath them.
    for (QLabel* value : {SomV[s], VinV[s]}) value->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  ManualMode = ShadingPanel(tab0, "ManualMode", 2400, 1020, 2400, 450);
  ShadingLabel(ManualMode, "ManualModeLabel", "Manuellt läge", -1, 120, 90, 2160);
  ManualMode->hide();
  // Covers the whole page in manual mode. ApplyManualRule has to raise it, since the point editor
  // is made after it and would lie above.
  Hide2 = ShadingPanel(tab0, "Hide2", 0, 0, kShadingTabWidth - 60, kShadingTabHeight - 420);
  ShadingLabel(Hide2, "Hide2Label", "Manuellt läge", -1, 2400, 1140, 2160);
  Hide2->hide();
  BuildPointEditor(tab0);

  // Tab 1: the typed-in factors.
  static constexpr const char* kBoxNames[4] = {"ShFak1", "ShFak2", "ShFak3", "ShFak4"};
  for (int c = 0; c < 4; ++c) {
    QLabel* head = ShadingLabel(tab1, "ShFakColumn", kFactorColumns[c], c, 1380 + c * 1320, 240, 1260, 450);
    head->setWordWrap(true);
    head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  }
  for (int r = 0; r < 5; ++r) {
    const double top = 840 + r * 480;
    ShadingLabel(tab1, "ShFakLabel", kFactorRows[r], r, 120, top + 30, 1200);
    for (int c = 0; c < 4; ++c) {
      // A reference to the slot, so the assignment below stores the new box in ShFak. The first
      // index is the column and the second the row.
      QLineEdit*& box = ShFak[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
      box = NamedControl(new QLineEdit(QString::fromStdString(WithDecimalSign("1.0")), tab1), kBoxNames[c], r);
      ShadingPlace(box, 1380 + c * 1320, top, 1260, 315);
      // The filter reports focus changes, from which ShFak_Change tells typing from a fill by the
      // program.
      box->installEventFilter(this);
    }
    // The button stands where a fifth column would begin: 1380 + 4 * 1320 = 6660.
    PutToTheProgram[static_cast<std::size_t>(r)] =
        ShadingButton(tab1, "PutToTheProgram", "Lägg in värdena i qn7", r, 6660, top, 1680, 345);
  }
}

void HorizontalShading::BuildPointEditor(QWidget* tab) {
  PunktEditor = ShadingPanel(tab, "PunktEditor", 60, 60, kShadingTabWidth - 180, kShadingTabHeight - 540);
  PunktEditor->hide();
  names = NamedControl(new QLineEdit(PunktEditor), "names");
  ShadingPlace(names, 120, 120, 3000, 315);
  PunktEditor_descript = ShadingLabel(PunktEditor, "PunktEditor_descript", "", -1, 3240, 150, 4440);
  ShadingLabel(PunktEditor, "EditorColumn", "Start", 0, 1800, 540, 1200);
  ShadingLabel(PunktEditor, "EditorColumn", "Stopp", 1, 3120, 540, 1200);
  for (int r = 0; r < 5; ++r) {
    const double top = 840 + r * 420;
    ShadingLabel(PunktEditor, "EditorRow", kEditorRows[r].caption, r, 120, top + 30, 1620);
    for (int e : {kEditorRows[r].start, kEditorRows[r].stop}) {
      // Again a reference to the slot: row 2, for example, fills slots 10 and 11, and its boxes
      // stand at 840 + 2 * 420 = 1680 from the top.
      QLineEdit*& box = PunktEditor_Value[static_cast<std::size_t>(e)];
      box = NamedControl(new QLineEdit(QStringLiteral("0"), PunktEditor), "PunktEditor_Value", e);
      ShadingPlace(box, e == kEditorRows[r].start ? 1800 : 3120, top, 1200, 315);
    }
    // The five rows supply help buttons 0 to 4. With 5 and 6 beside the part list and 7 and 8 on
    // the diagram page, all nine exist before Connect walks over them.
    Questionmark[static_cast<std::size_t>(kEditorRows[r].help)] =
        ShadingButton(PunktEditor, "Questionmark", "?", kEditorRows[r].help, 4440, top, 315, 315);
  }
  // The plan of the directions with its compass labels, then the two side views.
  ShadingLabel(PunktEditor, "Compass", "SÖDER", 0, 5340, 2940, 1500)->setAlignment(Qt::AlignHCenter);
  // Im[2] is the plan seen from above, Im[0] the side view at the start direction and Im[1] the
  // one at the stop direction; Draw fills them by these indices.
  Im[2] = ShadingPicture(PunktEditor, "Im", 2, 5340, 3240, 1500, 1500);
  ShadingLabel(PunktEditor, "Compass", "NORR", 1, 5340, 4770, 1500)->setAlignment(Qt::AlignHCenter);
  ShadingLabel(PunktEditor, "Compass", "Ö S T E R", 2, 4380, 3870, 930)->setAlignment(Qt::AlignRight);
  ShadingLabel(PunktEditor, "Compass", "V Ä S T E R", 3, 6870, 3870, 900);
  Im[0] = ShadingPicture(PunktEditor, "Im", 0, 120, 3240, 1500, 1500);
  Im[1] = ShadingPicture(PunktEditor, "Im", 1, 1740, 3240, 1500, 1500);
  ShadingLabel(PunktEditor, "ImCaption", "Start", 0, 120, 4770, 1500)->setAlignment(Qt::AlignHCenter);
  ShadingLabel(PunktEditor, "ImCaption", "Stopp", 1, 1740, 4770, 1500)->setAlignment(Qt::AlignHCenter);
  Image3 = ShadingPicture(PunktEditor, "Image3", -1, 3480, 3240, 720, 720);
  Image3->setCursor(Qt::PointingHandCursor);
  // A canvas is no button, so the click on it is caught in eventFilter as a mouse release.
  Image3->installEventFilter(this);
}

void HorizontalShading::BuildPanels() {
  Actvate = ShadingPanel(this, "Actvate", 0, 0, 3900, 1260);
  ActV = ShadingLabel(Actvate, "ActV", "", -1, 120, 120, 2400);
  auto* bar = NamedControl(new QProgressBar(Actvate), "ActvC");
  bar->setTextVisible(false);
  ShadingPlace(bar, 120, 450, 3600, 255);
  // From here on the progress calls reach the screen; before this they are dropped.
  panelProgress.bar = bar;
  Stop = ShadingButton(Actvate, "Stop", "Stopp", -1, 2520, 780, 1200, 375);
  Actvate->hide();

  AngleHelp = MakeAngleHelpPanel(this);
  if (AngleHelp != nullptr) {
    AngleHelp->move(0, 0);
    AngleHelp->hide();
  }

  QuestionAnserFrame = ShadingPanel(this, "QuestionAnserFrame", 0, 0, 4200, 3300);
  QuestionAnser = ShadingLabel(QuestionAnserFrame, "QuestionAnser", "", -1, 120, 120, 3960, 1080);
  QuestionAnser->setWordWrap(true);
  QuestionAnser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // i1 and I2 share one place. Questionmark_Click shows at most one of them, i1 for button 7 and
  // I2 for button 8.
  i1 = ShadingPicture(QuestionAnserFrame, "i1", -1, 120, 1260, 3960, 1500);
  I2 = ShadingPicture(QuestionAnserFrame, "I2", -1, 120, 1260, 3960, 1500);
  i1->hide();
  I2->hide();
  QuestionAnserCancel = ShadingButton(QuestionAnserFrame, "QuestionAnserCancel", "Avbryt", -1, 2880, 2820, 1200);
  QuestionAnserFrame->hide();

  PcPic = ShadingPanel(this, "PcPic", 0, 0, 3900, 2700);
  PcPicture = ShadingPicture(PcPic, "PcPicture", -1, 120, 120, 2400, 2400);
  ShadingLabel(PcPic, "PcLabel", "Täthet", -1, 2640, 180, 1140);
  pc = ShadingButton(PcPic, "pc", "Avbryt", -1, 2640, 2160, 1140);
  PcPic->hide();
}

// Hands the canvases to the HorizonWindow base under name and index. The index of a Result picture
// is also the one SetLabelTop gets for the labels on it.
void HorizontalShading::RegisterPictures() {
  AddPicture("DRW", kNoIndex, DRW->canvas());
  for (int k = 0; k < 10; ++k) AddPicture("Result", k, Result[static_cast<std::size_t>(k)]->canvas());
}

void HorizontalShading::Connect() {
  // While a calculation runs only the stop button acts: the others would work on a horizon the
  // calculation is still writing.
  auto on = [this](std::function<void()> handler, bool whileRunning = false) {
    return [this, handler = std::move(handler), whileRunning] {
      if (running_ && !whileRunning) return;
      try {
        handler();
      } catch (...) {
        ReportUnhandledError(std::current_exception());
      }
    };
  };
  connect(PointList, &QListWidget::itemClicked, this, on([this] { PointList_Click(); }));
  connect(PointList, &QListWidget::itemDoubleClicked, this, on([this] { PointList_DblClick(); }));
  connect(Add, &QPushButton::clicked, this, on([this] { Add_Click(); }));
  connect(Change, &QPushButton::clicked, this, on([this] { Change_Click(); }));
  connect(Del, &QPushButton::clicked, this, on([this] { Del_Click(); }));
  connect(ok, &QPushButton::clicked, this, on([this] { ok_Click(); }));
  connect(Cancel, &QPushButton::clicked, this, on([this] { Cancel_Click(); }));
  connect(Manual, &QCheckBox::clicked, this, on([this] { Manual_Click(); }));
  connect(Detalj, &QPushButton::clicked, this, on([this] { Detalj_Click(); }));
  connect(Load, &QPushButton::clicked, this, on([this] { Load_Click(); }));
  connect(Save, &QPushButton::clicked, this, on([this] { Save_Click(); }));
  connect(Simulate, &QPushButton::clicked, this, on([this] { Simulate_Click(); }));
  // Passed with whileRunning set; without it the click would be dropped and a calculation could
  // not be stopped.
  connect(Stop, &QPushButton::clicked, this, on([this] { Stop_Click(); }, true));
  connect(Command1, &QPushButton::clicked, this, on([this] { Command1_Click(); }));
  connect(Print, &QPushButton::clicked, this, on([this] { Print_Click(); }));
  connect(QuestionAnserCancel, &QPushButton::clicked, this, on([this] { QuestionAnserCancel_Click(); }));
  connect(pc, &QPushButton::clicked, this, on([this] { pc_Click(); }));
  for (int i = 0; i < 9; ++i) {
    connect(Questionmark[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            on([this, i] { Questionmark_Click(i); }));
  }
  for (int r = 0; r < 5; ++r) {
    connect(PutToTheProgram[static_cast<std::size_t>(r)], &QPushButton::clicked, this,
            on([this, r] { PutToTheProgram_Click(r); }));
  }
  for (int c = 0; c < 4; ++c) {
    for (QLineEdit* box : ShFak[static_cast<std::size_t>(c)]) {
      // Let through during a calculation as well; ShFak_Change itself ignores a change in a column
      // that does not have the focus.
      connect(box, &QLineEdit::textChanged, this, on([this, c] { ShFak_Change(c); }, true));
    }
  }
  for (QLineEdit* box : PunktEditor_Value) {
    // Each changed text redraws the three previews at once. Slots without a box are skipped.
    if (box != nullptr) connect(box, &QLineEdit::textChanged, this, on([this] { Draw(); }, true));
  }
  // A picture gets its size when it is first shown: its drawing is made again at that size.
  for (CanvasWidget* preview : Im) connect(preview, &CanvasWidget::resized, this, on([this] { Draw(); }, true));
  for (CanvasWidget* example : {PcPicture, Image3}) {
    connect(example, &CanvasWidget::resized, this,
            on([example] { DrawHorizonSidePreview(example->canvas(), ShadingExampleValues(), false); }, true));
  }
  for (CanvasWidget* help : {i1, I2}) {
    connect(help, &CanvasWidget::resized, this,
            on([this] { DrawHorizonHelpPictures(i1->canvas(), I2->canvas()); }, true));
  }
}

// ---- start ------------------------------------------------------------------------------------

void HorizontalShading::Form_Load() {
  Actvate->move(0, 0);
  if (AngleHelp != nullptr) AngleHelp->move(0, 0);
  // Throws away what an earlier window may have left, so the next call of HorizonWorkCopy() starts
  // from a new copy. References to the old copy are dead after this.
  ReleaseHorizonWorkCopy();
  ShadingFactor& work = HorizonWorkCopy();
  if (Mode == 2) {
    work.CopyOf(CollectorHorizon());
    work.Name = "Horisont för solfångare";
  } else {
    work.CopyOf(BuildingHorizon());
    work.Name = "Horisont för byggnad";
  }
  OkMode = 0;
  if (horizonWindowLinks().UnloadHorizontalShadingW1) horizonWindowLinks().UnloadHorizontalShadingW1();

  // The simple dialog and the printout come with their own window; until then their buttons wait.
  const QString notYet = Q(ShadingText(kMenuNotAvailableText));
  Detalj->setEnabled(static_cast<bool>(horizonWindowLinks().ShowHorizontalShadingW1));
  Detalj->setToolTip(Detalj->isEnabled() ? QString() : notYet);
  Print->setEnabled(static_cast<bool>(horizonWindowLinks().PrintHorizon));
  Print->setToolTip(Print->isEnabled() ? QString() : notYet);
  TranslateForm(this, "en");

  // Both need a line in the list, and none has been picked yet; PointList_Click brings them back.
  Del->hide();
  Change->hide();
  RefillLists();
  DoEvents();
  // setChecked does not emit clicked, so Manual_Click does not run and the covers must be set by
  // the call below.
  Manual->setChecked(work.Manual == 1);
  ApplyManualRule();
  const Integer coarse = Coarse->isChecked() ? 1 : 0;
  {
    // The guards end with this block: the pictures are painted and the other controls act again
    // before the previews are drawn.
    ShadingPaintPause pause(DRW, Result);
    ShadingBusy busy(running_);
    work.Zero_(*this, coarse);
    work.DRAW_(*this, coarse);
  }
  DrawHorizonSidePreview(PcPicture->canvas(), ShadingExampleValues(), false);
  DrawHorizonSidePreview(Image3->canvas(), ShadingExampleValues(), false);
  DrawHorizonHelpPictures(i1->canvas(), I2->canvas());
  CenterFormInMainWindow(this);
}

// Manual factors and calculated ones exclude each other: with the box ticked, the part list and
// the diagram are covered and Beräkna disappears. The covers are raised because controls made
// after them would otherwise show through.
void HorizontalShading::ApplyManualRule() {
  const bool manual = Manual->isChecked();
  Hide2->setVisible(manual);
  Hide3->setVisible(manual);
  if (manual) {
    Hide2->raise();
    Hide3->raise();
  }
  Simulate->setVisible(!manual);
}

// The list is found by the control name "PointList", so the name given in BuildPartList must stay
// the same.
void HorizontalShading::RefillLists() { HorizonWorkCopy().WriteParts(Form(), "PointList"); }

// Gives -1 when no line is current; callers test for that before using it as a part number.
int HorizontalShading::SelectedLine() const { return PointList->currentRow(); }

// ---- part list and point editor ---------------------------------------------------------------

void HorizontalShading::PointList_Click() {
  const int line = SelectedLine();
  Del->setVisible(line > 0);
  Change->setVisible(line >= 0);
}

void HorizontalShading::PointList_DblClick() {
  Del->setVisible(true);
  Change->setVisible(true);
}

void HorizontalShading::Add_Click() {
  SSTab1->setCurrentIndex(0);
  OkMode = 1;
  names->setText(Q(ShadingText(kNewPartNameText)));
  names->setEnabled(true);
  // The number the new part gets.
  PunktEditor_descript->setText(Q(ShadingText(kNewPartDescriptionText) + " " + CStr(HorizonWorkCopy().NrOfPart() + 1)));
  // Only the directions (0, 1) and the upper angles (2, 3) are reset; the lower angles and the
  // densities keep the texts they had.
  for (int e = 0; e <= 3; ++e) {
    PunktEditor_Value[static_cast<std::size_t>(e)]->setText(QStringLiteral("0"));
    PunktEditor_Value[static_cast<std::size_t>(e)]->setEnabled(true);
  }
  PunktEditor->show();
  PunktEditor->raise();
  // A box that already held 0 emits no textChanged, so the previews are redrawn here in any case.
  Draw();
}

// Fills the editor from the chosen part, whose number is the line in the list. OkMode 3 then makes
// OK read the editor back into a part instead of adding one.
void HorizontalShading::Change_Click() {
  const int n = SelectedLine();
  if (n < 0) return;
  SSTab1->setCurrentIndex(0);
  HorizonWorkCopy().WritePart(Form(), n, "Ändra värden för del nr " + CStr(static_cast<Integer>(n)));
  PunktEditor->raise();
  Draw();
  OkMode = 3;
}

void HorizontalShading::Del_Click() {
  // Kept for ok_Click, so the part picked here is the one deleted even if another line is selected
  // before OK.
  ActuNr = static_cast<Integer>(SelectedLine());
  if (ActuNr < 0) return;
  HorizonWorkCopy().WritePart(Form(), ActuNr, "Ta bort värden för del nr " + CStr(ActuNr));
  PunktEditor->raise();
  Draw();
  OkMode = 2;
}

// ---- OK and Cancel ----------------------------------------------------------------------------

std::vector<RangedBox> HorizontalShading::EditorBoxes() const {
  std::vector<RangedBox> boxes;
  for (const EditorRow& row : kEditorRows) {
    const std::string caption = ShadingCaptionText(row.caption).toStdString();
    boxes.emplace_back(PunktEditor_Value[static_cast<std::size_t>(row.start)], row.field,
                       caption + ", " + ShadingCaptionText("Start").toStdString());
    boxes.emplace_back(PunktEditor_Value[static_cast<std::size_t>(row.stop)], row.field,
                       caption + ", " + ShadingCaptionText("Stopp").toStdString());
  }
  return boxes;
}

// The four boxes of one row, named by row and column: row 1 with column 3 is "Söderfasad,
// Direktinstrålning sommartid" in Swedish.
std::vector<RangedBox> HorizontalShading::FactorBoxes(int row) const {
  std::vector<RangedBox> boxes;
  for (std::size_t c = 0; c < 4; ++c)
    boxes.emplace_back(ShFak[c][static_cast<std::size_t>(row)], RangedField::HorizonShadingFactor,
                       ShadingCaptionText(kFactorRows[row]).toStdString() + ", " +
                           ShadingCaptionText(kFactorColumns[c]).toStdString());
  return boxes;
}

// One button with two duties. With a part open (OkMode 1 to 3) it applies the edit, calculates and
// returns to the resting state; at rest it stores the work copy as the program's horizon and
// closes the window. A number out of range stops it before anything is changed.
void HorizontalShading::ok_Click() {
  // A part is stored, or the collectors' typed factors read, only from numbers in range.
  if ((OkMode == 1 || OkMode == 3) && !BoxesInRange(this, EditorBoxes())) return;
  if (OkMode == 0) {
    // The collectors' OK reads the whole grid. The building's takes the grid only row by row into
    // the program, yet a factor typed there that is none is refused all the same: the OK that
    // follows it would store the horizon as though it had been taken.
    std::vector<RangedBox> grid;
    for (int row = 0; row < 5; ++row)
      for (const RangedBox& b : FactorBoxes(row))
        if (Mode == 2 || !b.box->text().trimmed().isEmpty()) grid.push_back(b);
    if (!BoxesInRange(this, grid)) return;
  }
  ShadingFactor& work = HorizonWorkCopy();
  const Integer coarse = Coarse->isChecked() ? 1 : 0;
  if (OkMode >= 1 && OkMode <= 3) {
    work.EditData = 1;
    // The factors no longer fit the parts. Calculate sets this back to 1 unless it is stopped, and
    // as long as it is 0 an OK at rest asks whether to calculate.
    work.Actual = 0;
    if (OkMode == 1) {
      work.AddPart(Form());
    } else if (OkMode == 2) {
      work.DelPart(Form(), ActuNr);
    } else if (const int n = SelectedLine(); n >= 0) {
      work.ReadPart(Form(), n);
    }
    Del->hide();
    Change->hide();
    RefillLists();
    PunktEditor->hide();
    Calculate();
    // OkMode is still 1 to 3 here, so this only closes the editor and sets OkMode to 0. With
    // OkMode 0 the same call would close the window.
    Cancel_Click();
    return;
  }
  if (OkMode != 0) {
    MsgBox("Error OkMode=" + CStr(OkMode));
    Cancel_Click();
    return;
  }
  // Yes calculates first, No stores the horizon without calculating, and Cancel leaves the window
  // open with nothing stored.
  if (work.Actual == 0) {
    const int answer = MsgBox(CaptionByLanguage("Dina ändringar är inte beräknade. Vill du beräkna?",
                                                "Your changes are not calculated. Do you want to calculate them?"),
                              vbYesNoCancel, CaptionByLanguage("Beräkning", "Calculation"));
    if (answer == vbCancel) return;
    if (answer == vbYes) {
      ShadingPaintPause pause(DRW, Result);
      ShadingBusy busy(running_);
      work.Draw(*this, coarse);
      if (RunV != 1) work.Actual = 1;
    }
  }
  const Integer manual = Manual->isChecked() ? 1 : 0;
  if (Mode != 2) {
    // The window is closed through the callback. The work copy is released only afterwards, since
    // work refers to it while it is being stored.
    StoreBuildingHorizon(work, manual, [this] { UnloadForm(); });
    ReleaseHorizonWorkCopy();
    return;
  }
  StoreCollectorHorizon(work, manual, Form());
  UnloadForm();
  // Runs after the horizon is stored, because the test is meant to see the new one. The window
  // object still exists at this point: UnloadForm deletes it later, from the event loop.
  if (horizonWindowLinks().TestSolarcolectorkn_Click) horizonWindowLinks().TestSolarcolectorkn_Click();
  ReleaseHorizonWorkCopy();
}

// Leaves the point editor without reading it: texts typed there are not taken into the work copy.
// OkMode 0 puts OK and Cancel back to acting on the whole window.
void HorizontalShading::CloseEditorState() {
  Del->hide();
  Change->hide();
  RefillLists();
  PunktEditor->hide();
  OkMode = 0;
}

// Works in two steps: with a part open it only closes the editor, and the next press drops the
// work copy and closes the window.
void HorizontalShading::Cancel_Click() {
  if (OkMode != 0) {
    CloseEditorState();
    return;
  }
  ReleaseHorizonWorkCopy();
  UnloadForm();
}

void HorizontalShading::UnloadForm() {
  if (unloaded_) return;
  // Set before anything else, so a second call does nothing and a close event that follows does
  // not release the work copy, which ok_Click may still be using.
  unloaded_ = true;
  hide();
  if (QDialog::result() == 0 && isModal()) QDialog::done(QDialog::Rejected);
  // Deferred, because this often runs inside a handler of one of the window's own buttons, which
  // must return before its window is destroyed.
  deleteLater();
}

void HorizontalShading::closeEvent(QCloseEvent* e) {
  // The calculation still writes to this window's pictures and labels, so closing is refused until
  // it has ended or been stopped.
  if (running_) {
    e->ignore();
    return;
  }
  if (!unloaded_) {
    // Closing the window stores nothing, as Cancel in the resting state.
    ReleaseHorizonWorkCopy();
    unloaded_ = true;
  }
  e->accept();
  QDialog::closeEvent(e);
}

// Escape comes here. QDialog's own version would only hide the window; going through Cancel_Click
// closes an open editor first and releases the work copy when the window is left.
void HorizontalShading::reject() {
  if (running_) return;
  try {
    Cancel_Click();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// ---- manual factors ---------------------------------------------------------------------------

void HorizontalShading::Manual_Click() {
  HorizonWorkCopy().Manual = Manual->isChecked() ? 1 : 0;
  ApplyManualRule();
}

// Column 0 is stored as "ShFak1". The name stands for the whole column, so moving between its rows
// changes nothing.
void HorizontalShading::ShFak_GotFocus(int column) { FocusedBox = "ShFak" + std::to_string(column + 1); }

void HorizontalShading::ShFak_Change(int column) {
  // setText emits textChanged just as typing does. Only a change in the column that has the focus
  // counts as the user's, so factors filled in by a calculation do not switch manual mode on.
  if (FocusedBox != "ShFak" + std::to_string(column + 1)) return;
  if (Manual->isChecked()) return;
  Manual->setChecked(true);
  // Called by hand, since setChecked emits no clicked; it passes the choice on to the work copy
  // and sets the covers.
  Manual_Click();
}

bool HorizontalShading::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
    // This path does not go through the wrapper in Connect, so running_ is tested here.
    if (!running_) Image3_Click();
    return false;
  }
  for (int c = 0; c < 4; ++c) {
    for (QLineEdit* box : ShFak[static_cast<std::size_t>(c)]) {
      if (watched != box) continue;
      if (event->type() == QEvent::FocusIn) ShFak_GotFocus(c);
      // A box that lost the focus no longer counts as typed into: the program's fill that
      // follows (a calculation, a file) is not the user's.
      if (event->type() == QEvent::FocusOut) FocusedBox.clear();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void HorizontalShading::PutToTheProgram_Click(int row) {
  // Only the four boxes of this row are checked; a wrong number in another row does not hold it
  // back.
  if (!BoxesInRange(this, FactorBoxes(row))) return;
  PutShadingRowToProgram(Form(), row);
}

// ---- the simple dialog, the horizon file ------------------------------------------------------

void HorizontalShading::Detalj_Click() {
  const int answer = MsgBox(
      CaptionByLanguage("De data som är inlagda i den avanserade horisonten kommer att försvinna vid övergång till "
                        "förenklad horisont. Vill du forsätta?",
                        "The data of the detailed horizon will be lost when you change to a simplified horizon. "
                        "Do you want to go on?"),
      vbYesNo, CaptionByLanguage("Förenklad", "Simplified"));
  if (answer != vbYes) return;
  // This is the stored horizon, not the work copy: it is emptied before the simple dialog opens.
  ShadingFactor& horizon = Mode == 1 ? BuildingHorizon() : CollectorHorizon();
  horizon.reset();
  horizon.WorkingMode = 1;
  ReleaseHorizonWorkCopy();
  // Mode and the guard are taken before the simple dialog runs, because its start unloads this
  // window, which may be deleted by the time the call returns. No member may be touched after that
  // without asking self.
  const Integer mode = Mode;
  QPointer<HorizontalShading> self(this);
  hide();
  if (horizonWindowLinks().ShowHorizontalShadingW1) horizonWindowLinks().ShowHorizontalShadingW1(mode, true);
  if (self) self->UnloadForm();
}

void HorizontalShading::Load_Click() {
  const int answer = MsgBox(
      CaptionByLanguage("De data som är inlagda i den avanserade horisonten kommer att försvinna"
                        " när data läses från fil. Vill du forsätta?",
                        "The data of the detailed horizon will be lost when data are read from a file. "
                        "Do you want to go on?"),
      vbYesNo, ShadingText(kHorizonLoadQuestionTitleText));
  if (answer != vbYes) return;
  ShadingFactor& work = HorizonWorkCopy();
  // Any result other than Done ends here, with the list and the pictures left as they were.
  if (LoadHorizonFile(work) != HorizonFileResult::Done) return;
  Del->hide();
  RefillLists();
  DoEvents();
  Manual->setChecked(work.Manual == 1);
  ApplyManualRule();
  const Integer coarse = Coarse->isChecked() ? 1 : 0;
  ShadingPaintPause pause(DRW, Result);
  ShadingBusy busy(running_);
  work.Zero_(*this, coarse);
  work.DRAW_(*this, coarse);
}

void HorizontalShading::Print_Click() {
  if (!horizonWindowLinks().PrintHorizon) return;
  // Prints the work copy, so parts not yet stored with OK are on the page.
  horizonWindowLinks().PrintHorizon(HorizonWorkCopy(), Coarse->isChecked() ? 1 : 0);
  CurrentPrinter().EndDoc();
}

// Writes the work copy to the file; the program's stored horizon is neither read nor changed.
void HorizontalShading::Save_Click() { SaveHorizonFile(HorizonWorkCopy()); }

// ---- calculation ------------------------------------------------------------------------------

void HorizontalShading::Calculate() {
  ShadingFactor& work = HorizonWorkCopy();
  const Integer coarse = Coarse->isChecked() ? 1 : 0;
  ShadingPaintPause pause(DRW, Result);
  ShadingBusy busy(running_);
  work.Draw(*this, coarse);
  // Read before DRAW_, so it tells how the calculation ended whatever happens during the drawing.
  const bool stopped = RunV == 1;
  work.DRAW_(*this, coarse);
  // A stopped calculation left factors of part of the year: they do not count as calculated.
  if (!stopped) work.Actual = 1;
}

void HorizontalShading::Simulate_Click() { Calculate(); }

// Only sets the flag. The click gets through because DoEvents pumps events during the work, and
// the calculation ends when it next looks at RunV.
void HorizontalShading::Stop_Click() { RunV = 1; }

// ---- previews and help ------------------------------------------------------------------------

void HorizontalShading::Draw() {
  if (Im[0] == nullptr || Im[1] == nullptr || Im[2] == nullptr) return;
  // The previews keep the last part in range; OK names a box that holds none.
  if (!BoxesQuietlyInRange(EditorBoxes())) return;
  // All slots start at 0, so 8 and 9, which have no box, pass 0 to the drawing.
  HorizonEditorValues values{};
  for (std::size_t e = 0; e < PunktEditor_Value.size(); ++e) {
    if (PunktEditor_Value[e] != nullptr) values[e] = CDbl(NumValue(PunktEditor_Value[e]->text().toStdString()));
  }
  DrawHorizonPlanPreview(Im[2]->canvas(), values);
  // false draws the side view for the start direction, true the one for the stop direction.
  DrawHorizonSidePreview(Im[0]->canvas(), values, false);
  DrawHorizonSidePreview(Im[1]->canvas(), values, true);
}

void HorizontalShading::Command1_Click() {
  if (AngleHelp == nullptr) return;
  AngleHelp->move(0, 0);
  AngleHelp->show();
  AngleHelp->raise();
}

void HorizontalShading::Questionmark_Click(int index) {
  if (index < 0 || index >= static_cast<int>(Questionmark.size())) return;
  const QPushButton* button = Questionmark[static_cast<std::size_t>(index)];
  QuestionAnserFrame->show();
  QuestionAnserFrame->raise();
  // The button's own position, in whatever container it lies, taken as the form's.
  const int left = std::min(button->x(), width() - QuestionAnserFrame->width());
  // In layout units the limit for the left edge is 12510 - 4200 = 8310, so button 7 at 7140 keeps
  // its own position and the frame stays inside the window.
  QuestionAnserFrame->move(left, button->y());
  const std::string text = HorizonHelpText(index);
  if (!text.empty()) QuestionAnser->setText(Q(text));
  i1->setVisible(index == 7);
  I2->setVisible(index == 8);
}

void HorizontalShading::QuestionAnserCancel_Click() {
  QuestionAnserFrame->hide();
  i1->hide();
  I2->hide();
}

void HorizontalShading::Image3_Click() {
  PcPic->move(0, 0);
  PcPic->show();
  PcPic->raise();
}

void HorizontalShading::pc_Click() { PcPic->hide(); }

// ---- the horizon window's own parts -----------------------------------------------------------

void HorizontalShading::SetLabelTop(const ControlId& label, double top) {
  HorizonWindow::SetLabelTop(label, top);
  const bool summer = std::string_view(label.name) == "SomV";
  if (!summer && std::string_view(label.name) != "VinV") return;
  if (label.index < 0 || label.index > 9) return;
  const std::size_t k = static_cast<std::size_t>(label.index);
  QLabel* value = summer ? SomV[k] : VinV[k];
  const Canvas& picture = Result[k]->canvas();
  // A picture without a scale would mean a division by zero, so the label stays where it is.
  if (picture.ScaleHeight() == 0) return;
  const double share = (top - picture.ScaleTop()) / picture.ScaleHeight();
  const int y = static_cast<int>(share * Result[k]->height());
  // Only the height changes. The clamp keeps the label inside the picture: a label 15 pixels high
  // in a picture of 76 gets no further down than 61.
  value->move(value->x(), std::clamp(y, 0, std::max(0, Result[k]->height() - value->height())));
}

void HorizontalShading::SetMousePointer(Integer pointer) {
  HorizonWindow::SetMousePointer(pointer);
  // 11 stands for the wait pointer here; every other value brings back the normal one.
  if (pointer == 11) {
    setCursor(Qt::WaitCursor);
  } else {
    unsetCursor();
  }
}

// Lets the Stop click and repaints through during long work. Other events come in too, which is
// why handlers and closeEvent look at running_.
void HorizontalShading::DoEvents() { PumpEvents(); }

// ---- links ------------------------------------------------------------------------------------

void InstallHorizontalShading() {
  // Sets only the two entries that belong to this dialog and leaves the others as they are. Until
  // it has run, the links to this dialog are empty.
  HorizonWindowLinks& links = horizonWindowLinks();
  links.ShowHorizontalShading = [](Integer mode, bool modal) { HorizontalShading::ShowFor(mode, modal); };
  links.UnloadHorizontalShading = [] { HorizontalShading::Unload(); };
}

}  // namespace qn7::gui

#include "moc_horizontal_shading.cpp"
