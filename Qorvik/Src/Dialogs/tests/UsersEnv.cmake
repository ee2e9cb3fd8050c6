# Users, workspaces, environments and workflow templates under Xvfb, on the model seed, logged in
# as the administrator.
vt_test(usersenv_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MgmtDialogFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/AdminDialogFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnvironmentDialogsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TemplateDialogsTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} qorvik_save_environment_dialog qorvik_restore_environment_dialog
    qorvik_workflow_template_dialog qorvik_save_as_template_dialog qorvik_server_views
    common_treelist common_dialogs app_model server_tasks veltrope_adapters common_custom_control common_helper
    common_localization gatekin_test_support Settara Quillet
  TIMEOUT 240)
vt_wx_pch(usersenv_tests)
target_include_directories(usersenv_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
  ${PROJECT_SOURCE_DIR}/Common/Adapter/tests ${PROJECT_SOURCE_DIR}/Common/Model/tests)
target_compile_definitions(usersenv_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed")
add_dependencies(usersenv_tests Dravix Gatekin)
