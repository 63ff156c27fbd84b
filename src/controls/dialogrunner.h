#pragma once

#include <functional>

class QDialog;

// Runs a modal record dialog. The application runs it with exec(); tests
// install a script that gets the real dialog, works its widgets and ends it,
// so no test waits on a modal loop.
class DialogRunner
{
public:
    using Script = std::function<void(QDialog&)>;

    // QDialog::Accepted or QDialog::Rejected. With a script installed the
    // dialog is shown (its widgets are live and can take the focus), the
    // script runs, and a dialog the script leaves open is rejected.
    static int Exec(QDialog& dialog);
    // Installs `script` (an empty one restores exec()); returns the one
    // installed before.
    static Script Install(Script script);
};
