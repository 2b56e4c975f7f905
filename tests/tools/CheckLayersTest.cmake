# cmake -DSCRIPT=<CheckLayers.cmake> -DFIXTURE=<layers> -P CheckLayersTest.cmake
#
# The include check on a small tree of two layers, low and high: high/High.h
# includes low/Low.h (allowed), low/Low.cpp includes high/High.h (against
# the layers) and the folder stray is no layer. The check must fail and
# name both faults; an include of a folder that is no layer of the tree
# ("common/...") is none of its business.
cmake_minimum_required(VERSION 3.21)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${FIXTURE}/src -DRULES=${FIXTURE}/rules.cmake -P ${SCRIPT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the include check passed a tree with an include against its layers:\n${output}")
endif()
foreach(expected
    "src/low/Low.cpp includes \"high/High.h\": low may include only its own headers\n"
    "src/stray is no layer")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the include check's message lacks \"${expected}\":\n${output}")
  endif()
endforeach()
foreach(unexpected "High.h includes" "NotALayerHere")
  string(FIND "${output}" "${unexpected}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the include check found a fault where there is none (\"${unexpected}\"):\n${output}")
  endif()
endforeach()
