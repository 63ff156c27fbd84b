#pragma once

#include <QString>

// Help > Help: the user guide shipped with the program, one HTML page per
// language in the shipped folder "help", named by the language's code
// ("de.html"), shown in the desktop's web browser. English ("en.html") is
// the page of every language that has none of its own.
class UserGuide
{
public:
    // The page for the language file `langFile` (empty: the built-in English
    // texts); empty when not even the English page is there.
    static QString PagePath(const QString& langFile);

    // Opens the page of the language in force in the browser; a message
    // when the guide is missing or no browser can be started.
    static bool Open();
};
