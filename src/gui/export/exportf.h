#pragma once
// The input-data export dialog: which sections go into the text and how the internal-heat table
// is laid out, then the text to a file or onto the clipboard. The main window is disabled while
// it is open.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "export/input_export_sections.h"
#include "gui/platform/form_window.h"

namespace qn7::gui {

inline constexpr char kExportfName[] = "Exportf";

class Exportf : public FormWindow<Exportf> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Exportf(QWidget* parent = nullptr);
  ~Exportf() override;

  // The choices as the controls show them.
  InputExportChoices Choices() const;

  void IVOption_Click(int index);
  void ok_Click();
  void Minne_Click();
  void cancel_Click();

  QGroupBox* ProjF = nullptr;
  std::array<QRadioButton*, 2> POption{};
  QGroupBox* konstruktrionf = nullptr;
  std::array<QRadioButton*, 2> KOption{};
  QGroupBox* Internvarmef = nullptr;
  std::array<QRadioButton*, 4> IVOption{};
  QCheckBox* sammanlagring = nullptr;
  QCheckBox* Rumsfordelning = nullptr;
  QGroupBox* System = nullptr;
  std::array<QRadioButton*, 2> KHOption{};
  QGroupBox* EffektF = nullptr;
  QCheckBox* EDOption = nullptr;
  QGroupBox* TVVF = nullptr;
  QCheckBox* TVVOption = nullptr;
  QGroupBox* Extra = nullptr;
  QCheckBox* EEOption = nullptr;
  QPushButton* Minne = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Build();
  void Connect();
  void Form_Load();
  void Form_Unload();
};

// The File menu's input-data export entry opens the dialog.
void RegisterInputExportMenuCommand();

}  // namespace qn7::gui
