# ICU's i18n library as the imported target Orvane::icu_i18n. It serves only the date and time code. From
# its archive, the parts used become part of the program and stay on disk until a date page runs; the
# shared library would be loaded, its symbol tables searched and its relocations applied at every start
# (about 1 MB resident). The installed package includes this file too, so a program built against it
# finds the library again on its own machine, the archive where there is one.
if(NOT TARGET Orvane::icu_i18n)
    find_library(ORVANE_ICU_I18N_ARCHIVE libicui18n.a)
    if(ORVANE_ICU_I18N_ARCHIVE)
        add_library(Orvane::icu_i18n STATIC IMPORTED)
        set_target_properties(Orvane::icu_i18n PROPERTIES IMPORTED_LOCATION ${ORVANE_ICU_I18N_ARCHIVE})
    else()
        pkg_check_modules(ORVANE_ICU_I18N REQUIRED IMPORTED_TARGET icu-i18n)
        add_library(Orvane::icu_i18n INTERFACE IMPORTED)
        target_link_libraries(Orvane::icu_i18n INTERFACE PkgConfig::ORVANE_ICU_I18N)
    endif()
endif()
