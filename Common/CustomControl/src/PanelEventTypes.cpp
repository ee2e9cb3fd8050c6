// The event types of the grid and fold-panel classes, taken at load in this order.
#include "CustomControl/CaptionBarEvent.h"
#include "CustomControl/FoldPanelBar.h"
#include "CustomControl/GridCells.h"
#include "CustomControl/ListCtrlEx.h"

// Each definition draws a fresh number at run time, so moving a line shifts the values; refer to
// the types by name and never by number.
wxDEFINE_EVENT(EVT_GRID_CELL_TEXT_EDITED, wxCommandEvent);
wxDEFINE_EVENT(EVT_LIST_ITEM_RECLICKED, wxCommandEvent);
wxDEFINE_EVENT(EVT_CAPTIONBAR_FOLD, FBCaptionBarEvent);
wxDEFINE_EVENT(EVT_CAPTIONBAR_CHECKBOX, FBCaptionBarEvent);
wxDEFINE_EVENT(EVT_CAPTIONBAR_CONTEXT_MENU, FBCaptionBarEvent);
wxDEFINE_EVENT(EVT_CAPTIONBAR_SELECTION_CHANGING, FBCaptionBarEvent);
// This type carries FBCaptionBarScrollEvent, unlike its caption bar neighbours, so its handlers
// take that class.
wxDEFINE_EVENT(EVT_CAPTIONBAR_SCROLL, FBCaptionBarScrollEvent);
wxDEFINE_EVENT(EVT_CAPTIONBAR_SELECTION_CHANGED, FBCaptionBarEvent);
wxDEFINE_EVENT(EVT_FOLDPANELBAR_ALL_COLLAPSED, FPEvent);
wxDEFINE_EVENT(EVT_FOLDPANELBAR_ALL_EXPANDED, FPEvent);
