#include "model/localdates.h"
#include "shell/athlodexapp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    LocalDates::DropUnreadableZoneVariable();
    QApplication::setApplicationName(QStringLiteral("Athlodex"));
    QApplication::setApplicationVersion(QStringLiteral(ATHLODEX_VERSION));
    // The desktop matches the windows to the installed launcher entry by it.
    QApplication::setDesktopFileName(QStringLiteral("org.athlodex.Athlodex"));
    CAthlodexApp app;
    return app.Run(QApplication::arguments());
}
