/*
 * Ties the file menu and the composed building's controls of the measures analysis window to the
 * functions that do the file work. The handlers run inside RunReported and pass on the window's
 * session or its working copy, then bring the window up to date with the outcome. Commands that
 * read or replace the working copy as a whole first ask whether a run is going on and otherwise do
 * nothing.
 */
#include "gui/economy/analysis_file_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <string>

#include "dialogs/economy/total_analys_files.h"
#include "economy/measures/composite_building_file.h"
#include "gui/common/translate_form.h"
#include "gui/economy/total_analys.h"
#include "gui/platform/reported_handler.h"

namespace qn7::gui {

namespace {

// The menu owns the item. Its text is chosen once, when the item is made, and the object name
// stays the same in both languages.
QAction* FileMenuItem(QMenu* menu, const char* name, const char* swedish, const char* english) {
  QAction* item = menu->addAction(TextByLanguage(swedish, english));
  item->setObjectName(name);
  return item;
}

// While a run works on the working copy, the commands that read or replace it wait.
bool FileCommandsWait(const TotalAnalys& w) { return w.Running(); }

void ShowTemplateCaption(TotalAnalys& w, const std::optional<std::string>& caption) {
  // Without a caption the title stays as it was.
  if (caption) w.setWindowTitle(QString::fromStdString(*caption));
}

}  // namespace

void AddTotalAnalysFileCommands(TotalAnalys& w, QMenu* arkiv) {
  // The lambdas keep this pointer, and the window is also the receiver of each connection. Qt
  // drops the connections when the window is destroyed, so no handler runs with a dangling
  // pointer.
  TotalAnalys* window = &w;
  QObject::connect(FileMenuItem(arkiv, "mnuLoad", "Hämta åtgärdspaket", "Load measure package"), &QAction::triggered, window, [window] {
    RunReported([window] {
      if (FileCommandsWait(*window)) return;
      const bool loaded = LoadAnalysisTemplate(window->Session());
      // The panels are hidden whether or not a package was loaded; only the refilling below
      // depends on success.
      window->HideOverlayPanels();
      // The package's criterion and limits take part in the next run: the options store what
      // they show before every run.
      if (loaded) {
        window->ShowOptionsData();
        window->SetData();
      }
    });
  });
  QObject::connect(FileMenuItem(arkiv, "MnusaveAs", "Spara åtgärdspaket som ...", "Save measure package as ..."), &QAction::triggered, window,
                   [window] {
                     RunReported([window] {
                       if (FileCommandsWait(*window)) return;
                       // Saving comes before the panels are hidden here, whereas the plain save
                       // hides them first.
                       const std::optional<std::string> caption = SaveAnalysisTemplateAs(window->My_TotalAnalysVärde());
                       window->HideOverlayPanels();
                       ShowTemplateCaption(*window, caption);
                     });
                   });
  QObject::connect(FileMenuItem(arkiv, "Mnusave", "Spara åtgärdspaket", "Save measure package"), &QAction::triggered, window, [window] {
    RunReported([window] {
      if (FileCommandsWait(*window)) return;
      window->HideOverlayPanels();
      ShowTemplateCaption(*window, SaveAnalysisTemplate(window->My_TotalAnalysVärde()));
    });
  });
  arkiv->addSeparator();
  QObject::connect(FileMenuItem(arkiv, "MNUImportText", "Importera textfil", "Import text file"), &QAction::triggered, window, [window] {
    RunReported([window] {
      if (FileCommandsWait(*window)) return;
      window->HideOverlayPanels();
      // The window is refilled only if the import reports a change with true.
      if (ImportCostTextFile(window->My_TotalAnalysVärde())) window->SetData();
    });
  });
  arkiv->addSeparator();
}

void ConnectTotalAnalysFileControls(TotalAnalys& w) {
  TotalAnalys* window = &w;
  // clicked comes only from the user, so setting the box from the program does not run this.
  QObject::connect(w.BatchFile, &QCheckBox::clicked, window, [window](bool checked) {
    RunReported([window, checked] {
      // The returned value, not the state of the box, decides whether the file controls are seen.
      // The label, the box and its button appear and vanish together.
      const bool shown = SetCompositeUseFile(window->My_TotalAnalysVärde(), checked);
      for (QWidget* c : std::initializer_list<QWidget*>{window->BatchRunDescriptionFileLabel,
                                                       window->BatchRunDescriptionFile,
                                                       window->BatchRunDescriptionFileCommand})
        c->setVisible(shown);
    });
  });
  // textChanged also answers to setText. That is how a file picked with the "..." button reaches
  // SetCompositeFileName, with no call of its own.
  QObject::connect(w.BatchRunDescriptionFile, &QLineEdit::textChanged, window, [window](const QString& text) {
    RunReported([window, text] {
      const bool covered = SetCompositeFileName(window->My_TotalAnalysVärde(), text.toStdString());
      window->HideStart->setVisible(covered);
      // Showing the cover is not enough: it must also lie above its sibling widgets to hide them.
      if (covered) window->HideStart->raise();
    });
  });
  QObject::connect(w.BatchRunDescriptionFileCommand, &QPushButton::clicked, window, [window] {
    RunReported([window] {
      if (FileCommandsWait(*window)) return;
      if (const std::optional<std::string> chosen = ChooseCompositeBuildingFile())
        window->BatchRunDescriptionFile->setText(QString::fromStdString(*chosen));
    });
  });
  QObject::connect(w.GoTox, &QPushButton::clicked, window, [window] {
    RunReported([window] {
      if (FileCommandsWait(*window)) return;
      const int row = window->MeasureList->currentRow();
      // A list can have a current row with nothing selected, so both are tested.
      if (row < 0 || window->MeasureList->selectedItems().isEmpty()) return;
      // Rows count from 0 and measures from 1, so the first row, 0, is passed as measure 1. The
      // window stays open if the measure was not put in.
      if (PutMeasureIntoProject(window->My_TotalAnalysVärde(), static_cast<Integer>(row + 1))) window->close();
    });
  });
}

}  // namespace qn7::gui
