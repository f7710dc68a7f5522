# orb_install_library(TARGET COMPONENT engine|events|editor EXPORT_NAME NAME HEADERS h ...
#                     [GENERATED_HEADERS h ...])
#
# Makes TARGET one of the installed libraries: exported as OrbSchedule::NAME in the package
# component COMPONENT, installed with exactly the HEADERS given (paths from the project root,
# e.g. engine/OrbSchedule.h, installed as <orbschedule/engine/OrbSchedule.h>). The list holds
# the public headers of the target and every header of the target that they include;
# GENERATED_HEADERS are the same kind of paths under the build's generated/ folder. A shared
# build exports only the symbols of namespace orb (cmake/OrbSymbols.map).
set(ORB_SYMBOLS_MAP ${CMAKE_CURRENT_LIST_DIR}/OrbSymbols.map)

function(orb_install_library target)
  cmake_parse_arguments(arg "" "COMPONENT;EXPORT_NAME" "HEADERS;GENERATED_HEADERS" ${ARGN})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${arg_EXPORT_NAME}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_link_options(${target} PRIVATE "LINKER:--version-script=${ORB_SYMBOLS_MAP}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ORB_SYMBOLS_MAP})
  endif()
  add_library(OrbSchedule::${arg_EXPORT_NAME} ALIAS ${target})

  string(SUBSTRING ${arg_COMPONENT} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${arg_COMPONENT} 1 -1 rest)
  install(TARGETS ${target} EXPORT OrbSchedule${first}${rest}Targets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${arg_COMPONENT}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${arg_COMPONENT}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${arg_COMPONENT})
  set(headers "")
  set(files "")
  foreach(header IN LISTS arg_HEADERS)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${header})
      message(FATAL_ERROR "${target}: the installed header ${header} does not exist")
    endif()
    list(APPEND headers ${header})
    list(APPEND files ${PROJECT_SOURCE_DIR}/${header})
  endforeach()
  foreach(header IN LISTS arg_GENERATED_HEADERS)
    list(APPEND headers ${header})
    list(APPEND files ${PROJECT_BINARY_DIR}/generated/${header})
  endforeach()
  foreach(header file IN ZIP_LISTS headers files)
    get_filename_component(dir ${header} DIRECTORY)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbschedule/${dir}
            COMPONENT ${arg_COMPONENT})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ORB_INSTALLED_HEADERS ${headers})
  set_property(GLOBAL APPEND PROPERTY ORB_INSTALLED_HEADER_FILES ${files})
endfunction()
