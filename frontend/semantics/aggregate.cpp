// Aggregate checks. The written aggregate is only read; the second pass
// answers with copies of the aggregate and its associations.
#include "aggregate.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "compat.h"
#include "ficio.h"
#include "geninst.h"
#include "tokens.h"
#include "lookup.h"
#include "noeud_sem.h"
#include "resolexp.h"
#include "statique.h"
#include "systm.h"
#include "tbsymb.h"

namespace {

// Checks array and record aggregates against their expected type, returning NULL when they do not
// fit. Arrays are handled by recursion over the index list; records are reduced to a RecordShape,
// which check_record fills through RecordFill. Values under test are stored in the current_value
// fields of the declaration nodes, where determ_variant reads them to choose variants, so these
// must be cleared before each record check. With bit 1 of flags unset the written aggregate itself
// is returned; with it set a resolved copy can be returned. MAX_HOPS bounds the walks along type
// chains and nested variants, so a cyclic chain cannot hang them.
const int MAX_HOPS = 64;

// The unsigned cast turns a negative nature, such as the -1 of nature_of, into a huge number, so
// one comparison guards both ends of the table.
const char* type_nature_name(int nature)
{
    return (unsigned)nature < (unsigned)NB_TYPE_NATURE ? image_type_nature[nature] : "?";
}

int nature_of(NODE* t)
{
    return is_type_record_node(t) ? t->V.v_type.type_nature : -1;
}

// Sets bit 1 and leaves the other bits alone. Callers use it to learn that resolution produced
// something other than what was written; a NULL aux means nobody asks.
void mark_change(int* aux)
{
    if (aux != nullptr)
        *aux |= 1;
}

bool is_name_kind(NODE* c)
{
    return c->nature == N_LEXICAL || c->nature == N_REFERENCE || c->nature == N_SPGM_CALL ||
           c->nature == N_CHOICE;
}

// A choice of an array aggregate resolved against the index type; NULL
// when it cannot stand there.
NODE* resolve_choice(NODE* choice, NODE* index_type)
{
    NODE* found = choice;
    if (is_name_kind(choice)) {
        NODE* probe = choice;
        // A lone identifier choice keeps only its name: it is searched as
        // the identifier it was written as (an enumeration literal, a
        // constant...). The written choice stays as it is.
        if (choice->nature == N_CHOICE) {
            probe = copy_alone(choice);
            probe->nature = N_LEXICAL;
            clear_variant(probe);
            probe->V.v_lexical.token = TK_IDENTIFIER;
        }
        found = search_expr(probe, 0);
        // A node that is still lexical or a bare choice was not identified by the search, so it
        // cannot be resolved further.
        if (found == nullptr || found->nature == N_LEXICAL || found->nature == N_CHOICE)
            return nullptr;
    }
    return get_best(index_type, resolve_expr(found, index_type));
}

bool character_component(NODE* component_type)
{
    NODE* t = FE_get_base_type(get_type(component_type, TYPE_MODE_TYPE));
    if (t == nullptr || t->nature != N_TYPE)
        return false;
    int k = t->V.v_type.type_nature;
    return k == enumered_char || k == character_type || k == wide_character_type ||
           k == wide_wide_character_type;
}

// ------------------------------------------------------------ records

// The expected type of a discriminant or component.
NODE* target_type(NODE* target)
{
    return get_type(target, TYPE_MODE_SUBTYPE);
}

// Returns a reference so that callers can both read and assign the slot. The node must satisfy
// is_value_slot, since anything that is not a N_PARAM_SPEC is read as an object.
NODE*& current_value(NODE* target)
{
    if (target->nature == N_PARAM_SPEC)
        return target->V.v_param_spec.current_value;
    return target->V.v_object.current_value;
}

bool is_value_slot(NODE* n)
{
    return n->nature == N_OBJECT || n->nature == N_PARAM_SPEC;
}

// The mark of a slot whose value an `others` choice gave.
void set_by_others(NODE* target, bool on)
{
    if (target->nature == N_PARAM_SPEC)
        target->V.v_param_spec.by_others = on ? 1 : 0;
    else if (target->nature == N_OBJECT)
        target->V.v_object.by_others = on ? 1 : 0;
}

// Clears the current values of a component list, variants included.
void clear_values(NODE* list, int depth = 0)
{
    if (depth > MAX_HOPS)
        return;
    for (NODE* n = list; n != nullptr; n = n->next) {
        if (is_value_slot(n)) {
            current_value(n) = nullptr;
            set_by_others(n, false);
        } else if (n->nature == N_DISCRIM_CASE) {
            n->V.v_discrim_case.current_variant = nullptr;
            // Goes through the whole variant list, not just the chosen variant, because an earlier
            // check may have filled a different one.
            for (NODE* v = n->V.v_discrim_case.variant_list; v != nullptr; v = v->next)
                if (v->nature == N_VARIANT)
                    clear_values(v->V.v_variant.field_list, depth + 1);
        }
    }
}

// The components of a list through the chosen variants; `undecided` when
// a variant part has no chosen variant.
void collect_components(NODE* list, std::vector<NODE*>& out, bool& undecided, int depth = 0)
{
    if (depth > MAX_HOPS)
        return;
    for (NODE* n = list; n != nullptr; n = n->next) {
        if (is_value_slot(n)) {
            out.push_back(n);
        } else if (n->nature == N_DISCRIM_CASE) {
            // The choice depends on the discriminant values stored at this moment, so the gathered
            // list is out of date once a discriminant gets a value.
            NODE* reached = determ_variant(n);
            if (reached == nullptr)
                continue;   // a variant without components
            // The walk stops on a variant part only when it chose nothing.
            if (reached->nature == N_DISCRIM_CASE) {
                undecided = true;
                return;
            }
            // The chosen field list can hold plain components followed by a variant part of its
            // own, which the recursion opens in turn.
            collect_components(reached, out, undecided, depth + 1);
            if (undecided)
                return;
        }
    }
}

// The discriminants and component lists of one record check.
struct RecordShape {
    // Kept in declaration order, since positional associations are matched by index.
    std::vector<NODE*> discriminants;
    // Root first, because positional values go to inherited components before those of an
    // extension.
    std::vector<NODE*> lists;   // component lists, root level first
    // Parent discriminants a derivation constraint gives (the derived type
    // has a discriminant part of its own): they choose variants too.
    std::vector<std::pair<NODE*, NODE*>> given;
};

// An association with several choices, such as A | B => 0, keeps one target, the first placed;
// record_copy tests the expression again against that target's type.
struct Placement {
    NODE* assoc;
    NODE* target;   // NULL: the association placed nothing
};

// Gives `expr` to `target` when its type accepts it.
bool give(NODE* target, NODE* expr, int* aux)
{
    int sub = 0;
    // Flags 0 asks for a test only. The result is stored even when it equals the written
    // expression, because a non-null current_value is what marks the slot as given.
    NODE* r = get_param_compat(target_type(target), expr, 0, &sub, nullptr);
    if (r == nullptr)
        return false;
    current_value(target) = r;
    if (r != expr || (sub & 1))
        mark_change(aux);
    return true;
}

// DEFER means the name may belong to a variant that is not chosen yet, so the association is tried
// again later. Of these results only FAILED, an expression the target does not accept, ends the
// fill at once.
enum PlaceResult { PLACED, NOT_FOUND, DEFER, FAILED };

// Placement of the associations of one record aggregate. The components
// reached through the chosen variants only change when a discriminant
// gets a value, so they are gathered again only then.
class RecordFill {
public:
    RecordFill(const RecordShape& shape, int* aux) : shape_(shape), aux_(aux) {}

