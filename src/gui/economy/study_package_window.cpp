/*
 * Shows the measure packages of a total analysis as tick boxes and puts the ticked ones in. The
 * window works on analys_, its own copy of the project's analysis, which Command1_Click can refill
 * from a file; Implement_Click hands that copy to ApplyMeasurePackage together with the ticks.
 * ListAnalysis ties boxes to packages by index and must run after each change of analys_.
 */
#include "gui/economy/study_package_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <string>

#include "app/menu_commands.h"
#include "economy/batch/study_package.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/economy/total_analys_class.h"
#include "platform/dialogs.h"
#include "settings/adress.h"
#include "settings/program_settings.h"

namespace qn7::gui {

namespace {

QString PackageText(const char* swedish, const char* english) { return TextByLanguage(swedish, english); }

}  // namespace

Set_totalmeasures::Set_totalmeasures(QWidget* parent) : QDialog(parent), analys_(std::make_unique<TotalAnalysClass>()) {
  setObjectName(kSetTotalmeasuresName);
  // The window is made with new and no parent, so closing is what frees it; a pointer from
  // ShowModeless must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(PackageText("Välj totalmetodens åtgärder", "Choose the measures of the total method"));
  auto* list = new QWidget;
  boxes_ = new QVBoxLayout(list);
  boxes_->addStretch(1);
  auto* scroll = NamedControl(new QScrollArea(this), "MeasureList");
  scroll->setWidgetResizable(true);
  scroll->setWidget(list);
  scroll->setMinimumSize(420, 300);
  Command1 = NamedControl(new QPushButton(PackageText("Välj åtgärdspaket", "Choose a package of measures"), this), "Command1");
  Implement = NamedControl(new QPushButton(PackageText("Lägg in åtgärderna", "Put the measures in"), this), "Implement");
  Cancel = NamedControl(new QPushButton(PackageText("Avbryt", "Cancel"), this), "Cancel", -1, 15);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Implement, Cancel}) buttons->addWidget(b);
  auto* top = new QVBoxLayout(this);
  top->addWidget(scroll, 1);
  top->addLayout(buttons);

  analys_->CopyOf(ProjectTotalAnalys());
  ListAnalysis();
  TranslateForm(this, "en");
  connect(Command1, &QPushButton::clicked, this, [this] { RunReported([this] { Command1_Click(); }); });
  connect(Implement, &QPushButton::clicked, this, [this] { RunReported([this] { Implement_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  RegisterWindow(this);
}

// Defined here, where TotalAnalysClass is a complete type, as the unique_ptr needs in order to
// delete it.
Set_totalmeasures::~Set_totalmeasures() = default;

Set_totalmeasures* Set_totalmeasures::ShowModeless() {
  if (auto* open = OpenWindow<Set_totalmeasures>(kSetTotalmeasuresName)) {
    open->raise();
    return open;
  }
  auto* w = new Set_totalmeasures;
  w->show();
  return w;
}

void Set_totalmeasures::ListAnalysis() {
  const std::vector<std::string> names = MeasurePackageNames(*analys_);
  // A box keeps its tick when the list changes under it.
  while (Check1.size() < names.size()) {
    auto* box = NamedControl(new QCheckBox(this), "Check1", static_cast<int>(Check1.size()));
    // The index equals the number of boxes so far, which puts the new box last but ahead of the
    // stretch that keeps the list at the top.
    boxes_->insertWidget(static_cast<int>(Check1.size()), box);
    Check1.push_back(box);
  }
  // Boxes are never removed, only hidden. Going from 5 packages to 3 hides boxes 3 and 4 with
  // their ticks, and listed_ = 3 keeps those ticks out of Implement_Click.
  for (std::size_t i = 0; i < Check1.size(); ++i) {
    if (i < names.size()) Check1[i]->setText(QString::fromStdString(MeasurePackageCaption(static_cast<Integer>(i + 1), names[i])));
    Check1[i]->setVisible(i < names.size());
  }
  listed_ = static_cast<int>(names.size());
}

void Set_totalmeasures::Command1_Click() {
  FileDialogRequest request;
  request.initialFolder = popt().Adress().Project().Dir;
  request.fileName = "*.tot";
  request.filter = "QN7 Totalmall (*.tot)|*.tot|Alla filer (*.*)|*.*";
  request.defaultExt = "tot";
  request.title = "Hämta Totalmall";
  request.flags = 4100;
  const FileDialogResult chosen = ShowOpen(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  const std::string path = chosen.fileName.string();
  // Comes before the read, so the chosen place is passed on even when the file cannot be read; the
  // list then stays as it was.
  popt().Adress().Project().SetDir(path);
  if (!ReadMeasurePackage(*analys_, path)) return;
  ListAnalysis();
}

void Set_totalmeasures::Implement_Click() {
  std::vector<bool> ticked(static_cast<std::size_t>(listed_));
  for (int i = 0; i < listed_; ++i) ticked[static_cast<std::size_t>(i)] = Check1[static_cast<std::size_t>(i)]->isChecked();
  ApplyMeasurePackage(*analys_, ticked);
  for (int i = 0; i < listed_; ++i) Check1[static_cast<std::size_t>(i)]->setStyleSheet(QStringLiteral("background-color: #00ff00;"));
  // Must stay last: with WA_DeleteOnClose it also sets off the deletion of the window.
  close();
}

}  // namespace qn7::gui

#include "moc_study_package_window.cpp"
