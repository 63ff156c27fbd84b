# Sources of src/commands: the undo history's commands of the records and ProjectEdits,
# the one way the program changes the records of the open project.
target_sources(athlodex_core PRIVATE
    commands/journalentrystep.cpp commands/journalentrystep.h
    commands/projectcommand.cpp commands/projectcommand.h
    commands/projectedits.cpp commands/projectedits.h
    commands/recordkind.h
    commands/recordstep.h
    commands/resultstep.cpp commands/resultstep.h
)
