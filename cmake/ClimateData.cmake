# The program's data folder in the build tree: build/data holds a link to every entry of the
# source data/ folder, and in build/data/Climate a link to every entry of data/Climate, beside the
# files made at build time: the synthetic test-year climates (Climate/Sveby16/*.csv, *.sta, the
# reference stations' *.clm), the older sites' climate files (Climate/*.clm, *.sta), the old
# sites' Climate/klm/*.klm and the climate-file list (Climate/ClimateFiles.qni). The climate years are synthesized from
# monthly normals by qn7_climate_gen (tools/climate_gen) instead of being kept in the sources;
# the generator takes about a second.
#
# Include once from the top-level CMakeLists.txt, after the test targets:
#   include(cmake/ClimateData.cmake)

set(QN7_BUILD_DATA_DIR "${CMAKE_BINARY_DIR}/data")

# ---- Links to the source data (made again when an entry is added to data/ or data/Climate) ----
file(MAKE_DIRECTORY "${QN7_BUILD_DATA_DIR}/Climate")
file(GLOB _qn7_data_entries RELATIVE "${CMAKE_SOURCE_DIR}/data" CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*")
foreach(_entry IN LISTS _qn7_data_entries)
  if(NOT _entry STREQUAL "Climate" AND NOT EXISTS "${QN7_BUILD_DATA_DIR}/${_entry}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/data/${_entry}" "${QN7_BUILD_DATA_DIR}/${_entry}" SYMBOLIC COPY_ON_ERROR)
  endif()
endforeach()
file(GLOB _qn7_climate_entries RELATIVE "${CMAKE_SOURCE_DIR}/data/Climate" CONFIGURE_DEPENDS
     "${CMAKE_SOURCE_DIR}/data/Climate/*")
foreach(_entry IN LISTS _qn7_climate_entries)
  # The generated entries win over anything of the same name in the sources.
  if(NOT _entry STREQUAL "Sveby16" AND NOT _entry STREQUAL "ClimateFiles.qni" AND NOT _entry STREQUAL "klm"
     AND NOT EXISTS "${QN7_BUILD_DATA_DIR}/Climate/${_entry}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/data/Climate/${_entry}" "${QN7_BUILD_DATA_DIR}/Climate/${_entry}"
         SYMBOLIC COPY_ON_ERROR)
  endif()
endforeach()

# ---- The generator: only the few sources it needs (qn7_climate_gen_objects, which the core
# shares), so that it (and the data) is rebuilt only when the generator, the normals or the site
# rows change ----
find_package(Threads REQUIRED)
add_executable(qn7_climate_gen "${CMAKE_SOURCE_DIR}/tools/climate_gen/main.cpp")
target_link_libraries(qn7_climate_gen PRIVATE qn7_climate_gen_objects Threads::Threads)

# The climate-file list is written last, so it stands for the whole set.
set(_qn7_climate_list "${QN7_BUILD_DATA_DIR}/Climate/ClimateFiles.qni")
add_custom_command(
  OUTPUT "${_qn7_climate_list}"
  COMMAND qn7_climate_gen "${QN7_BUILD_DATA_DIR}/Climate"
  DEPENDS qn7_climate_gen
  COMMENT "Synthesizing the climate years of the standard sites"
  VERBATIM)
add_custom_target(qn7_climate_data ALL DEPENDS "${_qn7_climate_list}")

# The climate-link list, written by the list's own writer from its source table.
add_executable(qn7_link_gen "${CMAKE_SOURCE_DIR}/tools/link_gen/main.cpp")
qn7_link_tested_first(qn7_link_gen qn7_core)
set(_qn7_link_file "${QN7_BUILD_DATA_DIR}/Climate/Standard_Link.prn")
add_custom_command(
  OUTPUT "${_qn7_link_file}"
  COMMAND qn7_link_gen "${CMAKE_SOURCE_DIR}/data/Climate/Standard_Link.txt" "${_qn7_link_file}"
  DEPENDS qn7_link_gen "${CMAKE_SOURCE_DIR}/data/Climate/Standard_Link.txt"
  COMMENT "Writing the climate-link list"
  VERBATIM)
add_custom_target(qn7_link_data ALL DEPENDS "${_qn7_link_file}")

# The program and the tests that read the shipped data find it in build/data.
foreach(_target qn7 qn7-run qn7_core_tests qn7_gui_tests)
  if(TARGET ${_target})
    add_dependencies(${_target} qn7_climate_data qn7_link_data)
  endif()
endforeach()
foreach(_target qn7_core_tests qn7_gui_tests)
  if(TARGET ${_target})
    target_compile_definitions(${_target} PRIVATE QN7_BUILD_DATA_DIR="${QN7_BUILD_DATA_DIR}")
  endif()
endforeach()
foreach(_target qn7_bench qn7_run_cost qn7_run_dump qn7_run_figures qn7_side_run_bench qn7_measures_bench
                qn7_study_bench qn7_study_window_bench)
  if(TARGET ${_target})
    add_dependencies(${_target} qn7_climate_data)
    target_compile_definitions(${_target} PRIVATE QN7_BUILD_DATA_DIR="${QN7_BUILD_DATA_DIR}")
  endif()
endforeach()

# Installed beside the rest of the data.
install(DIRECTORY "${QN7_BUILD_DATA_DIR}/Climate/Sveby16" "${QN7_BUILD_DATA_DIR}/Climate/klm"
        DESTINATION share/qn7/Climate)
install(DIRECTORY "${QN7_BUILD_DATA_DIR}/Climate/" DESTINATION share/qn7/Climate
        FILES_MATCHING PATTERN "*.clm" PATTERN "*.sta" PATTERN "Sveby16" EXCLUDE PATTERN "klm" EXCLUDE
        PATTERN "InfoFiles" EXCLUDE)
install(FILES "${QN7_BUILD_DATA_DIR}/Climate/ClimateFiles.qni" "${QN7_BUILD_DATA_DIR}/Climate/Standard_Link.prn"
        DESTINATION share/qn7/Climate)
# The standard-building catalogue (build/data links it like any other entry of data/).
install(DIRECTORY "${CMAKE_SOURCE_DIR}/data/TypicalBuildings" DESTINATION share/qn7)
# The heat-production catalogues and the heat-plant unit files the systems dialog offers.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/data/HeatPlants" DESTINATION share/qn7)
# The language files, the libraries, the report templates and the type buildings with their
# start file: what the program and qn7-run read from the program folder.
install(DIRECTORY "${CMAKE_SOURCE_DIR}/data/Language" "${CMAKE_SOURCE_DIR}/data/Authority_Descript"
                  "${CMAKE_SOURCE_DIR}/data/Material_Descript" "${CMAKE_SOURCE_DIR}/data/People_Descript"
                  "${CMAKE_SOURCE_DIR}/data/Window_Descript" "${CMAKE_SOURCE_DIR}/data/Rapport"
        DESTINATION share/qn7)
install(FILES "${CMAKE_SOURCE_DIR}/data/Kontor.QN7" "${CMAKE_SOURCE_DIR}/data/Skola.QN7"
              "${CMAKE_SOURCE_DIR}/data/Hyresfast.QN7" "${CMAKE_SOURCE_DIR}/data/QN7start.ini"
              "${CMAKE_SOURCE_DIR}/data/QN7update.pem"
        DESTINATION share/qn7)
