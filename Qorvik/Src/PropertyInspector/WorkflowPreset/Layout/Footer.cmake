# The job-label (footer) section of the workflow layout page: the panel, its two tabs and the
# tabs' form. Linked whole into the driver library.
vt_static_library(qorvik_layout_footer
  ${CMAKE_CURRENT_LIST_DIR}/src/FooterTabForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/QorvikLayoutFooterTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/QorvikLayoutFooterProperty.cpp
)
target_include_directories(qorvik_layout_footer PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(qorvik_layout_footer
  PUBLIC properties_base veltrope_adapters vt_wx
  PRIVATE common_jobticket_dialog common_custom_control common_control_factory common_helper_controls
    common_helper_ui common_helper common_localization common_event custom_control Quillet)
vt_wx_pch(qorvik_layout_footer)
