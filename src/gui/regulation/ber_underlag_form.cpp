/*
 * Shows the calculation basis in a list that is filled once, when the window is constructed.
 * ShowModeless brings an open window forward or makes a new one under the main window.
 */
#include "gui/regulation/ber_underlag_form.h"

#include <QListWidget>
#include <QPushButton>
#include <exception>

#include "dialogs/regulation/calculation_basis.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

BerUnderlagForm::BerUnderlagForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(kCalculationBasisFormName));
  setWindowTitle(TextByLanguage("Beräkningsunderlag", "Calculation basis"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  CommandCancel = new QPushButton(TextByLanguage("Avbryt", "Cancel"), this);
  CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
  CommandCancel->setAutoDefault(false);
  PlaceTwips(CommandCancel, 360, 120, 975, 375);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  PlaceTwips(List1, 120, 600, 9855, 7860);
  PlaceTwips(this, 0, 0, 10140, 8640);
  connect(CommandCancel, &QPushButton::clicked, this, &QDialog::close);

  RegisterWindow(this);
  // Must follow the creation and naming of the widgets, since the logic reaches them through the
  // form access.
  Form_Load();
}

BerUnderlagForm* BerUnderlagForm::ShowModeless() {
  return ShowSingleWindow<BerUnderlagForm>(kCalculationBasisFormName, MainWindow());
}

// The form access serves this one load, so a local is enough. An exception is reported here and
// does not leave the constructor, so the window still opens, with whatever was listed before the
// failure.
void BerUnderlagForm::Form_Load() {
  try {
    QtFormAccess form(this);
    BerUnderlagForm_Load(form);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace qn7::gui

#include "moc_ber_underlag_form.cpp"
