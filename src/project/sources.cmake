target_sources(athlodex_core PRIVATE
    project/checkedsavefile.cpp project/checkedsavefile.h
    project/codepage.cpp project/codepage.h
    project/codepageconverter.cpp project/codepageconverter.h
    project/filecomparison.cpp project/filecomparison.h
    project/fileidentity.cpp project/fileidentity.h
    project/fileimage.cpp project/fileimage.h
    project/jpegscan.cpp project/jpegscan.h
    project/markupelement.cpp project/markupelement.h
    project/markupreader.cpp project/markupreader.h
    project/markuptags.cpp project/markuptags.h
    project/markupwalk.cpp project/markupwalk.h
    project/orphanedrecovery.cpp project/orphanedrecovery.h
    project/pathkey.cpp project/pathkey.h
    project/picturefile.cpp project/picturefile.h
    project/picturefilter.cpp project/picturefilter.h
    project/projectbackups.cpp project/projectbackups.h
    project/projectfilestamp.cpp project/projectfilestamp.h
    project/projectfolder.cpp project/projectfolder.h
    project/projectlock.cpp project/projectlock.h
    project/projectreader.cpp project/projectreader.h
    project/projectrecords.h
    project/recoveryfile.cpp project/recoveryfile.h
    project/projectwriter.cpp project/projectwriter.h
    project/samefile.cpp project/samefile.h
)
target_sources(athlodex_core PRIVATE
    project/athlodexdoc.cpp project/athlodexdoc.h
    project/commandname.cpp project/commandname.h
    project/documentview.h
    project/projectchange.h
    project/projectcommand.cpp project/projectcommand.h
    project/projectedits.cpp project/projectedits.h
    project/projectrecovery.cpp project/projectrecovery.h
    project/projectstate.h
    project/recordkind.h
    project/recordstep.h
    project/reopencommand.cpp project/reopencommand.h
    project/resultstep.cpp project/resultstep.h
    project/prompts.cpp project/prompts.h
)
