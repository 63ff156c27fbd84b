# Sources of src/lang are listed here.
target_sources(athlodex_core PRIVATE
    lang/boundedfileread.cpp lang/boundedfileread.h
    lang/daytexts.cpp lang/daytexts.h
    lang/defaulttexts.cpp lang/defaulttexts.h
    lang/langdictionary.cpp lang/langdictionary.h
    lang/langentries.cpp lang/langentries.h
    lang/langfile.cpp lang/langfile.h
    lang/langfolder.cpp lang/langfolder.h
    lang/langinfo.h
    lang/langlocale.cpp lang/langlocale.h
    lang/langselection.cpp lang/langselection.h
    lang/shippedfolder.cpp lang/shippedfolder.h
    lang/utf16linereader.cpp lang/utf16linereader.h
)

# What ships with the program (the language files, the user guide, the
# starter projects) goes beside the executables, into bin/<folder>, where the
# application looks for it, each file copied only when it changed; installed,
# into the data folder share/athlodex/<folder>. The application finds that by
# the way from its own folder, so the install prefix may change later.
set(athlodex_shipped_copies)
function(athlodex_ship folder pattern)
    file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/${pattern}")
    set(copies ${athlodex_shipped_copies})
    foreach(source IN LISTS sources)
        get_filename_component(name "${source}" NAME)
        set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}/${name}")
        add_custom_command(OUTPUT "${copy}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder}"
            COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}"
            DEPENDS "${source}"
            COMMENT "Copying ${folder}/${name}")
        list(APPEND copies "${copy}")
    endforeach()
    set(athlodex_shipped_copies ${copies} PARENT_SCOPE)
    install(FILES ${sources} DESTINATION ${CMAKE_INSTALL_DATADIR}/athlodex/${folder})
endfunction()
athlodex_ship(lang "*.lng")
athlodex_ship(help "*.html")
athlodex_ship(help "*.css")
athlodex_ship(starter "*.qx")
add_custom_target(athlodex_shipped_files ALL DEPENDS ${athlodex_shipped_copies})

file(RELATIVE_PATH athlodex_data_from_bin
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/athlodex)
set_property(SOURCE lang/shippedfolder.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS ATHLODEX_DATA_FROM_BIN="${athlodex_data_from_bin}")
