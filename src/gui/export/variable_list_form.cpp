#include "gui/export/variable_list_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/menu_commands.h"
#include "export/variable_list.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "settings/form_translation.h"

namespace qn7::gui {

namespace {

void VariableListCaption(QObject* control, const char* swedish, const char* english) {
  SetCaptionByLanguage(control, swedish, english);
}

}  // namespace

Export::Export(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Export"));
  setWindowTitle(QStringLiteral("Export fil"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* grid = new QGridLayout;
  std::array<std::array<QLabel*, 5>*, 7> columns = {&l1, &l2, &L3, &L4, &L5, &L6, &L7};
  static constexpr const char* kNames[7] = {"l1", "l2", "L3", "L4", "L5", "L6", "L7"};
  for (int k = 0; k < 7; ++k) {
    for (int r = 0; r < 5; ++r) {
      QLabel* label = NamedControl(new QLabel(this), kNames[k], r);
      label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11);
      if (r == 0 && k == 0) label->setWordWrap(true);  // the corner; a name stays on one line
      (*columns[static_cast<std::size_t>(k)])[static_cast<std::size_t>(r)] = label;
      grid->addWidget(label, r, k);
    }
  }
  VS = NamedControl(new QScrollBar(Qt::Vertical, this), "VS");
  VS->setRange(-50, 46);
  VS->setValue(0);
  HS = NamedControl(new QScrollBar(Qt::Horizontal, this), "HS");
  HS->setRange(1, 35);
  HS->setValue(1);
  grid->addWidget(VS, 1, 7, 4, 1);
  grid->addWidget(HS, 5, 1, 1, 6);

  File = MakeButton(this, "File", "&Till fil");
  COPY = MakeButton(this, "COPY", "&Kopiera");
  ok = MakeButton(this, "ok", "&OK", -1, 596);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(File);
  buttons->addWidget(COPY);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons);

  connect(VS, &QScrollBar::valueChanged, this, [this] { Grid(); });
  connect(HS, &QScrollBar::valueChanged, this, [this] { Grid(); });
  connect(File, &QPushButton::clicked, this, [] { SaveVariableListFile(); });
  // "&Kopiera" has no action of its own.
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
  Form_Load();
}

void Export::Form_Load() {
  TranslateForm(this);
  VariableListCaption(this, "Export fil", "Export file");
  VariableListCaption(File, "&Till fil", "To &file");
  VariableListCaption(COPY, "&Kopiera", "&Copy");
  QtFormAccess form(this);
  Export_Form_Load(form);
  adjustSize();
}

void Export::Grid() {
  QtFormAccess form(this);
  Export_Grid(form);
  // A column is as wide as its name: the names are language texts of any length.
  for (std::array<QLabel*, 5>* column : {&l2, &L3, &L4, &L5, &L6, &L7}) {
    QLabel* head = (*column)[0];
    const int name = head->fontMetrics().horizontalAdvance(head->text()) + 2 * head->margin() + 4;
    for (QLabel* label : *column) label->setMinimumWidth(std::max(name, head->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11));
  }
  resize(size().expandedTo(minimumSizeHint()));
}

Export* Export::ShowModeless() {
  auto* open = qobject_cast<Export*>(WindowRegistry::Instance().Find("Export"));
  if (open == nullptr) open = new Export(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

void RegisterVariableListMenuCommand() { RegisterMenuCommand("MNU_exportfil", [] { Export::ShowModeless(); }); }

}  // namespace qn7::gui

#include "moc_variable_list_form.cpp"
