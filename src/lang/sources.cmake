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

# Where the shipped folders lie once installed, seen from the executables'
# folder (the lists of lang/, help/ and starter/ install them there).
file(RELATIVE_PATH athlodex_data_from_bin
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/athlodex)
set_property(SOURCE lang/shippedfolder.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS ATHLODEX_DATA_FROM_BIN="${athlodex_data_from_bin}")
