// Tree dump: line formats, modes, every kind, bounded descent, the dump
// file. The dump of an analysed unit is in the syntax tests.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "dump_support.h"
#include "fedump.h"
#include "noeud.h"
#include "systm.h"
#include "tbsymb.h"

using namespace dumptest;

namespace {

// Filling the node with zero bytes leaves its pointers null and its numbers 0 whichever part of V
// the kind uses, so a test sets only the fields it looks at. mark is 0 as well, which is why an
// untouched node dumps a "noeud non marque" line first.
NODE zeroed(t_nature k)
{
    NODE n;
    // The void* cast marks the raw byte fill as deliberate, for compilers that warn when memset
    // gets a pointer to a class type.
    memset(static_cast<void*>(&n), 0, sizeof n);
    n.nature = k;
    return n;
}

}  // namespace

TEST(Dump, NullNodeAndLexicalToken)
{
    EXPECT_EQ(stdout_of([] { FE_dump_1node(nullptr); }), "(NULLNODE)\n");

    NODE tok = zeroed(N_LEXICAL);
    tok.name = symbol("FOO");
    tok.V.v_lexical.token = 42;
    tok.begin = make_position(3, 4, 17);
    tok.end = make_position(3, 6, 19);
    tok.generic_level = 2;
    tok.note = 7;
    std::vector<std::string> l = lines_of(stdout_of([&] { FE_dump_1node(&tok); }));
    // ASSERT and not EXPECT: l[0] to l[6] are read below, and a shorter vector would be indexed
    // past its end.
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], "noeud non marque");
    char head[128];
    // The dump prints the node's address, so the expected header is built at run time. The address
    // is cut to an unsigned: on a 64-bit machine only its low 32 bits appear.
    snprintf(head, sizeof head, "node : 0x%08X  nature : N_LEXICAL  name : FOO  parent:0x00000000",
             (unsigned)(uintptr_t)&tok);
    EXPECT_EQ(l[1], head);
    EXPECT_EQ(l[2], "fichier : ??? nullname begin :3:4(17) end :3:6(19)");
    EXPECT_EQ(l[3], "   ->generic_level: 2");
    EXPECT_EQ(l[4], "   ->note: 7");
    EXPECT_EQ(l[5], "   ->V.v_lexical.token: 42");
    EXPECT_EQ(l[6], "   ->V.v_lexical.resolv_fail: FALSE");

    // A marked node has no marker line; a header without name for a statement.
    NODE a = zeroed(N_ASSIGN);
    a.mark = 1;
    std::string t = dump_text(&a, 0, 55);
    EXPECT_EQ(t.find("noeud non marque"), std::string::npos);
    EXPECT_EQ(t.find("name :"), std::string::npos);
    // A null child is still printed, in brackets and as (NULLNODE), so an absent variable can be
    // seen in the dump.
    EXPECT_NE(t.find("(   ->V.v_assign.variable: \n      (NULLNODE)\n)"), std::string::npos) << t;
}

TEST(Dump, ChainsAndModes)
{
    NODE s1 = zeroed(N_NULL_STATEMENT), s2 = zeroed(N_NULL_STATEMENT);
    s1.next = &s2;
    s1.mark = s2.mark = 1;
    std::string t0 = dump_text(&s1, 0, 1);
    EXPECT_TRUE(has_line(t0, "->next")) << t0;
    std::string t2 = dump_text(&s1, 2, 1);
    EXPECT_TRUE(has_line(t2, "   ->next")) << t2;
    // rfind with position 0 can only match at the start, so this is a prefix test. Level 2 indents
    // the header by six spaces, three per level.
    EXPECT_EQ(lines_of(t2)[0].rfind("      node : ", 0), 0u);
    // 55: the one node.
    EXPECT_FALSE(has_line(dump_text(&s1, 0, 55), "->next"));

    // 2: stops after a type; 0: a type without its parts.
    NODE ty = zeroed(N_TYPE), ob = zeroed(N_OBJECT);
    ty.mark = ob.mark = 1;
    ty.next = &ob;
    ty.V.v_type.type_nature = integer;
    // The N_OBJECT node hangs on ty.next. Mode 1 below does reach it, so its absence here comes
    // from the mode and not from a missing link.
    EXPECT_EQ(dump_text(&ty, 0, 2).find("N_OBJECT"), std::string::npos);
    std::string full = dump_text(&ty, 0, 1);
    EXPECT_NE(full.find("N_OBJECT"), std::string::npos);
    EXPECT_TRUE(has_line(full, "   ->V.v_type.type_nature: integer")) << full;
    EXPECT_NE(full.find("->V.v_type.V.v_type_integer.range: "), std::string::npos);
    EXPECT_NE(full.find("->V.v_type.discriminant: "), std::string::npos);
    std::string bare = dump_text(&ty, 0, 0);
    EXPECT_EQ(bare.find("->V.v_type.V.v_type_integer.range"), std::string::npos);
    EXPECT_EQ(bare.find("->V.v_type.discriminant"), std::string::npos);
}

