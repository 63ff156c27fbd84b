#pragma once

#include <cstddef>
#include <cstdint>

// The bodies of the fuzz targets. The libFuzzer programs call them with every
// generated input; the test suite calls them with every stored regression and
// seed, so an input that once crashed or hung is tried again on every run.
// Each function aborts (qFatal) when a property it checks does not hold.

// Puts the process into a fixed time zone with daylight saving changes at
// midnight, so that journal dates meet days whose midnight does not exist.
void FuzzSetUp();

// Walks the whole input as markup, every element and attribute at every depth.
void FuzzMarkupReader(const uint8_t* data, size_t size);

// Reads the input as a project file (pictures off), writes what was read and
// checks that reading and writing that again gives the same bytes.
void FuzzProjectReader(const uint8_t* data, size_t size);

// Reads the input as a language file, through a file as the application does.
void FuzzLangFile(const uint8_t* data, size_t size);

// Reads the input as a training log's CSV export and imports it into an
// empty project, as the application does (a command of a document without
// a view); importing it again must add nothing, the project's export must
// import with every set, and undo must take the import out again.
void FuzzCsvImport(const uint8_t* data, size_t size);
