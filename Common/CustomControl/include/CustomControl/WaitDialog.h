#pragma once
// The wait dialog: a white dialog playing an animation beside a short message while a long
// server operation runs; its owner ends it.
#include <wx/dialog.h>

class wxAnimationCtrl;
class wxStaticText;

class CIndefiniteMessageDlg : public wxDialog {
 public:
  CIndefiniteMessageDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& animationFile,
                        const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE, const wxString& name = wxASCII_STR(wxDialogNameStr));

  virtual void SetMessage(const wxString& text);
  // Logs a missing or unreadable file and shows an empty animation then.
  virtual void SetAnimationFile(const wxString& path);
  bool SetBackgroundColour(const wxColour& colour) override;
  int ShowModal() override;

  wxAnimationCtrl* GetAnimationCtrl() const { return m_animation; }
  wxStaticText* GetMessageLabel() const { return m_message; }

 private:
  wxAnimationCtrl* m_animation;
  wxStaticText* m_message;

  wxDECLARE_EVENT_TABLE();
};
