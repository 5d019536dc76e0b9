// Dates and lengths of time as the report writes them, in English and the
// local time zone: "1 December 2026", "1 Dec", "2 h 14 min".
#pragma once

#include <ctime>
#include <string>

namespace quillon::report {

std::string long_day(std::time_t t);
std::string short_day(std::time_t t);
std::string time_spent(long long seconds);

}  // namespace quillon::report
