# The finishing and preset dialogs under Xvfb, on the same fixture as the dialogs above.
vt_test(finishingdialogs_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MgmtDialogFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/CustomCutMethodsDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeleteCustomPresetDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BarcodeDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TilingOverlapDialogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GrommetDialogTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} qorvik_custom_cut_methods_dialog qorvik_delete_custom_preset_dialog qorvik_barcode_dialog
    qorvik_tiling_overlap_dialog qorvik_grommet_dialog
    qorvik_contour_dialogs common_treelist
    common_dialogs app_model server_tasks veltrope_adapters common_custom_control common_helper common_localization
    gatekin_test_support Settara Quillet veltrope_window_manager_test_support
  TIMEOUT 240
  # Keys and clicks through the X server need the keyboard focus and a window manager.
  OWN_DISPLAY_SUITES TilingOverlapTyping)
vt_wx_pch(finishingdialogs_tests)
target_include_directories(finishingdialogs_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
  ${PROJECT_SOURCE_DIR}/Common/Adapter/tests ${PROJECT_SOURCE_DIR}/Common/Model/tests
  ${PROJECT_SOURCE_DIR}/outside/dravix/sim ${PROJECT_SOURCE_DIR}/Qorvik/Src/PropertyInspector/WorkflowPreset/tests)
target_compile_definitions(finishingdialogs_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed")
add_dependencies(finishingdialogs_tests Dravix Gatekin)
