#pragma once
// The two property dialogs the device selector opens: the media preset's and the workflow
// preset's, each holding a view whose only child is the driver's inspector of that preset. A
// view loads the chosen preset with the driver's use-local-settings state and, when the user
// closes the dialog, validates the pages and offers to save unsaved changes.
#include <wx/dialog.h>
#include <wx/panel.h>

#include "DeviceSelection/DeviceDetails.h"
#include "custom_control/Automation.h"

class CPropertyManager;
class CVeltropeMediaPresetsPropertyManager;
class CVeltropeWorkspacePresetsPropertyManager;
class IModel;

class CMediaPropertiesView : public AUTLLabelledT<CMediaPropertiesView, wxPanel> {
 public:
  CMediaPropertiesView();
  CMediaPropertiesView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name);
  virtual bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                      const wxString& name);
  virtual void CreateManager();

  // Device tickets, model, the configuration's flag into the box, the saved local copy when
  // the flag is set, then the preset (17, media id) into the pages. Nothing without a model.
  void LoadMedia(const CDeviceDetails& details, IModel* model);
  // True: the dialog may close.
  bool CanClose();
  // True: keep the dialog open.
  bool ConfirmSaveChanges();
  void OnConnectionLost(wxCommandEvent& event);
  CVeltropeMediaPresetsPropertyManager* GetManager() const { return m_manager; }

 private:
  CVeltropeMediaPresetsPropertyManager* m_manager = nullptr;
  wxDECLARE_DYNAMIC_CLASS(CMediaPropertiesView);
  wxDECLARE_EVENT_TABLE();
};

class CWorkflowPropertiesView : public AUTLLabelledT<CWorkflowPropertiesView, wxPanel> {
 public:
  CWorkflowPropertiesView();
  CWorkflowPropertiesView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                          const wxString& name);
  virtual bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                      const wxString& name);
  virtual void CreateManager();

  // Model, the configuration's flag into the box, the saved local copy when the flag is set,
  // then the preset (2, workflow id) into the pages. Nothing without a model.
  void LoadWorkflow(const CDeviceDetails& details, IModel* model);
  bool CanClose();
  bool ConfirmSaveChanges();
  void OnConnectionLost(wxCommandEvent& event);
  CVeltropeWorkspacePresetsPropertyManager* GetManager() const { return m_manager; }

 private:
  CVeltropeWorkspacePresetsPropertyManager* m_manager = nullptr;
  wxDECLARE_DYNAMIC_CLASS(CWorkflowPropertiesView);
  wxDECLARE_EVENT_TABLE();
};

class CMediaPropertiesDlg : public wxDialog {
 public:
  CMediaPropertiesDlg() = default;
  // 720 x 700, centred on the screen.
  virtual bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style, const wxString& name);
  virtual void CreateView();
  void Init(const CDeviceDetails& details, IModel* model);
  // The close box: ends the showing with 5101 once the view agrees, else the dialog stays.
  void OnClose(wxCloseEvent& event);
  // Escape: as the close box.
  void OnCharHook(wxKeyEvent& event);
  CMediaPropertiesView* GetView() const { return m_view; }

 private:
  CMediaPropertiesView* m_view = nullptr;
  wxDECLARE_DYNAMIC_CLASS(CMediaPropertiesDlg);
  wxDECLARE_EVENT_TABLE();
};

class CWorkflowPropertiesDlg : public wxDialog {
 public:
  CWorkflowPropertiesDlg() = default;
  // 500 x 600, centred on the screen.
  virtual bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                      long style, const wxString& name);
  virtual void CreateView();
  void Init(const CDeviceDetails& details, IModel* model);
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  CWorkflowPropertiesView* GetView() const { return m_view; }

 private:
  CWorkflowPropertiesView* m_view = nullptr;
  wxDECLARE_DYNAMIC_CLASS(CWorkflowPropertiesDlg);
  wxDECLARE_EVENT_TABLE();
};
