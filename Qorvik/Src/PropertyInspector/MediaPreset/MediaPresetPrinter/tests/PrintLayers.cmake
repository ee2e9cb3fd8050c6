# The print-layer matching on its own: plain values, no window and no server.
vt_test(specialsettings_layers_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintLayersTest.cpp
  LIBS qorvik_print_layers common_localization
  TIMEOUT 60)

# The printing-layer summary on its own, without a dictionary.
vt_test(specialsettings_summary_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintLayerSummaryTest.cpp
  LIBS qorvik_print_layers common_localization
  TIMEOUT 60)
