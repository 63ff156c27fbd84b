#pragma once

#include <QString>

class CTabPage;
class QPrinter;
class QTextDocument;
class QWidget;

// Print: the shown tab's sheet in the print preview, from which the user
// prints it on paper or into a PDF file (the print dialog's "Print to File").
class CPrintPreview
{
public:
    // Builds the page's document and runs the preview over `parent` through
    // DialogRunner; does nothing when the page has nothing to print. Printed
    // to a PDF file, the file proposed is the document's title with ".pdf"
    // in `folder` (where the printer is no PDF file from the start, the
    // print dialog names it after the title).
    static void Run(const CTabPage& page, QWidget* parent, const QString& folder);

    // Lays `document` out on the printer's pages and prints it there, as the
    // preview does for what it shows and for the printer chosen.
    static void Print(QTextDocument& document, QPrinter* printer);
};
