// Halstead and line scan run ahead on a thread of its own.
#include "halstead_ahead.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace {

// The scan under way or ended. It is never destroyed: a run that ends with
// the scan under way leaves it to end with the process.
struct Ahead {
    std::mutex lock;
    std::condition_variable ended;
    bool running = false;
    bool taken = true;
    std::string path;
    int mode = 0;
    int status = 0;
    Metrics figures{};
};

Ahead& ahead()
{
    static Ahead* a = new Ahead;
    return *a;
}

// Waits for the scan under way; the lock is held on return.
std::unique_lock<std::mutex> settled()
{
    Ahead& a = ahead();
    std::unique_lock<std::mutex> hold(a.lock);
    a.ended.wait(hold, [&a] { return !a.running; });
    return hold;
}

}  // namespace

void halstead_ahead(const char* path, int mode)
{
    if (path == nullptr)
        return;
    Ahead& a = ahead();
    std::unique_lock<std::mutex> hold = settled();
    a.path = path;
    a.mode = mode;
    a.running = true;
    a.taken = false;
    try {
        std::thread([&a] {
            Metrics m{};
            const int status = metricsProcess(a.path.c_str(), a.mode, &m);
            std::lock_guard<std::mutex> done(a.lock);
            a.figures = m;
            a.status = status;
            a.running = false;
            a.ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread: the figures are counted when they are asked for.
        a.running = false;
        a.taken = true;
    }
}

int halstead_figures(const char* path, int mode, Metrics* m)
{
    Ahead& a = ahead();
    {
        std::unique_lock<std::mutex> hold = settled();
        if (!a.taken && path != nullptr && m != nullptr && a.path == path && a.mode == mode) {
            a.taken = true;
            if (a.status == 1)
                *m = a.figures;
            return a.status;
        }
    }
    return metricsProcess(path, mode, m);
}
