# Installs the engine (with the toolkit layer it links) and a CMake package config, so that
# another project can write find_package(OrbSchedule) and link OrbSchedule::orbschedule.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

if(TARGET orbschedule AND TARGET orbtoolkit)
  install(TARGETS orbtoolkit orbschedule EXPORT OrbScheduleTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbschedule)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/toolkit/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbschedule/toolkit
          FILES_MATCHING PATTERN "*.h" PATTERN "qt" EXCLUDE)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/engine/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbschedule/engine
          FILES_MATCHING PATTERN "*.h")
  install(EXPORT OrbScheduleTargets NAMESPACE OrbSchedule::
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OrbSchedule)
  configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrbScheduleConfig.cmake.in
          ${CMAKE_CURRENT_BINARY_DIR}/OrbScheduleConfig.cmake
          INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OrbSchedule)
  write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/OrbScheduleConfigVersion.cmake
          COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/OrbScheduleConfig.cmake
                ${CMAKE_CURRENT_BINARY_DIR}/OrbScheduleConfigVersion.cmake
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/OrbSchedule)
endif()
