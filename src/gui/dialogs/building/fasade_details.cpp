/*
 * Edits the surface descriptions of the project on a working copy, work_, which the controls write
 * into as the user types or clicks. Choosing an entry in DataLista loads it through
 * SetDataFromBase; Storit_Click writes the copy back, and Store_Click does the same, passes the
 * number to a loaded BuildPart window and closes. Changes to the parts end in ConstructNr_Change,
 * which rebuilds the part list around ConstructIndex, a part number counted from 1. Prepare runs
 * Form_Load before the window reacts to activations. Handlers run inside Run, which reports their
 * errors, and questions inside Asking, so that closing a message box is not taken for an
 * activation.
 */
#include "gui/dialogs/building/fasade_details.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <exception>
#include <string>
#include <vector>

#include "app/main_window_rules.h"
#include "dialogs/building/build_part_check.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/build_part.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace fasade_details_layout {

// Red is the lowest byte here, so 0x00FFFF is red 255, green 255 and blue 0, the same colour
// MarkChanged builds as QColor(255, 255, 0).
constexpr std::int32_t kChangedColor = 0x00FFFF;  // yellow
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr double kClientWidth = 9990, kClientHeight = 8220;
// The detail panel's normal place: it ends at 3255 + 1635 = 4890, just above the temperature
// frame, which starts at 4980.
constexpr double kDeldataTop = 3255, kDeldataHeight = 1635;
// The panel's place while a part is being added: it then lies over the rest of the window, and its
// lower controls come into view.
constexpr double kAddPanelTop = 120, kAddPanelHeight = 8175;
constexpr Integer kConstructionListFullText = 9232;

std::string Text(Integer n) { return popt().Language().Strings(n); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

QLineEdit* Box(QWidget* parent, const char* name, const char* text, double left, double top, double width,
               double height = 285) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  PlaceTwips(box, left, top, width, height);
  return box;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, int textNumber, double left, double top,
              double width, double height = 255) {
  QLabel* label = MakeLabel(parent, name, caption, textNumber);
  PlaceTwips(label, left, top, width, height);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int textNumber, double left, double top,
                    double width, double height) {
  QPushButton* button = MakeButton(parent, name, caption, -1, textNumber);
  PlaceTwips(button, left, top, width, height);
  return button;
}

// Texts set by the program change nothing by their change rules.
void SetQuietText(QLineEdit* box, const std::string& text) {
  // QLineEdit sends textChanged for setText too. Without the blocker the handlers made in Connect
  // would write the text back into work_ and mark the box as changed.
  const QSignalBlocker quiet(box);
  box->setText(Q(text));
}

}  // namespace fasade_details_layout

FasadeSpec::FasadeSpec(QWidget* parent) : FormWindow(parent) {
  setObjectName(QString::fromUtf8(kFasadeSpecFormName));
  setWindowTitle(QString::fromUtf8("Ytbeskrivning"));
  SetTextNumber(this, 4010);
  setAttribute(Qt::WA_DeleteOnClose);
  // MarkOption and ClearColor colour controls through this object, so it has to exist before any
  // option rule runs.
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  // Connected after Build, so the texts and checked options set while building reach no handler.
  Connect();
  JoinForm();
}

FasadeSpec::~FasadeSpec() { ForgetInstance(); }

