/*
 * Edits when and how strongly solar shading cuts direct and diffuse radiation, for the roof and
 * four facades. The window has two pages: tabs with standard solutions and advanced factors, and a
 * table of all five slots with their curves. The member `form` holds the values and the rules;
 * handlers pass it checked text, and ShowFormValues and the drawing methods show its state again.
 * The flag filling_ and signal blockers keep such display updates from being taken as input. OK on
 * the tabs asks `form` to store, OK on the table hands over the cells, and reject has `form`
 * cancel first.
 */
#include "gui/dialogs/climate/solar_protection_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/climate/solar_window_support.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7::gui {

namespace {

// Number of the text shown when `form` refuses a standard solution.
constexpr Integer kSspRefusedText = 9842;
// The six values of a slot keep this order throughout: cold direct, cold diffuse, start
// temperature, stop temperature, warm direct, warm diffuse. The shade record, TA and Cells use the
// same positions, so they can be copied index by index.
constexpr const char* kSspCellNames[6] = {"Datadir1", "Datadiff1", "Datatemp1", "Datatemp2", "Datadir2", "Datadiff2"};
// 627 and 628 occur twice because the cold and the warm half share the headings for direct and
// diffuse.
constexpr Integer kSspCellTexts[6] = {627, 628, 629, 630, 627, 628};
constexpr const char* kSspCellCaptions[6] = {"Direct", "Diffuse", "StartTemp", "StopTemp", "Direct", "Diffuse"};
// The position is the slot number: 0 is the roof and 1 to 4 are south, east, west and north.
constexpr const char* kSspSlotCaptions[5] = {"Roof", "South", "East", "West", "North"};

std::string SspText(Integer n) { return popt().Language().Strings(n); }
QString SspQ(const std::string& s) { return QString::fromStdString(s); }

// Holds the next index for the plain captions. It is shared by all instances of the dialog, so the
// constructor sets it back to 0 and a caption gets the same index each time the window is built.
int& SspLabelNext() {
  static int next = 0;
  return next;
}

// The plain captions are one control array "Label", so that each keeps its own text number.
QLabel* SspLabel(QWidget* parent, const char* caption, int textNumber = 0, const char* name = nullptr) {
  // A caption with its own name takes no number from the counter, so naming one shifts the indexes
  // of the plain captions created after it.
  if (name != nullptr) return MakeLabel(parent, name, caption, textNumber);
  return NamedControl(new QLabel(QString::fromUtf8(caption), parent), "Label", SspLabelNext()++, textNumber);
}

// The four illustrations: a window with film, a fixed homogeneous screen, a sparse one, an awning.
void SspDrawIllustration(Canvas& c, int kind) {
  // y runs upwards from 0 to 10. The sky is painted first and the window over it, so the shade
  // drawn by the switch ends up on top.
  c.Scale(0, 10, 10, 0);
  c.Line(0, 10, 10, 0, MakeColour(220, 235, 255), LineForm::FilledBox);
  c.Line(2, 1, 8, 7, MakeColour(255, 255, 255), LineForm::FilledBox);
  c.Line(2, 1, 8, 7, kColourBlack, LineForm::Box);
  const Long shade = MakeColour(90, 90, 90);
  switch (kind) {
    // The film lies 0.2 inside the frame on each side, which leaves the black outline visible.
    case 0: c.Line(2.2, 1.2, 7.8, 6.8, MakeColour(120, 160, 200), LineForm::FilledBox); break;
    case 1: c.Line(1.5, 7.5, 8.5, 8.2, shade, LineForm::FilledBox); break;
    case 2:
      // Six slats, each 0.1 high with a step of 0.25, leave gaps of 0.15. The first covers 7.3 to
      // 7.4 and the last 8.55 to 8.65.
      for (int i = 0; i < 6; ++i) c.Line(1.5, 7.3 + i * 0.25, 8.5, 7.4 + i * 0.25, shade, LineForm::FilledBox);
      break;
    default:
      c.Line(1.5, 8, 8.5, 8, shade);
      // Eight slanted lines join the upper edge to the front edge. The last one, with i = 7, runs
      // from (8.5, 8) to (8, 6.5), which are the right ends of the two edges.
      for (int i = 0; i <= 7; ++i) c.Line(1.5 + i, 8, 1 + i, 6.5, MakeColour(200, 60, 60));
      c.Line(1, 6.5, 8, 6.5, MakeColour(200, 60, 60));
      break;
  }
}

// The window's Swedish captions that have no language text, and their English.
constexpr CaptionPair kSolarShadeEnglish[] = {
    {"Solskydds Parametrar", "Solar shading parameters"},
    {"Fasad", "Facade"},
    {"Inget solskydd", "No solar shading"},
    {"Solskyddsfilm", "Solar control film"},
    {"Fast homogent solskydd", "Fixed solid solar shading"},
    {"Fast glest solskydd", "Fixed open solar shading"},
    {"Uppfällbar markis", "Folding awning"},
    {"Egna", "Own"},
    {"Standard lösningar", "Standard solutions"},
    {"Avancerat", "Advanced"},
    {"Vertikal", "Vertical"}};

}  // namespace

