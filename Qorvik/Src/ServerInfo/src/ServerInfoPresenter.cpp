/*
 * Connects the server information page to the model. The subscriber sits in the view's event chain
 * and forwards control events to the presenter, which copies the changed value from the view to
 * the model or fills the view from it. Edits collect in the system tickets, where OK sends them to
 * the server and Cancel drops them and reloads the controls. The JDF status also changes from
 * outside, through a key subscription. Monitor profiles are accepted after a check of the file
 * header.
 */
#include "ServerInfo/ServerInfoPresenter.h"

#include <cstring>
#include <fstream>

#include <wx/filename.h>
#include <wx/hyperlink.h>

#include "Adapter/SaveAdapter.h"
#include "Adapter/ServerInfoAdapter.h"
#include "Adapter/ToUpperLocaleAware.h"
#include "Dialogs/InfoPopup.h"
#include "Dialogs/ServerFailurePopup.h"
#include "Event/ViewEvents.h"
#include "Localization/TranslationDictionary.h"
#include "Quillet/Quillet.h"
#include "Model/IModel.h"
#include "ServerInfo/FileChoosers.h"
#include "ServerInfo/ServerInfo.h"

namespace {

// The null entry closes the list. The first entry is also used for the separate state
// subscription, so both watch the same key.
const char* const kJDFKeys[] = {"JDF/Enabled", nullptr};

// The view edits the system tickets; another window's pending changes are not its to send or drop.
CSaveAdapter SystemChanges() { return CSaveAdapter(CServerInfoAdapter::SystemTickets()); }

struct JDFText {
  const char* status;
  const char* action;
};
// Indexed by the state number from the model. State 0 shows "Stopped" with a "Start" button, and
// state 3 shows "Started" with "Stop". Reordering the entries would change the meaning of the
// numbers.
constexpr JDFText kJDFTexts[] = {{"Stopped", "Start"}, {"Stopping", "Stop"}, {"Starting", "Start"}, {"Started", "Stop"}};

// Gives the short form for the profile field, "c.icc" for "a/b/c.icc"; FullPathOf supplies the
// long one for the tooltip and for opening the file.
wxString FileNameOf(const wxString& path) { return wxFileName(path).GetFullName(); }
wxString FullPathOf(const wxString& path) { return wxFileName(path).GetFullPath(); }

}  // namespace

// The ids must agree with those the view gives its controls. 5100 and 5101 are the values of
// wxID_OK and wxID_CANCEL; they appear twice, once to enable the buttons and once for the clicks.
// Both radio buttons share one handler.
wxBEGIN_EVENT_TABLE(CServerInfoSubscriber, CSubscriber)
  EVT_HYPERLINK(1001, CServerInfoSubscriber::OnResetRTLNumber)
  EVT_CHOICE(1003, CServerInfoSubscriber::OnPostScriptEnginesChanged)
  EVT_CHOICE(1005, CServerInfoSubscriber::OnPDFEnginesChanged)
  EVT_CHECKBOX(1007, CServerInfoSubscriber::OnPantonePlusChanged)
  EVT_BUTTON(1009, CServerInfoSubscriber::OnJDFStartStop)
  EVT_CHECKBOX(1011, CServerInfoSubscriber::OnUpdateNotificationChanged)
  EVT_CHECKBOX(1017, CServerInfoSubscriber::OnFastRipChanged)
  EVT_CHECKBOX(1019, CServerInfoSubscriber::OnFaceDetectionChanged)
  EVT_CHECKBOX(1020, CServerInfoSubscriber::OnPrintPreviewChanged)
  EVT_CHECKBOX(1018, CServerInfoSubscriber::OnColorVerifierChanged)
  EVT_UPDATE_UI(5100, CServerInfoSubscriber::OnUpdateApplyCancel)
  EVT_UPDATE_UI(5101, CServerInfoSubscriber::OnUpdateApplyCancel)
  EVT_BUTTON(5100, CServerInfoSubscriber::OnApplyChanges)
  EVT_BUTTON(5101, CServerInfoSubscriber::OnCancelChanges)
  EVT_BUTTON(1012, CServerInfoSubscriber::OnReservedButton)
  EVT_CHOICE(1016, CServerInfoSubscriber::OnPreviewQualityChanged)
  EVT_TEXT(1015, CServerInfoSubscriber::OnPreviewResolutionChanged)
  EVT_RADIOBUTTON(1013, CServerInfoSubscriber::OnPreviewModeChanged)
  EVT_RADIOBUTTON(1014, CServerInfoSubscriber::OnPreviewModeChanged)
  EVT_SELECT_FILE_ID(1021, CServerInfoSubscriber::OnMonitorProfileSelected)
