#pragma once
// The test-year site window sel_ort_sveby (dialogs/climate/sveby_site_dialog.h): one instance,
// not modal; the main menu's "ORT" opens it. Its map of the sites, the details frame, the name
// label under the pointer and the information picture about the 2015 test-year files.
#include <QDialog>

#include <functional>
#include <memory>

#include "dialogs/climate/sveby_site_dialog.h"
#include "runtime/function_ref.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class sel_ort_sveby : public QDialog {
  Q_OBJECT

 public:
  explicit sel_ort_sveby(QWidget* parent = nullptr);
  ~sel_ort_sveby() override;

  static sel_ort_sveby* Loaded();
  static sel_ort_sveby* ShowModeless();

  // The load again: the download window calls it after new climate files have come.
  void Form_Load();
  SvebySiteDialog& logic() { return logic_; }

  QPushButton* List[2] = {};
  QListWidget* Ortlista = nullptr;
  QGroupBox* Klimatfilstyp_frame = nullptr;
  QRadioButton* ClimateTypeOption[5] = {};
  QLabel* Hikf_Label = nullptr;
  QLabel* SVEBY2015_WText = nullptr;
  QPushButton* SpecialSite[2] = {};
  QGroupBox* VOrtF = nullptr;
  QLabel* OrtNamnet = nullptr;
  QLabel* Lan = nullptr;
  QLabel* BBR = nullptr;
  QLabel* LatLong = nullptr;
  QLabel* FileN = nullptr;
  QLabel* Label4[4] = {};
  CanvasWidget* Karta = nullptr;
  QLabel* Show_site = nullptr;
  QFrame* SVEBY2015_PictureDoc = nullptr;
  CanvasWidget* SVEBY2015_Picture = nullptr;
  QScrollBar* SVEBY2015_PictureVScroll = nullptr;
  QPushButton* SVEBY2015_PicturShow = nullptr;
  QPushButton* SVEBY2015_PicturHide = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* ask = nullptr;
  QPushButton* DownloadClimate = nullptr;

 protected:
  void changeEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Build();
  void DrawInformationPicture();
  void Run(FunctionRef<void()> handler);

  SvebySiteDialog logic_;
  std::unique_ptr<QtFormAccess> form_;
};

// The main menu's "ORT".
void RegisterSvebySiteMenuCommand();
// The download window, once it exists, is reached through this link; empty until then.
std::function<void()>& ShowClimateDownloadLink();

}  // namespace qn7::gui
