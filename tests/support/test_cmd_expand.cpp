/*
 * Checks cmdexpand, which replaces environment references in arguments and puts the words of
 * response files where @path or -OPTION=path stood. The fixture lends COM_struct the three special
 * characters and gives it back afterwards. The expand helper hands over a counted, null-terminated
 * vector, then copies the result so that a test compares plain strings. Response files come from
 * the fixtures directory or are written on the spot by write_file.
 */
#include <gtest/gtest.h>

#include "cmd_tables.h"
#include "gcmdec.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

const std::string kFixtures = std::string(VORMELINK_FIXTURES) + "/cmd/";

class CmdExpand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cmdunalloc();
        saved = COM_struct;
        // Only the characters of the command matter here.
        COM_struct.optChar = '-';
        COM_struct.valueSep = '=';
        COM_struct.listSep = ',';
    }

    void TearDown() override
    {
        cmdunalloc();
        COM_struct = saved;
    }

    // Expands words; returns the result and fills out with the new vector.
    int expand(const Strings& words, Strings* out, std::string* err = nullptr)
    {
        storage = words;
        ptrs.clear();
        for (auto& w : storage)
            ptrs.push_back(&w[0]);
        ptrs.push_back(nullptr);
        int argc = int(storage.size());
        // cmdexpand may redirect this local pointer to a new vector; ptrs keeps the original for
        // the comparison below.
        char** argv = ptrs.data();
        testing::internal::CaptureStderr();
        const int r = cmdexpand(&argc, &argv);
        const std::string e = testing::internal::GetCapturedStderr();
        if (err)
            *err = e;
        out->clear();
        for (int i = 0; i < argc; ++i)
            out->push_back(argv[i]);
        // On failure the caller's count and vector must be exactly as they were passed in.
        if (r != 0) {
            EXPECT_EQ(int(storage.size()), argc);
            EXPECT_EQ(ptrs.data(), argv);
        }
        return r;
    }

    static std::string write_file(const std::string& name, const std::string& content)
    {
        const std::string path = std::string(VORMELINK_TEST_TMP) + "/" + name;
        // Binary mode keeps the bytes as given, which the CR LF cases depend on.
        FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(nullptr, f);
        if (f) {
            std::fwrite(content.data(), 1, content.size(), f);
            std::fclose(f);
        }
        return path;
    }

    t_cmd_desc saved;
    Strings storage;
    std::vector<char*> ptrs;
};

} // namespace

TEST_F(CmdExpand, EnvironmentReferences)
{
    setenv("VK_T_HOME", "/u", 1);
    setenv("VK_T_A", "x", 1);
    setenv("VK_T_B", "y", 1);
    setenv("VK_T_DOLLAR", "$VK_T_A", 1);
    unsetenv("VK_T_UNSET");
    // An unset name and a lone $ stay as written. Replacement is a single pass: VK_T_DOLLAR yields
    // the text $VK_T_A, which is not looked up again. A name ends at a slash, a hyphen or the next
    // $.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"$VK_T_HOME/x", "/u/x"},
        {"$VK_T_UNSET/x", "$VK_T_UNSET/x"},
        {"$VK_T_A$VK_T_B", "xy"},
        {"a$", "a$"},
        {"$", "$"},
        {"$VK_T_DOLLAR", "$VK_T_A"},
        {"pre-$VK_T_A-$VK_T_UNSET-$VK_T_B", "pre-x-$VK_T_UNSET-y"},
    };
    for (const auto& c : cases) {
        Strings out;
        ASSERT_EQ(0, expand({"prog", c.in}, &out)) << c.in;
        ASSERT_EQ(2u, out.size());
        EXPECT_EQ(c.out, out[1]) << c.in;
    }
}

TEST_F(CmdExpand, TheEnvironmentAndTheCallerArgumentsAreNotWritten)
{
    std::string value(5000, 'v');
    setenv("VK_T_LONG", value.c_str(), 1);
    Strings out;
    // The program name is expanded like the other arguments. The second result has 1 + 5000 + 5000
    // = 10001 characters, far more than the word that was typed.
    ASSERT_EQ(0, expand({"$VK_T_LONG", "a$VK_T_LONG$VK_T_LONG"}, &out));
    EXPECT_EQ(value, out[0]);
    EXPECT_EQ("a" + value + value, out[1]);
    // getenv returns a pointer into the environment itself, so expansion done in place would show
    // up here.
    EXPECT_EQ(value, std::getenv("VK_T_LONG"));
    EXPECT_EQ("a$VK_T_LONG$VK_T_LONG", storage[1]);
}

TEST_F(CmdExpand, ResponseFileWordsQuotesCommentsAndContinuations)
{
    setenv("VK_RSP_VAR", "/opt", 1);
    Strings out;
    // The file's words replace its own argument, so they land between first and last.
    ASSERT_EQ(0, expand({"prog", "first", "@" + kFixtures + "basic.rsp", "last"}, &out));
    EXPECT_EQ((Strings{"prog", "first", "-ALPHA", "#", "note", "two words", "joined", "src.adb",
                       "a\\\"b", "tail\\ x", "/opt/lib", "last"}),
              out);
}

TEST_F(CmdExpand, OptionFormNamesAResponseFileInAnyCase)
{
    const std::string path = write_file("opt_form.rsp", "w1 w2\n");
    for (const char* form : {"-OPTION=", "-option=", "-OpTiOn="}) {
        Strings out;
        ASSERT_EQ(0, expand({"prog", form + path}, &out)) << form;
        EXPECT_EQ((Strings{"prog", "w1", "w2"}), out);
    }
    Strings out;
    // The name must be followed directly by the equals sign; OPTIONS= is an ordinary argument and
    // passes through.
    ASSERT_EQ(0, expand({"prog", "-OPTIONS=x"}, &out));
    EXPECT_EQ((Strings{"prog", "-OPTIONS=x"}), out);
}

