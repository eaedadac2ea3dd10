// Aggregates: the resolved copy of the second pass is what an object's
// initial value and an assignment's source keep, and an aggregate that
// fits no type is reported.
#include <gtest/gtest.h>

#include "fixes_support.h"

namespace {

using fixestest::fact;

// "NAME <described value>" per object of the main subprogram, then the
// statements.
void describe_objects(NODE* units)
{
    for (NODE* d = fixestest::main_declarations(units); d != nullptr; d = d->next)
        if (d->nature == N_OBJECT)
            fact(std::string(resolvetest::text_of(d)) + " " +
                 resolvetest::describe(d->V.v_object.expression));
    resolvetest::put_body(resolvetest::main_body(units), 0, false);
}

TEST(FixesAggregates, Explore)
{
    for (const char* file : {"aggr.adb", "aggr_ok.adb"}) {
        fixestest::Run r = fixestest::analyse(file, describe_objects);
        ASSERT_EQ(0, r.status);
        for (const auto& f : r.facts)
            std::printf("%s\n", f.c_str());
        std::printf("%s", r.diagnostics.c_str());
    }
}

}  // namespace