// Builds both pages, connects them, and then registers and translates the window. Opening `form`
// and loading its values comes last, when the controls it fills exist.
SolSkPar::SolSkPar(QWidget* parent) : QDialog(parent) {
  // Must run before the first plain caption is made, or a second opening would continue the
  // numbering of the first.
  SspLabelNext() = 0;
  setObjectName(kSolSkParName);
  setWindowTitle(QStringLiteral("Solskydds Parametrar"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  // Page 0 holds the tabs and page 1 the table. LoadForm and OK2_Click rely on index 0 being the
  // tabs.
  Pages = new QStackedWidget(this);
  outer->addWidget(Pages);

  // ---- The tabs and the buttons under them.
  auto* tabsPage = new QWidget(Pages);
  auto* tabsBox = new QVBoxLayout(tabsPage);
  SSTab1 = NamedControl(new QTabWidget(tabsPage), "SSTab1");
  tabsBox->addWidget(SSTab1);
  auto* bottom = new QHBoxLayout;
  Rim = NamedControl(new QCheckBox(QString::fromUtf8("Använd endast rimliga värden"), tabsPage), "Rim", -1, 3460);
  ok = MakeButton(tabsPage, "ok", "&OK", -1, 286);
  cancel = MakeButton(tabsPage, "cancel", "&Avbryt", -1, 287);
  bottom->addWidget(Rim);
  bottom->addStretch();
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  tabsBox->addLayout(bottom);
  Pages->addWidget(tabsPage);

  // Tab 0: standard solutions.
  auto* standard = new QWidget(SSTab1);
  auto* stdBox = new QGridLayout(standard);
  stdBox->addWidget(SspLabel(standard, "Fasad"), 0, 0);
  // A grey strip that takes the place of the four facade groups in construction mode; LoadForm
  // shows one or the other.
  HideSplit = NamedControl(new QFrame(standard), "HideSplit");
  HideSplit->setAutoFillBackground(true);
  HideSplit->setStyleSheet("background-color: rgb(212,208,200)");
  HideSplit->setMinimumHeight(60);
  stdBox->addWidget(HideSplit, 1, 0, 1, 4);
  // Entry 0 is unused, so the facade number 1 to 4 can index the tables directly and matches the
  // slot number.
  constexpr Integer kFacadeTexts[5] = {0, 620, 618, 619, 617};
  constexpr const char* kFacadeCaptions[5] = {"", "South", "East", "West", "North"};
  for (int f = 1; f <= 4; ++f) {
    const size_t fi = static_cast<size_t>(f);
    const char* name = f == 1 ? "StdSel1" : f == 2 ? "StdSel2" : f == 3 ? "StdSel3" : "StdSel4";
    auto* group = NamedControl(new QGroupBox(QString::fromUtf8(kFacadeCaptions[f]), standard), "StdFrame", f, kFacadeTexts[f]);
    StdSel[fi] = group;
    // The group gives each button its option number k as id. StdSel_Click uses that id to find the
    // earlier choice again.
    StdGroup[fi] = new QButtonGroup(group);
    auto* col = new QVBoxLayout(group);
    for (int k = 0; k < 6; ++k) {
      auto* o = NamedControl(new QRadioButton(QString::fromUtf8(SolarShadeStandardCaptions()[static_cast<size_t>(k)]), group),
                             name, k);
      StdOption[fi][static_cast<size_t>(k)] = o;
      StdGroup[fi]->addButton(o, k);
      col->addWidget(o);
      connect(o, &QRadioButton::clicked, this, [this, f, k] { StdSel_Click(f, k); });
    }
    stdBox->addWidget(group, 2, f - 1);
  }
  for (int i = 0; i < 4; ++i) {
    Picture[static_cast<size_t>(i)] = NamedControl(new CanvasWidget(standard), "Picture", i);
    Picture[static_cast<size_t>(i)]->setMinimumSize(90, 70);
    stdBox->addWidget(Picture[static_cast<size_t>(i)], 3, i);
  }
  // Hidden by LoadForm and shown once a standard solution has been applied. Until then the empty
  // frame Hideit keeps the space below.
  ValueRow = new QWidget(standard);
  auto* row = new QGridLayout(ValueRow);
  Direction = MakeLabel(ValueRow, "Direction", "Vertikal");
  row->addWidget(Direction, 1, 0);
  row->addWidget(SspLabel(ValueRow, "Fasad"), 2, 0);
  const char* const kRowHeads[6] = {"Vinter", "Vinter", "Vinter gräns", "Sommar gräns", "Sommar", "Sommar"};
  const char* const kRowSide[6] = {"Direkt", "Diffus", "", "", "Direkt", "Diffus"};
  for (int k = 0; k < 6; ++k) {
    row->addWidget(SspLabel(ValueRow, kRowHeads[k]), 0, 1 + k);
    TA[static_cast<size_t>(k)] = NamedControl(new QLineEdit(ValueRow), "TA", k);
    row->addWidget(TA[static_cast<size_t>(k)], 1, 1 + k);
    row->addWidget(SspLabel(ValueRow, kRowSide[k]), 2, 1 + k);
    // textEdited fires for the user's typing and not for setText, so values written by
    // ShowValueRow do not come back here as an edit.
    connect(TA[static_cast<size_t>(k)], &QLineEdit::textEdited, this, [this] {
      // A row with a box that holds no number in its range reaches no facade (never a silent 0).
      std::vector<RangedBox> row;
      // All six boxes must pass before any of them is used, because the row goes to `form` as one
      // set. While one box is half typed, the others wait with it.
      for (QLineEdit* box : TA) row.push_back(Typed(box));
      if (!BoxesQuietlyInRange(row)) return;
      SolarGuarded([&] {
        std::array<std::string, 6> texts;
        for (size_t j = 0; j < 6; ++j) texts[j] = TA[j]->text().toStdString();
        form.ValueRowChanged(texts);
        // A hand-edited row no longer shows the chosen standard, so the facade's mark moves to
        // option 5, the last one. The test excludes numbers below 1, for which there is no group.
        if (form.valueRowFacade >= 1) {
          QSignalBlocker block(StdGroup[static_cast<size_t>(form.valueRowFacade)]);
          StdOption[static_cast<size_t>(form.valueRowFacade)][5]->setChecked(true);
        }
      });
    });
  }
  Hideit = NamedControl(new QFrame(standard), "Hideit");
  Hideit->setMinimumHeight(50);
  stdBox->addWidget(ValueRow, 4, 0, 1, 4);
  stdBox->addWidget(Hideit, 5, 0, 1, 4);
  SSTab1->addTab(standard, QStringLiteral("Standard lösningar"));

  // Tab 1: advanced.
  auto* advanced = new QWidget(SSTab1);
  auto* adv = new QGridLayout(advanced);
  adv->addWidget(SspLabel(advanced, "DIREKT STRÅLNING", 1138), 0, 0);
  adv->addWidget(SspLabel(advanced, "DIFFUS STRÅLNING", 1137), 1, 0);
  adv->addWidget(SspLabel(advanced, "DIREKT STRÅLNING", 1138), 0, 3);
  adv->addWidget(SspLabel(advanced, "DIFFUS STRÅLNING", 1137), 1, 3);
  // Row and column of each factor: direct is in row 0, diffuse in row 1, cold in column 1 and warm
  // in column 4. Factor 2, at {1, 1}, is thus the diffuse one for the cold season.
  constexpr int kSolvAt[4][2] = {{0, 1}, {0, 4}, {1, 1}, {1, 4}};
  for (int i = 0; i < 4; ++i) {
    Solv[static_cast<size_t>(i)] = NamedControl(new QLineEdit(advanced), "Solv", i);
    // The filter supplies the focus events: gaining focus records which box is in use, and losing
    // it puts the stored factor back.
    Solv[static_cast<size_t>(i)]->installEventFilter(this);
    adv->addWidget(Solv[static_cast<size_t>(i)], kSolvAt[i][0], kSolvAt[i][1]);
    connect(Solv[static_cast<size_t>(i)], &QLineEdit::textChanged, this, [this, i] {
      if (filling_) return;
      SolarGuarded([&] {
        QLineEdit* box = Solv[static_cast<size_t>(i)];
        // SolvChanged runs only if the quiet range check passes. If either says no, the box turns
        // red while the typed text stays, so the user can finish typing, and the box gets its
        // stored value and white colour back when it loses focus.
        if (!BoxesQuietlyInRange({Typed(box)}) || !form.SolvChanged(i, box->text().toStdString())) {
          box->setStyleSheet("background-color: rgb(255,0,0)");
          PumpEvents();
        }
        DrawSimpleGraph();
      });
    });
  }
  Pic = NamedControl(new CanvasWidget(advanced), "Pic");
  Pic->setMinimumSize(320, 180);
  adv->addWidget(SspLabel(advanced, "Odämpad instrålning", 3018), 2, 0);
  adv->addWidget(SspLabel(advanced, "Ingen instrålning", 3019), 4, 0);
  adv->addWidget(SspLabel(advanced, "Mer ljusgenomsläpplig", 3020), 3, 0);
  adv->addWidget(Pic, 2, 1, 3, 4);
  adv->addWidget(SspLabel(advanced, "Utetemperatur", 1004), 5, 4);
  Label1 = SspLabel(advanced, "Gränser i utetemperatur då solskyddsanvändningen ändras", 3021, "Label1");
  adv->addWidget(Label1, 6, 1, 1, 4);
  Label4 = SspLabel(advanced, "Vid", 1135, "Label4");
  Label5 = SspLabel(advanced, "", 0, "Label5");
  adv->addWidget(Label4, 7, 1, 1, 2);
  adv->addWidget(Label5, 7, 3, 1, 2);
  Temp_Low = NamedControl(new QLineEdit(advanced), "Temp_Low");
  Temp_High = NamedControl(new QLineEdit(advanced), "Temp_High");
  Temp_Low->installEventFilter(this);
  Temp_High->installEventFilter(this);
  adv->addWidget(Temp_Low, 8, 1);
  adv->addWidget(SspLabel(advanced, "[°C]"), 8, 2);
  adv->addWidget(Temp_High, 8, 3);
  adv->addWidget(SspLabel(advanced, "[°C]"), 8, 4);
  // A temperature outside its range leaves the last accepted value in `form`, and the graph stays
  // as it was. The start and stop order is not tested here but in ok_Click, since one limit may
  // have to pass the other while both are being changed.
  connect(Temp_Low, &QLineEdit::textChanged, this, [this] {
    if (filling_ || !BoxesQuietlyInRange({Typed(Temp_Low)})) return;
    SolarGuarded([&] {
      form.TempLowChanged(Temp_Low->text().toStdString());
      DrawSimpleGraph();
    });
  });
  connect(Temp_High, &QLineEdit::textChanged, this, [this] {
    if (filling_ || !BoxesQuietlyInRange({Typed(Temp_High)})) return;
    SolarGuarded([&] {
      form.TempHighChanged(Temp_High->text().toStdString());
      DrawSimpleGraph();
    });
  });
  Same = NamedControl(new QCheckBox(QStringLiteral("Same parameters for all facades"), advanced), "Same", -1, 3527);
  adv->addWidget(Same, 0, 6, 1, 2);
  FacadeHead = SspLabel(advanced, "Data is valid for following facades", 3528);
  adv->addWidget(FacadeHead, 1, 6, 1, 2);
  for (int s = 0; s <= 4; ++s) {
    Facade[static_cast<size_t>(s)] =
        NamedControl(new QCheckBox(QString::fromUtf8(kSspSlotCaptions[s]), advanced), "Facade", s, SolarShadeSlotText(s));
    ShowData[static_cast<size_t>(s)] = MakeButton(advanced, "ShowData", "show data", s, 623);
    adv->addWidget(Facade[static_cast<size_t>(s)], 2 + s, 6);
    adv->addWidget(ShowData[static_cast<size_t>(s)], 2 + s, 7);
    // toggled also fires for setChecked, so code that shows the ticks has to block it, as
    // ShowFacadeControls does.
    connect(Facade[static_cast<size_t>(s)], &QCheckBox::toggled, this,
            [this, s](bool on) { form.facadeTicked[static_cast<size_t>(s)] = on; });
    // Has `form` take up slot s and then shows its values on the tab.
    connect(ShowData[static_cast<size_t>(s)], &QPushButton::clicked, this, [this, s] {
      SolarGuarded([&] {
        form.ShowData(s);
        ShowFormValues();
      });
    });
  }
  Lookatall = MakeButton(advanced, "Lookatall", "Look at all facades", -1, 624);
  adv->addWidget(Lookatall, 7, 6, 1, 2);
  // `same` must be set before SameClick, so that `form` works with the new state. The facade
  // controls are then shown or hidden to match.
  connect(Same, &QCheckBox::clicked, this, [this](bool on) {
    form.same = on;
    form.SameClick();
    ShowFacadeControls();
  });
  connect(Lookatall, &QPushButton::clicked, this, [this] { Lookatall_Click(); });
  SSTab1->addTab(advanced, QStringLiteral("Avancerat"));

  // ---- The table of all slots.
  AllData = NamedControl(new QWidget(Pages), "AllData");
  auto* table = new QGridLayout(AllData);
  table->addWidget(SspLabel(AllData, "Cold part of the year", 625), 0, 1, 1, 2);
  table->addWidget(SspLabel(AllData, "Warm part of the year", 626), 0, 5, 1, 2);
  for (int p = 0; p < 6; ++p) table->addWidget(SspLabel(AllData, kSspCellCaptions[p], kSspCellTexts[p]), 1, 1 + p);
  for (int r = 0; r <= 4; ++r) {
    const size_t ri = static_cast<size_t>(r);
    table->addWidget(SspLabel(AllData, kSspSlotCaptions[r], SolarShadeSlotText(r)), 2 + r, 0);
    for (int p = 0; p < 6; ++p) {
      QLineEdit* cell = NamedControl(new QLineEdit(AllData), kSspCellNames[p], r);
      // Typing in a cell is noticed through the filter's KeyRelease, so filling the table with
      // setText does not count as an edit.
      cell->installEventFilter(this);
      Cells[ri][static_cast<size_t>(p)] = cell;
      table->addWidget(cell, 2 + r, 1 + p);
    }
    SetData[ri] = MakeButton(AllData, "SetData", "Set", r, 631);
    ReadData[ri] = MakeButton(AllData, "ReadData", "Read", r, 632);
    table->addWidget(SetData[ri], 2 + r, 7);
    table->addWidget(ReadData[ri], 2 + r, 8);
    // Hands the six texts of the row to `form` and draws the curves for that row.
    connect(ReadData[ri], &QPushButton::clicked, this, [this, r] {
      SolarGuarded([&] {
        std::array<std::string, 6> texts;
        for (size_t p = 0; p < 6; ++p) texts[p] = Cells[static_cast<size_t>(r)][p]->text().toStdString();
        form.ReadRow(texts);
        DrawGraph2(r);
      });
    });
    // The opposite direction: `form` returns the six texts for the row, which are copied into its
    // cells before the curves are drawn.
    connect(SetData[ri], &QPushButton::clicked, this, [this, r] {
      SolarGuarded([&] {
        const auto& shown = form.SetRow(r);
        for (size_t p = 0; p < 6; ++p) Cells[static_cast<size_t>(r)][p]->setText(SspQ(shown[p]));
        DrawGraph2(r);
      });
    });
  }
  // The two captions mark the ends of the graph's vertical scale. The graph spans rows 7 and 8, so
  // 1 stands at the top and 0 at the bottom.
  table->addWidget(SspLabel(AllData, "opåverkad (=1)", 633), 7, 0);
  Graph2 = NamedControl(new CanvasWidget(AllData), "Graph2");
  Graph2->setMinimumSize(420, 160);
  table->addWidget(Graph2, 7, 1, 2, 6);
  table->addWidget(SspLabel(AllData, "fullständigt (=0)", 634), 8, 0);
  auto* axis = new QHBoxLayout;
  for (const char* t : {"-50", "-40", "-30", "-20", "-10", "0", "10", "20", "30", "40", "50 [°C]"}) {
    axis->addWidget(SspLabel(AllData, t));
    axis->addStretch();
  }
  table->addLayout(axis, 9, 1, 1, 6);
  // The two markers are children of the canvas and in no layout. DrawGraph2 gives them their
  // places.
  for (int i = 0; i < 2; ++i) {
    Line5[static_cast<size_t>(i)] = NamedControl(new QFrame(Graph2), "Line5", i);
    Line5[static_cast<size_t>(i)]->setFrameShape(QFrame::VLine);
  }
  OK2 = MakeButton(AllData, "OK2", "OK", -1, 286);
  table->addWidget(OK2, 9, 7, 1, 2);
  connect(OK2, &QPushButton::clicked, this, [this] { OK2_Click(); });
  Pages->addWidget(AllData);

  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(cancel, &QPushButton::clicked, this, &SolSkPar::reject);
  // Collects 6 row boxes, 2 temperatures and 30 cells, 38 in all, for the check on leaving. The
  // four factor boxes are left out because they get their stored value back when they lose focus.
  std::vector<QLineEdit*> named(TA.begin(), TA.end());
  named.push_back(Temp_Low);
  named.push_back(Temp_High);
  for (const auto& row : Cells) named.insert(named.end(), row.begin(), row.end());
  for (QLineEdit* box : named)
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
      // A box on a hidden page or in the hidden value row is not checked when editing ends there.
      if (box->isVisibleTo(this)) LeftBoxInRange(this, Typed(box));
    });
  connect(Rim, &QCheckBox::toggled, this, [this](bool on) { form.rim = on; });

  RegisterWindow(this);
  TranslateForm(this);
  ShowCaptionsInEnglish(this, kSolarShadeEnglish);
  for (int i = 0; i < 4; ++i) {
    CanvasWidget* picture = Picture[static_cast<size_t>(i)];
    SspDrawIllustration(picture->canvas(), i);
    // Nothing repaints these pictures except this handler, so it clears the canvas and draws the
    // same illustration for the new size.
    connect(picture, &CanvasWidget::resized, this, [picture, i] {
      picture->canvas().Cls();
      SspDrawIllustration(picture->canvas(), i);
    });
  }
  connect(Pic, &CanvasWidget::resized, this, [this] { DrawSimpleGraph(); });
  connect(Graph2, &CanvasWidget::resized, this, [this] {
    // The curves are redrawn just while the table shows. A negative slot number means none is
    // chosen, and row 0 is used.
    if (AllData->isVisible()) DrawGraph2(Bv().Bv_ShadeSlotWork >= 0 ? Bv().Bv_ShadeSlotWork : 0);
  });
  // Open has to come first, because LoadForm asks `form` for its mode and its values.
  SolarGuarded([&] {
    form.Open();
    LoadForm();
  });
}

