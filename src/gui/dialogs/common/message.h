#pragma once
// The status box: one large centred text inside the main window. The caller sets its text
// (which loads and shows it), and hides it, unloads it, or lets it unload itself by enabling
// Stopme (1.2 s).
#include <QFrame>

class QLabel;
class QTimer;

namespace qn7::gui {

class Message : public QFrame {
  Q_OBJECT

 public:
  // Loads the box, a child of the main window when there is one, and shows it.
  explicit Message(QWidget* mainWindow = nullptr);

  QLabel* Text = nullptr;
  QTimer* Stopme = nullptr;

  void Unload();
  bool Unloaded() const { return unloaded_; }

 private:
  void Form_Load();
  void Stopme_Timer();

  bool unloaded_ = false;
};

}  // namespace qn7::gui
