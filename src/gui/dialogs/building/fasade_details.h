#pragma once
// The facade-description window FasadeSpec ("Ytbeskrivning"), opened modally from the
// building-part dialog for one side of one body: it lists the descriptions of one surface type,
// edits the chosen one in a working copy (name, surface type, temperature and form factor, and
// its construction parts with their shares, areas or counts), adds and deletes descriptions and
// stores. "Spara dessa data och återgå" stores, refreshes the building-part dialog with the stored
// description for the side and closes. The working copy's rules are
// dialogs/building/fasade_details_work.h. It supervises the construction window that edits the
// constructions its parts name.
#include <array>
#include <memory>
#include <string>

#include "dialogs/building/fasade_details_work.h"
#include "gui/dialogs/building/construct_details_supervisor.h"
#include "gui/dialogs/building/envelope_dialog_support.h"
#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class QtFormAccess;

inline constexpr char kFasadeSpecFormName[] = "FasadeSpec";

class FasadeSpec : public FormWindow<FasadeSpec>, public ConstructSpecSupervisor {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit FasadeSpec(QWidget* parent = nullptr);
  ~FasadeSpec() override;

  // Made, loaded for the opener's side and translated, not yet shown.
  static FasadeSpec* Prepare(Integer fasadNr, Integer valdFigur, Integer types, Integer indexToEdit);
  // Prepared and shown modally; returns once it has closed.
  static void ShowModal(Integer fasadNr, Integer valdFigur, Integer types, Integer indexToEdit);

  Integer Types = 1;
  Integer IndexToEdit = 0;
  Integer OldIndexToEdit = -1;
  Integer FasadNr = 0;
  Integer ValdFigur = 0;
  Integer ConstructIndex = 0;

  void Form_Load();
  void Form_Activate();
  void SetDataFromBase(Integer nr);
  void SaveChange();
  void ClearColor();
  void DataLista_Click();
  // The part selection a mouse button's release over the part list runs.
  void ConstructMultiLista_MouseUp();

  // The construction window's supervisor.
  std::string SupervisorName() const override;
  void RefillValLista(Integer position) override;
  void ConstructNr_Change() override;

  const FasadeSpecWork& WorkingCopy() const { return work_; }
  bool AddPartMode() const { return addPartMode_; }

  QGroupBox* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* DataLista = nullptr;
  QLineEdit* Namn = nullptr;
  QPushButton* AddFasade = nullptr;
  QPushButton* DelFasade = nullptr;
  QGroupBox* Frame2 = nullptr;
  std::array<QRadioButton*, 4> MenuType{};
  QGroupBox* TemperaturFrame = nullptr;
  std::array<QRadioButton*, 4> TempType{};
  QLineEdit* Temperatur = nullptr;
  QLineEdit* Zone = nullptr;
  QLabel* ZoneL = nullptr;
  QGroupBox* FormFactorFrame = nullptr;
  std::array<QRadioButton*, 4> FormType{};
  QLineEdit* FormFaktor = nullptr;
  QLineEdit* FormVolume = nullptr;
  QPushButton* Storit = nullptr;
  QPushButton* Store = nullptr;
  QPushButton* Cancel = nullptr;
  QFrame* NoData = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* ex = nullptr;

  // The part area.
  QLabel* Label4 = nullptr;
  QListWidget* ConstructMultiLista = nullptr;
  QLineEdit* ConstructNr = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label10 = nullptr;
  QLineEdit* SumPart = nullptr;
  QPushButton* AddConstructpart = nullptr;
  QPushButton* DelConstructpart = nullptr;
  QFrame* Deldata = nullptr;
  QComboBox* ValLista = nullptr;
  QPushButton* Change = nullptr;
  QPushButton* NewConsruct = nullptr;
  std::array<QRadioButton*, 4> ConstructMeasureType{};
  QLabel* Label3 = nullptr;
  QLineEdit* ConstructPart = nullptr;
  QLabel* ExcersizeL = nullptr;
  QPushButton* SelParOk = nullptr;
  QPushButton* SelParCancel = nullptr;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildPartArea();
  void Connect();
  template <class F>
  void Run(F&& handler);
  // A message box of the window's own: its end is no activation.
  template <class F>
  auto Asking(F&& ask);

  void BuildList();
  void SelectListEntry(int position);
  void MenuType_Click(int i);
  void FormType_Click(int i);
  void TempType_Click(int i);
  void ConstructMeasureType_Click(int i);
  void MarkOption(std::array<QRadioButton*, 4>& options, const char* name, int i);
  void MarkChanged(QWidget* control);
  void AddFasade_Click();
  void DelFasade_Click();
  FasadeSpecStored Storit_Click();
  void Store_Click();
  void ValLista_Click(int position);
  void ConstructPart_KeyUp();
  void AddConstructpart_Click();
  void SelParOk_Click();
  void SelParCancel_Click();
  void DelConstructpart_Click();
  void Change_Click();
  void NewConsruct_Click();
  void ShowConstructionWindowAvailability();
  // The open building-part dialog's working face references after description deletedNr went.
  void FollowDeletionInBuildPart(Integer deletedNr);

  std::unique_ptr<QtFormAccess> form_;
  FasadeSpecWork work_;
  FasadeSpecList list_;
  std::int32_t FormBackColor = 0;
  Integer ActMeasureType = 0;
  bool addPartMode_ = false;
  bool ValListaFocus = false;
  bool PartFocus = false;
  double DeldataTop = 0;
  double DeldataHeight = 0;
  int ownMessages_ = 0;
  OwnMessageActivation activation_;
};

// Installs buildingWindowLinks().ShowFasadeSpecModal.
void InstallFasadeSpecLinks();

}  // namespace qn7::gui
