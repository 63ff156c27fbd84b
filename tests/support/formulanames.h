#pragma once

#include "format/projectrecords.h"
#include "model/localdates.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

// Names that a spreadsheet opening a CSV export would run as formulas if
// the export wrote them as they are, each with the field the export must
// write for it: an apostrophe in front, then quoted as RFC 4180 wants.
struct FormulaName
{
    const char* row;
    QString name;
    QByteArray field;
};

inline QList<FormulaName> FormulaNames()
{
    return {
        {"equals sign", QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"),
         "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"plus sign", QStringLiteral("+cmd|' /C calc'!A0"), "'+cmd|' /C calc'!A0"},
        {"minus sign", QStringLiteral("-2+3+cmd|' /C calc'!A0"), "'-2+3+cmd|' /C calc'!A0"},
        {"at sign", QStringLiteral("@SUM(A1)"), "'@SUM(A1)"},
        {"tab in front", QStringLiteral("\t=1+1"), "'\t=1+1"},
        {"CR in front", QStringLiteral("\r=1+1"), "\"'\r=1+1\""},
        {"a name that looks like a number", QStringLiteral("-5"), "'-5"},
        // Read back, one apostrophe is taken away: so a name that has one
        // already gets another.
        {"an apostrophe already in front", QStringLiteral("'=1+1"), "''=1+1"},
    };
}

// The names as the rows of a QtTest table of the columns "name" and "field".
inline void AddFormulaNameRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    for (const FormulaName& name : FormulaNames())
        QTest::newRow(name.row) << name.name << name.field;
}

// A project whose exercise, complex, program and journal all bear `name`:
// one journal day, 16 January 2024, with one set of 5 repetitions done with
// -2.5 (a weight a spreadsheet must still read as a number).
inline ProjectRecords ProjectNamed(const QString& name)
{
    ProjectRecords records;
    CPraxis exercise;
    exercise.SetName(name);
    records.praxis.append(exercise);
    CComplex complex;
    complex.SetName(name);
    records.complexes.append(complex);
    CProgram program;
    program.SetName(name);
    program.days.append(CProgramDay{complex.id});
    records.programs.append(program);

    CJournalApproach set;
    set.countRep = 5;
    set.timeOut = 2;
    set.weightDef = Weight::FromHundredths(-250);
    set.weightComp = Weight::FromHundredths(-250);
    set.CountRepCompl = 5;
    CJournalPraxisElem entry;
    entry.id = exercise.id;
    entry.SetName(name);
    entry.approaches.append(set);
    CJournalDay day;
    day.id = complex.id;
    day.entries.append(entry);
    CProgramElement journal;
    journal.SetName(name);
    journal.programId = program.id;
    journal.startDate = LocalDates::Midnight(QDate(2024, 1, 16));
    journal.days.append(day);
    records.journals.append(journal);
    return records;
}
