target_sources(athlodex_core PRIVATE
    document/athlodexdoc.cpp document/athlodexdoc.h
    document/documentview.h
    document/projectchange.h
    document/projectstate.h
    document/prompts.cpp document/prompts.h
)
