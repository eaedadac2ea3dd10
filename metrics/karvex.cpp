#include <cstdio>

// Placeholder entry until the tool's start-up sequence is built.
int karvex_main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    return 0;
}
