#include "prompts.h"

namespace {
Prompts* g_prompts = nullptr;
}

Prompts* Prompts::Instance()
{
    return g_prompts;
}

Prompts* Prompts::Install(Prompts* prompts)
{
    Prompts* previous = g_prompts;
    g_prompts = prompts;
    return previous;
}
