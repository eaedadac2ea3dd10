/*
 * Feeds argument vectors to cmdini and checks its return code, its stderr text, and the states and
 * values it leaves in the descriptors. The command is a linked set of descriptors reached through
 * layer_hooks, which a static initializer fills before the tests run. The fixture builds fresh
 * descriptors for a test, and a test may ask for that again midway, because decoding adds to what
 * they already hold. Queries such as cmdtopt and cmdgarg read the same descriptors, so they come
 * after a decode.
 */
#include <gtest/gtest.h>

#include "cmd_tables.h"
#include "gcmdec.h"
#include "hooks.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

// Tables of a small test command; every test starts from a clean copy.
t_cmd_desc COM_struct;
const char* COM_usage[CMD_NB_LANG] = {
    "\nUsage t:\n\t<source>\n\t[-XT=<niveau>]\n\t[-ALPHA]\n",
    "\nUsage t:\n\t<source>\n\t[-XT=<niveau>]\n\t[-ALPHA]\n",
    "\nUsage t:\n\t<source>\n\t[-XT=<level>]\n\t[-ALPHA]\n",
};

// Counts runs of the cmd_decoded hook; SetUp sets it back to zero, so a test sees just its own
// decodes.
static int dis_init_calls = 0;
void dis_init()
{
    ++dis_init_calls;
}

// The decoder reads the command through the hook table, as the tool's own
// command is installed there.
static const bool tables_installed = [] {
    layer_hooks.cmd_desc = &COM_struct;
    layer_hooks.cmd_usage = COM_usage;
    layer_hooks.cmd_decoded = dis_init;
    return true;
}();

namespace {

// The [-XT=<level>] line of COM_usage is absent here: the decoder leaves it out of the usage text
// it prints, while the [-ALPHA] line stays.
const char* const kUsageShown = "\nUsage t:\n\t<source>\n\t[-ALPHA]\n";
const char* const kHead = "Pelmor Command analysis : ";

// Descriptors joined by the addresses of sibling members, so a copy would still point into the
// original; the fixture keeps one heap object instead. The options chain from o_link to o_echo,
// which numbers them 1 to 9 in that order. For type 'C' the two bounds limit the length, for 'I'
// and 'L' the value: link takes up to 10 characters, level 0 to 255. 'Y' accepts a list, 'N' a
// single value.
struct Tables
{
    t_arg_desc link{{"fichier", "fichier", "link_file"}, 'C', 'N', 1, 10, 0, nullptr, nullptr};
    t_arg_desc level{{"niveau", "niveau", "level"}, 'I', 'Y', 0, 255, 0, nullptr, nullptr};
    t_arg_desc big{{"grand", "grand", "big"}, 'L', 'N', -5, 100000, 0, nullptr, nullptr};
    t_arg_desc items{{"elements", "elements", "items"}, 'C', 'Y', 2, 5, 0, nullptr, nullptr};
    t_arg_desc mode{{"mode", "mode", "mode"}, 'C', 'N', 1, 20, 0, nullptr, nullptr};
    t_arg_desc tag{{"etiquette", "etiquette", "tag"}, 'C', 'N', 1, 20, 0, nullptr, nullptr};
    t_kwd_desc slow{{"LENT", "LENT", "SLOW"}, 0, nullptr};
    t_kwd_desc full{{"COMPLET", "COMPLET", "FULL"}, 0, &slow};
    t_kwd_desc fast{{"RAPIDE", "RAPIDE", "FAST"}, 0, &full};
    t_opt_desc o_echo{{"ECHO", "ECHO", "ECHO"}, 0, nullptr, 0, 0, 1, 0, nullptr, nullptr};
    // The 1 makes the option negatable, so its state ends at 1 when given and at -1 when negated
    // or absent. o_echo has its 1 one field later, which turns it on by default.
    t_opt_desc o_verbose{{"BAVARD", "BAVARD", "VERBOSE"}, 0, nullptr, 0, 1, 0, 0, nullptr, &o_echo};
    t_opt_desc o_tag{{"TAG", "TAG", "TAG"}, 0, &tag, 0, 0, 0, 0, nullptr, &o_verbose};
    // The 2 selects the default keyword by its place in the chain fast, full, slow: without -MODE
    // the value becomes FULL.
    t_opt_desc o_mode{{"MODE", "MODE", "MODE"}, 0, &mode, 0, 0, 0, 2, &fast, &o_tag};
    // The 1 after the names makes a value mandatory; o_tag has 0 there, so -TAG alone decodes.
    t_opt_desc o_items{{"ITEMS", "ITEMS", "ITEMS"}, 1, &items, 0, 0, 0, 0, nullptr, &o_mode};
    t_opt_desc o_big{{"BIG", "BIG", "BIG"}, 1, &big, 0, 0, 0, 0, nullptr, &o_items};
    t_opt_desc o_xt{{"XT", "XT", "XT"}, 1, &level, 0, 0, 0, 0, nullptr, &o_big};
    t_opt_desc o_alpha{{"ALPHA", "ALPHA", "ALPHA"}, 0, nullptr, 0, 0, 0, 0, nullptr, &o_xt};
    t_opt_desc o_link{{"ADALIEN", "ADALIEN", "ADALINK"}, 1, &link, 0, 0, 0, 0, nullptr, &o_alpha};
    // The 1 marks an optional argument: src alone decodes, whereas a command line without source
    // is refused.
    t_arg_desc p_rest{{"reste", "reste", "others"}, 'C', 'Y', 1, 20, 1, nullptr, nullptr};
    t_arg_desc p_file{{"source", "source", "source"}, 'C', 'N', 1, 20, 0, &p_rest, nullptr};
};

class CmdDecoder : public ::testing::Test
{
protected:
    Tables* t = nullptr;

