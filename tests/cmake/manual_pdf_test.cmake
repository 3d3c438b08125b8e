# Runs the manual's PDF maker on small sources written here: two short chapters give a title page,
# a page of contents and a page for each chapter, whose numbers the contents give; a chapter that
# names a missing picture, or a folder without chapters, fails with a message and leaves the
# manual that was there as it was.
#
#   cmake -DTOOL=<qn7_manual_pdf> -DWORK=<scratch folder> -DPICTURE=<a PNG> -P manual_pdf_test.cmake
set(failures "")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/good" "${WORK}/missing" "${WORK}/empty")

file(WRITE "${WORK}/good/00-title.md" "# Test manual\n\nA title page.\n")
file(WRITE "${WORK}/good/01-alpha.md" "# Alpha chapter\n\nSome text.\n\n![A picture](${PICTURE})\n")
file(WRITE "${WORK}/good/02-beta.md" "# Beta chapter\n\n## Beta section\n\nMore text.\n")
file(WRITE "${WORK}/missing/00-title.md" "# Test manual\n")
file(WRITE "${WORK}/missing/01-alpha.md" "# Alpha chapter\n\n![Gone](no-such-picture.png)\n")
file(WRITE "${WORK}/empty/00-title.md" "# Test manual\n")

function(make folder output rc_var text_var)
  execute_process(COMMAND "${TOOL}" "${WORK}/${folder}" "Contents" "${output}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${rc_var} ${rc} PARENT_SCOPE)
  set(${text_var} "${out}" PARENT_SCOPE)
endfunction()

# Two chapters: title (1), contents (2), Alpha (3), Beta (4).
set(good "${WORK}/good.PDF")
make(good "${good}" rc out)
if(NOT rc EQUAL 0 OR NOT EXISTS "${good}")
  list(APPEND failures "the good sources made no manual: ${rc} ${out}")
else()
  execute_process(COMMAND pdfinfo "${good}" RESULT_VARIABLE info_rc OUTPUT_VARIABLE info)
  if(NOT info_rc EQUAL 0)
    list(APPEND failures "pdfinfo cannot read the manual (scripts/install-deps installs poppler-utils)")
  elseif(NOT info MATCHES "Pages: +4\n")
    list(APPEND failures "the manual has not 4 pages: ${info}")
  endif()
  execute_process(COMMAND pdftotext -layout -f 2 -l 2 "${good}" - OUTPUT_VARIABLE contents)
  foreach(entry "Alpha chapter +3" "Beta chapter +4" "Beta section +4")
    if(NOT contents MATCHES "${entry}")
      list(APPEND failures "the contents lack \"${entry}\": ${contents}")
    endif()
  endforeach()
endif()

# A missing picture and a folder without chapters: a message, and the earlier manual kept.
foreach(case "missing|cannot be read" "empty|holds no title page and chapters")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 folder)
  list(GET case 1 message)
  set(kept "${WORK}/${folder}.PDF")
  file(WRITE "${kept}" "the manual of an earlier build")
  make(${folder} "${kept}" rc out)
  if(rc EQUAL 0)
    list(APPEND failures "${folder}: reported success")
  endif()
  if(NOT out MATCHES "${message}")
    list(APPEND failures "${folder}: the message does not say \"${message}\": ${out}")
  endif()
  file(READ "${kept}" left)
  if(NOT left STREQUAL "the manual of an earlier build")
    list(APPEND failures "${folder}: the earlier manual was changed")
  endif()
  if(EXISTS "${kept}.part")
    list(APPEND failures "${folder}: a part-written manual was left behind")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " listed)
  message(FATAL_ERROR "manual PDF maker:\n  ${listed}")
endif()
message(STATUS "manual PDF maker: all cases hold")
