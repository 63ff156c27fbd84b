#pragma once

#include "format/codepage.h"
#include "format/projectrecords.h"

// Everything reading a project's file decides: the records, the code page
// they were read in and are saved in, whether that was the fallback, and why
// the file was read only in part (empty: it was read whole). Reading the file
// again in another code page replaces one state by another, and undoing that
// puts the first back.
struct ProjectState
{
    ProjectRecords records;
    CodePage codePage = CodePage::Utf8();
    bool readInFallback = false;
    QString readInPart;
};
