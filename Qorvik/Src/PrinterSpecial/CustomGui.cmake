# The custom-GUI tab: built at run time from the printer's description. One of the option tabs.
target_sources(qorvik_option_tabs PRIVATE
  src/ClearableRadioButton.cpp
  src/SpecialCustomGui.cpp
  src/CustomGuiBuilder.cpp
  src/CustomGuiDataView.cpp
  src/CustomGuiGroups.cpp
  src/CustomGuiLabels.cpp
  src/CustomGuiRules.cpp
  src/DescriptionBounds.cpp
  src/DeviceSpecialCustomGui.cpp
  src/DevicePortSpecialCustomGui.cpp)
target_link_libraries(qorvik_option_tabs PUBLIC qorvik_dataview_list PRIVATE common_control_factory common_helper_ui
  driver_helpers common_localization Quillet)
