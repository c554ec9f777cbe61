#pragma once

/// The behaviours of the attendance board and the events window, by the names their templates use.
void RegisterAttendanceBehaviours();
