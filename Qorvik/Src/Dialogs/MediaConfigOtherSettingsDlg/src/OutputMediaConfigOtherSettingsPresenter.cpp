/*
 * Keeps the view and the workflow's remote output settings in the model in step. InitalizeView
 * saves the pending changes, fills the view and then connects the event handler; after that each
 * control event copies its setting into the model and sets m_modified. RestoreInitialValues uses
 * that flag and the saved state to undo everything at once. The view must outlive the presenter,
 * which holds a plain pointer to it.
 */
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsPresenter.h"

#include <wx/arrstr.h>
#include <wx/filename.h>

#include "Adapter/TicketTypes.h"
#include "CustomControl/BaseWindows.h"
#include "HelperClass/TextHelpers.h"
#include "Localization/TranslationDictionary.h"
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsSubscriber.h"
#include "MediaConfigOtherSettingsDlg/OutputMediaConfigOtherSettingsView.h"
#include "Model/IModel.h"

namespace {

constexpr int kOff = 1001;
constexpr int kAutomatic = 1002;
constexpr int kManual = 1003;

// The folder as the text box shows it: backslashes, the middle folders left out.
wxString ShownFolder(const wxString& folder) {
  // The name is split by Windows path rules: C:/Out/Jobs.v2 has the extension v2 and gives true,
  // C:/Out/Jobs gives false.
  const bool hasExtension = !wxFileName(folder, wxPATH_WIN).GetExt().empty();
  return ConvertSlashesToBackslashes(ShortenPath(folder, hasExtension));
}

}  // namespace

CQorvikOutputMediaConfigOtherSettingsPresenter::CQorvikOutputMediaConfigOtherSettingsPresenter(
    IModel* model, CQorvikOutputMediaConfigOtherSettingsView* view, int ticketId)
    : m_model(model), m_view(view), m_ticketId(ticketId) {}

CQorvikOutputMediaConfigOtherSettingsPresenter::~CQorvikOutputMediaConfigOtherSettingsPresenter() {
  // The handler is about to be freed with m_subscriber, so the view must not keep it in its chain.
  // RemoveEventHandler unlinks it without deleting it. If InitalizeView never ran, there is
  // nothing to remove.
  if (m_subscriber) m_view->RemoveEventHandler(m_subscriber.get());
}

void CQorvikOutputMediaConfigOtherSettingsPresenter::InitalizeView(int ticketType, int ticketId) {
  m_ticketType = ticketType;
  m_ticketId = ticketId;
  m_modified = false;
  m_exportFolder.clear();
  // Saved before any control can write to the model, so that Cancel has the opening state to
  // return to.
  m_opened = GetTicketUpdateList()->SaveTicketState(TT_WORKFLOW, m_ticketId);
  wxArrayString names;
  m_view->SetCompressionChoices(m_model->GetWorkflowRemoteCompressionTypeNames(names, m_ticketId));
  m_view->TranslateLabels();
  updateSettings();
  // Connected after the fill, and only once: a second InitalizeView call refills the view but must
  // not push the same handler again.
  if (!m_subscriber) {
    m_subscriber = std::make_unique<CQorvikOutputMediaConfigOtherSettingsSubscriber>(this);
    m_view->PushEventHandler(m_subscriber.get());
  }
}

void CQorvikOutputMediaConfigOtherSettingsPresenter::updateSettings() {
  const bool active = m_model->GetWorkflowRemoteActive(m_ticketId);
  m_view->EnableRemoteControls(active, m_model->IsLocalServer());

  m_exportFolder = m_model->GetWorkflowRemoteOutFolder(m_ticketId);
  wxString shown;
  if (!m_model->IsLocalServer()) shown << "\\\\" << m_model->GetServerConnectionName() << "\\";
  shown << ShownFolder(m_exportFolder);
  m_view->SetExportPath(shown);

  // Only the value 1 ticks the box; any other reads as off.
  const bool sendProfile = m_model->GetWorkflowRemoteSendLabCorrectionProfile(m_ticketId) == 1;
  m_view->SetSendLabCorrectionProfile(sendProfile);

  const bool createBefore = m_model->GetWorkflowRemoteCreateBeforeProcessing(m_ticketId) == 1;
  m_view->SetCreateBeforeProcessing(createBefore);

  const wxString compression = m_model->GetWorkflowRemoteCompressionType(m_ticketId);
  // A type that is not in the list leaves the selection as it was, which after
  // SetCompressionChoices is the first entry.
  m_view->SelectCompression(compression);

  const bool automatic = m_model->GetWorkflowRemoteAutoUpload(m_ticketId);
  // Inactive wins: a workflow with automatic upload set but remote output switched off shows Off.
  if (!active) m_view->SelectRemoteOff();
  else if (automatic) m_view->SelectRemoteAutomatic();
  else m_view->SelectRemoteManual();
}

void CQorvikOutputMediaConfigOtherSettingsPresenter::RestoreInitialValues() {
  if (m_modified) GetTicketUpdateList()->RestoreTicketState(m_opened);
}

void CQorvikOutputMediaConfigOtherSettingsPresenter::OnRemoteModeChanged(int radioId) {
  m_modified = true;
  // The two flags together hold the mode: 1001 writes inactive and not automatic, 1002 active and
  // automatic, 1003 active and not automatic.
  m_model->SetWorkflowRemoteActive(m_ticketId, radioId != kOff);
  m_model->SetWorkflowRemoteAutoUpload(m_ticketId, radioId == kAutomatic);
  if (radioId == kManual && !m_model->PresetOutputMedia_CanCreateRPFilesManually(m_ticketId))
    m_model->ResetPresetRippedFlag(m_ticketId);
  m_view->EnableRemoteControls(radioId != kOff, m_model->IsLocalServer());
}

void CQorvikOutputMediaConfigOtherSettingsPresenter::OnChooseExportFolder() {
  m_modified = true;
  const wxString previous = m_exportFolder;
  const wxString chosen = ShowDirectorySelector(TranslateKey("kSelectExportFolder"), m_model->GetRemoteOutputFolder2(),
                                                0, wxDefaultPosition, nullptr);
  // An empty result keeps the folder, and the comparison below then leaves the model unwritten.
  if (!chosen.empty()) m_exportFolder = chosen;
  // No server prefix here, since the chooser is enabled only for a local server.
  m_view->SetExportPath(ShownFolder(m_exportFolder));
  if (m_exportFolder != previous) m_model->SetWorkflowRemoteOutFolder(m_ticketId, m_exportFolder);
}

void CQorvikOutputMediaConfigOtherSettingsPresenter::OnCompressionChanged() {
  m_modified = true;
  m_model->SetWorkflowRemoteCompressionType(m_view->GetSelectedCompression(), m_ticketId);
}

void CQorvikOutputMediaConfigOtherSettingsPresenter::OnSendLabCorrectionProfileChanged() {
  m_modified = true;
  m_model->SetWorkflowRemoteSendLabCorrectionProfile(m_view->GetSendLabCorrectionProfile(), m_ticketId);
}

void CQorvikOutputMediaConfigOtherSettingsPresenter::OnCreateBeforeProcessingChanged() {
  m_modified = true;
  m_model->SetWorkflowRemoteCreateBeforeProcessing(m_view->GetCreateBeforeProcessing(), m_ticketId);
}
