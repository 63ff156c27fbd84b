/*
 * Keeps one table of settings, each row tying a stored name to a field and a default, and works
 * from it when fields are filled, looked up or written. The constructor gives the fields their
 * defaults; ReadSettings() then overwrites just those for which SettingsStore returns a value, so
 * a bad entry costs only its own setting. Writes go by name straight to the store and leave
 * objects in memory unchanged. The remaining methods turn raw fields into values ready for use,
 * such as a pane size or a code page name.
 */
#include "appsettings.h"

#include "format/codepage.h"
#include "format/codepageconverter.h"
#include "settingsstore.h"

#include <QSettings>
#include <algorithm>
#include <memory>

namespace {

using S = CAppSettings;

// The plates of a gym: 25 to 5 kg and the small change of 2.5 and 1.25.
constexpr const char* kDefaultPlates[] = {"25", "20", "15", "10", "5", "2.5", "1.25"};

// The kind in a row fixes the type of member it can point to, so a field of the wrong type does
// not compile. A new flag or number without a row would stay uninitialised, since the constructor
// sets fields only through this table.
const S::Setting kSettings[] = {
    {"FrameMaximaze", S::Flag{&S::FrameMaximaze, false}},
    {"FrameX", S::Number{&S::FrameX, -1}},
    {"FrameY", S::Number{&S::FrameY, -1}},
    {"FrameW", S::Number{&S::FrameW, -1}},
    {"FrameH", S::Number{&S::FrameH, -1}},
    {"praxSplLW", S::Number{&S::praxSplLW, -1}},
    {"cmplSpliLW", S::Number{&S::cmplSpliLW, -1}},
    {"prgrSplLW", S::Number{&S::prgrSplLW, -1}},
    {"jrnlSplLW", S::Number{&S::jrnlSplLW, -1}},
    {"jrnlSplRUpW", S::Number{&S::jrnlSplRUpW, -1}},
    // 5: a first start shows the update reminder.
    {"runs", S::Counter{&S::runs, 5}},
    {"project", S::Text{&S::project, ""}},
    {"language", S::Text{&S::language, ""}},
    {"codePage", S::Text{&S::codePage, "UTF-8"}},
    {"legacyCodePage",
     S::Text{&S::legacyCodePage, "", [] { return S::LegacyCodePageFor(QLocale::system()); }}},
    {"updateUrl", S::Text{&S::updateUrl, "https://athlodex.org/download"}},
    {"webUrl", S::Text{&S::webUrl, "https://athlodex.org"}},
    {"supportUrl", S::Text{&S::supportUrl, "mailto:support@athlodex.org"}},
    {"recentProjects", S::TextList{&S::recentProjects}},
    {"starterOffered", S::Flag{&S::starterOffered, false}},
    {"barWeight", S::Text{&S::barWeight, "20"}},
    {"plates", S::TextList{&S::plates, kDefaultPlates}},
};

constexpr quint32 kReminderRuns = 3;

template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// The match is exact, including case; null means the name has no row, and callers must check for
// it.
const S::Setting* FindSetting(const QString& name)
{
    const auto found = std::find_if(std::begin(kSettings), std::end(kSettings),
                                    [&](const S::Setting& s) { return name == s.name; });
    return found == std::end(kSettings) ? nullptr : found;
}

void ApplyDefault(S& settings, const S::Setting& setting)
{
    // The two typed lambdas win over the generic one for Text and TextList; the generic one serves
    // Flag, Number and Counter, whose default is assigned as it stands.
    std::visit(Overloaded{
                   [&](const S::Text& t) {
                       settings.*t.field =
                           t.systemDefault ? t.systemDefault() : QString::fromUtf8(t.byDefault);
                   },
                   [&](const S::TextList& l) {
                       QStringList& list = settings.*l.field;
                       list.clear();
                       for (const char* text : l.byDefault)
                           list.append(QString::fromUtf8(text));
                   },
                   [&](const auto& n) { settings.*n.field = n.byDefault; },
               },
               setting.kind);
}

// A value the store does not return leaves the field as it was. That is the default only because
// the constructor ran first; reading again into the same object does not bring defaults back.
void ReadOne(S& settings, const QSettings& store, const S::Setting& setting)
{
    const QString name = QString::fromLatin1(setting.name);
    if (const auto* text = std::get_if<S::Text>(&setting.kind)) {
        if (const std::optional<QString> value = SettingsStore::ReadText(store, name))
            settings.*text->field = *value;
        return;
    }
    if (const auto* list = std::get_if<S::TextList>(&setting.kind)) {
        if (const std::optional<QStringList> value = SettingsStore::ReadTextList(store, name))
            settings.*list->field = *value;
        return;
    }
    const std::optional<quint32> number = SettingsStore::ReadNumber(store, name);
    if (!number)
        return;
    // The number arrives unsigned, so 4294967295 becomes -1 in a Number field, and a Counter keeps
    // 65537 as 1. The two empty lambdas are not reached, but std::visit needs a call for every
    // alternative.
    std::visit(Overloaded{
                   [&](const S::Flag& f) { settings.*f.field = *number != 0; },
                   [&](const S::Number& n) { settings.*n.field = static_cast<qint32>(*number); },
                   [&](const S::Counter& c) { settings.*c.field = *number & 0xffffu; },
                   [](const S::Text&) {},
                   [](const S::TextList&) {},
               },
               setting.kind);
}

} // namespace

