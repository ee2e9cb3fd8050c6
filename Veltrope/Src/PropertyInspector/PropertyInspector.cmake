# The driver's preset inspectors with their "Use local settings" box, and their pages: part of
# the driver's settings window (veltrope_driver).
set(VT_DRIVER_INSPECTOR_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LocalSettingsBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeltropeWorkspacePresetsPropertyManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeltropeMediaPresetsPropertyManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeltropeMediaPresetPages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeltropeMediaPanels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkSpacePreset/VeltropeWorkSpacePresetLayoutPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkSpacePreset/VeltropeWorkSpacePresetColourPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorkSpacePreset/VeltropeWorkSpacePresetPrinter_MediaPage.cpp
)
set(VT_DRIVER_INSPECTOR_LIBS qorvik_workflow_pages qorvik_media_manager qorvik_media_settings qorvik_special_settings
  qorvik_layout_panel qorvik_color_panel)
