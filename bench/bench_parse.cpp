// Parses one Ada file with the front end's scanner and grammar, prints the
// syntax errors and the time taken.
//   bench_parse FILE [--ada83]      parse FILE (Ada 95 unless --ada83)
//   bench_parse --generate N FILE   write a generated Ada file of about N lines
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QString>

#include "incstack.h"
#include "lexical.h"
#include "noeud.h"
#include "parser.h"
#include "systm.h"
#include "tbsymb.h"

// Runs in one of two modes: it either writes repeated copies of a fixed Ada unit to a file, or
// parses a given file and reports the time. In parse mode main installs print_driver, initialises
// the keyword table, opens the source through inclure and then calls fe_parse. Diagnostics come
// back through print_driver, which prints them and raises g_errors, and that counter decides the
// exit status.
static int g_errors = 0;

// Trace messages are dropped. Levels below FE_Erreur are printed but not counted, so they do not
// change the exit status.
static void print_driver(t_level_err level, fe_t_erreur code, IDENT* file, int line,
                         int column, void* args)
{
    if (level == FE_Trace)
        return;
    if (level >= FE_Erreur)
        g_errors++;
    std::printf("%s:%d:%d: %s\n", file ? name(file) : "", line, column,
                FE_constr_msg(code, args).toLocal8Bit().constData());
}

// Used as a printf format with four %d, one for each mention of the unit's number. A literal
// percent sign added here would have to be doubled, and another %d needs another argument in
// generate.
static const char* const unit_text =
    "package Gen_%d is\n"
    "   type Colour is (Red, Green, Blue);\n"
    "   type Rec (D : Boolean := True) is record\n"
    "      X, Y : Integer := 0;\n"
    "      case D is\n"
    "         when True => Z : Float;\n"
    "         when False => null;\n"
    "      end case;\n"
    "   end record;\n"
    "   type Vec is array (1 .. 10) of Rec;\n"
    "   procedure Run (V : in out Vec; N : Natural := 0);\n"
    "   function Sum (V : Vec) return Integer;\n"
    "end Gen_%d;\n"
    "\n"
    "package body Gen_%d is\n"
    "   procedure Run (V : in out Vec; N : Natural := 0) is\n"
    "      C : Colour := Red;\n"
    "   begin\n"
    "      for I in V'Range loop\n"
    "         if V (I).X > N and then V (I).Y < 16#FF# then\n"
    "            V (I).X := V (I).X + 1;  -- count up\n"
    "         elsif V (I).D then\n"
    "            V (I).Z := 1.5E-3 * Float (I);\n"
    "         else\n"
    "            null;\n"
    "         end if;\n"
    "         case C is\n"
    "            when Red => C := Green;\n"
    "            when others => C := Colour'Succ (Red);\n"
    "         end case;\n"
    "      end loop;\n"
    "   exception\n"
    "      when Constraint_Error => raise;\n"
    "   end Run;\n"
    "\n"
    "   function Sum (V : Vec) return Integer is\n"
    "      Total : Integer := 0;\n"
    "   begin\n"
    "      for I in reverse V'First .. V'Last loop\n"
    "         Total := Total + V (I).X * 2 - abs V (I).Y;\n"
    "      end loop;\n"
    "      return Total;\n"
    "   end Sum;\n"
    "end Gen_%d;\n\n";

static int generate(long lines, const char* path)
{
    FILE* f = std::fopen(path, "w");
    if (!f) {
        std::perror(path);
        return 1;
    }
    // Counted from the template so that it follows edits to the text; it is 45 at present.
    long per_unit = 0;
    for (const char* p = unit_text; *p; ++p)
        per_unit += *p == '\n';
    // Whole units are written until the request is covered: 100 lines give 3 units, 135 lines in
    // all. A request of zero or less leaves an empty file.
    for (long i = 0; i * per_unit < lines; ++i)
        std::fprintf(f, unit_text, (int)i, (int)i, (int)i, (int)i);
    std::fclose(f);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--generate") == 0)
        return generate(std::atol(argv[2]), argv[3]);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [--ada83] | --generate LINES FILE\n", argv[0]);
        return 2;
    }
    int mode = argc > 2 && std::strcmp(argv[2], "--ada83") == 0 ? 1 : 0;
    FE_set_err_drv(print_driver);
    init_ktab();
    // The timed span covers both inclure and fe_parse, but not the set-up above.
    auto t0 = std::chrono::steady_clock::now();
    inclure(symbol(argv[1]), NULL, NULL, 1, mode);
    int r = fe_parse(TK_ENTRY_UNIT);
    auto t1 = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    // The word accepted reflects only the parser's return value; errors reported on the way can
    // still make the exit status 1.
    std::printf("%s: %d error(s), parse %s, %d lines, %.1f ms\n", argv[1], g_errors,
                r == 0 ? "accepted" : "abandoned", yyline, ms);
    return g_errors ? 1 : 0;
}