template <class F>
void FasadeSpec::Run(F&& handler) {
  // An exception must not pass through Qt's event handling. It is reported here and the window
  // stays open with whatever the handler had done up to then.
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

template <class F>
auto FasadeSpec::Asking(F&& ask) {
  // While the count is above 0, a WindowDeactivate makes activation_ skip the next WindowActivate.
  // Otherwise closing a message box would run Form_Activate, which clears addPartMode_ and
  // ValListaFocus.
  ++ownMessages_;
  struct Done {
    int& count;
    // Counting down in a destructor keeps the count right when ask() throws as well; a count left
    // above 0 would make the window ignore a real activation later.
    ~Done() { --count; }
  } done{ownMessages_};
  return ask();
}

FasadeSpec* FasadeSpec::Prepare(Integer fasadNr, Integer valdFigur, Integer types, Integer indexToEdit) {
  // There is one window of this kind at a time, so an earlier one goes first, together with any
  // edits it had not stored. Deleting a null pointer does nothing.
  delete Loaded();
  auto* window = new FasadeSpec(MainWindow());
  window->FasadNr = fasadNr;
  window->ValdFigur = valdFigur;
  window->Types = types;
  window->IndexToEdit = indexToEdit;
  // The four values above must be set before this, since Form_Load reads Types and IndexToEdit to
  // fill the list and choose the entry.
  window->Run([window] { window->Form_Load(); });
  // Until this is set, event() does not act on activations, so Form_Activate cannot run on a
  // window that is only half loaded. It is called by hand below, and runs again when the shown
  // window is activated.
  window->loaded_ = true;
  window->Run([window] { window->Form_Activate(); });
  return window;
}

void FasadeSpec::ShowModal(Integer fasadNr, Integer valdFigur, Integer types, Integer indexToEdit) {
  // QDialog::exec deletes a dialog that has WA_DeleteOnClose when it ends. The QPointer is then
  // null and the delete below does nothing; a plain pointer would be deleted twice.
  QPointer<FasadeSpec> window = Prepare(fasadNr, valdFigur, types, indexToEdit);
  window->setModal(true);
  window->exec();
  delete window.data();
}

void FasadeSpec::Build() {
  using namespace fasade_details_layout;
  PlaceTwips(this, 0, 0, kClientWidth, kClientHeight);
  setFixedSize(size());

  Frame1 = NamedControl(new QGroupBox(QString::fromUtf8("Lista"), this), "Frame1", -1, 4011);
  PlaceTwips(Frame1, 210, 120, 9510, 915);
  Label1 = Label(Frame1, "Label1", "Namn", 4013, 120, 150, 2000);
  DataLista = NamedControl(new QComboBox(Frame1), "DataLista");
  // In window coordinates the list runs from 210 + 120 = 330 to 7425 and Namn ends at 315 + 6795 =
  // 7110, which leaves 315 for the drop-down button.
  PlaceTwips(DataLista, 120, 405, 7095, 315);
  // The name box lies over the list's text part; the list's drop-down button stays uncovered.
  Namn = Box(this, "Namn", "", 315, 540, 6795);
  AddFasade = Button(Frame1, "AddFasade", "Lägg till", 0, 7320, 120, 2100, 345);
  DelFasade = Button(Frame1, "DelFasade", "Ta bort", 0, 7320, 495, 2100, 345);

  Frame2 = NamedControl(new QGroupBox(QString::fromUtf8("Menytyp"), this), "Frame2", -1, 4036);
  PlaceTwips(Frame2, 210, 1080, 9510, 540);
  const char* menuCaptions[4] = {"Tak", "Vägg", "Bottenplatta", "Avancerad"};
  for (int i = 0; i < 4; ++i) {
    MenuType[i] = NamedControl(new QRadioButton(QString::fromUtf8(menuCaptions[i]), Frame2), "MenuType", i, 4037 + i);
    PlaceTwips(MenuType[i], 240 + 2400 * i, 225, 2280, 255);
  }
  // The fourth option is hidden but checked. Radio buttons with the same parent exclude each
  // other, so at first none of the three visible ones looks chosen; a description of type 3 checks
  // it again.
  MenuType[3]->hide();
  MenuType[3]->setChecked(true);

  BuildPartArea();

  TemperaturFrame =
      NamedControl(new QGroupBox(QString::fromUtf8("Temp för transmissions-beräkning"), this), "TemperaturFrame", -1, 4023);
  PlaceTwips(TemperaturFrame, 210, 4980, 9510, 1320);
  const char* tempCaptions[4] = {"Utetemperatur dämpad genom vägg (Normalt)", "Utetemperatur opåverkad av vägg",
                                 "Fast temperatur", "Temperatur i annan zon"};
  for (int i = 0; i < 4; ++i) {
    TempType[i] =
        NamedControl(new QRadioButton(QString::fromUtf8(tempCaptions[i]), TemperaturFrame), "TempType", i, 4024 + i);
    // Two columns of two rows, filled downwards: i = 1 lands at 120, 585 and i = 2 at 4800, 270.
    PlaceTwips(TempType[i], 120 + 4680 * (i / 2), 270 + 315 * (i % 2), 4560, 285);
  }
  TempType[0]->setChecked(true);
  Temperatur = Box(TemperaturFrame, "Temperatur", "20", 120, 930, 1200);
  Label(TemperaturFrame, "TemperaturL", "[°C]", 0, 1380, 945, 900);
  ZoneL = Label(TemperaturFrame, "ZoneL", "zon", 4028, 4800, 945, 900);
  Zone = Box(TemperaturFrame, "Zone", "-", 5760, 930, 900);
  ZoneL->hide();
  Zone->hide();

  FormFactorFrame = NamedControl(new QGroupBox(QString::fromUtf8("Ytans formfaktor"), this), "FormFactorFrame", -1, 4029);
  PlaceTwips(FormFactorFrame, 210, 6360, 9510, 1230);
  const char* formCaptions[4] = {"Platt tak", "Sadeltak 30°", "Sadeltak 38°", "Sadeltak 45°"};
  for (int i = 0; i < 4; ++i) {
    FormType[i] =
        NamedControl(new QRadioButton(QString::fromUtf8(formCaptions[i]), FormFactorFrame), "FormType", i, 4032 + i);
    PlaceTwips(FormType[i], 120 + 2280 * i, 270, 2160, 285);
  }
  FormType[0]->setChecked(true);
  Label(FormFactorFrame, "FormFaktorL", "Verklig yta / projicerad yta", 4030, 120, 615, 4440);
  FormFaktor = Box(FormFactorFrame, "FormFaktor", "1", 4680, 600, 1200);
  Label(FormFactorFrame, "FormFaktorU", "[m²/m²]", 0, 5940, 615, 1200);
  Label(FormFactorFrame, "FormVolumeL", "Innesluten luftvolym som ingår i zonen", 4031, 120, 915, 4440);
  FormVolume = Box(FormFactorFrame, "FormVolume", "0", 4680, 900, 1200);
  Label(FormFactorFrame, "FormVolumeU", "[m3]", 0, 5940, 915, 1200);

  Storit = Button(this, "Storit", "Spara", 3999, 3120, 7680, 1440, 375);
  Store = Button(this, "Store", "Spara dessa data och återgå", 286, 4680, 7680, 3000, 375);
  Cancel = Button(this, "Cancel", "Avbryt", 287, 8760, 7680, 1080, 375);

  NoData = MakeRaisedPanel(this, "NoData");
  PlaceTwips(NoData, 100, 100, 9735, 8175);
  Label2 = Label(NoData, "Label2",
                 "I denna meny kan fasader beskrivas genom att välja en konstruktion eller en kombination av flera "
                 "konstruktionsdelar. T.ex. en grundkonstruktion och ett antal fönsterkonstruktioner. ",
                 4009, 600, 1200, 8400, 1500);
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ex = Button(NoData, "ex", "Avbryt", 287, 7440, 7080, 1080, 375);
  NoData->hide();

  // Stacking, top first: Cancel, NoData, the detail panel, then the rest; the name above its list.
  Namn->raise();
  Deldata->raise();
  NoData->raise();
  Cancel->raise();
}

void FasadeSpec::BuildPartArea() {
  using namespace fasade_details_layout;
  Label4 = Label(this, "Label4",
                 "Ytans olika konstruktionsdelar (En väggkonstruktion kan bestå av vägg,  fönster och portar)", 4062, 240,
                 1680, 9000);
  ConstructMultiLista = NamedControl(new QListWidget(this), "ConstructMultiLista");
  PlaceTwips(ConstructMultiLista, 210, 1920, 7335, 840);
  ConstructNr = Box(this, "ConstructNr", "1", 7665, 1920, 600);
  // Shows the number of parts only. It changes when parts are added or removed, through
  // ConstructNr_Change.
  ConstructNr->setReadOnly(true);
  AddConstructpart = Button(this, "AddConstructpart", "Lägg till", 4012, 7560, 2400, 975, 375);
  DelConstructpart = Button(this, "DelConstructpart", "Ta bort", 4014, 8640, 2400, 975, 375);
  DelConstructpart->hide();
  Text1 = Box(this, "Text1", " Klicka på den del som skall ändras", 240, 2880, 2700);
  Text1->setReadOnly(true);
  SetTextNumber(Text1, 4061);
  Label10 = Label(this, "Label10", "Summa andelar", 4018, 3000, 2895, 3000);
  SumPart = Box(this, "SumPart", " 0", 6120, 2880, 1200);
  SumPart->setReadOnly(true);

  Deldata = MakeRaisedPanel(this, "Deldata");
  PlaceTwips(Deldata, 105, kDeldataTop, 9720, kDeldataHeight);
  ValLista = NamedControl(new QComboBox(Deldata), "ValLista");
  PlaceTwips(ValLista, 240, 120, 6735, 315);
  Change = Button(Deldata, "Change", "Ändra", 4015, 7080, 120, 1095, 315);
  NewConsruct = Button(Deldata, "NewConsruct", "Skapa en ny", 4016, 8280, 120, 1320, 315);
  NewConsruct->hide();
  const char* measureCaptions[4] = {"Basyta upptar all övrig yta", "Ange mått i andel [0-1]", "Ange mått i [m²]",
                                    "Ange antal"};
  for (int i = 0; i < 4; ++i) {
    ConstructMeasureType[i] = NamedControl(new QRadioButton(QString::fromUtf8(measureCaptions[i]), Deldata),
                                           "ConstructMeasureType", i, 4019 + i);
    PlaceTwips(ConstructMeasureType[i], 240, 540 + 255 * i, 4560, 255);
    // The four options stay hidden. They still carry the measure type: ConstructMultiLista_MouseUp
    // checks the one stored for the selected part.
    ConstructMeasureType[i]->hide();
  }
  ConstructMeasureType[2]->setEnabled(false);
  ConstructMeasureType[3]->setEnabled(false);
  ConstructMeasureType[0]->setChecked(true);
  Label3 = Label(Deldata, "Label3", "Ange andel av ytan[0-1]", 4059, 4560, 1095, 3480);
  Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ConstructPart = Box(Deldata, "ConstructPart", "1", 8160, 1080, 1215);
  // This text and the two buttons below it start at 1800 and 2280, beyond the panel's normal
  // height of 1635, so they are cut off until AddConstructpart_Click enlarges the panel.
  ExcersizeL = Label(Deldata, "ExcersizeL", "Välj data till ny fasad-del", 4060, 240, 1800, 6615, 495);
  ExcersizeL->setWordWrap(true);
  SelParOk = Button(Deldata, "SelParOk", "Ok", 286, 6480, 2280, 1335, 375);
  SelParCancel = Button(Deldata, "SelParCancel", "Cancel", 287, 7920, 2280, 1335, 375);
  Deldata->hide();
}

void FasadeSpec::Connect() {
  for (int i = 0; i < 4; ++i) {
    // QRadioButton sends clicked for the user's clicks but not for setChecked. Code that checks an
    // option itself therefore calls the matching Click method as well.
    connect(MenuType[i], &QRadioButton::clicked, this, [this, i] { Run([&] { MenuType_Click(i); }); });
    connect(FormType[i], &QRadioButton::clicked, this, [this, i] { Run([&] { FormType_Click(i); }); });
    connect(TempType[i], &QRadioButton::clicked, this, [this, i] { Run([&] { TempType_Click(i); }); });
    connect(ConstructMeasureType[i], &QRadioButton::clicked, this,
            [this, i] { Run([&] { ConstructMeasureType_Click(i); }); });
  }
  // Unlike clicked, this signal also comes when the program changes the index, so SelectListEntry
  // relies on it and BuildList blocks it.
  connect(DataLista, &QComboBox::currentIndexChanged, this, [this] { Run([&] { DataLista_Click(); }); });
  connect(Namn, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      work_.Name = Namn->text().toStdString();
      MarkChanged(Namn);
    });
  });
  connect(FormFaktor, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      // The read may ask or tell the user something, hence Asking. The box is marked as changed
      // only when the read succeeds.
      if (Asking([&] { return ReadSingleField(FormFaktor->text().toStdString(), work_.FormFactor); })) MarkChanged(FormFaktor);
    });
  });
  connect(FormVolume, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      // Not part of a description: the number is read and dropped.
      Single dropped = 0;
      if (Asking([&] { return ReadSingleField(FormVolume->text().toStdString(), dropped); })) MarkChanged(FormVolume);
    });
  });
  connect(Temperatur, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      if (Asking([&] { return ReadSingleField(Temperatur->text().toStdString(), work_.Temp); })) MarkChanged(Temperatur);
    });
  });
  connect(Zone, &QLineEdit::textChanged, this, [this] {
    Run([&] {
      if (Asking([&] { return ReadIntegerField(Zone->text().toStdString(), work_.TempFromZone); })) MarkChanged(Zone);
    });
  });
  connect(AddFasade, &QPushButton::clicked, this, [this] { Run([&] { AddFasade_Click(); }); });
  connect(DelFasade, &QPushButton::clicked, this, [this] { Run([&] { DelFasade_Click(); }); });
  connect(Storit, &QPushButton::clicked, this, [this] { Run([&] { Storit_Click(); }); });
  connect(Store, &QPushButton::clicked, this, [this] { Run([&] { Store_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(ex, &QPushButton::clicked, this, &QWidget::close);

  connect(ConstructMultiLista, &QListWidget::itemClicked, this, [this] { Run([&] { ConstructMultiLista_MouseUp(); }); });
  connect(ValLista, &QComboBox::activated, this, [this](int position) {
    Run([&] {
      // A choice of the user's own comes with the list's focus.
      ValListaFocus = true;
      ValLista_Click(position);
    });
  });
  // The filter tells ConstructPart's focus and key releases, and ValLista's focus, to this window;
  // the part's size is read on key release, so texts set by the program do not count as input.
  ConstructPart->installEventFilter(this);
  ValLista->installEventFilter(this);
  connect(AddConstructpart, &QPushButton::clicked, this, [this] { Run([&] { AddConstructpart_Click(); }); });
  connect(DelConstructpart, &QPushButton::clicked, this, [this] { Run([&] { DelConstructpart_Click(); }); });
  connect(SelParOk, &QPushButton::clicked, this, [this] { Run([&] { SelParOk_Click(); }); });
  connect(SelParCancel, &QPushButton::clicked, this, [this] { Run([&] { SelParCancel_Click(); }); });
  connect(Change, &QPushButton::clicked, this, [this] { Run([&] { Change_Click(); }); });
  connect(NewConsruct, &QPushButton::clicked, this, [this] { Run([&] { NewConsruct_Click(); }); });
}

// ---- load and activation ----

void FasadeSpec::Form_Load() {
  using namespace fasade_details_layout;
  PlaceTwips(NoData, 100, 100, 9735, 8175);
  DeldataTop = kDeldataTop;
  DeldataHeight = kDeldataHeight;
  PartFocus = false;
  // Set to 0, no part selected, before the list is filled: RefillValLista ends in ValLista_Click,
  // which must not write a construction into a part.
  ConstructIndex = 0;
  // A negative value keeps DataLista_Click from asking to save, since nothing has been edited yet.
  OldIndexToEdit = -1;
  // Types outside 0 to 3 have no type text, and the buttons then keep their plain captions.
  if (Types >= 0 && Types <= 3) {
    const std::string type = FasadeSpecDescriptionTypeText(Types);
    AddFasade->setText(Q(Text(4012) + " " + type));
    DelFasade->setText(Q(Text(4014) + " " + type));
  }
  BuildList();
  RefillValLista(-1);
  if (IndexToEdit > 0) {
    const int position = list_.ListPosOfFasadeNr(IndexToEdit);
    if (position >= 0) {
      // Selecting the entry runs DataLista_Click, which writes IndexToEdit, so the number asked
      // for is kept aside first.
      const Integer shown = IndexToEdit;
      SelectListEntry(position);
      SetDataFromBase(shown);
      // From here on, choosing another description first offers to save the current one.
      OldIndexToEdit = shown;
    }
  }
  // With no descriptions of this type the panel covers the editing controls, leaving the Cancel
  // button, which is raised above it.
  NoData->setVisible(DataLista->count() == 0);
  ShowConstructionWindowAvailability();
}

void FasadeSpec::Form_Activate() {
  // Coming back to the window ends the adding of a part, and ValLista must get the focus again
  // before its choice is written into a part.
  addPartMode_ = false;
  ValListaFocus = false;
  TranslateForm(this);
  // The add and delete captions name the window's type, which no tag holds.
  if (Types >= 0 && Types <= 3) {
    const std::string type = FasadeSpecDescriptionTypeText(Types);
    AddFasade->setText(fasade_details_layout::Q(fasade_details_layout::Text(4012) + " " + type));
    DelFasade->setText(fasade_details_layout::Q(fasade_details_layout::Text(4014) + " " + type));
  }
  ShowConstructionWindowAvailability();
}

void FasadeSpec::ShowConstructionWindowAvailability() {
  // The construction window opens through the link its window installs.
  const bool available = static_cast<bool>(buildingWindowLinks().ShowConstructSpecModal);
  const QString notYet = fasade_details_layout::Q(fasade_details_layout::Text(kMenuNotAvailableText));
  for (QPushButton* button : {Change, NewConsruct}) {
    button->setEnabled(available);
    if (!available) button->setToolTip(notYet);
  }
}

bool FasadeSpec::event(QEvent* e) {
  // The base deletes the window on this one: nothing of it may be read after.
  if (e->type() == QEvent::DeferredDelete) return QDialog::event(e);
  // Note has to see the deactivation while the message box is still counted, and ActsOn is asked
  // only after the dialog has handled the event itself.
  activation_.Note(e, ownMessages_);
  const bool handled = QDialog::event(e);
  if (activation_.ActsOn(e, loaded_)) Run([&] { Form_Activate(); });
  return handled;
}

bool FasadeSpec::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ValLista && event->type() == QEvent::FocusIn) ValListaFocus = true;
  if (watched == ConstructPart) {
    if (event->type() == QEvent::FocusIn) PartFocus = true;
    // PartFocus tells ConstructNr_Change that the user is typing in the size box, so that it does
    // not replace the text under the cursor.
    if (event->type() == QEvent::FocusOut) PartFocus = false;
    if (event->type() == QEvent::KeyRelease) Run([&] { ConstructPart_KeyUp(); });
  }
  // The events are only observed; the base decides as usual, so the controls still get their focus
  // and keys.
  return QDialog::eventFilter(watched, event);
}

// ---- the description list ----

void FasadeSpec::BuildList() {
  list_ = FasadeSpecDescriptions(ProjectArchFile(), Types);
  // Clearing and filling move the current index. Unblocked, each move would run DataLista_Click,
  // which loads a description and may ask to save. The list ends with no entry selected, and the
  // caller chooses one.
  const QSignalBlocker quiet(DataLista);
  DataLista->clear();
  for (const std::string& name : list_.Names) DataLista->addItem(fasade_details_layout::Q(name));
  DataLista->setCurrentIndex(-1);
}

void FasadeSpec::SelectListEntry(int position) {
  // Setting the index a list already has sends no signal, so the rule is called directly in that
  // case; otherwise the change of index runs it.
  if (DataLista->currentIndex() == position) {
    DataLista_Click();
  } else {
    DataLista->setCurrentIndex(position);
  }
}

void FasadeSpec::DataLista_Click() {
  const int p = DataLista->currentIndex();
  if (p < 0) {
    NoData->show();
    return;
  }
  // Must come before IndexToEdit changes: SaveChange offers to store work_ under the number that
  // IndexToEdit still holds.
  if (OldIndexToEdit >= 0) SaveChange();
  IndexToEdit = list_.FasadeNrAt(p);
  SetDataFromBase(IndexToEdit);
  if (ConstructMultiLista->count() > 0) {
    // setCurrentRow does not send itemClicked, so the part's data are shown by an explicit call.
    ConstructMultiLista->setCurrentRow(0);
    ConstructMultiLista_MouseUp();
  }
  NoData->hide();
}

void FasadeSpec::SaveChange() {
  Asking([&] {
    AskToSaveFasadeSpecWork(ProjectArchFile(), IndexToEdit, work_);
    return 0;
  });
}

void FasadeSpec::SetDataFromBase(Integer nr) {
  using fasade_details_layout::SetQuietText;
  work_.Load(ProjectArchFile(), nr);
  // The options' rules below write into the copy; it keeps what was loaded (a roof or wall keeps
  // its stored temperature type, shown as it is stored).
  const FasadeSpecWork loaded = work_;
  SetQuietText(Namn, loaded.Name);
  // Rebuilds the part list from the new copy before the options are set, since the list shown
  // still belongs to the previous description.
  ConstructNr_Change();
  // The check guards the array of four options; a stored value outside 0 to 3 leaves the options
  // as they are. The form and temperature types below work the same way.
  if (loaded.MenuType >= 0 && loaded.MenuType <= 3) {
    MenuType[loaded.MenuType]->setChecked(true);
    MenuType_Click(loaded.MenuType);
  }
  if (loaded.FormType >= 0 && loaded.FormType <= 3) {
    FormType[loaded.FormType]->setChecked(true);
    FormType_Click(loaded.FormType);
  }
  SetQuietText(FormFaktor, CStr(loaded.FormFactor));
  if (loaded.TempType >= 0 && loaded.TempType <= 3) {
    TempType[loaded.TempType]->setChecked(true);
    TempType_Click(loaded.TempType);
  }
  SetQuietText(Zone, CStr(loaded.TempFromZone));
  SetQuietText(Temperatur, CStr(loaded.Temp));
  work_ = loaded;
  // The calls above mark options and boxes as if the user had changed them, so the marks are
  // cleared last.
  ClearColor();
}

void FasadeSpec::ClearColor() {
  using namespace fasade_details_layout;
  FormBackColor = form_->BackColor(ControlId(""));
  for (QWidget* box : std::initializer_list<QWidget*>{DataLista, Namn, ConstructNr, ConstructPart, Temperatur, Zone,
                                                      FormFaktor, FormVolume, ValLista, ConstructMultiLista}) {
    // An empty palette takes back every colour MarkChanged set, including the Button colour of the
    // drop-down lists, before the background is set to white.
    box->setPalette(QPalette());
    form_->SetBackColor(ControlId(box->objectName().toStdString()), kWhite);
  }
  for (auto* options : {&ConstructMeasureType, &TempType, &MenuType, &FormType})
    for (QRadioButton* option : *options) {
      option->setPalette(QPalette());
      option->setAutoFillBackground(false);
    }
}

void FasadeSpec::MarkChanged(QWidget* control) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Base, QColor(255, 255, 0));
  // A drop-down list shows its face, not its base.
  if (qobject_cast<QComboBox*>(control) != nullptr) palette.setColor(QPalette::Button, QColor(255, 255, 0));
  control->setPalette(palette);
}

