#include "CustomControl/AnalyticsManager.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "CustomControl/AnalyticTasks.h"
#include "CustomControl/AnalyticsNames.h"
#include "NelbyAnalytics/NelbyAnalytics.h"
#include "Task/TaskQueue.h"
#include "settara/ISettara.h"

namespace {

// The manager's process-wide state. The switch and the flag are read without the lock; the
// queue is replaced only by the initialisation and the clean-up, under it.
struct AnalyticsState {
  std::atomic<bool> tracking{false};
  std::atomic<bool> initialised{false};
  std::mutex mutex;
  std::unique_ptr<std::once_flag> once = std::make_unique<std::once_flag>();
  std::unique_ptr<CTaskQueue> queue;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

void Initialise(AnalyticsState& state) {
  auto queue = std::make_unique<CTaskQueue>(2);
  NelbyAnalytics::Initialize();
  NelbyAnalytics::SetAnalyticsEnabled(true);
  NelbyAnalytics::AppInfo info;
  info.applicationName = "Qorvik";
  info.version = "7.3.2.77";
  if (ISettara* settings = GetSettara()) info.languageCode = wxString::FromUTF8(settings->GetLanguageCode());
  NelbyAnalytics::SetAppInfo(info);
  state.queue = std::move(queue);
  state.initialised = true;
}

// Hands the task to the queue; dropped when tracking is off or the queue did not start.
void Queue(std::unique_ptr<ITask> task) {
  AnalyticsState& state = State();
  if (!state.tracking) return;
  const std::lock_guard<std::mutex> lock(state.mutex);
  if (state.queue) state.queue->Enqueue(task.release());
}

}  // namespace

AnalyticsManager::AnalyticsManager(bool analyticsOn) {
  AnalyticsState& state = State();
  state.tracking = analyticsOn;
  if (!analyticsOn || state.initialised) return;
  try {
    const std::lock_guard<std::mutex> lock(state.mutex);
    std::call_once(*state.once, Initialise, std::ref(state));
  } catch (...) {
    // The workers could not start: nothing is tracked, and the next construction tries again.
  }
}

void AnalyticsManager::TrackButtonClick(const wxString& analyticsText) {
  Queue(std::make_unique<ButtonTask>(analyticsText));
}

void AnalyticsManager::TrackCheckBox(const wxString& analyticsText, bool checked) {
  Queue(std::make_unique<CheckBoxTask>(analyticsText, checked));
}

void AnalyticsManager::TrackChoice(const wxString& analyticsText, const wxString& selectedItem) {
  Queue(std::make_unique<ChoiceBoxTask>(analyticsText, selectedItem));
}

void AnalyticsManager::TrackContextMenu(const wxString& analyticsText) {
  Queue(std::make_unique<ContextMenuTask>(analyticsText));
}

void AnalyticsManager::TrackMainMenu(int commandId) { Queue(std::make_unique<MainMenuTask>(commandId)); }

void AnalyticsManager::Shutdown() {
  AnalyticsState& state = State();
  std::unique_ptr<CTaskQueue> queue;
  {
    const std::lock_guard<std::mutex> lock(state.mutex);
    queue = std::move(state.queue);
    state.once = std::make_unique<std::once_flag>();
    state.initialised = false;
    state.tracking = false;
  }
  queue.reset();  // joins the workers outside the lock; waiting tasks are deleted unrun
}

namespace {

struct MenuName {
  int id;
  const wxString* text;
};

constexpr MenuName kMenuNames[] = {
    {2551, &kMenuNewWorkflow},
    {2552, &kMenuNewMedia},
    {2553, &kMenuRenameDevice},
    {2554, &kMenuDeleteDevice},
    {2555, &kMenuSaveAsEnvironment},
    {3000, &kMenuFile},
    {3001, &kMenuSave},
    {3002, &kMenuDiscard},
    {3003, &kMenuProcessAndHold},
    {3004, &kMenuPrint},
    {3005, &kMenuCancel},
    {3006, &kMenuSaveAsWorkflow},
    {3007, &kMenuQuit},
    {3100, &kMenuEdit},
    {3101, &kMenuCut},
    {3102, &kMenuCopy},
    {3103, &kMenuPaste},
    {3104, &kMenuClone},
    {3105, &kMenuSelectAll},
    {3106, &kMenuEditUpdateLayout},
    {3107, &kMenuChildJobs},
    {3108, &kMenuAddJobsToNesting},
    {3200, &kMenuUnit},
    {3201, &kMenuMm},
    {3202, &kMenuCm},
    {3203, &kMenuMeter},
    {3204, &kMenuInch},
    {3205, &kMenuFoot},
    {3300, &kMenuView},
    {3301, &kMenuZoomIn},
    {3302, &kMenuZoomOut},
    {3303, &kMenuActualSize},
    {3304, &kMenuFitToSheet},
    {3305, &kMenuFitToWidth},
    {3306, &kMenuFitToSelection},
    {3307, &kMenuClearGuides},
    {3400, &kMenuSnapTo},
    {3401, &kMenuSnapToGuides},
    {3402, &kMenuSnapToGrids},
    {3403, &kMenuSnapToObjects},
    {3500, &kMenuVisualAids},
    {3501, &kMenuVisualAidsRulers},
    {3502, &kMenuVisualAidsGuides},
    {3503, &kMenuVisualAidsGrids},
    {3504, &kMenuVisualAidsTiles},
    {3505, &kMenuVisualAidsMarks},
    {3506, &kMenuVisualAidsPageFrame},
    {3507, &kMenuVisualAidsOverlaps},
    {3508, &kMenuVisualAidsSheetMargins},
    {3509, &kMenuVisualAidsAll},
    {3510, &kMenuVisualAidsNone},
    {3551, &kMenuRenameWorkflow},
    {3552, &kMenuDeleteWorkflow},
    {3553, &kMenuDuplicateWorkflow},
    {3554, &kMenuSaveWorkflowAsTemplate},
    {3555, &kMenuSetWorkflowAsDefault},
    {3556, &kMenuCopyWorkflowToPrinter},
    {3600, &kMenuHelp},
    {3601, &kMenuHelp},
    {3602, &kMenuVarnockWebsite},
    {3603, &kMenuVarnockTechSupport},
    {3604, &kMenuVarnockOnlineHelp},
    {3605, &kMenuAboutZantrelTarvo},
    {3700, &kMenuMedia},
    {3701, &kMenuMediaUpdateLayout},
    {3702, &kMenuMediaPaste},
    {3704, &kMenuMediaAddJobsToNesting},
    {3705, &kMenuAddSheet},
    {3706, &kMenuDeleteSheet},
    {3800, &kMenuJob},
    {3801, &kMenuCut},
    {3802, &kMenuCopy},
    {3803, &kMenuPaste},
    {3804, &kMenuDelete},
    {3805, &kMenuLocked},
    {3806, &kMenuResetPage},
    {3807, &kMenuClone},
    {3808, &kMenuRemoveClone},
    {3809, &kMenuJobDetails},
    {3900, &kMenuTile},
    {3901, &kMenuMergeTiles},
    {3902, &kMenuSplitTile},
    {3903, &kMenuPrintDoNotPrint},
    {3904, &kMenuRotateTileBy180DoNotRotate},
    {4000, &kMenuNesting},
    {4001, &kMenuDelete},
    {4002, &kMenuLocked},
    {4003, &kMenuClone},
    {4100, &kMenuSelect},
    {4101, &kMenuSelectAll},
    {4102, &kMenuSelectNone},
    {4200, &kMenuCrop},
    {4201, &kMenuApplyCrop},
    {4202, &kMenuCancelCrop},
    {4300, &kMenuTileLine},
    {4301, &kMenuAddTileEdge},
    {4302, &kMenuDeleteTileEdge},
    {4303, &kMenuSplitTileEdge},
    {4304, &kMenuMergeTileEdge},
    {4305, &kMenuLockTileEdge},
    {4400, &kMenuScalePercent},
    {4401, &kMenuScale10Percent},
    {4402, &kMenuScale25Percent},
    {4403, &kMenuScale50Percent},
    {4404, &kMenuScale100Percent},
    {4405, &kMenuScale125Percent},
    {4406, &kMenuScale150Percent},
    {4407, &kMenuScale200Percent},
    {4408, &kMenuMaxScale},
    {4500, &kMenuFitTo},
    {4501, &kMenuFitToPage},
    {4502, &kMenuFitToSheetWidth},
    {4503, &kMenuFitToSheetHeight},
    {4600, &kMenuScale},
    {4601, &kMenuNoScaling},
    {4602, &kMenuScaleProportionally},
    {5551, &kMenuRenameMediaPreset},
    {5552, &kMenuDeleteMediaPreset},
    {5553, &kMenuDuplicateMediaPreset},
    {5554, &kMenuSetMediaPresetAsDefault},
    {5555, &kMenuCopyMediaPresetToPrinter},
    {5556, &kMenuDuplicateMediaPreset},
    {5751, &kMenuRenameUser},
    {5752, &kMenuDeleteUser},
    {5753, &kMenuDuplicateUser},
};

}  // namespace

wxString GetMainMenuAnalyticsName(int commandId) {
  const auto* const end = std::end(kMenuNames);
  const auto* const found = std::find_if(std::begin(kMenuNames), end, [commandId](const MenuName& entry) {
    return entry.id == commandId;
  });
  return found == end ? wxString() : *found->text;
}
