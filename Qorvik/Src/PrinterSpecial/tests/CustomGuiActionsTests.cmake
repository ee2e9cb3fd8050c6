# The custom-GUI tab's actions under Xvfb: a logged-in session on the simulated server started
# with the model seed and the custom-GUI seed on top: the actions, the data-view list, the popups
# and the port tab.
vt_test(customgui_actions_tests
  SOURCES CustomGuiActionsTest.cpp CustomGuiViewsTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} qorvik_option_tabs common_printer_media qorvik_printer_option_forms app_model
    server_tasks veltrope_adapters common_control_factory common_custom_control common_helper_controls
    common_helper_ui common_helper common_localization gatekin_test_support Settara Quillet
  TIMEOUT 240)
vt_wx_pch(customgui_actions_tests)
target_include_directories(customgui_actions_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
  ${PROJECT_SOURCE_DIR}/Common/Adapter/tests ${PROJECT_SOURCE_DIR}/Common/Model/tests)
target_compile_definitions(customgui_actions_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed"
  CUSTOMGUI_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/customgui-seed")
add_dependencies(customgui_actions_tests Dravix Gatekin)