void FasadeSpec::MarkOption(std::array<QRadioButton*, 4>& options, const char* name, int i) {
  // The whole group is cleared first, so only the option chosen last stays marked.
  for (QRadioButton* option : options) {
    option->setPalette(QPalette());
    option->setAutoFillBackground(false);
  }
  // The option is found by its name and index, so name must be the one that the array's controls
  // were given in Build.
  form_->SetBackColor(ControlId(name, i), fasade_details_layout::kChangedColor);
}

void FasadeSpec::MenuType_Click(int i) {
  MarkOption(MenuType, "MenuType", i);
  work_.MenuType = static_cast<Integer>(i);
  // The form factor frame is hidden for every surface type; its values are still loaded and stay
  // in work_.
  FormFactorFrame->hide();
  switch (i) {
    case 0:
    case 1:
      // A roof or a wall takes the first temperature type, and the frame is hidden so that the
      // user cannot choose another.
      TempType[0]->setChecked(true);
      TempType_Click(0);
      TemperaturFrame->hide();
      break;
    case 2:
      // A ground slab is held to the fixed temperature: the four options are locked, but the frame
      // is shown so that the temperature itself can be entered.
      for (QRadioButton* option : TempType) option->setEnabled(false);
      TempType[2]->setChecked(true);
      TempType_Click(2);
      TemperaturFrame->show();
      break;
    default:
      for (QRadioButton* option : TempType) option->setEnabled(true);
      TemperaturFrame->show();
      break;
  }
}

