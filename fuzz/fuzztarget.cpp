// One libFuzzer program per entry function: the build names the function in
// ATHLODEX_FUZZ_ENTRY (FuzzMarkupReader, FuzzProjectReader, FuzzLangFile or FuzzCsvImport).
#include "fuzzentries.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A document's timers (its recovery) want the thread an application's
    // event dispatcher; the application lives as long as the process.
    static QCoreApplication* const app = new QCoreApplication(*argc, *argv);
    Q_UNUSED(app);
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ATHLODEX_FUZZ_ENTRY(data, size);
    return 0;
}