SolSkPar::~SolSkPar() { WindowRegistry::Instance().Unregister(this); }

// Finds the box by its pointer and returns it with its range and a readable name, so one rule
// serves the quiet checks, the messages and both OK buttons.
RangedBox SolSkPar::Typed(QLineEdit* box) const {
  // Named by the table's headings, in the language in use: the value and its facade or season.
  const auto named = [box](int place, const std::string& where) {
    // Places 2 and 3 in the order of six are the start and stop temperatures; the other four are
    // factors.
    const RangedField field = place == 2 || place == 3 ? RangedField::OutdoorTemperatureLimit : RangedField::SolarShadeFactor;
    return RangedBox(box, field, SspText(kSspCellTexts[place]) + (where.empty() ? "" : " (" + where + ")"));
  };
  for (int k = 0; k < 6; ++k)
    if (TA[static_cast<size_t>(k)] == box) return named(k, Direction->text().toStdString());
  for (int r = 0; r <= 4; ++r)
    for (int p = 0; p < 6; ++p)
      if (Cells[static_cast<size_t>(r)][static_cast<size_t>(p)] == box) return named(p, SspText(SolarShadeSlotText(r)));
  // The factors in the order direct cold, direct warm, diffuse cold, diffuse warm.
  constexpr int kSolvCell[4] = {0, 4, 1, 5};
  // Solv[2] maps to cell 1, the diffuse heading 628, and its even index adds text 625 for the cold
  // season. Solv[3] maps to cell 5, which has the same heading, and gets 626 for the warm one.
  for (int i = 0; i < 4; ++i)
    if (Solv[static_cast<size_t>(i)] == box) return named(kSolvCell[i], SspText(i % 2 == 0 ? 625 : 626));
  // What remains are the two temperature boxes, which need no facade or season in the name. A new
  // box that is not matched above would be treated here as the stop temperature.
  return named(box == Temp_Low ? 2 : 3, std::string());
}