void FasadeSpec::FormType_Click(int i) {
  MarkOption(FormType, "FormType", i);
  work_.FormType = static_cast<Integer>(i);
}

void FasadeSpec::TempType_Click(int i) {
  MarkOption(TempType, "TempType", i);
  work_.TempType = static_cast<Integer>(i);
}

void FasadeSpec::AddFasade_Click() {
  const Integer added = Asking([&] { return AddFasadeSpecDescription(ProjectArchFile(), Types); });
  // 0 means that nothing was added, and the list and the selection stay as they are.
  if (added == 0) return;
  BuildList();
  SelectListEntry(DataLista->count() - 1);
}

void FasadeSpec::DelFasade_Click() {
  const int position = DataLista->currentIndex();
  if (position < 0) return;
  const Integer n = list_.FasadeNrAt(position);
  QN7ArchFile& document = ProjectArchFile();
  const Integer before = document.FasadeDataNr();
  // The name typed over the list is the name the user sees there.
  const bool yes = Asking([&] { return DeleteFasadeSpecDescription(document, n, Namn->text().toStdString()); });
  if (!yes) return;
  // The number of descriptions shows whether one really went; the references of the BuildPart
  // window are moved only then.
  if (document.FasadeDataNr() != before) FollowDeletionInBuildPart(n);
  BuildList();
  // Without this the selection below would offer to save the working copy of the description just
  // deleted.
  OldIndexToEdit = -1;
  const int entries = DataLista->count();
  if (entries == 0) {
    NoData->show();
    return;
  }
  // n counts from 1 and positions from 0: n = 2 with 5 entries left selects position 1, while n =
  // 5 with 4 left selects the last, position 3.
  SelectListEntry(n < entries ? n - 1 : entries - 1);
}

