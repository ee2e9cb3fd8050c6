# The cutter connection test of a workflow's contour cutting, tested with the other commands'
# effects.
target_sources(dravix_sim PRIVATE sim/CutterTestRequest.cpp)
target_sources(dravix_sim_commands_test PRIVATE tests/cutter_test_request_test.cpp)
