#pragma once
// What both verification pages read from their choices.
#include <cstdint>

#include <wx/choice.h>

#include "Localization/TranslationDictionary.h"

// The number the entry keeps as its client data; -1 for an index outside the choice.
static inline int ItemData(const wxChoice* choice, int index) {
  if (index < 0 || index >= static_cast<int>(choice->GetCount())) return -1;
  return static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(index))));
}

// The entry that names no file.
static inline wxString None() { return TranslateKey("kNone"); }
