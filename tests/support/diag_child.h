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

namespace diagtest {

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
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

struct Child {
    bool exited = false;
    int status = -1;
    std::string err;
    std::string out;
};

// Runs f in a child process; f is expected to end the process. A child
// that returns from f exits with 100.
inline Child runChild(const std::function<void()>& f)
{
    fflush(stdout);
    fflush(stderr);
    std::string errPath = tempPath("cerr");
    std::string outPath = tempPath("cout");
    Child r;
    pid_t pid = fork();
    if (pid == 0) {
        int e = open(errPath.c_str(), O_WRONLY | O_TRUNC);
        int o = open(outPath.c_str(), O_WRONLY | O_TRUNC);
        dup2(e, 2);
        dup2(o, 1);
        close(e);
        close(o);
        f();
        fflush(stdout);
        fflush(stderr);
        _exit(100);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    r.exited = WIFEXITED(st);
    r.status = r.exited ? WEXITSTATUS(st) : -1;
    r.err = withoutSanitizerLines(readFile(errPath));
    r.out = readFile(outPath);
    unlink(errPath.c_str());
    unlink(outPath.c_str());
    return r;
}

}  // namespace diagtest

#endif
