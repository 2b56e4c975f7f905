# cmake -DSOURCE_ROOT=<src> -DRULES=<rules file> -P CheckLayers.cmake
#
# Fails when a file of a folder of SOURCE_ROOT includes a header of a folder
# that its layer does not name as a dependency (see ZevLayers.cmake), and
# when a folder is no layer at all. Every fault is listed: the file and line,
# the include and the layers that folder may include.
cmake_minimum_required(VERSION 3.21)
if(NOT SOURCE_ROOT OR NOT RULES)
  message(FATAL_ERROR "usage: cmake -DSOURCE_ROOT=<src> -DRULES=<rules> -P CheckLayers.cmake")
endif()
get_filename_component(SOURCE_ROOT "${SOURCE_ROOT}" ABSOLUTE)
get_filename_component(RULES "${RULES}" ABSOLUTE)
include(${RULES})

set(faults "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${SOURCE_ROOT}/${folder} AND NOT folder IN_LIST ZEV_LAYERS)
    string(APPEND faults "  src/${folder} is no layer: declare it with zev_layer or zev_core_library, "
                         "naming the layers below it that it includes\n")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*.h ${SOURCE_ROOT}/*.cpp)
list(SORT files)
foreach(path IN LISTS files)
  string(REGEX REPLACE "/.*" "" layer "${path}")
  if(NOT layer IN_LIST ZEV_LAYERS)
    continue()
  endif()
  set(allowed ${ZEV_LAYER_DEPENDS_${layer}})
  file(STRINGS ${SOURCE_ROOT}/${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
    string(REGEX REPLACE "/.*" "" target "${included}")
    if(target STREQUAL layer OR NOT target IN_LIST ZEV_LAYERS OR target IN_LIST allowed)
      continue()
    endif()
    set(named "")
    if(allowed)
      string(REPLACE ";" ", " named " and those of ${allowed}")
    endif()
    string(APPEND faults "  src/${path} includes \"${included}\": ${layer} may include only its own headers${named}\n")
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" " " order "${ZEV_LAYERS}")
  message(FATAL_ERROR "Includes against the layers of src/ (bottom to top: ${order}):\n${faults}"
                      "A layer includes only the layers below it that its CMakeLists.txt names.")
endif()
