# The devices view: the device bar with each device's workflow and media-preset lists, the
# device, workflow and media-preset managers beside it, and the workflow list with its events.
# Linked whole into the driver library.
vt_static_library(qorvik_device_presets_view
  src/PresetListEvents.cpp
  src/PresetPrompts.cpp
  src/WorkflowPresetListCtrl.cpp
  src/DevicePropertyManager.cpp
  src/DevicePresetsPanel.cpp
)
target_include_directories(qorvik_device_presets_view PUBLIC include)
target_link_libraries(qorvik_device_presets_view
  PUBLIC qorvik_device_lists qorvik_workflow_menu_commands properties_base vt_wx
  PRIVATE qorvik_device_pages qorvik_workflow_pages qorvik_media_manager qorvik_media_preset_commands
    qorvik_add_device_wizard qorvik_save_environment_dialog qorvik_restore_environment_dialog
    qorvik_workflow_template_dialog qorvik_save_as_template_dialog common_dialogs common_name_dialogs common_treelist
    common_custom_control common_control_factory custom_control veltrope_adapters model_interface common_event
    common_helper_ui common_localization Quillet)
vt_wx_pch(qorvik_device_presets_view)

# The device pages' tab images, beside the binaries (bin/Resources/Icons/Qorvik/).
foreach(page IN ITEMS connection information)
  foreach(state IN ITEMS "" _over _selected)
    configure_file(Resources/Icons/Qorvik/qorvik_tbar_${page}${state}.png
      ${VT_BIN_DIR}/Resources/Icons/Qorvik/qorvik_tbar_${page}${state}.png COPYONLY)
  endforeach()
endforeach()
