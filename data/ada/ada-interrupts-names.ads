--  Package ADA.INTERRUPTS.NAMES: the names of the interrupts, which are the
--  signals of Linux by number.

package ADA.INTERRUPTS.NAMES is

   SIGHUP    : constant INTERRUPT_ID := 1;
   SIGINT    : constant INTERRUPT_ID := 2;
   SIGQUIT   : constant INTERRUPT_ID := 3;
   SIGILL    : constant INTERRUPT_ID := 4;
   SIGTRAP   : constant INTERRUPT_ID := 5;
   SIGABRT   : constant INTERRUPT_ID := 6;
   SIGBUS    : constant INTERRUPT_ID := 7;
   SIGFPE    : constant INTERRUPT_ID := 8;
   SIGKILL   : constant INTERRUPT_ID := 9;
   SIGUSR1   : constant INTERRUPT_ID := 10;
   SIGSEGV   : constant INTERRUPT_ID := 11;
   SIGUSR2   : constant INTERRUPT_ID := 12;
   SIGPIPE   : constant INTERRUPT_ID := 13;
   SIGALRM   : constant INTERRUPT_ID := 14;
   SIGTERM   : constant INTERRUPT_ID := 15;
   SIGSTKFLT : constant INTERRUPT_ID := 16;
   SIGCHLD   : constant INTERRUPT_ID := 17;
   SIGCONT   : constant INTERRUPT_ID := 18;
   SIGSTOP   : constant INTERRUPT_ID := 19;
   SIGTSTP   : constant INTERRUPT_ID := 20;
   SIGTTIN   : constant INTERRUPT_ID := 21;
   SIGTTOU   : constant INTERRUPT_ID := 22;
   SIGURG    : constant INTERRUPT_ID := 23;
   SIGXCPU   : constant INTERRUPT_ID := 24;
   SIGXFSZ   : constant INTERRUPT_ID := 25;
   SIGVTALRM : constant INTERRUPT_ID := 26;
   SIGPROF   : constant INTERRUPT_ID := 27;
   SIGWINCH  : constant INTERRUPT_ID := 28;
   SIGIO     : constant INTERRUPT_ID := 29;
   SIGPWR    : constant INTERRUPT_ID := 30;
   SIGSYS    : constant INTERRUPT_ID := 31;
   SIGPOLL   : constant INTERRUPT_ID := 29;

end ADA.INTERRUPTS.NAMES;