TEST_F(CmdExpand, EdgeCharactersOfResponseFiles)
{
    // A backslash before a line end joins the lines, CR included, so a and b become ab; after such
    // a join # no longer starts a comment. At the end of the file the backslash is dropped, and an
    // open quote simply closes. Quotes keep a newline inside the word, but an empty pair yields no
    // word. An escaped quote keeps its backslash and does not group, so the blank still splits.
    const struct
    {
        const char* name;
        std::string content;
        Strings words;
    } cases[] = {
        {"crlf.rsp", "a\\\r\nb c\r\nd\r\n", {"ab", "c", "d"}},
        {"trailing.rsp", "end\\", {"end"}},
        {"open_quote.rsp", "\"left open", {"left open"}},
        {"quoted_nl.rsp", "\"x\ny\"", {"x\ny"}},
        {"empty_quotes.rsp", "\"\" a", {"a"}},
        {"escaped_quote.rsp", "\\\"a b", {"\\\"a", "b"}},
        {"no_newline_comment.rsp", "# only a comment", {}},
        {"cont_then_hash.rsp", "a\\\n#b", {"a#b"}},
        {"empty.rsp", "", {}},
    };
    for (const auto& c : cases) {
        const std::string path = write_file(c.name, c.content);
        Strings out;
        ASSERT_EQ(0, expand({"prog", "@" + path}, &out)) << c.name;
        Strings expected{"prog"};
        expected.insert(expected.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(expected, out) << c.name;
    }
}

TEST_F(CmdExpand, LongWordGrowsItsBuffer)
{
    const std::string word(5000, 'w');
    // The blanks in front are skipped, and short counts as a word although no newline ends it.
    const std::string path = write_file("long_word.rsp", "  " + word + "\nshort");
    Strings out;
    ASSERT_EQ(0, expand({"prog", "@" + path}, &out));
    EXPECT_EQ((Strings{"prog", word, "short"}), out);
}

TEST_F(CmdExpand, ManyWordsKeepTheirOrder)
{
    std::string content;
    Strings expected{"prog"};
    for (int i = 0; i < 20000; ++i) {
        content += "n" + std::to_string(i) + "\n";
        expected.push_back("n" + std::to_string(i));
    }
    const std::string path = write_file("many.rsp", content);
    Strings out;
    ASSERT_EQ(0, expand({"prog", "@" + path}, &out));
    EXPECT_EQ(expected, out);
}

TEST_F(CmdExpand, MissingOrUnreadableResponseFileIsTheDecoderMessage)
{
    const char* saved_usage = COM_usage[2];
    // Global text, put back at the end. The checks in between are EXPECT, which do not leave the
    // test, so the restoring line is reached. The [-XT=<l>] line is missing from the expected
    // output because the decoder does not print it.
    COM_usage[2] = "\nUsage x:\n\t[-XT=<l>]\n\tend\n";
    const std::string dir = std::string(VORMELINK_TEST_TMP) + "/rsp_dir";
    // The result is ignored since the directory may exist from an earlier run. It stands for a
    // path that exists but cannot be read as a file.
    mkdir(dir.c_str(), 0755);
    const std::string missing = std::string(VORMELINK_TEST_TMP) + "/does_not_exist.rsp";
    for (const std::string& path : {missing, dir}) {
        Strings out;
        std::string err;
        EXPECT_EQ(-1, expand({"prog", "a", "@" + path, "b"}, &out, &err)) << path;
        EXPECT_EQ("Pelmor Command analysis : File not found " + path + "\nUsage x:\n\tend\n\n", err);
        EXPECT_EQ(-1, expand({"prog", "-OPTION=" + path}, &out, &err)) << path;
    }
    COM_usage[2] = saved_usage;
}

TEST_F(CmdExpand, ResponseFilesDoNotNestSoSelfReferenceCannotLoop)
{
    Strings out;
    // An @ word found inside a response file stays a plain word, so a file naming itself is read
    // once.
    ASSERT_EQ(0, expand({"prog", "@" + kFixtures + "self.rsp"}, &out));
    EXPECT_EQ((Strings{"prog", "@self.rsp", "self-word"}), out);
    ASSERT_EQ(0, expand({"prog", "@" + kFixtures + "cycle_a.rsp"}, &out));
    EXPECT_EQ((Strings{"prog", "@cycle_b.rsp", "from-a"}), out);
}

TEST_F(CmdExpand, ResponseFilePathIsNotExpanded)
{
    // The variable is set and leads to a real file, so the failure below shows that the path after
    // @ is taken literally.
    setenv("VK_T_DIR", kFixtures.c_str(), 1);
    Strings out;
    std::string err;
    EXPECT_EQ(-1, expand({"prog", "@$VK_T_DIR/self.rsp"}, &out, &err));
    EXPECT_NE(std::string::npos, err.find("File not found $VK_T_DIR/self.rsp"));
}

TEST_F(CmdExpand, NoArgumentsAtAll)
{
    int argc = 0;
    char* none[] = {nullptr};
    char** argv = none;
    // With a count of 0 the vector holds just its terminator; that is a success, not an error.
    EXPECT_EQ(0, cmdexpand(&argc, &argv));
    EXPECT_EQ(0, argc);
}