wxEND_EVENT_TABLE()

CServerInfoSubscriber::CServerInfoSubscriber(CServerInfoPresenter* presenter) : m_presenter(presenter) {
  SubscribeToKeys(kJDFKeys);
  m_jdfState.ticketType = 0;
  m_jdfState.ticketId = 0;
  m_jdfState.keys = {kJDFKeys[0]};
  // The keys are requested just when the subscription has succeeded.
  if (m_jdfState.Subscribe(TicketKeySubscriptionID(1))) m_jdfState.SendKeys();
}
// Undoes both subscriptions made in the constructor, so that no notification is directed at a
// destroyed subscriber.
CServerInfoSubscriber::~CServerInfoSubscriber() {
  m_jdfState.Unsubscribe();
  UnsubscribeFromKeys(kJDFKeys);
}

// This is how the JDF text follows the server: a notification for the key makes the presenter read
// the state again. Other keys are ignored here.
void CServerInfoSubscriber::OnUpdateEvt(const UpdateViewEvent* event) {
  if (IsNotificationForKey(event, "JDF/Enabled")) m_presenter->UpdateJDFStatus();
}
void CServerInfoSubscriber::OnResetRTLNumber(wxHyperlinkEvent&) { m_presenter->OnResetRTLNumber(); }
void CServerInfoSubscriber::OnPostScriptEnginesChanged(wxCommandEvent&) { m_presenter->OnPostScriptEnginesChanged(); }
void CServerInfoSubscriber::OnPDFEnginesChanged(wxCommandEvent&) { m_presenter->OnPDFEnginesChanged(); }
void CServerInfoSubscriber::OnPantonePlusChanged(wxCommandEvent&) { m_presenter->OnPantonePlusChanged(); }
void CServerInfoSubscriber::OnJDFStartStop(wxCommandEvent&) { m_presenter->OnJDFStartStop(); }
void CServerInfoSubscriber::OnUpdateNotificationChanged(wxCommandEvent&) {
  m_presenter->OnUpdateNotificationChanged();
}
void CServerInfoSubscriber::OnFastRipChanged(wxCommandEvent&) { m_presenter->OnFastRipChanged(); }
void CServerInfoSubscriber::OnFaceDetectionChanged(wxCommandEvent&) { m_presenter->OnFaceDetectionChanged(); }
void CServerInfoSubscriber::OnPrintPreviewChanged(wxCommandEvent&) { m_presenter->OnPrintPreviewChanged(); }
void CServerInfoSubscriber::OnColorVerifierChanged(wxCommandEvent&) { m_presenter->OnColorVerifierChanged(); }
// wxWidgets sends this event repeatedly while the program is idle, so OK and Cancel turn on and
// off with the pending changes and no handler has to switch them. The query should therefore stay
// cheap.
void CServerInfoSubscriber::OnUpdateApplyCancel(wxUpdateUIEvent& event) {
  event.Enable(m_presenter->HasPendingChanges());
}
void CServerInfoSubscriber::OnApplyChanges(wxCommandEvent&) { m_presenter->OnApplyChanges(); }
void CServerInfoSubscriber::OnCancelChanges(wxCommandEvent&) { m_presenter->OnCancelChanges(); }
void CServerInfoSubscriber::OnReservedButton(wxCommandEvent&) { m_presenter->OnReservedButton(); }
void CServerInfoSubscriber::OnPreviewQualityChanged(wxCommandEvent&) { m_presenter->OnPreviewQualityChanged(); }
void CServerInfoSubscriber::OnPreviewResolutionChanged(wxCommandEvent&) {
  m_presenter->OnPreviewResolutionChanged();
}
void CServerInfoSubscriber::OnPreviewModeChanged(wxCommandEvent&) { m_presenter->OnPreviewModeChanged(); }
void CServerInfoSubscriber::OnMonitorProfileSelected(CSelectFileEvent&) { m_presenter->OnMonitorProfileSelected(); }