    void SetUp() override
    {
        cmdunalloc();
        cmdextdisplay = nullptr;
        // A test that calls SetUp again still owns the previous tables here; after TearDown, or on
        // the first call, t is null and the delete does nothing.
        delete t;
        t = new Tables;
        // Rebuilding the whole description also resets the rules to null, so a test that needs
        // rules sets them after SetUp.
        COM_struct = t_cmd_desc{"t", '-', '=', ',', 3, &t->p_file, &t->o_link, nullptr};
        dis_init_calls = 0;
    }

    void TearDown() override
    {
        cmdunalloc();
        cmdextdisplay = nullptr;
        delete t;
        t = nullptr;
    }

    // Decodes words (the program name is added) and keeps stderr.
    int decode(std::vector<std::string> words, std::string* err = nullptr)
    {
        words.insert(words.begin(), "prog");
        storage = words;
        argv.clear();
        // The pointers lead into storage, so it must be complete before they are taken. An empty
        // word works too, since w[0] is then its terminator.
        for (auto& w : storage)
            argv.push_back(&w[0]);
        argv.push_back(nullptr);
        testing::internal::CaptureStderr();
        const int r = cmdini(int(storage.size()), argv.data());
        const std::string e = testing::internal::GetCapturedStderr();
        if (err)
            *err = e;
        return r;
    }

    // Walks a value chain, a null chain giving an empty vector. It reads value.s, so it fits
    // descriptors of type 'C'; ints reads value.i and is used for type 'I'.
    static std::vector<std::string> strings(uvalt* v)
    {
        std::vector<std::string> r;
        for (; v; v = v->next)
            r.push_back(v->value.s);
        return r;
    }

    static std::vector<int> ints(uvalt* v)
    {
        std::vector<int> r;
        for (; v; v = v->next)
            r.push_back(v->value.i);
        return r;
    }