CAppSettings::CAppSettings()
{
    for (const Setting& setting : kSettings)
        ApplyDefault(*this, setting);
}

std::span<const CAppSettings::Setting> CAppSettings::Table()
{
    return kSettings;
}

void CAppSettings::ReadSettings()
{
    const std::unique_ptr<QSettings> store = SettingsStore::Open();
    for (const Setting& setting : kSettings)
        ReadOne(*this, *store, setting);
}

void CAppSettings::WriteSetting(const QString& name, qint32 number)
{
    const Setting* setting = FindSetting(name);
    if (setting && !std::holds_alternative<Text>(setting->kind) &&
        !std::holds_alternative<TextList>(setting->kind))
        SettingsStore::WriteNumber(name, number);
}

void CAppSettings::WriteSetting(const QString& name, const QString& text)
{
    const Setting* setting = FindSetting(name);
    if (setting && std::holds_alternative<Text>(setting->kind))
        SettingsStore::WriteText(name, text);
}

void CAppSettings::WriteSetting(const QString& name, const QStringList& list)
{
    const Setting* setting = FindSetting(name);
    if (setting && std::holds_alternative<TextList>(setting->kind))
        SettingsStore::WriteTextList(name, list);
}

QVariant CAppSettings::Value(const QString& name) const
{
    const Setting* setting = FindSetting(name);
    if (!setting)
        return {};
    // Each kind names its member pointer "field", so one generic lambda serves them all, and the
    // QVariant takes the type of that field.
    return std::visit([this](const auto& kind) { return QVariant::fromValue(this->*kind.field); },
                      setting->kind);
}

bool CAppSettings::ShowsUpdateReminder() const
{
    return runs >= kReminderRuns;
}

qint32 CAppSettings::NextRuns() const
{
    // With no stored counter runs is 5, so the reminder is due and 0 comes next. The following
    // starts see 0, 1, 2 and 3, and at 3 it is due again.
    return runs < kReminderRuns ? static_cast<qint32>(runs) + 1 : 0;
}

bool CAppSettings::HasStoredPlacement() const
{
    return FrameX != -1 && FrameY != -1 && FrameW != -1 && FrameH != -1;
}

int CAppSettings::PaneSize(qint32 stored, int defaultSize)
{
    // With a default of 700, -1 gives 700, 0 gives 50 and 400 stays 400. The default itself is not
    // raised to the minimum.
    if (stored == -1)
        return defaultSize;
    return std::max<int>(stored, kSmallestPaneSize);
}

QString CAppSettings::EffectiveCodePage() const
{
#ifdef Q_OS_WIN
    const QString name = CodePageConverter::SystemAnsiName();
#else
    const QString& name = codePage;
#endif
    if (CodePage::Classify(name) == CodePage::Check::Usable)
        return name;
    return QStringLiteral("UTF-8");
}

QString CAppSettings::EffectiveLegacyCodePage() const
{
    // Checked at use, not when read, so legacyCodePage keeps the stored name even when this falls
    // back to another.
    if (CodePage::Classify(legacyCodePage) == CodePage::Check::Usable)
        return legacyCodePage;
    return LegacyCodePageFor(QLocale::system());
}

QString CAppSettings::LegacyCodePageFor(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Serbian:
        return QStringLiteral("windows-1251");
    default:
        return QStringLiteral("windows-1252");
    }
}
