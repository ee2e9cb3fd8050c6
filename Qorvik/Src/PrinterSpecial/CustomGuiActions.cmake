# The custom-GUI tab's actions: the manager and handler templates of Common/PrinterSpecial,
# instantiated here for the tab.
target_sources(qorvik_option_tabs PRIVATE src/CustomGuiActions.cpp)
target_link_libraries(qorvik_option_tabs PRIVATE common_event driver_login common_helper custom_control veltrope_adapters
  driver_adapter)
target_link_libraries(qorvik_option_tabs PRIVATE Boost::regex)
# The popups' window icon, copied beside the binaries (bin/Resources/Icons/).
configure_file(${CMAKE_CURRENT_LIST_DIR}/Resources/Icons/Qorvik_icon.ico ${VT_BIN_DIR}/Resources/Icons/Qorvik_icon.ico
  COPYONLY)
