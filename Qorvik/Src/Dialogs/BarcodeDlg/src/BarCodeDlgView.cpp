/*
 * Builds the form in code and hides its widgets behind calls that take codes and texts. Data goes
 * in as parallel lists of codes and texts, selections are made by text, and the chosen entry is
 * read back as a code or a text. The same file-local helpers serve both choices, so type and
 * position follow the same rules. Every access checks for a null control first.
 */
#include "BarcodeDlg/BarCodeDlgView.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "CustomControl/AnalyticControls.h"
#include "CustomControl/Labels.h"
#include "HelperClass/WindowLabels.h"

namespace {

const char kPrintUsage[] = "Barcode|Tab:Finishing|Pane:Marks";
// Both choices report under the same usage name.
const char kChoiceUsage[] = "Barcode position|Tab:Finishing|Pane:Marks";

// Clears before comparing the sizes, so a mismatch also removes the old entries: three codes with
// two texts leave an empty choice, not entries paired with the wrong codes.
void Fill(wxChoice* choice, const std::vector<int>& codes, const std::vector<wxString>& texts) {
  if (!choice) return;
  choice->Clear();
  if (codes.size() != texts.size()) return;
  // The code itself is stored in the pointer value, so nothing is allocated or has to be freed. A
  // code of 7 is kept as the pointer value 7 and must never be dereferenced.
  for (size_t i = 0; i < codes.size(); ++i)
    choice->Append(texts[i], reinterpret_cast<void*>(static_cast<intptr_t>(codes[i])));
}

// The match is case-sensitive. A text that is not listed keeps the present selection and does not
// clear it.
void SelectText(wxChoice* choice, const wxString& text) {
  if (!choice) return;
  const int index = choice->FindString(text, true);
  if (index != wxNOT_FOUND) choice->SetSelection(index);
}

// Undoes the cast made in Fill, going through intptr_t because a pointer can be wider than an int.
// The result is -1 for a missing control or no selection, so -1 cannot serve as a distinct code.
int SelectedCode(const wxChoice* choice) {
  if (!choice || choice->GetSelection() == wxNOT_FOUND) return -1;
  return static_cast<int>(reinterpret_cast<intptr_t>(choice->GetClientData(choice->GetSelection())));
}

wxString SelectedText(const wxChoice* choice) { return choice ? choice->GetStringSelection() : wxString(); }

}  // namespace

// The control ids 3000, 3002 and 3004 set here are the ones the subscriber's event table listens
// to, so both places must change together.
BarCodeDlgViewPanel::BarCodeDlgViewPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  auto* const inner = new wxBoxSizer(wxVERTICAL);
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->SetMinSize(wxSize(320, -1));
  // An empty stretch item whose top border keeps 15 pixels free above the check box.
  column->Add(0, 0, 1, wxEXPAND | wxTOP, 15);
  m_printState = GetAnalyticControlFactory()->CreateCheckBox(this, 3000, "Barcode", wxDefaultPosition, wxDefaultSize,
                                                             0, wxDefaultValidator, wxCheckBoxNameStr, kPrintUsage);
  if (m_printState) column->Add(m_printState, 0, wxALL, 5);
  column->Add(new CTransparentStaticText(this, 3001, "Type"), 0, wxEXPAND | wxALL, 5);
  m_type = GetAnalyticControlFactory()->CreateChoice(this, 3002, wxDefaultPosition, wxSize(240, -1), kChoiceUsage, 0);
  if (m_type) column->Add(m_type, 0, wxEXPAND | wxALL, 5);
  column->Add(new CTransparentStaticText(this, 3003, "Position"), 0, wxEXPAND | wxALL, 5);
  m_position =
      GetAnalyticControlFactory()->CreateChoice(this, 3004, wxDefaultPosition, wxSize(240, -1), kChoiceUsage, 0);
  if (m_position) column->Add(m_position, 0, wxEXPAND | wxALL, 5);
  inner->Add(column, 0, wxEXPAND | wxLEFT | wxRIGHT, 25);
  top->Add(inner, 0, wxEXPAND);
  top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
           wxEXPAND | wxTOP | wxBOTTOM, 13);
  // The sizer must be attached before Layout() can place the controls; Fit() then sizes the panel
  // to what its content needs.
  SetSizer(top);
  Layout();
  top->Fit(this);
}

CBarCodeDlgView::CBarCodeDlgView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                 long style)
    : BarCodeDlgViewPanel(parent, id, position, size, style) {
  // Rows are matched by control id, so their order is free, but the count of 3 passed below must
  // follow the number of rows.
  static const WINDOW_LABEL_ENTRY kLabels[] = {{3000, "Barcode"}, {3003, "Position"}, {3001, "Type"}};
  TranslateWindowLabels(this, kLabels, 3);
}

void CBarCodeDlgView::EnablePrintStateCheckBox(bool enable) {
  if (m_printState) m_printState->Enable(enable);
}
// A missing check box reads as switched off.
bool CBarCodeDlgView::GetPrintState() const { return m_printState && m_printState->GetValue(); }
void CBarCodeDlgView::SetPrintState(bool on) {
  if (m_printState) m_printState->SetValue(on);
}
void CBarCodeDlgView::EnablePositionChoice(bool enable) {
  if (m_position) m_position->Enable(enable);
}
void CBarCodeDlgView::EnableTypeChoice(bool enable) {
  if (m_type) m_type->Enable(enable);
}
void CBarCodeDlgView::FillPositionChoices(const std::vector<int>& codes, const std::vector<wxString>& texts) {
  Fill(m_position, codes, texts);
}
void CBarCodeDlgView::FillTypeChoices(const std::vector<int>& codes, const std::vector<wxString>& texts) {
  Fill(m_type, codes, texts);
}
void CBarCodeDlgView::SelectPositionText(const wxString& text) { SelectText(m_position, text); }
void CBarCodeDlgView::SelectTypeText(const wxString& text) { SelectText(m_type, text); }
int CBarCodeDlgView::GetSelectedPositionCode() const { return SelectedCode(m_position); }
int CBarCodeDlgView::GetSelectedTypeCode() const { return SelectedCode(m_type); }
wxString CBarCodeDlgView::GetSelectedPositionText() const { return SelectedText(m_position); }
wxString CBarCodeDlgView::GetSelectedTypeText() const { return SelectedText(m_type); }
void CBarCodeDlgView::SetPositionToolTip(const wxString& text) {
  if (m_position) m_position->SetToolTip(text);
}
void CBarCodeDlgView::SetTypeToolTip(const wxString& text) {
  if (m_type) m_type->SetToolTip(text);
}
