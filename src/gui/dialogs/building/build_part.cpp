/*
 * Edits one body of the drawn building through a working copy, work_. Form_Load reads body
 * ValdFigur into work_ and then into the controls; change and key handlers carry typed values back
 * into work_ and colour what was edited. Save checks the boxes, writes work_ into the body and
 * asks the editor to redraw through links that may be empty. A visible ChangeOBS frame means
 * unsaved edits, and choosing another body then asks first. Filling the controls fires the same
 * handlers as typing, so loading has to restore the copy, the colours and the frame afterwards.
 */
#include "gui/dialogs/building/build_part.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <exception>
#include <string>
#include <vector>

#include "app/main_window_rules.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace build_part_layout {

// Serves both as the object name and as the key Loaded looks the open window up by, so the two
// must stay the same.
constexpr char kBuildPartName[] = "BuildPart";
constexpr std::int32_t kEditedColor = 0x00FFFF;  // yellow: red 255, green 255, blue 0
constexpr std::int32_t kBoxColor = 0xFFFFFF;

// The rows and frames are stacked by sums. The seventh row, the last visible one, starts at 840 +
// 6·360 = 3000 and ends at 3285, above the first facade frame at 3480. The sixth frame ends at
// 3480 + 5·720 + 660 = 7740, above the buttons at 7920. A further visible row or a larger step
// needs the later tops moved too.
constexpr double kClientWidth = 9600, kClientHeight = 8460;
constexpr double kRowTop = 840, kRowStep = 360, kBoxHeight = 285, kLabelHeight = 255;
constexpr double kLabelLeft = 120, kLabelWidth = 2280, kBoxLeft = 2460, kBoxWidth = 1080;
constexpr double kUnitLeft = 3600, kUnitWidth = 720;
constexpr double kFacadeTop = 3480, kFacadeStep = 720, kFacadeHeight = 660;
constexpr double kButtonTop = 7920, kButtonHeight = 375;

// Heading control index, caption and text number, frame colour of each side.
struct FaceRow {
  int header;
  const char* caption;
  int textNumber;
  int red, green, blue;
};
// The position in this table is the side number used for SelFasade, Change and FasadDataRef. The
// header number only names the heading control: side 0, the roof, has heading 4, while side 1 has
// heading 0. Reordering the rows would attach captions and colours to the wrong side.
constexpr FaceRow kFaceRows[kBuildPartFaces] = {
    {4, "Area över byggnadskropp (Tak)", 4071, 0, 0, 128},
    {0, "Fasad 1", 4072, 255, 0, 0},
    {1, "Fasad 2", 4073, 0, 0, 255},
    {2, "Fasad 3", 4074, 192, 192, 192},
    {3, "Fasad 4", 4086, 0, 192, 0},
    {5, "Area under byggnadskropp (Bottenplatta + källarväggar)", 4075, 64, 0, 0},
};

// The heaviness options by class; the language's texts 369..371 are heavy, medium and light.
constexpr const char* kTyngdCaptions[3] = {"Tung", "Medel", "Inre massa"};
// The position here and in the captions is the value stored in work_.Heavyness, so both arrays
// must keep the same order.
constexpr int kTyngdTexts[3] = {369, 370, 371};

QLabel* PlacedLabel(QWidget* parent, const char* name, const char* caption, int textNumber, double left, double top,
                    double width) {
  QLabel* label = MakeLabel(parent, name, caption, textNumber);
  PlaceTwips(label, left, top, width, kLabelHeight);
  return label;
}

QLineEdit* PlacedBox(QWidget* parent, const char* name, const char* text, double left, double top, double width) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  PlaceTwips(box, left, top, width, kBoxHeight);
  return box;
}

// Empties a list without a change event and leaves it without a selection.
void RefillList(QComboBox* list, const std::vector<std::string>& entries) {
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& entry : entries) list->addItem(QString::fromStdString(entry));
  // Qt selects the first entry added to an empty list, so the selection has to be cleared after
  // the filling, not before.
  list->setCurrentIndex(-1);
}

}  // namespace build_part_layout

BuildPart::BuildPart(QWidget* parent) : QDialog(parent) {
  setObjectName(build_part_layout::kBuildPartName);
  setWindowTitle(QString::fromUtf8("Byggnadsdel"));
  SetTextNumber(this, 4070);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  RegisterWindow(this);
}

