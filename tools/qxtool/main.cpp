/*
 * Turns one command line into one command run and its exit status. ParseOptions collects the words
 * into an Options, main itself answers help and argument errors, and Dispatch passes the rest to
 * the function registered under the command word. Commands write to two text streams that main
 * lays over stdout and stderr. The status a command returns stands only if OutputWritten then
 * finds that stdout took the whole output; otherwise main replaces it with Unusable.
 */
#include "langcommand.h"
#include "model/localdates.h"
#include "settings/appsettings.h"
#include "toolcommands.h"
#include "toolproject.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Usage fills %1 and %2, so a percent sign followed by a digit elsewhere in this text would be
// taken for a placeholder. The text is decoded as Latin-1.
const char* const kUsage =
    "usage: qxtool [--codepage NAME] COMMAND ARGS...\n"
    "\n"
    "Reads Athlodex project files (.qx) for scripts, support and hand editing.\n"
    "\n"
    "commands:\n"
    "  export-json FILE            the whole project as JSON\n"
    "  export-csv FILE [--format strong]\n"
    "                              every journal set as a CSV row (RFC 4180, UTF-8);\n"
    "                              in Strong's layout, the sets with a result, for\n"
    "                              other training logs\n"
    "  day FILE [YYYY-MM-DD]       the training that falls on a date (default today)\n"
    "  check FILE                  references that name nothing and identifiers\n"
    "                              records share; exit 1 if any\n"
    "  roundtrip IN OUT [--out-codepage NAME]\n"
    "                              read IN and write OUT as the application saves\n"
    "  stats FILE [--exercise NAME|ID]\n"
    "                              per exercise, the work done per date and the\n"
    "                              personal records, as JSON\n"
    "  lang FILE                   a language file as JSON, for translators\n"
    "  import CSV PROJECT [--format strong|hevy|fitnotes] [--unit kg|lb]\n"
    "         [--no-warmups] [--out NEW]\n"
    "                              adds the workouts of another training log's CSV\n"
    "                              export (Strong, Hevy, FitNotes) that the project\n"
    "                              does not have; writes NEW, or saves PROJECT in\n"
    "                              place with a backup kept (nothing new: unchanged);\n"
    "                              prints a JSON summary; exit 1 when rows were\n"
    "                              skipped\n"
    "\n"
    "options:\n"
    "  --codepage NAME             code page of the project file (default: %1; a file\n"
    "                              that is not valid UTF-8 is then read in %2)\n"
    "  --out-codepage NAME         code page of the file roundtrip writes\n"
    "  --exercise NAME|ID          stats of one exercise: by identifier, else by\n"
    "                              exact name\n"
    "  --format NAME               import: the export's format instead of the one\n"
    "                              its header names; export-csv: strong\n"
    "  --unit kg|lb                import: weights converted to this unit\n"
    "  --no-warmups                import: warm-up sets left out\n"
    "  --out NEW                   import: the merged project written to NEW\n"
    "  -h, --help                  show this help\n"
    "\n"
    "exit status: 0 done; 1 the file was read only in part (records that could\n"
    "not be read were skipped, it was cut off, or a journal date is invalid: the\n"
    "reason is on stderr), a picture it names cannot be shown (the message names\n"
    "the file and why; the picture is kept), or check found problems; 2 the file\n"
    "could not be opened or is not a project file, the code page or arguments\n"
    "could not be used, or the output could not be written (the message on\n"
    "stderr names the file and the system's reason).\n";

// The code pages the application itself reads project files in on this
// system: the code page, and the one for files that are not valid UTF-8.
struct DefaultCodePages
{
    // ReadDefaultCodePages fills these two by position. Both are strings, so exchanging them would
    // still compile and swap the code pages.
    QString codePage;
    QString fallback;
};

// Reads the settings afresh on each call: a run that parses its options and then prints the usage
// text reads them twice.
DefaultCodePages ReadDefaultCodePages()
{
    CAppSettings settings;
    settings.ReadSettings();
    return {settings.EffectiveCodePage(), settings.EffectiveLegacyCodePage()};
}

