# The print-layer control of the special settings page. Linked whole into the driver library.
vt_static_library(qorvik_layering_ctrl ${CMAKE_CURRENT_LIST_DIR}/src/LayeringCtrl.cpp)
target_include_directories(qorvik_layering_ctrl PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(qorvik_layering_ctrl
  PUBLIC vt_wx
  PRIVATE qorvik_special_settings veltrope_adapters driver_adapter common_control_factory common_custom_control)
vt_wx_pch(qorvik_layering_ctrl)
