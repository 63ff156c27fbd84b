#pragma once

#include "document/athlodexdoc.h"
#include "document/projectchange.h"

// What the undo history knows of each kind of record: where the document
// keeps it (its array, read-only but to a command's steps), the journal
// guard that protects it (none for journals), and the dictionary keys of its
// commands' names and of the note a deletion leaves in the status bar. A tab
// built on the record tab pattern gets its undo from here.
template <typename Record> struct RecordKind;

using RecordGuard = bool (CAthlodexDoc::*)(qint32 id) const;

template <> struct RecordKind<CPraxis>
{
    static constexpr ProjectChange::Record kRecord = ProjectChange::Record::Praxis;
    template <typename Records> static auto& Array(Records& records) { return records.praxis; }
    static constexpr RecordGuard kGuard = &CAthlodexDoc::CanChangePraxis;
    static constexpr const char* kAddKey = "UNDO_ADD_PRAXIS";
    static constexpr const char* kDeleteKey = "UNDO_DELETE_PRAXIS";
    static constexpr const char* kRenameKey = "UNDO_RENAME_PRAXIS";
    static constexpr const char* kDeletedKey = "DELETED_PRAXIS";
};

template <> struct RecordKind<CComplex>
{
    static constexpr ProjectChange::Record kRecord = ProjectChange::Record::Complex;
    template <typename Records> static auto& Array(Records& records) { return records.complexes; }
    static constexpr RecordGuard kGuard = &CAthlodexDoc::CanChangeComplex;
    static constexpr const char* kAddKey = "UNDO_ADD_COMPLEX";
    static constexpr const char* kDeleteKey = "UNDO_DELETE_COMPLEX";
    static constexpr const char* kRenameKey = "UNDO_RENAME_COMPLEX";
    static constexpr const char* kDeletedKey = "DELETED_COMPLEX";
};

template <> struct RecordKind<CProgram>
{
    static constexpr ProjectChange::Record kRecord = ProjectChange::Record::Program;
    template <typename Records> static auto& Array(Records& records) { return records.programs; }
    static constexpr RecordGuard kGuard = &CAthlodexDoc::CanChangeProgram;
    static constexpr const char* kAddKey = "UNDO_ADD_PROGRAM";
    static constexpr const char* kDeleteKey = "UNDO_DELETE_PROGRAM";
    static constexpr const char* kRenameKey = "UNDO_RENAME_PROGRAM";
    static constexpr const char* kDeletedKey = "DELETED_PROGRAM";
};

template <> struct RecordKind<CProgramElement>
{
    static constexpr ProjectChange::Record kRecord = ProjectChange::Record::Journal;
    template <typename Records> static auto& Array(Records& records) { return records.journals; }
    static constexpr RecordGuard kGuard = nullptr; // nothing is made from a journal
    static constexpr const char* kAddKey = "UNDO_ADD_JOURNAL";
    static constexpr const char* kDeleteKey = "UNDO_DELETE_JOURNAL";
    static constexpr const char* kDeletedKey = "DELETED_JOURNAL";
};
