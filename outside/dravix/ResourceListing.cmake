# Colour resources put into their folders are listed in the system ticket; tested with the
# other commands' effects.
target_sources(dravix_sim PRIVATE sim/ResourceListing.cpp)
target_sources(dravix_sim_commands_test PRIVATE tests/resource_listing_test.cpp)
