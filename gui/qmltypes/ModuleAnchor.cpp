// Every type module compiles this file, so that a module whose types have not
// been written yet still builds as a library.
