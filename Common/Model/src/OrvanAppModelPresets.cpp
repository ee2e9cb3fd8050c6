// Creating, renaming, duplicating, copying, moving and deleting workflows and media presets,
// renaming devices and users, preset name checks, the default workflow and media preset of a
// device, and how workflows, media presets and devices refer to each other.
#include <algorithm>
#include <iterator>

#include <Quillet/Quillet.h>

#include "Adapter/MediaPresetAdapter.h"
#include "Adapter/MediaPresetHelper.h"
#include "Adapter/OutputDeviceAdapter.h"
#include "Adapter/QorvikWorkflowDetailsAdapter.h"
#include "Adapter/ServerFailure.h"
#include "Adapter/TicketTypes.h"
#include "Adapter/UserAdapter.h"
#include "Adapter/UserInfoAdapter.h"
#include "Adapter/WorkFlowTemplateHelper.h"
#include "Adapter/WorkflowPresetAdapter.h"
#include "Adapter/WorkflowTempInputAdapter.h"
#include "Model/OrvanAppModel.h"
#include "ServerTickets.h"
#include "Task/CreateTasks.h"
#include "Task/DeleteTasks.h"

namespace {

// Whether the change was taken; a refused one is logged as an error with the ticket's id.
bool Taken(bool taken, const char* refusal, int id) {
  // The refusal text has to hold exactly one %d, because id is the only value handed to the log
  // with it. Returning the flag unchanged lets a caller both log and return in a single statement.
  if (!taken) QLOG(1, refusal, id);
  return taken;
}

// A workflow adapter pointed at the workflow, for the operations on its own ticket.
struct OwnWorkflow : QorvikWorkflowDetailsAdapter {
  // The ticket is chosen once, at construction, so calls that take no id, such as
  // GetOwnConnectedPrinterId(), act on this workflow.
  explicit OwnWorkflow(int workflowId) { SetTicket(TT_WORKFLOW, workflowId); }
};

// True when another preset of ids has the name, ignoring case; the refusal is logged.
template <class NameOf>
bool NameFree(const std::vector<int>& ids, int self, const wxString& name, NameOf nameOf, const char* refusal) {
  // The function's result is true when the name is free. The preset self is skipped, so keeping
  // its own name or changing only its case is accepted. With ids {3, 5}, self 3 and the name
  // "Matte", a preset 5 called "MATTE" matches and the result is false. With no ids nothing can
  // match, so the name is free.
  const bool taken =
      std::any_of(ids.begin(), ids.end(), [&](int id) { return id != self && nameOf(id).IsSameAs(name, false); });
  // The refusal text needs one %s, filled with the name as UTF-8.
  if (taken) QLOG(6, refusal, name.utf8_string().c_str());
  return !taken;
}

}  // namespace

// The work is only queued here, so -1 comes back on every call. It means that the new id is not
// known yet, not that the creation failed.
int COrvanAppModel::CreateWorkflow(int deviceId, int mediaPresetId, const wxString& name, int templateId) {
  Queue(std::make_unique<CCreateWorkflowTask>(deviceId, mediaPresetId, name, templateId));
  return -1;
}

// ---- renames and duplicates

bool COrvanAppModel::ChangeDeviceName(int deviceId, const wxString& name) {
  // The comparison ignores case, so a request that differs only in case counts as already met and
  // writes nothing. It runs before the name is made unique, since at that point the device itself
  // still holds the old name.
  if (GetDeviceName(deviceId).IsSameAs(name, false)) return true;
  return Taken(COutputDeviceAdapter(deviceId).SaveDeviceName(GetUniqueDeviceName(name)),
               "COrvanAppModel::ChangeDeviceName(): the server did not rename device %d", deviceId);
}

bool COrvanAppModel::ChangeWorkflowName(int workflowId, const wxString& name) {
  // Unlike device and user names, the comparison below is exact, so "Photo" to "PHOTO" goes on to
  // the rename.
  OwnWorkflow workflow(workflowId);
  if (workflow.GetWorkflowName(workflowId) == name) return true;
  // The name is made unique for the device the workflow is connected to, so the saved name can
  // differ from the requested one. A caller that shows the name should read it again after true.
  return Taken(workflow.RenameWorkflow(workflow.GetUniqueWorkflowName(workflow.GetOwnConnectedPrinterId(), name)),
               "COrvanAppModel::ChangeWorkflowName(): the server did not rename workflow %d", workflowId);
}

