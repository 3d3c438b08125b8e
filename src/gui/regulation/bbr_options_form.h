#pragma once
// The window "BBR beräkningens inställningar" (BBR_Options): the regulation check's settings.
// Not modal, one at a time; its logic is Qt-free (dialogs/regulation/bbr_options_dialog.h).
#include <QDialog>

#include <memory>

#include "dialogs/regulation/bbr_options_dialog.h"
#include "gui/platform/qt_form_access.h"

class QCloseEvent;

namespace qn7::gui {

class BBR_Options : public QDialog {
  Q_OBJECT

 public:
  explicit BBR_Options(QWidget* parent = nullptr);
  ~BBR_Options() override;

  // The open window brought to the front, or a new one filled from the project's check;
  // nullptr when it could not load (the error has been shown).
  static BBR_Options* ShowModeless();

  QtFormAccess& form() { return *form_; }
  BBR_Options_Dialog& logic() { return logic_; }
  bool Loaded() const { return loaded_; }

  // The shown boxes each a number in its range; otherwise the first one outside it is named.
  bool TypedInRange();
  void Ok_Button_Click();
  void Cancel_Button_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  // Runs a handler; an error is reported, not thrown into the event loop.
  template <class F>
  void Run(F&& f);

  std::unique_ptr<QtFormAccess> form_;
  BBR_Options_Dialog logic_;
  bool loaded_ = false;
  bool closing_ = false;
};

}  // namespace qn7::gui
