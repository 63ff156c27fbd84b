#pragma once

#include <QLocale>
#include <QString>

// The locale that goes with a language file, for what the dictionary does not
// hold: Qt's own texts (standard buttons, the file dialog, context menus),
// month and day names of the calendar and of written-out dates.
class LangLocale
{
public:
    // The language whose English name is the file's base name ("German.lng"
    // is German) or whose code it is ("de.lng"). The built-in English texts
    // (an empty file name) and names Qt does not know give the C locale,
    // which writes dates in English.
    static QLocale Of(const QString& langFile);
    // The locale of the language in force in the process-wide dictionary.
    static QLocale Current();
    // The language's code ("de"), by which files shipped in several
    // languages are named; "en" for the built-in English texts and for names
    // Qt does not know.
    static QString Code(const QString& langFile);

    // Whether `locale` is a language of its own rather than the C locale.
    static bool IsLanguage(const QLocale& locale) { return locale.language() != QLocale::C; }
};
