/*
 * Asks the user for login details through a dialog loaded at run time from a shared library.
 * AskLoginDetails works on a copy of the caller's details and hands it to ShowDialog on the GUI
 * thread; ShowDialog gets the dialog from the cached factory, fills it, runs it and reads the
 * entries back. The caller's details change only when the result is Ok. A missing library, a
 * failed creation or a refused GUI call all come back as Unavailable, with the reason logged.
 */
#include "LoginDialog.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "DriverLog.h"
#include "GuiThread.h"
#include "Localization/TranslationDictionary.h"
#include "ModuleFolder.h"
#include "doorlin/IDoorlin.h"

wxString TranslateLoginText(wxString text) { return TranslateKey(text); }

namespace veltrope {
namespace {

using GetDoorlinFn = IDoorlin* (*)(wxWindow*, TranslateCallback);

// The dialog library stays loaded once found: it holds toolkit state that cannot be unmapped.
GetDoorlinFn DoorlinFactory() {
  static std::mutex mutex;
  static GetDoorlinFn factory = nullptr;
  std::lock_guard lock(mutex);
  // Only success is cached, so a failed lookup is tried again on the next call.
  if (factory != nullptr) return factory;
  const std::string path = ModuleFolder() + "libDoorlin.so";
  // RTLD_NOW makes unresolved functions fail here rather than in the middle of a dialog.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    Log(0, "AskLoginDetails(): the login dialog library is not available: " + wxString::FromUTF8(path));
    return nullptr;
  }
  factory = reinterpret_cast<GetDoorlinFn>(::dlsym(handle, "GetDoorlin"));
  if (factory == nullptr) Log(0, "AskLoginDetails(): the login dialog library has no GetDoorlin");
  return factory;
}

LoginDialogResult ShowDialog(CLoginDetails& details, IDoorlin** shown, const wxString& reason) {
  const GetDoorlinFn factory = DoorlinFactory();
  if (factory == nullptr) return LoginDialogResult::Unavailable;
  // Stands in the list of top-level windows while the dialog is up.
  wxFrame* placeholder = new wxFrame(nullptr, wxID_ANY, wxEmptyString);
  IDoorlin* dialog = factory(nullptr, TranslateLoginText);
  if (dialog == nullptr) {
    placeholder->Destroy();
    Log(0, "AskLoginDetails(): the login dialog could not be created");
    return LoginDialogResult::Unavailable;
  }
  if (shown != nullptr) *shown = dialog;
  dialog->SetTexts(TranslateKey("Login"), TranslateKey("Server Name or IP Address"), TranslateKey("kUserName"),
                   TranslateKey("kPassword"), TranslateKey("kOk"), TranslateKey("Cancel"));
  if (!reason.empty()) dialog->SetReason(reason);
  LoginDialogResult result = LoginDialogResult::Cancelled;
  // Any value but 1 counts as Cancelled and leaves details untouched; the entries must be read
  // before Release() below.
  if (dialog->Login(details.GetServer(), details.GetUserName(), details.GetPassword()) == 1) {
    details.SetServer(dialog->GetServer());
    details.SetUserName(dialog->GetUser());
    details.SetPassword(dialog->GetPassword());
    result = LoginDialogResult::Ok;
  }
  dialog->Release();
  if (shown != nullptr) *shown = nullptr;
  placeholder->Destroy();
  return result;
}

}  // namespace

LoginDialogResult AskLoginDetails(CLoginDetails& details, IDoorlin** shown, const wxString& reason) {
  LoginDialogResult result = LoginDialogResult::Unavailable;
  CLoginDetails edited = details;
  // The lambda writes to locals by reference, so RunOnGuiThread must not return true before it has
  // run.
  if (!RunOnGuiThread([&] { result = ShowDialog(edited, shown, reason); })) {
    Log(0, "AskLoginDetails(): no window can be shown; the user cannot be asked");
    return LoginDialogResult::Unavailable;
  }
  if (result == LoginDialogResult::Ok) details = edited;
  return result;
}

void ShowMessage(const wxString& text, const wxString& title) {
  // When no window can be shown the text goes to the log, without the title.
  if (!RunOnGuiThread([&] { wxMessageBox(text, title, wxOK | wxCENTRE); }))
    Log(0, "ShowMessage(): no window can be shown: " + text);
}

}  // namespace veltrope
