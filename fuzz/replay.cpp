// Replays inputs through the fuzz target's road: every file named, and
// every file of every folder named (in name order), one after another in
// this process. Fails when an input ends with a status the tool does not
// document, or, after "--status N", with another status than N ("--status
// any" goes back to any documented one).
//   vormelink_replay [--status N|any] PATH... [--status N|any] PATH...
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "road.h"

namespace {

void collect(const std::string& path, std::vector<std::string>& files)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "%s: not found\n", path.c_str());
        files.push_back(path);  // reported again, and counted, below
        return;
    }
    if (!S_ISDIR(st.st_mode)) {
        files.push_back(path);
        return;
    }
    std::vector<std::string> names;
    if (DIR* d = opendir(path.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& n : names)
        collect(path + "/" + n, files);
}

}  // namespace

int main(int argc, char** argv)
{
    road::start(argv[0]);
    std::vector<std::string> files;
    std::vector<int> expected;      // -1: any documented status
    int expect = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--status" && i + 1 < argc) {
            ++i;
            expect = std::string(argv[i]) == "any" ? -1 : std::atoi(argv[i]);
            continue;
        }
        collect(argv[i], files);
        expected.resize(files.size(), expect);
    }
    int bad = 0;
    for (size_t k = 0; k < files.size(); ++k) {
        const std::string& f = files[k];
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            std::printf("%s: unreadable\n", f.c_str());
            ++bad;
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        const int status = road::analyse(reinterpret_cast<const uint8_t*>(s.data()), s.size());
        const bool ok = road::documented_status(status) && (expected[k] < 0 || status == expected[k]);
        std::printf("%s: status %d%s\n", f.c_str(), status,
                    ok ? "" : expected[k] < 0 ? " (not a documented status)" : " (not the expected status)");
        std::fflush(stdout);
        if (!ok)
            ++bad;
    }
    std::printf("%zu inputs, %d bad\n", files.size(), bad);
    return files.empty() || bad != 0 ? 1 : 0;
}
