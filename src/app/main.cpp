#include "shell/athlodexapp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Athlodex"));
    QApplication::setApplicationVersion(QStringLiteral(ATHLODEX_VERSION));
    CAthlodexApp app;
    return app.Run(QApplication::arguments());
}
