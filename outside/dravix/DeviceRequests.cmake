# The device requests of the connection page, on the device pages' seed.
vt_test(dravix_device_requests_test
  SOURCES tests/device_requests_test.cpp tests/SimClient.cpp
  LIBS dravix_sim)
target_compile_definitions(dravix_device_requests_test PRIVATE
  DRAVIX_DEVICE_PAGES_SEED="${CMAKE_CURRENT_SOURCE_DIR}/testdata/device-pages-seed")
