#pragma once
// The developer's test window of the web translation client: a Swedish sample sentence and two
// language lists. It calls nothing of the client; the developer test window opens it modeless.
#include <QWidget>

class QComboBox;
class QLabel;

namespace qn7::gui {

inline constexpr char kTestGoogleTranslateFormName[] = "Test_GoogleTranslate_Form";

class TestGoogleTranslateForm : public QWidget {
  Q_OBJECT

 public:
  explicit TestGoogleTranslateForm(QWidget* parent = nullptr);

  // The open window, or a new one; shown modeless and brought to the front.
  static TestGoogleTranslateForm* ShowModeless();

  QComboBox* Combo1[2] = {};
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
};

}  // namespace qn7::gui
