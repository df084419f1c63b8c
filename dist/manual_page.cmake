# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DCLI=quorvane-cli -DIN=page.1.in -DOUT=page.1 -DPROJECT_VERSION=V
#       -DQUORVANE_RELEASE_DATE=D -P manual_page.cmake
# Fills the command line's manual page: the version, the release date and
# the export formats as "CLI export --help" names them
# ("FORMAT is\n one of text, excel-text, ... inputs."), each in bold.
execute_process(COMMAND ${CLI} export --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "one of ([^.]*)\\.")
    message(FATAL_ERROR "${CLI} export --help names no formats")
endif()
string(REPLACE ", " ";" formats "${CMAKE_MATCH_1}")
set(QUORVANE_EXPORT_FORMATS)
foreach(format IN LISTS formats)
    string(REPLACE "-" "\\-" format "${format}")
    list(APPEND QUORVANE_EXPORT_FORMATS "\\fB${format}\\fR")
endforeach()
list(JOIN QUORVANE_EXPORT_FORMATS ", " QUORVANE_EXPORT_FORMATS)
configure_file(${IN} ${OUT} @ONLY)
