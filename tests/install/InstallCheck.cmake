# cmake -P script of the install_check test; see CMakeLists.txt beside it.
cmake_minimum_required(VERSION 3.25)

function(skip reason)
  message("INSTALL CHECK SKIPPED: ${reason}")
endfunction()

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${BUILD_DIR}/cmake_install.cmake")
  skip("the build folder has no install rules")
  return()
endif()
if(CMAKE_CROSSCOMPILING)
  skip("a cross build cannot run the consumer")
  return()
endif()

set(prefix "${WORK_DIR}/prefix")
set(consumer_build "${WORK_DIR}/consumer")
file(REMOVE_RECURSE "${WORK_DIR}")

run("Installing the build" ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
    --config "${CONFIG}")
run("Configuring the consumer" ${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${consumer_build}"
    -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
run("Building the consumer" ${CMAKE_COMMAND} --build "${consumer_build}" --config "${CONFIG}")

find_program(consumer NAMES orbconsumer PATHS "${consumer_build}" "${consumer_build}/${CONFIG}"
             NO_DEFAULT_PATH REQUIRED)
run("Running the consumer" "${consumer}")
message("${run_output}")
