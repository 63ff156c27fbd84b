#include "printpreview.h"

#include "controls/dialogrunner.h"
#include "format/projectfolder.h"
#include "tabs/pattern/tabpage.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

void CPrintPreview::Run(const CTabPage& page, QWidget* parent, const QString& folder)
{
    if (!page.CanPrint())
        return;
    QTextDocument document;
    page.BuildPrintDocument(document);
    QPrintPreviewDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("printPreview"));
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    QPrinter* printer = dialog.printer();
    printer->setDocName(title);
    // Without a printer of the system the preview prints into a PDF file:
    // its name and folder are proposed. A real printer stays the choice.
    if (printer->outputFormat() == QPrinter::PdfFormat)
        printer->setOutputFileName(
            QDir(folder).filePath(FileNameOf(title) + QStringLiteral(".pdf")));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* printer) { Print(document, printer); });
    DialogRunner::Exec(dialog);
}

void CPrintPreview::Print(QTextDocument& document, QPrinter* printer)
{
    document.print(printer);
}
