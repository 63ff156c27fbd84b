target_sources(athlodex_core PRIVATE
    history/dayglance.cpp history/dayglance.h
    history/exercisehistory.cpp history/exercisehistory.h
    history/historybuilder.cpp history/historybuilder.h
    history/historycache.cpp history/historycache.h
    history/historypoint.cpp history/historypoint.h
    history/journalwalk.h
    history/lastsession.h
    history/lastsessions.cpp history/lastsessions.h
    history/personalrecord.h
    history/personalrecords.cpp history/personalrecords.h
    history/projecthistory.cpp history/projecthistory.h
    history/trainingmarks.cpp history/trainingmarks.h
)
