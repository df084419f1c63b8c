# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# quorvane_headers(TARGET FOLDER)
#
# Headers are included by their path under src/ ("core/Parabola.h"), but no
# target sees the whole of src/. Each target gets an include folder of its
# own in the build tree, build/include/TARGET, holding one link named like
# FOLDER that points to src/FOLDER. A target therefore reaches its own
# headers and, through target_link_libraries, the headers of exactly the
# libraries it links: including a header of a library it does not link fails
# to compile.
function(quorvane_headers target folder)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# Plain C++ libraries: no Qt code generators.
function(quorvane_plain target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
