// One libFuzzer program per entry function: the build names the function in
// ATHLODEX_FUZZ_ENTRY (FuzzMarkupReader, FuzzProjectReader, FuzzLangFile or FuzzCsvImport).
#include "fuzzentries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ATHLODEX_FUZZ_ENTRY(data, size);
    return 0;
}