// Blocks until the dialog is closed. The dialog deletes itself on closing, so nothing is freed
// here.
void SolSkPar::ShowModal() {
  QPointer<SolSkPar> d = new SolSkPar(MainWindow());
  d->exec();
}

// Brings the window to its opening state: first tab, no value row, and facade groups or grey strip
// according to the mode of `form`.
void SolSkPar::LoadForm() {
  HideSplit->setVisible(form.ConstructionMode());
  for (int f = 1; f <= 4; ++f) StdSel[static_cast<size_t>(f)]->setVisible(!form.ConstructionMode());
  Pages->setCurrentIndex(0);
  SSTab1->setCurrentIndex(0);
  ValueRow->setVisible(false);
  Hideit->setVisible(true);
  ShowFormValues();
}

// Copies the state of `form` into the controls of both tabs. Run it after an action that changes
// several values in `form` at once.
void SolSkPar::ShowFormValues() {
  // The temperature and factor boxes react to setText. Without the flag, writing the first would
  // pass text to `form` in the middle of the refresh.
  filling_ = true;
  Same->setChecked(form.same);
  ShowFacadeControls();
  for (int f = 1; f <= 4; ++f) {
    // A code outside 0 to 5 has no button, so the marks of that facade stay as they are.
    const int code = form.standardChoice[static_cast<size_t>(f)];
    if (code >= 0 && code <= 5) StdOption[static_cast<size_t>(f)][static_cast<size_t>(code)]->setChecked(true);
  }
  Temp_Low->setText(SspQ(CStr(form.tempLow)));
  Temp_High->setText(SspQ(CStr(form.tempHigh)));
  for (size_t i = 0; i < 4; ++i) Solv[i]->setText(SspQ(CStr(form.solv[i])));
  Rim->setChecked(form.rim);
  filling_ = false;
  // The box handlers were held back while the flag was set, so the graph is drawn once here from
  // the complete set of values.
  DrawSimpleGraph();
}

