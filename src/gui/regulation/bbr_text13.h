#pragma once
// The window BBRText13 ("Specifik energianvändning"): the result sheet of the regulation versions
// before 25. One program-wide instance, shown without being modal; each time it comes to the
// front it runs the project's check and fills the sheet. Its logic is Qt-free
// (dialogs/regulation/energy_use_sheet.h).
#include <QDialog>
#include <memory>

#include "gui/platform/qt_form_access.h"

namespace qn7::gui {

class BBRText13 : public QDialog {
  Q_OBJECT

 public:
  explicit BBRText13(QWidget* parent = nullptr);
  ~BBRText13() override;

  // The open sheet, or a new one; shown without being modal and brought to the front.
  static BBRText13* ShowModeless();
  // The open sheet; nullptr while it is not loaded.
  static BBRText13* Loaded();

  QtFormAccess& form() { return *form_; }
  // Loads again: the scroll range, the translation, the check run and every label filled (the
  // settings window calls it after its OK).
  Q_INVOKABLE void Form_Load();
  // Fills every label from the check as it stands.
  Q_INVOKABLE void FillData();

 protected:
  bool event(QEvent* e) override;

 private:
  void Build();
  void Form_Activate();
  void ShowSetting_Click();

  std::unique_ptr<QtFormAccess> form_;
  bool loaded_ = false;
  bool skipNextActivation_ = false;
};

}  // namespace qn7::gui