// Every kind (and every type nature) dumps a zeroed node without fault.
TEST(Dump, EveryKindDispatches)
{
    // The loop bound is the size of the enumeration, so a kind added later is tested without a
    // change here; if it prints no header it has to join the silent list.
    for (int k = 0; k < NB_NATURE; ++k) {
        NODE n = zeroed((t_nature)k);
        std::string t = dump_text(&n, 0, 55);
        EXPECT_EQ(t.rfind("noeud non marque\n", 0), 0u) << image_nature[k];
        // These nine kinds print the marker line and nothing else. N_SIGNATURE is in neither
        // group: only its marker line is checked.
        bool silent = k == N_USE || k == N_USE_TYPE || k == N_INIT || k == N_STUB_TASK ||
                      k == N_STUB_PROTECTED || k == N_TAB_IDX || k == N_OVER1 ||
                      k == N_OVER2 || k == N_OVER3;
        if (silent) {
            EXPECT_EQ(t, "noeud non marque\n") << image_nature[k];
        } else if (k != N_SIGNATURE) {
            EXPECT_NE(t.find(std::string("nature : ") + image_nature[k]), std::string::npos)
                << image_nature[k];
        }
    }
    for (int tn = 0; tn < NB_TYPE_NATURE; ++tn) {
        NODE n = zeroed(N_TYPE);
        n.V.v_type.type_nature = (unsigned char)tn;
        std::string t = dump_text(&n, 0, 1);
        EXPECT_NE(t.find(std::string("type_nature: ") + image_type_nature[tn]), std::string::npos);
    }
    // A kind number out of the table is shown, not dispatched.
    NODE bad = zeroed(N_FREED);
    unsigned raw = 500;
    // Copying the bytes avoids converting 500 to an enumeration that has no such value. It writes
    // sizeof(unsigned) bytes, so the nature field must be at least that wide.
    memcpy(&bad.nature, &raw, sizeof raw);
    EXPECT_NE(dump_text(&bad, 0, 55).find("nature : 500"), std::string::npos);
}

// Cycles through `next`, through sub-trees and through cell lists end.
TEST(Dump, FaultyTreesEnd)
{
    // a and b point at each other through next; a dump that only stopped at a null link would not
    // return, and the size limit shows that it ends after a short output.
    NODE a = zeroed(N_NULL_STATEMENT), b = zeroed(N_NULL_STATEMENT);
    a.next = &b;
    b.next = &a;
    std::string t = dump_text(&a, 0, 1);
    EXPECT_LT(t.size(), 10000u);

    // A node met again below itself shows as a header, even through
    // several fields (no exponential descent).
    NODE self = zeroed(N_ASSIGN);
    // Both fields lead back to the node. Descending through each of them would double the output
    // at every level: 2, 4, 8 and so on.
    self.V.v_assign.variable = &self;
    self.V.v_assign.expression = &self;
    std::string twice = dump_text(&self, 0, 1);
    EXPECT_NE(twice.find("(en cours)"), std::string::npos) << twice;
    EXPECT_LT(twice.size(), 4000u);

    // A deep tree stops descending past the level limit.
    std::vector<NODE> deep_nodes(60, zeroed(N_PARENT));
    // The vector already has its final size, so the addresses stored here stay valid. The last
    // node keeps a null expr and ends the chain of 60.
    for (size_t i = 0; i + 1 < deep_nodes.size(); ++i)
        deep_nodes[i].V.v_parent.expr = &deep_nodes[i + 1];
    std::string deep = dump_text(&deep_nodes[0], 0, 1);
    EXPECT_NE(deep.find("niveau trop important pas de descente \n"), std::string::npos);

    NODE ms = zeroed(N_MULTI_SOL);
    // Two cycles at once: the cells form a ring, and both of them hold the node that owns the
    // list. c1 is linked to c2 afterwards because c2 does not exist yet when c1 is built.
    LSTNODE c1{nullptr, &ms}, c2{&c1, &ms};
    c1.next = &c2;
    ms.V.v_multi_sol.list = &c1;
    std::string multi = dump_text(&ms, 0, 1);
    EXPECT_NE(multi.find("==> solution : 1"), std::string::npos);
    EXPECT_LT(multi.size(), 2000000u);
}

