# The contour-cutting dialog: form, view, subscriber, presenter and dialog, in the same library
# as the advanced contour settings it opens.
target_sources(qorvik_contour_dialogs PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ContourCuttingIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/CustomCutMethodsOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/QorvikContourCuttingPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/QorvikContourCuttingView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/QorvikContourCuttingSubscriber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/QorvikContourCuttingPresenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/QorvikContourCuttingDlg.cpp
)
target_link_libraries(qorvik_contour_dialogs
  PUBLIC common_dialogs model_interface
  PRIVATE common_contour_helper driver_media_adapters driver_adapter Quillet)

# Under Xvfb: a logged-in model on the simulated server started with the model seed.
vt_test(contour_cutting_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/ContourCuttingDialogTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} qorvik_contour_dialogs common_contour_helper common_helper_controls
    common_dialogs app_model server_tasks veltrope_adapters common_custom_control common_helper common_localization
    gatekin_test_support Settara Quillet veltrope_window_manager_test_support
  TIMEOUT 240
  # Keys and clicks through the X server need the keyboard focus and a window manager.
  OWN_DISPLAY_SUITES ContourCuttingTyping)
vt_wx_pch(contour_cutting_tests)
target_include_directories(contour_cutting_tests PRIVATE ${PROJECT_SOURCE_DIR}/Common/Adapter/tests
  ${PROJECT_SOURCE_DIR}/Common/Model/tests)
target_compile_definitions(contour_cutting_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed")
add_dependencies(contour_cutting_tests Dravix Gatekin)
