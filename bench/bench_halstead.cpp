// Benchmark of the Halstead and line scanner: writes a generated Ada file
// of 200,000 lines and scans it.
//
//   bench_halstead [directory]   (default: $TMPDIR or /tmp)

#include "metricada.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Builds Ada source text in memory, writes it to a temporary file and times one call of
// metricsProcess on that file. appendSubprogram supplies the repeated block and main does the
// rest: it pads the text to an exact line count, stops the clock before removing the file, then
// prints the counters and the throughput. The line count kept in main must match what the text
// really holds, because it is printed beside the scanner's own totals.
static const int kLines = 200000;

// One generated subprogram: 20 lines of the usual mixture.
static void appendSubprogram(std::string& out, int i)
{
    const std::string n = std::to_string(i);
    // Exactly 20 lines are appended, blank ones included; main advances its line count by 20 per
    // call, so a line added here must be added there too.
    out += "   -- Subprogram " + n + ": updates the running totals\n";
    out += "   procedure Update_" + n + " (Item : in out Record_Type; Count : Natural) is\n";
    out += "      Limit : constant := 16#FF_FF#;  -- upper bound\n";
    out += "      Ratio : Float := 3.14_15E-2;\n";
    out += "      Name  : constant String := \"Update \"\"" + n + "\"\"\";\n";
    out += "   begin\n";
    out += "\n";
    out += "      for J in 1 .. Count loop\n";
    out += "         if Item.Total_" + n + " >= Limit then\n";
    out += "            Item.Total_" + n + " := 0;\n";
    out += "         elsif Item.Flag /= 'Y' and then Item.Kind = Character'('x') then\n";
    out += "            Item.Total_" + n + " := Item.Total_" + n + " + J * 2 ** 3;\n";
    out += "         else\n";
    out += "            Ratio := Ratio / 2.0;  -- halve\n";
    out += "         end if;\n";
    out += "      end loop;\n";
    out += "      Put_Line (Name & Integer'Image (Item.Total_" + n + "));\n";
    out += "      -- done\n";
    out += "   end Update_" + n + ";\n";
    out += "\n";
}

int main(int argc, char** argv)
{
    std::string dir = argc > 1 ? argv[1] : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    std::string path = dir + "/bench_halstead_XXXXXX";
    // mkstemp replaces the X characters inside path itself, so path names the real file from here
    // on.
    int fd = mkstemp(&path[0]);
    if (fd < 0) {
        std::perror(path.c_str());
        return 1;
    }

    std::string text = "package body Generated is\n";
    int lines = 1;
    // The 21 stands for one more block plus the closing line. From 1 the count reaches 199981
    // after 9999 blocks, and a further block would pass 200000.
    for (int i = 0; lines + 21 <= kLines; ++i, lines += 20)
        appendSubprogram(text, i);
    // Comment lines fill the gap: 18 of them take the count from 199981 to 199999, leaving one
    // line for the end of the package.
    for (; lines + 1 < kLines; ++lines)
        text += "   --\n";
    text += "end Generated;\n";
    ++lines;
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::perror(path.c_str());
        close(fd);
        unlink(path.c_str());
        return 1;
    }
    close(fd);

    Metrics m{};
    const auto start = std::chrono::steady_clock::now();
    const int ok = metricsProcess(path.c_str(), 1, &m);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Removed before the result is tested, so a failed scan leaves no file behind either.
    unlink(path.c_str());
    if (!ok) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }

    std::printf("lines %d, bytes %zu\n", lines, text.size());
    std::printf("code %d comment %d code+comment %d blank %d total %d\n", m.code, m.comment,
                m.codeComment, m.blank, m.total);
    std::printf("n1 %d n2 %d N1 %d N2 %d\n", m.n1, m.n2, m.N1, m.N2);
    std::printf("scan time %.3f s (%.1f MB/s)\n", seconds,
                static_cast<double>(text.size()) / 1e6 / seconds);
    return 0;
}
