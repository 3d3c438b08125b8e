#pragma once
// The window BBRText25 ("Specifik energianvändning"): the requirement result sheet of the
// regulation versions 25 to 28. One program-wide instance, shown without being modal; it fills
// the sheet when it loads and each time it comes to the front. Its logic is Qt-free
// (dialogs/regulation/requirement_sheet.h).
#include <QDialog>
#include <QString>
#include <memory>

#include "gui/platform/qt_form_access.h"
#include "results/window/result_window_controls.h"

namespace qn7 {
class RequirementSheetSource;
}

namespace qn7::gui {

// A label of the sheet. Its caption may hold carriage returns between lines, as the sheet's
// texts do; they are shown as line breaks and read back as they were set. Its kind is "Label".
class SheetLabel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  explicit SheetLabel(const QString& text, QWidget* parent = nullptr);
  QString text() const { return text_; }
  void setText(const QString& text);
  void setAlignment(Qt::Alignment alignment);

 private:
  QString text_;
  class QLabel* shown_;
};

// Makes one designed control of a result sheet (labels as SheetLabel, buttons, the scroll bar,
// grey shapes, white picture boxes), named and placed for the form access.
QWidget* MakeSheetControl(const res::ControlDesign& c, QWidget* parent);
// Names a made control for the form access ("Index", the translation's "Tag"), gives it the
// design's tool tip and visibility and places it.
QWidget* NameAndPlaceSheetControl(QWidget* w, const res::ControlDesign& c);
// Paints the widget's background in the colour.
QWidget* SheetFilled(QWidget* w, const QColor& color);

class BBRText25 : public QDialog {
  Q_OBJECT

 public:
  explicit BBRText25(QWidget* parent = nullptr);
  ~BBRText25() override;

  // The open sheet, or a new one; shown without being modal and brought to the front.
  static BBRText25* ShowModeless();
  // The open sheet; nullptr while it is not loaded.
  static BBRText25* Loaded();

  QtFormAccess& form() { return *form_; }
  // Fills every label anew from the data object picked at load (the options dialog calls it).
  Q_INVOKABLE void FillData();

 protected:
  bool event(QEvent* e) override;

 private:
  void Build();
  void Form_Load();
  void Form_Activate();
  void VScroll1_Change();
  void CmdPrint_Click();
  void ShowSetting_Click();
  void BBRKrav_Click();
  void ViewInfo_BBR_Click();
  void ok_Click();

  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<RequirementSheetSource> source_;
  bool loaded_ = false;
  bool skipNextActivation_ = false;
};

// Registers the main window's command for the requirement sheet (MNUSpecEnergy).
void RegisterRegulationMenuCommands();
// The requirement sheet of the regulation version the project is checked against.
void ShowRequirementSheetOfProject();

}  // namespace qn7::gui
