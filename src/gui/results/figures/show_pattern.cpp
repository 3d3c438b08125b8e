/*
 * Draws how the indoor temperature moves through one day at a chosen outdoor temperature, taken
 * from the run's step records. Every route to a curve ends in rita, which works on an
 * outdoor-temperature class, twice the temperature in °C. A click on the scale writes Qtemp, a
 * change of Qtemp writes Ftempiin, and a change of Ftempiin calls rita; stega_Click calls rita
 * directly for a range of classes. The text boxes are the store of the chosen values, so each
 * drawing reads them afresh. The reference records are shared by all windows of this type and
 * outlive them.
 */
#include "gui/results/figures/show_pattern.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <utility>
#include <string>

#include "app/menu_commands.h"
#include "calc/day_pattern_chart.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/input/lv_input.h"
#include "model/run/run_tables.h"
#include "results/figures/day_pattern_view.h"
#include "runtime/convert.h"
#include "settings/number_input.h"

namespace qn7::gui {

namespace show_pattern {

constexpr char kFormName[] = "ShowPattern";
// These colours hold red in the lowest byte, so kYellow 0x00FFFF is full green and full red with
// no blue.
constexpr Long kYellow = 0x00FFFF;
constexpr Long kRed = 0x0000FF;
constexpr Long kBlue = 0xFF0000;
constexpr Long kBlack = 0;

QString Q(const std::string& s) { return QString::fromStdString(s); }
double Number(const QLineEdit* box) { return TextToDouble(box->text().toStdString()); }

// The reference copy of the step records, kept until the program ends.
CavStepRecordTable& Reference() {
  // Built on the first call and then the same object for every caller, so a stored reference
  // survives closing and reopening the window.
  static CavStepRecordTable reference{};
  return reference;
}

// The index stays at -1 for a box that stands alone; boxes that form an array pass their position
// in it.
QLineEdit* Box(QWidget* parent, const char* name, int index = -1, const char* text = "") {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  box->setMaximumWidth(80);
  return box;
}

// The outdoor-temperature scale, -50 °C at its left edge to +50 °C at its right: a click anywhere
// on it hands the temperature under the pointer on.
class TemperatureScale : public QWidget {
 public:
  TemperatureScale(QWidget* parent, std::function<void(double)> chosen) : QWidget(parent), chosen_(std::move(chosen)) {
    setFixedSize(LayoutPixels(6015), LayoutPixels(255));
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    const int mid = height() / 2;
    p.drawLine(0, mid, width() - 1, mid);
    for (int k = 0; k <= 10; ++k) {
      // The tick for k = 10 would fall at x = width(), one pixel outside the widget, so it is
      // pulled back to width() - 1.
      const int x = std::min(width() - 1, k * width() / 10);
      p.drawLine(x, k == 5 ? 0 : mid / 2, x, height() - 1);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    // position().x() is a floating-point value, so the division keeps its fraction: a press a
    // quarter of the way along gives 0.25 * 100 - 50 = -25.
    if (width() > 0) chosen_(e->position().x() / width() * 100.0 - 50.0);
  }

 private:
  std::function<void(double)> chosen_;
};

}  // namespace show_pattern

ShowPattern::ShowPattern(QWidget* parent) : QDialog(parent) {
  using namespace show_pattern;
  setObjectName(kFormName);
  // Closing deletes the window, so a pointer from ShowModeless is dead once the user has pressed
  // OK or Avbryt.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromUtf8("Dygnsförlopp vid ett visst utetemperaturtillstånd"));
  NameControl(this, kFormName, -1, 2962);
  form_ = std::make_unique<QtFormAccess>(this);
  auto* outer = new QVBoxLayout(this);

  // The real outdoor temperature: typed, or clicked on the scale, whose labels stand every 10 °C.
  auto* scaleRow = new QHBoxLayout;
  auto* scaleColumn = new QVBoxLayout;
  scaleColumn->setSpacing(0);
  Qtemp = Box(this, "Qtemp", -1, "0");
  // The callback writes only Qtemp; its change signal carries the value on to Ftempiin and the
  // drawing.
  Picture1 = NamedControl(new TemperatureScale(this,
                                               [this](double t) {
                                                 Qtemp->setText(QString::number(t, 'f', 1));
                                               }),
                          "Picture1");
  scaleColumn->addWidget(Picture1);
  auto* digits = new QHBoxLayout;
  digits->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k <= 10; ++k) {
    auto* label = NamedControl(new QLabel(QString::number(10 * k - 50), this), "scdig", k);
    label->setAlignment(k == 0 ? Qt::AlignLeft : k == 10 ? Qt::AlignRight : Qt::AlignHCenter);
    digits->addWidget(label, 1);
  }
  scaleColumn->addLayout(digits);
  scaleRow->addLayout(scaleColumn);
  scaleRow->addWidget(Qtemp);
  scaleRow->addStretch(1);
  outer->addLayout(scaleRow);

