# The installed package: the layer libraries, their public headers and a CMake package, so a program
# can say `find_package(Orvane 0.15.5)` and link `Orvane::orvane`. The icon documents and glyphs are
# embedded in the component library, so there are no asset files to install. GoogleTest and Google
# Benchmark are needed only to build this tree's own tests and benchmarks.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(orvane_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Orvane)
install(TARGETS ui orvane_core orvane_theme orvane_icons orvane_components orvane EXPORT OrvaneTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
foreach(dir ui orvane-core orvane-theme orvane-components orvane)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endforeach()
install(EXPORT OrvaneTargets NAMESPACE Orvane:: DESTINATION ${orvane_package_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrvaneConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/OrvaneConfig.cmake INSTALL_DESTINATION ${orvane_package_dir})
# Before 1.0 a minor version may break the API.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvaneConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvaneConfig.cmake ${PROJECT_BINARY_DIR}/OrvaneConfigVersion.cmake
        DESTINATION ${orvane_package_dir})
