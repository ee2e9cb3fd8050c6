/*
 * Shows a white dialog with a centred animation and a message near the top left corner. The
 * constructor builds the children, loads the animation, sizes and centres the dialog and starts
 * playing. A file that can't be loaded is logged and leaves the animation empty, and the dialog
 * works on without it.
 */
#include "CustomControl/WaitDialog.h"

#include <wx/animate.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Quillet/Quillet.h"
#include "custom_control/ModalSeam.h"

// No entries of its own: the dialog base's table answers.
wxBEGIN_EVENT_TABLE(CIndefiniteMessageDlg, wxDialogBase)
wxEND_EVENT_TABLE()

CIndefiniteMessageDlg::CIndefiniteMessageDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxString& animationFile, const wxPoint& position,
                                             const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name),
      m_animation(new wxAnimationCtrl(this, wxID_ANY, wxNullAnimation, wxDefaultPosition, wxDefaultSize,
                                      wxBORDER_NONE)),
      m_message(new wxStaticText(this, wxID_ANY, wxEmptyString)) {
  // The message is in no sizer, so Layout leaves it at this place.
  m_message->Move(10, 10);
  auto* const column = new wxBoxSizer(wxVERTICAL);
  column->AddStretchSpacer();
  column->Add(m_animation, 0, wxALIGN_CENTER);
  column->AddStretchSpacer();
  auto* const row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(column, 1, wxEXPAND);
  SetSizer(row);
  SetBackgroundStyle(wxBG_STYLE_COLOUR);
  // Needs m_animation to exist, since the override below colours that control too.
  SetBackgroundColour(*wxWHITE);
  SetAnimationFile(animationFile);
  const wxRect display = wxGetClientDisplayRect();
  // Replaces the size passed in: a 1920 x 1040 display area gives 480 x 260. Centring has to
  // follow, as it depends on the final size.
  SetSize(display.width / 4, display.height / 4);
  Layout();
  Centre(wxBOTH);
  m_animation->Play();
}

void CIndefiniteMessageDlg::SetMessage(const wxString& text) { m_message->SetLabel(text); }

void CIndefiniteMessageDlg::SetAnimationFile(const wxString& path) {
  if (!wxFileName::FileExists(path)) {
    // The full path is worked out for the log alone; it shows which folder a relative path was
    // resolved against.
    wxFileName full(path);
    full.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    QLOG(1, "CIndefiniteMessageDlg::SetAnimationFile AnimationFile %s doesn't exit",
         static_cast<const char*>(full.GetFullPath().utf8_str()));
  }
  wxAnimation animation;
  if (!wxFileName::FileExists(path) || !animation.LoadFile(path, wxANIMATION_TYPE_ANY)) {
    QLOG(1, "CIndefiniteMessageDlg::SetAnimationFile Error in AnimationFile %s loading.",
         static_cast<const char*>(path.utf8_str()));
    animation = wxAnimation();
  }
  m_animation->SetAnimation(animation);
}

bool CIndefiniteMessageDlg::SetBackgroundColour(const wxColour& colour) {
  m_animation->SetBackgroundColour(colour);
  return wxDialog::SetBackgroundColour(colour);
}

int CIndefiniteMessageDlg::ShowModal() { return ShowModalDialog(*this); }
