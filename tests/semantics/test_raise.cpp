// Raise linkage: frames, handlers and where unclaimed raises go.
#include "sem_fixture.h"

namespace {

// Each test builds its tree by hand and follows one order: push_raise_lst opens a frame, add_raise
// registers a raise in it, and pop_raise_lst receives the handlers. Only then is the link read
// back with linked().
class RaiseTest : public SemTest {
protected:
    NODE* exception(const char* text) { return decl(N_EXCEPTION, text); }

    // A raise statement whose name is resolved to `target`.
    NODE* raise_of(NODE* target)
    {
        // A target without a name is shown as "?"; handler() has no such fallback, so its
        // exceptions need a name.
        NODE* ref = decl(N_REFERENCE, target->name ? name(target->name) : "?");
        // The exception node itself is stored here, in the same member that handler() fills for
        // its choices, so a raise and a choice can be matched by node rather than by text.
        ref->V.v_spgm_call.object = target;
        NODE* r = decl(N_RAISE, "RAISE");
        r->V.v_raise.exception_name = ref;
        return r;
    }
    // A handler `when c1 | c2 ... =>`; a NULL choice stands for `others`.
    NODE* handler(std::initializer_list<NODE*> choices)
    {
        NODE* h = decl(N_WHEN_EXCEPTION, "WHEN");
        NODE* last = nullptr;
        for (NODE* c : choices) {
            NODE* choice;
            if (c == nullptr) {
                choice = tok("OTHERS", TK_OTHERS);
                choice->nature = N_OTHERS;
            } else {
                choice = decl(N_REFERENCE, name(c->name));
                choice->V.v_spgm_call.object = c;
            }
            // The first choice hangs on the handler and later ones on their predecessor's next:
            // {e, f} gives liste_choix -> E -> F.
            if (last == nullptr)
                h->V.v_when_exception.liste_choix = choice;
            else
                last->next = choice;
            last = choice;
        }
        return h;
    }
    // Joins the nodes through next in the order given, which is the order the handlers are tried
    // in; an empty list gives nullptr. Since next is overwritten, a node can belong to one chain
    // only.
    static NODE* chain(std::initializer_list<NODE*> nodes)
    {
        NODE* head = nullptr;
        NODE* last = nullptr;
        for (NODE* n : nodes) {
            if (head == nullptr)
                head = n;
            else
                last->next = n;
            last = n;
        }
        return head;
    }
    static NODE* linked(NODE* raise) { return raise->V.v_raise.exception_handler; }
};

TEST_F(RaiseTest, HandlerOfTheBody)
{
    NODE* e = exception("E");
    NODE* f = exception("F");
    push_raise_lst(0);
    NODE* r = raise_of(e);
    add_raise(r);
    // The handler for F stands first, so taking the first handler blindly would fail the test.
    NODE* hf = handler({f});
    NODE* he = handler({e});
    pop_raise_lst(chain({hf, he}));
    EXPECT_EQ(linked(r), he);
    EXPECT_EQ(stack_raise, nullptr);
}

TEST_F(RaiseTest, BlockPassesOnToOthers)
{
    NODE* e = exception("E");
    push_raise_lst(0);           // procedure
    push_raise_lst(1);           // block without handlers
    NODE* r = raise_of(e);
    add_raise(r);
    // Without handlers the block leaves the raise unlinked but pending in the procedure's frame,
    // where the second pop finds it.
    pop_raise_lst(nullptr);
    EXPECT_EQ(linked(r), nullptr);
    close_raise_lst();
    NODE* others = handler({nullptr});
    pop_raise_lst(others);
    EXPECT_EQ(linked(r), others);
}

TEST_F(RaiseTest, RaiseInBlockHandlerGoesToTheProcedure)
{
    NODE* e = exception("E");
    NODE* g = exception("G");
    push_raise_lst(0);           // procedure
    push_raise_lst(1);           // block
    close_raise_lst();           // the block's handlers begin
    NODE* r = raise_of(g);
    add_raise(r);
    // G is among the choices on purpose: the raise was added after close_raise_lst, so even a
    // matching handler of this block must not claim it.
    NODE* block_h = handler({e, g});
    pop_raise_lst(block_h);
    EXPECT_EQ(linked(r), nullptr);   // not caught by the handler it is in
    close_raise_lst();
    NODE* proc_h = handler({g});
    pop_raise_lst(proc_h);
    EXPECT_EQ(linked(r), proc_h);
}

TEST_F(RaiseTest, RaiseInAHandlerOfAHandlerIsNotCaughtThere)
{
    // procedure P: exception when others => begin ... exception
    //   when E => raise G; end;
    NODE* e = exception("E");
    NODE* g = exception("G");
    push_raise_lst(0);
    // Closing P's frame before the block is pushed places the whole block in P's handler part. The
    // raise therefore leaves both frames unlinked, although P's `others` would match it.
    close_raise_lst();           // P's handler part
    push_raise_lst(1);           // block inside P's handler
    close_raise_lst();
    NODE* r = raise_of(g);
    add_raise(r);
    pop_raise_lst(handler({e}));
    NODE* p_others = handler({nullptr});
    pop_raise_lst(p_others);
    EXPECT_EQ(linked(r), nullptr);
    EXPECT_EQ(stack_raise, nullptr);
}

TEST_F(RaiseTest, UnclaimedInPackageBody)
{
    NODE* e = exception("E");
    NODE* f = exception("F");
    push_raise_lst(0);
    NODE* r = raise_of(e);
    add_raise(r);
    pop_raise_lst(handler({f}));
    EXPECT_EQ(linked(r), nullptr);
}

TEST_F(RaiseTest, RenamingAndHandlerOrder)
{
    NODE* e = exception("E");
    NODE* f = exception("F");
    NODE* ren = decl(N_EXCEPTION_RENAMES, "R");
    NODE* ren_ref = decl(N_REFERENCE, "E");
    ren_ref->V.v_spgm_call.object = e;
    // The renaming reaches E in two steps, R to the reference and the reference to E.
    ren->V.v_exception_renames.original_exception = ren_ref;
    EXPECT_EQ(get_true_exception(ren), e);

    push_raise_lst(0);
    NODE* r_ren = raise_of(ren);
    NODE* r_e = raise_of(e);
    NODE* r_f = raise_of(f);
    for (NODE* r : {r_ren, r_e, r_f})
        add_raise(r);
    NODE* h_e = handler({e});
    // E is named here too, but h_e comes first and takes it; only the raise of F gets this far.
    NODE* h_ef = handler({e, f});
    pop_raise_lst(chain({h_e, h_ef}));
    EXPECT_EQ(linked(r_ren), h_e);
    EXPECT_EQ(linked(r_e), h_e);
    EXPECT_EQ(linked(r_f), h_ef);
}

TEST_F(RaiseTest, NoFrameOpen)
{
    NODE* r = raise_of(exception("E"));
    add_raise(r);
    close_raise_lst();
    // Even an `others` handler must leave the raise unlinked, as it was never recorded in a frame.
    resolve_raise(handler({nullptr}));
    pop_raise_lst(handler({nullptr}));
    EXPECT_EQ(linked(r), nullptr);
    EXPECT_EQ(stack_raise, nullptr);
}

TEST_F(RaiseTest, TrueExceptionStopsOnLoopsAndOddKinds)
{
    NODE* a = decl(N_EXCEPTION_RENAMES, "A");
    NODE* b = decl(N_EXCEPTION_RENAMES, "B");
    a->V.v_exception_renames.original_exception = b;
    // A and B now rename each other, so following the chain never reaches an exception; the
    // expected answer is nullptr.
    b->V.v_exception_renames.original_exception = a;
    EXPECT_EQ(get_true_exception(a), nullptr);

    NODE* odd = decl(N_OBJECT, "O");
    EXPECT_EQ(get_true_exception(odd), odd);
    // Stops the test here if nothing was reported, because back() on an empty container is
    // undefined.
    ASSERT_FALSE(reports().empty());
    EXPECT_EQ(reports().back().code, NOTHANDLED);
    EXPECT_EQ(reports().back().level, FE_Trace);

    NODE* unresolved = tok("U");
    EXPECT_EQ(get_true_exception(unresolved), unresolved);
}

}  // namespace
