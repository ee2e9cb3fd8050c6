/*
 * Defines the event types a preset list sends, each tied to its event class.
 */
#include "PropertyInspector/PresetListEvents.h"

wxDEFINE_EVENT(wxEVT_PRESET_NEW, wxPresetListCtrlEvent);
wxDEFINE_EVENT(wxEVT_PRESET_REMOVE, wxRemovePresetEvent);
wxDEFINE_EVENT(wxEVT_PRESET_SEL_CHANGING, wxPresetEvent);
wxDEFINE_EVENT(wxEVT_PRESET_SEL_CHANGED, wxPresetEvent);
