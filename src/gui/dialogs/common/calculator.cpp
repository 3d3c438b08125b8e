/*
 * Offers two calculators in one window: a keypad that feeds entries to tape_, and a free
 * expression in MyData that is evaluated as it is typed. Both write to the same Result labels, so
 * these show whichever wrote last. Key entries are kept as text in Data and pass through
 * NormaliseCalculatorEntry at each change. Errors from the keypad open a message box, while those
 * from the expression appear in MyRes.
 */
#include "gui/dialogs/common/calculator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "runtime/runtime_error.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"

namespace qn7::gui {

Calculator::Calculator(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Calculator"));
  setWindowTitle(TextByLanguage("Miniräknare", "Calculator"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);

  Data = NamedControl(new QLineEdit(QStringLiteral("0"), this), "Data");
  Data->setAlignment(Qt::AlignRight);
  layout->addWidget(Data);
  auto* keys = new QGridLayout;
  // The digits as on a keypad: 7 8 9 over 4 5 6 over 1 2 3, then 0 beside the point and the sign.
  for (int d = 0; d <= 9; ++d) {
    Digit[static_cast<std::size_t>(d)] = NamedControl(new QPushButton(QString::number(d), this), "Digit", d);
    // Integer division turns a digit into its place: 7 gives row 2 - 6/3 = 0 and column 0, 5 gives
    // row 1 and column 1, 3 gives row 2 and column 2. Zero is set apart because the formula holds
    // from 1 on.
    const int row = d == 0 ? 3 : 2 - (d - 1) / 3;
    const int column = d == 0 ? 0 : (d - 1) % 3;
    keys->addWidget(Digit[static_cast<std::size_t>(d)], row, column);
    connect(Digit[static_cast<std::size_t>(d)], &QPushButton::clicked, this, [this, d] { Append(QString::number(d)); });
  }
  Sign = NamedControl(new QPushButton(QStringLiteral("."), this), "Sign");
  keys->addWidget(Sign, 3, 1);
  connect(Sign, &QPushButton::clicked, this, [this] { Append(QStringLiteral(".")); });
  chac = NamedControl(new QPushButton(QStringLiteral("+/-"), this), "chac");
  keys->addWidget(chac, 3, 2);
  connect(chac, &QPushButton::clicked, this, &Calculator::chac_Click);
  const char* const operators[] = {"+", "-", "*", "/", "="};
  for (int k = 0; k < 5; ++k) {
    coms[static_cast<std::size_t>(k)] =
        NamedControl(new QPushButton(QString::fromLatin1(operators[k]), this), "coms", k);
    // The four operators fill column 3 from row 0 to 3; "=" (k = 4) goes beside "/" in column 4.
    // The number k is also what tape_ gets as its key.
    keys->addWidget(coms[static_cast<std::size_t>(k)], k < 4 ? k : 3, k < 4 ? 3 : 4);
    connect(coms[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] { coms_Click(k); });
  }
  Reset = NamedControl(new QPushButton(TextByLanguage("Nollställ", "Reset"), this), "Reset");
  keys->addWidget(Reset, 0, 4);
  connect(Reset, &QPushButton::clicked, this, &Calculator::Reset_Click);
  layout->addLayout(keys);

  for (int i = 0; i < KeyCalculator::kLines; ++i) {
    auto* line = NamedControl(new QLabel(this), "Result", i);
    // Room for 48 letters from the start, so that the window need not widen as results of ordinary
    // length appear.
    line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    Result[static_cast<std::size_t>(i)] = line;
    layout->addWidget(line);
  }
  // The starting "0" is set before textChanged is connected, so nothing is evaluated yet and MyRes
  // begins empty.
  MyData = NamedControl(new QLineEdit(QStringLiteral("0"), this), "MyData");
  layout->addWidget(MyData);
  MyRes = NamedControl(new QLineEdit(this), "MyRes");
  layout->addWidget(MyRes);
  connect(MyData, &QLineEdit::textChanged, this, &Calculator::MyData_Change);
  RegisterWindow(this);
}

// The joined text goes to the normaliser as it is: pressing 7 at the start passes "07".
void Calculator::Append(const QString& text) {
  Data->setText(QString::fromStdString(NormaliseCalculatorEntry((Data->text() + text).toStdString())));
}

// Changes the sign by putting a minus in front and leaving the rest to the normaliser. From "5" it
// gets "-5", and from "-5" it gets "--5".
void Calculator::chac_Click() {
  Data->setText(QString::fromStdString(NormaliseCalculatorEntry("-" + Data->text().toStdString())));
}

void Calculator::coms_Click(int k) {
  try {
    tape_.Press(k, Data->text().toStdString());
  } catch (const RuntimeError& e) {
    // The entry stays for the user to mend; the tape is as it was.
    MsgBox(e.Description(), vbOKOnly + vbExclamation, "calculator");
    // Leaving here skips the reset to "0" below, which is what keeps the entry in the box.
    return;
  }
  ShowTape();
  Data->setText(QStringLiteral("0"));
}

// Empties the tape and all result labels; the entry in Data and the expression in MyData stay.
void Calculator::Reset_Click() {
  tape_.Reset();
  for (QLabel* line : Result) line->clear();
}

// Writes as many labels as the tape has lines, so LineCount() must not exceed
// KeyCalculator::kLines, the number of labels made.
void Calculator::ShowTape() {
  for (int i = 0; i < tape_.LineCount(); ++i)
    Result[static_cast<std::size_t>(i)]->setText(QString::fromStdString(tape_.Line(i)));
}

// Runs at each change of the text. The part lines are written by index, so there may be no more of
// them than Result has labels. If the split fails, the labels keep their earlier text and only
// MyRes changes.
void Calculator::MyData_Change() {
  try {
    const ExpressionParts parts = SplitCalculatorExpression(MyData->text().toStdString());
    MyRes->setText(QString::fromStdString(parts.topLevel));
    const auto lines = CalculatorPartLines(parts);
    for (std::size_t i = 0; i < lines.size(); ++i) Result[i]->setText(QString::fromStdString(lines[i]));
  } catch (const RuntimeError& e) {
    // A number too large while typing: the message where the result would stand, no box.
    MyRes->setText(QString::fromStdString(e.Description()));
  }
}

}  // namespace qn7::gui

#include "moc_calculator.cpp"
