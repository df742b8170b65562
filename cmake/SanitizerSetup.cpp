// Linked into every program of a sanitizer build.

// Graphics drivers keep memory in globals. Once they are unloaded it would count as leaked, by code that has no name.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The desktop's message bus, which SDL starts, never frees all of its memory.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The leak checker of clang 16 guesses the extent of a thread's block of a loaded library's thread-local variables from
// the 16 bytes before it, as C libraries laid them out up to 2.24. Debian's takes the block from malloc, so when one
// starts 16 bytes into a page the guess reads the allocator's own chunk header, and the checker dies scanning a made-up
// range at exit ("Tracer caught signal 11"). Where the block falls depends on all that was allocated before it, even on
// the length of the checkout's path. The graphics driver's libraries have such blocks. Left alone, the checker still
// finds them, and what they point to, through the thread's own list of them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
