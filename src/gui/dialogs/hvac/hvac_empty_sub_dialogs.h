#pragma once
// The ventilation dialog's two empty sub-dialogs, HVAC_NightCooling ("Aktiv nattkyla") and
// HVAC_SFP ("Systemets elbehov"): modeless, each with only "Ok" and "Avbryt", both of which close
// it. They edit nothing. Fixed Swedish texts.
#include <QDialog>

class QPushButton;

namespace qn7::gui {

class HvacEmptySubDialog : public QDialog {
  Q_OBJECT

 public:
  HvacEmptySubDialog(const char* name, const char* caption, QWidget* parent = nullptr);

  // The open one of that name brought to the front, else a new one.
  static HvacEmptySubDialog* ShowModeless(const char* name, const char* caption);

  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;
};

inline constexpr char kHvacNightCoolingName[] = "HVAC_NightCooling";
inline constexpr char kHvacSfpName[] = "HVAC_SFP";

// The ventilation dialog's buttons "Aktiv nattkyla" and "Systemets elbehov" open them through the
// window links.
void InstallHvacEmptySubDialogLinks();

}  // namespace qn7::gui
