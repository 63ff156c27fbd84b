#include "csvfield.h"

namespace {

// Whether a text would be read as a formula once the apostrophes in front
// of it are taken away (one of them by a spreadsheet, or by CsvFieldText).
bool IsFormulaLike(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u'\'')
        ++start;
    if (start == text.size())
        return false;
    switch (text[start].unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

} // namespace

QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, which must stay single.
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvTextField(const QString& text)
{
    return CsvField(IsFormulaLike(text) ? u'\'' + text : text);
}

QString CsvFieldText(const QString& field)
{
    if (field.startsWith(u'\'') && IsFormulaLike(QStringView(field).sliced(1)))
        return field.sliced(1);
    return field;
}
