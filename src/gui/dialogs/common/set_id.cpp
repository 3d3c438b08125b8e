#include "gui/dialogs/common/set_id.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <string>

#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/sheet/optional_blankett.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "platform/dialogs.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr char kSetIdName[] = "set_id";
// Design captions of the labels; the language texts of fields 0..6 replace them.
constexpr const char* kBeskrCaptions[kIdentificationFieldCount] = {"Uppdrag nr", "Projekt", "Kunder", "Kunds ref.",
                                                                   "Vår ref", "Beskrivning", "Datum", "ID1",
                                                                   "ID2", "ID3", "ID4"};
constexpr Integer kBeskrTags[7] = {832, 833, 2476, 835, 836, 983, 2475};

// The store/load panel's picture: a sheet with its header lines.
class HeaderSheetPicture : public PictureBox {
 public:
  using PictureBox::PictureBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect sheet = rect().adjusted(4, 4, -4, -4);
    p.fillRect(sheet, Qt::white);
    p.setPen(Qt::darkGray);
    p.drawRect(sheet);
    const int rows = 4;
    for (int r = 0; r < rows; ++r) {
      const int y = sheet.top() + 6 + r * 6;
      p.drawLine(sheet.left() + 6, y, sheet.left() + sheet.width() / 2 - 4, y);
      p.drawLine(sheet.left() + sheet.width() / 2 + 4, y, sheet.right() - 6, y);
    }
    p.fillRect(QRect(sheet.left() + 6, sheet.top() + 6 + rows * 6 + 4, sheet.width() - 12, 2), Qt::gray);
  }
};

}  // namespace

set_id::set_id(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(kSetIdName));
  setProperty("Tag", QString::number(kSetIdTitleText));
  setWindowTitle(QStringLiteral("Projekt id"));
  setModal(true);
  Build();
  RegisterWindow(this);
  // Form_Load: centred over the main window, with the edit mode as its box stands.
  CenterForm(1, this);
  SetAdvaced_Click();
}

set_id::~set_id() = default;

set_id* set_id::Loaded() { return qobject_cast<set_id*>(WindowRegistry::Instance().Find(QString::fromLatin1(kSetIdName))); }

