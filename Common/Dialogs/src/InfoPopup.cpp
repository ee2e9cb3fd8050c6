/*
 * Builds the message popups: a heading, a message that wraps when too wide, and a grey row of
 * buttons. The base constructor lays out a complete popup with Cancel and OK; the derived
 * constructors then hide or add buttons in the same panel and sizer and call RefitButtons. Each
 * button handler ends in EndWith, which hands the button's id back as the modal result or the
 * return code. The accepting and rejecting buttons pass through validation first, while Cancel and
 * the close box do not.
 */
#include "Dialogs/InfoPopup.h"

#include <algorithm>
#include <memory>

#include <gtk/gtk.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CustomControl/FlatButton.h"
#include "custom_control/ModalSeam.h"

namespace {

// A message wider than this breaks between words onto further lines, as a message box does,
// so that a long message keeps the popup readable beside its parent.
constexpr int kMessageWrapWidth = 480;

// The label keeps its text as given (callers read it back); the toolkit breaks its lines within
// the width given here. The height is that of the label's own text laid out in that width: the
// toolkit's size request of a label not yet shown still answers for one line.
void WrapMessage(wxStaticText* message) {
  // The limit is in device-independent pixels, so it grows with the display's scale.
  const int width = message->FromDIP(kMessageWrapWidth);
  // A message that fits on its line keeps its natural width, so short popups stay narrow.
  if (message->GetBestSize().x <= width) return;
  GtkWidget* const label = message->GetHandle();
  if (!label || !GTK_IS_LABEL(label)) return;
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
  // Works on a copy, because setting a width on the label's own layout would change what the label
  // draws with. The copy is a new reference, which the unique_ptr releases with g_object_unref.
  const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(
      pango_layout_copy(gtk_label_get_layout(GTK_LABEL(label))), &g_object_unref);
  // Pango measures widths in units of 1/PANGO_SCALE pixel; without the factor the text would be
  // laid out in a tiny fraction of the intended width.
  pango_layout_set_width(layout.get(), width * PANGO_SCALE);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  int wrappedWidth = 0;
  int wrappedHeight = 0;
  pango_layout_get_pixel_size(layout.get(), &wrappedWidth, &wrappedHeight);
  // The larger height wins, so the label never gets less room than it asks for itself.
  message->SetMinSize(wxSize(width, std::max(wrappedHeight, message->GetBestSize().y)));
}

}  // namespace

wxBEGIN_EVENT_TABLE(CInfoPopup, wxDialog)
  EVT_BUTTON(kPopupCancel, CInfoPopup::OnCancelClicked)
  EVT_BUTTON(kPopupOk, CInfoPopup::OnOkClicked)
  EVT_BUTTON(kPopupAcceptAll, CInfoPopup::OnAcceptAllClicked)
  EVT_BUTTON(kPopupRejectAll, CInfoPopup::OnRejectAllClicked)
  EVT_INIT_DIALOG(CInfoPopup::OnInitDialog)
  EVT_CLOSE(CInfoPopup::OnClose)
wxEND_EVENT_TABLE()

