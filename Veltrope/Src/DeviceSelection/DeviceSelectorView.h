#pragma once
// The controls of the device selector: the device, workflow and media lists, the two Customize
// buttons, the server label and the dialog's buttons.
#include <vector>

#include <wx/panel.h>

class wxChoice;
class wxFlatButton;
class wxStaticText;

class CDeviceSelectorView : public wxPanel {
 public:
  enum {
    ID_PRINTER_LABEL = 1801,
    ID_DEVICE_CHOICE = 1802,
    ID_WORKFLOW_LABEL = 1803,
    ID_WORKFLOW_CHOICE = 1804,
    ID_MEDIA_LABEL = 1805,
    ID_MEDIA_CHOICE = 1806,
    ID_CUSTOMIZE_WORKFLOW = 1807,
    ID_CUSTOMIZE_MEDIA = 1808,
    ID_CHANGE_SERVER = 1809,
    ID_SERVER_LABEL = 1810,
    ID_OK = 5100,
    ID_CANCEL = 5101,
  };

  CDeviceSelectorView(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                      const wxString& name);
  ~CDeviceSelectorView() override;

  // OK, both Customize buttons and the three lists; "Change server..." and Cancel stay. OK
  // is enabled only while a device, a workflow and a media preset are selected.
  void EnableControls(bool enable);
  // The id of the selected entry; -1 without a selection.
  int GetSelectedDeviceId() const;
  int GetSelectedWorkflowId() const;
  int GetSelectedMediaId() const;

  void FillDevices(const std::vector<wxString>& names, const std::vector<int>& ids);
  // An empty list leaves the list and its Customize button disabled.
  void FillWorkflows(const std::vector<int>& ids, const std::vector<wxString>& names);
  void FillMedia(const std::vector<int>& ids, const std::vector<wxString>& names);
  // An empty name selects the first entry; otherwise the first entry of that name (any case),
  // and without one the selection stays.
  void SelectDevice(const wxString& name);
  void SelectWorkflow(const wxString& name);
  void SelectMedia(const wxString& name);
  void SetDeviceToolTip(const wxString& text);
  void SetServerLabel(const wxString& text);

 private:
  void CreateControls();
  void DoLayout();
  static void FillList(wxChoice* choice, wxFlatButton* customize, const std::vector<int>& ids,
                       const std::vector<wxString>& names);
  static bool SelectByName(wxChoice* choice, const wxString& name);
  static int SelectedId(const wxChoice* choice);
  void UpdateOkButton();

  wxStaticText* m_printerLabel = nullptr;
  wxChoice* m_deviceChoice = nullptr;
  wxStaticText* m_workflowLabel = nullptr;
  wxChoice* m_workflowChoice = nullptr;
  wxStaticText* m_mediaLabel = nullptr;
  wxChoice* m_mediaChoice = nullptr;
  wxFlatButton* m_okButton = nullptr;
  wxFlatButton* m_customizeWorkflow = nullptr;
  wxFlatButton* m_customizeMedia = nullptr;
  wxFlatButton* m_changeServer = nullptr;
  wxStaticText* m_serverLabel = nullptr;
  bool m_controlsEnabled = true;
};
