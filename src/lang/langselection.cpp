/*
 * Turns menu positions into dictionary loads. Position 0 stands for the built-in texts and has no
 * list element, so position p is element p - 1 of the scanned list. Scan fills the list and the
 * checked position together, and until it has run only position 0 can be chosen.
 */
#include "langselection.h"

#include "langdictionary.h"
#include "langfolder.h"

namespace {

// The built-in texts' menu item; its name is not a dictionary text, so it reads
// the same whatever language is in force.
const CLangInfo& English()
{
    static const CLangInfo english{QString(), QStringLiteral("English")};
    return english;
}

} // namespace

CLangSelection::CLangSelection(CLangDictionary& dictionary) : m_dictionary(dictionary) {}

void CLangSelection::Scan(const QString& storedFile)
{
    EnumLanguages(m_langList, storedFile, m_nCurLang);
}

CLangInfo CLangSelection::Item(int position) const
{
    if (position == 0)
        return English();
    // The upper bound is the size itself because of the shift by one: with two files, position 2
    // is the last.
    if (position < 0 || position > m_langList.size())
        return CLangInfo();
    return m_langList.at(position - 1);
}

bool CLangSelection::Choose(int position)
{
    if (position < 0 || position >= Count())
        return false;
    if (position == 0)
        m_dictionary.LoadDefaults();
    else
        m_dictionary.LoadLanguage(m_langList.at(position - 1).fileName);
    m_nCurLang = position;
    return true;
}

bool CLangSelection::ApplyStoredLanguage(CLangDictionary& dictionary, const QString& storedFile)
{
    if (storedFile.isEmpty())
        return false;
    if (dictionary.LoadLanguage(storedFile))
        return true;
    dictionary.LoadDefaults();
    return false;
}