CServerInfoPresenter::CServerInfoPresenter(CServerInfo* view, IModel* model)
    : m_view(view), m_model(model), m_subscriber(std::make_unique<CServerInfoSubscriber>(this)),
      m_editing(CServerInfoAdapter::SystemTickets(), view) {
  // From here on, events from the page's controls reach the subscriber before the page itself. The
  // constructor fills nothing; that waits for Activate.
  m_view->PushEventHandler(m_subscriber.get());
}

// Unhooks the subscriber without deleting it, while the view is still alive; the unique_ptr
// destroys it after this body has run.
CServerInfoPresenter::~CServerInfoPresenter() { m_view->RemoveEventHandler(m_subscriber.get()); }

// First fill of the page, called once the controls exist.
void CServerInfoPresenter::Activate() {
  std::vector<int> postScript;
  std::vector<int> pdf;
  m_model->GetCpsiInstanceChoices(postScript);
  m_model->GetAPPEInstanceChoices(pdf);
  // Must come before ShowModelValues, which selects an engine count among these entries.
  m_view->FillEngineChoices(postScript, pdf);
  m_view->SetColorVerifier(m_model->IsColorVerifierUsed());
  m_view->SetFastRip(m_model->GetUpdlActive());
  m_view->SetFaceDetection(m_model->GetFaceDetectionActive());
  UpdateServerFigures();
  // Other pages' pending changes stay: only Cancel drops them.
  ShowModelValues();
}

// Joins three parallel lists by index, one entry per disk name. A space list that is too short
// counts as 0 for the remaining disks, so the indexing stays within range.
void CServerInfoPresenter::UpdateServerFigures() {
  std::vector<wxString> names;
  std::vector<int64_t> installed;
  std::vector<int64_t> available;
  m_model->GetInstalledHDNames(names);
  m_model->GetInstalledHDSpace(installed);
  m_model->GetAvailableHDSpace(available);
  std::vector<wxString> disks;
  for (size_t i = 0; i < names.size(); ++i) {
    const long long total = i < installed.size() ? installed[i] : 0;
    const long long free = i < available.size() ? available[i] : 0;
    // Free space comes before the total in the text: 2000 available of 5000 installed on "D:"
    // reads "D: 2000 MB free of 5000 MB" when untranslated. A translation must keep the
    // placeholders in this order.
    disks.push_back(wxString::Format(TranslateKey("%s %lld MB free of %lld MB"), names[i], free, total));
  }
  // The casts make the arguments match %lld whatever integer type the model returns.
  const wxString memory = wxString::Format(TranslateKey("%lld MB free of %lld MB"),
                                           static_cast<long long>(m_model->GetAvailableMemory()),
                                           static_cast<long long>(m_model->GetInstalledMemory()));
  m_view->SetServerFigures(m_model->GetServerName(), m_model->GetServerVersion(), memory, disks);
}

void CServerInfoPresenter::OnResetRTLNumber() {
  CInfoPopup question(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("kInformation")), wxEmptyString,
                      TranslateKey("Are you sure you want to reset Unique RTL number?"), TranslateKey("Cancel"),
                      TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "CInfoPopup");
  // Cancelling or closing the question leaves the number as it is; the reset goes ahead on OK
  // alone.
  if (question.ShowModal() != kPopupOk) return;
  QLOG(4, "CServerInfoPresenter::OnResetRTLNumber():: Resetting RTL Numbers");
  m_model->ResetRTLNumber();
}

