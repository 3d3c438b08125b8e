#pragma once
// The material table editor Edit_Uval ("Redigera materialtabeller"): edits a working copy of the
// material library (names, values, thicknesses and kinds), adds, removes, sorts and restores
// materials, and prints the table. Its OK writes the copy back into the library and the library
// file and re-points the layer calculator's slots; the window stays open until Avbryt. Opened
// modally by the layer calculator's button `edits`.
#include <array>

#include "model/envelope/material_table_work.h"
#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class Edit_Uval : public FormWindow<Edit_Uval> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Edit_Uval(QWidget* parent = nullptr);
  ~Edit_Uval() override;

  // Shown modally over `parent`; returns when the editor has closed.
  static void ShowModal(QWidget* parent);

  QListWidget* lmaterial = nullptr;
  std::array<QLabel*, 6> komentersrad{};
  QLineEdit* nr = nullptr;
  QLineEdit* namnet = nullptr;
  QLineEdit* egenskap = nullptr;
  QLineEdit* Tjocklek = nullptr;
  std::array<QRadioButton*, 3> typ{};
  QPushButton* Addera = nullptr;
  QPushButton* takeaway = nullptr;
  QPushButton* Edit = nullptr;
  QPushButton* Sortk = nullptr;
  QPushButton* ater = nullptr;
  QCheckBox* Verifiera = nullptr;
  QPushButton* Save_file = nullptr;
  QPushButton* skriv = nullptr;
  QPushButton* ok_k = nullptr;
  QPushButton* cancel_k = nullptr;
  QFrame* Utskr_panel = nullptr;
  QPushButton* abrutskr = nullptr;

  bool PrintAbort = false;

  const MaterialTableWork& Work() const { return work_; }

  void Form_Load();
  void design(Integer kind);
  void lmaterial_Click(int p);
  void Edit_Click();
  void namnet_Change();
  void egenskap_Change();
  void Tjocklek_Change();
  void typ_Click(int i);
  void Addera_Click();
  void takeaway_Click();
  void Sortk_Click();
  void ater_Click();
  // OK: false when the library file could not be written (the message was shown).
  bool ok_k_Click();
  void Save_file_Click();
  void skriv_Click();
  void abrutskr_Click();
  void cancel_k_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void Connect();
  void FillList(int select);
  void Lock(bool locked);
  int Selected() const;

  MaterialTableWork work_;
  bool printing_ = false;
};

}  // namespace qn7::gui
