# A building stock to run without windows: the stock maker (qn7_stock, tools/stock), the tests that
# run a small stock through GNU parallel and one project at a time and as a Slurm array job, and
# the benchmark of a stock of 10 000 (`make stock-bench`, target qn7_stock_bench_report).
#
# Include once from the top-level CMakeLists.txt, after cmake/ClimateData.cmake.
add_executable(qn7_stock "${CMAKE_SOURCE_DIR}/tools/stock/main.cpp")
target_include_directories(qn7_stock PRIVATE "${CMAKE_SOURCE_DIR}/tests")
qn7_link_tested_first(qn7_stock qn7_core)
add_dependencies(qn7_stock qn7_climate_data qn7_link_data)
target_compile_definitions(qn7_stock PRIVATE QN7_BUILD_DATA_DIR="${QN7_BUILD_DATA_DIR}")

add_test(NAME qn7_stock_through_parallel
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/stock/stock_through_parallel.sh" "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}")
# The python the configure found behind a version manager's python3, which starts it afresh each
# time (some 40 ms a start; the scripts start it some ten times).
set_tests_properties(qn7_stock_through_parallel PROPERTIES TIMEOUT 600 ENVIRONMENT "QN7_PYTHON=${QN7_PYTHON3_RUN}")
# The bound of the climates a process keeps, by its peak memory: a sanitizer's own bookkeeping
# would be most of what it measures.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_test(NAME qn7_kept_climate_loads_bound
    COMMAND bash "${CMAKE_SOURCE_DIR}/tests/stock/kept_climate_loads_bound.sh" "${CMAKE_BINARY_DIR}")
  set_tests_properties(qn7_kept_climate_loads_bound PROPERTIES TIMEOUT 600 ENVIRONMENT "QN7_PYTHON=${QN7_PYTHON3_RUN}")
endif()

# The Slurm array job of docs/batch.md on a one-node Slurm the script starts and stops (some 20
# seconds; skipped without root). It waits on its daemons more than it computes: it starts after
# the window tests' parts and beside the longest tests, where declared last it ran alone at the end.
add_test(NAME qn7_stock_slurm_array COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/try-slurm" "${CMAKE_BINARY_DIR}" 120 6)
set_tests_properties(qn7_stock_slurm_array PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 RESOURCE_LOCK slurm COST 1500
                     ENVIRONMENT "QN7_PYTHON=${QN7_PYTHON3_RUN}")

if(QN7_BUILD_BENCH)
  # 10 000 variants through GNU parallel on the machine's cores: projects a second per core, every
  # record checked. Not a test: it takes minutes and the whole machine.
  add_custom_target(qn7_stock_bench_report
    COMMAND bash "${CMAKE_SOURCE_DIR}/bench/stock/stock_bench.sh" "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}"
    DEPENDS qn7_stock qn7-run
    USES_TERMINAL)
  # A stock of 30 through the same script proves it still works.
  add_test(NAME qn7_stock_bench_smoke
    COMMAND bash "${CMAKE_SOURCE_DIR}/bench/stock/stock_bench.sh" "${CMAKE_BINARY_DIR}" "${CMAKE_SOURCE_DIR}" 30)
  set_tests_properties(qn7_stock_bench_smoke PROPERTIES LABELS bench TIMEOUT 600)
endif()
