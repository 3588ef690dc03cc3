// Keeps the leak checker to our own leaks.
#ifdef __SANITIZE_ADDRESS__

// What a graphics driver holds in its globals would look lost once the driver is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// Fontconfig links its patterns by offsets, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:_dri.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
