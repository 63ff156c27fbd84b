#pragma once

#include <QString>

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a
// line break, with its quotes doubled.
QString CsvField(const QString& text);
