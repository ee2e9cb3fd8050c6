/*
 * Shows and edits the PostScript and PDF input settings of one ticket. UpdateProperties points
 * m_adapter at the ticket and LoadControls copies the stored values into the controls of m_form.
 * After that the control handlers write an edit back through the adapter at once, with no separate
 * save step. m_ready ties the two directions together: it is false while the controls are filled,
 * so events raised by the filling do not count as edits. OnKeyChanged takes in outside changes of
 * the UPDL state or the preset name and refreshes just the controls that depend on them.
 */
#include "File/QorvikInputPSPDFProperties.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

#include <Quillet/Quillet.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include "Adapter/GetOEM_Id.h"
#include "Adapter/TicketTypes.h"
#include "Event/ViewEvents.h"
#include "File/QorvikFilePSPDF_5_0.h"
#include "FilledForm.h"
#include "HelperClass/WindowLabels.h"
#include "Localization/TranslationDictionary.h"
#include "PropertiesBase/PropertyEvents.h"
#include "SpinControl/SpinCtrlDbl.h"

namespace {

// Position of "kInputCalculatePageSize" in the page box list of FillChoices; the two must be
// changed together.
constexpr int kCalculatedSizeIndex = 5;
// The OEM whose servers have no RGB working space.
constexpr int kCmykOnlyOem = 11;

constexpr const char* kPresetNameKey = "CMM/PresetName";
constexpr const char* kUpdlActiveKey = "System/UpdlActive";
// The list is handed over without a length, so the null entry has to stay last.
const char* const kInputPsPdfListenedKeys[] = {kPresetNameKey, kUpdlActiveKey, nullptr};

const WINDOW_LABEL_ENTRY kInputPsPdfLabels[] = {
    {1000, "kStopJobProcessingIfFontIsMissing"},
    {1003, "k_Client_SizeDefinition"},
    {1001, "Ignore blending color space"},
    {1005, "kInRIPSeparation"},
    {1007, "kInputPrintingCompositeJobs"},
    {1008, "kWorkingColorSpace"},
    {1011, "kEPSJobDetection"},
    {1012, "kInputWaitJobCompletion"},
    {1015, "kDefaultIPResolution"},
    {1014, "kSec"},
    {1017, "dpi"},
    {1019, "k_Client_PDF_PrintEngine"},
    {1020, "PDF PrintEngine"},
    {1022, "Image EPS/PDF print engine"},
    {1002, "S_DivideMultiPageToSingle"},
    {1024, "Dynamic smoothing"},
    {1026, "Smooth gradations and compression artefacts"},
};

void Fill(wxChoice* choice, std::initializer_list<const char*> keys) {
  choice->Clear();
  for (const char* key : keys) choice->Append(TranslateKey(key));
  choice->SetSelection(0);
}

// Cuts the fraction off instead of rounding: 299.7 gives 299.
int WholeValue(const wxSpinCtrlDbl* spin) { return static_cast<int>(std::trunc(spin->GetValue())); }

}  // namespace

// The numbers are the window ids of the form's controls. View updates are taken with any id,
// because OnKeyChanged sorts them by key and ticket.
wxBEGIN_EVENT_TABLE(QorvikInputPSPDFProperties, SubPropertiesPanelBase)
  EVT_CHECKBOX(1026, QorvikInputPSPDFProperties::OnDynamicSmoothing)
  EVT_CHECKBOX(1000, QorvikInputPSPDFProperties::OnAbortIfFontMissing)
  EVT_CHECKBOX(1001, QorvikInputPSPDFProperties::OnIgnoreBlendingSpace)
  EVT_CHECKBOX(1002, QorvikInputPSPDFProperties::OnPagesAsJobs)
  EVT_CHECKBOX(1007, QorvikInputPSPDFProperties::OnOverprint)
  EVT_CHOICE(1004, QorvikInputPSPDFProperties::OnPageBox)
  EVT_TEXT(1013, QorvikInputPSPDFProperties::OnWaitTime)
  EVT_TEXT(1016, QorvikInputPSPDFProperties::OnResolution)
  EVT_COMMAND(kRefreshListsEventId, wxEVT_REFRESH_LISTS, QorvikInputPSPDFProperties::OnListsRefreshed)
  EVT_COMMAND(wxID_ANY, VT_EVT_UPDATE_VIEW, QorvikInputPSPDFProperties::OnKeyChanged)
  EVT_RIGHT_DOWN(QorvikInputPSPDFProperties::OnRightDown)
  EVT_CHOICE(1006, QorvikInputPSPDFProperties::OnInRipSeparation)
  EVT_CHOICE(1009, QorvikInputPSPDFProperties::OnColourSpace)
  EVT_CHOICE(1021, QorvikInputPSPDFProperties::OnPdfEngine)
  EVT_CHOICE(1023, QorvikInputPSPDFProperties::OnImageEngine)
