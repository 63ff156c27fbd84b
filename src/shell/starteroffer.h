#pragma once

#include <QList>
#include <QString>

class CAthlodexDoc;
class CLangSelection;
class CMainFrame;

// The first start's offer, made once when no project is remembered: begin
// with a starter project (common exercises with their muscle groups and two
// ready programs with their complexes and planned sets, no journal) in one
// of the languages that have one, or with the empty project already shown.
// The starters are shipped in the shipped folder "starter", one per language
// named by its code ("de.qx"). Choosing the starter of another language than
// the one in force switches the program to that language too: at a first
// start the user has chosen none yet.
class CStarterOffer
{
public:
    struct Choice
    {
        int language; // the item of the language menu
        QString path; // the starter project
        QString label;
    };

    // One choice per language of the menu that has a starter, the language
    // in force first.
    static QList<Choice> Choices(const CLangSelection& languages);

    // Asks, and shows the chosen starter as a new project that is not saved
    // yet. True when a starter is shown.
    static bool Ask(CMainFrame& frame, CAthlodexDoc& doc);
};
