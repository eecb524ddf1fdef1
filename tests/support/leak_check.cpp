// Linked into every program of a build with the address sanitizer.

// The graphics driver keeps some memory in its globals for good. Were it unloaded, those blocks would be
// reported as leaks of an unknown module, which no suppression can tell from ours. So libraries stay loaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// One block of the desktop's message bus, which SDL opens with a window, is never freed. No code of ours
// allocates through that library.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
