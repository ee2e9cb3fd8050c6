/*
 * Asks for a name and can show an error text beneath the field, such as the reason an earlier name
 * was not accepted. The view holds the controls, the presenter hooks an event handler into the
 * view, and the dialog owns the presenter and sizes the window. The field's content travels
 * through the view's GetName and SetName: the dialog writes the proposed name on initialisation
 * and reads the result in GetValue. The presenter must be created after the view and removed
 * before it.
 */
#include "Dialogs/UserInputWithErrorDisplayStringDlg.h"

#include <wx/button.h>
#include <wx/gdicmn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Localization/TranslationDictionary.h"

namespace {

constexpr int kInputNameLength = 64;
// Used both for the border around the error text and for the width it wraps at, so the two stay in
// step.
constexpr int kErrorMargin = 10;

wxPanel* NewSeparator(wxWindow* parent) {
  auto* const separator = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxTAB_TRAVERSAL | wxNO_BORDER);
  separator->SetMinSize(wxSize(1, 1));
  separator->SetOwnBackgroundColour(wxColour(222, 222, 222));
  return separator;
}

}  // namespace

CUserInputWithErrorDisplayStringView::CUserInputWithErrorDisplayStringView(wxWindow* parent, wxWindowID id,
                                                                           const wxString& errorText,
                                                                           const wxPoint& position, const wxSize& size,
                                                                           long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
  // Takes the parent's colour, which is why the dialog sets its own white before it creates the
  // view.
  SetBackgroundColour(parent->GetBackgroundColour());
  m_nameLabel = new wxStaticText(this, wxID_ANY, TranslateKey("Name"));
  m_nameField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
  m_nameField->SetMaxLength(kInputNameLength);
  m_errorText = new wxStaticText(this, wxID_ANY, errorText);

  auto* const cancel = new wxButton(this, wxID_CANCEL, TranslateKey("Cancel"));
  auto* const save = new wxButton(this, wxID_OK, TranslateKey("Save"));
  save->SetDefault();

  auto* const nameColumn = new wxBoxSizer(wxVERTICAL);
  nameColumn->Add(m_nameLabel, 0, wxEXPAND | wxBOTTOM, 10);
  nameColumn->Add(m_nameField, 0, wxEXPAND, 0);
  nameColumn->Add(0, 10);
  auto* const nameRow = new wxBoxSizer(wxHORIZONTAL);
  nameRow->Add(nameColumn, 1, wxEXPAND | wxALL, 0);
  // Keeps 100 pixels free to the right of the name field.
  nameRow->Add(100, 0);

  auto* const buttonRow = new wxBoxSizer(wxHORIZONTAL);
  buttonRow->AddStretchSpacer();
  buttonRow->Add(cancel, 0, wxALL, 5);
  buttonRow->Add(20, 0);
  buttonRow->Add(save, 0, wxALL, 5);
  buttonRow->Add(10, 0);

  wxPanel* const firstSeparator = NewSeparator(this);
  wxPanel* const secondSeparator = NewSeparator(this);
  // Holds the error text and its separator together, so that one Show call can hide or show both.
  m_errorSizer = new wxBoxSizer(wxVERTICAL);
  m_errorSizer->Add(m_errorText, 0, wxEXPAND | wxALL, kErrorMargin);
  m_errorSizer->Add(secondSeparator, 0, wxEXPAND | wxALL, 0);

  auto* const main = new wxBoxSizer(wxVERTICAL);
  main->Add(nameRow, 1, wxEXPAND | wxALL, 10);
  main->Add(firstSeparator, 0, wxEXPAND | wxALL, 0);
  main->Add(m_errorSizer, 0, wxEXPAND | wxALL, 0);
  main->Add(buttonRow, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
  // Without a text the error line and its separator take no space.
  main->Show(m_errorSizer, !errorText.empty());
  SetSizerAndFit(main);
}

// Answers with the text typed into the field, not the window's name, once the field exists. Code
// that looks windows up by name will therefore see the user's input here.
wxString CUserInputWithErrorDisplayStringView::GetName() const {
  return m_nameField ? m_nameField->GetValue() : wxPanel::GetName();
}

// The window's own name is set through here while the panel is created, before the field exists.
void CUserInputWithErrorDisplayStringView::SetName(const wxString& name) {
  if (m_nameField)
    m_nameField->ChangeValue(name);
  else
    wxPanel::SetName(name);
}

// The validator belongs on the text field, where the typing happens, not on the panel.
void CUserInputWithErrorDisplayStringView::SetValidator(const wxValidator& validator) {
  if (m_nameField) m_nameField->SetValidator(validator);
}

CUserInputWithErrorDisplayStringPresenter::CUserInputWithErrorDisplayStringPresenter(
    int context, CUserInputWithErrorDisplayStringView* view)
    : m_context(context), m_view(view), m_subscriber(std::make_unique<CUserInputWithErrorDisplayStringSubscriber>(this)) {
  // Puts the subscriber ahead of the view, so it sees the view's events first. The handler chain
  // holds only a plain pointer; m_subscriber remains the owner.
  m_view->PushEventHandler(m_subscriber.get());
}

CUserInputWithErrorDisplayStringPresenter::~CUserInputWithErrorDisplayStringPresenter() {
  // False means the popped handler is not deleted, because m_subscriber does that; true would
  // delete it twice. The call removes the topmost handler, so anything pushed later must have been
  // popped by now.
  m_view->PopEventHandler(false);
}

wxBEGIN_EVENT_TABLE(CUserInputWithErrorDisplayStringDlg, wxDialog)
  EVT_INIT_DIALOG(CUserInputWithErrorDisplayStringDlg::OnInitDialog)
wxEND_EVENT_TABLE()

CUserInputWithErrorDisplayStringDlg::CUserInputWithErrorDisplayStringDlg(wxWindow* parent, int context, wxWindowID id,
                                                                         const wxString& title,
                                                                         const wxString& initialName,
                                                                         const wxString& errorText,
                                                                         const wxPoint& position, const wxSize& size,
                                                                         long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name), m_initialName(initialName), m_errorText(errorText) {
  SetBackgroundColour(*wxWHITE);
  auto* const sizer = new wxBoxSizer(wxVERTICAL);
  m_view = new CUserInputWithErrorDisplayStringView(this, wxID_ANY, m_errorText);
  sizer->Add(m_view, 1, wxEXPAND);

  // The dialog is a third of the usable screen width; the height used below is only a starting
  // value.
  const wxRect display = wxGetClientDisplayRect();
  const int width = display.width / 3;
  // A long error line breaks onto lines of the dialog's width, within its margins, rather than
  // being cut.
  if (!m_errorText.empty()) {
    // The margin counts on both sides: on a display 1920 wide the dialog gets 640 and the text
    // wraps at 620.
    m_view->GetErrorText()->Wrap(width - 2 * kErrorMargin);
    // Wrapping changes the height of the text, so the view's minimum size is computed again before
    // the dialog is measured.
    m_view->GetSizer()->SetSizeHints(m_view);
  }
  SetSize(width, display.height / 3);
  SetSizer(sizer);
  Layout();
  // With the width settled and the layout done, the height is set to the least the content needs.
  SetSize(width, GetEffectiveMinSize().y);

  m_presenter = std::make_unique<CUserInputWithErrorDisplayStringPresenter>(context, m_view);
  Centre(wxBOTH);
}

// The presenter pops its handler from the view and so has to go while the view is alive; the base
// class destroys the child windows only afterwards.
CUserInputWithErrorDisplayStringDlg::~CUserInputWithErrorDisplayStringDlg() { m_presenter.reset(); }

// Trims only the end: "  Hall  " comes back as "  Hall". Input of nothing but spaces comes back
// empty.
wxString CUserInputWithErrorDisplayStringDlg::GetValue() const {
  wxString value = m_view->GetName();
  value.Trim(true);
  return value;
}

void CUserInputWithErrorDisplayStringDlg::SetValidator(const wxValidator& validator) { m_view->SetValidator(validator); }

// The proposed name arrives selected in the focused field, so that typing replaces it.
void CUserInputWithErrorDisplayStringDlg::OnInitDialog(wxInitDialogEvent&) {
  // The event is not skipped, so the default handler, which would transfer data into the controls,
  // does not run; the field is filled here instead.
  m_view->SetName(m_initialName);
  wxTextCtrl* const field = m_view->GetNameField();
  field->SetFocus();
  field->SelectAll();
}
