/*
 * Passes user actions from the interface to worker threads that report them. Constructing a
 * manager sets a process-wide switch and, when turning it on, starts the analytics library and a
 * task queue once. The Track methods wrap their arguments in a task and queue it; a worker later
 * executes it. Manager objects hold nothing that matters here: the state lives in one static
 * object, so they can be created for a single call. Shutdown returns that state to its beginning,
 * after which a construction with true starts everything again. The table at the end gives menu
 * commands their report names.
 */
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
  // Each construction overwrites this with its argument, so the latest one decides for the whole
  // process.
  std::atomic<bool> tracking{false};
  // Lets the constructor return without taking the lock once the queue runs.
  std::atomic<bool> initialised{false};
  std::mutex mutex;
  // A once_flag can be neither reset nor assigned, so it is held by pointer and Shutdown puts a
  // new one in its place.
  std::unique_ptr<std::once_flag> once = std::make_unique<std::once_flag>();
  // Null before the first successful start and after Shutdown; users must check it under the
  // mutex.
  std::unique_ptr<CTaskQueue> queue;
};

AnalyticsState& State() {
  static AnalyticsState state;
  return state;
}

void Initialise(AnalyticsState& state) {
  // Kept in a local until all the steps below have succeeded. If one throws, the queue is
  // destroyed on the way out, state.queue stays null and call_once leaves its flag unset, so a
  // later call can run this again.
  auto queue = std::make_unique<CTaskQueue>(2);
  NelbyAnalytics::Initialize();
  NelbyAnalytics::SetAnalyticsEnabled(true);
  NelbyAnalytics::AppInfo info;
  info.applicationName = "Qorvik";
  info.version = "7.3.2.77";
  // Without a settings object the language code keeps its default.
  if (ISettara* settings = GetSettara()) info.languageCode = wxString::FromUTF8(settings->GetLanguageCode());
  NelbyAnalytics::SetAppInfo(info);
  // Published only after the library has its application data, so no task can run before that. The
  // flag follows the queue, because the constructor takes it as proof that the start is complete.
  state.queue = std::move(queue);
  state.initialised = true;
}

// Hands the task to the queue; dropped when tracking is off or the queue did not start.
void Queue(std::unique_ptr<ITask> task) {
  AnalyticsState& state = State();
  // Checked before the lock so that a switched-off manager costs only an atomic read.
  if (!state.tracking) return;
  const std::lock_guard<std::mutex> lock(state.mutex);
  // The queue is tested under the lock because Shutdown may have taken it since the check above.
  // Release hands ownership to the queue; without a queue the unique_ptr deletes the task here.
  if (state.queue) state.queue->Enqueue(task.release());
}

}  // namespace

AnalyticsManager::AnalyticsManager(bool analyticsOn) {
  AnalyticsState& state = State();
  state.tracking = analyticsOn;
  // Switching off leaves the queue and its workers in place; only new tasks are dropped. Switching
  // on again then needs no new start.
  if (!analyticsOn || state.initialised) return;
  try {
    // The lock keeps Shutdown from replacing the flag while call_once uses it. A second thread
    // that passed the check above at the same moment waits here and then finds the flag already
    // used, so Initialise does not run twice.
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
    // From here on Queue finds a null pointer and drops its task, even while the old workers are
    // still finishing. A second Shutdown moves a null pointer and has nothing to join.
    queue = std::move(state.queue);
    // The used flag would make call_once skip Initialise for good, and a set initialised would
    // make the constructor return before reaching it; both must be renewed for a restart.
    state.once = std::make_unique<std::once_flag>();
    state.initialised = false;
    state.tracking = false;
  }
  queue.reset();  // joins the workers outside the lock; waiting tasks are deleted unrun
}

