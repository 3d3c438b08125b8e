/*
 * Shows mean air flows in a modal window, as a table of three rows by three columns for the kind
 * chosen in a combo box. The constructor builds the controls, makes the form access and runs the
 * load through it; a later change of kind goes the same way to AverageFlow_TypeOfFlowS_Click. The
 * menu command reaches the window by ShowModal.
 */
#include "gui/dialogs/hvac/average_flow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "app/menu_commands.h"
#include "dialogs/hvac/average_flow_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace average_flow_texts {

constexpr int kCancelText = 15;
constexpr int kDayText = 4426;
constexpr int kNightText = 4427;
constexpr int kWeekdaysText = 4428;
constexpr int kHolidaysText = 4429;

}  // namespace average_flow_texts

AverageFlow::AverageFlow(QWidget* parent) : QDialog(parent) {
  using namespace average_flow_texts;
  setObjectName(kAverageFlowFormName);
  setWindowTitle(QString::fromUtf8("Medelflöde"));
  SetTextNumber(this, kAverageFlowCaptionText);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  auto* kindRow = new QHBoxLayout;
  TypeOfFlow = MakeLabel(this, "TypeOfFlow", "Typ av medelvärde", kAverageFlowKindLabelText);
  TypeOfFlowS = NamedControl(new QComboBox(this), "TypeOfFlowS");
  TypeOfFlowS->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  kindRow->addWidget(TypeOfFlow);
  kindRow->addWidget(TypeOfFlowS, 1);
  outer->addLayout(kindRow);

  auto* table = new QGridLayout;
  struct Heading {
    const char* caption;
    int text;
  };
  constexpr Heading kHeadings[6] = {{"Dagtid", kDayText},        {"Nattid", kNightText},
                                    {"Dygnsvärde", kAverageFlowWholeDayText}, {"Vardagar", kWeekdaysText},
                                    {"Helger", kHolidaysText},  {"Medel", kAverageFlowMeanRowText}};
  // 0 to 2 head the columns and 3 to 5 the rows; 6 to 8 are the units at the row ends, with text
  // number 0.
  for (int i = 0; i < 9; ++i) {
    Descr[i] = MakeLabel(this, "Descr", i < 6 ? kHeadings[i].caption : "l/s,m²", i < 6 ? kHeadings[i].text : 0);
    NameControl(Descr[i], "Descr", i, i < 6 ? kHeadings[i].text : 0);
  }
  for (int column = 0; column < 3; ++column) {
    Descr[column]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->addWidget(Descr[column], 0, column + 1);
  }
  for (int row = 0; row < 3; ++row) {
    table->addWidget(Descr[3 + row], row + 1, 0);
    for (int column = 0; column < 3; ++column) {
      // Row by row: night on holidays is row 1, column 1, so Value[4].
      const int i = 3 * row + column;
      Value[i] = MakeLabel(this, "Value", "0.0");
      NameControl(Value[i], "Value", i);
      Value[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Room for seven characters keeps the columns from shifting when another kind brings longer
      // numbers.
      Value[i]->setMinimumWidth(Value[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000,00")));
      table->addWidget(Value[i], row + 1, column + 1);
    }
    table->addWidget(Descr[6 + row], row + 1, 4);
  }
  table->setHorizontalSpacing(16);
  outer->addLayout(table);

  auto* buttons = new QHBoxLayout;
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, kCancelText);
  buttons->addStretch(1);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);

  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  // Must exist before the load below and before the combo box is connected, as both use it.
  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);
  // An error in the load is reported here and does not leave the constructor, so the window still
  // opens.
  try {
    TranslateForm(this);
    AverageFlow_Form_Load(*form_);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  // Connected after the load, which selects the first kind itself.
  connect(TypeOfFlowS, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The index is -1 when the list is emptied or has no selection; there is no kind to compute
    // then.
    if (index >= 0) TypeOfFlowS_Click();
  });
}

// Runs before the members and child widgets are destroyed, so the registry lets go of a window
// that is still whole.
AverageFlow::~AverageFlow() { WindowRegistry::Instance().Unregister(this); }

void AverageFlow::TypeOfFlowS_Click() {
  try {
    AverageFlow_TypeOfFlowS_Click(*form_);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void AverageFlow::ShowModal() {
  auto* window = OpenWindow<AverageFlow>(kAverageFlowFormName);
  if (window == nullptr) window = new AverageFlow(MainWindow());
  // Returns when the window is closed. WA_DeleteOnClose has deleted it by then, so the pointer
  // must not be used after this.
  window->exec();
}

// Ties the menu name to the window; it has to run before that command is chosen.
void RegisterAverageFlowMenuCommand() {
  RegisterMenuCommand("MNUAverageflow", [] { AverageFlow::ShowModal(); });
}

}  // namespace qn7::gui

#include "moc_average_flow.cpp"
