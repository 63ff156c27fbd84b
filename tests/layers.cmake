# Whether the folders of src/ and tools/ stand in layers: a file includes the
# headers of its own folder and of the folders of lower layers, never of a
# layer above its own nor of another folder of its own layer. So no folder
# includes one that includes it, by any road, and neither the core (every
# layer up to import and print) nor tools/ includes a widget. Every include
# that breaks the order is named, with the file that has it; a folder that no
# layer names, and a layer folder that is not there, fail too. Run by CTest
# as tst_layers, or by hand:
#     cmake -DSOURCE=DIR -P layers.cmake
cmake_minimum_required(VERSION 3.21)

# Lowest first. The folders of one entry are peers. A folder of src/ counts
# as the deepest of its own path that is named here (tabs/journal), every
# folder of tools/ as tools: programs of the core alone, below the widgets.
set(layers
    "lang"
    "model"
    "format"
    "history settings"
    "document"
    "commands"
    "import print"
    "tools"
    "controls"
    "tabs/pattern tabs/progress"
    "tabs/complexes tabs/exercises tabs/journal tabs/programs"
    "shell"
    "app")

if(NOT IS_DIRECTORY "${SOURCE}/src")
    message(FATAL_ERROR "SOURCE is the checkout (with src/ and tools/), not '${SOURCE}'")
endif()

set(problems)
set(level 0)
foreach(entry IN LISTS layers)
    string(REPLACE " " ";" folders "${entry}")
    foreach(folder IN LISTS folders)
        set(level_of_${folder} ${level})
        set(names_of_${level} "${names_of_${level}} ${folder}")
        if(folder STREQUAL "tools")
            set(path "${SOURCE}/tools")
        else()
            set(path "${SOURCE}/src/${folder}")
        endif()
        if(NOT IS_DIRECTORY "${path}")
            list(APPEND problems "the layer folder ${folder} is not there")
        endif()
    endforeach()
    math(EXPR level "${level} + 1")
endforeach()

# The layer folder that `dir` (below src/, or tools/...) belongs to, in `out`;
# empty when it belongs to none.
function(layer_folder dir out)
    if(dir MATCHES "^tools(/|$)")
        set(dir tools)
    endif()
    while(NOT dir STREQUAL "" AND NOT DEFINED level_of_${dir})
        get_filename_component(dir "${dir}" DIRECTORY)
    endwhile()
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# The folders below a level, for the message.
function(folders_below level out)
    set(names)
    set(lower 0)
    while(lower LESS level)
        string(APPEND names "${names_of_${lower}}")
        math(EXPR lower "${lower} + 1")
    endwhile()
    string(STRIP "${names}" names)
    string(REPLACE " " ", " names "${names}")
    if(names STREQUAL "")
        set(names "nothing")
    endif()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE}"
    "${SOURCE}/src/*.h" "${SOURCE}/src/*.cpp" "${SOURCE}/tools/*.h" "${SOURCE}/tools/*.cpp")
list(LENGTH files file_count)
if(file_count EQUAL 0)
    message(FATAL_ERROR "no sources under ${SOURCE}/src and ${SOURCE}/tools")
endif()

foreach(file IN LISTS files)
    get_filename_component(dir "${file}" DIRECTORY)
    string(REGEX REPLACE "^src/" "" dir "${dir}")
    layer_folder("${dir}" own)
    if(own STREQUAL "")
        list(APPEND problems "${file} lies in ${dir}, which no layer names")
        continue()
    endif()
    file(STRINGS "${SOURCE}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
        get_filename_component(header_dir "${header}" DIRECTORY)
        if(header_dir STREQUAL "")
            continue() # beside the file: its own folder
        endif()
        layer_folder("${header_dir}" target)
        if(target STREQUAL "" OR target STREQUAL own)
            continue()
        endif()
        if(level_of_${target} LESS level_of_${own})
            continue()
        endif()
        folders_below(${level_of_${own}} allowed)
        list(APPEND problems
            "${file} includes \"${header}\": ${own} may include only ${allowed}")
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The folders do not stand in their layers:\n  ${text}")
endif()
message(STATUS "${file_count} files: every include goes down a layer")