    std::vector<std::string> storage;
    std::vector<char*> argv;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(CmdDecoder, EveryProblemIsOneMessageThenTheUsageText)
{
    // Names match by unique prefix: A fits both ADALINK and ALPHA, so it is ambiguous, while ada
    // is enough for ADALINK. Messages repeat the word as typed, and bounds are checked per list
    // piece, so in 4,-1 only -1 is reported. An empty value as in ada= counts as a missing one. An
    // unknown option is reported ahead of a missing source.
    const struct
    {
        Strings words;
        std::string message;
    } cases[] = {
        {{"src", "-FOO"}, "Unknown option, FOO"},
        {{"src", "-ADALINKX=a"}, "Unknown option, ADALINKX=a"},
        {{"src", "-"}, "Unknown option, "},
        {{"src", "-A"}, "Ambiguous option, A"},
        {{"src", "-ALPHA", "-al"}, "An option can't be used twice, al"},
        {{"src", "-ADALINK"}, "Mandatory argument for this option, ADALINK"},
        {{"src", "-ada="}, "Mandatory argument for this option, ada="},
        {{"src", "-ALPHA=1"}, "No argument for this option, ALPHA=1"},
        {{"src", "-ADALINK=a,b"}, "List forbidden invalid option, ADALINK=a,b"},
        {{"src", "-XT=300"}, "Arg value too large, 300"},
        {{"src", "-XT=4,-1"}, "Arg value too small, -1"},
        {{"src", "-BIG=-6"}, "Arg value too small, -6"},
        {{"src", "-BIG=100001"}, "Arg value too large, 100001"},
        {{"src", "-ADALINK=12345678901"}, "Arg length too large, 12345678901"},
        {{"src", "-ITEMS=a"}, "Arg length too small, a"},
        {{"a,b"}, "List forbidden invalid argument, a,b"},
        {{}, "Argument missing, source"},
        {{"-ALPHA"}, "Argument missing, source"},
        {{"-XT=1", "-FOO"}, "Unknown option, FOO"},
        {{"src", "-MODE=X"}, "Unknown value of option, X"},
        {{"src", "-MODE=F"}, "Ambiguous value of option, F"},
    };
    for (const auto& c : cases) {
        // Without new tables, states and values from the previous case would leak into this one.
        SetUp();
        std::string err;
        EXPECT_EQ(-1, decode(c.words, &err)) << c.message;
        EXPECT_EQ(kHead + c.message + kUsageShown + "\n", err);
        TearDown();
    }
}

TEST_F(CmdDecoder, NonListLastPositionalRefusesASecondArgument)
{
    // Cutting the chain leaves source as the last argument; otherwise b would go to p_rest.
    t->p_file.next = nullptr;
    std::string err;
    EXPECT_EQ(-1, decode({"a", "b"}, &err));
    EXPECT_EQ(std::string(kHead) + "Too many arguments invalid argument, b" + kUsageShown + "\n", err);
}

TEST_F(CmdDecoder, AbbreviationsAndColumnsAnyCase)
{
    const struct
    {
        const char* word;
        // A pointer to member stays usable across the loop, whereas the address of an option would
        // dangle once SetUp replaces the tables.
        t_opt_desc Tables::*opt;
    } cases[] = {
        {"-ada=x.lnk", &Tables::o_link},  {"-AdaLiEn=x.lnk", &Tables::o_link},
        {"-adalink=x.lnk", &Tables::o_link}, {"-al", &Tables::o_alpha},
        {"-x=1", &Tables::o_xt},          {"-bav", &Tables::o_verbose},
    };
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(0, decode({c.word, "src"})) << c.word;
        EXPECT_EQ(1, (t->*(c.opt)).state) << c.word;
        TearDown();
    }
    // The last TearDown left t null, so new tables are needed before t is used again.
    SetUp();
    ASSERT_EQ(0, decode({"-ada=x.lnk", "src"}));
    EXPECT_EQ(Strings{"x.lnk"}, strings(t->link.values));
}

TEST_F(CmdDecoder, ListsEscapesAndRepeatedListOptions)
{
    // List options may be repeated and their values add up in order. The escaped comma in 1\,2
    // keeps it one piece, and reading it as an integer stops at the comma, giving 1.
    ASSERT_EQ(0, decode({"-XT=1,2", "src", "-XT=3", "-ITEMS=ab\\,c", "-ITEMS=,xy", "-xt=1\\,2"}));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 1}), ints(t->level.values));
    EXPECT_EQ((Strings{"ab,c", ",xy"}), strings(t->items.values));
}

TEST_F(CmdDecoder, TrailingSeparatorAndExactMaximumLength)
{
    // The final comma adds no empty value, and 1234567890 has exactly the 10 characters that link
    // allows.
    ASSERT_EQ(0, decode({"-ITEMS=ab,cd,", "src", "-ADALINK=1234567890"}));
    EXPECT_EQ((Strings{"ab", "cd"}), strings(t->items.values));
    EXPECT_EQ(Strings{"1234567890"}, strings(t->link.values));
}

// An empty piece between two separators adds no value; only the first
// character of the whole value is never a separator.
TEST_F(CmdDecoder, EmptyPiecesBetweenSeparatorsAddNothing)
{
    // In yy\,,zz the escaped comma belongs to the value and the next one separates, giving yy, and
    // zz. Equal values are kept, not merged.
    ASSERT_EQ(0, decode({"-ITEMS=ab,ab,,ab", "src", "-ITEMS=,x,,,yy\\,,zz"}));
    EXPECT_EQ((Strings{"ab", "ab", "ab", ",x", "yy,", "zz"}), strings(t->items.values));
}

