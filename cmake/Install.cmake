# The installed package: the layer libraries, their public headers and a CMake package, so a program
# can say `find_package(Orvane 0.15.5)` and link `Orvane::orvane`. The icon documents and glyphs are
# embedded in the component library, so there are no asset files to install. GoogleTest and Google
# Benchmark are needed only to build this tree's own tests and benchmarks. Nothing installed names a
# path of this machine: the config file finds the libraries ours link with again where it is used.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(orvane_exported_libraries ui orvane_core orvane_theme orvane_icons orvane_components)
set(orvane_exported ${orvane_exported_libraries} orvane_front)
# The public headers are C++23: a program linking any of the libraries is compiled as C++23 at least,
# whatever standard it asks for itself.
foreach(target ${orvane_exported})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_compile_features(${target} INTERFACE cxx_std_23)
    else()
        target_compile_features(${target} PUBLIC cxx_std_23)
    endif()
endforeach()

# `cmake --build <dir> --target orvane`, the name a program links, builds what `cmake --install`
# installs and nothing else.
add_custom_target(orvane)
add_dependencies(orvane ${orvane_exported_libraries})
# An install from a tree that has not built them says how to, before anything is copied.
set(orvane_check_built "")
foreach(library ${orvane_exported_libraries})
    string(APPEND orvane_check_built "
if(NOT EXISTS \"$<TARGET_FILE:${library}>\")
    message(FATAL_ERROR \"$<TARGET_FILE_NAME:${library}> is not built: build the package's libraries with \"
                        \"cmake --build ${PROJECT_BINARY_DIR} --target orvane\")
endif()")
endforeach()
install(CODE "${orvane_check_built}")

set(orvane_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Orvane)
install(TARGETS ${orvane_exported} EXPORT OrvaneTargets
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
              ${CMAKE_CURRENT_LIST_DIR}/IcuI18n.cmake
        DESTINATION ${orvane_package_dir})