// In construction mode there is no choice of facade, so these controls are all hidden. Otherwise
// the facade list shows just when the facades do not share one set of values.
void SolSkPar::ShowFacadeControls() {
  if (form.ConstructionMode()) {
    Same->setVisible(false);
    FacadeHead->setVisible(false);
    for (size_t s = 0; s < 5; ++s) {
      Facade[s]->setVisible(false);
      ShowData[s]->setVisible(false);
    }
    Lookatall->setVisible(false);
    return;
  }
  const bool shown = !form.same;
  FacadeHead->setVisible(shown);
  Lookatall->setVisible(shown);
  for (size_t s = 0; s < 5; ++s) {
    // Setting the tick would fire toggled and write the value back into `form`; the blocker keeps
    // this one way.
    QSignalBlocker block(Facade[s]);
    Facade[s]->setChecked(form.facadeTicked[s]);
    Facade[s]->setVisible(shown);
    ShowData[s]->setVisible(shown);
  }
}

// Draws from the values in `form` and not from the texts in the boxes, so invalid typing does not
// affect the curve. The drawing function also decides which captions and warnings belong to it.
void SolSkPar::DrawSimpleGraph() {
  Canvas& c = Pic->canvas();
  c.Cls();
  const SolarShadeSimpleGraph g = DrawSolarShadeSimpleGraph(c, form.tempLow, form.tempHigh, form.solv);
  // Text number 0 means that the caption stays as it is.
  if (g.label1Text != 0) Label1->setText(SspQ(SspText(g.label1Text)));
  // In the step case the colours of the temperature boxes are left alone. Otherwise both turn red
  // or white together.
  if (!g.stepCase) {
    const char* colour = g.temperaturesRed ? "background-color: rgb(255,0,0)" : "background-color: rgb(255,255,255)";
    Temp_Low->setStyleSheet(colour);
    Temp_High->setStyleSheet(colour);
  }
  Label4->setText(SspQ(SspText(g.label4Text)));
  Label5->setText(g.label5Text == 0 ? QStringLiteral(".") : SspQ(SspText(g.label5Text)));
}