    bool fill(NODE* aggregate, std::vector<Placement>& placed);

private:
    // Held by reference: the shape must outlive the filler.
    const RecordShape& shape_;
    int* aux_;
    std::vector<NODE*> comps_;
    // A name maps to a list because components gathered from several levels may share it;
    // place_named takes the first one still without a value.
    std::unordered_map<IDENT*, std::vector<NODE*>> by_name_;
    bool undecided_ = false;
    // Starts true so that the first call of components() gathers the list.
    bool dirty_ = true;
    // Counts the discriminants valued through give_to. Each is counted once, and reaching the size
    // of the shape's list lets discriminants_known skip its scan.
    size_t valued_discriminants_ = 0;

    const std::vector<NODE*>& components()
    {
        if (dirty_) {
            comps_.clear();
            by_name_.clear();
            undecided_ = false;
            for (NODE* l : shape_.lists) {
                // Stops at the first undecided list, so comps_ then holds only the components
                // known up to that point, still in positional order.
                collect_components(l, comps_, undecided_);
                if (undecided_)
                    break;
            }
            for (NODE* c : comps_)
                by_name_[c->name].push_back(c);
            dirty_ = false;
        }
        return comps_;
    }

    bool give_to(NODE* target, NODE* expr)
    {
        bool discriminant = is_discriminant(target);
        if (!give(target, expr, aux_))
            return false;
        if (discriminant) {
            valued_discriminants_++;
            // A new discriminant value may choose another variant, so the cached components cannot
            // be kept. Values given to ordinary components leave the cache valid.
            dirty_ = true;
        }
        return true;
    }

