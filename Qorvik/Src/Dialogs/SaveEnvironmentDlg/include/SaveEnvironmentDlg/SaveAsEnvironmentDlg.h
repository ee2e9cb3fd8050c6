#pragma once
// Saves one output device of the server, with its media and workflows, as an environment file
// (".zve") on this computer.
#include <memory>

#include <wx/dialog.h>

class CSaveAsEnvironmentPresenter;
class CSaveAsEnvironmentView;
class IModel;

class CSaveAsEnvironmentDlg : public wxDialog {
 public:
  CSaveAsEnvironmentDlg(wxWindow* parent, IModel* model, int id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = "CSaveAsEnvironmentDlg");
  ~CSaveAsEnvironmentDlg() override;

  void SetDeviceID(int deviceId);
  void SetEnvironmentName(const wxString& name);
  void UseDefaultPath();
  void StoreEnvironmentFolder();

  CSaveAsEnvironmentView* GetView() const { return m_view; }

 private:
  void OnInit(wxInitDialogEvent& event);
  void OnCancel(wxCommandEvent& event);
  void OnSave(wxCommandEvent& event);

  CSaveAsEnvironmentView* m_view;
  std::unique_ptr<CSaveAsEnvironmentPresenter> m_presenter;

  wxDECLARE_EVENT_TABLE();
};

// What a device's save-environment command does: the dialog for the device, modally, its folder
// stored whatever the user chose. Returns the dialog's result.
int ShowSaveEnvironmentDialog(wxWindow* parent, IModel* model, int deviceId);