// Highlights the cells of the given row, draws its curves and moves the two markers.
void SolSkPar::DrawGraph2(int row) {
  for (size_t r = 0; r < 5; ++r)
    for (QLineEdit* cell : Cells[r])
      cell->setStyleSheet(static_cast<int>(r) == row ? "background-color: rgb(255,255,192)" : "background-color: rgb(255,255,255)");
  Canvas& c = Graph2->canvas();
  c.Cls();
  const auto at = DrawSolarShadeCurves(c, row);
  for (size_t i = 0; i < 2; ++i) {
    // The drawing returns each position as a share of the width, so 0.7 on a canvas 420 wide gives
    // x = 294. The fraction of a pixel is cut off.
    const int x = static_cast<int>(at[i] * Graph2->width());
    // The marker is 2 wide and an eighth of the canvas high, so 20 for a height of 160.
    Line5[i]->setGeometry(x, 0, 2, Graph2->height() / 8);
    Line5[i]->raise();
  }
}

// Tries the chosen standard on the facade. If `form` refuses it, a message appears and the old
// mark returns; otherwise the value row and the tabs show the result.
void SolSkPar::StdSel_Click(int facade, int code) {
  SolarGuarded([&] {
    if (!form.ApplyStandard(code, facade)) {
      MsgBox(SspText(kSspRefusedText), vbOKOnly);
      // The click has already moved the mark, so the earlier choice is read from `form`.
      const int previous = form.standardChoice[static_cast<size_t>(facade)];
      QButtonGroup* group = StdGroup[static_cast<size_t>(facade)];
      // An exclusive group does not let its checked button be cleared. With the rule off, each
      // button can be set by itself, and if no id matches the earlier code, all end up unchecked.
      group->setExclusive(false);
      for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == previous);
      group->setExclusive(true);
      return;
    }
    ShowValueRow(facade);
    ShowFormValues();
    Hideit->setVisible(false);
    ValueRow->setVisible(true);
  });
}

