# The device menu and the media-preset list of the device pages, with their events. Linked whole
# into the driver library.
vt_static_library(qorvik_device_lists
  src/DeviceMenu.cpp
  src/MediaPresetListEvents.cpp
  src/MediaPresetListCtrl.cpp
  src/PresetListShared.cpp
)
target_include_directories(qorvik_device_lists PUBLIC include)
target_link_libraries(qorvik_device_lists
  PUBLIC qorvik_media_preset_commands vt_wx
  PRIVATE common_preset common_treelist common_dialogs common_name_dialogs common_custom_control custom_control
    properties_base common_helper_ui veltrope_adapters common_localization model_interface Quillet qorvik_external_media_dialog)
vt_wx_pch(qorvik_device_lists)
