#pragma once
// The climate-system status window ShowData ("Show data"): the ventilation drawing with its six
// bars and the heat-pump block, for one outdoor temperature, user day and day part of the last
// run; views, an animation through the temperatures, a duct panel and the printout. Placed at
// its design twips; one instance, not modal.
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gui/platform/form_window.h"
#include "results/status/climate_status.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QFrame;
class QMouseEvent;

namespace qn7::gui {

class QtFormAccess;

class ShowData : public FormWindow<ShowData> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ShowData(QWidget* parent = nullptr);
  ~ShowData() override;

  QtFormAccess& Form() { return *form_; }

  // ---- Events, public so that tests drive them as the user would.
  void Form_Activate();
  void Temp_Change();
  void ShowAll_Click();
  void ShowVent_Click();
  void ShowHP_Click();
  void Demo_Click();
  void Demotimer_Timer();
  void SeePart_MouseMove(int index);
  void Print_Click();

  // ---- State, read only
  const ClimateStatusSelection& Selection() const { return sel_; }
  Single ShowAirFlow() const { return showAirFlow_; }
  const HeatPumpMaxima& Maxima() const { return maxima_; }
  int DemoDirection() const { return demoDirection_; }
  bool DemoRunning() const { return demoTimer_.isActive(); }
  // The scroll bar's range as the window reads it: Min the warm end (top), Max the cold end.
  int ScrollMin() const { return scrollMin_; }
  int ScrollMax() const { return scrollMax_; }
  int ScrollValue() const;
  void SetScrollValue(int value);
  // The weather picture in front (0 warm .. 9 cold).
  int WeatherInFront() const { return weather_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildVentilation();
  void BuildHeatPump();
  void Connect();
  void Form_Load();
  void Form_Unload();
  void RecordParts();
  void PlaceParts(double ventShift, double heatPumpShift, double heightTwips);
  void NoDataState();
  void FillAirHandling();
  void FillHeatPump();
  void Bar(const char* name, const char* frame, Single share);
  void RaiseWindowed();
  std::string Key(const std::string& key) const;
  void SetCaption(const char* name, int index, const std::string& text);

  std::unique_ptr<QtFormAccess> form_;
  ClimateStatusSelection sel_;
  Single showAirFlow_ = 0.0f;
  // The air handling shown, for the duct panel; none in the no-data state.
  std::optional<AirHandlingStatus> air_;
  HeatPumpMaxima maxima_{};
  int demoDirection_ = 1;
  int scrollMin_ = 0;
  int scrollMax_ = 0;
  int weather_ = 0;
  bool settingRange_ = false;
  QTimer demoTimer_;
  QTimer turnOffSeePart_;
  QLineEdit* temp_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  struct Part {
    QPointer<QWidget> widget;
    double topTwips = 0;
  };
  std::vector<Part> airParts_;
  std::vector<Part> heatPumpParts_;
};

void RegisterShowDataMenuCommands();

}  // namespace qn7::gui
