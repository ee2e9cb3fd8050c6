#pragma once
// What the contour-cutting panel's source files share: its listened keys and events, the unit
// conversions of its fields and the choices' client data.
#include <cstdint>
#include <vector>

#include <wx/choice.h>
#include <wx/string.h>

#include "FormControls.h"

class wxSpinCtrlDbl;

namespace cutting {

extern const char* const kListenedKeys[];
std::vector<int> EventIds();

constexpr const char* kRequestResultKey = "Port/Status/RequestResult";
constexpr int kWhiteColour = 2;

using finishing_form::Mm;
using finishing_form::SetRangeMm;
using finishing_form::Shown;
using finishing_form::ShowMm;
// "%.2f" and 0.01 in millimetres, "%.4f" and 0.0001 in any other unit.
void SetDistanceFormat(wxSpinCtrlDbl* field);
// Cut, not rounded: 12.34567 gives 12.3456.
double CutToFourDecimals(double mm);
// The number at the start of the text (blanks and a sign allowed before the digits); 0 without one.
int LeadingNumber(const wxString& text);

inline void* ClientData(int id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
// The id an entry carries; -1 for no entry.
inline int ClientId(const wxChoice* choice, int index) {
  if (index < 0 || index >= static_cast<int>(choice->GetCount())) return -1;
  return static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(index))));
}
// Selects the text when the choice holds it; leaves the selection otherwise.
inline void SelectIfHeld(wxChoice* choice, const wxString& text) {
  const int index = choice->FindString(text, true);
  if (index != wxNOT_FOUND) choice->SetSelection(index);
}

}  // namespace cutting