TEST_F(CmdDecoder, OptionsAndPlainArgumentsInAnyOrder)
{
    // The first plain word fills source, which is no list; later ones gather in p_rest, a comma
    // splitting one word in two and the empty word adding nothing.
    ASSERT_EQ(0, decode({"-ALPHA", "first", "-XT=4", "second,third", "", "fourth", "-TAG"}));
    EXPECT_EQ(Strings{"first"}, strings(t->p_file.values));
    EXPECT_EQ((Strings{"second", "third", "fourth"}), strings(t->p_rest.values));
    ASSERT_NE(nullptr, cmdgarg(1, 1));
    // Both numbers count from 1, the argument first and then its value; a number outside the range
    // gives null.
    EXPECT_STREQ("first", cmdgarg(1, 1)->value.s);
    ASSERT_NE(nullptr, cmdgarg(2, 3));
    EXPECT_STREQ("fourth", cmdgarg(2, 3)->value.s);
    EXPECT_EQ(nullptr, cmdgarg(2, 4));
    EXPECT_EQ(nullptr, cmdgarg(3, 1));
    EXPECT_EQ(nullptr, cmdgarg(0, 1));
    EXPECT_EQ(1, t->o_tag.state);
    EXPECT_EQ(nullptr, t->tag.values);
}

TEST_F(CmdDecoder, ValueOptionalOptionTakesAValueToo)
{
    ASSERT_EQ(0, decode({"src", "-TAG=v1"}));
    EXPECT_EQ(Strings{"v1"}, strings(t->tag.values));
}

TEST_F(CmdDecoder, KeywordsMatchInAnyColumnAndGiveTheEnglishName)
{
    // A keyword may be shortened or even overrun, so FULLY gives FULL, unlike the option name
    // ADALINKX, which is unknown. Whatever column matched, the stored value is the third name.
    const struct
    {
        const char* word;
        const char* value;
    } cases[] = {{"-MODE=fa", "FAST"}, {"-MODE=FULLY", "FULL"}, {"-MODE=rap", "FAST"},
                 {"-MODE=lent", "SLOW"}, {"-MODE=s", "SLOW"}};
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(0, decode({"src", c.word})) << c.word;
        EXPECT_EQ(Strings{c.value}, strings(t->mode.values)) << c.word;
        TearDown();
    }
}

TEST_F(CmdDecoder, DefaultsThenCallOutThenQueries)
{
    ASSERT_EQ(0, decode({"src"}));
    EXPECT_EQ(1, dis_init_calls);
    EXPECT_EQ(1, t->o_echo.state);      // default on
    EXPECT_EQ(-1, t->o_verbose.state);  // negatable, absent
    EXPECT_EQ(Strings{"FULL"}, strings(t->mode.values));
    EXPECT_EQ(1, t->full.used);

    // Options: 1 ADALINK, 2 ALPHA, 3 XT, ..., 8 VERBOSE, 9 ECHO.
    EXPECT_EQ(0, cmdtopt("ADALINK"));
    // The result is the option's position, negative for state -1 and 0 when the option was not
    // given.
    EXPECT_EQ(-8, cmdtopt("VERBOSE"));
    EXPECT_EQ(9, cmdtopt("ECHO"));
    EXPECT_EQ(nullptr, cmdgopt(0, 1));
    ASSERT_NE(nullptr, cmdgopt(6, 1));
    // The sign is ignored, so a result of cmdtopt can be passed on as it is.
    EXPECT_STREQ("FULL", cmdgopt(-6, 1)->value.s);
    EXPECT_EQ(nullptr, cmdgopt(6, 2));
    EXPECT_EQ(nullptr, cmdgopt(2, 1));  // no value descriptor
}

TEST_F(CmdDecoder, NegatedOption)
{
    ASSERT_EQ(0, decode({"-noverbose", "src", "-MODE=slow"}));
    EXPECT_EQ(-1, t->o_verbose.state);
    EXPECT_EQ(Strings{"SLOW"}, strings(t->mode.values));
    // The default keyword is not marked as used once -MODE supplies a value.
    EXPECT_EQ(0, t->full.used);
    SetUp();
    ASSERT_EQ(0, decode({"-verbose", "src"}));
    EXPECT_EQ(8, cmdtopt("VERBOSE"));
}