void set_id::Build() {
  PlaceTwips(this, 0, 0, 9360, 5880);
  for (int i = 0; i < kIdentificationFieldCount; ++i) {
    const double top = 180 + i * 360;
    Beskr[i] =
        NamedControl(new QLabel(QString::fromUtf8(kBeskrCaptions[i]), this), "Beskr", i, i < 7 ? kBeskrTags[i] : 0);
    PlaceTwips(Beskr[i], 120, top + 30, 2280, 285);
    Beskr[i]->installEventFilter(this);
    Texter[i] = NamedControl(new QLineEdit(this), "Texter", i);
    PlaceTwips(Texter[i], 2460, top, 5280, 315);
    DontChange[i] = NamedControl(new QCheckBox(this), "DontChange", i, kSetIdKeepText);
    PlaceTwips(DontChange[i], 7860, top, 1380, 315);
  }
  Help[0] = NamedControl(new QPushButton(QStringLiteral("?"), this), "Help", 0);
  PlaceTwips(Help[0], 8880, 4200, 360, 360);

  SetAdvaced = NamedControl(new QCheckBox(QString::fromUtf8("Editeringsläge"), this), "SetAdvaced", -1, 7331);
  PlaceTwips(SetAdvaced, 120, 4260, 2400, 315);
  ChangeFieldname = NamedControl(new QPushButton(QStringLiteral("Rename"), this), "ChangeFieldname", -1, 7131);
  PlaceTwips(ChangeFieldname, 120, 4740, 1800, 390);
  Help[1] = NamedControl(new QPushButton(QStringLiteral("?"), this), "Help", 1);
  PlaceTwips(Help[1], 1980, 4755, 360, 360);
  BlanketHeader = NamedControl(new QPushButton(QStringLiteral("Change blanket"), this), "BlanketHeader", -1, 7130);
  PlaceTwips(BlanketHeader, 2460, 4740, 2160, 390);
  Filer = NamedControl(new QPushButton(QStringLiteral("Store / Load"), this), "Filer", -1, 7132);
  PlaceTwips(Filer, 4740, 4740, 1920, 390);
  Help[2] = NamedControl(new QPushButton(QStringLiteral("?"), this), "Help", 2);
  PlaceTwips(Help[2], 6720, 4755, 360, 360);
  okbutt = NamedControl(new QPushButton(QStringLiteral("&OK"), this), "okbutt", -1, 286);
  PlaceTwips(okbutt, 6060, 5280, 1500, 420);
  Cancel = NamedControl(new QPushButton(QStringLiteral("&Avbryt"), this), "Cancel", -1, 287);
  PlaceTwips(Cancel, 7680, 5280, 1560, 420);

  HelpView = MakeRaisedPanel(this, "HelpView");
  HelpView->hide();
  PlaceTwips(HelpView, 60, 1230, 9240, 2520);
  ZeroBeskrivC = NamedControl(new QLabel(HelpView), "ZeroBeskrivC");
  ZeroBeskrivC->setWordWrap(true);
  ZeroBeskrivC->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(ZeroBeskrivC, 180, 180, 8880, 1560);
  ZeroBeskrivOk = NamedControl(new QPushButton(QStringLiteral("Ok"), HelpView), "ZeroBeskrivOk", -1, 286);
  PlaceTwips(ZeroBeskrivOk, 7800, 1980, 1260, 390);

  RenameField = MakeRaisedPanel(this, "RenameField");
  RenameField->hide();
  PlaceTwips(RenameField, 60, 120, 9240, 4080);
  Label1 = NamedControl(new QLabel(QStringLiteral("Select field"), RenameField), "Label1", -1, 7099);
  PlaceTwips(Label1, 180, 120, 3000, 285);
  SelectFieldList = NamedControl(new QListWidget(RenameField), "SelectFieldList");
  PlaceTwips(SelectFieldList, 180, 420, 3600, 2880);
  SelectFieldText = NamedControl(new QLineEdit(RenameField), "SelectFieldText");
  PlaceTwips(SelectFieldText, 3960, 420, 2820, 315);
  SelectFieldText->installEventFilter(this);
  Restoreoriginal = NamedControl(new QPushButton(TextByLanguage("Återställ original", "Restore original"), RenameField), "Restoreoriginal");
  PlaceTwips(Restoreoriginal, 3960, 900, 2820, 390);
  RenameFieldOk = NamedControl(new QPushButton(QStringLiteral("&OK"), RenameField), "RenameFieldOk", -1, 286);
  PlaceTwips(RenameFieldOk, 3960, 3360, 1320, 390);
  RenameFieldCancel =
      NamedControl(new QPushButton(QStringLiteral("&Avbryt"), RenameField), "RenameFieldCancel", -1, 287);
  PlaceTwips(RenameFieldCancel, 5400, 3360, 1380, 390);

  StorLoadView = MakeRaisedPanel(this, "StorLoadView");
  StorLoadView->hide();
  PlaceTwips(StorLoadView, 60, 480, 9240, 3720);
  StorLoadViewC = NamedControl(
      new QLabel(QString::fromUtf8("Här kan du lagra och hämta en instställning för blankett huvud"), StorLoadView),
      "StorLoadViewC", -1, 7098);
  StorLoadViewC->setWordWrap(true);
  PlaceTwips(StorLoadViewC, 180, 180, 6360, 600);
  auto* picture = new HeaderSheetPicture(StorLoadView);
  picture->setObjectName(QStringLiteral("Picture1"));
  PlaceTwips(picture, 6780, 120, 1200, 900);
  Label2 = NamedControl(new QLabel(QStringLiteral("Location of the file"), StorLoadView), "Label2", -1, 7097);
  PlaceTwips(Label2, 180, 1080, 6000, 285);
  MyFilename = NamedControl(new QLineEdit(QStringLiteral("*.QN7HEAD"), StorLoadView), "MyFilename");
  PlaceTwips(MyFilename, 180, 1380, 7080, 315);
  Command1 = NamedControl(new QPushButton(QStringLiteral("..."), StorLoadView), "Command1");
  PlaceTwips(Command1, 7380, 1365, 600, 345);
  Complete = NamedControl(new QCheckBox(QString::fromUtf8("Store/load även data i fälten"), StorLoadView), "Complete",
                          -1, 7096);
  PlaceTwips(Complete, 180, 1860, 7800, 315);
  StorLoad_load = NamedControl(new QPushButton(QStringLiteral("Load"), StorLoadView), "StorLoad_load", -1, 7094);
  PlaceTwips(StorLoad_load, 180, 2940, 1800, 420);
  StorLoad_Store = NamedControl(new QPushButton(QStringLiteral("Store"), StorLoadView), "StorLoad_Store", -1, 7095);
  PlaceTwips(StorLoad_Store, 2160, 2940, 1800, 420);
  StorLoadCancel = NamedControl(new QPushButton(QStringLiteral("Cancel"), StorLoadView), "StorLoadCancel", -1, 287);
  PlaceTwips(StorLoadCancel, 6180, 2940, 1800, 420);

  connect(okbutt, &QPushButton::clicked, this, [this] { okbutt_Click(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(SetAdvaced, &QCheckBox::toggled, this, [this] { SetAdvaced_Click(); });
  connect(ChangeFieldname, &QPushButton::clicked, this, [this] { ChangeFieldname_Click(); });
  connect(Filer, &QPushButton::clicked, this, [this] { Filer_Click(); });
  // The header window edits the printed sheet's fields, not this window's: refilling on its
  // closing would only drop what the user has typed here and not yet stored.
  connect(BlanketHeader, &QPushButton::clicked, this, [] { OptionalBlankett::ShowWindow(true); });
  for (int i = 0; i < 3; ++i) connect(Help[i], &QPushButton::clicked, this, [this, i] { Help_Click(i); });
  connect(ZeroBeskrivOk, &QPushButton::clicked, this, [this] {
    HelpView->hide();
    SetKnapps(true);
  });
  connect(SelectFieldList, &QListWidget::currentRowChanged, this, [this] { SelectFieldList_Click(); });
  connect(Restoreoriginal, &QPushButton::clicked, this, [this] { Restoreoriginal_Click(); });
  connect(RenameFieldOk, &QPushButton::clicked, this, [this] { RenameFieldOk_Click(); });
  connect(RenameFieldCancel, &QPushButton::clicked, this, [this] { RenameFieldCancel_Click(); });
  connect(MyFilename, &QLineEdit::textChanged, this, [this] { MyFilename_Change(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(StorLoad_load, &QPushButton::clicked, this, [this] { StorLoad_load_Click(); });
  connect(StorLoad_Store, &QPushButton::clicked, this, [this] { StorLoad_Store_Click(); });
  connect(StorLoadCancel, &QPushButton::clicked, this, [this] { StorLoadCancel_Click(); });
}

IdentificationView set_id::View() const {
  IdentificationView view;
  for (int i = 0; i < kIdentificationFieldCount; ++i) {
    view.captions[i] = Beskr[i]->text().toStdString();
    view.texts[i] = Texter[i]->text().toStdString();
    view.keep[i] = DontChange[i]->isChecked() ? 1 : 0;
  }
  return view;
}

void set_id::ShowView(const IdentificationView& view) {
  for (int i = 0; i < kIdentificationFieldCount; ++i) {
    Beskr[i]->setText(QString::fromStdString(view.captions[i]));
    Texter[i]->setText(QString::fromStdString(view.texts[i]));
    DontChange[i]->setChecked(view.keep[i] != 0);
  }
}

void set_id::Form_Activate() {
  SetActiveForm(this);
  TranslateForm(this);
  ShowView(CurrentIdentification());
}

void set_id::SetKnapps(bool enabled) {
  for (QPushButton* b : {ChangeFieldname, BlanketHeader, Filer, okbutt, Cancel}) b->setEnabled(enabled);
  for (QLabel* l : Beskr) l->setEnabled(enabled);
}

void set_id::SetAdvaced_Click() {
  const bool on = SetAdvaced->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(ChangeFieldname), static_cast<QWidget*>(BlanketHeader),
                     static_cast<QWidget*>(Filer)})
    w->setVisible(on);
  for (QPushButton* b : Help) b->setVisible(on);
  for (QCheckBox* c : DontChange) c->setVisible(on);
}

void set_id::okbutt_Click() {
  set_id_okbutt_Click(View());
  accept();
}

void set_id::Help_Click(int index) {
  ZeroBeskrivC->setText(QString::fromStdString(popt().Language().Strings(kSetIdHelpTexts[index])));
  SetKnapps(false);
  HelpView->show();
  HelpView->raise();
}

void set_id::ChangeFieldname_Click() {
  {
    const QSignalBlocker quiet(SelectFieldList);
    SelectFieldList->clear();
    for (QLabel* l : Beskr) SelectFieldList->addItem(l->text());
  }
  SelectFieldList->setCurrentRow(-1);
  SelectFieldList->setCurrentRow(selectedField_);
  SetKnapps(false);
  RenameField->show();
  RenameField->raise();
}

void set_id::SelectFieldList_Click() {
  const int row = SelectFieldList->currentRow();
  if (row < 0) return;
  SelectFieldText->setText(SelectFieldList->item(row)->text());
  selectedField_ = row;
}

void set_id::SelectFieldText_KeyUp() {
  const int row = SelectFieldList->currentRow();
  if (row >= 0) SelectFieldList->item(row)->setText(SelectFieldText->text());
}

void set_id::Restoreoriginal_Click() {
  const auto labels = OriginalIdentificationLabels();
  for (int i = 0; i < kIdentificationFieldCount && i < SelectFieldList->count(); ++i)
    SelectFieldList->item(i)->setText(QString::fromStdString(labels[i]));
  SelectFieldList_Click();
}

void set_id::RenameFieldOk_Click() {
  for (int i = 0; i < kIdentificationFieldCount && i < SelectFieldList->count(); ++i)
    Beskr[i]->setText(SelectFieldList->item(i)->text());
  RenameFieldCancel_Click();
}

void set_id::RenameFieldCancel_Click() {
  SetKnapps(true);
  RenameField->hide();
}

void set_id::Filer_Click() {
  SetKnapps(false);
  MyFilename_Change();
  StorLoadView->show();
  StorLoadView->raise();
}

void set_id::MyFilename_Change() { StorLoad_load->setEnabled(HeaderFileFound(MyFilename->text().toStdString())); }

void set_id::Command1_Click() {
  FileDialogRequest request;
  request.initialFolder = popt().Adress().Program().Dir;
  request.fileName = "*.qn7head";
  request.filter = "QN7Head (*.qn7head)|*.qn7head|... (*.*)|*.*";
  request.defaultExt = "qn7head";
  request.title = popt().Language().Strings(kSetIdBrowseTitleText);
  request.flags = cdlOFNHideReadOnly;
  const FileDialogResult result = ShowOpen(request);
  if (result.cancelled || result.fileName.empty()) return;
  MyFilename->setText(QString::fromStdString(result.fileName.string()));
}

void set_id::StorLoad_load_Click() {
  IdentificationView view = View();
  if (!set_id_StorLoad_load(view, MyFilename->text().toStdString(), Complete->isChecked())) return;
  ShowView(view);
  StorLoadCancel_Click();
}

void set_id::StorLoad_Store_Click() {
  set_id_StorLoad_Store(View(), MyFilename->text().toStdString(), Complete->isChecked());
  StorLoadCancel_Click();
}

void set_id::StorLoadCancel_Click() {
  SetKnapps(true);
  StorLoadView->hide();
}

bool set_id::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    for (int i = 0; i < kIdentificationFieldCount; ++i) {
      if (watched == Beskr[i] && Beskr[i]->isEnabled()) {
        selectedField_ = i;
        ChangeFieldname_Click();
        return true;
      }
    }
  }
  if (watched == SelectFieldText && event->type() == QEvent::KeyRelease) SelectFieldText_KeyUp();
  return QDialog::eventFilter(watched, event);
}

void set_id::ShowModal() {
  set_id window(MainWindow());
  window.Form_Activate();
  window.exec();
}

void RegisterProjectIdentificationCommand() { RegisterMenuCommand("MNUFile_id0", [] { set_id::ShowModal(); }); }

}  // namespace qn7::gui

#include "moc_set_id.cpp"
