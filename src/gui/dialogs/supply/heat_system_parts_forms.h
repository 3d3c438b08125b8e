#pragma once
// The windows "Lägg till del till värmesystemet" (LoadHeatSystemParForm) and "Spara del av
// värmesystemet" (SaveHeatSystemParForm), modeless from the main window's items
// "Lägg till del av värmesystem" and "Spara del av värmesystem". The logic is
// dialogs/supply/heat_system_parts.h; their texts are fixed Swedish texts.
#include <QDialog>

#include <memory>

namespace qn7 {
class HeatSystemPartAdder;
class HeatSystemPartSaver;
}

namespace qn7::gui {

class QtFormAccess;

class LoadHeatSystemParForm : public QDialog {
  Q_OBJECT

 public:
  explicit LoadHeatSystemParForm(QWidget* parent = nullptr);
  ~LoadHeatSystemParForm() override;
  static LoadHeatSystemParForm* ShowModeless();
  static LoadHeatSystemParForm* Loaded();
  HeatSystemPartAdder& Core() { return *core_; }

 private:
  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<HeatSystemPartAdder> core_;
};

class SaveHeatSystemParForm : public QDialog {
  Q_OBJECT

 public:
  explicit SaveHeatSystemParForm(QWidget* parent = nullptr);
  ~SaveHeatSystemParForm() override;
  static SaveHeatSystemParForm* ShowModeless();
  static SaveHeatSystemParForm* Loaded();

 private:
  std::unique_ptr<QtFormAccess> form_;
  std::unique_ptr<HeatSystemPartSaver> core_;
};

}  // namespace qn7::gui
