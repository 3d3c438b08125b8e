#include "gui/dialogs/common/ini_fileselector_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "gui/app/start_dialog_wait.h"
#include "gui/dialogs/common/message_box_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "settings/settings_startup.h"

namespace qn7::gui {

using namespace message_box_parts;

namespace {
QPointer<IniFileselector> iniFileselectorAsking;
}  // namespace

IniFileselector::IniFileselector(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("IniFileselector");
  SizeTwips(this, 11205, 4485);
  static constexpr ControlRect kInfo[] = {
      {30, 165, 11130, 255}, {45, 510, 11130, 255}, {0, 1695, 11130, 255}, {30, 2805, 11130, 255}};
  static constexpr ControlRect kChois[] = {{750, 1065, 9420, 555}, {735, 2130, 9420, 555}, {705, 3165, 9420, 555}};
  static constexpr const char* kInfoDesign[] = {
      "There is some uncertenty about where the right program info is stored", "You have to selelect!", "", ""};
  for (int i = 0; i < 4; ++i) {
    QLabel* label = NamedControl(new QLabel(QString::fromUtf8(kInfoDesign[i]), this), "Info", i);
    label->setAlignment(Qt::AlignCenter);
    PlaceTwips(label, kInfo[i]);
    Info[static_cast<std::size_t>(i)] = label;
  }
  for (int i = 0; i < 3; ++i) {
    QPushButton* b = MakeButton(this, "Chois", "selection 1", i);
    b->setFont(BoldFont(8.25));
    PlaceTwips(b, kChois[i]);
    connect(b, &QPushButton::clicked, this, [this, i] { Chois_Click(i); });
    Chois[static_cast<std::size_t>(i)] = b;
  }
  Force = NamedControl(new QCheckBox("Dont Ask this anymore", this), "Force");
  PlaceTwips(Force, {2520, 3990, 5745, 375});
  RegisterWindow(this);
}

IniFileselector* IniFileselector::Loaded() { return iniFileselectorAsking.data(); }

void IniFileselector::Chois_Click(int index) {
  StatusString = std::to_string(index);
  settingsStartupState().DialogAnswered = 1;
}

void IniFileselector::closeEvent(QCloseEvent* event) {
  settingsStartupState().DialogAnswered = 1;
  event->accept();
}

IniFileselectorAnswer IniFileselector::Ask(const IniFileselectorRequest& request) {
  IniFileselector window;
  for (std::size_t i = 0; i < request.Info.size(); ++i) window.Info[i]->setText(QString::fromStdString(request.Info[i]));
  for (std::size_t i = 0; i < request.Chois.size(); ++i)
    window.Chois[i]->setText(QString::fromStdString(request.Chois[i]));
  window.Force->setText(QString::fromStdString(request.Force));
  settingsStartupState().DialogAnswered = 0;
  iniFileselectorAsking = &window;
  window.show();
  WaitForStartAnswer([&window] { return !window.StatusString.empty() || settingsStartupState().DialogAnswered == 1; });
  iniFileselectorAsking = nullptr;
  IniFileselectorAnswer answer;
  // Ended another way (the program closing): the registered folder's file, as without a window,
  // and the question stays for the next start.
  const bool chosen = !window.StatusString.empty();
  answer.StatusString = chosen ? window.StatusString : "0";
  answer.Force = chosen && window.Force->isChecked();
  window.hide();
  return answer;
}

void InstallIniFileselector() {
  setIniFileselectorProvider([](const IniFileselectorRequest& request) { return IniFileselector::Ask(request); });
}

}  // namespace qn7::gui

#include "moc_ini_fileselector_window.cpp"