wxEND_EVENT_TABLE()

QorvikInputPSPDFProperties::QorvikInputPSPDFProperties(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size)
    : SubPropertiesPanelBase(parent, id, pos, size) {
  QTRACE_SCOPE();
  SetLabel("QorvikInputPSPDFProperties");
  m_form = AddFilledForm<CQorvik_File_PS_PDF_5_0>(this);
  m_form->ShowDynamicSmoothingGroup(false);
  FillChoices();
  CQorvik_File_PS_PDF_5_0& f = *m_form;
  // Narrowing moves a value into the range, which raises a text event: the panel is not ready
  // before it has a ticket.
  f.m_resolution->SetRange(1, 720);
  f.m_resolution->SetIncrement(1);
  f.m_waitTime->SetRange(0, 1000);
  for (wxSpinCtrlDbl* spin : {f.m_resolution, f.m_waitTime}) spin->SetIntegerValidator(false);
  TranslateWindowLabels(this, kInputPsPdfLabels, static_cast<int>(std::size(kInputPsPdfLabels)));
  m_form->Layout();
  Layout();
  Refresh();
  m_ready = true;
  // Listening starts last, when the choices that OnKeyChanged selects in are filled.
  RegisterKeyListeners(kInputPsPdfListenedKeys, this);
}

// Takes back the registration of the constructor with the same list, so that no key event goes to
// a destroyed panel.
QorvikInputPSPDFProperties::~QorvikInputPSPDFProperties() { UnregisterKeyListeners(kInputPsPdfListenedKeys, this); }

// The order of the entries is part of the stored format: page box, colour space and engine choices
// store the index itself, in-RIP separation stores the index plus one. Moving an entry would
// change the meaning of existing tickets.
void QorvikInputPSPDFProperties::FillChoices() {
  CQorvik_File_PS_PDF_5_0& f = *m_form;
  Fill(f.m_pageBox, {"Media Box", "Crop Box", "Bleed Box", "Art Box", "Trim Box", "kInputCalculatePageSize"});
  Fill(f.m_inRipSeparation, {"kDisable", "kEnable", "Force"});
  // With the single entry, a stored ForceRGB of 1 is out of range for SelectStored and CMYK stays
  // selected.
  if (GetOEM_Id().GetOEMID() == kCmykOnlyOem)
    Fill(f.m_colourSpace, {"CMYK"});
  else
    Fill(f.m_colourSpace, {"CMYK", "kRGB"});
  Fill(f.m_pdfEngine, {"Adobe PostScript 3 Engine", "Adobe PDF Print Engine"});
  Fill(f.m_imageEngine, {"Native", "Adobe PostScript 3 Engine"});
}

void QorvikInputPSPDFProperties::UpdateProperties() {
  QTRACE_SCOPE();
  // The adapter needs the ticket first, since LoadControls reads everything through it.
  m_adapter.SetTicket(GetTicketType(), GetTicketId());
  // Has to come before LoadControls, which disables the overprint box and the separation choice
  // again where the ticket asks for it.
  EnablePanelTree(this, this, true);
  m_ready = false;
  LoadControls();
  m_ready = true;
}

