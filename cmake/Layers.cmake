# The floors of src/: a file may include files of its own floor and of the floors below it,
# never of a floor above. Each entry is "floor folder", the folder relative to src/; a file
# belongs to the longest folder that holds it.
set(QN7_LAYERS
  "1 runtime"
  "2 platform"
  "3 common"
  "4 settings"
  "5 model"
  "6 storage"
  "7 calc"
  "8 results"
  "8 regulation"
  "8 economy"
  "9 printing"
  "9 export"
  "10 dialogs"
  "10 app"
  "11 gui")

# Includes that break the table today and are known, each "file -> included header" relative to
# src/. They are neither reported nor counted as edges when looking for circles. Keep it short:
# an entry goes once the include it names is gone.
set(QN7_LAYER_EXCEPTIONS)
