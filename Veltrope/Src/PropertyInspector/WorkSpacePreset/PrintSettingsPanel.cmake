# The driver's print-settings section of the workflow's printer page. Linked whole into the
# driver library.
vt_static_library(veltrope_printsettings_panel
  ${CMAKE_CURRENT_LIST_DIR}/VeltropeOutputPrintsettingsProperties.cpp
)
target_include_directories(veltrope_printsettings_panel PUBLIC ${PROJECT_SOURCE_DIR}/Veltrope/Src)
target_link_libraries(veltrope_printsettings_panel PUBLIC qorvik_output_panels properties_base vt_wx)
vt_wx_pch(veltrope_printsettings_panel)
