#include "gui/dialogs/common/file_id_show.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/common/small_tool_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace file_id_show_parts {

QLineEdit* ShowingBox(const char* name, QWidget* parent) {
  auto* box = NamedControl(new QLineEdit(parent), name);
  box->setReadOnly(true);
  return box;
}

}  // namespace file_id_show_parts

FileIDShow::FileIDShow(QWidget* parent) : QDialog(parent) {
  using namespace file_id_show_parts;
  setObjectName(QStringLiteral("FileIDShow"));
  setWindowTitle(QString::fromUtf8("Användare"));
  setProperty("Tag", QStringLiteral("3585"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  SimuleringsidLabel = MakeLabel(this, "SimuleringsidLabel", "Simuleringsid", 3586);
  SimuleringsidText = ShowingBox("SimuleringsidText", this);
  top->addWidget(SimuleringsidLabel, 0, 0);
  top->addWidget(SimuleringsidText, 0, 1);
  layout->addLayout(top);

  Frame1 = NamedControl(new QGroupBox(this), "Frame1");
  auto* rows = new QGridLayout(Frame1);
  FilNameLabel = MakeLabel(Frame1, "FilNameLabel", "Datafilens namn", 3590);
  FilNameText = ShowingBox("FilNameText", Frame1);
  // Room for a project path of some depth.
  FilNameText->setMinimumWidth(FilNameText->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
  FilDatumLabel = MakeLabel(Frame1, "FilDatumLabel", "Datafilens datum", 3592);
  FilDatumText = ShowingBox("FilDatumText", Frame1);
  ProgVersionLabel = MakeLabel(Frame1, "ProgVersionLabel", "", 3591);
  ProgVersionText = ShowingBox("ProgVersionText", Frame1);
  rows->addWidget(FilNameLabel, 0, 0);
  rows->addWidget(FilNameText, 0, 1);
  rows->addWidget(FilDatumLabel, 1, 0);
  rows->addWidget(FilDatumText, 1, 1);
  rows->addWidget(ProgVersionLabel, 2, 0);
  rows->addWidget(ProgVersionText, 2, 1);
  layout->addWidget(Frame1);

  Cancel = new QPushButton(QString::fromUtf8("Dölj"), this);
  Cancel->setObjectName(QStringLiteral("Cancel"));
  Cancel->setProperty("Tag", QStringLiteral("3603"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

  RegisterWindow(this);
  Form_Load();
}

void FileIDShow::Form_Load() {
  RegisterFileIDShowTexts();
  TranslateForm(this);
  Frame1->setTitle(QString());
  QtFormAccess form(this);
  FileIDShow_Fill(form);
  adjustSize();
}

void FileIDShow::ShowModal() {
  FileIDShow window(MainWindow());
  window.exec();
}

}  // namespace qn7::gui

#include "moc_file_id_show.cpp"
