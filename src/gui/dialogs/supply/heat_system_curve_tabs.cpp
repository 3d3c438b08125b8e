/*
 * Builds three tab pages of widgets from constant tables and wires their user events to a
 * HeatSystemDialog; it computes no values itself. The power and efficiency pages come from one
 * routine, which takes a table of names, captions and member pointers plus a table of four limit
 * groups. The solar page has its own routine with a small local table. Controls are created under
 * names, some with an array index, and those pairs must stay distinct across the pages. Each event
 * goes from the Qt signal into the dispatch function, which receives the handler to run on the
 * dialog.
 */
#include "gui/dialogs/supply/heat_system_curve_tabs.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

#include "dialogs/supply/heat_system_dialog.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace heat_system_curve_tabs {

using Handler = std::function<void(HeatSystemDialog&)>;

// An index of 0 or more names the label a second time, now as an element of a control array; -1
// leaves it with the plain name that MakeLabel gave it.
QLabel* Label(QWidget* parent, const char* name, const char* caption, int index = -1) {
  QLabel* label = MakeLabel(parent, name, caption);
  if (index >= 0) NameControl(label, name, index);
  return label;
}

// A number box, narrow: it holds one value.
QLineEdit* NumberBox(QWidget* parent, const char* name, int index = -1) {
  // Only the width on screen is capped, at the text "-00000,000" in the box's font plus 12 pixels.
  // No validator or length limit is set, so the handlers can meet empty or non-numeric text.
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-00000,000")) + 12);
  return box;
}

QFrame* Picture(QWidget* parent, const char* name) {
  auto* panel = NamedControl(new QFrame(parent), name);
  // The control kind is recorded as a property, because the class QFrame alone does not tell a
  // picture box from another frame.
  panel->setProperty("Kind", QStringLiteral("PictureBox"));
  return panel;
}

// The names of one editor side.
struct Side {
  const char* kindFrame;
  const char* kindFrameCaption;
  const char* kinds;
  // Each entry up to kindCount must be a real string, since KindFrame reads its first character.
  // An unused kind is therefore written as "" and not left out, which would give a null pointer.
  const char* kindCaptions[5];
  int kindCount;
  const char* single;
  const char* singleLabel;
  const char* singleLabelCaption;
  // Array index of the label, or -1 for a control with a plain name; singleUnitIndex works the
  // same way.
  int singleLabelIndex;
  const char* singleBox;
  const char* singleUnit;
  const char* singleUnitCaption;
  int singleUnitIndex;
  const char* panel;
  // Index within "optionlabel", an array that both point panels share: 4 for power and 1 for
  // efficiency.
  int countLabel;
  const char* countCaption;
  const char* count;
  // Index of the "+" button; the "-" button gets the next one. It must be even, because PointPanel
  // picks the sign by parity, and the pairs of the two sides must not overlap: efficiency has 0
  // and 1, power 2 and 3.
  int firstButton;
  const char* number;
  const char* xLabel;
  const char* xLabelCaption;
  const char* xBox;
  const char* xUnit;
  const char* xUnitCaption;
  const char* valueLabel;
  const char* valueLabelCaption;
  const char* valueBox;
  const char* valueUnit;
  const char* valueUnitCaption;
  const char* scroll;
  const char* chart;
  // These member pointers let one building routine serve both sides. The Integer passed is the
  // visible row for the two point boxes and the kind's index for kindClick.
  void (HeatSystemDialog::*countKeyUp)();
  void (HeatSystemDialog::*xKeyUp)(Integer);
  void (HeatSystemDialog::*valueKeyUp)(Integer);
  void (HeatSystemDialog::*scrolled)();
  void (HeatSystemDialog::*kindClick)(Integer);
};

const Side kPower{"PowerFrame", "Effektproduktion", "PowerType",
                  {"Obegränsad", "Maxbegränsad", "Varierar med Utetemperaturen", "Varierar med Framledningstemp",
                   "Varierar med Solinstrålning"},
                  5, "PPowerFr", "PPowerL", "Effekt", 0, "PPower", "PPowerLs", "kW", 1, "MP", 4,
                  "antal setpunkter för effektbestämning", "NrOfPointP", 2, "TempNrP", "MTempPL", "Utetemp", "MTempP",
                  "MTempPLS", "°C", "MPowerL", "Effekt", "MPower", "MPowerLS", "kW", "PowerScroll", "mychartP",
                  &HeatSystemDialog::NrOfPointP_KeyUp, &HeatSystemDialog::MTempP_KeyUp,
                  &HeatSystemDialog::MPower_KeyUp, &HeatSystemDialog::PowerScroll_Change,
                  &HeatSystemDialog::PowerType_Click};
