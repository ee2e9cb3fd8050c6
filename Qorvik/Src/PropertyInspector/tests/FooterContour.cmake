# The footer panel, the contour-cutting helper and the advanced contour dialog under Xvfb: a
# logged-in model on the simulated server started with the model seed.
vt_test(footer_contour_tests
  SOURCES ContourCuttingHelperTest.cpp AdvancedContourDialogTest.cpp FooterPanelTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} common_contour_helper qorvik_contour_dialogs qorvik_layout_footer
    common_jobticket_dialog common_name_dialogs common_dialogs properties_base common_control_factory
    custom_control common_helper_controls
    app_model server_tasks veltrope_adapters common_custom_control common_helper common_localization
    gatekin_test_support Settara Quillet
  TIMEOUT 240)
vt_wx_pch(footer_contour_tests)
target_include_directories(footer_contour_tests PRIVATE . ${PROJECT_SOURCE_DIR}/Common/Adapter/tests
  ${PROJECT_SOURCE_DIR}/Common/Model/tests)
target_compile_definitions(footer_contour_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed")
add_dependencies(footer_contour_tests Dravix Gatekin)
