/*
 * Assembles a log line in a fixed buffer using plain arithmetic and byte copies, so a signal
 * handler can use it. Text and numbers all pass through add(const char*), which cuts whatever does
 * not fit.
 */
#include "SignalLine.h"

namespace tarvo {

SignalLine& SignalLine::add(const char* text) {
  // The last byte stays free so that a cut line still gets its end.
  while (*text && length_ + 1 < sizeof buffer_) buffer_[length_++] = *text++;
  return *this;
}

SignalLine& SignalLine::endLine() {
  // add stops at 2047 characters, so this byte is free, but for one call per line.
  buffer_[length_++] = '\n';
  return *this;
}

SignalLine& SignalLine::add(long value) {
  if (value < 0) {
    add("-");
    value = -value;
  }
  return addPadded(value, 1);
}

SignalLine& SignalLine::addPadded(long value, int width) {
  char digits[24];
  int count = 0;
  // Digits come out lowest first and are added in reverse: 7 with width 3 is stored as 7, 0, 0 and
  // reads 007.
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && count < 23);
  while (count < width) digits[count++] = '0';
  char one[2] = {};
  while (count > 0) {
    one[0] = digits[--count];
    add(one);
  }
  return *this;
}

SignalLine& SignalLine::addLocalTime(const struct timespec& moment, long utcOffsetSeconds) {
  const long long local = static_cast<long long>(moment.tv_sec) + utcOffsetSeconds;
  long long days = local / 86400;
  long long secondOfDay = local % 86400;
  // Division rounds toward zero, so one second before 1970 gives -1 here and becomes second 86399
  // of day -1.
  if (secondOfDay < 0) {
    secondOfDay += 86400;
    --days;
  }
  // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
  const long long z = days + 719468;
  // Years are counted from March, which puts the leap day last. Day 0 gives z 719468, era 4, year
  // of era 369, day of year 306 and month index 10, hence 01/01/1970.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long dayOfEra = z - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long monthIndex = (5 * dayOfYear + 2) / 153;
  const long day = static_cast<long>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const long month = static_cast<long>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  const long year = static_cast<long>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));

  addPadded(day, 2).add("/").addPadded(month, 2).add("/").addPadded(year, 4).add(" ");
  addPadded(static_cast<long>(secondOfDay / 3600), 2).add(":");
  addPadded(static_cast<long>(secondOfDay / 60 % 60), 2).add(":");
  addPadded(static_cast<long>(secondOfDay % 60), 2).add(".");
  return addPadded(moment.tv_nsec / 1'000'000, 3);
}

}  // namespace tarvo
