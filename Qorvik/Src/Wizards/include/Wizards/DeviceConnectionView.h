#pragma once
// The connection page's window: the device connection form in a scrolled area with a red
// message line under it, and the row layouts the presenter switches between.
#include <vector>

#include <wx/panel.h>

class CLabelWithEllipsis;
class CQorvikOutputDeviceConnection;
class wxChoice;
class wxScrolledWindow;

class CDeviceConnectionView : public wxPanel {
 public:
  CDeviceConnectionView(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                        const wxString& name);

  // The form's controls, by the ids of the connection layout.
  CQorvikOutputDeviceConnection* Form() const { return m_form; }
  CLabelWithEllipsis* GetMessageLine() const { return m_message; }

  void ShowMessage(const wxString& text);
  void HideTestControls();
  void EnableNetworkGroup();
  void EnableExportControls(bool enable);
  void DisableExportRows();
  void ShowOptionRows();
  void HideOptionRows();
  // Whether the current layout shows any of the export group.
  bool IsExportGroupShown() const;
  void ShowCredentialsGroup(bool show);
  void ShowIpProtocolRow(bool show);
  void ShowSpeedRow(bool show);
  void ShowDatabaseGroup(bool show);
  void ShowResolutionRow(bool show);
  // Refills a port choice; an empty list leaves the single translated "kNoPortAvailable" entry.
  static void RefillPortChoice(wxChoice* choice, const std::vector<wxString>& names);

  void ShowNetworkLayout(bool show);
  void ShowFileOverNetworkLayout(bool show);
  void ShowFileLayout(bool show);
  void ShowSystemPrinterLayout(bool show);
  void ShowPortLayout(bool show);
  void ShowJDFLayout(bool show);
  void ShowJDFExportLayout(bool show);
  void Relayout();

 private:
  struct Rows {
    bool systemPrinter, network, port, jdf, deviceInfo, exportGroup;
  };
  void ApplyRows(const Rows& rows, bool show);
  void InstallValidators();

  wxScrolledWindow* m_scrolled = nullptr;
  CQorvikOutputDeviceConnection* m_form = nullptr;
  CLabelWithEllipsis* m_message = nullptr;
};
