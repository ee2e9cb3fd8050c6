# The step-and-repeat section of the workflow layout page: its form and its panel. Linked whole
# into the driver library.
set(VT_SR_DIR ${CMAKE_CURRENT_LIST_DIR})
vt_static_library(qorvik_step_repeat
  ${VT_SR_DIR}/src/StepAndRepeatForm.cpp
  ${VT_SR_DIR}/src/StepAndRepeatProperties.cpp
)
target_include_directories(qorvik_step_repeat PUBLIC ${VT_SR_DIR}/include)
target_link_libraries(qorvik_step_repeat
  PUBLIC properties_base veltrope_adapters vt_wx
  PRIVATE common_preset common_control_factory common_custom_control common_analytics common_dialogs
    common_helper common_helper_ui common_helper_controls common_device_tickets common_localization common_event
    Quillet)
vt_wx_pch(qorvik_step_repeat)

# The form and the panel under Xvfb, logged in to the simulated server.
vt_test(step_repeat_tests
  SOURCES ${VT_SR_DIR}/tests/StepAndRepeatFixture.cpp ${VT_SR_DIR}/tests/StepAndRepeatFormTest.cpp
    ${VT_SR_DIR}/tests/StepAndRepeatPanelTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} qorvik_step_repeat common_preset properties_base common_helper_controls
    common_dialogs app_model server_tasks veltrope_adapters common_custom_control common_helper common_localization
    gatekin_test_support NelbyAnalytics Settara Quillet
  TIMEOUT 180)
vt_wx_pch(step_repeat_tests)
target_include_directories(step_repeat_tests PRIVATE ${VT_SR_DIR}/tests ${PROJECT_SOURCE_DIR}/Common/Adapter/tests
  ${PROJECT_SOURCE_DIR}/Common/Model/tests)
target_compile_definitions(step_repeat_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed")
add_dependencies(step_repeat_tests Dravix Gatekin)
