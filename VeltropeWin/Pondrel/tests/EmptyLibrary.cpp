// A loadable library that exports nothing the installer looks for.
extern "C" __attribute__((visibility("default"))) int NotTheSetupLibrary() { return 0; }
