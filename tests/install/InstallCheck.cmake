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

# The README shows the main functions of the programs that this test builds, word for word,
# and no other program. (Semicolons are read as "<semicolon>", so that a text is one list item.)
file(READ "${SOURCE_DIR}/README.md" readme)
string(REPLACE ";" "<semicolon>" readme "${readme}")
set(shown_mains "")
foreach(source IN ITEMS "${CONSUMER_DIR}/UseItInYourProgram.cpp"
                        "${SOURCE_DIR}/examples/scheduler_console.cpp")
  file(READ "${source}" program)
  string(REPLACE ";" "<semicolon>" program "${program}")
  string(FIND "${program}" "int main(" main_at)
  string(SUBSTRING "${program}" ${main_at} -1 program_main)
  string(STRIP "${program_main}" program_main)
  string(FIND "${readme}" "${program_main}" found_at)
  if(found_at EQUAL -1)
    message(FATAL_ERROR "README.md does not show the main function of ${source} as it stands")
  endif()
  list(APPEND shown_mains "${program_main}")
endforeach()
string(REGEX MATCHALL "```cpp\n[^`]*```" blocks "${readme}")
foreach(block IN LISTS blocks)
  string(FIND "${block}" "int main(" main_at)
  if(main_at EQUAL -1)
    continue()
  endif()
  string(SUBSTRING "${block}" ${main_at} -1 block_main)
  string(REGEX REPLACE "```$" "" block_main "${block_main}")
  string(STRIP "${block_main}" block_main)
  if(NOT block_main IN_LIST shown_mains)
    string(REPLACE "<semicolon>" ";" block_main "${block_main}")
    message(FATAL_ERROR "README.md shows a program that the tests do not build:\n${block_main}")
  endif()
endforeach()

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
run("Configuring the consumers" ${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${consumer_build}"
    -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}" "-DWITH_EDITOR=${WITH_EDITOR}")
run("Building the consumers" ${CMAKE_COMMAND} --build "${consumer_build}" --config "${CONFIG}")

set(programs orbconsumer)
if(WITH_EDITOR)
  list(APPEND programs orbexample)
endif()
foreach(program IN LISTS programs)
  find_program(path_${program} NAMES ${program}
               PATHS "${consumer_build}" "${consumer_build}/${CONFIG}" NO_DEFAULT_PATH REQUIRED)
  run("Running ${program}" "${path_${program}}")
  message("${program}:\n${run_output}")
endforeach()

# The examples, a project of their own that finds the installed package.
set(examples_build "${WORK_DIR}/examples")
run("Configuring the examples" ${CMAKE_COMMAND} -S "${SOURCE_DIR}/examples" -B "${examples_build}"
    -G "${GENERATOR}" "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_BUILD_TYPE=${CONFIG}" "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS} -DQT_NO_KEYWORDS"
    "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}" "-DORB_BUILD_GUI=${WITH_EDITOR}")
run("Building the examples" ${CMAKE_COMMAND} --build "${examples_build}" --config "${CONFIG}")
set(examples scheduler_console=orbschedule)
if(WITH_EDITOR)
  list(APPEND examples scheduler_window=orbschedule-editor edit_saved_file=orbschedule-editor)
endif()
foreach(pair IN LISTS examples)
  string(REGEX REPLACE "=.*" "" example "${pair}")
  find_program(path_${example} NAMES ${example}
               PATHS "${examples_build}" "${examples_build}/${CONFIG}" NO_DEFAULT_PATH REQUIRED)
  run("Running ${example}" "${path_${example}}" "${WORK_DIR}/${example}.txt")
endforeach()

# The installed orbsched tells the package's version.
run("Running orbsched --version" "${prefix}/bin/orbsched" --version)
file(STRINGS "${BUILD_DIR}/CMakeCache.txt" version_line REGEX "^CMAKE_PROJECT_VERSION:")
string(REGEX REPLACE "^[^=]*=" "" version "${version_line}")
if(NOT run_output STREQUAL "orbsched ${version}\n")
  message(FATAL_ERROR "orbsched --version printed '${run_output}', not 'orbsched ${version}'")
endif()

# The installed man page is of this version.
file(STRINGS "${prefix}/share/man/man1/orbsched.1" title REGEX "^\\.TH ")
if(NOT title MATCHES "\"OrbSchedule ${version}\"")
  message(FATAL_ERROR "orbsched.1 names another version: ${title}")
endif()

# With the editor, the windows' translations lie where LoadTranslations is told to look beside bin/.
foreach(language de fr es)
  if(WITH_EDITOR AND NOT EXISTS "${prefix}/share/orbschedule/translations/orbschedule_${language}.qm")
    message(FATAL_ERROR "the translation orbschedule_${language}.qm is not installed")
  endif()
endforeach()

# pkg-config: the same programs built with nothing but the flags of orbschedule.pc and
# orbschedule-editor.pc, and run.
find_program(pkg_config pkg-config)
if(pkg_config)
  set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
  separate_arguments(extra_flags UNIX_COMMAND "${CONSUMER_FLAGS}")
  set(pc_programs "${CONSUMER_DIR}/main.cpp=orbschedule")
  if(WITH_EDITOR)
    list(APPEND pc_programs "${CONSUMER_DIR}/UseItInYourProgram.cpp=orbschedule-editor")
  endif()
  foreach(pair IN LISTS examples)
    string(REPLACE "=" ".cpp=" pair "${pair}")
    list(APPEND pc_programs "${SOURCE_DIR}/examples/${pair}")
  endforeach()
  foreach(pair IN LISTS pc_programs)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 package)
    run("Asking pkg-config for ${package}" ${pkg_config} --cflags --libs ${package})
    separate_arguments(pc_flags UNIX_COMMAND "${run_output}")
    get_filename_component(name "${source}" NAME_WE)
    set(pc_program "${WORK_DIR}/pc-${name}")
    run("Building ${source} with the flags of ${package}.pc" ${CXX_COMPILER} -std=c++20
        -DQT_NO_KEYWORDS ${extra_flags} "${source}" -o "${pc_program}" ${pc_flags}
        "-Wl,-rpath,${prefix}/lib")
    run("Running ${source} built with the flags of ${package}.pc" "${pc_program}"
        "${pc_program}.txt")
  endforeach()
endif()

# A shared library exports the symbols of namespace orb alone.
find_program(nm nm)
if(SHARED AND nm)
  file(GLOB libraries "${prefix}/lib/*.so")
  foreach(library IN LISTS libraries)
    run("Listing the symbols of ${library}" ${nm} -DC --defined-only "${library}")
    string(REPLACE "\n" ";" symbols "${run_output}")
    foreach(symbol IN LISTS symbols)
      string(REGEX REPLACE "^[0-9a-f]* *[A-Za-z] " "" name "${symbol}")
      if(name AND NOT name MATCHES "^((typeinfo|typeinfo name|vtable|VTT|construction vtable|guard variable|non-virtual thunk|virtual thunk|covariant return thunk) (for|to) )?orb::")
        message(FATAL_ERROR "${library} exports a symbol outside namespace orb: ${name}")
      endif()
    endforeach()
  endforeach()
endif()
