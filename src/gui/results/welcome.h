#pragma once
// The welcome dialog Welcome, shown inside the main window: input mode, presentation mode and the
// option to keep the choice. Its logic is results/welcome/welcome_dialog.h.
#include <QWidget>

#include <memory>

#include "runtime/types.h"
#include "gui/platform/qt_form_access.h"

namespace qn7::gui {

class Welcome : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int GoOn READ GoOn)

 public:
  explicit Welcome(QWidget* parent = nullptr);
  ~Welcome() override;

  int GoOn() const;
  QtFormAccess& form() { return *form_; }
  Q_INVOKABLE void Form_Resize();

 private:
  void Run(void (*handler)(FormAccess&, Integer), int index);
  std::unique_ptr<QtFormAccess> form_;
};

// Loads the dialog in the main window's workspace (a window of its own without one); the loaded
// dialog when it is open.
Welcome* LoadWelcomeWindow();
void InstallWelcomeLinks();

}  // namespace qn7::gui
