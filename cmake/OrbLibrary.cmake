# orb_install_library(TARGET COMPONENT engine|events|editor EXPORT_NAME NAME
#                     [HEADERS h ...] [GENERATED_HEADERS h ...] [ROOT_HEADERS file=name ...])
#
# Makes TARGET one of the installed libraries: exported as OrbSchedule::NAME in the package
# component COMPONENT (of find_package), its file named with the one prefix orb (rynevents
# gives liborbevents.a or liborbevents.so.0.2), installed with exactly the headers given:
#   HEADERS            paths from the project root, e.g. engine/OrbSchedule.h, installed as
#                      <orbschedule/engine/OrbSchedule.h>;
#   GENERATED_HEADERS  the same kind of paths under the build's generated/ folder;
#   ROOT_HEADERS       file=name pairs, e.g. events/OrbScheduler.h=scheduler.h, installed as
#                      <orbschedule/scheduler.h>.
# The lists hold the public headers of the target and every header of the target that they
# include. Installed headers include each other as <orbschedule/...>, and so may every source:
# the build's include/ folder holds, under the installed names, one forwarding header for each.
# A shared build exports only the symbols of namespace orb (cmake/OrbSymbols.map).
set(ORB_SYMBOLS_MAP ${CMAKE_CURRENT_LIST_DIR}/OrbSymbols.map)
set(ORB_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)

# Writes the forwarding header <orbschedule/NAME> of the build tree to FILE.
function(orb_forward_header name file)
  set(path ${ORB_INCLUDE_ROOT}/orbschedule/${name})
  set(text "// Generated: <orbschedule/${name}> of the build tree.\n#include \"${file}\"\n")
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

function(orb_install_library target)
  cmake_parse_arguments(arg "" "COMPONENT;EXPORT_NAME"
                        "HEADERS;GENERATED_HEADERS;ROOT_HEADERS" ${ARGN})
  string(REGEX REPLACE "^ryn" "orb" output_name ${target})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${arg_EXPORT_NAME}
    OUTPUT_NAME ${output_name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${ORB_INCLUDE_ROOT}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_link_options(${target} PRIVATE "LINKER:--version-script=${ORB_SYMBOLS_MAP}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ORB_SYMBOLS_MAP})
  endif()
  add_library(OrbSchedule::${arg_EXPORT_NAME} ALIAS ${target})

  # Install components: libs (what programs run with), dev (what programs are built with).
  string(SUBSTRING ${arg_COMPONENT} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${arg_COMPONENT} 1 -1 rest)
  install(TARGETS ${target} EXPORT OrbSchedule${first}${rest}Targets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT libs NAMELINK_COMPONENT dev
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT libs)
  set(headers "")
  set(files "")
  foreach(header IN LISTS arg_HEADERS)
    list(APPEND headers ${header})
    list(APPEND files ${PROJECT_SOURCE_DIR}/${header})
  endforeach()
  foreach(header IN LISTS arg_GENERATED_HEADERS)
    list(APPEND headers ${header})
    list(APPEND files ${PROJECT_BINARY_DIR}/generated/${header})
  endforeach()
  foreach(pair IN LISTS arg_ROOT_HEADERS)
    if(NOT pair MATCHES "^([^=]+)=([^=/]+)$")
      message(FATAL_ERROR "${target}: ROOT_HEADERS takes file=name, not ${pair}")
    endif()
    list(APPEND headers ${CMAKE_MATCH_2})
    list(APPEND files ${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1})
  endforeach()
  foreach(header file IN ZIP_LISTS headers files)
    if(NOT file MATCHES "^${PROJECT_BINARY_DIR}/" AND NOT EXISTS ${file})
      message(FATAL_ERROR "${target}: the installed header ${file} does not exist")
    endif()
    orb_forward_header(${header} ${file})
    get_filename_component(dir ${header} DIRECTORY)
    get_filename_component(name ${header} NAME)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbschedule/${dir}
            RENAME ${name} COMPONENT dev)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ORB_INSTALLED_HEADERS ${headers})
  set_property(GLOBAL APPEND PROPERTY ORB_INSTALLED_HEADER_FILES ${files})
endfunction()
