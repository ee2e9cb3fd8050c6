# The wait window's presenter, part of the common dialogs.
target_sources(common_dialogs PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src/IndefiniteMessageDlgPresenter.cpp)
target_link_libraries(common_dialogs PRIVATE common_localization)
