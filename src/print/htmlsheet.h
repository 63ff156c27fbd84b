#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// A printed sheet written as the rich text a text document reads: a title,
// labelled values, paragraphs, tables and a picture. Every text handed in is
// the user's own and is escaped here, so a name holding "<" or "&" prints as
// it is typed and never as markup.
class HtmlSheet
{
public:
    // A column of a table: its header and its share of the width in percent
    // (0: what is left).
    struct Column
    {
        QString header;
        int percent = 0;
    };

    // `fileTitle` is the document's title (a file it is printed to is named
    // after it), the heading `title` when empty.
    explicit HtmlSheet(const QString& title, const QString& fileTitle = {});

    // "label value" on a line of its own, the label in bold.
    void AddField(const QString& label, const QString& value);
    // A heading below the title.
    void AddHeading(const QString& text);
    // A paragraph that keeps the text's line breaks.
    void AddText(const QString& text);
    // A table over the whole width with a header row; rows follow.
    void BeginTable(const QList<Column>& columns);
    // A row of the open table; a cell's line breaks are kept.
    void AddRow(const QStringList& cells);
    void EndTable();
    // The picture of the document's image resource `name`, drawn at `size`.
    void AddImage(const QString& name, QSize size);

    QString Html() const;

    // The text as the markup of a text that shows it as it is.
    static QString Escaped(const QString& text);

private:
    QString m_html;
};