    bool is_discriminant(NODE* target) const
    {
        for (NODE* d : shape_.discriminants)
            if (d == target)
                return true;
        return false;
    }

    // Whether every discriminant declared before `name` (all of them when
    // the name is not a discriminant) has a value.
    bool discriminants_known(IDENT* name) const
    {
        // With discriminants A and B, the name B needs only A to have a value, while a component X
        // needs both.
        if (valued_discriminants_ == shape_.discriminants.size())
            return true;
        for (NODE* d : shape_.discriminants) {
            if (d->name == name)
                return true;
            if (current_value(d) == nullptr)
                return false;
        }
        return true;
    }

    PlaceResult place_named(IDENT* name, NODE* expr, bool last_sweep, NODE** target)
    {
        // Discriminants are tried before components, and one that already has a value is passed
        // over, so its value is never replaced here.
        for (NODE* d : shape_.discriminants) {
            if (d->name == name && current_value(d) == nullptr) {
                *target = d;
                return give_to(d, expr) ? PLACED : FAILED;
            }
        }
        // Starts true so that a name met before the needed discriminants counts as undecided and
        // is deferred on the first sweep, as in (X => 1, D => True) where X is written first.
        bool undecided = true;
        if (discriminants_known(name)) {
            components();
            undecided = undecided_;
            auto it = by_name_.find(name);
            if (it != by_name_.end()) {
                for (NODE* c : it->second) {
                    if (current_value(c) == nullptr) {
                        *target = c;
                        return give_to(c, expr) ? PLACED : FAILED;
                    }
                }
            }
        }
        // On the last sweep nothing can be postponed any more, so the name is reported as not
        // found.
        if (!last_sweep && undecided)
            return DEFER;
        return NOT_FOUND;
    }
};

bool RecordFill::fill(NODE* aggregate, std::vector<Placement>& placed)
{
    // One running position covers the discriminants and then the components: with two
    // discriminants, position 3 is the component at index 1.
    size_t position = 0;
    bool named_seen = false;
    NODE* others = nullptr;
    std::vector<NODE*> deferred;
    for (NODE* a = aggregate->V.v_aggregate.assoc_list; a != nullptr; a = a->next) {
        // An element of the list may be an association or a bare expression; both without choices
        // are positional.
        NODE* expr = a->nature == N_ASSOC ? a->V.v_assoc.expression : a;
        NODE* choices = a->nature == N_ASSOC ? a->V.v_assoc.choice_list : nullptr;
        if (choices == nullptr) {
            if (named_seen) {
                FE_erreur_node(FE_Erreur, POSFOLNAM, a, (char*)nullptr);
                return false;
            }
            NODE* target = nullptr;
            if (position < shape_.discriminants.size()) {
                target = shape_.discriminants[position];
            } else {
                const std::vector<NODE*>& comps = components();
                size_t k = position - shape_.discriminants.size();
                // Either there are more values than components, or an undecided variant part hides
                // the rest; both reject the aggregate.
                if (k >= comps.size())
                    return false;
                target = comps[k];
            }
            position++;
            if (!give_to(target, expr))
                return false;
            placed.push_back({a, target});
            continue;
        }
        named_seen = true;
        if (choices->nature == N_OTHERS) {
            // Held back until the named associations have been placed, because it supplies
            // whatever they leave without a value.
            others = a;
            continue;
        }
        NODE* first_target = nullptr;
        bool defer = false;
        for (NODE* c = choices; c != nullptr; c = c->next) {
            NODE* target = nullptr;
            PlaceResult r = place_named(c->name, expr, false, &target);
            if (r == FAILED)
                return false;
            if (r == DEFER) {
                // The whole association is put off, though earlier choices in it may already be
                // placed. The retry takes only slots without a value, so those are not given
                // again.
                defer = true;
                break;
            }
            if (first_target == nullptr)
                first_target = target;
        }
        if (defer)
            deferred.push_back(a);
        else
            placed.push_back({a, first_target});
    }
    // The discriminants `others` gives choose the variants first.
    NODE* others_first = nullptr;
    if (others != nullptr) {
        NODE* expr = others->V.v_assoc.expression;
        for (NODE* d : shape_.discriminants) {
            // A discriminant that does not accept the expression is left without a value here; the
            // completeness check at the end then rejects the aggregate.
            if (current_value(d) == nullptr && give_to(d, expr)) {
                set_by_others(d, true);
                if (others_first == nullptr)
                    others_first = d;
            }
        }
    }
    // Names that needed the variants, now that every association was seen.
    for (NODE* a : deferred) {
        NODE* first_target = nullptr;
        for (NODE* c = a->V.v_assoc.choice_list; c != nullptr; c = c->next) {
            NODE* target = nullptr;
            PlaceResult r = place_named(c->name, a->V.v_assoc.expression, true, &target);
            if (r == FAILED)
                return false;
            // Here a choice may place nothing because the first sweep already served it, so the
            // target is taken from a choice that was really placed.
            if (first_target == nullptr && r == PLACED)
                first_target = target;
        }
        placed.push_back({a, first_target});
    }
    if (others != nullptr) {
        NODE* expr = others->V.v_assoc.expression;
        NODE* first_target = others_first;
        // Copied: giving values to components leaves the variants as
        // they are, but the cache may be refreshed meanwhile.
        std::vector<NODE*> comps = components();
        for (NODE* t : comps) {
            if (current_value(t) == nullptr && give_to(t, expr)) {
                set_by_others(t, true);
                if (first_target == nullptr)
                    first_target = t;
            }
        }
        placed.push_back({others, first_target});
    }
    // Completeness check: each discriminant must have a value, the variants must be decided, and
    // each component reached must have a value.
    for (NODE* d : shape_.discriminants)
        if (current_value(d) == nullptr)
            return false;
    const std::vector<NODE*>& comps = components();
    if (undecided_)
        return false;
    for (NODE* c : comps)
        if (current_value(c) == nullptr)
            return false;
    return true;
}

// The resolved copy: every association copied with its expression tested
// again (flags 1) against the place it goes to, in the written order.
NODE* record_copy(NODE* aggregate, const std::vector<Placement>& placed, NODE* ancestor_type)
{
    // Associations missing from the map, or mapped to NULL, are copied without a new test of their
    // expression.
    std::unordered_map<NODE*, NODE*> target_of;
    for (const Placement& p : placed)
        target_of[p.assoc] = p.target;
    NODE* copy = copy_alone(aggregate);
    copy->next = (NODE*)aggregate->next;
    if (ancestor_type != nullptr && aggregate->V.v_aggregate.expression != nullptr) {
        int sub = 0;
        NODE* r = get_param_compat(ancestor_type, aggregate->V.v_aggregate.expression, 1, &sub,
                                   nullptr);
        // If the second test gives nothing, the copy keeps the written expression; the same holds
        // for the associations below.
        if (r != nullptr)
            copy->V.v_aggregate.expression = r;
    }
    NODE* head = nullptr;
    NODE* last = nullptr;
    for (NODE* a = aggregate->V.v_aggregate.assoc_list; a != nullptr; a = a->next) {
        NODE* ac = copy_alone(a);
        ac->parent = copy;
        auto it = target_of.find(a);
        NODE* target = it != target_of.end() ? it->second : nullptr;
        if (target != nullptr && ac->nature == N_ASSOC) {
            int sub = 0;
            // The test starts from the written expression in a, not from the result stored by the
            // first pass, and only the copy is updated.
            NODE* r = get_param_compat(target_type(target), a->V.v_assoc.expression, 1, &sub,
                                       nullptr);
            if (r != nullptr)
                ac->V.v_assoc.expression = r;
        }
        if (last == nullptr)
            head = ac;
        else
            last->next = ac;
        last = ac;
    }
    copy->V.v_aggregate.assoc_list = head;
    return copy;
}

NODE* check_record(const RecordShape& shape, NODE* aggregate, int flags, int* aux,
                   NODE* ancestor_type)
{
    // Order matters: old values are cleared first, then the ones fixed by derivation constraints
    // are set, and only then does the fill start, since it reads them to choose variants.
    for (NODE* d : shape.discriminants)
        current_value(d) = nullptr;
    for (NODE* l : shape.lists)
        clear_values(l);
    for (const auto& g : shape.given)
        current_value(g.first) = g.second;
    std::vector<Placement> placed;
    // Collected locally so that a failed fill does not mark the caller's aux.
    int changes = 0;
    RecordFill filler(shape, &changes);
    if (!filler.fill(aggregate, placed))
        return nullptr;
    if (changes & 1)
        mark_change(aux);
    // A copy is made only when it is asked for and something changed; otherwise the same node
    // comes back, so a caller can compare pointers to see whether anything was replaced.
    if ((flags & 1) && (changes & 1))
        return record_copy(aggregate, placed, ancestor_type);
    return aggregate;
}

void chain_to_vector(NODE* chain, std::vector<NODE*>& out)
{
    for (NODE* n = chain; n != nullptr; n = n->next)
        if (is_value_slot(n))
            out.push_back(n);
}

// The type a derived type is derived from, through subtypes but not
// through further derivations.
NODE* immediate_parent(NODE* derived_type)
{
    // An incomplete type is followed to its full definition when it has one. Unlike parent_type,
    // which goes on to the base type, this stops at the next derived type so that its own
    // constraint can be examined.
    NODE* p = get_type(derived_type->V.v_type.V.v_type_der.derived_from, TYPE_MODE_TYPE);
    for (int hops = 0; p != nullptr && hops < MAX_HOPS; hops++) {
        if (p->nature == N_SUBTYPE)
            p = get_type(p->V.v_subtype.type_parent, TYPE_MODE_TYPE);
        else if (p->nature == N_TYPEINC && p->V.v_type.V.v_type_inc.full_definition != nullptr)
            p = p->V.v_type.V.v_type_inc.full_definition;
        else
            return p;
    }
    return nullptr;
}

// The discriminants that derivation constraints give values along the
// chain from `record_type`: a derived type with a discriminant part of its
// own constrains its parent's (positional ones in order, named ones by
// name), and those choose variants too.
void constrained_discriminants(NODE* record_type, std::vector<std::pair<NODE*, NODE*>>& out)
{
    NODE* t = record_type;
    for (int hops = 0; t != nullptr && hops < MAX_HOPS; hops++) {
        // The walk ends at the first type that is not derived, as no constraint can lie above it.
        if (t->nature != N_TYPE || nature_of(t) != derived)
            return;
        NODE* parent = immediate_parent(t);
        if (parent == nullptr || parent == t)
            return;
        // The discriminant part the parent has, its own or inherited.
        NODE* part = nullptr;
        NODE* p = parent;
        // Climbs until a type has a discriminant part or is no longer derived, so a parent that
        // merely inherits its discriminants still yields them.
        for (int up = 0; p != nullptr && p->nature == N_TYPE && up < MAX_HOPS; up++) {
            part = p->V.v_type.discriminant;
            NODE* next = part == nullptr && nature_of(p) == derived ? immediate_parent(p) : nullptr;
            if (next == nullptr || next == p)
                break;
            p = next;
        }
        // A derived type without its own part shares its parent's discriminants, which the
        // aggregate itself must then supply, so nothing is recorded for it.
        if (t->V.v_type.discriminant != nullptr && part != nullptr) {
            std::vector<NODE*> discr;
            chain_to_vector(part, discr);
            size_t position = 0;
            for (NODE* a = t->V.v_type.V.v_type_der.derivation_constraint; a != nullptr;
                 a = a->next) {
                if (a->nature != N_ASSOC)
                    break;
                NODE* value = a->V.v_assoc.expression;
                // For parent discriminants Flag and Size, the constraint (True, Size => 3) records
                // True for Flag by position and 3 for Size by name.
                if (a->V.v_assoc.choice_list == nullptr) {
                    if (position < discr.size())
                        out.push_back({discr[position++], value});
                    continue;
                }
                for (NODE* c = a->V.v_assoc.choice_list; c != nullptr; c = c->next)
                    for (NODE* d : discr)
                        if (d->name == c->name)
                            out.push_back({d, value});
            }
        }
        t = parent;
    }
}

NODE* parent_type(NODE* t)
{
    return FE_get_base_type(get_type(t->V.v_type.V.v_type_der.derived_from, TYPE_MODE_TYPE));
}

}  // namespace

