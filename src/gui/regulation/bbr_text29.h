#pragma once
// The window BBRText29 ("Specifik energianvändning"): the result sheet of the regulation versions
// from 29 on, with the heating detail that opens when the mouse comes over the weighted heating.
// One program-wide instance, shown without being modal; it fills the sheet when it loads and each
// time it comes to the front. Its logic is Qt-free (dialogs/regulation/primary_energy_sheet.h).
#include <QDialog>
#include <memory>

#include "gui/platform/qt_form_access.h"

namespace qn7 {
class RequirementSheetSource;
}

namespace qn7::gui {

class BBRText29 : public QDialog {
  Q_OBJECT

 public:
  explicit BBRText29(QWidget* parent = nullptr);
  ~BBRText29() override;

  // The open sheet, or a new one; shown without being modal and brought to the front.
  static BBRText29* ShowModeless();
  // The open sheet; nullptr while it is not loaded.
  static BBRText29* Loaded();

  QtFormAccess& form() { return *form_; }
  // Fills every figure anew from the data object picked at load (the options dialog calls it).
  Q_INVOKABLE void FillData();
  // The heating detail over the sheet.
  void Show_Detalij_1();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Build();
  void Form_Load();
  void Form_Activate();
  template <class Handler>
  void Run(Handler handler);

  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<RequirementSheetSource> source_;
  QWidget* weightedHeating_ = nullptr;
  QWidget* sheet_ = nullptr;
  bool loaded_ = false;
  bool skipNextActivation_ = false;
};

}  // namespace qn7::gui
