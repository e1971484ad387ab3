// Linked into every program of a sanitized build.

extern "C" {

// The leak checker blames a driver's allocations on nobody once the driver is unloaded, so none ever is.
int dlclose(void* /*library*/) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