CInfoPopup::CInfoPopup(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& heading,
                       const wxString& message, const wxString& cancelLabel, const wxString& okLabel,
                       const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name) {
  SetBackgroundColour(*wxWHITE);
  m_heading = new wxStaticText(this, wxID_ANY, heading);
  m_message = new wxStaticText(this, wxID_ANY, message);
  // Must run before the sizers are fitted below, since the minimum size it sets decides how large
  // the popup becomes.
  WrapMessage(m_message);
  m_buttonPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
  m_buttonPanel->SetOwnBackgroundColour(wxColour(242, 242, 242));
  auto* const separator = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
  separator->SetMinSize(wxSize(1, 1));
  separator->SetOwnBackgroundColour(wxColour(222, 222, 222));

  m_cancelButton = new wxFlatButton(m_buttonPanel, kPopupCancel, cancelLabel);
  m_cancelButton->SetFocus();
  // Return answers with Cancel unless a derived popup chooses another default button.
  m_cancelButton->SetDefault();
  m_okButton = new wxFlatButton(m_buttonPanel, kPopupOk, okLabel);

  m_buttonSizer = new wxBoxSizer(wxHORIZONTAL);
  // The stretch at index 0 pushes the buttons to the right edge. CAcceptAllRejectAllMessagePopup
  // inserts by index and relies on this order.
  m_buttonSizer->AddStretchSpacer(1);
  m_buttonSizer->Add(m_cancelButton, 0, wxALL, 5);
  m_buttonSizer->AddSpacer(20);
  m_buttonSizer->Add(m_okButton, 0, wxALL, 5);
  m_buttonPanel->SetSizer(m_buttonSizer);

  auto* const messageRow = new wxBoxSizer(wxHORIZONTAL);
  messageRow->Add(25, 10);
  messageRow->Add(m_message, 0, wxALL, 5);
  messageRow->Add(25, 10);

  auto* const content = new wxBoxSizer(wxVERTICAL);
  content->Add(m_heading, 0, wxALL, 5);
  content->Add(messageRow, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  content->AddSpacer(10);
  // Takes up spare height, so that the separator and the buttons stay at the bottom when the popup
  // is taller than its text.
  content->AddStretchSpacer();

  auto* const main = new wxBoxSizer(wxVERTICAL);
  main->Add(content, 1, wxEXPAND);
  main->Add(separator, 0, wxEXPAND);
  main->Add(m_buttonPanel, 0, wxEXPAND);
  SetSizerAndFit(main);
  Layout();
  Centre(wxBOTH);
}

int CInfoPopup::ShowModal() { return ShowModalDialog(*this); }

// Lays the popup out again after a derived constructor has changed the button row. The base
// constructor has already fitted the window to its own two buttons, so without this a third button
// could be cut off. It centres again because the size may have changed.
void CInfoPopup::RefitButtons() {
  m_buttonPanel->Layout();
  GetSizer()->SetSizeHints(this);
  Layout();
  Centre(wxBOTH);
}

void CInfoPopup::OnCancelClicked(wxCommandEvent&) { EndWith(kPopupCancel); }
// The close box answers as the Cancel side does, also when the Cancel side is hidden.
void CInfoPopup::OnClose(wxCloseEvent&) { EndWith(kPopupCancel); }
void CInfoPopup::OnOkClicked(wxCommandEvent&) { EndAfterValidation(kPopupOk); }
void CInfoPopup::OnAcceptAllClicked(wxCommandEvent&) { EndAfterValidation(kPopupAcceptAll); }
void CInfoPopup::OnRejectAllClicked(wxCommandEvent&) { EndAfterValidation(kPopupRejectAll); }

// If validation or the data transfer fails, nothing is ended and the popup stays open for
// correction.
void CInfoPopup::EndAfterValidation(int id) {
  if (Validate() && TransferDataFromWindow()) EndWith(id);
}

// EndModal is valid only while a modal loop runs. A popup shown modelessly stores its result and
// is hidden, not destroyed, so its owner can still read the return code.
void CInfoPopup::EndWith(int id) {
  if (IsModal()) {
    EndModal(id);
  } else {
    SetReturnCode(id);
    Hide();
  }
}

CMessagePopup::CMessagePopup(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& heading,
                             const wxString& message, const wxString& okLabel, const wxPoint& position,
                             const wxSize& size, long style, const wxString& name)
    : CInfoPopup(parent, id, title, heading, message, wxEmptyString, okLabel, position, size, style, name) {
  // The base class has made this button the default and focused it with an empty label, so both
  // roles move to OK below. Closing the window still answers kPopupCancel.
  m_cancelButton->Hide();
  // The one button shown takes Return: a hidden default button would leave Return to nothing.
  m_okButton->SetDefault();
  m_okButton->SetFocus();
  RefitButtons();
}

CAcceptAllMessagePopup::CAcceptAllMessagePopup(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxString& heading, const wxString& message,
                                               const wxString& cancelLabel, const wxString& okLabel,
                                               const wxString& acceptAllLabel, const wxPoint& position,
                                               const wxSize& size, long style, const wxString& name)
    : CInfoPopup(parent, id, title, heading, message, cancelLabel, okLabel, position, size, style, name),
      m_acceptAllButton(new wxFlatButton(m_buttonPanel, kPopupAcceptAll, acceptAllLabel)) {
  // Appended after OK, which makes the row Cancel, OK, Accept all. The button could be created in
  // the initialiser list because the base constructor had already made m_buttonPanel.
  m_buttonSizer->AddSpacer(20);
  m_buttonSizer->Add(m_acceptAllButton, 0, wxALL, 5);
  RefitButtons();
}

CAcceptAllRejectAllMessagePopup::CAcceptAllRejectAllMessagePopup(
    wxWindow* parent, wxWindowID id, const wxString& title, const wxString& heading, const wxString& message,
    const wxString& cancelLabel, const wxString& okLabel, const wxString& acceptAllLabel,
    const wxString& rejectAllLabel, const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : CAcceptAllMessagePopup(parent, id, title, heading, message, cancelLabel, okLabel, acceptAllLabel, position,
                             size, style, name),
      m_rejectAllButton(new wxFlatButton(m_buttonPanel, kPopupRejectAll, rejectAllLabel)) {
  // Index 0 is the stretch, so the button lands just left of Cancel, and the spacer at index 2
  // parts the two. The row then reads stretch, Reject all, 20, Cancel, 20, OK, 20, Accept all.
  m_buttonSizer->Insert(1, m_rejectAllButton, 0, wxALL, 5);
  m_buttonSizer->InsertSpacer(2, 20);
  RefitButtons();
}
