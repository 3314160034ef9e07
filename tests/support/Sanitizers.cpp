// The graphics driver and the font libraries keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL_mesa\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
