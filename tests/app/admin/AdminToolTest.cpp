// hillguard-admin as an operator runs it: exit 0 when done, 1 when the backend cannot do it (a store that
// cannot be opened, a player who is not there), 2 for a command line it refuses, with a message each time.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/LocalBackend.h"
#include "platform/GamesSignIn.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace {

using Outcome = hgtest::ProgramOutcome;
using hgtest::ReadFile;

// Runs the tool as a separate program and looks at its work from two sides: exit code and output
// through Run, and the store itself through an in-process LocalBackend opened on the same data
// folder. GoogleTest builds a new fixture object for each test, so the accounts and settings a
// test makes are its own.
class AdminToolTest : public ::testing::Test {
 protected:
  /// Runs the built tool with the data folder and the arguments; its output goes through two files.
  Outcome Run(std::vector<std::string> args, bool withDataDir = true) {
    // Both inserts go to the front, so the later one ends up first: the program's path, then
    // --data-dir and its folder, then the test's words. Swapping them would put an option where
    // the program's name belongs.
    if (withDataDir) args.insert(args.begin(), {"--data-dir", temp_.File("data")});
    args.insert(args.begin(), HG_ADMIN_BINARY);
    return hgtest::RunProgram(args, temp_.Path());
  }
  /// Makes an account with the nickname in the tool's backend.db; returns its id.
  std::string Account(const std::string& user, const std::string& nickname) {
    // The client lives only in this function, so it is destroyed before a test starts the tool on
    // the same store.
    backend::LocalBackendOptions o;
    o.dataFolder = temp_.File("data");
    backend::LocalBackend client(o);
    EXPECT_TRUE(client.Initialize().isSuccess);
    // The token's time comes from the client's own clock in whole seconds, so the token and the
    // backend that receives it agree on the time.
    long long now = std::chrono::duration_cast<std::chrono::seconds>(client.Now().time_since_epoch()).count();
    backend::BackendResult r =
        client.AuthorizeFederation(platform::GamesSignIn::MakeIdToken({user, user, now}, "admin-test-key"), "local-games", "");
    // EXPECT rather than ASSERT, since GoogleTest's fatal checks need a function returning void
    // and this one returns the id.
    EXPECT_TRUE(r.isSuccess) << r.ToString();
    EXPECT_TRUE(client.SetNickname(nickname).isSuccess);
    return r.returnValue.value("inDate", "");
  }
  // For a line refused because of its arguments. `says` may be any part of the message, so a
  // caller can pass just an option's name where the exact wording doesn't matter.
  static void Refused(const Outcome& o, const std::string& says) {
    EXPECT_EQ(o.code, 2) << o.err;
    EXPECT_NE(o.err.find(says), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("usage:"), std::string::npos) << "one line, not the whole usage: " << o.err;
  }
  hgtest::TempFolder temp_;
};

