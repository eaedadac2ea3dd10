// Cost per element of the tool on inputs that grow in one dimension: the
// length of one token, configuration pragmas before a unit, operands in one
// expression, the length of one response-file word, the length of one
// link-file line. Each is measured at a size and at ten times that size;
// the cost per element should stay flat (ratio near 1).
//   bench_growth [SCALE]     SCALE multiplies every size (default 1)
// Each run of the built tool is timed three times and the fastest kept; the
// time of a trivial run is subtracted first.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string dir;

void write(const std::string& file, const std::string& text)
{
    std::ofstream(dir + "/" + file, std::ios::binary) << text;
}

// Seconds of the fastest of three runs of the tool with args, from dir.
double run(const std::vector<std::string>& args)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0)
                _exit(102);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            std::vector<char*> argv{const_cast<char*>(VORMELINK_BIN)};
            for (const std::string& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(101);
        }
        int st = 0;
        waitpid(pid, &st, 0);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (s < best)
            best = s;
    }
    return best;
}

std::vector<std::string> tool_args(const std::string& source, const std::string& links = "empty.lnk")
{
    return {source, "-ADALINK=" + links, std::string("-STANDARD=") + VORMELINK_DATA_DIR + "/ada/predef.lnk",
            "-OUTPUT_DIR=" + dir};
}

struct Growth {
    const char* what;
    long size;                                              // elements at the first size
    std::function<std::vector<std::string>(long n)> make;   // writes the input, gives the arguments
};

}  // namespace

int main(int argc, char** argv)
{
    const long scale = argc > 1 ? std::atol(argv[1]) : 1;
    setenv("PELMORDIR", VORMELINK_ROOT, 0);
    setenv("VELKA_SUPPRESS_COPYRIGHT", "1", 1);
    char tmpl[] = "/tmp/vormelink-bench-XXXXXX";
    if (!mkdtemp(tmpl))
        return 1;
    dir = tmpl;
    write("empty.lnk", "");
    write("trivial.adb", "procedure T is\nbegin\n   null;\nend T;\n");
    const double base = run(tool_args("trivial.adb"));

    const Growth growths[] = {
        {"identifier length (characters)", 1000000, [](long n) {
             const std::string id = "P" + std::string(n - 1, 'q');
             write("token.adb", "procedure " + id + " is\nbegin\n   null;\nend " + id + ";\n");
             return tool_args("token.adb");
         }},
        {"comment length, NULs inside (bytes)", 1000000, [](long n) {
             std::string c;
             for (long i = 0; i < n; ++i)
                 c += i % 7 == 3 ? '\0' : 'c';
             write("comment.adb", "procedure C is\nbegin\n   null; --" + c + "\nend C;\n");
             return tool_args("comment.adb");
         }},
        {"configuration pragmas before a unit", 10000, [](long n) {
             std::string t;
             for (long i = 0; i < n; ++i)
                 t += "pragma Suppress (Range_Check);\n";
             write("pragmas.adb", t + "procedure P is\nbegin\n   null;\nend P;\n");
             return tool_args("pragmas.adb");
         }},
        {"operands in one expression (X + 1 + ...)", 10000, [](long n) {
             std::string e = "X";
             for (long i = 1; i < n; ++i)
                 e += " + 1";
             write("operands.adb", "procedure O is\n   X : Integer := 0;\nbegin\n   X := " + e + ";\nend O;\n");
             return tool_args("operands.adb");
         }},
        {"literal operands in one expression (1 + 1 + ...)", 10000, [](long n) {
             std::string e = "1";
             for (long i = 1; i < n; ++i)
                 e += " + 1";
             write("literals.adb", "procedure L is\n   X : Integer := 0;\nbegin\n   X := " + e + ";\nend L;\n");
             return tool_args("literals.adb");
         }},
        {"response-file word (characters)", 1000000, [](long n) {
             write("word.rsp", std::string(n, 'w') + "\n");
             return std::vector<std::string>{"@word.rsp"};
         }},
        {"link-file line, every byte value (bytes)", 1000000, [](long n) {
             std::string line;
             unsigned x = 12345;
             while ((long)line.size() < n) {
                 x = x * 1103515245u + 12345u;
                 const char c = char(x >> 23);
                 if (c != '\n')
                     line += c;
             }
             write("line.lnk", line);
             return tool_args("trivial.adb", "line.lnk");
         }},
    };

    std::printf("trivial run: %.3f s (subtracted)\n", base);
    std::printf("%-50s %10s %9s %12s %7s\n", "input", "elements", "seconds", "ns/element", "ratio");
    for (const Growth& g : growths) {
        double per[2];
        for (int k = 0; k < 2; ++k) {
            const long n = g.size * scale * (k == 0 ? 1 : 10);
            const double s = run(g.make(n)) - base;
            per[k] = s > 0 ? s / n * 1e9 : 0;
            std::printf("%-50s %10ld %9.3f %12.1f", k == 0 ? g.what : "", n, s, per[k]);
            if (k == 1)
                std::printf(" %7.2f", per[0] > 0 ? per[1] / per[0] : 0.0);
            std::printf("\n");
        }
    }
    return 0;
}
