# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run by CPack on the staged tree before it is packed (CPACK_PRE_BUILD_SCRIPTS):
# strips every ELF file as Debian's dh_strip does, which also drops the
# compiler's .comment and .note sections that a plain strip keeps.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                                --strip-unneeded "${file}"
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "strip failed on ${file}")
        endif()
    endif()
endforeach()
