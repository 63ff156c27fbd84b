#include "qttranslations.h"

#include "lang/langlocale.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace {

// Where Qt's translations are: Qt's own folder on Linux, a "translations"
// folder beside the executable where Qt is shipped with the program.
QStringList TranslationFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

// Widgets keep the locale they were made with; the windows pass the new one
// down to all of theirs (the calendar's month and day names), and windows
// made later take the default.
void GiveWindowsLocale(const QLocale& locale)
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        window->setLocale(locale);
}

} // namespace

CQtTranslations::CQtTranslations() : m_startLocale(QLocale()) {}

CQtTranslations::~CQtTranslations()
{
    if (m_pTranslator)
        QCoreApplication::removeTranslator(m_pTranslator.get());
}

void CQtTranslations::Apply(const QLocale& locale)
{
    if (m_pTranslator) {
        QCoreApplication::removeTranslator(m_pTranslator.get());
        m_pTranslator.reset();
    }
    const bool language = LangLocale::IsLanguage(locale);
    const QLocale shown = language ? locale : m_startLocale;
    QLocale::setDefault(shown);
    if (language)
        InstallQtTranslation(locale);
    GiveWindowsLocale(shown);
}

// Where Qt's translation for the language is not found, its widgets stay
// English.
void CQtTranslations::InstallQtTranslation(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : TranslationFolders()) {
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            m_pTranslator = std::move(translator);
            return;
        }
    }
}