// Puts the facade's name and the six values of its work record in the row. Typed names these boxes
// after that caption, so messages mention the same facade.
void SolSkPar::ShowValueRow(int facade) {
  Direction->setText(SspQ(SspText(SolarShadeSlotText(facade))));
  const SolarShadeRecord r = WorkShadeRecord(facade);
  for (size_t k = 0; k < 6; ++k) {
    QSignalBlocker block(TA[k]);
    TA[k]->setText(SspQ(CStr(r[k])));
  }
}

// Watches the factor boxes, the temperature boxes and the table cells. It acts on the events it
// needs and passes each one on, so the boxes behave as usual.
bool SolSkPar::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusIn) {
    // Records which box has the focus: 1 to 4 for the factors, 5 for the start and 6 for the stop
    // temperature. Focus elsewhere leaves the last code standing.
    for (int i = 0; i < 4; ++i)
      if (watched == Solv[static_cast<size_t>(i)]) form.focusCode = i + 1;
    if (watched == Temp_Low) form.focusCode = 5;
    if (watched == Temp_High) form.focusCode = 6;
  } else if (type == QEvent::FocusOut) {
    for (size_t i = 0; i < 4; ++i) {
      if (watched != Solv[i]) continue;
      // Replaces what was typed with the stored factor, so a rejected text disappears. The flag
      // stops this from being handled as a new entry, and the red colour is removed as well.
      filling_ = true;
      Solv[i]->setText(SspQ(CStr(form.solv[i])));
      Solv[i]->setStyleSheet("background-color: rgb(255,255,255)");
      filling_ = false;
    }
  } else if (type == QEvent::KeyRelease) {
    // By the time the key is released the cell holds the new text. A search through 5 by 6 cells
    // finds its row and value, and text that fails the quiet check is skipped.
    for (int r = 0; r <= 4; ++r) {
      for (int p = 0; p < 6; ++p) {
        QLineEdit* cell = Cells[static_cast<size_t>(r)][static_cast<size_t>(p)];
        if (watched != cell || !BoxesQuietlyInRange({Typed(cell)})) continue;
        SolarGuarded([&] {
          form.CellChanged(r, p, cell->text().toStdString());
          DrawGraph2(r);
        });
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Opens the table of all slots. If the ticked slots differ from the tab's values, the user decides
// whether these are written first.
void SolSkPar::Lookatall_Click() {
  SolarGuarded([&] {
    // This has to come before the loop, which reads the work records: after a Yes the table then
    // shows the new values, after a No the old ones.
    if (form.TickedSlotsDiffer() && MsgBox("Do you whant to use new data?", vbYesNo, "Save") == vbYes)
      form.WriteFormIntoTicked();
    for (int r = 0; r <= 4; ++r) {
      const SolarShadeRecord rec = WorkShadeRecord(r);
      for (size_t p = 0; p < 6; ++p) Cells[static_cast<size_t>(r)][p]->setText(SspQ(CStr(rec[p])));
    }
    Pages->setCurrentWidget(AllData);
    // The table opens with the roof, slot 0, as its current row, and a later resize draws that row
    // again.
    Bv().Bv_ShadeSlotWork = 0;
    DrawGraph2(0);
    // Cleared after the table is filled, so the grid starts out as unchanged.
    form.gridChanged = false;
  });
}

// Checks all 30 cells before `form` sees any of them, so one bad cell keeps the table open and
// nothing is handed over.
void SolSkPar::OK2_Click() {
  std::vector<RangedBox> table;
  for (const auto& row : Cells)
    for (QLineEdit* cell : row) table.push_back(Typed(cell));
  if (!BoxesInRange(this, table, {}, PassedText::AsTyped)) return;
  SolarGuarded([&] {
    std::array<std::array<std::string, 6>, 5> cells;
    for (size_t r = 0; r < 5; ++r)
      for (size_t p = 0; p < 6; ++p) cells[r][p] = Cells[r][p]->text().toStdString();
    // On true the whole dialog is accepted; on false the table gives way to the tabs and the
    // dialog stays open.
    if (form.TableOk(cells)) {
      accept();
      return;
    }
    Pages->setCurrentIndex(0);
  });
}

// Checks in three stages: each box in its range, the start limit against the stop limit, and then
// whether the factors are reasonable. Only after these does `form` store.
void SolSkPar::ok_Click() {
  // The boxes the user can reach; a factor box left keeps the form's own value, so it is shown.
  std::vector<RangedBox> shown;
  // The value row may be hidden or on the tab not shown, so its boxes are checked just when the
  // user can get at them.
  for (QLineEdit* box : TA)
    if (ReachableBox(box, this)) shown.push_back(Typed(box));
  // The factors and limits are checked whichever tab is in front, because they are stored either
  // way.
  for (QLineEdit* box : {Solv[0], Solv[1], Solv[2], Solv[3], Temp_Low, Temp_High}) shown.push_back(Typed(box));
  if (!BoxesInRange(this, shown, {}, PassedText::AsTyped)) return;
  SolarGuarded([&] {
    if (form.StartAboveStop()) {
      MsgBox(SspText(1144) + "\n" + SspText(1145), vbOKOnly);
      return;
    }
    const std::string list = form.UnreasonableFactorList();
    // Yes returns to the dialog to correct the listed factors, No goes on and stores them. An
    // empty list asks nothing.
    if (!list.empty() && MsgBox(SspText(1146) + " (" + list + ")\r" + SspText(4042), vbYesNo, "?") == vbYes) return;
    // The project is marked as changed just when OkStore reports true, so an OK without effect
    // does not mark it.
    if (form.OkStore()) MarkProjectChanged();
    accept();
  });
}

// The Cancel button and the Escape key both end up here. `form` cancels its work before the dialog
// closes; accept does not pass this way, so stored values are not undone.
void SolSkPar::reject() {
  SolarGuarded([&] { form.Cancel(); });
  QDialog::reject();
}

}  // namespace qn7::gui

#include "moc_solar_protection_window.cpp"
