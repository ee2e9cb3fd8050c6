# An environment restore leaves a device of the saved device's name as it is.
target_sources(dravix_sim PRIVATE sim/EnvironmentDevices.cpp)
