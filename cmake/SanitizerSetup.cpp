// Linked into every program of a sanitizer build.

// Graphics drivers keep memory in globals. Once they are unloaded it would count as leaked, by code that has no name.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The desktop's message bus, which SDL starts, never frees all of its memory.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