NODE* assoc_array_aggregate(NODE* index, NODE* aggregate, NODE* component_type, int* note,
                            int flags, int* aux)
{
    if (aggregate == nullptr)
        return nullptr;
    // No index left means the recursion has reached a component: for a two-dimensional array, ((1,
    // 2), (3, 4)) is matched at the first index, (1, 2) at the second, and 1 arrives here. The
    // highest note met among the components is kept in *note.
    if (index == nullptr) {
        int sub = 0;
        NODE* r = get_param_compat(component_type, aggregate, flags, &sub, nullptr);
        if (r != nullptr && note != nullptr && r->note > *note)
            *note = r->note;
        if (r != nullptr && (r != aggregate || (sub & 1)))
            mark_change(aux);
        return r;
    }
    // A string literal can stand only for the last dimension, and only when the component is of a
    // character type.
    if (aggregate->nature == N_STRING_VALUE) {
        if (index->next == nullptr && character_component(component_type))
            return aggregate;
        return nullptr;
    }
    // An aggregate with an ancestor expression is an extension aggregate, which no array accepts.
    if (aggregate->nature != N_AGGREGATE || aggregate->V.v_aggregate.expression != nullptr)
        return nullptr;
    NODE* index_type = get_type(index, TYPE_MODE_SUBTYPE);
    int changes = 0;
    for (NODE* a = aggregate->V.v_aggregate.assoc_list; a != nullptr; a = a->next) {
        NODE* expr = a->nature == N_ASSOC ? a->V.v_assoc.expression : a;
        NODE* choices = a->nature == N_ASSOC ? a->V.v_assoc.choice_list : nullptr;
        // An others choice names no index value, so there is nothing to resolve.
        if (choices != nullptr && choices->nature != N_OTHERS) {
            for (NODE* c = choices; c != nullptr; c = c->next) {
                NODE* r = resolve_choice(c, index_type);
                if (r == nullptr)
                    return nullptr;
                if (r != c)
                    changes |= 1;
            }
        }
        int sub = 0;
        // Nested levels are only tested here, with flags 0, even when a copy is wanted. This way a
        // mismatch further on returns NULL before the copying below starts.
        NODE* r = assoc_array_aggregate(index->next, expr, component_type, note, 0, &sub);
        if (r == nullptr)
            return nullptr;
        if (r != expr || (sub & 1))
            changes |= 1;
    }
    if (changes & 1)
        mark_change(aux);
    if (!(flags & 1))
        return aggregate;
    // Second pass: the resolved copy.
    NODE* copy = copy_alone(aggregate);
    copy->next = (NODE*)aggregate->next;
    NODE* head = nullptr;
    NODE* last = nullptr;
    for (NODE* a = aggregate->V.v_aggregate.assoc_list; a != nullptr; a = a->next) {
        NODE* ac = copy_alone(a);
        ac->parent = copy;
        if (a->nature == N_ASSOC) {
            int sub = 0;
            // The same recursion with flags 1 makes nested aggregates return their own copies,
            // which are hung into this one.
            NODE* r = assoc_array_aggregate(index->next, a->V.v_assoc.expression,
                                            component_type, note, 1, &sub);
            if (r != nullptr)
                ac->V.v_assoc.expression = r;
            NODE* choices = a->V.v_assoc.choice_list;
            if (choices != nullptr && choices->nature != N_OTHERS) {
                NODE* ch = nullptr;
                NODE* cl = nullptr;
                for (NODE* c = choices; c != nullptr; c = c->next) {
                    // Resolved a second time because the first loop kept only the fact that a
                    // choice fits, not its result.
                    NODE* rc = resolve_choice(c, index_type);
                    // Copied before linking, so that setting next does not disturb the chain the
                    // resolved node already belongs to.
                    NODE* cc = copy_alone(rc != nullptr ? rc : c);
                    if (cl == nullptr)
                        ch = cc;
                    else
                        cl->next = cc;
                    cl = cc;
                }
                ac->V.v_assoc.choice_list = ch;
            }
        }
        if (last == nullptr)
            head = ac;
        else
            last->next = ac;
        last = ac;
    }
    copy->V.v_aggregate.assoc_list = head;
    // Marked even if nothing inside changed, since the returned node is no longer the written one.
    mark_change(aux);
    return copy;
}

