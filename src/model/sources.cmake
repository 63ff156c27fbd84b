target_sources(athlodex_core PRIVATE
    model/approach.h
    model/buildjournaldays.cpp model/buildjournaldays.h
    model/clock.cpp model/clock.h
    model/complex.h
    model/exercisematch.cpp model/exercisematch.h
    model/exercisepicture.cpp model/exercisepicture.h
    model/idgenerator.cpp model/idgenerator.h
    model/journalapproach.h
    model/journalday.h
    model/journalpraxiselem.h
    model/localdates.cpp model/localdates.h
    model/platecalculator.cpp model/platecalculator.h
    model/platetexts.cpp model/platetexts.h
    model/praxis.h
    model/praxiselement.h
    model/program.h
    model/programday.h
    model/programelemarray.cpp model/programelemarray.h
    model/programelement.cpp model/programelement.h
    model/recordindex.h
    model/restminutes.h
    model/rpe.cpp model/rpe.h
    model/unique.cpp model/unique.h
    model/weight.cpp model/weight.h
    model/uniqueelemarray.h
    model/uniquename.h
    model/uniquenames.cpp model/uniquenames.h
)
