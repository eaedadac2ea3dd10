// An index constraint on an access-to-array type resolves against the
// designated array's index: no internal-case trace, the bounds resolved.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixes_support.h"
#include "noeud_sem.h"

namespace {

// Records internal-case traces besides the usual diagnostics.
void tracing_driver(t_level_err level, fe_t_erreur code, IDENT* id, int line, int col,
                    void* args)
{
    // These traces get a leading '!' so that the parent can tell them from facts, and return here
    // so that the usual driver does not handle them as well.
    if (level == FE_Trace && code == NOTHANDLED) {
        std::string s = "!T " + std::to_string(line);
        // args is walked as an array of C strings ended by a null pointer; a null args adds
        // nothing.
        for (const char* const* a = static_cast<const char* const*>(args); a && *a; ++a)
            s += std::string(" ") + *a;
        resolvetest::put(s + "\n");
        return;
    }
    resolvetest::report_driver(level, code, id, line, col, args);
}

// "NAME <first kind> <last kind>" per constrained declaration.
void describe(NODE* units)
{
    for (NODE* d = fixestest::main_declarations(units); d != nullptr; d = d->next) {
        // An object carries its constraint on the subtype in its declaration, while a subtype
        // declaration is itself that node. Other declarations give null and are skipped.
        NODE* s = d->nature == N_OBJECT ? d->V.v_object.object_type
                  : d->nature == N_SUBTYPE ? d : nullptr;
        if (s == nullptr || s->nature != N_SUBTYPE || s->V.v_subtype.constraint == nullptr)
            continue;
        NODE* a = s->V.v_subtype.constraint;
        NODE* e = a->nature == N_ASSOC ? a->V.v_assoc.expression : nullptr;
        std::string f = resolvetest::text_of(d);
        if (e != nullptr && e->nature == N_RANGE)
            for (NODE* b : {e->V.v_range.first, e->V.v_range.last})
                f += std::string(" ") + (b != nullptr ? image_nature[b->nature] : "NULL");
        else
            f += std::string(" ") + (e != nullptr ? image_nature[e->nature] : "NULL");
        fixestest::fact(f);
    }
}

TEST(FixesConstraints, AccessToArrayIndexConstraint)
{
    // The front end starts in a forked child, and the pipe descriptor is set first because the
    // driver may write as soon as the start.
    childproc::Child c = childproc::run_forked([&](int fd) {
        resolvetest::child_fd() = fd;
        childproc::start_front_end(fixestest::fixture("fixes.lnk"), tracing_driver);
        describe(FE_ana_file((char*)fixestest::fixture("access_constraint.adb").c_str()));
    });
    ASSERT_EQ(0, c.status) << c.pipe;
    std::istringstream in(c.pipe);
    std::string line, diagnostics, facts;
    // An empty line has '\0' at index 0 and so lands among the facts, where it would fail the
    // comparison.
    while (std::getline(in, line))
        (line[0] == '!' ? diagnostics : facts) += line + "\n";
    EXPECT_EQ("", diagnostics);
    // Two N_INT_VALUE kinds mean that both bounds were kept as integer values; a constraint that
    // is no association would print NULL.
    EXPECT_EQ("P N_INT_VALUE N_INT_VALUE\n"
              "Q N_INT_VALUE N_INT_VALUE\n"
              "R N_INT_VALUE N_INT_VALUE\n"
              "S10 N_INT_VALUE N_INT_VALUE\n"
              "T N_INT_VALUE N_INT_VALUE\n",
              facts);
}

}  // namespace
