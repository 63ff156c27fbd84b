#pragma once

// What another program does to a project file behind an open window.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

// A project holding the one exercise `exercise`, as Athlodex writes it.
inline QByteArray OneExerciseProject(const char* exercise)
{
    return QByteArray("<PraxisArray>\n<praxis id=5 name=\"") + exercise +
           "\" muscle=\"Legs\" descr=\"\"></praxis>\n</PraxisArray>\n<ComplexArray>\n</"
           "ComplexArray>\n<ProgramArray>\n</ProgramArray>\n<JournalArray>\n</JournalArray>\n";
}

// The file written over in place, as an editor does.
inline bool WriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A new file renamed over it, as a program that saves safely (or a file
// synchroniser) does.
inline bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
