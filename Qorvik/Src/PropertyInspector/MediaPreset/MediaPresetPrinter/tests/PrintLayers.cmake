# The print-layer matching on its own: plain values, no window and no server.
vt_test(specialsettings_layers_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrintLayersTest.cpp
  LIBS qorvik_print_layers common_localization
  TIMEOUT 60)