NODE* assoc_record_aggregate(NODE* record_type, NODE* aggregate, int flags, int* aux)
{
    if (aggregate == nullptr || aggregate->nature != N_AGGREGATE)
        return nullptr;
    NODE* base = FE_get_base_type(record_type);
    // A derived type with a discriminant part of its own: those are its
    // discriminants, the parent's are constrained by them.
    NODE* discriminants = is_type_record_node(record_type) ? record_type->V.v_type.discriminant : nullptr;
    std::vector<std::pair<NODE*, NODE*>> given;
    if (discriminants != nullptr)
        constrained_discriminants(record_type, given);
    // Peels instance types and derivations until a type that is neither is reached; that type
    // holds the component list. On the way up the nearest discriminant part wins, so one found
    // lower down is not replaced by that of an ancestor.
    for (int hops = 0; base != nullptr && hops < MAX_HOPS; hops++) {
        if (base->nature == N_INST_TYPE) {
            base = FE_get_base_type(base->V.v_inst_type.model);
            continue;
        }
        if (discriminants == nullptr && is_type_record_node(base))
            discriminants = base->V.v_type.discriminant;
        int k = nature_of(base);
        if (k == derived || k == G_derived) {
            NODE* p = parent_type(base);
            // A type that is its own parent ends the walk, as climbing further would make no
            // progress.
            if (p == base)
                break;
            base = p;
            continue;
        }
        break;
    }
    if (!is_type_record_node(base))
        return nullptr;
    int k = nature_of(base);
    // Extensions keep their components spread over several levels, which assoc_tagged_aggregate
    // gathers.
    if (k == tag_extended)
        return assoc_tagged_aggregate(base, aggregate, flags, aux, nullptr);
    // Other natures are reported with a warning naming the nature, and the aggregate is not
    // matched.
    if (k != record) {
        FE_erreur_node(FE_Warning, NONTRAITE, aggregate, type_nature_name(k), (char*)nullptr);
        return nullptr;
    }
    if (aggregate->V.v_aggregate.expression != nullptr) {
        FE_erreur_node(FE_Warning, NONTRAITE, aggregate, "AGGR_EXT", (char*)nullptr);
        return nullptr;
    }
    RecordShape shape;
    chain_to_vector(discriminants != nullptr ? discriminants : base->V.v_type.discriminant,
                    shape.discriminants);
    shape.lists.push_back(base->V.v_type.V.v_type_record.liste_v);
    shape.given = given;
    return check_record(shape, aggregate, flags, aux, nullptr);
}