QString Usage()
{
    const DefaultCodePages defaults = ReadDefaultCodePages();
    // The two-argument form of arg() substitutes both in one pass, so a percent sequence inside
    // the first name is not replaced by the second.
    return QString::fromLatin1(kUsage).arg(defaults.codePage, defaults.fallback);
}

// What the command line said, before any of it is checked against the command. An empty command
// means none was given, and a non-empty error means parsing stopped early and the other members
// may be incomplete.
struct Options
{
    QString command;
    QStringList args;
    QString codePage;
    QString fallbackCodePage; // empty when --codepage names the code page
    QString outCodePage;
    // Optional, so that an option given with an empty value differs from one not given. For
    // outCodePage and outPath the two cases look the same.
    std::optional<QString> exercise;
    std::optional<QString> format;
    std::optional<QString> unit;
    bool noWarmUps = false;
    QString outPath;
    bool help = false;
    QString error;
};

// Takes options before, between or after the plain words: "day a.qx --codepage X 2024-01-05" gives
// the command "day" and the arguments "a.qx" and "2024-01-05". An option repeated keeps its last
// value. Whether an option suits the command is not checked here.
Options ParseOptions(const QStringList& arguments)
{
    Options options;
    // The defaults go in first, so that --codepage, wherever it stands, overrides them.
    const DefaultCodePages defaults = ReadDefaultCodePages();
    options.codePage = defaults.codePage;
    options.fallbackCodePage = defaults.fallback;
    // Index 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // Guards each at(++i) below. With three arguments and i at 2, 3 < 3 is false and the
        // option reports its missing value. A following word counts as the value even if it starts
        // with dashes.
        const bool hasValue = i + 1 < arguments.size();
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            // Parsing goes on after this, and main looks at help before error, so "--help --bogus"
            // still shows the help. In the reverse order the loop ends at the unknown option and
            // help stays unset.
            options.help = true;
        } else if (arg == QLatin1String("--codepage") || arg == QLatin1String("--out-codepage")) {
            if (!hasValue) {
                options.error = arg + QLatin1String(" needs a code page name");
                break;
            }
            if (arg == QLatin1String("--codepage")) {
                // The increment steps over the value; without it the next turn would take the code
                // page name for the command or an argument.
                options.codePage = arguments.at(++i);
                options.fallbackCodePage.clear(); // a code page given is used as given
            } else {
                options.outCodePage = arguments.at(++i);
            }
        } else if (arg == QLatin1String("--exercise")) {
            if (!hasValue) {
                options.error = arg + QLatin1String(" needs an exercise name or identifier");
                break;
            }
            options.exercise = arguments.at(++i);
        } else if (arg == QLatin1String("--format") || arg == QLatin1String("--unit") ||
                   arg == QLatin1String("--out")) {
            if (!hasValue) {
                options.error = arg + QLatin1String(" needs a value");
                break;
            }
            const QString value = arguments.at(++i);
            if (arg == QLatin1String("--format"))
                options.format = value;
            else if (arg == QLatin1String("--unit"))
                options.unit = value;
            else
                options.outPath = value;
        } else if (arg == QLatin1String("--no-warmups")) {
            options.noWarmUps = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            // Only words with two dashes are refused; one such as "-x" falls through and becomes
            // the command or an argument.
            options.error = QLatin1String("unknown option ") + arg;
            break;
        } else if (options.command.isEmpty()) {
            options.command = arg;
        } else {
            options.args << arg;
        }
    }
    return options;
}

