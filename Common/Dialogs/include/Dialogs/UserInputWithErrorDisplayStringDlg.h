#pragma once
// Asks for one name, with the reason the last name was refused shown under the field. The caller
// keeps the loop: a refused name gets a new dialog with the entered name and an error text.
#include <memory>

#include <wx/dialog.h>
#include <wx/panel.h>

#include "Event/Subscriber.h"

class wxBoxSizer;
class wxStaticText;
class wxTextCtrl;

class CUserInputWithErrorDisplayStringView : public wxPanel {
 public:
  CUserInputWithErrorDisplayStringView(wxWindow* parent, wxWindowID id, const wxString& errorText,
                                       const wxPoint& position = wxDefaultPosition,
                                       const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER,
                                       const wxString& name = "CUserInputWithErrorDisplayStringView");

  // The name field's text; setting it sends no text event.
  wxString GetName() const override;
  void SetName(const wxString& name) override;
  // The validator goes to the name field.
  void SetValidator(const wxValidator& validator) override;

  wxTextCtrl* GetNameField() const { return m_nameField; }
  wxStaticText* GetErrorText() const { return m_errorText; }

 private:
  wxStaticText* m_nameLabel = nullptr;
  wxTextCtrl* m_nameField = nullptr;
  wxStaticText* m_errorText = nullptr;
  wxBoxSizer* m_errorSizer = nullptr;
};

class CUserInputWithErrorDisplayStringPresenter;

// Listens to nothing: the dialog only collects a name.
class CUserInputWithErrorDisplayStringSubscriber : public CSubscriber {
 public:
  explicit CUserInputWithErrorDisplayStringSubscriber(CUserInputWithErrorDisplayStringPresenter* presenter)
      : m_presenter(presenter) {}
  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}
  void OnDiscardEvt(const DiscardEvent*) override {}

 private:
  CUserInputWithErrorDisplayStringPresenter* m_presenter;
};

// A plain record: its subscriber sits on the view's handler chain while it lives.
class CUserInputWithErrorDisplayStringPresenter {
 public:
  CUserInputWithErrorDisplayStringPresenter(int context, CUserInputWithErrorDisplayStringView* view);
  ~CUserInputWithErrorDisplayStringPresenter();
  CUserInputWithErrorDisplayStringPresenter(const CUserInputWithErrorDisplayStringPresenter&) = delete;
  CUserInputWithErrorDisplayStringPresenter& operator=(const CUserInputWithErrorDisplayStringPresenter&) = delete;

 private:
  int m_context;
  CUserInputWithErrorDisplayStringView* m_view;
  std::unique_ptr<CUserInputWithErrorDisplayStringSubscriber> m_subscriber;
};

class CUserInputWithErrorDisplayStringDlg : public wxDialog {
 public:
  CUserInputWithErrorDisplayStringDlg(wxWindow* parent, int context, wxWindowID id, const wxString& title,
                                      const wxString& initialName, const wxString& errorText,
                                      const wxPoint& position = wxDefaultPosition,
                                      const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE,
                                      const wxString& name = "CUserInputWithErrorDisplayStringDlg");
  ~CUserInputWithErrorDisplayStringDlg() override;

  // The entered name without trailing white space.
  wxString GetValue() const;
  void SetValidator(const wxValidator& validator) override;

  CUserInputWithErrorDisplayStringView* GetView() const { return m_view; }

 private:
  void OnInitDialog(wxInitDialogEvent& event);

  wxString m_initialName;
  wxString m_errorText;
  CUserInputWithErrorDisplayStringView* m_view = nullptr;
  std::unique_ptr<CUserInputWithErrorDisplayStringPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};
