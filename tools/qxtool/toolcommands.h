#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

// What every project command of qxtool is given: its own arguments (after the
// command word, options removed), the code pages chosen and the two streams.
struct ToolCommandContext
{
    QStringList args;
    QString codePage;
    QString fallbackCodePage;        // for files that are not valid UTF-8; empty: none
    QString outCodePage;             // roundtrip only; empty: the code page the file was read in
    std::optional<QString> exercise; // stats only: --exercise NAME|ID
    std::optional<QString> format;   // import and export-csv: --format NAME
    std::optional<QString> unit;     // import only: --unit kg|lb
    bool noWarmUps = false;          // import only: --no-warmups
    QString outPath;                 // import only: --out NEW
    QTextStream& out;
    QTextStream& err;
};

int RunExportJson(const ToolCommandContext& context);
int RunExportCsv(const ToolCommandContext& context);
int RunDay(const ToolCommandContext& context);
int RunCheck(const ToolCommandContext& context);
int RunRoundtrip(const ToolCommandContext& context);
int RunStats(const ToolCommandContext& context);
int RunImport(const ToolCommandContext& context);
