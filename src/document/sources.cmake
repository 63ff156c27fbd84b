# Sources of src/document: the open project (CAthlodexDoc), the view interface it talks
# to (DocumentView), the prompts it asks through, what a change tells the view, and what
# the undo history asks of its commands (DocumentCommand, CommandName, ReopenCommand).
target_sources(athlodex_core PRIVATE
    document/athlodexdoc.cpp document/athlodexdoc.h
    document/commandname.cpp document/commandname.h
    document/documentcommand.h
    document/documentview.h
    document/projectchange.h
    document/projectstate.h
    document/prompts.cpp document/prompts.h
    document/reopencommand.cpp document/reopencommand.h
)
