#include "PondrelDlg.h"

#include <exception>

#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "TextLogger/TextLogger.h"

namespace pondrel {
namespace {

wxPoint at(wxWindow* w, int x, int y) { return wxDLG_UNIT(w, wxPoint(x, y)); }
wxSize size(wxWindow* w, int cx, int cy) { return wxDLG_UNIT(w, wxSize(cx, cy)); }

// Where a control's text needs more room than its template gives, its best size wins, and the
// dialog grows to keep the template's margin around it.
void GrowToBestSizes(wxDialog& dialog) {
  const wxSize margin = size(&dialog, 7, 7);
  wxSize client = dialog.GetClientSize();
  for (wxWindow* child : dialog.GetChildren()) {
    wxSize fitted = child->GetSize();
    fitted.IncTo(child->GetBestSize());
    child->SetSize(fitted);
    client.IncTo(wxSize(child->GetRect().GetRight() + 1 + margin.x, child->GetRect().GetBottom() + 1 + margin.y));
  }
  dialog.SetClientSize(client);
}

// The template's status line and the margin the dialog keeps around its controls.
constexpr int kStatusLeft = 17, kStatusTop = 56, kStatusWidth = 205, kStatusHeight = 8, kMargin = 7;

}  // namespace

std::wstring DescribeCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    return wxString::FromUTF8(error.what()).ToStdWstring();
  } catch (...) {
    return L"an unknown error";
  }
}

