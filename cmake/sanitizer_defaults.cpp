// The runtime options of the sanitizer build, compiled into every program of it, so that the
// tests, their discovery at build time and the program started by the desktop suite run alike.
// The environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still overrides them.

extern "C" {

// Stop at the first report with a stack, and check the order of static initialisation too.
const char* __asan_default_options() {
  return "abort_on_error=0:halt_on_error=1:check_initialization_order=1:"
         "strict_init_order=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

// Leaks of our own code are reported and fail the run. The libraries below keep caches for the
// life of the process (fonts, the display connection, GLib's type system, D-Bus) and never free
// them at exit by design; their blocks are not ours to free, so only they are left out.
const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libfreetype.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libgobject-2.0.so\n"
         "leak:libdbus-1.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n";
}

}  // extern "C"
