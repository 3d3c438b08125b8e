#pragma once
// The climate download window (dialogs/climate/climate_download_dialog.h), not modal, opened by
// the test-year site window's "Ladda ner klimat". Its texts are fixed Swedish ones.
#include <QDialog>

#include <memory>

#include "dialogs/climate/climate_download_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace qn7::gui {

class QtFormAccess;

class DownloadClimateForm : public QDialog {
  Q_OBJECT

 public:
  explicit DownloadClimateForm(QWidget* parent = nullptr);
  ~DownloadClimateForm() override;

  static DownloadClimateForm* Loaded();
  static DownloadClimateForm* ShowModeless();

  QCheckBox* Check1[kDownloadYears] = {};
  QLabel* Label1 = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  DownloadClimateDialog& logic() { return logic_; }

 private:
  DownloadClimateDialog logic_;
  std::unique_ptr<QtFormAccess> form_;
};

// Connects the test-year site window's download button to this window.
void InstallClimateDownloadLink();

}  // namespace qn7::gui
