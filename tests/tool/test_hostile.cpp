// Hostile inputs through the built program: every run ends in time with one
// of the tool's own statuses (0, 3, 5, 7) and, when it fails, a diagnostic
// of its own.
#include "common/child_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using childproc::Child;
using childproc::read_file;

namespace {

const std::string kTmp = std::string(VORMELINK_TEST_TMP) + "/hostile";
const std::string kStandard = std::string("-STANDARD=") + VORMELINK_DATA_DIR + "/ada/predef.lnk";

struct ToolRun {
    Child child;
    double seconds = 0;
};

// Runs the tool from kTmp under a time limit: a run killed at the limit
// ends with status 137.
ToolRun run_tool(const std::vector<std::string>& args, unsigned limit = 20)
{
    std::vector<std::string> argv{"/usr/bin/timeout", "-s", "KILL", std::to_string(limit), VORMELINK_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto start = std::chrono::steady_clock::now();
    ToolRun r;
    r.child = childproc::run_program(argv, childproc::tool_env(), kTmp);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

void write_file(const std::string& name, const std::string& text)
{
    std::ofstream(kTmp + "/" + name, std::ios::binary) << text;
}

class Hostile : public ::testing::Test {
protected:
    void SetUp() override
    {
        mkdir(kTmp.c_str(), 0777);
        write_file("empty.lnk", "");
    }
};

// Runs name with the empty link file; the metric file of a clean run.
ToolRun measure(const std::string& source)
{
    unlink((kTmp + "/" + source + ".met").c_str());
    return run_tool({source, "-ADALINK=empty.lnk", kStandard, "-OUTPUT_DIR=."});
}

}  // namespace

// Tokens far longer than the scanner's first buffer are scanned whole: the
// identifier and the string reach the metric file, the comment is counted.
TEST_F(Hostile, OneMegabyteTokensAreMeasured)
{
    const std::string mb(1 << 20, 'q'), upper(1 << 20, 'Q');
    std::string nuls;
    for (int i = 0; i < (1 << 16); ++i)
        nuls += std::string("c\0d\0efgh\0i\0jklmn\0", 16);
    const struct {
        const char* file;
        std::string text;
        std::string in_metrics;     // text the metric file must hold
    } cases[] = {
        {"long_id.adb", "procedure P" + mb + " is\nbegin\n   null;\nend P" + mb + ";\n",
         "<PROCEDURE Name=\"P" + upper + "\" Line=\"1\" >"},
        {"long_comment.adb", "procedure Long_Comment is\nbegin\n   null; --" + mb + "\nend Long_Comment;\n",
         "<METRIC Key=\"Src2\" Value=\"1\"/>"},
        {"long_string.adb",
         "procedure Long_String is\n   S : constant String := \"" + mb + "\";\nbegin\n   null;\nend Long_String;\n",
         "<METRIC Key=\"N1_N2\" Value=\"16\"/>"},
        // NUL bytes all along a comment.
        {"nul_comment.adb", "procedure Nul_Comment is\nbegin\n   null; --" + nuls + "\nend Nul_Comment;\n",
         "<METRIC Key=\"Src2\" Value=\"1\"/>"},
        // Only carriage returns: the first comment runs to the end of the file.
        {"cr_only.adb", "procedure Cr_Only is begin null; end Cr_Only; --\r" + std::string(1 << 20, '\r') + "\n",
         "<PROCEDURE Name=\"CR_ONLY\" Line=\"1\" >"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write_file(c.file, c.text);
        const ToolRun r = measure(c.file);
        ASSERT_TRUE(r.child.exited);
        EXPECT_EQ(0, r.child.status) << r.child.err;
        EXPECT_EQ(std::string::npos, r.child.err.find("flex")) << r.child.err;
        EXPECT_LT(r.seconds, 5.0);
        const std::string met = read_file(kTmp + "/" + c.file + ".met");
        EXPECT_NE(std::string::npos, met.find(c.in_metrics)) << met.substr(0, 2000);
    }
}

// A numeral of 100,000 digits overflows the integer type: errors, status 5,
// never the scanner's own stop.
TEST_F(Hostile, OneMegabyteNumeralIsAnErrorNotAStop)
{
    write_file("long_num.adb",
               "procedure Long_Num is\n   N : constant := " + std::string(100000, '7') +
                   ";\nbegin\n   null;\nend Long_Num;\n");
    const ToolRun r = measure("long_num.adb");
    ASSERT_TRUE(r.child.exited);
    EXPECT_EQ(5, r.child.status);
    EXPECT_NE(std::string::npos, r.child.err.find("Pelmor-E-INTOVERFLOW")) << r.child.err.substr(0, 500);
}

// Folders, devices and pipes named where a source, a link file or a
// response file is expected: an error naming the path, in time; nothing is
// read without end and no open waits for a writer.
TEST_F(Hostile, NonRegularFilesAreRefusedWithTheirPath)
{
    const std::string fifo = kTmp + "/pipe";
    unlink(fifo.c_str());
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    mkdir((kTmp + "/folder.ads").c_str(), 0777);
    write_file("ok.adb", "procedure Ok is\nbegin\n   null;\nend Ok;\n");
    write_file("uses.adb", "with Folder;\nprocedure Uses is\nbegin\n   null;\nend Uses;\n");
    write_file("folder.lnk", "folder.ads FOLDER SPEC\n");
    write_file("std_folder.lnk", "folder.ads STANDARD SPEC\n");
    const std::string cant_link = "Pelmor-W-ERROPNFIL, [--:0:0] can't open link file \"";
    const std::string cant_source = "Pelmor-F-ERROPNFIL, [--:0:0] can't open source file \"";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"/dev/zero", "-ADALINK=empty.lnk", kStandard}, 7, cant_source + "/dev/zero\""},
        {{fifo, "-ADALINK=empty.lnk", kStandard}, 7, cant_source + fifo + "\""},
        {{"ok.adb", "-ADALINK=/dev/zero", kStandard}, 3, cant_link + "/dev/zero\""},
        {{"ok.adb", "-ADALINK=" + fifo, kStandard}, 3, cant_link + fifo + "\""},
        {{"ok.adb", "-ADALINK=folder.ads", kStandard}, 3, cant_link + "folder.ads\""},
        {{"ok.adb", "-ADALINK=empty.lnk", "-STANDARD=folder.ads"}, 7,
         cant_link + "folder.ads\"\nPelmor-F-STDNOTFOUND"},
        // A link-file entry whose file is a folder.
        {{"uses.adb", "-ADALINK=folder.lnk", kStandard}, 7, cant_source + "folder.ads\""},
        {{"ok.adb", "-ADALINK=empty.lnk", "-STANDARD=std_folder.lnk"}, 7,
         cant_source + "folder.ads\""},
        {{"ok.adb", "@folder.ads"}, 7, "File not found folder.ads"},
        {{"ok.adb", "@/dev/zero"}, 7, "File not found /dev/zero"},
        {{"ok.adb", "-OPTION=" + fifo}, 7, "File not found " + fifo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ToolRun r = run_tool(c.args, 10);
        ASSERT_TRUE(r.child.exited);
        EXPECT_EQ(c.status, r.child.status) << r.child.err;
        EXPECT_NE(std::string::npos, r.child.err.find(c.message)) << r.child.err;
        EXPECT_EQ(std::string::npos, r.child.err.find("flex")) << r.child.err;
        EXPECT_LT(r.seconds, 5.0);
    }
}

// A parameter named like its own type (illegal: the parameter cannot be used
// in its own specification) is an error on that mark, never a hang.
TEST_F(Hostile, ParameterNamedLikeItsTypeIsAnError)
{
    const struct {
        const char* file;
        std::string text;
        std::string message;
    } cases[] = {
        {"t5.adb", "procedure T5 is procedure P (Integer : Integer); begin null; end T5;\n",
         "Pelmor-E-NOTFOUND, [t5.adb:1:40] Entity INTEGER not found"},
        {"t5f.adb", "procedure T5F is function F (Integer : Integer) return Integer; begin null; end T5F;\n",
         "Pelmor-E-NOTFOUND, [t5f.adb:1:40] Entity INTEGER not found"},
        {"t9.adb", "procedure T9 is\n   procedure P (Integer : Integer) is begin null; end P;\nbegin\n   null;\nend T9;\n",
         "Pelmor-E-NOTFOUND, [t9.adb:2:27] Entity INTEGER not found"},
        {"t11.ads", "package T11 is\n   procedure P (A, B : B);\nend T11;\n",
         "Pelmor-E-NOTFOUND, [t11.ads:2:24] Entity B not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        write_file(c.file, c.text);
        const ToolRun r = measure(c.file);
        ASSERT_TRUE(r.child.exited);
        EXPECT_EQ(5, r.child.status) << r.child.err;
        EXPECT_NE(std::string::npos, r.child.err.find(c.message)) << r.child.err;
    }
    // A parameter of another name, typed by an earlier one, is still taken.
    write_file("t7.adb", "procedure T7 is\n   procedure P (A : Integer; B : Integer);\nbegin\n   null;\nend T7;\n");
    const ToolRun ok = measure("t7.adb");
    EXPECT_EQ(0, ok.child.status) << ok.child.err;
}

// Text of a link file that fits no entry is a warning at its file and line,
// never copied to the standard output; a megabyte line of every byte value
// (NULs among them) is read in time.
TEST_F(Hostile, UnrecognisedLinkTextIsAWarningAtItsLine)
{
    write_file("ok.adb", "procedure Ok is\nbegin\n   null;\nend Ok;\n");
    write_file("junk.lnk", "-- units\n\x01junk\nok.adb OK BODY\n\"ok.adb\" OK2 SPEC\r\n\r?x\n");
    const ToolRun r = run_tool({"ok.adb", "-ADALINK=junk.lnk", kStandard, "-OUTPUT_DIR=."});
    ASSERT_TRUE(r.child.exited);
    EXPECT_EQ(3, r.child.status) << r.child.err;
    EXPECT_EQ("", r.child.out);
    EXPECT_NE(std::string::npos,
              r.child.err.find("Pelmor-W-STXERROR, [junk.lnk:2:0] syntax error on input \"0x01\"\n"
                               "Pelmor-W-STXERROR, [junk.lnk:5:0] syntax error on input \"?\"\n"
                               "Pelmor-I-ENDNOEWAR"))
        << r.child.err;

    std::string line;
    unsigned x = 12345;
    while (line.size() < (1u << 20)) {
        x = x * 1103515245u + 12345u;
        const char c = char(x >> 23);
        if (c != '\n')
            line += c;
    }
    write_file("long_line.lnk", line);
    const ToolRun l = run_tool({"ok.adb", "-ADALINK=long_line.lnk", kStandard, "-OUTPUT_DIR=."});
    ASSERT_TRUE(l.child.exited);
    EXPECT_TRUE(l.child.status == 0 || l.child.status == 3) << l.child.err;
    EXPECT_EQ("", l.child.out);
    EXPECT_LT(l.seconds, 5.0);
}

// A response file holding one word of 10 MB: the word is read whole and
// refused by the decoder for its length, in time.
TEST_F(Hostile, HugeResponseFileWordIsDecodedInTime)
{
    write_file("huge.rsp", std::string(10 << 20, 'w') + "\n");
    const ToolRun r = run_tool({"@huge.rsp"});
    ASSERT_TRUE(r.child.exited);
    EXPECT_EQ(7, r.child.status);
    EXPECT_NE(std::string::npos, r.child.err.find("Arg length too large, www")) << r.child.err.substr(0, 300);
    EXPECT_LT(r.seconds, 10.0);
}

// A tested file named twice, under the same or another name, is analysed
// once; an empty name between two commas is no name.
TEST_F(Hostile, TestedFileNamedTwiceIsAnalysedOnce)
{
    const std::string examples = std::string(VORMELINK_FIXTURES) + "/../../examples/";
    for (const std::string names : {"report.adb,report.adb", "report.adb,report.adb,,./report.adb"}) {
        SCOPED_TRACE(names);
        std::vector<std::string> args{"/usr/bin/timeout", "20", VORMELINK_BIN, names, "-ADALINK=example.lnk",
                                      "-STANDARD=../data/ada/predef.lnk", "-OUTPUT_DIR=" + kTmp};
        const Child r = childproc::run_program(args, childproc::tool_env(), examples);
        ASSERT_TRUE(r.exited);
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("MULTIDEF")) << r.err;
        EXPECT_NE(std::string::npos, read_file(kTmp + "/report.adb.met").find("<PROCEDURE Name=\"REPORT\""));
    }
}

// A source file name holding control characters: the metric file stays
// well-formed XML, each character XML forbids written as U+FFFD.
TEST_F(Hostile, ControlCharactersInNamesKeepTheMetricFileWellFormed)
{
    const std::string source = "c\001t\037l\tx.adb";
    write_file(source, "procedure Ctl is\nbegin\n   null;\nend Ctl;\n");
    const ToolRun r = measure(source);
    ASSERT_TRUE(r.child.exited);
    EXPECT_EQ(0, r.child.status) << r.child.err;
    const std::string met = read_file(kTmp + "/" + source + ".met");
    ASSERT_NE(std::string::npos, met.find("<FILE Name=\"c\xEF\xBF\xBDt\xEF\xBF\xBDl\tx.adb\" Dir=\"")) << met;
    for (char c : met)
        EXPECT_FALSE((unsigned char)c < 0x20 && c != '\n' && c != '\t' && c != '\r') << int(c);
    const Child lint = childproc::run_program({"/usr/bin/xmllint", "--noout", kTmp + "/" + source + ".met"}, {});
    EXPECT_TRUE(lint.exited && lint.status == 0) << lint.err;
}

// A NUL byte outside comments and strings is the illegal character 00, a
// byte FF the illegal character ff.
TEST_F(Hostile, NulByteIsReportedAsItself)
{
    write_file("nul.adb", std::string("procedure Nul is\nbegin\n   null; \0\xff\nend Nul;\n", 44));
    const ToolRun r = measure("nul.adb");
    ASSERT_TRUE(r.child.exited);
    EXPECT_EQ(5, r.child.status);
    EXPECT_NE(std::string::npos, r.child.err.find("Pelmor-E-ILLCHAR, [nul.adb:3:10] illegal character 0x'00'\n"
                                                  "Pelmor-E-ILLCHAR, [nul.adb:3:11] illegal character 0x'ff'\n"))
        << r.child.err;
}
