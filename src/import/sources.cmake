target_sources(athlodex_core PRIVATE
    import/csvfield.cpp import/csvfield.h
    import/csvreader.cpp import/csvreader.h
    import/historycsvreader.cpp import/historycsvreader.h
    import/importedhistory.cpp import/importedhistory.h
    import/importlimits.h
    import/importplan.cpp import/importplan.h
    import/skippedrow.cpp import/skippedrow.h
    import/strongcsvwriter.cpp import/strongcsvwriter.h
)