// Works like ChangeWorkflowName: an exact match ends early with true, and otherwise the name is
// made unique for the preset's own device before it is sent.
bool COrvanAppModel::ChangeMediaPresetName(int mediaPresetId, const wxString& name) {
  CMediaPresetAdapter preset(mediaPresetId);
  if (preset.GetName() == name) return true;
  return Taken(preset.Rename(mediaPresetId, GetUniqueMediaPresetName(preset.GetConnectedPrinterId(), name)),
               "COrvanAppModel::ChangeMediaPresetName(): the server did not rename media preset %d", mediaPresetId);
}

// The id is that of the user's ticket. A name that differs only in case is left as it is and
// reported as true, as in ChangeDeviceName.
bool COrvanAppModel::ChangeUserName(int userTicketId, const wxString& name) {
  CUserInfoAdapter user(userTicketId);
  if (user.GetUserName().IsSameAs(name, false)) return true;
  return Taken(user.SetUserName(GetUniqueUserName(name)),
               "COrvanAppModel::ChangeUserName(): the server did not rename user ticket %d", userTicketId);
}

// A missing ticket or an unusable name gives -1 before the server is asked for a copy. After these
// checks the adapter's own answer is passed on unchanged.
int COrvanAppModel::DuplicateUser(int userTicketId, const wxString& name) {
  if (!OnServer(TT_USER, userTicketId) || !UsableName(name)) return -1;
  return UserAdapter().DuplicateUser(userTicketId, GetUniqueUserName(name));
}

// A workflow no ticket has, or one the server would not copy, gets -1 in newIds.
void COrvanAppModel::DuplicateWorkflows(const std::vector<int>& workflowIds, std::vector<int>& newIds) {
  // Results are appended to newIds without clearing it, so the answers for this call start at the
  // size the list had on entry.
  QorvikWorkflowDetailsAdapter workflows;
  for (const int id : workflowIds) {
    if (!OnServer(TT_WORKFLOW, id)) {
      newIds.push_back(-1);
      continue;
    }
    // The size is kept to notice a copy that added nothing. For ids {4, 9}, where 4 has no ticket
    // and 9 is refused, the list gains {-1, -1}; if 9 were copied as 12 it would gain {-1, 12}.
    // Without the filler, later results would slide onto the wrong workflow.
    const size_t before = newIds.size();
    // One id goes out per call, so a refusal can be tied to its workflow and the rest are still
    // tried.
    workflows.DuplicateWorkFlowPreset({id}, newIds);
    if (newIds.size() == before) newIds.push_back(-1);
  }
}

// A media preset no ticket has gets -1 in newIds and no copy.
void COrvanAppModel::DuplicateMediaPresets(const std::vector<int>& mediaPresetIds, std::vector<int>& newIds) {
  CMediaPresetHelper presets;
  for (const int id : mediaPresetIds) {
    // For an existing preset the entry is whatever the helper adds; no filler follows as in
    // DuplicateWorkflows. A caller must therefore be ready for an empty list as well as for -1.
    if (OnServer(TT_MEDIAPRESET, id))
      presets.DuplicateMediaPresets({id}, newIds);
    else
      newIds.push_back(-1);
  }
}

// A copy that could not be mapped does not stay.
bool COrvanAppModel::DuplicateMediaPresetWithMapping(int mediaPresetId, int externalMediaId) {
  // The external media is checked before anything is copied, so a wrong id leaves no copy to clean
  // up.
  if (!OnServer(TT_EXTERNALMEDIA, externalMediaId)) return false;
  std::vector<int> copies;
  DuplicateMediaPresets({mediaPresetId}, copies);
  // No entry and -1 both mean that there is no copy. The empty test has to come first, because
  // front() on an empty vector is undefined.
  if (copies.empty() || copies.front() == -1) return false;
  const int copy = copies.front();
  if (!MapExternalMedia(copy, externalMediaId)) {
    // The undo step deletes only the new copy, never the source preset. If that delete is refused,
    // the id of the copy left behind is logged, and the method returns false either way.
    UndoKeepingFailure([&] {
      if (!m_serverInfo.DeleteTicket(TT_MEDIAPRESET, copy))
        QLOG(1, "COrvanAppModel::DuplicateMediaPresetWithMapping(): the unmapped copy %d stays", copy);
    });
    return false;
  }
  // The linearisations are read from the source preset, not from the copy, and are then applied to
  // the copy with the same external media. The final true rests on MapExternalMedia; the outcome
  // of this last step is not looked at.
  std::vector<int> linearisations;
  GetMediaPresetMappedLinearisations(mediaPresetId, linearisations);
  MapExternalMediaToPreset(copy, externalMediaId, linearisations);
  return true;
}

