# The tiling and nesting sections of the workflow layout page. Linked whole into the driver
# library.
vt_static_library(qorvik_layout_tiling_nesting
  ${CMAKE_CURRENT_LIST_DIR}/src/NestingPassepartoutForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/QorvikNestingProperties.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/TilingTabForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/QorvikTilingProperties.cpp
)
target_include_directories(qorvik_layout_tiling_nesting PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(qorvik_layout_tiling_nesting
  PUBLIC properties_base veltrope_adapters vt_wx
  PRIVATE qorvik_tiling_overlap common_preset common_dialogs common_control_factory common_custom_control
    common_helper_controls common_helper_ui common_helper common_localization common_event custom_control Quillet)
vt_wx_pch(qorvik_layout_tiling_nesting)

# The sections and the overlap view under Xvfb, on a logged-in model over the seeded simulated
# server.
vt_test(tiling_nesting_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/TilingNestingFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/TilingNestingOverlapViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/TilingNestingNestingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tests/TilingNestingTilingTest.cpp
  LIBS ${VT_CONTROL_TEST_SUPPORT} common_preset qorvik_layout_tiling_nesting qorvik_tiling_overlap properties_base
    common_helper_controls common_dialogs common_custom_control app_model server_tasks veltrope_adapters
    common_helper common_localization common_event gatekin_test_support Settara Quillet
  TIMEOUT 240)
vt_wx_pch(tiling_nesting_tests)
target_include_directories(tiling_nesting_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tests
  ${PROJECT_SOURCE_DIR}/Common/Adapter/tests ${PROJECT_SOURCE_DIR}/Common/Model/tests)
target_compile_definitions(tiling_nesting_tests PRIVATE
  DRAVIX_MODEL_SEED="${PROJECT_SOURCE_DIR}/outside/dravix/testdata/model-seed")
add_dependencies(tiling_nesting_tests Dravix Gatekin)