void FasadeSpec::FollowDeletionInBuildPart(Integer deletedNr) {
  BuildPart* part = BuildPart::Loaded();
  if (part == nullptr) return;
  // Its lists name the descriptions by position: they follow the document, and its working copy
  // keeps the descriptions it chose, as the bodies do.
  const BuildPartValues shown = part->WorkingCopy();
  // Each face's new reference is worked out from the copy taken above, which still holds the
  // numbering from before the deletion. The lists are refilled only after all faces are done.
  for (Integer side = 0; side < kBuildPartFaces; ++side)
    part->SetDataRefTemp(side, FasadeData::FaceRefAfterDel(side, shown.FasadDataRef[side], deletedNr));
  part->SetLists();
  part->SetData();
}

FasadeSpecStored FasadeSpec::Storit_Click() {
  const Integer nr = list_.FasadeNrAt(DataLista->currentIndex());
  const FasadeSpecStored stored = Asking([&] { return StoreFasadeSpecWork(ProjectArchFile(), nr, work_); });
  // When nothing was stored, the list, the selection and the edits stay untouched, and the caller
  // learns why from the result.
  if (stored != FasadeSpecStored::Stored) return stored;
  // Set before the list is selected again, so that a save question from DataLista_Click concerns
  // the description just stored.
  IndexToEdit = nr;
  BuildList();
  // A description whose surface type changed has left the list: the first entry follows.
  const int position = list_.ListPosOfFasadeNr(IndexToEdit);
  if (position >= 0) {
    SelectListEntry(position);
  } else if (DataLista->count() > 0) {
    SelectListEntry(0);
  } else {
    NoData->show();
  }
  return stored;
}

