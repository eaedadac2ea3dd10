// Stops a walk over links that a faulty tree could close into a loop: it
// reports a node already passed (Brent's cycle detection, no allocation).
#ifndef LOOPGUARD_H
#define LOOPGUARD_H

struct NODE;

struct LoopGuard {
    NODE* mark;
    long power = 1, lam = 0;
    explicit LoopGuard(NODE* start) : mark(start) {}
    bool looped(NODE* n)
    {
        if (n != nullptr && n == mark)
            return true;
        if (++lam == power) {
            mark = n;
            power *= 2;
            lam = 0;
        }
        return false;
    }
};

#endif
