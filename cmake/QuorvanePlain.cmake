# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plain C++ libraries: no Qt code generators.
function(quorvane_plain target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# The build-tree header links are gone; a CMakeLists.txt that still asks for
# them says how its library's headers are laid out now.
function(quorvane_headers target folder)
    message(FATAL_ERROR "quorvane_headers(${target} ${folder}): move the public headers to "
        "src/${folder}/include/${folder}/ and write target_include_directories(${target} PUBLIC "
        "include); see docs/architecture.md")
endfunction()
