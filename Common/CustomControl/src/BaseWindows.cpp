/*
 * Provides the base dialog and panels that the windows are built on, with helpers to create
 * scrolled panels and to ask for a directory. The panel passes wheel turns to its grandparent, so
 * a page scrolls while the pointer is over a nested panel. The background panel paints through a
 * memory bitmap, which also supplies its children with the pixels behind them.
 */
#include "CustomControl/BaseWindows.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dirdlg.h>

#include "CustomControl/PageWheel.h"
#include "HelperClass/WindowHelpers.h"
#include "custom_control/ModalSeam.h"

wxBEGIN_EVENT_TABLE(wxVarnockDialog, wxDialog)
wxEND_EVENT_TABLE()

wxVarnockDialog::wxVarnockDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                 const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, style, name) {
  // The parent is dereferenced, so the dialog cannot be created without one.
  SetFont(parent->GetFont());
}

wxBEGIN_EVENT_TABLE(wxVarnockPanel, wxPanel)
  EVT_MOUSEWHEEL(wxVarnockPanel::OnMouseWheel)
wxEND_EVENT_TABLE()

wxVarnockPanel::wxVarnockPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style, const wxString& name, bool flag)
    : AUTLLabelledT<wxVarnockPanel, wxPanel>(parent, id, position, size, style, name), m_flag(flag) {
  SetLabel("wxVarnockPanel");
}

bool wxVarnockPanel::Enable(bool enable) {
  // Only the children change; the panel's own enabled state stays as it is. The result is true
  // even when nothing changed, unlike the toolkit's Enable.
  for (wxWindow* child : GetChildren()) child->Enable(enable);
  return true;
}

// The property panel that holds this one scrolls the page; it answers the wheel through its
// own event handler, whatever its class.
void wxVarnockPanel::OnMouseWheel(wxMouseEvent& event) {
  wxWindow* const grandParent = GetGrandParent();
  // The event is not skipped here, so without a grandparent the wheel turn has no further effect
  // from this handler.
  if (grandParent) grandParent->GetEventHandler()->ProcessEvent(event);
}

wxVarnockPanelHolder::wxVarnockPanelHolder(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                           const wxSize& size, long style, const wxString& name)
    : AUTLLabelledT<wxVarnockPanelHolder, wxPanel>(parent, id, position, size, style, name) {
  SetLabel(name);
}

bool InitGeneratedPanel(wxScrolledWindow* panel, wxWindow* parent, wxWindowID id, const wxPoint& position,
                        const wxSize& size, long style, const wxString& name) {
  panel->SetTargetWindow(panel);
  // The panel must arrive default-constructed, as its window is made here. The label and the wheel
  // set-up follow even if creation fails; the caller learns of that from the result.
  const bool created = panel->Create(parent, id, position, size, style, name);
  panel->SetLabel(name);
  InstallPageWheel();
  return created;
}

wxString ShowDirectorySelector(const wxString& message, const wxString& defaultPath, long style,
                               const wxPoint& position, wxWindow* parent) {
  wxDirDialog dialog(parent, message, defaultPath, style, position);
  // Cancelling gives an empty string, which callers must tell apart from a chosen path.
  if (ShowModalDialog(dialog) != wxID_OK) return wxString();
  return dialog.GetPath();
}

wxBEGIN_EVENT_TABLE(wxVarnockBackgroundPanel, wxPanel)
  EVT_PAINT(wxVarnockBackgroundPanel::OnPaint)
wxEND_EVENT_TABLE()

wxVarnockBackgroundPanel::wxVarnockBackgroundPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                   const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {}

// A window DC gives no pixels back on this toolkit: the background is drawn into a memory
// bitmap, which is both read for the children and copied to the screen.
void wxVarnockBackgroundPanel::OnPaint(wxPaintEvent&) {
  // Created before the early return below, because a paint handler needs a wxPaintDC even when it
  // draws nothing; on Windows the area would otherwise stay invalid and be painted again and
  // again.
  wxPaintDC screen(this);
  SetBackgroundColour(wxColour(231, 231, 231));
  const wxSize size = GetClientSize();
  // A bitmap without width or height is invalid, and the memory DC could not draw into it.
  if (size.GetWidth() <= 0 || size.GetHeight() <= 0) return;
  wxBitmap buffer(size);
  wxMemoryDC memory(buffer);
  memory.SetBackground(wxBrush(GetBackgroundColour()));
  memory.Clear();
  // Has to follow Clear, since a new bitmap's pixels are undefined until then.
  SetChildrenBackgroundFromDC(memory, this, 0);
  screen.Blit(0, 0, size.GetWidth(), size.GetHeight(), &memory, 0, 0);
}
