/*
 * Finds which languages of the menu have a starter project on disk, asks which one to begin with,
 * and carries out the answer by switching the language where needed and opening the starter. An
 * answer comes back as a position in the labels, so these must keep the order of the choices.
 */
#include "starteroffer.h"

#include "document/athlodexdoc.h"
#include "document/prompts.h"
#include "lang/langdictionary.h"
#include "lang/langlocale.h"
#include "lang/langselection.h"
#include "lang/shippedfolder.h"
#include "mainframe.h"

#include <QDir>
#include <QFileInfo>

QList<CStarterOffer::Choice> CStarterOffer::Choices(const CLangSelection& languages)
{
    const QDir folder(ShippedFolder(QStringLiteral("starter")));
    QList<Choice> choices;
    for (int position = 0; position < languages.Count(); ++position) {
        const CLangInfo language = languages.Item(position);
        const QString path =
            folder.filePath(LangLocale::Code(language.fileName) + QStringLiteral(".qx"));
        if (!QFileInfo(path).isFile())
            continue;
        const Choice choice{position, path, LangText("STARTER_CHOICE").arg(language.displayName)};
        // With starters for items 0, 1 and 2 and item 1 in force, the order becomes 1, 0, 2.
        if (position == languages.Current())
            choices.prepend(choice);
        else
            choices.append(choice);
    }
    return choices;
}

bool CStarterOffer::Ask(CMainFrame& frame, CAthlodexDoc& doc)
{
    const QList<Choice> choices = Choices(frame.Languages());
    if (choices.isEmpty())
        return false;
    QStringList labels;
    for (const Choice& choice : choices)
        labels << choice.label;
    // Added last, this label has the index choices.size(), so the range test below treats it like
    // a cancelled question.
    labels << LangText("STARTER_EMPTY");
    const int chosen = Prompts::AskChoice(LangText("STARTER_QUESTION"), labels);
    if (chosen < 0 || chosen >= choices.size())
        return false; // the empty project stays
    const Choice& choice = choices.at(chosen);
    if (choice.language != frame.Languages().Current())
        frame.ChooseLanguage(choice.language);
    return doc.OpenStarter(choice.path);
}
