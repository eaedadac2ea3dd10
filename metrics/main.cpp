// Entry of the metrics tool: the start-up sequence lives in karvex.
int karvex_main(int argc, char** argv);

int main(int argc, char** argv)
{
    return karvex_main(argc, argv);
}
