# Sources of src/lang are listed here.
target_sources(athlodex_core PRIVATE
    lang/defaulttexts.cpp lang/defaulttexts.h
    lang/langdictionary.cpp lang/langdictionary.h
    lang/langentries.cpp lang/langentries.h
    lang/langfile.cpp lang/langfile.h
    lang/langfolder.cpp lang/langfolder.h
    lang/langinfo.h
    lang/langselection.cpp lang/langselection.h
    lang/utf16linereader.cpp lang/utf16linereader.h
)