// The fifth efficiency option stays hidden: a unit may carry kind 4, which the panel does not offer.
const Side kEffi{"EffiFrame", "Verkningsgrad", "EffiType",
                 {"Konstant", "Varierar med Utetemperaturen", "Varierar med Framledningstemp",
                  "Varierar med Effektproduktion", ""},
                 5, "PEffiFr", "PEffiL", "Verkningsgrad", 0, "SEffi", "PEffiLs", "-", -1, "MEs", 1,
                 "antal setpunkter för verkningsgradsbestämning", "NrOfPointE", 0, "TempNrE", "MTempEL", "Temp",
                 "MTempE", "MTempELS", "°C", "MEffiL", "Verkningsgrad", "MEffi", "MEffiLS", "-", "EffiScroll",
                 "mychartE", &HeatSystemDialog::NrOfPointE_KeyUp, &HeatSystemDialog::MTempE_KeyUp,
                 &HeatSystemDialog::MEffi_KeyUp, &HeatSystemDialog::EffiScroll_Change,
                 &HeatSystemDialog::EffiType_Click};

// One limit group: a check box with either one value box, or a temperature box and the value that
// goes with it. box2 decides which; unit2 and text are read only when box2 is set.
struct Limit {
  const char* frame;
  const char* frameCaption;
  const char* check;
  const char* checkCaption;
  // Array name of the group's labels. Two groups share each array: the one-box group takes index 0
  // and the two-box group 1 to 3, so "MinPowerCHL" runs from 0 to 3 across MinPowerFrame and
  // LowTempPFrame.
  const char* labels;
  const char* box1;
  const char* unit1;
  const char* box2;  // nullptr for a group of one box
  const char* unit2;
  const char* text;  // the group's text label
  // Points into SystemDialog but is called on a HeatSystemDialog, which works only while the
  // latter derives from the former.
  void (SystemDialog::*click)();
};

// The order sets the place in the two-column grid: the minimum and maximum groups fill the first
// row, the low and high temperature groups the second.
const Limit kPowerLimits[4] = {
    {"MinPowerFrame", "", "MinPowerCH", "Minbegränsa effektkurva", "MinPowerCHL", "MinPower", "kW", nullptr, nullptr,
     nullptr, &SystemDialog::MinPowerCH_Click},
    {"MaxPowerFrame", "", "MaxPowerCH", "Maxbegränsa effektkurva", "MaxPowerCHL", "MaxPower", "kW", nullptr, nullptr,
     nullptr, &SystemDialog::MaxPowerCH_Click},
    {"LowTempPFrame", "Lägsta temperatur", "MinPowerTempCH", "Begränsat effektuttag under temperaturen", "MinPowerCHL",
     "MinPowerTemp", "°C", "MinPowerTempP", "kW", "Effekt under denna temp är", &SystemDialog::MinPowerTempCH_Click},
    {"HighTempPFrame", "Högsta temperatur", "MaxPowerTempCH", "Begränsat effektuttag över temperaturen", "MaxPowerCHL",
     "MaxPowerTemp", "°C", "MaxPowerTempP", "kW", "Effekt över denna temp är", &SystemDialog::MaxPowerTempCH_Click},
};
const Limit kEffiLimits[4] = {
    {"MinEffiFrame", "", "MinEffiCH", "Minbegränsa vg.kurva", "MinEffiCHL", "MinEffi", "-", nullptr, nullptr, nullptr,
     &SystemDialog::MinEffiCH_Click},
    {"MaxEffiFrame", "", "MaxEffiCH", "Maxbegränsa vg.kurva", "MaxEffiCHL", "MaxEffi", "-", nullptr, nullptr, nullptr,
     &SystemDialog::MaxEffiCH_Click},
    {"LowTempEFrame", "Lägsta temperatur", "MinEffiTempCH", "Begränsat effektuttag under temperaturen", "MinEffiCHL",
     "MinEffiTemp", "°C", "MinEffiTempE", "-", "vg under denna temp är", &SystemDialog::MinEffiTempCH_Click},
    {"HighTempEFrame", "Högsta temperatur", "MaxEffiTempCH", "Begränsat effektuttag över temperaturen", "MaxEffiCHL",
     "MaxEffiTemp", "°C", "MaxEffiTempE", "-", "vg över denna temp är", &SystemDialog::MaxEffiTempCH_Click},
};

