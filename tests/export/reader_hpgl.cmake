# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quorvane-cli writes the HP-GL/2 and plotter files; hp2xx reads each and
# must draw the 16 segments across the dish's extent.
file(MAKE_DIRECTORY "${WORK}")
foreach(fmt hpgl plt)
    set(file "${WORK}/dish.${fmt}")
    execute_process(COMMAND "${CLI}" --decimal-separator . export ${fmt} --diameter 100 --depth 10
                            -o "${file}" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "quorvane-cli export ${fmt} exited with ${rc}")
    endif()
    file(REMOVE "${file}.svg")
    execute_process(COMMAND hp2xx -m svg -f "${file}.svg" "${file}"
                    INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT EXISTS "${file}.svg")
        message(FATAL_ERROR "hp2xx could not read ${file} (${rc}): ${out}${err}")
    endif()
    string(FIND "${out}${err}" "Coordinate range: (-50, 0) ... (50, 10)" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "hp2xx saw another extent in ${file}: ${out}${err}")
    endif()
    file(READ "${file}.svg" svg)
    string(REGEX MATCHALL "M [0-9.]+, [0-9.]+" moves "${svg}")
    string(REGEX MATCHALL "L [0-9.]+, [0-9.]+" draws "${svg}")
    list(LENGTH moves m)
    list(LENGTH draws d)
    # hp2xx may split the polyline into several paths; the draws still count 16.
    if(NOT d EQUAL 16)
        message(FATAL_ERROR "hp2xx drew ${d} segments (${m} paths) from ${file}, not 16")
    endif()
endforeach()