TEST_F(AdminToolTest, AStoreThatCannotBeOpenedIsExitOneWithItsMessage) {
  // The temporary stream closes at the end of this statement, so the plain file is on disk before
  // the tool is told to use it as its folder.
  std::ofstream(temp_.File("plain")) << "not a folder";
  // The notice itself is complete, which leaves the store as the cause of failure: exit 1, not 2.
  // Run adds no --data-dir here because the arguments already hold one.
  Outcome o = Run({"--data-dir", temp_.File("plain"), "notice", "--title", "Eng/T", "--content", "C"}, false);
  EXPECT_EQ(o.code, 1) << o.err;
  EXPECT_NE(o.err.find("cannot open"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find(temp_.File("plain")), std::string::npos) << "names the store: " << o.err;
  EXPECT_EQ(o.err.find("usage:"), std::string::npos) << o.err;
}

TEST_F(AdminToolTest, UnknownOptionsCommandsAndArgumentsAreRefused) {
  Refused(Run({"notice", "--title", "Eng/T", "--content", "C", "--colour", "red"}), "unknown option --colour");
  // The mail command takes --to, but notice does not: options are checked against the command they
  // are given to.
  Refused(Run({"notice", "--title", "Eng/T", "--content", "C", "--to", "Ann"}), "unknown option --to");
  Refused(Run({"notice", "--title", "Eng/T", "--content", "C", "extra"}), "unexpected argument extra");
  Refused(Run({"notice", "--title", "Eng/T", "--title", "Eng/U", "--content", "C"}), "--title is given twice");
  Refused(Run({"launch"}), "unknown command launch");
  Refused(Run({"notice", "--title"}), "--title needs a value");
  Refused(Run({"notice", "--content", "C"}), "--title is required");
  // Has to come before anything in this test that succeeds, since it relies on the lines above
  // having stopped before the store was created.
  EXPECT_FALSE(std::filesystem::exists(temp_.File("data/backend.db"))) << "a refused line opens no store";
  // Refused can't be used for an empty command line: the code is 2 as well, but here the usage
  // text is expected.
  Outcome none = Run({}, false);
  EXPECT_EQ(none.code, 2);
  EXPECT_NE(none.err.find("usage:"), std::string::npos) << "no command: the usage";
  // The unknown --colour stands before --help and would give exit 2 by itself. The help text goes
  // to standard output, while refusals go to standard error.
  Outcome help = Run({"--colour", "red", "--help"});
  EXPECT_EQ(help.code, 0) << "--help wins";
  EXPECT_NE(help.out.find("accounts"), std::string::npos) << help.out;
}

TEST_F(AdminToolTest, ItemTypesSettingsAndNumbersOutsideTheirRangeAreRefused) {
  Refused(Run({"mail", "--type", "Diamonds", "--count", "5", "--title", "T", "--content", "C"}),
          "--type is one of Gold, RBJ, Stamina");
  // Item types are matched by case: Gold is accepted further down, gold is not.
  Refused(Run({"mail", "--type", "gold", "--count", "5", "--title", "T", "--content", "C"}), "--type");
  // Twenty nines are about 1e20, above the 1.8e19 an unsigned 64-bit integer can hold, so this
  // checks overflow while parsing.
  Refused(Run({"mail", "--type", "Gold", "--count", "99999999999999999999", "--title", "T", "--content", "C"}),
          "--count");
  Refused(Run({"mail", "--type", "Gold", "--count", "0", "--title", "T", "--content", "C"}), "--count");
  // A number must take up the whole argument; reading the leading 5 and dropping the x would let a
  // typing slip through.
  Refused(Run({"mail", "--type", "Gold", "--count", "5x", "--title", "T", "--content", "C"}), "--count");
  // 4294967297 is 2^32 + 1. Cut down to 32 bits it would become 1, a believable number of days, so
  // the range has to be checked before any narrowing.
  Refused(Run({"mail", "--type", "Gold", "--count", "5", "--days", "4294967297", "--title", "T", "--content", "C"}),
          "--days");
  Refused(Run({"block", "--nickname", "Ann", "--reason", "R", "--period", "P", "--seconds", "99999999999999999999"}),
          "--seconds");
  Refused(Run({"block", "--nickname", "Ann", "--reason", "R", "--period", "P", "--seconds", "-5"}), "--seconds");
  Refused(Run({"set", "serverStatus", "banana"}), "serverStatus is 0, 1 or 2");
  Refused(Run({"set", "serverStatus", "3"}), "serverStatus is 0, 1 or 2");
  Refused(Run({"set", "version", "banana"}), "version");
  Refused(Run({"set", "colour", "red"}), "set takes serverStatus, version, paymentAnswer or operatorNickname");
  Refused(Run({"set", "operatorNickname", ""}), "operatorNickname is a nickname");
  Refused(Run({"set", "paymentAnswer", "Approve"}), "paymentAnswer is approve, decline or fail");
  Refused(Run({"set", "serverStatus"}), "set takes a name and a value");

  // The same commands with values inside their ranges succeed, which shows that the refusals above
  // come from the values and not from the commands.
  Outcome ok = Run({"set", "serverStatus", "1"});
  EXPECT_EQ(ok.code, 0) << ok.err;
  EXPECT_EQ(Run({"set", "version", "1.1.11c0"}).code, 0);
  EXPECT_EQ(Run({"mail", "--type", "Stamina", "--count", "5", "--days", "3", "--title", "T", "--content", "C"}).code, 0);
}

// The local payment provider answers as the operator set it; a new store approves. The operator's
// nickname, which the rankings leave out, is set the same way.
TEST_F(AdminToolTest, PaymentAnswerAndOperatorNicknameAreStoredForTheGame) {
  // Opens a new client for each read, so the value comes from what the tool's process stored and
  // not from a client's memory. The key both picks the getter and names the field in its result.
  auto read = [&](const char* key) {
    backend::LocalBackendOptions o;
    o.dataFolder = temp_.File("data");
    backend::LocalBackend client(o);
    EXPECT_TRUE(client.Initialize().isSuccess);
    const backend::BackendResult r =
        std::string(key) == "paymentAnswer" ? client.GetPaymentAnswer() : client.GetOperatorNickname();
    return r.returnValue.value(key, "");
  };
  auto answer = [&] { return read("paymentAnswer"); };
  // Read before any set command, so this is the value a new store starts with.
  EXPECT_EQ(read("operatorNickname"), "GM0001");
  ASSERT_EQ(Run({"set", "operatorNickname", "Keeper"}).code, 0);
  EXPECT_EQ(read("operatorNickname"), "Keeper");
  EXPECT_EQ(answer(), "approve");
  // Ends on approve, so that answer is also seen replacing another one and not just as the
  // starting value.
  for (const char* value : {"decline", "fail", "approve"}) {
    Outcome o = Run({"set", "paymentAnswer", value});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(answer(), value);
  }
}

TEST_F(AdminToolTest, AccountsAreListedSoThatBlockAndMailCanBeAimed) {
  // A store without accounts is not an error; listing it still exits 0.
  Outcome empty = Run({"accounts"});
  EXPECT_EQ(empty.code, 0) << empty.err;
  std::string ann = Account("ua", "Ann");
  std::string bob = Account("ub", "Bob");
  Outcome list = Run({"accounts"});
  ASSERT_EQ(list.code, 0) << list.err;
  // A line starts with the nickname, a tab and the account's id. A blocked account has a further
  // tab and the word blocked, as Bob's line shows below.
  EXPECT_NE(list.out.find("Ann\t" + ann), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("Bob\t" + bob), std::string::npos) << list.out;

  // 604800 seconds are the 7 days (7 x 86400) that the period text names.
  EXPECT_EQ(Run({"block", "--nickname", "Bob", "--reason", "Cheating", "--period", "7 days", "--seconds", "604800"}).code, 0);
  list = Run({"accounts"});
  EXPECT_NE(list.out.find("Bob\t" + bob + "\tblocked"), std::string::npos) << list.out;
  EXPECT_EQ(Run({"mail", "--to", "Ann", "--type", "Gold", "--count", "5", "--title", "T", "--content", "C"}).code, 0);

  // The command line is well formed and only the lookup fails, hence exit 1 and not 2.
  Outcome missing = Run({"mail", "--to", "Nobody", "--type", "Gold", "--count", "5", "--title", "T", "--content", "C"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("no player named Nobody"), std::string::npos) << missing.err;
}

// A person can see what a player's saves wrote, section by section, without changing it.
TEST_F(AdminToolTest, SectionsPrintsAPlayersStoredSectionsReadOnly) {
  Account("ua", "Ann");
  // With nothing saved the tool still succeeds, and the remark goes to standard error.
  Outcome none = Run({"sections", "--nickname", "Ann"});
  EXPECT_EQ(none.code, 0) << none.err;
  EXPECT_NE(none.err.find("(nothing saved)"), std::string::npos) << none.err;
  {
    // The scope destroys the client before the database file is read below, so the copy taken for
    // comparison is not disturbed by this client's own writes or closing.
    backend::LocalBackendOptions o;
    o.dataFolder = temp_.File("data");
    backend::LocalBackend client(o);
    ASSERT_TRUE(client.Initialize().isSuccess);
    long long now = std::chrono::duration_cast<std::chrono::seconds>(client.Now().time_since_epoch()).count();
    // Signs in as the same user "ua" that Account used, so the sections belong to Ann.
    ASSERT_TRUE(client.AuthorizeFederation(platform::GamesSignIn::MakeIdToken({"ua", "ua", now}, "admin-test-key"),
                                           "local-games", "").isSuccess);
    // Money is inserted ahead of Base, yet Base is expected first in the output: the print does
    // not follow the order given here.
    ASSERT_TRUE(client.Insert("base", {{"Money", {{"Money", {{"Gold", 5}}}}}, {"Base", {{"Base", {{"Exp", 7}}}}}})
                    .isSuccess);
    ASSERT_TRUE(client.Insert("inventory", {{"Inventory", {{"Inventory", {{"DicItem", {{"Item_0", "상자"}}}}}}}})
                    .isSuccess);
  }
  const std::string before = hgtest::ReadFile(temp_.File("data/backend.db"));
  Outcome shown = Run({"sections", "--nickname", "Ann"});
  ASSERT_EQ(shown.code, 0) << shown.err;
  // A line holds table, section and stored JSON, split by tabs. Values carry their type: Gold 5 is
  // {"N":"5"}, a text is {"S":...} and an object is {"M":...}. The Korean item text must come out
  // as it went in.
  EXPECT_EQ(shown.out,
            "base\tBase\t{\"M\":{\"Base\":{\"M\":{\"Exp\":{\"N\":\"7\"}}}}}\n"
            "base\tMoney\t{\"M\":{\"Money\":{\"M\":{\"Gold\":{\"N\":\"5\"}}}}}\n"
            "inventory\tInventory\t{\"M\":{\"Inventory\":{\"M\":{\"DicItem\":{\"M\":{\"Item_0\":{\"S\":\"상자\"}}}}}}}\n");
  // Compares the whole file byte for byte, so even a write that left the sections alone would
  // show.
  EXPECT_EQ(hgtest::ReadFile(temp_.File("data/backend.db")), before) << "read only";

  Outcome missing = Run({"sections", "--nickname", "Nobody"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("no player named Nobody"), std::string::npos) << missing.err;
  Refused(Run({"sections"}), "--nickname is required");
}

}  // namespace
