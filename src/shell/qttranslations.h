#pragma once

#include <QLocale>
#include <memory>

class QTranslator;

// Qt's own texts in the chosen language: the standard buttons of message
// boxes (Yes, No, Cancel), the file dialog, the context menus of text boxes.
// The dictionary covers only the application's texts.
class CQtTranslations
{
public:
    CQtTranslations();
    ~CQtTranslations();
    CQtTranslations(const CQtTranslations&) = delete;
    CQtTranslations& operator=(const CQtTranslations&) = delete;

    // Replaces the translations installed before with those of `locale`,
    // makes `locale` the default for dates and numbers shown by Qt's widgets,
    // and gives it to every window and its widgets. The C locale (the
    // built-in English texts) installs none and brings back the locale the
    // program started with.
    void Apply(const QLocale& locale);

private:
    void InstallQtTranslation(const QLocale& locale);

    std::unique_ptr<QTranslator> m_pTranslator;
    QLocale m_startLocale;
};
