#pragma once

// The base of every identified record: an identifier and a display name.

#include <QString>

// Records are values: a copy carries the same identifier as its source, while
// a newly constructed record always draws a fresh, non-zero one.
class CUnique
{
public:
    virtual ~CUnique() = default;

    virtual QString GetName() const { return name; }
    virtual void SetName(const QString& newName) { name = newName; }

    qint32 id;
    QString name;

protected:
    CUnique();
    CUnique(const CUnique&) = default;
    CUnique(CUnique&&) noexcept = default;
    CUnique& operator=(const CUnique&) = default;
    CUnique& operator=(CUnique&&) noexcept = default;
};
