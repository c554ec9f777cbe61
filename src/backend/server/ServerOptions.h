// What one process of the shared server is told at start.
#pragma once

#include <set>
#include <string>

namespace backend::server {

struct ServerOptions {
  std::string conninfo;                   // libpq connection string ("host=... dbname=...")
  std::string host = "127.0.0.1";
  int port = 8480;                        // 0 takes a free port
  std::string chartFolder;                // charts imported from NAME.json files; "" imports none
  std::string signInKey;                  // checks the games sign-in's id tokens
  std::string federation = "local-games";
  std::string adminKey;                   // the operator tool's key; "" refuses every operator call
  int accessTokenSeconds = 3600;
  int refreshTokenSeconds = 30 * 24 * 3600;
  std::set<std::string> publicTables = {"content"};
  int dbConnections = 8;                  // connections each process keeps to the database
  int threads = 64;                       // request threads; each waiting chat poll holds one
  size_t maxBodyBytes = 1 << 20;          // a larger request is refused whole
  double requestsPerSecond = 20;          // each client's steady rate ...
  double burst = 60;                      // ... and the requests it may make at once
  int longPollMs = 20000;                 // the longest a chat poll waits for a line
  int requestMemorySeconds = 24 * 3600;  // how long a claim's answer is kept for a client asking again
  long long maxRowsPerTable = 4;          // rows a player may keep in one table (the game keeps one)
  int chatLeaseSeconds = 60;              // a chat member who stops polling leaves the channel after this
};

}  // namespace backend::server
