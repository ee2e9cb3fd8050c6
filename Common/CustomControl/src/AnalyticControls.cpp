/*
 * Adds usage reports to check boxes, choices and buttons. Each control keeps an analytics text and
 * catches its own command event through a static event table; the handler goes through
 * TrackThenSkip, which hands the text and any state to an AnalyticsManager and then skips the
 * event, so the page's handlers still run. Reporting only queues a task, so the sending is left to
 * a worker thread. The factory at the end builds these controls but returns them as plain toolkit
 * or base class pointers, so callers need not know that they report.
 */
#include "CustomControl/AnalyticControls.h"

#include <wx/intl.h>

#include "CustomControl/AnalyticsManager.h"

namespace {

// Reports, then lets the event go on to the page. A failed report never reaches the toolkit.
template <typename Report>
void TrackThenSkip(wxCommandEvent& event, Report&& report) {
  // Everything thrown while the manager is built or the report is queued ends in the empty catch
  // below, so a click works the same whether or not it could be reported.
  try {
    // Passing true switches tracking on for the whole process and, on the first use, starts the
    // task queue. Later constructions find it running and cost little.
    AnalyticsManager manager(true);
    report(manager);
  } catch (...) {
  }
  // Stands after the try block so that it runs on success and on failure alike. Without it the
  // event would count as handled here, and neither the base class tables nor the parent would see
  // it.
  event.Skip();
}

void TrackCheck(const wxString& text, wxCommandEvent& event) {
  // The event's int is 0 for unchecked and 1 for checked; any other nonzero state is reported as
  // checked too.
  TrackThenSkip(event, [&](AnalyticsManager& manager) { manager.TrackCheckBox(text, event.GetInt() != 0); });
}

void TrackClick(const wxString& text, wxCommandEvent& event) {
  TrackThenSkip(event, [&](AnalyticsManager& manager) { manager.TrackButtonClick(text); });
}

}  // namespace

// The control's own table is searched before its base class and its parent, so the report is
// queued before the page reacts. wxID_ANY makes the entry work for whatever id the creator passes.
wxBEGIN_EVENT_TABLE(AnalyticCheckBox, CCustomCheckBox)
  EVT_CHECKBOX(wxID_ANY, AnalyticCheckBox::OnCheckBox)
wxEND_EVENT_TABLE()

AnalyticCheckBox::AnalyticCheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
                                   const wxString& analyticsText, const wxPoint& position, const wxSize& size,
                                   long style, const wxValidator& validator, const wxString& name)
    : CCustomCheckBox(parent, id, label, position, size, style, validator, name), m_analyticsText(analyticsText) {}

void AnalyticCheckBox::OnCheckBox(wxCommandEvent& event) { TrackCheck(m_analyticsText, event); }

wxBEGIN_EVENT_TABLE(EllipsizedAnalyticCheckBox, CEllipsizedCheckBox)
  EVT_CHECKBOX(wxID_ANY, EllipsizedAnalyticCheckBox::OnCheckBox)
wxEND_EVENT_TABLE()

EllipsizedAnalyticCheckBox::EllipsizedAnalyticCheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
                                                       const wxString& analyticsText, const wxPoint& position,
                                                       const wxSize& size, long style, const wxValidator& validator,
                                                       const wxString& name)
    : CEllipsizedCheckBox(parent, id, label, position, size, style, validator, name),
      m_analyticsText(analyticsText) {}

void EllipsizedAnalyticCheckBox::OnCheckBox(wxCommandEvent& event) { TrackCheck(m_analyticsText, event); }

wxBEGIN_EVENT_TABLE(AnalyticChoiceBox, wxChoice_Ellipsis)
  EVT_CHOICE(wxID_ANY, AnalyticChoiceBox::OnChoice)
wxEND_EVENT_TABLE()

void AnalyticChoiceBox::OnChoice(wxCommandEvent& event) {
  TrackThenSkip(event, [&](AnalyticsManager& manager) {
    // Looks the chosen item up in the loaded message catalogue and falls back to the string itself
    // when there is no translation. This happens here, on the thread that handles the event, so
    // the worker gets a finished string.
    manager.TrackChoice(m_analyticsText, wxGetTranslation(event.GetString()));
  });
}

wxBEGIN_EVENT_TABLE(AnalyticImageButton, CImageButton)
  EVT_BUTTON(wxID_ANY, AnalyticImageButton::OnButton)
wxEND_EVENT_TABLE()

AnalyticImageButton::AnalyticImageButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal,
                                         const wxBitmap& highlight, const wxBitmap& disabled,
                                         const wxString& analyticsText, const wxPoint& position, const wxSize& size,
                                         const wxString& label)
    : CImageButton(parent, id, normal, highlight, disabled, position, size, label), m_analyticsText(analyticsText) {}