// ---- templates

void COrvanAppModel::SaveAsWorkflow(const wxString& baseName, const wxString& description, const int& workflowId,
                                    int& newTemplateId) {
  // Set before the checks, so that an early return leaves -1 in the caller's variable and not an
  // old id.
  newTemplateId = -1;
  if (!UsableName(baseName) || !OnServer(TT_WORKFLOW, workflowId)) return;
  CWorkFlowTemplateHelper().SaveWorkflowAsTemplate(GetUniqueWorkflowTemplateName(baseName), description, workflowId,
                                                   newTemplateId);
}

void COrvanAppModel::SaveWorkflowAsTemplate(const wxString& name, const wxString& description,
                                            const std::vector<int>& workflowIds, std::vector<int>& newTemplateIds) {
  // Only the workflows that exist are numbered; every other id gets -1 in its place.
  std::vector<int> existing;
  // The order and any repeated ids are kept, which the matching of results further down relies on.
  std::copy_if(workflowIds.begin(), workflowIds.end(), std::back_inserter(existing),
               [](int id) { return OnServer(TT_WORKFLOW, id); });
  std::vector<int> made;
  // With an unusable name or no existing workflow the helper is not called, made stays empty and
  // every requested id ends up with -1.
  if (UsableName(name) && !existing.empty())
    CWorkFlowTemplateHelper().SaveWorkflowsAsTemplates(name, description, existing, made);
  // The made ids are dealt out in order to the workflows that exist, so the helper's results must
  // follow the order of existing. For ids {5, 8, 9} with 8 missing and made {20, 21}, the caller
  // gets {20, -1, 21}. If made held only 20, workflow 9 would get -1.
  auto next = made.begin();
  for (const int id : workflowIds) {
    // The test for the end of made comes before next is read, so a short result list is never read
    // past its end.
    const bool copied = std::find(existing.begin(), existing.end(), id) != existing.end() && next != made.end();
    newTemplateIds.push_back(copied ? *next++ : -1);
  }
}

// ---- names, creation and deletion

bool COrvanAppModel::CheckIfWorkFlowPresetNameValid(int workflowId, const wxString& name) {
  // Only workflows of the same device are compared, so the same name on another device is no
  // conflict.
  std::vector<int> siblings;
  GetWorkflowIDsOfPrinter(GetWorkflowPrinterId(workflowId), siblings);
  return NameFree(siblings, workflowId, name, [this](int id) { return GetWorkflowName(id); },
                  "COrvanAppModel::CheckIfWorkFlowPresetNameValid(): Preset workflow name %s");
}

// Returns as soon as the task is queued; the workflows can still exist when the caller goes on.
void COrvanAppModel::DeleteWorkflows(const std::vector<int>& workflowIds) {
  Queue(std::make_unique<CDeleteWorkflowTask>(workflowIds));
}

// Uniqueness is asked for one device only, so callers pass the device the preset will belong to,
// which for a copy is the target.
wxString COrvanAppModel::GetUniqueMediaPresetName(int deviceId, const wxString& baseName) {
  return CMediaPresetHelper().MakeUniqueMediaPresetName(deviceId, baseName);
}

// Queued like CreateWorkflow, so -1 is the answer on every call and carries no verdict.
int COrvanAppModel::CreateMediaPreset(int deviceId, const wxString& name) {
  Queue(std::make_unique<CCreateMediaPresetTask>(deviceId, name));
  return -1;
}

// The preset's device is looked up first and its presets are the ones compared. The preset itself
// is among those exempt from the check, so its current name passes.
bool COrvanAppModel::CheckIfMediaPresetNameValid(int mediaPresetId, const wxString& name) {
  std::vector<int> siblings;
  CMediaPresetHelper().GetMediaPresetIDsOfPrinter(GetMediaPresetPrinterId(mediaPresetId), siblings);
  return NameFree(siblings, mediaPresetId, name, [this](int id) { return GetMediaPresetName(id); },
                  "COrvanAppModel::CheckIfMediaPresetNameValid(): Preset Media name %s");
}

// Deletion is queued without a check for use; a caller that cares asks CanDeleteMediaPreset first.
void COrvanAppModel::DeleteMediaPresets(const std::vector<int>& mediaPresetIds) {
  Queue(std::make_unique<CDeleteMediaPresetTask>(mediaPresetIds));
}

