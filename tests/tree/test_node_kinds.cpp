// Node layout: positions, the kind table with its names, variants, dump
// printers and markers, the code tables, the packed header fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "collect.h"
#include "dump_support.h"
#include "noeud.h"

namespace {

TEST(NodePosition, PacksLineAndColumn)
{
    struct Case {
        int line, col, offset;
        unsigned word0;
        int out_line, out_col;
    } cases[] = {
        {3, 7, 41, (3u << 12) | 7u, 3, 7},
        {1, 1, 0, (1u << 12) | 1u, 1, 1},
        {10, 4100, 9, (10u << 12) | 4u, 10, 4},          // column kept to 12 bits
        {1048575, 4095, 5, (1048575u << 12) | 4095u, 1048575, 4095},
        {0, 0, 0, 0u, 0, 0},
    };
    for (const Case& c : cases) {
        POSITION p = make_position(c.line, c.col, c.offset);
        EXPECT_EQ(p.line_col, c.word0) << c.line << ":" << c.col;
        EXPECT_EQ(pos_line(p), c.out_line);
        EXPECT_EQ(pos_col(p), c.out_col);
        EXPECT_EQ(p.offset, c.offset);
    }
    EXPECT_EQ(pos_line(NULLPOS), 0);
    EXPECT_EQ(pos_col(NULLPOS), 0);
    EXPECT_EQ(NULLPOS.offset, 0);
    EXPECT_TRUE(pos_is_null(NULLPOS));
}

TEST(NodeKinds, EveryKindHasItsNameAndVariant)
{
    // The printable names are the enumerator names, all distinct.
    std::set<std::string> seen;
    for (int k = 0; k < NB_NATURE; ++k) {
        ASSERT_NE(image_nature[k], nullptr) << k;
        ASSERT_NE(variant_nature[k], nullptr) << k;
        EXPECT_EQ(std::strncmp(image_nature[k], "N_", 2), 0) << image_nature[k];
        EXPECT_EQ(std::strncmp(variant_nature[k], "v_", 2), 0) << variant_nature[k];
        EXPECT_TRUE(seen.insert(image_nature[k]).second) << image_nature[k];
    }

    struct Case {
        t_nature kind;
        int number;
        const char* name;
        const char* variant;
    } cases[] = {
        {N_FREED, 0, "N_FREED", "v_lexical"},
        {N_LEXICAL, 1, "N_LEXICAL", "v_lexical"},
        {N_REFERENCE, 5, "N_REFERENCE", "v_spgm_call"},
        {N_INT_VALUE, 6, "N_INT_VALUE", "v_int_value"},
        {N_TYPE, 8, "N_TYPE", "v_type"},
        {N_TYPEINC, 9, "N_TYPEINC", "v_type"},
        {N_ASSOC, 16, "N_ASSOC", "v_assoc"},
        {N_NULL_STATEMENT, 17, "N_NULL_STATEMENT", "v_null_statement"},
        {N_GOTO, 29, "N_GOTO", "v_goto"},
        {N_SPGM_SPEC, 30, "N_SPGM_SPEC", "v_spgm_spec"},
        {N_PKG_BODY, 38, "N_PKG_BODY", "v_pkg_body"},
        {N_SPGM_SPEC_RENAMES, 42, "N_SPGM_SPEC_RENAMES", "v_spgm_spec"},
        {N_SPGM_BODY_RENAMES, 43, "N_SPGM_BODY_RENAMES", "v_spgm_body_renames"},
        {N_ABORT, 61, "N_ABORT", "v_abort"},
        {N_RAISE, 63, "N_RAISE", "v_raise"},
        {N_GENERIC_TYPE, 66, "N_GENERIC_TYPE", "v_type"},
        {N_GENERIC_SUBROUTINE_PARAM, 67, "N_GENERIC_SUBROUTINE_PARAM", "v_spgm_spec"},
        {N_EXCEPTION, 69, "N_EXCEPTION", "v_exception"},
        {N_GEN_PKG, 74, "N_GEN_PKG", "v_pkg_spec"},
        {N_GEN_SPGM, 75, "N_GEN_SPGM", "v_spgm_spec"},
        {N_PRAGMA, 80, "N_PRAGMA", "v_pragma"},
        {N_OR_ELSE, 81, "N_OR_ELSE", "v_spgm_call"},
        {N_NOT_IN, 103, "N_NOT_IN", "v_spgm_call"},
        {N_CST_ENUM, 104, "N_CST_ENUM", "v_cst_enum"},
        {N_CHOICE, 105, "N_CHOICE", "v_none"},
        {N_FOR_IND, 106, "N_FOR_IND", "v_object"},
        {N_STRING_VALUE, 109, "N_STRING_VALUE", "v_lexical"},
        {N_INST_TYPE, 111, "N_INST_TYPE", "v_inst_type"},
        {N_NAMED_NUMBER, 114, "N_NAMED_NUMBER", "v_object"},
        {N_USE_REFERENCE, 120, "N_USE_REFERENCE", "v_spgm_call"},
        {N_SEPARATE_SPGM_BODY, 121, "N_SEPARATE_SPGM_BODY", "v_spgm_body"},
        {N_SEPARATE_PROTECTED, 124, "N_SEPARATE_PROTECTED", "v_separate_stub"},
        {N_ARRAY_SLICE, 125, "N_ARRAY_SLICE", "v_spgm_call"},
        {N_BOX, 128, "N_BOX", "v_lexical"},
        {N_USE_TYPE, 130, "N_USE_TYPE", "v_use"},
        {N_VELKA_VAR_NODE, 131, "N_VELKA_VAR_NODE", "v_velka_var_node"},
        {N_INIT, 132, "N_INIT", "v_object"},
        {N_TSC_MAIN, 139, "N_TSC_MAIN", "v_tsc_main"},
        {N_NONIL, 141, "N_NONIL", "v_lexical"},
        {N_INSTANCE_OF, 142, "N_INSTANCE_OF", "v_inst_type"},
        {N_CODE_STAMNT, 143, "N_CODE_STAMNT", "v_qualified"},
        {N_OVER3, 146, "N_OVER3", "v_none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((int)c.kind, c.number) << c.name;
        EXPECT_STREQ(image_nature[c.kind], c.name);
        EXPECT_STREQ(variant_nature[c.kind], c.variant) << c.name;
    }
    // The 23 operators and the other names share the call record.
    for (int k = N_OR_ELSE; k <= N_NOT_IN; ++k)
        EXPECT_STREQ(variant_nature[k], "v_spgm_call") << image_nature[k];
    for (int k = N_REF_FIELD; k <= N_USE_REFERENCE; ++k)
        EXPECT_STREQ(variant_nature[k], "v_spgm_call") << image_nature[k];
}

TEST(NodeKinds, CodeTables)
{
    struct Case {
        const char* const* table;
        int index;
        const char* text;
    } cases[] = {
        {image_type_nature, incomplet, "incomplet"},
        {image_type_nature, record, "record "},
        {image_type_nature, integer, "integer"},
        {image_type_nature, G_private, "G_private"},
        {image_type_nature, classe, "classe"},
        {image_att_nature, att_unk, "att_unk"},
        {image_att_nature, att_type, " att_type"},
        {image_att_nature, att_func, "att_func"},
        {image_pmode, PM_IN_OUT, "IN OUT"},
        {image_pmode, PM_NO_ACCESS, "NO ACCESS"},
        {image_mode_stub, STUB_LIMITED, "STUB_LIMITED"},
        {image_velka_var_init_id, FE_init_novalue, "FE_init_novalue"},
        {image_velka_var_ev_id, FE_ev_learn, "FE_ev_learn"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.table[c.index], c.text);
    EXPECT_EQ((int)NB_TYPE_NATURE, 36);
    EXPECT_EQ((int)record, 15);
    EXPECT_EQ((int)classe, 35);
}

TEST(NodeLayout, PackedHeaderFields)
{
    NODE n;
    std::memset(static_cast<void*>(&n), 0, sizeof n);
    n.generic_level = 16385 & 0x3FFF;
    EXPECT_EQ(n.generic_level, 1u);
    n.in_scope = 9;
    n.mark = 1;
    n.fresh = 1;
    EXPECT_EQ(n.in_scope, 9u);
    EXPECT_EQ(n.in_private, 0u);
    EXPECT_EQ(n.generic_level, 1u);

    // in_scope is the high seven bits of its byte, mark the low bit.
    unsigned char flags;
    std::memcpy(&flags, reinterpret_cast<unsigned char*>(&n) + offsetof(NODE, note) + 1, 1);
    EXPECT_EQ(flags, (9 << 1) | 1);

    // The variant area is 17 words and every kind fits in it.
    EXPECT_EQ(sizeof(n.V), 17 * sizeof(void*));
}

TEST(NodeLayout, FlagBitsSitWhereTheRecordsSay)
{
    NODE n;
    std::memset(static_cast<void*>(&n), 0, sizeof n);
    n.V.v_type.type_nature = record;
    n.V.v_type.from_tsc = 1;
    unsigned char b0 = reinterpret_cast<unsigned char*>(&n.V.v_type)[0];
    EXPECT_EQ(b0, (15 << 1) | 1);

    std::memset(static_cast<void*>(&n), 0, sizeof n);
    n.V.v_spgm_spec.function = 1;
    unsigned char f = reinterpret_cast<unsigned char*>(&n.V.v_spgm_spec)[offsetof(t_spgm_spec, max_param) + sizeof(int)];
    EXPECT_EQ(f, 0x80);
}

TEST(NodeKinds, EachClassHoldsExactlyItsKinds)
{
    // Every kind is tested against each class's expected members, written
    // out here apart from the class table.
    struct Case {
        const char* name;
        bool (*in_class)(t_nature);
        std::set<int> members;
    } cases[] = {
        {"operator_call", is_operator_call_kind,
         {N_OR, N_AND, N_XOR, N_NOT, N_PLUS, N_MOINS, N_MULT, N_DIV, N_CONCAT, N_LT,
          N_LE, N_NE, N_EQ, N_GE, N_GT, N_EXPON, N_MOD, N_REM, N_ABS}},
        {"operator_form", is_operator_form_kind,
         {N_OR_ELSE, N_AND_THEN, N_OR, N_AND, N_XOR, N_NOT, N_PLUS, N_MOINS, N_MULT,
          N_DIV, N_CONCAT, N_LT, N_LE, N_NE, N_EQ, N_GE, N_GT, N_EXPON, N_MOD, N_REM,
          N_ABS, N_IN, N_NOT_IN}},
        {"type_record", is_type_record_kind, {N_TYPE, N_TYPEINC, N_GENERIC_TYPE}},
        {"type_declaration", is_type_declaration_kind,
         {N_TYPE, N_TYPEINC, N_SUBTYPE, N_TYPE_TASK_SPEC, N_TYPE_PROTECTED_SPEC,
          N_GENERIC_TYPE}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < NB_NATURE; ++k)
            EXPECT_EQ(c.in_class((t_nature)k), c.members.count(k) == 1)
                << c.name << " " << image_nature[k];
    }

    // The node forms: no node is in no class; a node is in its kind's.
    NODE n{};
    n.nature = N_GENERIC_TYPE;
    EXPECT_TRUE(is_type_record_node(&n));
    n.nature = N_SUBTYPE;
    EXPECT_FALSE(is_type_record_node(&n));
    EXPECT_TRUE(is_type_declaration_node(&n));
    EXPECT_FALSE(is_type_record_node(nullptr));
    EXPECT_FALSE(is_operator_form_node(nullptr));
}

// The type records' kinds all use the type record.
TEST(NodeKinds, TypeRecordKindsUseTheTypeVariant)
{
    for (int k = 0; k < NB_NATURE; ++k)
        if (is_type_record_kind((t_nature)k)) {
            EXPECT_STREQ(variant_nature[k], "v_type") << image_nature[k];
        }
}

// The kinds that share a dump printer, and those that share a collector
// marker, written out here apart from the kind table; a kind not listed is
// alone in its group.
struct KindGroup {
    const char* name;
    std::vector<int> kinds;
};

// The calls and the operators: one printer, one marker.
const std::vector<int> call_kinds = {
    N_SPGM_CALL, N_ENTRY_CALL, N_OR_ELSE, N_AND_THEN, N_OR, N_AND, N_XOR, N_NOT, N_PLUS,
    N_MOINS, N_MULT, N_DIV, N_CONCAT, N_LT, N_LE, N_NE, N_EQ, N_GE, N_GT, N_EXPON, N_MOD,
    N_REM, N_ABS, N_IN, N_NOT_IN};

const std::vector<KindGroup> dump_groups = {
    {"LEXICAL", {N_FREED, N_LEXICAL, N_NULL_PTR, N_STRING_VALUE, N_OTHERS, N_BOX, N_NONIL}},
    {"REFERENCE",
     {N_REFERENCE, N_REF_FIELD, N_DEREF, N_ACCESS_CALL, N_ARRAY_INDEX, N_TYPE_CONV,
      N_ARRAY_SLICE}},
    {"PLAIN",
     {N_FLOAT_VALUE, N_NULL_STATEMENT, N_LABEL, N_TERMINATE, N_EXCEPTION, N_CHOICE,
      N_USE_REFERENCE}},
    {"TYPE", {N_TYPE, N_GENERIC_TYPE}},
    {"OBJECT", {N_OBJECT, N_FOR_IND, N_NAMED_NUMBER}},
    {"SPGM_SPEC", {N_SPGM_SPEC, N_GENERIC_SUBROUTINE_PARAM, N_GEN_SPGM}},
    {"SPGM_BODY", {N_SPGM_BODY, N_SEPARATE_SPGM_BODY}},
    {"SPGM_CALL", call_kinds},
    {"PKG_SPEC", {N_PKG_SPEC, N_GEN_PKG}},
    {"QUALIFIED", {N_QUALIFIED, N_CODE_STAMNT}},
    {"INST_TYPE", {N_INST_TYPE, N_INSTANCE_OF}},
    {"CONSTR", {N_CONSTR_DELTA, N_CONSTR_DIGIT}},
    {"SEPARATE_STUB", {N_SEPARATE_PKG, N_SEPARATE_TASK, N_SEPARATE_PROTECTED}},
    {"NOTHING",
     {N_USE, N_USE_TYPE, N_INIT, N_STUB_TASK, N_STUB_PROTECTED, N_TAB_IDX, N_OVER1, N_OVER2,
      N_OVER3}},
};

const std::vector<KindGroup> mark_groups = {
    {"SPGM_SPEC", {N_SPGM_SPEC, N_SPGM_SPEC_RENAMES, N_GENERIC_SUBROUTINE_PARAM, N_GEN_SPGM}},
    {"REFERENCE",
     {N_REFERENCE, N_REF_FIELD, N_DEREF, N_ACCESS_CALL, N_ARRAY_INDEX, N_TYPE_CONV,
      N_USE_REFERENCE, N_ARRAY_SLICE}},
    {"USE", {N_USE, N_USE_TYPE}},
    {"CONSTR", {N_CONSTR_DELTA, N_CONSTR_DIGIT}},
    {"TYPE", {N_TYPE, N_GENERIC_TYPE}},
    {"OBJECT", {N_OBJECT, N_FOR_IND, N_NAMED_NUMBER, N_INIT}},
    {"QUALIFIED", {N_QUALIFIED, N_CODE_STAMNT}},
    {"SEPARATE_STUB", {N_SEPARATE_PKG, N_SEPARATE_TASK, N_SEPARATE_PROTECTED}},
    {"SPGM_BODY", {N_SPGM_BODY, N_SEPARATE_SPGM_BODY}},
    {"SPGM_CALL", call_kinds},
    {"PKG_SPEC", {N_PKG_SPEC, N_GEN_PKG}},
    // Tokens, values, labels, the test-script kinds: nothing is marked.
    {"NOTHING",
     {N_FREED, N_LEXICAL, N_INT_VALUE, N_FLOAT_VALUE, N_NULL_STATEMENT, N_LABEL, N_TERMINATE,
      N_EXCEPTION, N_CHOICE, N_NULL_PTR, N_STRING_VALUE, N_OTHERS, N_INSTANCE_OF, N_BOX,
      N_VELKA_VAR_NODE, N_STUB, N_STUB_SPGM, N_STUB_TASK, N_STUB_PROTECTED, N_CALL_STUB,
      N_PARAMETER_STUB, N_TSC_MAIN, N_TAB_IDX, N_NONIL, N_OVER1, N_OVER2, N_OVER3}},
};

// The group of each kind: its listed group, else its own name.
std::vector<std::string> group_of(const std::vector<KindGroup>& groups)
{
    std::vector<std::string> g(NB_NATURE);
    for (int k = 0; k < NB_NATURE; ++k)
        g[k] = image_nature[k];
    for (const KindGroup& grp : groups)
        for (int k : grp.kinds) {
            EXPECT_EQ(g[k], image_nature[k]) << image_nature[k] << " listed twice";
            g[k] = grp.name;
        }
    return g;
}

// The dump of a zeroed node of kind k without its kind's name and the
// addresses. A list of solutions gets one, else it prints as a header only.
std::string dump_shape(int k)
{
    NODE n, solution;
    memset(static_cast<void*>(&n), 0, sizeof n);
    memset(static_cast<void*>(&solution), 0, sizeof solution);
    n.nature = (t_nature)k;
    solution.nature = N_NULL_STATEMENT;
    LSTNODE cell{nullptr, &solution};
    if (k == N_MULTI_SOL)
        n.V.v_multi_sol.list = &cell;
    std::string t = dumptest::dump_text(&n, 0, 55);
    char addr[16], sol_addr[16];
    snprintf(addr, sizeof addr, "0x%08X", (unsigned)(uintptr_t)&n);
    snprintf(sol_addr, sizeof sol_addr, "0x%08X", (unsigned)(uintptr_t)&solution);
    for (const std::string& from :
         {std::string(addr), std::string(sol_addr), std::string(image_nature[k])})
        for (size_t at = t.find(from); at != std::string::npos; at = t.find(from, at))
            t.replace(at, from.size(), "#");
    return t;
}

// Which words of the variant area the collector follows for kind k: every
// word points at its own unmarked node, which read as a list cell holds a
// node of its own. Per word: 'L' the node was marked, 'C' the cell's node
// was, '-' neither. The nodes sit on 256-byte bounds so that the low byte
// of each word, read as a type's first flag byte, is a type of nature 0.
std::string mark_shape(int k)
{
    struct alignas(256) Target {
        NODE node;
    };
    static Target links[NODE_VARIANT_WORDS];
    static NODE cell_nodes[NODE_VARIANT_WORDS];
    NODE n;
    memset(static_cast<void*>(&n), 0, sizeof n);
    n.nature = (t_nature)k;
    for (int w = 0; w < NODE_VARIANT_WORDS; ++w) {
        memset(static_cast<void*>(&links[w]), 0, sizeof links[w]);
        memset(static_cast<void*>(&cell_nodes[w]), 0, sizeof cell_nodes[w]);
        links[w].node.nature = N_NULL_STATEMENT;
        cell_nodes[w].nature = N_NULL_STATEMENT;
        links[w].node.alloc_prev = &cell_nodes[w];   // the `node` of a cell
        n.V.words[w] = &links[w].node;
    }
    static_assert(offsetof(LSTNODE, node) == offsetof(NODE, alloc_prev), "cell view");
    mark_node(&n, 1);
    std::string s;
    for (int w = 0; w < NODE_VARIANT_WORDS; ++w)
        s += links[w].node.mark ? 'L' : cell_nodes[w].mark ? 'C' : '-';
    return s;
}

}  // namespace

// Kinds print alike exactly when the expected dump groups put them together.
TEST(NodeKinds, DumpGroupsAreTheKindTables)
{
    std::vector<std::string> group = group_of(dump_groups);
    std::vector<std::string> shape(NB_NATURE);
    for (int k = 0; k < NB_NATURE; ++k)
        shape[k] = dump_shape(k);
    for (int a = 0; a < NB_NATURE; ++a)
        for (int b = a + 1; b < NB_NATURE; ++b)
            EXPECT_EQ(group[a] == group[b], shape[a] == shape[b])
                << image_nature[a] << " (" << group[a] << ") and " << image_nature[b] << " ("
                << group[b] << ")";
    // The groupings that differ from the collector's.
    EXPECT_EQ(shape[N_USE_REFERENCE], shape[N_CHOICE]);
    EXPECT_EQ(shape[N_INIT], shape[N_USE]);
    EXPECT_EQ(shape[N_INIT], "noeud non marque\n");
    EXPECT_EQ(shape[N_INSTANCE_OF], shape[N_INST_TYPE]);
}

// Kinds marked by one marker follow the same words; the kinds that have
// nothing to descend into follow none, the others some.
TEST(NodeKinds, MarkGroupsAreTheKindTables)
{
    std::vector<std::string> group = group_of(mark_groups);
    std::vector<std::string> shape(NB_NATURE);
    for (int k = 0; k < NB_NATURE; ++k)
        shape[k] = mark_shape(k);
    std::map<std::string, int> first;
    for (int k = 0; k < NB_NATURE; ++k) {
        auto seen = first.emplace(group[k], k);
        EXPECT_EQ(shape[k], shape[seen.first->second])
            << image_nature[k] << " and " << image_nature[seen.first->second] << " ("
            << group[k] << ")";
        bool follows = shape[k].find_first_not_of('-') != std::string::npos;
        EXPECT_EQ(follows, group[k] != "NOTHING") << image_nature[k] << " " << shape[k];
    }
    // The groupings that differ from the dump's.
    EXPECT_EQ(shape[N_USE_REFERENCE], shape[N_TYPE_CONV]);
    EXPECT_NE(shape[N_USE_REFERENCE], shape[N_CHOICE]);
    EXPECT_EQ(shape[N_INIT], shape[N_OBJECT]);
    EXPECT_NE(shape[N_INIT], shape[N_USE]);
    EXPECT_EQ(shape[N_INSTANCE_OF], shape[N_STRING_VALUE]);
    EXPECT_NE(shape[N_INSTANCE_OF], shape[N_INST_TYPE]);
    EXPECT_EQ(shape[N_SPGM_SPEC_RENAMES], shape[N_SPGM_SPEC]);
    // The list cells are followed: the solutions of an overloaded name.
    EXPECT_NE(shape[N_MULTI_SOL].find('C'), std::string::npos) << shape[N_MULTI_SOL];
}
