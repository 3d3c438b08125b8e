#pragma once
// The added climate file window Sel_ort_Added (dialogs/climate/added_climate_dialog.h): one
// instance, not modal, opened by the developer test window's "Egen klimatfil". Its texts are
// fixed Swedish ones.
#include <QDialog>

#include <functional>
#include <memory>

#include "dialogs/climate/added_climate_dialog.h"
#include "runtime/function_ref.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qn7::gui {

class QtFormAccess;

class Sel_ort_Added : public QDialog {
  Q_OBJECT

 public:
  explicit Sel_ort_Added(QWidget* parent = nullptr);
  ~Sel_ort_Added() override;

  static Sel_ort_Added* Loaded();
  static Sel_ort_Added* ShowModeless();

  QRadioButton* Source_Option[2] = {};
  QLabel* Dir_Label = nullptr;
  QLineEdit* Dir_TextBox = nullptr;
  QPushButton* SelectDirectory = nullptr;
  QLabel* Filer_Label = nullptr;
  QListWidget* Filer_ListBox = nullptr;
  QLineEdit* Filename_Full = nullptr;
  QTimer* Timer = nullptr;
  QGroupBox* TypeOfFile_Frame = nullptr;
  QRadioButton* DataType_Option[2] = {};
  QLabel* Label3 = nullptr;
  QLineEdit* Lat_TextBox = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Long_TextBox = nullptr;
  QLineEdit* RefSite_TextBox = nullptr;
  QPushButton* FetchRef = nullptr;
  QFrame* FetchStandardRef = nullptr;
  QListWidget* FetchStandardRef_List = nullptr;
  QPushButton* FetchStandardRef_Ok = nullptr;
  QPushButton* FetchStandardRef_Cancel = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Command1 = nullptr;

  // The pointer over the file list at height y (list pixels): the row's full name shown.
  void Filer_ListBox_MouseMove(int y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void Run(FunctionRef<void()> handler);

  AddedClimateDialog logic_;
  std::unique_ptr<QtFormAccess> form_;
  bool loaded_ = false;
};

}  // namespace qn7::gui
