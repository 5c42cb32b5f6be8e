// The leak checker's built-in suppressions for the test program. SDL's video start-up on X11
// opens a session-bus connection whose buffers the bus library never frees; it is not ours to
// release, and without this every window test would end the program with a leak report.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
