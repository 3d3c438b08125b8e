#pragma once
// The two curves export dialogs. ExportFK12 (the File menu's): up to eight quantities per class
// of the year or a month, or per day, for the chosen parts of the day, to the clipboard, a text
// file or a workbook, with a preview in the detailed-day window. ExportFK (the developer test
// window's): six quantities by day and night to the clipboard or a file, with a test panel of the
// values at one outdoor temperature. The main window is disabled while either is open.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <functional>

#include "export/curves_export.h"
#include "results/figures/detailed_day.h"
#include "gui/platform/form_window.h"

namespace qn7::gui {

inline constexpr char kExportFK12Name[] = "ExportFK12";
inline constexpr char kExportFKName[] = "ExportFK";

// The controls both dialogs share: the reference, the quantity columns and the delimiter.
struct CurvesDialogControls {
  QGroupBox* refframe = nullptr;
  QComboBox* Kolumnval0 = nullptr;
  QComboBox* WeekPeriod0 = nullptr;
  std::array<QGroupBox*, 8> KolFrame{};
  std::array<QComboBox*, 8> Kolumnval{};
  std::array<QComboBox*, 8> WeekPeriod{};
  QGroupBox* Delare = nullptr;
  std::array<QRadioButton*, 9> ValAvTEck{};
  QLineEdit* ValAvTEckT = nullptr;
};

class ExportFK12 : public FormWindow<ExportFK12>, public CurvesDialogControls {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ExportFK12(QWidget* parent = nullptr);
  ~ExportFK12() override;

  // What the preview hands to the detailed-day window; tests put their own viewer here.
  using PreviewViewer = std::function<void(const DetailedDayTable&, const std::string& where, const std::string& title)>;
  static PreviewViewer& previewViewer();

  CurvesExportChoices Choices() const;
  void SetButtonState();
  void SetAll_Click();
  void WeekPeriod_Click(int k);
  void PreShow_Click(int i);
  void Export_Click(int j);
  void Cancel_Click();

  QGroupBox* Frame1 = nullptr;
  std::array<QCheckBox*, 14> Omfång{};
  std::array<QPushButton*, 14> PreShow{};
  QPushButton* SetAll = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QCheckBox*, 4> DagPeriodVal{};
  QCheckBox* Energi = nullptr;
  std::array<QPushButton*, 3> Export{};
  QPushButton* Cancel = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Build();
  void Connect();
  void Form_Load();
  void Form_Unload();
  void Remember() const;

  std::array<Integer, 9> weekChoice_{};
  bool split_ = false;
};

class ExportFK : public FormWindow<ExportFK>, public CurvesDialogControls {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ExportFK(QWidget* parent = nullptr);
  ~ExportFK() override;

  CurvesValueState State() const;
  void WeekPeriod_Click(int k);
  void memory_Click();
  void ToFile_Click();
  void TestRefShow_Click();
  void TestRefText0_Change();
  void TestRefText0_Adjust_Click(int i);
  void TestRefCancel_Click();
  void Cancel_Click();

  QPushButton* memory = nullptr;
  QPushButton* ToFile = nullptr;
  QPushButton* TestRefShow = nullptr;
  QPushButton* Cancel = nullptr;
  QWidget* TestRef = nullptr;
  QLabel* TestRefCaption0 = nullptr;
  QLineEdit* TestRefText0 = nullptr;
  std::array<QPushButton*, 4> TestRefText0_Adjust{};
  std::array<QLabel*, 3> Label1{};
  std::array<QLabel*, 6> TestRefCaption{};
  std::array<QLineEdit*, 6> TestRefText_1{}, TestRefText_2{}, TestRefText_0{};
  QPushButton* TestRefCancel = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Build();
  void Connect();
  void Form_Load();
  void Form_Unload();
  void Remember() const;

  std::array<Integer, 9> weekChoice_{};
  bool split_ = false;
};

// The File menu's curves entry opens ExportFK12.
void RegisterCurvesExportMenuCommand();

}  // namespace qn7::gui
