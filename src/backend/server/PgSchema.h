// The shared server's schema in PostgreSQL: numbered migrations, each applied once, in order, in its
// own transaction, while an advisory lock keeps two starting processes from applying one twice.
#pragma once

#include <string>

#include "backend/server/PgConnection.h"

namespace backend::server {

/// Brings the database up to the newest schema; false with the reason when a migration fails.
bool MigrateSchema(PgConnection& db, std::string& error);

}  // namespace backend::server
