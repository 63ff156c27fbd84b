#include "unique.h"

#include "idgenerator.h"

// Each default-constructed record advances the shared generator; copying one does not.
CUnique::CUnique() : id(GenerateNonZeroId()) {}
