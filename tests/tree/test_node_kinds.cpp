// Node layout: positions, the kind table with its names and variants, the
// code tables, the packed header fields.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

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

}  // namespace