namespace {

struct MenuName {
  int id;
  // Points to the string instead of copying it, which lets the table be constexpr: only addresses
  // are fixed at compile time, and the strings are read at lookup.
  const wxString* text;
};

// Ids must be unique, since the search stops at the first match, but names may repeat: 3101, 3801
// and the like share one text across different menus. The order does not matter to the linear
// search. An id left out, such as 3703, has no name.
constexpr MenuName kMenuNames[] = {
    {2551, &kAnalyticsMenuNewWorkflow},
    {2552, &kAnalyticsMenuNewMedia},
    {2553, &kAnalyticsMenuRenameDevice},
    {2554, &kAnalyticsMenuDeleteDevice},
    {2555, &kAnalyticsMenuSaveAsEnvironment},
    {3000, &kAnalyticsMenuFile},
    {3001, &kAnalyticsMenuSave},
    {3002, &kAnalyticsMenuDiscard},
    {3003, &kAnalyticsMenuProcessAndHold},
    {3004, &kAnalyticsMenuPrint},
    {3005, &kAnalyticsMenuCancel},
    {3006, &kAnalyticsMenuSaveAsWorkflow},
    {3007, &kAnalyticsMenuQuit},
    {3100, &kAnalyticsMenuEdit},
    {3101, &kAnalyticsMenuCut},
    {3102, &kAnalyticsMenuCopy},
    {3103, &kAnalyticsMenuPaste},
    {3104, &kAnalyticsMenuClone},
    {3105, &kAnalyticsMenuSelectAll},
    {3106, &kAnalyticsMenuEditUpdateLayout},
    {3107, &kAnalyticsMenuChildJobs},
    {3108, &kAnalyticsMenuAddJobsToNesting},
    {3200, &kAnalyticsMenuUnit},
    {3201, &kAnalyticsMenuMm},
    {3202, &kAnalyticsMenuCm},
    {3203, &kAnalyticsMenuMeter},
    {3204, &kAnalyticsMenuInch},
    {3205, &kAnalyticsMenuFoot},
    {3300, &kAnalyticsMenuView},
    {3301, &kAnalyticsMenuZoomIn},
    {3302, &kAnalyticsMenuZoomOut},
    {3303, &kAnalyticsMenuActualSize},
    {3304, &kAnalyticsMenuFitToSheet},
    {3305, &kAnalyticsMenuFitToWidth},
    {3306, &kAnalyticsMenuFitToSelection},
    {3307, &kAnalyticsMenuClearGuides},
    {3400, &kAnalyticsMenuSnapTo},
    {3401, &kAnalyticsMenuSnapToGuides},
    {3402, &kAnalyticsMenuSnapToGrids},
    {3403, &kAnalyticsMenuSnapToObjects},
    {3500, &kAnalyticsMenuVisualAids},
    {3501, &kAnalyticsMenuVisualAidsRulers},
    {3502, &kAnalyticsMenuVisualAidsGuides},
    {3503, &kAnalyticsMenuVisualAidsGrids},
    {3504, &kAnalyticsMenuVisualAidsTiles},
    {3505, &kAnalyticsMenuVisualAidsMarks},
    {3506, &kAnalyticsMenuVisualAidsPageFrame},
    {3507, &kAnalyticsMenuVisualAidsOverlaps},
    {3508, &kAnalyticsMenuVisualAidsSheetMargins},
    {3509, &kAnalyticsMenuVisualAidsAll},
    {3510, &kAnalyticsMenuVisualAidsNone},
    {3551, &kAnalyticsMenuRenameWorkflow},
    {3552, &kAnalyticsMenuDeleteWorkflow},
    {3553, &kAnalyticsMenuDuplicateWorkflow},
    {3554, &kAnalyticsMenuSaveWorkflowAsTemplate},
    {3555, &kAnalyticsMenuSetWorkflowAsDefault},
    {3556, &kAnalyticsMenuCopyWorkflowToPrinter},
    {3600, &kAnalyticsMenuHelp},
    {3601, &kAnalyticsMenuHelp},
    {3602, &kAnalyticsMenuVarnockWebsite},
    {3603, &kAnalyticsMenuVarnockTechSupport},
    {3604, &kAnalyticsMenuVarnockOnlineHelp},
    {3605, &kAnalyticsMenuAboutZantrelTarvo},
    {3700, &kAnalyticsMenuMedia},
    {3701, &kAnalyticsMenuMediaUpdateLayout},
    {3702, &kAnalyticsMenuMediaPaste},
    {3704, &kAnalyticsMenuMediaAddJobsToNesting},
    {3705, &kAnalyticsMenuAddSheet},
    {3706, &kAnalyticsMenuDeleteSheet},
    {3800, &kAnalyticsMenuJob},
    {3801, &kAnalyticsMenuCut},
    {3802, &kAnalyticsMenuCopy},
    {3803, &kAnalyticsMenuPaste},
    {3804, &kAnalyticsMenuDelete},
    {3805, &kAnalyticsMenuLocked},
    {3806, &kAnalyticsMenuResetPage},
    {3807, &kAnalyticsMenuClone},
    {3808, &kAnalyticsMenuRemoveClone},
    {3809, &kAnalyticsMenuJobDetails},
    {3900, &kAnalyticsMenuTile},
    {3901, &kAnalyticsMenuMergeTiles},
    {3902, &kAnalyticsMenuSplitTile},
    {3903, &kAnalyticsMenuPrintDoNotPrint},
    {3904, &kAnalyticsMenuRotateTileBy180DoNotRotate},
    {4000, &kAnalyticsMenuNesting},
    {4001, &kAnalyticsMenuDelete},
    {4002, &kAnalyticsMenuLocked},
    {4003, &kAnalyticsMenuClone},
    {4100, &kAnalyticsMenuSelect},
    {4101, &kAnalyticsMenuSelectAll},
    {4102, &kAnalyticsMenuSelectNone},
    {4200, &kAnalyticsMenuCrop},
    {4201, &kAnalyticsMenuApplyCrop},
    {4202, &kAnalyticsMenuCancelCrop},
    {4300, &kAnalyticsMenuTileLine},
    {4301, &kAnalyticsMenuAddTileEdge},
    {4302, &kAnalyticsMenuDeleteTileEdge},
    {4303, &kAnalyticsMenuSplitTileEdge},
    {4304, &kAnalyticsMenuMergeTileEdge},
    {4305, &kAnalyticsMenuLockTileEdge},
    {4400, &kAnalyticsMenuScalePercent},
    {4401, &kAnalyticsMenuScale10Percent},
    {4402, &kAnalyticsMenuScale25Percent},
    {4403, &kAnalyticsMenuScale50Percent},
    {4404, &kAnalyticsMenuScale100Percent},
    {4405, &kAnalyticsMenuScale125Percent},
    {4406, &kAnalyticsMenuScale150Percent},
    {4407, &kAnalyticsMenuScale200Percent},
    {4408, &kAnalyticsMenuMaxScale},
    {4500, &kAnalyticsMenuFitTo},
    {4501, &kAnalyticsMenuFitToPage},
    {4502, &kAnalyticsMenuFitToSheetWidth},
    {4503, &kAnalyticsMenuFitToSheetHeight},
    {4600, &kAnalyticsMenuScale},
    {4601, &kAnalyticsMenuNoScaling},
    {4602, &kAnalyticsMenuScaleProportionally},
    {5551, &kAnalyticsMenuRenameMediaPreset},
    {5552, &kAnalyticsMenuDeleteMediaPreset},
    {5553, &kAnalyticsMenuDuplicateMediaPreset},
    {5554, &kAnalyticsMenuSetMediaPresetAsDefault},
    {5555, &kAnalyticsMenuCopyMediaPresetToPrinter},
    {5556, &kAnalyticsMenuDuplicateMediaPreset},
    {5751, &kAnalyticsMenuRenameUser},
    {5752, &kAnalyticsMenuDeleteUser},
    {5753, &kAnalyticsMenuDuplicateUser},
};

}  // namespace

wxString GetMainMenuAnalyticsName(int commandId) {
  const auto* const end = std::end(kMenuNames);
  const auto* const found = std::find_if(std::begin(kMenuNames), end, [commandId](const MenuName& entry) {
    return entry.id == commandId;
  });
  // Returns a copy, or an empty string for an id that is not in the table.
  return found == end ? wxString() : *found->text;
}