  auto* top = new QHBoxLayout;
  top->addWidget(NamedControl(new QLabel(QString::fromUtf8("Fiktiv utetemperatur"), this), "Label1", -1, 2968));
  Ftempiin = Box(this, "Ftempiin", -1, "25");
  top->addWidget(Ftempiin);
  minska = NamedControl(new QPushButton(QStringLiteral("-"), this), "minska");
  öka = NamedControl(new QPushButton(QStringLiteral("+"), this), "öka");
  top->addWidget(minska);
  top->addWidget(öka);
  top->addStretch(1);
  max = Box(this, "max", -1, "30");
  min = Box(this, "min", -1, "15");
  top->addWidget(max);
  top->addWidget(min);
  outer->addLayout(top);

  Graf = NamedControl(new CanvasWidget(this), "Graf");
  Graf->setMinimumSize(480, 305);
  outer->addWidget(Graf, 1);
  // The message and the two night-cooling marks are children of the canvas, so they lie on top of
  // the drawing and rita only has to show or hide them.
  showit = NamedControl(new QLabel(QString::fromUtf8("Tillstånd vid denna temperatur är ej beräknade (för hög eller låg)"), Graf),
                        "Temp", -1, 2966);
  showit->setWordWrap(true);
  showit->setAlignment(Qt::AlignCenter);
  showit->setStyleSheet(QStringLiteral("background:white"));
  showit->setGeometry(20, 20, 440, 265);
  Nattkyl1 = NamedControl(new QLabel(QStringLiteral("Aktiv nattkyla"), Graf), "Nattkyl1", -1, 21);
  Nattkyl1->move(10, 5);
  Nattkyl1->hide();
  Nattkyl2 = NamedControl(new QLabel(QStringLiteral("Aktiv nattkyla i ref"), Graf), "Nattkyl2", -1, 2967);
  Nattkyl2->move(10, 25);
  Nattkyl2->hide();

  auto* axis = new QHBoxLayout;
  axis->addWidget(NamedControl(new QLabel(QStringLiteral("Dag"), this), "Label2", -1, 481));
  axis->addStretch(1);
  axis->addWidget(NamedControl(new QLabel(QStringLiteral("Natt"), this), "Label3", -1, 480));
  outer->addLayout(axis);