bool COrvanAppModel::CanDeleteMediaPreset(int deviceId, const std::vector<int>& mediaPresetIds,
                                          std::vector<int>& inUse) {
  // The answer covers the whole inUse list, so it should be passed in empty. On false it names the
  // presets that stand in the way.
  CMediaPresetHelper().GetPresetsInUse(deviceId, mediaPresetIds, inUse);
  return inUse.empty();
}

// ---- copies and moves to another device

int COrvanAppModel::CopyWorkflowToDevice(int, const int& workflowId, const int& deviceId) {
  // The first parameter is unnamed and has no effect. Both tickets must exist, or the result is -1
  // and nothing is copied.
  if (!OnServer(TT_WORKFLOW, workflowId) || !OnServer(TT_OUTPUTDEVICE, deviceId)) return -1;
  QorvikWorkflowDetailsAdapter workflows;
  // The name is made unique on the target device, where the copy will live, not on the device it
  // comes from.
  const wxString name = workflows.GetUniqueWorkflowName(deviceId, GetWorkflowName(workflowId));
  // Media presets belong to a device, so the copy is given the target's default preset instead of
  // the one the source workflow uses. If the target has no default, -1 is passed on.
  return workflows.CopyWorkpacePresetToDevice(name, workflowId, deviceId, GetDefaultMediaPreset(deviceId));
}

// Takes the same steps as CopyWorkflowToDevice, with a name unique on the target and the target's
// default media preset, but ends in a move instead of a copy.
int COrvanAppModel::MoveWorkflowToDevice(const int& workflowId, const int& deviceId) {
  if (!OnServer(TT_WORKFLOW, workflowId) || !OnServer(TT_OUTPUTDEVICE, deviceId)) return -1;
  QorvikWorkflowDetailsAdapter workflows;
  const wxString name = workflows.GetUniqueWorkflowName(deviceId, GetWorkflowName(workflowId));
  return workflows.MoveWorkpacePresetToDevice(name, workflowId, deviceId, GetDefaultMediaPreset(deviceId));
}

// The first parameter is ignored here too. A missing preset or device gives -1 before a name is
// worked out.
int COrvanAppModel::CopyMediaPresetToDevice(int, const int& mediaPresetId, const int& deviceId) {
  if (!OnServer(TT_MEDIAPRESET, mediaPresetId) || !OnServer(TT_OUTPUTDEVICE, deviceId)) return -1;
  const wxString name = GetUniqueMediaPresetName(deviceId, GetMediaPresetName(mediaPresetId));
  return CMediaPresetHelper().CopyMediaPreset(name, mediaPresetId, deviceId);
}

void COrvanAppModel::UpdateWorkflowMediaPreset(int workflowId, int oldMediaPresetId, int newMediaPresetId) {
  if (!OnServer(TT_WORKFLOW, workflowId)) return;
  CWorkflowPresetAdapter workflow(workflowId);
  // The preset is replaced only while the workflow still uses the old one. With old 7 and new 9, a
  // workflow on 7 changes to 9, while one already switched to 8 keeps 8.
  if (workflow.GetMediaPresetID() == oldMediaPresetId) workflow.SaveMediaPresetID(newMediaPresetId);
}

// ---- defaults

// Only a preset of the device itself can become its default; the old default keeps its flag
// until the new one has it.
bool COrvanAppModel::SetDefaultMediaPreset(const int& deviceId, const int& mediaPresetId) {
  if (!OnServer(TT_MEDIAPRESET, mediaPresetId) || GetMediaPresetPrinterId(mediaPresetId) != deviceId) return false;
  // Read before the new flag is set: afterwards two presets carry the flag and the lookup could
  // return the new one, leaving the old one unknown.
  const int current = GetDefaultMediaPreset(deviceId);
  // Needed for more than speed: without it the last step would clear the flag that had just been
  // set on this same preset.
  if (current == mediaPresetId) return true;
  if (!Taken(CMediaPresetAdapter(mediaPresetId).SetDefault(true),
             "COrvanAppModel::SetDefaultMediaPreset(): the server did not make media preset %d the default",
             mediaPresetId))
    return false;
  // With no earlier default there is nothing to clear. If clearing is refused the result is false
  // although the new preset has its flag, so false does not mean that nothing changed.
  return current == -1 ||
         Taken(CMediaPresetAdapter(current).SetDefault(false),
               "COrvanAppModel::SetDefaultMediaPreset(): media preset %d stays a default too", current);
}