TEST(Dump, ImageReferenceIsBounded)
{
    NODE a = zeroed(N_REFERENCE), b = zeroed(N_REFERENCE), c = zeroed(N_REFERENCE);
    NODE att = zeroed(N_ATTRIBUTE);
    a.name = symbol("PKG");
    b.name = symbol("T");
    c.name = symbol("FIRST");
    a.V.v_spgm_call.champ = &b;
    b.V.v_spgm_call.champ = &c;
    // The attribute node on c changes the separator before its name from a dot to a quote:
    // PKG.T'FIRST.
    c.V.v_spgm_call.object = &att;
    char buf[64];
    EXPECT_STREQ(image_reference(&a, buf, sizeof buf), "PKG.T'FIRST");
    // Six bytes hold "PKG.T" and its terminator. The buffer is filled with 'x' so that a missing
    // terminator would show.
    char small[6];
    memset(small, 'x', sizeof small);
    EXPECT_STREQ(image_reference(&a, small, sizeof small), "PKG.T");
    // A chain that comes back on itself ends.
    c.V.v_spgm_call.champ = &a;
    image_reference(&a, buf, sizeof buf);
    EXPECT_LT(strlen(buf), sizeof buf);
    EXPECT_EQ(std::string(buf).rfind("PKG.T'FIRST.PKG", 0), 0u) << buf;
    NODE e = zeroed(N_REFERENCE);
    // A nameless node linked to itself adds no text, so a full buffer cannot be what ends this
    // walk.
    e.V.v_spgm_call.champ = &e;
    EXPECT_STREQ(image_reference(&e, buf, sizeof buf), "");
}

TEST(Dump, DumpFileAndStandardOutput)
{
    std::string dir = fresh_dir("dump_file");
    ASSERT_FALSE(dir.empty());
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The dump file is opened by a relative name, so the test works inside a fresh directory and
    // goes back to the saved one at the end.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    NODE s = zeroed(N_LABEL);
    s.name = symbol("HERE");
    std::string so = stdout_of([&] { FE_fic_dump_node(&s); });
    EXPECT_EQ(so, "");
    std::string file = read_all(dir + "/dump_fe.dmp");
    EXPECT_NE(file.find("nature : N_LABEL  name : HERE"), std::string::npos) << file;
    // Output is back on the default stream after the file dump, which lets FE_dump_node print to
    // standard output next.
    EXPECT_EQ(dumptxt, def_dumptxt);
    EXPECT_NE(stdout_of([&] { FE_dump_node(&s); }).find("N_LABEL"), std::string::npos);

    // A dump file that cannot be opened is an error and dumps nothing.
    ASSERT_EQ(unlink("dump_fe.dmp"), 0);
    // A directory under the file's name makes opening it for writing fail even for root, whom
    // permission bits would not stop.
    ASSERT_EQ(mkdir("dump_fe.dmp", 0755), 0);
    int before = FE_nb_erreurs[FE_Erreur];
    FE_set_err_drv(quiet_driver);
    so = stdout_of([&] { FE_fic_dump_node(&s); });
    FE_set_err_drv(nullptr);
    EXPECT_EQ(FE_nb_erreurs[FE_Erreur], before + 1);
    EXPECT_EQ(so, "");
    EXPECT_EQ(dumptxt, def_dumptxt);
    ASSERT_EQ(chdir(cwd), 0);
}
