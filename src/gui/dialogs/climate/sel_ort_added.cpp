/*
 * Lets the user pick an added climate file, from a folder or a spreadsheet, and give the latitude
 * and longitude of its place. Build makes and connects the controls, and the logic's Form_Load
 * then fills them through form_; loaded_ holds back the source and folder handlers until that is
 * done. OK checks the position before the logic runs. Two controls lie outside the grid and are
 * placed by hand: Filename_Full, which shows the list entry under the pointer until Timer hides
 * it, and FetchStandardRef, the panel for choosing a reference site.
 */
#include "gui/dialogs/climate/sel_ort_added.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/ranged_boxes.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace sel_ort_added_window {

// The Swedish texts repeat the title and the captions given in Build, down to the space at the end
// of "Mapp ". A caption changed there must be changed here too.
constexpr CaptionPair kSelOrtAddedEnglish[] = {
    {"Välj en tillagd klimatfil", "Choose an added climate file"},
    {"Data på fil", "Data in a file"},
    {"Data i excelblad", "Data in a spreadsheet"},
    {"Mapp ", "Folder "},
    {"Tillagda klimatfiler", "Added climate files"},
    {"Typ av fil", "Type of file"},
    {"Typ SWEBY", "Type SWEBY"},
    {"Lista med utetemperaturer", "List of outdoor temperatures"},
    {"Latitud", "Latitude"},
    {"Longitud", "Longitude"},
    {"Hämta ortens läge genom att välja närmaste klimatfil i QN7", "Take the place's position from the nearest climate file in QN7"},
    {"Avbryt", "Cancel"},
    {"Ok", "OK"},
};

}  // namespace sel_ort_added_window

