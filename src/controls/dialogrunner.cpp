#include "dialogrunner.h"

#include <QDialog>

namespace {
DialogRunner::Script& InstalledScript()
{
    static DialogRunner::Script script;
    return script;
}
} // namespace

int DialogRunner::Exec(QDialog& dialog)
{
    // A copy: the script may install another one while it runs.
    const Script script = InstalledScript();
    if (!script)
        return dialog.exec();

    // As exec() does: a dialog run again starts without the result of its last run.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    dialog.activateWindow();
    script(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

DialogRunner::Script DialogRunner::Install(Script script)
{
    Script previous = std::move(InstalledScript());
    InstalledScript() = std::move(script);
    return previous;
}
