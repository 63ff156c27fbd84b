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

QLocale LangLocale::Current()
{
    return Of(g_pDictionary ? g_pDictionary->LangFile() : QString());
}
