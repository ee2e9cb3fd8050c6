#pragma once
// Asks for the name and description of a new workflow template; changes nothing itself.
#include <memory>

#include <wx/dialog.h>
#include <wx/panel.h>

#include "Event/Subscriber.h"

class IModel;
class wxBoxSizer;
class wxStaticText;
class wxTextCtrl;

class CSaveAsTemplateView : public wxPanel {
 public:
  CSaveAsTemplateView(wxWindow* parent, int id, const wxString& errorText, const wxPoint& pos, const wxSize& size,
                      long style, const wxString& name);

  // The name field's text; setting it sends no change event.
  wxString GetName() const override;
  void SetName(const wxString& name) override;
  wxString GetDescription() const;

  wxTextCtrl* GetNameField() const { return m_nameField; }
  wxTextCtrl* GetDescriptionField() const { return m_description; }
  wxStaticText* GetErrorLine() const { return m_error; }

 private:
  wxTextCtrl* m_nameField = nullptr;
  wxTextCtrl* m_description = nullptr;
  wxStaticText* m_error = nullptr;
};

class CSaveAsTemplatePresenter;

// Routes nothing: the dialog only collects two texts.
class CSaveAsTemplateSubscriber : public CSubscriber {
 public:
  explicit CSaveAsTemplateSubscriber(CSaveAsTemplatePresenter* presenter) : m_presenter(presenter) {}
  void OnUpdateEvt(const UpdateViewEvent*) override {}
  void OnServerNotificationEvt(const ServerNotificationEvent*) override {}

 private:
CSaveAsTemplatePresenter* m_presenter;
};

class CSaveAsTemplatePresenter {
 public:
  // The model is never read and may be null.
  CSaveAsTemplatePresenter(IModel* model, CSaveAsTemplateView* view);
  ~CSaveAsTemplatePresenter();
  CSaveAsTemplatePresenter(const CSaveAsTemplatePresenter&) = delete;
  CSaveAsTemplatePresenter& operator=(const CSaveAsTemplatePresenter&) = delete;

  void InitalizeView() {}
  wxString GetName() const;
  wxString GetDescription() const;

 private:
IModel* m_model;
  CSaveAsTemplateView* m_view;
  std::unique_ptr<CSaveAsTemplateSubscriber> m_subscriber;
};

class CSaveAsTemplateDlg : public wxDialog {
 public:
  CSaveAsTemplateDlg(wxWindow* parent, IModel* model, int id, const wxString& title, const wxString& errorText,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = "CSaveAsTemplateDlg");
  ~CSaveAsTemplateDlg() override;

  // The name typed in the view, not the window's name.
  wxString GetName() const override;
  wxString GetDescription() const;

  CSaveAsTemplateView* GetView() const { return m_view; }

 private:
  void OnInit(wxInitDialogEvent& event);

  CSaveAsTemplateView* m_view;
  std::unique_ptr<CSaveAsTemplatePresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};

// What a save-as-template command asks first: the dialog again, with the error line, until a
// name is given. False when the user cancelled; else the name and description given.
bool AskNewWorkflowTemplate(wxWindow* parent, wxString& name, wxString& description);
