# The finishing page of the workflow inspector: its cutter rules, and its panels under Xvfb on a
# logged-in model over the seeded simulated server.
vt_test(finishingpage_tests BY_SUITE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CutterRulesTest.cpp
  LIBS qorvik_finishing_rules common_helper
  TIMEOUT 240)