TEST_F(CmdDecoder, QueryByAnotherColumnIsAnInternalMessageWithoutUsage)
{
    ASSERT_EQ(0, decode({"src", "-ada=x"}));
    testing::internal::CaptureStderr();
    // Users may type any column, but this query knows options by their third name, here ADALINK.
    EXPECT_EQ(0, cmdtopt("ADALIEN"));
    EXPECT_EQ(std::string(kHead) + "Internal error, bad option name ADALIEN\n",
              testing::internal::GetCapturedStderr());
}

TEST_F(CmdDecoder, ForbiddenCombination)
{
    // A rule forbids two elements together, and a negative kind means that the element is absent:
    // this one fires when others is missing while ECHO is on.
    t_cmd_rule negated{-2, &t->p_rest, 3, &t->o_echo, nullptr};
    t_cmd_rule rule{3, &t->o_alpha, 1, &t->slow, &negated};
    COM_struct.rules = &rule;
    std::string err;
    EXPECT_EQ(-1, decode({"src", "-ALPHA", "-MODE=SLOW", "more"}, &err));
    EXPECT_EQ(std::string(kHead) + "Illegal combination of command elements, ALPHA and SLOW" + kUsageShown + "\n", err);
    // The hook has run although the rule refused the command.
    EXPECT_EQ(1, dis_init_calls);

    SetUp();
    COM_struct.rules = &negated;
    // SetUp replaced the tables, so the rule must be aimed at the new descriptors.
    negated.elem1 = &t->p_rest;
    negated.elem2 = &t->o_echo;
    EXPECT_EQ(-1, decode({"src"}, &err));
    EXPECT_EQ(std::string(kHead) + "Illegal combination of command elements, others and ECHO" + kUsageShown + "\n", err);
    SetUp();
    COM_struct.rules = &negated;
    negated.elem1 = &t->p_rest;
    negated.elem2 = &t->o_echo;
    EXPECT_EQ(0, decode({"src", "more"}));
}

TEST_F(CmdDecoder, DisplayHookGetsTheLineInsteadOfStderr)
{
    static std::string seen;
    seen.clear();
    // The lambda captures nothing and reaches seen because that is static. It appends, so text
    // arriving in several calls is still collected in full.
    cmdextdisplay = [](const char* text) { seen += text; };
    std::string err;
    EXPECT_EQ(-1, decode({"src", "-FOO"}, &err));
    EXPECT_EQ("", err);
    EXPECT_EQ(std::string(kHead) + "Unknown option,FOO " + kUsageShown, seen);
}

TEST_F(CmdDecoder, AllocationList)
{
    EXPECT_EQ(nullptr, cmdmalloc(0));
    EXPECT_EQ(nullptr, cmdmalloc(-3));
    EXPECT_EQ(nullptr, cmd_allocs);
    char* a = static_cast<char*>(cmdmalloc(8));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(a, cmd_allocs->block);
    char* b = static_cast<char*>(cmdrealloc(a, 100000));
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(b, cmd_allocs->block);
    // The existing entry was updated in place; a second one would still hold the old address.
    EXPECT_EQ(nullptr, cmd_allocs->next);
    // A block the list does not know gets recorded.
    void* outside = std::malloc(4);
    void* c = cmdrealloc(outside, 16);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(c, cmd_allocs->block);
    EXPECT_EQ(nullptr, cmdrealloc(c, 0));
    cmdunalloc();
    EXPECT_EQ(nullptr, cmd_allocs);
}

TEST_F(CmdDecoder, SecondDecodingAccumulates)
{
    ASSERT_EQ(0, decode({"-XT=1", "src"}));
    std::string err;
    // There is no SetUp between the decodes, so source is already filled and src2 has no place.
    // The option before it was still stored, hence the levels 1 and 2.
    EXPECT_EQ(-1, decode({"-XT=2", "src2"}, &err));  // source is not a list
    EXPECT_EQ(std::string(kHead) + "Too many arguments invalid argument, src2" + kUsageShown + "\n", err);
    EXPECT_EQ((std::vector<int>{1, 2}), ints(t->level.values));
}
