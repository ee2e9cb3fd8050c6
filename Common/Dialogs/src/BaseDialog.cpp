/*
 * Gives dialogs a white, centred base, and scrolled views a two-step creation plus a helper that
 * refills a choice control.
 */
#include "Dialogs/BaseDialog.h"

#include <cstdint>

#include <wx/choice.h>

CBaseDialog::CBaseDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name) {
  SetBackgroundColour(*wxWHITE);
  Centre(wxBOTH);
}

wxIMPLEMENT_DYNAMIC_CLASS(CBaseView, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(CBaseView, wxScrolledWindow)
wxEND_EVENT_TABLE()

CBaseView::CBaseView() = default;

CBaseView::CBaseView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                     const wxString& name) {
  Create(parent, id, position, size, style, name);
}

CBaseView::~CBaseView() = default;

bool CBaseView::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                       const wxString& name) {
  if (!wxScrolledWindow::Create(parent, id, position, size, style, name)) return false;
  // The label can be set only once Create has succeeded, since there is no window before that.
  SetLabel(name);
  return true;
}

void CBaseView::FillChoice(wxChoice* choice, const std::vector<wxString>& texts, const std::vector<int>& ids,
                           const wxString& selectText) {
  // Read before Clear, which drops the selection along with the items.
  const int oldSelection = choice->GetSelection();
  choice->Clear();
  const int count = static_cast<int>(texts.size());
  if (count < 1) return;
  // Ids are attached as client data only when there is one per text; with unequal lengths the
  // texts go in without ids.
  const bool withIds = ids.size() == texts.size();
  for (int i = 0; i < count; ++i) {
    if (withIds)
      choice->Append(texts[i], reinterpret_cast<void*>(static_cast<std::intptr_t>(ids[i])));
    else
      choice->Append(texts[i]);
  }
  if (!selectText.empty()) {
    const int found = choice->FindString(selectText, false);
    if (found != wxNOT_FOUND) {
      choice->SetSelection(found);
      return;
    }
  }
  // Falls back to the old position while it still exists: with 3 texts an old index of 2 is kept,
  // and 4 or wxNOT_FOUND becomes 0.
  choice->SetSelection(oldSelection >= 0 && oldSelection < count ? oldSelection : 0);
}
