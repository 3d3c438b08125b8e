#pragma once
// The measure editor (window TotalAnalysÅtgärd; the class name is ASCII, as the meta-object compiler
// reads the byte of "Å" as a line break): one measure of a measures analysis with its name, type
// and subtype (each type its own input panel), costs, life-time class, share, colour, groups,
// fixed place, day types, rooms, zones, horizon shading, details and texts. It works on a copy
// of the measure; OK writes it and the edited groups into the analysis, Cancel drops them.
// The overlays (group change, details, information, the room and zone frame, the text viewer)
// are raised child panels.
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/types.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace qn7 {
class MeasureEditor;
class MeasurePanels;
class TotalAnalysClass;
}  // namespace qn7

namespace qn7::gui {

inline constexpr char kMeasureEditorName[] = "TotalAnalysÅtgärd";

class MeasureEditorWindow : public QWidget {
  Q_OBJECT

 public:
  // The editor of measure `number` (1-based; above the analysis's count: a new measure). After
  // an OK that stored the measure, `stored` runs (the opener refreshes and marks its change).
  MeasureEditorWindow(TotalAnalysClass& analys, Integer number, bool newItem, bool batchLoaded,
                    std::function<void()> stored, QWidget* parent = nullptr);
  ~MeasureEditorWindow() override;

  // The editor of the open project's analysis: its first measure, or a new one when it has none.
  static MeasureEditorWindow* ShowForProject();
  static MeasureEditorWindow* Loaded();

  MeasureEditor& Editor() { return *editor_; }
  MeasurePanels& Panels() { return *panels_; }

  // Each type's input panel and its controls, element = type − 1.
  struct TypePanel {
    QFrame* Indatascreen = nullptr;
    QLabel* IndatascreenLabel = nullptr;
    QLabel* SubTypeLabel = nullptr;
    QComboBox* SubTypeCombo = nullptr;
    QLabel* SubTypeCombo_nr = nullptr;
    std::array<QLabel*, 17> DataLabel{};  // 0 the file row's caption
    std::array<QLineEdit*, 17> DataText{};  // 0 is TextText_1
    std::array<QLabel*, 17> DataLabelSort{};
    QPushButton* FilFetch = nullptr;
    std::array<QComboBox*, 4> DataList{};
    QComboBox* DataListSort_2 = nullptr;
    QCheckBox* DataCheck = nullptr;
    QCheckBox* DataCheck_2 = nullptr;
    QLabel* DataCheckLabel = nullptr;
    QLabel* DataCheck_2Label = nullptr;
    QPushButton* doit = nullptr;
    QLabel* Description = nullptr;
    QLabel* Head1 = nullptr;
    QLabel* Head2 = nullptr;
    QLabel* Hjälptext = nullptr;
    QLabel* HjälpText_2 = nullptr;
    std::array<QLabel*, 6> ShareLabel{};
    std::array<QLineEdit*, 4> FacadePart{};
    QLineEdit* RoofPart = nullptr;
    QLineEdit* GroundPart = nullptr;
    std::array<QLabel*, 4> Label_Info{};
    QFrame* Hidenotfinish = nullptr;
  };
  std::array<TypePanel, 17> Panel{};

  QLabel* TypAvÅtgärdLabel = nullptr;
  QComboBox* TypAvÅtgärdList = nullptr;
  QLabel* TypAvÅtgärdList_nr = nullptr;
  QLabel* NamnLabel = nullptr;
  QLineEdit* Namn = nullptr;
  QCheckBox* AutoName = nullptr;
  std::array<QLabel*, 14> KostnadLabel{};
  QLineEdit* ÅKostnad = nullptr;
  QComboBox* KostnadSortVal = nullptr;
  QLabel* ÅKostnadLabel = nullptr;
  QLineEdit* DKostnad = nullptr;
  QComboBox* DKostList = nullptr;
  QLabel* DKostLabel = nullptr;
  QComboBox* Brukstid = nullptr;
  QFrame* BrukstidShape = nullptr;
  QPushButton* AddBruksTid = nullptr;
  QLabel* AndelLabe = nullptr;
  QLineEdit* Andel = nullptr;
  QPushButton* Färg = nullptr;
  QComboBox* FixOrdningsplats = nullptr;
  std::array<QFrame*, 4> GruppFrame{};
  std::array<QComboBox*, 4> Grupp{};
  std::array<QPushButton*, 3> GruppChance{};
  std::array<QFrame*, 4> GruppFärg{};
  QLabel* GruppBeskr = nullptr;
  QCheckBox* Detajed_indata = nullptr;
  QPushButton* Detalj = nullptr;
  QPushButton* InfoText = nullptr;
  QPushButton* Imp = nullptr;
  QLabel* Print_Test = nullptr;
  QCheckBox* WorkDayAction = nullptr;
  QCheckBox* WeekEndAction = nullptr;
  QCheckBox* ParthOfRoom = nullptr;
  QPushButton* TotalAnalysÅtgärdSetRum = nullptr;
  QCheckBox* PartOfBatch = nullptr;
  QPushButton* TotalAnalysÅtgärdSet = nullptr;
  QLabel* HorisontLabel = nullptr;
  QComboBox* Sheild = nullptr;
  QPushButton* SheildSet = nullptr;
  QLineEdit* UseHorisontFile = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QPlainTextEdit*, 4> Info_Screen_Text{};
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
  QFrame* NotImplemented = nullptr;

