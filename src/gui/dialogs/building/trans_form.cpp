/*
 * Lays out the input rows and three result columns, and sends every trigger through Calc_Click:
 * the button, a changed box, the project switch and loading. Calc_Click takes its figures either
 * from the project or from the typed boxes once these pass their range check, then writes all
 * result labels, or "-" in each when there is no result. The arithmetic itself is done by the two
 * summary functions it calls. The result arrays are indexed total, day, night, while the screen
 * shows day, night, total, so position and element are mapped apart.
 */
#include "gui/dialogs/building/trans_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>
#include <functional>
#include <string>

#include "calc/transmission_summary.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr const char* kTransFormName = "TransForm";
constexpr int kTransCaptionText = 9160;
constexpr int kTransUseProjectText = 9161;
constexpr int kTransDayText = 481;
constexpr int kTransNightText = 480;
constexpr int kTransTotalText = 2872;
constexpr int kTransSumText = 7415;
constexpr int kTransCalcText = 9871;
// Row i of the inputs stands at 600 + 360 * i; the indoor temperature and the column heads stand
// one row higher, at 240.
constexpr double kTransRowTop = 600;
constexpr double kTransRowHeight = 360;

// Keeps an exception from leaving a slot through Qt's event loop; it is reported here and the
// window stays usable for the next event.
void TransSafe(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Read only once every box has passed the range check, in the language's sign or the point.
double TransNumber(const QLineEdit* box) { return StrictNumber(box->text().toStdString()).value_or(0.0); }

// Scales by a thousand and keeps one decimal: 12340 is shown as 12.3 followed by the unit, which
// brings its own leading space.
QString TransResult(double wh, const char* unit) {
  return QString::fromStdString(Format(wh / 1000.0, "0.0")) + QString::fromUtf8(unit);
}

}  // namespace

TransForm::TransForm(QWidget* parent) : QDialog(parent) {
  setObjectName(kTransFormName);
  setWindowTitle(QString::fromUtf8("Beräkna transmission"));
  SetTextNumber(this, kTransCaptionText);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(10800), LayoutPixels(3960));

  // Input rows: the indoor temperature, then UA(0..4), each label, box and unit.
  const char* labels[] = {ByLanguage("UA mot odämpad temp (fönster,portar)", "UA to undamped temp (windows, doors)"),
                          ByLanguage("UA mot dämpad temp (fasader,tak)", "UA to damped temp (facades, roofs)"),
                          ByLanguage("UA mot fast temp (bottenplatta)", "UA to fixed temp (base slab)"),
                          ByLanguage("Temperatur under bottenplatta", "Temperature under the base slab"),
                          ByLanguage("Transmission pga luftläckage", "Transmission by air leakage"), "Summa"};
  // One step ahead of the labels: unit 0 belongs to Temp, and unit i to box UA[i - 1], so unit 4
  // is the degrees of the slab temperature in UA[3].
  const char* units[] = {"° C", "W/° C", "W/° C", "W/° C", "° C", "W/° C"};
  QLabel* indoor = MakeLabel(this, "Label1", ByLanguage("Inomhustemperatur", "Indoor temperature"));
  PlaceTwips(indoor, 120, kTransRowTop - kTransRowHeight, 3600, 285);
  Temp = NamedControl(new QLineEdit(QStringLiteral("20"), this), "Temp");
  PlaceTwips(Temp, 3840, kTransRowTop - kTransRowHeight - 30, 900, 315);
  // Box 3 holds a temperature and box 4 a conductance, so the two equal design values are in
  // different units.
  const char* designUA[] = {"0", "0", "0", "8", "8"};
  for (int i = 0; i < 6; ++i) {
    const double top = kTransRowTop + kTransRowHeight * i;
    Label2[i] = NamedControl(new QLabel(QString::fromUtf8(labels[i]), this), "Label2", i, i == 5 ? kTransSumText : 0);
    PlaceTwips(Label2[i], 120, top, 3600, 285);
    Sort[i] = NamedControl(new QLabel(QString::fromUtf8(units[i]), this), "Sort", i);
    PlaceTwips(Sort[i], 4800, i == 0 ? kTransRowTop - kTransRowHeight : kTransRowTop + kTransRowHeight * (i - 1), 600,
               285);
    // Row 5 is the sum: it has a caption and results but no box, and UA has no element 5.
    if (i < 5) {
      UA[i] = NamedControl(new QLineEdit(QString::fromUtf8(designUA[i]), this), "UA", i);
      PlaceTwips(UA[i], 3840, top - 30, 900, 315);
    }
  }
  // Result columns: day (element 1), night (2), total (0).
  const char* heads[] = {"Dag", "Natt", "Totalt"};
  const int headTexts[] = {kTransDayText, kTransNightText, kTransTotalText};
  const int elementOfColumn[] = {1, 2, 0};
  // Row labels beside the conductance they show: UAd is box 1, UAu box 0, UAf box 2, UAl box 4.
  QLabel** rows[] = {Trans_1, Trans_2, Trans_3, Trans_4, Trans_s};
  const char* rowNames[] = {"Trans_1", "Trans_2", "Trans_3", "Trans_4", "Trans_s"};
  // The top follows this table, not r: Trans_1 goes to 600 + 360 * 1 = 960 and Trans_2 above it to
  // 600. Row 3, the slab temperature, gets no result, and the sums stand at 2400.
  const int besideRow[] = {1, 0, 2, 4, 5};
  for (int col = 0; col < 3; ++col) {
    const double left = 5520 + 1740 * col;
    head[col] = NamedControl(new QLabel(QString::fromUtf8(heads[col]), this), "head", col, headTexts[col]);
    PlaceTwips(head[col], left, kTransRowTop - kTransRowHeight, 1680, 285);
    // The label is placed by column but named and stored by element, so column 0 at the left fills
    // element 1, the day.
    const int e = elementOfColumn[col];
    for (int r = 0; r < 5; ++r) {
      // rows holds pointers to the member arrays, so this assignment fills Trans_1 to Trans_s
      // themselves.
      rows[r][e] = NamedControl(new QLabel(QStringLiteral("0"), this), rowNames[r], e);
      PlaceTwips(rows[r][e], left, kTransRowTop + kTransRowHeight * besideRow[r], 1680, 285);
    }
  }
  ADV = NamedControl(new QCheckBox(QString::fromUtf8("Använd data från qn7"), this), "ADV", -1, kTransUseProjectText);
  PlaceTwips(ADV, 120, 2940, 4200, 315);
  Calc = MakeButton(this, "Calc", "Beräkna", -1, kTransCalcText);
  PlaceTwips(Calc, 9000, 3360, 1560, 420);

  // Only the button uses the default tell = true; the connections below pass false, so a
  // half-typed number does not bring up a message at each key.
  connect(Calc, &QPushButton::clicked, this, [this] { TransSafe([this] { Calc_Click(); }); });
  connect(ADV, &QCheckBox::clicked, this, [this] { TransSafe([this] { ADV_Click(); }); });
  connect(Temp, &QLineEdit::textChanged, this, [this] { TransSafe([this] { Calc_Click(false); }); });
  for (QLineEdit* box : UA)
    connect(box, &QLineEdit::textChanged, this, [this] { TransSafe([this] { Calc_Click(false); }); });
  RegisterWindow(this);
  TranslateForm(this);
  // After TranslateForm, because TypedBoxes takes the names of the boxes from the captions as they
  // read at that moment.
  RefuseWhenLeft(this, TypedBoxes());
  TransSafe([this] { Form_Load(); });
}