// The request is stored first, because the warning asks the model whether a change is now pending.
// Going back to an earlier count can thus clear the icon too, if the model no longer reports a
// change.
void CServerInfoPresenter::OnPostScriptEnginesChanged() {
  m_model->SetRequestedCpsiInstances(m_view->GetSelectedPostScriptEngines());
  UpdatePostScriptEnginesWarning();
}
void CServerInfoPresenter::OnPDFEnginesChanged() {
  m_model->SetRequestedAPPEInstances(m_view->GetSelectedPDFEngines());
  UpdatePDFEnginesWarning();
}
void CServerInfoPresenter::OnPantonePlusChanged() { m_model->SetPantonePlusTableUsed(m_view->GetPantonePlus()); }
// Does not touch the status text or the button; they change when a notification for the key
// arrives.
void CServerInfoPresenter::OnJDFStartStop() { m_model->ToggleJDFCommunication(); }
void CServerInfoPresenter::OnUpdateNotificationChanged() {
  m_model->SetUpdateNotificationStatus(m_view->GetUpdateNotification());
}
void CServerInfoPresenter::OnFastRipChanged() { m_model->SetUpdlActive(m_view->GetFastRip()); }
void CServerInfoPresenter::OnFaceDetectionChanged() { m_model->SetFaceDetectionActive(m_view->GetFaceDetection()); }
void CServerInfoPresenter::OnPrintPreviewChanged() { m_model->SetPrintPreviewActive(m_view->GetPrintPreview()); }
void CServerInfoPresenter::OnColorVerifierChanged() { m_model->SetColorVerifierUsed(m_view->GetColorVerifier()); }
// Asks about the system tickets, the same set that OnApplyChanges sends and OnCancelChanges drops,
// so the buttons are enabled exactly when these have something to act on.
bool CServerInfoPresenter::HasPendingChanges() { return SystemChanges().HasChanges(); }
// The system keys are the server's; what it did not take stays pending, and the user is told.
void CServerInfoPresenter::OnApplyChanges() {
  if (SystemChanges().AcceptChangesOnServer() != 0) ShowNotSavedMessage();
}
void CServerInfoPresenter::OnReservedButton() { m_model->ReservedNoOp(); }
void CServerInfoPresenter::OnPreviewQualityChanged() {
  m_model->SetPreviewQuality(m_view->GetSelectedPreviewQuality());
}
// Runs on text events, so typing updates the model as well as the arrows do. The view supplies a
// whole number, which the model takes as a double.
void CServerInfoPresenter::OnPreviewResolutionChanged() {
  m_model->SetPreviewResolution(static_cast<double>(m_view->GetPreviewResolution()));
}

// The order matters: the controls are refilled from the model once the pending values are gone,
// otherwise they would show the discarded edits again.
void CServerInfoPresenter::OnCancelChanges() {
  SystemChanges().DiscardChanges();
  ShowModelValues();
}

// Shared by the first display and by Cancel, so it must be safe to repeat. It copies from the
// model to the view and writes nothing back.
void CServerInfoPresenter::ShowModelValues() {
  m_view->SelectPostScriptEngines(m_model->GetRequestedCpsiInstances());
  UpdatePostScriptEnginesWarning();
  m_view->SelectPDFEngines(m_model->GetRequestedAPPEInstances());
  UpdatePDFEnginesWarning();
  m_view->SetPantonePlus(m_model->IsPantonePlusTableUsed());
  UpdateJDFStatus();
  m_view->SetUpdateNotification(m_model->GetUpdateNotificationStatus());
  // The entries have to be there before SelectPreviewQuality further down can pick one of them.
  FillPreviewQualityChoice();
  // The model's flag has the opposite sense to the view's: true in the model means by quality, so
  // it is inverted here and again in OnPreviewModeChanged.
  m_view->SetPreviewMode(!m_model->GetPreviewMode());
  // Truncated toward zero: 150.9 shows 150.
  m_view->SetPreviewResolution(static_cast<int>(m_model->GetPreviewResolution()));
  m_view->SelectPreviewQuality(m_model->GetPreviewQuality());
  UpdateMonitorProfile();
  m_view->SetPrintPreviewValue(m_model->GetPrintPreviewActive());
  // True is a request; the view still hides the option where the feature is not supported.
  m_view->ShowPrintPreviewOption(true);
}

// Show and hide take the same path, so a call after an edit, or after Cancel, brings the icon in
// line with the model.
void CServerInfoPresenter::UpdatePostScriptEnginesWarning() {
  m_view->ShowPostScriptRestartIcon(m_model->IsCpsiInstanceChangePending(),
                                    TranslateKey("Please restart server to apply changes."));
}
void CServerInfoPresenter::UpdatePDFEnginesWarning() {
  m_view->ShowPDFRestartIcon(m_model->IsAPPEInstanceChangePending(),
                             TranslateKey("Please restart server to apply changes."));
}

