#pragma once

#include "testprocess.h"

#include <QObject>
#include <QProcess>

// The id of a process that has ended, for lock files left by a crash.
inline qint64 EndedProcessId()
{
    QProcess process;
    process.setProcessEnvironment(TestProcess::ChildEnvironment());
    qint64 pid = 0;
    QObject::connect(&process, &QProcess::started, [&] { pid = process.processId(); });
#ifdef Q_OS_WIN
    process.start(QStringLiteral("cmd.exe"), {QStringLiteral("/c"), QStringLiteral("exit")});
#else
    process.start(QStringLiteral("true"), {});
#endif
    process.waitForFinished(TestProcess::kChildWaitMs);
    return pid;
}
