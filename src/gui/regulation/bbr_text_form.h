#pragma once
// The window "BBR 2006:12" (BBR): pages of five passages of the regulations' energy chapter, one
// at a time, chosen from a list, with a scroll bar when a page reaches below the window. Not
// modal; its logic is Qt-free (dialogs/regulation/bbr_text_viewer.h).
#include <QDialog>

#include <array>
#include <memory>

#include "dialogs/regulation/bbr_text_viewer.h"
#include "gui/platform/qt_form_access.h"

class QComboBox;
class QLabel;
class QScrollBar;

namespace qn7::gui {

class BBR_Form : public QDialog {
  Q_OBJECT

 public:
  explicit BBR_Form(QWidget* parent = nullptr);
  ~BBR_Form() override;

  QtFormAccess& form() { return *form_; }
  BBR_Viewer& logic() { return logic_; }

  QWidget* Head = nullptr;
  QLabel* Image1 = nullptr;
  QComboBox* SelText = nullptr;
  std::array<QLabel*, kBbrPassages> TextImage{};
  QScrollBar* ScrollPic = nullptr;

 private:
  void Build();
  void Guarded(void (BBR_Viewer::*handler)(FormAccess&));

  std::unique_ptr<QtFormAccess> form_;
  BBR_Viewer logic_;
  bool loaded_ = false;
};

// The construction summary's "bbr": shows the viewer, not modal; an open one comes to the front.
BBR_Form* ShowBbrTextViewer();

}  // namespace qn7::gui