void CServerInfoPresenter::UpdateJDFStatus() {
  const int state = m_model->GetJDFEnabled();
  // A state outside 0 to 3 would index past the table, so it blanks both the status and the button
  // text.
  if (state < 0 || state >= static_cast<int>(std::size(kJDFTexts))) {
    m_view->SetJDFStatus(wxEmptyString, wxEmptyString);
    return;
  }
  m_view->SetJDFStatus(TranslateKey(kJDFTexts[state].status), TranslateKey(kJDFTexts[state].action));
}

void CServerInfoPresenter::FillPreviewQualityChoice() {
  std::vector<wxString> texts;
  std::vector<int> values;
  m_model->GetPreviewQualityChoices(texts, values);
  m_view->FillPreviewQualityChoice(texts, values);
}

// Serves both radio buttons and reads the resulting state, so it does not matter which of them
// sent the event, and handling two events for one click gives the same result.
void CServerInfoPresenter::OnPreviewModeChanged() {
  const bool byResolution = m_view->IsPreviewByResolution();
  m_view->EnablePreviewControls(byResolution);
  // Inverted for the model: choosing "By resolution" stores false.
  m_model->SetPreviewMode(!byResolution);
}

// The profile header names its colour space at byte 16 and carries the signature "acsp" at 36.
bool CServerInfoPresenter::IsRGBProfile(const wxString& path) {
  // Binary mode keeps the byte offsets exact on platforms that translate line ends in text mode.
  std::ifstream file(path.utf8_string(), std::ios::binary);
  // 40 bytes are just enough, as the last field checked covers bytes 36 to 39.
  char header[40] = {};
  // Fails for a file that cannot be opened and for one shorter than 40 bytes, so neither counts as
  // a profile.
  if (!file.read(header, sizeof header)) return false;
  // The space in "RGB " is part of the four-byte field. A profile for another colour space fails
  // the first comparison, and a file that merely has those bytes at 16 fails the second.
  return std::memcmp(header + 16, "RGB ", 4) == 0 && std::memcmp(header + 36, "acsp", 4) == 0;
}

void CServerInfoPresenter::UpdateMonitorProfile() {
  const wxString profile = m_model->GetMonitorProfile();
  const wxString full = FullPathOf(profile);
  // Returns without a message and without touching the view. The error dialog is kept for a file
  // the user has just picked.
  if (!IsRGBProfile(full)) return;
  m_view->SetMonitorProfilePath(full);
  m_view->SetMonitorProfileName(FileNameOf(profile));
}

// Either stores the chosen file or restores the previous one in the view; the model is changed
// only after the header check has passed.
void CServerInfoPresenter::OnMonitorProfileSelected() {
  const wxString chosen = m_view->GetMonitorProfilePath();
  const wxString full = FullPathOf(chosen);
  if (IsRGBProfile(full)) {
    // The model keeps the path as the view returned it, while the expanded form is used for the
    // check and the tooltip.
    m_model->SetMonitorProfile(chosen);
    m_view->SetMonitorProfilePath(full);
    m_view->SetMonitorProfileName(FileNameOf(chosen));
    return;
  }
  // The model still holds the earlier profile, since nothing was stored. The view is put back
  // before the modal error opens, so the rejected name is not left showing behind it.
  const wxString kept = m_model->GetMonitorProfile();
  m_view->SetMonitorProfilePath(FullPathOf(kept));
  m_view->SetMonitorProfileName(FileNameOf(kept));
  ShowMonitorProfileError();
}

void CServerInfoPresenter::ShowNotSavedMessage() { ShowServerFailure(m_view, "kWarning", true); }

// Modal, so the handler that called it resumes after the user has closed the message.
void CServerInfoPresenter::ShowMonitorProfileError() {
  CMessagePopup warning(m_view, wxID_ANY, ToUpperLocaleAware(TranslateKey("kWarning")), TranslateKey(""),
                        TranslateKey("K_monitorprofileError"), TranslateKey("kOk"), wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE, "CMessagePopup");
  warning.ShowModal();
}
