// The source the test programs' precompiled headers are made with.
