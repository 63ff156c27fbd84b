target_sources(athlodex_core PRIVATE
    commands/commandname.cpp commands/commandname.h
    commands/projectcommand.cpp commands/projectcommand.h
    commands/projectedits.cpp commands/projectedits.h
    commands/recordkind.h
    commands/recordstep.h
    commands/reopencommand.cpp commands/reopencommand.h
    commands/resultstep.cpp commands/resultstep.h
)