TransForm::~TransForm() { WindowRegistry::Instance().Unregister(this); }

TransForm* TransForm::ShowModeless() { return ShowSingleWindow<TransForm>(kTransFormName, MainWindow()); }

void TransForm::Form_Load() {
  // Every box's change recomputes, as typing does.
  const auto texts = ProjectTransmissionTexts();
  // Each changed text recomputes with the boxes not yet reached still at their design values; the
  // last change leaves the figures that count. Temp is not loaded and keeps its 20.
  const int order[] = {1, 0, 2, 3, 4};
  for (int i : order) UA[i]->setText(QString::fromStdString(texts[i]));
}

std::vector<RangedBox> TransForm::TypedBoxes() const {
  // Named as the rows are captioned; box 3 is the temperature under the slab.
  const auto name = [](const QLabel* label) { return label->text().toStdString(); };
  // This caption is not kept in a member and is found by the object name given in the constructor.
  // The two names must stay equal, since the pointer is used without a null test.
  std::vector<RangedBox> boxes{{Temp, RangedField::IndoorTemperature, name(findChild<QLabel*>("Label1"))}};
  for (int i = 0; i < 5; ++i)
    boxes.emplace_back(UA[i], i == 3 ? RangedField::GroundTemperature : RangedField::Conductance, name(Label2[i]));
  return boxes;
}

void TransForm::Calc_Click(bool tell) {
  // Filled by one of the two calculations below; when shown ends false its content is not read.
  TransmissionSummaryTable t;
  bool shown = true;
  // Tested first, so with project data the hidden boxes are neither checked nor read, whatever
  // they hold.
  if (ADV->isChecked()) {
    shown = CalcProjectTransmissionSummary(t);
  } else if (tell ? !BoxesInRange(this, TypedBoxes(), {}, PassedText::AsTyped) : !BoxesQuietlyInRange(TypedBoxes())) {
    shown = false;
  } else {
    // Reached only when the boxes have passed the check. The boxes do not map one to one to
    // conductances: UA[3] goes to groundTemp, and the leakage comes from UA[4].
    TransmissionTyped typed;
    typed.indoorTemp = TransNumber(Temp);
    typed.uaUndamped = TransNumber(UA[0]);
    typed.uaDamped = TransNumber(UA[1]);
    typed.uaFixed = TransNumber(UA[2]);
    typed.groundTemp = TransNumber(UA[3]);
    typed.uaLeakage = TransNumber(UA[4]);
    t = CalcTransmissionSummary(typed);
  }
  QLabel** rows[] = {Trans_1, Trans_2, Trans_3, Trans_4};
  // c counts elements, not screen columns: 0 total, 1 day, 2 night, as in the label arrays.
  for (int c = 0; c < 3; ++c) {
    // Without a floor area there is nothing per m² to show.
    for (int r = 0; r < 4; ++r)
      rows[r][c]->setText(shown ? TransResult(t.Row(c, r), ByLanguage(" kWh/m².år", " kWh/m².year")) : QStringLiteral("-"));
    Trans_s[c]->setText(shown ? TransResult(t.Sum(c), " kWh/m2") : QStringLiteral("-"));
  }
}

void TransForm::ADV_Click() {
  // clicked comes after the box has changed state, so this is already the new choice.
  const bool typed = !ADV->isChecked();
  Temp->setVisible(typed);
  // Captions stay visible, because they also name the result rows beside them; only the boxes and
  // their units go.
  for (QLineEdit* box : UA) box->setVisible(typed);
  for (QLabel* unit : Sort) unit->setVisible(typed);
  // Quiet, so going back to typed data over a box out of range shows "-" without a message.
  Calc_Click(false);
}

}  // namespace qn7::gui

#include "moc_trans_form.cpp"
