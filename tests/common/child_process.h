// Runs a piece of a test in a child process: the front end's tables, the
// diagnostics' counters and exits live for the process, so each scenario
// gets a process of its own.
#ifndef TESTS_COMMON_CHILD_PROCESS_H
#define TESTS_COMMON_CHILD_PROCESS_H

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace childproc {

struct Child {
    bool exited = false;   // ended by exit, not by a signal
    int status = -1;       // exit status, -1 when killed
    std::string out;       // standard output
    std::string err;       // standard error
    std::string pipe;      // what the child wrote to the descriptor it was given
};

inline std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The shipped link file of the predefined units.
inline std::string predefined_links()
{
    return std::string(VORMELINK_DATA_DIR) + "/ada/predef.lnk";
}

// Writes all of text to fd; a child that cannot report ends with 99.
inline void write_all(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            _exit(99);
        done += size_t(n);
    }
}

// Runs body(fd) in a forked child, fd being the write end of a pipe that
// the parent reads to the end. The child's standard output and error go
// to files and come back in out and err. A body that returns ends the
// child with `returned`.
inline Child run_forked(const std::function<void(int fd)>& body, int returned = 0)
{
    Child r;
    std::string stem = std::string(VORMELINK_TEST_TMP) + "/child" + std::to_string(getpid());
    std::string out_path = stem + ".out", err_path = stem + ".err";
    int fds[2];
    if (pipe(fds) != 0)
        return r;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return r;
    }
    if (pid == 0) {
        close(fds[0]);
        int o = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (o < 0 || e < 0)
            _exit(98);
        dup2(o, 1);
        dup2(e, 2);
        close(o);
        close(e);
        body(fds[1]);
        std::fflush(nullptr);
        _exit(returned);
    }
    close(fds[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        r.pipe.append(buf, size_t(n));
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    r.exited = WIFEXITED(st);
    r.status = r.exited ? WEXITSTATUS(st) : -1;
    r.out = read_file(out_path);
    r.err = read_file(err_path);
    unlink(out_path.c_str());
    unlink(err_path.c_str());
    return r;
}

// Runs body in a new image of this test executable, filtered to the
// current test: in that image only the nth call of this function within
// the test (its scenario) runs body, then the process ends; no state of
// this process reaches it. body gets the descriptor to report on. In the
// new image, a call that is not the chosen scenario returns status -2.
// tag names the environment variables that carry the choice.
inline Child run_scenario(const std::string& tag, const std::function<void(int fd)>& body)
{
    static std::map<std::string, std::pair<std::string, int>> calls;
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string test = std::string(t->test_suite_name()) + "." + t->name();
    std::pair<std::string, int>& c = calls[tag];
    if (c.first != test)
        c = {test, 0};
    const int nth = c.second++;
    const std::string scenario_var = tag + "_SCENARIO", fd_var = tag + "_FD";
    if (const char* want = std::getenv(scenario_var.c_str())) {
        if (std::atoi(want) != nth) {
            Child skipped;
            skipped.status = -2;
            return skipped;
        }
        body(std::atoi(std::getenv(fd_var.c_str())));
        std::fflush(nullptr);
        _exit(0);
    }
    return run_forked([&](int fd) {
        setenv(scenario_var.c_str(), std::to_string(nth).c_str(), 1);
        setenv(fd_var.c_str(), std::to_string(fd).c_str(), 1);
        const std::string filter = "--gtest_filter=" + test;
        execl("/proc/self/exe", "scenario", filter.c_str(), "--gtest_also_run_disabled_tests",
              (char*)nullptr);
        _exit(97);
    });
}

// In a child: becomes the program args[0] with exactly the environment
// env ("NAME=value" each), standard input /dev/null, in cwd when given.
[[noreturn]] inline void exec_program(const std::vector<std::string>& args,
                                      const std::vector<std::string>& env, const std::string& cwd)
{
    std::vector<char*> argv, envp;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    close(in);
    if (!cwd.empty() && chdir(cwd.c_str()) != 0)
        _exit(102);
    execve(argv[0], argv.data(), envp.data());
    _exit(101);
}

// Runs a program as exec_program says and waits for it.
inline Child run_program(const std::vector<std::string>& args, const std::vector<std::string>& env,
                         const std::string& cwd = std::string())
{
    return run_forked([&](int) { exec_program(args, env, cwd); });
}

// The environment a run of the built tool gets: its translation root, no
// copyright line, and the sanitizers' settings of this process.
inline std::vector<std::string> tool_env(const std::vector<std::string>& extra = {})
{
    std::vector<std::string> env{std::string("PELMORDIR=") + VORMELINK_ROOT, "LC_ALL=C",
                                 "VELKA_SUPPRESS_COPYRIGHT=1"};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* v = std::getenv(name))
            env.push_back(std::string(name) + "=" + v);
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Runs the built tool with args.
inline Child run_tool(const std::vector<std::string>& args, const std::vector<std::string>& extra_env = {},
                      const std::string& cwd = std::string(VORMELINK_TEST_TMP))
{
    std::vector<std::string> argv{VORMELINK_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    return run_program(argv, tool_env(extra_env), cwd);
}

}  // namespace childproc

#endif