// Climbs from the given type towards the root, recording the levels passed in below, and stops at
// the type the ancestor part fits or, without an ancestor part, at the root. The check itself is
// then made once, from that level down.
NODE* assoc_tagged_aggregate(NODE* type, NODE* aggregate, int flags, int* aux, S_CLASS* below)
{
    if (type == nullptr || aggregate == nullptr || aggregate->nature != N_AGGREGATE)
        return nullptr;
    NODE* t = type;
    if (t->nature == N_INST_TYPE)
        t = push_inst_type(t);
    if (!is_type_record_node(t))
        return nullptr;
    int k = nature_of(t);
    NODE* own = k == record ? t->V.v_type.V.v_type_record.liste_v
                            : (k == tag_extended ? t->V.v_type.V.v_type_der.liste_v : nullptr);
    // Done at each level climbed, and also for the level the ancestor part covers, which is left
    // out of the shape and so is not cleared by check_record.
    clear_values(own);
    NODE* ancestor = aggregate->V.v_aggregate.expression;
    bool fits_here = false;
    if (ancestor != nullptr) {
        int sub = 0;
        fits_here = get_param_compat(t, ancestor, 0, &sub, nullptr) != nullptr;
        if (fits_here && (sub & 1))
            mark_change(aux);
    }
    if (!fits_here && k == tag_extended) {
        NODE* parent = parent_type(t);
        if (parent == nullptr || parent == t)
            return nullptr;
        // The link lives in this stack frame, so the chain is valid only while the recursive call
        // runs and must not be kept.
        S_CLASS level{below, t};
        return assoc_tagged_aggregate(parent, aggregate, flags, aux, &level);
    }
    // The top was reached and the ancestor expression fits no level.
    if (ancestor != nullptr && !fits_here)
        return nullptr;
    // Levels from this one down to the most derived.
    std::vector<NODE*> levels;
    // Take A extended by B, extended by C. An aggregate of C with an ancestor part of type A gives
    // the levels A, B, C and the lists of B and C; without an ancestor part the list of A comes
    // first as well.
    levels.push_back(t);
    for (S_CLASS* s = below; s != nullptr && levels.size() < (size_t)MAX_HOPS; s = s->below)
        levels.push_back(s->type);
    // The discriminants of the ancestor part's type are given by it.
    size_t first_level = ancestor != nullptr ? 1 : 0;
    RecordShape shape;
    // Runs from the most derived level back to first_level, so the discriminant part declared
    // nearest the aggregate's type is used: with 3 levels and first_level 1, indices 2 and 1 are
    // tried.
    for (size_t i = levels.size(); i-- > first_level;) {
        NODE* lv = levels[i];
        if (is_type_record_node(lv) && lv->V.v_type.discriminant != nullptr) {
            chain_to_vector(lv->V.v_type.discriminant, shape.discriminants);
            break;
        }
    }
    for (size_t i = first_level; i < levels.size(); i++) {
        NODE* lv = levels[i];
        if (!is_type_record_node(lv))
            continue;
        int lk = nature_of(lv);
        if (lk == record)
            shape.lists.push_back(lv->V.v_type.V.v_type_record.liste_v);
        else if (lk == tag_extended)
            shape.lists.push_back(lv->V.v_type.V.v_type_der.liste_v);
    }
    // Passing t lets record_copy resolve the ancestor expression too; NULL says that there is
    // none.
    return check_record(shape, aggregate, flags, aux, ancestor != nullptr ? t : nullptr);
}