void FasadeSpec::Store_Click() {
  // Read before storing, because Storit_Click rebuilds the list and may leave another entry
  // selected when the surface type was changed.
  const Integer stored = list_.FasadeNrAt(DataLista->currentIndex());
  const FasadeSpecStored result = Storit_Click();
  // A warning answered Yes stored nothing: the window stays with its edits.
  if (result == FasadeSpecStored::Declined) return;
  if (BuildPart* part = BuildPart::Loaded()) {
    part->SetLists();
    part->SetData();
    // Set after the lists are refilled. A result other than Stored gives the face the reference 0.
    part->SetFasadDataRefTemp(FasadNr, result == FasadeSpecStored::Stored ? stored : 0);
  }
  close();
}

// ---- the part area ----

void FasadeSpec::ConstructNr_Change() {
  // Refreshes everything that shows the parts: their number, the list and the sum of shares. It
  // runs after each change of a part as well as on load, so the mark set here is often cleared
  // again by the caller.
  MarkChanged(ConstructNr);
  const std::vector<std::string> entries = work_.PartEntries(ProjectArchFile());
  fasade_details_layout::SetQuietText(ConstructNr, CStr(work_.ConstructNr));
  {
    const QSignalBlocker quiet(ConstructMultiLista);
    ConstructMultiLista->clear();
    for (const std::string& entry : entries) ConstructMultiLista->addItem(fasade_details_layout::Q(entry));
  }
  fasade_details_layout::SetQuietText(SumPart, CStr(work_.SumOfParts()));
  const int count = ConstructMultiLista->count();
  const QSignalBlocker quiet(ConstructMultiLista);
  // While a part is being added the last row is selected, without loading its data into the panel
  // the user is filling in.
  if (addPartMode_) {
    ConstructMultiLista->setCurrentRow(count - 1);
  } else if (ConstructIndex >= 1 && ConstructIndex <= count) {
    // The selected part is kept where its number still exists; ConstructIndex counts from 1 and
    // rows from 0.
    ConstructMultiLista->setCurrentRow(ConstructIndex - 1);
  } else if (count > 0) {
    ConstructMultiLista->setCurrentRow(count - 1);
    // This leads back here through ConstructMeasureType_Click, but only once. With ConstructIndex
    // 3 and 2 parts left, row 1 is chosen, ConstructMultiLista_MouseUp sets ConstructIndex to 2,
    // and the second pass finds it in range and stops. It is skipped while the user types, as it
    // would overwrite the size box.
    if (!PartFocus) ConstructMultiLista_MouseUp();
  }
}

