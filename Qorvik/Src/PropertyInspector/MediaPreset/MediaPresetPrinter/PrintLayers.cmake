# The print-layer matching of the special settings page, without windows. Linked whole into the
# driver library.
vt_static_library(qorvik_print_layers
  ${CMAKE_CURRENT_LIST_DIR}/src/PrintLayerOrder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/PrintLayerMatching.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/PrintModeLayerCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/PrintLayerSummary.cpp
)
target_include_directories(qorvik_print_layers PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(qorvik_print_layers PUBLIC vt_wx PRIVATE common_localization Quillet)
