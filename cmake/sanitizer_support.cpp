// Linked into every program of a sanitizer build, so that each leak reported is one of the game's own.

extern "C" {

/// Keeps modules loaded to the end. The graphics driver holds its tables in globals, and once it is unloaded they look
/// like leaks without a name, which no suppression could tell from real ones.
int dlclose(void* /*module*/) {
    return 0;
}

/// SDL looks for the desktop's message bus, which the game never calls, and loses a buffer where there is none.
const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_stacktrace=1";
}
}
