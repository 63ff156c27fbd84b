#pragma once

#include "model/weight.h"

#include <QList>
#include <QString>
#include <QTextStream>

// Streams JSON with the keys in the order they are written (QJsonObject sorts
// them), indented two spaces a level, so output can be compared and read.
class JsonWriter
{
public:
    explicit JsonWriter(QTextStream& out) : m_out(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(const QString& key);
    void Value(qint64 number);
    void Value(const QString& text);
    // A weight as a number with its decimals: 100, 112.5, 1.25.
    void Value(Weight weight);
    // A number written with exactly `decimals` digits after the point.
    void Fixed(double number, int decimals);
    // A number with at most `decimals` digits after the point, trailing zeros
    // (and a bare point) left out: 1200, 562.5.
    void Decimal(double number, int decimals);
    void Null();

    // Key and value in one call.
    template <typename T> void Field(const QString& key, const T& value)
    {
        Key(key);
        Value(value);
    }

    static QString Quote(const QString& text);

private:
    void BeforeValue();
    void Open(QChar bracket);
    void Close(QChar bracket);
    void NewLine();

    QTextStream& m_out;
    QList<int> m_counts; // values written so far in each open container
    bool m_afterKey = false;
};
