// Helpers of the diagnostics tests: capture of the standard error stream
// and runs of a function in a child process.
#ifndef DIAG_CHILD_H
#define DIAG_CHILD_H

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/child_process.h"

namespace diagtest {

inline std::string readFile(const std::string& path)
{
    return childproc::read_file(path);
}

inline bool fileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

inline std::string tempPath(const char* stem)
{
    std::string path = std::string(VORMELINK_TEST_TMP) + "/" + stem + "XXXXXX";
    int fd = mkstemp(&path[0]);
    if (fd >= 0)
        close(fd);
    return path;
}

// Drops the lines a sanitizer runtime may add (they start with "==").
inline std::string withoutSanitizerLines(const std::string& text)
{
    std::string out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 2, "==") == 0)
            continue;
        out += line;
        if (!in.eof())
            out += '\n';
    }
    if (!text.empty() && text.back() != '\n' && !out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// Everything written to fd 2 while f runs.
inline std::string captureStderr(const std::function<void()>& f)
{
    fflush(stderr);
    std::string path = tempPath("err");
    int fd = open(path.c_str(), O_WRONLY | O_TRUNC);
    int saved = dup(2);
    dup2(fd, 2);
    close(fd);
    f();
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text = readFile(path);
    unlink(path.c_str());
    return text;
}

using Child = childproc::Child;

// Runs f in a child process; f is expected to end the process. A child
// that returns from f exits with 100.
inline Child runChild(const std::function<void()>& f)
{
    Child r = childproc::run_forked([&](int) { f(); }, 100);
    r.err = withoutSanitizerLines(r.err);
    return r;
}

// True inside a process started by runFresh.
inline bool inFreshRun()
{
    return getenv("DIAG_FRESH_RUN") != nullptr;
}

// Runs one test of this executable in a new process image, so that it sees
// the process-wide state as a fresh run does.
// env: "NAME=value" sets a variable, "NAME" alone removes it.
inline Child runFresh(const char* testName, const std::vector<std::string>& env = {})
{
    std::string filter = std::string("--gtest_filter=") + testName;
    return runChild([&] {
        for (const std::string& e : env) {
            size_t eq = e.find('=');
            if (eq == std::string::npos)
                unsetenv(e.c_str());
            else
                setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        setenv("DIAG_FRESH_RUN", "1", 1);
        execl("/proc/self/exe", "fresh", filter.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
        _exit(101);
    });
}

// Runs program with exactly the environment env; stdin is /dev/null.
inline Child runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                        const std::string& cwd = std::string())
{
    Child r = childproc::run_program(args, env, cwd);
    r.err = withoutSanitizerLines(r.err);
    return r;
}

}  // namespace diagtest

#endif
