// The end dates of the chart-driven events: five whole numbers joined by '/' (year, month, day, hour,
// minute; seconds 0), or "null" for an event without an end.
#pragma once

#include <optional>
#include <string>

#include "core/player/TimeManager.h"

namespace cloud_event_date {

/// The moment the cell names; nullopt for "null" or a cell that is not five valid numbers.
std::optional<TimeManager::DateTime> Parse(const std::string& cell);
/// The text form shown on the event pages.
std::string Text(TimeManager::DateTime when);
/// The server event list's end date "yyyy-MM-dd HH:mm"; the text itself when it names no moment.
std::string ListText(const std::string& endDate);
/// The event is still running at the day clock's current moment.
bool Is_Before(std::optional<TimeManager::DateTime> end);

}  // namespace cloud_event_date
