#pragma once
// The window "BBR krav för BBR25" (BBR_Krav): the requirements of the regulation version per
// building type, with the requirement value for the user's inputs. Shown without owner and not
// modal; its logic is Qt-free (dialogs/regulation/bbr_krav_dialog.h). Nothing is stored.
#include <QDialog>

#include <array>
#include <memory>

#include "dialogs/regulation/bbr_krav_dialog.h"
#include "gui/platform/qt_form_access.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace qn7::gui {

class BBR_Krav_Form : public QDialog {
  Q_OBJECT

 public:
  explicit BBR_Krav_Form(QWidget* parent = nullptr);
  ~BBR_Krav_Form() override;

  // Shows the window, loading it when it is not open; an open one is brought forward. nullptr
  // when it could not load (the error has been shown).
  static BBR_Krav_Form* ShowModeless();

  QtFormAccess& form() { return *form_; }
  bool Loaded() const { return loaded_; }

  QLabel* Label1 = nullptr;
  QListWidget* Byggnadstyp_List = nullptr;
  QLabel* Label2 = nullptr;
  QListWidget* Krav_List = nullptr;
  std::array<QLabel*, 2> Label6{};
  QLabel* Label5 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  std::array<QLabel*, 4> Label7{};
  std::array<QLineEdit*, 4> Text1{};
  QLabel* Label8 = nullptr;

 private:
  void Build();
  // Shows the logic's carriage returns as line breaks.
  void BreakLines();
  // Runs a step of the logic; an error is reported and the window stays.
  template <class F>
  void Run(F&& step);

  std::unique_ptr<QtFormAccess> form_;
  BBR_Krav_Dialog logic_;
  bool loaded_ = false;
};

}  // namespace qn7::gui