// A control that keeps its room in the layout while hidden.
template <class W>
W* Keep(W* w) {
  // Qt normally gives a hidden widget's space to its neighbours. The flag belongs to the size
  // policy, so the policy is read, changed and set back, which preserves its other settings.
  QSizePolicy policy = w->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  w->setSizePolicy(policy);
  return w;
}

// Needed only while the pages are being built. The widgets belong to their Qt parents and each
// connection holds its own copy of the dispatch function, so nothing refers to the builder
// afterwards.
class Builder {
 public:
  explicit Builder(const HeatSystemDispatch& dispatch) : dispatch_(dispatch) {}

  // Forwards a user's event to the dialog.
  template <class Signal, class Sender>
  void On(Sender* sender, Signal signal, Handler handler) {
    // The sender is also the context object, so the connection ends with the control. The lambda
    // accepts and drops whatever arguments the signal carries; a handler that needs an index must
    // capture it.
    QObject::connect(sender, signal, sender, [dispatch = dispatch_, handler](auto&&...) { dispatch(handler); });
  }

  // Kinds and chart side by side, the single value or the point window below them, the limit
  // groups at the foot. What a kind hides keeps its room, so the panel keeps its size.
  QWidget* CurveTab(QWidget* parent, const Side& side, const Limit (&limits)[4]) {
    auto* tab = new QWidget(parent);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(KindFrame(tab, side), 0, 0, Qt::AlignTop);
    auto* chart = NamedControl(new QtChartControl(tab), side.chart);
    chart->setMinimumSize(360, 240);
    Keep(chart)->hide();
    grid->addWidget(chart, 0, 1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(SingleValue(tab, side));
    middle->addWidget(PointPanel(tab, side));
    grid->addLayout(middle, 1, 0, 1, 2);
    auto* frames = new QGridLayout;
    // Groups 0 to 3 land at (0,0), (0,1), (1,0) and (1,1).
    for (int k = 0; k < 4; ++k) frames->addWidget(LimitFrame(tab, limits[k]), k / 2, k % 2);
    grid->addLayout(frames, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Row 3 is empty and takes the surplus height, so the rows above stay together at the top when
    // the window grows.
    grid->setRowStretch(3, 1);
    // The side is recognised by its address, here and in the helpers below. A copy of kPower
    // passed instead would silently lose the power-only controls.
    if (&side == &kPower) {
      // The unit's absolute maximum power travels with the panel but is not shown.
      NumberBox(tab, "MaxXPower")->hide();
    }
    return tab;
  }

  QWidget* OrientationTab(QWidget* parent) {
    auto* tab = new QWidget(parent);
    auto* column = new QVBoxLayout(tab);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    column->addStretch(1);
    struct Frame {
      const char* name;
      const char* caption;
      int first;
      std::vector<const char*> options;
      const char* box;
      const char* label;
      void (HeatSystemDialog::*changed)();
    };
    // The options of both frames form one array, "DirectionOption": directions are 0 to 4 and
    // inclinations 5 to 7. Each first must equal the number of options before it, so a new
    // direction would also move the inclination numbers that DirectionOption_Click receives.
    const Frame frames[2] = {
        {"DirectionFrame", "Riktning", 0, {"söder", "öster", "väster", "norr", "egen"}, "RiktningDegree", "Label25",
         &HeatSystemDialog::RiktningDegree_Change},
        {"InclinationFrame", "Lutning", 5, {"Horisontell", "Vertikal", "egen"}, "InclinationDegree", "Label26",
         &HeatSystemDialog::InclinationDegree_Change},
    };
    for (const Frame& f : frames) {
      // Radio buttons exclude each other within one parent, so a group box per frame lets a
      // direction and an inclination be chosen at the same time.
      auto* frame = NamedControl(new QGroupBox(QString::fromUtf8(f.caption), tab), f.name);
      auto* grid = new QGridLayout(frame);
      int k = f.first;
      for (const char* caption : f.options) {
        auto* option = NamedControl(new QRadioButton(QString::fromUtf8(caption), frame), "DirectionOption", k);
        // Both boxes start at 0 degrees: south, horizontal.
        option->setChecked(k == f.first);
        // clicked is not raised by setChecked, so the preset above reaches no handler.
        On(option, &QRadioButton::clicked, [k](HeatSystemDialog& d) { d.DirectionOption_Click(k); });
        grid->addWidget(option, k - f.first, 0, 1, 2);
        ++k;
      }
      QLineEdit* box = NumberBox(frame, f.box);
      // Set before the signal is connected: textChanged also fires for text set by code, and the
      // handler would otherwise run while the page is still being built.
      box->setText(QStringLiteral("0"));
      // Copied out of the table because frames is a local array that is gone when the user types;
      // a captured reference to f would dangle.
      const auto changed = f.changed;
      On(box, &QLineEdit::textChanged, [changed](HeatSystemDialog& d) { (d.*changed)(); });
      // After the loop k - f.first equals the number of options, so the box goes in the row below
      // the last one: row 5 for the direction, row 3 for the inclination.
      grid->addWidget(box, k - f.first, 0);
      grid->addWidget(Label(frame, f.label, "grader"), k - f.first, 1);
      row->addWidget(frame, 0, Qt::AlignTop);
    }
    row->addStretch(1);
    return tab;
  }

 private:
  QWidget* KindFrame(QWidget* parent, const Side& side) {
    auto* frame = NamedControl(new QGroupBox(QString::fromUtf8(side.kindFrameCaption), parent), side.kindFrame);
    auto* column = new QVBoxLayout(frame);
    for (int k = 0; k < side.kindCount; ++k) {
      auto* option = NamedControl(new QRadioButton(QString::fromUtf8(side.kindCaptions[k]), frame), side.kinds, k);
      // The option is hidden, not skipped, so the array still has an element at this index. It
      // gets no Keep, so the column closes up over it.
      if (*side.kindCaptions[k] == '\0') option->hide();
      const auto click = side.kindClick;
      On(option, &QRadioButton::clicked, [click, k](HeatSystemDialog& d) { (d.*click)(k); });
      column->addWidget(option);
    }
    return frame;
  }

  QWidget* SingleValue(QWidget* parent, const Side& side) {
    QFrame* frame = Picture(parent, side.single);
    // Keeps the frame one text line high even when the labels in it, which do not keep their room,
    // are hidden.
    frame->setMinimumHeight(frame->fontMetrics().height() + 12);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Label(frame, side.singleLabel, side.singleLabelCaption, side.singleLabelIndex), 0, 0);
    // Must be created before the box that shares its cell, since Qt stacks later siblings on top.
    if (&side == &kPower) grid->addWidget(Label(frame, "PPowerobg", "obegränsad"), 0, 1);
    // The box lies over the text "obegränsad", which shows where the box is hidden.
    QLineEdit* box = Keep(NumberBox(frame, side.singleBox));
    // Paints the box's own background so that the text beneath does not show through.
    box->setAutoFillBackground(true);
    grid->addWidget(box, 0, 1);
    grid->addWidget(Label(frame, side.singleUnit, side.singleUnitCaption, side.singleUnitIndex), 0, 2);
    grid->setColumnStretch(3, 1);
    return frame;
  }

  QWidget* PointPanel(QWidget* parent, const Side& side) {
    QFrame* panel = Keep(Picture(parent, side.panel));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(Label(panel, "optionlabel", side.countCaption, side.countLabel));
    QLineEdit* count = NumberBox(panel, side.count);
    const auto countKeyUp = side.countKeyUp;
    // textEdited fires for typing but not for setText, so counts written by the dialog do not come
    // back as user input. The point boxes below use it for the same reason.
    On(count, &QLineEdit::textEdited, [countKeyUp](HeatSystemDialog& d) { (d.*countKeyUp)(); });
    countRow->addWidget(count);
    for (int k = side.firstButton; k < side.firstButton + 2; ++k) {
      QPushButton* step = MakeButton(panel, "IncEffi", k % 2 == 0 ? "+" : "-", k);
      // Both sides call the same handler, which can tell side and direction only by k: 0 and 1 are
      // efficiency's "+" and "-", 2 and 3 are power's.
      On(step, &QPushButton::clicked, [k](HeatSystemDialog& d) { d.IncEffi_Click(k); });
      countRow->addWidget(step);
    }
    if (&side == &kPower) {
      QPushButton* sort = MakeButton(panel, "SortP", ByLanguage("Sortera", "Sort"));
      On(sort, &QPushButton::clicked, [](HeatSystemDialog& d) { d.SortP_Click(); });
      countRow->addWidget(sort);
    }
    countRow->addStretch(1);
    column->addLayout(countRow);
    auto* rows = new QGridLayout;
    // There are three rows of controls however many points the curve has. r is the position in the
    // window, 0 to 2, and not the number of the point shown there.
    for (int r = 0; r < 3; ++r) {
      rows->addWidget(Keep(Label(panel, side.number, "", r)), r, 0);
      rows->addWidget(Keep(Label(panel, side.xLabel, side.xLabelCaption, r)), r, 1);
      QLineEdit* x = Keep(NumberBox(panel, side.xBox, r));
      const auto xKeyUp = side.xKeyUp;
      On(x, &QLineEdit::textEdited, [xKeyUp, r](HeatSystemDialog& d) { (d.*xKeyUp)(r); });
      rows->addWidget(x, r, 2);
      rows->addWidget(Keep(Label(panel, side.xUnit, side.xUnitCaption, r)), r, 3);
      rows->addWidget(Keep(Label(panel, side.valueLabel, side.valueLabelCaption, r)), r, 4);
      QLineEdit* value = Keep(NumberBox(panel, side.valueBox, r));
      const auto valueKeyUp = side.valueKeyUp;
      On(value, &QLineEdit::textEdited, [valueKeyUp, r](HeatSystemDialog& d) { (d.*valueKeyUp)(r); });
      rows->addWidget(value, r, 5);
      rows->addWidget(Keep(Label(panel, side.valueUnit, side.valueUnitCaption, r)), r, 6);
    }
    auto* scroll = Keep(NamedControl(new QScrollBar(Qt::Vertical, panel), side.scroll));
    // Done before connecting: raising the minimum to 3 moves the value from 0 to 3 and emits
    // valueChanged. With both ends equal there is nothing to scroll until the range is widened.
    scroll->setRange(3, 3);
    scroll->hide();
    const auto scrolled = side.scrolled;
    On(scroll, &QScrollBar::valueChanged, [scrolled](HeatSystemDialog& d) { (d.*scrolled)(); });
    rows->addWidget(scroll, 0, 7, 3, 1);
    rows->setColumnStretch(8, 1);
    column->addLayout(rows);
    panel->hide();
    return panel;
  }

  QWidget* LimitFrame(QWidget* parent, const Limit& limit) {
    auto* frame = Keep(NamedControl(new QGroupBox(QString::fromUtf8(limit.frameCaption), parent), limit.frame));
    auto* grid = new QGridLayout(frame);
    auto* check = NamedControl(new QCheckBox(QString::fromUtf8(limit.checkCaption), frame), limit.check);
    const auto click = limit.click;
    On(check, &QCheckBox::clicked, [click](HeatSystemDialog& d) { (d.*click)(); });
    grid->addWidget(check, 0, 0);
    const bool pair = limit.box2 != nullptr;
    grid->addWidget(Keep(NumberBox(frame, limit.box1)), 0, 1);
    // A lone unit label gets index 0. In a two-box group the first unit gets 1, the second unit 2
    // and the text 3, which leaves 0 to the one-box group that uses the same array name.
    grid->addWidget(Keep(Label(frame, limit.labels, limit.unit1, pair ? 1 : 0)), 0, 2);
    if (pair) {
      grid->addWidget(Keep(Label(frame, limit.labels, limit.text, 3)), 1, 0);
      grid->addWidget(Keep(NumberBox(frame, limit.box2)), 1, 1);
      grid->addWidget(Keep(Label(frame, limit.labels, limit.unit2, 2)), 1, 2);
    }
    grid->setColumnStretch(0, 1);
    // Starts hidden but keeps its cell, so showing one group does not shift the others.
    frame->hide();
    return frame;
  }

  HeatSystemDispatch dispatch_;
};

}  // namespace heat_system_curve_tabs

// Appends the pages after any tabs already present, in the order power, efficiency, solar. The
// dispatch function must not be empty, because std::function throws when an empty one is called,
// here at the first event. A second call on the same widget would create every named control
// twice.
void AddHeatSystemCurveTabs(QTabWidget* tabs, const HeatSystemDispatch& dispatch) {
  using namespace heat_system_curve_tabs;
  Builder build(dispatch);
  tabs->addTab(build.CurveTab(tabs, kPower, kPowerLimits), QStringLiteral("Effekt"));
  tabs->addTab(build.CurveTab(tabs, kEffi, kEffiLimits), QString::fromUtf8("Verkningsgrad"));
  tabs->addTab(build.OrientationTab(tabs), QString::fromUtf8("Solinstrålning"));
}

}  // namespace qn7::gui
