/*
 * Copies the bytes in one pass, tracking whether it is inside a tag and inside quotes, so that
 * only a bare value after '=' in a tag gains quotes.
 */
#include "wellformedxml.h"

QByteArray ToWellFormedXml(QByteArrayView project)
{
    QByteArray xml;
    xml.reserve(project.size() + project.size() / 4 + 32);
    xml.append("<project>\n");
    bool inTag = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < project.size(); ++i) {
        const char c = project[i];
        xml.append(c);
        if (!inTag) {
            inTag = c == '<';
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == '>') {
            inTag = false;
        } else if (!inQuotes && c == '=' && i + 1 < project.size() && project[i + 1] != '"') {
            // An unquoted value runs to the next space or the end of the tag.
            xml.append('"');
            qsizetype end = i + 1;
            while (end < project.size() && project[end] != ' ' && project[end] != '>')
                ++end;
            xml.append(project.sliced(i + 1, end - i - 1));
            xml.append('"');
            // The value is already copied; ++i then lands on the space or '>'. For a=5> with '='
            // at 1, end is 3 and i becomes 2.
            i = end - 1;
        }
    }
    xml.append("</project>\n");
    return xml;
}
