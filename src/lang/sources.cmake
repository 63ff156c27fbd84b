# Sources of src/lang are listed here.
target_sources(athlodex_core PRIVATE
    lang/defaulttexts.cpp lang/defaulttexts.h
    lang/langdictionary.cpp lang/langdictionary.h
    lang/langentries.cpp lang/langentries.h
    lang/langfile.cpp lang/langfile.h
    lang/langfolder.cpp lang/langfolder.h
    lang/langinfo.h
    lang/langlocale.cpp lang/langlocale.h
    lang/langselection.cpp lang/langselection.h
    lang/utf16linereader.cpp lang/utf16linereader.h
)

# The language files go beside the executables, into bin/lang, where the
# application looks for them. Each file is copied only when it changed.
file(GLOB athlodex_lang_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/lang/*.lng")
set(athlodex_lang_copies)
foreach(source IN LISTS athlodex_lang_files)
    get_filename_component(name "${source}" NAME)
    set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lang/${name}")
    add_custom_command(OUTPUT "${copy}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lang"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}"
        DEPENDS "${source}"
        COMMENT "Copying language file ${name}")
    list(APPEND athlodex_lang_copies "${copy}")
endforeach()
add_custom_target(athlodex_lang_files ALL DEPENDS ${athlodex_lang_copies})

# Installed, they go into the data folder; the application finds them there
# by the way from its own folder, so the install prefix may change later.
set(athlodex_installed_lang_dir ${CMAKE_INSTALL_DATADIR}/athlodex/lang)
install(FILES ${athlodex_lang_files} DESTINATION ${athlodex_installed_lang_dir})
file(RELATIVE_PATH athlodex_lang_from_bin
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/athlodex/lang)
set_property(SOURCE lang/langfolder.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS ATHLODEX_LANG_FROM_BIN="${athlodex_lang_from_bin}")