void AnalyticImageButton::OnButton(wxCommandEvent& event) { TrackClick(m_analyticsText, event); }

wxBEGIN_EVENT_TABLE(wxAnalyticFlatButton, wxFlatButton)
  EVT_BUTTON(wxID_ANY, wxAnalyticFlatButton::OnButton)
wxEND_EVENT_TABLE()

wxAnalyticFlatButton::wxAnalyticFlatButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                           const wxString& analyticsText, const wxPoint& position, const wxSize& size)
    : wxFlatButton(parent, id, label, position, size), m_analyticsText(analyticsText) {}

void wxAnalyticFlatButton::OnButton(wxCommandEvent& event) { TrackClick(m_analyticsText, event); }

wxBEGIN_EVENT_TABLE(ColoredAnalyticFlatButton, wxColoredFlatButton)
  EVT_BUTTON(wxID_ANY, ColoredAnalyticFlatButton::OnButton)
wxEND_EVENT_TABLE()

ColoredAnalyticFlatButton::ColoredAnalyticFlatButton(wxWindow* parent, wxWindowID id, const wxString& label,
                                                     const wxString& analyticsText, const wxPoint& position,
                                                     const wxSize& size)
    : wxColoredFlatButton(parent, id, label, position, size), m_analyticsText(analyticsText) {}

void ColoredAnalyticFlatButton::OnButton(wxCommandEvent& event) { TrackClick(m_analyticsText, event); }

wxCheckBox* AnalyticControlFactory::CreateCheckBox(wxWindow* parent, int id, const wxString& label,
                                                   const wxPoint& position, const wxSize& size, long style,
                                                   const wxValidator& validator, const wxString& name,
                                                   const wxString& analyticsText) {
  // The analytics text is last in the factory's parameters but follows the label in the
  // constructor. Both are wxString, as is the name, so a swapped order would still compile. The
  // parent window owns the new control and deletes it.
  return new AnalyticCheckBox(parent, id, label, analyticsText, position, size, style, validator, name);
}

wxCheckBox* AnalyticControlFactory::CreateEllipsizedCheckBox(wxWindow* parent, int id, const wxString& label,
                                                             const wxPoint& position, const wxSize& size, long style,
                                                             const wxValidator& validator, const wxString& name,
                                                             const wxString& analyticsText) {
  return new EllipsizedAnalyticCheckBox(parent, id, label, analyticsText, position, size, style, validator, name);
}

wxChoice* AnalyticControlFactory::CreateChoice(wxWindow* parent, int id, const wxPoint& position,
                                               const wxSize& size, const wxString& analyticsText, long style) {
  // Built in two steps: the constructor takes only the analytics text, and no window exists until
  // the Create call below.
  auto* const choice = new AnalyticChoiceBox(analyticsText);
  // The count 0 with a null array makes a list without items; the caller appends them. The
  // qualified name calls wxChoice's own Create directly, without virtual dispatch.
  choice->wxChoice::Create(parent, id, position, size, 0, nullptr, style, wxDefaultValidator, wxChoiceNameStr);
  return choice;
}

CImageButton* AnalyticControlFactory::CreateImageButton(wxWindow* parent, int id, const wxBitmap& normal,
                                                        const wxBitmap& highlight, const wxBitmap& disabled,
                                                        const wxPoint& position, const wxSize& size,
                                                        const wxString& label, const wxString& analyticsText) {
  // Here the analytics text moves ahead of the position and the label goes last, the reverse of
  // their order in the factory's parameters.
  return new AnalyticImageButton(parent, id, normal, highlight, disabled, analyticsText, position, size, label);
}

wxButton* AnalyticControlFactory::CreateFlatButton(wxWindow* parent, int id, const wxString& label,
                                                   const wxPoint& position, const wxSize& size,
                                                   const wxString& analyticsText) {
  return new wxAnalyticFlatButton(parent, id, label, analyticsText, position, size);
}

// In the interface's order, as CreateFlatButton.
wxColoredFlatButton* AnalyticControlFactory::CreateColoredFlatButton(wxWindow* parent, int id, const wxString& label,
                                                                     const wxPoint& position, const wxSize& size,
                                                                     const wxString& analyticsText) {
  return new ColoredAnalyticFlatButton(parent, id, label, analyticsText, position, size);
}

AnalyticControlFactory* GetAnalyticControlFactory() {
  // Made on the first call and never deleted, so the pointer stays valid even while other static
  // objects are destroyed at exit. Callers must not delete it.
  static AnalyticControlFactory* const factory = new AnalyticControlFactory();
  return factory;
}
