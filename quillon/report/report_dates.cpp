/*
 * Words times and durations in English for the report; both day functions break a time down
 * through one helper, so a long and a short date of the same moment name the same day.
 */
#include "quillon/report/report_dates.h"

#include <array>

namespace quillon::report {

namespace {

constexpr std::array<const char*, 12> months{"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

std::tm local(std::time_t t) {
  std::tm parts{};
  ::localtime_r(&t, &parts);
  return parts;
}

}  // namespace

std::string long_day(std::time_t t) {
  const std::tm p = local(t);
  return std::to_string(p.tm_mday) + " " + months[static_cast<std::size_t>(p.tm_mon)] + " " +
         std::to_string(p.tm_year + 1900);
}

std::string short_day(std::time_t t) {
  const std::tm p = local(t);
  return std::to_string(p.tm_mday) + " " + std::string(months[static_cast<std::size_t>(p.tm_mon)]).substr(0, 3);
}

// Rounds to whole minutes before splitting off the hours: 3580 s gives 3610 / 60 = 60, hence "1 h
// 0 min" and not "60 min".
std::string time_spent(long long seconds) {
  if (seconds < 60) return std::to_string(seconds) + " s";
  const long long minutes = (seconds + 30) / 60;
  if (minutes < 60) return std::to_string(minutes) + " min";
  return std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

}  // namespace quillon::report
