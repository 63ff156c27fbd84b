#include "commandname.h"

#include "lang/langdictionary.h"

// The arguments go in at once, so a name that holds "%2" stays as it is.
QString CommandName::Text() const
{
    const QString text = LangTextOrBuiltIn(m_key);
    switch (m_args.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(m_args.at(0));
    case 2:
        return text.arg(m_args.at(0), m_args.at(1));
    default:
        return text.arg(m_args.at(0), m_args.at(1), m_args.at(2));
    }
}
