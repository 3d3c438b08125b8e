#include "gui/dialogs/common/clean_reg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

constexpr CaptionPair kCleanRegEnglish[] = {
    {"Visa registret", "Show the registry"},
    {"Äldre versioner", "Older versions"},
    {"Ta bort från registret", "Remove from the registry"},
    {"Ikon för 'qn7' filer", "Icon of 'qn7' files"},
    {"ändra till detta ", "change to this "},
    {"Avbryt", "Cancel"},
};

}  // namespace

CleanReg::CleanReg(QWidget* parent) : QDialog(parent) {
  setObjectName("CleanReg");
  setWindowTitle(QString::fromUtf8("Visa registret"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  static constexpr const char* kRows[kCleanRegRows] = {"Äldre versioner", "Version 2007", "Version 2010",
                                                       "Version 2012", "Version 2013"};
  auto* grid = new QGridLayout;
  for (int row = 0; row < kCleanRegRows; ++row) {
    auto* box = NamedControl(new QCheckBox(QString::fromUtf8(kRows[row]), this), "Versiondata", row);
    // The boxes show what the registry holds; a click must not change that.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    Versiondata[static_cast<std::size_t>(row)] = box;
    QPushButton* button = MakeButton(this, "TakeAway", "Ta bort från registret", row);
    button->setVisible(false);
    TakeAway[static_cast<std::size_t>(row)] = button;
    grid->addWidget(box, row, 0);
    grid->addWidget(button, row, 1);
    connect(button, &QPushButton::clicked, this, [this, row] {
      QtFormAccess form(this);
      CleanReg_takeaway_Click(form, environment_, static_cast<Integer>(row));
    });
  }
  Std_icon_Label = NamedControl(new QLabel("Ikon för 'qn7' filer", this), "Std_icon_Label");
  Std_icon = NamedControl(new QLineEdit(this), "Std_icon");
  Std_icon->setMinimumWidth(320);
  SetNewValue = MakeButton(this, "SetNewValue", "ändra till detta ");
  Cancel = MakeButton(this, "Cancel", "Avbryt");

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(Std_icon_Label);
  auto* icon = new QHBoxLayout;
  icon->addWidget(Std_icon, 1);
  icon->addWidget(SetNewValue);
  layout->addLayout(icon);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);

  connect(SetNewValue, &QPushButton::clicked, this, [this] {
    QtFormAccess form(this);
    CleanReg_SetNewValue_Click(form, environment_);
  });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  ShowCaptionsInEnglish(this, kCleanRegEnglish);
  RegisterWindow(this);
  Form_Load();
}

CleanReg* CleanReg::ShowModeless() {
  auto* open = qobject_cast<CleanReg*>(WindowRegistry::Instance().Find("CleanReg"));
  if (open == nullptr) open = new CleanReg(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void CleanReg::Form_Load() {
  QtFormAccess form(this);
  CleanReg_Form_Load(form, environment_);
}

}  // namespace qn7::gui

#include "moc_clean_reg.cpp"
