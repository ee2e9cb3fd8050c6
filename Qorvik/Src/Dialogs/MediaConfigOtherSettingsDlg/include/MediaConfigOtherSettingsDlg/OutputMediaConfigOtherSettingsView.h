/*
 * Splits the page between two classes: the panel creates the controls and lays them out, the view
 * adds the setters and getters through which the presenter fills and reads them. Neither touches
 * the model; the presenter decides what is shown, and a handler pushed onto the view gets the
 * clicks. SetCompressionChoices has to come before SelectCompression, because a text can be
 * selected only once it is in the list.
 */
#pragma once
// The remote file output settings' controls: off, automatic or manual upload, the export
// folder with its chooser, the compression and two switches.
#include <wx/arrstr.h>
#include <wx/panel.h>

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class QorvikOutputMediaConfigOtherSettingsPanel : public wxPanel {
 public:
  QorvikOutputMediaConfigOtherSettingsPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                            const wxSize& size, long style);

 protected:
  wxStaticText* m_title;
  wxRadioButton* m_off;
  wxRadioButton* m_automatic;
  wxRadioButton* m_manual;
  wxStaticText* m_exportLabel;
  wxTextCtrl* m_exportPath;
  // Comes from a control factory and may be null, so it is checked before use, as is
  // m_compression.
  wxWindow* m_choose;
  wxStaticText* m_compressionLabel;
  wxChoice* m_compression;
};

class CQorvikOutputMediaConfigOtherSettingsView : public QorvikOutputMediaConfigOtherSettingsPanel {
 public:
  CQorvikOutputMediaConfigOtherSettingsView(wxWindow* parent, wxWindowID id = wxID_ANY,
                                            const wxPoint& position = wxDefaultPosition,
                                            const wxSize& size = wxDefaultSize,
                                            long style = wxBORDER_NONE | wxTAB_TRAVERSAL);

  // The chooser only while active on a server running on this computer.
  void EnableRemoteControls(bool active, bool localServer);
  void SetCompressionChoices(const wxArrayString& texts);
  void SelectCompression(const wxString& text);
  wxString GetSelectedCompression() const;
  void SetExportPath(const wxString& text);
  wxString GetExportPath() const;
  void TranslateLabels();
  void SetSendLabCorrectionProfile(bool on);
  bool GetSendLabCorrectionProfile() const;
  void SetCreateBeforeProcessing(bool on);
  bool GetCreateBeforeProcessing() const;
  void SelectRemoteOff();
  void SelectRemoteAutomatic();
  void SelectRemoteManual();

 private:
  // These three are looked up by id once the panel has built its children, and stay null when a
  // control is missing.
  wxCheckBox* m_sendProfile;
  wxCheckBox* m_createBefore;
  wxWindow* m_info;
};
