#pragma once
// Qt's own texts (the file, colour, font and print dialogs, the boxes' context menus) in the
// program's language, from the translations the system's Qt ships.
#include <QFileDialog>
#include <QString>

#include <functional>
#include <string>

namespace qn7::gui {

// The program's language as a Qt locale code ("sv"); empty for English, Qt's own. None is
// installed at first; an empty function removes the one installed.
using DialogLanguage = std::function<std::string()>;
void SetDialogLanguage(DialogLanguage language);

// Installs Qt's translation for the installed language, once per change of language; English, or
// a language Qt has no file for, leaves Qt's English. True when a translation is in use.
bool ApplyDialogLanguage();

// The captions of the file dialog that Qt's translations leave in English (its "Look in", the
// platform's Cancel), in the program's language; an empty caption keeps Qt's. None is installed
// at first; an empty function removes the one installed.
using FileDialogLabels = std::function<std::string(QFileDialog::DialogLabel label)>;
void SetFileDialogLabels(FileDialogLabels labels);
// Gives the dialog Qt's widgets (the program's language holds for them, not for a desktop's own
// dialog) and the installed captions.
void UseProgramLabels(QFileDialog& dialog);

// The folder Qt's translations are read from.
QString QtTranslationsFolder();

}  // namespace qn7::gui
