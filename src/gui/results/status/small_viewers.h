#pragma once
// The small result viewers of the climate system: mean indoor temperatures by period
// (IndoorTempAverageShow), the air-handling unit's data table (ShowDatac), the information
// picture of the duration read-out (Inoomdiagram), the climate's frequency check (koll) and the
// hourly solar radiation curves (Hour_Radiation_Form). Each reads the last run or the climate
// and changes nothing.
#include <array>
#include <memory>

#include "gui/platform/form_window.h"
#include "results/status/hour_radiation.h"
#include "runtime/types.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollBar;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class IndoorTempAverageShow : public FormWindow<IndoorTempAverageShow> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit IndoorTempAverageShow(QWidget* parent = nullptr);
  ~IndoorTempAverageShow() override;
  void PeriodInd_Click();
  void Form_Activate();

  QComboBox* PeriodInd = nullptr;
  QCheckBox* dec = nullptr;
  std::array<QLabel*, 9> Value{};
  std::array<QLabel*, 3> Head{};

 protected:
  bool event(QEvent* event) override;

 private:
  void Build();
  void Connect();
  void Form_Load();
  void Form_Unload() {}
};

class ShowDatac : public FormWindow<ShowDatac> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ShowDatac(QWidget* parent = nullptr);
  ~ShowDatac() override;
  void Temp_Change();

  QLineEdit* Temp = nullptr;
  std::array<QRadioButton*, 2> Week{};
  std::array<QLineEdit*, 11> Data1{};
  std::array<QLineEdit*, 11> Data2{};

 private:
  void Build();
  void Connect();
  void Form_Load();
  void Form_Unload() {}
};

class Inoomdiagram : public FormWindow<Inoomdiagram> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Inoomdiagram(QWidget* parent = nullptr);
  ~Inoomdiagram() override;
  QtFormAccess& Form() { return *form_; }

 private:
  void Build();
  void Connect() {}
  void Form_Load();
  void Form_Unload() {}
  std::unique_ptr<QtFormAccess> form_;
};

class koll : public FormWindow<koll> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit koll(QWidget* parent = nullptr);
  ~koll() override;
  // Loads the window and shows it modally.
  static void ShowModal();
  void HScroll1_Change();

  QScrollBar* HScroll1 = nullptr;
  std::array<QLineEdit*, 2> Text1{};
  std::array<QLineEdit*, 10> Text2{};
  std::array<QLineEdit*, 2> Text3{};

 private:
  void Build();
  void Connect();
  void Form_Load();
  void Form_Unload() {}
  void Text2_Change(int index);
};

class Hour_Radiation_Form : public FormWindow<Hour_Radiation_Form> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Hour_Radiation_Form(QWidget* parent = nullptr);
  ~Hour_Radiation_Form() override;
  void Month_List_Click();
  void Draw_Rad();

  QListWidget* Month_List = nullptr;
  QScrollBar* Temp_HScroll = nullptr;
  QLabel* MinTemp_Label = nullptr;
  QLabel* MaxTemp_Label = nullptr;
  QLabel* Actual_Temp_Label = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* Simplified_Check = nullptr;
  QCheckBox* DrawSpecurves_Check = nullptr;
  CanvasWidget* PictureBox = nullptr;
  CanvasWidget* ToWere = nullptr;
  const std::array<Single, 202>& CumulativePart() const { return cumulative_; }
  // Whether the project climate has an hourly year to draw.
  bool HasYear() const;

 private:
  void Build();
  void Connect();
  void Form_Load();
  void Form_Unload() {}
  std::array<Single, 202> cumulative_{};
  bool told_ = false;
};

// mnuShowSystem and MNU_Status (the status window), MNU_IndoorTempAverageShow and MNUHelp_koll.
void RegisterClimateStatusMenuCommands();
// The duration read-out's information window.
void InstallInoomdiagramLinks();

}  // namespace qn7::gui
