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
  std::string federation = "local-games";
  std::string adminKey;                   // the operator tool's key; "" refuses every operator call
  int accessTokenSeconds = 3600;
  int refreshTokenSeconds = 30 * 24 * 3600;
  std::set<std::string> publicTables = {"content"};
  int dbConnections = 8;                  // connections each process keeps to the database
  int dbWaitMs = 5000;                    // a request waits this long for a free one, then answers "503"
  int threads = 64;                       // request threads; each waiting chat poll holds one
  size_t maxBodyBytes = 1 << 20;          // a larger request is refused whole
  double requestsPerSecond = 20;          // each client's steady rate ...
  double burst = 60;                      // ... and the requests it may make at once
  double signUpsPerMinute = 2;            // accounts one address may make, steadily ...
  double signUpBurst = 10;                // ... and at once
  std::set<std::string> trustedProxies;   // peers whose X-Forwarded-For names the client; none by default
  int requestMs = 10000;                  // a request's headers and body arrive within this from its first byte
  int idleMs = 3000;                      // a connection waiting for its next request is closed after this
  int connectionsPerAddress = 32;         // open connections of one address (a trusted proxy has no limit)
  int longPollMs = 20000;                 // the longest a chat poll waits for a line
  int requestMemorySeconds = 24 * 3600;  // how long a claim's answer is kept for a client asking again
  long long maxRowsPerTable = 4;          // rows a player may keep in one table (the game keeps one)
  int chatLeaseSeconds = 60;              // a chat member who stops polling leaves the channel after this
};

}  // namespace backend::server
