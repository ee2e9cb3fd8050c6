# The data-view list of printer-defined option lists, its renderer and the packed option bits.
# Linked whole into the driver library.
vt_static_library(qorvik_dataview_list ${CMAKE_CURRENT_LIST_DIR}/src/DataViewListCtrlTarvo.cpp)
target_include_directories(qorvik_dataview_list PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(qorvik_dataview_list PUBLIC vt_wx PRIVATE PkgConfig::GTK3)
vt_wx_pch(qorvik_dataview_list)
