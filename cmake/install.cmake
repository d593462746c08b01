# `cmake --install` puts the library (libzeqvm.so.1.0.0 with its links), zeqvm.h, the CMake package
# (find_package(zeqvm) gives the target zeqvm::zeqvm) and zeqvm.pc into the prefix.
include(CMakePackageConfigHelpers)

install(TARGETS zeqvm EXPORT zeqvmTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/zeqvm.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(ZEQ_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zeqvm)
install(EXPORT zeqvmTargets NAMESPACE zeqvm:: DESTINATION ${ZEQ_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/zeqvm-config.cmake.in
    ${PROJECT_BINARY_DIR}/zeqvm-config.cmake INSTALL_DESTINATION ${ZEQ_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zeqvm-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zeqvm-config.cmake ${PROJECT_BINARY_DIR}/zeqvm-config-version.cmake
    DESTINATION ${ZEQ_CMAKE_DIR})

# The pkg-config file finds the prefix from its own place, so the installed tree can move.
file(RELATIVE_PATH ZEQ_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/zeqvm.pc.in ${PROJECT_BINARY_DIR}/zeqvm.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zeqvm.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# A C program built against the installed tree, through the CMake package and through pkg-config, and the
# header compiled as strict C99 and C++11.
if(NOT ZEQ_I386)
    add_test(NAME installed_tree
        COMMAND ${PROJECT_SOURCE_DIR}/tests/install/check_install.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
endif()
