#pragma once

#include <QStringList>
#include <span>

// One built-in text: the key windows ask for and its English text (UTF-8).
struct DefaultText
{
    const char* key;
    const char* text;
};

// The built-in texts in the order in which the dictionary loads them. Keys are
// kept exactly as language files written for the application use them, the
// misspelt ones (COMPEX_..., ..._CAHNGE, REQUARE_...) included.
std::span<const DefaultText> DefaultTexts();

// The built-in English text under `key`; empty when there is none.
QString BuiltInText(const char* key);

// The keys of DefaultTexts(), in the same order.
QStringList DefaultKeys();
