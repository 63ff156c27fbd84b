#include "printpreview.h"

#include "controls/dialogrunner.h"
#include "tabs/pattern/tabpage.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

void CPrintPreview::Run(const CTabPage& page, QWidget* parent)
{
    if (!page.CanPrint())
        return;
    QTextDocument document;
    page.BuildPrintDocument(document);
    QPrintPreviewDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("printPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* printer) { Print(document, printer); });
    DialogRunner::Exec(dialog);
}

void CPrintPreview::Print(QTextDocument& document, QPrinter* printer)
{
    document.print(printer);
}
