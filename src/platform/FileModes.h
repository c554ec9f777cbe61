// Files and folders that are the owner's alone: the data folder (0700) and the secrets and stores in it
// (0600: identity.key, device_id, analytics.jsonl, backend.db, prefs.db and their journal files). Another
// user of the machine must neither read a player's rows nor the key that signs sign-ins.
#pragma once

#include <string>

namespace platform {

/// Makes the folder and any missing parents; a folder made here is the owner's alone (0700) whatever the
/// umask, parents take the umask's mode and a folder already there keeps its own. False with the reason
/// when the path cannot be a folder.
bool MakePrivateFolder(const std::string& path, std::string* error = nullptr);
/// Creates the file empty with mode 0600 when it is missing, or takes group and other access away from
/// the file already there (a file of an earlier version). False when it can do neither.
bool MakePrivateFile(const std::string& path);
/// The same for an SQLite store before it is opened: the file itself, and its "-wal", "-shm" and
/// "-journal" companions when they exist (SQLite makes new ones with the store's own mode). Paths that
/// name no file (empty, ":memory:", "file:" addresses) are left alone.
bool MakePrivateStore(const std::string& path);

}  // namespace platform
