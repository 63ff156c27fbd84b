# Sources of src/format: everything that reads or writes bytes on disk (the markup, the
# project file reader and writer, code pages, checked saves, pictures, backups, locks,
# stamps, recovery files). It knows nothing of the document or the undo history.
target_sources(athlodex_core PRIVATE
    format/checkedsavefile.cpp format/checkedsavefile.h
    format/codepage.cpp format/codepage.h
    format/codepageconverter.cpp format/codepageconverter.h
    format/filecomparison.cpp format/filecomparison.h
    format/fileidentity.cpp format/fileidentity.h
    format/fileimage.cpp format/fileimage.h
    format/jpegscan.cpp format/jpegscan.h
    format/markupelement.cpp format/markupelement.h
    format/markupreader.cpp format/markupreader.h
    format/markuptags.cpp format/markuptags.h
    format/markupwalk.cpp format/markupwalk.h
    format/orphanedrecovery.cpp format/orphanedrecovery.h
    format/pathkey.cpp format/pathkey.h
    format/picturefile.cpp format/picturefile.h
    format/picturefilter.cpp format/picturefilter.h
    format/projectbackups.cpp format/projectbackups.h
    format/projectfilestamp.cpp format/projectfilestamp.h
    format/projectfolder.cpp format/projectfolder.h
    format/projectlock.cpp format/projectlock.h
    format/projectreader.cpp format/projectreader.h
    format/projectrecords.h
    format/projectrecovery.cpp format/projectrecovery.h
    format/projectwriter.cpp format/projectwriter.h
    format/recoveryfile.cpp format/recoveryfile.h
    format/samefile.cpp format/samefile.h
)