// Defaulted here and not in the header, because destroying form_ needs the complete QtFormAccess
// type, which the header only declares.
BuildPart::~BuildPart() = default;

// Slots go through this wrapper so that an exception ends in the error report instead of unwinding
// through Qt's event code. The handler stops where it threw, and what it had changed by then stays
// changed.
template <class F>
void BuildPart::Run(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Creates the controls first and connects most signals at the end, so the starting texts set here
// trigger no edit handlers. Among overlapping siblings, the one created later lies on top.
void BuildPart::Build() {
  using namespace build_part_layout;
  PlaceTwips(this, 0, 0, kClientWidth, kClientHeight);
  setFixedSize(size());

  NamnL = PlacedLabel(this, "NamnL", "Namn", 4013, kLabelLeft, 120, 1800);
  // The list lies under the name box: only its drop-down button shows at the box's right end.
  PartSelection = NamedControl(new QComboBox(this), "PartSelection");
  PlaceTwips(PartSelection, kLabelLeft, 360, 5880, 315);
  Namn = NamedControl(new QLineEdit(QString::fromUtf8("Namn"), this), "Namn");
  QFont bold = Namn->font();
  bold.setBold(true);
  Namn->setFont(bold);
  // The name box ends at 120 + 5460 = 5580 and the list beneath it at 120 + 5880 = 6000, which
  // leaves a strip of 420 for the drop-down button.
  PlaceTwips(Namn, kLabelLeft, 360, 5460, 315);
  MyNrL = MakeLabel(this, "MyNrL", "1");
  PlaceTwips(MyNrL, 6120, 390, 600, kLabelHeight);

  // Each row holds the address of a member pointer, so the loop below can both create the box and
  // store it in its member.
  struct BoxRow {
    QLineEdit** box;
    const char* name;
    const char* label;
    int textNumber;
    const char* unit;
    int unitNumber;
    const char* text;
  };
  const BoxRow rows[] = {
      {&Xo, "Xo", "centrum i xled", 4079, "m", 0, "0"},
      {&Yo, "Yo", "centrum i yled", 4080, "m", 0, "0"},
      {&XL, "XL", "längd i xled", 4082, "m", 0, "0"},
      {&YL, "YL", "längd i yled", 4083, "m", 0, "0"},
      {&Angle, "Angle", "vinkel", 4081, "grader", 4084, "0"},
      {&Heights, "Heights", "total höjd", 4076, "m", 0, "0"},
      {&NrFloor, "NrFloor", "Antal våningsplan", 4085, "", 0, "1"},
      {&Baselevel, "Baselevel", "lägsta höjd ovan mark", 4077, "m", 0, "0"},
      {&UndergroundLevel, "UndergroundLevel", "djup under mark", 4078, "m", 0, "0"},
  };
  double top = kRowTop;
  for (const BoxRow& row : rows) {
    // TypedInRange and MultiHeightDo_Click find the label again by this name, for example
    // "Heights_Label", to name the box in a range message. The suffix must match theirs.
    const std::string labelName = std::string(row.name) + "_Label";
    QLabel* label = PlacedLabel(this, labelName.c_str(), row.label, row.textNumber, kLabelLeft, top, kLabelWidth);
    *row.box = PlacedBox(this, row.name, row.text, kBoxLeft, top, kBoxWidth);
    if (*row.unit != '\0') {
      const std::string unitName = std::string(row.name) + "_Unit";
      QLabel* unit = PlacedLabel(this, unitName.c_str(), row.unit, row.unitNumber, kUnitLeft, top, kUnitWidth);
      // The member has just been assigned through row.box, so comparing it with Baselevel or
      // UndergroundLevel tells which row this is. Those members are still null in the rows before
      // their own.
      if (*row.box == Baselevel || *row.box == UndergroundLevel) unit->hide();
    }
    // The user never edits the levels: they pass from the body back into it unchanged.
    if (*row.box == Baselevel || *row.box == UndergroundLevel) {
      label->hide();
      (*row.box)->hide();
    }
    top += kRowStep;
  }
  fleffekt = PlacedBox(this, "fleffekt", "0", kBoxLeft, top, kBoxWidth);
  fleffekt->hide();

  Frame3D3 = NamedControl(new QGroupBox(QString::fromUtf8("Inre massa"), this), "Frame3D3", -1, 368);
  PlaceTwips(Frame3D3, 4680, kRowTop - 60, 2640, 1320);
  for (int i = 0; i < 3; ++i) {
    Tyngd[i] =
        NamedControl(new QRadioButton(QString::fromUtf8(kTyngdCaptions[i]), Frame3D3), "Tyngd", i, kTyngdTexts[i]);
    PlaceTwips(Tyngd[i], 240, 300 + 300 * i, 2280, 255);
    // Changing the choice fires this for the option switched off as well as for the one switched
    // on; only the latter writes its class. SetData fires it too when it checks an option, and
    // ResetChangeColors then removes the colour.
    connect(Tyngd[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      Run([&] {
        work_.Heavyness = static_cast<Integer>(i);
        MarkEdited(Tyngd[i]);
      });
    });
  }
  MultiHeight = MakeButton(this, "MultiHeight", "Ändra på fler delar", -1, 7485);
  PlaceTwips(MultiHeight, 4680, kRowTop + 5 * kRowStep - 45, 2640, kButtonHeight);

  for (int side = 0; side < kBuildPartFaces; ++side) {
    const FaceRow& row = kFaceRows[side];
    auto* header =
        NamedControl(new QGroupBox(QString::fromUtf8(row.caption), this), "FasadHeader", row.header, row.textNumber);
    header->setStyleSheet(QString("QGroupBox { border: 2px solid rgb(%1, %2, %3); margin-top: 1.1em; }"
                                  "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }")
                              .arg(row.red)
                              .arg(row.green)
                              .arg(row.blue));
    PlaceTwips(header, kLabelLeft, kFacadeTop + kFacadeStep * side, 9360, kFacadeHeight);
    FasadHeader[side] = header;
    SelFasade[side] = NamedControl(new QComboBox(header), "SelFasade", side);
    PlaceTwips(SelFasade[side], 120, 270, 7440, 315);
    Change[side] = MakeButton(header, "Change", "Ändra", side, 4015);
    PlaceTwips(Change[side], 7680, 255, 1560, 345);
    // This signal also fires when code moves the selection, which is why SelFasade_Click tests
    // filling_ before it writes to the copy.
    connect(SelFasade[side], &QComboBox::currentIndexChanged, this,
            [this, side] { Run([&] { SelFasade_Click(side); }); });
    connect(Change[side], &QPushButton::clicked, this, [this, side] { Run([&] { Change_Click(side); }); });
  }

  // Drawn before the buttons, so that it lies round them.
  ChangeOBS = NamedControl(new QFrame(this), "ChangeOBS");
  ChangeOBS->setFrameShape(QFrame::Box);
  ChangeOBS->setLineWidth(3);
  QPalette orange = ChangeOBS->palette();
  orange.setColor(QPalette::WindowText, QColor(255, 192, 128));
  ChangeOBS->setPalette(orange);
  // The frame runs from 3900 to 7080 and so surrounds Save and OK, which span 4020 to 6960, with a
  // margin of 120. Cancel starts at 7440 and stays outside.
  PlaceTwips(ChangeOBS, 3900, kButtonTop - 90, 3180, kButtonHeight + 180);
  ChangeOBS->hide();
  Apply = MakeButton(this, "Apply", "Spara", -1, 3999);
  PlaceTwips(Apply, 4020, kButtonTop, 1440, kButtonHeight);
  ok = MakeButton(this, "ok", "Ok", -1, 286);
  PlaceTwips(ok, 5520, kButtonTop, 1440, kButtonHeight);
  cancel = MakeButton(this, "cancel", "Avbryt", -1, 287);
  PlaceTwips(cancel, 7440, kButtonTop, 1440, kButtonHeight);

  MultiHeightMenu = MakeRaisedPanel(this, "MultiHeightMenu");
  PlaceTwips(MultiHeightMenu, 2400, 600, 6960, 4320);
  MultiHeightText = MakeLabel(MultiHeightMenu, "MultiHeightText");
  MultiHeightText->setWordWrap(true);
  PlaceTwips(MultiHeightText, 120, 120, 6720, 480);
  MultiHeightList = NamedControl(new QListWidget(MultiHeightMenu), "MultiHeightList");
  MultiHeightList->setSelectionMode(QAbstractItemView::MultiSelection);
  PlaceTwips(MultiHeightList, 120, 660, 6720, 3000);
  MultiHeightDo = MakeButton(MultiHeightMenu, "MultiHeightDo", "Ändra", -1, 4015);
  PlaceTwips(MultiHeightDo, 3600, 3780, 1500, kButtonHeight);
  MultiHeightCancel = MakeButton(MultiHeightMenu, "MultiHeightCancel", "Avbryt", -1, 287);
  PlaceTwips(MultiHeightCancel, 5220, 3780, 1500, kButtonHeight);
  MultiHeightMenu->hide();

  Timer = NamedControl(new QTimer(this), "Timer");
  // Each save starts one delayed raise. The save may bring the editor to the front, and 100 ms
  // later Timer_Timer puts this dialog back above it.
  Timer->setSingleShot(true);
  Timer->setInterval(100);

  connect(Namn, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      work_.Name = Namn->text().toStdString();
      MarkEdited(Namn);
      ShowChangeMarker();
    });
  });
  // These five are read on key release in eventFilter and not on textChanged, so filling them from
  // code does not count as an edit.
  for (QLineEdit* box : {Xo, Yo, XL, YL, Angle}) box->installEventFilter(this);
  connect(Heights, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      if (ReadBox(Heights, work_.Height)) BoxEdited(Heights, true);
    });
  });
  connect(NrFloor, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      // The whole-number counterpart of ReadBox: refused text is replaced by the last accepted
      // storey count, with signals blocked so that the correction does not run this handler again.
      if (ReadIntegerField(NrFloor->text().toStdString(), work_.NrFloor)) {
        BoxEdited(NrFloor, true);
      } else {
        const QSignalBlocker quiet(NrFloor);
        NrFloor->setText(QString::fromStdString(CStr(work_.NrFloor)));
      }
    });
  });
  connect(UndergroundLevel, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      if (ReadBox(UndergroundLevel, work_.UndergroundLevel)) BoxEdited(UndergroundLevel, true);
    });
  });
  connect(Baselevel, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      // The figure read here is dropped. work_.BaseLevel keeps the value loaded from the body, and
      // that value is what a save writes back.
      Single ignored = 0;
      ReadSingleField(Baselevel->text().toStdString(), ignored);
      BoxEdited(Baselevel, true);
    });
  });
  connect(fleffekt, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      if (ReadBox(fleffekt, work_.HeavynessValue)) BoxEdited(fleffekt, false);
    });
  });
  // Unlike currentIndexChanged, this signal comes only from a choice by the user, so clearing or
  // refilling the list from code does not switch bodies.
  connect(PartSelection, &QComboBox::activated, this,
          [this](int position) { Run([&] { PartSelection_Click(position); }); });
  connect(MultiHeight, &QPushButton::clicked, this, [this] { Run([&] { MultiHeight_Click(); }); });
  connect(MultiHeightList, &QListWidget::itemSelectionChanged, this,
          [this] { Run([&] { MultiHeightList_Selected(); }); });
  connect(MultiHeightDo, &QPushButton::clicked, this, [this] { Run([&] { MultiHeightDo_Click(); }); });
  connect(MultiHeightCancel, &QPushButton::clicked, MultiHeightMenu, &QWidget::hide);
  connect(Apply, &QPushButton::clicked, this, [this] { Run([&] { Apply_Click(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { Run([&] { ok_Click(); }); });
  connect(cancel, &QPushButton::clicked, this, [this] { Run([&] { cancel_Click(); }); });
  connect(Timer, &QTimer::timeout, this, &BuildPart::Timer_Timer);
}

BuildPart* BuildPart::Loaded() { return OpenWindow<BuildPart>(build_part_layout::kBuildPartName); }

BuildPart* BuildPart::ShowFor(Integer valdFigur) {
  BuildPart* window = Loaded();
  if (window == nullptr) window = new BuildPart(MainWindow());
  // Must be set before Form_Load, which reads the body with this number. In a window that is
  // already open, the load replaces the working copy.
  window->ValdFigur = valdFigur;
  window->Run([&] { window->Form_Load(); });
  window->Translate();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

// ---- filling ----

void BuildPart::Form_Load() {
  // The list is left without a selection, so any pick, even of the body already shown, is a fresh
  // choice. Body numbers start at 1, list positions at 0.
  build_part_layout::RefillList(PartSelection, BodyChoiceEntries(ProjectArchFile()));
  MyNrL->setText(QString::fromStdString(CStr(ValdFigur)));
  // While this is set, the facade lists may move without SelFasade_Click writing to work_. It has
  // to be cleared on failure too, or later choices by the user would be ignored; the exception
  // then goes on to Run, which reports it.
  filling_ = true;
  try {
    SetLists();
    SetDataToForm();
  } catch (...) {
    filling_ = false;
    throw;
  }
  filling_ = false;
  Graph_Menu().BuildPartIsLoaded = 1;
  Status = 1;
  // Has to come after SetDataToForm: filling the text boxes fires their change handlers, which
  // show this frame although the user has edited nothing.
  ChangeOBS->hide();
}

// Refilling leaves each facade list without a selection, so SetData must follow to select the
// body's own facades.
void BuildPart::SetLists() {
  const QN7ArchFile& document = ProjectArchFile();
  for (int side = 0; side < kBuildPartFaces; ++side)
    build_part_layout::RefillList(SelFasade[side], FacadeChoiceEntries(document, static_cast<Integer>(side)));
  ShowChangeAvailability();
}

// Without an installed link the Change buttons are disabled and their tool tip gives the reason.
// Whether a button is visible is decided separately in ShowChangeButton.
void BuildPart::ShowChangeAvailability() {
  // The facade-data window opens through the link its window installs.
  const bool facadeDataWindow = static_cast<bool>(buildingWindowLinks().ShowFasadeSpecModal);
  const QString notYet = QString::fromStdString(popt().Language().Strings(kMenuNotAvailableText));
  for (QPushButton* button : Change) {
    button->setEnabled(facadeDataWindow);
    if (!facadeDataWindow) button->setToolTip(notYet);
  }
}

void BuildPart::Translate() {
  TranslateForm(this);
  // Translation gives buttons their caption as the tool tip.
  ShowChangeAvailability();
}

// Copies work_ into the controls. Each setText that alters a box runs its handler, which parses
// the text back into work_, so the last step puts the saved values back and nothing from the trip
// through text remains. The handlers also colour the boxes, which SetDataToForm clears afterwards.
void BuildPart::SetData() {
  const BuildPartValues shown = work_;  // the change events below write into the copy
  Namn->setText(QString::fromStdString(shown.Name));
  for (int side = 0; side < kBuildPartFaces; ++side) {
    QComboBox* list = SelFasade[side];
    const int position = FacadeChoicePosition(shown.FasadDataRef[side], list->count(), list->currentIndex());
    if (position != list->currentIndex()) list->setCurrentIndex(position);
    // Called here because SelFasade_Click skips it during filling, and an unchanged position sends
    // no signal at all.
    ShowChangeButton(side);
  }
  Heights->setText(QString::fromStdString(CStr(shown.Height)));
  Baselevel->setText(QString::fromStdString(CStr(shown.BaseLevel)));
  UndergroundLevel->setText(QString::fromStdString(CStr(shown.UndergroundLevel)));
  Xo->setText(QString::fromStdString(CStr(shown.Xo)));
  Yo->setText(QString::fromStdString(CStr(shown.Yo)));
  XL->setText(QString::fromStdString(CStr(shown.XL)));
  YL->setText(QString::fromStdString(CStr(shown.YL)));
  Angle->setText(QString::fromStdString(CStr(shown.Angle)));
  NrFloor->setText(QString::fromStdString(CStr(shown.NrFloor)));
  // The test keeps the index inside the three options. A class outside 0 to 2 checks none of them
  // but still stays in the copy.
  if (shown.Heavyness >= 0 && shown.Heavyness < 3) Tyngd[shown.Heavyness]->setChecked(true);
  fleffekt->setText(QString::fromStdString(CStr(shown.HeavynessValue)));
  // Boxes read on key release have no change event: their values come from the copy itself.
  work_ = shown;
}

// The order matters: the copy is read first, then shown, and the colours are cleared last because
// showing the values marks boxes as edited.
void BuildPart::SetDataToForm() {
  SetDataFromBase();
  SetData();
  ResetChangeColors();
}

void BuildPart::SetDataFromBase() { work_ = ReadBuildPart(ProjectArchFile(), ValdFigur); }
bool BuildPart::NoChanges() { return BuildPartUnchanged(ProjectArchFile(), ValdFigur, work_); }

// Changes only the working copy, not the list on screen. A side outside the array throws; a
// negative one does so too, since the cast turns it into a very large index.
void BuildPart::SetDataRefTemp(Integer side, Integer value) {
  work_.FasadDataRef.at(static_cast<std::size_t>(side)) = value;
}

// Selects a stored facade record in its side's list. If the selection moves, SelFasade_Click runs
// at once and updates work_, so the comparison below already sees the new reference. Sides whose
// reference equals the one in the body then lose their edit colour. An index of zero or less
// changes nothing.
void BuildPart::SetFasadDataRefTemp(Integer myFasadNr, Integer myIndexToEdit) {
  if (myIndexToEdit <= 0) return;
  const int position = StoredRecordPosition(myFasadNr, myIndexToEdit);
  if (position >= 0 && myFasadNr < kBuildPartFaces && position < SelFasade[myFasadNr]->count())
    SelFasade[myFasadNr]->setCurrentIndex(position);
  const BuildPartValues stored = ReadBuildPart(ProjectArchFile(), ValdFigur);
  for (int side = 0; side < kBuildPartFaces; ++side)
    if (stored.FasadDataRef[side] == work_.FasadDataRef[side]) SelFasade[side]->setPalette(QPalette());
}

// ---- edits ----

bool BuildPart::eventFilter(QObject* watched, QEvent* event) {
  // The table pairs each box with its field in work_. Any key released in one of them re-reads the
  // whole text, so an arrow key counts as well. The event is still passed to the base class, and
  // the box handles it as usual.
  if (event->type() == QEvent::KeyRelease) {
    const struct {
      QLineEdit* box;
      Single* field;
      bool marker;
    } keyed[] = {{Xo, &work_.Xo, true},
                 {Yo, &work_.Yo, true},
                 {XL, &work_.XL, true},
                 {YL, &work_.YL, true},
                 {Angle, &work_.Angle, false}};
    for (const auto& k : keyed)
      if (watched == k.box)
        Run([&] {
          if (ReadBox(k.box, *k.field)) BoxEdited(k.box, k.marker);
        });
  }
  return QDialog::eventFilter(watched, event);
}

// Requires that a refused read leaves the field alone, since the field is then what the box is
// reset to. Signals are blocked during the reset because for some boxes the text change handler is
// the caller of this method.
bool BuildPart::ReadBox(QLineEdit* box, Single& field) {
  if (ReadSingleField(box->text().toStdString(), field)) return true;
  const QSignalBlocker quiet(box);
  box->setText(QString::fromStdString(CStr(field)));
  return false;
}

void BuildPart::BoxEdited(QLineEdit* box, bool showMarker) {
  MarkEdited(box);
  if (showMarker) ShowChangeMarker();
}

void BuildPart::ShowChangeMarker() { ChangeOBS->show(); }

void BuildPart::MarkEdited(QWidget* control) {
  if (auto* option = qobject_cast<QRadioButton*>(control)) {
    // Options are coloured through the form access by control name and index, while boxes and
    // lists get a changed palette directly.
    form_->SetBackColor(ControlId("Tyngd", option->property("Index").toInt()), build_part_layout::kEditedColor);
    return;
  }
  // Starts from the control's own palette so that its other colours are kept.
  QPalette palette = control->palette();
  palette.setColor(QPalette::Base, QColor(255, 255, 0));
  // A drop-down list shows its face, not its base.
  if (qobject_cast<QComboBox*>(control) != nullptr) palette.setColor(QPalette::Button, QColor(255, 255, 0));
  control->setPalette(palette);
}

// Used after loading and after a successful save, the two moments when copy and body agree. The
// options must also stop filling their background, or they would not blend into the group box
// again.
void BuildPart::ResetChangeColors() {
  for (QLineEdit* box : {Namn, Xo, Yo, XL, YL, Angle, Baselevel, Heights, UndergroundLevel, fleffekt, NrFloor})
    form_->SetBackColor(ControlId(box->objectName().toStdString()), build_part_layout::kBoxColor);
  for (QComboBox* list : SelFasade) list->setPalette(QPalette());  // white
  for (int i = 0; i < 3; ++i) {
    Tyngd[i]->setPalette(QPalette());
    Tyngd[i]->setAutoFillBackground(false);
  }
}

// The roof (0) and the bottom (5) keep their Change button whatever is selected. The four facades
// show it only when the selected position stands for a record.
void BuildPart::ShowChangeButton(int side) {
  if (side == 0 || side == 5) {
    Change[side]->show();
    return;
  }
  Change[side]->setVisible(FacadePositionIsRecord(SelFasade[side]->currentIndex()));
}

void BuildPart::SelFasade_Click(int side) {
  if (!filling_) {
    // References count from 1 and list positions from 0, so the third entry, position 2, is stored
    // as 3, and no selection (-1) as 0.
    work_.FasadDataRef[side] = static_cast<Integer>(SelFasade[side]->currentIndex() + 1);
    MarkEdited(SelFasade[side]);
    ShowChangeButton(side);
  }
  ShowChangeMarker();
}

// Opens the facade-data window for this side of the current body. The change frame is shown before
// the call, so it is already up while that modal window is open.
void BuildPart::Change_Click(int side) {
  const auto& show = buildingWindowLinks().ShowFasadeSpecModal;
  if (!show) return;
  ShowChangeMarker();
  const int position = SelFasade[side]->currentIndex();
  show(static_cast<Integer>(side), ValdFigur, FacadeSpecTypes(static_cast<Integer>(side)),
       FacadeSpecIndexToEdit(static_cast<Integer>(side), position));
}

// ---- save, OK, Cancel, another body ----

bool BuildPart::TypedInRange() {
  // Takes the label text as currently translated, so the message names the box in the user's
  // language. A box without a label gets an empty name.
  const auto named = [this](QLineEdit* box) {
    const QLabel* label = findChild<QLabel*>(box->objectName() + QStringLiteral("_Label"));
    return label != nullptr ? label->text().trimmed().toStdString() : std::string();
  };
  const std::pair<QLineEdit*, RangedField> typed[] = {
      {Xo, RangedField::PlanCoordinate},  {Yo, RangedField::PlanCoordinate},   {XL, RangedField::BuildingLength},
      {YL, RangedField::BuildingLength},  {Angle, RangedField::BuildingAngle}, {Heights, RangedField::BuildingHeight},
      {NrFloor, RangedField::Storeys}};
  std::vector<RangedBox> boxes;
  for (const auto& [box, field] : typed) boxes.emplace_back(box, field, named(box));
  return BoxesInRange(this, boxes, {}, PassedText::AsTyped);
}

bool BuildPart::Apply_Click() {
  // The body keeps what the boxes read only when each is a figure a building can have.
  if (!TypedInRange()) return false;
  // When the write is refused, the method leaves here with the colours, the frame and the copy
  // untouched, so the edits still show as unsaved.
  if (!SaveBuildPart(ProjectArchFile(), ValdFigur, work_)) return false;
  ResetChangeColors();
  ChangeOBS->hide();
  const BuildingWindowLinks& links = buildingWindowLinks();
  if (links.Graph_Menu_Form_Resize) links.Graph_Menu_Form_Resize();
  if (links.Graph_Menu_ToFront) links.Graph_Menu_ToFront();
  // Started after the editor may have come to the front; the delayed raise brings this dialog back
  // on top of it.
  Timer->start();
  return true;
}

void BuildPart::ok_Click() {
  // A refused Save keeps the dialog on the body with its edits.
  if (!Apply_Click()) return;
  // Runs only after the body has been written, so the plan is rebuilt from the saved values. The
  // body is then selected by its number and centre, and the drawing comes last.
  Graph_Menu().Set_all_point_and_lines();
  const BuildingWindowLinks& links = buildingWindowLinks();
  if (links.Graph_Menu_SelectCube) links.Graph_Menu_SelectCube(ValdFigur, work_.Xo, work_.Yo);
  if (links.Graph_Menu_DrawAll) links.Graph_Menu_DrawAll();
  // Shares the closing path with Cancel. Nothing is lost, because the copy is already in the body,
  // and the raise timer that the save started is stopped there.
  cancel_Click();
}

void BuildPart::cancel_Click() {
  Graph_Menu().BuildPartIsLoaded = 0;
  Timer->stop();
  // Tells closeEvent that the editor's flag has already been dealt with.
  cancelled_ = true;
  // With WA_DeleteOnClose Qt deletes the window later from the event loop, so the calling handlers
  // can still return through this object.
  close();
}

void BuildPart::PartSelection_Click(int position) {
  // The visible change frame is the sign of unsaved edits. Yes saves and then switches, No
  // switches and lets Form_Load overwrite the copy, and Cancel stays on this body.
  if (!ChangeOBS->isHidden()) {
    const int answer =
        MsgBox(popt().Language().Strings(7481), vbYesNoCancel | vbQuestion, popt().Language().Strings(7482));
    // Cancel, or a Save that refused, keeps the dialog on this body with its edits.
    if (answer == vbCancel || (answer == vbYes && !Apply_Click())) {
      const QSignalBlocker quiet(PartSelection);
      PartSelection->setCurrentIndex(-1);
      return;
    }
  }
  // Position 0 is body 1. The number changes only after the question, because a save above must
  // still go to the old body.
  ValdFigur = static_cast<Integer>(position + 1);
  Form_Load();
}

// ---- height of several bodies ----

void BuildPart::MultiHeight_Click() {
  MultiHeightText->setText(QString::fromStdString(popt().Language().Strings(7483)) + " " + Heights->text() + " m");
  MultiHeightList->clear();
  // The rows follow the order of the bodies, which MultiHeightDo_Click relies on to turn a row
  // back into a body number.
  for (const std::string& name : BodyNames(ProjectArchFile())) MultiHeightList->addItem(QString::fromStdString(name));
  MultiHeightMenu->show();
  MultiHeightMenu->raise();
  // The new list has no selection yet; MultiHeightList_Selected enables the button once a row is
  // chosen.
  MultiHeightDo->setEnabled(false);
}

void BuildPart::MultiHeightList_Selected() { MultiHeightDo->setEnabled(!MultiHeightList->selectedItems().isEmpty()); }

void BuildPart::MultiHeightDo_Click() {
  const QLabel* label = findChild<QLabel*>(QStringLiteral("Heights_Label"));
  const std::string name = label != nullptr ? label->text().trimmed().toStdString() : std::string();
  // The height comes from the box as typed and is checked before any body is touched. A refusal
  // leaves the panel open with its selection.
  if (!BoxesInRange(this, std::vector<RangedBox>{{Heights, RangedField::BuildingHeight, name}}, {}, PassedText::AsTyped))
    return;
  Single height = 0;
  if (!ReadSingleField(Heights->text().toStdString(), height)) return;
  std::vector<Integer> bodies;
  for (int row = 0; row < MultiHeightList->count(); ++row)
    if (MultiHeightList->item(row)->isSelected()) bodies.push_back(static_cast<Integer>(row + 1));
  // With rows 0 and 2 selected the list holds bodies 1 and 3. The height goes straight into the
  // project's bodies, without passing through work_ or waiting for Save.
  SetHeightOfBodies(ProjectArchFile(), bodies, height);
  MultiHeightMenu->hide();
}

// ---- window events ----

void BuildPart::Timer_Timer() {
  Timer->stop();
  raise();
  activateWindow();
}

void BuildPart::changeEvent(QEvent* event) {
  // The event arrives on losing activation as well, hence the second test. Translating on each
  // return picks up a language that was changed while another window was active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Translate();
  QDialog::changeEvent(event);
}

void BuildPart::focusOutEvent(QFocusEvent* event) {
  QDialog::focusOutEvent(event);
  // Only the window itself losing the focus closes it; its controls normally hold the focus.
  if (event->reason() != Qt::PopupFocusReason) {
    cancelled_ = true;  // the editor's flag stays as it is
    close();
  }
}

void BuildPart::closeEvent(QCloseEvent* event) {
  // Closed by its frame: as Cancel.
  if (!cancelled_) Graph_Menu().BuildPartIsLoaded = 0;
  QDialog::closeEvent(event);
}

void InstallBuildPartLinks() {
  // The lambda captures nothing and drops the returned window pointer, so the link does not depend
  // on any dialog being alive.
  buildingWindowLinks().ShowBuildPart = [](Integer valdFigur) { BuildPart::ShowFor(valdFigur); };
}

}  // namespace qn7::gui

#include "moc_build_part.cpp"
