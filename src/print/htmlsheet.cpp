/*
 * Builds a sheet by appending markup to one string, in the order of the calls. Texts pass through
 * Escaped on the way in, while the tags around them are written as they are. Table calls are not
 * checked for order: rows belong between BeginTable and EndTable.
 */
#include "htmlsheet.h"

HtmlSheet::HtmlSheet(const QString& title, const QString& fileTitle)
{
    // Both texts go into one arg call, which fills the places in a single pass, so a title
    // containing "%2" is left as typed.
    m_html = QStringLiteral("<html><head><title>%1</title></head><body><h2>%2</h2>")
                 .arg(Escaped(fileTitle.isEmpty() ? title : fileTitle), Escaped(title));
}

QString HtmlSheet::Escaped(const QString& text)
{
    QString escaped = text.toHtmlEscaped();
    // The pair goes first; otherwise "\r\n" would become two line breaks. The <br> tags come after
    // the escaping, which would otherwise turn them into visible text.
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    escaped.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return escaped;
}

void HtmlSheet::AddField(const QString& label, const QString& value)
{
    m_html += QStringLiteral("<p><b>%1</b> %2</p>").arg(Escaped(label), Escaped(value));
}

void HtmlSheet::AddHeading(const QString& text)
{
    m_html += QStringLiteral("<h3>%1</h3>").arg(Escaped(text));
}

void HtmlSheet::AddText(const QString& text)
{
    m_html += QStringLiteral("<p>%1</p>").arg(Escaped(text));
}

// Thin ruled cells with room around the text: a sheet is written on by hand.
// A header is never broken inside a word; its column is as wide as it needs.
void HtmlSheet::BeginTable(const QList<Column>& columns)
{
    m_html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                             "cellpadding=\"5\" style=\"border-collapse: collapse\"><tr>");
    for (const Column& column : columns) {
        // The last "%" is literal: 18 gives width="18%".
        const QString width =
            column.percent > 0 ? QStringLiteral(" width=\"%1%\"").arg(column.percent) : QString();
        m_html += QStringLiteral("<th align=\"left\" style=\"white-space: nowrap\"%1>%2</th>")
                      .arg(width, Escaped(column.header));
    }
    m_html += QStringLiteral("</tr>");
}

void HtmlSheet::AddRow(const QStringList& cells)
{
    m_html += QStringLiteral("<tr>");
    for (const QString& cell : cells)
        m_html += QStringLiteral("<td>%1</td>").arg(Escaped(cell));
    m_html += QStringLiteral("</tr>");
}

void HtmlSheet::EndTable()
{
    m_html += QStringLiteral("</table>");
}

void HtmlSheet::AddImage(const QString& name, QSize size)
{
    m_html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                  .arg(Escaped(name))
                  .arg(size.width())
                  .arg(size.height());
}

QString HtmlSheet::Html() const
{
    // The closing tags go on the returned copy only, so the sheet can still be extended and read
    // again.
    return m_html + QStringLiteral("</body></html>");
}
