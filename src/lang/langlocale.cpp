#include "langlocale.h"

#include "langdictionary.h"

#include <QFileInfo>

QLocale LangLocale::Of(const QString& langFile)
{
    const QString name = QFileInfo(langFile).completeBaseName();
    if (name.isEmpty())
        return QLocale::c();
    for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = static_cast<QLocale::Language>(value);
        if (QLocale::languageToString(language).compare(name, Qt::CaseInsensitive) == 0)
            return QLocale(language);
    }
    const QLocale::Language coded = QLocale::codeToLanguage(name);
    return coded == QLocale::AnyLanguage ? QLocale::c() : QLocale(coded);
}

QString LangLocale::Code(const QString& langFile)
{
    const QLocale locale = Of(langFile);
    return IsLanguage(locale) ? QLocale::languageToCode(locale.language()) : QStringLiteral("en");
}

// Asked once per date shown (every row of the journal list): the search
// through Qt's language names is made again only when the language changed.
QLocale LangLocale::Current()
{
    static QString lastFile;
    static QLocale lastLocale = QLocale::c();
    const QString file = g_pDictionary ? g_pDictionary->LangFile() : QString();
    if (file != lastFile) {
        lastLocale = Of(file);
        lastFile = file;
    }
    return lastLocale;
}
