// Overload resolution cost: a generated package of overloaded subprograms
// and a procedure of calls and operator expressions, analysed through the
// front end at two sizes (the full size and half of it). The cost should
// grow about linearly with the file.
//
//   bench_overload [subprograms [calls]]   (default 2000 20000)
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fe95main.h"
#include "systm.h"

namespace {

// Generates an Ada package and a main procedure, has a child process analyse them, and reads the
// elapsed time and error count back through a pipe. main runs measure at half size and then at
// full size in the same directory, so the second generate overwrites the first set of files.
// Forking for each measurement gives both runs a front end that starts from the parent's untouched
// state, and keeps errors_seen at zero in the parent.
const int TYPES = 20;   // each subprogram name is overloaded on these types

// Builds the path from the place this source was compiled at: bench/bench_overload.cpp gives
// bench/../data/ada/predef.lnk. Without a slash in __FILE__ the current directory is the starting
// point.
std::string data_dir()
{
    std::string here = __FILE__;
    size_t slash = here.rfind('/');
    std::string dir = slash == std::string::npos ? "." : here.substr(0, slash);
    return dir + "/../data/ada/predef.lnk";
}

void write_file(const std::string& path, const std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::exit(2);
    }
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

// Writes the package and the main procedure; `pieces` calls and operator
// expressions, two per statement.
void generate(const std::string& dir, int subprograms, int pieces)
{
    // 2000 subprograms give 100 names with 20 overloads each. The division drops a remainder, so
    // 2010 also gives 100 names.
    int names = subprograms / TYPES;
    std::string spec = "package OVL is\n";
    for (int t = 0; t < TYPES; ++t)
        spec += "   type T" + std::to_string(t) + " is new INTEGER;\n";
    for (int n = 0; n < names; ++n)
        for (int t = 0; t < TYPES; ++t)
            spec += "   function F" + std::to_string(n) + " (X : T" + std::to_string(t) +
                    ") return T" + std::to_string(t) + ";\n";
    spec += "end OVL;\n";
    write_file(dir + "/ovl.ads", spec);

    std::string main = "with OVL; use OVL;\nprocedure MAIN is\n";
    for (int t = 0; t < TYPES; ++t)
        main += "   V" + std::to_string(t) + " : T" + std::to_string(t) + " := 0;\n";
    main += "begin\n";
    // Each statement holds one call and one operator, hence half as many statements as pieces.
    // With 100 names, i = 1 writes V1 := F7 (V1) + V1, where the type of V1 selects one of 20
    // candidates. The fallback divisor 1 avoids a modulo by zero when there are no names.
    for (int i = 0; i < pieces / 2; ++i) {
        std::string v = "V" + std::to_string(i % TYPES);
        std::string f = "F" + std::to_string((i * 7) % (names > 0 ? names : 1));
        main += "   " + v + " := " + f + " (" + v + ") + " + v + ";\n";
    }
    main += "end MAIN;\n";
    write_file(dir + "/main.adb", main);
    write_file(dir + "/bench.lnk", "ovl.ads OVL SPEC\nmain.adb MAIN BODY\n");
}

int errors_seen = 0;

void count_driver(t_level_err level, fe_t_erreur, IDENT*, int, int, void*)
{
    if (level == FE_Erreur || level == FE_Fatale)
        errors_seen++;
}

// Analyses the generated files in a child; its time in seconds.
double measure(const std::string& dir, int subprograms, int pieces)
{
    generate(dir, subprograms, pieces);
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    // Empties the stdio buffers before the fork, so the child does not inherit a copy of pending
    // output.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        FE_init(0, 0);
        FE_set_err_drv(count_driver);
        std::string predef = data_dir();
        std::string links = dir + "/bench.lnk";
        std::string file = dir + "/main.adb";
        FE_link((char*)predef.c_str(), NAT_STDLINK);
        FE_link((char*)links.c_str(), NAT_LINK);
        // The clock starts after initialisation and after both link files are given, so their cost
        // stays out of the result.
        auto t0 = std::chrono::steady_clock::now();
        NODE* units = FE_ana_file((char*)file.c_str());
        auto t1 = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(t1 - t0).count();
        char line[128];
        int n = std::snprintf(line, sizeof line, "%f %d %d\n", s, errors_seen,
                              units != nullptr ? 1 : 0);
        ssize_t w = write(fds[1], line, (size_t)n);
        (void)w;
        _exit(0);
    }
    // The parent must drop its own write end: otherwise read would wait forever if the child died
    // before writing its line.
    close(fds[1]);
    char buf[128] = {0};
    // One byte is held back and the buffer starts zeroed, so the text is terminated for sscanf.
    ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    // Stays -1 when the child sent nothing, and main then prints no ratio if this was the
    // half-size run.
    double s = -1;
    int errors = 0;
    int built = 0;
    if (n > 0)
        std::sscanf(buf, "%lf %d %d", &s, &errors, &built);
    std::printf("%6d subprograms, %6d calls and operators: %.3f s (%d errors%s)\n", subprograms,
                pieces, s, errors, built ? "" : ", nothing built");
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    int subprograms = argc > 1 ? std::atoi(argv[1]) : 2000;
    int pieces = argc > 2 ? std::atoi(argv[2]) : 20000;
    char tmpl[] = "/tmp/bench_overload_XXXXXX";
    char* dir = mkdtemp(tmpl);
    if (dir == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    double half = measure(dir, subprograms / 2, pieces / 2);
    double full = measure(dir, subprograms, pieces);
    if (half > 0)
        std::printf("ratio full/half: %.2f (linear: about 2)\n", full / half);
    // The files go first because rmdir removes only an empty directory.
    for (const char* f : {"/ovl.ads", "/main.adb", "/bench.lnk"})
        std::remove((std::string(dir) + f).c_str());
    rmdir(dir);
    return 0;
}
