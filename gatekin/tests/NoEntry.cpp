// A library without the communication library's entry point.
extern "C" __attribute__((visibility("default"))) int DravixNoEntryMarker() { return 1; }
