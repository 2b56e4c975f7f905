# The layers of ZEV's sources. Every folder of src/ is a layer and may
# include only its own headers and those of the layers it names as its
# dependencies, each declared before it (so below it): the includes run one
# way, and no two folders include each other.
#
#   zev_layer(NAME DEPENDS lower...)       records a layer and its dependencies
#   zev_core_library(NAME DEPENDS lower... SOURCES ...)
#                                          a layer of the core: a static library
#                                          zev_NAME linking QtCore and exactly
#                                          the layers it names, part of zev_core
#   zev_write_layer_rules()                writes the rules for the include check
#
# The include check (CheckLayers.cmake) reads every file of src/ on every
# build, before anything is compiled, and fails naming the file, the include
# and the layers allowed; it is also the ctest test layers.includes.

set(ZEV_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)
set(ZEV_LAYER_RULES ${CMAKE_BINARY_DIR}/zev_layer_rules.cmake)

function(zev_layer name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  get_property(layers GLOBAL PROPERTY ZEV_LAYERS)
  if(name IN_LIST layers)
    message(FATAL_ERROR "the layer ${name} is declared twice")
  endif()
  foreach(dependency IN LISTS ARG_DEPENDS)
    if(NOT dependency IN_LIST layers)
      message(FATAL_ERROR "the layer ${name} depends on ${dependency}, which is not declared below it "
                          "(the layers so far, bottom to top: ${layers})")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZEV_LAYERS ${name})
  set_property(GLOBAL PROPERTY ZEV_LAYER_DEPENDS_${name} ${ARG_DEPENDS})
endfunction()

function(zev_core_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SOURCES" ${ARGN})
  zev_layer(${name} DEPENDS ${ARG_DEPENDS})
  add_library(zev_${name} STATIC ${ARG_SOURCES})
  target_include_directories(zev_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zev_${name} PUBLIC Qt6::Core)
  foreach(dependency IN LISTS ARG_DEPENDS)
    target_link_libraries(zev_${name} PUBLIC zev_${dependency})
  endforeach()
  # Every product and sum is rounded to a double before the next step, so
  # results are the same on every machine: no fused multiply-add.
  target_compile_options(zev_${name} PRIVATE -ffp-contract=off -Wall -Wextra)
  add_dependencies(zev_${name} zev_layer_check)
  target_link_libraries(zev_core INTERFACE zev_${name})
endfunction()

function(zev_write_layer_rules)
  get_property(layers GLOBAL PROPERTY ZEV_LAYERS)
  set(rules "# Written by cmake/ZevLayers.cmake: the layers of src/, bottom to top, and\n")
  string(APPEND rules "# the layers each may include.\nset(ZEV_LAYERS ${layers})\n")
  foreach(layer IN LISTS layers)
    get_property(depends GLOBAL PROPERTY ZEV_LAYER_DEPENDS_${layer})
    string(APPEND rules "set(ZEV_LAYER_DEPENDS_${layer} ${depends})\n")
  endforeach()
  file(GENERATE OUTPUT ${ZEV_LAYER_RULES} CONTENT "${rules}")
endfunction()

# The check, run before any library of src/ is compiled.
add_custom_target(zev_layer_check ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DRULES=${ZEV_LAYER_RULES}
          -P ${ZEV_LAYER_CHECK_SCRIPT}
  COMMENT "Checking that the includes of src/ follow its layers"
  VERBATIM)