PondrelDlg::PondrelDlg(std::unique_ptr<PondrelController> controller, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, kDriverName, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX),
      controller_(std::move(controller)) {
  SetClientSize(size(this, 237, 85));
  install_ = new wxButton(this, kIdInstall, "Install printer", at(this, 137, 31), size(this, 64, 16));
  new wxButton(this, kIdExit, "Exit", at(this, 38, 31), size(this, 27, 16));
  name_ = new wxTextCtrl(this, kIdPrinterName, controller_->PrinterName(), at(this, 101, 10), size(this, 100, 14));
  // A name longer than the field would show its end, where the toolkit leaves the cursor.
  name_->SetInsertionPoint(0);
  new wxStaticText(this, wxID_ANY, "Printer name:", at(this, 38, 13), size(this, 44, 8));
  status_ = new wxStaticText(this, kIdStatus, "", at(this, kStatusLeft, kStatusTop),
                             size(this, kStatusWidth, kStatusHeight), wxST_NO_AUTORESIZE);
  new wxButton(this, kIdCleanup, "Cleanup", at(this, 69, 31), size(this, 64, 16));
  // What became of the printer's CUPS queue, which the status line's last text does not say.
  cupsLine_ = new wxStaticText(this, kIdCupsLine, "", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
  FitNameField();
  LayOutLines();
  install_->SetDefault();
  // Escape is Exit, as the close box is.
  SetEscapeId(kIdExit);
  // The first control of the tab order opens with the focus, as on the system this was
  // designed for; the toolkit would give it to the top row's field, scrolled to its end.
  install_->SetFocus();
  SetIcon(wxArtProvider::GetIcon(wxART_PRINT, wxART_FRAME_ICON));

  Bind(wxEVT_BUTTON, &PondrelDlg::OnBnClickedOk, this, kIdInstall);
  Bind(wxEVT_BUTTON, &PondrelDlg::OnBnClickedOk2, this, kIdCleanup);
  Bind(wxEVT_BUTTON, &PondrelDlg::OnExit, this, kIdExit);
  Bind(wxEVT_TEXT, &PondrelDlg::OnEnChangeEdit2, this, kIdPrinterName);
  Bind(wxEVT_CONTEXT_MENU, &PondrelDlg::OnContextMenu, this);
  Bind(wxEVT_MENU, &PondrelDlg::OnAbout, this, kIdAbout);
  controller_->Attach(this);
}

std::wstring PondrelDlg::ReadPrinterName() { return name_->GetValue().ToStdWstring(); }

bool PondrelDlg::WriteControls(const std::wstring& printerName, const std::wstring& status) {
  // ChangeValue: writing the member back must not count as the user's change.
  if (name_->GetValue().ToStdWstring() != printerName) {
    name_->ChangeValue(printerName);
    name_->SetInsertionPoint(0);
    name_->SetToolTip(name_->GetValue());
  }
  ShowStatus(status);
  // The set-up library blocks this thread: repaint the status line now.
  Update();
  return true;
}

// The field is as wide as the name it opens with; a longer name shows whole in its tooltip.
void PondrelDlg::FitNameField() {
  const wxString name = name_->GetValue();
  wxSize fitted = name_->GetSize();
  // With room for the cursor after the last letter.
  const int text = name_->GetTextExtent(name).x + name_->GetCharWidth();
  fitted.IncTo(wxSize(name_->GetSizeFromTextSize(text).x, 0));
  name_->SetSize(fitted);
  name_->SetToolTip(name);
  wxSize client = GetClientSize();
  client.IncTo(wxSize(name_->GetRect().GetRight() + 1 + size(this, kMargin, kMargin).x, 0));
  SetClientSize(client);
}

// The status line and the CUPS line below it wrap inside the dialog's width, and the dialog grows
// to show all their lines: the library's texts are told whole.
void PondrelDlg::ShowStatus(const wxString& status) {
  statusText_ = status;
  LayOutLines();
}

void PondrelDlg::LayOutLines() {
  const wxPoint origin = at(this, kStatusLeft, kStatusTop);
  const int width = GetClientSize().x - 2 * origin.x;
  const auto place = [&](wxStaticText* line, const wxString& text, int top) {
    line->SetLabel(text);
    line->Wrap(width);
    // A line that does not resize itself keeps its first best size.
    line->InvalidateBestSize();
    wxSize shown(width, line->GetBestSize().y);
    shown.IncTo(size(this, kStatusWidth, kStatusHeight));
    line->SetSize(wxRect(wxPoint(origin.x, top), shown));
    return line->GetRect().GetBottom() + 1;
  };
  const int statusBottom = place(status_, statusText_, origin.y);
  const int bottom = place(cupsLine_, cupsText_, statusBottom + size(this, 0, 2).y);
  wxSize client = GetClientSize();
  client.IncTo(wxSize(0, bottom + size(this, kMargin, kMargin).y));
  if (client != GetClientSize()) SetClientSize(client);
}

void PondrelDlg::SetInstallCaption(const std::wstring& caption) { install_->SetLabel(caption); }

void PondrelDlg::WriteCupsLine(const std::wstring& line) {
  cupsText_ = line;
  LayOutLines();
  cupsLine_->Update();
}

// Called inside a handler's catch: the user and the log are told, and the program's exit code
// says the last action failed.
void PondrelDlg::ShowFailure(const std::wstring& what) {
  const std::wstring text = what + L" failed: " + DescribeCurrentException();
  controller_->Failed(text);
  wxMessageDialog message(this, text, kDriverName, wxOK | wxICON_ERROR);
  message.ShowModal();
}

void PondrelDlg::OnBnClickedOk(wxCommandEvent&) {
  try {
    controller_->OnInstall();
  } catch (...) {
    ShowFailure(L"Installing the printer");
  }
}

void PondrelDlg::OnBnClickedOk2(wxCommandEvent&) {
  try {
    controller_->OnCleanup();
  } catch (...) {
    ShowFailure(L"Removing the installation");
  }
}

void PondrelDlg::OnExit(wxCommandEvent&) {
  if (IsModal()) {
    EndModal(wxID_CANCEL);
  } else {
    Close();
  }
}

void PondrelDlg::OnEnChangeEdit2(wxCommandEvent&) {
  try {
    name_->SetToolTip(name_->GetValue());
    controller_->OnNameChanged();
  } catch (...) {
    ShowFailure(L"Reading the printer name");
  }
}

// This desktop has no system menu on dialogs: the about item sits in the dialog's context menu.
void PondrelDlg::OnContextMenu(wxContextMenuEvent&) {
  wxMenu menu;
  menu.Append(kIdAbout, "&About Pondrel...");
  PopupMenu(&menu);
}

void PondrelDlg::OnAbout(wxCommandEvent&) {
  AboutDlg about(this);
  about.ShowModal();
}

AboutDlg::AboutDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "About Zantrel Tarvo Vururazir Driver Installer", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX) {
  SetClientSize(wxDLG_UNIT(this, wxSize(179, 64)));
  new wxStaticText(this, wxID_ANY, "Zantrel Tarvo Vururazir Driver Version 1.0", at(this, 27, 12), size(this, 119, 8));
  new wxStaticText(this, wxID_ANY, "Printer installer", at(this, 45, 26), size(this, 90, 8));
  auto* ok = new wxButton(this, wxID_OK, "OK", at(this, 122, 43), size(this, 50, 14));
  ok->SetDefault();
  GrowToBestSizes(*this);
}

}  // namespace pondrel