void FasadeSpec::ConstructMultiLista_MouseUp() {
  const int row = ConstructMultiLista->currentRow();
  if (row < 0) return;
  // Set before the measure type is handled, because ConstructMeasureType_Click writes to the part
  // with this number.
  ConstructIndex = static_cast<Integer>(row + 1);
  const Integer measure = work_.ConstructMeasureType(ConstructIndex);
  if (measure >= 0 && measure <= 3) {
    ConstructMeasureType[measure]->setChecked(true);
    ConstructMeasureType_Click(measure);
  }
  ActMeasureType = measure;
  fasade_details_layout::SetQuietText(ConstructPart, CStr(work_.ConstructPart(ConstructIndex)));
  const Integer ref = work_.ConstructRef(ConstructIndex);
  // References count from 1: 3 selects index 2. One outside the list leaves the selection as it
  // was. The blocker keeps this from looking like a choice of the user.
  if (ref >= 1 && ref <= ValLista->count()) {
    const QSignalBlocker quiet(ValLista);
    ValLista->setCurrentIndex(ref - 1);
  }
  DelConstructpart->show();
  Deldata->show();
  // Last, since the calls above mark the measure option and the number of parts although nothing
  // was edited.
  ClearColor();
}

void FasadeSpec::ConstructMeasureType_Click(int i) {
  MarkOption(ConstructMeasureType, "ConstructMeasureType", i);
  ActMeasureType = static_cast<Integer>(i);
  if (ConstructIndex >= 1) work_.ConstructMeasureType(ConstructIndex) = static_cast<Integer>(i);
  // A part of measure type 0 takes up all the area the others leave, so it has no size to enter.
  ConstructPart->setVisible(i != 0);
  ConstructNr_Change();
}