int Dispatch(const Options& options, QTextStream& out, QTextStream& err)
{
    // Handled apart from the table because its function takes the arguments and streams directly.
    // The code page and other options therefore have no effect on it.
    if (options.command == QLatin1String("lang"))
        return RunLangCommand(options.args, out, err);
    // Filled by position, so the order must follow the members of ToolCommandContext. Neighbours
    // of the same type could be exchanged without an error from the compiler. The streams are held
    // by reference and must outlive the command.
    const ToolCommandContext context{options.args,
                                     options.codePage,
                                     options.fallbackCodePage,
                                     options.outCodePage,
                                     options.exercise,
                                     options.format,
                                     options.unit,
                                     options.noWarmUps,
                                     options.outPath,
                                     out,
                                     err};
    using Command = int (*)(const ToolCommandContext&);
    // A new command needs a row here and its lines in kUsage; nothing ties the two together. Names
    // match exactly, including case.
    const std::pair<const char*, Command> commands[] = {{"export-json", RunExportJson},
                                                        {"export-csv", RunExportCsv},
                                                        {"day", RunDay},
                                                        {"check", RunCheck},
                                                        {"roundtrip", RunRoundtrip},
                                                        {"stats", RunStats},
                                                        {"import", RunImport}};
    for (const auto& [name, run] : commands) {
        if (options.command == QLatin1String(name))
            return run(context);
    }
    err << "qxtool: unknown command '" << options.command << "'\n" << Usage();
    return ToolProject::Unusable;
}

// True once everything handed to standard output has reached it: a full
// disk or a closed pipe must not pass for a complete export. Otherwise
// `reason` is the system's reason.
bool OutputWritten(QTextStream& out, QFile& file, QString& reason)
{
    // Output passes through the text stream, then the QFile, then the C library's buffer, so the
    // flushes follow that order; flushing a later one first would leave text behind.
    out.flush();
    // Cleared so that a code left by some earlier, unrelated call is not reported as the reason.
    errno = 0;
    // If the first flush fails the second is not run, which keeps it from overwriting errno.
    const bool flushed = file.flush() && std::fflush(stdout) == 0;
    const int code = errno;
    // A clean final flush is not enough: a write that failed while the command was running shows
    // only in these lasting error states.
    if (flushed && out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError &&
        !std::ferror(stdout))
        return true;
    // With code 0 the system gave no number at this point, so the file's own error text is used
    // instead.
    reason = code != 0 ? qt_error_string(code) : file.errorString();
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before app.arguments() is called below.
    QCoreApplication app(argc, argv);
    LocalDates::DropUnreadableZoneVariable();
    // The application's name, not the tool's, names the per-user data folder:
    // the backups an import in place keeps are those File > Restore Backup
    // lists.
    QCoreApplication::setApplicationName(QStringLiteral("Athlodex"));
#ifdef Q_OS_WIN
    // Output bytes go out as written: CSV rows end in CR LF already.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // The files are declared before the streams, so they are destroyed after them. The streams'
    // destructors flush into files that still exist, and messages on err count on this, since main
    // never flushes err itself. Ending the process without returning from main would skip it.
    QFile stdoutFile;
    stdoutFile.open(stdout, QIODevice::WriteOnly);
    QFile stderrFile;
    stderrFile.open(stderr, QIODevice::WriteOnly);
    QTextStream out(&stdoutFile);
    QTextStream err(&stderrFile);

    const Options options = ParseOptions(app.arguments());
    // No command and no error means a bare call: the usage text goes to stderr with status 2,
    // while requested help goes to stdout with status 0. With an error pending, only its message
    // is printed.
    if (options.help || (options.command.isEmpty() && options.error.isEmpty())) {
        (options.help ? out : err) << Usage();
        return options.help ? 0 : ToolProject::Unusable;
    }
    if (!options.error.isEmpty()) {
        err << "qxtool: " << options.error << '\n';
        return ToolProject::Unusable;
    }
    // Held back until the output is checked: a command that returned 0 or 1 still ends in 2 if
    // stdout could not take its text.
    const int exit = Dispatch(options, out, err);
    QString reason;
    if (!OutputWritten(out, stdoutFile, reason)) {
        err << "qxtool: the output could not be written: " << reason << '\n';
        return ToolProject::Unusable;
    }
    return exit;
}
