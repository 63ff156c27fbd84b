#pragma once

#include <QProcessEnvironment>

// What every test program shares about the programs it starts.
class TestProcess
{
public:
    // The environment of this process with the time zone (TZ) it was started
    // in, which it dropped for itself at start: a program started under Wine
    // must run in the zone of the tests beside it.
    static QProcessEnvironment ChildEnvironment();

    // How long a test waits for a program it started to end: under Wine on a
    // loaded machine a start alone has taken half a minute. Below CTest's
    // timeout, so a program that hangs fails the test rather than the run.
    static constexpr int kChildWaitMs = 90 * 1000;
};
