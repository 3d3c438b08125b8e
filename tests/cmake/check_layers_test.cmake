# Runs cmake/CheckLayers.cmake on the small tree of tests/fixtures/layers/src, which holds one of
# each fault, and checks that each is named with its file and line, that what the floors allow
# (model areas including each other, lower floors) is not, and that listed exceptions are
# skipped while a stale one is named.
set(root "${CMAKE_CURRENT_LIST_DIR}/../..")
include("${root}/cmake/Layers.cmake")
set(failures "")

# Runs the check with the project's floors and the exceptions given; `flat_var` gets its output
# with the line breaks of wrapped reports taken out.
function(run_check exceptions rc_var flat_var)
  # A name of its own, so that two test runs in one build folder never share the table.
  string(RANDOM LENGTH 16 unique)
  set(table "${CMAKE_CURRENT_BINARY_DIR}/check_layers_test_table-${unique}.cmake")
  string(REPLACE ";" "\" \"" floors "${QN7_LAYERS}")
  string(REPLACE ";" "\" \"" listed "${exceptions}")
  file(WRITE "${table}" "set(QN7_LAYERS \"${floors}\")\nset(QN7_LAYER_EXCEPTIONS \"${listed}\")\n")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DSRC_DIR=${root}/tests/fixtures/layers/src -DQN7_LAYERS_FILE=${table}
            -P ${root}/cmake/CheckLayers.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(REMOVE "${table}")
  string(REGEX REPLACE "[ \t\n]+" " " flat "${out}")
  set(${rc_var} ${rc} PARENT_SCOPE)
  set(${flat_var} "${flat}" PARENT_SCOPE)
endfunction()

macro(expect_in flat)
  foreach(text ${ARGN})
    string(FIND "${${flat}}" "${text}" at)
    if(at EQUAL -1)
      list(APPEND failures "missing: ${text}")
    endif()
  endforeach()
endmacro()

macro(expect_not_in flat)
  foreach(text ${ARGN})
    string(FIND "${${flat}}" "${text}" at)
    if(NOT at EQUAL -1)
      list(APPEND failures "reported although allowed or excepted: ${text}")
    endif()
  endforeach()
endmacro()

set(floor_fault "src/common/helper.h:4: includes settings/option.h of floor 4 (settings) from floor 3 (common)")
set(file_circle "Include circle among files:"
                "src/model/envelope/wall.h:3: includes model/geometry/plan.h"
                "src/model/geometry/plan.h:3: includes model/envelope/wall.h")
set(folder_circle "Include circle among the folders of one floor:"
                  "src/economy/measure.h:2: includes results/view.h"
                  "src/results/table.h:3: includes economy/price.h")
set(allowed "helper.h:3" "option.h:2" "geometry/body.h" "envelope/layer.h" "envelope/part.h")

run_check("" rc flat)
if(rc EQUAL 0)
  list(APPEND failures "the check passed a tree with faults")
endif()
expect_in(flat "${floor_fault}" ${file_circle} ${folder_circle})
expect_not_in(flat ${allowed} "no longer occur")
set(all_faults "${flat}")

run_check("common/helper.h -> settings/option.h;results/table.h -> economy/price.h;common/helper.h -> settings/gone.h"
          rc flat)
expect_in(flat ${file_circle} "no longer occur: common/helper.h -> settings/gone.h")
expect_not_in(flat "${floor_fault}" "Include circle among the folders")

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "${text}\nReport of the tree without exceptions:\n${all_faults}")
endif()
