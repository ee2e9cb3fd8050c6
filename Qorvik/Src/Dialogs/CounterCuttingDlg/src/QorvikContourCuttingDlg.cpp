#include "CounterCuttingDlg/QorvikContourCuttingDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/sizer.h>

#include "CounterCuttingDlg/QorvikContourCuttingPresenter.h"
#include "CounterCuttingDlg/QorvikContourCuttingView.h"
#include "Dialogs/DefaultFont.h"
#include "Localization/TranslationDictionary.h"
#include <Quillet/Quillet.h>

namespace {
// Not the standard Cancel id: the dialog reverts before it ends.
constexpr int kCancelId = 16140;
constexpr int kCancelCode = 5101;
const wxSize kDialogSize(426, 540);
}  // namespace

wxBEGIN_EVENT_TABLE(CQorvikContourCuttingDlg, CBaseDialog)
  EVT_BUTTON(kCancelId, CQorvikContourCuttingDlg::OnCancel)
  EVT_INIT_DIALOG(CQorvikContourCuttingDlg::OnInit)
wxEND_EVENT_TABLE()

CQorvikContourCuttingDlg::CQorvikContourCuttingDlg(wxWindow* parent, IModel* model, wxWindowID id, int workflowId,
                                                   const wxString& title, const wxPoint& position,
                                                   const wxSize& size, long style, const wxString& name)
    : CBaseDialog(parent, id, title, position, size, style, name) {
  auto* const top = new wxBoxSizer(wxVERTICAL);
  m_view = new CQorvikContourCuttingView(this, wxID_ANY, wxDefaultPosition, wxSize(300, 410),
                                         wxTAB_TRAVERSAL | wxBORDER_NONE, "ContourCuttingPanel");
  top->Add(m_view, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  auto* const buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  m_cancel = new wxButton(this, kCancelId, TranslateKey("Cancel"));
  // Escape and the close box are Cancel: without this the toolkit would take them for OK.
  SetEscapeId(kCancelId);
  buttons->Add(m_cancel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5);
  m_ok = new wxButton(this, wxID_OK, TranslateKey("kOk"));
  buttons->Add(m_ok, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5);
  top->Add(buttons, 0, wxEXPAND | wxTOP, 5);
  SetSize(kDialogSize);
  SetSizer(top);
  // The toolkit's controls may need more room than the design gave; nothing is cut.
  const wxSize needed = GetBestSize();
  if (needed.x > kDialogSize.x || needed.y > kDialogSize.y)
    SetSize(wxSize(std::max(needed.x, kDialogSize.x), std::max(needed.y, kDialogSize.y)));
  Layout();
  m_presenter = std::make_unique<CQorvikContourCuttingPresenter>(model, m_view, workflowId);
  SetDefaultFontRecursive(this, this);
}

// The presenter takes its subscriber off the view, so it goes before the windows.
CQorvikContourCuttingDlg::~CQorvikContourCuttingDlg() { m_presenter.reset(); }

void CQorvikContourCuttingDlg::SetCutterManufacturerId(int id) { m_presenter->SetCutterManufacturerId(id); }
void CQorvikContourCuttingDlg::SetCutterModelIndex(const int& index) { m_presenter->SetCutterModelIndex(index); }

void CQorvikContourCuttingDlg::OnInit(wxInitDialogEvent& event) {
  if (!m_initialized) {
    m_initialized = true;
    m_presenter->InitalizeView();
  }
  event.Skip();
}

void CQorvikContourCuttingDlg::OnCancel(wxCommandEvent&) {
  QTRACE_SCOPE();
  m_presenter->RevertChanges();
  if (IsModal()) {
    EndModal(kCancelCode);
  } else {
    SetReturnCode(kCancelCode);
    Hide();
  }
}
