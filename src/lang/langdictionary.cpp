/*
 * Keeps the texts in force behind one global pointer: the built-in texts are laid down first, a
 * language file goes over them by key, and lookups read the result.
 */
#include "langdictionary.h"

#include "defaulttexts.h"
#include "langfile.h"
#include "langfolder.h"

CLangDictionary* g_pDictionary = nullptr;

CLangDictionary::CLangDictionary()
{
    g_pDictionary = this;
}

CLangDictionary::~CLangDictionary()
{
    // A dictionary constructed later has taken over the pointer; destroying the earlier one must
    // not clear it.
    if (g_pDictionary == this)
        g_pDictionary = nullptr;
}

QString CLangDictionary::GetText(const QString& key)
{
    if (!m_entries.Contains(key))
        m_entries.Set(key, QString());
    return m_entries.Text(key);
}

void CLangDictionary::LoadDefaults()
{
    m_strLangFile.clear();
    // Without this, keys brought by an earlier language file would outlive the reset.
    m_entries.Clear();
    for (const DefaultText& entry : DefaultTexts())
        m_entries.Set(QString::fromLatin1(entry.key), QString::fromUtf8(entry.text));
}

bool CLangDictionary::LoadEntries(const QString& path)
{
    return CLangFile::ReadEntries(path, m_entries);
}

bool CLangDictionary::LoadLanguage(const QString& fileName)
{
    if (!LoadEntries(MakeLangPath(fileName)))
        return false;
    m_strLangFile = fileName;
    return true;
}

QString LangTextOrBuiltIn(const char* key)
{
    return g_pDictionary ? LangText(key) : BuiltInText(key);
}
