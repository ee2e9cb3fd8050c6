# The Verify page's sections (control strips, colour verification, the tolerance-preset
# editor) under Xvfb on a logged-in model over the seeded simulated server.
vt_test(verifypage_tests BY_SUITE
  SOURCES PageControls.cpp VerifyPageFixture.cpp ControlStripPanelTest.cpp VerifierPanelTest.cpp
    PresetEditorTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} qorvik_verify_panels qorvik_delete_custom_preset_dialog common_treelist properties_base common_launcher
    common_helper_controls common_dialogs common_custom_control common_analytics app_model server_tasks
    veltrope_adapters common_helper common_localization common_event gatekin_test_support NelbyAnalytics Settara
    Quillet
  TIMEOUT 300)
vt_wx_pch(verifypage_tests)
target_include_directories(verifypage_tests PRIVATE . ${PROJECT_SOURCE_DIR}/Common/Adapter/tests
  ${PROJECT_SOURCE_DIR}/outside/dravix/sim
  ${PROJECT_SOURCE_DIR}/Common/Model/tests)
target_compile_definitions(verifypage_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed" VT_LOCALE_DIR="${CMAKE_BINARY_DIR}/locale")
add_dependencies(verifypage_tests Dravix Gatekin vt_comma_locale)
