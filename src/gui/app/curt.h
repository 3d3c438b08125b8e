#pragma once
// The program location prompt Curt: asks for the full path of the program file when the
// registered one is missing and the program runs from a network path. Its texts are English and
// not translated.
#include <QWidget>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class Curt : public QWidget {
  Q_OBJECT

 public:
  explicit Curt(QWidget* parent = nullptr);
  ~Curt() override;

  static Curt* Loaded();
  // Shows a new prompt and waits: the text typed on OK; "End program", or a close by the title
  // bar, ends the program.
  static std::optional<std::string> Ask();

  QLabel* info = nullptr;
  QLineEdit* Cuif = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* EndP = nullptr;

  bool Answered() const { return answer_.has_value(); }
  bool EndRequested() const { return endRequested_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::optional<std::string> answer_;
  bool endRequested_ = false;
};

// Makes the settings ask with this prompt for the program's location.
void InstallCurt();

}  // namespace qn7::gui