// Ignores an index outside the list and keeps the current selection. A stored 7 in the page box
// list with its six entries changes nothing, and neither does -1.
void QorvikInputPSPDFProperties::SelectStored(wxChoice* choice, int index) {
  if (index >= 0 && static_cast<unsigned>(index) < choice->GetCount()) choice->SetSelection(index);
}

void QorvikInputPSPDFProperties::LoadControls() {
  CQorvik_File_PS_PDF_5_0& f = *m_form;
  f.m_abortIfFontMissing->SetValue(m_adapter.GetAbortIfFontMissing());
  f.m_ignoreBlendingSpace->SetValue(m_adapter.GetIgnorePDLBlendingSpace());
  f.m_pagesAsJobs->SetValue(m_adapter.GetHandlePagesAsSeparateJobs());
  SelectStored(f.m_pageBox, m_adapter.GetUseCropBox());
  // The calculated size is a flag of its own and wins over the stored box: box 1 with the flag set
  // shows entry 5.
  if (m_adapter.GetCalculateSize()) SelectStored(f.m_pageBox, kCalculatedSizeIndex);
  // Loads the smoothing, separation and overprint controls, which a change of the UPDL state
  // refreshes as well.
  UPDLStateChange();
  ShowForceRgb();
  f.m_waitTime->SetValue(static_cast<double>(m_adapter.GetEpsTimeout()));
  f.m_resolution->SetValue(static_cast<double>(m_adapter.GetEPSInputResolution()));
  f.m_pdfEngine->SetSelection(m_adapter.GetPDFWithOstrel() ? 1 : 0);
  f.m_imageEngine->SetSelection(m_adapter.GetNoImageEPSPDF() ? 1 : 0);
}

// Stored 0 selects CMYK and 1 selects RGB; another value leaves the choice as it is. Also used by
// OnKeyChanged after a new preset name.
void QorvikInputPSPDFProperties::ShowForceRgb() {
  const int forceRgb = m_adapter.GetForceRGB();
  if (forceRgb == 1 || forceRgb == 0) SelectStored(m_form->m_colourSpace, forceRgb);
}

// Runs on loading and when the UPDL key changes. It sets checkboxes and a choice only, for which
// wxWidgets raises no event, so it may run with m_ready true.
void QorvikInputPSPDFProperties::UPDLStateChange() {
  CQorvik_File_PS_PDF_5_0& f = *m_form;
  f.m_dynamicSmoothing->SetValue(m_adapter.GetDynamicSmoothing());
  f.m_inRipSeparation->Enable(m_adapter.GetUPDLStatus() != kUpdlActive);
  f.m_overprint->SetValue(m_adapter.GetOverprintPreview());
  const int mode = m_adapter.GetInRIPSeparationsMode();
  // Modes count from 1 and entries from 0: mode 3 selects entry 2, "Force". Mode 0 gives -1, which
  // SelectStored ignores.
  SelectStored(f.m_inRipSeparation, mode - 1);
  // Forced separation shows overprint unticked and locked. Only the display changes; the stored
  // overprint value is kept for a later change of mode.
  if (mode == 3) {
    f.m_overprint->Enable(false);
    f.m_overprint->SetValue(false);
  }
}

// Works from the inside out: the form is laid out first, then the panel around it, and FitInside
// then adapts the scrollable area to the result.
void QorvikInputPSPDFProperties::RelayoutPanel() {
  m_form->ShowInRipSeparationRow(true);
  m_form->Layout();
  Layout();
  FitInside();
}

void QorvikInputPSPDFProperties::OnDynamicSmoothing(wxCommandEvent&) {
  if (m_ready) m_adapter.SetDynamicSmoothing(m_form->m_dynamicSmoothing->GetValue());
}

void QorvikInputPSPDFProperties::OnAbortIfFontMissing(wxCommandEvent&) {
  if (m_ready) m_adapter.SetAbortIfFontMissing(m_form->m_abortIfFontMissing->GetValue());
}

void QorvikInputPSPDFProperties::OnIgnoreBlendingSpace(wxCommandEvent&) {
  if (m_ready) m_adapter.SetIgnorePDLBlendingSpace(m_form->m_ignoreBlendingSpace->GetValue());
}