// The result has three forms: the component list of the chosen variant, NULL when that variant has
// no components, or a N_DISCRIM_CASE node when a choice could not be made. Callers test the nature
// to recognise the last case.
NODE* determ_variant(NODE* variant_part)
{
    NODE* n = variant_part;
    NODE* result = variant_part;
    for (int hops = 0; n != nullptr && n->nature == N_DISCRIM_CASE && hops < MAX_HOPS; hops++) {
        NODE* d = get_object(n->V.v_discrim_case.discriminant_name);
        // Without a value for the discriminant the undecided part itself is returned. During a
        // fill this is an ordinary outcome, which makes RecordFill defer the name.
        if (d == nullptr || !is_value_slot(d) || current_value(d) == nullptr) {
            trace("determ_variant discriminant non initialise \n");
            return n;
        }
        // Reset first, so that a value matching no variant does not leave the previous choice in
        // place.
        n->V.v_discrim_case.current_variant = nullptr;
        int value = calc_static_value(current_value(d));
        NODE* chosen = nullptr;
        for (NODE* v = n->V.v_discrim_case.variant_list; v != nullptr && chosen == nullptr;
             v = v->next) {
            if (v->nature != N_VARIANT)
                continue;
            for (NODE* c = v->V.v_variant.lst_choice; c != nullptr; c = c->next) {
                // The first match wins. For the value 3 and the variants 1 .. 2, 3 .. 5 and
                // others, the second is chosen and others is not examined.
                if (c->nature == N_OTHERS || is_value_in_static_range(value, c)) {
                    chosen = v;
                    break;
                }
            }
        }
        if (chosen == nullptr)
            return n;
        n->V.v_discrim_case.current_variant = chosen;
        result = chosen->V.v_variant.field_list;
        // When the chosen list begins with another variant part, the loop decides that one too; a
        // part further along the list is left to collect_components.
        if (result == nullptr || result->nature != N_DISCRIM_CASE)
            return result;
        n = result;
    }
    return result;
}
