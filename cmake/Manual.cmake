# The user's manual, one PDF a language, made from the Markdown chapters and pictures under
# docs/manual by qn7_manual_pdf (tools/manual_pdf) into the program's data folder, where the Help
# menu opens it: qn7_manual.PDF in Swedish, qn7_manual_<language file>.PDF in the others. The
# pictures are kept in the sources (scripts/update-manual-pictures takes them from the window
# tests), so the manual is made alike on every build and before any test runs.
#
# Include once from the top-level CMakeLists.txt, inside the Qt part, after ClimateData.cmake.

add_executable(qn7_manual_pdf "${CMAKE_SOURCE_DIR}/tools/manual_pdf/main.cpp")
target_link_libraries(qn7_manual_pdf PRIVATE Qt6::Gui)

# Source folder, language file, file name and the heading of the table of contents.
set(_qn7_manuals
  "sv|svenska|qn7_manual.PDF|Innehåll"
  "en|english|qn7_manual_english.PDF|Contents")
set(QN7_MANUAL_FILES)
foreach(_manual IN LISTS _qn7_manuals)
  string(REPLACE "|" ";" _manual "${_manual}")
  list(GET _manual 0 _folder)
  list(GET _manual 2 _file)
  list(GET _manual 3 _contents)
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/docs/manual/${_folder}/*.md"
       "${CMAKE_SOURCE_DIR}/docs/manual/img/${_folder}/*.png")
  set(_output "${QN7_BUILD_DATA_DIR}/${_file}")
  add_custom_command(
    OUTPUT "${_output}"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:qn7_manual_pdf> "${CMAKE_SOURCE_DIR}/docs/manual/${_folder}" "${_contents}" "${_output}"
    DEPENDS qn7_manual_pdf ${_sources}
    COMMENT "Making the manual ${_file}"
    VERBATIM)
  list(APPEND QN7_MANUAL_FILES "${_output}")
endforeach()
add_custom_target(qn7_manual ALL DEPENDS ${QN7_MANUAL_FILES})
foreach(_target qn7 qn7_gui_tests)
  if(TARGET ${_target})
    add_dependencies(${_target} qn7_manual)
  endif()
endforeach()
if(TARGET qn7_gui_tests)
  target_compile_definitions(qn7_gui_tests PRIVATE QN7_MANUAL_SOURCE_DIR="${CMAKE_SOURCE_DIR}/docs/manual")
endif()
install(FILES ${QN7_MANUAL_FILES} DESTINATION share/qn7)

# The maker itself: pages and contents of small sources, and a failure that keeps the old manual.
add_test(NAME qn7_manual_pdf_test
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:qn7_manual_pdf> -DWORK=${CMAKE_BINARY_DIR}/manual_pdf_test
          -DPICTURE=${CMAKE_SOURCE_DIR}/docs/main-window.png -P ${CMAKE_SOURCE_DIR}/tests/cmake/manual_pdf_test.cmake)
set_tests_properties(qn7_manual_pdf_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