void FasadeSpec::ConstructPart_KeyUp() {
  // While a part is being added the box belongs to the new part, which SelParOk_Click reads; the
  // selected part must not follow it.
  if (addPartMode_ || ConstructIndex < 1) return;
  Single value = work_.ConstructPart(ConstructIndex);
  // An unreadable text leaves the part with its earlier size.
  if (!Asking([&] { return ReadSingleField(ConstructPart->text().toStdString(), value); })) return;
  work_.ConstructPart(ConstructIndex) = value;
  MarkChanged(ConstructPart);
  ConstructNr_Change();
}

void FasadeSpec::ValLista_Click(int position) {
  // RefillValLista calls this for choices made by the program too. ValListaFocus lets those
  // through only after the user has been in the list, and no part is written while one is being
  // added.
  if (!ValListaFocus || addPartMode_ || ConstructIndex < 1 || position < 0) return;
  work_.ConstructRef(ConstructIndex) = static_cast<Integer>(position + 1);
  MarkChanged(ValLista);
  ConstructNr_Change();
}

void FasadeSpec::AddConstructpart_Click() {
  using namespace fasade_details_layout;
  addPartMode_ = true;
  ExcersizeL->setText(Q(Text(4060)));
  // Moves the panel up and enlarges it, which uncovers the instruction text and the Ok and Cancel
  // buttons that the normal height cuts off.
  PlaceTwips(Deldata, 105, kAddPanelTop, 9720, kAddPanelHeight);
  NewConsruct->show();
  ConstructPart->setVisible(ActMeasureType != 0);
  Deldata->show();
}

void FasadeSpec::SelParOk_Click() {
  Single value = 0;
  // The size is read first, and a failed read adds nothing; the panel goes back to its normal
  // place either way.
  const bool read = Asking([&] { return ReadSingleField(ConstructPart->text().toStdString(), value); });
  if (read && Asking([&] { return work_.AddPart(ProjectArchFile(), ValLista->currentIndex(), ActMeasureType, value); }))
    ConstructNr_Change();
  // Called after ConstructNr_Change, which needs addPartMode_ still set in order to select the
  // last row.
  SelParCancel_Click();
}

void FasadeSpec::SelParCancel_Click() {
  // Shrinks the panel to the place kept by Form_Load. Ok ends here too, so this closes the adding
  // without undoing a part just added.
  PlaceTwips(Deldata, 105, DeldataTop, 9720, DeldataHeight);
  ValListaFocus = false;
  addPartMode_ = false;
}

void FasadeSpec::DelConstructpart_Click() {
  const int position = ConstructMultiLista->currentRow();
  if (position < 0) return;
  // When the last of 3 parts goes while it is selected, ConstructIndex 3 is out of range and
  // ConstructNr_Change moves on to the new last part.
  if (Asking([&] { return work_.RemovePart(ProjectArchFile(), position); })) ConstructNr_Change();
}

void FasadeSpec::Change_Click() {
  const auto& show = buildingWindowLinks().ShowConstructSpecModal;
  if (!show) return;
  const int position = ValLista->currentIndex();
  // Constructions are numbered from 1, so position 0 is passed as 1; -1 stands for no selection.
  show(this, static_cast<Integer>(position < 0 ? -1 : position + 1), false);
}

void FasadeSpec::NewConsruct_Click() {
  const auto& show = buildingWindowLinks().ShowConstructSpecModal;
  if (!show) return;
  QN7ArchFile& document = ProjectArchFile();
  // The limit is checked before the add, so a full list gives a message and the project stays
  // unchanged.
  if (document.ConstructNr() >= QN7ArchFile::kConstructMax) {
    Asking([] { return MsgBox(fasade_details_layout::Text(fasade_details_layout::kConstructionListFullText), vbOKOnly); });
    return;
  }
  ConstructData().Add();
  // The construction is added to the project at once, not to work_, so closing this window without
  // storing does not take it back.
  MarkProjectChanged();
  RefillValLista(document.ConstructNr());
  // This window may be gone when the call returns, and the button is touched only if it still
  // exists.
  QPointer<FasadeSpec> self = this;
  show(this, document.ConstructNr(), false);
  if (!self.isNull()) NewConsruct->hide();
}

// ---- the construction window's supervisor ----

std::string FasadeSpec::SupervisorName() const { return kFasadeSpecFormName; }

// Fills the list with the project's constructions again and selects one by position. The blocker
// covers clearing and filling, so the choice takes effect only through the explicit call at the
// end.
void FasadeSpec::RefillValLista(Integer position) {
  const std::vector<std::string> names = FasadeSpecConstructionNames(ProjectArchFile());
  const QSignalBlocker quiet(ValLista);
  ValLista->clear();
  for (const std::string& name : names) ValLista->addItem(fasade_details_layout::Q(name));
  ValLista->setCurrentIndex(FasadeSpecValListaSelection(position, ValLista->count()));
  // The program's choice counts as the user's while the list has had the focus: the construction
  // window's return gives the selected part the construction it showed last.
  ValLista_Click(ValLista->currentIndex());
}

void InstallFasadeSpecLinks() {
  // Other windows open this one through the link without including its header, so the link must be
  // installed before any of them uses it.
  buildingWindowLinks().ShowFasadeSpecModal = [](Integer fasadNr, Integer valdFigur, Integer types,
                                                 Integer indexToEdit) {
    FasadeSpec::ShowModal(fasadNr, valdFigur, types, indexToEdit);
  };
}

}  // namespace qn7::gui

#include "moc_fasade_details.cpp"