  // The group-change panel.
  QFrame* GruppÄndring = nullptr;
  QLabel* GruppÄndringsHead = nullptr;
  QLineEdit* GruppÄndringNamn = nullptr;
  QLineEdit* GruppÄndringKostnad = nullptr;
  QComboBox* GruppÄndringKostnadSort = nullptr;
  QPushButton* GruppÄndringOk = nullptr;
  QPushButton* GruppÄndringCancel = nullptr;
  // The detail panel.
  QFrame* Detaljer = nullptr;
  std::array<QLabel*, 21> DetaljLabel{};
  std::array<QLineEdit*, 21> DetaljData{};
  std::array<QLabel*, 21> DetaljSort{};
  QPushButton* DetaljOk = nullptr;
  QPushButton* DetaljCancel = nullptr;
  QPushButton* DetaljSet = nullptr;
  // The file panel over a detail row that names a file.
  QFrame* Fores = nullptr;
  QLineEdit* ForesText = nullptr;
  QPushButton* ForesSel = nullptr;
  QPushButton* ForesOk = nullptr;
  QPushButton* ForesCancel = nullptr;
  // The information screen and the summary shown over "Visa sammanfattning".
  QFrame* Info_Screen = nullptr;
  std::array<QLabel*, 2> Info_Screen_Label{};
  QPushButton* Ok_Info_Screen = nullptr;
  QPushButton* Cancel_Info_Screen = nullptr;
  QFrame* Info_Screen_TextRR = nullptr;
  QLabel* Info_Screen_TextR = nullptr;
  // The room and zone frame.
  QFrame* TotalAnalysÅtgärdFrame = nullptr;
  QScrollArea* RoomArea = nullptr;
  std::vector<QCheckBox*> RoomBoxes;
  std::array<QLabel*, 12> Area_Label{};
  std::array<std::array<QCheckBox*, 12>, 12> Check{};  // [area n − 1][time row i]
  std::array<QPushButton*, 2> TotalAnalysÅtgärdFrame_SelectAll{};
  QPushButton* PartOfBatchOk = nullptr;
  QPushButton* PartOfBatchCancel = nullptr;
  // The text viewer.
  QFrame* TextViewer = nullptr;
  std::array<QPlainTextEdit*, 3> TextViewerText{};
  std::array<QPushButton*, 3> CopyT{};
  QPushButton* OkApop = nullptr;

  // The handlers the tests drive as a user would.
  void TypAvÅtgärdList_Click(int position);
  void SubTypeCombo_Click(int index, int position);
  // False when the text typed was refused.
  bool DataText_Commit(int index, int n);
  void ok_Click();
  void Cancel_Click();
  void GruppChance_Click(int g);
  void GruppÄndringOk_Click();
  void Detalj_Click();
  void DetaljOk_Click();
  void DetaljData_GotFocus(int i);
  void ForesSel_Click();
  void ForesOk_Click();
  void InfoText_Click();
  void Ok_Info_Screen_Click();
  void TotalAnalysÅtgärdSetRum_Click();
  void TotalAnalysÅtgärdSet_Click();
  void PartOfBatchOk_Click();
  void Imp_Click();
  void FilFetch_Click(int index);
  void SheildSet_Click();
  void Färg_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TotalAnalysClass& analys_;
  std::unique_ptr<MeasureEditor> editor_;
  std::unique_ptr<MeasurePanels> panels_;
  std::function<void()> stored_;
  Integer zoneAreas_ = 0, zoneTimes_ = 0;
  bool framesRooms_ = false;
  std::vector<Integer> roomTypes_;
  bool rendering_ = false;
  std::array<bool, 21> detailTextRow_{};  // the rows the file panel fills
  int currentTextRow_ = -1;

  void BuildTypePanel(int p);
  void BuildOverlays();
  void Load();
  void Render();
  void RenderPanel(int p);
  void RenderCostCaptions();
  // The box's text taken when it changed; false when it was refused.
  bool CommitNumberBox(QLineEdit* box, const std::function<bool(const std::string&)>& take,
                       const std::function<std::string()> &current);
  // A number box committed on leaving it, and again by OK when it changed without being left.
  void CommitOnLeave(QLineEdit* box, std::function<bool()> commit);
  std::vector<std::pair<QLineEdit*, std::function<bool()>>> commits_;
  void ShowGroupChoice(int g, int index);
  void CoverWindow(QFrame* panel);
};

}  // namespace qn7::gui