void QorvikInputPSPDFProperties::OnPagesAsJobs(wxCommandEvent&) {
  if (m_ready) m_adapter.SetHandlePagesAsSeparateJobs(m_form->m_pagesAsJobs->GetValue());
}

void QorvikInputPSPDFProperties::OnOverprint(wxCommandEvent&) {
  if (m_ready) m_adapter.SetOverprintPreview(m_form->m_overprint->GetValue() ? 1 : 0);
}

void QorvikInputPSPDFProperties::OnPageBox(wxCommandEvent&) {
  if (!m_ready) return;
  // Both values are written on each choice. Entry 5 stores box 5 and flag 1; entry 2 stores box 2
  // and flag 0. Without clearing the flag, LoadControls would go on showing the calculated size.
  const int index = m_form->m_pageBox->GetSelection();
  m_adapter.SetUseCropBox(index);
  m_adapter.SetCalculateSize(index == kCalculatedSizeIndex ? 1 : 0);
}

void QorvikInputPSPDFProperties::OnWaitTime(wxCommandEvent&) {
  if (m_ready) m_adapter.SetEpsTimeout(WholeValue(m_form->m_waitTime));
}

void QorvikInputPSPDFProperties::OnResolution(wxCommandEvent&) {
  if (m_ready) m_adapter.SetEPSInputResolution(WholeValue(m_form->m_resolution));
}

void QorvikInputPSPDFProperties::OnInRipSeparation(wxCommandEvent&) {
  if (!m_ready) return;
  CQorvik_File_PS_PDF_5_0& f = *m_form;
  // Unlocks overprint and brings back its stored value first, so that leaving "Force" restores the
  // tick that was only hidden. Choosing "Force" then unticks and locks it again below.
  f.m_overprint->Enable(true);
  f.m_overprint->SetValue(m_adapter.GetOverprintPreview());
  const int index = f.m_inRipSeparation->GetSelection();
  if (index < 0 || index > 2) return;
  // Entry 0 is stored as mode 1 and entry 2 as mode 3, the reverse of the step in UPDLStateChange.
  m_adapter.SetInRIPSeparationsMode(index + 1);
  if (index == 2) {
    f.m_overprint->Enable(false);
    f.m_overprint->SetValue(false);
  }
}

void QorvikInputPSPDFProperties::OnColourSpace(wxCommandEvent&) {
  if (!m_ready) return;
  const int index = m_form->m_colourSpace->GetSelection();
  if (index == 0 || index == 1) m_adapter.SetForceRGB(index);
}

void QorvikInputPSPDFProperties::OnPdfEngine(wxCommandEvent&) {
  if (m_ready) m_adapter.SetPDFWithOstrel(m_form->m_pdfEngine->GetSelection());
}

void QorvikInputPSPDFProperties::OnImageEngine(wxCommandEvent&) {
  if (m_ready) m_adapter.SetNoImageEPSPDF(m_form->m_imageEngine->GetSelection());
}

void QorvikInputPSPDFProperties::OnKeyChanged(wxCommandEvent& command) {
  // The event table delivers a plain wxCommandEvent; key, ticket and text exist only in the
  // derived class.
  const auto* const event = dynamic_cast<const UpdateViewEvent*>(&command);
  if (!event) return;
  // The UPDL state belongs to the system ticket, so it is checked before the comparison with the
  // panel's own ticket, which would reject it.
  if (event->GetKey() == kUpdlActiveKey && event->GetTicketType() == TT_SYSTEM) {
    UPDLStateChange();
    return;
  }
  if (event->GetTicketType() != GetTicketType() || event->GetTicketId() != GetTicketId() ||
      event->GetKey() != kPresetNameKey)
    return;
  const wxString& name = event->GetTextValue();
  // An empty name, the two placeholder texts and the name handled last bring no new preset, so the
  // colour space is not read again for them.
  if (name.empty() || name == TranslateKey("kNoPresetSelected") || name == TranslateKey("kTilingNoPresetsAvailable") ||
      name == m_presetName)
    return;
  ShowForceRgb();
  m_presetName = name;
}