Sel_ort_Added::Sel_ort_Added(QWidget* parent) : QDialog(parent) {
  setObjectName(kSelOrtAddedName);
  setWindowTitle(QString::fromUtf8("Välj en tillagd klimatfil"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  // Before the load, which lists the files and places as they are named.
  ShowCaptionsInEnglish(this, sel_ort_added_window::kSelOrtAddedEnglish);
  RegisterWindow(this);
  // Run catches a failed load, so loaded_ is set in that case as well and the handlers still come
  // into use.
  Run([this] { logic_.Form_Load(*form_); });
  loaded_ = true;
}

Sel_ort_Added::~Sel_ort_Added() { WindowRegistry::Instance().Unregister(this); }

Sel_ort_Added* Sel_ort_Added::Loaded() { return OpenWindow<Sel_ort_Added>(kSelOrtAddedName); }

Sel_ort_Added* Sel_ort_Added::ShowModeless() { return ShowSingleWindow<Sel_ort_Added>(kSelOrtAddedName, MainWindow()); }

// Every call to the logic from a slot goes through here, because an exception must not pass into
// Qt's event handling.
void Sel_ort_Added::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void Sel_ort_Added::Build() {
  setMinimumWidth(LayoutPixels(9000));
  // The source options sit directly in the window and are tied together by this group. The
  // DataType options need none, since they have TypeOfFile_Frame as a parent of their own.
  auto* sources = new QButtonGroup(this);
  Source_Option[0] = NamedControl(new QRadioButton(QString::fromUtf8("Data på fil"), this), "Source_Option", 0);
  Source_Option[1] = NamedControl(new QRadioButton(QString::fromUtf8("Data i excelblad"), this), "Source_Option", 1);
  sources->addButton(Source_Option[0]);
  sources->addButton(Source_Option[1]);
  Dir_Label = MakeLabel(this, "Dir_Label", "Mapp ");
  Dir_TextBox = NamedControl(new QLineEdit(this), "Dir_TextBox");
  SelectDirectory = MakeButton(this, "SelectDirectory", "...");
  Filer_Label = MakeLabel(this, "Filer_Label", "Tillagda klimatfiler");
  Filer_ListBox = NamedControl(new QListWidget(this), "Filer_ListBox");
  Filer_ListBox->setMouseTracking(true);
  // A list's mouse events arrive at its viewport, so tracking and the event filter are set there.
  // Without tracking, moves would come only while a button is held down.
  Filer_ListBox->viewport()->setMouseTracking(true);
  Filer_ListBox->viewport()->installEventFilter(this);
  Filename_Full = NamedControl(new QLineEdit(this), "Filename_Full");
  Filename_Full->setReadOnly(true);
  QPalette yellow = Filename_Full->palette();
  yellow.setColor(QPalette::Base, QColor(255, 255, 192));
  Filename_Full->setPalette(yellow);
  Filename_Full->setVisible(false);
  Timer = NamedControl(new QTimer(this), "Timer");
  Timer->setInterval(1000);
  // Fires once for each start; Filer_ListBox_MouseMove starts it again at every move over an
  // entry.
  Timer->setSingleShot(true);
  TypeOfFile_Frame = NamedControl(new QGroupBox(QString::fromUtf8("Typ av fil"), this), "TypeOfFile_Frame");
  auto* types = new QVBoxLayout(TypeOfFile_Frame);
  DataType_Option[0] = NamedControl(new QRadioButton(QString::fromUtf8("Typ SWEBY"), TypeOfFile_Frame), "DataType_Option", 0);
  DataType_Option[1] = NamedControl(new QRadioButton(QString::fromUtf8("Lista med utetemperaturer"), TypeOfFile_Frame),
                                    "DataType_Option", 1);
  types->addWidget(DataType_Option[0]);
  types->addWidget(DataType_Option[1]);
  Label3 = MakeLabel(this, "Label3", "Latitud");
  Lat_TextBox = NamedControl(new QLineEdit(this), "Lat_TextBox");
  Label4 = MakeLabel(this, "Label4", "Longitud");
  Long_TextBox = NamedControl(new QLineEdit(this), "Long_TextBox");
  RefSite_TextBox = NamedControl(new QLineEdit(this), "RefSite_TextBox");
  FetchRef = MakeButton(this, "FetchRef", "Hämta ortens läge genom att välja närmaste klimatfil i QN7");
  ok = MakeButton(this, "ok", "Ok");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  Command1 = MakeButton(this, "Command1", "?");

  auto* grid = new QGridLayout(this);
  grid->addWidget(Source_Option[0], 0, 0);
  grid->addWidget(Source_Option[1], 0, 1);
  auto* dir = new QHBoxLayout;
  dir->addWidget(Dir_Label);
  dir->addWidget(Dir_TextBox, 1);
  dir->addWidget(SelectDirectory);
  grid->addLayout(dir, 1, 0, 1, 3);
  grid->addWidget(Filer_Label, 2, 0, 1, 2);
  // The list spans rows 3 to 6, beside the file type, the position and the fetch button in rows 3
  // to 5.
  grid->addWidget(Filer_ListBox, 3, 0, 4, 2);
  grid->addWidget(TypeOfFile_Frame, 3, 2);
  auto* position = new QGridLayout;
  position->addWidget(Label3, 0, 0);
  position->addWidget(Lat_TextBox, 0, 1);
  position->addWidget(Label4, 1, 0);
  position->addWidget(Long_TextBox, 1, 1);
  position->addWidget(RefSite_TextBox, 2, 0, 1, 2);
  grid->addLayout(position, 4, 2);
  grid->addWidget(FetchRef, 5, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  buttons->addWidget(Command1);
  grid->addLayout(buttons, 7, 0, 1, 3);

  // The reference-site panel covers the window when shown.
  FetchStandardRef = NamedControl(new QFrame(this), "FetchStandardRef");
  FetchStandardRef->setProperty("Kind", QStringLiteral("PictureBox"));
  FetchStandardRef->setAutoFillBackground(true);
  FetchStandardRef->setFrameShape(QFrame::Box);
  FetchStandardRef_List = NamedControl(new QListWidget(FetchStandardRef), "FetchStandardRef_List");
  FetchStandardRef_Ok = MakeButton(FetchStandardRef, "FetchStandardRef_Ok", "Ok");
  FetchStandardRef_Cancel = MakeButton(FetchStandardRef, "FetchStandardRef_Cancel", "Avbryt");
  auto* panel = new QVBoxLayout(FetchStandardRef);
  panel->addWidget(FetchStandardRef_List, 1);
  auto* panelButtons = new QHBoxLayout;
  panelButtons->addStretch(1);
  panelButtons->addWidget(FetchStandardRef_Ok);
  panelButtons->addWidget(FetchStandardRef_Cancel);
  panel->addLayout(panelButtons);
  // The panel is in no layout, so FetchRef's handler and resizeEvent must give it its size.
  FetchStandardRef->setVisible(false);

  for (int i = 0; i < 2; ++i)
    connect(Source_Option[i], &QRadioButton::toggled, this, [this](bool on) {
      // A switch of source raises toggled for both options, and only the one turned on calls the
      // logic. Options set by Form_Load are ignored here.
      if (on && loaded_) Run([this] { logic_.Source_Option_Click(*form_); });
    });
  // Runs at each change of the text, so also for every typed character, but not for the folder
  // that the load fills in.
  connect(Dir_TextBox, &QLineEdit::textChanged, this, [this] {
    if (loaded_) Run([this] { logic_.Dir_TextBox_Change(*form_); });
  });
  connect(SelectDirectory, &QPushButton::clicked, this, [this] { Run([this] { logic_.SelectDirectory_Click(*form_); }); });
  connect(Timer, &QTimer::timeout, this, [this] { Filename_Full->setVisible(false); });
  connect(FetchRef, &QPushButton::clicked, this, [this] {
    Run([this] { logic_.FetchRef_Click(*form_); });
    // The panel is fitted to the window as it is now and raised above the controls it covers.
    // Whether it becomes visible is left to the logic.
    FetchStandardRef->setGeometry(rect());
    FetchStandardRef->raise();
  });
  // Follows the current row, so moving with the arrow keys counts as well as a click.
  connect(FetchStandardRef_List, &QListWidget::currentRowChanged, this,
          [this] { Run([this] { logic_.FetchStandardRef_List_Click(*form_); }); });
  connect(FetchStandardRef_Ok, &QPushButton::clicked, this, [this] { Run([this] { logic_.FetchStandardRef_Ok_Click(*form_); }); });
  // Only hides the panel; the logic is not called.
  connect(FetchStandardRef_Cancel, &QPushButton::clicked, this, [this] { FetchStandardRef->setVisible(false); });
  connect(ok, &QPushButton::clicked, this, [this] {
    // The site's position is named by the captions beside its boxes.
    if (!BoxesInRange(this, {{Lat_TextBox, RangedField::SiteLatitude, Label3->text().trimmed().toStdString()},
                             {Long_TextBox, RangedField::SiteLongitude, Label4->text().trimmed().toStdString()}},
                      {}, PassedText::AsTyped))
      return;
    // Reached only when latitude and longitude are both in range. The close stands outside Run, so
    // the window also closes after an error has been reported.
    Run([this] { logic_.ok_Click(*form_); });
    close();
  });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::close);
}

// Shows the entry under the pointer in full, as it may be wider than the list. y is measured from
// the top of the viewport.
void Sel_ort_Added::Filer_ListBox_MouseMove(int y) {
  // With scrolling by item the bar's value is the number of the first visible row, not a distance
  // in pixels.
  const int first = Filer_ListBox->verticalScrollBar()->value();
  const int row = AddedHoverRow(first, y, Filer_ListBox->fontMetrics().height());
  // Below the last entry there is no row: with 5 files, rows 0 to 4 go on and row 5 changes
  // nothing.
  if (row < 0 || row >= Filer_ListBox->count()) return;
  Filename_Full->setText(Filer_ListBox->item(row)->text());
  const QPoint at = Filer_ListBox->geometry().topLeft();
  // Adds the list's own top, because the text is placed in the window, and then a third of the
  // list's height to keep it clear of the pointer. A list at 100 with height 300 and y = 30 gives
  // 100 + 30 + 100 = 230.
  Filename_Full->move(at.x(), at.y() + y + Filer_ListBox->height() / 3);
  Filename_Full->adjustSize();
  Filename_Full->setVisible(true);
  Filename_Full->raise();
  // Starting a running timer begins its second anew, so the text stays while the pointer moves and
  // goes one second after the last move over an entry.
  Timer->start();
}

// Only looks at the moves and passes them on, so the list still handles them itself.
bool Sel_ort_Added::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Filer_ListBox->viewport() && event->type() == QEvent::MouseMove)
    Filer_ListBox_MouseMove(static_cast<int>(static_cast<QMouseEvent*>(event)->position().y()));
  return QDialog::eventFilter(watched, event);
}

void Sel_ort_Added::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Keeps the panel covering the whole window. The pointer is null until Build has made the panel,
  // and a resize may come before that.
  if (FetchStandardRef != nullptr) FetchStandardRef->setGeometry(rect());
}

}  // namespace qn7::gui

#include "moc_sel_ort_added.cpp"
