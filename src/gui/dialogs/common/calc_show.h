#pragma once
// The calculation's progress window: language text 5298 above a bar that the climate-system
// calculation widens class by class. The calculation loads it when it first sets the bar and
// unloads it after its pass; nothing shows it, so it stays hidden while it is loaded.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace qn7::gui {

inline constexpr char kCalcShowName[] = "CALCSHOW";

class CALCSHOW : public QWidget {
  Q_OBJECT

 public:
  // The bar's full width in twips.
  static constexpr double kBarFullWidth = 3735.0;

  explicit CALCSHOW(QWidget* parent = nullptr);
  ~CALCSHOW() override;

  // The loaded window, or nullptr.
  static CALCSHOW* Loaded();
  static CALCSHOW* LoadedOrNew();

  void Form_Load();
  // The bar's width in twips, as the calculation sets it.
  void SetBarWidth(double twips);
  double BarWidth() const { return barWidth_; }

  QLabel* descr = nullptr;
  QLineEdit* Fr = nullptr;
  QLineEdit* FV = nullptr;

 private:
  double barWidth_ = 0.0;
  int barPixels_ = -1;
};

// Fills calcShowLink() with this window: the calculation's bar loads it, its end unloads it.
void InstallCalcShow();

}  // namespace qn7::gui
