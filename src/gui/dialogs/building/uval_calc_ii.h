#pragma once
// The graphic wall calculator Uval_calc_II ("Beräkna U värde "): the calculator's wall as a
// section drawing, one part at a time, its layers picked in the drawing and edited in a layer
// panel, or filled from the material library in a material panel, with the U-value of the one
// layer shown. It edits a working copy of the program's wall (UValue()); OK keeps the copy for
// the next opening, any other close drops it. It writes nothing into the building. Modeless,
// opened by the layer calculator's Altmenu and through buildingWindowLinks().ShowUval_calc_II.
// Its texts are fixed Swedish texts.
#include <array>
#include <memory>
#include <vector>

#include "model/envelope/wall_section.h"
#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace qn7 {
class UValue_Class;
}

namespace qn7::gui {

class CanvasWidget;

class Uval_calc_II : public FormWindow<Uval_calc_II> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Uval_calc_II(QWidget* parent = nullptr);
  ~Uval_calc_II() override;

  QLabel* AntOmr_Caption = nullptr;
  QLineEdit* AntOmr = nullptr;
  QComboBox* Delval = nullptr;
  QGroupBox* DelValFrame = nullptr;
  QLabel* AntLag_Caption = nullptr;
  QLineEdit* AntLag = nullptr;
  QScrollArea* SkiktLista = nullptr;  // holds the SkiktBeskrivning lines
  std::vector<QLabel*> SkiktBeskrivning;
  CanvasWidget* WallPic = nullptr;
  QPushButton* OK = nullptr;
  QPushButton* ADD_2 = nullptr;
  QPushButton* DEl_2 = nullptr;

  // The layer panel.
  QFrame* SkiktEgenskaper = nullptr;
  QLabel* SkiktDescript = nullptr;
  std::array<QLabel*, 2> Colur{};
  QComboBox* Mönsterval = nullptr;
  std::array<QLineEdit*, 2> DataIn{};
  CanvasWidget* Test = nullptr;
  QLabel* Skiktresultat = nullptr;
  QPushButton* MaterialCom = nullptr;
  std::array<QPushButton*, 2> SkiktOk{};
  QLineEdit* Namn = nullptr;

  // The material panel.
  QFrame* MaterialValFrame = nullptr;
  QListWidget* MatLista = nullptr;
  std::array<QLineEdit*, 7> MatData{};  // 0 number, 1 name, 2 thickness, 3 lambda, 5 and 6 colours
  QComboBox* Mönsterval_STD = nullptr;
  CanvasWidget* Shape1 = nullptr;
  std::array<QPushButton*, 5> MaterialValCommand{};

  void DrawWall();
  void ShowSegment(Integer myValdDel, Integer myValdEnhet);

  void AntOmr_Change();
  void AntLag_Change();
  void Delval_Click(int index);
  void DataIn_Change();
  void Mönsterval_Click();
  void Colur_Click(int index);
  void SkiktOk_Click(int index);
  void MaterialCom_Click();
  void MatLista_Click(int entry);
  void MatData_MouseDown(int index);
  void Mönsterval_STD_Click();
  void MaterialValCommand_Click(int index);
  void OK_Click();
  void WallPic_MouseDown(int button, double x, double y);
  void WallPic_MouseMove(int button, double x, double y);

  Integer ValdDel() const { return valdDel_; }
  Integer ValdEnhet() const { return valdEnhet_; }
  const UValue_Class& WorkingWall() const { return *work_; }
  // The colours the two swatches of each panel hold (layer panel 0 and 1, material panel 5 and 6).
  Long SwatchColour(int index) const { return colour_[static_cast<std::size_t>(index)]; }
  Long MaterialSwatchColour(int index) const { return matColour_[static_cast<std::size_t>(index == 5 ? 0 : 1)]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildLayerPanel();
  void BuildMaterialPanel();
  void Connect();
  void Form_Load();
  void LayerSetUp();
  void PlacePanels();
  void FillParts();
  QLabel* DescriptionLine(int i);
  void SetSwatch(QWidget* swatch, Long colour);
  void DrawTest();
  void DrawShape1();
  bool AskColour(Long& colour);

  std::unique_ptr<UValue_Class> work_;
  WallSectionLayout layout_;
  Integer valdDel_ = 0;
  Integer valdEnhet_ = 0;
  Single heightAtLoad_ = 0;
  std::array<Long, 2> colour_{};
  std::array<Long, 2> matColour_{};
};

// Makes buildingWindowLinks().ShowUval_calc_II open the window.
void InstallUvalCalcIILinks();

}  // namespace qn7::gui
