# The driver's media inspector under Xvfb: a logged-in model on the simulated server seeded
# with the media pages' tickets.
vt_test(driver_media_panels_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DriverMediaPanelsTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} veltrope_driver gatekin_test_support Settara Quillet
    veltrope_window_manager_test_support
  OWN_DISPLAY_SUITES DriverMediaPanelsWheel
  TIMEOUT 180)
vt_wx_pch(driver_media_panels_tests)
target_include_directories(driver_media_panels_tests PRIVATE ${PROJECT_SOURCE_DIR}/Common/Adapter/tests
  ${PROJECT_SOURCE_DIR}/Common/Model/tests ${PROJECT_SOURCE_DIR}/outside/dravix/sim)
target_compile_definitions(driver_media_panels_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/media-pages-seed")
add_dependencies(driver_media_panels_tests Dravix Gatekin)
