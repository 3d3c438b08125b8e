/*
 * Shows the passages of the building regulations in a viewer with a fixed head, a selection list
 * and a scroll bar. Each passage becomes a label of its own, laid at the same place and hidden,
 * and the logic object works on them through the form access. List and scroll bar signals go to
 * that logic by way of Guarded, which turns exceptions into an error box.
 */
#include "gui/regulation/bbr_text_form.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

namespace {

// In twips, 1440 to the inch: 255 make 17 pixels at 96 dpi. The pages are narrowed by the same
// amount, so the bar does not cover their text.
constexpr double kViewerBarWidth = 255;

void ViewerWhite(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, Qt::white);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

// form_ must exist before Guarded hands it to the logic. loaded_ is set last, so filling the list
// during the load does not count as a choice by the user. A failed load is reported and the window
// still opens.
BBR_Form::BBR_Form(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kBbrViewerFormName));
  setWindowTitle(QStringLiteral("BBR 2006:12"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  RegisterWindow(this);
  Guarded(&BBR_Viewer::Form_Load);
  loaded_ = true;
}

BBR_Form::~BBR_Form() = default;

void BBR_Form::Build() {
  PlaceTwips(this, 0, 0, kBbrViewerWidth, kBbrViewerHeight);
  ViewerWhite(this);
  for (int i = 0; i < kBbrPassages; ++i) {
    auto* page = new QLabel(QString::fromStdString(BbrPassageText(i)), this);
    page->setObjectName(QStringLiteral("TextImage"));
    // The passages share one object name, so the index is what tells them apart; it equals the
    // position in TextImage.
    page->setProperty("Index", i);
    page->setWordWrap(true);
    page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->setMargin(24);
    page->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ViewerWhite(page);
    PlaceTwips(page, 0, kBbrHeadHeight, kBbrViewerWidth - kViewerBarWidth, BbrPageHeight(i));
    // Hidden explicitly, or showing the window would show the passages on top of each other.
    page->hide();
    TextImage[static_cast<std::size_t>(i)] = page;
  }
  Head = new QWidget(this);
  Head->setObjectName(QStringLiteral("Head"));
  ViewerWhite(Head);
  PlaceTwips(Head, 0, 0, kBbrViewerWidth, kBbrHeadHeight);
  Image1 = new QLabel(TextByLanguage("Boverkets byggregler BBR\nBFS 1993:57 med ändringar t.o.m. BFS 2006:12",
                                     "Boverket's building regulations BBR\nBFS 1993:57 with amendments up to BFS 2006:12"),
                      Head);
  Image1->setObjectName(QStringLiteral("Image1"));
  QFont font = Image1->font();
  font.setBold(true);
  font.setPointSizeF(14);
  Image1->setFont(font);
  PlaceTwips(Image1, 240, 240, 7800, 1200);
  SelText = new QComboBox(Head);
  SelText->setObjectName(QStringLiteral("SelText"));
  PlaceTwips(SelText, 240, 2400, 6000, 315);
  // Keeps the head above the pages, so a page moved upwards disappears behind it.
  Head->raise();

  ScrollPic = new QScrollBar(Qt::Vertical, this);
  ScrollPic->setObjectName(QStringLiteral("ScrollPic"));
  // Set before the signal is connected, so the range cannot trigger the handler.
  ScrollPic->setRange(0, 10);
  PlaceTwips(ScrollPic, kBbrViewerWidth - kViewerBarWidth, kBbrHeadHeight, kViewerBarWidth,
             kBbrViewerHeight - kBbrHeadHeight);
  ScrollPic->hide();

  // The signal also comes when code changes the entry, but not when the current entry is chosen
  // again.
  connect(SelText, &QComboBox::currentIndexChanged, this, [this] {
    if (loaded_) Guarded(&BBR_Viewer::SelText_Click);
  });
  // Not held back by loaded_: a value changed during the load runs the handler.
  connect(ScrollPic, &QScrollBar::valueChanged, this, [this] { Guarded(&BBR_Viewer::ScrollPic_Change); });
}

void BBR_Form::Guarded(void (BBR_Viewer::*handler)(FormAccess&)) {
  try {
    (logic_.*handler)(*form_);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Reuses the registered viewer or makes one owned by the main window. The pointer is good until
// the viewer closes, as closing deletes it.
BBR_Form* ShowBbrTextViewer() {
  auto* window = qobject_cast<BBR_Form*>(WindowRegistry::Instance().Find(QString::fromUtf8(kBbrViewerFormName)));
  if (window == nullptr) window = new BBR_Form(MainWindow());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace qn7::gui

#include "moc_bbr_text_form.cpp"
