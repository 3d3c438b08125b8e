#pragma once
// The settings-file choice asked at start, before any language file is read (so it is not
// translated): which of two folders' settings files the program is to use, and whether to ask
// again. A choice answers its index and leaves the window to the start-up, which takes it away.
#include <QWidget>

#include <array>
#include <string>

#include "settings/ini_fileselector.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace qn7::gui {

class IniFileselector : public QWidget {
  Q_OBJECT

 public:
  explicit IniFileselector(QWidget* parent = nullptr);

  // Fills the window, shows it without blocking and runs the events until a choice is made.
  static IniFileselectorAnswer Ask(const IniFileselectorRequest& request);
  // The window while it asks; nullptr otherwise.
  static IniFileselector* Loaded();

  std::array<QLabel*, 4> Info{};
  std::array<QPushButton*, 3> Chois{};
  QCheckBox* Force = nullptr;

  // "0", "1" or "2" after a choice; empty until then.
  std::string StatusString;

 protected:
  // Closed without a choice, the window answers the registered folder's file, as the start-up
  // does when no window can be asked.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Chois_Click(int index);
};

// The window the settings start-up asks.
void InstallIniFileselector();

}  // namespace qn7::gui
