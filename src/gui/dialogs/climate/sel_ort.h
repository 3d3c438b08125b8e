#pragma once
// The site selection windows: sel_ort with the maps of Sweden and Estonia, and the list-only
// sel_ort_int with the climate temperature correction (dialogs/climate/site_selection_dialog.h).
// Both are modal; the main menu's "Äldre klimatfiler" opens one of them by the setting
// ClimatInputMode, and each switches to the other.
#include <QDialog>

#include <memory>

#include "dialogs/climate/site_selection_dialog.h"
#include "runtime/function_ref.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class SiteWindowBase : public QDialog {
  Q_OBJECT

 public:
  ~SiteWindowBase() override;

  SiteSelectionDialog& logic() { return logic_; }
  QtFormAccess& form() { return *form_; }

  QCheckBox* Läge = nullptr;
  QLineEdit* Ort = nullptr;
  QListWidget* Ortlista = nullptr;
  QGroupBox* VOrtF = nullptr;
  QLabel* OrtNamnet = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* IdNr = nullptr;
  QLineEdit* Text2 = nullptr;
  QLineEdit* latb = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* longb = nullptr;
  QLabel* templ = nullptr;
  QLineEdit* tempb = nullptr;
  QLabel* beslrivb = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* ask[2] = {};
  QCheckBox* BBRZon = nullptr;

 protected:
  SiteWindowBase(const char* name, bool listOnly, QWidget* parent);
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The selected site's frame and the list with its heading, for the window's own layout.
  QGroupBox* BuildFrame();
  void ConnectCommon();
  void Run(FunctionRef<void()> handler);
  void Finish();
  // Whether the window's typed numbers are in their ranges before OK reads them; a refused box
  // is named and selected.
  virtual bool TypedInRange() { return true; }

  SiteSelectionDialog logic_;
  std::unique_ptr<QtFormAccess> form_;
  bool loaded_ = false;
};

class sel_ort : public SiteWindowBase {
  Q_OBJECT

 public:
  explicit sel_ort(QWidget* parent = nullptr);
  static sel_ort* Loaded();
  // Opens the window modally; returns when it has closed.
  static void ShowModal();

  QStackedWidget* mapStack = nullptr;
  CanvasWidget* Karta = nullptr;
  QFrame* Picture2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* MyLo = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* myLa = nullptr;
  QFrame* STrag = nullptr;
  CanvasWidget* Estonia = nullptr;
  QPushButton* nompa = nullptr;

  void Redraw(bool marker);
  void Map_MouseDown(double x, double y);
  void Map_MouseMove(bool estonia, double x, double y);

 private:
  void Build();
};

class sel_ort_int : public SiteWindowBase {
  Q_OBJECT

 public:
  explicit sel_ort_int(QWidget* parent = nullptr);
  static void ShowModal();

  QPushButton* Wievmap = nullptr;
  QCheckBox* Specialeclimate = nullptr;
  QLineEdit* SpecialeclimateVal = nullptr;

 protected:
  bool TypedInRange() override;

 private:
  void Build();
};

// The main menu's "Äldre klimatfiler" (by ClimatInputMode).
void RegisterSiteSelectionMenuCommand();

}  // namespace qn7::gui
