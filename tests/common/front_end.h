// Starts the front end as a test scenario needs it: initialised, with the
// predefined units and the scenario's link file registered.
#ifndef TESTS_COMMON_FRONT_END_H
#define TESTS_COMMON_FRONT_END_H

#include <string>

#include "common/child_process.h"
#include "fe95main.h"
#include "liens.h"
#include "systm.h"

namespace childproc {

// links: a link file, or empty for none; driver: installed when given.
inline void start_front_end(const std::string& links, t_err_drv driver = nullptr,
                            t_nat_lnk predefined = NAT_STDLINK)
{
    FE_init(0, 0);
    if (driver)
        FE_set_err_drv(driver);
    std::string predef = predefined_links();
    FE_link(&predef[0], predefined);
    if (!links.empty()) {
        std::string l = links;
        FE_link(&l[0], NAT_LINK);
    }
}

}  // namespace childproc

#endif