  // The step table: one column per step position.
  auto* table = new QGridLayout;
  static constexpr struct {
    const char* caption;
    int text;
  } kRows[] = {{"", 0},           {"Medelvärde/p", 2973}, {"st", 962},          {"Starttemp", 2970},
               {"Stopptemp", 2971}, {"Går mot temp", 2972}, {"Tidskonstant", 2969}};
  // Row 0 has boxes but no caption, so the first entry of kRows is passed over.
  for (int r = 1; r < 7; ++r)
    table->addWidget(NamedControl(new QLabel(QString::fromUtf8(kRows[r].caption), this), "StepCaption", r, kRows[r].text), r, 0);
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    nrtex[k] = Box(this, "nrtex", i);
    Aver[k] = Box(this, "Aver", i);
    st[k] = Box(this, "st", i);
    st[k]->setStyleSheet(QStringLiteral("background:#ffffc0"));
    Starttemp[k] = Box(this, "Starttemp", i);
    Stopptemp[k] = Box(this, "Stopptemp", i);
    totemp[k] = Box(this, "totemp", i);
    KURVF[k] = Box(this, "KURVF", i);
    int r = 0;
    // The order of this list gives the rows and must match kRows: Aver in row 1 beside
    // Medelvärde/p, down to KURVF in row 6 beside Tidskonstant.
    for (QLineEdit* b : {nrtex[k], Aver[k], st[k], Starttemp[k], Stopptemp[k], totemp[k], KURVF[k]})
      table->addWidget(b, r++, i + 1);
  }
  static constexpr struct {
    const char* caption;
    int text;
  } kMeans[4] = {{"Medel temperatur dag", 2974}, {"Medel temperatur natt", 2975}, {"Statisk temperatur dag", 2976},
                 {"Statisk temperatur natt", 2977}};
  // Each pass places one mean in row i and one static temperature two rows below, so kMeans must
  // keep its two means before its two static entries.
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    table->addWidget(NamedControl(new QLabel(QString::fromUtf8(kMeans[i].caption), this), "Label10", i, kMeans[i].text), i, 6);
    Medel[k] = Box(this, "Medel", i, "medel");
    Medel[k]->setStyleSheet(QStringLiteral("background:#c0ffc0"));
    table->addWidget(Medel[k], i, 7);
    table->addWidget(NamedControl(new QLabel(QString::fromUtf8(kMeans[i + 2].caption), this), "Label10", i + 2, kMeans[i + 2].text),
                     i + 2, 6);
    Sttemp[k] = Box(this, "Sttemp", i);
    table->addWidget(Sttemp[k], i + 2, 7);
  }
  outer->addLayout(table);

  auto* bottom = new QHBoxLayout;
  Store1 = NamedControl(new QPushButton(QStringLiteral("Lagra dtta som ref"), this), "Store1", -1, 2964);
  DrawRef = NamedControl(new QCheckBox(QStringLiteral("Rita Ref"), this), "DrawRef", -1, 3459);
  nollställ = NamedControl(new QCheckBox(QString::fromUtf8("Nollställ"), this), "nollställ", -1, 646);
  nollställ->setChecked(true);
  steg1 = Box(this, "steg1", -1, "25");
  steg2 = Box(this, "steg2", -1, "35");
  stega = NamedControl(new QPushButton(QStringLiteral("Stega"), this), "stega", -1, 2963);
  ok = NamedControl(new QPushButton(QStringLiteral("OK"), this), "ok", -1, 2965);
  Cancel = NamedControl(new QPushButton(QStringLiteral("Avbryt"), this), "Cancel", -1, 15);
  for (QWidget* w : std::initializer_list<QWidget*>{Store1, DrawRef, nollställ, steg1, steg2, stega})
    bottom->addWidget(w);
  bottom->addStretch(1);
  bottom->addWidget(ok);
  bottom->addWidget(Cancel);
  outer->addLayout(bottom);

  RegisterWindow(this);
  TranslateForm(this);
  const RunTables& run = runTables();
  // The limits are worked out once, for the user day current at opening. After that the boxes
  // belong to the user, and an edited limit takes effect the next time the background is drawn.
  const PatternRange range = PatternChartRange(run, run.USERDAY_I);
  max->setText(Q(CStr(range.top)));
  min->setText(Q(CStr(range.bottom)));

  // The signals are connected after the boxes have their first texts, so construction itself draws
  // no curve. DrawRef has no connection: a change to it shows at the next drawing.
  connect(Ftempiin, &QLineEdit::textChanged, this, [this] { Ftempiin_Change(); });
  connect(Qtemp, &QLineEdit::textChanged, this, [this] { Qtemp_Change(); });
  // One press moves the temperature by 1 °C, which is two classes; the new text sets off
  // Ftempiin_Change and with it the drawing.
  connect(minska, &QPushButton::clicked, this, [this] { Ftempiin->setText(Q(CStr(Number(Ftempiin) - 1))); });
  connect(öka, &QPushButton::clicked, this, [this] { Ftempiin->setText(Q(CStr(Number(Ftempiin) + 1))); });
  // clicked fires both when the box is checked and when it is cleared, so either way the graph
  // starts over from an empty background.
  connect(nollställ, &QCheckBox::clicked, this, [this] { DrawBackground(); });
  connect(stega, &QPushButton::clicked, this, [this] { stega_Click(); });
  connect(Store1, &QPushButton::clicked, this, [this] { Store1_Click(); });
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

// Undoes the RegisterWindow of the constructor, so that the registry keeps no pointer to a deleted
// window.
ShowPattern::~ShowPattern() { WindowRegistry::Instance().Unregister(this); }

ShowPattern* ShowPattern::ShowModeless() {
  return ShowSingleWindow<ShowPattern>(show_pattern::kFormName, MainWindow());
}

void ShowPattern::DrawBackground() {
  DrawPatternBackground(Graf->canvas(), show_pattern::Number(max), show_pattern::Number(min));
  Graf->update();
}

