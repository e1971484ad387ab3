// Linked into every program of a sanitized build.

extern "C" {

// The leak checker blames a driver's allocations on nobody once the driver is unloaded, so none ever is.
int dlclose(void* /*library*/) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

// At exit the leak checker walks the dynamic thread-local blocks it saw handed out through __tls_get_addr. With
// this glibc a graphics driver's entry comes back as a bogus range, and the checker crashes reading it in most
// runs of the game. Without the interception those blocks are still scanned as the heap blocks they are.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
