#pragma once
// The connection pages and the add-device wizard translate their texts by key.
#include "Localization/TranslationDictionary.h"

static inline wxString T(const char* key) { return TranslateKey(key); }
