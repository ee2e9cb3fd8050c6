# The universal names of folders on network mounts.
target_sources(platform PRIVATE src/network_names.cpp)
vt_test(platform_network_names_tests
  SOURCES tests/network_names_test.cpp
  LIBS platform)
