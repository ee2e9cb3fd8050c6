# The workflow pages' sections under Xvfb on a logged-in model over the seeded simulated server:
# the File page's basic information, job detection, PS/EPS/PDF, job merge and RIP resolution, and
# the Colour page's colour adjustment (with its correction tabs) and spot colours; the complete
# workflow inspector with its six tabs and the finishing dialogs it opens; and the devices view
# with its lists and managers.
vt_test(workflowpages_tests BY_SUITE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PageControls.cpp ${CMAKE_CURRENT_LIST_DIR}/FilePageFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BasicInformationPanelTest.cpp ${CMAKE_CURRENT_LIST_DIR}/JobDetectionPanelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PsPdfPanelTest.cpp ${CMAKE_CURRENT_LIST_DIR}/JobMergePanelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RipResolutionPanelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColourPageFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/ColorAdjustmentPanelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpotColorPanelTest.cpp ${CMAKE_CURRENT_LIST_DIR}/WorkflowManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FinishingDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DevicePresetsPanelTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} qorvik_device_presets_view qorvik_media_manager qorvik_workflow_template_dialog
    qorvik_save_as_template_dialog
    qorvik_add_device_wizard qorvik_workflow_pages qorvik_layout_panel qorvik_step_repeat
    qorvik_layout_tiling_nesting qorvik_layout_footer qorvik_output_panels qorvik_finishing_marks qorvik_finishing_grommet
    qorvik_grommet_dialog qorvik_barcode_dialog qorvik_contour_dialogs
    qorvik_verify_panels qorvik_file_panels qorvik_color_panel qorvik_color_dialogs common_preset
    properties_base common_media_catalog common_treelist common_helper_controls common_dialogs common_custom_control
    common_analytics app_model server_tasks veltrope_adapters common_helper common_localization common_event
    gatekin_test_support NelbyAnalytics Settara Quillet veltrope_window_manager_test_support
  TIMEOUT 300
  # Keys, clicks and the wheel through the X server need the keyboard focus and a window manager.
  OWN_DISPLAY_SUITES WorkflowManagerTyping DevicesViewTyping)
vt_wx_pch(workflowpages_tests)
target_include_directories(workflowpages_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
  ${PROJECT_SOURCE_DIR}/Common/Adapter/tests ${PROJECT_SOURCE_DIR}/Common/Model/tests
  ${PROJECT_SOURCE_DIR}/outside/dravix/sim)
target_compile_definitions(workflowpages_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed")
add_dependencies(workflowpages_tests Dravix Gatekin)
