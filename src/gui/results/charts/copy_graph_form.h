#pragma once
// The window CopyGraphForm ("Kopiera graf"), from the main window's "Kopiera diagram": the graph
// the result window shows, at a size of the user's choosing, copied to the clipboard as the
// chart's own picture or as a bitmap, or saved as a bitmap file. An options panel sets the size,
// font, legend, black and white, the graph type and the duration layout; named size sets keep
// such settings. The main window is disabled while it is open.
#include <QWidget>

#include <array>

#include "dialogs/results/graph_copy.h"
#include "platform/clipboard.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class CanvasWidget;
class QtChartControl;

class CopyGraphForm : public QWidget {
  Q_OBJECT

 public:
  CopyGraphForm();
  ~CopyGraphForm() override;

  // The main window's command: shows the one window (not modal) and draws it.
  static CopyGraphForm* Open();
  static CopyGraphForm* Loaded();

  void DrawIt();
  GraphCopyChoices Choices() const;
  // Whether the window shows the picture view (the duration diagram).
  bool PictureView() const;

  CanvasWidget* Varak = nullptr;
  QFrame* CopyHolder = nullptr;
  QtChartControl* Chart = nullptr;
  QFrame* OptionHolder = nullptr;
  QFrame* SavePic = nullptr;
  QLineEdit* FontNameData = nullptr;
  QLineEdit* FontSizeData = nullptr;
  QCheckBox* FontBoldData = nullptr;
  QCheckBox* FontItalicData = nullptr;
  QPushButton* FontBrows = nullptr;
  QLineEdit* WidthData = nullptr;
  QLineEdit* HeightData = nullptr;
  QPushButton* SaveData = nullptr;
  QPushButton* LoadData = nullptr;
  QPushButton* Deletedata = nullptr;
  QGroupBox* Frame4 = nullptr;
  QGroupBox* Frame5 = nullptr;
  QGroupBox* Frame6 = nullptr;
  QCheckBox* LegendData = nullptr;
  QCheckBox* BW = nullptr;
  std::array<QRadioButton*, 4> TypeOfVarak{};
  std::array<QRadioButton*, 6> VarakOption{};
  QPushButton* OptionHolderOk = nullptr;
  QPushButton* OptionHolderCancel = nullptr;
  QLabel* SavePicText = nullptr;
  QComboBox* Storlekslista = nullptr;
  QLineEdit* SavePicName = nullptr;
  QLabel* forkl = nullptr;
  QPushButton* SavePicOk = nullptr;
  QPushButton* SavePicCancel = nullptr;
  QMenuBar* menus = nullptr;
  QAction* MnusaveAs = nullptr;
  QAction* MNUCopy = nullptr;
  QAction* MNUCopyBMP = nullptr;
  QAction* mnuoption = nullptr;
  QAction* MNUCancel = nullptr;

  void mnuoption_Click();
  void OptionHolderOk_Click();
  void OptionHolderCancel_Click();
  void FontBrows_Click();
  void OpenSizeSets(SizeSetMode mode);
  void Storlekslista_Click();
  void SavePicOk_Click();
  void MNUCopy_Click();
  void MNUCopyBMP_Click();
  void MnusaveAs_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's outer size, twips.
  double OuterWidth() const;
  double OuterHeight() const;
  void SetOuterSize(double widthTwips, double heightTwips);
  GraphCopySize Fields() const;
  void ShowFields(const GraphCopySize& f, bool withSize);
  // The picture the copy and save commands take: the view's, the chart with its backdrop frame.
  ImageData CopyPicture(bool framed);
  bool sizeLock_ = true;
  bool savedBlackWhite_ = false;
  Integer savedDiagramType_ = 0;
  int sizeSetIndex_ = 0;
  SizeSetMode mode_ = SizeSetMode::Save;
  bool closed_ = false;
  double openingWidth_ = 0, openingHeight_ = 0;
  QSize sizeBeforeOptions_;
};

}  // namespace qn7::gui
