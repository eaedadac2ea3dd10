// Tree accessors: each one answers for exactly its kind, 0 otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

#include "feget.h"

namespace {

// Checks that tree accessors look at a node's kind before they read its variant record, and that
// changing the kind leaves the stored fields alone. Nodes come zeroed from a small shared pool;
// the tests write fields straight into the variant area `V` and read them back through the
// `FE_get_` functions, so the accessors are compared with raw storage. The first test runs a table
// of accessors through a right kind, a wrong kind and a null node. The other two rewrite `nature`
// in place or read one record through another, which pins down fields that must share an offset.
NODE* blank(t_nature kind)
{
    // Static storage keeps returned nodes valid after the call, so nothing has to be freed. The
    // slots are reused in turn: the 65th call gets slot 0 again, so no more than 64 nodes can be
    // in use at once.
    static NODE pool[64];
    static int used = 0;
    NODE* n = &pool[used++ % 64];
    // A reused slot still holds its previous fields. Clearing it means that whatever a getter
    // finds was put there by the current case.
    std::memset(static_cast<void*>(n), 0, sizeof *n);
    n->nature = kind;
    return n;
}

// Made-up addresses that are only compared, never dereferenced. They differ so that a getter
// returning a neighbouring field is caught.
NODE* const A = reinterpret_cast<NODE*>(0x1000);
NODE* const B = reinterpret_cast<NODE*>(0x2000);
NODE* const C = reinterpret_cast<NODE*>(0x3000);

// Brings pointers, enums and flags to one type so that a single table can hold them all. The
// C-style cast is needed because no single named cast converts both pointers and enums to an
// integer.
template <typename T>
intptr_t as_int(T v) { return (intptr_t)v; }

// One row of the accessor table. `set` must store through the variant record that `kind` uses, and
// `get` must call the accessor under test.
struct AccessCase {
    // Only labels failures; it does not select the function that is called.
    const char* accessor;
    t_nature kind;
    t_nature sharing;              // another kind using the same record
    std::function<void(NODE*)> set;
    std::function<intptr_t(NODE*)> get;
    // Should be non-zero: with 0, the check under the `sharing` kind would pass even if the
    // accessor ignored the kind.
    intptr_t expected;
};

// Reads each row three times: under its own kind, under a kind that shares the record, and with no
// node at all.
TEST(TreeAccessors, AnswerForTheirKindOnly)
{
    // For example, the `TYPE_type_nature` row stores `record`, expects 15 from an `N_TYPE` node,
    // then 0 once the same node is an `N_TYPEINC`.
    const AccessCase cases[] = {
        {"IF_condition", N_IF, N_ELSIF,
         [](NODE* n) { n->V.v_if.condition = A; },
         [](NODE* n) { return as_int(FE_get_IF_condition(n)); }, as_int(A)},
        {"ELSIF_then_statements", N_ELSIF, N_IF,
         [](NODE* n) { n->V.v_elsif.then_statements = A; },
         [](NODE* n) { return as_int(FE_get_ELSIF_then_statements(n)); }, as_int(A)},
        {"PKG_SPEC_public_part", N_PKG_SPEC, N_GEN_PKG,
         [](NODE* n) { n->V.v_pkg_spec.public_part = A; },
         [](NODE* n) { return as_int(FE_get_PKG_SPEC_public_part(n)); }, as_int(A)},
        {"PKG_SPEC_private", N_PKG_SPEC, N_GEN_PKG,
         [](NODE* n) { n->V.v_pkg_spec.is_private = 1; },
         [](NODE* n) { return as_int(FE_get_PKG_SPEC_private(n)); }, 1},
        {"SPGM_SPEC_private", N_SPGM_SPEC, N_GEN_SPGM,
         [](NODE* n) { n->V.v_spgm_spec.is_private = 1; },
         [](NODE* n) { return as_int(FE_get_SPGM_SPEC_private(n)); }, 1},
        {"SPGM_SPEC_body_spec", N_SPGM_SPEC, N_SPGM_SPEC_RENAMES,
         [](NODE* n) { n->V.v_spgm_spec.body_spec = 1; },
         [](NODE* n) { return as_int(FE_get_SPGM_SPEC_body_spec(n)); }, 1},
        {"SPGM_SPEC_type_return", N_SPGM_SPEC, N_GENERIC_SUBROUTINE_PARAM,
         [](NODE* n) { n->V.v_spgm_spec.type_return = A; },
         [](NODE* n) { return as_int(FE_get_SPGM_SPEC_type_return(n)); }, as_int(A)},
        {"TYPE_type_nature", N_TYPE, N_TYPEINC,
         [](NODE* n) { n->V.v_type.type_nature = record; },
         [](NODE* n) { return as_int(FE_get_TYPE_type_nature(n)); }, 15},
        {"TYPE_limited", N_TYPE, N_GENERIC_TYPE,
         [](NODE* n) { n->V.v_type.limited = 1; },
         [](NODE* n) { return as_int(FE_get_TYPE_limited(n)); }, 1},
        {"REFERENCE_array_range", N_REFERENCE, N_SPGM_CALL,
         [](NODE* n) { n->V.v_spgm_call.param_association = A; },
         [](NODE* n) { return as_int(FE_get_REFERENCE_array_range(n)); }, as_int(A)},
        {"SPGM_CALL_operator_call", N_SPGM_CALL, N_PLUS,
         [](NODE* n) { n->V.v_spgm_call.operator_call = 1; },
         [](NODE* n) { return as_int(FE_get_SPGM_CALL_operator_call(n)); }, 1},
        {"OBJECT_access", N_OBJECT, N_FOR_IND,
         [](NODE* n) { n->V.v_object.access_object = 1; },
         [](NODE* n) { return as_int(FE_get_OBJECT_access(n)); }, 1},
        {"OBJECT_constant", N_OBJECT, N_NAMED_NUMBER,
         [](NODE* n) { n->V.v_object.constant = 1; },
         [](NODE* n) { return as_int(FE_get_OBJECT_constant(n)); }, 1},
        {"LOOP_WHILE_expression", N_LOOP_WHILE, N_LOOP,
         [](NODE* n) { n->V.v_loop.ident_or_expr = A; },
         [](NODE* n) { return as_int(FE_get_LOOP_WHILE_expression(n)); }, as_int(A)},
        {"LOOP_FOR_index_ident", N_LOOP_FOR, N_LOOP_WHILE,
         [](NODE* n) { n->V.v_loop.ident_or_expr = A; },
         [](NODE* n) { return as_int(FE_get_LOOP_FOR_index_ident(n)); }, as_int(A)},
        {"LOOP_FOR_reverse", N_LOOP_FOR, N_LOOP,
         [](NODE* n) { n->V.v_loop.reverse = 1; },
         [](NODE* n) { return as_int(FE_get_LOOP_FOR_reverse(n)); }, 1},
        {"SPGM_BODY_statements", N_SPGM_BODY, N_SEPARATE_SPGM_BODY,
         [](NODE* n) { n->V.v_spgm_body.statements = A; },
         [](NODE* n) { return as_int(FE_get_SPGM_BODY_statements(n)); }, as_int(A)},
        {"PKG_BODY_exception_part", N_PKG_BODY, N_TASK_BODY,
         [](NODE* n) { n->V.v_pkg_body.exception_part = A; },
         [](NODE* n) { return as_int(FE_get_PKG_BODY_exception_part(n)); }, as_int(A)},
        {"TASK_BODY_body_part", N_TASK_BODY, N_PKG_BODY,
         [](NODE* n) { n->V.v_task_body.body_part = A; },
         [](NODE* n) { return as_int(FE_get_TASK_BODY_body_part(n)); }, as_int(A)},
        {"ENTRY_BODY_declaration", N_ENTRY_BODY, N_ENTRY_ACCEPT,
         [](NODE* n) { n->V.v_entry_body.declaration = A; },
         [](NODE* n) { return as_int(FE_get_ENTRY_BODY_declaration(n)); }, as_int(A)},
        {"ENTRY_ACCEPT_parametres", N_ENTRY_ACCEPT, N_ENTRY_BODY,
         [](NODE* n) { n->V.v_entry_accept.parametres = A; },
         [](NODE* n) { return as_int(FE_get_ENTRY_ACCEPT_parametres(n)); }, as_int(A)},
        {"WHEN_EXCEPTION_statements", N_WHEN_EXCEPTION, N_WHEN,
         [](NODE* n) { n->V.v_when_exception.statements = A; },
         [](NODE* n) { return as_int(FE_get_WHEN_EXCEPTION_statements(n)); }, as_int(A)},
        {"GEN_PKG_RENAMES_private", N_GEN_PKG_RENAMES, N_GEN_SPGM_RENAMES,
         [](NODE* n) { n->V.v_gen_pkg_renames.is_private = 1; },
         [](NODE* n) { return as_int(FE_get_GEN_PKG_RENAMES_private(n)); }, 1},
        {"GEN_SPGM_RENAMES_private", N_GEN_SPGM_RENAMES, N_GEN_PKG_RENAMES,
         [](NODE* n) { n->V.v_gen_spgm_renames.is_private = 1; },
         [](NODE* n) { return as_int(FE_get_GEN_SPGM_RENAMES_private(n)); }, 1},
        {"GEN_PKG_INST_private", N_GEN_PKG_INST, N_GEN_SPGM_INST,
         [](NODE* n) { n->V.v_gen_pkg_inst.is_private = 1; },
         [](NODE* n) { return as_int(FE_get_GEN_PKG_INST_private(n)); }, 1},
        {"PARAM_SPEC_mode", N_PARAM_SPEC, N_GENERIC_OBJECT,
         [](NODE* n) { n->V.v_param_spec.mode = PM_IN_OUT; },
         [](NODE* n) { return as_int(FE_get_PARAM_SPEC_mode(n)); }, PM_IN_OUT},
        {"EXCEPTION_dummy", N_EXCEPTION, N_NULL_STATEMENT,
         [](NODE* n) { n->V.v_exception.dummy = 3; },
         [](NODE* n) { return as_int(FE_get_EXCEPTION_dummy(n)); }, 3},
        {"LEXICAL_token", N_LEXICAL, N_FREED,
         [](NODE* n) { n->V.v_lexical.token = 313; },
         [](NODE* n) { return as_int(FE_get_LEXICAL_token(n)); }, 313},
        {"TYPE_PROTECTED_SPEC_discriminant", N_TYPE_PROTECTED_SPEC, N_OBJECT_PROTECTED_SPEC,
         [](NODE* n) { n->V.v_type_protected_spec.discriminant = A; },
         [](NODE* n) { return as_int(FE_get_TYPE_PROTECTED_SPEC_discriminant(n)); }, as_int(A)},
        {"QUALIFIED_expression", N_QUALIFIED, N_CODE_STAMNT,
         [](NODE* n) { n->V.v_qualified.expression = A; },
         [](NODE* n) { return as_int(FE_get_QUALIFIED_expression(n)); }, as_int(A)},
    };
    for (const AccessCase& c : cases) {
        // Lasts for one iteration, so a failure in the shared checks below names the row it came
        // from.
        SCOPED_TRACE(c.accessor);
        NODE* n = blank(c.kind);
        // Must follow `blank`, which clears the node.
        c.set(n);
        EXPECT_EQ(c.get(n), c.expected);
        // The stored value stays in the record, so a 0 from the next read can only come from the
        // accessor's kind test.
        n->nature = c.sharing;     // same record, another kind
        EXPECT_EQ(c.get(n), 0);
        EXPECT_EQ(c.get(nullptr), 0);
    }
}

// One field has two readers here: `param_association` is the array range of an `N_REFERENCE` and
// the parameter list of an `N_SPGM_CALL`. Code that turns a name into a call can therefore change
// `nature` alone.
TEST(TreeAccessors, NamesKeepTheirFieldsWhenTheirKindChanges)
{
    NODE* n = blank(N_REFERENCE);
    // Three different pointers, so that two exchanged fields would show up.
    n->V.v_spgm_call.object = A;
    n->V.v_spgm_call.champ = B;
    n->V.v_spgm_call.param_association = C;
    n->V.v_spgm_call.begin_name = make_position(4, 5, 6);
    EXPECT_EQ(FE_get_REFERENCE_array_range(n), C);
    // `C` is already stored in this field, yet the call accessor must return null while the node
    // is still a reference.
    EXPECT_EQ(FE_get_SPGM_CALL_param_association(n), nullptr);
    n->nature = N_SPGM_CALL;
    EXPECT_EQ(FE_get_SPGM_CALL_object(n), A);
    EXPECT_EQ(FE_get_SPGM_CALL_champ(n), B);
    EXPECT_EQ(FE_get_SPGM_CALL_param_association(n), C);
    EXPECT_EQ(pos_line(n->V.v_spgm_call.begin_name), 4);
    EXPECT_EQ(FE_get_REFERENCE_array_range(n), nullptr);
}

// Guards layout rather than accessors: moving one of these fields in its record, without its
// counterparts, makes the test fail.
TEST(TreeAccessors, TypeSubRecordsShareTheirPlace)
{
    NODE* n = blank(N_TYPE);
    n->V.v_type.type_nature = record;
    n->V.v_type.V.v_type_record.liste_v = A;
    // `A` was written as `liste_v` of the record form. Finding it as `range` and `elements` shows
    // that the three fields start at the same offset and have the same width.
    EXPECT_EQ(n->V.v_type.V.v_type_integer.range, A);
    EXPECT_EQ(n->V.v_type.V.v_type_array.elements, A);
    // A specification changed into a renaming as body keeps its counts.
    NODE* s = blank(N_SPGM_SPEC);
    // Different counts, 1 and 3, so that a swap of minimum and maximum would be noticed.
    s->V.v_spgm_spec.min_param = 1;
    s->V.v_spgm_spec.max_param = 3;
    // Nothing is copied: the counts are found again only because both records keep `min_param` and
    // `max_param` at the same offsets.
    s->nature = N_SPGM_BODY_RENAMES;
    EXPECT_EQ(s->V.v_spgm_body_renames.min_param, 1);
    EXPECT_EQ(s->V.v_spgm_body_renames.max_param, 3);
}

}  // namespace
