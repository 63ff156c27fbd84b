/*
 * Converts formats and units to the fixed texts that name them and back. The reverse lookups
 * compare with the forward functions' results, so each text is written in one place.
 */
#include "importedhistory.h"

namespace {

// FormatFromKey finds only the formats listed here, and only by their exact lower-case key.
constexpr ImportFormat kFormats[] = {ImportFormat::Strong, ImportFormat::Hevy,
                                     ImportFormat::FitNotes};

} // namespace

QString ImportedHistory::FormatName(ImportFormat format)
{
    switch (format) {
    case ImportFormat::Strong:
        return QStringLiteral("Strong");
    case ImportFormat::Hevy:
        return QStringLiteral("Hevy");
    case ImportFormat::FitNotes:
        break;
    }
    return QStringLiteral("FitNotes");
}

QString ImportedHistory::FormatKey(ImportFormat format)
{
    return FormatName(format).toLower();
}

std::optional<ImportFormat> ImportedHistory::FormatFromKey(const QString& key)
{
    for (ImportFormat format : kFormats) {
        if (FormatKey(format) == key)
            return format;
    }
    return std::nullopt;
}

QString ImportedHistory::UnitKey(WeightUnit unit)
{
    switch (unit) {
    case WeightUnit::Kg:
        return QStringLiteral("kg");
    case WeightUnit::Lb:
        return QStringLiteral("lb");
    case WeightUnit::Unknown:
        break;
    }
    return QString();
}

// Unknown has an empty key and is not looked up, so an empty text gives nothing instead of
// Unknown.
std::optional<WeightUnit> ImportedHistory::UnitFromKey(const QString& key)
{
    for (WeightUnit unit : {WeightUnit::Kg, WeightUnit::Lb}) {
        if (UnitKey(unit) == key)
            return unit;
    }
    return std::nullopt;
}
