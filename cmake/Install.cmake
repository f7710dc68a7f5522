# The package that other projects find with
#   find_package(OrbSchedule 0.2 REQUIRED COMPONENTS engine events editor)
# one export file per component (the libraries and headers themselves are installed by their
# folders through orb_install_library), the package config and version files, and the
# pkg-config files orbschedule.pc (engine and events) and orbschedule-editor.pc.
include(CMakePackageConfigHelpers)

set(orb_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/OrbSchedule)
foreach(component engine events editor)
  string(SUBSTRING ${component} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${component} 1 -1 rest)
  set(export_set OrbSchedule${first}${rest}Targets)
  if(component STREQUAL "editor" AND NOT TARGET ryneditor)
    continue()
  endif()
  install(EXPORT ${export_set} NAMESPACE OrbSchedule:: DESTINATION ${orb_cmake_dir}
          COMPONENT dev)
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrbScheduleConfig.cmake.in
        ${CMAKE_CURRENT_BINARY_DIR}/OrbScheduleConfig.cmake
        INSTALL_DESTINATION ${orb_cmake_dir})
# Before 1.0 a new minor version may change the interfaces.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/OrbScheduleConfigVersion.cmake
        COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/OrbScheduleConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/OrbScheduleConfigVersion.cmake
        DESTINATION ${orb_cmake_dir} COMPONENT dev)

# The pkg-config files find the prefix from their own place, so that an installed tree may move.
file(RELATIVE_PATH orb_pc_prefix /root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /root)
set(orb_pc_prefix "\${pcfiledir}/${orb_pc_prefix}")
string(REGEX REPLACE "/$" "" orb_pc_prefix "${orb_pc_prefix}")
foreach(pc orbschedule orbschedule-editor)
  if(pc STREQUAL "orbschedule-editor" AND NOT TARGET ryneditor)
    continue()
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pc}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endforeach()

# Installed headers include each other as <orbschedule/...>, and only headers that are installed;
# they name Qt's keywords by their macros, so that QT_NO_KEYWORDS programs may include them.
get_property(orb_installed_headers GLOBAL PROPERTY ORB_INSTALLED_HEADERS)
get_property(orb_installed_header_files GLOBAL PROPERTY ORB_INSTALLED_HEADER_FILES)
foreach(header file IN ZIP_LISTS orb_installed_headers orb_installed_header_files)
  if(NOT EXISTS ${file})
    continue()  # generated later
  endif()
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+(\"|<orbschedule/)")
  foreach(line IN LISTS includes)
    if(line MATCHES "\"([^\"]+)\"")
      message(FATAL_ERROR "The installed header ${header} includes \"${CMAKE_MATCH_1}\": spell it "
                          "<orbschedule/${CMAKE_MATCH_1}>")
    endif()
    string(REGEX REPLACE "^[^<]*<orbschedule/([^>]+)>.*" "\\1" included "${line}")
    if(NOT included IN_LIST orb_installed_headers)
      message(FATAL_ERROR "The installed header ${header} includes <orbschedule/${included}>, "
                          "which is not installed: add it to its folder's orb_install_library")
    endif()
  endforeach()
  file(STRINGS ${file} keywords REGEX
       "^[ \t]*((public|protected|private)[ \t]+)?(signals|slots)[ \t]*:|(^|[;{ \t])emit[ \t]+[A-Za-z_][A-Za-z_0-9:]*[ \t]*\\(")
  list(FILTER keywords EXCLUDE REGEX "^[ \t]*(//|\\*)")
  if(keywords)
    list(GET keywords 0 keyword)
    message(FATAL_ERROR "The installed header ${header} uses a Qt keyword; write Q_SIGNALS, "
                        "Q_SLOTS or Q_EMIT: ${keyword}")
  endif()
endforeach()