// Only a workflow of the device itself can become its default; the old default keeps its flag
// until the new one has it.
bool COrvanAppModel::SetDefaultWorkflow(const int& deviceId, const int& workflowId) {
  // A missing workflow, or one connected to another device, is turned down before any flag is
  // touched.
  if (!OnServer(TT_WORKFLOW, workflowId) || GetWorkflowConnectedPrinterId(workflowId) != deviceId) return false;
  // As with media presets, the old default is looked up before the new flag is written, and an
  // unchanged default returns early so that its flag is not cleared again.
  const int current = GetDefaultWorkflow(deviceId);
  if (current == workflowId) return true;
  QorvikWorkflowDetailsAdapter workflows;
  if (!Taken(workflows.SetDefaultWorkflow(workflowId, true),
             "COrvanAppModel::SetDefaultWorkflow(): the server did not make workflow %d the default", workflowId))
    return false;
  // False can also mean that both workflows now carry the flag. GetDefaultWorkflow then returns
  // whichever comes first in the device's list.
  return current == -1 || Taken(workflows.SetDefaultWorkflow(current, false),
                                "COrvanAppModel::SetDefaultWorkflow(): workflow %d stays a default too", current);
}

// Searches the device's presets for the first one flagged as default and returns -1 if none is.
// Should two carry the flag, the order of the list decides.
int COrvanAppModel::GetDefaultMediaPreset(const int& deviceId) {
  std::vector<int> presets;
  CMediaPresetHelper().GetMediaPresetIDsOfPrinter(deviceId, presets);
  const auto it = std::find_if(presets.begin(), presets.end(), [this](int id) { return IsDefaultMediaPreset(id); });
  return it == presets.end() ? -1 : *it;
}

// Finds the default the same way as GetDefaultMediaPreset, over the device's workflows, with -1
// for none.
int COrvanAppModel::GetDefaultWorkflow(const int& deviceId) {
  std::vector<int> workflows;
  GetWorkflowIDsOfPrinter(deviceId, workflows);
  const auto it = std::find_if(workflows.begin(), workflows.end(), [this](int id) { return IsDefaultWorkflow(id); });
  return it == workflows.end() ? -1 : *it;
}

// ---- relations

int COrvanAppModel::GetWorkflowMediaPresetId(const int& workflowId) {
  return CWorkflowPresetAdapter(workflowId).GetMediaPresetID();
}
// SetDefaultWorkflow compares this id with the device to decide whether the workflow belongs to
// it.
int COrvanAppModel::GetWorkflowConnectedPrinterId(const int& workflowId) {
  return CWorkflowPresetAdapter(workflowId).GetConnectedPrinterID();
}
int COrvanAppModel::GetWorkflowPreviousPrinterId(const int& workflowId) {
  return CWorkflowPresetAdapter(workflowId).GetPreviousConnectedPrinterID();
}
int COrvanAppModel::GetMediaPresetPrinterId(const int& mediaPresetId) {
  return CMediaPresetAdapter(mediaPresetId).GetConnectedPrinterId();
}
int COrvanAppModel::GetMediaPresetPreviousPrinterId(const int& mediaPresetId) {
  return CMediaPresetAdapter(mediaPresetId).GetPreviousPrinterId();
}
bool COrvanAppModel::IsDefaultWorkflow(const int& workflowId) {
  return QorvikWorkflowDetailsAdapter().IsDefaultWorkflow(workflowId);
}
bool COrvanAppModel::GetWorkflowInputState(const int& workflowId) {
  WorkflowTempInputAdapter input;
  // The input adapter is built without a ticket, so it must be pointed at the workflow before it
  // is asked.
  input.SetTicket(TT_WORKFLOW, workflowId);
  return input.IsInputActive();
}
bool COrvanAppModel::IsDefaultMediaPreset(const int& mediaPresetId) { return CMediaPresetAdapter(mediaPresetId).IsDefault(); }

// Compares each workflow's one media preset with the given ids and stops at the first hit. If the
// device's workflows use presets 4 and 6, {6, 8} gives true and {8} gives false. An empty id list
// gives false. Unlike CanDeleteMediaPreset, it does not say which presets are in use.
bool COrvanAppModel::IsMediaPresetUsedByWorkflows(const int& deviceId, const std::vector<int>& mediaPresetIds) {
  std::vector<int> workflows;
  GetWorkflowIDsOfPrinter(deviceId, workflows);
  return std::any_of(workflows.begin(), workflows.end(), [&](int id) {
    const int preset = GetWorkflowMediaPresetId(id);
    return std::find(mediaPresetIds.begin(), mediaPresetIds.end(), preset) != mediaPresetIds.end();
  });
}