void ShowPattern::rita(double value) {
  using namespace show_pattern;
  // Rounds to the nearest class: a typed 18.3 °C arrives as 36.6 and is drawn as class 37, that is
  // 18.5 °C.
  const auto c = static_cast<Integer>(std::lround(value));
  if (c < kClassMin || c > kClassMax) return;
  try {
    const RunTables& run = runTables();
    const Integer u = run.USERDAY_I;
    const CavStepRecordTable& current = run.Lv_CavStepRecord;
    // The record of step 1 speaks for the whole class: state 0 brings up the message over the
    // graph, though the drawing below still runs.
    showit->setVisible(current.at(1, c).state == 0);
    // With nollställ cleared the old curves stay, so several classes can be compared in one graph.
    if (nollställ->isChecked()) DrawPatternBackground(Graf->canvas(), Number(max), Number(min));
    Canvas& g = Graf->canvas();
    g.Line(0, Lv().Lv_BörTemp.at(u, 1) + 0.01, 24, Lv().Lv_BörTemp.at(u, 1) + 0.01, kYellow);
    g.Line(0, Lv().Lv_MaxTillatenTemp.at(u, 1), 24, Lv().Lv_MaxTillatenTemp.at(u, 1), kRed);
    g.Line(0, Lv().Lv_MinTillatenTemp.at(u, 1), 24, Lv().Lv_MinTillatenTemp.at(u, 1), kBlue);
    Nattkyl2->hide();
    // The reference goes first so that the black curves of the current run are painted over it; it
    // shares its yellow with the set-point line.
    if (DrawRef->isChecked()) {
      Nattkyl2->setVisible(Reference().at(1, c).nightCoolMark == 1);
      for (Integer k = 1; k <= 4; ++k) DrawPatternChart(1, k, c, g, kYellow, Reference());
    }
    Nattkyl1->setVisible(current.at(1, c).nightCoolMark == 1);
    for (Integer k = 1; k <= 4; ++k) DrawPatternChart(0, k, c, g, kBlack, current);
    // The mean indoor temperatures of the day part (slot 1) and the night part (slot 2).
    const Single day = run.Lv_ClassIndoorTemp.at(u, 1, c);
    const Single night = run.Lv_ClassIndoorTemp.at(u, 2, c);
    Medel[0]->setText(Q(CStr(day)));
    Medel[1]->setText(Q(CStr(night)));
    // The run leaves the static temperatures of the records at zero.
    Sttemp[0]->setText(Q(CStr(Single{0})));
    Sttemp[1]->setText(Q(CStr(Single{0})));
    // On the 24-hour axis the day mean covers 0 to 10 and the night mean 10 to 24.
    g.Line(0, day, 10, day, kBlack);
    g.Line(10, night, 24, night, kBlack);
  } catch (const std::exception&) {
    // A drawing that fails ends quietly; what was drawn stays.
  }
  // Runs after a failed drawing too, so that the part already on the canvas reaches the screen.
  Graf->update();
}

// Classes are half degrees: 25 gives class 50, and 18.5 gives class 37.
void ShowPattern::Ftempiin_Change() { rita(2 * show_pattern::Number(Ftempiin)); }

void ShowPattern::Qtemp_Change() {
  const auto q = static_cast<Single>(show_pattern::Number(Qtemp));
  // Without a class for the temperature, Ftempiin and the graph stay as they are. Class 37 is
  // written as 18.5, which Ftempiin_Change doubles back to 37; if the box already holds that text,
  // Qt sends no signal and nothing is redrawn.
  const std::optional<Integer> c = ClassOfOutdoorTemp(runTables(), q);
  if (c) Ftempiin->setText(show_pattern::Q(CStr(*c / 2.0)));
}

void ShowPattern::stega_Click() {
  const auto range = SteppingClasses(steg1->text().toStdString(), steg2->text().toStdString());
  if (!range) return;
  // The bounds are classes, both included, and go to rita without the doubling. With nollställ
  // checked each class wipes the one before and the last remains; cleared, the whole range lies in
  // one graph.
  for (Integer c = range->first; c <= range->second; ++c) rita(c);
}

// Hands over the whole table of step records, not just the class on view. Nothing is redrawn here.
void ShowPattern::Store1_Click() { StoreCavStepReference(runTables().Lv_CavStepRecord, show_pattern::Reference()); }

void RegisterShowPatternMenuCommand() {
  RegisterMenuCommand("MNUVisaDag", [] { ShowPattern::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_show_pattern.cpp"
