# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quorvane-cli writes DXF files and their point tables; ezdxf reads them.
file(MAKE_DIRECTORY "${WORK}")
set(cases "--diameter 100 --depth 10" "--diameter 100 --depth 10 --segments 6"
          "--diameter 120 --fd 0.45 --segments 2000")
set(i 0)
foreach(inputs IN LISTS cases)
    math(EXPR i "${i} + 1")
    separate_arguments(args UNIX_COMMAND "${inputs}")
    foreach(fmt dxf excel-text)
        execute_process(COMMAND "${CLI}" --decimal-separator . export ${fmt} ${args}
                                -o "${WORK}/${i}.${fmt}" RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "quorvane-cli export ${fmt} ${inputs} exited with ${rc}")
        endif()
    endforeach()
    execute_process(COMMAND /usr/bin/python3 "${CHECK}" "${WORK}/${i}.dxf" "${WORK}/${i}.excel-text"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ezdxf check failed for ${inputs}")
    endif()
endforeach()
