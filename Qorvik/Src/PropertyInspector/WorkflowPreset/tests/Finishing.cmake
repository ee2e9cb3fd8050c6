# The finishing page of the workflow inspector: its cutter rules, and its sections under Xvfb on a
# logged-in model over the seeded simulated server.
vt_test(finishingpage_tests BY_SUITE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CutterRulesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PageControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FinishingPageFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrommetPanelTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CropMarksPanelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CuttingPanelTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CutterTestTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MarksContainerTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} qorvik_finishing_rules qorvik_finishing_grommet qorvik_finishing_marks
    qorvik_grommet_dialog qorvik_barcode_dialog qorvik_contour_dialogs common_contour_helper
    common_preset properties_base common_helper_controls common_dialogs common_custom_control common_analytics
    app_model server_tasks veltrope_adapters common_helper common_localization common_event gatekin_test_support
    NelbyAnalytics Settara Quillet
  TIMEOUT 240)
vt_wx_pch(finishingpage_tests)
target_include_directories(finishingpage_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
  ${PROJECT_SOURCE_DIR}/Common/Adapter/tests ${PROJECT_SOURCE_DIR}/Common/Model/tests)
target_compile_definitions(finishingpage_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed"
  DRAVIX_FINISHING_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/finishing-seed")
add_dependencies(finishingpage_tests Dravix Gatekin)
