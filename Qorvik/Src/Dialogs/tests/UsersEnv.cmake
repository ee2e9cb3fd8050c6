# Users, their device and workspace access, environments and workflow templates, under Xvfb on
# the model seed, logged in as the administrator; the users made here log in to the simulated
# server.
vt_test(usersenv_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MgmtDialogFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/UsersFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessDialogsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UsersViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdminDialogFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/EnvironmentDialogsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateDialogsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/OwnChangesTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} qorvik_users qorvik_device_management_dialog qorvik_workspace_management_dialog
    qorvik_save_environment_dialog qorvik_restore_environment_dialog qorvik_workflow_template_dialog
    qorvik_save_as_template_dialog qorvik_server_views qorvik_workflow_pages qorvik_file_panels qorvik_output_panels
    properties_base common_treelist common_dialogs app_model server_tasks veltrope_adapters common_custom_control
    common_helper common_localization driver_login gatekin_test_support NelbyAnalytics Settara Quillet
  TIMEOUT 300)
vt_wx_pch(usersenv_tests)
target_include_directories(usersenv_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
  ${PROJECT_SOURCE_DIR}/Common/Adapter/tests ${PROJECT_SOURCE_DIR}/Common/Model/tests
  ${PROJECT_SOURCE_DIR}/Qorvik/Src/PropertyInspector/WorkflowPreset/tests)
target_compile_definitions(usersenv_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed")
add_dependencies(usersenv_tests Dravix Gatekin)
